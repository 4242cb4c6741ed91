"""The C++ side on its own: every header compiles alone and in any order, each umbrella header holds its
whole folder, the x86-64-v3 build of the NLTE step's LU solve defines no symbol that could stand in for the
baseline build, and the baseline build (the header-only library without it, as a C++ program uses it)
gives the module's steps."""

import os
import platform
import re
import subprocess
from concurrent.futures import ThreadPoolExecutor

import numpy as np
import pytest

import korvane

from cxx_compiler import INCLUDE, ROOT, compile_command, needs_compiler

pytestmark = needs_compiler


def test_headers_compile_in_either_order(tmp_path):
    headers = sorted(str(h.relative_to(INCLUDE)) for h in INCLUDE.rglob("*.hpp"))
    runs = {}
    for name, order in {"alphabetical": headers, "reverse": headers[::-1]}.items():
        source = tmp_path / f"{name}.cpp"
        source.write_text("".join(f"#include <{h}>\n" for h in order))
        runs[name] = subprocess.Popen(compile_command("-fsyntax-only", str(source)), stderr=subprocess.PIPE,
                                      text=True)  # both orders at once
    for name, run in runs.items():
        _, errors = run.communicate()
        assert run.returncode == 0, f"{name} order:\n{errors[:3000]}"


def reaches_eigen(header, seen=None):
    """Whether the header includes Eigen, itself or through the library headers it includes."""
    seen = set() if seen is None else seen
    seen.add(header)
    for included in re.findall(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', (INCLUDE / header).read_text(), re.MULTILINE):
        if included.startswith("Eigen/"):
            return True
        if included.startswith("korvane/") and included not in seen and reaches_eigen(included, seen):
            return True
    return False


def test_each_header_compiles_alone(tmp_path):
    # Each header, the umbrella headers among them, on its own. Eigen is parsed once into a precompiled
    # header, so that each check takes well under a second; it is put ahead only of a header that
    # includes Eigen (itself or through korvane/types.hpp), so that one using Eigen without including it
    # still fails.
    eigen = tmp_path / "eigen.hpp"
    eigen.write_text("#include <Eigen/Dense>\n")
    subprocess.run(compile_command("-x", "c++-header", str(eigen), "-o", f"{eigen}.gch"), check=True)
    headers = sorted(str(h.relative_to(INCLUDE)) for h in INCLUDE.rglob("*.hpp"))

    def check(header):
        ahead = ["-include", str(eigen)] if reaches_eigen(header) else []
        run = subprocess.run(compile_command("-fsyntax-only", "-w", *ahead, "-x", "c++", "-"),
                             input=f"#include <{header}>\n", capture_output=True, text=True)
        return header, run.returncode, run.stderr

    with ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        failures = [f"{header}:\n{errors[:2000]}" for header, code, errors in pool.map(check, headers) if code]
    assert not failures, "\n".join(failures)


UMBRELLAS = sorted(h.stem for h in (INCLUDE / "korvane").glob("*.hpp") if (INCLUDE / "korvane" / h.stem).is_dir())


@pytest.mark.parametrize("folder", UMBRELLAS)
def test_umbrella_header_includes_its_whole_folder(folder):
    # Every public header of the folder (those outside detail/), no more.
    root = INCLUDE / "korvane" / folder
    public = {str(h.relative_to(INCLUDE)) for h in root.rglob("*.hpp") if "detail" not in h.relative_to(root).parts}
    umbrella = (INCLUDE / "korvane" / f"{folder}.hpp").read_text()
    assert set(re.findall(r'^#include "(korvane/[^"]+)"$', umbrella, re.MULTILINE)) == public


@pytest.mark.skipif(platform.machine() != "x86_64", reason="x86-64 only")
def test_wide_lu_defines_only_its_entry_point(tmp_path):
    # The linker keeps one copy of each inline function and template instance: a symbol of the AVX2
    # build shared with the baseline build could run on a processor without AVX2.
    obj = tmp_path / "lu.o"
    source = ROOT / "bindings" / "population" / "lu_x86_64_v3.cpp"
    subprocess.run(compile_command("-march=x86-64-v3", "-fPIC", "-c", str(source), "-o", str(obj)), check=True)
    symbols = subprocess.run(["nm", "--defined-only", str(obj)], capture_output=True, text=True,
                             check=True).stdout.splitlines()
    names = [line.split()[2] for line in symbols if line.split()[1] not in "rt"]  # local ones aside
    shared = [n for n in names if "korvane_eigen_x86_64_v3" not in n and n != "DW.ref.__gxx_personality_v0"]
    assert shared == ["korvane_lu_solve_x86_64_v3"]


# Rates of a 239 + 89 + 1 layout from whole numbers, exact in both languages.
PROGRAM = r"""
#include <cstdio>
#include <korvane/population/balance_equation.hpp>

using korvane::Matrix;
using korvane::Vector;

static double rate(int z, int a, int b) { return double((a * 7 + b * 13 + z * 5) % 101 + 1) / 50.0; }

int main()
{
    const int layout[] = {239, 89, 1};
    std::vector<Vector> n, ionization, recombination;
    std::vector<Matrix> up, down;
    for (int z = 0; z < 3; ++z) {
        const int K = layout[z];
        Matrix U = Matrix::Zero(K, K), D = Matrix::Zero(K, K);
        for (int i = 0; i < K; ++i)
            for (int j = i + 1; j < K; ++j)
                U(i, j) = rate(z, i, j), D(j, i) = rate(z, j, i);
        up.push_back(U), down.push_back(D);
        n.push_back(Vector::Constant(K, 1.0 / 329));
        Vector ik(z < 2 ? K : 0), ki(z < 2 ? K : 0);
        for (int k = 0; k < ik.size(); ++k)
            ik(k) = rate(z, k, 1000), ki(k) = rate(z, k, 2000);
        ionization.push_back(ik), recombination.push_back(ki);
    }
    for (double Delta_t : {1.0, 1e6, 1e20})
        for (const Vector& v : korvane::population::balance_equation::n_t_plus_Delta_t_ZK(n, up, down, ionization,
                                                                                         recombination, Delta_t))
            for (int k = 0; k < v.size(); ++k)
                std::printf("%.17g\n", v(k));
}
"""


def program_rates():
    rate = lambda z, a, b: ((a * 7 + b * 13 + z * 5) % 101 + 1) / 50.0
    up, down, ionization, recombination = [], [], [], []
    for z, K in enumerate([239, 89, 1]):
        i, j = np.triu_indices(K, 1)
        U, D = np.zeros((K, K)), np.zeros((K, K))
        U[i, j], D[j, i] = rate(z, i, j), rate(z, j, i)
        up.append(U), down.append(D)
        k = np.arange(K if z < 2 else 0)
        ionization.append(rate(z, k, 1000)), recombination.append(rate(z, k, 2000))
    return [np.full(K, 1.0 / 329) for K in [239, 89, 1]], up, down, ionization, recombination


def test_baseline_lu_gives_the_modules_steps(tmp_path):
    source, program = tmp_path / "step.cpp", tmp_path / "step"
    source.write_text(PROGRAM)
    subprocess.run(compile_command(str(source), "-o", str(program)), check=True)
    baseline = np.array(subprocess.run([str(program)], capture_output=True, text=True, check=True).stdout.split(),
                        dtype=float).reshape(3, 329)
    be = korvane.population.balance_equation
    for row, Delta_t in zip(baseline, [1.0, 1e6, 1e20]):
        module = np.concatenate(be.n_t_plus_Delta_t_ZK(*program_rates(), Delta_t))
        # The two builds round differently (fused multiply-adds): the same step to its conditioning.
        np.testing.assert_allclose(row, module, rtol=1e-11, atol=0)
        assert row.sum() == pytest.approx(1.0, abs=1e-12)
