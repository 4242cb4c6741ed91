"""Bound-free rates: photoionization, collisional ionization, radiative and three-body recombination.

References: closed forms of the integrals, the quoted worked values, and the Saha ratio written here
from CODATA constants (scipy.constants).
"""

import math

import numpy as np
import pytest
import scipy.constants as const

import korvane

pi = korvane.transition.photoionization
ci = korvane.transition.collisional_ionization
rr = korvane.transition.radiative_recombination
tb = korvane.transition.three_body_recombination

c = 2.99792458e17  # nm s-1
a = 1.5091901796421518e29  # 1e-4 / h
k_B = 8.617333262e-05


def flat(lam_lo, lam_hi, F=1.0, n=50):
    lam = np.linspace(lam_lo, lam_hi, n)
    return np.vstack([lam, np.full(n, F)])


def constant_sigma(nu_lo, nu_hi, sigma, n):
    return np.vstack([np.linspace(nu_lo, nu_hi, n), np.full(n, sigma)])


# --- photoionization -------------------------------------------------------------------------------

def test_photoionization_constant_a_is_codata():
    assert a == pytest.approx(1e-4 / const.h, rel=1e-15, abs=0)


def test_photoionization_worked_example():
    # Quoted: sigma 1e-18 cm2 at 1e15, 2e15, 3e15 s-1, 1 W m-2 nm-1 at c / 3e15 and c / 1e15 nm.
    sigma = constant_sigma(1e15, 3e15, 1e-18, 3)
    F = np.array([[c / 3e15, c / 1e15], [1.0, 1.0]])
    nu = np.array([1e15, 2e15, 3e15])
    C = a * 1e-18 * c / nu**3
    expected = ((C[0] + C[1]) / 2 + (C[1] + C[2]) / 2) * 1e15
    assert pi.R_ik(sigma_vs_nu=sigma, F_lambda_vs_lambda=F, tau=0.0) == pytest.approx(expected, rel=1e-15, abs=0)
    assert pi.R_ik(sigma, F, 1.5) == pytest.approx(expected * math.exp(-1.5), rel=1e-15, abs=0)


@pytest.mark.parametrize("F0, sigma0, nu1, nu2", [
    (1.0, 1e-18, 1e15, 2e15),
    (3.7e-3, 6e-19, 2.5e15, 9e15),
])
def test_photoionization_closed_form(F0, sigma0, nu1, nu2):
    # Flat F_lambda and constant sigma: integral of a sigma c F / nu^3 = a sigma c F (nu1^-2 - nu2^-2) / 2.
    # 2000 grid points: the trapezoid's error is below 1e-6.
    R = pi.R_ik(constant_sigma(nu1, nu2, sigma0, 2000), flat(1.0, 1000.0, F0), 0.0)
    assert R == pytest.approx(a * sigma0 * c * F0 * (nu1**-2 - nu2**-2) / 2, rel=1e-6, abs=0)


def test_photoionization_grid_ends_stay_inside_the_spectrum():
    # c / (c / lambda) rounds below 13.061530765382692 nm and above 101.35067533766883 nm; the grid's end
    # wavelengths still read the spectrum (2 W m-2 nm-1), not the 1.0 of a point outside it.
    lo, hi = 13.061530765382692, 101.35067533766883
    assert c / (c / lo) < lo and c / (c / hi) > hi
    sigma = constant_sigma(c / hi * 0.5, c / lo * 2.0, 1e-18, 3000)
    once, twice = pi.R_ik(sigma, flat(lo, hi, 1.0), 0.0), pi.R_ik(sigma, flat(lo, hi, 2.0), 0.0)
    assert twice == pytest.approx(2 * once, rel=1e-15, abs=0)


def photoionization_steps(sigma, F, tau):
    """The rate step by step on the library's own integration and look-up, in the rate's order of operations."""
    f_X = korvane.math.interp1d_log10xy.f_X
    nu_L = c / F[0]
    nu_0, nu_infty = max(sigma[0].min(), nu_L.min()), min(sigma[0].max(), nu_L.max())
    N = sigma.shape[1]
    nu = np.linspace(nu_0, nu_infty, N)
    lam = np.clip(c / nu, F[0].min(), F[0].max())
    F_nu = (c / (nu * nu)) * f_X(F[0], F[1], lam)
    C = ((a * f_X(sigma[0], sigma[1], nu)) * F_nu) / nu
    return korvane.math.trapezoid.F_dx(C, (nu_infty - nu_0) / (N - 1)) * math.exp(-tau)


@pytest.mark.parametrize("wavelengths", ["ascending", "with repeats and step-backs"])
def test_photoionization_is_bit_for_bit_its_steps(wavelengths):
    rng = np.random.default_rng(7)
    lam = np.geomspace(5.0, 500.0, 900)
    if wavelengths != "ascending":
        lam[100:110] = lam[100]
        lam[400], lam[401] = lam[401], lam[400]
    F = np.vstack([lam, 10 ** rng.uniform(-4, -1, lam.size)])
    nu = np.sort(rng.uniform(1e15, 9e16, 700))
    sigma = np.vstack([nu, 10 ** rng.uniform(-19, -17, nu.size)])
    sigma[1, 50:60] = 0.0  # zero cross sections
    assert pi.R_ik(sigma, F, 0.4) == photoionization_steps(sigma, F, 0.4)


def test_photoionization_descending_table_is_the_ascending_one():
    rng = np.random.default_rng(4)
    nu = np.sort(rng.uniform(1e15, 8e15, 300))
    sigma = np.vstack([nu, 1e-18 * (nu / 1e15) ** -2.5])
    F = np.vstack([np.geomspace(30.0, 400.0, 500), np.geomspace(1e-2, 1e-4, 500)])
    ascending = pi.R_ik(sigma, F, 0.0)
    assert ascending > 0
    assert pi.R_ik(sigma[:, ::-1], F, 0.0) == ascending
    shuffled = sigma[:, rng.permutation(300)]
    assert pi.R_ik(shuffled, F, 0.0) == ascending


def test_photoionization_sorts_repeated_frequencies_stably():
    # Stored highest frequency first, with gaps marked by a pair of columns at one frequency (the
    # value on either side): the ascending table keeps each pair in its stored order.
    rng = np.random.default_rng(9)
    nu = np.repeat(np.geomspace(9e15, 1e15, 60), 2)
    sigma = np.vstack([nu, 10 ** rng.uniform(-19, -17, nu.size)])
    sigma[1, 1::4] = 0.0  # every other pair opens a gap
    F = np.vstack([np.geomspace(30.0, 400.0, 500), np.geomspace(1e-2, 1e-4, 500)])
    stable = sigma[:, np.argsort(sigma[0], kind="stable")]
    assert pi.R_ik(sigma, F, 0.0) == photoionization_steps(stable, F, 0.0)


@pytest.mark.parametrize("sigma, F", [
    (np.empty((2, 0)), flat(10.0, 100.0)),                       # a level without data
    (constant_sigma(1e15, 2e15, 1e-18, 1), flat(10.0, 1000.0)),  # one column: no interval
    (constant_sigma(1e15, 2e15, 1e-18, 9), flat(1000.0, 2000.0)),  # no common frequencies
    (constant_sigma(1e15, 2e15, 1e-18, 9), np.empty((2, 0))),    # no spectrum
    (np.vstack([np.linspace(1e15, 2e15, 9), np.zeros(9)]), flat(100.0, 500.0)),  # zero cross sections
])
def test_photoionization_zero(sigma, F):
    assert pi.R_ik(sigma, F, 0.0) == 0.0


def test_photoionization_ladder():
    F = np.vstack([np.geomspace(20.0, 300.0, 800), np.geomspace(1e-1, 1e-3, 800)])
    ion_0 = [constant_sigma(2e15, 9e15, 1e-18, 40), np.empty((2, 0)), constant_sigma(9e15, 1e15, 3e-18, 5)]
    ion_1 = [constant_sigma(3e15, 9e15, 2e-18, 7)]
    sigma_ZK = [ion_0, ion_1, [np.empty((2, 0))]]
    R_K = pi.R_K(ion_0, F, 0.3)
    assert R_K.shape == (3,) and R_K[1] == 0.0 and R_K[0] > 0 and R_K[2] > 0
    assert R_K[0] == pi.R_ik(ion_0[0], F, 0.3)
    R_ZK = pi.R_ZK(sigma_ZK, F, 0.3)
    assert np.array_equal(R_ZK[0], R_K) and R_ZK[1].shape == (1,) and R_ZK[2].shape == (0,)
    tau_X = np.array([0.0, 0.3, 5.0])
    R_XZK = pi.R_XZK(x_X=np.zeros(3), sigma_vs_nu_ZK=sigma_ZK, F_lambda_vs_lambda=F, tau_X=tau_X)
    for x in range(3):
        assert all(np.array_equal(p, q) for p, q in zip(R_XZK[x], pi.R_ZK(sigma_ZK, F, tau_X[x])))
    assert pi.R_ZK([], F, 0.0) == [] and pi.R_ZK([[]], F, 0.0)[0].shape == (0,)
    assert pi.R_XZK(np.zeros(0), sigma_ZK, F, tau_X) == []


# --- collisional ionization ------------------------------------------------------------------------

def test_collisional_ionization_worked_example():
    sigma, f = np.array([[1.0, 10.0], [1e-16, 1e-16]]), np.array([[1.0, 10.0], [0.1, 0.1]])
    assert ci.R_ik(sigma_vs_v=sigma, f_vs_v=f, v_ij=1.0, N_e=1.0) == pytest.approx(4.95e-11, rel=1e-14, abs=0)


@pytest.mark.parametrize("v_ij, n_sigma, n_f", [(1.0, 2, 2), (3.5, 17, 40), (0.5, 9, 3)])
def test_collisional_ionization_closed_form(v_ij, n_sigma, n_f):
    # Constant sigma and f: the integrand sigma v f is linear, so the trapezoid is exact:
    # 1e5 N_e sigma f (v_infty^2 - v_ij^2) / 2. Below a table's first velocity it reads 1.0, so the
    # grid starts at or above both tables here.
    lo = min(v_ij, 1.0)
    sigma = np.vstack([np.linspace(lo, 20.0, n_sigma), np.full(n_sigma, 2e-16)])
    f = np.vstack([np.linspace(lo, 12.0, n_f), np.full(n_f, 0.05)])
    expected = 1e5 * 3e9 * 2e-16 * 0.05 * (12.0**2 - v_ij**2) / 2
    assert ci.R_ik(sigma, f, v_ij, 3e9) == pytest.approx(expected, rel=1e-13, abs=0)


@pytest.mark.parametrize("n_sigma, n_f", [(5, 60), (60, 5)])
def test_collisional_ionization_integrates_on_the_larger_table(n_sigma, n_f):
    # A curved integrand: the trapezoid on the grid of the larger table's columns, as NumPy takes it.
    v_sigma, v_f = np.linspace(0.5, 30.0, n_sigma), np.linspace(0.1, 25.0, n_f)
    sigma = np.vstack([v_sigma, 1e-16 * (v_sigma / 0.5) ** -0.7])
    f = np.vstack([v_f, np.exp(-v_f / 8) / 8])
    v_E = np.linspace(1.5, 25.0, 60)
    log_interp = lambda table: 10 ** np.interp(np.log10(v_E), np.log10(table[0]), np.log10(table[1]))
    expected = 1e5 * 2e9 * np.trapezoid(log_interp(sigma) * v_E * log_interp(f), v_E)
    assert ci.R_ik(sigma, f, 1.5, 2e9) == pytest.approx(expected, rel=1e-13, abs=0)


def collisional_ionization_steps(sigma, f, v_ij, N_e):
    """The rate step by step on the library's own look-up and integration, in the rate's order of operations."""
    f_X = korvane.math.interp1d_log10xy.f_X
    v_E = np.linspace(v_ij, min(sigma[0].max(), f[0].max()), max(sigma.shape[1], f.shape[1]))
    y = (f_X(sigma[0], sigma[1], v_E) * v_E) * f_X(f[0], f[1], v_E)
    return (100000.0 * N_e) * korvane.math.trapezoid.F(y, v_E)


@pytest.mark.parametrize("tables", ["ascending", "repeats", "descending", "below the tables"])
def test_collisional_ionization_is_bit_for_bit_its_steps(tables):
    rng = np.random.default_rng(8)
    v_sigma, v_f = np.sort(rng.uniform(0.5, 40.0, 300)), np.sort(rng.uniform(0.2, 35.0, 90))
    if tables == "repeats":
        v_sigma[100:104] = v_sigma[100]
        v_f[30:32] = v_f[30]
    sigma = np.vstack([v_sigma, 10 ** rng.uniform(-17, -15, v_sigma.size)])
    f = np.vstack([v_f, np.exp(-v_f / 8) / 8])
    if tables == "descending":
        sigma, f = sigma[:, ::-1], f[:, ::-1]
    v_ij = 0.1 if tables == "below the tables" else 2.0
    assert ci.R_ik(sigma, f, v_ij, 3e9) == collisional_ionization_steps(sigma, f, v_ij, 3e9)


@pytest.mark.parametrize("sigma, f, v_ij", [
    (np.array([[1.0], [1e-16]]), np.array([[1.0], [0.1]]), 1.0),       # one column each
    (np.empty((2, 0)), np.array([[1.0, 10.0], [0.1, 0.1]]), 1.0),      # no cross section
    (np.array([[1.0, 10.0], [1e-16, 1e-16]]), np.empty((2, 0)), 1.0),  # no distribution
    (np.array([[1.0, 10.0], [1e-16, 1e-16]]), np.array([[1.0, 10.0], [0.1, 0.1]]), 11.0),  # above the tables
])
def test_collisional_ionization_zero(sigma, f, v_ij):
    assert ci.R_ik(sigma, f, v_ij, 1e10) == 0.0


def test_collisional_ionization_ladder():
    f = np.vstack([np.linspace(0.1, 30.0, 60), np.exp(-np.linspace(0.1, 30.0, 60) / 8)])
    table = np.vstack([np.linspace(1.0, 25.0, 30), np.linspace(1e-17, 3e-16, 30)])
    sigma_ZK = [[table, table, np.empty((2, 0))], [table], [np.empty((2, 0))]]
    v_ZK = [np.array([2.0, 5.0, 1.0]), np.array([7.0])]  # no entry needed for the highest stage
    R_K = ci.R_K(sigma_ZK[0], f, v_ZK[0], 1e9)
    assert R_K[0] > R_K[1] > 0 and R_K[2] == 0.0 and R_K[0] == ci.R_ik(table, f, 2.0, 1e9)
    R_ZK = ci.R_ZK(sigma_ZK, f, v_ZK, 1e9)
    assert np.array_equal(R_ZK[0], R_K) and R_ZK[2].shape == (0,)
    N_e_X = np.array([1e9, 1e12])
    R_XZK = ci.R_XZK(sigma_vs_v_ZK=sigma_ZK, f_vs_v=f, v_ZK=v_ZK, N_e_X=N_e_X)
    for x in range(2):
        assert all(np.array_equal(p, q) for p, q in zip(R_XZK[x], ci.R_ZK(sigma_ZK, f, v_ZK, N_e_X[x])))
    assert ci.R_ZK([], f, [], 1.0) == [] and ci.R_XZK(sigma_ZK, f, v_ZK, np.zeros(0)) == []


# --- recombination ---------------------------------------------------------------------------------

def saha_ratio(T, I, g_lo, E_lo, g_hi, E_hi):
    """N_z / (N_z+1 N_e) in cm3 from CODATA: (Sigma_z / Sigma_z+1) (h^2 / (2 pi m_e k T))^(3/2) / 2 exp(I / kT)."""
    kT = const.k * T
    Sigma = lambda g, E: np.sum(g * np.exp(-np.asarray(E) * const.e / kT))
    Lambda = const.h / math.sqrt(2 * math.pi * const.m_e * kT) * 1e2  # cm
    return Sigma(g_lo, E_lo) / Sigma(g_hi, E_hi) * Lambda**3 / 2 * math.exp(I * const.e / kT)


ELEMENT = dict(
    I_Z=np.array([11.26, 24.38, 47.89]),
    g_ZK=[np.array([1.0, 3.0, 5.0]), np.array([2.0, 4.0]), np.array([1.0])],
    E_ZK=[np.array([0.0, 0.002, 0.005]), np.array([0.0, 0.008]), np.array([0.0])],
)


@pytest.mark.parametrize("module", [rr, tb])
def test_recombination_is_the_saha_ratio_times_the_rates(module):
    T, R_ZK = 1.2e4, [np.array([1e-3, 2e-3, 5e-4]), np.array([7e-5, 1e-5]), np.array([9.0])]
    R = module.R_ZK(R_ZK=R_ZK, T=T, **ELEMENT)
    assert len(R) == 3 and R[2].shape == (0,)
    g, E = ELEMENT["g_ZK"], ELEMENT["E_ZK"]
    for z in range(2):
        Phi = saha_ratio(T, ELEMENT["I_Z"][z], g[z], E[z], g[z + 1], E[z + 1])
        np.testing.assert_allclose(R[z], Phi * R_ZK[z], rtol=1e-7)  # CODATA versions differ
        np.testing.assert_allclose(R[z] / R_ZK[z], R[z][0] / R_ZK[z][0], rtol=1e-15)  # one ratio per ion
    T_X = np.array([8e3, 2e4])
    R_XZK = module.R_XZK(R_XZK=[R_ZK, R_ZK[:2]], T_X=T_X, **ELEMENT)
    for x in range(2):
        assert all(np.array_equal(p, q) for p, q in zip(R_XZK[x], module.R_ZK(R_ZK, T_X[x], **ELEMENT)))


def test_recombination_forms_agree_and_edges():
    R_ZK = [np.array([1e-3, 2e-3, 5e-4]), np.array([]), np.array([1.0])]
    a_, b_ = rr.R_ZK(R_ZK, 1e4, **ELEMENT), tb.R_ZK(R_ZK, 1e4, **ELEMENT)
    assert all(np.array_equal(p, q) for p, q in zip(a_, b_)) and a_[1].shape == (0,)
    assert rr.R_ZK([], 1e4, np.zeros(0), [], []) == []
    assert [v.shape for v in tb.R_ZK([], 1e4, np.array([5.0]), [np.ones(1)], [np.zeros(1)])] == [(0,)]
    # A stage without levels has ratio 0: its rates become zeros.
    zeros = rr.R_ZK([np.array([1.0, 2.0])], 1e4, np.array([5.0, 9.0]), [np.ones(0), np.ones(1)],
                    [np.zeros(0), np.zeros(1)])
    assert np.array_equal(zeros[0], [0.0, 0.0])
    assert rr.R_XZK([], np.zeros(0), **ELEMENT) == []
    # The per-ion photoionization result, last entry empty, goes in unchanged.
    F = np.vstack([np.geomspace(20.0, 300.0, 100), np.full(100, 1e-2)])
    R_pi = pi.R_ZK([[constant_sigma(3e15, 9e15, 1e-18, 20)] * 3, [constant_sigma(6e15, 9e15, 1e-18, 20)] * 2, []],
                   F, 0.0)
    assert all(np.all(v > 0) for v in rr.R_ZK(R_pi, 1e4, **ELEMENT)[:2])
