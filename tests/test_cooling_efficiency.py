"""Cooling-efficiency tables: the shared temperature grid, the quoted values and the stated course of
every ion's row, and the cooling rate they drive. The stated values are in tests/cooling_efficiency_data.py;
modelled values are never asserted, only the properties the data set is stated to have."""

import numpy as np
import pytest

from cooling_efficiency_data import COURSE_EXCEPTIONS, GRID_COLUMNS, NAMED_COLUMNS, NAMES, QUOTED
from korvane import element, thermodynamics
from korvane.element import c_i

IONS = {ion: getattr(element, ion) for ion in NAMES}


@pytest.fixture(scope="module")
def tables():
    return {ion: module.Lambda_vs_T() for ion, module in IONS.items()}


def has_three_digits_at_most(value):
    return float(f"{value:.2e}") == value


def test_temperature_grid(tables):
    T = tables["c_i"][0]
    for ion, table in tables.items():
        np.testing.assert_array_equal(table[0], T, err_msg=ion)
    assert np.all(np.diff(T) > 0)
    for column, temperature in GRID_COLUMNS.items():
        assert T[column] == temperature, column
    # Columns 123-188 are 10^(6.70 + 0.02 k) to three digits.
    for k in range(66):
        assert T[123 + k] == float(f"{10 ** (6.70 + 0.02 * k):.2e}")
    assert all(has_three_digits_at_most(t) for t in T)


@pytest.mark.parametrize("ion", IONS)
def test_quoted_values_and_largest(tables, ion):
    row = tables[ion][1]
    at_0, at_46, at_91, at_138, at_188, largest, columns = QUOTED[ion]
    assert (row[0], row[46], row[91], row[138], row[188]) == (at_0, at_46, at_91, at_138, at_188)
    assert row.max() == largest
    assert list(np.flatnonzero(row == largest)) == list(columns)
    assert row.argmin() == 0 and np.count_nonzero(row == row[0]) == 1


@pytest.mark.parametrize("ion, column, value", NAMED_COLUMNS)
def test_values_at_named_columns(tables, ion, column, value):
    assert tables[ion][1][column] == value


@pytest.mark.parametrize("ion", IONS)
def test_course_digits_and_sign(tables, ion):
    row = tables[ion][1]
    assert np.all(row > 0)
    assert all(has_three_digits_at_most(v) for v in row)
    top = int(np.flatnonzero(row == row.max())[0])
    allowed = COURSE_EXCEPTIONS.get(ion, range(0))
    for j in range(1, 189):
        if j in allowed:
            continue
        if j <= top:
            assert row[j] >= row[j - 1], (ion, j)
        else:
            assert row[j] <= row[j - 1], (ion, j)


def test_stated_exceptions_to_the_course(tables):
    n, o = tables["n_i"][1], tables["o_i"][1]
    assert n[172] == 3.32e-18 and n[188] == 3.51e-18 and n[173:189].min() >= 3.32e-18
    assert np.all(np.diff(n[129:164]) <= 0) and np.all(np.diff(n[172:]) >= 0)
    assert np.all(np.diff(o[138:150]) <= 0) and np.all(np.diff(o[149:]) >= 0)
    assert o[139] < 3.13e-18 and o[147] > 3.11e-18 and o[150] > 3.11e-18


def test_strict_ascents(tables):
    assert np.all(np.diff(tables["h_ii"][1]) > 0)
    mg = tables["mg_i"][1]
    assert list(np.flatnonzero(np.diff(mg) == 0)) == [122]
    assert np.all(np.diff(mg) >= 0)
    assert mg[78] < 1e-17 <= mg[79]


def test_magnesium_ii_falls_in_small_steps(tables):
    row = tables["mg_ii"][1]
    steps = np.round((row[67:147] - row[68:148]) / 1e-20, 6)
    assert set(steps) <= {0.0, 1.0}
    drops = np.flatnonzero(steps == 1.0)
    assert np.all(np.diff(drops) <= 3) and drops[0] <= 2
    assert row[145] > 1.01e-18


def test_comparisons_between_the_magnesium_nitrogen_and_oxygen_ions(tables):
    seven = np.array([tables[ion][1] for ion in ("mg_i", "mg_ii", "mg_iii", "n_i", "n_ii", "o_i", "o_ii")])
    highest, lowest = seven.argmax(axis=0), seven.argmin(axis=0)
    assert np.all(highest[:24] == 1) and np.all(highest[24:] == 0)
    assert np.all((seven[1, 96:] < np.delete(seven, 1, axis=0)[:, 96:]).all(axis=0))
    assert np.all((seven[2, :95] < np.delete(seven, 2, axis=0)[:, :95]).all(axis=0))
    assert seven[2, 95] == seven[1, 95] == 1.26e-18
    assert seven.max() == 5.05e-17 and seven.min() == 1.99e-24


def test_extremes_over_the_first_eight(tables):
    eight = np.array([tables[ion][1] for ion in ("c_i", "c_ii", "c_iii", "fe_i", "fe_ii", "fe_iii", "h_i", "h_ii")])
    assert eight.max() == 5.03e-18 and eight.min() == 6.26e-25
    assert eight[:, 0].argmax() == 4  # Fe II starts highest


def test_results_are_writeable_fresh_copies():
    a = c_i.Lambda_vs_T()
    assert a.shape == (2, 189) and a.dtype == np.float64 and a.flags.writeable
    a[:] = 0.0
    assert c_i.Lambda_vs_T()[0, 0] == 1e4
    assert "[2, 189]" in c_i.Lambda_vs_T.__doc__.splitlines()[0]


@pytest.mark.parametrize("ion", IONS)
def test_docstring(ion):
    doc = IONS[ion].Lambda_vs_T.__doc__.partition("\n\n")[2]
    assert doc.endswith("\n\n")  # pybind11 adds a line feed to the registered text
    doc = doc[:-1]
    summary, axes = doc.split("\n\n- Axis 0", 1)
    url = korvane_pirrel_url()
    if ion == "h_ii":
        assert summary == f"H II cooling efficiency by Pirrel+2011\n({url})."
    else:
        assert summary == f"{NAMES[ion]} cooling efficiency by Pirrel+2011({url})."
    assert axes == (
        ": Bivariate data (row).\n  - 0: Temperature in K.\n  - 1: Cooling efficiency in erg s-1 cm3.\n"
        "- Axis 1: Bivariate pair index (column).\n"
    )


def korvane_pirrel_url():
    doc = c_i.Lambda_vs_T.__doc__.partition("\n\n")[2]
    return doc.split("Pirrel+2011(", 1)[1].split(").", 1)[0]


@pytest.mark.parametrize("ion", IONS)
def test_cooling_rate_approximation_on_every_table(ion):
    table = IONS[ion].Lambda_vs_T()
    T = table[0]
    L = thermodynamics.cooling_rate_approximation.L_X(table, T, np.full(T.size, 1e3), np.full(T.size, 1e-2))
    assert np.all(np.isfinite(L)) and np.all(L > 0)
    np.testing.assert_allclose(L, table[1] * 1e3 * 1e-2, rtol=1e-12)  # at the grid, the tabulated efficiency
