"""Heating and cooling rates, the cooling function and the cooling rate approximation, against
NumPy sums over the triangles of the rate matrix, detailed balance, and NumPy interpolation on
logarithmic axes."""

import math

import numpy as np
import pytest

from korvane.math import interp1d_log10xy
from korvane.thermodynamics import cooling_function, cooling_rate, cooling_rate_approximation, heating_rate

ERG_PER_EV = 1.602176634e-12
K_B = 8.617333262e-05  # eV K-1

# (symbol, level form, per-point form, per-ion form) of the three population sums.
SUMS = {
    "H": (heating_rate.H, heating_rate.H_X, heating_rate.H_ZX),
    "L": (cooling_rate.L, cooling_rate.L_X, cooling_rate.L_ZX),
    "Lambda": (cooling_function.Lambda, cooling_function.Lambda_X, cooling_function.Lambda_ZX),
}


def reference(n_K, R_KK, E_K):
    """H and L as correctly rounded sums (math.fsum) over the pairs j < i of the two triangles."""
    i, j = np.tril_indices(len(n_K), -1)
    dE = ERG_PER_EV * (np.asarray(E_K)[i] - np.asarray(E_K)[j])
    R_KK = np.asarray(R_KK)
    H = math.fsum(dE * R_KK[i, j] * np.asarray(n_K)[i])
    L = math.fsum(dE * R_KK[j, i] * np.asarray(n_K)[j])
    return {"H": H, "L": L, "Lambda": L - H}


def level_set(rng, K, sort=True):
    E_K = rng.uniform(0.0, 12.0, K)
    if sort:
        E_K = np.sort(E_K)
    return rng.uniform(0.0, 1e6, K), rng.uniform(0.0, 1e8, (K, K)), E_K


def registered_doc(function):
    """The docstring as registered: what follows pybind11's signature line and blank line."""
    signature, _, doc = function.__doc__.partition("\n\n")
    assert signature.startswith(function.__name__ + "(") and doc.endswith("\n")
    return doc[:-1]  # pybind11's own final line feed


# --- registration ------------------------------------------------------------------------------

LEVEL_LINES = [
    ":param n_K: Electrons population in 1.", "Must be sorted over energies!",
    ":param R_KK: Transitions rates in s-1.", "Must be sorted over energies!",
    ":param E_K: Energies of element z in eV.", "Must be sorted!",
]
POINT_LINES = [
    ":param x_X: Any array with coordinates shape.",
    ":param n_XK: Electrons population in 1.", "Must be sorted over energies!",
    ":param R_XKK: Transitions rates in s-1.", "Must be sorted over energies!",
    ":param E_K: Energies of element z in eV.", "Must be sorted!",
]
ION_LINES = [
    ":param x_X: Any array with coordinates shape.",
    ":param n_XZK: Electrons population in 1.", "Must be sorted over energies!",
    ":param R_XZKK: Transitions rates in s-1.", "Must be sorted over energies!",
    ":param E_ZK: Energies of elements in eV.", "Must be sorted!",
]
APPROXIMATION_LINES = [
    ":param Lambda_vs_T: Cooling efficiency.",
    "Axis 0: Bivariate data (row).",
    "  0: Temperature in K.",
    "  1: Cooling efficiency in erg s-1 cm3.",
    "Axis 1: Bivariate pair index (column).",
    ":param T_X: Temperatures in K.",
    ":param N_e_X: Electron number densities in cm-3.",
    ":param N_A_X: Element number densities in cm-3.",
    ":return: Cooling rates in erg s-1 cm-3.",
]


def forms(summary, symbol, noun):
    return {
        symbol: [summary, ""] + LEVEL_LINES + [f":return: {noun} rate in erg s-1 cm-3."],
        symbol + "_X": [summary, ""] + POINT_LINES + [f":return: {noun} rates in erg s-1 cm-3."],
        symbol + "_ZX": [summary, ""] + ION_LINES + [f":return: {noun} rates in erg s-1 cm-3."],
    }


REGISTRATION = [
    (cooling_function, "Cooling function.", forms("Cooling function.", "Lambda", "Cooling")),
    (cooling_rate_approximation, "Cooling rate approximation.",
     {"L_X": ["Cooling rate approximation.", ""] + APPROXIMATION_LINES}),
    (cooling_rate, "Cooling rate.", forms("Cooling rate.", "L", "Cooling")),
    (heating_rate, "Heating rate.", forms("Heating rate.", "H", "Heating")),
]


@pytest.mark.parametrize("leaf, summary, docs", REGISTRATION, ids=lambda v: getattr(v, "__name__", None))
def test_registration_and_docstrings(leaf, summary, docs):
    assert leaf.__doc__ == summary + "\n"
    assert [name for name in vars(leaf) if not name.startswith("__")] == list(docs)
    for name, lines in docs.items():
        assert registered_doc(getattr(leaf, name)) == "".join(line + "\n" for line in lines), name


def test_the_two_L_X_take_their_own_arguments_by_keyword():
    n_XK, R_XKK = [[1.0, 0.5]], [[[0.0, 2.0], [3.0, 0.0]]]
    assert cooling_rate.L_X(x_X=[0.0], n_XK=n_XK, R_XKK=R_XKK, E_K=[0.0, 1.0])[0] == 2 * ERG_PER_EV
    table = [[1e4, 1e5], [1e-22, 1e-21]]
    assert cooling_rate_approximation.L_X(Lambda_vs_T=table, T_X=[1e4], N_e_X=[2.0], N_A_X=[3.0])[0] == pytest.approx(
        6e-22, rel=1e-14, abs=0)
    with pytest.raises(TypeError):
        cooling_rate.L_X(Lambda_vs_T=table, T_X=[1e4], N_e_X=[2.0], N_A_X=[3.0])
    with pytest.raises(TypeError):
        cooling_rate_approximation.L_X(x_X=[0.0], n_XK=n_XK, R_XKK=R_XKK, E_K=[0.0, 1.0])


# --- sums over the levels ----------------------------------------------------------------------

WORKED = ([1.0, 0.5], [[0.0, 2.0], [3.0, 0.0]], [0.0, 1.0])


@pytest.mark.parametrize("symbol, expected", [("H", 1.5 * ERG_PER_EV), ("L", 2 * ERG_PER_EV), ("Lambda", 0.5 * ERG_PER_EV)])
def test_worked_two_levels(symbol, expected):
    # H and L are single products and Lambda their difference: a few roundings at most.
    assert SUMS[symbol][0](*WORKED) == pytest.approx(expected, rel=1e-15, abs=0)


@pytest.mark.parametrize("K, sort", [(2, True), (7, True), (40, True), (7, False), (40, False)])
def test_against_triangle_sums(K, sort):
    rng = np.random.default_rng(K + sort)
    n_K, R_KK, E_K = level_set(rng, K, sort)
    want = reference(n_K, R_KK, E_K)
    # Signed energy differences (unsorted energies) cancel, so the bound is set by the sum of |terms|.
    scale = reference(n_K, np.abs(R_KK), np.sort(E_K))
    for symbol, (f, _, _) in SUMS.items():
        bound = 1e-14 * (scale["H"] + scale["L"])
        assert abs(f(n_K, R_KK, E_K) - want[symbol]) <= bound, symbol


@pytest.mark.parametrize(
    "n_K, R_KK, E_K, expected",
    [
        ([], np.zeros((0, 0)), [], {"H": 0.0, "L": 0.0, "Lambda": 0.0}),
        ([2.0], [[5.0]], [1.0], {"H": 0.0, "L": 0.0, "Lambda": 0.0}),
        ([1.0, 1.0, 1.0], np.triu(np.ones((3, 3)), 1), [0.0, 1.0, 2.0], {"H": 0.0, "L": 4 * ERG_PER_EV}),
        ([1.0, 1.0, 1.0], np.tril(np.ones((3, 3)), -1), [0.0, 1.0, 2.0], {"L": 0.0, "H": 4 * ERG_PER_EV}),
        # Energies out of order: the signed difference -1 eV of the one pair.
        ([1.0, 1.0], [[0.0, 1.0], [1.0, 0.0]], [1.0, 0.0], {"H": -ERG_PER_EV, "L": -ERG_PER_EV, "Lambda": 0.0}),
    ],
)
def test_edge_cases(n_K, R_KK, E_K, expected):
    for symbol, value in expected.items():
        assert SUMS[symbol][0](n_K, R_KK, E_K) == value, symbol


@pytest.mark.parametrize("symbol", SUMS)
def test_only_the_first_K_levels_are_read_and_never_the_diagonal(symbol):
    rng = np.random.default_rng(11)
    n_K, R_KK, E_K = level_set(rng, 9)
    big_R = np.full((12, 11), np.nan)
    big_R[:9, :9] = R_KK
    np.fill_diagonal(big_R, np.nan)
    f = SUMS[symbol][0]
    assert f(n_K, big_R, np.append(E_K, [np.nan, np.nan])) == f(n_K, R_KK, E_K)


@pytest.mark.parametrize("T", [3e3, 1e4, 1e5])
def test_detailed_balance_gives_no_net_cooling(T):
    # Boltzmann populations and collisional rates with n_i C_ij = n_j C_ji: every upward term has its
    # downward twin, so Lambda is zero to a few roundings of L.
    rng = np.random.default_rng(int(T))
    K = 30
    E_K = np.sort(rng.uniform(0.0, 10.0, K))
    E_K[0] = 0.0
    g_K = rng.integers(1, 10, K).astype(float)
    n_K = 1e10 * g_K * np.exp(-E_K / (K_B * T)) / math.fsum(g_K * np.exp(-E_K / (K_B * T)))
    C_KK = np.zeros((K, K))
    i, j = np.triu_indices(K, 1)
    C_KK[i, j] = rng.uniform(1e-3, 1e3, i.size)
    C_KK[j, i] = C_KK[i, j] * n_K[i] / n_K[j]
    L = cooling_rate.L(n_K, C_KK, E_K)
    assert L > 0
    assert heating_rate.H(n_K, C_KK, E_K) == pytest.approx(L, rel=1e-13, abs=0)
    assert abs(cooling_function.Lambda(n_K, C_KK, E_K)) <= 1e-13 * L
    Lambda_X = cooling_function.Lambda_X([0.0, 0.0], [n_K, n_K], [C_KK, C_KK], E_K)
    assert np.all(np.abs(Lambda_X) <= 1e-13 * L)


# --- per-point and per-ion forms ---------------------------------------------------------------


def points_and_ions(rng, X, K_Z):
    """Point-major input: n_XZK[x][z], R_XZKK[x][z]; one energy vector per ion."""
    E_ZK = [np.sort(rng.uniform(0.0, 12.0, K)) for K in K_Z]
    n_XZK = [[rng.uniform(0.0, 1e6, K) for K in K_Z] for _ in range(X)]
    R_XZKK = [[rng.uniform(0.0, 1e8, (K, K)) for K in K_Z] for _ in range(X)]
    return n_XZK, R_XZKK, E_ZK


@pytest.mark.parametrize("symbol", SUMS)
def test_per_point_form_is_the_level_form(symbol):
    f, f_X, _ = SUMS[symbol]
    n_XZK, R_XZKK, E_ZK = points_and_ions(np.random.default_rng(2), 4, [6])
    n_XK, R_XKK = [n[0] for n in n_XZK], [R[0] for R in R_XZKK]
    x_X = np.full(4, np.nan)  # only its size is read
    got = f_X(x_X, n_XK, R_XKK, E_ZK[0])
    assert got.shape == (4,) and got.flags.writeable
    np.testing.assert_array_equal(got, [f(n, R, E_ZK[0]) for n, R in zip(n_XK, R_XKK)])
    # Entries beyond the points are never read.
    np.testing.assert_array_equal(f_X(x_X[:2], n_XK, R_XKK, E_ZK[0]), got[:2])
    assert f_X([], [], [], E_ZK[0]).shape == (0,)


@pytest.mark.parametrize("symbol", SUMS)
def test_per_ion_form_regroups_points_into_ions(symbol):
    f, _, f_ZX = SUMS[symbol]
    K_Z = [5, 3, 1, 0]
    n_XZK, R_XZKK, E_ZK = points_and_ions(np.random.default_rng(4), 3, K_Z)
    got = f_ZX(np.zeros(3), n_XZK, R_XZKK, E_ZK)
    assert isinstance(got, list) and len(got) == len(K_Z)
    for z, row in enumerate(got):
        assert row.shape == (3,) and row.flags.writeable
        np.testing.assert_array_equal(row, [f(n_XZK[x][z], R_XZKK[x][z], E_ZK[z]) for x in range(3)])
    # Ions beyond E_ZK are never read; no point gives Z empty vectors; no ion gives an empty list.
    assert len(f_ZX(np.zeros(3), n_XZK, R_XZKK, E_ZK[:2])) == 2
    assert [v.shape for v in f_ZX([], [], [], E_ZK)] == [(0,)] * len(K_Z)
    assert f_ZX(np.zeros(3), n_XZK, R_XZKK, []) == []


def test_cooling_function_is_the_difference_of_the_separate_sums():
    n_XZK, R_XZKK, E_ZK = points_and_ions(np.random.default_rng(6), 3, [8, 4])
    x_X = np.zeros(3)
    n_XK, R_XKK = [n[0] for n in n_XZK], [R[0] for R in R_XZKK]
    np.testing.assert_array_equal(
        cooling_function.Lambda_X(x_X, n_XK, R_XKK, E_ZK[0]),
        cooling_rate.L_X(x_X, n_XK, R_XKK, E_ZK[0]) - heating_rate.H_X(x_X, n_XK, R_XKK, E_ZK[0]),
    )
    for Lambda, L, H in zip(
        cooling_function.Lambda_ZX(x_X, n_XZK, R_XZKK, E_ZK),
        cooling_rate.L_ZX(x_X, n_XZK, R_XZKK, E_ZK),
        heating_rate.H_ZX(x_X, n_XZK, R_XZKK, E_ZK),
    ):
        np.testing.assert_array_equal(Lambda, L - H)


# --- cooling rate approximation ----------------------------------------------------------------


def cooling_table(columns=189):
    """A table shaped like the built-in ones: temperatures 10^1 to 10^9 K, efficiencies that vary."""
    T_Y = np.logspace(1.0, 9.0, columns)
    Lambda_Y = 1e-23 * (1.0 + 0.9 * np.sin(np.arange(columns) / 7.0))
    return np.vstack([T_Y, Lambda_Y])


def test_approximation_against_numpy_interp_on_log_axes():
    table = cooling_table()
    rng = np.random.default_rng(8)
    T_X = np.concatenate([[1.0, 9.99, 10.0, 1e9, 1.0001e9, 1e12], table[0], 10 ** rng.uniform(0.5, 9.5, 500)])
    N_e_X, N_A_X = rng.uniform(1.0, 1e8, T_X.size), rng.uniform(1.0, 1e4, T_X.size)
    inside = (T_X >= table[0, 0]) & (T_X <= table[0, -1])
    Lambda = np.where(inside, 10 ** np.interp(np.log10(T_X), *np.log10(table)), 1.0)
    got = cooling_rate_approximation.L_X(table, T_X, N_e_X, N_A_X)
    assert got.shape == T_X.shape and got.flags.writeable
    # Interpolating logarithms of size ~50 and raising 10 to them costs a few units of 1e-15.
    np.testing.assert_allclose(got, Lambda * N_A_X * N_e_X, rtol=1e-13, atol=0)
    # Outside the table the efficiency is exactly 1.0; the end temperatures lie inside.
    np.testing.assert_array_equal(got[[0, 1, 4, 5]], (N_A_X * N_e_X)[[0, 1, 4, 5]])
    assert got[2] != N_A_X[2] * N_e_X[2] and got[3] != N_A_X[3] * N_e_X[3]
    # The look-up is math.interp1d_log10xy.f_X, to the bit.
    np.testing.assert_array_equal(got, (interp1d_log10xy.f_X(table[0], table[1], T_X) * N_A_X) * N_e_X)


@pytest.mark.parametrize(
    "table, T_X, expected, rtol",
    [
        # Rows beyond the second are ignored: bit-identical to the two-row table.
        (np.vstack([cooling_table(), np.full(189, np.nan)]), [10.0, 1e5, 1e9],
         cooling_rate_approximation.L_X(cooling_table(), [10.0, 1e5, 1e9], [1.0] * 3, [1.0] * 3), 0.0),
        # A table of one point holds its temperature (10**log10 costs an ulp or two); no point at all
        # gives the out-of-range 1.0.
        ([[1e4], [3e-22]], [1e4, 2e4], [3e-22, 1.0], 1e-15),
        (np.zeros((2, 0)), [1e4], [1.0], 0.0),
    ],
)
def test_approximation_table_shapes(table, T_X, expected, rtol):
    got = cooling_rate_approximation.L_X(table, T_X, np.ones(len(T_X)), np.ones(len(T_X)))
    np.testing.assert_allclose(got, expected, rtol=rtol, atol=0)
    assert cooling_rate_approximation.L_X(table, [], [], []).shape == (0,)


# --- bad arguments -----------------------------------------------------------------------------

n2, R2, E2 = [1.0, 1.0], np.ones((2, 2)), [0.0, 1.0]


@pytest.mark.parametrize(
    "call, argument",
    [
        (lambda f, f_X, f_ZX: f(n2, np.ones((2, 1)), E2), "R_KK"),
        (lambda f, f_X, f_ZX: f(n2, np.ones((1, 2)), E2), "R_KK"),
        (lambda f, f_X, f_ZX: f(n2, R2, [0.0]), "E_K"),
        (lambda f, f_X, f_ZX: f_X([0, 0], [n2], [R2, R2], E2), "n_XK"),
        (lambda f, f_X, f_ZX: f_X([0, 0], [n2, n2], [R2], E2), "R_XKK"),
        (lambda f, f_X, f_ZX: f_X([0, 0], [n2, [1.0, 1.0, 1.0]], [R2, R2], E2), r"R_XKK\[x\]"),
        (lambda f, f_X, f_ZX: f_X([0], [n2], [R2], [0.0]), "E_K"),
        (lambda f, f_X, f_ZX: f_ZX([0, 0], [[n2]], [[R2], [R2]], [E2]), "n_XZK"),
        (lambda f, f_X, f_ZX: f_ZX([0, 0], [[n2], [n2]], [[R2]], [E2]), "R_XZKK"),
        (lambda f, f_X, f_ZX: f_ZX([0, 0], [[n2], [n2, n2]], [[R2, R2], [R2, R2]], [E2, E2]), r"n_XZK\[x\]"),
        (lambda f, f_X, f_ZX: f_ZX([0], [[n2, n2]], [[R2]], [E2, E2]), r"R_XZKK\[x\]"),
        (lambda f, f_X, f_ZX: f_ZX([0], [[n2, n2]], [[R2, np.ones((1, 1))]], [E2, E2]), r"R_XZKK\[x\]\[z\]"),
        (lambda f, f_X, f_ZX: f_ZX([0], [[n2, n2]], [[R2, R2]], [E2, [0.0]]), r"E_ZK\[z\]"),
    ],
)
@pytest.mark.parametrize("symbol", SUMS)
def test_size_mismatches_raise(symbol, call, argument):
    with pytest.raises(ValueError, match=argument):
        call(*SUMS[symbol])


@pytest.mark.parametrize(
    "args, argument",
    [
        ((np.ones((1, 5)), [1e4], [1.0], [1.0]), "Lambda_vs_T"),
        ((np.ones((0, 5)), [1e4], [1.0], [1.0]), "Lambda_vs_T"),
        ((cooling_table(), [1e4, 1e5], [1.0], [1.0, 1.0]), "N_e_X"),
        ((cooling_table(), [1e4, 1e5], [1.0, 1.0], [1.0]), "N_A_X"),
    ],
)
def test_approximation_size_mismatches_raise(args, argument):
    with pytest.raises(ValueError, match=argument):
        cooling_rate_approximation.L_X(*args)


@pytest.mark.parametrize(
    "call",
    [
        lambda: heating_rate.H("ab", R2, E2),
        lambda: cooling_rate.L(n2, np.ones((2, 2, 2)), E2),
        lambda: cooling_function.Lambda_X([0.0], n2, [R2], E2),  # a list of vectors, not a vector
        lambda: heating_rate.H_ZX([0.0], [n2], [[R2]], [E2]),  # one list level short
        lambda: cooling_rate_approximation.L_X(np.ones((2, 2, 2)), [1e4], [1.0], [1.0]),
        lambda: cooling_rate.L(n_K=n2, R_KK=R2),
    ],
)
def test_arguments_that_do_not_convert_raise_type_error(call):
    with pytest.raises(TypeError):
        call()
