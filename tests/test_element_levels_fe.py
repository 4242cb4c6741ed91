"""Built-in level data of Fe I and Fe II: one row per ion (published values only) and the stated
structure of the tables that korvane models: order and bounds of the energies, their relation to the
photoionization thresholds, and the counts, places and extremes of the oscillator strengths.
"""

import numpy as np
import pytest

import korvane
from levels_checks import (NIST_URL, PIRREL_URL, Ion, check_constants, check_docs, check_enum_behaviour,
                           check_fresh_copies, check_members, check_no_arguments, check_tables, table_docs)

fe_i, fe_ii = korvane.element.fe_i, korvane.element.fe_ii

H_EV_S = 4.135667696e-15  # Planck constant as the threshold statements use it, eV s
RY_EV = 13.605693122994  # Rydberg energy, eV (CODATA 2018)

FE_I_G = [
    25, 35, 21, 15, 9, 33, 35, 21, 27, 9, 49, 27, 21, 9, 9, 25, 33, 15, 35, 3,
    5, 11, 13, 15, 15, 9, 15, 21, 21, 25, 35, 9, 5, 45, 27, 21, 15, 21, 15, 25,
    21, 35, 5, 9, 15, 45, 55, 35, 65, 25, 25, 35, 5, 25, 15, 27, 45, 39, 15, 3,
    9, 25, 33, 21, 15, 5, 9, 44, 45, 3, 27, 35, 15, 13, 55, 42, 11, 9, 10, 15,
    21, 7, 33, 27, 35, 9, 49, 21, 25, 7, 21, 12, 35, 45, 49, 63, 33, 5, 21, 25,
    35, 35, 7, 27, 15, 11, 5, 25, 5, 15, 30, 3, 15, 15, 33, 39, 9, 13, 21, 11,
    15, 35, 25, 35, 45, 27, 46, 55, 7, 3, 35, 21, 25, 15, 27, 25, 15, 33, 15, 35,
    72, 9, 30, 21, 9, 33, 27, 5, 11, 7, 25, 33, 35, 46, 35, 54, 25, 5, 140, 21,
    21, 35, 49, 35, 9, 63, 39, 25, 40, 112, 22, 18, 15, 18, 84, 7, 18, 21, 56, 28,
    25, 35, 26, 15, 34, 35, 23, 45, 52, 40, 32, 78, 34, 27, 162, 55, 22, 14, 82, 31,
    32, 61, 95, 261, 73, 210, 58, 50, 97, 172, 64, 194, 74, 62, 181, 163, 76, 158, 135, 16,
    71, 200, 60, 437, 394, 1008, 964, 805, 243, 809, 1226, 2160, 1903, 1416, 1311, 940, 1102, 1266, 441,
]
FE_I_N = [
    4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 3, 4,
    4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 3, 4, 4, 4, 5, 4, 4, 4, 4, 4, 5, 4, 4, 4, 4, 4, 4,
    4, 4, 4, 4, 4, 4, 4, 5, 4, 4, 4, 4, 4, 4, 4, 5, 4, 4, 4, 4, 4, 4, 4, 4, 5, 4, 5, 5, 4, 4,
    4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 4, 4, 4, 5, 4, 4, 5, 4, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
    4, 5, 4, 4, 4, 5, 5, 4, 4, 4, 4, 5, 5, 4, 4, 4, 4, 4, 5, 6, 4, 4, 6, 4, 4, 4, 4, 4, 4, 4,
    5, 4, 6, 5, 5, 6, 4, 5, 4, 6, 5, 6, 5, 5, 4, 5, 4, 6, 6, 4, 6, 4, 6, 5, 4, 5, 4, 4, 4, 4,
    4, 4, 5, 5, 4, 7, 4, 4, 5, 5, 5, 5, 7, 4, 4, 5, 4, 4, 4, 5, 5, 4, 6, 4, 5, 5, 4, 4, 6, 5,
    4, 5, 4, 6, 4, 5, 6, 4, 5, 4, 5, 4, 4, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 4, 6, 6, 6, 6, 4,
]
FE_II_G = [
    30, 28, 20, 12, 18, 6, 22, 10, 12, 44, 28, 6, 36, 6, 22, 14, 18, 20, 14, 26, 18, 10, 2, 10, 30, 42, 18, 28, 20, 14,
    12, 10, 12, 28, 24, 36, 6, 14, 12, 18, 4, 20, 12, 36, 44, 52, 10, 18, 28, 18, 20, 26, 20, 36, 14, 6, 18, 22, 36, 2,
    28, 44, 10, 22, 12, 14, 18, 30, 12, 22, 28, 20, 14, 18, 6, 28, 22, 26, 10, 14, 6, 22, 14, 30, 18, 10, 6, 18, 20,
]
FE_II_N = [
    4, 3, 4, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
    4, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
    4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 4, 4, 4, 4, 5,
]

# Published Fe I energies, eV: the level list and the statements of the photoionization tables.
FE_I_E = {
    0: 0.0, 1: 0.8749302721841667, 2: 1.4883610369571627, 3: 2.142644754098075, 6: 2.3831131507120795,
    10: 2.792753928293898, 12: 2.932766543661126, 15: 3.1923156701995965, 17: 3.2225014949488604,
    18: 3.3248220487475892, 19: 3.364935957303055, 21: 3.5232575870077127, 22: 3.5843885450902695,
    23: 3.586392689642667, 24: 3.5897727708285405, 25: 3.6446361245587275, 29: 4.10397633714919,
    30: 4.180091935826804, 31: 4.184497042244439, 33: 4.307277116211801, 36: 4.540638533363337,
    90: 6.225192046506987, 92: 6.23993160743598, 94: 6.25945820369184, 102: 6.343915857624594,
    117: 6.5327973418625005, 119: 6.560062309963857, 131: 6.6423201609067934, 132: 6.642342369442176,
    139: 6.670219044148454, 141: 6.745718759196801, 148: 6.881645086766996, 238: 7.76547608087337,
}
FE_I_F = {
    (0, 10): 0.0001315, (0, 15): 0.02288, (0, 18): 0.04545, (0, 30): 0.05852, (0, 236): 0.005614,
    (3, 136): 0.149, (3, 72): 0.152, (3, 61): 0.132, (5, 198): 0.506, (7, 221): 0.659, (12, 233): 0.521,
    (10, 186): 0.0001, (47, 86): 0.7105, (53, 100): 0.6043,
    # Assigned twice: the later value stands.
    (26, 35): 0.0001255, (27, 35): 0.0002011,
    (86, 47): 0.0,
}
FE_II_E = {0: 0.0, 1: 0.24799283037098357, 2: 0.9799923600806758, 42: 7.488847990953922,
           43: 7.488969993150158, 88: 9.843762091664924}
FE_II_F = {(0, 87): 0.0198, (0, 47): 0.0635, (0, 48): 0.0001164, (0, 46): 0.0001445, (0, 30): 0.0001915,
           (6, 70): 0.0001011, (11, 87): 1.885, (83, 87): 0.0006261, (87, 11): 0.0}

FE_I = Ion(
    name="fe_i", K=239,
    members={0: "LS_Ar_3d6_4s2_a5D", 1: "LS_Ar_3d7_4F_4s_a5F", 131: "LS_Ar_3d7_4F_5p_3F", 158: "_s6D44f",
             194: "_4F44f", 231: "_58831e", 233: "_4p27D", 237: "_62377e", 238: "LS_Ar_3d6_3G_4s_4p_1Po_3Ho"},
    constants=(0.0, 26.0, 55.845, 7.852419912103682, 3.01995e-05),
    g_K=[float(g) for g in FE_I_G], n_K=[float(n) for n in FE_I_N], E_K=FE_I_E, f_KK={"": FE_I_F},
    docs=table_docs({"E_K": "Fe I energies by Velotti+2011.",
                     "f_KK": "Fe I oscillator strengths by Velotti+2011.",
                     "n_K": "Fe I principal quantum numbers by Velotti+2011.",
                     "g_K": "Fe I statistical weights by Velotti+2011."}),
    module_doc=f"Fe I data by Velotti+2011, Romfeld+1998, NIST\n({NIST_URL}), IRON Project, Pirrel+2011\n"
               f"({PIRREL_URL}).\n")
FE_II = Ion(
    name="fe_ii", K=89,
    members={0: "LS_Ar_3d6_5D_4s_a6D", 34: "LS_Ar_3d5_6S_4s_4p_3Po_z8Po", 75: "LS_Ar_3d5_4s2_4F",
             81: "LS_Ar_3d5_4s2_2H", 88: "LS_Ar_3d6_5D_5s_e4D"},
    constants=(1.0, 26.0, 55.845, 16.1350762267808, 3.01995e-05),
    g_K=[float(g) for g in FE_II_G], n_K=[float(n) for n in FE_II_N], E_K=FE_II_E, f_KK={"": FE_II_F},
    docs=table_docs({"E_K": "Fe II energies by Velotti+2011.",
                     "f_KK": "Fe II oscillator strengths by Velotti+2011.",
                     "n_K": "Fe II principal quantum numbers by Velotti+2011.",
                     "g_K": "Fe II statistical weights by Velotti+2011."}),
    module_doc=f"Fe II data by Velotti+2011, Romfeld+1998, Quenby+1995, IRON project, NIST\n({NIST_URL}), "
               f"Pirrel+2011\n({PIRREL_URL}).\n")

IONS = [FE_I, FE_II]
ids = [ion.name for ion in IONS]


@pytest.mark.parametrize("ion", IONS, ids=ids)
@pytest.mark.parametrize("check", [check_members, check_constants, check_tables, check_fresh_copies,
                                   check_no_arguments, check_docs])
def test_ion(check, ion):
    check(ion)


@pytest.mark.parametrize("ion, other", [(FE_I, FE_II), (FE_II, FE_I)], ids=ids)
def test_enum_behaviour(ion, other):
    check_enum_behaviour(ion, other)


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
], ids=ids)
def test_principal_quantum_numbers(n_K, counts):
    n = n_K()
    for value, levels in counts.items():
        assert list(np.flatnonzero(n == value)) == levels
    assert set(np.unique(n)) <= {3.0, 4.0, 5.0, 6.0, 7.0}


@pytest.mark.parametrize("ion, closest", [(FE_I, (131, 2.2e-05)), (FE_II, (42, 1.22e-04))], ids=ids)
def test_energies_ascend_below_ionization(ion, closest):
    E = getattr(korvane.element, ion.name).E_K()
    gaps = np.diff(E)
    assert np.all(gaps > 0.0)
    assert E.argmax() == ion.K - 1 and E[-1] < ion.constants[3]
    k, gap = closest  # the stated close pair (for Fe II the closest of all), to the two digits given
    assert gaps[k] == pytest.approx(gap, rel=0.03)
    if ion is FE_II:
        assert gaps.argmin() == k


# First frequencies (s-1) of the Fe I photoionization tables, by the groups whose offset from the
# level's threshold (I - E_K)/h is stated.
SINGLETS_4S = {20: 1.54645e15, 32: 1.36514e15, 14: 1.66693e15, 25: 1.51232e15, 21: 1.54155e15,
               22: 1.52681e15, 19: 1.58038e15}
TRIPLETS_4S = {8: 1.32343e15, 11: 1.26242e15, 5: 1.39888e15, 16: 1.19622e15, 4: 1.41938e15, 9: 1.30056e15,
               13: 1.24877e15}
FIRST_QUINTETS_SEPTETS = {0: 1.9157e15, 29: 9.24857e14, 15: 1.14733e15, 1: 1.70756e15, 30: 9.09318e14,
                          18: 1.11618e15, 33: 8.78239e14, 3: 1.39321e15, 36: 8.21073e14, 23: 1.04732e15,
                          6: 1.33439e15, 10: 1.2441e15, 12: 1.20553e15}
SEPTETS = {102: 3.65919e14, 90: 3.71682e14, 92: 3.75342e14, 139: 2.8361e14, 94: 3.78443e14, 95: 3.70884e14,
           40: 6.95187e14, 87: 4.07971e14, 84: 4.32294e14, 86: 4.19003e14}
QUINTETS_EVEN = {97: 3.6161e14, 110: 3.26546e14, 53: 5.44972e14, 88: 3.37214e14, 122: 2.73244e14,
                 67: 4.47372e14, 101: 3.0707e14, 93: 3.66168e14, 124: 2.7472e14, 127: 2.72671e14}
QUINTETS_ODD = {42: 5.09205e14, 52: 2.79476e14, 44: 4.73629e14, 58: 4.59966e14, 109: 3.5348e14,
                39: 5.95829e14, 49: 4.53791e14, 61: 4.29301e14, 99: 3.58252e14, 132: 2.74772e14,
                41: 5.96586e14, 71: 4.37878e14, 100: 3.41225e14, 121: 2.61607e14, 45: 5.21985e14,
                68: 4.06138e14, 126: 2.61439e14, 46: 5.19764e14, 74: 3.33498e14, 48: 5.25144e14}
TRIPLETS_ABOVE = {104: 3.99462e14, 133: 3.34934e14, 143: 3.036e14, 137: 3.36088e14, 79: 4.5851e14,
                  112: 3.72058e14, 138: 3.21647e14}
TRIPLETS_BELOW = {134: 2.01857e14, 59: 4.40458e14, 69: 3.91805e14, 129: 2.0621e14, 60: 4.08023e14,
                  85: 3.4557e14, 116: 2.14255e14, 38: 7.11824e14, 113: 3.31032e14}
TRIPLETS_ODD = {63: 3.96556e14, 118: 3.34291e14, 131: 2.68904e14, 156: 2.41887e14, 70: 4.91294e14,
                103: 3.74119e14, 125: 3.36323e14, 146: 2.84267e14, 62: 4.20554e14, 145: 3.02539e14,
                151: 2.1585e14, 114: 2.06844e14, 57: 4.83482e14}
SINGLETS_ODD = {106: 8.16111e14, 147: 6.81679e14, 128: 7.396e14, 149: 6.13245e14, 91: 8.29403e14,
                141: 7.14545e14, 119: 7.3373e14, 148: 6.48512e14, 117: 8.28921e14}


def offsets(first_frequencies):
    """h nu - (I - E_K) in eV for each level of a group: where its table starts against its threshold."""
    E, I = fe_i.E_K(), fe_i.I()
    return {k: H_EV_S * nu - (I - E[k]) for k, nu in first_frequencies.items()}


def ratios(first_frequencies):
    E, I = fe_i.E_K(), fe_i.I()
    return {k: nu / ((I - E[k]) / H_EV_S) for k, nu in first_frequencies.items()}


def extremes(values):
    return min(values, key=values.get), max(values, key=values.get)


# (group, scale, stated lowest (level, value), stated highest (level, value), digits of the statement);
# a level of None: the statement names no level. Offsets are in eV unless the scale says otherwise.
THRESHOLD_STATEMENTS = [
    (SINGLETS_4S, 1.0, (None, 2.04), (None, 2.05), None),
    (TRIPLETS_4S, 1e4 / RY_EV, (None, 215), (None, 234), 0),  # in units of 1e-4 Ry
    (FIRST_QUINTETS_SEPTETS, 1e3, (6, 49), (18, 89), 0),  # in meV
    (SEPTETS, 1.0, (90, -0.09), (86, 0.05), 2),
    (QUINTETS_EVEN, 1.0, (101, -0.26), (53, -0.06), 2),
    (TRIPLETS_ABOVE | TRIPLETS_BELOW, 1.0, (116, -0.441), (137, 0.205), 3),
    (TRIPLETS_ODD, 1.0, (114, -0.53), (145, 0.23), 2),
    (SINGLETS_ODD, 1.0, (149, 1.59), (117, 2.11), 2),
]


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


# Ratios of first frequency to threshold published to three or four digits, and eV offsets of the
# singlets 141, 119 and 148 and of the four 4s singlets in Ry.
@pytest.mark.parametrize("level, nu, ratio, digits", [
    (31, 1.02709e15, 1.158, 3), (0, 1.9157e15, 1.009, 3), (29, 9.24857e14, 1.020, 3),
    (15, 1.14733e15, 1.018, 3), (1, 1.70756e15, 1.012, 3), (30, 9.09318e14, 1.024, 3),
    (18, 1.11618e15, 1.0196, 4), (33, 8.78239e14, 1.0245, 4), (3, 1.39321e15, 1.0091, 4),
    (36, 8.21073e14, 1.0253, 4), (23, 1.04732e15, 1.0153, 4), (6, 1.33439e15, 1.0090, 4),
    (10, 1.2441e15, 1.0169, 4), (12, 1.20553e15, 1.0134, 4), (102, 3.65919e14, 1.0032, 4),
    (90, 3.71682e14, 0.9446, 4), (92, 3.75342e14, 0.9627, 4), (139, 2.8361e14, 0.9921, 4),
    (94, 3.78443e14, 0.9825, 4),
])
def test_fe_i_published_threshold_ratios(level, nu, ratio, digits):
    assert round(ratios({level: nu})[level], digits) == ratio


@pytest.mark.parametrize("level, nu, offset_eV", [
    (141, 7.14545e14, 1.85), (119, 7.3373e14, 1.74), (148, 6.48512e14, 1.71), (117, 8.28921e14, 2.11),
])
def test_fe_i_published_threshold_offsets(level, nu, offset_eV):
    assert round(offsets({level: nu})[level], 2) == offset_eV


@pytest.mark.parametrize("level, threshold", [
    (25, 1.017438e15), (21, 1.046787e15), (22, 1.032005e15), (19, 1.085069e15), (17, 1.119509e15),
    (24, 1.030703e15),
])
def test_fe_i_published_thresholds(level, threshold):
    E = fe_i.E_K()
    assert (fe_i.I() - E[level]) / H_EV_S == pytest.approx(threshold, abs=0.5e9)  # to the 7 digits given


def test_fe_i_oscillator_strength_structure():
    f = fe_i.f_KK()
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
    f = fe_ii.f_KK()
    assert np.count_nonzero(f) == 645
    rows = [*range(34), *range(35, 40), 41, 42, 43, *range(46, 51), 52, 54, 56, 57, 58, 60, 62, 63, 64, 66,
            68, 69, 71, 73, 76, 83]
    assert list(np.flatnonzero(f.any(axis=1))) == rows and len(rows) == 63
    columns = [24, 25, 26, 27, 28, 30, 35, 38, *range(40, 89)]
    assert list(np.flatnonzero(f.any(axis=0))) == columns and len(columns) == 57
    assert not f[34].any() and not f[:, 34].any()
    # Every line joins a term with the odd-parity mark and one without.
    odd = np.array([name.endswith("o") for name in fe_ii.STRUCTURE.__members__])
    i, j = np.nonzero(f)
    assert np.all(odd[i] != odd[j])
    positive = f[f > 0.0]
    assert positive.min() == 0.0001011 and np.count_nonzero(f == 0.0001011) == 1
    assert positive.max() == 1.885 and np.count_nonzero(f >= 0.5) == 1
    assert list(np.flatnonzero(f[0])) == [30, 46, 47, 48, 87]  # the ground row in full
