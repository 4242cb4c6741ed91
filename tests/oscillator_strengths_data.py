"""Stated values of the built-in oscillator-strength tables f_KK: quoted entries, registered
docstrings and the stated facts of each transition list.

Where the values come from: the stated values of the documented tables (the published oscillator
strengths, the docstrings, and the counts, places and extremes that the data sets state for their
transition lists). Modelled entries never appear here.
"""

from levels_data import TOPBASE_URL

AXES_F = "\n\n- Axis 0: Initial term (i-index).\n- Axis 1: Final term (j-index).\n  - Oscillator strength in 1.\n"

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

C_I_F = {(8, 15): 0.105, (7, 18): 0.15, (6, 17): 0.35, (0, 21): 0.058, (0, 24): 0.0261, (0, 29): 0.0923,
          (0, 156): 0.05922, (2, 124): 5.5e-07, (97, 108): 2.13,
          # Pairs assigned twice: the later value stands.
          (26, 154): 0.0001458, (11, 157): 0.02345, (29, 154): 0.0006636, (32, 155): 0.005356, (34, 155): 0.0005259,
          (22, 155): 0.0004748, (30, 154): 0.0005641, (32, 113): 0.00137, (85, 144): 0.0132, (32, 67): 0.00371,
          (14, 76): 7.41e-06}

C_II_F = {(4, 9): 0.0171, (7, 9): 0.000239, (6, 9): 0.00024, (0, 4): 0.128, (0, 6): 0.463, (0, 8): 0.328,
           (0, 11): 0.337, (7, 10): 1.23e-07, (61, 62): 3.32,
           (9, 13): 0.147, (18, 34): 0.00139, (19, 41): 0.171, (17, 34): 0.0335, (22, 40): 0.00869, (12, 50): 0.00045,
           (5, 49): 0.000555, (38, 75): 9.37e-05, (37, 39): 0.000253}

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

FE_I_F = {
    (0, 10): 0.0001315, (0, 15): 0.02288, (0, 18): 0.04545, (0, 30): 0.05852, (0, 236): 0.005614,
    (3, 136): 0.149, (3, 72): 0.152, (3, 61): 0.132, (5, 198): 0.506, (7, 221): 0.659, (12, 233): 0.521,
    (10, 186): 0.0001, (47, 86): 0.7105, (53, 100): 0.6043,
    # Assigned twice: the later value stands.
    (26, 35): 0.0001255, (27, 35): 0.0002011,
    (86, 47): 0.0,
}
FE_II_F = {(0, 87): 0.0198, (0, 47): 0.0635, (0, 48): 0.0001164, (0, 46): 0.0001445, (0, 30): 0.0001915,
           (6, 70): 0.0001011, (11, 87): 1.885, (83, 87): 0.0006261, (87, 11): 0.0}

# Quoted entries {ion: {table path relative to the ion ("" for the ion itself): {(i, j): f}}}; a zero
# stands where the data set leaves the pair to another table or lists it the other way round.
F_KK = {
    "c_i": {"": C_I_F}, "c_ii": {"": C_II_F},
    "h_i": {"oscillator_strengths_doppler": H_I_DOPPLER, "oscillator_strengths_stark": {**H_I_STARK, (1, 10): 0.0}},
    "mg_i": {"": MG_I_F}, "mg_ii": {"": MG_II_F}, "n_i": {"": N_I_F}, "o_i": {"": O_I_F},
    "fe_i": {"": FE_I_F}, "fe_ii": {"": FE_II_F},
    **{ion: {"": {}} for ion in ("c_iii", "fe_iii", "h_ii", "mg_iii", "n_ii", "o_ii")},
}

# Docstring summaries {ion: {table path: summary}}; the registered text is the summary and AXES_F.
SUMMARIES = {
    "c_i": {"": "C I oscillator strengths by Okumbo+2015."},
    "c_ii": {"": "C II oscillator strengths by Okumbo+2015."},
    "h_i": {"oscillator_strengths_doppler": "H I oscillator strengths (Doppler profile) by Velotti+2008.",
            "oscillator_strengths_stark": "H I oscillator strengths (Stark profile) by Velotti+2008."},
    "mg_i": {"": "Mg I oscillator strengths by Okumbo+2018, Spraggin+1987, Kettridge2015,\n"
                 f"Quillan1957, TOPBASE ({TOPBASE_URL})."},
    "mg_ii": {"": f"Mg II oscillator strengths by Okumbo+2018, TOPBASE\n({TOPBASE_URL})."},
    "n_i": {"": "N I oscillator strengths by Velotti+2024."},
    "o_i": {"": "O I oscillator strengths by Daverin2012, Daverin2017."},
    "fe_i": {"": "Fe I oscillator strengths by Velotti+2011."},
    "fe_ii": {"": "Fe II oscillator strengths by Velotti+2011."},
    "c_iii": {"": "C III oscillator strengths."}, "fe_iii": {"": "Fe III oscillator strengths."},
    "h_ii": {"": "H II oscillator strengths."}, "mg_iii": {"": "Mg III oscillator strengths."},
    "n_ii": {"": "N II oscillator strengths."}, "o_ii": {"": "O II oscillator strengths."},
}
TABLES = [(ion, path) for ion in F_KK for path in F_KK[ion]]

# Published facts of the C I and C II oscillator-strength lists: distinct pairs, used rows and columns,
# levels in no transition, ground-row count, the unique extremes with their positions.
CARBON_FACTS = [
    # ion, pairs, (first row, last row, rows), (first column, last column, columns), isolated, ground, min, max
    ("c_i", 1073, (0, 108, 75), (7, 157, 135), {5, 70, 86, 88, 92, 110, 114, 125, 132, 133, 136, 140, 142}, 24,
     ((2, 124), 5.5e-07), ((97, 108), 2.13)),
    ("c_ii", 612, (0, 67, 65), (4, 76, 69), {60, 69, 70}, 26, ((7, 10), 1.23e-07), ((61, 62), 3.32)),
]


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

