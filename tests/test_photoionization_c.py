"""C I and C II photoionization tables checked against their stated widths, end pairs, shared tables,
the laws of the geometric heads and high-frequency tails, peaks, windows of zero cross section and gap
markers, low-frequency steps and thresholds, and the totals of the whole C I table. The stated values are
in tests/photoionization_c_data.py; modelled columns are never asserted, only the laws the data sets are
stated to follow."""

import math

import numpy as np
import pytest

from korvane import element
from photoionization_c_data import (C_I_ABOVE_LAST_SINGLET, C_I_ABOVE_LAST_TRIPLET, C_I_BANDS_123_144,
                                    C_I_BANDS_145_153_SINGLET, C_I_BANDS_145_153_TRIPLET, C_I_EMPTY, C_I_ENTRIES,
                                    C_I_EQUAL_NEIGHBOURS, C_I_FILLED, C_I_GROUP, C_I_HEAD, C_I_LEVELS,
                                    C_I_LEVELS_123_144, C_I_LOW_END, C_I_LOW_END_SEVEN, C_I_LOW_END_STEPS,
                                    C_I_NOTCH_ENERGIES_SINGLET, C_I_NOTCH_ENERGIES_TRIPLET, C_I_RISING, C_I_RUNS,
                                    C_I_SEAM_1_0059, C_I_SHARED, C_I_TABLES, C_I_TERMS, C_I_THRESHOLD_EV,
                                    C_I_THRESHOLD_GROUPS, C_I_THRESHOLDS_BY_LEVEL, C_I_WINDOWS, C_I_ZERO_COLUMNS,
                                    C_II, C_II_44, C_II_DOUBLED, C_II_EMPTY, C_II_EMPTY_SEGMENT, C_II_FIRST_GAP,
                                    C_II_SHARED, C_II_ZEROS, E02)
from photoionization_data import H_EV_S


# C I, levels 0 to 75 (2s2 2p2 to 2s2 2p 5p): geometric heads, peaks and threshold ends


@pytest.fixture(scope="module")
def tables():
    return element.c_i.sigma_vs_nu_K()


@pytest.fixture(scope="module")
def energies():
    return element.c_i.I(), element.c_i.E_K()


def decimal(value, digits):
    return float(f"{value:.{digits - 1}e}") == value


def unit(value, digits):
    return 10.0 ** (math.floor(math.log10(value)) - digits + 1)


def test_widths_ends_empty_levels_and_shares(tables):
    assert len(tables) == 158
    assert [k for k in range(76) if tables[k].shape[1] == 0] == [k for k in C_I_EMPTY if k < 76]
    for k in C_I_FILLED:
        N, _, nu_first, nu_last, sigma_first, sigma_last, _ = C_I_TABLES[C_I_GROUP[k][0]]
        t = tables[k]
        assert t.shape == (2, N) and (t[0, 0], t[0, -1], t[1, 0], t[1, -1]) == (nu_first, nu_last, sigma_first, sigma_last)
    for a in C_I_FILLED:
        for b in C_I_FILLED:
            same_rows = [np.array_equal(tables[a][r], tables[b][r]) if tables[a].shape == tables[b].shape else False
                         for r in (0, 1)]
            assert same_rows == [b in C_I_GROUP[a]] * 2, (a, b)  # no two tables share one row or both


@pytest.mark.parametrize("level, run", C_I_RUNS)
def test_stated_runs_of_neighbours(tables, level, run):
    nu, sigma = tables[level]
    c = int(np.flatnonzero(nu == run[0][0])[0])
    assert [f for f, _ in run] == list(nu[c:c + len(run)])
    assert all(s is None or s == sigma[c + q] for q, (_, s) in enumerate(run))


@pytest.mark.parametrize("level", C_I_FILLED)
def test_order_digits_and_range(tables, level):
    nu, sigma = tables[level]
    allowed = {0: {13, 22}, 5: {128}}.get(C_I_GROUP[level][0], set())
    assert {c for c in range(1, nu.size) if not nu[c] < nu[c - 1]} == allowed
    assert all(decimal(v, 6) for v in nu) and all(decimal(v, 3) for v in sigma)
    assert np.all(np.fmod(nu, 1e9) == 0)  # whole multiples of 1e9 s-1
    assert np.all(np.isfinite(sigma)) and sigma.min() >= 5.77e-23 and sigma.max() <= 4.06e-14
    if level > 5:
        assert 2.44652e16 <= nu[0] <= 3.02605e16 and nu[-1] == nu.min() >= 5.13527e13


def test_ground_term_and_level_5(tables):
    nu, sigma = tables[0]
    assert list(nu[12:14]) == [7.29768e16] * 2 and list(sigma[12:14]) == [9.3e-19] * 2
    nu, sigma = tables[5]
    assert np.all(np.diff(nu[:128]) < 0) and 7.89e-20 <= sigma[:128].min() and sigma[:128].max() <= 1.95e-17
    assert (nu[-1], sigma[-1]) == (2.44693e16, 6.47e-23) and nu[:128].min() == 3.02514e15


@pytest.mark.parametrize("level", [k for k in C_I_TERMS if 10 <= k <= 39])
def test_heads_seams_and_peaks_of_levels_10_to_39(tables, level):
    N, G, *_, (peak, at) = C_I_TABLES[level]
    nu, sigma = tables[level]
    # Head: a grid of ratio e^0.02 to 8.4e-6, sigma nu^3 within 0.7 % of its last value, exponent -3 to 6e-4.
    ratios = nu[:G - 1] / nu[1:G]
    assert np.all(np.abs(ratios / E02 - 1.0) <= 8.4e-6)
    s3 = sigma[:G] * nu[:G] ** 3
    assert np.all(np.abs(s3 / s3[-1] - 1.0) <= 0.007)
    assert abs(np.polyfit(np.log(nu[:G]), np.log(sigma[:G]), 1)[0] + 3.0) <= 6e-4
    # Seam: the first column after the head lies 1.5 % to 26 % below the head's inverse cube.
    line = s3[-1] / nu[G] ** 3
    assert 0.74 <= sigma[G] / line <= 0.985
    step = nu[G - 1] / nu[G]
    if level in C_I_SEAM_1_0059:
        assert step == pytest.approx(1.0059, abs=5e-5) and nu[G] / nu[G + 1] < 1.0059
    else:
        assert 1.02 <= step <= 1.07 and 1.59e14 <= nu[G - 1] - nu[G] <= 3.56e14
    assert np.all(nu[G:-1] / nu[G + 1:] <= 1.57)
    # The smallest value in column 0; the largest a narrow peak, 24 to 732 times the larger end.
    assert sigma.argmin() == 0 and np.count_nonzero(sigma == sigma[0]) == 1
    assert sigma.max() == peak and np.count_nonzero(sigma == peak) == 1 and nu[sigma.argmax()] == at
    if level != 38:  # level 38 has two more stated peaks above half of its largest, 2.3e15 and 3.40372e15
        wide = np.flatnonzero(sigma > peak / 2)
        assert wide.size <= 4 and np.all(np.abs(nu[wide] / at - 1.0) <= 0.005)
    assert 23.9 <= peak / max(sigma[0], sigma[-1]) <= 732.5  # '24 to 732', to the digits given
    if level not in C_I_EQUAL_NEIGHBOURS:
        assert 1 <= np.count_nonzero(sigma[1:] == sigma[:-1]) <= 14


@pytest.mark.parametrize("level", [k for k in C_I_TERMS if 42 <= k <= 75])
def test_heads_peaks_and_ends_of_levels_42_to_75(tables, level):
    *_, (peak, at) = C_I_TABLES[level]
    nu, sigma = tables[level]
    # Head: 72 to 78 columns on nu_0 e^(-0.02 i) to a unit of the sixth digit, ending between 5.32981e15
    # and 6.64506e15, with sigma nu^3 one constant to a unit of the third digit of sigma.
    i = np.arange(nu.size)
    law = nu[0] * np.exp(-0.02 * i)
    on = np.abs(nu - law) <= np.array([unit(v, 6) for v in law])
    G = int(np.argmin(on))
    assert 72 <= G <= 78 and 5.32981e15 <= nu[G - 1] <= 6.64506e15
    u = np.array([unit(v, 3) for v in sigma[:G]])  # the stated heads hold to a unit, not to half of one
    assert np.max((sigma[:G] - u) * nu[:G] ** 3) <= np.min((sigma[:G] + u) * nu[:G] ** 3)  # one constant
    # The largest value: one point above both neighbours, at its stated frequency.
    c = int(sigma.argmax())
    assert sigma[c] == peak and nu[c] == at and sigma[c - 1] < peak > sigma[c + 1]
    assert np.count_nonzero(sigma == peak) == 1 and 0 < c < nu.size - 1
    assert np.all(nu[:-1] / nu[1:] <= 1.7202)
    if level != 47:  # the common last step of the threshold end
        assert nu[-2] - nu[-1] == pytest.approx(3.0102e13, abs=unit(nu[-2], 6))


def test_level_38(tables):
    nu, sigma = tables[38]
    k = np.arange(78)
    up = [30, 37, 53, 54, 56, 57, 59, 67, 71, 72, 73, 74, 76, 77]
    law = np.array([float(f"{2.79257e16 * math.exp(-0.02 * q):.5e}") for q in k])
    law[up] = [float(f"{v + unit(v, 6):.5e}") for v in law[up]]
    np.testing.assert_array_equal(nu[:78], law)
    s3 = sigma[:78] * nu[:78] ** 3
    assert np.all((9.208e28 <= s3) & (s3 <= 9.297e28))
    assert np.all(np.abs(sigma[:78] - 4.25e-21 * (2.79257e16 / nu[:78]) ** 3) <= [unit(v, 3) for v in sigma[:78]])
    assert np.all(np.diff(sigma[:79]) > 0) and sigma[78] < 5.08e-19
    # Stretches: dense 78-1158, coarse 1159-1188, the widest gap between them.
    dense, coarse = nu[78:1159], nu[1158:]
    assert np.all((dense[:-1] / dense[1:] >= 1.0000079) & (dense[:-1] / dense[1:] <= 1.0625))
    assert np.min(dense[:-1] - dense[1:]) == pytest.approx(3e10, abs=1)  # "steps as small as 3e10"
    assert np.all((coarse[1:-1] / coarse[2:] >= 1.0124) & (coarse[1:-1] / coarse[2:] <= 1.147))
    assert (nu[:-1] / nu[1:]).argmax() == 1158 and np.all(coarse[1:-1] - coarse[2:] >= 1.3e13)
    assert nu[1187] - nu[1188] == tables[39][0, 1269] - tables[39][0, 1270]
    # Equal neighbours only at the three stated pairs; 1e-16 or more only in the three groups.
    assert list(nu[np.flatnonzero(sigma[1:] == sigma[:-1])]) == [5.24675e15, 4.87947e15, 3.09144e15]
    high = nu[sigma >= 1e-16]
    assert np.all(((3.39655e15 <= high) & (high <= 3.42055e15)) | np.isin(high, [2.97437e15, 2.97805e15, 2.3e15, 2.30342e15]))
    assert np.all(np.isin([3.39655e15, 3.42055e15, 2.30342e15], high))
    # The two series of peaks below the edge.
    for f, low, top in [(4.02125e15, 0, 4.28e-17), (4.24679e15, 0, 4.28e-17), (3.73572e15, 3.04e-18, 4.03e-18),
                        (3.79446e15, 3.04e-18, 4.03e-18)]:
        c = int(np.flatnonzero(nu == f)[0])
        assert low <= sigma[c] <= top and sigma[c - 1] < sigma[c] > sigma[c + 1]


def test_levels_39_to_41(tables):
    nu, sigma = tables[39]
    i = np.arange(77)
    assert np.all(np.abs(nu[:77] - 2.66115e16 * np.exp(-0.02 * i)) <= 2 * np.array([unit(v, 6) for v in nu[:77]]))
    s3 = sigma[:77] * nu[:77] ** 3
    assert s3.max() / s3.min() < 1.01 and np.all(np.diff(sigma[:79]) > 0)
    assert np.all(np.abs(sigma[:77] - 4.48e-21 * (2.66115e16 / nu[:77]) ** 3) <= [unit(v, 3) for v in sigma[:77]])
    assert np.all(nu[1261:-1] - nu[1262:] >= 2.5e13)
    assert sigma[79] < sigma[78]  # the first local maximum tops the rising head
    assert list(np.flatnonzero(sigma > 1e-16)) == [859, 860, 861, 862, 983, 984, 985]
    assert np.all(np.diff(sigma[1260:]) > 0)
    shares = 100 * (nu[1260:-1] / nu[1261:] - 1)
    np.testing.assert_allclose(shares, [30, 22, 13, 10, 5.6, 6.2, 6.8, 7.6, 8.6, 9.8], atol=0.2)  # "about"
    np.testing.assert_allclose(np.diff(nu[1264:]) / -1e13, [2.52, 2.61, 2.70, 2.80, 2.90, 3.01], atol=0.006)
    steps = nu[78:1260] / nu[79:1261]
    assert nu[78 + steps.argmax()] == 1.76761e15 and np.min(nu[76:1270] - nu[77:]) == pytest.approx(4e10, abs=1)


def test_level_42(tables):
    nu, sigma = tables[42]
    i = np.arange(75)
    assert np.all(np.abs(nu[:75] - 2.55314e16 * np.exp(-0.02 * i)) <= np.array([unit(v, 6) for v in nu[:75]]))
    s3 = sigma[:75] * nu[:75] ** 3
    assert s3.max() / s3.min() < 1.01 and np.all(np.diff(sigma[:76]) > 0) and sigma[76] < sigma[75]
    assert list(np.flatnonzero(sigma >= 1e-16)) == [655, 656, 657, 789, 790, 995, 996]
    assert sigma.argmin() == 1055 and np.all(np.diff(sigma[1129:]) > 0)
    assert {sigma[1044], sigma[1046]} == {2.76e-19, 6.07e-19} and {sigma[1054], sigma[1056]} == {2.85e-19, 6.1e-19}
    shares = 100 * (nu[1134:-1] / nu[1135:] - 1)
    assert np.all(np.diff(shares) > 0) and shares[0] == pytest.approx(6.3, abs=0.05) and shares[-1] == pytest.approx(10, abs=0.05)
    assert nu[74] - nu[-1] == tables[39][0, 76] - tables[39][0, -1]
    np.testing.assert_allclose(nu[-7:], tables[39][0, -7:] - 8.33e12, atol=1e9)
    steps = nu[75:1139] / nu[76:]
    assert nu[75 + steps.argmax()] == 1.88778e15 and np.min(nu[:-1] - nu[1:]) == pytest.approx(4e10, abs=1)
    # Stated frequencies of this grid 8.33e12 s-1 below stated ones of the 4p 3D grid.
    for here, there in [(74, 76), (656, 859), (789, 984), (1133, 1264), (1139, 1270)]:
        assert tables[39][0, there] - nu[here] == pytest.approx(8.33e12, abs=1e9)
    assert 1.52208e15 - 1.51375e15 == pytest.approx(8.33e12, abs=1e9) and 1.52208e15 in tables[39][0]


def test_level_47_falls_at_its_threshold(tables):
    sigma = tables[47][1]
    assert sigma[-1] < sigma[-2]


@pytest.mark.parametrize("levels, low, high, eV", C_I_THRESHOLD_GROUPS)
def test_thresholds_of_the_level_energies(tables, energies, levels, low, high, eV):
    I, E = energies
    for k in levels:
        binding, photon = I - E[k], H_EV_S * tables[k][0].min()
        assert low <= 100 * (photon / binding - 1) <= high, k
        if eV is not None:
            assert eV[0] <= photon - binding <= eV[1], k


def test_threshold_statements_in_detail(tables, energies):
    I, E = energies
    assert (I - E[38]) / H_EV_S == pytest.approx(3.0751e14, abs=5e9)
    assert (I - E[42]) / H_EV_S == pytest.approx(2.91e14, abs=5e11)
    assert float(f"{(I - E[70]) / H_EV_S:.4e}") == float(f"{1.75654e14:.4e}")  # five digits
    # Level 47: the last frequency below the threshold, the one before above it.
    nu = tables[47][0]
    assert H_EV_S * nu[-1] < I - E[47] < H_EV_S * nu[-2]
    # The levels of one table have different energies.
    for group in C_I_SHARED:
        assert len({E[k] for k in group}) == len(group)


# C I, levels 76 to 157 (2s2 2p 5d to 9s): tails, repeated columns and windows of zero cross section


def entry(k):
    return C_I_ENTRIES[C_I_HEAD.get(k, k)]


def windows(table):
    """The first zero column of each window."""
    zeros = np.flatnonzero(table[1] == 0.0)
    return [int(c) for c in zeros[::2]]


def percent_above_threshold(table, k, energies):
    I, E = energies
    return (H_EV_S * table[0, -1] - (I - E[k])) / (I - E[k]) * 100.0


def test_frame_and_empty_levels(tables):
    assert len(tables) == 158
    for k in C_I_EMPTY:
        assert tables[k].shape == (2, 0), k
    for k in C_I_LEVELS:
        assert tables[k].shape[1] > 0 and not tables[k].flags.writeable, k


@pytest.mark.parametrize("level", C_I_LEVELS)
def test_width_ends_and_largest(tables, level):
    N, nu_0, sigma_0, nu_last, sigma_last, _, _, _, largest = entry(level)
    nu, sigma = tables[level]
    assert tables[level].shape == (2, N)
    assert (nu[0], sigma[0], nu[-1], sigma[-1]) == (nu_0, sigma_0, nu_last, sigma_last)
    assert nu.max() == nu[0] and nu.min() == nu[-1]
    if largest is not None:
        column, value, frequency = largest
        assert sigma.max() == value and list(np.flatnonzero(sigma == value)) == [column]
        if frequency is not None:
            assert nu[column] == frequency


def test_shared_terms(tables):
    filled = [k for k in range(158) if tables[k].shape[1]]
    for a in C_I_LEVELS:
        for b in filled:
            same = tables[a].shape == tables[b].shape and np.array_equal(tables[a], tables[b])
            assert same == (C_I_HEAD.get(a, a) == C_I_HEAD.get(b, b)), (a, b)
            if not same and tables[a].shape == tables[b].shape:
                # Different terms share neither row.
                assert not np.array_equal(tables[a][0], tables[b][0]) and not np.array_equal(tables[a][1], tables[b][1])


def test_tables_of_their_own_share_no_pair(tables):
    # The 6d and 7s singlets and 6d 3Po share no pair with any other entry.
    others = np.concatenate([tables[k] for k in range(158) if k not in (108, 109, 111, 112)], axis=1).T
    other_pairs = set(map(tuple, others))
    for k in (108, 109, 111, 112):
        assert not other_pairs & set(map(tuple, tables[k].T)), k


@pytest.mark.parametrize("level", C_I_LEVELS)
def test_layout(tables, level):
    N, _, _, _, _, g, repeated, count, _ = entry(level)
    nu, sigma = tables[level]
    head = C_I_HEAD.get(level, level)
    # Zeros only in windows: pairs of columns between two data points, at their frequencies.
    starts = windows(tables[level])
    zeros = np.flatnonzero(sigma == 0.0)
    assert list(zeros) == [c + i for c in starts for i in (0, 1)] and len(starts) == count
    assert np.all(sigma[sigma != 0.0] > 0.0) and not np.any(np.signbit(sigma))
    for c in starts:
        assert nu[c] == nu[c - 1] > nu[c + 1] == nu[c + 2] and sigma[c - 1] > 0 and sigma[c + 2] > 0
    if head in C_I_ZERO_COLUMNS:
        assert starts == C_I_ZERO_COLUMNS[head]
    if head in C_I_WINDOWS:
        stated = C_I_WINDOWS[head]
        assert [(nu[c - 1], nu[c + 2]) for c in starts] == [(w[1], w[2]) for w in stated]
        for c, w in zip(starts, stated):
            if w[0] is not None:
                assert c == w[0]
            if len(w) == 5:
                assert (sigma[c - 1], sigma[c + 2]) == (w[3], w[4])
    if starts:
        assert starts[0] == repeated + 1 and 77 <= starts[0] <= 80 and N - starts[-1] - 2 >= 39
    # One repeated column, before the first window; elsewhere the frequency falls strictly (but for the stray
    # column 759 of level 152, which stands below both its neighbours).
    copies = [c for c in range(1, N) if nu[c] == nu[c - 1] and sigma[c] == sigma[c - 1]]
    assert copies == ([repeated] if repeated else [])
    joints = {repeated} | {c for c in starts} | {c + 2 for c in starts}
    stray = {760} if level == 152 else set()
    assert [c for c in range(1, N) if not nu[c] < nu[c - 1]] == sorted((joints - {None}) | stray)
    # The data set's precision.
    assert all(float(f"{v:.5e}") == v for v in nu) and all(float(f"{v:.2e}") == v for v in sigma)


@pytest.mark.parametrize("level", C_I_LEVELS)
def test_high_frequency_tail(tables, level):
    """Columns 0 to g on the grid nu_0 e^(-0.02 j) (to 6 parts in a million; 5 from level 144 on) with the
    cross section rising strictly, as sigma_0 e^(0.06 j) to within the published tolerance: 1 % for levels 113-120,
    0.6 % for levels 121-143, 0.5 % from 144 on, two units of the third digit for levels 107-112."""
    _, _, _, _, _, g, _, _, _ = entry(level)
    nu, sigma = tables[level]
    j = np.arange(g + 1)
    grid = nu[0] * np.exp(-0.02 * j)
    np.testing.assert_allclose(nu[:g + 1], grid, rtol=5e-6 if level >= 144 else 6e-6, atol=0)
    assert np.all(np.diff(sigma[:g + 1]) > 0)
    law = sigma[0] * np.exp(0.06 * j)
    if level in (107, 108, 109, 111, 112):
        assert np.all(np.abs(sigma[:g + 1] - law) <= 2 * 10.0 ** (np.floor(np.log10(law)) - 2) * (1 + 1e-9))
    elif level >= 113:
        rtol = 1e-2 if level <= 120 or level == 122 or level == 127 else 6e-3 if level <= 143 else 5e-3
        np.testing.assert_allclose(sigma[:g + 1], law, rtol=rtol, atol=0)
    # Where the tail ends before the repeated column, the next column is off its grid.
    if g < 77:
        assert abs(nu[g + 1] / (nu[0] * np.exp(-0.02 * (g + 1))) - 1) > 6e-6


def test_low_frequency_steps(tables):
    """The last steps lie at the published distances (about, to three digits: within 5e9 s-1 of the rounded
    value), equal across the tables to within 3e9 s-1 (1e9 s-1 for the tables of levels 111-127)."""
    def steps(k, count):
        nu = tables[k][0]
        return np.diff(nu[::-1])[:count]

    for k, count in C_I_LOW_END.items():
        np.testing.assert_allclose(steps(k, count), C_I_LOW_END_STEPS[:count], rtol=0, atol=5e10 + 5e9)
    for count, levels, spread in ((12, [k for k, m in C_I_LOW_END.items() if m == 12], 3e9),
                                  (6, C_I_LOW_END_SEVEN, 1e9)):
        all_steps = np.array([steps(k, count) for k in levels])
        assert np.all(all_steps.max(axis=0) - all_steps.min(axis=0) <= spread)
    np.testing.assert_allclose(steps(118, 2), [4.64e13, 8.40e13], rtol=0, atol=5e10 + 5e9)


@pytest.mark.parametrize("level", sorted(C_I_RISING))
def test_final_rise(tables, level):
    sigma = tables[level][1]
    assert np.all(np.diff(sigma[C_I_RISING[level]:]) > 0)


@pytest.mark.parametrize("level", sorted(C_I_THRESHOLDS_BY_LEVEL))
def test_lowest_frequency_against_threshold(tables, energies, level):
    """The level energies honour the thresholds: h nu_last - (I - E_K) in per cent of I - E_K."""
    low, high = C_I_THRESHOLDS_BY_LEVEL[level]
    assert low <= percent_above_threshold(tables[level], level, energies) <= high
    I, E = energies
    excess = H_EV_S * tables[level][0, -1] - (I - E[level])
    if level in C_I_LEVELS_123_144:
        assert excess <= 0.009
    if level in C_I_THRESHOLD_EV:
        assert abs(excess - C_I_THRESHOLD_EV[level]) <= 5e-5


def test_windows_at_common_total_energies(tables, energies):
    """In the tables of levels 87-107 the lower edges of the windows lie at common total energies h nu_b + E_K,
    each within 0.05 eV across the tables and of its published value (to one decimal)."""
    _, E = energies
    for stated, count in ((C_I_NOTCH_ENERGIES_SINGLET, 7), (C_I_NOTCH_ENERGIES_TRIPLET, 9)):
        rows = []
        for k in range(87, 108):
            table = tables[k]
            if table.shape[1] and len(windows(table)) == count:
                rows.append([H_EV_S * table[0, c + 2] + E[k] for c in windows(table)])
        rows = np.array(rows)
        for i, value in enumerate(stated):
            if isinstance(value, tuple):
                assert np.all((rows[:, i] >= value[0]) & (rows[:, i] <= value[1]))
            else:
                assert rows[:, i].max() - rows[:, i].min() < 0.05
                assert np.all(np.abs(rows[:, i] - value) <= 0.05 + 1e-9)
    # The common ones agree between singlets and triplets.
    singlet = [H_EV_S * tables[87][0, c + 2] + E[87] for c in windows(tables[87])]
    triplet = [H_EV_S * tables[103][0, c + 2] + E[103] for c in windows(tables[103])]
    np.testing.assert_allclose(singlet, [triplet[i] for i in (0, 1, 3, 4, 5, 6, 7)], rtol=0, atol=0.05)


@pytest.mark.parametrize("level", [107, 108, 109, 111, 112])
def test_windows_above_lowest_frequency(tables, level):
    nu = tables[level][0]
    above = [H_EV_S * (nu[c + 2] - nu[-1]) for c in windows(tables[level])]
    stated = C_I_ABOVE_LAST_TRIPLET if len(above) == 9 else C_I_ABOVE_LAST_SINGLET
    np.testing.assert_allclose(above, stated, rtol=0, atol=0.03)


@pytest.mark.parametrize("level", [121, 124, 130, 131, 134, 135, 139, 140, 141, 142, 143, 144])
def test_window_bands_123_144(tables, level):
    nu = tables[level][0]
    starts = windows(tables[level])
    bands = C_I_BANDS_123_144 if len(starts) == 9 else [C_I_BANDS_123_144[i] for i in (0, 1, 3, 4, 5, 6, 7)]
    for c, (b_low, b_high, a_low, a_high) in zip(starts, bands):
        assert b_low <= nu[c + 2] <= b_high and a_low <= nu[c - 1] <= a_high, (level, c)


def test_window_bands_144_153(tables):
    """The lower edges lie inside the published bands, no two tables sharing an edge frequency."""
    edges = {}
    for k in (144, 145, 146, 148, 149, 150, 151, 152, 153):
        nu = tables[k][0]
        starts = windows(tables[k])
        bands = C_I_BANDS_145_153_TRIPLET if len(starts) == 9 else C_I_BANDS_145_153_SINGLET
        assert [bool(low <= nu[c + 2] <= high) for c, (low, high) in zip(starts, bands)] == [True] * len(bands), k
        edges[k] = {float(nu[c + i]) for c in starts for i in (0, 2)}
    for a in edges:
        for b in edges:
            assert a == b or not edges[a] & edges[b], (a, b)


@pytest.mark.parametrize("level", [111, 113, 114, 115, 116, 117, 118, 119, 120, 121, 124, 130, 131, 134, 135, 139,
                                   140, 141, 142, 143, 144])
def test_smallest_cross_section(tables, level):
    sigma = tables[level][1]
    positive = sigma[sigma > 0]
    column = {114: 1182, 140: 1168}.get(level, 0)
    assert positive.min() == sigma[column] and list(np.flatnonzero(sigma == sigma[column])) == [column]


def test_whole_table(tables):
    """The totals of the whole list."""
    empty = [k for k in range(158) if tables[k].shape[1] == 0]
    assert empty == [50, 51, 59, 61, 63, 86, 88, 110, 125, 132, 133, 136, 154, 155, 156, 157]
    assert sum(t.shape[1] for t in tables) == 168209 and sum(t.size for t in tables) == 336418
    distinct = []
    for t in tables:
        if t.shape[1] and not any(t.shape == d.shape and np.array_equal(t, d) for d in distinct):
            distinct.append(t)
    assert len(distinct) == 91
    rows_0 = [tuple(d[0]) for d in distinct]
    assert len(set(rows_0)) == 91
    gaps = [len(windows(t)) if t.shape[1] else 0 for t in tables]
    assert sum(gaps) == 505 and sum(2 * g for g in gaps) == 1010
    assert [k for k, g in enumerate(gaps) if g] == [k for k in range(87, 154) if tables[k].shape[1]]
    nu = np.concatenate([t[0] for t in tables])
    sigma = np.concatenate([t[1] for t in tables])
    assert nu.max() == 3.28978e17 and nu.min() == 5.13527e13
    assert sigma[sigma > 0].min() == 5.77e-23 and sigma.max() == 4.06e-14
    np.testing.assert_array_equal(tables[5][:, 128], tables[148][:, 0])
    assert tables[5].shape[1] == 129 and min(t.shape[1] for t in tables if t.shape[1]) == 129
    assert max(t.shape[1] for t in tables) == tables[152].shape[1] == 1381


# C II


@pytest.fixture(scope="module")
def c_ii():
    return element.c_ii.sigma_vs_nu_K()


def test_c_ii_widths_ends_and_empty_levels(c_ii):
    assert [k for k, table in enumerate(c_ii) if table.shape[1] == 0] == C_II_EMPTY
    for k, (N, tail, nu_first, nu_last, sigma_first, sigma_last, gaps) in C_II.items():
        table = c_ii[k]
        assert table.shape == (2, N), k
        assert (table[0, 0], table[0, -1], table[1, 0], table[1, -1]) == (nu_first, nu_last, sigma_first, sigma_last), k
    assert sum(table.shape[1] for table in c_ii) == 27918
    assert max(C_II[k][0] for k in C_II) == C_II[12][0] == 1071 and min(C_II[k][0] for k in C_II) == C_II[44][0] == 68


def test_c_ii_level_44_in_full(c_ii):
    np.testing.assert_array_equal(c_ii[44], np.array(C_II_44))


def test_c_ii_shared_tables(c_ii):
    groups = {k: group for group in C_II_SHARED for k in group}
    filled = [k for k in range(77) if c_ii[k].shape[1]]
    for a in filled:
        for b in filled:
            same = c_ii[a].shape == c_ii[b].shape and np.array_equal(c_ii[a], c_ii[b])
            assert same == (a == b or b in groups.get(a, ())), (a, b)


def marker_columns(sigma):
    return list(np.flatnonzero(sigma == 0.0))


@pytest.mark.parametrize("level", sorted(C_II))
def test_c_ii_layout(c_ii, level):
    nu, sigma = c_ii[level]
    N, tail, _, _, _, _, gaps = C_II[level]
    zeros = marker_columns(sigma)
    assert len(zeros) == 2 * gaps
    if level in C_II_ZEROS:
        assert zeros == C_II_ZEROS[level]
    assert np.all(sigma[sigma != 0] > 0) and sigma[0] > 0 and sigma[-1] > 0
    # Markers: each zero run repeats the frequencies of the real points on either side.
    runs = np.split(np.array(zeros), np.flatnonzero(np.diff(zeros) > 1) + 1) if zeros else []
    for run in runs:
        assert len(run) in (2, 4)
        assert nu[run[0]] == nu[run[0] - 1] and nu[run[-1]] == nu[run[-1] + 1]
    assert sum(len(run) == 4 for run in runs) == (1 if level in C_II_EMPTY_SEGMENT else 0)
    if level in C_II_FIRST_GAP:
        column, a, b, c, d = C_II_FIRST_GAP[level]
        assert list(nu[column:column + 4]) == [a, b, c, d] and nu[column - 1] == a and nu[column + 4] == d
    doubled = [c for c in range(1, N) if np.array_equal(c_ii[level][:, c], c_ii[level][:, c - 1]) and sigma[c] > 0]
    assert doubled == ([zeros[0] - 1] if level in C_II_DOUBLED else [])
    # Row 0 falls strictly but at doubled points, marker ends, the inner rise of an empty segment and
    # the last column of levels 54-55, which steps back up to the top frequency.
    allowed = set(doubled) | {run[0] for run in runs} | {run[-1] + 1 for run in runs}
    allowed |= {run[2] for run in runs if len(run) == 4}
    if level in (54, 55):
        allowed.add(N - 1)
    steps = [c for c in range(1, N) if not nu[c] < nu[c - 1]]
    assert set(steps) <= allowed, level
    # The data set's precision.
    assert all(float(f"{v:.5e}") == v for v in nu) and all(float(f"{v:.2e}") == v for v in sigma)
    # The high-frequency tail.
    columns = np.arange(tail)
    np.testing.assert_allclose(nu[:tail], nu[0] * np.exp(-0.02 * columns), rtol=1e-5)
    np.testing.assert_allclose(sigma[:tail], sigma[0] * np.exp(0.06 * columns), rtol=1e-2)


def test_c_ii_single_point_segment(c_ii):
    nu, sigma = c_ii[40]
    c = int(np.flatnonzero(sigma == 4.42e-20)[0])
    assert list(nu[c - 1:c + 2]) == [4.97372e15] * 3 and list(sigma[c - 1:c + 2]) == [0.0, 4.42e-20, 0.0]


def test_c_ii_value_ranges(c_ii):
    nu = np.concatenate([t[0] for t in c_ii])
    sigma = np.concatenate([t[1] for t in c_ii])
    assert nu.min() == 1.41197e14 and nu.max() == 7.50143e16
    assert sigma[sigma > 0].min() == 1.76e-30 and sigma.max() <= 3.11e-14
