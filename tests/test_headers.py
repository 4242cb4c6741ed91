"""The C++ library compiles with its headers included in any order: every header of include/korvane,
in alphabetical order and in reverse, in one translation unit each."""

import os
import shlex
import shutil
import subprocess
from pathlib import Path

import pytest

INCLUDE = Path(__file__).resolve().parent.parent / "include"
COMPILER = shutil.which(os.environ.get("CXX", "c++"))


def eigen_flags():
    try:
        return shlex.split(subprocess.run(["pkg-config", "--cflags", "eigen3"], capture_output=True, text=True,
                                          check=True).stdout)
    except (OSError, subprocess.CalledProcessError):
        return ["-I/usr/include/eigen3"]


@pytest.mark.skipif(COMPILER is None, reason="no C++ compiler")
def test_headers_compile_in_either_order(tmp_path):
    headers = sorted(str(h.relative_to(INCLUDE)) for h in INCLUDE.rglob("*.hpp"))
    runs = {}
    for name, order in {"alphabetical": headers, "reverse": headers[::-1]}.items():
        source = tmp_path / f"{name}.cpp"
        source.write_text("".join(f"#include <{h}>\n" for h in order))
        command = [COMPILER, "-std=c++17", "-fsyntax-only", f"-I{INCLUDE}", *eigen_flags(), str(source)]
        runs[name] = subprocess.Popen(command, stderr=subprocess.PIPE, text=True)  # both orders at once
    for name, run in runs.items():
        _, errors = run.communicate()
        assert run.returncode == 0, f"{name} order:\n{errors[:3000]}"
