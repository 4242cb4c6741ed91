"""The NLTE step against NumPy and SciPy: the rate matrix built by hand, conservation, the step solved
in 64-bit-mantissa arithmetic, the null space of Q for a long step, the matrix exponential for a short
one, and the worked two-level cases."""

from fractions import Fraction

import numpy as np
import pytest
from scipy.linalg import expm, null_space

from korvane.population import balance_equation as be

FE_LAYOUT = [239, 89, 1]  # Fe I, Fe II, Fe III


def registered_doc(function):
    """The docstring as registered: between pybind11's signature block and the line feed it appends."""
    doc = function.__doc__.partition("\n\n")[2]
    assert doc.endswith("\n")
    return doc[:-1]


def random_rates(layout, seed, scale=1.0):
    """Non-negative rates in the layout of the rate functions: excitation in the upper triangle,
    de-excitation in the lower, bound-free vectors for every stage but the top one (left empty)."""
    rng = np.random.default_rng(seed)
    R_ij = [np.triu(rng.random((K, K)), 1) * scale for K in layout]
    R_ji = [np.tril(rng.random((K, K)), -1) * scale for K in layout]
    R_ik = [rng.random(K) * scale for K in layout[:-1]] + [np.array([])]
    R_ki = [rng.random(K) * scale for K in layout[:-1]] + [np.array([])]
    n = [rng.random(K) for K in layout]
    total = sum(v.sum() for v in n)
    return [v / total for v in n], R_ij, R_ji, R_ik, R_ki


def reference_S(R_ij, R_ji, R_ik, R_ki):
    """The rate matrix by hand: S[a, b] is the rate from level a to level b; stage z trades with the
    first level of stage z + 1."""
    offsets = np.concatenate([[0], np.cumsum([len(R) for R in R_ij])])
    S = np.zeros((offsets[-1], offsets[-1]))
    for z, (up, down) in enumerate(zip(R_ij, R_ji)):
        o, K = offsets[z], len(up)
        S[o : o + K, o : o + K] = up + down
        if z + 1 < len(R_ij):
            n, m = min(len(R_ik[z]), K), min(len(R_ki[z]), K)
            S[o : o + n, o + K] = R_ik[z][:n]
            S[o + K, o : o + m] = R_ki[z][:m]
    return S


def reference_Q(S):
    Q = S.T.copy()
    np.fill_diagonal(Q, 0.0)
    np.fill_diagonal(Q, -Q.sum(axis=0))
    return Q


def exact_step(n, R_ij, R_ji, R_ik, R_ki, Delta_t):
    """Backward Euler for the given rates in long double (64-bit mantissa): I - Q Delta_t with its
    diagonal summed in long double, solved by iterative refinement of a double solve."""
    S = reference_S(R_ij, R_ji, R_ik, R_ki).astype(np.longdouble)
    np.fill_diagonal(S, 0.0)
    Q = S.T.copy()
    np.fill_diagonal(Q, -S.sum(axis=1))
    A = np.eye(len(S), dtype=np.longdouble) - Q * np.longdouble(Delta_t)
    p_t = np.concatenate(n).astype(np.longdouble)
    p = np.linalg.solve(A.astype(float), p_t.astype(float)).astype(np.longdouble)
    for _ in range(10):
        p += np.linalg.solve(A.astype(float), (p_t - A @ p).astype(float))
    return p


def chained_step(n, R_ij, R_ji, R_ik, R_ki, Delta_t):
    P = be.P_KK(be.Q_KK(be.S_KK(R_ij, R_ji, R_ik, R_ki)), Delta_t)
    return be.p_t_plus_Delta_t_K(be.p_K(n), P)


# --- registration ------------------------------------------------------------------------------

SUMMARY_RATES = (
    ":param R_ij_ZKK: Excitation transitions rates in s-1.\n"
    ":param R_ji_ZKK: De-excitation transitions rates in s-1.\n"
    ":param R_ik_ZK: Ionization transitions rates in s-1.\n"
    ":param R_ki_ZK: Recombination transitions rates in s-1.\n"
)
DOCS = {
    "Q_KK": "Builds single transitions rates matrix Q from S.\n\n:param S_KK: Transitions rates matrix in s-1.\n"
    ":return: Single transitions rates matrix in s-1.\n",
    "P_KK": "Calculates single transition operator using transition rates matrix.\n\n"
    ":param Q_KK: Transition rates matrix in s-1.\n:param Delta_t: Time difference in s.\n"
    ":return: Transition operator in s-1.\n",
    "p_t_plus_Delta_t_K": "Calculates current electrons populations single vector using previous\n"
    "electrons populations single vector and single transition operator P.\n\n"
    ":param p_K: Previous electrons population in 1.\n:param P_KK: Transition operator in s-1.\n"
    ":return: Single electrons population vector in 1.\n",
    "p_K": "Builds single electrons population vector p_t from set of n_t vectors.\n\n"
    ":param n_ZK: Previous electrons population in 1.\n:return: Single electrons population vector in 1.\n",
    "S_KK": "Builds single transitions rates matrix S from set of R matrices.\n\n"
    + SUMMARY_RATES
    + ":return: Single transitions rates matrix in s-1.\n",
    "n_t_plus_Delta_t_ZK": "Calculates NLTE electrons population using balance equation.\n\n"
    ":param n_ZK: Previous electrons population in 1.\n"
    + SUMMARY_RATES
    + ":param Delta_t: Time difference in s.\n:return: Electrons population in 1.\n",
    "n_t_plus_Delta_t_XZK": "Calculates NLTE electrons population using balance equation across all\n"
    "spatial points.\n\n"
    ":param x_X: Any vector with shape corresponding to spatial points.\n"
    ":param n_t_XZK: Previous electrons population.\n"
    ":param R_ij_XZKK: Excitation transitions rates.\n"
    ":param R_ji_XZKK: De-excitation transitions rates.\n"
    ":param R_ik_XZK: Ionization transitions rates.\n"
    ":param R_ki_XZK: Recombination transitions rates.\n"
    ":param Delta_t: Time difference in s.\n"
    ":return: Electrons population in 1.\n",
}


def test_registration_order_and_docstrings():
    assert be.__doc__ == "NLTE electrons population calculation using balance equation.\n"
    assert [name for name in vars(be) if not name.startswith("__")] == list(DOCS)
    for name, doc in DOCS.items():
        assert registered_doc(getattr(be, name)) == doc, name


# --- worked cases ------------------------------------------------------------------------------


def test_two_levels_of_one_stage():
    R_ij, R_ji = [np.array([[0.0, 1.0], [0.0, 0.0]])], [np.array([[0.0, 0.0], [1.0, 0.0]])]
    S = be.S_KK(R_ij, R_ji, [np.array([])], [np.array([])])
    Q = be.Q_KK(S)
    np.testing.assert_array_equal(Q, [[-1.0, 1.0], [1.0, -1.0]])
    P = be.P_KK(Q, 1.0)
    assert P.shape == (2, 2)
    np.testing.assert_allclose(P, [[2 / 3, 1 / 3], [1 / 3, 2 / 3]], rtol=2e-16)  # an ulp
    n = be.n_t_plus_Delta_t_ZK([np.array([1.0, 0.0])], R_ij, R_ji, [np.array([])], [np.array([])], 1.0)
    assert len(n) == 1
    np.testing.assert_allclose(n[0], [2 / 3, 1 / 3], rtol=2e-16)


@pytest.mark.parametrize("r, s", [(1.0, 1.0), (2.0, 0.5), (1e-3, 40.0)])
def test_two_stages_of_one_level(r, s):
    zero = [np.zeros((1, 1)), np.zeros((1, 1))]
    R_ik, R_ki = [np.array([r]), np.array([])], [np.array([s]), np.array([])]
    S = be.S_KK(zero, zero, R_ik, R_ki)
    np.testing.assert_array_equal(S, [[0.0, r], [s, 0.0]])
    np.testing.assert_array_equal(be.Q_KK(S), [[-r, s], [r, -s]])
    n = be.n_t_plus_Delta_t_ZK([np.array([0.7]), np.array([0.3])], zero, zero, R_ik, R_ki, 1e12)
    np.testing.assert_allclose(np.concatenate(n), np.array([s, r]) / (r + s), rtol=1e-9)  # 1 / (Delta_t (r + s))


@pytest.mark.parametrize("Delta_t, scale", [(0.0, 1.0), (1.0, 0.0)])
def test_no_step_and_no_rates_change_nothing(Delta_t, scale):
    n, R_ij, R_ji, R_ik, R_ki = random_rates([5, 3, 1], 2, scale)
    np.testing.assert_array_equal(be.P_KK(be.Q_KK(be.S_KK(R_ij, R_ji, R_ik, R_ki)), Delta_t), np.eye(9))
    result = be.n_t_plus_Delta_t_ZK(n, R_ij, R_ji, R_ik, R_ki, Delta_t)
    assert all(np.array_equal(a, b) for a, b in zip(result, n))


# --- the rate matrix ---------------------------------------------------------------------------


def test_rate_matrix_of_an_iron_layout():
    n, R_ij, R_ji, R_ik, R_ki = random_rates(FE_LAYOUT, 7)
    S = be.S_KK(R_ij, R_ji, R_ik, R_ki)
    np.testing.assert_array_equal(S, reference_S(R_ij, R_ji, R_ik, R_ki))
    # Stage z trades with level 0 of stage z + 1 only.
    assert np.count_nonzero(S[:239, 239:]) == 239 and np.count_nonzero(S[239:, :239]) == 239
    assert np.count_nonzero(S[239:328, 328:]) == 89
    np.testing.assert_array_equal(be.Q_KK(S), reference_Q(S))


def test_short_ionization_vector_of_the_middle_stage():
    # Fe II photoionization from its ground level only (one entry for 89 levels): the Fe III level
    # still gets it, and the Fe I rates still land on the Fe II ground level.
    n, R_ij, R_ji, R_ik, R_ki = random_rates(FE_LAYOUT, 8)
    R_ik[1] = np.array([0.25])
    S = be.S_KK(R_ij, R_ji, R_ik, R_ki)
    np.testing.assert_array_equal(S, reference_S(R_ij, R_ji, R_ik, R_ki))
    assert S[239, 328] == 0.25 and np.count_nonzero(S[240:328, 328]) == 0
    np.testing.assert_array_equal(S[:239, 239], R_ik[0])
    np.testing.assert_array_equal(S[328, 239:328], R_ki[1])
    # Vectors longer than their stage are read only up to its levels.
    R_ik[0] = np.concatenate([R_ik[0], [99.0, 99.0]])
    np.testing.assert_array_equal(be.S_KK(R_ij, R_ji, R_ik, R_ki), S)


def test_top_stage_rates_are_never_read():
    n, R_ij, R_ji, R_ik, R_ki = random_rates([4, 2, 1], 3)
    S = be.S_KK(R_ij, R_ji, R_ik, R_ki)
    R_ik[-1], R_ki[-1] = np.array([np.nan, np.nan]), np.array([np.inf])
    np.testing.assert_array_equal(be.S_KK(R_ij, R_ji, R_ik, R_ki), S)


def test_empty_bound_free_lists_give_the_blocks():
    n, R_ij, R_ji, R_ik, R_ki = random_rates([3, 2], 4)
    np.testing.assert_array_equal(be.S_KK(R_ij, R_ji, [], []), reference_S(R_ij, R_ji, [[], []], [[], []]))
    assert be.S_KK([], [], [], []).shape == (0, 0)


def test_diagonal_of_S_has_no_effect():
    rng = np.random.default_rng(5)
    S = rng.random((6, 6))
    with_diagonal = S.copy()
    np.fill_diagonal(with_diagonal, [np.nan, np.inf, -np.inf, 1e300, -3.0, 0.0])
    np.fill_diagonal(S, 0.0)
    np.testing.assert_array_equal(be.Q_KK(with_diagonal), be.Q_KK(S))
    np.testing.assert_allclose(be.Q_KK(S).sum(axis=0), 0.0, atol=1e-15)


def test_non_square_S_gives_the_transpose_with_the_diagonal_rule():
    S = np.arange(1.0, 13.0).reshape(3, 4)
    Q = be.Q_KK(S)
    expected = S.T.copy()
    for i in range(3):
        expected[i, i] = -(S[i].sum() - S[i, i])
    np.testing.assert_array_equal(Q, expected)


# --- the step ----------------------------------------------------------------------------------


@pytest.mark.parametrize("Delta_t", [1e-3, 1.0, 1e2])
def test_iron_step_conserves_and_matches_the_chain(Delta_t):
    n, R_ij, R_ji, R_ik, R_ki = random_rates(FE_LAYOUT, 11)
    Q = reference_Q(reference_S(R_ij, R_ji, R_ik, R_ki))
    # I - Q Delta_t is rounded at the size of its largest entries, so conservation holds to that.
    rounding = 1e-14 * (1 + Delta_t * np.abs(Q).max())
    P = be.P_KK(be.Q_KK(be.S_KK(R_ij, R_ji, R_ik, R_ki)), Delta_t)
    np.testing.assert_allclose(P.sum(axis=0), 1.0, rtol=0, atol=rounding)
    np.testing.assert_allclose(P, np.linalg.inv(np.eye(329) - Q * Delta_t), rtol=1e-10, atol=1e-13)
    result = be.n_t_plus_Delta_t_ZK(n, R_ij, R_ji, R_ik, R_ki, Delta_t)
    assert [len(v) for v in result] == FE_LAYOUT
    p = np.concatenate(result)
    assert p.sum() == pytest.approx(1.0, abs=rounding)
    # The one call solves where the chain inverts: the same populations to a few ulps.
    np.testing.assert_allclose(p, chained_step(n, R_ij, R_ji, R_ik, R_ki, Delta_t), rtol=1e-13, atol=0)


@pytest.mark.parametrize("Delta_t", [1e3, 1e6])
def test_long_iron_step_keeps_the_total_and_its_digits(Delta_t):
    # Delta_t times the largest rate passes 1e5: the rounding of I - Q Delta_t alone makes the total
    # drift by 6e-12 and 6e-9 in a plain solve, and the populations with it.
    n, R_ij, R_ji, R_ik, R_ki = random_rates(FE_LAYOUT, 11)
    p = np.concatenate(be.n_t_plus_Delta_t_ZK(n, R_ij, R_ji, R_ik, R_ki, Delta_t))
    assert p.sum() == pytest.approx(1.0, abs=1e-15)
    np.testing.assert_allclose(p, exact_step(n, R_ij, R_ji, R_ik, R_ki, Delta_t).astype(float), rtol=2e-12, atol=0)


@pytest.mark.parametrize("Delta_t", [1e8, 1e13, 1e20])
def test_long_step_approaches_the_null_space_of_Q(Delta_t):
    n, R_ij, R_ji, R_ik, R_ki = random_rates(FE_LAYOUT, 12)
    Q = reference_Q(reference_S(R_ij, R_ji, R_ik, R_ki))
    steady = null_space(Q)[:, 0]
    steady /= steady.sum()
    p = np.concatenate(be.n_t_plus_Delta_t_ZK(n, R_ij, R_ji, R_ik, R_ki, Delta_t))
    # The slowest rate of this layout is about 0.5 s-1, so one step of 1e8 s leaves about 2e-8 of the
    # start; from 1e13 s on (where I - Q Delta_t is singular in floating point) the steady state is
    # left, to the digits the null space carries.
    assert p.sum() == pytest.approx(1.0, abs=1e-15)
    np.testing.assert_allclose(p, steady, rtol=1e-7 if Delta_t < 1e10 else 1e-11, atol=0)


@pytest.mark.parametrize("Delta_t", [1e13, 1e20, 1e300])
def test_step_beyond_one_over_epsilon_gives_the_steady_state(Delta_t):
    # Q Delta_t = [[-1e-4, 1e9], [1e-4, -1e9]] Delta_t swamps the identity: I - Q Delta_t is singular
    # in floating point, the steady state is (1e9, 1e-4) / (1e9 + 1e-4) of the initial total.
    n = be.n_t_plus_Delta_t_ZK([[2.0, 0.0]], [[[0, 1e-4], [0, 0]]], [[[0, 0], [1e9, 0]]], [[]], [[]], Delta_t)
    np.testing.assert_allclose(n[0], 2.0 * np.array([1e9, 1e-4]) / (1e9 + 1e-4), rtol=1e-15, atol=0)


def stiff_rates(layout, seed):
    """Rates from 1e-6 to 1e9 s-1, as collisions, photoionization and spontaneous emission together give them."""
    n, *rates = random_rates(layout, seed)
    rng = np.random.default_rng(seed + 1)
    return n, *([r * 10.0 ** rng.uniform(-6, 9, r.shape) for r in kind] for kind in rates)


def rational_step(p_t, S, Delta_t):
    """Backward Euler in exact rational arithmetic: Gaussian elimination on I - Q Delta_t."""
    N, Delta_t = len(S), Fraction(Delta_t)
    A = [[Fraction(0)] * N for _ in range(N)]
    for a in range(N):
        rate_out = sum((Fraction(S[a, b]) for b in range(N) if b != a), Fraction(0))
        for b in range(N):
            A[b][a] = 1 + rate_out * Delta_t if a == b else -Fraction(S[a, b]) * Delta_t
    x = [Fraction(v) for v in p_t]
    for c in range(N):
        pivot = next(r for r in range(c, N) if A[r][c] != 0)
        A[c], A[pivot], x[c], x[pivot] = A[pivot], A[c], x[pivot], x[c]
        for r in range(c + 1, N):
            f = A[r][c] / A[c][c]
            A[r] = [A[r][k] - f * A[c][k] for k in range(N)]
            x[r] -= f * x[c]
    for c in reversed(range(N)):
        x[c] = (x[c] - sum(A[c][k] * x[k] for k in range(c + 1, N))) / A[c][c]
    return x


@pytest.mark.parametrize("Delta_t, steps", [(1e-2, 1), (1e2, 1), (1e6, 3), (1e12, 1), (1e20, 1)])
def test_stiff_steps_against_exact_arithmetic(Delta_t, steps):
    # A plain solve of I - Q Delta_t is 4e-4 off after one step of 1e6 s and meaningless beyond.
    n, R_ij, R_ji, R_ik, R_ki = stiff_rates([12, 6, 1], 14)
    S = reference_S(R_ij, R_ji, R_ik, R_ki)
    exact = np.concatenate(n)
    for _ in range(steps):
        n = be.n_t_plus_Delta_t_ZK(n, R_ij, R_ji, R_ik, R_ki, Delta_t)
        exact = rational_step(exact, S, Delta_t)
    p = np.concatenate(n)
    assert p.sum() == pytest.approx(1.0, abs=1e-12)
    np.testing.assert_allclose(p, np.array(exact, dtype=float), rtol=1e-10, atol=0)


def test_short_step_agrees_with_the_exponential_to_first_order():
    n, R_ij, R_ji, R_ik, R_ki = random_rates([12, 6, 1], 13)
    Q = reference_Q(reference_S(R_ij, R_ji, R_ik, R_ki))
    p_0 = np.concatenate(n)
    errors = []
    for Delta_t in [1e-3, 1e-4]:
        p = np.concatenate(be.n_t_plus_Delta_t_ZK(n, R_ij, R_ji, R_ik, R_ki, Delta_t))
        errors.append(np.abs(p - expm(Q * Delta_t) @ p_0).max())
    # A local error of second order: ten times shorter, about a hundred times smaller.
    assert 70 < errors[0] / errors[1] < 130
    assert errors[0] < np.abs(Q).max() ** 2 * 1e-6


def test_populations_keep_their_layout():
    R_ij, R_ji = [np.array([[0.0, 2.0], [0.0, 0.0]]), np.zeros((0, 0))], [np.array([[0.0, 0.0], [1.0, 0.0]]), np.zeros((0, 0))]
    n = be.n_t_plus_Delta_t_ZK([np.array([1.0, 0.0]), np.array([])], R_ij, R_ji, [np.array([]), np.array([])],
                               [np.array([])], 1.0)
    assert [len(v) for v in n] == [2, 0]
    np.testing.assert_allclose(n[0], [0.5, 0.5], rtol=1e-15)  # (I - Q) = [[3, -1], [-2, 2]]
    np.testing.assert_array_equal(be.p_K([np.array([1.0, 2.0]), np.array([]), np.array([3.0])]), [1.0, 2.0, 3.0])
    assert be.p_K([]).shape == (0,)


def test_spatial_points():
    points = [random_rates([4, 2, 1], seed) for seed in (20, 21, 22)]
    lists = [list(column) for column in zip(*points)]
    x_X = np.array([np.nan, -1.0, 1e300])  # only its length counts
    result = be.n_t_plus_Delta_t_XZK(x_X, *lists, 0.5)
    assert len(result) == 3
    for x, point in enumerate(points):
        single = be.n_t_plus_Delta_t_ZK(*point, 0.5)
        assert all(np.array_equal(a, b) for a, b in zip(result[x], single))
    keywords = dict(x_X=x_X, n_t_XZK=lists[0], R_ij_XZKK=lists[1], R_ji_XZKK=lists[2], R_ik_XZK=lists[3],
                    R_ki_XZK=lists[4], Delta_t=0.5)
    assert all(np.array_equal(a, b) for a, b in zip(be.n_t_plus_Delta_t_XZK(**keywords)[1], result[1]))
    assert be.n_t_plus_Delta_t_XZK([], *lists, 0.5) == []


# --- inconsistent shapes -----------------------------------------------------------------------

TWO = random_rates([2, 1], 30)
N2, RIJ2, RJI2, RIK2, RKI2 = TWO


@pytest.mark.parametrize(
    "call, argument",
    [
        (lambda: be.S_KK(RIJ2, RJI2[:1], RIK2, RKI2), "R_ji_ZKK"),
        (lambda: be.S_KK([np.zeros((2, 3)), RIJ2[1]], RJI2, RIK2, RKI2), "R_ij_ZKK"),
        (lambda: be.S_KK(RIJ2, [np.zeros((3, 3)), RJI2[1]], RIK2, RKI2), "R_ji_ZKK"),
        (lambda: be.S_KK(RIJ2, RJI2, RIK2, []), "R_ki_ZK"),
        (lambda: be.S_KK(RIJ2, RJI2, [RIK2[0], np.array([1.0]), np.array([])], RKI2), "next stage"),
        (lambda: be.P_KK(np.zeros((2, 3)), 1.0), "Q_KK"),
        (lambda: be.p_t_plus_Delta_t_K(np.ones(3), np.eye(2)), "p_K"),
        (lambda: be.p_t_plus_Delta_t_K(np.ones(1), np.eye(2)), "p_K"),
        (lambda: be.n_t_plus_Delta_t_ZK(N2[:1], RIJ2, RJI2, RIK2, RKI2, 1.0), "n_ZK"),
        (lambda: be.n_t_plus_Delta_t_ZK(N2, RIJ2, RJI2[:1], RIK2, RKI2, 1.0), "R_ji_ZKK"),
        (lambda: be.n_t_plus_Delta_t_XZK([0.0, 1.0], [N2], [RIJ2] * 2, [RJI2] * 2, [RIK2] * 2, [RKI2] * 2, 1.0),
         "n_t_XZK"),
        (lambda: be.n_t_plus_Delta_t_XZK([0.0, 1.0], [N2] * 2, [RIJ2] * 2, [RJI2] * 2, [RIK2] * 2, [RKI2], 1.0),
         "R_ki_XZK"),
    ],
)
def test_inconsistent_shapes_raise(call, argument):
    with pytest.raises(ValueError, match=argument):
        call()


def test_bad_arguments_raise_type_error():
    with pytest.raises(TypeError):
        be.P_KK(np.eye(2), "long")
    with pytest.raises(TypeError):
        be.S_KK(1.0, RJI2, RIK2, RKI2)
    with pytest.raises(TypeError):
        be.Q_KK(S=np.eye(2))
