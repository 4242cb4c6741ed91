"""Cooling-efficiency tables: the shared temperature grid, the quoted values and the stated course of
every ion's row. Modelled values are never asserted, only the properties the data set is stated to have."""

import math

import numpy as np
import pytest

import korvane
from korvane.element import c_i, c_ii, c_iii, fe_i, fe_ii, fe_iii, h_i, h_ii, mg_i, mg_ii, mg_iii, n_i, n_ii, o_i, o_ii

IONS = {
    "c_i": c_i, "c_ii": c_ii, "c_iii": c_iii, "fe_i": fe_i, "fe_ii": fe_ii, "fe_iii": fe_iii, "h_i": h_i,
    "h_ii": h_ii, "mg_i": mg_i, "mg_ii": mg_ii, "mg_iii": mg_iii, "n_i": n_i, "n_ii": n_ii, "o_i": o_i, "o_ii": o_ii,
}
NAMES = {
    "c_i": "C I", "c_ii": "C II", "c_iii": "C III", "fe_i": "Fe I", "fe_ii": "Fe II", "fe_iii": "Fe III",
    "h_i": "H I", "h_ii": "H II", "mg_i": "Mg I", "mg_ii": "Mg II", "mg_iii": "Mg III", "n_i": "N I",
    "n_ii": "N II", "o_i": "O I", "o_ii": "O II",
}

# Values quoted by the data set's description, at columns 0, 46, 91, 138 and 188, with the largest
# value and the columns that hold it.
QUOTED = {
    #         col 0      col 46     col 91     col 138    col 188    largest   its columns
    "c_i": (6.6e-21, 5.45e-19, 3.01e-18, 2.48e-18, 1.24e-18, 3.24e-18, range(103, 108)),
    "c_ii": (1.6e-21, 6.66e-19, 2.62e-18, 2.16e-18, 1.19e-18, 2.71e-18, range(99, 105)),
    "c_iii": (5.33e-22, 7.65e-19, 1.67e-18, 1.16e-18, 5.75e-19, 1.67e-18, range(91, 97)),
    "fe_i": (2.18e-20, 2.36e-18, 4.96e-18, 2.27e-18, 9.92e-19, 5.03e-18, range(84, 87)),
    "fe_ii": (1.22e-19, 3.86e-18, 4.26e-18, 3.05e-18, 1.33e-18, 4.72e-18, range(64, 69)),
    "fe_iii": (1.22e-20, 3.88e-19, 2.77e-18, 3.55e-18, 2.48e-18, 3.68e-18, range(120, 126)),
    "h_i": (4.59e-24, 3.12e-19, 1.1e-18, 7.15e-19, 3.1e-19, 1.1e-18, range(88, 96)),
    "h_ii": (6.26e-25, 1.25e-24, 2.39e-24, 5.75e-24, 1.37e-23, 1.37e-23, range(188, 189)),
    "mg_i": (9.12e-21, 4.09e-18, 1.18e-17, 2.18e-17, 5.05e-17, 5.05e-17, range(188, 189)),
    "mg_ii": (3.11e-20, 1.32e-18, 1.28e-18, 1.05e-18, 6.05e-19, 1.41e-18, range(57, 68)),
    "mg_iii": (1.99e-24, 1.13e-21, 1.05e-18, 2.81e-18, 2.09e-18, 2.85e-18, range(143, 149)),
    "n_i": (2.88e-21, 4.42e-19, 2.68e-18, 3.55e-18, 3.51e-18, 3.63e-18, range(121, 130)),
    "n_ii": (9.82e-21, 5.5e-19, 2.83e-18, 2.61e-18, 1.39e-18, 3.09e-18, range(105, 112)),
    "o_i": (1.12e-21, 2.01e-19, 2.09e-18, 3.13e-18, 3.79e-18, 3.79e-18, range(188, 189)),
    "o_ii": (3.88e-21, 2.39e-19, 2.3e-18, 2.73e-18, 1.65e-18, 2.92e-18, range(115, 122)),
}

# Further quoted values: (ion, column, value).
NAMED_COLUMNS = [
    ("c_i", 27, 9.87e-20), ("c_i", 28, 8.9e-20), ("c_i", 29, 1.01e-19),
    ("c_i", 122, 2.96e-18), ("c_i", 123, 2.95e-18),
    ("c_ii", 122, 2.47e-18), ("c_ii", 123, 2.47e-18), ("c_iii", 122, 1.4e-18), ("c_iii", 123, 1.4e-18),
    ("fe_i", 122, 3.13e-18), ("fe_i", 123, 3.13e-18), ("fe_ii", 122, 3.5e-18), ("fe_ii", 123, 3.5e-18),
    ("fe_iii", 122, 3.68e-18), ("fe_iii", 123, 3.68e-18),
    ("h_i", 1, 7.93e-24), ("h_i", 122, 8.76e-19), ("h_i", 123, 8.75e-19),
    ("h_ii", 122, 4.33e-24), ("h_ii", 123, 4.34e-24),
    ("mg_i", 79, 1.01e-17), ("mg_i", 122, 1.76e-17), ("mg_i", 123, 1.76e-17),
    ("mg_ii", 95, 1.26e-18), ("mg_ii", 122, 1.12e-18), ("mg_ii", 123, 1.12e-18),
    ("mg_ii", 146, 1.01e-18), ("mg_ii", 147, 1.01e-18), ("mg_ii", 148, 9.99e-19),
    ("mg_iii", 29, 3.14e-24), ("mg_iii", 36, 1.46e-23), ("mg_iii", 90, 1e-18), ("mg_iii", 95, 1.26e-18),
    ("mg_iii", 122, 2.5e-18), ("mg_iii", 123, 2.51e-18),
    ("n_i", 122, 3.63e-18), ("n_i", 123, 3.63e-18), *[("n_i", j, 3.32e-18) for j in range(163, 173)],
    ("n_ii", 122, 2.94e-18), ("n_ii", 123, 2.94e-18),
    ("o_i", 122, 3.08e-18), ("o_i", 123, 3.08e-18), *[("o_i", j, 3.13e-18) for j in range(132, 139)],
    ("o_i", 148, 3.11e-18), ("o_i", 149, 3.11e-18),
    ("o_ii", 122, 2.91e-18), ("o_ii", 123, 2.91e-18),
]

# Where a row leaves its stated course: columns j at which row(j) < row(j-1) before the largest value,
# or row(j) > row(j-1) after it, are allowed only inside these column ranges.
COURSE_EXCEPTIONS = {"c_i": range(28, 29), "n_i": range(173, 189), "o_i": range(139, 189)}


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
    expected = {0: 1e4, 1: 1.05e4, 45: 9.64e4, 46: 1.02e5, 48: 1.12e5, 90: 9.69e5, 91: 1.02e6, 93: 1.13e6,
                122: 5.0e6, 123: 5.01e6, 124: 5.25e6, 138: 1e7, 139: 1.05e7, 163: 3.16e7, 172: 4.79e7, 188: 1e8}
    for column, temperature in expected.items():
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

