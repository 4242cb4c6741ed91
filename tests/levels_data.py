"""Stated values of the built-in level data, one `Ion` row per ion, and the photoionization frequencies
that the level energies are tied to.

Where the values come from: the stated values of the documented tables (the published level lists,
weights, principal quantum numbers, constants, quoted energies and docstrings, and the frequencies the
photoionization data state for each level's threshold). korvane's modelled values never appear here;
tests/test_levels.py checks them only against the properties they are built to have.
"""

from dataclasses import dataclass, field

NIST_URL = "https://www.nist.gov/pml/atomic-spectra-database"
TOPBASE_URL = "https://cdsweb.u-strasbg.fr/topbase/xsections.html"
PIRREL_URL = "https://cdsarc.cds.unistra.fr/viz-bin/cat/J/ApJS/199/20"

RY_EV = 13.605693122994  # Rydberg energy, eV (CODATA 2018)

CONSTANT_DOCS = {
    "i": "State of ionization in 1.",
    "Z": "Atomic number in 1.",
    "M": "Mass number in 1 (mass in Da).",
    "I": "Ionization energy in eV.",
    "A_H_sun": "Element solar abundance relative to H.",
}
AXES_TERM = "\n\n- Axis 0: Term.\n  - {}\n"


@dataclass
class Ion:
    name: str  # submodule name, e.g. "c_i"
    K: int
    members: dict  # {index: label}: at least first, last and, where the ion has one, an underscore label
    constants: tuple  # (i, Z, M, I, A_H_sun), each the double nearest the published decimal
    g_K: dict | list  # {index: weight}, or every weight
    n_K: dict | list | None  # {index: n}, or every n; None where the ion has no n_K
    E_K: dict  # quoted energies {index: eV}
    docs: dict = field(default_factory=dict)  # {function name: registered docstring}
    module_doc: str | None = None


def table_docs(summaries):
    """Registered docstrings of the level tables from their summaries {function name: summary}."""
    axes = {
        "E_K": AXES_TERM.format("Energy in eV."),
        "g_K": AXES_TERM.format("Statistical weight in 1."),
        "n_K": AXES_TERM.format("Principal quantum number in 1."),
    }
    return {name: summary + axes[name] for name, summary in summaries.items()}


def single_level(name, label, constants, g, n, module_doc, summaries):
    return Ion(name=name, K=1, members={0: label}, constants=constants, g_K=[g],
               n_K=None if n is None else [n], E_K={0: 0.0},
               docs=table_docs(summaries), module_doc=module_doc)


SINGLE_LEVEL = [
    single_level("c_iii", "LS_He_2s2_1S", (2.0, 6.0, 12.0, 47.8881366396517, 0.000316228), 1.0, None,
                 f"C III data by NIST ({NIST_URL}),\nPirrel+2011 ({PIRREL_URL}).\n",
                 {"E_K": f"C III energies from NIST ({NIST_URL}).",
                  "g_K": "C III statistical weights by ?."}),
    single_level("fe_iii", "LS_Ar_3d6_5D", (2.0, 26.0, 55.845, 30.59894486405585, 3.01995e-05), 25.0, 3.0,
                 f"Fe III data by NIST ({NIST_URL})\nPirrel+2011 ({PIRREL_URL}).\n",
                 {"E_K": f"Fe III energies from NIST ({NIST_URL}).",
                  "n_K": f"Fe III principal quantum numbers from NIST\n({NIST_URL}).",
                  "g_K": f"Fe III statistical weights from NIST\n({NIST_URL})."}),
    single_level("h_ii", "LS_1", (1.0, 1.0, 1.0, 0.0, 1.0), 1.0, 1.0,
                 f"H II data by Velotti+2008, NIST\n({NIST_URL}).\n",
                 {"E_K": f"H II energies from NIST ({NIST_URL}).",
                  "n_K": "H II principal quantum numbers by Velotti+2008.",
                  "g_K": "H II statistical weights by Velotti+2008."}),
    single_level("mg_iii", "LS_Ne_1S", (2.0, 12.0, 24.304, 65.099544777729, 3.46737e-05), 1.0, None,
                 f"Mg III data by NIST ({NIST_URL}),\nPirrel+2011 ({PIRREL_URL}).\n",
                 {"E_K": f"Mg III energies from NIST ({NIST_URL}).",
                  "g_K": f"Mg III statistical weights from NIST\n({NIST_URL})."}),
    single_level("n_ii", "LS_He_2s2_2p2_3P", (1.0, 7.0, 14.0, 29.569395818476977, 7.24436e-05), 9.0, 2.0,
                 f"N II data by Velotti+2024,\nNIST ({NIST_URL}), Pirrel+2011\n({PIRREL_URL}).\n",
                 {"E_K": f"N II energies from NIST\n({NIST_URL}).",
                  "n_K": f"N II principal quantum numbers from NIST\n({NIST_URL})",
                  "g_K": f"N II statistical weights from NIST\n({NIST_URL})."}),
    single_level("o_ii", "LS_He_2s2_2p3_4S", (1.0, 8.0, 16.0, 35.12112, 0.000537032), 4.0, 2.0,
                 f"O II data by Jundry2007, Tanvold2000, Daverin2012, Daverin+2013,\nDaverin2017, NIST ({NIST_URL}), "
                 f"TOPBASE\n({TOPBASE_URL}), Velotti\n(private communication), Pirrel+2011\n({PIRREL_URL}).\n",
                 {"E_K": f"O II energies from NIST\n({NIST_URL}).",
                  "n_K": f"O II principal quantum numbers from NIST\n({NIST_URL})",
                  "g_K": f"O II statistical weights from NIST\n({NIST_URL})."}),
]

H_I_E = [0.0, 10.198830319537477, 12.087506215813217, 12.748539388262216, 13.05450241198387, 13.220705128239013,
         13.320919225857136, 13.385962029699083, 13.43055516026361, 13.462452365859226, 13.486052690043485,
         13.504002670645084, 13.517971980104596, 13.529056198151366, 13.537998376064667, 13.545316899111853,
         13.551382306575816, 13.556465182786901, 13.560766816068242]
H_I = Ion(name="h_i", K=19, members={k: f"LS_{k + 1}" for k in range(19)},
          constants=(0.0, 1.0, 1.0, 13.598434599702, 1.0),
          g_K=[2.0 * n * n for n in range(1, 20)], n_K=[float(n) for n in range(1, 20)], E_K=dict(enumerate(H_I_E)),
          docs=table_docs({"E_K": "H I energies by Velotti+2008.",
                           "n_K": "H I principal quantum numbers by Velotti+2008.",
                           "g_K": "H I statistical weights by Velotti+2008."}),
          module_doc=f"H I data by Velotti+2008, Tanvold+2004, NIST\n({NIST_URL}).\n")

# C I (published: every weight and the energies below; the rest is modelled).
C_I_E = {0: 0.0, 1: 0.0020678338344999997, 2: 0.0053763679697, 38: 9.988423197492109, 39: 10.01563589075413,
          40: 10.017951864648769, 41: 10.02208753231777, 42: 10.05562779711336, 81: 10.70836022531163,
          82: 10.70836022531163, 111: 10.889436298531125, 113: 10.918088204141958, 114: 10.921446366289185,
          115: 10.924597745052964, 116: 10.934295885736768, 117: 10.942774004458219, 118: 10.9519014230037,
          119: 10.972315078617886, 120: 10.977625275904881, 121: 10.977910636974043, 122: 10.978051249674788,
          123: 10.978568208133414, 127: 10.984449127558731, 133: 10.989631119147989, 134: 10.989449149770552,
          157: 11.132084192006694}
C_I = Ion(name="c_i", K=158,
          members={0: "LS_He_2s2_2p2_3P0", 1: "LS_He_2s2_2p2_3P1", 5: "LS_He_2s_2p3_5So2", 10: "LS_He_2s_2p3_3Do",
                   38: "LS_He_2s2_2p_4p_1P1", 59: "_10f57", 61: "_3f579", 63: "_3124f3", 72: "LS_He_2s2_2p_5p_3P",
                   81: "LS_He_2s2_2p_5d_3Fo4", 82: "LS_He_2s2_2p_6s_3Po2", 86: "_335f7", 88: "_315f3", 110: "_336f7",
                   125: "_127f5", 132: "_337f7", 133: "_37f5", 134: "LS_He_2s2_2p_7d_3Po2", 136: "_227f3",
                   141: "LS_He_2s2_2p_8p_3D", 142: "LS_He_2s2_2p_8p_3P2", 148: "LS_He_2s2_2p_8d_3Fo",
                   154: "_SL3", 155: "_SL1", 156: "_SL3o", 157: "_SL1o"},
          constants=(0.0, 6.0, 12.0, 11.2601823623863, 0.000316228),
          g_K=[1, 3, 5, 5, 1, 5, 1, 3, 5, 3, 15, 3, 3, 5, 7, 3, 1, 3, 5, 5, 1, 9, 5, 1, 3, 5, 5, 7, 9, 3, 5, 7, 3, 7, 3, 5, 3, 1, 3, 3, 5, 7, 3, 1, 3, 5, 5, 1, 5, 1, 5, 3, 7, 5, 9, 3, 5, 7, 3, 28, 7, 48, 3, 8, 5, 3, 1, 3, 3, 5, 3, 7, 9, 5, 1, 5, 5, 1, 7, 3, 3, 9, 5, 5, 7, 3, 48, 3, 8, 9, 3, 3, 3, 5, 7, 9, 5, 1, 5, 5, 1, 7, 3, 3, 5, 9, 5, 7, 3, 7, 28, 3, 9, 3, 3, 15, 9, 5, 1, 5, 5, 1, 7, 3, 3, 28, 5, 9, 5, 7, 3, 7, 16, 12, 5, 3, 8, 3, 1, 3, 3, 15, 5, 5, 1, 5, 1, 3, 21, 15, 3, 7, 3, 9, 84, 27, 66, 48], n_K=None, E_K=C_I_E,
          docs=table_docs({"E_K": "C I energies by Okumbo+2015.",
                           "g_K": "C I statistical weights by Okumbo+2015."}),
          module_doc=f"C I data by Okumbo+2015, Wexholm+2013, Opsarn1994, NIST\n({NIST_URL}), TOPBASE\n({TOPBASE_URL}), "
                     f"Pirrel+2011\n({PIRREL_URL}).\n")

C_II = Ion(name="c_ii", K=77,
           members={0: "LS_He_2s2_2p_2Po", 1: "LS_He_2s_2p2_4P2", 3: "LS_He_2s_2p2_4P6", 10: "LS_He_2p3_4So4",
                    52: "LS_He_2s2_7g_He_2s2_7i", 59: "LS_He_2s2_8g_He_2s2_8k", 60: "LS_He_2s2_11d_He_2s2_11k",
                    65: "LS_He_2s2_9g_He_2s2_9l", 69: "LS_He_2s2_12d_He_2s2_12k", 70: "LS_He_2s2_13f_He_2s2_13k",
                    74: "LS_He_2s_2p_3Po_3d_4Fo10", 75: "LS_He_2s_2p_3Po_3d_4Do2_4Do4_4Do6", 76: "LS_He_2s_2p_3Po_3d_4Do8"},
           constants=(1.0, 6.0, 12.0, 24.3793473419881, 0.000316228),
           g_K=[6, 2, 4, 6, 10, 2, 2, 4, 2, 6, 4, 10, 8, 2, 2, 4, 2, 4, 6, 4, 6, 2, 4, 14, 2, 2, 4, 2, 4, 10, 14, 18, 2, 2, 4, 6, 8, 2, 4, 6, 10, 14, 18, 22, 4, 2, 2, 4, 6, 6, 10, 14, 66, 2, 4, 6, 6, 10, 14, 96, 242, 2, 6, 10, 14, 130, 6, 10, 14, 288, 338, 4, 6, 8, 10, 12, 8], n_K=None,
           E_K={0: 0.0, 1: 5.3304620585741, 2: 5.3333570259424, 76: 24.371864678474576},
           docs=table_docs({"E_K": "C II energies by Okumbo+2015.",
                            "g_K": "C II statistical weights by Okumbo+2015."}),
           module_doc=f"C II data by Okumbo+2015, Marrick+2005, NIST\n({NIST_URL}), TOPBASE\n({TOPBASE_URL}), "
                      f"Pirrel+2011\n({PIRREL_URL}).\n")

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

MG_N_O = [
    Ion(name="mg_i", K=70,
        members={0: "LS_Ne_3s2_1S", 1: "LS_Ne_3s_2S_3p_3Po0", 3: "LS_Ne_3s_2S_3p_3Po2", 26: "LS_Ne_3p2_3P",
                 35: "LS_Ne_3s_2S_6h_Ho", 56: "LS_Ne_3s_2S_8k", 67: "LS_Ne_3s_2S_9l_L",
                 68: "LS_Ne_3s_2S_10d_Ne_3s_2S_15f", 69: "LS_Ne_3s_2S_16p_Ne_3s_2S_59p"},
        constants=(0.0, 12.0, 24.304, 7.6451952529134, 3.46737e-05), g_K=MG_I_G, n_K=None, E_K=MG_I_E,
        module_doc=f"Mg I data by Okumbo+2018, Durvant+2015, Spraggin+1987, Kettridge2015, Quillan1957,\n"
                   f"NIST ({NIST_URL}),\nTOPBASE ({TOPBASE_URL}), Pirrel+2011\n({PIRREL_URL}).\n",
        docs=table_docs({"E_K": "Mg I energies by Okumbo+2018.",
                         "g_K": "Mg I statistical weights by Okumbo+2018."})),
    Ion(name="mg_ii", K=43,
        members={0: "LS_Ne_3s_2S", 4: "LS_Ne_4p_2Po2", 5: "LS_Ne_4p_2Po4", 25: "LS_Ne_7h_Ne_7i",
                 36: "LS_Ne_9g_Ne_9i", 42: "LS_Ne_11g_2G"},
        constants=(1.0, 12.0, 24.304, 15.03327604684507, 3.46737e-05), g_K=MG_II_G, n_K=None, E_K=MG_II_E,
        module_doc=f"Mg II data by Okumbo+2018, Nuvelle+1995, NIST\n({NIST_URL}), TOPBASE\n"
                   f"({TOPBASE_URL}), Pirrel+2011\n({PIRREL_URL}).\n",
        docs=table_docs({"E_K": "Mg II energies by Okumbo+2018.",
                         "g_K": "Mg II statistical weights by Okumbo+2018."})),
    Ion(name="n_i", K=59,
        members={0: "LS_He_2s2_2p3_4So", 5: "LS_He_2s_2p4_4P", 27: "LS_He_2s2_2p2_3P_4f_D",
                 36: "LS_He_2s2_2p2_3P2_5f", 38: "_k2o", 40: "LS_He_2s2_2p2_3Po_6f", 42: "_k1e", 43: "_k3o",
                 57: "LS_He_2s2_2p2_3P_12s_2P", 58: "_k12o"},
        constants=(0.0, 7.0, 14.0, 14.534134552992018, 7.24436e-05), g_K=N_I_G, n_K=N_I_N, E_K=N_I_E,
        module_doc=f"N I data by Velotti+2024, Tebbit+2014, Vantorp+2014, Regemorter1962,\n"
                   f"NIST ({NIST_URL}),\nTOPBASE ({TOPBASE_URL}), Pirrel+2011\n({PIRREL_URL}).\n",
        docs=table_docs({"E_K": "N I energies by Vantorp2014, Velotti2024.",
                         "n_K": "N I principal quantum numbers by Velotti+2024.",
                         "g_K": "N I statistical weights by Velotti+2024."})),
    Ion(name="o_i", K=51,
        members={0: "LS_He_2s2_2p4_3P", 2: "LS_He_2s2_2p4_1S", 13: "LS_He_2s2_2p3_2Do_3s_3Do",
                 46: "LS_He_2s2_2p3_4So_9s_3So", 50: "LS_He_2s2_2p3_4So_8f_3F"},
        constants=(0.0, 8.0, 16.0, 13.618055, 0.000537032), g_K=O_I_G, n_K=O_I_N, E_K=O_I_E,
        module_doc=f"O I data by Jundry2007, Tanvold2000, Daverin2012, Daverin+2013,\nDaverin2017, NIST ({NIST_URL}), "
                   f"TOPBASE\n({TOPBASE_URL}), Velotti\n(private communication), Pirrel+2011\n({PIRREL_URL}).\n",
        docs=table_docs({"E_K": "O I energies by Tanvold2000, Daverin2012, Daverin2017.",
                         "n_K": "O I principal quantum numbers by Tanvold2000, Daverin2012, Daverin2017.",
                         "g_K": "O I statistical weights by Tanvold2000, Daverin2012, Daverin2017."})),
]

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
FE_II_E = {0: 0.0, 1: 0.24799283037098357, 2: 0.9799923600806758, 42: 7.488847990953922,
           43: 7.488969993150158, 88: 9.843762091664924}

FE_I = Ion(
    name="fe_i", K=239,
    members={0: "LS_Ar_3d6_4s2_a5D", 1: "LS_Ar_3d7_4F_4s_a5F", 131: "LS_Ar_3d7_4F_5p_3F", 158: "_s6D44f",
             194: "_4F44f", 231: "_58831e", 233: "_4p27D", 237: "_62377e", 238: "LS_Ar_3d6_3G_4s_4p_1Po_3Ho"},
    constants=(0.0, 26.0, 55.845, 7.852419912103682, 3.01995e-05),
    g_K=[float(g) for g in FE_I_G], n_K=[float(n) for n in FE_I_N], E_K=FE_I_E,
    docs=table_docs({"E_K": "Fe I energies by Velotti+2011.",
                     "n_K": "Fe I principal quantum numbers by Velotti+2011.",
                     "g_K": "Fe I statistical weights by Velotti+2011."}),
    module_doc=f"Fe I data by Velotti+2011, Romfeld+1998, NIST\n({NIST_URL}), IRON Project, Pirrel+2011\n"
               f"({PIRREL_URL}).\n")
FE_II = Ion(
    name="fe_ii", K=89,
    members={0: "LS_Ar_3d6_5D_4s_a6D", 34: "LS_Ar_3d5_6S_4s_4p_3Po_z8Po", 75: "LS_Ar_3d5_4s2_4F",
             81: "LS_Ar_3d5_4s2_2H", 88: "LS_Ar_3d6_5D_5s_e4D"},
    constants=(1.0, 26.0, 55.845, 16.1350762267808, 3.01995e-05),
    g_K=[float(g) for g in FE_II_G], n_K=[float(n) for n in FE_II_N], E_K=FE_II_E,
    docs=table_docs({"E_K": "Fe II energies by Velotti+2011.",
                     "n_K": "Fe II principal quantum numbers by Velotti+2011.",
                     "g_K": "Fe II statistical weights by Velotti+2011."}),
    module_doc=f"Fe II data by Velotti+2011, Romfeld+1998, Quenby+1995, IRON project, NIST\n({NIST_URL}), "
               f"Pirrel+2011\n({PIRREL_URL}).\n")

IONS = [C_I, C_II, H_I, *SINGLE_LEVEL, *MG_N_O, FE_I, FE_II]

# Energies against the photoionization thresholds: the frequencies (s-1) that the photoionization data
# state for the levels' tables, to which the modelled energies are tied.

# How the lowest frequency nu of a C I level's photoionization table lies against the level's threshold
# (I - E)/h, as the photoionization data state it: h nu exceeds I - E by p per cent of I - E, p in
# [low, high]; optionally also by at most `eV` in photon energy. The energies of levels 38, 39, 42, 82
# and 118 are published, the others modelled to meet these statements.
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

# Ratios of first frequency to threshold published to three or four digits: (level, nu, ratio, digits).
FE_I_THRESHOLD_RATIOS = [
    (31, 1.02709e15, 1.158, 3), (0, 1.9157e15, 1.009, 3), (29, 9.24857e14, 1.020, 3),
    (15, 1.14733e15, 1.018, 3), (1, 1.70756e15, 1.012, 3), (30, 9.09318e14, 1.024, 3),
    (18, 1.11618e15, 1.0196, 4), (33, 8.78239e14, 1.0245, 4), (3, 1.39321e15, 1.0091, 4),
    (36, 8.21073e14, 1.0253, 4), (23, 1.04732e15, 1.0153, 4), (6, 1.33439e15, 1.0090, 4),
    (10, 1.2441e15, 1.0169, 4), (12, 1.20553e15, 1.0134, 4), (102, 3.65919e14, 1.0032, 4),
    (90, 3.71682e14, 0.9446, 4), (92, 3.75342e14, 0.9627, 4), (139, 2.8361e14, 0.9921, 4),
    (94, 3.78443e14, 0.9825, 4),
]
# The eV offsets h nu - (I - E_K) of the singlets 141, 119, 148 and 117: (level, nu, offset).
FE_I_THRESHOLD_OFFSETS = [
    (141, 7.14545e14, 1.85), (119, 7.3373e14, 1.74), (148, 6.48512e14, 1.71), (117, 8.28921e14, 2.11),
]
# Thresholds (I - E_K)/h in s-1, published to seven digits.
FE_I_THRESHOLDS = [
    (25, 1.017438e15), (21, 1.046787e15), (22, 1.032005e15), (19, 1.085069e15), (17, 1.119509e15),
    (24, 1.030703e15),
]
