"""Times calls whose cost is mostly the conversion of their NumPy arguments into Eigen types.

The built-in Fe I collision strengths (239 x 239 tables of shape (2, n)) into a two-level R_KK and into
a call that ends in a size error, the Fe I cross sections against the built-in Sun, optical depths of
large C- and Fortran-ordered matrices, and calls small enough that only the conversion counts. Prints
the median of 15 runs of each. Run: .venv/bin/python benchmarks/conversions.py
"""

import statistics
import time

import numpy as np

import korvane

fe_i = korvane.element.fe_i
collisional_excitation = korvane.transition.collisional_excitation
f_vs_T_KK, g_K, E_K = fe_i.f_vs_T_KK(), fe_i.g_K(), fe_i.E_K()
sigma_vs_nu_K = fe_i.sigma_vs_nu_K()
F_lambda_vs_lambda = korvane.spectrum.sun_ellwarth.F_lambda_vs_lambda()
rng = np.random.default_rng(0)
y = rng.uniform(0.0, 1.0, 1_000_000)


def size_error():
    try:
        collisional_excitation.R_KK(1e4, 1e10, g_K, E_K[:2], f_vs_T_KK)
    except ValueError:
        return
    raise AssertionError("R_KK accepted E_K of 2 entries for 239 levels")


cases = {
    "R_KK, two levels, 57,121 tables": lambda: collisional_excitation.R_KK(1e4, 1e10, g_K[:2], E_K[:2], f_vs_T_KK),
    "R_KK, ValueError after 57,121 tables": size_error,
    "photoionization R_K, Fe I on the Sun": lambda: korvane.transition.photoionization.R_K(
        sigma_vs_nu_K, F_lambda_vs_lambda, 0.0
    ),
}
for shape in [(100, 10000), (10000, 100), (1000, 1000)]:
    x_X, alpha = np.linspace(0.0, 1.0, shape[0]), rng.uniform(0.0, 1.0, shape)
    for order, matrix in [("C", alpha), ("F", np.asfortranarray(alpha))]:
        cases[f"tau_E, {order}-ordered {shape}"] = (lambda x, m: lambda: korvane.optics.optical_depth.tau_E(x, m))(
            x_X, matrix
        )
cases["trapezoid F_dx, 1,000,000 points"] = lambda: korvane.math.trapezoid.F_dx(y, 1.0)
cases["trapezoid F_dx, 10 points"] = lambda: korvane.math.trapezoid.F_dx(y[:10], 1.0)
cases["collisional_excitation R_ij, one table"] = lambda: collisional_excitation.R_ij(1e4, 1e10, 2.0, 1.0, f_vs_T_KK[0][1])

for name, call in cases.items():
    call()
    runs = []
    for _ in range(15):
        start = time.perf_counter()
        call()
        runs.append(time.perf_counter() - start)
    print(f"{name:42s} {1e3 * statistics.median(runs):10.4f} ms")
