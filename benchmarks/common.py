"""What every benchmark shares: one core, the agreement check, interleaved timing and the table.

A benchmark is a function that builds its inputs and returns a `Sides`: korvane's call, the NumPy
code a user would write instead (one or more forms) and the bound, the least work any
implementation must do (by default: allocating and filling an output of the size and layout of
korvane's result). Every NumPy form must agree with korvane before anything is timed; then all
sides run in turn, korvane, NumPy, bound, korvane, NumPy, bound, ..., the same number of times
each, and the table gives the median of each side as ratios.
"""

import argparse
import ctypes
import functools
import gc
import os
import statistics
import sys
import time
from dataclasses import dataclass
from typing import Callable

import numpy as np
import scipy.linalg  # noqa: F401  loaded before the threads are limited, so that its BLAS is held too
import threadpoolctl


@dataclass
class Sides:
    korvane: Callable[[], object]
    numpy: dict[str, Callable[[], object]]  # label of the NumPy form -> its call
    rtol: float = 1e-13
    bound: Callable[[], object] | None = None  # None: writing korvane's result
    bound_label: str = "write"
    bound_checked: bool = False  # the bound computes the result too, and must agree as well


def ones_like(result):
    """An output of the size and layout of `result` (nested lists of arrays), allocated and filled."""
    if isinstance(result, list):
        return [ones_like(r) for r in result]
    return np.ones_like(result)


def flat(result):
    """All entries of nested lists of arrays in one vector, in order."""
    if isinstance(result, list):
        return np.concatenate([flat(r) for r in result]) if result else np.empty(0)
    return np.ravel(np.asarray(result, dtype=float))


def deviation(ours, theirs):
    """The largest difference relative to the entry of `theirs` (equal entries, zeros too, differ by 0)."""
    a, b = flat(ours), flat(theirs)
    if a.shape != b.shape:
        return np.inf
    with np.errstate(divide="ignore", invalid="ignore"):
        relative = np.where(a == b, 0.0, np.abs(a - b) / np.abs(b))
    return float(relative.max()) if relative.size else 0.0


def clock(f):
    """Seconds of one call, the garbage collector off; the result is freed after the clock stops."""
    gc.collect()
    gc.disable()
    try:
        start = time.perf_counter()
        result = f()
        elapsed = time.perf_counter() - start
    finally:
        gc.enable()
    del result
    return elapsed


WIDTHS = (40, 10, 10, 7, 10, 10, 6)
HEADER = [("  NumPy form", "korvane", "t_NumPy /", "bound", "t_korvane", "deviation", "rtol"),
          ("", "median", "t_korvane", "", "/ t_bound", "", "")]


def line(*cells):
    """A row of the table: a column of text, then numbers."""
    return " ".join(f"{c:<{w}}" if k == 0 else f"{c:>{w}}" for k, (c, w) in enumerate(zip(cells, WIDTHS))).rstrip()


def run(name, sides, repeats):
    """Checks, times and prints one benchmark, a line per NumPy form; whether every form agreed."""
    print(name, flush=True)
    ours = sides.korvane()
    bound = sides.bound or functools.partial(ones_like, ours)
    deviations = {label: deviation(ours, form()) for label, form in sides.numpy.items()}
    if sides.bound_checked:
        deviations["bound"] = deviation(ours, bound())
    agreed = {label: form for label, form in sides.numpy.items() if deviations[label] <= sides.rtol}

    calls = {"korvane": sides.korvane, **agreed, "bound": bound}
    times = {side: [] for side in calls}
    for _ in range(repeats):
        for side, call in calls.items():
            times[side].append(clock(call))
    t = {side: statistics.median(ts) for side, ts in times.items()}

    for label in sides.numpy:
        speed = f"{t[label] / t['korvane']:.2f}" if label in agreed else "disagrees"
        print(line(f"  {label}", format_time(t["korvane"]), speed, sides.bound_label,
                   f"{t['korvane'] / t['bound']:.2f}", f"{deviations[label]:.1e}", f"{sides.rtol:.0e}"), flush=True)
    if sides.bound_checked:
        print(line(f"  (the bound: {sides.bound_label})", "", "", "", "", f"{deviations['bound']:.1e}",
                   f"{sides.rtol:.0e}"), flush=True)
    return len(agreed) == len(sides.numpy) and (not sides.bound_checked or deviations["bound"] <= sides.rtol)


def format_time(seconds):
    return f"{seconds * 1e3:.2f} ms" if seconds < 1 else f"{seconds:.2f} s"


def warm_heap():
    """Fixes glibc's malloc thresholds: blocks under 32 MiB come from the heap, which is trimmed only
    beyond 1 GiB free. By default both thresholds move with what the process freed before, so that a
    side would pay fresh page faults for its matrices or not depending on the benchmarks run earlier.
    Whether it could be done (not on other C libraries)."""
    mallopt = getattr(ctypes.CDLL(None), "mallopt", None)
    M_TRIM_THRESHOLD, M_MMAP_THRESHOLD = -1, -3
    return bool(mallopt and mallopt(M_MMAP_THRESHOLD, 32 << 20) and mallopt(M_TRIM_THRESHOLD, 1 << 30))


def blas():
    """The BLAS libraries loaded (NumPy's and SciPy's), with their kernels and threads."""
    return "; ".join(f"{info['prefix']} {info['version']} ({info['internal_api']} {info.get('architecture')}, "
                     f"{info['num_threads']} thread{'s' if info['num_threads'] != 1 else ''})"
                     for info in threadpoolctl.threadpool_info() if info["user_api"] == "blas")


def main(benchmarks, argv=None):
    """Runs the benchmarks (a dict: name -> function returning Sides) whose names contain a filter."""
    parser = argparse.ArgumentParser(description="korvane against NumPy, one core, ratios of medians.")
    parser.add_argument("filter", nargs="*", help="run only benchmarks whose name contains one of these")
    parser.add_argument("--repeats", type=int, default=15, help="calls of each side (default 15)")
    args = parser.parse_args(argv)
    chosen = {name: f for name, f in benchmarks.items() if not args.filter or any(w in name for w in args.filter)}

    heap = "blocks under 32 MiB from a heap kept warm" if warm_heap() else "as the C library sets it"
    with threadpoolctl.threadpool_limits(limits=1):
        print(f"Python {sys.version.split()[0]}, NumPy {np.__version__}, one core; "
              f"medians of {args.repeats} interleaved calls per side")
        print(f"BLAS: {blas()}")
        print(f"malloc: {heap}")
        print("OPENBLAS_CORETYPE=" + os.environ.get("OPENBLAS_CORETYPE", "(unset)") +
              ", OPENBLAS_L2_SIZE=" + os.environ.get("OPENBLAS_L2_SIZE", "(unset)"))
        print()
        for cells in HEADER:
            print(line(*cells))
        failed = [name for name, f in chosen.items() if not run(name, f(), args.repeats)]
    if failed:
        print(f"\nNumPy forms that disagree with korvane: {', '.join(failed)}")
    return 1 if failed else 0
