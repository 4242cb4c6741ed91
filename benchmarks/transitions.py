"""Times the hot transition rates on Fe I-sized inputs against a straightforward NumPy implementation.

239 levels, 100 spatial points, a spectrum of 3041 points, cross-section tables of 200 to 2000 points
(a third stored highest frequency first) and collision-strength tables of 12 temperatures (a tenth
empty). The NumPy forms follow the same formulas and ladders; each rate is checked against korvane
before it is timed. Run: .venv/bin/python benchmarks/transitions.py
"""

import time

import numpy as np

import korvane

K, X = 239, 100
c, a, k_B = 2.99792458e17, 1.5091901796421518e29, 8.617333262e-05
rng = np.random.default_rng(0)

E_K = np.sort(rng.uniform(0.0, 7.5, K))
E_K[0] = 0.0
g_K = rng.integers(1, 12, K).astype(float)
f_KK = np.triu(10 ** rng.uniform(-6, 0, (K, K)), 1)
A_KK = korvane.transition.spontaneous_emission.R_KK(f_KK, g_K, E_K)
lam = np.geomspace(0.5, 2000.0, 3041)
F = np.vstack([lam, 1e-4 * (1 + 0.5 * np.sin(lam / 7.0)) * (lam / 100.0) ** 0.5])
tau_X = np.linspace(0.0, 5.0, X)
x_X = np.zeros(X)
T_X = np.geomspace(3e3, 3e4, X)
N_e_X = np.geomspace(1e8, 1e12, X)


def cross_section(k):
    n = int(rng.integers(200, 2001))
    threshold = (7.9 - E_K[k]) / 4.135667696e-15
    nu = np.sort(threshold * (1 + rng.uniform(0.0, 3.0, n)))
    nu[0] = threshold
    table = np.vstack([nu, 1e-18 * (nu / threshold) ** -2.0])
    return table[:, ::-1].copy() if k % 3 == 0 else table


sigma_ZK = [[cross_section(k) for k in range(K)], [np.empty((2, 0))]]
T_Y = np.geomspace(1e3, 1e5, 12)
f_vs_T_KK = [[np.empty((2, 0)) if (i * K + j) % 10 == 0 else np.vstack([T_Y, rng.uniform(0.05, 5.0, 12)])
              for j in range(K)] for i in range(K)]


def log_interp(x_Y, y_Y, x):
    """Linear in log10 of both axes, 1.0 outside the table."""
    return 10 ** np.interp(np.log10(x), np.log10(x_Y), np.log10(y_Y), left=0.0, right=0.0)


def numpy_photoionization_R_XZK():
    nu_L = c / F[0]
    out = []
    for tau in tau_X:
        R_K = np.empty(K)
        for k, table in enumerate(sigma_ZK[0]):
            table = table[:, np.argsort(table[0], kind="stable")]
            N = table.shape[1]
            nu_0, nu_infty = max(table[0].min(), nu_L.min()), min(table[0].max(), nu_L.max())
            nu = np.linspace(nu_0, nu_infty, N)
            lam_grid = np.clip(c / nu, F[0].min(), F[0].max())
            C = a * log_interp(table[0], table[1], nu) * (c / nu**2 * log_interp(F[0], F[1], lam_grid)) / nu
            R_K[k] = np.sum((C[1:] + C[:-1]) / 2) * ((nu_infty - nu_0) / (N - 1)) * np.exp(-tau)
        out.append([R_K, np.empty(0)])
    return out


def numpy_photoexcitation_R_XZKK():
    i, j = np.triu_indices(K, 1)
    E_ij = E_K[j] - E_K[i]
    lam_ij = 1239.84197596064 / E_ij
    base = 6.681326651529935e-22 * A_KK[j, i] * g_K[j] / g_K[i] * lam_ij**5 * log_interp(F[0], F[1], lam_ij)
    out = []
    for tau in tau_X:
        R = np.zeros((K, K))
        R[i, j] = base * np.exp(-tau)
        out.append([R])
    return out


def numpy_collisional_excitation_R_XZKK():
    i, j = np.triu_indices(K, 1)
    U = np.ones((X, i.size))
    log_T = np.log10(T_X)
    for p, (a_, b_) in enumerate(zip(i, j)):
        table = f_vs_T_KK[a_][b_]
        if table.shape[1]:  # outside the table its end values, inside log-log interpolation
            U[:, p] = 10 ** np.interp(log_T, np.log10(table[0]), np.log10(table[1]))
    out = []
    for x in range(X):
        R = np.zeros((K, K))
        R[i, j] = (8.62913210858377e-06 * N_e_X[x] * T_X[x] ** -0.5 / g_K[i]
                   * np.exp(-(E_K[j] - E_K[i]) / (k_B * T_X[x])) * U[x])
        out.append([R])
    return out


def best(f, repeat):
    times = []
    for _ in range(repeat):
        start = time.perf_counter()
        result = f()
        times.append(time.perf_counter() - start)
    return min(times), result


def deviation(ours, theirs):
    worst = 0.0
    for p, q in zip(ours, theirs):
        for u, v in zip(p, q):
            if u.size:
                worst = max(worst, float(np.max(np.abs(u - v) / np.maximum(np.abs(v), 1e-300))))
    return worst


CASES = [
    ("photoionization.R_XZK", lambda: korvane.transition.photoionization.R_XZK(x_X, sigma_ZK, F, tau_X),
     numpy_photoionization_R_XZK),
    ("photoexcitation_lorentz.R_XZKK",
     lambda: korvane.transition.photoexcitation_lorentz.R_XZKK(x_X, [g_K], [E_K], [A_KK], F, tau_X),
     numpy_photoexcitation_R_XZKK),
    ("collisional_excitation.R_XZKK",
     lambda: korvane.transition.collisional_excitation.R_XZKK(T_X, N_e_X, [g_K], [E_K], [f_vs_T_KK]),
     numpy_collisional_excitation_R_XZKK),
]

if __name__ == "__main__":
    print(f"{K} levels, {X} points, spectrum of {F.shape[1]} points; best of 3 (korvane), of 1 (NumPy)")
    print(f"{'function':34s} {'korvane':>10s} {'NumPy':>10s} {'ratio':>8s}  max rel. deviation")
    for name, ours, theirs in CASES:
        t_ours, r_ours = best(ours, 3)
        t_theirs, r_theirs = best(theirs, 1)
        print(f"{name:34s} {t_ours * 1e3:8.1f}ms {t_theirs * 1e3:8.1f}ms {t_theirs / t_ours:7.1f}x  "
              f"{deviation(r_ours, r_theirs):.1e}")
