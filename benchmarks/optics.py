"""A line's absorption coefficient and optical depth on 100 points x 10,000 frequencies: korvane
against the NumPy code a user would write.

The line is Fe I's strongest (largest Einstein coefficient), its profile a Lorentz profile in s,
the densities 1e2 to 1e8 cm-3 along 0.1 au.

    .venv/bin/python benchmarks/optics.py [NAME ...] [--repeats N]
"""

import functools

import numpy as np

import common
import korvane
from korvane import optics

X, E = 100, 10_000


@functools.cache
def line():
    ion = korvane.element.fe_i
    g_K, E_K = ion.g_K(), ion.E_K()
    A_KK = korvane.transition.spontaneous_emission.R_KK(ion.f_KK(), g_K, E_K)
    j, i = np.unravel_index(np.argmax(A_KK), A_KK.shape)
    nu_ij = (E_K[j] - E_K[i]) / 4.135667696e-15  # Hz
    gamma = A_KK[j, i] / (4 * np.pi)
    Delta_nu = np.linspace(-1e3, 1e3, E) * gamma
    H_E = gamma / np.pi / (Delta_nu**2 + gamma**2)
    n_X = np.geomspace(1e2, 1e8, X)
    x_X = np.linspace(0.0, 0.1, X)
    return dict(n_X=n_X, g_j=g_K[j], g_i=g_K[i], nu_ij=nu_ij, A_ji=A_KK[j, i], H_E=H_E), x_X


def numpy_alpha_nu_XE(n_X, g_j, g_i, nu_ij, A_ji, H_E):
    s_X = A_ji * g_j / g_i * (2.99792458e10 * 2.99792458e10) / (25.132741228718345 * (nu_ij * nu_ij)) * n_X
    return (s_X * 1.495978707e13)[:, None] * H_E  # per cm, turned per au


def absorption_coefficient():
    arguments, _ = line()
    return common.Sides(
        korvane=lambda: optics.absorption_coefficient.alpha_nu_XE(**arguments),
        numpy={"outer product": lambda: numpy_alpha_nu_XE(**arguments)})


def optical_depth():
    arguments, x_X = line()
    alpha_nu_XE = numpy_alpha_nu_XE(**arguments)
    return common.Sides(
        korvane=lambda: optics.optical_depth.tau_E(x_X, alpha_nu_XE),
        numpy={"trapezoid along the points": lambda: np.trapezoid(alpha_nu_XE, x_X, axis=0)},
        # The result is only 10,000 numbers; reading the 1,000,000 coefficients once is the least work.
        bound=lambda: alpha_nu_XE.sum(axis=0), bound_label="read")


BENCHMARKS = {
    "optics.absorption_coefficient.alpha_nu_XE": absorption_coefficient,
    "optics.optical_depth.tau_E": optical_depth,
}

if __name__ == "__main__":
    raise SystemExit(common.main(BENCHMARKS))
