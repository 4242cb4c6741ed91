"""N I photoionization table (N II holds none): widths, end pairs and largest values of every level,
the stated pairs, the threshold relation against the built-in level energies, and the laws the data
set is stated to follow (order, precision, ranges, the fall from threshold, resonance peaks, shared
frequencies). Modelled values are never asserted."""

import numpy as np
import pytest

from korvane import element

# By level: columns, first pair, last pair, largest cross section and its frequency (None: not stated).
N_I = {
    0: (114, 3.52137e15, 1.27e-17, 6.53495e15, 1.21e-17, 4.78e-17, 4.84123e15),
    1: (236, 2.9379e15, 5.3e-18, 6.1662e15, 1.11e-17, 6.87e-16, 3.09091e15),
    2: (282, 2.64976e15, 6.03e-18, 6.33661e15, 9.71e-18, 2.13e-16, None),
    3: (397, 1.016e15, 1.31e-19, 5.63315e15, 4.82e-18, 5.22e-16, 3.71395e15),
    4: (582, 9.30343e14, 5.73e-19, 5.88252e15, 7.23e-18, 1.95e-16, None),
    5: (329, 8.72194e14, 1.09e-18, 5.51673e15, 7.79e-18, 2.54e-16, 3.40609e15),
    6: (441, 7.08834e14, 4.34e-18, 5.66888e15, 3.38e-19, 5.21e-16, None),
    7: (240, 6.71173e14, 2.87e-18, 5.86212e15, 2.64e-19, 5.48e-16, 4.67674e15),
    8: (220, 6.51025e14, 2.35e-18, 5.90654e15, 1.91e-19, 1.56e-15, 4.65299e15),
    9: (368, 6.13821e14, 1.98e-18, 6.54808e15, 2.67e-19, 1.46e-15, 4.61792e15),
    10: (483, 6.11343e14, 1.67e-18, 5.5664e15, 2.47e-19, 5.5e-16, 3.28275e15),
    11: (543, 5.82549e14, 1.43e-18, 5.53624e15, 3.06e-19, 6.24e-16, 4.58861e15),
    12: (491, 5.26498e14, 1.56e-18, 5.41668e15, 7.59e-19, 4.26e-16, 3.98921e15),
    13: (404, 4.05674e14, 7.01e-19, 6.56295e15, 5.47e-20, 4.6e-15, 4.65931e15),
    14: (550, 3.9062e14, 3.9e-18, 6.56078e15, 8.77e-20, 4.46e-16, None),
    15: (461, 3.73516e14, 1.99e-17, 6.55847e15, 2.73e-19, 1.65e-15, None),
    16: (300, 3.66299e14, 1.87e-17, 6.55357e15, 8.86e-21, 1.84e-15, 4.64467e15),
    17: (429, 3.62495e14, 1.72e-17, 6.55515e15, 5.27e-21, 1.95e-15, 4.64358e15),
    18: (578, 3.22214e14, 1.27e-17, 6.50455e15, 1.78e-19, 6.54e-16, None),
    19: (278, 3.11855e14, 9.16e-18, 6.53163e15, 8.03e-20, 2.86e-15, 4.65566e15),
    20: (284, 3.0614e14, 8.03e-18, 6.53597e15, 7.62e-20, 3.02e-16, 4.65177e15),
    21: (567, 2.99814e14, 5.95e-18, 6.45781e15, 1.53e-19, 6.71e-16, 3.28116e15),
    22: (367, 2.93199e14, 4.88e-18, 6.28397e15, 6.08e-20, 2.81e-15, 4.63671e15),
    23: (620, 2.88121e14, 3.17e-18, 6.48044e15, 1.23e-19, 3.88e-16, 3.26976e15),
    24: (427, 2.20092e14, 1.33e-18, 6.4456e15, 2.03e-20, 6.67e-16, 2.76451e15),
    25: (568, 2.14189e14, 1.05e-17, 6.41412e15, 3.59e-20, 9.37e-16, None),
    26: (308, 2.06815e14, 4.08e-17, 6.40846e15, 3.05e-21, 3.01e-15, 4.6499e15),
    27: (513, 2.03184e14, 2.14e-17, 6.39938e15, 2.04e-22, 9.21e-16, 3.27257e15),
    28: (422, 1.95238e14, 2.26e-17, 6.10623e15, 5.64e-23, 1.14e-16, 4.64717e15),
    29: (614, 1.84816e14, 2.39e-17, 6.47551e15, 1.66e-19, 1.38e-15, None),
    30: (376, 1.79418e14, 3.4e-17, 6.52801e15, 1.43e-22, 8.28e-16, 3.27257e15),
    31: (420, 1.71611e14, 1.01e-17, 6.53502e15, 2.87e-20, 1.33e-15, 3.27217e15),
    32: (666, 1.61228e14, 2.9e-17, 6.50406e15, 8.19e-19, 7.83e-16, 2.78086e15),
}
FIRST_BLOCK = [6, 18, 29, 4, 14, 15, 25, 2]  # the levels whose peak frequency is not stated
RISE_AT_ONCE = [0, 3, 5]
# Stated pairs: (level, column, frequency or None, cross section).
PAIRS = [
    (0, 1, 3.93081e15, 1.4e-17), (0, 2, 4.24071e15, 1.49e-17), (0, 3, 4.30766e15, 1.58e-17),
    (0, 4, 4.33421e15, 1.69e-17), (0, 10, 4.36786e15, 3.19e-17), (0, 11, None, 4.21e-17),
    (0, 12, 4.37214e15, 4.33e-17), (0, 13, None, 4.28e-17), (0, 14, None, 3.99e-17), (0, 15, None, 3.45e-17),
    (0, 16, 4.37559e15, 2.1e-17), (0, 47, 4.84123e15, 4.78e-17), (0, 112, 6.53147e15, 1.26e-17),
    (32, 1, 1.84592e14, 2.05e-17), (32, 2, 2.07429e14, 1.5e-17), (32, 3, 2.20159e14, 1.32e-17),
    (32, 4, 2.23256e14, 1.32e-17), (32, 664, 6.45708e15, 8.78e-19),
    (6, 1, 7.27825e14, 3.79e-18), (6, 2, 7.92068e14, 2.47e-18), (6, 3, 7.94529e14, 2.34e-18),
    (6, 4, 7.96967e14, 1.97e-18), (6, 439, 5.66427e15, 3.04e-19),
    (11, 1, 6.14551e14, 1.35e-18), (11, 2, 6.17518e14, 1.3e-18),
    (13, 1, 4.07297e14, 6.93e-19), (13, 2, 4.5666e14, 5.73e-19), (13, 301, 4.65931e15, 4.6e-15),
    (26, 11, 7.26904e14, 1.02e-18), (28, 95, 2.80919e15, 4.2e-21), (28, 420, 5.62522e15, 2.97e-23),
]
H = 4.135667696e-15  # eV s, as the data set relates energy and frequency


@pytest.fixture(scope="module")
def n_i():
    return element.n_i.sigma_vs_nu_K()


def test_frame_widths_and_ends(n_i):
    assert [table.shape for table in n_i[33:]] == [(2, 0)] * 26
    for k, (N, nu_first, sigma_first, nu_last, sigma_last, _, _) in N_I.items():
        assert n_i[k].shape == (2, N), k
        assert tuple(n_i[k][:, 0]) == (nu_first, sigma_first) and tuple(n_i[k][:, -1]) == (nu_last, sigma_last), k
    assert sum(table.shape[1] for table in n_i) == 13878
    assert min(N_I, key=lambda k: N_I[k][0]) == 0 and max(N_I, key=lambda k: N_I[k][0]) == 32
    table = n_i[int(element.n_i.STRUCTURE.LS_He_2s2_2p2_3P_3p_2So)]
    assert table.shape == (2, 441) and table[0, 0] == 7.08834e14
    assert n_i[int(element.n_i.STRUCTURE.LS_He_2s2_2p2_3P_3p_4Do)].shape == (2, 240)
    assert n_i[int(element.n_i.STRUCTURE.LS_He_2s2_2p2_3P_4d_4F)].shape == (2, 308)


@pytest.mark.parametrize("k, column, nu, sigma", PAIRS)
def test_stated_pairs(n_i, k, column, nu, sigma):
    assert n_i[k][1, column] == sigma and nu in (None, n_i[k][0, column])


def test_thresholds_against_level_energies(n_i):
    threshold = (element.n_i.I() - element.n_i.E_K()) / H
    for k in range(1, 32):
        assert n_i[k][0, 0] == float(f"{threshold[k]:.5e}"), k
        assert abs(n_i[k][0, 0] * H / (element.n_i.I() - element.n_i.E_K()[k]) - 1) <= 2e-6, k
    for k, above in ((0, 0.20), (32, 0.69)):
        assert round((n_i[k][0, 0] / threshold[k] - 1) * 100, 2) == above
    assert float(f"{threshold[0]:.5e}") == 3.51434e15 and float(f"{threshold[32]:.5e}") == 1.60122e14
    assert np.all(n_i[0][0] > threshold[0]) and np.all(n_i[32][0] > threshold[32])


@pytest.mark.parametrize("k", sorted(N_I))
def test_laws_of_each_row(n_i, k):
    nu, sigma = n_i[k]
    N, _, sigma_first, _, _, largest, at = N_I[k]
    assert np.all(np.diff(nu) > 0) and np.all(sigma > 0)
    assert all(float(f"{v:.5e}") == v for v in nu) and all(float(f"{v:.2e}") == v for v in sigma)
    ratios = nu[1:] / nu[:-1]
    assert ratios.max() <= 1.9624 and (ratios.max() > 1.96) == (k == 32)
    # The largest value: once, inside the row, far above the threshold value.
    top = np.flatnonzero(sigma == sigma.max())
    assert sigma.max() == largest and len(top) == 1 and 0 < top[0] < N - 1
    assert 2.76451e15 <= nu[top[0]] <= 4.84123e15 and 3.76 <= largest / sigma_first <= 6563
    if at is not None:
        assert nu[top[0]] == at
    if k not in FIRST_BLOCK:
        rises = np.flatnonzero(np.diff(sigma) > 0)
        if k in RISE_AT_ONCE:
            assert rises[0] == 0
        else:
            assert sigma[1] < sigma[0] and 2 <= rises[0] <= 20, k
        if k != 0:
            assert 2.45 <= np.log10(sigma.max() / sigma.min()) <= 7.13, k


def test_level_details(n_i):
    sigma_0 = n_i[0][1]
    assert sigma_0.min() == 5.28e-18 and sigma_0.max() == 4.78e-17
    assert n_i[3][1].min() == n_i[3][1, 0] == 1.31e-19
    assert n_i[22][1].min() == n_i[22][1, -1]
    # The resonance of level 0 between 4.36786e15 and 4.37559e15 s-1 peaks at 4.37214e15 s-1.
    assert n_i[0][0, 12] == 4.37214e15 and n_i[0][1, 10:17].argmax() == 2
    # The widest step: level 32 from 1.13849e15 to 2.23416e15 s-1.
    c = int(np.flatnonzero(n_i[32][0] == 1.13849e15)[0])
    assert n_i[32][0, c + 1] == 2.23416e15


def test_ranges(n_i):
    nu = np.concatenate([n_i[k][0] for k in N_I])
    sigma = np.concatenate([n_i[k][1] for k in N_I])
    assert nu.min() == n_i[32][0, 0] == 1.61228e14 and np.sum(nu == nu.min()) == 1
    assert nu.max() == n_i[13][0, -1] == 6.56295e15 and np.sum(nu == nu.max()) == 1
    assert sigma.min() == 2.97e-23 and np.sum(sigma == sigma.min()) == 1
    assert sigma.max() == 4.6e-15 and np.sum(sigma == sigma.max()) == 1
    assert min(n_i[k][0, -1] for k in N_I) == n_i[12][0, -1] == 5.41668e15


def test_shared_frequencies(n_i):
    for a in N_I:
        for b in N_I:
            if a < b:
                common, in_a, in_b = np.intersect1d(n_i[a][0], n_i[b][0], assume_unique=True, return_indices=True)
                if (a, b) == (27, 30):
                    assert len(common) == 106
                    assert np.sum(n_i[a][1, in_a] != n_i[b][1, in_b]) == 104
                else:
                    assert len(common) <= 10, (a, b)
                    assert n_i[a].shape != n_i[b].shape or not np.array_equal(n_i[a][1], n_i[b][1])


@pytest.mark.parametrize("ion", ["n_i", "n_ii"])
def test_calls_return_fresh_read_only_copies(ion):
    first, again = (getattr(element, ion).sigma_vs_nu_K() for _ in range(2))
    assert all(np.array_equal(a, b) and not np.shares_memory(a, b) for a, b in zip(first, again))
    with pytest.raises(ValueError):
        first[0][0, 0:1] = 1.0
    with pytest.raises(TypeError):
        getattr(element, ion).sigma_vs_nu_K(0)
