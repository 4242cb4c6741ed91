"""LTE level populations against a softmax of log g - E / (k_B T) (SciPy) and the closed forms of two levels."""

import math

import numpy as np
import pytest
from scipy.special import softmax

from korvane.population import boltzmann_distribution as bd

k_B = 8.617333262e-05  # eV K-1, CODATA 2018 (exact since 2019)


def registered_doc(function):
    """The docstring as registered: between pybind11's signature block and the line feed it appends."""
    doc = function.__doc__.partition("\n\n")[2]
    assert doc.endswith("\n")
    return doc[:-1]


SUMMARY = "Calculates LTE electrons population using Boltzmann distribution.\n\n"


def test_docstrings_and_order():
    assert bd.__doc__ == "LTE electrons population calculation."
    assert [name for name in vars(bd) if not name.startswith("__")] == ["n_K", "n_ZK", "n_XZK"]
    assert registered_doc(bd.n_K) == SUMMARY + (
        ":param T: Temperature in K.\n:param g_K: Statistical weights in 1.\n:param E_K: Energies in eV.\n"
        ":return: Electrons population in 1.\n"
    )
    assert registered_doc(bd.n_ZK) == SUMMARY + (
        ":param T: Temperature at coordinate x in K.\n:param g_ZK: Statistical weights in 1.\n"
        ":param E_ZK: Energies in eV.\n:return: Electrons population at point x in 1.\n"
    )
    assert registered_doc(bd.n_XZK) == SUMMARY + (
        ":param T_X: Temperatures in K.\n:param g_ZK: Statistical weights in 1.\n:param E_ZK: Energies in eV.\n"
        ":return: Electrons population in 1.\n"
    )


def random_levels(K, seed):
    rng = np.random.default_rng(seed)
    g = rng.integers(1, 12, K).astype(float)
    E = np.concatenate([[0.0], np.sort(rng.uniform(0.0, 12.0, K - 1))])
    return g, E


# Fractions against softmax; 1e-12 relative covers the rounding of exponents up to a few hundred.
# Levels of zero weight hold nothing, also where their own factor exp(-E / (k_B T)) overflows.
@pytest.mark.parametrize(
    "K, T, offset, empty",
    [
        (1, 5000.0, 0.0, []),
        (7, 300.0, 0.0, []),
        (60, 5000.0, 0.0, []),
        (239, 20000.0, 0.0, []),
        (239, 1e6, 0.0, []),
        (60, 300.0, 50.0, []),  # every factor exp(-E / (k_B T)) underflows
        (60, 5000.0, -400.0, []),  # every factor overflows
        (60, 300.0, 50.0, [0, 1, 2]),  # underflow, the lowest levels empty
        (60, 5000.0, -400.0, [0, 30]),  # overflow, the lowest level empty
    ],
)
def test_against_softmax(K, T, offset, empty):
    g, E = random_levels(K, K)
    g[empty] = 0.0
    n = bd.n_K(T, g, E + offset)
    with np.errstate(divide="ignore"):
        reference = softmax(np.log(g) - E / (k_B * T))
    assert np.all(np.isfinite(n))
    np.testing.assert_allclose(n, reference, rtol=1e-12, atol=1e-300)
    assert n.sum() == pytest.approx(1.0, abs=1e-14)


@pytest.mark.parametrize("T", [300.0, 1160.0, 1e4])
def test_two_levels_closed_form(T):
    E = 0.1
    n = bd.n_K(T, [1.0, 3.0], [0.0, E])
    first = 1.0 / (1.0 + 3.0 * math.exp(-E / (k_B * T)))
    assert n == pytest.approx([first, 1.0 - first], rel=1e-15, abs=0)
    # At k_B T = E: 1 / (1 + 3 / e), to rounding.
    assert bd.n_K(E / k_B, [1.0, 3.0], [0.0, E])[0] == pytest.approx(1.0 / (1.0 + 3.0 / math.e), rel=1e-15, abs=0)


@pytest.mark.parametrize(
    "g, E, T, expected",
    [
        ([], [], 1000.0, []),
        ([2.0], [0.0], 1000.0, [1.0]),
        ([7.0], [0.0], 1e-3, [1.0]),
        ([1.0, 1.0], [0.0, 0.0, 99.0], 1000.0, [0.5, 0.5]),  # energies beyond g_K are not read
    ],
)
def test_edge_cases(g, E, T, expected):
    np.testing.assert_array_equal(bd.n_K(T, g, E), expected)


def test_empty_level_below_the_populated_ones():
    # Every factor underflows; measured from level 1, the empty ground level's own factor overflows.
    T = 300.0
    w = 3.0 * math.exp(-0.1 / (k_B * T))
    n = bd.n_K(T, [0.0, 1.0, 3.0], [0.0, 50.0, 50.1])
    np.testing.assert_allclose(n, [0.0, 1.0 / (1.0 + w), w / (1.0 + w)], rtol=1e-12, atol=0)


def test_common_zero_does_not_matter():
    g, E = random_levels(30, 3)
    for T in [300.0, 1e4]:
        for offset in [2.0, 30.0]:
            np.testing.assert_allclose(bd.n_K(T, g, E + offset), bd.n_K(T, g, E), rtol=1e-11, atol=1e-300)


def test_stated_non_finite_cases():
    assert np.all(np.isnan(bd.n_K(0.0, [1.0, 3.0], [0.0, 0.1])))  # 0 / 0 in the exponent of the ground level
    assert not np.any(np.isfinite(bd.n_K(1000.0, [0.0, 0.0], [0.0, 0.1])))  # a partition function of 0


def test_lists_of_ions_and_points():
    g_ZK = [np.array([1.0, 3.0, 5.0]), np.array([]), np.array([2.0])]
    E_ZK = [np.array([0.0, 0.002, 0.005]), np.array([]), np.array([0.0]), np.array([1.0])]  # extra ion ignored
    n_ZK = bd.n_ZK(3000.0, g_ZK, E_ZK)
    assert isinstance(n_ZK, list) and [len(v) for v in n_ZK] == [3, 0, 1]
    for n, g, E in zip(n_ZK, g_ZK, E_ZK):
        np.testing.assert_array_equal(n, bd.n_K(3000.0, g, E))
    T_X = np.array([300.0, 3000.0])
    n_XZK = bd.n_XZK(T_X=T_X, g_ZK=g_ZK, E_ZK=E_ZK)
    assert isinstance(n_XZK, list) and len(n_XZK) == 2
    for T, n in zip(T_X, n_XZK):
        assert all(np.array_equal(a, b) for a, b in zip(n, bd.n_ZK(T, g_ZK, E_ZK)))
    assert bd.n_ZK(300.0, [], []) == []
    assert bd.n_XZK([], g_ZK, E_ZK) == []
    n = bd.n_K(300.0, [1.0], [0.0])
    n[0] = 2.0  # writeable


@pytest.mark.parametrize(
    "call, argument",
    [
        (lambda: bd.n_K(300.0, [1.0, 3.0], [0.0]), "E_K"),
        (lambda: bd.n_ZK(300.0, [[1.0], [1.0]], [[0.0]]), "E_ZK"),
        (lambda: bd.n_ZK(300.0, [[1.0, 3.0]], [[0.0]]), "E_K"),
        (lambda: bd.n_XZK([300.0], [[1.0, 3.0]], [[0.0]]), "E_K"),
    ],
)
def test_short_energies_raise(call, argument):
    with pytest.raises(ValueError, match=argument):
        call()


def test_bad_arguments_raise_type_error():
    with pytest.raises(TypeError):
        bd.n_K("hot", [1.0], [0.0])
    with pytest.raises(TypeError):
        bd.n_ZK(300.0, [1.0], [0.0])  # floats, not vectors
    with pytest.raises(TypeError):
        bd.n_K(T=300.0, g=[1.0], E_K=[0.0])
