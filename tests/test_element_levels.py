"""Built-in level data: enumerations, constants and level tables of the ions, one row per ion.

The rows hold published values and stated facts only (tests/levels_checks.py); the Fe, Mg, N and O
neutral and singly ionized ions have their rows in tests/test_element_levels_<ion>.py.
"""

import sys

import numpy as np
import pytest

import korvane
from levels_checks import (NIST_URL, PIRREL_URL, TOPBASE_URL, Ion, check_constants, check_docs,
                           check_enum_behaviour, check_fresh_copies, check_members, check_no_arguments,
                           check_tables, table_docs)


def single_level(name, label, constants, g, n, module_doc, summaries):
    return Ion(name=name, K=1, members={0: label}, constants=constants, g_K=[g],
               n_K=None if n is None else [n], E_K={0: 0.0}, f_KK={"": {}},
               docs=table_docs(summaries), module_doc=module_doc)


SINGLE_LEVEL = [
    single_level("c_iii", "LS_He_2s2_1S", (2.0, 6.0, 12.0, 47.8881366396517, 0.000316228), 1.0, None,
                 f"C III data by NIST ({NIST_URL}),\nPirrel+2011 ({PIRREL_URL}).\n",
                 {"E_K": f"C III energies from NIST ({NIST_URL}).",
                  "f_KK": "C III oscillator strengths.",
                  "g_K": "C III statistical weights by ?."}),
    single_level("fe_iii", "LS_Ar_3d6_5D", (2.0, 26.0, 55.845, 30.59894486405585, 3.01995e-05), 25.0, 3.0,
                 f"Fe III data by NIST ({NIST_URL})\nPirrel+2011 ({PIRREL_URL}).\n",
                 {"E_K": f"Fe III energies from NIST ({NIST_URL}).",
                  "f_KK": "Fe III oscillator strengths.",
                  "n_K": f"Fe III principal quantum numbers from NIST\n({NIST_URL}).",
                  "g_K": f"Fe III statistical weights from NIST\n({NIST_URL})."}),
    single_level("h_ii", "LS_1", (1.0, 1.0, 1.0, 0.0, 1.0), 1.0, 1.0,
                 f"H II data by Velotti+2008, NIST\n({NIST_URL}).\n",
                 {"E_K": f"H II energies from NIST ({NIST_URL}).",
                  "f_KK": "H II oscillator strengths.",
                  "n_K": "H II principal quantum numbers by Velotti+2008.",
                  "g_K": "H II statistical weights by Velotti+2008."}),
    single_level("mg_iii", "LS_Ne_1S", (2.0, 12.0, 24.304, 65.099544777729, 3.46737e-05), 1.0, None,
                 f"Mg III data by NIST ({NIST_URL}),\nPirrel+2011 ({PIRREL_URL}).\n",
                 {"E_K": f"Mg III energies from NIST ({NIST_URL}).",
                  "f_KK": "Mg III oscillator strengths.",
                  "g_K": f"Mg III statistical weights from NIST\n({NIST_URL})."}),
    single_level("n_ii", "LS_He_2s2_2p2_3P", (1.0, 7.0, 14.0, 29.569395818476977, 7.24436e-05), 9.0, 2.0,
                 f"N II data by Velotti+2024,\nNIST ({NIST_URL}), Pirrel+2011\n({PIRREL_URL}).\n",
                 {"E_K": f"N II energies from NIST\n({NIST_URL}).",
                  "f_KK": "N II oscillator strengths.",
                  "n_K": f"N II principal quantum numbers from NIST\n({NIST_URL})",
                  "g_K": f"N II statistical weights from NIST\n({NIST_URL})."}),
    single_level("o_ii", "LS_He_2s2_2p3_4S", (1.0, 8.0, 16.0, 35.12112, 0.000537032), 4.0, 2.0,
                 f"O II data by Jundry2007, Tanvold2000, Daverin2012, Daverin+2013,\nDaverin2017, NIST ({NIST_URL}), "
                 f"TOPBASE\n({TOPBASE_URL}), Velotti\n(private communication), Pirrel+2011\n({PIRREL_URL}).\n",
                 {"E_K": f"O II energies from NIST\n({NIST_URL}).",
                  "f_KK": "O II oscillator strengths.",
                  "n_K": f"O II principal quantum numbers from NIST\n({NIST_URL})",
                  "g_K": f"O II statistical weights from NIST\n({NIST_URL})."}),
]

H_I_E = [0.0, 10.198830319537477, 12.087506215813217, 12.748539388262216, 13.05450241198387, 13.220705128239013,
         13.320919225857136, 13.385962029699083, 13.43055516026361, 13.462452365859226, 13.486052690043485,
         13.504002670645084, 13.517971980104596, 13.529056198151366, 13.537998376064667, 13.545316899111853,
         13.551382306575816, 13.556465182786901, 13.560766816068242]
H_I_STARK = {(0, 1): 0.416, (0, 2): 0.0791, (0, 3): 0.029,
             **dict(zip([(1, j) for j in range(2, 10)], [0.641, 0.119, 0.0447, 0.0221, 0.0127, 0.00803, 0.00543, 0.00385])),
             **dict(zip([(2, j) for j in range(3, 10)], [0.843, 0.151, 0.0558, 0.0277, 0.016, 0.0102, 0.00698])),
             (3, 4): 1.04, (3, 5): 0.179, (3, 6): 0.0654}
H_I_DOPPLER = {(0, 1): 0.416,
               **dict(zip([(0, j) for j in range(4, 19)],
                          [0.0139, 0.0078, 0.00482, 0.00318, 0.00222, 0.00161, 0.0012, 0.00092, 0.000723, 0.000577,
                           0.000468, 0.000385, 0.000321, 0.00027, 0.000229])),
               (1, 10): 0.00284, (1, 18): 0.000515, (2, 10): 0.005, (2, 18): 0.000833, (3, 7): 0.0323, (3, 18): 0.0012,
               **dict(zip([(i, i + 1) for i in range(4, 18)],
                          [1.23, 1.09, 1.62, 1.81, 2.0, 1.66, 1.8, 1.94, 2.08, 2.23, 2.37, 2.51, 2.65, 2.8])),
               # Zeros that the Doppler table leaves to the Stark table.
               (1, 2): 0.0, (3, 6): 0.0}
H_I = Ion(name="h_i", K=19, members={k: f"LS_{k + 1}" for k in range(19)},
          constants=(0.0, 1.0, 1.0, 13.598434599702, 1.0),
          g_K=[2.0 * n * n for n in range(1, 20)], n_K=[float(n) for n in range(1, 20)], E_K=dict(enumerate(H_I_E)),
          f_KK={"oscillator_strengths_doppler": H_I_DOPPLER,
                "oscillator_strengths_stark": {**H_I_STARK, (1, 10): 0.0}},
          docs=table_docs({"E_K": "H I energies by Velotti+2008.",
                           "oscillator_strengths_doppler.f_KK": "H I oscillator strengths (Doppler profile) by Velotti+2008.",
                           "oscillator_strengths_stark.f_KK": "H I oscillator strengths (Stark profile) by Velotti+2008.",
                           "n_K": "H I principal quantum numbers by Velotti+2008.",
                           "g_K": "H I statistical weights by Velotti+2008."}),
          module_doc=f"H I data by Velotti+2008, Tanvold+2004, NIST\n({NIST_URL}).\n")

IONS = [H_I] + SINGLE_LEVEL
ids = [ion.name for ion in IONS]


@pytest.mark.parametrize("ion", IONS, ids=ids)
def test_members(ion):
    check_members(ion)


@pytest.mark.parametrize("ion", IONS, ids=ids)
def test_enum_behaviour(ion):
    other = next(o for o in IONS if o.name != ion.name)
    check_enum_behaviour(ion, other)


@pytest.mark.parametrize("ion", IONS, ids=ids)
def test_constants(ion):
    check_constants(ion)


@pytest.mark.parametrize("ion", IONS, ids=ids)
def test_tables(ion):
    check_tables(ion)


@pytest.mark.parametrize("ion", IONS, ids=ids)
def test_fresh_copies(ion):
    check_fresh_copies(ion)


@pytest.mark.parametrize("ion", IONS, ids=ids)
def test_no_arguments(ion):
    check_no_arguments(ion)


@pytest.mark.parametrize("ion", IONS, ids=ids)
def test_docstrings(ion):
    check_docs(ion)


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


@pytest.mark.parametrize("name", ["oscillator_strengths_doppler", "oscillator_strengths_stark"])
def test_h_i_submodules(name):
    sub = getattr(korvane.element.h_i, name)
    assert sys.modules[f"korvane.element.h_i.{name}"] is sub
    assert sub.__doc__ is None and sub.__file__ == korvane.__file__
    with pytest.raises(TypeError):
        sub.f_KK(1)


def test_h_i_energies_against_rydberg_form():
    # Published: for n = 2 to 19 each energy lies above I (1 - 1/n^2) by 1.0e-6 eV (n = 19) to 8.8e-6 eV (n = 3).
    n = np.arange(2, 20)
    excess = korvane.element.h_i.E_K()[1:] - 13.598434599702 * (1.0 - 1.0 / n**2)
    assert np.all(excess > 0.0)
    assert excess.min() == pytest.approx(1.0e-6, abs=0.05e-6) and n[excess.argmin()] == 19
    assert excess.max() == pytest.approx(8.8e-6, abs=0.05e-6) and n[excess.argmax()] == 3
    assert np.all(np.diff(korvane.element.h_i.E_K()) > 0.0)


@pytest.mark.parametrize("module, absent", [
    ("c_iii", "n_K"), ("mg_iii", "n_K"),
    ("h_i", "f_KK"), ("h_i", "sigma_vs_nu_K"), ("h_ii", "sigma_vs_nu_K"),
])
def test_absent_functions(module, absent):
    assert not hasattr(getattr(korvane.element, module), absent)
