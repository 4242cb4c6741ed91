"""Built-in oscillator-strength tables f_KK: the frame of every table, the quoted entries, the
docstrings, and the stated facts of each transition list (counts, places and unique extremes, the
levels in no line, the lines' order in energy). The stated values are in
tests/oscillator_strengths_data.py; modelled entries are never asserted.
"""

import numpy as np
import pytest

import korvane
from korvane import transition
from levels_data import IONS
from oscillator_strengths_data import AXES_F, CARBON_FACTS, F_KK, H_I_STARK, SUMMARIES, TABLES, TRANSITIONS

K = {ion.name: ion.K for ion in IONS}
table_ids = [f"{ion}.{path}".rstrip(".") for ion, path in TABLES]


def module(name):
    return getattr(korvane.element, name)


def f_KK(ion, path):
    """The table's function: the ion's own f_KK, or that of its submodule `path`."""
    return getattr(getattr(module(ion), path) if path else module(ion), "f_KK")


@pytest.mark.parametrize("ion, path", TABLES, ids=table_ids)
def test_frame(ion, path):
    a = f_KK(ion, path)()
    assert a.dtype == np.float64 and not a.flags.writeable
    if a.size:
        with pytest.raises(ValueError):  # NumPy refuses writes into a read-only array
            a.flat[0] = 1.0
    assert a.shape == ((K[ion], K[ion]) if K[ion] > 1 else (0, 0))
    assert not np.any(np.tril(a))  # diagonal and lower triangle are zero
    assert np.all(a >= 0.0)


@pytest.mark.parametrize("ion, path", TABLES, ids=table_ids)
def test_quoted_entries(ion, path):
    f = f_KK(ion, path)()
    for (i, j), value in F_KK[ion][path].items():
        assert f[i, j] == value, (i, j)  # bit-identical: the double nearest the published decimal


@pytest.mark.parametrize("ion, path", TABLES, ids=table_ids)
def test_fresh_copies(ion, path):
    function = f_KK(ion, path)
    first, second = function(), function()
    assert np.array_equal(first, second)
    assert not np.shares_memory(first, second)
    copy = first.copy()
    copy[...] = -1.0
    assert np.array_equal(function(), second)


@pytest.mark.parametrize("ion, path", TABLES, ids=table_ids)
def test_docstring(ion, path):
    doc = f_KK(ion, path).__doc__
    head, _, text = doc.partition("\n\n")  # pybind11's signature line ahead, a line feed after
    assert head.startswith("f_KK(") and text.endswith("\n")
    assert text[:-1] == SUMMARIES[ion][path] + AXES_F


def test_h_i_oscillator_strength_tables():
    h_i = korvane.element.h_i
    doppler, stark = h_i.oscillator_strengths_doppler.f_KK(), h_i.oscillator_strengths_stark.f_KK()
    upper = np.triu(np.ones((19, 19), bool), 1)
    # The Stark table holds exactly its 21 published pairs.
    assert {tuple(p) for p in np.argwhere(stark > 0)} == set(H_I_STARK)
    # Together the tables cover every pair i < j; only (0, 1) is in both.
    assert np.array_equal((doppler > 0) | (stark > 0), upper)
    assert {tuple(p) for p in np.argwhere((doppler > 0) & (stark > 0))} == {(0, 1)}
    assert np.count_nonzero(doppler) == 151
    assert [np.count_nonzero(doppler[i]) for i in range(4)] == [16, 9, 9, 12]
    assert [np.count_nonzero(doppler[i]) for i in range(4, 19)] == list(range(14, -1, -1))
    positive = doppler[doppler > 0]
    assert positive.min() == 0.000229 and np.count_nonzero(doppler == 0.000229) == 1 and doppler[0, 18] == 0.000229
    assert positive.max() == 2.8 and np.count_nonzero(doppler == 2.8) == 1 and doppler[17, 18] == 2.8


@pytest.mark.parametrize("name, pairs, rows, columns, isolated, ground, smallest, largest", CARBON_FACTS,
                         ids=[row[0] for row in CARBON_FACTS])
def test_carbon_oscillator_strength_facts(name, pairs, rows, columns, isolated, ground, smallest, largest):
    m = getattr(korvane.element, name)
    f, E = m.f_KK(), m.E_K()
    i, j = np.nonzero(f)
    assert len(i) == pairs
    assert (i.min(), i.max(), len(set(i))) == rows
    assert (j.min(), j.max(), len(set(j))) == columns
    assert set(range(len(E))) - set(i) - set(j) == isolated
    assert np.count_nonzero(f[0]) == ground
    assert np.all(E[i] < E[j])  # the initial level lies lower in energy
    for (pair, value), extreme in ((smallest, f[f > 0].min()), (largest, f.max())):
        assert extreme == value and f[pair] == value and np.count_nonzero(f == value) == 1


@pytest.mark.parametrize("name, pairs, rows, columns, smallest, largest, ground", TRANSITIONS,
                         ids=[t[0] for t in TRANSITIONS])
def test_transition_list(name, pairs, rows, columns, smallest, largest, ground):
    m = module(name)
    f, E = m.f_KK(), m.E_K()
    used = f != 0.0
    assert used.sum() == pairs
    assert set(np.flatnonzero(used.any(axis=1))) == rows
    assert set(np.flatnonzero(used.any(axis=0))) == columns
    assert np.all(f[used] > 0.0)
    for value, pair in (smallest, largest):  # each extreme is unique and sits at its stated pair
        assert f[pair] == value and np.count_nonzero(f == value) == 1
    assert f[used].min() == smallest[0] and f.max() == largest[0]
    assert used[0].sum() == ground
    i, j = np.nonzero(used)
    assert np.all(E[i] < E[j])  # the initial level lies lower


def test_levels_without_transitions():
    f = module("mg_i").f_KK()
    assert not f[69].any() and not f[:, 69].any()
    f = module("mg_ii").f_KK()
    for k in (13, 18, 19, 24, 25, 30, 31, 36, 40, 41, 42):
        assert not f[k].any() and not f[:, k].any(), k


def test_fe_i_oscillator_strength_structure():
    f = module("fe_i").f_KK()
    assert np.count_nonzero(f) == 3074
    rows, columns = np.flatnonzero(f.any(axis=1)), np.flatnonzero(f.any(axis=0))
    assert list(rows) == list(range(55))
    empty = {11, 12, 13, 14, 16, 17, 19, 20, 21, 22, 24, 25, 32, 211, 215, 220, 237}
    assert list(columns) == [j for j in range(10, 239) if j not in empty] and len(columns) == 212
    for level in (211, 215, 220, 237):  # in no line at all
        assert not f[level].any() and not f[:, level].any()
    positive = f[f > 0.0]
    assert positive.min() == 0.0001 and np.count_nonzero(f == 0.0001) == 1
    assert positive.max() == 0.7105 and np.count_nonzero(f == 0.7105) == 1
    strong = {(int(i), int(j)) for i, j in np.argwhere(f >= 0.5)}
    assert strong == {(5, 198), (7, 221), (12, 233), (47, 86), (53, 100)}
    ground = np.flatnonzero(f[0])
    assert len(ground) == 85 and ground[0] == 10 and ground[-1] == 236
    assert f[0].argmax() == 30 and np.count_nonzero(f[0] == f[0, 30]) == 1


def test_fe_ii_oscillator_strength_structure():
    f = module("fe_ii").f_KK()
    assert np.count_nonzero(f) == 645
    rows = [*range(34), *range(35, 40), 41, 42, 43, *range(46, 51), 52, 54, 56, 57, 58, 60, 62, 63, 64, 66,
            68, 69, 71, 73, 76, 83]
    assert list(np.flatnonzero(f.any(axis=1))) == rows and len(rows) == 63
    columns = [24, 25, 26, 27, 28, 30, 35, 38, *range(40, 89)]
    assert list(np.flatnonzero(f.any(axis=0))) == columns and len(columns) == 57
    assert not f[34].any() and not f[:, 34].any()
    # Every line joins a term with the odd-parity mark and one without.
    odd = np.array([name.endswith("o") for name in module("fe_ii").STRUCTURE.__members__])
    i, j = np.nonzero(f)
    assert np.all(odd[i] != odd[j])
    positive = f[f > 0.0]
    assert positive.min() == 0.0001011 and np.count_nonzero(f == 0.0001011) == 1
    assert positive.max() == 1.885 and np.count_nonzero(f >= 0.5) == 1
    assert list(np.flatnonzero(f[0])) == [30, 46, 47, 48, 87]  # the ground row in full


@pytest.mark.parametrize("ion", [ion for ion in K if K[ion] == 1])
def test_single_level_ions_have_no_lines(ion):
    # Their oscillator strengths are 0 x 0: with one level there is no pair to read.
    m = module(ion)
    g_K, E_K = m.g_K(), m.E_K()
    A_KK = transition.spontaneous_emission.R_KK(m.f_KK(), g_K, E_K)
    assert A_KK.shape == (1, 1) and A_KK[0, 0] == 0.0
    F = korvane.spectrum.sun_prandell.F_lambda_vs_lambda()
    assert transition.photoexcitation_lorentz.R_KK(g_K, E_K, A_KK, F, 0.0).shape == (1, 1)
    C = transition.collisional_excitation.R_KK(1e4, 1e10, g_K, E_K, m.f_vs_T_KK())
    assert transition.collisional_deexcitation.R_KK(1e4, C, g_K, E_K).shape == (1, 1)
