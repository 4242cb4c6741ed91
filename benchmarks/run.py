"""Runs every benchmark, or those whose names contain one of the words given.

    .venv/bin/python benchmarks/run.py [NAME ...] [--repeats N]
"""

import balance_equation
import common
import optics
import transitions
import voigt

if __name__ == "__main__":
    raise SystemExit(common.main(transitions.BENCHMARKS | optics.BENCHMARKS | balance_equation.BENCHMARKS
                                 | voigt.BENCHMARKS))
