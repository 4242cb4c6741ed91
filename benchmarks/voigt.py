"""The quadrature Voigt function on 10,000 points with 1,000 abscissae: korvane's H_X against the
NumPy code a user would write (the whole integrand as one (10,000, 1,000) array and numpy.trapezoid).

    .venv/bin/python benchmarks/voigt.py [NAME ...] [--repeats N]
"""

import functools

import numpy as np

import common
import korvane

u_X = np.linspace(-10.0, 10.0, 10_000)
Y = 1000


def numpy_H_X(u_X, a, Y):
    w_Y = np.linspace(u_X.min(), u_X.max(), Y)
    integrand = np.exp(-(w_Y**2)) / ((u_X[:, None] - w_Y) ** 2 + a**2)
    return a / np.pi * np.trapezoid(integrand, w_Y, axis=1)


def voigt(a):
    return common.Sides(
        korvane=lambda: korvane.math.voigt_function.H_X(u_X, a, Y),
        numpy={"integrand array + trapezoid": lambda: numpy_H_X(u_X, a, Y)})


BENCHMARKS = {f"math.voigt_function.H_X, a = {a}": functools.partial(voigt, a) for a in (0.01, 0.1, 1.0)}

if __name__ == "__main__":
    raise SystemExit(common.main(BENCHMARKS))
