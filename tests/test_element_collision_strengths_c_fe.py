"""Collision-strength tables of C I, C II, Fe I and Fe II: which pairs hold data and on which grid, the
quoted rows, the all-zero rows, and the ranges, digits and courses that the data sets are stated to
have. Values that are not quoted are only checked against those stated properties."""

import itertools

import numpy as np
import pytest

from korvane import element, transition

C_I_GRID_A = [1000.0, 2500.0, 5000.0, 10000.0, 20000.0, 30000.0, 40000.0, 50000.0, 100000.0, 200000.0, 500000.0]
QUARTER_DECADES = [1000.0, 1780.0, 3160.0, 5620.0, 10000.0, 17780.0, 31622.0, 56230.0, 100000.0, 177830.0, 316230.0]
FE_I_GRID = [3000.0, 5000.0, 8000.0, 10000.0, 15000.0, 20000.0]
FE_II_GRID_LOWER = [1000.0, 2000.0, 3000.0, 5000.0, 7000.0, 9000.0, 10000.0, 12000.0, 15000.0, 17000.0, 20000.0]
FE_II_GRID_UPPER = [1000.0, 3000.0, 5000.0, 7000.0, 10000.0, 12000.0, 15000.0, 17000.0, 20000.0, 25000.0, 35000.0]


def pairs_within(levels):
    return set(itertools.combinations(sorted(levels), 2))


# C I: every pair among levels 0-37 on grid A; on grid B, from lower levels to the upper levels of the
# same spin multiplicity listed per group of lower levels.
C_I_TRIPLETS = [39, 40, 41, 42, 43, 44, 45, 49, 50, 51, 53, 55]
C_I_BLOCK_B = [
    ([0, 1, 2, 6, 7, 8, 10, 12, 13, 15, 16, 17, 18, 21, 26, 27, 28], C_I_TRIPLETS),
    ([14], C_I_TRIPLETS + [52, 54]),
    ([29, 35], C_I_TRIPLETS + [56, 57]),
    ([36, 37], C_I_TRIPLETS + [52, 54, 56, 57]),
    ([3, 4, 9, 11, 19, 20, 22, 33, 34], [38, 46, 47, 48, 58]),
]
C_I_A = pairs_within(range(38))
C_I_B = {(i, j) for lower, upper in C_I_BLOCK_B for i in lower for j in upper}

C_II_PAIRS = pairs_within(range(24)) - {(5, 10), (8, 10), (10, 13)}

FE_I_PAIRS = pairs_within(range(46)) - {(35, 36), (35, 37), (36, 37), (42, 43)}
FE_I_ZERO_J = {
    0: "14 19 20 21 23 25 32", 1: "14 19 20 21 23 25 32", 2: "5 9 11 40", 3: "14 19 20 21 23 25 32",
    4: "5 9 11 40",
    5: "6 7 8 10 12 13 14 16 17 19 20 21 23 24 25 26 27 28 31 32 34 35 37 38 42",
    6: "9 11 40", 7: "9 11 40", 8: "9 11 40",
    9: "10 12 13 14 16 17 19 20 21 23 24 25 26 27 28 31 32 34 35 37 38 42",
    10: "11 40", 11: "12 13 14 16 17 19 20 21 23 24 25 26 27 28 31 32 34 35 37 38 42",
    12: "40", 13: "40", 14: "15 18 22 29 30 33 36 39 40 41 43 44 45", 15: "19 20 21 23 25 32",
    16: "40", 17: "40", 18: "19 20 21 23 25 32", 19: "22 29 30 33 36 39 40 41 43 44 45",
    20: "22 29 30 33 36 39 40 41 43 44 45", 21: "22 29 30 33 36 39 40 41 43 44 45", 22: "23 25 32",
    23: "29 30 33 36 39 40 41 43 44 45", 24: "40", 25: "29 30 33 36 39 40 41 43 44 45", 26: "40",
    27: "40", 28: "40", 29: "32", 30: "32", 31: "40", 32: "33 36 39 40 41 43 44 45", 34: "40",
    35: "40", 37: "40", 38: "40", 40: "42",
}
FE_I_ZERO = {(i, int(j)) for i, js in FE_I_ZERO_J.items() for j in js.split()}

FE_II_LOWER = list(range(18)) + [24, 25, 26, 27, 28]
FE_II_UPPER = [30, 32, 33, 40, 42, 43, 44, 45, 48, 50, 52, 53, 58, 60, 61, 68, 70, 71]
FE_II_SEXTETS, FE_II_DOUBLETS = {0, 11, 24, 25, 26}, {4, 5, 6, 7, 13, 14, 15, 16}
FE_II_LL = {(i, j) for i, j in pairs_within(FE_II_LOWER)
            if not ({i, j} & FE_II_SEXTETS and {i, j} & FE_II_DOUBLETS)}
FE_II_LU = {(i, j) for i in [0, 1, 2, 3, 8, 9, 10, 12, 17, 24, 25, 26, 27, 28] for j in FE_II_UPPER}
FE_II_UU = pairs_within(FE_II_UPPER)

# ion -> K, {grid: pairs on it}, significant digits
IONS = {
    "c_i": (158, {tuple(C_I_GRID_A): C_I_A, tuple(QUARTER_DECADES): C_I_B}, 3),
    "c_ii": (77, {tuple(QUARTER_DECADES): C_II_PAIRS}, 3),
    "fe_i": (239, {tuple(FE_I_GRID): FE_I_PAIRS}, 4),
    "fe_ii": (89, {tuple(FE_II_GRID_LOWER): FE_II_LL, tuple(FE_II_GRID_UPPER): FE_II_LU | FE_II_UU}, 3),
}

# Rows quoted in full (row 1), per ion.
QUOTED = {
    "c_i": {
        (0, 1): [0.0357, 0.17, 0.319, 0.424, 0.473, 0.488, 0.495, 0.5, 0.506, 0.488, 0.4],
        (28, 29): [0.492, 1.0, 1.36, 1.5, 1.37, 1.23, 1.13, 1.07, 0.945, 0.933, 1.07],
        (8, 14): [4.62, 10.2, 16.5, 26.2, 43.0, 58.3, 72.4, 85.4, 139.0, 212.0, 340.0],
        (28, 39): [5.36e-10, 0.000201, 0.207, 8.07, 50.0, 125.0, 233.0, 386.0, 564.0, 652.0, 555.0],
    },
    "c_ii": {
        (0, 1): [0.229, 0.23, 0.231, 0.229, 0.228, 0.228, 0.221, 0.205, 0.181, 0.154, 0.126],
        (0, 4): [2.79, 2.86, 2.97, 3.11, 3.3, 3.51, 3.75, 4.02, 4.41, 5.01, 5.85],
        (20, 23): [318, 254, 241, 254, 287, 351, 464, 654, 926, 1220, 1390],
        (10, 21): [0.0046, 0.00353, 0.00316, 0.00302, 0.00295, 0.00289, 0.0028, 0.00265, 0.00243, 0.0021, 0.00168],
        (12, 23): [3.12, 2.4, 1.77, 2.06, 2.02, 1.99, 1.96, 1.91, 1.82, 1.33, 1.2],
    },
    "fe_i": {
        (0, 1): [5.41, 6.387, 6.837, 6.963, 7.114, 7.159],
        (0, 2): [2.264, 2.69, 3.098, 3.292, 3.613, 3.78],
        (0, 22): [2.574, 3.105, 3.678, 3.948, 4.405, 4.698],
        (4, 10): [3.939, 3.725, 3.499, 3.38, 3.153, 2.984],
        (6, 16): [11.62, 10.93, 10.59, 10.62, 11.04, 11.52],
        (29, 30): [25.61, 33.62, 41.36, 44.97, 51.21, 55.21],
        (13, 23): [6.267e-08, 3.782e-07, 3.113e-06, 7.783e-06, 2.964e-05, 6.069e-05],
        (44, 45): [0.002595, 0.007707, 0.02028, 0.03019, 0.05537, 0.07856],
    },
    "fe_ii": {
        (0, 1): [1.79, 1.75, 1.73, 1.68, 1.64, 1.62, 1.61, 1.6, 1.59, 1.59, 1.57],
        (9, 11): [2.26e-05, 4.55e-05, 5.97e-05, 6.98e-05, 7.03e-05, 6.83e-05, 6.7e-05, 6.44e-05, 6.1e-05, 5.91e-05, 5.68e-05],
        (11, 26): [125, 127, 130, 134, 138, 142, 144, 148, 152, 155, 158],
        (0, 30): [0.655, 0.661, 0.658, 0.653, 0.648, 0.644, 0.638, 0.634, 0.628, 0.618, 0.608],
        (10, 43): [5.27, 7.94, 8.11, 8.02, 7.85, 7.77, 7.7, 7.68, 7.69, 7.75, 7.85],
        (70, 71): [9.19, 9.06, 9.05, 9.04, 9.0, 8.97, 8.92, 8.89, 8.84, 8.78, 8.73],
    },
}

# Stated extremes of the positive values, per grid: (value, the only places (i, j, column) holding it).
EXTREMES = {
    ("c_i", tuple(C_I_GRID_A)): ((3.4e-07, {(4, 5, 0)}), (340.0, {(8, 14, 10)})),
    ("c_i", tuple(QUARTER_DECADES)): ((8.23e-15, {(0, 42, 0)}), (652.0, {(28, 39, 9), (28, 40, 9), (28, 41, 9)})),
    ("c_ii", tuple(QUARTER_DECADES)): ((0.00168, {(10, 21, 10)}), (1390.0, {(20, 23, 10)})),
    ("fe_i", tuple(FE_I_GRID)): ((6.267e-08, {(13, 23, 0)}), (55.21, {(29, 30, 5)})),
    ("fe_ii", None): ((2.26e-05, {(9, 11, 0)}), (158.0, {(11, 26, 10)})),
}

# Named entries that must be empty (2 x 0) or filled, beyond the pair sets (from the data sets' notes).
EMPTY = {
    "c_i": [(0, 0), (1, 0), (0, 38), (3, 39), (18, 46), (0, 52), (28, 56), (38, 39), (0, 59), (157, 157)],
    "c_ii": [(5, 10), (8, 10), (10, 13), (1, 0), (23, 23), (0, 24), (23, 24), (76, 76)],
    "fe_i": [(35, 36), (35, 37), (36, 37), (42, 43), (1, 0), (45, 45), (0, 46), (45, 46), (238, 238)],
    "fe_ii": [(0, 0), (88, 88), (1, 0), (71, 70), (0, 4), (4, 30), (11, 30), (18, 30), (0, 18)],
}
FILLED = {
    "c_i": [(0, 39), (3, 38), (14, 52), (29, 56), (0, 37)],
    "c_ii": [(0, 23), (9, 10), (22, 23)],
    "fe_i": [(0, 14), (0, 45), (44, 45)],
    "fe_ii": [(0, 1), (70, 71), (27, 28), (28, 30)],
}


def filled(table):
    return {(i, j): entry for i, row in enumerate(table) for j, entry in enumerate(row) if entry.shape[1]}


@pytest.fixture(scope="module")
def tables():
    return {ion: filled(getattr(element, ion).f_vs_T_KK()) for ion in IONS}


@pytest.mark.parametrize("ion", IONS)
def test_pairs_and_grids(ion, tables):
    K, grids, _ = IONS[ion]
    table = getattr(element, ion).f_vs_T_KK()
    assert len(table) == K and all(len(row) == K for row in table)
    assert all(e.shape[0] == 2 for row in table for e in row)
    entries = tables[ion]
    assert set(entries) == set().union(*grids.values())
    for grid, pairs in grids.items():
        for pair in pairs:
            assert tuple(entries[pair][0]) == grid, pair
    for i, j in EMPTY[ion]:
        assert table[i][j].shape == (2, 0), (i, j)
    for pair in FILLED[ion]:
        assert pair in entries


@pytest.mark.parametrize("ion, count", [("c_i", 1026), ("c_ii", 273), ("fe_i", 1031), ("fe_ii", 618)])
def test_counts(ion, count, tables):
    assert len(tables[ion]) == count


@pytest.mark.parametrize(
    "grid_pairs, count",
    [(C_I_A, 703), (C_I_B, 323), (FE_I_ZERO, 213), (FE_II_LL, 213), (FE_II_LU, 252), (FE_II_UU, 153)],
)
def test_stated_subset_sizes(grid_pairs, count):
    assert len(grid_pairs) == count


@pytest.mark.parametrize("ion, pair", [(ion, pair) for ion in QUOTED for pair in QUOTED[ion]])
def test_quoted_rows(ion, pair, tables):
    # Bit-identical: each quoted value is the double nearest its decimal.
    assert list(tables[ion][pair][1]) == [float(v) for v in QUOTED[ion][pair]]


def test_quoted_single_values(tables):
    c_i = tables["c_i"]
    assert c_i[(4, 5)][1][0] == 3.4e-07 and c_i[(0, 42)][1][0] == 8.23e-15
    assert c_i[(28, 40)][1][9] == c_i[(28, 41)][1][9] == 652.0


def test_fe_i_zero_rows(tables):
    zero = {pair for pair, entry in tables["fe_i"].items() if not entry[1].any()}
    assert zero == FE_I_ZERO
    for pair, entry in tables["fe_i"].items():
        if pair not in FE_I_ZERO:
            assert np.all(entry[1] > 0), pair
    # Most positive rows rise with temperature, not all.
    rising = [p for p, e in tables["fe_i"].items() if p not in FE_I_ZERO and np.all(np.diff(e[1]) > 0)]
    assert len(FE_I_PAIRS) - len(FE_I_ZERO) > len(rising) > (len(FE_I_PAIRS) - len(FE_I_ZERO)) / 2


@pytest.mark.parametrize("ion", IONS)
def test_values_positive_finite_with_stated_digits(ion, tables):
    digits = IONS[ion][2]
    for pair, entry in tables[ion].items():
        if ion == "fe_i" and pair in FE_I_ZERO:
            continue
        values = entry[1]
        assert np.all(np.isfinite(values)) and np.all(values > 0), pair
        # Printing with the stated digits and reading back gives the same double.
        assert all(float(f"{v:.{digits - 1}e}") == v for v in values), pair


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


def test_calls_return_equal_independent_read_only_tables():
    first, second = element.fe_ii.f_vs_T_KK(), element.fe_ii.f_vs_T_KK()
    np.testing.assert_array_equal(first[0][30], second[0][30])
    assert not first[0][30].flags.writeable and not np.shares_memory(first[0][30], second[0][30])


@pytest.mark.parametrize("ion", IONS)
def test_collisional_excitation_rates_are_finite(ion):
    module = getattr(element, ion)
    table, g_K, E_K = module.f_vs_T_KK(), module.g_K(), module.E_K()
    # Below, on, between and above the grid points.
    for T in [500.0, 10000.0, 12345.0, 1e6]:
        R = transition.collisional_excitation.R_KK(T, 1e10, g_K, E_K, table)
        assert np.all(np.isfinite(R)) and np.all(R >= 0), T
        if ion == "fe_i":
            # All-zero rows give rate 0.
            assert all(R[i, j] == 0.0 for i, j in FE_I_ZERO), T
