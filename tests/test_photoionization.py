"""Photoionization tables of every ion: the frame, the docstring, the empty lists of the ions without
data, the stated pairs of every table, fresh read-only copies, and the rates the tables drive. Each
ion's table is checked in full against its data set's statements in tests/test_photoionization_<element>.py.
"""

import numpy as np
import pytest

import korvane
from korvane import element, transition
from photoionization_c_data import STATED_PAIRS as C_PAIRS
from photoionization_data import AXES, LEVELS, SUMMARIES, WITHOUT_DATA
from photoionization_fe_data import STATED_PAIRS as FE_PAIRS
from photoionization_mg_data import STATED_PAIRS as MG_PAIRS
from photoionization_n_data import STATED_PAIRS as N_PAIRS
from photoionization_o_data import STATED_PAIRS as O_PAIRS

# {ion: {level: [(column, frequency or None, cross section or None)]}}
STATED_PAIRS = C_PAIRS | FE_PAIRS | MG_PAIRS | N_PAIRS | O_PAIRS
WITH_TABLE = [ion for ion in SUMMARIES]


def registered_doc(function):
    """The docstring as registered: pybind11 puts a signature line ahead and a line feed after it."""
    doc = function.__doc__.partition("\n\n")[2]
    assert doc.endswith("\n")
    return doc[:-1]


def topbase_url():
    return registered_doc(element.c_ii.sigma_vs_nu_K).split("\n")[1][1:-2]


@pytest.mark.parametrize("ion", SUMMARIES)
def test_docstring(ion):
    function = getattr(element, ion).sigma_vs_nu_K
    assert registered_doc(function) == SUMMARIES[ion].format(url=topbase_url()) + AXES
    assert ("[2, 0]" if ion in WITHOUT_DATA else "[2, n]") in function.__doc__.splitlines()[0]


def test_topbase_url_is_a_web_address():
    assert topbase_url().startswith("http")


@pytest.mark.parametrize("ion", LEVELS)
def test_frames(ion):
    tables = getattr(element, ion).sigma_vs_nu_K()
    assert len(tables) == LEVELS[ion]
    for table in tables:
        assert table.dtype == np.float64 and table.shape[0] == 2 and not table.flags.writeable


@pytest.mark.parametrize("ion", WITHOUT_DATA)
def test_ions_without_data_hold_one_empty_entry(ion):
    tables = getattr(element, ion).sigma_vs_nu_K()
    assert isinstance(tables, list) and len(tables) == 1
    assert tables[0].shape == (2, 0) and tables[0].dtype == np.float64 and not tables[0].flags.writeable


def test_o_ii_entry_is_its_ground_level():
    tables = element.o_ii.sigma_vs_nu_K()
    assert tables[int(element.o_ii.STRUCTURE.LS_He_2s2_2p3_4S)] is tables[0]


def test_fe_ii_list_is_shorter_than_its_levels():
    """One entry although Fe II has 89 levels; Fe III's one entry stands for its single level."""
    assert len(element.fe_ii.E_K()) == 89 and len(element.fe_ii.sigma_vs_nu_K()) == 1
    assert len(element.fe_iii.E_K()) == 1 and len(element.fe_iii.sigma_vs_nu_K()) == 1


def test_hydrogen_has_no_photoionization_table():
    assert not hasattr(element.h_i, "sigma_vs_nu_K") and not hasattr(element.h_ii, "sigma_vs_nu_K")


@pytest.mark.parametrize("ion, level", [(ion, level) for ion in STATED_PAIRS for level in sorted(STATED_PAIRS[ion])],
                         ids=[f"{ion}-{level}" for ion in STATED_PAIRS for level in sorted(STATED_PAIRS[ion])])
def test_stated_pairs(ion, level):
    nu, sigma = getattr(element, ion).sigma_vs_nu_K()[level]
    for column, f, s in STATED_PAIRS[ion][level]:
        assert f is None or nu[column] == f, column
        assert s is None or sigma[column] == s, column


def overlapping(first, second):
    """Whether any array of one list shares a byte with one of the other: a sweep over the byte ranges."""
    ranges = sorted((a.__array_interface__["data"][0], a.__array_interface__["data"][0] + a.nbytes, which)
                    for which, tables in enumerate((first, second)) for a in tables if a.nbytes)
    end = [0, 0]
    for start, stop, which in ranges:
        if start < end[1 - which]:
            return True
        end[which] = max(end[which], stop)
    return False


@pytest.mark.parametrize("ion", WITH_TABLE)
def test_calls_return_fresh_read_only_copies(ion):
    function = getattr(element, ion).sigma_vs_nu_K
    first, again = function(), function()
    assert first is not again and len(first) == len(again)
    assert all(np.array_equal(a, b) and a is not b for a, b in zip(first, again))
    assert not overlapping(first, again)
    for k, table in enumerate(first):
        if table.size:
            value = table[0, 0]
            with pytest.raises(ValueError):
                table[0, 0] = 1.0
            with pytest.raises(ValueError):
                table[1, 0:1] = 1.0
            assert table[0, 0] == value, k
    first[0] = None  # the list is the caller's own
    first.append(None)
    fresh = function()
    assert len(fresh) == len(again) and all(np.array_equal(a, b) for a, b in zip(fresh, again))


@pytest.mark.parametrize("ion", WITH_TABLE)
def test_photoionization_on_every_table(ion):
    F = korvane.spectrum.sun_prandell.F_lambda_vs_lambda()
    R = transition.photoionization.R_K(getattr(element, ion).sigma_vs_nu_K(), F, 0.0)
    assert np.all(np.isfinite(R)) and np.all(R >= 0)
    if ion == "c_ii":
        filled = [k for k, table in enumerate(element.c_ii.sigma_vs_nu_K()) if table.shape[1]]
        assert np.all(R[filled] > 0)
