"""Mg II photoionization table (Mg III holds none): widths, end pairs, largest values and step runs of
every level, levels 0 and 39 in full, and the laws the data set is stated to follow (photon-energy
steps, threshold, shape of each row, precision, ranges, shared tables). Modelled values are never
asserted."""

import numpy as np
import pytest
from scipy import constants

from korvane import element

# By level: columns, first and last frequency, first, largest and last cross section, step runs
# (count, Ry) from column 0 on.
MG_II = {
    0: (27, 9.51516e15, 3.56725e15, 1.57e-19, 2.33e-19, 1.95e-19, ((5, 0.2), (20, 0.04), (1, 0.008))),
    1: (28, 9.11604e15, 2.51017e15, 1.96e-19, 4.93e-19, 4.93e-19, ((6, 0.2), (20, 0.04), (1, 0.008))),
    2: (28, 8.11128e15, 1.50541e15, 6.45e-20, 1.99e-19, 1.43e-19, ((6, 0.2), (20, 0.04), (1, 0.008))),
    3: (30, 1.07065e16, 1.46876e15, 4.88e-21, 5.6e-18, 5.6e-18, ((2, 0.4), (6, 0.2), (20, 0.04), (1, 0.008))),
    4: (27, 7.13014e15, 1.18222e15, 9.78e-20, 1.61e-18, 1.61e-18, ((5, 0.2), (20, 0.04), (1, 0.008))),
    5: (27, 7.13014e15, 1.18222e15, 9.78e-20, 1.61e-18, 1.61e-18, ((5, 0.2), (20, 0.04), (1, 0.008))),
    6: (27, 6.77113e15, 8.23211e14, 3.69e-20, 1.72e-19, 1.02e-19, ((5, 0.2), (20, 0.04), (1, 0.008))),
    7: (29, 8.73576e15, 8.13978e14, 6.04e-21, 1.08e-17, 1.08e-17, ((1, 0.4), (6, 0.2), (20, 0.04), (1, 0.008))),
    8: (26, 6.08672e15, 7.96762e14, 7.8e-23, 1.05e-19, 1.05e-19, ((4, 0.2), (20, 0.04), (1, 0.008))),
    9: (26, 6.63125e15, 7.09653e14, 4.94e-20, 3.08e-18, 3.08e-18, ((5, 0.2), (20, 0.04))),
    10: (28, 7.11921e15, 5.13334e14, 1.84e-20, 1.48e-19, 6.51e-20, ((6, 0.2), (20, 0.04), (1, 0.008))),
    11: (26, 5.79965e15, 5.09689e14, 1.35e-20, 1.59e-17, 1.59e-17, ((4, 0.2), (20, 0.04), (1, 0.008))),
    12: (24, 4.47451e15, 5.00461e14, 1.65e-22, 3.56e-19, 3.56e-19, ((2, 0.2), (20, 0.04), (1, 0.008))),
    14: (28, 7.04639e15, 4.40514e14, 2.48e-20, 6.08e-18, 6.08e-18, ((6, 0.2), (20, 0.04), (1, 0.008))),
    15: (28, 6.95259e15, 3.46714e14, 1.12e-20, 1.28e-19, 3.46e-20, ((6, 0.2), (20, 0.04), (1, 0.008))),
    16: (25, 4.97691e15, 3.44908e14, 1.33e-20, 2.13e-17, 2.13e-17, ((3, 0.2), (20, 0.04), (1, 0.008))),
    17: (22, 2.99762e15, 3.39476e14, 5.72e-22, 8.03e-19, 8.03e-19, ((20, 0.04), (1, 0.008))),
    20: (26, 6.252e15, 3.30394e14, 1.74e-20, 7.49e-18, 7.49e-18, ((5, 0.2), (20, 0.04))),
    21: (27, 6.85276e15, 2.73203e14, 7.26e-21, 1.12e-19, 3.21e-20, ((6, 0.2), (20, 0.04))),
    22: (24, 4.21991e15, 2.45857e14, 1.45e-20, 2.75e-17, 2.75e-17, ((2, 0.2), (20, 0.04), (1, 0.008))),
    23: (23, 3.5585e15, 2.42409e14, 1.94e-22, 1.5e-18, 1.5e-18, ((1, 0.2), (20, 0.04), (1, 0.008))),
    26: (27, 6.16772e15, 2.19802e14, 1.15e-20, 1.39e-17, 1.39e-17, ((5, 0.2), (20, 0.04), (1, 0.008))),
    27: (27, 6.13029e15, 1.82376e14, 5.69e-21, 9.65e-20, 4.47e-22, ((5, 0.2), (20, 0.04), (1, 0.008))),
    28: (23, 3.49783e15, 1.81733e14, 1.8e-20, 3.48e-17, 3.48e-17, ((1, 0.2), (20, 0.04), (1, 0.008))),
    29: (15, 1.91642e15, 1.79413e14, 1.44e-21, 2.53e-18, 2.53e-18, ((13, 0.04), (1, 0.008))),
    32: (28, 6.76998e15, 1.64111e14, 6.97e-21, 1.97e-17, 1.97e-17, ((6, 0.2), (20, 0.04), (1, 0.008))),
    33: (27, 6.08621e15, 1.38289e14, 4.05e-21, 8.29e-20, 6.42e-21, ((5, 0.2), (20, 0.04), (1, 0.008))),
    34: (24, 4.11191e15, 1.3786e14, 7.5e-21, 4.37e-17, 4.37e-17, ((2, 0.2), (20, 0.04), (1, 0.008))),
    35: (13, 1.61005e15, 1.36226e14, 1.95e-21, 4.01e-18, 4.01e-18, ((11, 0.04), (1, 0.008))),
    37: (28, 6.73127e15, 1.25395e14, 5.01e-21, 2.73e-17, 2.73e-17, ((6, 0.2), (20, 0.04), (1, 0.008))),
    38: (24, 4.08058e15, 1.0653e14, 5.61e-21, 5.46e-17, 5.46e-17, ((2, 0.2), (20, 0.04), (1, 0.008))),
    39: (11, 1.31597e15, 1.05336e14, 2.96e-21, 6.1e-18, 6.1e-18, ((9, 0.04), (1, 0.008))),
}
EMPTY = [13, 18, 19, 24, 25, 30, 31, 36, 40, 41, 42]
S_LEVELS = [0, 2, 6, 10, 15, 21, 27, 33]
LEVEL_0 = (
    [9.51516e15, 8.85721e15, 8.19925e15, 7.5413e15, 6.88334e15, 6.22539e15, 6.0938e15, 5.96221e15, 5.83061e15,
     5.69902e15, 5.56743e15, 5.43584e15, 5.30425e15, 5.17266e15, 5.04107e15, 4.90948e15, 4.77789e15, 4.64629e15,
     4.5147e15, 4.38311e15, 4.25152e15, 4.11993e15, 3.98834e15, 3.85675e15, 3.72516e15, 3.59357e15, 3.56725e15],
    [1.57e-19, 1.69e-19, 1.82e-19, 1.95e-19, 2.07e-19, 2.19e-19, 2.21e-19, 2.23e-19, 2.25e-19, 2.27e-19, 2.28e-19,
     2.3e-19, 2.31e-19, 2.32e-19, 2.33e-19, 2.33e-19, 2.33e-19, 2.32e-19, 2.31e-19, 2.29e-19, 2.27e-19, 2.23e-19,
     2.19e-19, 2.13e-19, 2.06e-19, 1.97e-19, 1.95e-19],
)
LEVEL_39 = (
    [1.31597e15, 1.18438e15, 1.05279e15, 9.21201e14, 7.8961e14, 6.58019e14, 5.26428e14, 3.94836e14, 2.63245e14,
     1.31654e14, 1.05336e14],
    [2.96e-21, 4.26e-21, 6.37e-21, 9.99e-21, 1.67e-20, 3.02e-20, 6.13e-20, 1.49e-19, 4.93e-19, 3.38e-18, 6.1e-18],
)
H = 4.135667696e-15  # eV s, as the data set relates energy and frequency
# The Rydberg frequency of magnesium: R_inf c reduced by the electron-to-nucleus mass ratio.
R_MG = constants.physical_constants["Rydberg constant times c in Hz"][0] / (
    1 + constants.m_e / (element.mg_ii.M() * constants.atomic_mass))


@pytest.fixture(scope="module")
def mg_ii():
    return element.mg_ii.sigma_vs_nu_K()


def thresholds():
    return (element.mg_ii.I() - element.mg_ii.E_K()) / H


def test_frame_widths_ends_and_largest_values(mg_ii):
    assert [k for k, table in enumerate(mg_ii) if table.shape[1] == 0] == EMPTY
    for k, (N, nu_first, nu_last, sigma_first, sigma_largest, sigma_last, runs) in MG_II.items():
        nu, sigma = mg_ii[k]
        assert mg_ii[k].shape == (2, N) and sum(count for count, _ in runs) == N - 1, k
        assert (nu[0], nu[-1], sigma[0], sigma.max(), sigma[-1]) == (
            nu_first, nu_last, sigma_first, sigma_largest, sigma_last), k
    assert sum(table.shape[1] for table in mg_ii) == 803
    assert mg_ii[int(element.mg_ii.STRUCTURE.LS_Ne_3d_2D)].shape == (2, 30)
    assert mg_ii[int(element.mg_ii.STRUCTURE.LS_Ne_10f_2Fo)].shape == (2, 11)


@pytest.mark.parametrize("k, row", [(0, LEVEL_0), (39, LEVEL_39)])
def test_levels_in_full(mg_ii, k, row):
    np.testing.assert_array_equal(mg_ii[k], np.array(row))


@pytest.mark.parametrize("k", sorted(MG_II))
def test_frequencies_fall_by_runs_of_fixed_photon_energy_steps(mg_ii, k):
    nu = mg_ii[k][0]
    steps = np.concatenate([[step] * count for count, step in MG_II[k][6]])
    # Both neighbours are six-digit decimals: each within half a unit of its sixth digit.
    assert np.all(np.abs(nu[:-1] - nu[1:] - steps * R_MG) <= 1e-5 * nu[:-1])


def test_threshold_relation(mg_ii):
    threshold = thresholds()
    last = np.array([mg_ii[k][0, -1] / threshold[k] for k in MG_II])
    assert round(last.min(), 3) == 0.800 and last.argmin() == list(MG_II).index(39)
    assert round(last.max(), 3) == 0.997 and last.argmax() == list(MG_II).index(21)
    assert np.all(last < 1)
    for k, (N, *_, runs) in MG_II.items():
        before = mg_ii[k][0, -2 if runs[-1][1] == 0.008 else -1] / threshold[k] - 1
        if k in (0, 1):
            assert round(-before * 100, 2) == {0: 1.14, 1: 1.07}[k]
        else:
            assert abs(before) <= 0.0082, k
    assert round(1 - mg_ii[39][0, -2] / threshold[39], 5) == 0.00007


@pytest.mark.parametrize("k", sorted(MG_II))
def test_shape_of_cross_sections(mg_ii, k):
    sigma = mg_ii[k][1]
    rises = np.diff(sigma)
    if k == 1:  # up to column 6, level to 7, down to 16, up to the largest value at the end
        assert np.all(rises[:6] > 0) and rises[6] == 0 and np.all(rises[7:16] < 0) and np.all(rises[16:] > 0)
    elif k in S_LEVELS:
        top = np.flatnonzero(sigma == sigma.max())
        assert 0 < top[0] and top[-1] < len(sigma) - 1 and sigma[-1] < sigma.max()
        assert list(top) == ([14, 15, 16] if k == 0 else top[:1].tolist())
        if k == 27:
            assert sigma[-1] == sigma.min() and np.sum(sigma == sigma.min()) == 1
        if k == 33:
            assert sigma[-1] > sigma[-2]
    else:
        assert np.all(rises > 0)


def test_precision_ranges_and_sharing(mg_ii):
    filled = [mg_ii[k] for k in MG_II]
    for nu, sigma in filled:
        assert all(float(f"{v:.5e}") == v for v in nu) and all(float(f"{v:.2e}") == v for v in sigma)
        assert np.all(sigma > 0) and np.all(np.diff(nu) < 0)
    nu = np.concatenate([t[0] for t in filled])
    sigma = np.concatenate([t[1] for t in filled])
    assert nu.min() == mg_ii[39][0, -1] == 1.05336e14 and np.sum(nu == nu.min()) == 1
    assert nu.max() == mg_ii[3][0, 0] == 1.07065e16 and np.sum(nu == nu.max()) == 1
    assert sigma.min() == mg_ii[8][1, 0] == 7.8e-23 and np.sum(sigma == sigma.min()) == 1
    assert sigma.max() == mg_ii[38][1, -1] == 5.46e-17 and np.sum(sigma == sigma.max()) == 1
    np.testing.assert_array_equal(mg_ii[4], mg_ii[5])
    for a in MG_II:
        for b in MG_II:
            if a < b and (a, b) != (4, 5):
                for row in (0, 1):
                    assert not (mg_ii[a].shape == mg_ii[b].shape and np.array_equal(mg_ii[a][row], mg_ii[b][row]))


@pytest.mark.parametrize("ion", ["mg_ii", "mg_iii"])
def test_calls_return_fresh_read_only_copies(ion):
    first, again = (getattr(element, ion).sigma_vs_nu_K() for _ in range(2))
    assert all(np.array_equal(a, b) and not np.shares_memory(a, b) for a, b in zip(first, again))
    with pytest.raises(ValueError):
        first[0][0, 0:1] = 1.0
    with pytest.raises(TypeError):
        getattr(element, ion).sigma_vs_nu_K(0)
