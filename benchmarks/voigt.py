"""Time the quadrature Voigt function: korvane.math.voigt_function.H_X on 10 000 points with Y = 1000.

After the set-up: .venv/bin/python benchmarks/voigt.py
"""

import timeit

import numpy as np

import korvane

u_X = np.linspace(-10.0, 10.0, 10_000)
for a in (0.01, 0.1, 1.0):
    runs = timeit.repeat(lambda: korvane.math.voigt_function.H_X(u_X, a, 1000), number=5, repeat=5)
    print(f"H_X, X = {u_X.size}, Y = 1000, a = {a}: {min(runs) / 5 * 1e3:.1f} ms per call (best of 5 x 5)")
