"""N I photoionization table (N II holds none): widths, end pairs and largest values of every level,
the threshold relation against the built-in level energies, and the laws the data set is stated to follow
(order, precision, ranges, the fall from threshold, resonance peaks, shared frequencies). The stated
values are in tests/photoionization_n_data.py; modelled values are never asserted."""

import numpy as np
import pytest

from korvane import element
from photoionization_data import H_EV_S
from photoionization_n_data import N_I_FIRST_BLOCK, N_I_LEVELS, N_I_RISE_AT_ONCE


@pytest.fixture(scope="module")
def n_i():
    return element.n_i.sigma_vs_nu_K()


def test_frame_widths_and_ends(n_i):
    assert [table.shape for table in n_i[33:]] == [(2, 0)] * 26
    for k, (N, nu_first, sigma_first, nu_last, sigma_last, _, _) in N_I_LEVELS.items():
        assert n_i[k].shape == (2, N), k
        assert tuple(n_i[k][:, 0]) == (nu_first, sigma_first) and tuple(n_i[k][:, -1]) == (nu_last, sigma_last), k
    assert sum(table.shape[1] for table in n_i) == 13878
    assert min(N_I_LEVELS, key=lambda k: N_I_LEVELS[k][0]) == 0 and max(N_I_LEVELS, key=lambda k: N_I_LEVELS[k][0]) == 32
    table = n_i[int(element.n_i.STRUCTURE.LS_He_2s2_2p2_3P_3p_2So)]
    assert table.shape == (2, 441) and table[0, 0] == 7.08834e14
    assert n_i[int(element.n_i.STRUCTURE.LS_He_2s2_2p2_3P_3p_4Do)].shape == (2, 240)
    assert n_i[int(element.n_i.STRUCTURE.LS_He_2s2_2p2_3P_4d_4F)].shape == (2, 308)


def test_thresholds_against_level_energies(n_i):
    threshold = (element.n_i.I() - element.n_i.E_K()) / H_EV_S
    for k in range(1, 32):
        assert n_i[k][0, 0] == float(f"{threshold[k]:.5e}"), k
        assert abs(n_i[k][0, 0] * H_EV_S / (element.n_i.I() - element.n_i.E_K()[k]) - 1) <= 2e-6, k
    for k, above in ((0, 0.20), (32, 0.69)):
        assert round((n_i[k][0, 0] / threshold[k] - 1) * 100, 2) == above
    assert float(f"{threshold[0]:.5e}") == 3.51434e15 and float(f"{threshold[32]:.5e}") == 1.60122e14
    assert np.all(n_i[0][0] > threshold[0]) and np.all(n_i[32][0] > threshold[32])


@pytest.mark.parametrize("k", sorted(N_I_LEVELS))
def test_laws_of_each_row(n_i, k):
    nu, sigma = n_i[k]
    N, _, sigma_first, _, _, largest, at = N_I_LEVELS[k]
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
    if k not in N_I_FIRST_BLOCK:
        rises = np.flatnonzero(np.diff(sigma) > 0)
        if k in N_I_RISE_AT_ONCE:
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
    nu = np.concatenate([n_i[k][0] for k in N_I_LEVELS])
    sigma = np.concatenate([n_i[k][1] for k in N_I_LEVELS])
    assert nu.min() == n_i[32][0, 0] == 1.61228e14 and np.sum(nu == nu.min()) == 1
    assert nu.max() == n_i[13][0, -1] == 6.56295e15 and np.sum(nu == nu.max()) == 1
    assert sigma.min() == 2.97e-23 and np.sum(sigma == sigma.min()) == 1
    assert sigma.max() == 4.6e-15 and np.sum(sigma == sigma.max()) == 1
    assert min(n_i[k][0, -1] for k in N_I_LEVELS) == n_i[12][0, -1] == 5.41668e15


def test_shared_frequencies(n_i):
    for a in N_I_LEVELS:
        for b in N_I_LEVELS:
            if a < b:
                common, in_a, in_b = np.intersect1d(n_i[a][0], n_i[b][0], assume_unique=True, return_indices=True)
                if (a, b) == (27, 30):
                    assert len(common) == 106
                    assert np.sum(n_i[a][1, in_a] != n_i[b][1, in_b]) == 104
                else:
                    assert len(common) <= 10, (a, b)
                    assert n_i[a].shape != n_i[b].shape or not np.array_equal(n_i[a][1], n_i[b][1])
