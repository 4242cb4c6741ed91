"""Mg I and Mg II photoionization tables (Mg III holds none), checked against their stated widths, end
pairs, tails, zero notches, stored-twice columns, shared and out-of-order columns, steps, thresholds and
ranges. The stated values are in tests/photoionization_mg_data.py; modelled columns are never asserted,
only the laws the data set is stated to follow."""

import math

import numpy as np
import pytest
from scipy import constants

from korvane import element
from photoionization_data import H_EV_S
from photoionization_mg_data import (MG_I_ANCHORS, MG_I_AT_THRESHOLD, MG_I_CATALOGUE, MG_I_EDGES, MG_I_EMPTY,
                                     MG_I_EXTREMES_1_21, MG_I_FIRST_DENSE, MG_I_NEIGHBOURS,
                                     MG_I_NEXT_AT_THRESHOLD, MG_I_NOTCH_TARGETS, MG_I_OFF_THRESHOLD, MG_I_SPIKES,
                                     MG_I_STORED_TWICE, MG_I_TAIL_TIES, MG_I_ZEROS, MG_II_EMPTY, MG_II_LEVEL_0,
                                     MG_II_LEVEL_39, MG_II_LEVELS, MG_II_S_LEVELS)

# The Rydberg frequency of magnesium: R_inf c reduced by the electron-to-nucleus mass ratio.
R_MG = constants.physical_constants["Rydberg constant times c in Hz"][0] / (
    1 + constants.m_e / (element.mg_ii.M() * constants.atomic_mass))


# Mg I


@pytest.fixture(scope="module")
def mg_i():
    return element.mg_i.sigma_vs_nu_K()


@pytest.fixture(scope="module")
def energies():
    return element.mg_i.E_K(), element.mg_i.I(), element.mg_ii.E_K()


def test_widths_ends_and_empty_levels(mg_i):
    assert len(mg_i) == 70
    assert [k for k, table in enumerate(mg_i) if table.shape[1] == 0] == MG_I_EMPTY
    for k, (N, tail, nu_first, nu_last, sigma_first, sigma_last) in MG_I_CATALOGUE.items():
        table = mg_i[k]
        assert table.shape == (2, N), k
        assert (table[0, 0], table[0, -1], table[1, 0], table[1, -1]) == (nu_first, nu_last, sigma_first, sigma_last), k
    assert sum(table.shape[1] for table in mg_i) == 53053
    assert min(t.shape[1] for t in mg_i if t.shape[1]) == mg_i[4].shape[1] == 701
    assert max(t.shape[1] for t in mg_i) == mg_i[63].shape[1] == 1629


def test_structure_indexes_the_list(mg_i):
    assert mg_i[int(element.mg_i.STRUCTURE.LS_Ne_3s_2S_6g)].shape == (2, 1171)
    assert mg_i[int(element.mg_i.STRUCTURE.LS_Ne_3s_2S_9g)].shape == (2, 1629)


def test_only_levels_1_to_3_share_a_table(mg_i):
    filled = [k for k in range(70) if mg_i[k].shape[1]]
    for a in filled:
        for b in filled:
            same = mg_i[a].shape == mg_i[b].shape and np.array_equal(mg_i[a], mg_i[b])
            assert same == (a == b or {a, b} <= {1, 2, 3}), (a, b)


def test_shared_pairs(mg_i):
    """No two levels share a pair but levels 1 to 3 and the last column of level 61, a copy of level 51's first."""
    owners = {}
    for k in MG_I_CATALOGUE:
        for pair in {(nu, s) for nu, s in mg_i[k].T if s > 0}:
            owners.setdefault(pair, set()).add(k)
    shared = {pair: levels for pair, levels in owners.items() if len(levels) > 1}
    assert all(levels == {1, 2, 3} for pair, levels in shared.items() if pair != (1.482423e16, 2.161e-23))
    assert owners[(1.482423e16, 2.161e-23)] == {51, 61}
    assert 1.049719e15 in mg_i[20][0] and 1.049719e15 in mg_i[21][0]


@pytest.mark.parametrize("level", sorted(MG_I_ANCHORS))
def test_tail_anchors_and_first_dense_columns(mg_i, level):
    column, nu, sigma = MG_I_ANCHORS[level]
    assert MG_I_CATALOGUE[level][1] == column + 1
    assert tuple(mg_i[level][:, column]) == (nu, sigma)
    if level in MG_I_FIRST_DENSE:
        column, nu, sigma = MG_I_FIRST_DENSE[level]
        assert tuple(mg_i[level][:, column]) == (nu, sigma)


def test_identical_levels_1_to_3_end_pairs(mg_i):
    # The five highest and five lowest frequencies of the shared table, as stated in ascending order.
    ascending = mg_i[1][:, ::-1]
    np.testing.assert_array_equal(ascending[:, -5:], [[2.001279e16, 2.041708e16, 2.082952e16, 2.125031e16, 2.167961e16],
                                                      [3.139e-21, 2.956e-21, 2.784e-21, 2.622e-21, 2.469e-21]])
    np.testing.assert_array_equal(ascending[:, :6], [[1.185961e15, 1.320254e15, 1.458484e15, 1.58185e15, 1.704144e15,
                                                      1.769958e15], [1.619e-17, 1.116e-17, 7.593e-18, 5.506e-18,
                                                                     4.263e-18, 4.04e-18]])
    assert ascending[0, 13] == 1.831751e15 and ascending[1, 13] == 1.698e-17


@pytest.mark.parametrize("level", sorted(MG_I_CATALOGUE))
def test_tail_law(mg_i, level):
    """Frequencies fall by e^-0.02 per column from the tail's last one, to within 2e-6 (1.4e-6 in levels 50
    to 53); the cross sections follow nu^-3 from the tail's last column, rounded to four digits
    (bit-identical), but at the two stored rounding ties."""
    nu, sigma = mg_i[level]
    tail = MG_I_CATALOGUE[level][1]
    anchor = tail - 1
    columns = np.arange(tail)
    rtol = 1.4e-6 if 50 <= level <= 53 else 2e-6
    np.testing.assert_allclose(nu[:tail], nu[anchor] * np.exp(0.02 * (anchor - columns)), rtol=rtol, atol=0)
    for c in range(anchor):
        if (level, c) not in MG_I_TAIL_TIES:
            assert sigma[c] == float(f"{sigma[anchor] * math.pow(nu[anchor] / nu[c], 3):.3e}"), c
    assert np.all(np.diff(sigma[:tail]) > 0)


@pytest.mark.parametrize("level", sorted(MG_I_CATALOGUE))
def test_order_zeros_and_stored_twice_columns(mg_i, level):
    nu, sigma = mg_i[level]
    N = nu.size
    zeros = list(np.flatnonzero(sigma == 0.0))
    expected = [c for z in MG_I_ZEROS.get(level, []) for c in (z, z + 1)]
    assert zeros == expected
    assert np.all(sigma[sigma != 0] > 0) and not np.isnan(mg_i[level]).any() and not np.signbit(sigma).any()
    for z in MG_I_ZEROS.get(level, []):
        # A notch: vertical drop at the upper edge, vertical rise at the lower one.
        assert nu[z - 1] == nu[z] > nu[z + 1] == nu[z + 2] and sigma[z - 1] > 0 and sigma[z + 2] > 0
    doubled = [c for c in range(N - 1) if np.array_equal(mg_i[level][:, c], mg_i[level][:, c + 1]) and sigma[c] > 0]
    assert doubled == ([MG_I_STORED_TWICE[level]] if level in MG_I_STORED_TWICE else [])
    if level in MG_I_STORED_TWICE:
        assert MG_I_STORED_TWICE[level] + 2 == MG_I_ZEROS[level][0]
    # Row 0 falls strictly but at the notch edges and the stored-twice column; levels 61 and 63 step
    # back above column 0 in their last column.
    allowed = {c for z in MG_I_ZEROS.get(level, []) for c in (z, z + 2)} | {c + 1 for c in doubled}
    steps = {c for c in range(1, N) if not nu[c] < nu[c - 1]}
    if level in (61, 63):
        assert nu[-1] > nu[0] and steps - allowed == {N - 1}
        assert np.argmin(nu) == N - 2
    else:
        assert steps == allowed
        assert np.all(np.diff(nu) <= 0)


@pytest.mark.parametrize("level", sorted(MG_I_CATALOGUE))
def test_digits(mg_i, level):
    nu, sigma = mg_i[level]
    assert all(float(f"{v:.6e}") == v for v in nu) and all(float(f"{v:.3e}") == v for v in sigma)


@pytest.mark.parametrize("level", sorted(MG_I_FIRST_DENSE))
def test_neighbouring_frequencies_of_levels_21_to_38_differ_by_8_units(mg_i, level):
    nu = mg_i[level][0]
    unit = 10.0 ** (np.floor(np.log10(nu[1:])) - 6)
    step = nu[:-1] - nu[1:]
    assert np.all((step == 0) | (step >= 8 * unit * (1 - 1e-12)))


@pytest.mark.parametrize("level", sorted(MG_I_EDGES))
def test_notch_edges(mg_i, level):
    nu = mg_i[level][0]
    assert [v for z in MG_I_ZEROS[level] for v in (nu[z], nu[z + 1])] == MG_I_EDGES[level]


def test_touching_notches(mg_i):
    nu, sigma = mg_i[38]
    assert list(nu[90:93]) == [2841633000000000.0] * 3 and list(sigma[90:93]) == [0.0, 3.443e-21, 0.0]
    assert MG_I_ZEROS[37][0] + 3 == MG_I_ZEROS[37][1] - 1  # the first notch's last column is followed by the second's first


@pytest.mark.parametrize("level", sorted(MG_I_ZEROS))
def test_notch_lower_edges_lie_below_mg_ii_thresholds(mg_i, energies, level):
    E_K, I, E_ii = energies
    nu = mg_i[level][0]
    lower = np.array([nu[z + 1] for z in MG_I_ZEROS[level]])
    targets = MG_I_NOTCH_TARGETS[len(MG_I_ZEROS[level])]
    below = E_ii[targets] - (H_EV_S * lower + E_K[level] - I)
    assert np.all((0.134 <= below) & (below <= 0.148)), below


def test_notch_lower_edges_agree_between_levels(mg_i, energies):
    """The lower edges lie at the same seven energies above the limit in every level, to within 11 meV."""
    E_K, I, _ = energies
    by_target = {}
    for level, zeros in MG_I_ZEROS.items():
        for z, j in zip(zeros, MG_I_NOTCH_TARGETS[len(zeros)]):
            by_target.setdefault(j, []).append(H_EV_S * mg_i[level][0][z + 1] + E_K[level] - I)
    assert all(max(v) - min(v) <= 0.011 for v in by_target.values())
    assert len(by_target[7]) == 14


@pytest.mark.parametrize("level", sorted(MG_I_EXTREMES_1_21))
def test_extremes_of_levels_1_to_21(mg_i, level):
    nu, sigma = mg_i[level]
    smallest, largest, nu_largest = MG_I_EXTREMES_1_21[level]
    assert sigma.min() == smallest and sigma.max() == largest
    assert np.count_nonzero(sigma == largest) == 1 and nu[np.argmax(sigma)] == nu_largest
    assert sigma[0] < sigma[-1] and np.argmax(sigma) != nu.size - 1
    if level not in (1, 2, 3):
        assert 9.864675e14 <= nu_largest <= 1.275109e15
    # The step from the lowest frequency to the next exceeds 1.0e13 s-1; the smallest step lies between
    # 7.0e9 and 4.3e10 s-1.
    assert nu[-2] - nu[-1] > 1.0e13
    assert 7.0e9 <= np.min(nu[:-1] - nu[1:]) <= 4.3e10


@pytest.mark.parametrize("level", sorted(MG_I_SPIKES))
def test_single_point_dips(mg_i, level):
    nu, sigma = mg_i[level]
    frequency, value, below, above = MG_I_SPIKES[level]
    c = int(np.flatnonzero(nu == frequency)[0])
    assert (sigma[c], sigma[c + 1], sigma[c - 1]) == (value, below, above)


@pytest.mark.parametrize("level, pairs", MG_I_NEIGHBOURS)
def test_stated_neighbours(mg_i, level, pairs):
    table = mg_i[level]
    c = int(np.flatnonzero(table[0] == pairs[0][0])[0])
    assert [tuple(p) for p in table[:, c:c + len(pairs)].T] == pairs


def test_stated_courses(mg_i):
    # Level 18: the largest value is a single-column peak between 3.507e-15 and 3.716e-15.
    c = int(np.argmax(mg_i[18][1]))
    assert sorted(mg_i[18][1][[c - 1, c + 1]]) == [3.507e-15, 3.716e-15]
    # Level 4 rises from its lowest frequency to its largest value with one dip on the way.
    sigma = mg_i[4][1][694:][::-1]
    assert list(np.flatnonzero(np.diff(sigma) < 0)) == [4] and sigma[5] == 7.688e-17 and sigma[6] == 4.432e-16
    # Level 19 falls by more than three orders of magnitude over the seven steps above its lowest frequency.
    assert mg_i[19][1][-1] / mg_i[19][1][-8] > 1e3
    assert 3.522e-18 in mg_i[19][1][mg_i[19][0] == 6.509968e14]
    # Level 53 grows at every column from column 1101 to the last.
    assert np.all(np.diff(mg_i[53][1][1101:]) > 0)
    # Level 60: the columns 604 to 609 all exceed 4.5e-15 around the maximum at column 607.
    assert np.all(mg_i[60][1][604:610] > 4.5e-15) and np.argmax(mg_i[60][1]) == 607


@pytest.mark.parametrize("level", [21, 22, 23, 24, 25, 27, 28, 29, 30, 31, 32, 33, 34, 36, 37, 38, 50, 51, 52, 53,
                                   58, 60, 61, 63])
def test_largest_cross_section_is_unique(mg_i, level):
    sigma = mg_i[level][1]
    assert np.count_nonzero(sigma == sigma.max()) == 1


def test_value_ranges(mg_i):
    nu = np.concatenate([t[0] for t in mg_i])
    sigma = np.concatenate([t[1] for t in mg_i])
    assert nu.min() == 40670170000000.0 == mg_i[53][0, -1] and nu.max() == 3.706485e16 == mg_i[0][0, 0]
    assert sigma.max() == 1.953e-13 == mg_i[42][1].max() and np.count_nonzero(sigma == 1.953e-13) == 1
    assert sigma[sigma > 0].min() == 3.827e-27 == mg_i[63][1, 1534]
    assert np.count_nonzero(sigma == 0.0) == 400
    # Column 0 lies at photon energies of 55 to 153 eV (to the stated digits).
    first = np.array([mg_i[k][0, 0] for k in MG_I_CATALOGUE]) * H_EV_S
    assert round(first.min()) == 55 and round(first.max()) == 153


def test_threshold_relations(mg_i, energies):
    """E' = h nu + E_k - I at the lowest frequencies, as the catalogue groups the levels; the stated bounds
    in meV hold to their last digit (levels 25 and 10 lie 45.85 and 124.06 meV below)."""
    E_K, I, _ = energies
    def above(level, nu):
        return H_EV_S * nu + E_K[level] - I
    for level in MG_I_AT_THRESHOLD:
        assert abs(above(level, mg_i[level][0].min())) < 0.002, level
    for level in MG_I_NEXT_AT_THRESHOLD:
        nu = np.sort(mg_i[level][0])
        assert abs(above(level, nu[1])) < 0.002 and -0.04585 <= above(level, nu[0]) <= -0.04345, level
    for level in MG_I_OFF_THRESHOLD:
        nu = mg_i[level][0]
        assert np.all(np.abs(above(level, nu)) >= 0.002), level
        lowest = above(level, nu.min())
        assert (0.0023 <= lowest < 0.0024) if level == 18 else (-0.1245 <= lowest <= -0.0145), level


@pytest.mark.parametrize("level", [21, 22, 23, 25, 27, 28, 29, 30, 31, 32, 33, 34, 36, 37, 38])
def test_cross_section_rises_towards_the_threshold(mg_i, energies, level):
    """In levels 21 to 38 but 24 the cross section rises towards the threshold over at least its last 0.37 eV."""
    E_K, I, _ = energies
    nu, sigma = mg_i[level]
    near = H_EV_S * nu + E_K[level] - I <= 0.37
    assert np.all(np.diff(sigma[near]) > 0)


@pytest.mark.parametrize("level", sorted(MG_I_FIRST_DENSE))
def test_sparse_end(mg_i, energies, level):
    """Levels 21 to 38 end in a sparse run of 13 to 30 columns, neighbours a factor of 1.02 to 1.94 apart,
    that begins 1.8 to 2.8 eV above the threshold."""
    E_K, I, _ = energies
    nu = mg_i[level][0]
    ratio = nu[:-1] / nu[1:]
    run = len(ratio) - np.flatnonzero(ratio < 1.02)[-1] - 1
    assert 13 <= run <= 30 and ratio[-run:].max() <= 1.94
    assert 1.8 <= H_EV_S * nu[-run - 1] + E_K[level] - I <= 2.8


# Mg II


@pytest.fixture(scope="module")
def mg_ii():
    return element.mg_ii.sigma_vs_nu_K()


def thresholds():
    return (element.mg_ii.I() - element.mg_ii.E_K()) / H_EV_S


def test_frame_widths_ends_and_largest_values(mg_ii):
    assert [k for k, table in enumerate(mg_ii) if table.shape[1] == 0] == MG_II_EMPTY
    for k, (N, nu_first, nu_last, sigma_first, sigma_largest, sigma_last, runs) in MG_II_LEVELS.items():
        nu, sigma = mg_ii[k]
        assert mg_ii[k].shape == (2, N) and sum(count for count, _ in runs) == N - 1, k
        assert (nu[0], nu[-1], sigma[0], sigma.max(), sigma[-1]) == (
            nu_first, nu_last, sigma_first, sigma_largest, sigma_last), k
    assert sum(table.shape[1] for table in mg_ii) == 803
    assert mg_ii[int(element.mg_ii.STRUCTURE.LS_Ne_3d_2D)].shape == (2, 30)
    assert mg_ii[int(element.mg_ii.STRUCTURE.LS_Ne_10f_2Fo)].shape == (2, 11)


@pytest.mark.parametrize("k, row", [(0, MG_II_LEVEL_0), (39, MG_II_LEVEL_39)])
def test_levels_in_full(mg_ii, k, row):
    np.testing.assert_array_equal(mg_ii[k], np.array(row))


@pytest.mark.parametrize("k", sorted(MG_II_LEVELS))
def test_frequencies_fall_by_runs_of_fixed_photon_energy_steps(mg_ii, k):
    nu = mg_ii[k][0]
    steps = np.concatenate([[step] * count for count, step in MG_II_LEVELS[k][6]])
    # Both neighbours are six-digit decimals: each within half a unit of its sixth digit.
    assert np.all(np.abs(nu[:-1] - nu[1:] - steps * R_MG) <= 1e-5 * nu[:-1])


def test_threshold_relation(mg_ii):
    threshold = thresholds()
    last = np.array([mg_ii[k][0, -1] / threshold[k] for k in MG_II_LEVELS])
    assert round(last.min(), 3) == 0.800 and last.argmin() == list(MG_II_LEVELS).index(39)
    assert round(last.max(), 3) == 0.997 and last.argmax() == list(MG_II_LEVELS).index(21)
    assert np.all(last < 1)
    for k, (N, *_, runs) in MG_II_LEVELS.items():
        before = mg_ii[k][0, -2 if runs[-1][1] == 0.008 else -1] / threshold[k] - 1
        if k in (0, 1):
            assert round(-before * 100, 2) == {0: 1.14, 1: 1.07}[k]
        else:
            assert abs(before) <= 0.0082, k
    assert round(1 - mg_ii[39][0, -2] / threshold[39], 5) == 0.00007


@pytest.mark.parametrize("k", sorted(MG_II_LEVELS))
def test_shape_of_cross_sections(mg_ii, k):
    sigma = mg_ii[k][1]
    rises = np.diff(sigma)
    if k == 1:  # up to column 6, level to 7, down to 16, up to the largest value at the end
        assert np.all(rises[:6] > 0) and rises[6] == 0 and np.all(rises[7:16] < 0) and np.all(rises[16:] > 0)
    elif k in MG_II_S_LEVELS:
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
    filled = [mg_ii[k] for k in MG_II_LEVELS]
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
    for a in MG_II_LEVELS:
        for b in MG_II_LEVELS:
            if a < b and (a, b) != (4, 5):
                for row in (0, 1):
                    assert not (mg_ii[a].shape == mg_ii[b].shape and np.array_equal(mg_ii[a][row], mg_ii[b][row]))
