"""The rules of the photoionization table builder, each on a small synthetic description (the C++
program tests/cxx/photoionization_builder.cpp), against closed forms worked out here: a broken rule
shows at the rule, not only in a finished table."""

import math
import subprocess

import numpy as np
import pytest

from cxx_compiler import ROOT, compile_command, needs_compiler
from frequency_lines import best_line_misfit

pytestmark = needs_compiler


def rounded(v, digits):
    return float(f"{v:.{digits - 1}e}")


def rounded_all(values, digits):
    return [rounded(v, digits) for v in values]


@pytest.fixture(scope="module")
def tables(tmp_path_factory):
    program = tmp_path_factory.mktemp("builder") / "photoionization_builder"
    source = ROOT / "tests" / "cxx" / "photoionization_builder.cpp"
    subprocess.run(compile_command(str(source), "-o", str(program), optimisation="-O1"), check=True)
    result = {}
    for line in subprocess.run([str(program)], capture_output=True, text=True, check=True).stdout.splitlines():
        name, rest = line.split(" ", 1)
        nu, sigma = rest.split("|")
        result.setdefault(name, []).append((np.array(nu.split(), float), np.array(sigma.split(), float)))
    return {name: runs[0] if len(runs) == 1 else runs for name, runs in result.items()}


# The default rule: log-linear in the column between the stated ends, to six and three digits.
LOG_LINEAR = (rounded_all(1e16 * 10 ** (-np.arange(5) / 4), 6), rounded_all(1e-18 * 10 ** (np.arange(5) / 2), 3))


@pytest.mark.parametrize("name, nu, sigma", [
    ("log_linear", *LOG_LINEAR),
    # Photon-energy mesh: steps 0.2, 0.2, 0.1, 0.1, so the frequency is linear in 0, 0.2, 0.4, 0.5, 0.6.
    ("mesh", rounded_all(2e15 - 1e15 * np.array([0, 0.2, 0.4, 0.5, 0.6]) / 0.6, 6), [1e-18] * 5),
    # Uniform mesh: the first frequency plus j steps, rounded.
    ("uniform", rounded_all(1e15 + np.arange(4) * 3.3333333e12, 6), [1e-18] * 4),
    # Geometric head of four columns (nu e^-0.02, sigma e^0.06 per column), then log-linear.
    ("geometric_head",
     rounded_all([1e16 * math.exp(-0.02 * c) for c in range(4)] + [math.sqrt(1e16 * math.exp(-0.06) * 5e15), 5e15], 6),
     rounded_all([1e-18 * math.exp(0.06 * c) for c in range(4)] + [math.sqrt(1e-18 * math.exp(0.18) * 1e-16), 1e-16],
                 3)),
    # A spike stands off the background, which runs log-linear as if it were not there.
    ("spike", LOG_LINEAR[0], LOG_LINEAR[1][:2] + [5e-15] + LOG_LINEAR[1][3:]),
    # A guide point bends the course without being a stated pair: 1e-18, 1e-17, 1e-16, 1e-17, 1e-18.
    ("guide", LOG_LINEAR[0], [1e-18, 1e-17, 1e-16, 1e-17, 1e-18]),
    # The largest value: modelled values above it come down to one unit of the last digit below it.
    ("largest", LOG_LINEAR[0], [1e-18, 3.16e-18, 2e-17, 1.99e-17, 1e-16]),
    # A range (2e-18, 1e-17) over columns 1-3: a course beyond it is mirrored at the bound (3.16e-17
    # in column 3 to 3.16e-18), one on the bound goes one unit inside.
    ("within", LOG_LINEAR[0], [1e-18, 3.16e-18, 9.9e-18, 3.16e-18, 1e-16]),
    # Equal neighbours: allowed by default; removed by the nearest value of the digits that differs
    # from both neighbours (up first); the first pair met may stand with one tie; only those next to
    # a stated value with apart_from_stated.
    ("flat", rounded_all(4e15 / 4 ** (np.arange(4) / 3), 6), [1e-18] * 4),
    ("distinct", rounded_all(4e15 / 4 ** (np.arange(4) / 3), 6), [1e-18, 1.01e-18, 9.9e-19, 1e-18]),
    ("ties", rounded_all(4e15 / 4 ** (np.arange(4) / 3), 6), [1e-18, 1e-18, 1.01e-18, 1e-18]),
    ("apart_from_stated", rounded_all(6e15 / 6 ** (np.arange(6) / 5), 6),
     [1e-18, 1.01e-18, 1e-18, 1.01e-18, 1e-18, 1e-18]),
    # A stated number of equal pairs: short of it, the modelled neighbours nearest to equal (2e-17 and
    # 2.1e-17, between the log-linear 4.47e-18 and 4.58e-17) become a pair; beyond it, the pair where
    # the curve around it is steepest (5e-18 between 1e-18 and 2e-17, not 1e-18 before 5e-18) breaks,
    # its right member moving up one unit.
    ("equal_pairs_made", rounded_all(6e15 / 6 ** (np.arange(6) / 5), 6),
     [1e-18, rounded(math.sqrt(1e-18 * 2e-17), 3), 2e-17, 2e-17, rounded(math.sqrt(2.1e-17 * 1e-16), 3), 1e-16]),
    ("equal_pairs_broken", rounded_all(7e15 / 7 ** (np.arange(7) / 6), 6),
     [1e-18, 1e-18, 5e-18, 5.01e-18, 2e-17, rounded(math.sqrt(2e-17 * 1e-18), 3), 1e-18]),
    # A stated range holds after the features: a resonance 100 times the background (1e-15) in
    # columns 1-3 bounded by 1e-17 comes down to one unit below the bound (the course beyond it in
    # column 3 is mirrored, as above).
    ("within_after_features", LOG_LINEAR[0], [1e-18, 3.16e-18, 9.9e-18, 3.16e-18, 1e-16]),
])
def test_rules_with_closed_forms(tables, name, nu, sigma):
    got_nu, got_sigma = tables[name]
    np.testing.assert_array_equal(got_nu, nu)
    np.testing.assert_array_equal(got_sigma, sigma)


@pytest.mark.parametrize("name, last, sizes, longer", [
    # 34 units over six steps of a regular 5 with two 7s counted, or with one of them stated after
    # column 0 and the other on the five free steps.
    ("lattice", 1.034e15, [5, 5, 5, 5, 7, 7], {1, 4}),
    ("lattice_fixed_step", 1.034e15, [5, 5, 5, 5, 7, 7], {0, 3}),
    # 33 units and nothing counted: the filler makes up the 3 units with one step of 7 and one of 6.
    ("lattice_filler", 1.033e15, [5, 5, 5, 5, 6, 7], {1, 4}),
])
def test_lattice_steps(tables, name, last, sizes, longer):
    """Every frequency a whole number of 1e12 s-1 above the first; the longer steps as counted, P of
    them over F free steps at the steps (2i + 1) F / 2P (rounded down)."""
    nu, _ = tables[name]
    steps = np.diff(nu) / 1e12
    np.testing.assert_allclose(steps, np.rint(steps), rtol=0, atol=1e-3)
    steps = np.rint(steps).astype(int)
    assert sorted(steps) == sizes and nu[0] == 1e15 and nu[-1] == last
    assert set(np.flatnonzero(steps > 5)) == longer


def lattice_units(nu):
    steps = np.diff(nu) / 1e12
    np.testing.assert_allclose(steps, np.rint(steps), rtol=0, atol=1e-3)
    return np.rint(steps).astype(int)


def test_wide_step_off_the_regular_points(tables):
    """A stated wide step of 10 units, 23 units above the first frequency, where the regular points
    would put a column 25 units up: it stands at its frequencies, and no step around it is shorter
    than the regular 5 units."""
    nu, _ = tables["lattice_wide"]
    steps = lattice_units(nu)
    assert sorted(steps) == [5] * 56 + [6, 7, 7, 10]
    wide = int(np.flatnonzero(steps == 10)[0])
    assert (nu[wide], nu[wide + 1]) == (1.023e15, 1.033e15)


@pytest.mark.parametrize("name, agree, differences", [
    # The first 30 steps repeated, the row's own after them (the first of them different).
    ("repeats_the_first", 30, None),
    # All 60 steps of the earlier row but five, the first of these step 20.
    ("repeats_but_five", 20, 5),
])
def test_steps_repeated_from_an_earlier_row(tables, name, agree, differences):
    """The earlier row: 60 steps, eight of seven units, one column 150 units above the first. The later
    row repeats its steps, yet holds its own ten steps of seven units and one of six, and its ends."""
    earlier = lattice_units(tables["earlier"][0])
    assert sorted(earlier) == [5] * 52 + [7] * 8 and 150 in np.cumsum(earlier)
    nu, _ = tables[name]
    steps = lattice_units(nu)
    assert sorted(steps) == [5] * 59 + [6] + [7] * 10 and nu[0] == 2e15 and nu[-1] == 2.371e15
    differ = np.flatnonzero(steps[:60] != earlier)
    assert differ[0] == agree
    if differences is not None:
        assert differ.size == differences


def test_inverse_cube_tail(tables):
    """Six leading columns at e^-0.02 per column; the anchor's cross section (column 5) is the
    four-digit decimal whose inverse cube gives the first column's 1.234e-18 back, and every column
    before it follows that law from the stored frequencies."""
    nu, sigma = tables["inverse_cube_tail"]
    np.testing.assert_array_equal(nu[:6], rounded_all(1e16 * np.exp(-0.02 * np.arange(6)), 7))
    assert sigma[5] == rounded(1.234e-18 * (nu[0] / nu[5]) ** 3, 4)  # the decimal nearest the exact anchor
    for c in range(5):
        assert sigma[c] == rounded(sigma[5] * (nu[5] / nu[c]) ** 3, 4), c


def test_threshold(tables):
    """An ascending table whose stated frequencies lie below the threshold sits at the threshold,
    rounded up to six digits, in the next column; the frequencies after it are log-linear."""
    nu, _ = tables["threshold"]
    assert nu[2] == 1.60001e15 and nu[3] == rounded(math.sqrt(1.60001e15 * 1e16), 6)


def test_power_law_under_gap_edges(tables):
    """The background power law runs through (1e16, 1e-18) and (1e15, 1e-15), slope -3: the unstated
    edges of the gap lie on it; the zeros take their neighbours' frequencies."""
    nu, sigma = tables["power_law_gap"]
    assert list(nu[2:6]) == [5e15, 5e15, 3e15, 3e15] and list(sigma[3:5]) == [0, 0]
    assert sigma[2] == rounded(1e-15 * 5.0 ** -3, 3) and sigma[5] == rounded(1e-15 * 3.0 ** -3, 3)
    assert sigma[1] == rounded(math.sqrt(1e-18 * 8e-18), 3) and nu[6] == rounded(math.sqrt(3e15 * 1e15), 6)


def test_layout_of_copies_and_zeros(tables):
    """A repeated column copies both rows of the column before; a gap's zeros repeat the frequencies
    of their neighbours, and neither takes part in the log-linear model (five data columns here)."""
    nu, sigma = tables["repeat_and_gap"]
    data = [0, 1, 3, 4, 7]
    np.testing.assert_array_equal(nu[data], rounded_all(1e16 * 10 ** (-np.arange(5) / 4), 6))
    np.testing.assert_array_equal(sigma[data], rounded_all(1e-18 * 10 ** (np.arange(5) / 2), 3))
    assert (nu[2], sigma[2]) == (nu[1], sigma[1]) and (nu[5], nu[6]) == (nu[4], nu[7]) and list(sigma[5:7]) == [0, 0]
    nu, sigma = tables["empty_segment"]
    assert list(nu[3:7]) == [nu[2], 5e15, 6e15, nu[7]] and list(sigma[3:7]) == [0] * 4
    nu, sigma = tables["flat_step"]
    # (a, s1) twice, (b, s1), (b, s2): the data columns 0, 1, 2, 5, 6, 7 are log-linear from 1e15 to 8e15.
    np.testing.assert_array_equal(nu[[0, 1, 2, 5, 6, 7]], rounded_all(1e15 * 8 ** (np.arange(6) / 5), 6))
    assert nu[3] == nu[2] and nu[4] == nu[5] and sigma[3] == sigma[4] == sigma[2] != sigma[5]


def test_ripple_keyed_and_bounded(tables):
    """The ripple lowers a flat floor of 1e-18 by a factor between e^-0.1 and 1, fixed by the keys:
    the same keys give the same row, other keys another."""
    (nu_1, sigma_1), (nu_1b, sigma_1b) = tables["ripple_1"]
    nu_2, sigma_2 = tables["ripple_2"]
    inner = sigma_1[1:-1]
    assert np.all(inner >= rounded(1e-18 * math.exp(-0.1), 3)) and np.all(inner <= 1e-18)
    assert len(set(inner)) > 10 and np.array_equal(sigma_1, sigma_1b) and not np.array_equal(sigma_1, sigma_2)
    assert np.array_equal(nu_1, nu_2)


def passing(sigma, side, threshold):
    return int(np.count_nonzero(sigma > threshold if side == "above" else sigma < threshold))


@pytest.mark.parametrize("name, counts", [
    # (side, threshold, count, first, last) over a rippled bump from 1e-18 to 1e-16 and back.
    ("counts", [("above", 1e-17, 5, 0, 40), ("below", 3e-18, 12, 0, 40)]),
    # A count over a narrow stretch holds with the whole-row count that it makes harder.
    ("narrow_first", [("above", 1e-17, 2, 0, 15), ("above", 1e-17, 9, 0, 40)]),
    ("only_above", [("above", 3e-17, 3, 0, 40)] + [("above", 3e-17, 1, c, c) for c in (4, 20, 33)]),
])
def test_stated_counts(tables, name, counts):
    """Stated counts hold exactly; the stated ends stay and the bump still peaks at column 20."""
    _, sigma = tables[name]
    for side, threshold, count, first, last in counts:
        assert passing(sigma[first:last + 1], side, threshold) == count, (side, threshold, first, last)
    assert sigma[0] == sigma[-1] == 1e-18 and sigma.argmax() == 20


def test_counts_keep_the_course_order(tables):
    """Counts that one monotone map of the modelled values can meet leave their order as it was."""
    _, plain = tables["bump"]
    _, sigma = tables["counts"]
    assert not np.array_equal(sigma, plain)
    np.testing.assert_array_equal(np.argsort(sigma, kind="stable"), np.argsort(plain, kind="stable"))


@pytest.mark.parametrize("name, first, median", [
    ("median_odd", 0, 7.5e-18),
    # Forty columns: the two middle values one unit of the sixth digit to either side of the median,
    # or half a unit where the median has a seventh digit.
    ("median_even", 1, 7.53215e-18),
    ("median_half_unit", 1, 7.532155e-18),
])
def test_stated_medians(tables, name, first, median):
    _, sigma = tables[name]
    assert np.median(sigma[first:]) == pytest.approx(median, rel=1e-12, abs=0)


def test_stated_running_medians(tables):
    """The median of the 21 values centred on each column (fewer at the ends) passes its thresholds over
    exactly the stated columns: shifted from the bump's own course above 1e-17, lower at the start."""
    _, plain = tables["bump"]
    _, sigma = tables["running"]

    def running(values):
        return np.array([np.median(values[max(0, c - 10):c + 11]) for c in range(values.size)])

    assert np.flatnonzero(running(plain) > 1e-17).tolist() == list(range(10, 30))
    assert np.flatnonzero(running(sigma) > 1e-17).tolist() == list(range(12, 27))
    assert np.all(running(sigma)[:2] < 3e-18) and not np.all(running(plain)[:2] < 3e-18)
    assert sigma[0] == sigma[-1] == 1e-18 and sigma.argmax() == 20


def test_stated_median_ranges(tables):
    """Medians of blocks of columns (1-10, 11-20, 21-30, 31-40) and of frequency bands ([2e15, 4e15),
    [4e15, 6e15), [6e15, 8e15)) inside their stated ranges; the two stated middle values of a row of 40
    in their places."""
    _, sigma = tables["block_medians"]
    assert all(2e-18 <= np.median(sigma[a:a + 10]) <= 3e-18 for a in (1, 11, 21, 31))
    nu, sigma = tables["band_medians"]
    for low in (2e15, 4e15, 6e15):
        band = sigma[(nu >= low) & (nu < low + 2e15)]
        assert band.size > 1 and 4e-18 <= np.median(band) <= 5e-18, low
    _, sigma = tables["middle_values"]
    assert tuple(np.sort(sigma)[19:21]) == (7.5e-18, 7.6e-18)


def test_stated_summary(tables):
    """Smallest, median and largest of a stretch to two digits, the extremes held where no stated value
    gives them."""
    _, sigma = tables["summary"]
    block = sigma[1:20]
    assert [rounded(x, 2) for x in (block.min(), np.median(block), block.max())] == [1.2e-18, 4.4e-18, 3.3e-17]


@pytest.mark.parametrize("name, count", [("distinct_fewer", 9), ("distinct_more", 33)])
def test_stated_distinct_values(tables, name, count):
    """Values join their nearest equal elsewhere in the row, or leave it, never making an equal pair of
    neighbours the course did not have."""
    _, sigma = tables[name]
    _, plain = tables["two_digits"]
    assert np.unique(sigma).size == count
    assert set(np.flatnonzero(sigma[1:] == sigma[:-1])) <= set(np.flatnonzero(plain[1:] == plain[:-1]))


# The 40-column uniform mesh of the builder program, rounded to six digits.
MESH_40_ROUNDED = np.array(rounded_all(1.00003e15 + np.arange(40) * (1.2847e14 / 39), 6))


def test_uniform_mesh_moves_within_stated_line_distances(tables):
    """40 columns from 1.00003e15 s-1 by 1.2847e14 / 39 s-1, to six digits, 33 on the rounded mesh.
    The fractions of a last digit by which the exact points lie off their roundings repeat with the
    column (0.41, 0.18, 0.23, ... mirrored about column 19.5), and the ends are exact, so the line
    between them is the mesh. The seven free columns nearest half-way are 11 and 28 (0.49), 6 and 33
    (0.46), 16 and 23 (0.44), and 38 (0.41; column 1 stands next to the stated first). With the
    largest distances from the line stated as 6.7e9 s-1 below 1.06e15 s-1 and 5.4e9 s-1 above, column
    13 (moved 6.67e9 off) and column 33 (5.38e9) go first; 23 (5.64e9) and 38 (5.9e9) would stand too
    far off, and 18 (6.15e9 off) takes the last place."""
    on_mesh = MESH_40_ROUNDED
    for name, moved, distances in [("uniform_moved", {6, 11, 16, 23, 28, 33, 38}, (5.6e9, 5.9e9)),
                                   ("uniform_line", {6, 11, 13, 16, 18, 28, 33}, (6.7e9, 5.4e9))]:
        nu, _ = tables[name]
        off = nu != on_mesh
        assert set(np.flatnonzero(off)) == moved, name
        np.testing.assert_array_equal(np.abs(nu - on_mesh)[off], 1e10)
        line = nu[0] + np.arange(40) * (nu[-1] - nu[0]) / 39
        distance = np.abs(nu - line)
        below = nu < 1.06e15
        assert (rounded(distance[below].max(), 2), rounded(distance[~below].max(), 2)) == distances, name


@pytest.mark.parametrize("name, stored", [
    # Left to the hash, the three 7s stand after columns 4, 14 and 24 and the row stores 1.64e12 s-1
    # 13 times and 2.30e12 s-1 twice.
    ("stored_free", {1.64e12: 13, 2.30e12: 2}),
    # Stated as 15 and 0 times: the longer steps move to places where the rounding gives those.
    ("stored_counts", {1.64e12: 15, 2.30e12: 0}),
])
def test_lattice_steps_placed_for_stored_differences(tables, name, stored):
    """29 steps of 3.2897763e11 s-1, 26 of five units and 3 of seven, from 1.5e15 to 1.54968e15 s-1,
    every frequency the rounding to six digits of one origin plus its whole units."""
    nu, _ = tables[name]
    unit = 3.2897763e11
    steps = np.rint(np.diff(nu) / unit).astype(int)
    assert sorted(steps) == [5] * 26 + [7] * 3 and nu[0] == 1.5e15 and nu[-1] == 1.54968e15
    m = np.concatenate(([0], np.cumsum(steps)))[:-1]
    # The origins that round to each column (the stated last one aside) have a common part.
    low, high = nu[:-1] - 0.5e10 - m * unit, nu[:-1] + 0.5e10 - m * unit
    assert low.max() < high.min()
    d = np.diff(nu)
    assert {x: int(np.count_nonzero(d == x)) for x in stored} == stored


def test_mesh_tilted_for_an_off_mesh_stated_frequency(tables):
    """Column 20 of the 40-column mesh above is stated one unit below its rounding (1.0659e15 against
    1.06591e15 s-1): the mesh tilts so that every stored value, the stated ones included, is the rounding
    of one straight line through the columns."""
    nu, _ = tables["uniform_tilted"]
    plain = MESH_40_ROUNDED
    assert nu[0] == 1.00003e15 and nu[20] == 1.0659e15
    assert np.count_nonzero(nu != plain) > 1
    assert best_line_misfit(nu, np.arange(40.0)) <= 0.5


@pytest.mark.parametrize("name, plain, abscissa", [
    ("uniform_off_line", "uniform", "columns"),
    ("lattice_off_line", "stored_free", "units"),
])
def test_one_frequency_off_every_line(tables, name, plain, abscissa):
    """One column moves one unit of the sixth digit off the rounding, so that no straight line (in the
    column, or in the whole units of a lattice) comes within half a unit of every stored value; its two
    steps only change places, so the stored steps are those of the plain row."""
    nu, _ = tables[name]
    if plain == "uniform":
        plain_nu = MESH_40_ROUNDED
    else:
        plain_nu, _ = tables[plain]
    moved = np.flatnonzero(nu != plain_nu)
    assert moved.size == 1 and abs(nu[moved[0]] - plain_nu[moved[0]]) == 1e10
    assert sorted(np.diff(nu)) == sorted(np.diff(plain_nu))
    x = np.arange(nu.size, dtype=float) if abscissa == "columns" else np.rint((nu - nu[0]) / 3.2897763e11)
    assert 0.5 < best_line_misfit(nu, x) < 0.6


@pytest.mark.parametrize("name, within", [("units_free", False), ("units_near", True)])
def test_units_near_an_earlier_row(tables, name, within):
    """60 steps of 1e12 s-1 with six of seven units and four of six, beside the earlier row's 60 with
    eight of seven (both 316 units long): kept near it, the row's sums stay within one unit of the
    earlier row's at every column; left to itself, they do not."""
    earlier, _ = tables["earlier"]
    nu, _ = tables[name]
    steps = lattice_units(nu)
    assert sorted(steps) == [5] * 50 + [6] * 4 + [7] * 6
    apart = np.cumsum(steps) - np.cumsum(lattice_units(earlier))
    assert (np.abs(apart).max() <= 1) == within


def longer_step_starts(nu):
    steps = lattice_units(nu)
    starts = np.concatenate(([0], np.cumsum(steps)))[:-1]
    return starts[steps > 5]


@pytest.mark.parametrize("name, away", [("own_at_earlier", 0), ("own_two_away", 2)])
def test_own_longer_steps_at_the_earlier_rows(tables, name, away):
    """A row of eight 7-unit steps in 60 (the first stated, where the earlier row has its first) that
    takes its own steps beside an earlier one of the same counts: they start where the earlier row's
    do (in units above the first frequency), but for the stated number that stand more than three
    steps from any of them."""
    earlier = longer_step_starts(tables["earlier"][0])
    starts = longer_step_starts(tables[name][0])
    assert starts.size == 8
    distance = np.abs(starts[:, None] - earlier[None, :]).min(axis=1)
    assert np.count_nonzero(distance > 15) == away
    assert np.all((distance <= 2) | (distance > 15))
    # Those away stand apart, from the middle of the row on (30 of its 60 steps, 150 units).
    moved = starts[distance > 15]
    assert np.all(moved >= 150) and np.all(np.diff(moved) >= 25)


def test_own_longer_steps_at_every_other_earlier_one(tables):
    """Four 7-unit steps in 60 (the first stated, where the earlier row has its first) beside the
    earlier row's eight: the other three take every other one of its next starts, evenly."""
    earlier = longer_step_starts(tables["earlier"][0])
    starts = longer_step_starts(tables["own_fewer"][0])
    assert starts.size == 4
    distance = np.abs(starts[:, None] - earlier[None, :])
    assert np.all(distance.min(axis=1) <= 2)
    assert list(distance.argmin(axis=1)) == [0, 1, 3, 5]


def test_own_longer_steps_beside_the_earlier_rows(tables):
    """Ten 7-unit steps in 60 beside the earlier row's eight: the two more stand beside two of the
    earlier row's (within 12 units of their starts), not where the free steps run out."""
    earlier = longer_step_starts(tables["earlier"][0])
    starts = longer_step_starts(tables["own_beside"][0])
    assert starts.size == 10
    distance = np.abs(starts[:, None] - earlier[None, :]).min(axis=1)
    assert distance.max() <= 12 and np.count_nonzero(distance <= 2) == 8


def test_moved_and_neighbouring_exchanges(tables):
    """All 60 steps of the earlier row repeated but four, the first of them step 20: of the two
    exchanges, one takes a longer step at least three steps back to a regular place, the other changes
    a longer step and the regular one after it."""
    earlier = lattice_units(tables["earlier"][0])
    steps = lattice_units(tables["repeats_but_four_one_moved"][0])[:60]
    differing = np.flatnonzero(steps != earlier)
    assert differing.size == 4 and differing[0] >= 20
    pairs = sorted(np.diff(differing)[::2])
    assert pairs[0] == 1 and pairs[1] >= 3
