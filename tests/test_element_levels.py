"""Built-in level data: enumerations, constants and level tables of the ions, one row per ion.

The rows hold published values and stated facts only (tests/levels_checks.py); the Fe, Mg, N and O
neutral and singly ionized ions have their rows in tests/test_element_levels_<ion>.py.
"""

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

IONS = SINGLE_LEVEL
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
