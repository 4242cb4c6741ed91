"""Probability densities, the Voigt function (quadrature and Tasitsiomi approximation) and the Voigt profile.

References: scipy.stats (norm, cauchy, maxwell), scipy.special.wofz (Re w(u + ia) is the Voigt function
H(a, u)), scipy.special.voigt_profile and scipy.integrate.quad.
"""

import math

import numpy as np
import pytest
from scipy import integrate, special, stats

import korvane
from korvane.math import (
    cauchy_lorentz_distribution,
    maxwell_boltzmann_distribution,
    normal_distribution,
    voigt_function,
    voigt_function_tasitsiomi,
    voigt_profile,
)

K_B = 8.617333262e-05  # eV/K, CODATA 2018 (scipy.constants.k / scipy.constants.e)


def registered(function):
    """The docstring as registered, without pybind11's signature block and its closing line feed."""
    return function.__doc__.split("\n\n", 1)[1][:-1]


def voigt_H(u, a):
    return special.wofz(np.asarray(u) + 1j * a).real


# --- registration -----------------------------------------------------------------------------------

DOCSTRINGS = [
    (cauchy_lorentz_distribution.P_X, "Cauchy-Lorentz distribution.\n\n:param x_X: x points.\n"
     ":param x_0: Center.\n:param gamma: Scale parameter.\n:return: Distribution.\n"),
    (maxwell_boltzmann_distribution.P_v_X, "Maxwell-Boltzmann velocity distribution.\n\n"
     ":param v_X: Velocities.\n:param T_X: Temperatures.\n:param m: Mass.\n:return: Distribution.\n"),
    (normal_distribution.P_X, "Normal distribution.\n\n:param x_X: x points.\n:param x_0: Center.\n"
     ":param sigma: Standard deviation.\n:return: Distribution.\n"),
    (voigt_function_tasitsiomi.H_X, "Voigt function Tasitsiomi approximation.\n\n:param u_X: u points.\n"
     ":param a: Normalized scaled parameter.\n:return: Distribution.\n"),
    (voigt_function.H_X, "Voigt function.\n\n:param u_X: u points.\n:param a: Normalized scaled parameter.\n"
     ":param Y: Number of integration points.\n:return: Distribution.\n"),
    (voigt_profile.V_E, "Voigt profile.\n\n:param H_E: Voigt function.\n:param sigma: Standard deviation.\n"
     ":return: Distribution.\n"),
]


@pytest.mark.parametrize("function, text", DOCSTRINGS, ids=lambda v: getattr(v, "__name__", ""))
def test_docstring(function, text):
    assert registered(function) == text


@pytest.mark.parametrize("leaf", [cauchy_lorentz_distribution, maxwell_boltzmann_distribution,
                                  normal_distribution, voigt_function_tasitsiomi, voigt_function, voigt_profile])
def test_submodule_has_no_docstring(leaf):
    assert leaf.__doc__ is None


def test_Y_has_the_default_1000_in_the_signature():
    signature = voigt_function.H_X.__doc__.splitlines()[0]
    assert signature.startswith("H_X(u_X: ") and signature.split(" -> ")[0].endswith(" = 1000)")


# --- densities --------------------------------------------------------------------------------------

@pytest.mark.parametrize("x_0, scale", [(0.0, 1.0), (2.5, 0.3), (-1e3, 40.0), (1e-6, 1e-8)])
def test_normal_matches_scipy(x_0, scale):
    x = x_0 + scale * np.linspace(-30.0, 30.0, 601)
    # a few ulps: the density is c * exp(...) with c from the 16-digit literal of sqrt(2 pi)
    np.testing.assert_allclose(normal_distribution.P_X(x, x_0, scale), stats.norm.pdf(x, x_0, scale),
                               rtol=4e-15, atol=0)


@pytest.mark.parametrize("x_0, scale", [(0.0, 1.0), (2.5, 0.3), (-1e3, 40.0), (1e-6, 1e-8)])
def test_cauchy_lorentz_matches_scipy(x_0, scale):
    x = x_0 + scale * np.linspace(-1e3, 1e3, 2001)
    np.testing.assert_allclose(cauchy_lorentz_distribution.P_X(x, x_0, scale), stats.cauchy.pdf(x, x_0, scale),
                               rtol=4e-15, atol=0)


def test_peak_values():
    # the normal density holds sqrt(2 pi) as a literal, the profile takes the square root at run time:
    # the two peaks differ in the last digit
    normal = normal_distribution.P_X([0.0], 0.0, 1.0)[0]
    profile = voigt_profile.V_E([1.0], 1.0)[0]
    assert normal == 1.0 / 2.506628274631001
    assert profile == 1.0 / math.sqrt(6.283185307179586)
    assert normal != profile and normal == pytest.approx(profile, rel=1e-15, abs=0)
    assert cauchy_lorentz_distribution.P_X(x_X=[0.0], x_0=0.0, gamma=1.0)[0] == 0.3183098861837907


# m in eV s2 cm-2 (so that m v^2 is in eV for v in cm/s): a hydrogen and an iron atom, and 1
@pytest.mark.parametrize("m", [1.0440e-12, 5.8466e-11, 1.0])
def test_maxwell_boltzmann_times_4_pi_v2_is_scipy_maxwell(m):
    T = np.array([10.0, 1e3, 1e4, 3e4, 1e6])
    scale = np.sqrt(K_B * T / m)  # the velocity scale sqrt(k_B T / m)
    v = np.outer(np.linspace(0.0, 8.0, 81), scale).ravel()
    T_X = np.tile(T, 81)
    P = maxwell_boltzmann_distribution.P_v_X(v, T_X, m)
    # rtol: the literals 2 pi k_B and 2 k_B are rounded to 16 and 11 digits
    np.testing.assert_allclose(4 * np.pi * v**2 * P, stats.maxwell.pdf(v, scale=np.sqrt(K_B * T_X / m)),
                               rtol=1e-13, atol=0)
    at_rest = P[v == 0.0]
    np.testing.assert_allclose(at_rest, (m / (2 * np.pi * K_B * T)) ** 1.5, rtol=1e-15)


def test_maxwell_boltzmann_arguments_by_keyword_and_temperature_per_point():
    by_keyword = maxwell_boltzmann_distribution.P_v_X(m=2.0, T_X=[100.0, 200.0], v_X=[0.01, 0.02])
    assert np.array_equal(by_keyword, maxwell_boltzmann_distribution.P_v_X([0.01, 0.02], [100.0, 200.0], 2.0))
    assert by_keyword[0] == maxwell_boltzmann_distribution.P_v_X([0.01], [100.0], 2.0)[0]


def test_maxwell_boltzmann_needs_a_temperature_per_velocity():
    with pytest.raises(ValueError, match=r"math\.maxwell_boltzmann_distribution\.P_v_X: T_X has 1 entries"):
        maxwell_boltzmann_distribution.P_v_X([1.0, 2.0], [300.0], 1.0)


# --- Voigt function by quadrature -------------------------------------------------------------------

# The trapezoidal rule converges geometrically once its spacing 20 / (Y - 1) is well below a; with
# these Y the error is rounding only, and 1e-13 relative bounds it.
@pytest.mark.parametrize("a, Y", [(0.01, 20000), (0.05, 4000), (0.1, 1000), (0.5, 1000), (1.0, 1000), (3.0, 1000)])
def test_quadrature_over_a_wide_symmetric_grid_is_the_voigt_function(a, Y):
    u = np.linspace(-10.0, 10.0, 201)
    np.testing.assert_allclose(voigt_function.H_X(u, a, Y), voigt_H(u, a), rtol=1e-13, atol=0)


def test_quadrature_is_the_trapezoidal_rule_of_its_integrand():
    # The sum of every row of exp(-w^2) / ((u - w)^2 + a^2) by korvane.math.trapezoid.F, times a / pi,
    # bit for bit. numpy.linspace and Eigen's evenly spaced sequence agree on a symmetric range.
    u, a, Y = np.linspace(-6.0, 6.0, 37), 0.3, 150
    w = np.linspace(-6.0, 6.0, Y)
    e = np.array([math.exp(-v * v) for v in w])  # the C library's exp, as the library uses
    rows = e / ((-w + u[:, None]) ** 2 + a**2)
    reference = [(a / math.pi) * korvane.math.trapezoid.F(row, w) for row in rows]
    assert np.array_equal(voigt_function.H_X(u, a, Y), reference)


@pytest.mark.parametrize("lo, hi, a", [(0.0, 1.0, 0.2), (2.0, 2.5, 1.5), (-1.0, -0.2, 0.05)])
def test_quadrature_covers_only_the_range_of_the_points(lo, hi, a):
    u = np.linspace(lo, hi, 9)
    expected = [(a / math.pi) * integrate.quad(lambda w: math.exp(-w * w) / ((x - w) ** 2 + a * a), lo, hi,
                                               epsabs=0, epsrel=1e-13, points=[x])[0] for x in u]
    # the trapezoidal rule with 20000 points on a narrow range: error ~ h^2, here below 1e-8 relative
    np.testing.assert_allclose(voigt_function.H_X(u, a, 20000), expected, rtol=1e-8, atol=0)


@pytest.mark.parametrize("u_X, Y", [([1.5], 1000), ([2.0, 2.0, 2.0], 1000), ([-3.0, 0.0, 3.0], 0),
                                    ([-3.0, 0.0, 3.0], 1)])
def test_quadrature_without_an_interval_is_zero(u_X, Y):
    assert np.array_equal(voigt_function.H_X(u_X, 0.5, Y), np.zeros(len(u_X)))


def test_quadrature_default_Y_is_1000():
    u = np.linspace(-4.0, 4.0, 11)
    H = voigt_function.H_X(u, 0.2)
    assert np.array_equal(H, voigt_function.H_X(u, 0.2, 1000))
    assert np.array_equal(H, voigt_function.H_X(u_X=u, a=0.2, Y=1000))
    assert not np.array_equal(H, voigt_function.H_X(u, 0.2, Y=999))


def test_quadrature_rejects_a_float_or_negative_Y():
    with pytest.raises(TypeError):
        voigt_function.H_X([0.0, 1.0], 0.5, 1000.0)
    with pytest.raises(ValueError, match=r"math\.voigt_function\.H_X: Y is -1"):
        voigt_function.H_X([0.0, 1.0], 0.5, -1)


def test_quadrature_gives_each_point_its_own_value():
    # more points than the evaluation takes at a time; a permutation keeps the range and so the abscissae
    u = np.random.default_rng(7).uniform(-8.0, 8.0, 1000)
    order = np.random.default_rng(8).permutation(1000)
    assert np.array_equal(voigt_function.H_X(u[order], 0.7, 300), voigt_function.H_X(u, 0.7, 300)[order])


# --- Tasitsiomi approximation -----------------------------------------------------------------------

# Tasitsiomi (2006, ApJ 645, 792) offers the fit at the per-cent level for small a, the Lyman-alpha
# regime (a = 4.7e-4 at 1e4 K). Its largest deviation from Re w there, near |u| = 4.7, is 1.23 %, and it
# does not shrink with a: 1.5 % bounds it.
@pytest.mark.parametrize("a", [1e-5, 1e-4, 4.7e-4, 1e-3])
def test_tasitsiomi_within_its_accuracy(a):
    u = np.linspace(-50.0, 50.0, 100001)
    np.testing.assert_allclose(voigt_function_tasitsiomi.H_X(u, a), voigt_H(u, a), rtol=1.5e-2, atol=0)


def test_tasitsiomi_core_is_the_gaussian_whatever_a():
    u = np.linspace(-math.sqrt(0.855), math.sqrt(0.855), 201)
    H = voigt_function_tasitsiomi.H_X(u, 1e-3)
    for a in [0.0, 0.5, 7.0]:
        assert np.array_equal(voigt_function_tasitsiomi.H_X(u, a), H)
    np.testing.assert_allclose(H, np.exp(-u**2), rtol=3e-16, atol=0)  # sqrt_pi * (e / sqrt_pi): an ulp
    assert voigt_function_tasitsiomi.H_X([0.0], 0.3)[0] == 1.0


# --- Voigt profile ----------------------------------------------------------------------------------

@pytest.mark.parametrize("sigma, gamma", [(1.0, 0.1), (0.3, 2.0), (2.5e9, 1e8), (1e-3, 1e-6)])
def test_profile_of_the_voigt_function_is_scipy_voigt_profile(sigma, gamma):
    x = sigma * np.linspace(-20.0, 20.0, 401)
    H_E = voigt_H(x / (sigma * math.sqrt(2.0)), gamma / (sigma * math.sqrt(2.0)))
    # scipy's two routes to the Faddeeva function agree to a few 1e-14
    np.testing.assert_allclose(voigt_profile.V_E(H_E, sigma), special.voigt_profile(x, sigma, gamma),
                               rtol=1e-13, atol=0)


# --- shapes and conversions -------------------------------------------------------------------------

EMPTY_CALLS = [
    (cauchy_lorentz_distribution.P_X, ([], 0.0, 1.0)),
    (normal_distribution.P_X, ([], 0.0, 1.0)),
    (maxwell_boltzmann_distribution.P_v_X, ([], [], 1.0)),
    (voigt_function.H_X, ([], 0.5)),
    (voigt_function_tasitsiomi.H_X, ([], 0.5)),
    (voigt_profile.V_E, ([], 1.0)),
]


@pytest.mark.parametrize("function, arguments", EMPTY_CALLS)
def test_empty_points_give_an_empty_writeable_array(function, arguments):
    result = function(*arguments)
    assert result.shape == (0,) and result.dtype == np.float64 and result.flags.writeable


@pytest.mark.parametrize("function, arguments", EMPTY_CALLS)
def test_bad_arguments_raise_type_error(function, arguments):
    two_columns = np.ones((3, 2))
    with pytest.raises(TypeError):
        function(two_columns, *arguments[1:])
    with pytest.raises(TypeError):
        function(*arguments, nonsense=1.0)


def test_array_likes_convert_and_results_are_new_writeable_arrays():
    P = normal_distribution.P_X(np.array([0, 1, 2]), 1, 2)  # integers convert to float64
    assert P.shape == (3,) and P.flags.writeable
    P[:] = 0.0
    assert normal_distribution.P_X([1.0], 1.0, 2.0)[0] == 1.0 / (2.0 * 2.506628274631001)
