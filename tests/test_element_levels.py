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

# C I (published: every weight, the energies below, the f_KK entries below; the rest is modelled).
C_I_E = {0: 0.0, 1: 0.0020678338344999997, 2: 0.0053763679697, 38: 9.988423197492109, 39: 10.01563589075413,
          40: 10.017951864648769, 41: 10.02208753231777, 42: 10.05562779711336, 81: 10.70836022531163,
          82: 10.70836022531163, 111: 10.889436298531125, 113: 10.918088204141958, 114: 10.921446366289185,
          115: 10.924597745052964, 116: 10.934295885736768, 117: 10.942774004458219, 118: 10.9519014230037,
          119: 10.972315078617886, 120: 10.977625275904881, 121: 10.977910636974043, 122: 10.978051249674788,
          123: 10.978568208133414, 127: 10.984449127558731, 133: 10.989631119147989, 134: 10.989449149770552,
          157: 11.132084192006694}
C_I_F = {(8, 15): 0.105, (7, 18): 0.15, (6, 17): 0.35, (0, 21): 0.058, (0, 24): 0.0261, (0, 29): 0.0923,
          (0, 156): 0.05922, (2, 124): 5.5e-07, (97, 108): 2.13,
          # Pairs assigned twice: the later value stands.
          (26, 154): 0.0001458, (11, 157): 0.02345, (29, 154): 0.0006636, (32, 155): 0.005356, (34, 155): 0.0005259,
          (22, 155): 0.0004748, (30, 154): 0.0005641, (32, 113): 0.00137, (85, 144): 0.0132, (32, 67): 0.00371,
          (14, 76): 7.41e-06}
C_I = Ion(name="c_i", K=158,
          members={0: "LS_He_2s2_2p2_3P0", 1: "LS_He_2s2_2p2_3P1", 5: "LS_He_2s_2p3_5So2", 10: "LS_He_2s_2p3_3Do",
                   38: "LS_He_2s2_2p_4p_1P1", 59: "_10f57", 61: "_3f579", 63: "_3124f3", 72: "LS_He_2s2_2p_5p_3P",
                   81: "LS_He_2s2_2p_5d_3Fo4", 82: "LS_He_2s2_2p_6s_3Po2", 86: "_335f7", 88: "_315f3", 110: "_336f7",
                   125: "_127f5", 132: "_337f7", 133: "_37f5", 134: "LS_He_2s2_2p_7d_3Po2", 136: "_227f3",
                   141: "LS_He_2s2_2p_8p_3D", 142: "LS_He_2s2_2p_8p_3P2", 148: "LS_He_2s2_2p_8d_3Fo",
                   154: "_SL3", 155: "_SL1", 156: "_SL3o", 157: "_SL1o"},
          constants=(0.0, 6.0, 12.0, 11.2601823623863, 0.000316228),
          g_K=[1, 3, 5, 5, 1, 5, 1, 3, 5, 3, 15, 3, 3, 5, 7, 3, 1, 3, 5, 5, 1, 9, 5, 1, 3, 5, 5, 7, 9, 3, 5, 7, 3, 7, 3, 5, 3, 1, 3, 3, 5, 7, 3, 1, 3, 5, 5, 1, 5, 1, 5, 3, 7, 5, 9, 3, 5, 7, 3, 28, 7, 48, 3, 8, 5, 3, 1, 3, 3, 5, 3, 7, 9, 5, 1, 5, 5, 1, 7, 3, 3, 9, 5, 5, 7, 3, 48, 3, 8, 9, 3, 3, 3, 5, 7, 9, 5, 1, 5, 5, 1, 7, 3, 3, 5, 9, 5, 7, 3, 7, 28, 3, 9, 3, 3, 15, 9, 5, 1, 5, 5, 1, 7, 3, 3, 28, 5, 9, 5, 7, 3, 7, 16, 12, 5, 3, 8, 3, 1, 3, 3, 15, 5, 5, 1, 5, 1, 3, 21, 15, 3, 7, 3, 9, 84, 27, 66, 48], n_K=None, E_K=C_I_E, f_KK={"": C_I_F},
          docs=table_docs({"E_K": "C I energies by Okumbo+2015.", "f_KK": "C I oscillator strengths by Okumbo+2015.",
                           "g_K": "C I statistical weights by Okumbo+2015."}),
          module_doc=f"C I data by Okumbo+2015, Wexholm+2013, Opsarn1994, NIST\n({NIST_URL}), TOPBASE\n({TOPBASE_URL}), "
                     f"Pirrel+2011\n({PIRREL_URL}).\n")

C_II_F = {(4, 9): 0.0171, (7, 9): 0.000239, (6, 9): 0.00024, (0, 4): 0.128, (0, 6): 0.463, (0, 8): 0.328,
           (0, 11): 0.337, (7, 10): 1.23e-07, (61, 62): 3.32,
           (9, 13): 0.147, (18, 34): 0.00139, (19, 41): 0.171, (17, 34): 0.0335, (22, 40): 0.00869, (12, 50): 0.00045,
           (5, 49): 0.000555, (38, 75): 9.37e-05, (37, 39): 0.000253}
C_II = Ion(name="c_ii", K=77,
           members={0: "LS_He_2s2_2p_2Po", 1: "LS_He_2s_2p2_4P2", 3: "LS_He_2s_2p2_4P6", 10: "LS_He_2p3_4So4",
                    52: "LS_He_2s2_7g_He_2s2_7i", 59: "LS_He_2s2_8g_He_2s2_8k", 60: "LS_He_2s2_11d_He_2s2_11k",
                    65: "LS_He_2s2_9g_He_2s2_9l", 69: "LS_He_2s2_12d_He_2s2_12k", 70: "LS_He_2s2_13f_He_2s2_13k",
                    74: "LS_He_2s_2p_3Po_3d_4Fo10", 75: "LS_He_2s_2p_3Po_3d_4Do2_4Do4_4Do6", 76: "LS_He_2s_2p_3Po_3d_4Do8"},
           constants=(1.0, 6.0, 12.0, 24.3793473419881, 0.000316228),
           g_K=[6, 2, 4, 6, 10, 2, 2, 4, 2, 6, 4, 10, 8, 2, 2, 4, 2, 4, 6, 4, 6, 2, 4, 14, 2, 2, 4, 2, 4, 10, 14, 18, 2, 2, 4, 6, 8, 2, 4, 6, 10, 14, 18, 22, 4, 2, 2, 4, 6, 6, 10, 14, 66, 2, 4, 6, 6, 10, 14, 96, 242, 2, 6, 10, 14, 130, 6, 10, 14, 288, 338, 4, 6, 8, 10, 12, 8], n_K=None,
           E_K={0: 0.0, 1: 5.3304620585741, 2: 5.3333570259424, 76: 24.371864678474576}, f_KK={"": C_II_F},
           docs=table_docs({"E_K": "C II energies by Okumbo+2015.", "f_KK": "C II oscillator strengths by Okumbo+2015.",
                            "g_K": "C II statistical weights by Okumbo+2015."}),
           module_doc=f"C II data by Okumbo+2015, Marrick+2005, NIST\n({NIST_URL}), TOPBASE\n({TOPBASE_URL}), "
                      f"Pirrel+2011\n({PIRREL_URL}).\n")

IONS = [C_I, C_II, H_I] + SINGLE_LEVEL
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
    ("c_i", "n_K"), ("c_ii", "n_K"), ("c_iii", "n_K"), ("mg_iii", "n_K"),
    ("h_i", "f_KK"), ("h_i", "sigma_vs_nu_K"), ("h_ii", "sigma_vs_nu_K"),
])
def test_absent_functions(module, absent):
    assert not hasattr(getattr(korvane.element, module), absent)


# Published facts of the C I and C II oscillator-strength lists: distinct pairs, used rows and columns,
# levels in no transition, ground-row count, the unique extremes with their positions.
CARBON_FACTS = [
    # ion, pairs, (first row, last row, rows), (first column, last column, columns), isolated, ground, min, max
    ("c_i", 1073, (0, 108, 75), (7, 157, 135), {5, 70, 86, 88, 92, 110, 114, 125, 132, 133, 136, 140, 142}, 24,
     ((2, 124), 5.5e-07), ((97, 108), 2.13)),
    ("c_ii", 612, (0, 67, 65), (4, 76, 69), {60, 69, 70}, 26, ((7, 10), 1.23e-07), ((61, 62), 3.32)),
]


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


def test_carbon_energy_order():
    I_c_i, E = korvane.element.c_i.I(), korvane.element.c_i.E_K()
    # C I rises with the index except E(82) = E(81) and E(134) < E(133).
    steps = np.diff(E)
    assert steps[81] == 0.0 and steps[133] < 0.0
    assert np.all(np.delete(steps, [81, 133]) > 0.0)
    assert E.argmax() == 157 and E.max() < I_c_i
    E = korvane.element.c_ii.E_K()
    assert np.all(np.diff(E) > 0.0) and E.max() < korvane.element.c_ii.I()


# How the lowest frequency nu of a C I level's photoionization table lies against the level's threshold
# (I - E)/h, as the photoionization data state it: h nu exceeds I - E by p per cent of I - E, p in
# [low, high]; optionally also by at most `eV` in photon energy. The energies of levels 38, 39, 42, 82
# and 118 are published, the others modelled to meet these statements.
PLANCK_EV_S = 4.135667696e-15
C_I_THRESHOLDS = [
    # level, nu (s-1), low %, high %, eV bound (low, high) or None
    (10, 8.4725e14, 0.4, 8.0, (0.009, 0.21)),
    (38, 3.15078e14, 2.455, 2.465, None),
    (39, 3.08123e14, 2.35, 2.45, None),
    (42, 2.99793e14, 2.85, 2.95, None),
    (47, 2.46984e14, -3.95, -3.85, None),
    (48, 2.2456e14, 0.8, 3.1, None),
    (70, 1.75654e14, -3e-4, 3e-4, None),
    (76, 1.3679e14, 0.8, 3.0, None),
    (77, 1.35682e14, 0.605, 0.615, None),
    (79, 1.35682e14, 0.825, 0.835, None),
    (82, 1.35682e14, 1.685, 1.695, None),
    (92, 1.15621e14, -9e-4, 9e-4, None),
    (107, 9.34423e13, 1.8, 2.4, None),
    (118, 6.02806e13, -19.15, -19.05, None),
    (121, 6.85679e13, -0.001, 3.71, (-1.0, 0.009)),
    (130, 6.81454e13, 3.065, 3.075, (0.0083, 0.0085)),
    (131, 6.78073e13, 3.015, 3.025, (0.0081, 0.0083)),
    (140, 6.10664e13, -0.001, 0.001, None),
    (142, 6.05163e13, 3.705, 3.715, (-1.0, 0.009)),
]


@pytest.mark.parametrize("level, nu, low, high, eV", C_I_THRESHOLDS, ids=[str(row[0]) for row in C_I_THRESHOLDS])
def test_c_i_thresholds_against_photoionization_data(level, nu, low, high, eV):
    binding = korvane.element.c_i.I() - korvane.element.c_i.E_K()[level]
    photon = PLANCK_EV_S * nu
    assert low <= 100.0 * (photon / binding - 1.0) <= high
    if eV is not None:
        assert eV[0] <= photon - binding <= eV[1]
