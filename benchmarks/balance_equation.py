"""One NLTE step of an iron-like element (239 + 89 + 1 levels) at 50 spatial points: korvane's
n_t_plus_Delta_t_XZK against the same step in NumPy (the numpy.linalg.inv chain), in one run.

    .venv/bin/python benchmarks/balance_equation.py
"""

import time

import numpy as np

from korvane.population import balance_equation as be

LAYOUT = [239, 89, 1]
POINTS = 50
DELTA_T = 1.0


def rates(seed):
    rng = np.random.default_rng(seed)
    R_ij = [np.triu(rng.random((K, K)), 1) for K in LAYOUT]
    R_ji = [np.tril(rng.random((K, K)), -1) for K in LAYOUT]
    R_ik = [rng.random(K) for K in LAYOUT[:-1]] + [np.array([])]
    R_ki = [rng.random(K) for K in LAYOUT[:-1]] + [np.array([])]
    n = [rng.random(K) / sum(LAYOUT) for K in LAYOUT]
    return n, R_ij, R_ji, R_ik, R_ki


def numpy_step(n, R_ij, R_ji, R_ik, R_ki, Delta_t):
    offsets = np.concatenate([[0], np.cumsum(LAYOUT)])
    N = offsets[-1]
    S = np.zeros((N, N))
    for z, K in enumerate(LAYOUT):
        o = offsets[z]
        S[o : o + K, o : o + K] = R_ij[z] + R_ji[z]
        if z + 1 < len(LAYOUT):
            S[o : o + K, o + K] = R_ik[z]
            S[o + K, o : o + K] = R_ki[z]
    Q = S.T.copy()
    np.fill_diagonal(Q, 0.0)
    np.fill_diagonal(Q, -Q.sum(axis=0))
    P = np.linalg.inv(np.eye(N) - Q * Delta_t)
    p = P @ np.concatenate(n)
    return np.split(p, offsets[1:-1])


def best_of(repeats, f):
    times = []
    for _ in range(repeats):
        start = time.perf_counter()
        result = f()
        times.append(time.perf_counter() - start)
    return min(times), result


def main():
    points = [rates(seed) for seed in range(POINTS)]
    lists = [list(column) for column in zip(*points)]
    x_X = np.zeros(POINTS)

    t_korvane, ours = best_of(5, lambda: be.n_t_plus_Delta_t_XZK(x_X, *lists, DELTA_T))
    t_numpy, theirs = best_of(5, lambda: [numpy_step(*point, DELTA_T) for point in points])
    deviation = max(
        np.abs(np.concatenate(a) - np.concatenate(b)).max() / np.abs(np.concatenate(b)).max()
        for a, b in zip(ours, theirs)
    )

    print(f"NLTE step, {sum(LAYOUT)} levels ({' + '.join(map(str, LAYOUT))}) at {POINTS} points, best of 5")
    print(f"  korvane n_t_plus_Delta_t_XZK : {t_korvane * 1e3:8.1f} ms ({t_korvane / POINTS * 1e3:.2f} ms per point)")
    print(f"  NumPy inv chain              : {t_numpy * 1e3:8.1f} ms ({t_numpy / POINTS * 1e3:.2f} ms per point)")
    print(f"  ratio NumPy / korvane        : {t_numpy / t_korvane:8.2f}")
    print(f"  largest relative deviation   : {deviation:.1e}")


if __name__ == "__main__":
    main()
