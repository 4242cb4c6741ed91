"""One NLTE step of iron (Fe I + Fe II + Fe III: 239 + 89 + 1 levels) at 50 and at 189 points:
korvane's n_t_plus_Delta_t_XZK against NumPy (the matrices I - Q Delta_t of all points assembled into
one (X, N, N) array and solved by one batched numpy.linalg.solve), and single-threaded LAPACK
(scipy.linalg.lu_factor and lu_solve on the same, already assembled matrices) as the bound.

The rates are non-negative and spread over six decades, 1e-6 to 1 s-1: excitation above the diagonal,
de-excitation below, ionization of every level of Fe I and Fe II into the next stage's ground level
and recombination back. With Delta_t = 1 s the step is an ordinary one (Delta_t times the fastest
total rate stays below 1e3), solved once.

    .venv/bin/python benchmarks/balance_equation.py [NAME ...] [--repeats N]
"""

import functools

import numpy as np
import scipy.linalg

import common
from korvane.population import balance_equation

LAYOUT = (239, 89, 1)
DELTA_T = 1.0


@functools.cache
def step(X):
    """The populations and rates of X points, in the library's layout: lists of X lists of 3 arrays."""
    rng = np.random.default_rng(X)

    def rates(*shape):
        return 10.0 ** rng.uniform(-6.0, 0.0, (X, *shape))

    R_ij = [np.triu(rates(K, K), 1) for K in LAYOUT]
    R_ji = [np.tril(rates(K, K), -1) for K in LAYOUT]
    R_ik = [rates(K) for K in LAYOUT[:-1]] + [np.empty((X, 0))]
    R_ki = [rates(K) for K in LAYOUT[:-1]] + [np.empty((X, 0))]
    p = rng.random((X, sum(LAYOUT)))
    n = np.split(p / p.sum(axis=1, keepdims=True), np.cumsum(LAYOUT)[:-1], axis=1)
    x_X = np.zeros(X)
    return x_X, *([list(point) for point in zip(*stages)] for stages in (n, R_ij, R_ji, R_ik, R_ki))


def implicit_operator(n_t_XZK, R_ij_XZKK, R_ji_XZKK, R_ik_XZK, R_ki_XZK, Delta_t):
    """I - Q Delta_t of every point, (X, N, N), and the populations, (X, N)."""
    X, K_Z = len(n_t_XZK), [len(n) for n in n_t_XZK[0]]
    o_Z = np.cumsum([0, *K_Z])
    N = o_Z[-1]
    S = np.zeros((X, N, N))  # S[x, a, b]: the rate from level a to level b
    for x in range(X):
        for z, (o, K) in enumerate(zip(o_Z, K_Z)):
            S[x, o : o + K, o : o + K] = R_ij_XZKK[x][z] + R_ji_XZKK[x][z]
            if z + 1 < len(K_Z):
                S[x, o : o + K, o + K] = R_ik_XZK[x][z]
                S[x, o + K, o : o + K] = R_ki_XZK[x][z]
    diagonal = np.arange(N)
    S[:, diagonal, diagonal] = 0.0
    A = -Delta_t * S.transpose(0, 2, 1)  # Q[b, a] = S[a, b] off the diagonal
    A[:, diagonal, diagonal] = 1.0 + Delta_t * S.sum(axis=2)  # Q[a, a] is minus the total rate out of a
    p_t = np.array([np.concatenate(n_ZK) for n_ZK in n_t_XZK])
    return A, p_t


def numpy_n_t_plus_Delta_t_XZK(n_t_XZK, *rates, Delta_t):
    A, p_t = implicit_operator(n_t_XZK, *rates, Delta_t)
    p = np.linalg.solve(A, p_t[:, :, None])[:, :, 0]
    return [np.split(p_K, np.cumsum(LAYOUT)[:-1]) for p_K in p]


def balance(X):
    x_X, n_t_XZK, *rates = step(X)
    A, p_t = implicit_operator(n_t_XZK, *rates, DELTA_T)

    def lapack():
        return [scipy.linalg.lu_solve(scipy.linalg.lu_factor(A[x], check_finite=False), p_t[x], check_finite=False)
                for x in range(X)]

    # Where the total drifted by more than 1e-12, the library would solve the step a second time.
    p = np.array(lapack())
    assert np.all(np.abs(p.sum(axis=1) - p_t.sum(axis=1)) <= 1e-12 * p_t.sum(axis=1))
    return common.Sides(
        korvane=lambda: balance_equation.n_t_plus_Delta_t_XZK(x_X, n_t_XZK, *rates, DELTA_T),
        numpy={f"assembled ({X}, N, N), batched solve":
               lambda: numpy_n_t_plus_Delta_t_XZK(n_t_XZK, *rates, Delta_t=DELTA_T)},
        # Eigen's blocked LU and LAPACK's sum in other orders: agreement to 1e-12 (here about 3e-15).
        rtol=1e-12,
        bound=lapack, bound_label="LAPACK", bound_checked=True)


BENCHMARKS = {
    f"population.balance_equation.n_t_plus_Delta_t_XZK, {X} points": functools.partial(balance, X) for X in (50, 189)
}

if __name__ == "__main__":
    raise SystemExit(common.main(BENCHMARKS))
