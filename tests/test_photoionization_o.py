"""O I photoionization table (O II holds one empty entry), checked against the widths, end pairs, flat
steps, closing tails and quintet-term data that its data set states, and against the laws it follows
(order, digits, signs, tails). The stated values are in tests/photoionization_o_data.py; the modelled
columns are never asserted."""

import math

import numpy as np
import pytest

from korvane import element
from photoionization_data import H_EV_S
from photoionization_o_data import O_I_LAYOUT, O_I_QUINTET_DATA, O_I_QUINTETS, O_I_STEPS, O_I_TRIPLETS


@pytest.fixture(scope="module")
def o_i():
    return element.o_i.sigma_vs_nu_K()


def unit(value, digits=4):
    """One unit in the last of `digits` significant digits."""
    return 10.0 ** (math.floor(math.log10(float(f"{value:.{digits - 1}e}"))) - digits + 1)


def step_columns(nu):
    """First columns of the runs of repeated frequencies, grouped into flat steps."""
    equal = np.flatnonzero(np.diff(nu) == 0.0)
    return [c for c in equal if c - 1 not in equal and c - 2 not in equal and c - 3 not in equal]


def test_frame_and_widths(o_i):
    assert len(o_i) == 51
    for k, table in enumerate(o_i):
        assert table.shape == (2, O_I_LAYOUT[k][0]) and table.dtype == np.float64 and not table.flags.writeable, k
    widths = [table.shape[1] for table in o_i]
    assert sum(widths) == 29186 and sum(widths[k] for k in O_I_QUINTET_DATA) == 5359
    assert np.argmin(widths) == 5 and widths[5] == 178 and np.argmax(widths) == 23 and widths[23] == 962
    counts = {w: widths.count(w) for w in widths}
    assert len(counts) == 47 and sorted(w for w, n in counts.items() if n > 1) == [260, 261, 299, 948]
    assert max(widths[k] for k in O_I_QUINTET_DATA) == widths[36] == 329


@pytest.mark.parametrize("k", O_I_LAYOUT)
def test_end_pairs(o_i, k):
    N, nu_first, sigma_first, nu_last, sigma_last = O_I_LAYOUT[k][:5]
    assert tuple(o_i[k][:, 0]) == (nu_first, sigma_first) and tuple(o_i[k][:, -1]) == (nu_last, sigma_last)


@pytest.mark.parametrize("k", O_I_QUINTET_DATA)
def test_quintet_terms(o_i, k):
    nu, sigma = o_i[k]
    second, third, (column, largest, at), tail, smallest = O_I_QUINTET_DATA[k]
    assert [tuple(o_i[k][:, 1]), tuple(o_i[k][:, 2])] == [second, third]
    assert np.flatnonzero(sigma == sigma.max()).tolist() == [column] and (sigma[column], nu[column]) == (largest, at)
    assert 3.595347e15 <= at <= (3.64445e15 if k == 5 else 3.601881e15)
    if tail:
        assert tuple(o_i[k][:, tail[0]]) == tail[1:] and tail[0] == O_I_LAYOUT[k][0] - O_I_LAYOUT[k][5]
    else:
        assert O_I_LAYOUT[k][5] == 0
    where = np.flatnonzero(sigma == sigma.min()).tolist()
    assert len(where) == 1
    if smallest:
        assert (sigma[where[0]], nu[where[0]]) == smallest and 0 < where[0] < len(nu) - 1
    else:
        assert where == [len(nu) - 1]
    # The step, where there is one, lies just above the largest cross section.
    assert all(s > column for s in step_columns(nu))


@pytest.mark.parametrize("k", O_I_LAYOUT)
def test_flat_steps(o_i, k):
    nu, sigma = o_i[k]
    N, steps, doubled = O_I_LAYOUT[k][0], O_I_LAYOUT[k][6], O_I_LAYOUT[k][7]
    assert step_columns(nu) == steps
    widths = [4] * len(steps)
    if doubled:
        widths[-1] = 5
    for s, width in zip(steps, widths):
        a, b = nu[s], nu[s + 2]
        assert (nu[s + 1], sigma[s + 1]) == (a, sigma[s]) and b > a
        assert (nu[s + 3], sigma[s + 2]) == (b, sigma[s]) and sigma[s + 3] != sigma[s]
        if width == 5:
            assert tuple(o_i[k][:, s + 4]) == tuple(o_i[k][:, s + 3])
        assert nu[s - 1] < a and nu[s + width] > b
    # Row 0 rises strictly but inside the steps; the equal neighbours are 2 or 3 per step.
    equal = np.flatnonzero(np.diff(nu) == 0.0)
    assert np.all(np.diff(nu) >= 0.0)
    stated = 0 if k < 24 else (3 if k in (44, 47, 49) else 2) if k in O_I_QUINTETS else (14 if k == 25 else 15)
    assert len(equal) == 2 * len(steps) + doubled == stated


def test_step_counts_by_term(o_i):
    for k in range(24, 51):
        assert len(O_I_LAYOUT[k][6]) == (1 if k in O_I_QUINTETS else 7), k
    assert sum(len(O_I_LAYOUT[k][6]) for k in O_I_LAYOUT) == 111 and sum(O_I_LAYOUT[k][7] for k in O_I_LAYOUT) == 16
    assert [k for k in O_I_LAYOUT if O_I_LAYOUT[k][7]] == [27, 29, 31, 33, 35, 37, 39, 41, 43, 44, 45, 46, 47, 48, 49, 50]
    assert sum(np.count_nonzero(np.diff(table[0]) == 0.0) for table in o_i) == 238


@pytest.mark.parametrize("k, column, pairs", O_I_STEPS)
def test_stated_steps(o_i, k, column, pairs):
    assert [tuple(p) for p in o_i[k][:, column:column + len(pairs)].T] == pairs


def test_step_frequency_ranges(o_i):
    def frequencies(levels):
        return [f for k in levels for s in O_I_LAYOUT[k][6] for f in (o_i[k][0, s], o_i[k][0, s + 2])]
    triplet, quintet = frequencies(O_I_TRIPLETS), frequencies(O_I_QUINTETS)
    assert (min(triplet), max(triplet)) == (8.157388e14, 9.986712e15)
    assert (min(quintet), max(quintet)) == (3.609899e15, 3.710614e15)


@pytest.mark.parametrize("k", [k for k in O_I_LAYOUT if O_I_LAYOUT[k][5]])
def test_closing_tails(o_i, k):
    """From the tail's first pair (nu_a, sigma_a): nu grows by e^0.02 per column to within a relative
    2e-6, and sigma is sigma_a (nu_a / nu)^3 to within one unit of its fourth digit."""
    nu, sigma = o_i[k][:, O_I_LAYOUT[k][0] - O_I_LAYOUT[k][5]:]
    np.testing.assert_allclose(nu[1:] / nu[:-1], math.exp(0.02), rtol=2e-6, atol=0)
    law = sigma[0] * (nu[0] / nu) ** 3
    assert all(abs(s - v) <= unit(s) * (1 + 1e-9) for s, v in zip(sigma, law))


def test_tail_lengths():
    runs = [O_I_LAYOUT[k][5] for k in O_I_LAYOUT]
    assert sum(r > 0 for r in runs) == 45 and [k for k in O_I_LAYOUT if not runs[k]] == [32, 34, 40, 42, 47, 49]
    assert {runs[k] for k in [0, 1, 2] + O_I_TRIPLETS} <= {75, 76, 77}
    assert min(runs[k] for k in O_I_QUINTETS if runs[k]) == 4 and max(runs[k] for k in O_I_QUINTETS) == 77


def test_digits_and_signs(o_i):
    for k, (nu, sigma) in enumerate(o_i):
        assert np.all(np.isfinite(o_i[k])) and np.all(o_i[k] > 0.0), k
        assert all(float(f"{v:.6e}") == v for v in nu) and all(float(f"{v:.3e}") == v for v in sigma), k


def test_value_ranges(o_i):
    def extreme(row, find):
        values = [find(t[row]) for t in o_i]
        k = int(np.flatnonzero(np.array(values) == find(values))[0])
        return find(values), k, np.flatnonzero(o_i[k][row] == find(values)).tolist(), values.count(find(values))
    assert extreme(0, min) == (4.021235e13, 46, [0], 1) and extreme(0, max) == (6.022235e16, 0, [649], 1)
    assert extreme(1, min) == (3.607e-29, 46, [217], 1) and extreme(1, max) == (2.177e-14, 50, [239], 1)
    assert o_i[46][0, 0] < min(o_i[k][0, 0] for k in range(47, 51))


def test_group_bounds(o_i):
    def bounds(levels):
        widths = [o_i[k].shape[1] for k in levels]
        ends = [o_i[k][0, -1] for k in levels]
        return min(widths), max(widths), min(ends), max(ends)
    assert bounds([0, 1, 2]) == (392, 728, 5.531929e16, 6.022235e16)
    assert bounds(O_I_TRIPLETS) == (458, 962, 4.35836e16, 4.954809e16)
    assert bounds(O_I_QUINTETS) == (178, 411, 4.374264e15, 4.009793e16)


def test_quintet_tables_start_below_the_threshold(o_i):
    """h nu_0 is 0.75 to 0.95 of I - E_K (to the two digits stated), and one to four columns lie below."""
    E, I = element.o_i.E_K(), element.o_i.I()
    for k in O_I_QUINTET_DATA:
        threshold = (I - E[k]) / H_EV_S
        assert 0.75 <= round(o_i[k][0, 0] / threshold, 2) <= 0.95, k
        assert 1 <= np.count_nonzero(o_i[k][0] < threshold) <= 4, k


def test_first_frequency_against_threshold(o_i):
    E, I = element.o_i.E_K(), element.o_i.I()
    ratio = np.array([o_i[k][0, 0] for k in range(51)]) * H_EV_S / (I - E)
    assert [round(100 * (ratio[k] - 1), 1) for k in range(3)] == [-0.5, 26.7, 31.5] and round(100 * (1 - ratio[0]), 2) == 0.53
    assert np.argmax(ratio[3:]) == 0 and round(100 * (1 - ratio[3]), 1) == 4.8
    assert np.argmin(ratio[3:]) == 43 and round(100 * (1 - ratio[46]), 1) == 27.9


def test_levels_share_no_row(o_i):
    for a in range(51):
        for b in range(a):
            if o_i[a].shape == o_i[b].shape:
                assert not np.array_equal(o_i[a][0], o_i[b][0]) and not np.array_equal(o_i[a][1], o_i[b][1]), (a, b)
