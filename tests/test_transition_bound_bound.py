"""Bound-bound rates: spontaneous emission, photoexcitation, collisional excitation and de-excitation.

References are independent of the library: CODATA constants from scipy.constants, Boltzmann
populations and log-log interpolation written here in NumPy, and the relations the rates must obey.
"""

import decimal
import math

import numpy as np
import pytest
import scipy.constants as const

import korvane

se = korvane.transition.spontaneous_emission
pe = korvane.transition.photoexcitation_lorentz
ce = korvane.transition.collisional_excitation
cd = korvane.transition.collisional_deexcitation
log10xy = korvane.math.interp1d_log10xy

k_B = 8.617333262e-05  # eV K-1, the library's constant
CODATA = 1e-7  # the literals were fixed from an older CODATA set than scipy's


def levels(K, seed=1):
    """A small ion: ascending energies (one pair of equal energies), weights, oscillator strengths."""
    rng = np.random.default_rng(seed)
    E_K = np.sort(rng.uniform(0.0, 12.0, K))
    E_K[:1] = 0.0
    if K > 3:
        E_K[2] = E_K[1]
    g_K = rng.integers(1, 9, K).astype(float)
    f_KK = np.triu(rng.uniform(1e-4, 0.5, (K, K)), 1)
    return g_K, E_K, f_KK


def spectrum(n=400, lo=50.0, hi=2000.0):
    lam = np.geomspace(lo, hi, n)
    return np.vstack([lam, 1e-3 * (1.0 + 0.5 * np.sin(lam / 37.0))])


def strengths(K, seed=2):
    """K x K nested tables, a few empty, temperatures 1e3 ... 1e5 K."""
    rng = np.random.default_rng(seed)
    T = np.geomspace(1e3, 1e5, 7)
    return [[np.empty((2, 0)) if (i + j) % 5 == 0 else np.vstack([T, rng.uniform(0.1, 5.0, T.size)])
             for j in range(K)] for i in range(K)]


# --- spontaneous emission -------------------------------------------------------------------------

def test_spontaneous_emission_constant_is_codata():
    # 8 pi^2 e^2 / (m_e c^3 h^2), cgs with h in eV s; e in statcoulomb.
    e = const.e * const.c * 10
    ref = 8 * math.pi**2 * e**2 / (const.m_e * 1e3 * (const.c * 1e2) ** 3 * (const.h / const.e) ** 2)
    assert se.R_ji(f_ij=1.0, g_i=1.0, g_j=1.0, E_ij=1.0) == 43391988.531763464
    assert se.R_ji(1.0, 1.0, 1.0, 1.0) == pytest.approx(ref, rel=CODATA, abs=0)


@pytest.mark.parametrize("f_ij, g_i, g_j, E_ij, expected", [
    (0.0, 2.0, 4.0, 3.0, 0.0),
    (0.3, 2.0, 4.0, 0.0, 0.0),
    (0.3, 1.0, 3.0, -2.0, 0.0),          # an upper level below the lower one: no line
    (0.0, 1.0, 3.0, math.inf, 0.0),      # no line, whatever the gap: no NaN from 0 x inf
    (0.3, 2.0, 4.0, 3.0, 43391988.531763464 * 0.3 * 2.0 / 4.0 * 9.0),  # f g_i / g_j E^2, to rounding
])
def test_spontaneous_emission_pair(f_ij, g_i, g_j, E_ij, expected):
    assert se.R_ji(f_ij, g_i, g_j, E_ij) == pytest.approx(expected, rel=1e-15, abs=0.0)


def test_spontaneous_emission_matrix_reads_upper_writes_lower():
    g_K, E_K, f_KK = levels(6)
    noisy = f_KK + np.tril(np.full((6, 6), 7.0))  # on and below the diagonal: never read
    R = se.R_KK(noisy, g_K, E_K)
    assert R.shape == (6, 6) and R.flags.writeable
    assert np.all(np.triu(R) == 0.0)
    for i in range(6):
        for j in range(i + 1, 6):
            assert R[j, i] == se.R_ji(f_KK[i, j], g_K[i], g_K[j], E_K[j] - E_K[i])  # bit for bit
    assert not se.R_KK(f_KK, g_K, E_K[::-1]).any()  # no upper level above its lower one: no line


def test_spontaneous_emission_ladder():
    ions = [levels(5, 1), levels(1, 2), levels(0, 3)]
    g, E, f = ([ion[k] for ion in ions] for k in range(3))
    R_ZKK = se.R_ZKK(f, g, E)
    assert [R.shape for R in R_ZKK] == [(5, 5), (1, 1), (0, 0)]
    assert np.array_equal(R_ZKK[0], se.R_KK(f[0], g[0], E[0])) and not R_ZKK[1].any()
    R_XZKK = se.R_XZKK(np.zeros(3), f, g, E)
    assert len(R_XZKK) == 3 and all(np.array_equal(a, b) for per_x in R_XZKK for a, b in zip(per_x, R_ZKK))
    R_XZKK[0][0][:] = 1.0  # each point holds its own arrays
    assert np.array_equal(R_XZKK[1][0], R_ZKK[0])
    assert se.R_ZKK([], [], []) == [] and se.R_XZKK(np.zeros(0), f, g, E) == []


# --- photoexcitation -------------------------------------------------------------------------------

def photoexcitation_si(g_i, g_j, E_ij, A_ji, F_nm, tau):
    """g_j/g_i A lambda^5 F_lambda / (8 pi h c^2) exp(-tau), all in SI."""
    lam = const.h * const.c / (E_ij * const.e)
    return g_j / g_i * A_ji * lam**5 * (F_nm * 1e9) / (8 * math.pi * const.h * const.c**2) * math.exp(-tau)


def test_photoexcitation_against_si_and_interpolation():
    F = spectrum()
    for E_ij, tau in [(1.0, 0.0), (3.3, 0.7), (20.0, 2.0)]:  # 1240 nm, 376 nm, 62 nm: inside the spectrum
        lam = 1239.84197596064 / E_ij
        F_lam = 10 ** np.interp(np.log10(lam), np.log10(F[0]), np.log10(F[1]))
        R = pe.R_ij(g_i=2.0, g_j=6.0, E_ij=E_ij, A_ji=3e7, F_lambda_vs_lambda=F, tau=tau)
        assert R == pytest.approx(photoexcitation_si(2.0, 6.0, E_ij, 3e7, F_lam, tau), rel=CODATA, abs=0)
        # The order of operations is kept, so the value is bit for bit the quoted product.
        assert R == 6.681326651529935e-22 * 3e7 * 6.0 / 2.0 * lam**5 * log10xy.f(F[0], F[1], lam) * math.exp(-tau)


@pytest.mark.parametrize("E_ij, A_ji, expected", [
    (0.1, 1e6, 6.681326651529935e-22 * 1e6 * 3.0 * (1239.84197596064 / 0.1) ** 5),  # beyond the spectrum: F = 1
    (3.0, 0.0, 0.0),    # no line
    (0.0, 1e6, 0.0),    # equal energies: no finite wavelength
    (-2.0, 1e6, 0.0),   # an upper level below the lower one
])
def test_photoexcitation_edges(E_ij, A_ji, expected):
    R = pe.R_ij(1.0, 3.0, E_ij, A_ji, spectrum(), 0.0)
    assert R == pytest.approx(expected, rel=1e-15, abs=0.0)


@pytest.mark.parametrize("end", [0, -1])
def test_photoexcitation_at_the_ends_of_the_spectrum(end):
    lam = 1239.84197596064 / 2.0  # the line's wavelength exactly
    F = spectrum(lo=lam, hi=2000.0) if end == 0 else spectrum(lo=50.0, hi=lam)
    assert F[0, end] == lam
    R = pe.R_ij(1.0, 3.0, 2.0, 1e6, F, 0.0)
    assert R == pytest.approx(6.681326651529935e-22 * 1e6 * 3.0 * lam**5 * F[1, end], rel=1e-14, abs=0)


def test_photoexcitation_matrix_and_ladder():
    g_K, E_K, f_KK = levels(8)
    A_KK = se.R_KK(f_KK, g_K, E_K)
    F = spectrum(lo=30.0, hi=3000.0)
    R = pe.R_KK(g_K, E_K, A_KK + np.triu(np.ones((8, 8))), F, 0.5)  # on and above the diagonal: never read
    assert np.all(np.tril(R) == 0.0) and np.all(np.isfinite(R))
    for i in range(8):
        for j in range(i + 1, 8):
            assert R[i, j] == pe.R_ij(g_K[i], g_K[j], E_K[j] - E_K[i], A_KK[j, i], F, 0.5)
    assert R[1, 2] == 0.0  # the pair of equal energies
    i, j = np.triu_indices(8, 1)
    assert np.array_equal(R[i, j] > 0, E_K[j] > E_K[i])  # every line with a gap, none without

    g, E, A = [g_K, g_K[:1]], [E_K, E_K[:1]], [A_KK, np.zeros((1, 1))]
    tau_X = np.array([0.0, 1.0, 40.0, np.inf])
    R_XZKK = pe.R_XZKK(np.zeros(4), g, E, A, F, tau_X)
    for x, tau in enumerate(tau_X):
        for a, b in zip(R_XZKK[x], pe.R_ZKK(g, E, A, F, tau)):
            assert np.array_equal(a, b)  # bit for bit the rate at that depth
    np.testing.assert_allclose(R_XZKK[1][0], R_XZKK[0][0] * math.exp(-1.0), rtol=1e-15, atol=0)
    assert not R_XZKK[3][0].any()


# --- collisional excitation and de-excitation ------------------------------------------------------

def test_collisional_excitation_constant_is_codata():
    # h^2 / ((2 pi m_e)^(3/2) k^(1/2)) in cgs: the rate of an empty table at N_e = 1, T = 1, E = 0, g = 1.
    ref = (const.h * 1e7) ** 2 / ((2 * math.pi * const.m_e * 1e3) ** 1.5 * (const.k * 1e7) ** 0.5)
    assert ce.R_ij(1.0, 1.0, 1.0, 0.0, np.empty((2, 0))) == pytest.approx(ref, rel=CODATA, abs=0)


TABLE = np.array([[1e3, 1e4, 1e5], [2.0, 100.0, 4.0]])


@pytest.mark.parametrize("T, U", [
    (500.0, 2.0),                 # below the table: its first value, not the 1 of no data
    (1e3, 2.0),
    (10 ** 3.5, math.sqrt(200.0)),  # halfway in log T between 2 and 100
    (1e4, 100.0),
    (1e5, 4.0),
    (2e6, 4.0),                   # above: its last value
])
def test_collisional_excitation_strength(T, U):
    base = ce.R_ij(T, 1e10, 3.0, 2.5, np.empty((2, 0)))  # an empty table means U = 1
    assert base == pytest.approx(8.62913210858377e-06 * 1e10 * T**-0.5 / 3.0 * math.exp(-2.5 / (k_B * T)), rel=1e-15,
                                 abs=0.0)
    assert ce.R_ij(T, 1e10, 3.0, 2.5, TABLE) == pytest.approx(base * U, rel=1e-14, abs=0.0)


@pytest.mark.parametrize("T, U", [
    (1e3, 2.0),       # tabulated, next strength 0: the zero enters with weight 0, no NaN
    (3e3, 0.0),       # strictly inside an interval with a zero end
    (1e4, 0.0),
    (2e6, 3.0),
])
def test_collisional_excitation_zero_strengths(T, U):
    table = np.array([[1e3, 1e4, 1e5], [2.0, 0.0, 3.0]])
    base = ce.R_ij(T, 1e10, 3.0, 2.5, np.empty((2, 0)))
    assert ce.R_ij(T, 1e10, 3.0, 2.5, table) == pytest.approx(base * U, rel=1e-14, abs=0.0)


def test_collisional_excitation_matrix_and_ladder():
    g_K, E_K, _ = levels(7)
    f_vs_T_KK = strengths(7)
    R = ce.R_KK(2e4, 1e9, g_K, E_K, f_vs_T_KK)
    assert np.all(np.tril(R) == 0.0) and np.all(R[np.triu_indices(7, 1)] > 0)
    for i in range(7):
        for j in range(i + 1, 7):
            assert R[i, j] == ce.R_ij(2e4, 1e9, g_K[i], E_K[j] - E_K[i], f_vs_T_KK[i][j])
    g2 = g_K.copy()
    g2[3:] *= 5.0  # rows 0-2 keep their lower levels' weights; only upper levels' weights change
    assert np.array_equal(ce.R_KK(2e4, 1e9, g2, E_K, f_vs_T_KK)[:3], R[:3])

    T_X, N_e_X = np.array([3e3, 2e4, 2e5]), np.array([1e8, 1e9, 1e12])
    R_XZKK = ce.R_XZKK(T_X, N_e_X, [g_K, g_K[:2]], [E_K, E_K[:2]], [f_vs_T_KK, strengths(2)])
    for x in range(3):
        for a, b in zip(R_XZKK[x], ce.R_ZKK(T_X[x], N_e_X[x], [g_K, g_K[:2]], [E_K, E_K[:2]], [f_vs_T_KK, strengths(2)])):
            assert np.array_equal(a, b)
    assert ce.R_XZKK(np.zeros(0), np.zeros(0), [g_K], [E_K], [f_vs_T_KK]) == []


@pytest.mark.parametrize("T", [300.0, 5e3, 1e5])
def test_detailed_balance_with_boltzmann_populations(T):
    g_K, E_K, _ = levels(9)
    C_up = ce.R_KK(T, 1e10, g_K, E_K, strengths(9))
    C_down = cd.R_KK(T, C_up + np.tril(np.ones((9, 9))), g_K, E_K)  # below the diagonal: never read
    assert np.all(np.triu(C_down) == 0.0)
    n_K = g_K * np.exp(-(E_K - E_K[0]) / (k_B * T))
    n_K /= n_K.sum()
    i, j = np.triu_indices(9, 1)
    up, down = n_K[i] * C_up[i, j], n_K[j] * C_down[j, i]
    keep = up > 1e-280  # pairs whose upward flux underflows carry no digits to compare
    np.testing.assert_allclose(down[keep], up[keep], rtol=1e-13, atol=0)


@pytest.mark.parametrize("R_ij, a", [(1e-300, 720.0), (3e-310, 712.5), (1e-200, 1100.0)])
def test_deexcitation_where_the_boltzmann_factor_overflows(R_ij, a):
    # exp(a) alone overflows, R_ij exp(a) does not; reference in 40-digit decimal arithmetic.
    T, g_i, g_j = 150.0, 2.0, 5.0
    E_ij = a * (k_B * T)
    a = E_ij / (k_B * T)  # the exponent as the library forms it
    with decimal.localcontext() as ctx:
        ctx.prec = 40
        expected = float(decimal.Decimal(R_ij) * decimal.Decimal(a).exp() * 2 / 5)
    assert math.isfinite(expected)
    assert cd.R_x_z_ji(T=T, R_ij=R_ij, g_i=g_i, g_j=g_j, E_ij=E_ij) == pytest.approx(expected, rel=1e-13, abs=0)


def test_detailed_balance_of_one_pair_at_overflow():
    # E / kT = 710.6: exp(E / kT) overflows; the excitation rate's own factor exp(-E / kT) is just
    # subnormal, which limits the comparison to ~1e-14.
    T, E_ij, g_i, g_j, U = 150.0, 9.185, 2.0, 5.0, 3.0
    R_ij = ce.R_ij(T, 1e20, g_i, E_ij, np.array([[1e2, 1e3], [U, U]]))
    expected = 8.62913210858377e-06 * 1e20 * T**-0.5 * U / g_j  # independent of E_ij
    assert cd.R_x_z_ji(T, R_ij, g_i, g_j, E_ij) == pytest.approx(expected, rel=1e-13, abs=0)
    assert cd.R_x_z_ji(T, 0.0, g_i, g_j, E_ij) == 0.0      # no excitation, no de-excitation
    assert cd.R_x_z_ji(1.0, 0.0, g_i, g_j, E_ij) == 0.0    # exp(E / kT) = inf
    assert cd.R_x_z_ji(1e4, 0.0, g_i, g_j, E_ij) == 0.0
    assert cd.R_x_z_ji(T, R_ij, g_i, g_j, 0.0) == R_ij * g_i / g_j


def test_deexcitation_ladder():
    g_K, E_K, _ = levels(5)
    T_X = np.array([1e3, 1e4])
    R_XZKK = [ce.R_ZKK(T, 1e9, [g_K], [E_K], [strengths(5)]) for T in T_X]
    D_XZKK = cd.R_XZKK(T_X, R_XZKK, [g_K], [E_K])
    for x in range(2):
        assert np.array_equal(D_XZKK[x][0], cd.R_ZKK(T_X[x], R_XZKK[x], [g_K], [E_K])[0])
        assert np.array_equal(D_XZKK[x][0], cd.R_KK(T_X[x], R_XZKK[x][0], g_K, E_K))
    assert cd.R_ZKK(1e4, [], [], []) == [] and cd.R_XZKK(np.zeros(0), [], [g_K], [E_K]) == []
