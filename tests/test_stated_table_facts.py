"""The built-in tables hold the facts that their description states about them as wholes (counts, shares,
histograms, medians, running medians, floors, equal neighbours, meshes, steps, resonances, ranges, ranks,
courses, extremes and repeated wavelengths). The facts are transcribed in stated_table_facts.py; each
test here checks one kind of fact over its rows against the tables as the module returns them."""

import functools
import math

import numpy as np
import pytest

from korvane import element, spectrum

import stated_table_facts as facts
from frequency_lines import best_line_misfit


@functools.lru_cache(maxsize=None)
def photoionization(ion):
    return tuple(np.asarray(table) for table in getattr(element, ion).sigma_vs_nu_K())


@functools.lru_cache(maxsize=None)
def collision_strengths(ion):
    return tuple(tuple(np.asarray(table) for table in row) for row in getattr(element, ion).f_vs_T_KK())


@functools.lru_cache(maxsize=None)
def photon_spectrum(star):
    return np.asarray(getattr(spectrum, star).E_q_lambda_vs_lambda())


def rows(ion, level):
    table = photoionization(ion)[level]
    return table[0], table[1]


def stretch(values, first, last):
    """Columns first to last (both included) of values; None for an open end, -1 for the last column."""
    first = 0 if first is None else first
    last = len(values) - 1 if last is None or last == -1 else last
    return values[first:last + 1]


def column_of(nu, frequency):
    """The column whose stored frequency is the given one."""
    columns = np.flatnonzero(nu == frequency)
    assert columns.size >= 1, f'no column holds the frequency {frequency!r}'
    return int(columns[0])


def column(nu, where):
    """A column given as an index, as -1 for the last, or as (frequency,)."""
    if isinstance(where, tuple):
        return column_of(nu, where[0])
    return len(nu) - 1 if where == -1 else where


def passes(values, side, threshold, inclusive):
    if side == 'above':
        return values >= threshold if inclusive else values > threshold
    return values <= threshold if inclusive else values < threshold


def round_significant(x, digits):
    return float(f'{x:.{digits - 1}e}')


def units_of_steps(nu, unit):
    """Each difference of neighbouring frequencies in units, and its distance from a whole number."""
    ratio = np.diff(nu) / unit
    whole = np.rint(ratio)
    return whole.astype(int), np.abs(ratio - whole)


def filled_levels(ion):
    return tuple(k for k, table in enumerate(photoionization(ion)) if table.shape[1] > 0)


def row_ids(table):
    return ['-'.join(str(x) for x in row[:4] if not isinstance(x, (tuple, list, dict))) for row in table]


def group_ids(table, n):
    """Ids from the first n fields of each row, a tuple of up to four levels written out and a longer one
    (or one of pairs) by its first member and its size."""
    def field(x):
        if isinstance(x, (tuple, list)):
            if len(x) <= 4 and not isinstance(x[0], (tuple, list)):
                return '+'.join(map(str, x))
            return f'{field(x[0])}-of-{len(x)}'
        return str(x)
    return ['-'.join(field(x) for x in row[:n]) for row in table]


# --- counts ---------------------------------------------------------------------------------------

@pytest.mark.parametrize('ion, level, threshold, inclusive, count, first, last', facts.COUNTS_ABOVE,
                         ids=row_ids(facts.COUNTS_ABOVE))
def test_counts_above(ion, level, threshold, inclusive, count, first, last):
    _, sigma = rows(ion, level)
    assert np.count_nonzero(passes(stretch(sigma, first, last), 'above', threshold, inclusive)) == count


@pytest.mark.parametrize('ion, level, threshold, inclusive, count, first, last', facts.COUNTS_BELOW,
                         ids=row_ids(facts.COUNTS_BELOW))
def test_counts_below(ion, level, threshold, inclusive, count, first, last):
    _, sigma = rows(ion, level)
    assert np.count_nonzero(passes(stretch(sigma, first, last), 'below', threshold, inclusive)) == count


@pytest.mark.parametrize('ion, level, side, threshold, inclusive, columns', facts.COLUMNS_PASSING,
                         ids=row_ids(facts.COLUMNS_PASSING))
def test_columns_passing(ion, level, side, threshold, inclusive, columns):
    _, sigma = rows(ion, level)
    assert tuple(np.flatnonzero(passes(sigma, side, threshold, inclusive))) == columns


@pytest.mark.parametrize('ion, level, side, threshold, inclusive, count, low, high',
                         facts.COLUMNS_PASSING_BETWEEN_FREQUENCIES,
                         ids=row_ids(facts.COLUMNS_PASSING_BETWEEN_FREQUENCIES))
def test_columns_passing_between_frequencies(ion, level, side, threshold, inclusive, count, low, high):
    nu, sigma = rows(ion, level)
    passing = nu[passes(sigma, side, threshold, inclusive)]
    assert passing.size == count
    assert passing.min() >= low and passing.max() <= high


@pytest.mark.parametrize('ion, level, side, threshold, inclusive, count, first, last', facts.RUNS_PASSING,
                         ids=row_ids(facts.RUNS_PASSING))
def test_runs_passing(ion, level, side, threshold, inclusive, count, first, last):
    nu, sigma = rows(ion, level)
    run = sigma[column_of(nu, first):column_of(nu, last) + 1]
    assert run.size == count
    assert passes(run, side, threshold, inclusive).all()


@pytest.mark.parametrize('ion, level, edges, counts', facts.DECADE_HISTOGRAMS, ids=row_ids(facts.DECADE_HISTOGRAMS))
def test_decade_histograms(ion, level, edges, counts):
    _, sigma = rows(ion, level)
    assert tuple(np.histogram(sigma, bins=(0.0, *edges, np.inf))[0]) == counts


# --- medians, block summaries, floors --------------------------------------------------------------

@pytest.mark.parametrize('ion, level, first, last, median, digits', facts.MEDIANS, ids=row_ids(facts.MEDIANS))
def test_medians(ion, level, first, last, median, digits):
    _, sigma = rows(ion, level)
    measured = float(np.median(stretch(sigma, first, last)))
    if digits is None:
        assert measured == pytest.approx(median, rel=1e-12, abs=0.0)
    else:
        assert round_significant(measured, digits) == round_significant(median, digits)


@pytest.mark.parametrize('ion, level, lower, upper', facts.MIDDLE_VALUES, ids=row_ids(facts.MIDDLE_VALUES))
def test_middle_values(ion, level, lower, upper):
    ordered = np.sort(rows(ion, level)[1])
    assert ordered.size % 2 == 0 and tuple(ordered[ordered.size // 2 - 1:ordered.size // 2 + 1]) == (lower, upper)


@pytest.mark.parametrize('ion, level, first, last, low, high, digits', facts.MEDIAN_RANGES,
                         ids=row_ids(facts.MEDIAN_RANGES))
def test_median_ranges(ion, level, first, last, low, high, digits):
    assert low <= round_significant(float(np.median(stretch(rows(ion, level)[1], first, last))), digits) <= high


@pytest.mark.parametrize('ion, level, low_ry, high_ry, low, high', facts.BAND_MEDIANS, ids=row_ids(facts.BAND_MEDIANS))
def test_band_medians(ion, level, low_ry, high_ry, low, high):
    nu, sigma = rows(ion, level)
    energy = nu / facts.RYDBERG_FREQUENCY
    band = sigma[(energy >= low_ry) & (energy < high_ry)]
    assert band.size > 0 and low <= round_significant(float(np.median(band)), 2) <= high


def running_median(values):
    """At each column the median of the values of the window centred on it, cut off at the row's ends."""
    half = facts.RUNNING_MEDIAN_WIDTH // 2
    return np.array([np.median(values[max(0, j - half):j + half + 1]) for j in range(values.size)])


@pytest.mark.parametrize('ion, level, first, last, side, threshold, run_first, run_last', facts.RUNNING_MEDIAN_RUNS,
                         ids=row_ids(facts.RUNNING_MEDIAN_RUNS))
def test_running_median_runs(ion, level, first, last, side, threshold, run_first, run_last):
    median = stretch(running_median(rows(ion, level)[1]), first, last)
    passing = (np.flatnonzero(passes(median, side, threshold, False)) + first).tolist()
    assert passing == list(range(run_first, run_last + 1))


@pytest.mark.parametrize('ion, level, which, first, last, value, digits, col', facts.RUNNING_MEDIAN_EXTREMES,
                         ids=row_ids(facts.RUNNING_MEDIAN_EXTREMES))
def test_running_median_extremes(ion, level, which, first, last, value, digits, col):
    median = stretch(running_median(rows(ion, level)[1]), first, last)
    extreme = median.min() if which == 'min' else median.max()
    assert round_significant(float(extreme), digits) == value
    if col is not None:
        assert col in (np.flatnonzero(median == extreme) + first).tolist()


@pytest.mark.parametrize('ion, level, low, high, count, first, last', facts.VALUES_BETWEEN,
                         ids=row_ids(facts.VALUES_BETWEEN))
def test_values_between(ion, level, low, high, count, first, last):
    sigma = stretch(rows(ion, level)[1], first, last)
    assert np.count_nonzero((sigma >= low) & (sigma <= high)) == count


@pytest.mark.parametrize('ion, levels, quantity, low, high, share, decimals', facts.SHARES_BETWEEN,
                         ids=group_ids(facts.SHARES_BETWEEN, 3))
def test_shares_between(ion, levels, quantity, low, high, share, decimals):
    measured = {}
    for k in levels:
        nu, sigma = rows(ion, k)
        values = sigma if quantity == 'values' else np.diff(nu)
        measured[k] = float(np.mean((values >= low) & (values <= high)))
    if decimals is None:
        assert {k: m for k, m in measured.items() if not m > share} == {}
    else:
        assert {k: m for k, m in measured.items() if round(m, decimals) != share} == {}


@pytest.mark.parametrize('first, last, f_first, f_last, smallest, median, largest', facts.FE_I_LEVEL_25_BLOCKS,
                         ids=[f'columns-{row[0]}-{row[1]}' for row in facts.FE_I_LEVEL_25_BLOCKS])
def test_fe_i_level_25_blocks(first, last, f_first, f_last, smallest, median, largest):
    # The frequencies at the ends of the blocks are checked with the other frequencies at columns.
    block = rows('fe_i', 25)[1][first:last + 1]
    measured = tuple(round_significant(float(x), 3) for x in (block.min(), np.median(block), block.max()))
    assert measured == (smallest, median, largest)


@pytest.mark.parametrize('ion, level, first, last, low, high, exact', facts.FLOORS, ids=row_ids(facts.FLOORS))
def test_floors(ion, level, first, last, low, high, exact):
    _, sigma = rows(ion, level)
    values = stretch(sigma, first, last)
    if exact:
        assert values.min() == low
        if high is not None:
            assert values.max() == high
    else:
        assert values.min() >= low
        if high is not None:
            assert values.max() <= high


@pytest.mark.parametrize('ion, level, f_low, f_high, low, high, exact', facts.FLOORS_BY_FREQUENCY,
                         ids=row_ids(facts.FLOORS_BY_FREQUENCY))
def test_floors_by_frequency(ion, level, f_low, f_high, low, high, exact):
    levels = level if isinstance(level, tuple) else (level,)
    values = np.concatenate([sigma[(nu >= f_low) & (nu <= f_high)] for nu, sigma in (rows(ion, k) for k in levels)])
    assert values.size > 0
    assert (values.min(), values.max()) == (low, high) if exact else low <= values.min() <= values.max() <= high


# --- equal neighbours ------------------------------------------------------------------------------

def equal_pairs(values):
    return int(np.count_nonzero(values[1:] == values[:-1]))


def longest_equal_run(values):
    longest = run = 1
    for a, b in zip(values[:-1], values[1:]):
        run = run + 1 if a == b else 1
        longest = max(longest, run)
    return longest


@pytest.mark.parametrize('ion, level, row, count', facts.EQUAL_NEIGHBOUR_PAIRS,
                         ids=row_ids(facts.EQUAL_NEIGHBOUR_PAIRS))
def test_equal_neighbour_pairs(ion, level, row, count):
    assert equal_pairs(photoionization(ion)[level][row]) == count


@pytest.mark.parametrize('ion, levels, least, most', facts.EQUAL_NEIGHBOUR_PAIR_RANGES,
                         ids=row_ids(facts.EQUAL_NEIGHBOUR_PAIR_RANGES))
def test_equal_neighbour_pair_ranges(ion, levels, least, most):
    counts = {k: equal_pairs(rows(ion, k)[1]) for k in levels}
    assert {k: n for k, n in counts.items() if n < least or (most is not None and n > most)} == {}


@pytest.mark.parametrize('ion, level, first, last, value', facts.EQUAL_RUNS, ids=row_ids(facts.EQUAL_RUNS))
def test_equal_runs(ion, level, first, last, value):
    _, sigma = rows(ion, level)
    assert (sigma[first:last + 1] == value).all()
    assert sigma[first - 1] != value and sigma[last + 1] != value


@pytest.mark.parametrize('ion, levels, longest', facts.LONGEST_EQUAL_RUNS, ids=row_ids(facts.LONGEST_EQUAL_RUNS))
def test_longest_equal_runs(ion, levels, longest):
    assert max(longest_equal_run(rows(ion, k)[1]) for k in levels) == longest


@pytest.mark.parametrize('ion, level, count', facts.DISTINCT_VALUES, ids=row_ids(facts.DISTINCT_VALUES))
def test_distinct_values(ion, level, count):
    assert np.unique(rows(ion, level)[1]).size == count


# --- meshes and steps ------------------------------------------------------------------------------

@pytest.mark.parametrize('ion, level, step, top, on_mesh', facts.MESH_POINTS, ids=row_ids(facts.MESH_POINTS))
def test_mesh_points(ion, level, step, top, on_mesh):
    nu, _ = rows(ion, level)
    assert nu.size == math.floor((top - nu[0]) / step) + 1
    rounded = np.array([round_significant(nu[0] + k * step, 6) for k in range(nu.size)])
    off = nu != rounded
    assert np.count_nonzero(~off) == on_mesh
    one_unit = 10.0 ** (np.floor(np.log10(rounded)) - 5)
    np.testing.assert_allclose(np.abs(nu - rounded)[off], one_unit[off], rtol=1e-9)


@pytest.mark.parametrize('ion, level, start, unit, last_m', facts.LATTICES, ids=row_ids(facts.LATTICES))
def test_lattices(ion, level, start, unit, last_m):
    nu, _ = rows(ion, level)
    m = np.concatenate(([0], np.cumsum(units_of_steps(nu, unit)[0])))
    assert m[-1] == last_m
    rounded = np.array([round_significant(start + mj * unit, 6) for mj in m])
    assert np.flatnonzero(nu != rounded).tolist() == []


@pytest.mark.parametrize('ion, levels, units, count', facts.STEP_COUNTS, ids=row_ids(facts.STEP_COUNTS))
def test_step_counts(ion, levels, units, count):
    measured = 0
    for k in levels:
        whole, distance = units_of_steps(rows(ion, k)[0], facts.FE_I_UNIT)
        measured += np.count_nonzero((whole == units) & (distance <= facts.FE_I_UNIT_TOLERANCE))
    assert measured == count


@pytest.mark.parametrize('ion, level, count', facts.WIDER_STEP_COUNTS, ids=row_ids(facts.WIDER_STEP_COUNTS))
def test_wider_step_counts(ion, level, count):
    whole, _ = units_of_steps(rows(ion, level)[0], facts.FE_I_UNIT)
    assert np.count_nonzero(whole > 5) == count


@pytest.mark.parametrize('ion, levels, units, least, most', facts.STEP_COUNT_RANGES,
                         ids=row_ids(facts.STEP_COUNT_RANGES))
def test_step_count_ranges(ion, levels, units, least, most):
    counts = {k: int(np.count_nonzero(units_of_steps(rows(ion, k)[0], facts.FE_I_UNIT)[0] == units)) for k in levels}
    assert {k: n for k, n in counts.items() if not least <= n <= most} == {}


@pytest.mark.parametrize('ion, levels, unit, tolerance, sizes, exact', facts.STEP_SIZES,
                         ids=group_ids(facts.STEP_SIZES, 2))
def test_step_sizes(ion, levels, unit, tolerance, sizes, exact):
    found, worst = set(), 0.0
    for k in levels:
        whole, distance = units_of_steps(rows(ion, k)[0], unit)
        found |= set(whole.tolist())
        worst = max(worst, float(distance.max()))
    assert found == set(sizes) if exact else found <= set(sizes)
    assert tolerance is None or worst <= tolerance


@pytest.mark.parametrize('ion, level, units, after', facts.STEP_POSITIONS, ids=row_ids(facts.STEP_POSITIONS))
def test_step_positions(ion, level, units, after):
    whole, distance = units_of_steps(rows(ion, level)[0], facts.FE_I_UNIT)
    assert tuple(np.flatnonzero((whole == units) & (distance <= facts.FE_I_UNIT_TOLERANCE))) == after


def is_of(whole, distance, units):
    if units == 'wider':
        return whole > 5
    return (whole == units) & (distance <= facts.FE_I_UNIT_TOLERANCE)


@pytest.mark.parametrize('ion, level, units, first, last, count', facts.STEPS_IN_RANGE,
                         ids=row_ids(facts.STEPS_IN_RANGE))
def test_steps_in_range(ion, level, units, first, last, count):
    whole, distance = units_of_steps(rows(ion, level)[0], facts.FE_I_UNIT)
    assert np.count_nonzero(stretch(is_of(whole, distance, units), first, last)) == count


@pytest.mark.parametrize('ion, level, frequency, below, above', facts.WIDER_STEPS_BY_FREQUENCY,
                         ids=row_ids(facts.WIDER_STEPS_BY_FREQUENCY))
def test_wider_steps_by_frequency(ion, level, frequency, below, above):
    nu, _ = rows(ion, level)
    starts = nu[:-1][units_of_steps(nu, facts.FE_I_UNIT)[0] > 5]
    assert (np.count_nonzero(starts < frequency), np.count_nonzero(starts >= frequency)) == (below, above)


@pytest.mark.parametrize('ion, level, length, first', facts.LONGEST_REGULAR_RUNS,
                         ids=row_ids(facts.LONGEST_REGULAR_RUNS))
def test_longest_regular_runs(ion, level, length, first):
    regular = units_of_steps(rows(ion, level)[0], facts.FE_I_UNIT)[0] == 5
    best, start, run = (0, 0), 0, 0
    for j, r in enumerate(regular):
        run, start = (run + 1, start) if r else (0, j + 1)
        best = max(best, (run, -start))
    assert (best[0], -best[1]) == (length, first)


@pytest.mark.parametrize('ion, levels, units, least, greatest, decimals, pooled', facts.STEP_SHARES,
                         ids=row_ids(facts.STEP_SHARES))
def test_step_shares(ion, levels, units, least, greatest, decimals, pooled):
    counts = [(np.count_nonzero(is_of(*units_of_steps(rows(ion, k)[0], facts.FE_I_UNIT), units)),
               rows(ion, k)[0].size - 1) for k in levels]
    if pooled:
        shares = [100.0 * sum(c for c, _ in counts) / sum(n for _, n in counts)]
    else:
        shares = [100.0 * c / n for c, n in counts]
    assert (round(min(shares), decimals), round(max(shares), decimals)) == (least, greatest)


@pytest.mark.parametrize('ion, levels, places', facts.LONG_STEP_PLACES, ids=row_ids(facts.LONG_STEP_PLACES))
def test_long_step_places(ion, levels, places):
    measured = set()
    for k in levels:
        nu, _ = rows(ion, k)
        whole, _ = units_of_steps(nu, facts.FE_I_UNIT)
        measured |= {(k, int(whole[j]), nu[j], nu[j + 1]) for j in np.flatnonzero(whole >= 10)}
    assert measured == set(places)


@pytest.mark.parametrize('ion, levels, n_steps, units, exceptions', facts.LEADING_STEPS,
                         ids=row_ids(facts.LEADING_STEPS))
def test_leading_steps(ion, levels, n_steps, units, exceptions):
    expected = [exceptions.get(j, units) for j in range(n_steps)]
    for k in levels:
        whole, distance = units_of_steps(rows(ion, k)[0], facts.FE_I_UNIT)
        assert whole[:n_steps].tolist() == expected, f'level {k}'
        assert (distance[:n_steps] <= facts.FE_I_UNIT_TOLERANCE).all(), f'level {k}'


@pytest.mark.parametrize('ion, levels, n_steps', facts.STEP_PATTERN_AGREEMENT,
                         ids=row_ids(facts.STEP_PATTERN_AGREEMENT))
def test_step_pattern_agreement(ion, levels, n_steps):
    patterns = [units_of_steps(rows(ion, k)[0], facts.FE_I_UNIT)[0] for k in levels]
    n = min(p.size for p in patterns)
    differ = np.flatnonzero([len({int(p[j]) for p in patterns}) > 1 for j in range(n)])
    assert (int(differ[0]) if differ.size else n) == n_steps  # the first step in which they differ


@pytest.mark.parametrize('ion, pair, count', facts.STEP_PATTERN_DIFFERENCES,
                         ids=row_ids(facts.STEP_PATTERN_DIFFERENCES))
def test_step_pattern_differences(ion, pair, count):
    a, b = (units_of_steps(rows(ion, k)[0], facts.FE_I_UNIT)[0] for k in pair)
    n = min(a.size, b.size)
    assert np.count_nonzero(a[:n] != b[:n]) == count


@pytest.mark.parametrize('ion, level, unit, tolerance, total, mode', facts.STEP_TOTALS, ids=row_ids(facts.STEP_TOTALS))
def test_step_totals(ion, level, unit, tolerance, total, mode):
    nu, _ = rows(ion, level)
    if mode == 'lattice':
        m = np.rint((nu - nu[0]) / unit)
        assert np.abs(nu - nu[0] - m * unit).max() <= tolerance
        assert m[-1] == total
    else:
        d = np.diff(nu)
        whole = np.rint(d / unit)
        assert np.abs(d - whole * unit).max() <= tolerance
        assert whole.sum() == total


@pytest.mark.parametrize('ion, levels, unit, tolerance', facts.LATTICE_FITS, ids=row_ids(facts.LATTICE_FITS))
def test_lattice_fits(ion, levels, unit, tolerance):
    misfits = {}
    for k in levels:
        nu, _ = rows(ion, k)
        m = np.concatenate(([0], np.cumsum(units_of_steps(nu, unit)[0])))
        worst = np.abs((nu - nu[0]) / unit - m).max()
        if worst > tolerance:
            misfits[k] = round(float(worst), 3)
    assert misfits == {}


@pytest.mark.parametrize('ion, levels, least, greatest, bound', facts.MESH_DRIFT, ids=row_ids(facts.MESH_DRIFT))
def test_mesh_drift(ion, levels, least, greatest, bound):
    exact_unit = 1e-4 * facts.RYDBERG_FREQUENCY
    at_last, anywhere = [], []
    for k in levels:
        nu, _ = rows(ion, k)
        m = np.concatenate(([0], np.cumsum(units_of_steps(nu, facts.FE_I_UNIT)[0])))
        overshoot = (nu[0] + m * exact_unit - nu) / exact_unit
        at_last.append(round(float(overshoot[-1]), 2))
        anywhere.append(float(overshoot.max()))
    assert (min(at_last), max(at_last)) == (least, greatest)
    assert round(max(anywhere), 2) <= bound


def unit_sums(nu):
    """Whole units (of FE_I_UNIT) of each column above the first, summed step by step."""
    return np.concatenate(([0], np.cumsum(units_of_steps(nu, facts.FE_I_UNIT)[0])))


@pytest.mark.parametrize('ion, levels, where, least, greatest, scale, digits', facts.EXACT_MESH_DRIFTS,
                         ids=group_ids(facts.EXACT_MESH_DRIFTS, 5))
def test_exact_mesh_drifts(ion, levels, where, least, greatest, scale, digits):
    exact_unit = 1e-4 * facts.RYDBERG_FREQUENCY
    drifts = []
    for k in levels:
        nu, _ = rows(ion, k)
        off = nu[0] + unit_sums(nu) * exact_unit - nu
        drifts.append(float(np.abs(off).max() if where == 'anywhere' else off[-1]) / scale)
    assert round_significant(max(drifts), digits) == greatest
    if least is not None:
        assert round_significant(min(drifts), digits) == least


@pytest.mark.parametrize('ion, levels, abscissa, above, at_most', facts.BEST_LINE_MISFITS,
                         ids=group_ids(facts.BEST_LINE_MISFITS, 5))
def test_best_line_misfits(ion, levels, abscissa, above, at_most):
    misfits = {}
    for k in levels:
        nu, _ = rows(ion, k)
        x = np.arange(nu.size, dtype=float) if abscissa == 'columns' else unit_sums(nu).astype(float)
        misfits[k] = best_line_misfit(nu, x)
    outside = {k: round(m, 4) for k, m in misfits.items()
               if (above is not None and not m > above) or (at_most is not None and m > at_most)}
    assert outside == {}


@pytest.mark.parametrize('ion, level, column, frequency', facts.FREQUENCIES_AT_COLUMNS,
                         ids=row_ids(facts.FREQUENCIES_AT_COLUMNS))
def test_frequencies_at_columns(ion, level, column, frequency):
    assert rows(ion, level)[0][column] == frequency


@pytest.mark.parametrize('ion, levels, row, least, greatest', facts.DIFFERENCE_BOUNDS,
                         ids=row_ids(facts.DIFFERENCE_BOUNDS))
def test_difference_bounds(ion, levels, row, least, greatest):
    outside = {}
    for k in levels:
        d = np.diff(photoionization(ion)[k][row])
        if d.min() < least or (greatest is not None and d.max() > greatest):
            outside[k] = (float(d.min()), float(d.max()))
    assert outside == {}


@pytest.mark.parametrize('ion, level, differences, largest_count', facts.DIFFERENCE_SETS,
                         ids=row_ids(facts.DIFFERENCE_SETS))
def test_difference_sets(ion, level, differences, largest_count):
    d = np.diff(rows(ion, level)[0])
    assert set(d.tolist()) == set(differences)
    assert np.count_nonzero(d == max(differences)) == largest_count


@pytest.mark.parametrize('ion, levels, below, above, across, crossing', facts.STEP_VALUES_BY_SIDE,
                         ids=row_ids(facts.STEP_VALUES_BY_SIDE))
def test_step_values_by_side(ion, levels, below, above, across, crossing):
    for k in levels:
        nu, _ = rows(ion, k)
        d = np.diff(nu)
        low, high = nu[:-1] < 1e15, nu[1:] >= 1e15
        under, over, cross = d[low & ~high], d[~low & high], d[low & high]
        assert under.size == 0 or (under.min() >= below[0] and under.max() <= below[1]), f'level {k}'
        assert set(over.tolist()) <= set(above), f'level {k}'
        assert all(across[0] <= x <= across[1] for x in cross), f'level {k}'
        if crossing is not None:
            assert np.flatnonzero(low & high).tolist() == [crossing]


@pytest.mark.parametrize('ion, levels, units, side, low, high', facts.STORED_STEPS_BY_UNITS,
                         ids=group_ids(facts.STORED_STEPS_BY_UNITS, 6))
def test_stored_steps_by_units(ion, levels, units, side, low, high):
    stored = []
    for k in levels:
        nu, _ = rows(ion, k)
        d = np.diff(nu)
        starts_below, ends_below = nu[:-1] < 1e15, nu[1:] < 1e15
        on_side = {'all': np.ones(d.size, bool), 'below': ends_below, 'above': ~starts_below,
                   'across': starts_below & ~ends_below, 'below_or_across': starts_below}[side]
        whole, distance = units_of_steps(nu, facts.FE_I_UNIT)
        stored.extend(d[on_side & (whole == units) & (distance <= facts.FE_I_UNIT_TOLERANCE)].tolist())
    assert stored and sorted(set(x for x in stored if not low <= x <= high)) == []


@pytest.mark.parametrize('ion, levels, row, least, greatest, digits', facts.CLOSEST_NEIGHBOURS,
                         ids=group_ids(facts.CLOSEST_NEIGHBOURS, 5))
def test_closest_neighbours(ion, levels, row, least, greatest, digits):
    closest = [round_significant(float(np.diff(photoionization(ion)[k][row]).min()), digits) for k in levels]
    assert (min(closest), max(closest)) == (least, greatest)


def wider_steps_by_units(nu):
    """The steps longer than 5 units, each as (first, last) units above the row's first frequency."""
    m = unit_sums(nu)
    wider = np.flatnonzero(np.diff(m) > 5)
    return m[wider], m[wider + 1]


@pytest.mark.parametrize('ion, levels, others, least, greatest', facts.WIDER_STEP_OVERLAPS,
                         ids=group_ids(facts.WIDER_STEP_OVERLAPS, 3))
def test_wider_step_overlaps(ion, levels, others, least, greatest):
    steps = {k: wider_steps_by_units(rows(ion, k)[0]) for k in set(levels) | set(others)}
    span = {k: unit_sums(rows(ion, k)[0])[-1] for k in steps}

    def share(a, b):
        (a0, a1), (b0, b1) = steps[a], steps[b]
        reached = a1 <= span[b]
        a0, a1 = a0[reached], a1[reached]
        overlapping = (a0[:, None] <= b1[None, :] + 5) & (b0[None, :] <= a1[:, None] + 5)
        return round(100.0 * np.mean(overlapping.any(axis=1)))

    shares = {(x, y): share(x, y) for x in levels for y in others if x != y}
    assert (min(shares.values()), max(shares.values())) == (least, greatest)


@pytest.mark.parametrize('ion, a, first_a, b, equal, least, greatest, decimals', facts.ROW_COMPARISONS,
                         ids=group_ids(facts.ROW_COMPARISONS, 4))
def test_row_comparisons(ion, a, first_a, b, equal, least, greatest, decimals):
    nu_a, nu_b = rows(ion, a)[0][first_a:], rows(ion, b)[0]
    n = min(nu_a.size, nu_b.size)
    nu_a, nu_b = nu_a[:n], nu_b[:n]
    if equal is not None:
        assert np.count_nonzero(nu_a == nu_b) == equal
    if least is not None:
        offsets = (nu_a - nu_b) / (1e-4 * facts.RYDBERG_FREQUENCY)
        assert (round(float(offsets.min()), decimals[0]), round(float(offsets.max()), decimals[1])) == (least, greatest)


@pytest.mark.parametrize('ion, level, below, above, digits', facts.STRAIGHT_LINE_DEVIATIONS,
                         ids=row_ids(facts.STRAIGHT_LINE_DEVIATIONS))
def test_straight_line_deviations(ion, level, below, above, digits):
    nu, _ = rows(ion, level)
    line = nu[0] + np.arange(nu.size) * (nu[-1] - nu[0]) / (nu.size - 1)
    off = np.abs(nu - line)
    measured = (round_significant(float(off[nu < 1e15].max()), digits[0]),
                round_significant(float(off[nu >= 1e15].max()), digits[1]))
    assert measured == (below, above)


@pytest.mark.parametrize('ion, levels, digits, bound', facts.MEAN_STEPS, ids=row_ids(facts.MEAN_STEPS))
def test_mean_steps(ion, levels, digits, bound):
    means = [(nu[-1] - nu[0]) / (nu.size - 1) for k in levels for nu in [rows(ion, k)[0]]]
    assert len({round_significant(m, digits) for m in means}) == 1
    assert all(m < bound and round_significant(m, 3) == bound for m in means)


@pytest.mark.parametrize('ion, level, difference, count', facts.DIFFERENCE_COUNTS, ids=row_ids(facts.DIFFERENCE_COUNTS))
def test_difference_counts(ion, level, difference, count):
    assert np.count_nonzero(np.diff(rows(ion, level)[0]) == difference) == count


@pytest.mark.parametrize('ion, levels, ratio, digits, where', facts.FREQUENCY_RATIO_BOUNDS,
                         ids=row_ids(facts.FREQUENCY_RATIO_BOUNDS))
def test_frequency_ratio_bounds(ion, levels, ratio, digits, where):
    best = max((float(nu[j + 1] / nu[j]), k, nu[j], nu[j + 1])
               for k in levels for nu in [rows(ion, k)[0]] for j in [int(np.argmax(nu[1:] / nu[:-1]))])
    assert round_significant(best[0], digits) == ratio
    assert best[1:] == where


# --- resonances and series -------------------------------------------------------------------------

@pytest.mark.parametrize('ion, level, col, frequency, value, left, right, ordered', facts.RESONANCE_NEIGHBOURS,
                         ids=row_ids(facts.RESONANCE_NEIGHBOURS))
def test_resonance_neighbours(ion, level, col, frequency, value, left, right, ordered):
    nu, sigma = rows(ion, level)
    if col is None:
        col = column_of(nu, frequency)
    elif frequency is not None:
        assert nu[col] == frequency
    assert sigma[col] == value
    neighbours = (sigma[col - 1], sigma[col + 1])
    assert neighbours == (left, right) if ordered else sorted(neighbours) == sorted((left, right))


def peaks(values):
    return np.flatnonzero((values[1:-1] > values[:-2]) & (values[1:-1] > values[2:])) + 1


@pytest.mark.parametrize('ion, level, least_height, n_peaks, lone, series, highest', facts.SERIES_ENDS,
                         ids=row_ids(facts.SERIES_ENDS))
def test_series_ends(ion, level, least_height, n_peaks, lone, series, highest):
    nu, sigma = rows(ion, level)
    found = [j for j in peaks(sigma) if sigma[j] >= least_height]
    assert len(found) == n_peaks
    assert nu[found[0]] == lone
    assert (nu[found[1]], nu[found[-1]]) == series
    top = max(found, key=lambda j: sigma[j])
    assert (sigma[top], nu[top]) == highest
    assert min(sigma[j] for j in found) == least_height


# --- ranges and extremes ---------------------------------------------------------------------------

@pytest.mark.parametrize('ion, levels, row, least, greatest, nonzero', facts.VALUE_RANGES,
                         ids=row_ids(facts.VALUE_RANGES))
def test_value_ranges(ion, levels, row, least, greatest, nonzero):
    levels = filled_levels(ion) if levels is None else levels
    values = np.concatenate([photoionization(ion)[k][row] for k in levels])
    if nonzero:
        values = values[values != 0.0]
    if least is not None:
        assert values.min() == least
    if greatest is not None:
        assert values.max() == greatest


@pytest.mark.parametrize('ion, levels, end, least, greatest', facts.ROW_END_RANGES, ids=row_ids(facts.ROW_END_RANGES))
def test_row_end_ranges(ion, levels, end, least, greatest):
    ends = [rows(ion, k)[0][0 if end == 'first' else -1] for k in levels]
    assert (min(ends), max(ends)) == (least, greatest)


@pytest.mark.parametrize('ion, levels, least, greatest, decimals', facts.DECADE_SPANS, ids=row_ids(facts.DECADE_SPANS))
def test_decade_spans(ion, levels, least, greatest, decimals):
    spans = [round(float(np.log10(s.max() / s.min())), decimals) for k in levels for s in [rows(ion, k)[1]]]
    assert (min(spans), max(spans)) == (least, greatest)


@pytest.mark.parametrize('ion, level, which, value, col, frequency, unique', facts.EXTREMES,
                         ids=row_ids(facts.EXTREMES))
def test_extremes(ion, level, which, value, col, frequency, unique):
    nu, sigma = rows(ion, level)
    assert (sigma.min() if which == 'min' else sigma.max()) == value
    at = np.flatnonzero(sigma == value)
    if unique:
        assert at.size == 1
    if col is not None:
        assert col in at
        at = np.array([col])
    if frequency is not None:
        assert frequency in nu[at]


@pytest.mark.parametrize('ion, level, which, first, last, value, col', facts.STRETCH_EXTREMES,
                         ids=row_ids(facts.STRETCH_EXTREMES))
def test_stretch_extremes(ion, level, which, first, last, value, col):
    sigma = rows(ion, level)[1]
    if which in ('min', 'max'):
        candidates = np.arange(first, last + 1)
    else:
        found = peaks(sigma)
        candidates = found[(found >= first) & (found <= last)]
    best = sigma[candidates].min() if which == 'min' else sigma[candidates].max()
    assert (best, sigma[col]) == (value, value)
    assert col in candidates[sigma[candidates] == best].tolist()


def plateau_peaks(values):
    """Runs of equal values among the inner columns that stand above the values on both sides of them, as
    (value, columns of the run)."""
    starts = np.concatenate(([0], np.flatnonzero(values[1:] != values[:-1]) + 1))
    ends = np.concatenate((starts[1:] - 1, [values.size - 1]))
    return [(values[a], np.arange(a, b + 1)) for a, b in zip(starts, ends)
            if a > 0 and b < values.size - 1 and values[a - 1] < values[a] > values[b + 1]]


@pytest.mark.parametrize('ion, level, order, among, first_rank, places', facts.RANKED,
                         ids=group_ids(facts.RANKED, 5))
def test_ranked(ion, level, order, among, first_rank, places):
    nu, sigma = rows(ion, level)
    if among == 'values':
        ranking = [(v, np.flatnonzero(sigma == v)) for v in np.unique(sigma)]
    else:
        ranking = plateau_peaks(sigma)
    ranking.sort(key=lambda place: place[0], reverse=order == 'largest')
    for (col, frequency, value), (v, columns) in zip(places, ranking[first_rank - 1:]):
        assert v == value
        assert col is None or col in columns
        assert frequency is None or frequency in nu[columns if col is None else [col]]


@pytest.mark.parametrize('ion, levels, col, relation, factor, digits', facts.NEIGHBOUR_RATIOS,
                         ids=group_ids(facts.NEIGHBOUR_RATIOS, 4))
def test_neighbour_ratios(ion, levels, col, relation, factor, digits):
    ratios = {}
    for k in levels:
        sigma = rows(ion, k)[1]
        j = col
        if j is None:
            j = int(np.argmax(sigma))
            assert np.count_nonzero(sigma == sigma[j]) == 1 and 0 < j < sigma.size - 1, k
        ratios[k] = (float(sigma[j] / sigma[j - 1]), float(sigma[j] / sigma[j + 1]))
    if relation == 'above':
        assert {k: r for k, r in ratios.items() if min(r) <= factor} == {}
    else:
        assert {k: r for k, r in ratios.items() if {round_significant(x, digits) for x in r} != {factor}} == {}


@pytest.mark.parametrize('ion, levels', facts.MINIMUM_AT_LAST_COLUMN, ids=row_ids(facts.MINIMUM_AT_LAST_COLUMN))
def test_minimum_at_last_column(ion, levels):
    assert [k for k in levels if rows(ion, k)[1][-1] != rows(ion, k)[1].min()] == []


@pytest.mark.parametrize('ion, levels, n_columns', facts.MINIMUM_WITHIN_FIRST_COLUMNS,
                         ids=row_ids(facts.MINIMUM_WITHIN_FIRST_COLUMNS))
def test_minimum_within_first_columns(ion, levels, n_columns):
    assert {k: int(np.argmin(rows(ion, k)[1])) for k in levels if np.argmin(rows(ion, k)[1]) >= n_columns} == {}


@pytest.mark.parametrize('ion, levels', facts.MAXIMUM_INSIDE, ids=row_ids(facts.MAXIMUM_INSIDE))
def test_maximum_inside(ion, levels):
    at_ends = []
    for k in levels:
        sigma = rows(ion, k)[1]
        if sigma[0] == sigma.max() or sigma[-1] == sigma.max():
            at_ends.append(k)
    assert at_ends == []


@pytest.mark.parametrize('ion, levels, w_low, w_high, low, high', facts.WINDOW_MAXIMA, ids=row_ids(facts.WINDOW_MAXIMA))
def test_window_maxima(ion, levels, w_low, w_high, low, high):
    places = []
    for k in levels:
        nu, sigma = rows(ion, k)
        window = np.flatnonzero((nu >= w_low) & (nu <= w_high))
        places.append(nu[window[np.argmax(sigma[window])]])
    assert (min(places), max(places)) == (low, high)


@pytest.mark.parametrize('ion, pair, shared, equal, most_other', facts.SHARED_FREQUENCIES,
                         ids=row_ids(facts.SHARED_FREQUENCIES))
def test_shared_frequencies(ion, pair, shared, equal, most_other):
    a, b = (photoionization(ion)[k] for k in pair)
    common, ia, ib = np.intersect1d(a[0], b[0], return_indices=True)
    assert common.size == shared
    assert np.count_nonzero(a[1][ia] == b[1][ib]) == equal
    levels = filled_levels(ion)
    others = [np.intersect1d(rows(ion, i)[0], rows(ion, j)[0]).size
              for i in levels for j in levels if i < j and (i, j) != tuple(pair)]
    assert max(others) <= most_other


# --- courses ---------------------------------------------------------------------------------------

@pytest.mark.parametrize('ion, level, first, last, direction', facts.MONOTONE_RUNS, ids=row_ids(facts.MONOTONE_RUNS))
def test_monotone_runs(ion, level, first, last, direction):
    nu, sigma = rows(ion, level)
    d = np.diff(sigma[column(nu, first):column(nu, last) + 1])
    assert d.size > 0
    assert (d > 0).all() if direction == 'rises' else (d < 0).all()


def first_rise(values):
    return int(np.flatnonzero(np.diff(values) > 0)[0])


@pytest.mark.parametrize('ion, levels, least, greatest, reached', facts.INITIAL_FALLS,
                         ids=[i + ('-reached' if row[-1] else '') for i, row in zip(row_ids(facts.INITIAL_FALLS),
                                                                                   facts.INITIAL_FALLS)])
def test_initial_falls(ion, levels, least, greatest, reached):
    falls = {k: first_rise(rows(ion, k)[1]) for k in levels}
    assert {k: n for k, n in falls.items() if not least <= n <= greatest} == {}
    if reached:
        assert (min(falls.values()), max(falls.values())) == (least, greatest)


def signs(values):
    return ''.join('+' if d > 0 else '-' if d < 0 else '0' for d in np.diff(values))


def turns(values):
    course = ''
    for s in signs(values).replace('0', ''):
        if not course.endswith(s):
            course += s
    return course


def collision_row(ion, pair):
    return collision_strengths(ion)[pair[0]][pair[1]][1]


def filled_pairs(ion):
    table = collision_strengths(ion)
    return [(i, j) for i in range(len(table)) for j in range(len(table)) if table[i][j].shape[1] > 0]


def nonzero_pairs(ion):
    return [pair for pair in filled_pairs(ion) if collision_row(ion, pair).any()]


@pytest.mark.parametrize('ion, pair, course', facts.ROW_COURSES, ids=row_ids(facts.ROW_COURSES))
def test_row_courses(ion, pair, course):
    assert signs(collision_row(ion, pair)) == course


@pytest.mark.parametrize('ion, pair, course', facts.ROW_TURNS, ids=row_ids(facts.ROW_TURNS))
def test_row_turns(ion, pair, course):
    assert turns(collision_row(ion, pair)) == course


@pytest.mark.parametrize('ion, course, count, maxima', facts.ROW_TURN_COUNTS, ids=row_ids(facts.ROW_TURN_COUNTS))
def test_row_turn_counts(ion, course, count, maxima):
    pairs = [pair for pair in filled_pairs(ion) if turns(collision_row(ion, pair)) == course]
    assert len(pairs) == count
    if maxima is not None:
        grid = collision_strengths(ion)[pairs[0][0]][pairs[0][1]][0]
        at = [grid[np.argmax(collision_row(ion, pair))] for pair in pairs]
        assert min(at) >= maxima[0] and max(at) <= maxima[1]


@pytest.mark.parametrize('ion, n_rows, n_pairs, nonzero_only', facts.COLLISION_EQUAL_NEIGHBOURS,
                         ids=row_ids(facts.COLLISION_EQUAL_NEIGHBOURS))
def test_collision_equal_neighbours(ion, n_rows, n_pairs, nonzero_only):
    pairs = nonzero_pairs(ion) if nonzero_only else filled_pairs(ion)
    counts = [equal_pairs(collision_row(ion, pair)) for pair in pairs]
    assert (np.count_nonzero(counts), sum(counts)) == (n_rows, n_pairs)


@pytest.mark.parametrize('ion, which, temperature, count', facts.ROW_MINIMUM_PLACES,
                         ids=row_ids(facts.ROW_MINIMUM_PLACES))
def test_row_minimum_places(ion, which, temperature, count):
    places = []
    for pair in nonzero_pairs(ion):
        grid, values = collision_strengths(ion)[pair[0]][pair[1]]
        places.append(grid[np.argmin(values) if which == 'min' else np.argmax(values)])
    assert places.count(temperature) == count


@pytest.mark.parametrize('ion, pairs, temperature, least, greatest, nonzero_only', facts.COLLISION_RANGES,
                         ids=row_ids(facts.COLLISION_RANGES))
def test_collision_ranges(ion, pairs, temperature, least, greatest, nonzero_only):
    values = []
    for pair in pairs:
        grid, row = collision_strengths(ion)[pair[0]][pair[1]]
        if nonzero_only and not row.any():
            continue
        values.extend(row if temperature is None else row[grid == temperature])
    assert (min(values), max(values)) == (least, greatest)


@pytest.mark.parametrize('ion, pairs, ordered', facts.LARGEST_ROW_MAXIMA, ids=row_ids(facts.LARGEST_ROW_MAXIMA))
def test_largest_row_maxima(ion, pairs, ordered):
    ranked = sorted(filled_pairs(ion), key=lambda pair: -collision_row(ion, pair).max())[:len(pairs)]
    assert (ranked if ordered else sorted(ranked)) == (list(pairs) if ordered else sorted(pairs))


@pytest.mark.parametrize('ion, pair, which, among', facts.ROWS_EXTREME_AT_EVERY_TEMPERATURE,
                         ids=row_ids(facts.ROWS_EXTREME_AT_EVERY_TEMPERATURE))
def test_rows_extreme_at_every_temperature(ion, pair, which, among):
    stack = np.array([collision_row(ion, p) for p in among])
    extreme = stack.min(axis=0) if which == 'min' else stack.max(axis=0)
    assert (collision_row(ion, pair) == extreme).all()


@pytest.mark.parametrize('ion, median', facts.COLLISION_MEDIANS, ids=row_ids(facts.COLLISION_MEDIANS))
def test_collision_medians(ion, median):
    values = np.concatenate([collision_row(ion, pair) for pair in filled_pairs(ion)])
    assert round_significant(float(np.median(values)), 3) == median


@pytest.mark.parametrize('ion, pairs, t_low, t_high, least, greatest, digits', facts.COLLISION_RISE_FACTORS,
                         ids=group_ids(facts.COLLISION_RISE_FACTORS, 4))
def test_collision_rise_factors(ion, pairs, t_low, t_high, least, greatest, digits):
    factors = []
    for i, j in pairs:
        grid, row = collision_strengths(ion)[i][j]
        factors.append(float(row[grid == t_high][0] / row[grid == t_low][0]))
    assert (round_significant(min(factors), digits), round_significant(max(factors), digits)) == (least, greatest)


@pytest.mark.parametrize('ion, bound, courses', facts.COURSE_GAP_BOUNDS, ids=group_ids(facts.COURSE_GAP_BOUNDS, 2))
def test_course_gap_bounds(ion, bound, courses):
    energy = np.asarray(getattr(element, ion).E_K())
    gaps = {(i, j): float(energy[j] - energy[i])
            for i, j in filled_pairs(ion) if turns(collision_row(ion, (i, j))) in courses}
    assert gaps and {pair: gap for pair, gap in gaps.items() if not gap < bound} == {}


@pytest.mark.parametrize('ion, bound, least_pair', facts.ROW_RATIO_SPREADS, ids=group_ids(facts.ROW_RATIO_SPREADS, 2))
def test_row_ratio_spreads(ion, bound, least_pair):
    pairs = nonzero_pairs(ion)
    stack = np.array([collision_row(ion, pair) for pair in pairs])
    ratios = stack[:, None, :] / stack[None, :, :]
    spread = ratios.max(axis=2) / ratios.min(axis=2) - 1.0
    a, b = np.triu_indices(len(pairs), k=1)
    least = int(np.argmin(spread[a, b]))
    assert spread[a, b].min() > bound
    assert (pairs[a[least]], pairs[b[least]]) == tuple(least_pair)


@pytest.mark.parametrize('ion, pair, which, temperature', facts.COLLISION_EXTREME_PLACES,
                         ids=group_ids(facts.COLLISION_EXTREME_PLACES, 3))
def test_collision_extreme_places(ion, pair, which, temperature):
    grid, row = collision_strengths(ion)[pair[0]][pair[1]]
    extreme = row.min() if which == 'min' else row.max()
    assert grid[row == extreme].tolist() == [temperature]


# --- O I flat steps, geometric runs, C II gap markers ----------------------------------------------

@pytest.mark.parametrize('level, steps', sorted(facts.O_I_FLAT_STEPS.items()),
                         ids=[f'o_i-{k}' for k in sorted(facts.O_I_FLAT_STEPS)])
def test_o_i_flat_steps(level, steps):
    nu, sigma = rows('o_i', level)
    expected_repeats = set()
    for s, five in steps:
        assert (nu[s], sigma[s]) == (nu[s + 1], sigma[s + 1])
        assert nu[s + 2] > nu[s + 1] and sigma[s + 2] == sigma[s]
        assert nu[s + 3] == nu[s + 2] and sigma[s + 3] != sigma[s]
        end = s + 3
        if five:
            assert (nu[s + 4], sigma[s + 4]) == (nu[s + 3], sigma[s + 3])
            end = s + 4
        assert nu[s - 1] < nu[s] and nu[end + 1] > nu[end]
        expected_repeats |= {s, s + 2} | ({s + 3} if five else set())
    assert set(np.flatnonzero(nu[1:] == nu[:-1]).tolist()) == expected_repeats


@pytest.mark.parametrize('ion, levels, low, high', facts.FLAT_STEP_RANGES, ids=row_ids(facts.FLAT_STEP_RANGES))
def test_flat_step_ranges(ion, levels, low, high):
    repeated = np.concatenate([nu[1:][nu[1:] == nu[:-1]] for k in levels for nu in [rows(ion, k)[0]]])
    assert (repeated.min(), repeated.max()) == (low, high)


def closing_run(nu, sigma):
    """Columns at the end of a row on which the frequency grows by e^0.02 per column (to 2e-6) and each
    cross section is that of the run's first column times the inverse cube of the frequency ratio (to one
    unit of its fourth digit); 0 where the last step does not fit."""
    step_fits = np.abs(nu[1:] / nu[:-1] / math.exp(0.02) - 1.0) <= 2e-6
    broken = np.flatnonzero(~step_fits)
    earliest = 0 if broken.size == 0 else int(broken[-1]) + 1
    one_unit = 10.0 ** (np.floor(np.log10(sigma)) - 3)
    for a in range(earliest, nu.size - 1):
        expected = sigma[a] * (nu[a] / nu[a:]) ** 3
        if (np.abs(sigma[a:] - expected) <= 1.0001 * one_unit[a:]).all():
            return nu.size - a
    return 0


def leading_tail(nu, sigma):
    """Leading columns on which the frequency falls by e^-0.02 per column (to 1e-5) and the cross section
    rises by e^0.06 per column (to 1 %), both measured from column 0; 0 where column 1 does not fit."""
    n = 1
    while (n < nu.size and abs(nu[n] / (nu[0] * math.exp(-0.02 * n)) - 1.0) <= 1e-5
           and abs(sigma[n] / (sigma[0] * math.exp(0.06 * n)) - 1.0) <= 0.01):
        n += 1
    return 0 if n == 1 else n


@pytest.mark.parametrize('ion, level, end, length', facts.GEOMETRIC_RUNS, ids=row_ids(facts.GEOMETRIC_RUNS))
def test_geometric_runs(ion, level, end, length):
    nu, sigma = rows(ion, level)
    if end == 'tail':
        assert closing_run(nu, sigma) == length
    else:
        assert leading_tail(nu, sigma) == length


@pytest.mark.parametrize('ion, levels, highest, lowest', facts.EXTREME_FREQUENCY_COLUMNS,
                         ids=row_ids(facts.EXTREME_FREQUENCY_COLUMNS))
def test_extreme_frequency_columns(ion, levels, highest, lowest):
    misplaced = {}
    for k in levels:
        nu, _ = rows(ion, k)
        at = (int(np.argmax(nu)), int(np.flatnonzero(nu == nu.min())[-1]))
        if at != (column(nu, highest), column(nu, lowest)):
            misplaced[k] = at
    assert misplaced == {}


@pytest.mark.parametrize('ion, level, columns', facts.ZERO_COLUMNS, ids=row_ids(facts.ZERO_COLUMNS))
def test_zero_columns(ion, level, columns):
    assert tuple(np.flatnonzero(rows(ion, level)[1] == 0.0)) == columns


@pytest.mark.parametrize('ion, level, count', facts.ZERO_COUNTS, ids=row_ids(facts.ZERO_COUNTS))
def test_zero_counts(ion, level, count):
    assert np.count_nonzero(rows(ion, level)[1] == 0.0) == count


# --- the HAT-P-11 spectrum -------------------------------------------------------------------------

def repeat_groups(star):
    """Groups of consecutive columns with one wavelength, as (first column, last column)."""
    wavelength = photon_spectrum(star)[0]
    groups, first = [], 0
    for j in range(1, wavelength.size + 1):
        if j == wavelength.size or wavelength[j] != wavelength[first]:
            if j - 1 > first:
                groups.append((first, j - 1))
            first = j
    return groups


def test_repeat_group_wavelengths():
    wavelength = photon_spectrum(facts.HAT_P_11)[0]
    groups = repeat_groups(facts.HAT_P_11)
    assert tuple(wavelength[a] for a, _ in groups) == facts.HAT_P_11_GROUP_WAVELENGTHS
    larger = {wavelength[a]: (a, b) for a, b in groups if b - a > 1}
    assert larger == facts.HAT_P_11_LARGER_GROUPS
    assert (groups[0], groups[-1]) == facts.HAT_P_11_END_GROUPS


@pytest.mark.parametrize('star, repeats, distinct', facts.REPEATS, ids=row_ids(facts.REPEATS))
def test_repeats(star, repeats, distinct):
    wavelength = photon_spectrum(star)[0]
    assert (np.diff(wavelength) >= 0).all()
    assert np.count_nonzero(wavelength[1:] == wavelength[:-1]) == repeats
    assert np.unique(wavelength).size == distinct


@pytest.mark.parametrize('star, count', facts.REPEAT_GROUP_JOINS, ids=row_ids(facts.REPEAT_GROUP_JOINS))
def test_repeat_group_joins(star, count):
    groups = repeat_groups(star)
    assert sum(1 for (_, b), (a, _) in zip(groups[:-1], groups[1:]) if a == b + 1) == count


@pytest.mark.parametrize('star, rising, falling', facts.REPEAT_GROUP_DIRECTIONS,
                         ids=row_ids(facts.REPEAT_GROUP_DIRECTIONS))
def test_repeat_group_directions(star, rising, falling):
    value = photon_spectrum(star)[1]
    courses = [set(signs(value[a:b + 1])) for a, b in repeat_groups(star)]
    assert (courses.count({'+'}), courses.count({'-'})) == (rising, falling)


@pytest.mark.parametrize('star, row, count', facts.SPECTRUM_EQUAL_NEIGHBOURS,
                         ids=row_ids(facts.SPECTRUM_EQUAL_NEIGHBOURS))
def test_spectrum_equal_neighbours(star, row, count):
    assert equal_pairs(photon_spectrum(star)[row]) == count


@pytest.mark.parametrize('star, first, last, w_first, w_last, distinct, steps, median, groups',
                         facts.SPECTRUM_BANDS, ids=row_ids(facts.SPECTRUM_BANDS))
def test_spectrum_bands(star, first, last, w_first, w_last, distinct, steps, median, groups):
    wavelength = photon_spectrum(star)[0]
    band = wavelength[first:last + 1]
    assert (band[0], band[-1]) == (w_first, w_last)
    unique = np.unique(band)
    assert unique.size == distinct
    d = np.round(np.diff(unique), 1)
    if steps is not None:
        assert (d.min(), d.max()) == steps
    if median is not None:
        assert round(float(np.median(d)), 1) == median
    assert sum(1 for a, _ in repeat_groups(star) if first <= a <= last) == groups


@pytest.mark.parametrize('star, wavelength, ratio, which', facts.REPEAT_GROUP_EXTREME_RATIOS,
                         ids=row_ids(facts.REPEAT_GROUP_EXTREME_RATIOS))
def test_repeat_group_extreme_ratios(star, wavelength, ratio, which):
    table = photon_spectrum(star)
    ratios = {table[0][a]: table[1][b] / table[1][a] for a, b in repeat_groups(star)}
    at = min(ratios, key=ratios.get) if which == 'least' else max(ratios, key=ratios.get)
    assert at == wavelength
    assert round_significant(ratios[at], 1 if ratio < 1 else 2) == ratio


def band_total(wavelength, energy, low, high):
    """Trapezoid of the energy irradiance from low to high, the ends interpolated between the columns of
    different wavelength around them; zero-width intervals add nothing."""
    def at(x):
        below = np.flatnonzero(wavelength <= x)[-1]
        above = np.flatnonzero(wavelength > x)
        if above.size == 0 or wavelength[below] == x:
            return energy[below]
        a = above[0]
        weight = (x - wavelength[below]) / (wavelength[a] - wavelength[below])
        return energy[below] + (energy[a] - energy[below]) * weight

    inside = np.flatnonzero((wavelength > low) & (wavelength < high))
    x = np.concatenate(([low], wavelength[inside], [high]))
    y = np.concatenate(([at(low) if wavelength[0] < low else energy[np.flatnonzero(wavelength == low)[-1]]],
                        energy[inside],
                        [energy[np.flatnonzero(wavelength == high)[0]] if high in wavelength else at(high)]))
    return float(np.sum((x[1:] - x[:-1]) * (y[1:] + y[:-1]) / 2))


@pytest.mark.parametrize('star, low, high, total', facts.SPECTRUM_BAND_TOTALS, ids=row_ids(facts.SPECTRUM_BAND_TOTALS))
def test_spectrum_band_totals(star, low, high, total):
    wavelength, photons = photon_spectrum(star)
    energy = photons * facts.HC_ERG_ANGSTROM / wavelength
    assert round_significant(band_total(wavelength, energy, low, high), 3) == total
