"""Line optics: Doppler and natural widths, absorption coefficient, optical depth.

References: closed forms with CODATA constants from scipy.constants, numpy.trapezoid.
"""

import math

import numpy as np
import pytest
from scipy import constants

from korvane.optics import absorption_coefficient, doppler_line_width, natural_line_width, optical_depth

K_B = constants.k / constants.e  # eV/K
M_P_C2 = constants.physical_constants["proton mass energy equivalent in MeV"][0] * 1e6  # eV
C_CM = constants.c * 100.0  # cm/s
AU_CM = constants.au * 100.0  # cm per au


def registered(function):
    """The docstring as registered, without pybind11's signature block and its closing line feed."""
    return function.__doc__.split("\n\n", 1)[1][:-1]


# --- registration -----------------------------------------------------------------------------------

ALPHA_PARAMS = (":param g_j: Statistical weight of level j in 1.\n:param g_i: Statistical weight of level i in 1.\n"
                ":param nu_ij: Frequency in s-1.\n:param A_ji: Spontaneous emission rate in s-1.\n"
                ":param H_E: Voigt function in s.\n:return: Absorption coefficients in au-1.\n")
X_PARAM = ":param x_X: Coordinates (positive, over single axis in ascending order) in au.\n"
DOCSTRINGS = [
    (absorption_coefficient.alpha_nu_E,
     "Absorption coefficients.\n\n:param n: Element number density in cm-3.\n" + ALPHA_PARAMS),
    (absorption_coefficient.alpha_nu_XE,
     "Absorption coefficients.\n\n:param n_X: Element number densities in cm-3.\n" + ALPHA_PARAMS),
    (doppler_line_width.Delta_nu_D_X, "Doppler line widths.\n\n:param T_X: Temperatures in K.\n"
     ":param m_i: Mass in Da.\n:param nu_ij: Line center frequency in s-1.\n:return: Line width in s-1.\n"),
    (natural_line_width.Delta_nu_L, "Natural (Lorentz) line width.\n\n"
     ":param A_ji: Spontaneous emission rate in s-1.\n:return: Line width in s-1.\n"),
    (optical_depth.tau, "Optical depth.\n\n" + X_PARAM +
     ":param alpha_nu_X: Absorption coefficients in au-1.\n:return: Optical depth in 1.\n"),
    (optical_depth.tau_E, "Optical depth.\n\n" + X_PARAM +
     ":param alpha_nu_XE: Absorption coefficients in au-1.\n:return: Optical depth in 1.\n"),
]


@pytest.mark.parametrize("function, text", DOCSTRINGS, ids=lambda v: getattr(v, "__name__", ""))
def test_docstring(function, text):
    assert registered(function) == text


@pytest.mark.parametrize("leaf, text, names", [
    (absorption_coefficient, "Absorption coefficient.\n", ["alpha_nu_E", "alpha_nu_XE"]),
    (doppler_line_width, "Doppler line width.\n", ["Delta_nu_D_X"]),
    (natural_line_width, "Natural line width.\n", ["Delta_nu_L"]),
    (optical_depth, "Optical depth.\n", ["tau", "tau_E"]),
])
def test_submodule_docstring_and_functions_in_order(leaf, text, names):
    assert leaf.__doc__ == text
    assert [name for name in vars(leaf) if not name.startswith("__")] == names


# --- line widths ------------------------------------------------------------------------------------

@pytest.mark.parametrize("m_i, nu_ij", [(1.00794, 2.466e15), (55.845, 1.2e15), (24.305, 1.07e15)])
def test_doppler_width_is_the_thermal_width(m_i, nu_ij):
    T = np.array([0.0, 10.0, 5e3, 1e4, 2e4, 1e6])
    width = doppler_line_width.Delta_nu_D_X(T, m_i, nu_ij)
    # nu sqrt(2 k_B T / (m c^2)) with the rest energy of a dalton taken as the proton's 938.27 MeV:
    # the five digits of that value bound the agreement with CODATA's proton at 2e-6
    np.testing.assert_allclose(width, nu_ij * np.sqrt(2 * K_B * T / (m_i * M_P_C2)), rtol=2e-6, atol=0)
    assert width[0] == 0.0
    # four times the temperature, twice the width (a correctly rounded square root: to an ulp)
    np.testing.assert_allclose(doppler_line_width.Delta_nu_D_X(4 * T, m_i, nu_ij), 2 * width, rtol=2.3e-16)


def test_natural_width_is_A_over_2_pi():
    assert natural_line_width.Delta_nu_L(6.283185307179586) == 1.0
    assert natural_line_width.Delta_nu_L(A_ji=6.265e8) == 6.265e8 / (2 * math.pi)
    assert type(natural_line_width.Delta_nu_L(1.0)) is float


# --- absorption coefficient -------------------------------------------------------------------------

LINE = dict(n=1e5, g_j=6.0, g_i=2.0, nu_ij=2.466e15, A_ji=6.265e8)
H_E = np.array([0.0, 1e-12, 3.5e-11, 2.2e-10, 1.0])


def test_absorption_coefficient_is_per_au():
    # n A (g_j / g_i) c^2 / (8 pi nu^2) H per cm, times the centimetres in an au
    p = LINE
    per_cm = p["n"] * p["A_ji"] * (p["g_j"] / p["g_i"]) * C_CM**2 / (8 * math.pi * p["nu_ij"] ** 2) * H_E
    np.testing.assert_allclose(absorption_coefficient.alpha_nu_E(**p, H_E=H_E), per_cm * AU_CM, rtol=1e-15, atol=0)


SCALINGS = [  # (argument, factor applied to it, factor expected in the result)
    ("n", 3.0, 3.0),
    ("A_ji", 3.0, 3.0),
    ("g_j", 3.0, 3.0),
    ("g_i", 2.0, 0.5),
    ("nu_ij", 2.0, 0.25),
    ("H_E", 7.0, 7.0),
]


@pytest.mark.parametrize("argument, factor, expected", SCALINGS)
def test_absorption_coefficient_scaling(argument, factor, expected):
    arguments = dict(LINE, H_E=H_E)
    base = absorption_coefficient.alpha_nu_E(**arguments)
    arguments[argument] = arguments[argument] * factor
    # a few roundings of a product of five factors
    np.testing.assert_allclose(absorption_coefficient.alpha_nu_E(**arguments), expected * base, rtol=1e-15, atol=0)


def test_absorption_coefficient_is_linear_in_each_profile_entry():
    alpha = absorption_coefficient.alpha_nu_E(*LINE.values(), H_E)
    for e in range(len(H_E)):
        single = np.zeros_like(H_E)
        single[e] = H_E[e]
        assert np.array_equal(absorption_coefficient.alpha_nu_E(*LINE.values(), single), np.where(single, alpha, 0))


def test_absorption_coefficient_takes_g_j_before_g_i():
    by_position = absorption_coefficient.alpha_nu_E(1e5, 6.0, 2.0, 2.466e15, 6.265e8, H_E)
    assert np.array_equal(by_position, absorption_coefficient.alpha_nu_E(g_i=2.0, g_j=6.0, n=1e5, nu_ij=2.466e15,
                                                                         A_ji=6.265e8, H_E=H_E))
    np.testing.assert_allclose(by_position, 9.0 * absorption_coefficient.alpha_nu_E(1e5, 2.0, 6.0, 2.466e15,
                                                                                    6.265e8, H_E), rtol=1e-15)


@pytest.mark.parametrize("n_X", [[], [1e5], [1e5, 3e2, 0.0, 7e9]])
@pytest.mark.parametrize("profile", [[], [0.0, 0.0], list(H_E)])
def test_absorption_coefficients_along_points_are_rows(n_X, profile):
    p = {k: v for k, v in LINE.items() if k != "n"}
    alpha = absorption_coefficient.alpha_nu_XE(np.array(n_X), **p, H_E=profile)
    assert alpha.shape == (len(n_X), len(profile)) and alpha.flags.writeable
    for x, n in enumerate(n_X):
        assert np.array_equal(alpha[x], absorption_coefficient.alpha_nu_E(n, **p, H_E=profile))
    if not any(profile):
        assert not alpha.any()


# --- optical depth ----------------------------------------------------------------------------------

@pytest.mark.parametrize("a, x_X", [(2.5, [0.1, 0.4, 0.45, 1.0]), (1e-3, np.geomspace(0.01, 5.0, 400)),
                                    (4e4, [1.0, 1.0 + 1e-6])])
def test_optical_depth_of_a_constant_coefficient(a, x_X):
    x_X = np.asarray(x_X, dtype=float)
    tau = optical_depth.tau(x_X, np.full(len(x_X), a))
    assert type(tau) is float
    assert tau == pytest.approx(a * (x_X[-1] - x_X[0]), rel=1e-13, abs=0)  # a sum of len(x_X) roundings


def test_optical_depth_is_the_trapezoidal_integral():
    rng = np.random.default_rng(3)
    x_X = np.sort(rng.uniform(0.01, 2.0, 50))
    alpha_XE = rng.uniform(0.0, 10.0, (50, 6))
    tau_E = optical_depth.tau_E(x_X, alpha_XE)
    np.testing.assert_allclose(tau_E, np.trapezoid(alpha_XE, x_X, axis=0), rtol=1e-14, atol=0)
    assert np.array_equal(tau_E, [optical_depth.tau(x_X, alpha_XE[:, e]) for e in range(6)])


@pytest.mark.parametrize("x_X, alpha, expected", [
    ([], [], 0.0),
    ([0.5], [3.0], 0.0),
    ([0.5, 1.0, 2.0], [3.0], 0.0),
    ([0.5, 1.0, 2.0], [3.0, 3.0], 1.5),  # coordinates beyond the coefficients are not read
])
def test_optical_depth_of_fewer_than_two_or_extra_coordinates(x_X, alpha, expected):
    assert optical_depth.tau(x_X, alpha) == expected


@pytest.mark.parametrize("shape", [(0, 0), (5, 0), (0, 3), (1, 3)])
def test_optical_depths_without_extent(shape):
    tau_E = optical_depth.tau_E(np.linspace(0.1, 1.0, shape[0]), np.ones(shape))
    assert tau_E.shape == (shape[1],) and not tau_E.any() and tau_E.flags.writeable


@pytest.mark.parametrize("function, alpha, name", [
    (optical_depth.tau, np.ones(3), r"optics\.optical_depth\.tau: x_X has 2 entries, but alpha_nu_X"),
    (optical_depth.tau_E, np.ones((3, 4)), r"optics\.optical_depth\.tau_E: x_X has 2 entries, but alpha_nu_XE"),
])
def test_optical_depth_needs_a_coordinate_per_point(function, alpha, name):
    with pytest.raises(ValueError, match=name):
        function([0.1, 0.2], alpha)


# --- conversions ------------------------------------------------------------------------------------

@pytest.mark.parametrize("call", [
    lambda: absorption_coefficient.alpha_nu_E(1.0, 1.0, 1.0, 1.0, 1.0),
    lambda: absorption_coefficient.alpha_nu_XE([1.0], 1.0, 1.0, 1.0, 1.0, H_E, g_k=1.0),
    lambda: doppler_line_width.Delta_nu_D_X(np.ones((2, 2)), 1.0, 1.0),
    lambda: natural_line_width.Delta_nu_L(A=1.0),
    lambda: optical_depth.tau(x_X=[0.0, 1.0], alpha=[1.0, 1.0]),
    lambda: optical_depth.tau_E([0.0, 1.0], "not a matrix"),
])
def test_bad_arguments_raise_type_error(call):
    with pytest.raises(TypeError):
        call()
