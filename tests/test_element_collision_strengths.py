"""Collision-strength tables: the K x K frame of every ion, the single-level ions, and the fully
quoted tables of H I and Mg II checked against the properties their data set is stated to have."""

import numpy as np
import pytest

from korvane import element

AXES = (
    "\n\n- Axis 0: Initial term (i-index).\n- Axis 1: Final term (j-index).\n- Axis 2: Bivariate data (row).\n"
    "  - Row 0: Temperature in K.\n  - Row 1: Effective collision strength in 1.\n- Axis 3: Bivariate pair index (column).\n"
)
SUMMARIES = {
    "c_i": "C I effective collision strengths by Wexholm+2013, Opsarn1994,\nOkumbo+2015.",
    "c_ii": "C II effective collision strengths by Marrick+2005, Okumbo+2015.",
    "c_iii": "C III effective collision strengths.",
    "fe_i": "Fe I effective collision strengths by Velotti+2011.",
    "fe_ii": "Fe II effective collision strengths by Velotti+2011, IRON project,\nRomfeld+1998, Quenby+1995.",
    "fe_iii": "Fe III effective collision strengths.",
    "h_i": "H I effective collision strengths by Velotti+2008, Tanvold+2004.",
    "h_ii": "H II effective collision strengths.",
    "mg_i": "Mg I effective collision strengths by Durvant+2015, Okumbo+2018.",
    "mg_ii": "Mg II effective collision strengths by Nuvelle+1995, Okumbo+2018.",
    "mg_iii": "Mg III effective collision strengths.",
    "n_i": "N I effective collision strengths by Tebbit+2014, Velotti+2024 (transformed\nfrom collision rate coefficients).",
    "n_ii": "N II effective collision strengths.",
    "o_i": "O I effective collision strengths by Jundry2007, Daverin+2013 (transformed\nfrom collision rate coefficients).",
    "o_ii": "O II effective collision strengths.",
}
K = {"c_i": 158, "c_ii": 77, "c_iii": 1, "fe_i": 239, "fe_ii": 89, "fe_iii": 1, "h_i": 19, "h_ii": 1,
     "mg_i": 70, "mg_ii": 43, "mg_iii": 1, "n_i": 59, "n_ii": 1, "o_i": 51, "o_ii": 1}
SINGLE_LEVEL = [ion for ion, k in K.items() if k == 1]

H_I_GRID = [2500.0, 5000.0, 7500.0, 10000.0, 15000.0, 20000.0, 25000.0, 30000.0, 40000.0, 50000.0, 60000.0, 80000.0]
MG_II_GRID = [1000.0, 3000.0, 5000.0, 10000.0, 20000.0, 30000.0]
H_I_PAIRS = {(i, j) for i in range(7) for j in range(i + 1, 7)}
MG_II_PAIRS = {(i, j) for i in range(10) for j in range(i + 1, 10)} - {(4, 5)}


def filled(table):
    return {(i, j): entry for i, row in enumerate(table) for j, entry in enumerate(row) if entry.shape[1]}


def registered_doc(function):
    """The docstring as registered: pybind11 puts a signature line ahead and a line feed after it."""
    doc = function.__doc__.partition("\n\n")[2]
    assert doc.endswith("\n")
    return doc[:-1]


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


@pytest.mark.parametrize(
    "ion, grid, pairs",
    [("h_i", H_I_GRID, H_I_PAIRS), ("mg_ii", MG_II_GRID, MG_II_PAIRS)],
)
def test_pairs_with_data_and_their_grid(ion, grid, pairs):
    entries = filled(getattr(element, ion).f_vs_T_KK())
    assert set(entries) == pairs
    for entry in entries.values():
        assert list(entry[0]) == grid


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


@pytest.mark.parametrize("ion", ["h_i", "mg_ii"])
def test_values_have_three_digits_at_most(ion):
    for entry in filled(getattr(element, ion).f_vs_T_KK()).values():
        for v in entry[1]:
            assert float(f"{v:.2e}") == v


def test_calls_return_fresh_read_only_copies():
    first = element.h_i.f_vs_T_KK()
    with pytest.raises(ValueError):
        first[0][1][1, 0] = 0.0
    first[0][1] = None
    assert element.h_i.f_vs_T_KK()[0][1].shape == (2, 12)
