"""How the tests compile C++ against the library's headers, as a C++ program using them would."""

import os
import shlex
import shutil
import subprocess
from pathlib import Path

import pytest

ROOT = Path(__file__).resolve().parent.parent
INCLUDE = ROOT / "include"
COMPILER = shutil.which(os.environ.get("CXX", "c++"))
needs_compiler = pytest.mark.skipif(COMPILER is None, reason="no C++ compiler")


def eigen_flags():
    try:
        return shlex.split(subprocess.run(["pkg-config", "--cflags", "eigen3"], capture_output=True, text=True,
                                          check=True).stdout)
    except (OSError, subprocess.CalledProcessError):
        return ["-I/usr/include/eigen3"]


def compile_command(*arguments, optimisation="-O2"):
    return [COMPILER, "-std=c++17", optimisation, f"-I{INCLUDE}", *eigen_flags(), *arguments]
