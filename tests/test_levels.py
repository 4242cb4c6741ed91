"""Built-in level data: the enumerations, constants and level tables (E_K, g_K, n_K) of every ion, one
row per ion, the stated order and bounds of the energies, and the energies against the photoionization
thresholds they are tied to.

The rows and stated values are in tests/levels_data.py; modelled values are never asserted, only the
properties they are built to have. The oscillator strengths are in tests/test_oscillator_strengths.py.
"""

import operator
import pickle
import re

import numpy as np
import pytest

import korvane
from levels_data import (C_I_THRESHOLDS, CONSTANT_DOCS, FE_I_THRESHOLD_OFFSETS, FE_I_THRESHOLD_RATIOS,
                         FE_I_THRESHOLDS, IONS, MG_I_AT_THRESHOLD, MG_I_BELOW_THRESHOLD, MG_II_LOWEST, N_I_FIRST,
                         O_I_FIRST, QUINTETS_ODD, RY_EV, THRESHOLD_STATEMENTS, TRIPLETS_ABOVE, TRIPLETS_BELOW)
from photoionization_data import H_EV_S

ids = [ion.name for ion in IONS]
fe_i, fe_ii = korvane.element.fe_i, korvane.element.fe_ii


def module(name):
    return getattr(korvane.element, name)


def registered_doc(function):
    """The docstring as registered: pybind11 puts a signature line and a blank line ahead of it and a
    line feed after it."""
    doc = function.__doc__
    head, _, text = doc.partition("\n\n")
    assert head.startswith(function.__name__ + "(")
    assert text.endswith("\n")
    return text[:-1]


def level_tables(ion):
    m = module(ion.name)
    tables = {"E_K": m.E_K(), "g_K": m.g_K()}
    if ion.n_K is not None:
        tables["n_K"] = m.n_K()
    return tables


@pytest.mark.parametrize("ion", IONS, ids=ids)
def test_members(ion):
    S = module(ion.name).STRUCTURE
    names = list(S.__members__)
    assert len(names) == ion.K
    for k, label in ion.members.items():
        assert names[k] == label
        member = getattr(S, label)
        assert type(member) is S
        assert int(member) == k and member.value == k and member.name == label
        assert S(k) == member
    # Values run 0 to K - 1 in declaration order.
    assert [int(S.__members__[name]) for name in names] == list(range(ion.K))


@pytest.mark.parametrize("ion", IONS, ids=ids)
def test_enum_behaviour(ion):
    other = IONS[(IONS.index(ion) + 1) % len(IONS)]
    m = module(ion.name)
    S = m.STRUCTURE
    first = S(0)
    for label in S.__members__:
        assert not hasattr(m, label)  # not exported into the submodule
    assert first == S(0) and not (first != S(0))
    assert first != 0 and not (first == 0)  # never equal to an int
    assert first != module(other.name).STRUCTURE(0)  # nor to another ion's member of the same value
    last = S(ion.K - 1)
    if ion.K > 1:
        assert first != last
    for compare in (operator.lt, operator.le, operator.gt, operator.ge):  # no ordering
        with pytest.raises(TypeError):
            compare(first, last)
    assert hash(first) == hash(S(0))
    for member in (first, last):
        back = pickle.loads(pickle.dumps(member))
        assert type(back) is S and back == member and int(back) == int(member)


@pytest.mark.parametrize("ion", IONS, ids=ids)
def test_constants(ion):
    m = module(ion.name)
    for name, value in zip(("i", "Z", "M", "I", "A_H_sun"), ion.constants):
        result = getattr(m, name)()
        assert type(result) is float
        assert result == value  # bit-identical: the double nearest the published decimal


@pytest.mark.parametrize("ion", IONS, ids=ids)
def test_tables(ion):
    m = module(ion.name)
    tables = level_tables(ion)
    for a in tables.values():
        assert a.dtype == np.float64 and not a.flags.writeable
        if a.size:
            with pytest.raises(ValueError):  # NumPy refuses writes into a read-only array
                a.flat[0] = 1.0
        assert a.shape == (ion.K,)
    assert hasattr(m, "n_K") == (ion.n_K is not None)
    E = tables["E_K"]
    assert E[0] == 0.0 and np.all(E < ion.constants[3] if ion.K > 1 else E == 0.0)
    for k, value in ion.E_K.items():
        assert E[k] == value, k
    g = tables["g_K"]
    expected_g = ion.g_K if isinstance(ion.g_K, dict) else dict(enumerate(ion.g_K))
    for k, value in expected_g.items():
        assert g[k] == value, k
    assert np.all(g == np.round(g)) and np.all(g >= 1.0)
    if ion.n_K is not None:
        n = tables["n_K"]
        expected_n = ion.n_K if isinstance(ion.n_K, dict) else dict(enumerate(ion.n_K))
        for k, value in expected_n.items():
            assert n[k] == value, k


@pytest.mark.parametrize("ion", IONS, ids=ids)
def test_fresh_copies(ion):
    first, second = level_tables(ion), level_tables(ion)
    for name in first:
        assert np.array_equal(first[name], second[name])
        assert not np.shares_memory(first[name], second[name])
        copy = first[name].copy()
        copy[...] = -1.0
        assert np.array_equal(level_tables(ion)[name], second[name])


@pytest.mark.parametrize("ion", IONS, ids=ids)
def test_docstrings(ion):
    m = module(ion.name)
    if ion.module_doc is not None:
        assert m.__doc__ == ion.module_doc
    for name, text in CONSTANT_DOCS.items():
        assert registered_doc(getattr(m, name)) == text
    for name, text in ion.docs.items():
        assert registered_doc(getattr(m, name)) == text, name


# The stated order and bounds of the energies, and the weights and quantum numbers the labels fix.

def test_h_i_energies_against_rydberg_form():
    # Published: for n = 2 to 19 each energy lies above I (1 - 1/n^2) by 1.0e-6 eV (n = 19) to 8.8e-6 eV (n = 3).
    n = np.arange(2, 20)
    excess = korvane.element.h_i.E_K()[1:] - 13.598434599702 * (1.0 - 1.0 / n**2)
    assert np.all(excess > 0.0)
    assert excess.min() == pytest.approx(1.0e-6, abs=0.05e-6) and n[excess.argmin()] == 19
    assert excess.max() == pytest.approx(8.8e-6, abs=0.05e-6) and n[excess.argmax()] == 3
    assert np.all(np.diff(korvane.element.h_i.E_K()) > 0.0)


def test_carbon_energy_order():
    I_c_i, E = korvane.element.c_i.I(), korvane.element.c_i.E_K()
    # C I rises with the index except E(82) = E(81) and E(134) < E(133).
    steps = np.diff(E)
    assert steps[81] == 0.0 and steps[133] < 0.0
    assert np.all(np.delete(steps, [81, 133]) > 0.0)
    assert E.argmax() == 157 and E.max() < I_c_i
    E = korvane.element.c_ii.E_K()
    assert np.all(np.diff(E) > 0.0) and E.max() < korvane.element.c_ii.I()


@pytest.mark.parametrize("name", ["mg_i", "mg_ii", "n_i", "o_i"])
def test_energies_rise(name):
    E = module(name).E_K()
    assert np.all(np.diff(E) > 0.0)


def test_o_i_closest_levels():
    gaps = np.diff(module("o_i").E_K())
    assert np.argmin(gaps) == 42 and float(f"{gaps[42]:.2g}") == 8.7e-07
    assert np.partition(gaps, 1)[1] > 8.7e-07


def test_n_i_quantum_numbers_never_fall():
    n = module("n_i").n_K()
    assert np.all(np.diff(n) >= 0.0) and n[0] == 1.0 and n[-1] == 13.0


L_LETTERS = "SPDFGHIKL"


def test_o_i_weights_and_quantum_numbers_from_labels():
    """Each O I weight is (2S + 1)(2L + 1) of the label's term, each n the shell of its last orbital."""
    m = module("o_i")
    g, n = m.g_K(), m.n_K()
    for k, label in enumerate(m.STRUCTURE.__members__):
        term = label.rsplit("_", 1)[1]
        assert g[k] == int(term[0]) * (2 * L_LETTERS.index(term[1]) + 1), label
        orbital = label.split("_")[-2]
        assert n[k] == int(re.match(r"\d+", orbital).group()), label


def test_fe_i_labels():
    names = list(fe_i.STRUCTURE.__members__)
    assert sum(name.startswith("_") for name in names) == 34
    assert sum(name.startswith("LS_Ar_") for name in names) == 205
    assert len(set(names)) == 239


def test_fe_ii_labels():
    names = list(fe_ii.STRUCTURE.__members__)
    assert all(name.startswith("LS_Ar_") for name in names) and len(set(names)) == 89


@pytest.mark.parametrize("n_K, counts", [
    (fe_i.n_K, {3: [28, 43], 7: [185, 192]}),
    (fe_ii.n_K, {3: [1, 3, 4, 5, 6, 7, 18, 31], 5: [83, 88]}),
], ids=["fe_i", "fe_ii"])
def test_principal_quantum_numbers(n_K, counts):
    n = n_K()
    for value, levels in counts.items():
        assert list(np.flatnonzero(n == value)) == levels
    assert set(np.unique(n)) <= {3.0, 4.0, 5.0, 6.0, 7.0}


@pytest.mark.parametrize("name, closest", [("fe_i", (131, 2.2e-05)), ("fe_ii", (42, 1.22e-04))],
                         ids=["fe_i", "fe_ii"])
def test_energies_ascend_below_ionization(name, closest):
    ion = next(ion for ion in IONS if ion.name == name)
    E = module(name).E_K()
    gaps = np.diff(E)
    assert np.all(gaps > 0.0)
    assert E.argmax() == ion.K - 1 and E[-1] < ion.constants[3]
    k, gap = closest  # the stated close pair (for Fe II the closest of all), to the two digits given
    assert gaps[k] == pytest.approx(gap, rel=0.03)
    if name == "fe_ii":
        assert gaps.argmin() == k


# Energies against the photoionization thresholds.

@pytest.mark.parametrize("level, nu, low, high, eV", C_I_THRESHOLDS, ids=[str(row[0]) for row in C_I_THRESHOLDS])
def test_c_i_thresholds_against_photoionization_data(level, nu, low, high, eV):
    binding = korvane.element.c_i.I() - korvane.element.c_i.E_K()[level]
    photon = H_EV_S * nu
    assert low <= 100.0 * (photon / binding - 1.0) <= high
    if eV is not None:
        assert eV[0] <= photon - binding <= eV[1]


def test_mg_i_thresholds():
    m = module("mg_i")
    E, I = m.E_K(), m.I()
    for k, nu in MG_I_AT_THRESHOLD.items():
        assert abs(H_EV_S * nu + E[k] - I) < 2e-3, k
    for k, nu in MG_I_BELOW_THRESHOLD.items():
        assert 43.5 <= round(-1e3 * (H_EV_S * nu + E[k] - I), 1) <= 45.8, k  # meV, as stated


def test_mg_ii_thresholds():
    m = module("mg_ii")
    E, I = m.E_K(), m.I()
    ratio = {k: H_EV_S * nu / (I - E[k]) for k, nu in MG_II_LOWEST.items()}
    assert min(ratio, key=ratio.get) == 39 and round(ratio[39], 3) == 0.800
    assert max(ratio, key=ratio.get) == 21 and round(ratio[21], 3) == 0.997
    # 10f: the column before the final step, 1.31654e14 s-1, lies 0.007 % below the threshold.
    assert round(100.0 * (1.0 - H_EV_S * 131654000000000.0 / (I - E[39])), 3) == 0.007


def test_n_i_thresholds():
    m = module("n_i")
    E, I = m.E_K(), m.I()
    threshold = (I - E[:33]) / H_EV_S
    for k in range(1, 32):
        assert float(f"{threshold[k]:.6g}") == N_I_FIRST[k], k
    for k, above in ((0, 0.20), (32, 0.69)):  # start above the threshold, by the stated percentage
        assert round(100.0 * (N_I_FIRST[k] / threshold[k] - 1.0), 2) == above


def test_o_i_thresholds():
    m = module("o_i")
    E, I = m.E_K(), m.I()
    below = 100.0 * (1.0 - H_EV_S * np.array(O_I_FIRST) / (I - E))  # per cent below (I − E_K)/h
    assert [round(below[k], 1) for k in range(3)] == [0.5, -26.7, -31.5]
    assert round(below[0], 2) == 0.53
    excited = below[3:]
    assert np.argmin(excited) == 0 and round(excited[0], 1) == 4.8
    assert np.argmax(excited) == 46 - 3 and round(excited[46 - 3], 1) == 27.9
    # The quintet tables start at 0.75 to 0.95 of the threshold.
    labels = list(m.STRUCTURE.__members__)
    for k in range(3, 51):
        if re.search(r"_5[SPDF]o?$", labels[k]):
            assert 0.75 <= round(1.0 - below[k] / 100.0, 2) <= 0.95, k


def offsets(first_frequencies):
    """h nu - (I - E_K) in eV for each level of a group: where its table starts against its threshold."""
    E, I = fe_i.E_K(), fe_i.I()
    return {k: H_EV_S * nu - (I - E[k]) for k, nu in first_frequencies.items()}


def ratios(first_frequencies):
    E, I = fe_i.E_K(), fe_i.I()
    return {k: nu / ((I - E[k]) / H_EV_S) for k, nu in first_frequencies.items()}


def extremes(values):
    return min(values, key=values.get), max(values, key=values.get)


@pytest.mark.parametrize("group, scale, lowest, highest, digits", THRESHOLD_STATEMENTS)
def test_fe_i_thresholds(group, scale, lowest, highest, digits):
    values = {k: v * scale for k, v in offsets(group).items()}
    low, high = extremes(values)
    if digits is None:  # a bound: every level lies within it
        assert lowest[1] <= values[low] and values[high] <= highest[1]
        return
    for (level, stated), found in ((lowest, low), (highest, high)):
        assert level is None or found == level
        assert round(values[found], digits) == stated


def test_fe_i_thresholds_z3po_z3go_e3p():
    units = {k: v * 1e4 / RY_EV for k, v in offsets({31: 1.02709e15, 34: 9.90228e14, 144: 4.74138e14}).items()}
    assert {k: round(v) for k, v in units.items()} == {31: 426, 34: 454, 144: 658}


def test_fe_i_thresholds_odd_quintets():
    # Every table starts below its threshold: from 0.73 % (109) to 51.5 % below (52).
    below = {k: 100.0 * (1.0 - r) for k, r in ratios(QUINTETS_ODD).items()}
    low, high = extremes(below)
    assert (low, round(below[low], 2)) == (109, 0.73) and (high, round(below[high], 1)) == (52, 51.5)


def test_fe_i_thresholds_signs_of_triplets():
    above, below = offsets(TRIPLETS_ABOVE), offsets(TRIPLETS_BELOW)
    assert min(above.values()) > 0.0 and max(below.values()) < 0.0
    # Of the levels below their threshold, t3Do (113) lies closest to it, 0.024 eV below.
    closest = max(below, key=below.get)
    assert closest == 113 and round(below[113], 3) == -0.024


@pytest.mark.parametrize("level, nu, ratio, digits", FE_I_THRESHOLD_RATIOS)
def test_fe_i_published_threshold_ratios(level, nu, ratio, digits):
    assert round(ratios({level: nu})[level], digits) == ratio


@pytest.mark.parametrize("level, nu, offset_eV", FE_I_THRESHOLD_OFFSETS)
def test_fe_i_published_threshold_offsets(level, nu, offset_eV):
    assert round(offsets({level: nu})[level], 2) == offset_eV


@pytest.mark.parametrize("level, threshold", FE_I_THRESHOLDS)
def test_fe_i_published_thresholds(level, threshold):
    E = fe_i.E_K()
    assert (fe_i.I() - E[level]) / H_EV_S == pytest.approx(threshold, abs=0.5e9)  # to the 7 digits given
