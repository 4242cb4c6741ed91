"""The transition rates on Fe I: korvane's per-point forms against the NumPy code a user would write.

239 levels (the built-in Fe I tables; Fe II as the next stage where a rate needs one), 100 spatial
points, the built-in spectrum hd_73583_quenby (0.5 to 1195 nm, so that it meets every Fe I
cross-section table and the lines up to 1195 nm). The NumPy forms compute the same formulas as the library's
headers, with the work that does not depend on the point done once and the rest vectorised.

    .venv/bin/python benchmarks/transitions.py [NAME ...] [--repeats N]
"""

import functools
from types import SimpleNamespace

import numpy as np

import common
import korvane
from korvane import transition

X = 100
c = 2.99792458e17  # nm s-1
a = 1.5091901796421518e29  # 1e-4 / h in J-1 s-1: a F_nu / nu is a photon flux per cm2
k_B = 8.617333262e-05  # eV K-1
m_e = 5.685630103565723e-06  # electron mass in eV s2 km-2, so that m_e v^2 is in eV for v in km s-1


@functools.cache
def fe_i():
    ion = korvane.element.fe_i
    g_K, E_K, f_KK = ion.g_K(), ion.E_K(), ion.f_KK()
    return SimpleNamespace(
        g_K=g_K, E_K=E_K, f_KK=f_KK,
        A_KK=transition.spontaneous_emission.R_KK(f_KK, g_K, E_K),
        f_vs_T_KK=ion.f_vs_T_KK(),
        sigma_vs_nu_ZK=[ion.sigma_vs_nu_K(), korvane.element.fe_ii.sigma_vs_nu_K()],
        F_lambda_vs_lambda=korvane.spectrum.hd_73583_quenby.F_lambda_vs_lambda(),
        x_X=np.linspace(0.0, 1.0, X),
        tau_X=np.linspace(0.0, 5.0, X),
        T_X=np.geomspace(2e3, 3e4, X),  # below, across and above the tables' 3000 to 20000 K
        N_e_X=np.geomspace(1e8, 1e12, X),
    )


def log10(x):
    with np.errstate(divide="ignore"):  # a zero gives -inf, as in the library
        return np.log10(x)


def upper_pairs(K):
    """The pairs i < j, in order of i then j."""
    return np.triu_indices(K, 1)


# Photoionization: the integral of every level once, then scaled by exp(-tau) per point.

def numpy_photoionization_R_XZK(sigma_vs_nu_ZK, F_lambda_vs_lambda, tau_X):
    lambda_L = F_lambda_vs_lambda[0]
    log_lambda, log_F = log10(lambda_L), log10(F_lambda_vs_lambda[1])
    nu_L = c / lambda_L
    nu_min, nu_max = nu_L.min(), nu_L.max()

    def integral(table):
        if table.shape[1] == 0:
            return 0.0
        table = table[:, np.argsort(table[0], kind="stable")]
        N = table.shape[1]
        nu_0, nu_infty = max(table[0, 0], nu_min), min(table[0, -1], nu_max)
        if nu_0 > nu_infty:
            return 0.0
        nu = np.linspace(nu_0, nu_infty, N)
        lam = np.clip(c / nu, lambda_L.min(), lambda_L.max())
        F_nu = (c / (nu * nu)) * 10 ** np.interp(np.log10(lam), log_lambda, log_F, left=0.0, right=0.0)
        sigma = 10 ** np.interp(np.log10(nu), log10(table[0]), log10(table[1]), left=0.0, right=0.0)
        return np.trapezoid(((a * sigma) * F_nu) / nu, dx=(nu_infty - nu_0) / (N - 1))

    R_ZK = [np.array([integral(table) for table in sigma_K]) for sigma_K in sigma_vs_nu_ZK[:-1]] + [np.empty(0)]
    return [[R_K * attenuation for R_K in R_ZK] for attenuation in np.exp(-tau_X)]


def photoionization():
    d = fe_i()
    return common.Sides(
        korvane=lambda: transition.photoionization.R_XZK(d.x_X, d.sigma_vs_nu_ZK, d.F_lambda_vs_lambda, d.tau_X),
        numpy={"interp + trapezoid once, x exp(-tau)":
               lambda: numpy_photoionization_R_XZK(d.sigma_vs_nu_ZK, d.F_lambda_vs_lambda, d.tau_X)},
        # NumPy's vectorised log10 and the C library's differ by an ulp now and then; on the steep
        # flanks of Fe I's single-column peaks (a log-log slope of 1e4) that ulp moves a cross section
        # by 5e-11 and a level's integral by up to 5e-13.
        rtol=1e-12)


# Photoexcitation: the unattenuated matrix once over the pair triangle, then scaled per point.

def numpy_photoexcitation_R_XZKK(g_K, E_K, A_KK, F_lambda_vs_lambda, tau_X):
    i, j = upper_pairs(len(g_K))
    E_ij, A_ji = E_K[j] - E_K[i], A_KK[j, i]
    line = (A_ji != 0.0) & (E_ij > 0.0)
    i, j, E_ij, A_ji = i[line], j[line], E_ij[line], A_ji[line]
    lambda_ij = 1239.84197596064 / E_ij
    F = 10 ** np.interp(np.log10(lambda_ij), log10(F_lambda_vs_lambda[0]), log10(F_lambda_vs_lambda[1]),
                        left=0.0, right=0.0)
    R_KK = np.zeros((len(g_K), len(g_K)))
    R_KK[i, j] = 6.681326651529935e-22 * A_ji * g_K[j] / g_K[i] * lambda_ij**5 * F
    return [[R_KK * attenuation] for attenuation in np.exp(-tau_X)]


def photoexcitation():
    d = fe_i()
    return common.Sides(
        korvane=lambda: transition.photoexcitation_lorentz.R_XZKK(d.x_X, [d.g_K], [d.E_K], [d.A_KK],
                                                                  d.F_lambda_vs_lambda, d.tau_X),
        numpy={"triangle once, x exp(-tau)":
               lambda: numpy_photoexcitation_R_XZKK(d.g_K, d.E_K, d.A_KK, d.F_lambda_vs_lambda, d.tau_X)})


# Collisional excitation: every table looked up at every temperature at once, by table length.

def log_log_lookup(T_PY, U_PY, T_X):
    """U of each of P tables of Y columns at each temperature, (X, P): log-log interpolation inside a
    table (a term of weight 0 left out, so that a zero U gives 0), its end values outside."""
    P, Y = T_PY.shape
    x_PY, y_PY, q_X = log10(T_PY), log10(U_PY), np.log10(T_X)
    lo = np.clip((x_PY[:, None, :] <= q_X[None, :, None]).sum(axis=2) - 1, 0, Y - 2).T  # (X, P)
    p = np.arange(P)
    x_lo, x_hi, y_lo, y_hi = x_PY[p, lo], x_PY[p, lo + 1], y_PY[p, lo], y_PY[p, lo + 1]
    to_upper, from_lower = x_hi - q_X[:, None], q_X[:, None] - x_lo
    with np.errstate(invalid="ignore"):
        weighted = np.where(from_lower == 0.0, y_lo * to_upper, y_lo * to_upper + y_hi * from_lower)
        inside = 10 ** np.where(to_upper == 0.0, y_hi, weighted / (x_hi - x_lo))
    T = T_X[:, None]
    return np.where(T < T_PY[:, 0], U_PY[:, 0], np.where(T > T_PY[:, -1], U_PY[:, -1], inside))


def numpy_collisional_excitation_XKK(T_X, N_e_X, g_K, E_K, f_vs_T_KK):
    """The rate matrices of one ion at every point, as one (X, K, K) array."""
    K = len(g_K)
    i, j = upper_pairs(K)
    tables = [row[upper] for lower, row in enumerate(f_vs_T_KK[: K - 1]) for upper in range(lower + 1, K)]
    sizes = np.array([table.shape[1] for table in tables])
    U_XP = np.ones((len(T_X), len(tables)))  # 1 for a pair without data
    for Y in np.unique(sizes[sizes > 0]):
        group = np.flatnonzero(sizes == Y)
        T_U = np.array([tables[p] for p in group])
        U_XP[:, group] = log_log_lookup(T_U[:, 0], T_U[:, 1], T_X)
    kT_X = k_B * T_X
    prefactor_X = 8.62913210858377e-06 * N_e_X * T_X**-0.5
    R = np.zeros((len(T_X), K, K))
    R[:, i, j] = prefactor_X[:, None] / g_K[i] * np.exp(-(E_K[j] - E_K[i]) / kT_X[:, None]) * U_XP
    return R


def collisional_excitation():
    d = fe_i()
    return common.Sides(
        korvane=lambda: transition.collisional_excitation.R_XZKK(d.T_X, d.N_e_X, [d.g_K], [d.E_K], [d.f_vs_T_KK]),
        numpy={"all tables at once, by length":
               lambda: [[R_KK] for R_KK in
                        numpy_collisional_excitation_XKK(d.T_X, d.N_e_X, d.g_K, d.E_K, d.f_vs_T_KK)]})


def collisional_excitation_conversion():
    """Two levels read one table, but the call is handed the whole Fe I table list."""
    d = fe_i()
    T, N_e = 1e4, 1e10
    return common.Sides(
        korvane=lambda: transition.collisional_excitation.R_KK(T, N_e, d.g_K[:2], d.E_K[:2], d.f_vs_T_KK),
        numpy={"the one table read":
               lambda: numpy_collisional_excitation_XKK(np.array([T]), np.array([N_e]), d.g_K[:2], d.E_K[:2],
                                                        d.f_vs_T_KK)[0]})


# Collisional de-excitation: detailed balance over the pair triangle, all points at once.

@functools.cache
def collisional_excitation_rates():
    d = fe_i()
    return transition.collisional_excitation.R_XZKK(d.T_X, d.N_e_X, [d.g_K], [d.E_K], [d.f_vs_T_KK])


def numpy_collisional_deexcitation_R_XZKK(T_X, R_XZKK, g_K, E_K):
    K = len(g_K)
    i, j = upper_pairs(K)
    R_ij = np.array([R_ZKK[0] for R_ZKK in R_XZKK])[:, i, j]
    R = np.zeros((len(T_X), K, K))
    R[:, j, i] = R_ij * np.exp((E_K[j] - E_K[i]) / (k_B * T_X[:, None])) * g_K[i] / g_K[j]
    return [[R_KK] for R_KK in R]


def collisional_deexcitation():
    d = fe_i()
    R_XZKK = collisional_excitation_rates()
    return common.Sides(
        korvane=lambda: transition.collisional_deexcitation.R_XZKK(d.T_X, R_XZKK, [d.g_K], [d.E_K]),
        numpy={"triangle, all points at once":
               lambda: numpy_collisional_deexcitation_R_XZKK(d.T_X, R_XZKK, d.g_K, d.E_K)})


# Spontaneous emission: one matrix, then a copy per point (as the library returns it) or one block.

def numpy_spontaneous_emission_R_KK(f_KK, g_K, E_K):
    K = len(g_K)
    i, j = upper_pairs(K)
    f_ij, E_ij = f_KK[i, j], E_K[j] - E_K[i]
    line = (f_ij != 0.0) & (E_ij > 0.0)
    i, j, f_ij, E_ij = i[line], j[line], f_ij[line], E_ij[line]
    R_KK = np.zeros((K, K))
    R_KK[j, i] = 43391988.531763464 * f_ij * g_K[i] / g_K[j] * (E_ij * E_ij)
    return R_KK


def spontaneous_emission():
    d = fe_i()

    def copies():
        R_KK = numpy_spontaneous_emission_R_KK(d.f_KK, d.g_K, d.E_K)
        return [[R_KK.copy()] for _ in range(X)]

    def block():
        R_KK = numpy_spontaneous_emission_R_KK(d.f_KK, d.g_K, d.E_K)
        return np.broadcast_to(R_KK, (X, *R_KK.shape)).copy()

    return common.Sides(
        korvane=lambda: transition.spontaneous_emission.R_XZKK(d.x_X, [d.f_KK], [d.g_K], [d.E_K]),
        numpy={f"triangle once, {X} copies": copies, f"triangle once, one ({X}, K, K) block": block})


# Collisional ionization: the velocity integral of every level once, then times each density.

@functools.cache
def collisional_ionization_inputs():
    """Lotz-like cross sections from each level's threshold (60 to 299 columns, zero at the threshold)
    and the Maxwell distribution of electron speeds at 10^4 K on 1,000 velocities, in km s-1."""
    d = fe_i()
    chi_K = korvane.element.fe_i.I() - d.E_K  # eV
    v_K = np.sqrt(2.0 * chi_K / m_e)
    sigma_vs_v_K = []
    for k, v_k in enumerate(v_K):
        v = v_k * np.geomspace(1.0, 9000.0 / v_k, 60 + 37 * k % 240)
        u = (v / v_k) ** 2
        sigma_vs_v_K.append(np.vstack([v, 4.5e-14 * np.log(u) / (u * chi_K[k] ** 2)]))
    v_f = np.geomspace(10.0, 8000.0, 1000)
    P_v = korvane.math.maxwell_boltzmann_distribution.P_v_X(v_f, np.full(v_f.size, 1e4), m_e)
    f_vs_v = np.vstack([v_f, 4.0 * np.pi * v_f**2 * P_v])
    return [sigma_vs_v_K, [np.empty((2, 0))]], f_vs_v, [v_K]


def numpy_collisional_ionization_R_XZK(sigma_vs_v_ZK, f_vs_v, v_ZK, N_e_X):
    log_v_f, log_f = log10(f_vs_v[0]), log10(f_vs_v[1])

    def integral(table, v_ij):
        if table.shape[1] == 0 or f_vs_v.shape[1] == 0:
            return 0.0
        v_infty = min(table[0].max(), f_vs_v[0].max())
        if v_ij > v_infty:
            return 0.0
        v = np.linspace(v_ij, v_infty, max(table.shape[1], f_vs_v.shape[1]))
        log_v = np.log10(v)
        sigma = 10 ** np.interp(log_v, log10(table[0]), log10(table[1]), left=0.0, right=0.0)
        f = 10 ** np.interp(log_v, log_v_f, log_f, left=0.0, right=0.0)
        return np.trapezoid((sigma * v) * f, v)

    I_ZK = [np.array([integral(table, v) for table, v in zip(sigma_K, v_K)])
            for sigma_K, v_K in zip(sigma_vs_v_ZK[:-1], v_ZK)] + [np.empty(0)]
    return [[(100000.0 * N_e) * I_K for I_K in I_ZK] for N_e in N_e_X]


def collisional_ionization():
    d = fe_i()
    sigma_vs_v_ZK, f_vs_v, v_ZK = collisional_ionization_inputs()
    return common.Sides(
        korvane=lambda: transition.collisional_ionization.R_XZK(sigma_vs_v_ZK, f_vs_v, v_ZK, d.N_e_X),
        numpy={"interp + trapezoid once, x N_e":
               lambda: numpy_collisional_ionization_R_XZK(sigma_vs_v_ZK, f_vs_v, v_ZK, d.N_e_X)})


BENCHMARKS = {
    "transition.photoionization.R_XZK": photoionization,
    "transition.photoexcitation_lorentz.R_XZKK": photoexcitation,
    "transition.collisional_excitation.R_XZKK": collisional_excitation,
    "transition.collisional_excitation.R_KK, 2 levels": collisional_excitation_conversion,
    "transition.collisional_deexcitation.R_XZKK": collisional_deexcitation,
    "transition.spontaneous_emission.R_XZKK": spontaneous_emission,
    "transition.collisional_ionization.R_XZK": collisional_ionization,
}

if __name__ == "__main__":
    raise SystemExit(common.main(BENCHMARKS))
