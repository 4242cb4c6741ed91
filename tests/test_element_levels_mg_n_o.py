"""Built-in level data of Mg I, Mg II, N I and O I, one row per ion, and the stated facts of their
modelled energies and transition lists.

Every number here is published: the level lists, weights, quantum numbers, constants, the quoted
energies and oscillator strengths, and the cross-section frequencies that the level energies are
tied to. Modelled values are never asserted, only the properties they are built to have.
"""

import re

import numpy as np
import pytest

import korvane
from levels_checks import (NIST_URL, PIRREL_URL, TOPBASE_URL, Ion, check_constants, check_docs,
                           check_enum_behaviour, check_fresh_copies, check_members, check_no_arguments,
                           check_tables, table_docs)

H_EV_S = 4.135667696e-15  # Planck constant in eV s, as the cross-section tables relate frequency and energy

MG_I_E = {
    0: 0.0, 1: 2.7087382531649298, 2: 2.71121965376633,
    3: 2.7162651683225096, 4: 4.345205407117554, 5: 5.107127733112762,
    6: 5.392985082394041, 7: 5.7524614518511905, 8: 5.931560675924905,
    9: 5.94510085187321, 10: 6.117380359960744, 11: 6.430495894848403,
    12: 6.515248132389219, 13: 6.586956474102011, 14: 6.718069546212318,
    15: 6.7254020849894545, 16: 6.778107033763191, 17: 6.781820863329952,
    18: 6.928756999941854, 19: 6.9653369804741585, 20: 6.980399082124657,
    21: 7.062198452949808, 22: 7.068414361456314, 23: 7.091454166040314,
    24: 7.092789986697401, 25: 7.098708127131739, 27: 7.172153449265511,
    28: 7.191268505231628, 29: 7.1929848073142635, 30: 7.245003235254946,
    31: 7.249285305559428, 32: 7.261448304173957, 33: 7.26203350114912,
    34: 7.265822599867459, 36: 7.3094522395083406, 37: 7.319156583693649,
    38: 7.3207062183692235, 50: 7.425377072104245, 51: 7.430027216831269,
    52: 7.43018313150239, 53: 7.4319486480302865, 68: 7.546273804371822,
    69: 7.62456075264569,
}

N_I_E = {
    0: 0.0, 1: 2.383961805281622, 2: 3.5756023424710524,
    3: 10.332297414556326, 4: 10.686544069132044, 5: 10.927031077820594,
    6: 11.602633587212447, 7: 11.758386347961348, 8: 11.84171310411402,
    9: 11.99557545115908, 10: 12.005824214703246, 11: 12.124905017431468,
    12: 12.356714278663533, 13: 12.856402481861776, 14: 12.91866094742739,
    15: 12.98939653920956, 16: 13.019245514022055, 17: 13.03497689087413,
    18: 13.201564770133135, 19: 13.244405324662461, 20: 13.268039962481593,
    21: 13.294203147530059, 22: 13.321559431352144, 23: 13.34256105497594,
    24: 13.623905730960292, 25: 13.648320686560306, 26: 13.67881805135418,
    27: 13.693833420058047, 28: 13.726694980647016, 29: 13.769797405654852,
    30: 13.79212037510752, 31: 13.82440782230693, 32: 13.871921267765966,
    58: 14.4543854678428,
}

MG_I_G = [
    1, 1, 3, 5, 3, 3, 1, 5, 9, 15,
    3, 3, 1, 5, 15, 9, 28, 3, 3, 1,
    5, 15, 9, 28, 3, 25, 9, 3, 1, 5,
    15, 9, 28, 3, 36, 44, 1, 5, 1, 15,
    9, 30, 3, 36, 44, 52, 3, 5, 1, 15,
    9, 28, 3, 30, 44, 52, 60, 3, 5, 1,
    15, 28, 3, 30, 44, 52, 60, 68, 211, 189,
]

MG_II_G = [
    2, 6, 2, 10, 2, 4, 2, 10, 14, 6,
    2, 10, 14, 18, 6, 2, 10, 14, 18, 22,
    6, 2, 10, 14, 18, 22, 6, 2, 10, 14,
    18, 48, 6, 2, 10, 14, 66, 6, 10, 14,
    18, 48, 18,
]

N_I_G = [
    4, 10, 6, 12, 6, 12, 2, 20, 12, 4,
    10, 6, 10, 12, 6, 60, 20, 10, 2, 20,
    12, 10, 4, 6, 12, 6, 90, 136, 14, 2,
    38, 4, 10, 6, 52, 218, 138, 42, 14, 270,
    330, 46, 176, 164, 330, 214, 8, 276, 548, 374,
    280, 374, 450, 86, 252, 114, 266, 212, 76,
]

N_I_N = [
    1, 1, 1, 1, 1, 1, 2, 2, 2, 2,
    2, 2, 2, 2, 2, 2, 2, 3, 3, 3,
    3, 3, 3, 3, 3, 3, 3, 4, 4, 4,
    4, 4, 4, 4, 4, 5, 5, 5, 5, 5,
    5, 6, 6, 6, 6, 7, 7, 7, 7, 8,
    8, 8, 9, 9, 9, 10, 11, 12, 13,
]

O_I_G = [
    9, 5, 1, 5, 3, 15, 9, 5, 3, 25,
    15, 15, 9, 15, 5, 3, 25, 15, 35, 21,
    15, 9, 5, 3, 25, 15, 35, 21, 15, 9,
    5, 3, 25, 15, 35, 21, 15, 9, 5, 3,
    25, 15, 35, 21, 15, 9, 3, 25, 15, 35,
    21,
]

O_I_N = [
    2, 2, 2, 3, 3, 3, 3, 4, 4, 3,
    3, 4, 4, 3, 5, 5, 4, 4, 4, 4,
    5, 5, 6, 6, 5, 5, 5, 5, 6, 6,
    7, 7, 6, 6, 6, 6, 7, 7, 8, 8,
    7, 7, 7, 7, 8, 8, 9, 8, 8, 8,
    8,
]

MG_II_E = {0: 0.0, 1: 4.4294241435290695, 2: 8.65355374396898, 3: 8.862529031283549, 4: 9.99421313222871,
           5: 9.99801794648419, 6: 11.503032903577648, 7: 11.567532776543372, 8: 11.628140986232568,
           42: 14.583505645170643}
O_I_E = {0: 0.0, 1: 1.957696455240094, 2: 4.180078536263556, 50: 13.395783276260207}

MG_I_F = {
    (1, 26): 0.632, (2, 26): 0.622, (3, 26): 0.622,  # the first three assignments
    (0, 1): 6.27e-06, (0, 2): 6.27e-06, (0, 3): 6.27e-06, (0, 10): 0.123, (0, 17): 0.0285, (0, 24): 0.0103,
    (0, 33): 0.004881, (0, 42): 0.00272, (0, 52): 0.00168, (0, 62): 0.00112, (0, 68): 0.0007809,
    (5, 8): 1.343, (6, 42): 2.24e-09, (59, 62): 3.9,
    (63, 68): 0.1156, (53, 68): 0.01544,  # assigned twice: the later values stand (not 0.0058, 0.014)
    (0, 4): 0.0,
}
MG_II_F = {
    (1, 6): 0.01817, (10, 20): 0.0107, (1, 10): 0.006267,
    (0, 4): 0.000351, (0, 5): 0.000621, (0, 9): 0.001385, (0, 14): 0.000985, (0, 20): 0.000655,
    (0, 26): 0.000444, (0, 32): 0.0003115, (0, 37): 0.000226,
    (2, 4): 0.462, (2, 5): 0.927, (4, 7): 1.23, (5, 7): 1.252, (10, 37): 1.725e-07, (33, 37): 3.89,
    (0, 1): 0.0,
}
N_I_F = {
    (0, 15): 0.124, (0, 3): 0.369, (0, 5): 0.263,
    (0, 4): 2.46e-05, (0, 13): 0.0267, (0, 14): 6.35e-05, (0, 16): 0.00803, (0, 17): 0.000305, (0, 24): 0.011,
    (0, 25): 0.0002, (0, 26): 0.0665, (0, 34): 0.00723, (0, 35): 0.0355, (0, 39): 0.026, (0, 44): 0.0171,
    (0, 48): 0.012, (0, 51): 0.00102, (0, 53): 0.00783, (0, 55): 0.00695, (0, 57): 0.0114,
    (1, 12): 0.102, (3, 7): 0.527, (4, 11): 0.384, (3, 36): 1.22e-06, (52, 57): 2.49,
}
O_I_F = {
    (0, 4): 0.05111, (0, 8): 0.009089, (0, 15): 0.003278,
    (0, 1): 2.478e-11, (0, 2): 1.161e-11, (0, 3): 9.599e-07, (0, 10): 0.01889, (0, 13): 0.05422,
    (0, 17): 0.01544, (0, 23): 0.001567, (0, 25): 0.006267, (0, 31): 0.0008689, (0, 33): 0.003611,
    (0, 39): 0.0005333, (0, 41): 0.002278, (0, 46): 0.0003511, (0, 48): 0.001533,
    (1, 2): 1.175e-09, (1, 3): 7.78e-10, (3, 5): 0.978, (4, 6): 1.05, (39, 45): 3.203,
}

IONS = [
    Ion(name="mg_i", K=70,
        members={0: "LS_Ne_3s2_1S", 1: "LS_Ne_3s_2S_3p_3Po0", 3: "LS_Ne_3s_2S_3p_3Po2", 26: "LS_Ne_3p2_3P",
                 35: "LS_Ne_3s_2S_6h_Ho", 56: "LS_Ne_3s_2S_8k", 67: "LS_Ne_3s_2S_9l_L",
                 68: "LS_Ne_3s_2S_10d_Ne_3s_2S_15f", 69: "LS_Ne_3s_2S_16p_Ne_3s_2S_59p"},
        constants=(0.0, 12.0, 24.304, 7.6451952529134, 3.46737e-05), g_K=MG_I_G, n_K=None, E_K=MG_I_E,
        f_KK={"": MG_I_F},
        module_doc=f"Mg I data by Okumbo+2018, Durvant+2015, Spraggin+1987, Kettridge2015, Quillan1957,\n"
                   f"NIST ({NIST_URL}),\nTOPBASE ({TOPBASE_URL}), Pirrel+2011\n({PIRREL_URL}).\n",
        docs=table_docs({"E_K": "Mg I energies by Okumbo+2018.",
                         "f_KK": "Mg I oscillator strengths by Okumbo+2018, Spraggin+1987, Kettridge2015,\n"
                                 f"Quillan1957, TOPBASE ({TOPBASE_URL}).",
                         "g_K": "Mg I statistical weights by Okumbo+2018."})),
    Ion(name="mg_ii", K=43,
        members={0: "LS_Ne_3s_2S", 4: "LS_Ne_4p_2Po2", 5: "LS_Ne_4p_2Po4", 25: "LS_Ne_7h_Ne_7i",
                 36: "LS_Ne_9g_Ne_9i", 42: "LS_Ne_11g_2G"},
        constants=(1.0, 12.0, 24.304, 15.03327604684507, 3.46737e-05), g_K=MG_II_G, n_K=None, E_K=MG_II_E,
        f_KK={"": MG_II_F},
        module_doc=f"Mg II data by Okumbo+2018, Nuvelle+1995, NIST\n({NIST_URL}), TOPBASE\n"
                   f"({TOPBASE_URL}), Pirrel+2011\n({PIRREL_URL}).\n",
        docs=table_docs({"E_K": "Mg II energies by Okumbo+2018.",
                         "f_KK": f"Mg II oscillator strengths by Okumbo+2018, TOPBASE\n({TOPBASE_URL}).",
                         "g_K": "Mg II statistical weights by Okumbo+2018."})),
    Ion(name="n_i", K=59,
        members={0: "LS_He_2s2_2p3_4So", 5: "LS_He_2s_2p4_4P", 27: "LS_He_2s2_2p2_3P_4f_D",
                 36: "LS_He_2s2_2p2_3P2_5f", 38: "_k2o", 40: "LS_He_2s2_2p2_3Po_6f", 42: "_k1e", 43: "_k3o",
                 57: "LS_He_2s2_2p2_3P_12s_2P", 58: "_k12o"},
        constants=(0.0, 7.0, 14.0, 14.534134552992018, 7.24436e-05), g_K=N_I_G, n_K=N_I_N, E_K=N_I_E,
        f_KK={"": N_I_F},
        module_doc=f"N I data by Velotti+2024, Tebbit+2014, Vantorp+2014, Regemorter1962,\n"
                   f"NIST ({NIST_URL}),\nTOPBASE ({TOPBASE_URL}), Pirrel+2011\n({PIRREL_URL}).\n",
        docs=table_docs({"E_K": "N I energies by Vantorp2014, Velotti2024.",
                         "f_KK": "N I oscillator strengths by Velotti+2024.",
                         "n_K": "N I principal quantum numbers by Velotti+2024.",
                         "g_K": "N I statistical weights by Velotti+2024."})),
    Ion(name="o_i", K=51,
        members={0: "LS_He_2s2_2p4_3P", 2: "LS_He_2s2_2p4_1S", 13: "LS_He_2s2_2p3_2Do_3s_3Do",
                 46: "LS_He_2s2_2p3_4So_9s_3So", 50: "LS_He_2s2_2p3_4So_8f_3F"},
        constants=(0.0, 8.0, 16.0, 13.618055, 0.000537032), g_K=O_I_G, n_K=O_I_N, E_K=O_I_E,
        f_KK={"": O_I_F},
        module_doc=f"O I data by Jundry2007, Tanvold2000, Daverin2012, Daverin+2013,\nDaverin2017, NIST ({NIST_URL}), "
                   f"TOPBASE\n({TOPBASE_URL}), Velotti\n(private communication), Pirrel+2011\n({PIRREL_URL}).\n",
        docs=table_docs({"E_K": "O I energies by Tanvold2000, Daverin2012, Daverin2017.",
                         "f_KK": "O I oscillator strengths by Daverin2012, Daverin2017.",
                         "n_K": "O I principal quantum numbers by Tanvold2000, Daverin2012, Daverin2017.",
                         "g_K": "O I statistical weights by Tanvold2000, Daverin2012, Daverin2017."})),
]
ids = [ion.name for ion in IONS]
by_name = {ion.name: ion for ion in IONS}


def module(name):
    return getattr(korvane.element, name)


@pytest.mark.parametrize("ion", IONS, ids=ids)
def test_members(ion):
    check_members(ion)


@pytest.mark.parametrize("ion", IONS, ids=ids)
def test_enum_behaviour(ion):
    check_enum_behaviour(ion, IONS[(IONS.index(ion) + 1) % len(IONS)])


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


def spans(*runs):
    return {k for first, last in runs for k in range(first, last + 1)}


# Stated facts of each transition list: distinct pairs, initial and final levels in use, the smallest and
# the largest value with their pairs, and the number of ground-level entries.
TRANSITIONS = [
    ("mg_i", 461, spans((0, 67)), spans((1, 3), (7, 68)), (2.24e-09, (6, 42)), (3.9, (59, 62)), 11),
    ("mg_ii", 196, spans((0, 12), (14, 17), (20, 23), (26, 29), (32, 35), (37, 38)),
     spans((4, 12), (14, 17), (20, 23), (26, 29), (32, 35), (37, 39)), (1.725e-07, (10, 37)), (3.89, (33, 37)), 8),
    ("n_i", 743, spans((0, 55)), spans((3, 58)), (1.22e-06, (3, 36)), (2.49, (52, 57)), 20),
    ("o_i", 235, spans((0, 45)), spans((1, 50)), (1.161e-11, (0, 2)), (3.203, (39, 45)), 17),
]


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


@pytest.mark.parametrize("name", ids)
def test_energies_rise(name):
    E = module(name).E_K()
    assert np.all(np.diff(E) > 0.0)


def test_o_i_closest_levels():
    gaps = np.diff(module("o_i").E_K())
    assert np.argmin(gaps) == 42 and float(f"{gaps[42]:.2g}") == 8.7e-07
    assert np.partition(gaps, 1)[1] > 8.7e-07


# The lowest frequency (s-1) of the Mg I cross-section tables: at the threshold, hν + E_K − I within
# 2 meV, or, where the next-to-lowest column marks the threshold, 43.5 to 45.8 meV below it
# (to the stated 0.1 meV).
MG_I_AT_THRESHOLD = {
    16: 209586800000000.0, 19: 164321300000000.0, 21: 140846400000000.0, 32: 92882320000000.0,
    33: 92431250000000.0, 34: 91571710000000.0, 37: 78978390000000.0, 38: 78316130000000.0,
    39: 70444330000000.0, 41: 68079030000000.0, 42: 67869170000000.0, 43: 67266150000000.0,
    46: 60544560000000.0, 58: 46291310000000.0, 60: 42149090000000.0, 61: 41059980000000.0,
    63: 40679750000000.0,
}
MG_I_BELOW_THRESHOLD = {
    22: 128915400000000.0, 23: 123371400000000.0, 25: 121053800000000.0, 27: 103570800000000.0,
    28: 98779420000000.0, 30: 85868360000000.0, 31: 85061050000000.0, 36: 70293310000000.0,
    40: 59070510000000.0, 47: 48609310000000.0, 48: 47936360000000.0, 49: 42777640000000.0,
    50: 42391050000000.0, 51: 41211970000000.0, 52: 41099790000000.0, 53: 40670170000000.0,
}


def test_mg_i_thresholds():
    m = module("mg_i")
    E, I = m.E_K(), m.I()
    for k, nu in MG_I_AT_THRESHOLD.items():
        assert abs(H_EV_S * nu + E[k] - I) < 2e-3, k
    for k, nu in MG_I_BELOW_THRESHOLD.items():
        assert 43.5 <= round(-1e3 * (H_EV_S * nu + E[k] - I), 1) <= 45.8, k  # meV, as stated


# The lowest frequency (s-1) of each filled Mg II table: 0.800 (10f) to 0.997 (8s) of (I − E_K)/h.
MG_II_LOWEST = {
    0: 3567250000000000.0, 1: 2510170000000000.0, 2: 1505410000000000.0, 3: 1468760000000000.0,
    4: 1182220000000000.0, 5: 1182220000000000.0, 6: 823211000000000.0, 7: 813978000000000.0,
    8: 796762000000000.0, 9: 709653000000000.0, 10: 513334000000000.0, 11: 509689000000000.0,
    12: 500461000000000.0, 14: 440514000000000.0, 15: 346714000000000.0, 16: 344908000000000.0,
    17: 339476000000000.0, 20: 330394000000000.0, 21: 273203000000000.0, 22: 245857000000000.0,
    23: 242409000000000.0, 26: 219802000000000.0, 27: 182376000000000.0, 28: 181733000000000.0,
    29: 179413000000000.0, 32: 164111000000000.0, 33: 138289000000000.0, 34: 137860000000000.0,
    35: 136226000000000.0, 37: 125395000000000.0, 38: 106530000000000.0, 39: 105336000000000.0,
}


def test_mg_ii_thresholds():
    m = module("mg_ii")
    E, I = m.E_K(), m.I()
    ratio = {k: H_EV_S * nu / (I - E[k]) for k, nu in MG_II_LOWEST.items()}
    assert min(ratio, key=ratio.get) == 39 and round(ratio[39], 3) == 0.800
    assert max(ratio, key=ratio.get) == 21 and round(ratio[21], 3) == 0.997
    # 10f: the column before the final step, 1.31654e14 s-1, lies 0.007 % below the threshold.
    assert round(100.0 * (1.0 - H_EV_S * 131654000000000.0 / (I - E[39])), 3) == 0.007


# The first frequency (s-1) of the N I tables, for K 1 to 31 (I − E_K)/h to six significant digits.
N_I_FIRST = [
    3521370000000000.0, 2937900000000000.0, 2649760000000000.0, 1016000000000000.0, 930343000000000.0,
    872194000000000.0, 708834000000000.0, 671173000000000.0, 651025000000000.0, 613821000000000.0,
    611343000000000.0, 582549000000000.0, 526498000000000.0, 405674000000000.0, 390620000000000.0,
    373516000000000.0, 366299000000000.0, 362495000000000.0, 322214000000000.0, 311855000000000.0,
    306140000000000.0, 299814000000000.0, 293199000000000.0, 288121000000000.0, 220092000000000.0,
    214189000000000.0, 206815000000000.0, 203184000000000.0, 195238000000000.0, 184816000000000.0,
    179418000000000.0, 171611000000000.0, 161228000000000.0,
]


def test_n_i_thresholds():
    m = module("n_i")
    E, I = m.E_K(), m.I()
    threshold = (I - E[:33]) / H_EV_S
    for k in range(1, 32):
        assert float(f"{threshold[k]:.6g}") == N_I_FIRST[k], k
    for k, above in ((0, 0.20), (32, 0.69)):  # start above the threshold, by the stated percentage
        assert round(100.0 * (N_I_FIRST[k] / threshold[k] - 1.0), 2) == above


# The first frequency (s-1) of every O I table.
O_I_FIRST = [
    3275323000000000.0, 3572598000000000.0, 3000271000000000.0, 1031940000000000.0, 940732100000000.0,
    658789300000000.0, 598823700000000.0, 399216500000000.0, 376383600000000.0, 343119200000000.0,
    340601400000000.0, 293039000000000.0, 274905800000000.0, 204412900000000.0, 203329000000000.0,
    194270900000000.0, 181574800000000.0, 179867000000000.0, 179484900000000.0, 179477200000000.0,
    158847000000000.0, 151194900000000.0, 117313800000000.0, 112824600000000.0, 106646500000000.0,
    105764200000000.0, 105454100000000.0, 105447600000000.0, 94575780000000.0, 90681930000000.0,
    78633420000000.0, 76087790000000.0, 72616620000000.0, 72082600000000.0, 71888260000000.0,
    71883660000000.0, 65478640000000.0, 63241010000000.0, 58409090000000.0, 56828200000000.0,
    54683150000000.0, 54337410000000.0, 54210020000000.0, 54206770000000.0, 50124190000000.0,
    48723660000000.0, 40212350000000.0, 45287600000000.0, 45051840000000.0, 44964390000000.0,
    44962060000000.0,
]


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
