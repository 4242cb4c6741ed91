"""Trapezoidal integration and the five one-dimensional interpolations, against NumPy and against
the plain nearest-point scan that defines the interval of a query point."""

import math

import numpy as np
import pytest

from korvane.math import interp1d_linear, interp1d_log10x, interp1d_log10xy, interp1d_log10y, interp1d_nearest, trapezoid

LEAVES = [interp1d_linear, interp1d_log10x, interp1d_log10xy, interp1d_log10y, interp1d_nearest]


def reference_linear(x_Y, y_Y, x):
    """The defining rule: full scan for the nearest abscissa (lowest index on ties), then its interval."""
    n = len(x_Y)
    if x < x_Y[0] or x > x_Y[n - 1]:
        return 0.0
    if x == x_Y[n - 1]:
        return y_Y[n - 1]
    k = 0
    for i in range(1, n):
        if abs(x_Y[i] - x) < abs(x_Y[k] - x):
            k = i
    i = k - 1 if x < x_Y[k] else k
    return (y_Y[i] * (x_Y[i + 1] - x) + y_Y[i + 1] * (x - x_Y[i])) / (x_Y[i + 1] - x_Y[i])


# --- trapezoid ---------------------------------------------------------------------------------


@pytest.mark.parametrize(
    "y, x",
    [([], []), ([3.0], [1.0]), ([1, 1], [0, 2]), ([0.5, 2.0, -1.0, 4.0], [0.0, 0.1, 0.7, 3.0])],
)
def test_trapezoid_against_numpy(y, x):
    assert trapezoid.F(y, x) == pytest.approx(np.trapezoid(y, x) if len(y) > 1 else 0.0, rel=1e-15, abs=0)


def test_trapezoid_worked_values():
    assert trapezoid.F(y_X=[1, 1], x_X=[0, 2]) == 2.0
    assert trapezoid.F_dx([1, 2, 3], 0.5) == 2.0
    assert trapezoid.F_dx([7.0], 0.5) == 0.0
    # Abscissae beyond the samples are never read.
    assert trapezoid.F([1, 2], [0, 1, 99]) == trapezoid.F([1, 2], [0, 1])


def test_trapezoid_dx_against_numpy():
    y = np.random.default_rng(1).random(1001)
    assert trapezoid.F_dx(y, 1e-3) == pytest.approx(np.trapezoid(y, dx=1e-3), rel=1e-13, abs=0)


def test_trapezoid_short_abscissae_raise():
    with pytest.raises(ValueError, match="x_X"):
        trapezoid.F([1, 2, 3], [0, 1])


# --- interpolation -----------------------------------------------------------------------------

TABLE = ([1.0, 2.0, 3.0], [10.0, 20.0, 30.0])


@pytest.mark.parametrize(
    "leaf, x, expected",
    [
        (interp1d_linear, 1.0, 10.0),
        (interp1d_linear, 1.5, 15.0),
        (interp1d_linear, 2.5, 25.0),  # a tie of distances: the interval is still [2, 3]
        (interp1d_linear, 3.0, 30.0),
        (interp1d_linear, 0.5, 0.0),
        (interp1d_linear, 3.5, 0.0),
        (interp1d_nearest, 2.5, 20.0),  # ties go to the lower index
        (interp1d_nearest, -5.0, 10.0),
        (interp1d_nearest, 100.0, 30.0),
        (interp1d_log10x, 0.5, 0.0),
        (interp1d_log10x, 4.0, 0.0),
        (interp1d_log10xy, 0.5, 1.0),
        (interp1d_log10xy, 4.0, 1.0),
        (interp1d_log10y, 0.5, 1.0),
        (interp1d_log10y, 4.0, 1.0),
    ],
)
def test_worked_values(leaf, x, expected):
    assert leaf.f(*TABLE, x) == expected
    assert leaf.f_X(*TABLE, [x])[0] == expected


@pytest.mark.parametrize("leaf", LEAVES)
def test_vector_form_is_the_point_form(leaf):
    rng = np.random.default_rng(7)
    x_Y = np.sort(rng.uniform(1.0, 50.0, 40))
    y_Y = rng.uniform(0.5, 9.0, 40)
    x_X = np.concatenate([rng.uniform(0.5, 60.0, 200), x_Y])
    y_X = leaf.f_X(x_Y, y_Y, x_X)
    assert y_X.shape == x_X.shape
    np.testing.assert_array_equal(y_X, [leaf.f(x_Y, y_Y, x) for x in x_X])
    assert leaf.f_X(x_Y, y_Y, []).shape == (0,)


def test_linear_is_bit_identical_to_the_scan_on_ascending_tables():
    rng = np.random.default_rng(3)
    for n in (1, 2, 3, 10, 257):
        x_Y = np.unique(rng.normal(0.0, 10.0, n))
        y_Y = rng.normal(0.0, 5.0, x_Y.size)
        queries = np.concatenate([x_Y, rng.uniform(x_Y[0] - 1, x_Y[-1] + 1, 500), (x_Y[:-1] + x_Y[1:]) / 2])
        got = interp1d_linear.f_X(x_Y, y_Y, queries)
        want = [reference_linear(list(x_Y), list(y_Y), float(x)) for x in queries]
        np.testing.assert_array_equal(got, want)


def test_linear_against_numpy_interp():
    rng = np.random.default_rng(5)
    x_Y = np.sort(rng.uniform(0.0, 1.0, 64))
    y_Y = rng.normal(size=64)
    x_X = rng.uniform(-0.2, 1.2, 1000)
    np.testing.assert_allclose(
        interp1d_linear.f_X(x_Y, y_Y, x_X), np.interp(x_X, x_Y, y_Y, left=0.0, right=0.0), rtol=1e-12, atol=1e-14
    )


def test_logarithmic_forms_against_numpy_interp():
    x_Y = np.logspace(0, 4, 17)
    y_Y = np.logspace(-20, -15, 17) * (1 + 0.3 * np.sin(np.arange(17)))
    x_X = np.logspace(0, 4, 301)[1:-1]
    lx, ly, lq = np.log10(x_Y), np.log10(y_Y), np.log10(x_X)
    np.testing.assert_allclose(interp1d_log10x.f_X(x_Y, y_Y, x_X), np.interp(lq, lx, y_Y), rtol=1e-12)
    np.testing.assert_allclose(interp1d_log10xy.f_X(x_Y, y_Y, x_X), 10 ** np.interp(lq, lx, ly), rtol=1e-12)
    np.testing.assert_allclose(interp1d_log10y.f_X(x_Y, y_Y, x_X), 10 ** np.interp(x_X, x_Y, ly), rtol=1e-12)


def test_logarithmic_ordinate_at_a_node_is_ten_to_its_logarithm():
    x_Y, y_Y = [1.0, 10.0, 100.0], [3.0, 7.0, 11.0]
    for leaf in (interp1d_log10xy, interp1d_log10y):
        assert leaf.f(x_Y, y_Y, 10.0) == 10 ** math.log10(7.0)
        assert leaf.f(x_Y, y_Y, 100.0) == 10 ** math.log10(11.0)


def test_single_point_table():
    assert interp1d_linear.f([2.0], [5.0], 2.0) == 5.0
    assert interp1d_linear.f([2.0], [5.0], 2.5) == 0.0
    assert interp1d_nearest.f([2.0], [5.0], -9.0) == 5.0


@pytest.mark.parametrize("leaf", LEAVES[:4])
def test_descending_table_is_the_reversed_table(leaf):
    x_Y = np.array([1.0, 2.0, 4.0, 8.0, 16.0])
    y_Y = np.array([1.0, 3.0, 2.0, 5.0, 4.0])
    x_X = np.array([0.5, 1.0, 1.5, 2.0, 3.0, 8.0, 12.0, 16.0, 17.0])
    np.testing.assert_array_equal(leaf.f_X(x_Y[::-1], y_Y[::-1], x_X), leaf.f_X(x_Y, y_Y, x_X))
    # Ordinates beyond the abscissae are not part of the table, also when it is mirrored.
    np.testing.assert_array_equal(leaf.f_X(x_Y[::-1], np.append(y_Y[::-1], 99.0), x_X), leaf.f_X(x_Y, y_Y, x_X))


def test_descending_table_with_ordinates_beyond_its_abscissae():
    assert interp1d_linear.f([3.0, 2.0, 1.0], [30.0, 20.0, 10.0, 99.0], 2.5) == 25.0


def test_repeated_abscissa_is_a_right_continuous_step():
    x_Y, y_Y = [0.0, 1.0, 1.0, 2.0], [0.0, 10.0, 20.0, 30.0]
    assert interp1d_linear.f(x_Y, y_Y, 0.5) == 5.0
    assert interp1d_linear.f(x_Y, y_Y, 1.0) == 20.0
    assert interp1d_linear.f(x_Y, y_Y, 1.5) == 25.0


def test_zero_ordinates_on_a_logarithmic_axis_give_zero_not_nan():
    x_Y = [1.0, 10.0, 100.0]
    assert interp1d_log10xy.f(x_Y, [0.0, 0.0, 0.0], 5.0) == 0.0
    assert interp1d_log10xy.f(x_Y, [2.0, 0.0, 4.0], 10.0) == 0.0
    assert interp1d_log10xy.f(x_Y, [2.0, 3.0, 0.0], 10.0) == 10 ** math.log10(3.0)
    assert interp1d_log10y.f(x_Y, [0.0, 5.0, 0.0], 1.0) == 0.0


@pytest.mark.parametrize("leaf, expected", [(interp1d_linear, 0.0), (interp1d_log10x, 0.0), (interp1d_log10xy, 1.0), (interp1d_log10y, 1.0)])
def test_empty_table_gives_the_out_of_range_value(leaf, expected):
    assert leaf.f([], [], 2.0) == expected
    np.testing.assert_array_equal(leaf.f_X([], [], [1.0, 2.0]), [expected, expected])


def test_nearest_of_an_empty_table_raises():
    with pytest.raises(ValueError, match="empty"):
        interp1d_nearest.f([], [], 1.0)
    assert interp1d_nearest.f_X([], [], []).shape == (0,)


@pytest.mark.parametrize("leaf", LEAVES)
def test_short_ordinates_raise(leaf):
    with pytest.raises(ValueError, match="y_Y"):
        leaf.f([1.0, 2.0, 3.0], [1.0, 2.0], 1.5)
    with pytest.raises(ValueError, match="y_Y"):
        leaf.f_X([1.0, 2.0, 3.0], [1.0, 2.0], [1.5])


def test_ordinates_beyond_the_abscissae_are_never_read():
    assert interp1d_log10xy.f([1.0, 10.0], [1.0, 10.0, -1.0], 3.0) == pytest.approx(3.0, rel=1e-15, abs=0)


def test_nan_query_gives_nan():
    assert math.isnan(interp1d_linear.f([1.0, 2.0, 3.0], [1.0, 2.0, 3.0], math.nan))
    assert math.isnan(interp1d_linear.f([1.0], [1.0], math.nan))
