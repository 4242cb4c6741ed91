"""Built-in collision-strength tables f_vs_T_KK: the K x K frame and docstring of every ion, the pairs
with data and their grids, the quoted rows, the digits, the all-zero rows, and the ranges, extremes and
courses the data sets are stated to have. The stated values are in tests/collision_strengths_data.py;
modelled values are never asserted, only what the data sets fix."""

import numpy as np
import pytest

from collision_strengths_data import (AXES, COUNTS, DIGITS, EMPTY, EXTREMES, FE_I_PAIRS, FE_I_ZERO, FILLED, GRIDS, K,
                                      MG_I_GROUPS, MG_I_TRIPLETS, N_I_FALLING, N_I_GROUPS, N_I_TURNS, O_I_FALLING,
                                      O_I_GROUPS, O_I_PEAKS, O_I_RISING, O_I_TURNS, O_I_ZERO, QUOTED, SINGLE_LEVEL,
                                      SUBSET_SIZES, SUMMARIES, ZERO_ROWS, C_I_B, levels)
from korvane import element, transition
from levels_data import N_I_E, N_I_G

WITH_DATA = list(GRIDS)


def filled(table):
    return {(i, j): entry for i, row in enumerate(table) for j, entry in enumerate(row) if entry.shape[1]}


def registered_doc(function):
    """The docstring as registered: pybind11 puts a signature line ahead and a line feed after it."""
    doc = function.__doc__.partition("\n\n")[2]
    assert doc.endswith("\n")
    return doc[:-1]


def steps(row):
    return "".join("+" if d > 0 else "-" if d < 0 else "0" for d in np.diff(row))


@pytest.fixture(scope="module")
def tables():
    return {ion: filled(getattr(element, ion).f_vs_T_KK()) for ion in WITH_DATA}


@pytest.mark.parametrize("ion", K)
def test_frame_and_docstring(ion):
    table = getattr(element, ion).f_vs_T_KK()
    assert len(table) == K[ion] and all(len(row) == K[ion] for row in table)
    for row in table:
        for entry in row:
            assert entry.dtype == np.float64 and entry.shape[0] == 2 and not entry.flags.writeable
    assert all(i < j for i, j in filled(table))
    doc = getattr(element, ion).f_vs_T_KK.__doc__
    assert registered_doc(getattr(element, ion).f_vs_T_KK) == SUMMARIES[ion] + AXES
    assert ("[2, 0]" if ion in SINGLE_LEVEL else "[2, n]") in doc.splitlines()[0]


@pytest.mark.parametrize("ion", SINGLE_LEVEL)
def test_single_level_ions_hold_one_empty_entry(ion):
    table = getattr(element, ion).f_vs_T_KK()
    assert len(table) == 1 and len(table[0]) == 1 and table[0][0].shape == (2, 0)


@pytest.mark.parametrize("ion", WITH_DATA)
def test_pairs_and_grids(ion, tables):
    entries = tables[ion]
    assert set(entries) == set().union(*GRIDS[ion].values())
    for grid, pairs in GRIDS[ion].items():
        for pair in pairs:
            assert tuple(entries[pair][0]) == grid, pair  # exact doubles
    table = getattr(element, ion).f_vs_T_KK()
    for i, j in EMPTY.get(ion, []):
        assert table[i][j].shape == (2, 0), (i, j)
    for pair in FILLED.get(ion, []):
        assert pair in entries


@pytest.mark.parametrize("ion, count", COUNTS.items())
def test_counts(ion, count, tables):
    assert len(tables[ion]) == count


@pytest.mark.parametrize("grid_pairs, count", SUBSET_SIZES)
def test_stated_subset_sizes(grid_pairs, count):
    assert len(grid_pairs) == count


@pytest.mark.parametrize("ion, pair, row", QUOTED, ids=[f"{ion}-{i}-{j}" for ion, (i, j), _ in QUOTED])
def test_quoted_rows(ion, pair, row, tables):
    # Bit-identical: each quoted value is the double nearest its decimal.
    assert list(tables[ion][pair][1]) == [float(v) for v in row]


@pytest.mark.parametrize("ion", WITH_DATA)
def test_values_positive_finite_with_stated_digits(ion, tables):
    digits = DIGITS[ion]
    for pair, entry in tables[ion].items():
        values = entry[1]
        assert np.all(np.isfinite(values)) and np.all(values >= 0), pair
        if pair not in ZERO_ROWS.get(ion, ()):
            assert np.all(values > 0), pair
        # Printing with the stated digits and reading back gives the same double.
        assert all(float(f"{v:.{digits - 1}e}") == v for v in values), pair


@pytest.mark.parametrize("ion", ZERO_ROWS)
def test_zero_rows(ion, tables):
    assert {pair for pair, entry in tables[ion].items() if not entry[1].any()} == ZERO_ROWS[ion]


@pytest.mark.parametrize("ion", WITH_DATA)
def test_calls_return_fresh_read_only_tables(ion, tables):
    first, second = getattr(element, ion).f_vs_T_KK(), getattr(element, ion).f_vs_T_KK()
    assert all(np.array_equal(a, b) for ra, rb in zip(first, second) for a, b in zip(ra, rb))
    for i, j in tables[ion]:
        assert not first[i][j].flags.writeable and not np.shares_memory(first[i][j], second[i][j]), (i, j)
    i, j = next(iter(tables[ion]))
    with pytest.raises(ValueError):
        first[i][j][1, 0] = 0.0
    shape = first[i][j].shape
    first[i][j] = None
    assert getattr(element, ion).f_vs_T_KK()[i][j].shape == shape


@pytest.mark.parametrize("ion", [ion for ion in K if K[ion] > 1])
def test_collisional_excitation_rates_are_finite(ion):
    module = getattr(element, ion)
    table, g_K, E_K = module.f_vs_T_KK(), module.g_K(), module.E_K()
    # Below, on, between and above the grid points.
    for T in [500.0, 3e3, 10000.0, 12345.0, 3e4, 1e6]:
        R = transition.collisional_excitation.R_KK(T, 1e10, g_K, E_K, table)
        assert np.all(np.isfinite(R)) and np.all(R >= 0), T
        if ion == "fe_i":
            # All-zero rows give rate 0.
            assert all(R[i, j] == 0.0 for i, j in FE_I_ZERO), T
        if ion == "h_i" and T in (3e3, 1e4, 3e4):
            assert np.all(R[np.triu_indices(19, 1)] > 0), T


@pytest.mark.parametrize("ion, grid", list(EXTREMES))
def test_extremes_at_their_places(ion, grid, tables):
    (low, low_at), (high, high_at) = EXTREMES[(ion, grid)]
    entries = {p: e for p, e in tables[ion].items() if grid is None or tuple(e[0]) == grid}
    places = [(i, j, q, v) for (i, j), e in entries.items() for q, v in enumerate(e[1]) if v > 0]
    assert min(v for *_, v in places) == low and max(v for *_, v in places) == high
    assert {(i, j, q) for i, j, q, v in places if v == low} == low_at
    assert {(i, j, q) for i, j, q, v in places if v == high} == high_at


@pytest.mark.parametrize("ion", ["c_i", "fe_ii"])
def test_rows_distinct_and_not_constant(ion, tables):
    rows = [tuple(e[1]) for e in tables[ion].values()]
    assert len(set(rows)) == len(rows)
    assert all(len(set(row)) > 1 for row in rows)


# The stated courses, groups and extremes of each ion's rows.

def test_h_i_rows():
    entries = filled(element.h_i.f_vs_T_KK())
    values = np.array([entries[p][1] for p in sorted(entries)])
    assert values.min() == 0.0297 and entries[(0, 5)][1][0] == 0.0297
    assert values.max() == 29000.0 and entries[(5, 6)][1][-1] == 29000.0
    for pair, entry in entries.items():
        steps = np.diff(entry[1])
        if pair == (1, 6):
            assert np.all(steps[:-1] > 0) and steps[-1] == 0 and entry[1][-1] == 11.9
        else:
            assert np.all(steps > 0), pair
    assert [entries[(i, i + 1)][1][0] for i in range(6)] == [0.64, 23.5, 150.0, 590.0, 1930.0, 6810.0]
    for q in range(12):
        assert np.all(np.diff([entries[(i, i + 1)][1][q] for i in range(6)]) > 0)
    assert list(entries[(0, 1)][1][[0, -1]]) == [0.64, 2.02]
    assert_no_rows_in_proportion(entries)


def test_mg_ii_rows():
    entries = filled(element.mg_ii.f_vs_T_KK())
    twins = [((i, 4), (i, 5)) for i in range(4)] + [((4, j), (5, j)) for j in range(6, 10)]
    for a, b in twins:
        np.testing.assert_array_equal(entries[a], entries[b])
    values = np.array([entries[p][1] for p in sorted(entries)])
    assert values.min() == 0.311 and entries[(0, 9)][1][0] == 0.311
    assert values.max() == 3010.0 and entries[(7, 8)][1][-1] == 3010.0
    rising = [p for p, e in entries.items() if np.all(np.diff(e[1]) > 0)]
    falling = sorted(p for p, e in entries.items() if np.all(np.diff(e[1]) < 0))
    assert len(rising) == 15
    assert falling == [(0, 2), (0, 6), (1, 6), (1, 7), (2, 6), (3, 6), (3, 7), (8, 9)]
    assert list(entries[(2, 9)][1][-2:]) == [2.81, 2.81]
    assert entries[(0, 4)][1].max() == 0.79 == entries[(0, 4)][1][3]
    assert entries[(1, 2)][1].min() == 5.5 == entries[(1, 2)][1][4]
    assert list(entries[(0, 1)][1][[0, -1]]) == [15.1, 20.2]
    assert_no_rows_in_proportion(entries, allowed={frozenset(t) for t in twins})


def assert_no_rows_in_proportion(entries, allowed=()):
    pairs = sorted(entries)
    for a in range(len(pairs)):
        for b in range(a):
            ratio = entries[pairs[a]][1] / entries[pairs[b]][1]
            if frozenset((pairs[a], pairs[b])) in allowed:
                continue
            assert not np.allclose(ratio, ratio[0], rtol=1e-12), (pairs[a], pairs[b])


def test_quoted_single_values(tables):
    c_i = tables["c_i"]
    assert c_i[(4, 5)][1][0] == 3.4e-07 and c_i[(0, 42)][1][0] == 8.23e-15
    assert c_i[(28, 40)][1][9] == c_i[(28, 41)][1][9] == 652.0


def test_fe_i_rows_mostly_rise(tables):
    # Most positive rows rise with temperature, not all.
    rising = [p for p, e in tables["fe_i"].items() if p not in FE_I_ZERO and np.all(np.diff(e[1]) > 0)]
    assert len(FE_I_PAIRS) - len(FE_I_ZERO) > len(rising) > (len(FE_I_PAIRS) - len(FE_I_ZERO)) / 2


def test_c_i_grid_b_course(tables):
    for pair in C_I_B:
        values = tables["c_i"][pair][1]
        peak = int(np.argmax(values))
        assert values[0] <= 1.95e-08, pair
        assert peak in (7, 8, 9) and np.all(np.diff(values[: peak + 1]) >= 0) and values[10] < values[peak], pair


def test_c_ii_local_minima_at_3160_k(tables):
    dips = [p for p, e in tables["c_ii"].items() if e[1][2] < e[1][1] and e[1][2] < e[1][3]]
    assert len(dips) == 40 and {(12, 23), (20, 23)} <= set(dips)


def test_fe_ii_rows_not_monotonic(tables):
    def monotonic(v):
        steps = np.diff(v)
        return np.all(steps >= 0) or np.all(steps <= 0)

    turning = {p for p, e in tables["fe_ii"].items() if not monotonic(e[1])}
    assert len(turning) == 300 and {(9, 11), (0, 30), (10, 43)} <= turning
    assert not {(0, 1), (11, 26), (70, 71)} & turning


def test_mg_i_copies_groups_and_course(tables):
    rows = {p: e[1] for p, e in tables["mg_i"].items()}
    for j in levels(MG_I_GROUPS[1][0]):
        assert list(rows[(1, j)]) == list(rows[(2, j)]) == list(rows[(3, j)])
    for i, (_, lo, j_lo, hi, j_hi) in MG_I_GROUPS.items():
        group = np.array([r for p, r in rows.items() if p[0] == i])
        assert group.min() == lo == rows[(i, j_lo)][0]
        assert group.max() == hi == rows[(i, j_hi)][-1]
    everything = np.array(list(rows.values()))
    assert everything.min() == 3.1e-06 and everything.max() == 936.0
    assert all(np.all(np.diff(r) > 0) for r in rows.values())  # every row rises strictly
    triplets = np.array([r for p, r in rows.items() if p[0] in MG_I_TRIPLETS])
    assert len(triplets) == 115 and triplets.min() == 0.000327 and triplets.max() == 6.77
    above_100 = {p: r[-1] for p, r in rows.items() if r[-1] > 100}
    assert above_100 == {(10, 13): 112.0, (12, 17): 223.0, (17, 19): 287.0, (13, 17): 304.0, (17, 20): 484.0,
                         (13, 16): 936.0}
    assert min(rows[p][0] for p in above_100) == 0.0866 and max(rows[p][0] for p in above_100) == 0.348
    to_26 = np.array([r for p, r in rows.items() if p[1] == 26])
    assert len(to_26) == 8 and to_26[:, 0].max() == 9.04e-05 and to_26[:, -1].max() == 0.44 == rows[(4, 26)][-1]
    assert to_26[:, -1].min() == 0.0184
    assert sorted(p for p, r in rows.items() if r[0] < 1e-4 and p[1] != 26) == [(0, 38)] and rows[(0, 38)][0] == 7.59e-05
    ground = np.array([r for p, r in rows.items() if p[0] == 0 and p != (0, 4)])
    assert np.all(rows[(0, 4)] >= 1.9 * ground.max(axis=0))


def test_n_i_groups_courses_and_collision_strengths(tables):
    rows = {p: e[1] for p, e in tables["n_i"].items()}
    for belongs, lo_first, hi_first, lo_last, hi_last in N_I_GROUPS:
        group = np.array([r for p, r in rows.items() if belongs(*p)])
        assert (group[:, 0].min(), group[:, 0].max()) == (lo_first, hi_first)
        assert (group[:, -1].min(), group[:, -1].max()) == (lo_last, hi_last)
    keys = sorted(rows)
    everything = np.array([rows[p] for p in keys])
    assert everything.min() == 4.274e-24 and everything.max() == 4.328e-06
    assert {keys[k] for k in everything.argmin(axis=0)} == {(0, 17)}  # the smallest at every temperature
    assert {keys[k] for k in everything.argmax(axis=0)} == {(14, 15)}  # the largest at every temperature
    ground = [p for p in keys if p[0] == 0]
    assert {ground[k] for k in np.array([rows[p] for p in ground]).argmax(axis=0)} == {(0, 1)}
    assert all(set(steps(rows[p])) == {"+"} for p in keys if p[0] <= 2)
    assert all(set(steps(rows[p])) <= {"-", "0"} for p in N_I_FALLING)
    for pattern, listed in N_I_TURNS.items():
        for p in listed:
            signs = steps(rows[p]).replace("0", "")
            assert "".join(s for k, s in enumerate(signs) if k == 0 or s != signs[k - 1]) == pattern, p
    # The stated back-transformation to effective collision strengths: within 1.5e-3 and about 2.2e3,
    # changing by less than a factor 1.71 between neighbouring temperatures, with a median of about 1.47.
    T = np.array(next(iter(GRIDS["n_i"])))
    strengths = []
    for (i, j), q in rows.items():
        Y = q * N_I_G[i] * np.sqrt(T) * np.exp((N_I_E[j] - N_I_E[i]) / (8.617333262e-05 * T)) / 8.62913210858377e-6
        assert np.all((Y >= 1.5e-3) & (Y <= 2.2e3)), (i, j)
        assert np.all(np.abs(np.diff(np.log(Y))) < np.log(1.71)), (i, j)
        strengths.extend(Y)
    assert float(f"{np.median(strengths):.2e}") == 1.47


def test_o_i_groups_and_courses(tables):
    rows = {p: e[1] for p, e in tables["o_i"].items()}
    positive = {p: r for p, r in rows.items() if p not in O_I_ZERO}  # test_zero_rows: the rest are zero
    for i, (lo, hi) in O_I_GROUPS.items():
        group = np.array([r for p, r in positive.items() if p[0] == i])
        assert (group.min(), group.max()) == (lo, hi), i
    for i, lo, hi in [(0, 0.006134, 0.8903), (1, 6.022e-05, 0.2981), (2, 4.219e-05, 0.01031)]:
        group = np.array([r for p, r in positive.items() if p[0] == i and p[1] >= 3])
        assert (group.min(), group.max()) == (lo, hi), i
    among_excited = np.array([r for p, r in positive.items() if p[0] >= 3])
    assert (among_excited.min(), among_excited.max()) == (0.08851, 164.7)
    maxima = sorted(((r.max(), p) for p, r in positive.items()), reverse=True)
    assert maxima[:5] == [(164.7, (16, 18)), (114.6, (17, 19)), (76.76, (9, 18)), (68.27, (9, 11)), (62.72, (9, 16))]
    grid = list(next(iter(GRIDS["o_i"])))
    assert all(steps(positive[p]) == "+" * 7 for p in O_I_RISING)
    assert all(steps(positive[p]) == "-" * 7 for p in O_I_FALLING)
    for T_peak, listed in O_I_PEAKS.items():
        k = grid.index(T_peak)
        for p in listed:
            assert steps(positive[p]) == "+" * k + "-" * (7 - k), p
    for p, signs in O_I_TURNS.items():
        assert steps(positive[p]) == signs, p
    assert len(O_I_RISING) + len(O_I_FALLING) + sum(map(len, O_I_PEAKS.values())) + len(O_I_TURNS) == 137
    assert rows[(8, 13)][3] == rows[(8, 13)][4] == 1.559
    assert max(r[-1] / r[0] for r in positive.values()) == rows[(0, 1)][-1] / rows[(0, 1)][0]
