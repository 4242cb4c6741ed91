"""Fe I photoionization table: the frame of 239 levels, every filled level's width, ends and largest
cross section, the first block's frequency lattice (step lists, step counts, level 24's whole row), the
second block's uniform mesh (runs of equal values, resonances, dips, bands and monotone stretches), and
the thresholds of the level energies. The stated values are in tests/photoionization_fe_data.py; modelled
values are never asserted, only the laws that the data set is stated to follow."""

import math

import numpy as np
import pytest

from korvane import element
from photoionization_data import H_EV_S
from photoionization_fe_data import (AT, BANDS, EMPTY, FIRST_BLOCK, FRAME, HELD, LATTICE, MESH, MONOTONE,
                                     PLACED_STEPS, RANGES, RUNS, RY, SECOND_BLOCK, SECOND_BLOCK_LEVELS, SMALLEST,
                                     STEP_COUNTS, STEP_LISTS, TOP, UNIT, WIDE_STEPS, WIDER)


@pytest.fixture(scope="module")
def table():
    return element.fe_i.sigma_vs_nu_K()


def units(row, unit=UNIT):
    """Steps of a frequency row in whole lattice units."""
    return np.rint(np.diff(row) / unit).astype(int)


def decimal(value, digits):
    return float(f"{value:.{digits - 1}e}")


def threshold(k):
    return (element.fe_i.I() - element.fe_i.E_K()[k]) / H_EV_S


def test_frame(table):
    assert len(table) == 239
    assert [k for k in range(239) if table[k].shape[1] == 0] == EMPTY
    assert len(EMPTY) == 121 and EMPTY[-82:] == list(range(157, 239))
    assert all(table[k].shape == (2, 0) for k in EMPTY)
    assert sum(a.shape[1] for a in table) == 131708
    assert sum(table[k].shape[1] for k in FIRST_BLOCK) == 62719


@pytest.mark.parametrize("k, n, first, last, sigma_first, largest, at", FRAME)
def test_frame_rows(table, k, n, first, last, sigma_first, largest, at):
    nu, sigma = table[k]
    assert len(nu) == n
    assert (nu[0], nu[-1], sigma[0]) == (first, last, sigma_first)
    assert sigma.max() == largest and np.count_nonzero(sigma == largest) == 1
    assert nu[np.argmax(sigma)] == at
    assert 0 < np.argmax(sigma) < n - 1 or k in (7,)  # level 7's largest is its next-to-last column


def test_singlet_extremes(table):
    """Every singlet has its smallest value within its first 66 columns, and all but a1I (K 22) their
    largest at column 879 or later, at 2.99404e15 s-1 or above."""
    for k in (20, 32, 14, 25, 21, 22, 19):
        sigma = table[k][1]
        assert np.argmin(sigma) < 66 and np.count_nonzero(sigma == sigma.min()) == 1
        assert (np.argmax(sigma) >= 879) == (k != 22) and table[k][0, np.argmax(sigma)] >= (2.99404e15 if k != 22 else 0)


@pytest.mark.parametrize("k", sorted(SMALLEST))
def test_smallest(table, k):
    sigma = table[k][1]
    assert sigma.min() == SMALLEST[k] and np.count_nonzero(sigma == SMALLEST[k]) == 1


@pytest.mark.parametrize(
    "levels, smallest, largest",
    [
        ((20, 32, 14, 25, 21, 22, 19), 1.26085e-20, 3.36548e-15),
        ((17, 24, 26, 2, 7, 28, 35, 75, 37, 27), 7.7487e-21, 6.96024e-15),
        ((8, 11, 34, 5, 16, 4, 9, 13, 144, 31), 4.85041e-21, 1.54305e-15),
        ((0, 29, 15, 1, 30, 18, 33, 3, 36, 23, 6, 10, 12), 8.68169e-21, 3.06948e-15),
        ((102, 90, 92, 139, 94, 95, 40, 87, 84, 86, 97, 110, 53, 88, 122, 67, 101, 93, 124, 127), 5.598e-22, 8.342e-15),
        ((42, 52, 44, 58, 109, 39, 49, 61, 99, 132, 41, 71, 100, 121, 45, 68, 126, 46, 74, 48), 8.981e-26, 1.007e-14),
        ((104, 133, 143, 134, 137, 59, 69, 129, 60, 85, 116, 38, 79, 112, 113, 138), 1.207e-20, 4.141e-15),
        ((63, 118, 131, 156, 70, 103, 125, 146, 62, 145, 151, 114, 57, 106, 147, 128, 149, 91, 141, 119, 148, 117),
         1.46e-21, 4.119e-15),
    ],
)
def test_group_extremes(table, levels, smallest, largest):
    values = np.concatenate([table[k][1] for k in levels])
    assert values.min() == smallest and values.max() == largest
    assert np.count_nonzero(values == largest) == 1


@pytest.mark.parametrize("k", FIRST_BLOCK + SECOND_BLOCK)
def test_laws(table, k):
    nu, sigma = table[k]
    assert np.all(np.diff(nu) > 0) and np.all(sigma > 0) and np.all(np.isfinite(sigma))
    first_block = k in FIRST_BLOCK
    assert all(decimal(v, 6) == v for v in nu)
    assert all(decimal(v, 6 if first_block else 4) == v for v in sigma)
    if first_block:
        # Whole units of 1e-4 Ry to 0.03 of a unit, never fewer than 5; summed from the first frequency
        # on the unit less 2e-5 they meet every stored frequency to 0.03 of a unit.
        steps = np.diff(nu) / UNIT
        assert np.all(np.abs(steps - np.rint(steps)) <= 0.03) and np.all(np.rint(steps) >= 5)
        m = np.concatenate([[0], np.cumsum(np.rint(steps))])
        assert np.all(np.abs(nu - (nu[0] + m * LATTICE)) <= 0.03 * LATTICE)
        assert 3.8648e15 <= nu[-1] <= 3.86709e15 and 4.01364e14 <= nu[0] <= 1.9157e15
        assert np.all(sigma[1:] != sigma[:-1])
    else:
        # One step of 1e-3 Ry throughout, up to the six-digit storage; the row holds every mesh point up
        # to 3.32772e15 s-1.
        assert np.all(np.abs(np.diff(nu) - 1e-3 * RY) <= 1.1e10)
        assert len(nu) == math.floor((3.32772e15 - nu[0]) / MESH) + 1
        assert 3.32448e15 <= nu[-1] <= 3.32772e15 and 2.01857e14 <= nu[0] <= 8.29403e14
        if k in (87, 112):
            assert np.all(sigma[1:] != sigma[:-1])


def test_level_24_row(table):
    """Every frequency of level 24 is 1.1037814e15 s-1 plus its whole units of 3.2897763e11 s-1, to six
    digits, the units rising by 5 but for the listed steps."""
    steps = np.full(1629, 5)
    for size, columns in STEP_LISTS[24].items():
        steps[columns] = size
    m = np.concatenate([[0], np.cumsum(steps)])
    assert m[-1] == 8396
    expected = [decimal(1.1037814e15 + j * 3.2897763e11, 6) for j in m]
    assert np.array_equal(table[24][0], expected)


@pytest.mark.parametrize("k", sorted(STEP_LISTS))
def test_step_lists(table, k):
    steps = units(table[k][0])
    expected = np.full(len(steps), 5)
    for size, columns in STEP_LISTS[k].items():
        expected[columns] = size
    assert np.array_equal(steps, expected)


@pytest.mark.parametrize("k", sorted(STEP_COUNTS))
def test_step_counts(table, k):
    sizes, counts = np.unique(units(table[k][0]), return_counts=True)
    assert dict(zip(sizes.tolist(), counts.tolist())) == STEP_COUNTS[k]


@pytest.mark.parametrize("k", sorted(WIDER))
def test_wider_steps(table, k):
    assert np.count_nonzero(units(table[k][0]) > 5) == WIDER[k]


@pytest.mark.parametrize("k, placed", PLACED_STEPS)
def test_placed_steps(table, k, placed):
    steps = units(table[k][0])
    assert [(j, steps[j]) for j, _ in placed] == placed


@pytest.mark.parametrize(
    "levels, ranges",
    [
        ((8, 11, 34, 5, 16, 4, 9, 13, 144, 31), {7: (83, 139), 6: (2, 17), 8: (1, 4), 9: (4, 10)}),
        ((0, 29, 15, 1, 30, 18, 33, 3, 36, 23, 6, 10, 12), {7: (29, 119), 9: (1, 6), 6: (0, 23), 8: (0, 4)}),
    ],
)
def test_step_ranges(table, levels, ranges):
    """Counts of each step length stay in the stated ranges; quintets and septets step by 5 units at 92 %
    to 96 % of their steps, and have no 8-unit steps in K 0, 1 and 3 and no 6-unit steps in K 30."""
    for k in levels:
        steps = units(table[k][0])
        for size, (lo, hi) in ranges.items():
            assert lo <= np.count_nonzero(steps == size) <= hi, (k, size)
    quintets = {k: units(table[k][0]) for k in ranges.get(9) == (1, 6) and levels or ()}
    for k, steps in quintets.items():
        assert 0.92 <= np.mean(steps == 5) <= 0.96
    if quintets:
        assert all(np.count_nonzero(quintets[k] == 8) == 0 for k in (0, 1, 3))
        assert np.count_nonzero(quintets[30] == 6) == 0
        tens = {0: 1, 3: 1, 6: 1, 10: 3, 30: 1, 33: 1, 36: 1}
        assert all(np.count_nonzero(steps >= 10) == tens.get(k, 0) for k, steps in quintets.items())


@pytest.mark.parametrize("k, start, size, end", WIDE_STEPS)
def test_wide_steps(table, k, start, size, end):
    nu = table[k][0]
    j = int(np.flatnonzero(nu == start)[0])
    assert nu[j + 1] == end and units(nu)[j] == size


def test_shared_patterns(table):
    singlets = {k: units(table[k][0]) for k in (20, 32, 14, 25, 21, 22, 19)}
    first = np.full(111, 5)
    first[[25, 70, 80, 89, 93]] = 7
    assert all(np.array_equal(s[:111], first) for s in singlets.values())
    assert all(np.array_equal(singlets[k][:842], singlets[21][:842]) for k in (20, 32, 14, 19))
    assert np.array_equal(singlets[20][:1087], singlets[32][:1087])
    # Triplet G, H and P levels: steps 0-111 regular but for three 6s, then the common 7-unit steps.
    for k in (8, 11, 34, 5, 16, 4, 9, 13, 144, 31):
        s = units(table[k][0])
        early = np.full(112, 5)
        early[{11: [0], 31: [30], 9: [98]}.get(k, [])] = 6
        assert np.array_equal(s[:112], early)
        assert all(s[j] == 7 for j in (112, 202, 325, 335, 344, 348)) and 7 in (s[254], s[255]) and 7 in (s[280], s[281])
        assert np.count_nonzero(s[112:349] == 7) == 8
    # Ten quintet and septet levels (and z3Po's 6 at step 30 aside) take their first longer step, of 7
    # units, after their 34th point; the first and last steps of these levels are regular but in K 29.
    for k in (29, 15, 1, 30, 18, 33, 3, 36, 23, 12):
        s = units(table[k][0])
        assert np.all(s[:33] == 5) and s[33] == 7
    for k in (0, 29, 15, 1, 30, 18, 33, 3, 36, 23, 6, 10, 12):
        s = units(table[k][0])
        assert s[0] == 5 and (s[-1] == 5) == (k != 29)


@pytest.mark.parametrize(
    "k, stated, digits",
    [(25, 1.01744e15, 6), (21, 1.046787e15, 7), (22, 1.032005e15, 7), (19, 1.08507e15, 6), (17, 1.119509e15, 7),
     (24, 1.0307035e15, 8), (10, 1.22e15, 3)],
)
def test_stated_thresholds(k, stated, digits):
    assert decimal(threshold(k), digits) == stated


def above(table, k):
    return table[k][0, 0] - threshold(k)


@pytest.mark.parametrize(
    "levels, lo, hi, scale, digits",
    [
        ((25, 21, 22, 19), 0.1504, 0.1506, RY, 4),  # Ry above
        ((20, 32, 14, 25, 21, 22, 19), 2.04, 2.05, 1 / H_EV_S, None),  # eV above, bounds only
        ((17, 24), 0.0222, 0.0224, RY, 4),
        ((8, 11, 5, 16, 4, 9, 13), 215, 234, 1e-4 * RY, 0),  # units of 1e-4 Ry above
        ((31,), 426, 426, 1e-4 * RY, 0),
        ((34,), 454, 454, 1e-4 * RY, 0),
        ((144,), 658, 658, 1e-4 * RY, 0),
        ((0, 29, 15, 1, 30, 18, 33, 3, 36, 23, 6, 10, 12), 0.049, 0.089, 1 / H_EV_S, 3),
        ((90, 102, 92, 139, 94, 95, 40, 87, 84, 86), -0.09, 0.05, 1 / H_EV_S, 2),
        ((97, 110, 53, 88, 122, 67, 101, 93, 124, 127), -0.26, -0.06, 1 / H_EV_S, 2),
        ((104, 133, 143, 134, 137, 59, 69, 129, 60, 85, 116, 38, 79, 112, 113, 138), -0.441, 0.205, 1 / H_EV_S, 3),
        ((63, 118, 131, 156, 70, 103, 125, 146, 62, 145, 151, 114, 57), -0.53, 0.23, 1 / H_EV_S, 2),
        ((106, 147, 128, 149, 91, 141, 119, 148, 117), 1.59, 2.11, 1 / H_EV_S, 2),
    ],
)
def test_threshold_ranges(table, levels, lo, hi, scale, digits):
    """The first frequency lies the stated distance from (I - E_K)/h, within the stated rounding, the
    bounds met by the named levels."""
    if digits is None:
        assert all(lo <= above(table, k) / scale <= hi for k in levels)
        return
    distances = [round(above(table, k) / scale, digits) for k in levels]
    assert min(distances) == lo and max(distances) == hi


@pytest.mark.parametrize("k, electronvolts, digits", [(25, 2.047, 3), (21, 2.04618, 5), (22, 2.046, 3), (17, 0.3045, 4),
                                                      (24, 0.30222, 5), (0, 0.070, 3)])
def test_threshold_distances(table, k, electronvolts, digits):
    assert round(above(table, k) * H_EV_S, digits) == electronvolts


def test_second_block_below_threshold(table):
    """Odd quintets of the second block start below their thresholds, from 0.73 % (K 109) to 51.5 % (K 52);
    t3Do (K 113) starts 0.024 eV below its own."""
    quintets = (42, 52, 44, 58, 109, 39, 49, 61, 99, 132, 41, 71, 100, 121, 45, 68, 126, 46, 74, 48)
    below = {k: 1 - table[k][0, 0] / threshold(k) for k in quintets}
    assert min(below, key=below.get) == 109 and round(100 * below[109], 2) == 0.73
    assert max(below, key=below.get) == 52 and round(100 * below[52], 1) == 51.5
    assert round(above(table, 113) * H_EV_S, 3) == -0.024


@pytest.mark.parametrize("k, first, last, excepted, lo, hi", RANGES)
def test_ranges(table, k, first, last, excepted, lo, hi):
    sigma = table[k][1]
    first = first % len(sigma)  # negative: counted from the end
    columns = [j for j in range(first, len(sigma) if last is None else last + 1) if j not in excepted]
    values = sigma[columns]
    if lo is not None:
        assert values.min() >= lo
    if hi is not None:
        assert values.max() <= hi


@pytest.mark.parametrize("k, value", HELD)
def test_held_values(table, k, value):
    assert value in table[k][1]


def test_level_33_window(table):
    # from the 13th to the 31st point at or below 1.26529e-18 but for two single-point peaks
    window = table[33][1][12:31]
    above = np.flatnonzero(window > 1.26529e-18)
    assert len(above) <= 2 and np.all(np.diff(above) > 1)


def test_level_37_peaks(table):
    # the five peaks above 5e-16 (the maximum at 2.69496e15 s-1 and columns 986, 1539, 1022, 1604)
    # lie between 2.53343e15 and 3.59899e15 s-1, the frequencies of the outer two
    nu, sigma = table[37]
    peaks = [986, 1022, 1079, 1539, 1604]
    assert nu[peaks].min() == 2.53343e15 and nu[peaks].max() == 3.59899e15
    assert nu[986] == 2.53343e15 and nu[1604] == 3.59899e15


def test_level_37_above_5e16(table):
    # the maximum and the four other peaks above 5e-16 are the only such values
    assert list(np.flatnonzero(table[37][1] > 5e-16)) == [986, 1022, 1079, 1539, 1604]


# The second block: the uniform mesh


def rounded(value, digits):
    return float(f"{value:.{digits - 1}e}")


def column(nu, first):
    return round((nu - first) / MESH)


@pytest.mark.parametrize("k", SECOND_BLOCK_LEVELS)
def test_mesh(table, k):
    """Every frequency lies within one unit of its sixth digit of the first frequency plus its steps,
    rounded to six digits; the mesh holds every such point up to 3.32772e15 s-1."""
    nu = table[k][0]
    mesh = [rounded(nu[0] + j * MESH, 6) for j in range(len(nu))]
    unit = np.where(np.asarray(mesh) < 1e15, 1e9, 1e10)
    assert np.all(np.abs(nu - mesh) <= unit * (1 + 1e-9))
    assert len(nu) == int((TOP - nu[0]) // MESH) + 1 and nu[-1] <= TOP
    assert np.all(np.diff(nu) >= 3.28e12) and np.all(np.diff(nu) <= 3.3e12)


@pytest.mark.parametrize("k", sorted(AT))
def test_stated_pairs_on_the_mesh(table, k):
    nu, sigma = table[k]
    for f, s in AT[k]:
        j = column(f, nu[0])
        assert (nu[j], sigma[j]) == (f, s)


@pytest.mark.parametrize("k, first, last, value", RUNS)
def test_runs(table, k, first, last, value):
    sigma = table[k][1]
    assert np.all(sigma[first:last + 1] == value)
    assert sigma[first - 1] != value and sigma[last + 1] != value
    assert len(set(table[k][0][first:last + 1])) == last - first + 1


@pytest.mark.parametrize("k", (87, 112, 90, 61, 40, 44))
def test_equal_neighbours_only_in_stated_runs(table, k):
    sigma = table[k][1]
    pairs = [j for j in range(1, len(sigma)) if sigma[j] == sigma[j - 1]]
    assert pairs == [j for kk, first, last, _ in RUNS if kk == k for j in range(first + 1, last + 1)]


@pytest.mark.parametrize("k, first, last, direction", MONOTONE)
def test_monotone(table, k, first, last, direction):
    assert np.all(direction * np.diff(table[k][1][first:last + 1]) > 0)


@pytest.mark.parametrize("k, lo_nu, hi_nu, lo, hi", BANDS)
def test_bands(table, k, lo_nu, hi_nu, lo, hi):
    nu, sigma = table[k]
    if isinstance(lo_nu, int):  # a range of columns
        lo_nu, hi_nu = nu[lo_nu], nu[hi_nu]
    inside = sigma[(nu >= lo_nu) & (nu <= hi_nu)]
    assert inside.size and inside.min() >= lo and inside.max() <= hi


@pytest.mark.parametrize(
    "k, at, ratio",
    [(102, 3.24449e15, 19), (102, 5.50148e14, 2), (139, 4.67838e14, 4), (40, 96, 3), (44, 342, 76), (61, 116, 9),
     (61, 482, 1.2), (68, 165, 1000), (143, 74, 313), (116, 38, 798), (45, 165, 192), (71, 116, 3.6),
     (104, 1.4193e15, 10), (104, 1.46536e15, 10), (104, 1.49168e15, 10), (74, 1.56059e15, 10), (41, 6, -2)],
)
def test_single_column_features(table, k, at, ratio):
    """A stated resonance stands in one column, at least the stated factor above both neighbours (a dip,
    negative factor, as far below)."""
    nu, s = table[k]
    j = at if isinstance(at, int) else column(at, nu[0])
    if ratio > 0:
        assert s[j] > ratio * max(s[j - 1], s[j + 1])
    else:
        assert s[j] * -ratio < min(s[j - 1], s[j + 1])


@pytest.mark.parametrize(
    "j, levels",
    [(93, (42, 44, 58, 109, 49, 61)), (165, (61, 71, 45, 68, 126, 46, 74, 48)),
     (47, (59, 69, 60, 85, 116, 79, 112, 138)), (92, (59, 69, 60, 85, 112, 138)), (130, (69,))],
)
def test_recurring_peaks(table, j, levels):
    """Narrow single-column peaks, more than ten times both neighbours, at the same column of several levels."""
    for k in levels:
        s = table[k][1]
        assert s[j] > 10 * max(s[j - 1], s[j + 1]), k


@pytest.mark.parametrize(
    "k, top",
    [(40, (1.252e-15, 8.802e-16, 7.082e-16, 4.077e-16)), (44, (4.173e-15, 7.816e-16, 3.664e-16, 3.241e-16))],
)
def test_highest_local_maxima(table, k, top):
    s = table[k][1]
    inner = np.flatnonzero((s[1:-1] > s[:-2]) & (s[1:-1] >= s[2:])) + 1
    assert tuple(sorted(s[inner])[::-1][:4]) == top


def test_level_61_resonances(table):
    s = table[61][1]
    above = [j for j in range(len(s)) if s[j] >= 1e-16]
    expected = [109, 110, *range(116, 121), 165, 177, 199, 335, 336, *range(342, 352), *range(358, 363), 452]
    assert above == expected
    assert tuple(sorted(s)[::-1][:4]) == (3.911e-15, 8.431e-16, 5.193e-16, 4.822e-16)
    for j in (8, 93, 116, 130, 165, 177, 184, 192, 199):
        assert s[j] > 5 * max(s[j - 1], s[j + 1]), j


def test_stated_counts_above(table):
    """K 100: 16 columns above 1e-16 cm2, from 6.07699e14 to 1.62096e15 s-1; K 45: 14 neighbouring columns
    above 1e-16 from 1.53195e15 to 1.57472e15 s-1; K 68: the next largest value is 7.091e-16."""
    nu, s = table[100]
    assert np.count_nonzero(s > 1e-16) == 16
    assert nu[s > 1e-16].min() == 6.07699e14 and nu[s > 1e-16].max() == 1.62096e15
    nu, s = table[45]
    j = column(1.53195e15, nu[0])
    assert (nu[j], nu[j + 13]) == (1.53195e15, 1.57472e15)
    assert np.all(s[j:j + 14] > 1e-16) and s[j - 1] <= 1e-16 and s[j + 14] <= 1e-16
    assert sorted(table[68][1])[-2] == 7.091e-16


@pytest.mark.parametrize(
    "a, b, nu_a, nu_b, count, values",
    [(102, 92, 7.27797e14, 6.87873e14, 9, (1.304e-17, 1.221e-17)),
     (69, 74, 3.29999e15, 2.84361e15, 4, (4.494e-18, 4.45e-18, 4.407e-18, 4.366e-18))],
)
def test_shared_runs(table, a, b, nu_a, nu_b, count, values):
    """The same consecutive cross sections stand in two levels at different frequencies."""
    ja, jb = column(nu_a, table[a][0][0]), column(nu_b, table[b][0][0])
    assert table[a][0][ja] == nu_a and table[b][0][jb] == nu_b
    run_a, run_b = table[a][1][ja:ja + count], table[b][1][jb:jb + count]
    assert np.array_equal(run_a, run_b)
    assert (run_a[0], run_a[-1]) == (values[0], values[-1]) and (len(values) == 2 or tuple(run_a) == values)
    assert np.all(np.diff(run_a) < 0)


def test_first_six_of_level_91(table):
    assert tuple(table[91][1][:6]) == (9.494e-18, 2.641e-17, 3.522e-18, 2.386e-17, 1.889e-17, 6.601e-17)


@pytest.mark.parametrize("k, j, step", [(90, 190, None), (40, 92, 3.292e12), (44, 160, 3.293e12), (61, 173, 3.294e12)])
def test_crossing_1e15(table, k, j, step):
    """Where a row passes 1e15 s-1, and the stored step there."""
    nu = table[k][0]
    assert nu[j] < 1e15 <= nu[j + 1]
    assert step is None or rounded(nu[j + 1] - nu[j], 4) == step


def test_shared_grid_of_levels_38_and_79(table):
    """From column 77 of level 79 on, its frequencies and those of level 38 agree but where level 38's is one
    unit of the sixth digit lower."""
    a, b = table[38][0], table[79][0][77:]
    assert len(a) == len(b) == 796
    differ = a != b
    assert np.count_nonzero(~differ) > 700
    assert np.all(np.isclose(b[differ] - a[differ], np.where(a[differ] < 1e15, 1e9, 1e10), rtol=1e-6, atol=0))


def test_levels_40_and_44_share_no_frequency(table):
    assert not set(table[40][0]) & set(table[44][0])


def test_level_90_threshold_between_columns_6_and_7(table):
    threshold = (element.fe_i.I() - element.fe_i.E_K()[90]) / 4.135667696e-15
    assert table[90][0][6] < threshold < table[90][0][7]


@pytest.mark.parametrize("k", (102, 90, 92, 94))
def test_dense_resonances_of_the_4d_septets(table, k):
    """From about 2.1e15 s-1 to the end 11 to 18 local maxima of at least 1e-16 cm2, holding the row's
    largest and smallest values."""
    nu, s = table[k]
    inner = np.flatnonzero((s[1:-1] > s[:-2]) & (s[1:-1] > s[2:])) + 1
    high = inner[(s[inner] >= 1e-16) & (nu[inner] >= 2.05e15)]
    assert 11 <= len(high) <= 18
    assert nu[np.argmax(s)] >= 2.1e15 and nu[np.argmin(s)] >= 2.1e15


@pytest.mark.parametrize("k", (103, 125, 146, 62, 145, 151, 114, 57, 106, 147, 128, 149, 91, 141))
def test_largest_from_1_3e15_to_2e15(table, k):
    nu, s = table[k]
    window = (nu >= 1.3e15) & (nu <= 2e15)
    assert 1.43898e15 <= nu[window][np.argmax(s[window])] <= 1.62388e15


@pytest.mark.parametrize("k", [42, 52, 44, 58, 109, 39, 49, 61, 99, 132, 41, 71, 100, 121, 45, 68, 126, 46, 74, 48,
                               104, 133, 143, 134])
def test_at_most_four_equal_in_a_row(table, k):
    s = table[k][1]
    longest = run = 1
    for j in range(1, len(s)):
        run = run + 1 if s[j] == s[j - 1] else 1
        longest = max(longest, run)
    assert longest <= 4


def test_level_100_mostly_low(table):
    """Nine values in ten of level 100 lie from 1.465e-18 to 1.93e-17 cm2."""
    s = table[100][1]
    assert np.count_nonzero((s >= 1.465e-18) & (s <= 1.93e-17)) >= 0.9 * len(s)


@pytest.mark.parametrize("k", (102, 90, 92, 139, 94, 40, 44, 61))
def test_stored_steps(table, k):
    """Stored steps are 3.289e12 or 3.29e12 s-1 below 1e15 s-1 and 3.28e12, 3.29e12 or 3.3e12 s-1 above."""
    nu = table[k][0]
    steps = {rounded(b - a, 4) for a, b in zip(nu[:-1], nu[1:]) if b < 1e15}
    assert steps <= {3.289e12, 3.29e12}
    steps = {rounded(b - a, 3) for a, b in zip(nu[:-1], nu[1:]) if a >= 1e15}
    assert steps <= {3.28e12, 3.29e12, 3.3e12}
