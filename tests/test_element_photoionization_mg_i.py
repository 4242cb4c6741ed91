"""The Mg I photoionization table checked against its stated widths, end pairs, tails, zero notches,
stored-twice columns, shared and out-of-order columns and the pairs stated level by level. Modelled
columns are never asserted, only the laws the data set is stated to follow."""

import math

import numpy as np
import pytest

from korvane import element

h_eV_s = 4.135667696e-15

# By level: columns, tail length, first and last frequency, first and last cross section.
CATALOGUE = {
    0: (743, 75, 3.706485e16, 1836045000000000.0, 2.678e-21, 2.934e-18),
    1: (742, 78, 2.167961e16, 1185961000000000.0, 2.469e-21, 1.619e-17),
    2: (742, 78, 2.167961e16, 1185961000000000.0, 2.469e-21, 1.619e-17),
    3: (742, 78, 2.167961e16, 1185961000000000.0, 2.469e-21, 1.619e-17),
    4: (701, 76, 3.303903e16, 770695400000000.0, 2.23e-21, 7.346e-17),
    5: (1026, 78, 1.744924e16, 593011000000000.0, 2.098e-21, 5.66e-19),
    6: (944, 78, 1.859169e16, 534924800000000.0, 2.242e-21, 2.878e-19),
    7: (740, 78, 1.821402e16, 443005700000000.0, 2.176e-21, 3.482e-17),
    8: (1003, 78, 1.650145e16, 389823200000000.0, 9.677e-22, 2.738e-17),
    9: (1062, 78, 1.650434e16, 390438100000000.0, 1.772e-21, 2.592e-17),
    10: (803, 78, 1.773086e16, 339426300000000.0, 6.873e-22, 1.784e-17),
    11: (1379, 78, 1.593845e16, 280079800000000.0, 7.159e-22, 1.893e-18),
    12: (891, 78, 1.583937e16, 269660000000000.0, 2.625e-22, 1.327e-19),
    13: (796, 78, 1.57808e16, 235328600000000.0, 1.075e-21, 3.739e-17),
    14: (933, 78, 1.562081e16, 201026600000000.0, 4.618e-22, 5.221e-17),
    15: (962, 78, 1.562177e16, 201234000000000.0, 3.012e-22, 4.641e-17),
    16: (1190, 78, 1.555915e16, 209586800000000.0, 3.828e-22, 2.383e-17),
    17: (796, 78, 1.554852e16, 185532400000000.0, 3.435e-22, 1.03e-17),
    18: (1320, 78, 1.685668e16, 173794200000000.0, 2.572e-22, 4.053e-18),
    19: (939, 78, 1.5348e16, 164321300000000.0, 1.001e-22, 1.513e-18),
    20: (909, 78, 1.533817e16, 140436600000000.0, 4.85e-22, 2.599e-17),
    21: (979, 78, 1.52385e16, 140846400000000.0, 2.547e-22, 5.861e-17),
    22: (941, 78, 1.523333e16, 128915400000000.0, 1.311e-22, 6.345e-17),
    23: (1195, 78, 1.667196e16, 123371400000000.0, 1.816e-22, 6.431e-17),
    24: (812, 78, 1.520224e16, 111295500000000.0, 1.765e-22, 9.875e-18),
    25: (1109, 78, 1.519666e16, 121053800000000.0, 2.11e-24, 3.938e-19),
    27: (1248, 78, 1.65796e16, 103570800000000.0, 1.105e-22, 8.802e-18),
    28: (931, 78, 1.509276e16, 98779420000000.0, 4.934e-23, 5.02e-18),
    29: (889, 75, 1.559384e16, 88011910000000.0, 2.443e-22, 1.76e-17),
    30: (967, 78, 1.503253e16, 85868360000000.0, 1.42e-22, 9.19e-17),
    31: (924, 78, 1.502877e16, 85061050000000.0, 7.37e-23, 8.938e-17),
    32: (1264, 78, 1.501477e16, 92882320000000.0, 6.219e-23, 7.372e-17),
    33: (743, 78, 1.501266e16, 92431250000000.0, 1.045e-22, 9.791e-18),
    34: (1171, 78, 1.354417e16, 91571710000000.0, 2.332e-24, 8.576e-19),
    36: (1161, 75, 1.684708e16, 70293310000000.0, 6.015e-23, 1.404e-17),
    37: (852, 70, 1.897922e16, 78978390000000.0, 1.511e-22, 1.247e-17),
    38: (906, 78, 1.494682e16, 78316130000000.0, 2.876e-23, 4.882e-18),
    39: (975, 78, 1.491011e16, 70444330000000.0, 8.747e-23, 8.583e-17),
    40: (939, 78, 1.490753e16, 59070510000000.0, 4.606e-23, 1.231e-16),
    41: (1230, 78, 1.489907e16, 68079030000000.0, 3.469e-23, 9.744e-17),
    42: (748, 73, 2.010594e16, 67869170000000.0, 6.726e-23, 1.1e-17),
    43: (1168, 78, 1.489528e16, 67266150000000.0, 1.119e-24, 1.842e-18),
    46: (1168, 75, 1.675671e16, 60544560000000.0, 3.594e-23, 1.193e-17),
    47: (860, 70, 1.890154e16, 48609310000000.0, 9.452e-23, 1.871e-17),
    48: (934, 78, 1.48556e16, 47936360000000.0, 1.841e-23, 1.465e-17),
    49: (973, 78, 1.483153e16, 42777640000000.0, 5.797e-23, 1.555e-16),
    50: (940, 78, 1.482973e16, 42391050000000.0, 3.075e-23, 1.687e-16),
    51: (1184, 78, 1.482423e16, 41211970000000.0, 2.161e-23, 2.083e-16),
    52: (753, 73, 2.003865e16, 41099790000000.0, 4.465e-23, 2.152e-17),
    53: (1129, 78, 1.48217e16, 40670170000000.0, 8.024e-25, 6.696e-18),
    58: (865, 69, 1.847606e16, 46291310000000.0, 6.751e-23, 1.541e-17),
    60: (964, 78, 1.477812e16, 42149090000000.0, 4.048e-23, 1.146e-16),
    61: (1139, 78, 1.477304e16, 1.482423e16, 1.447e-23, 2.161e-23),
    63: (1629, 78, 1.330678e16, 1.335722e16, 1.058e-24, 1.392e-24),
}
EMPTY = [26, 35, 44, 45, 54, 55, 56, 57, 59, 62, 64, 65, 66, 67, 68, 69]
# First column of each pair of zero cross sections.
ZEROS = {
    23: [194, 268, 337, 577, 732, 841, 1017], 24: [99, 132, 152, 260, 395, 434, 617],
    25: [153, 214, 253, 498, 702, 732, 865], 27: [115, 176, 210, 478, 707, 775, 950],
    28: [96, 117, 125, 228, 377, 432, 656], 29: [94, 110, 136, 250, 365, 442, 587],
    30: [102, 116, 122, 228, 404, 444, 577], 31: [81, 99, 106, 221, 407, 453, 599],
    32: [131, 172, 204, 499, 626, 794, 994], 33: [85, 98, 110, 213, 351, 380, 557],
    34: [131, 158, 185, 454, 709, 742, 940], 36: [92, 107, 122, 382, 611, 674, 869],
    37: [85, 89, 97, 211, 337, 408, 561], 38: [85, 89, 92, 193, 350, 396, 633],
    39: [86, 113, 210, 394, 434, 569], 40: [79, 120, 233, 422, 463, 611], 41: [96, 193, 467, 601, 754, 952],
    42: [78, 105, 204, 355, 381, 564], 43: [92, 166, 418, 669, 703, 928], 46: [78, 136, 387, 630, 672, 874],
    47: [76, 94, 207, 342, 408, 564], 48: [79, 98, 196, 366, 409, 655], 49: [79, 98, 191, 375, 410, 549],
    50: [79, 113, 226, 413, 453, 605], 51: [79, 142, 407, 550, 698, 896], 52: [77, 100, 201, 358, 383, 565],
    53: [79, 131, 371, 621, 658, 885], 58: [74, 90, 204, 341, 405, 564], 60: [79, 95, 189, 360, 395, 535],
    61: [79, 125, 388, 520, 654, 848], 63: [79, 154, 505, 785, 861, 1142],
}
# Mg II levels whose thresholds the notches lie below, in table order.
NOTCH_TARGETS = {7: [8, 7, 6, 4, 3, 2, 1], 6: [8, 6, 4, 3, 2, 1]}
# The first of the two equal columns stored twice.
STORED_TWICE = {49: 77, 50: 77, 51: 77, 52: 75, 53: 77, 58: 72, 60: 77, 61: 77, 63: 77}
# Notch edges (upper, lower frequency) by the first zero column, where stated.
EDGES = {
    23: [2.912776e15, 2.91243e15, 2.898058e15, 2.897854e15, 2.882574e15, 2.882166e15, 2.518773e15, 2.518037e15,
         2.243916e15, 2.243848e15, 2.193997e15, 2.193206e15, 1.171877e15, 1.171741e15],
    24: [2.912183e15, 2.911511e15, 2.897272e15, 2.896526e15, 2.881852e15, 2.880838e15, 2.517695e15, 2.516847e15,
         2.243062e15, 2.241897e15, 2.192556e15, 2.192152e15, 1.171023e15, 1.170551e15],
    25: [2.911701e15, 2.910142e15, 2.896408e15, 2.895053e15, 2.880768e15, 2.879985e15, 2.516499e15, 2.515446e15,
         2.247506e15, 2.240981e15, 2.197464e15, 2.190614e15, 1.170093e15, 1.169355e15],
    27: [2.900426e15, 2.892746e15, 2.883661e15, 2.878122e15, 2.868479e15, 2.86209e15, 2.519742e15, 2.498168e15,
         2.257626e15, 2.223843e15, 2.178776e15, 2.173406e15, 1.174748e15, 1.151873e15],
    28: [2.895635e15, 2.887662e15, 2.879882e15, 2.872779e15, 2.865235e15, 2.857089e15, 2.524711e15, 2.493513e15,
         2.269438e15, 2.218914e15, 2.175899e15, 2.16771e15, 1.159002e15, 1.145675e15],
    29: [2.89497e15, 2.888257e15, 2.880167e15, 2.873585e15, 2.866976e15, 2.857623e15, 2.502379e15, 2.492373e15,
         2.257705e15, 2.219306e15, 2.17632e15, 2.168664e15, 1.159189e15, 1.147336e15],
    30: [2.885793e15, 2.87439e15, 2.869949e15, 2.860487e15, 2.855765e15, 2.8448e15, 2.528328e15, 2.48026e15,
         2.230609e15, 2.205586e15, 2.165285e15, 2.154728e15, 1.146091e15, 1.13417e15],
    31: [2.886784e15, 2.873884e15, 2.869789e15, 2.859613e15, 2.856169e15, 2.843856e15, 2.50616e15, 2.479176e15,
         2.2438e15, 2.205537e15, 2.168773e15, 2.153199e15, 1.145284e15, 1.133431e15],
    32: [2.882098e15, 2.871293e15, 2.86718e15, 2.856679e15, 2.851539e15, 2.841059e15, 2.493204e15, 2.476521e15,
         2.221982e15, 2.202536e15, 2.162586e15, 2.151895e15, 1.142283e15, 1.130361e15],
    33: [2.88271e15, 2.870813e15, 2.867073e15, 2.856024e15, 2.852158e15, 2.840335e15, 2.490202e15, 2.47607e15,
         2.264757e15, 2.201256e15, 2.162355e15, 2.151512e15, 1.141832e15, 1.129978e15],
    34: [2.881088e15, 2.869896e15, 2.866138e15, 2.854819e15, 2.85048e15, 2.839749e15, 2.499397e15, 2.475415e15,
         2.239488e15, 2.201226e15, 2.16193e15, 2.150379e15, 1.140972e15, 1.129119e15],
    36: [2.873761e15, 2.85941e15, 2.858538e15, 2.844912e15, 2.842928e15, 2.828533e15, 2.478887e15, 2.464891e15,
         2.225923e15, 2.190701e15, 2.153593e15, 2.14006e15, 1.14147e15, 1.118663e15],
    37: [2.871713e15, 2.857418e15, 2.856919e15, 2.842775e15, 2.842364e15, 2.826744e15, 2.512889e15, 2.461346e15,
         2.226895e15, 2.188497e15, 2.152277e15, 2.137854e15, 1.139333e15, 1.116321e15],
    38: [2.871571e15, 2.856376e15, 2.856227e15, 2.841633e15, 2.841633e15, 2.825733e15, 2.478638e15, 2.462091e15,
         2.241009e15, 2.187902e15, 2.152422e15, 2.137397e15, 1.138671e15, 1.114749e15],
    50: [3.179214e15, 2.831362e15, 2.821739e15, 2.801254e15, 2.46349e15, 2.436783e15, 2.193373e15, 2.162868e15,
         2.133825e15, 2.110675e15, 1.113568e15, 1.090761e15],
    51: [3.178035e15, 2.830329e15, 2.821041e15, 2.800211e15, 2.462311e15, 2.435946e15, 2.182754e15, 2.161688e15,
         2.13195e15, 2.111115e15, 1.112389e15, 1.089582e15],
    52: [3.177923e15, 2.830333e15, 2.821138e15, 2.799619e15, 2.457271e15, 2.435561e15, 2.220188e15, 2.160747e15,
         2.131838e15, 2.111002e15, 1.112276e15, 1.089469e15],
    53: [3.177493e15, 2.829845e15, 2.820499e15, 2.799533e15, 2.469013e15, 2.435336e15, 2.197861e15, 2.160805e15,
         2.132277e15, 2.1103e15, 1.111847e15, 1.088903e15],
    58: [3.172292e15, 2.824644e15, 2.817807e15, 2.794057e15, 2.454116e15, 2.42909e15, 2.194208e15, 2.155809e15,
         2.127588e15, 2.105167e15, 1.106646e15, 1.083565e15],
    60: [3.16815e15, 2.819939e15, 2.814515e15, 2.787967e15, 2.452426e15, 2.425719e15, 2.194631e15, 2.151044e15,
         2.129278e15, 2.100539e15, 1.113318e15, 1.079628e15],
    61: [3.167061e15, 2.819413e15, 2.812621e15, 2.789237e15, 2.448885e15, 2.424971e15, 2.178125e15, 2.150714e15,
         2.123528e15, 2.10014e15, 1.112229e15, 1.078196e15],
    63: [2.852722e15, 2.819148e15, 2.812378e15, 2.788789e15, 2.453384e15, 2.424523e15, 2.235406e15, 2.150334e15,
         2.124446e15, 2.099487e15, 1.111849e15, 1.078091e15],
}
# Stated pairs: level -> {column: (frequency, cross section)}.
PAIRS = {
    1: {1: (2.125031e16, 2.622e-21), 2: (2.082952e16, 2.784e-21), 3: (2.041708e16, 2.956e-21),
        4: (2.001279e16, 3.139e-21), 77: (4.647698e15, 2.506e-19), 725: (1.84148e15, 5.553e-19),
        726: (1.838272e15, 2.639e-18), 727: (1.835029e15, 1.487e-17), 728: (1.831751e15, 1.698e-17),
        736: (1.769958e15, 4.04e-18), 737: (1.704144e15, 4.263e-18), 738: (1.58185e15, 5.506e-18),
        739: (1.458484e15, 7.593e-18), 740: (1.320254e15, 1.116e-17)},
    4: {75: (7.372013e15, 2.007e-19), 693: (1.018074e15, 1.482e-16), 694: (1.009436e15, 4.432e-16)},
    19: {931: (2.450195e14, 1.135e-21)},
    20: {907: (2.429114e14, 1.627e-17)},
    21: {818: (1.071709e15, 5.903e-15)}, 22: {834: (1.065847e15, 5.331e-15)}, 23: {1113: (1.072296e15, 3.696e-15),
    193: (2.912776e15, 5.886e-21), 196: (2.91243e15, 7.11e-21)}, 24: {677: (1.139926e15, 1.197e-15)},
    25: {1002: (1.072615e15, 1.081e-13)}, 27: {1095: (1.071146e15, 4.474e-14)}, 28: {770: (1.091838e15, 4.897e-15)},
    29: {758: (1.092025e15, 6.351e-15), 75: (3.235789e15, 2.525e-20)}, 30: {755: (1.071471e15, 1.083e-14)},
    31: {771: (1.067969e15, 8.979e-15)}, 32: {1108: (1.072121e15, 6.026e-15)}, 33: {616: (1.099285e15, 4.642e-15)},
    34: {1045: (1.072028e15, 2.123e-15)}, 36: {976: (1.071262e15, 4.089e-14), 75: (3.521074e15, 6.061e-21)},
    37: {705: (1.061215e15, 1.674e-14), 70: (4.460813e15, 1.084e-20), 71: (4.146854e15, 1.174e-20),
         72: (3.832894e15, 1.177e-20), 73: (3.518939e15, 1.235e-20), 74: (3.204979e15, 1.514e-20)},
    38: {750: (1.060553e15, 1.268e-14), 90: (2.841633e15, 0.0), 91: (2.841633e15, 3.443e-21), 92: (2.841633e15, 0.0)},
    49: {76: (3.243834e15, 5.541e-21), 77: (3.179601e15, 5.884e-21), 78: (3.179601e15, 5.884e-21),
         79: (3.179601e15, 0.0), 80: (2.83136e15, 0.0), 81: (2.83136e15, 9.837e-21)},
    50: {1: (1.453608e16, 3.265e-23), 2: (1.424823e16, 3.467e-23), 76: (3.24344e15, 2.939e-21),
         77: (3.179214e15, 3.121e-21), 78: (3.179214e15, 3.121e-21), 79: (3.179214e15, 0.0), 80: (2.831362e15, 0.0),
         81: (2.831362e15, 4.213e-21), 82: (2.830974e15, 4.284e-21), 937: (6.533309e13, 6.619e-17),
         938: (5.321341e13, 1.034e-16), 702: (1.069919e15, 2.457e-14)},
    51: {1: (1.453068e16, 2.294e-23), 2: (1.424295e16, 2.436e-23), 77: (3.178035e15, 2.193e-21),
         1181: (6.4154e13, 7.339e-17), 1182: (5.203433e13, 1.214e-16), 957: (1.072081e15, 1.632e-14)},
    52: {1: (1.964185e16, 4.741e-23), 2: (1.925293e16, 5.034e-23), 72: (4.747714e15, 3.357e-21),
         73: (4.119799e15, 3.876e-21), 74: (3.49188e15, 4.092e-21), 75: (3.177923e15, 4.608e-21),
         76: (3.177923e15, 4.608e-21), 750: (6.404182e13, 9.209e-18), 751: (5.192214e13, 1.291e-17),
         625: (1.058776e15, 1.121e-14)},
    53: {1: (1.452821e16, 8.52e-25), 2: (1.424052e16, 9.047e-25), 77: (3.177493e15, 8.144e-23),
         78: (3.177493e15, 8.144e-23), 1126: (6.361224e13, 1.699e-18), 1127: (5.149257e13, 3.288e-18),
         932: (1.071667e15, 5.177e-18), 933: (1.071539e15, 4.479e-16), 934: (1.071412e15, 1.603e-17),
         963: (1.056697e15, 1.117e-25), 1101: (5.526734e14, 8.887e-22)},
    58: {1: (1.811021e16, 7.169e-23), 2: (1.775161e16, 7.612e-23), 68: (4.742081e15, 3.993e-21),
         615: (1.071298e15, 6.215e-16), 616: (1.071189e15, 9.14e-14), 617: (1.071078e15, 8.478e-14),
         862: (7.032614e13, 7.155e-18), 863: (5.841098e13, 9.622e-18)},
    60: {1: (1.448549e16, 4.298e-23), 2: (1.419865e16, 4.564e-23), 77: (3.16815e15, 4.108e-21),
         606: (1.069471e15, 1.022e-14), 607: (1.069369e15, 1.076e-14), 608: (1.069268e15, 9.311e-15),
         961: (6.618392e13, 4.601e-17), 962: (5.426877e13, 6.908e-17)},
    61: {1: (1.44805e16, 1.537e-23), 2: (1.419377e16, 1.632e-23), 77: (3.167061e15, 1.469e-21),
         420: (2.417648e15, 1.924e-19), 421: (2.417557e15, 3.242e-14), 422: (2.417465e15, 3.088e-14),
         1135: (6.509481e13, 4.891e-17), 1136: (5.317966e13, 7.972e-17), 1137: (4.105998e13, 1.458e-16)},
    63: {1: (1.304328e16, 1.124e-24), 2: (1.2785e16, 1.193e-24), 77: (2.852722e15, 1.074e-22),
         1217: (1.07152e15, 1.848e-16), 1218: (1.071431e15, 1.987e-14), 1219: (1.071341e15, 3.241e-16),
         1534: (9.12494e14, 3.827e-27), 1625: (6.471458e13, 1.248e-18), 1626: (5.279943e13, 2.368e-18),
         1627: (4.067975e13, 5.237e-18)},
}
# Stated cross sections whose frequencies are not stated: level -> {column: cross section}.
CROSS_SECTIONS = {33: {61: 4.062e-21}, 36: {42: 7.475e-22}, 53: {962: 1.458e-22, 964: 1.387e-22},
                  63: {1533: 3.509e-25, 1535: 5.214e-25}}
# Stated frequencies whose cross sections are not stated: level -> {column: frequency}.
FREQUENCIES = {1: {78: 4.005127e15}, 4: {76: 5.174305e15}, 5: {78: 3.411054e15}, 6: {78: 3.343137e15},
               7: {78: 3.262172e15}, 8: {78: 3.20899e15}, 9: {78: 3.209604e15}, 10: {78: 3.158593e15},
               11: {78: 3.088292e15}, 12: {78: 3.06705e15}, 13: {78: 3.054495e15}, 14: {78: 3.020193e15},
               15: {78: 3.020401e15}, 16: {78: 3.006977e15}, 17: {78: 3.004699e15}, 18: {78: 2.971184e15},
               19: {78: 2.961711e15}, 20: {78: 2.959603e15}, 22: {939: 1.397377e14}, 23: {1193: 1.341938e14},
               24: {810: 1.33072e14}, 25: {1107: 1.318761e14}, 27: {1246: 1.143932e14}, 28: {929: 1.096018e14},
               30: {965: 9.669071e13}, 31: {922: 9.588343e13}, 36: {1159: 8.111566e13}}
# Tail anchors (column, frequency, cross section) and first dense columns of levels 5 to 38 where stated.
ANCHORS = {
    5: (77, 3.740787e15, 2.129e-19), 6: (77, 3.985707e15, 2.276e-19), 7: (77, 3.90474e15, 2.209e-19),
    8: (77, 3.537601e15, 9.822e-20), 9: (77, 3.538217e15, 1.798e-19), 10: (77, 3.801161e15, 6.976e-20),
    11: (77, 3.416903e15, 7.266e-20), 12: (77, 3.395661e15, 2.664e-20), 13: (77, 3.383107e15, 1.091e-19),
    14: (77, 3.348805e15, 4.687e-20), 15: (77, 3.349012e15, 3.057e-20), 16: (77, 3.335586e15, 3.885e-20),
    17: (77, 3.33331e15, 3.486e-20), 18: (77, 3.613753e15, 2.61e-20), 19: (77, 3.290322e15, 1.016e-20),
    20: (77, 3.288214e15, 4.922e-20), 21: (77, 3.266847e15, 2.585e-20), 22: (77, 3.265739e15, 1.331e-20),
    23: (77, 3.574154e15, 1.843e-20), 24: (77, 3.259073e15, 1.791e-20), 25: (77, 3.257877e15, 2.142e-22),
    27: (77, 3.554353e15, 1.122e-20), 28: (77, 3.235602e15, 5.008e-21), 29: (74, 3.549747e15, 2.071e-20),
    30: (77, 3.222692e15, 1.441e-20), 31: (77, 3.221884e15, 7.48e-21), 32: (77, 3.218883e15, 6.312e-21),
    33: (77, 3.218432e15, 1.061e-20), 34: (77, 2.903615e15, 2.367e-22), 36: (74, 3.835033e15, 5.099e-21),
    37: (69, 4.774769e15, 9.487e-21), 38: (77, 3.204317e15, 2.919e-21),
}
FIRST_DENSE = {
    21: (78, 2.938237e15, 3.691e-20), 22: (78, 2.936004e15, 1.787e-20), 23: (78, 2.931584e15, 1.087e-20),
    24: (78, 2.930462e15, 2.433e-20), 25: (78, 2.929266e15, 6.196e-22), 27: (78, 2.911783e15, 5.907e-21),
    28: (78, 2.906992e15, 5.31e-21), 29: (76, 2.907179e15, 3.951e-20), 30: (78, 2.894072e15, 2.257e-20),
    31: (78, 2.892236e15, 1.007e-20), 32: (78, 2.890272e15, 5.235e-21), 33: (78, 2.889822e15, 1.463e-20),
    34: (78, 2.888962e15, 2.454e-22), 36: (76, 2.878506e15, 3.236e-21), 37: (75, 2.876369e15, 2.408e-20),
    38: (78, 2.875706e15, 3.208e-21),
}
# Rounding ties of the tail law, stored as the data give them.
TAIL_TIES = {(33, 61), (36, 42)}
# Smallest and largest cross section of levels 1 to 21 and the largest one's frequency.
EXTREMES_1_21 = {
    1: (2.469e-21, 1.698e-17, 1.831751e15), 4: (2.23e-21, 4.432e-16, 1.009436e15),
    5: (8.383e-27, 1.35e-15, 1.076027e15), 6: (1.961e-24, 4.452e-16, 1.275109e15),
    7: (2.176e-21, 2.118e-15, 1.194145e15), 8: (9.677e-22, 1.389e-15, 1.038892e15),
    9: (1.772e-21, 8.735e-16, 1.084652e15), 10: (6.873e-22, 1.291e-16, 1.067419e15),
    11: (8.671e-24, 8.861e-15, 1.071078e15), 12: (2.625e-22, 2.152e-15, 9.990222e14),
    13: (1.075e-21, 1.728e-15, 9.864675e14), 14: (4.618e-22, 3.603e-15, 1.073438e15),
    15: (3.012e-22, 2.793e-15, 1.060527e15), 16: (3.828e-22, 2.589e-15, 1.074349e15),
    17: (3.435e-22, 4.416e-16, 1.214163e15), 18: (4.827e-25, 2.45e-14, 1.071288e15),
    19: (1.001e-22, 1.273e-15, 1.06878e15), 20: (4.85e-22, 1.201e-15, 1.037896e15),
    21: (2.547e-22, 5.903e-15, 1.071709e15),
}
# Single-column dips and peaks: level -> (frequency, value, value at the lower, value at the higher frequency).
SPIKES = {5: (1.581133e15, 8.383e-27, 3.871e-24, 3.032e-24), 6: (1.569867e15, 1.961e-24, 2.922e-21, 3.457e-21),
          18: (7.196158e14, 4.827e-25, 6.785e-23, 4.623e-23)}
# Threshold relations at the lowest frequencies, as the catalogue groups the levels.
AT_THRESHOLD = [16, 19, 21, 32, 33, 34, 37, 38, 39, 41, 42, 43, 46, 58, 60, 61, 63]
NEXT_AT_THRESHOLD = [22, 23, 25, 27, 28, 30, 31, 36, 40, 47, 48, 49, 50, 51, 52, 53]
OFF_THRESHOLD = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 20, 24, 29]


@pytest.fixture(scope="module")
def mg_i():
    return element.mg_i.sigma_vs_nu_K()


@pytest.fixture(scope="module")
def energies():
    return element.mg_i.E_K(), element.mg_i.I(), element.mg_ii.E_K()


def test_widths_ends_and_empty_levels(mg_i):
    assert len(mg_i) == 70
    assert [k for k, table in enumerate(mg_i) if table.shape[1] == 0] == EMPTY
    for k, (N, tail, nu_first, nu_last, sigma_first, sigma_last) in CATALOGUE.items():
        table = mg_i[k]
        assert table.shape == (2, N), k
        assert (table[0, 0], table[0, -1], table[1, 0], table[1, -1]) == (nu_first, nu_last, sigma_first, sigma_last), k
    assert sum(table.shape[1] for table in mg_i) == 53053
    assert min(t.shape[1] for t in mg_i if t.shape[1]) == mg_i[4].shape[1] == 701
    assert max(t.shape[1] for t in mg_i) == mg_i[63].shape[1] == 1629


def test_structure_indexes_the_list(mg_i):
    assert mg_i[int(element.mg_i.STRUCTURE.LS_Ne_3s_2S_6g)].shape == (2, 1171)
    assert mg_i[int(element.mg_i.STRUCTURE.LS_Ne_3s_2S_9g)].shape == (2, 1629)


def test_only_levels_1_to_3_share_a_table(mg_i):
    filled = [k for k in range(70) if mg_i[k].shape[1]]
    for a in filled:
        for b in filled:
            same = mg_i[a].shape == mg_i[b].shape and np.array_equal(mg_i[a], mg_i[b])
            assert same == (a == b or {a, b} <= {1, 2, 3}), (a, b)


def test_shared_pairs(mg_i):
    """No two levels share a pair but levels 1 to 3 and the last column of level 61, a copy of level 51's first."""
    owners = {}
    for k in CATALOGUE:
        for pair in {(nu, s) for nu, s in mg_i[k].T if s > 0}:
            owners.setdefault(pair, set()).add(k)
    shared = {pair: levels for pair, levels in owners.items() if len(levels) > 1}
    assert all(levels == {1, 2, 3} for pair, levels in shared.items() if pair != (1.482423e16, 2.161e-23))
    assert owners[(1.482423e16, 2.161e-23)] == {51, 61}
    assert 1.049719e15 in mg_i[20][0] and 1.049719e15 in mg_i[21][0]


@pytest.mark.parametrize("level", sorted(PAIRS))
def test_stated_pairs(mg_i, level):
    table = mg_i[level]
    for column, pair in PAIRS[level].items():
        assert tuple(table[:, column]) == pair, column
    for column, sigma in CROSS_SECTIONS.get(level, {}).items():
        assert table[1, column] == sigma, column
    for column, nu in FREQUENCIES.get(level, {}).items():
        assert table[0, column] == nu, column


@pytest.mark.parametrize("level", sorted(ANCHORS))
def test_tail_anchors_and_first_dense_columns(mg_i, level):
    column, nu, sigma = ANCHORS[level]
    assert CATALOGUE[level][1] == column + 1
    assert tuple(mg_i[level][:, column]) == (nu, sigma)
    if level in FIRST_DENSE:
        column, nu, sigma = FIRST_DENSE[level]
        assert tuple(mg_i[level][:, column]) == (nu, sigma)


def test_identical_levels_1_to_3_end_pairs(mg_i):
    # The five highest and five lowest frequencies of the shared table, as stated in ascending order.
    ascending = mg_i[1][:, ::-1]
    np.testing.assert_array_equal(ascending[:, -5:], [[2.001279e16, 2.041708e16, 2.082952e16, 2.125031e16, 2.167961e16],
                                                      [3.139e-21, 2.956e-21, 2.784e-21, 2.622e-21, 2.469e-21]])
    np.testing.assert_array_equal(ascending[:, :6], [[1.185961e15, 1.320254e15, 1.458484e15, 1.58185e15, 1.704144e15,
                                                      1.769958e15], [1.619e-17, 1.116e-17, 7.593e-18, 5.506e-18,
                                                                     4.263e-18, 4.04e-18]])
    assert ascending[0, 13] == 1.831751e15 and ascending[1, 13] == 1.698e-17


@pytest.mark.parametrize("level", sorted(CATALOGUE))
def test_tail_law(mg_i, level):
    """Frequencies fall by e^-0.02 per column from the tail's last one, to within 2e-6 (1.4e-6 in levels 50
    to 53); the cross sections follow nu^-3 from the tail's last column, rounded to four digits
    (bit-identical), but at the two stored rounding ties."""
    nu, sigma = mg_i[level]
    tail = CATALOGUE[level][1]
    anchor = tail - 1
    columns = np.arange(tail)
    rtol = 1.4e-6 if 50 <= level <= 53 else 2e-6
    np.testing.assert_allclose(nu[:tail], nu[anchor] * np.exp(0.02 * (anchor - columns)), rtol=rtol, atol=0)
    for c in range(anchor):
        if (level, c) not in TAIL_TIES:
            assert sigma[c] == float(f"{sigma[anchor] * math.pow(nu[anchor] / nu[c], 3):.3e}"), c
    assert np.all(np.diff(sigma[:tail]) > 0)


@pytest.mark.parametrize("level", sorted(CATALOGUE))
def test_order_zeros_and_stored_twice_columns(mg_i, level):
    nu, sigma = mg_i[level]
    N = nu.size
    zeros = list(np.flatnonzero(sigma == 0.0))
    expected = [c for z in ZEROS.get(level, []) for c in (z, z + 1)]
    assert zeros == expected
    assert np.all(sigma[sigma != 0] > 0) and not np.isnan(mg_i[level]).any() and not np.signbit(sigma).any()
    for z in ZEROS.get(level, []):
        # A notch: vertical drop at the upper edge, vertical rise at the lower one.
        assert nu[z - 1] == nu[z] > nu[z + 1] == nu[z + 2] and sigma[z - 1] > 0 and sigma[z + 2] > 0
    doubled = [c for c in range(N - 1) if np.array_equal(mg_i[level][:, c], mg_i[level][:, c + 1]) and sigma[c] > 0]
    assert doubled == ([STORED_TWICE[level]] if level in STORED_TWICE else [])
    if level in STORED_TWICE:
        assert STORED_TWICE[level] + 2 == ZEROS[level][0]
    # Row 0 falls strictly but at the notch edges and the stored-twice column; levels 61 and 63 step
    # back above column 0 in their last column.
    allowed = {c for z in ZEROS.get(level, []) for c in (z, z + 2)} | {c + 1 for c in doubled}
    steps = {c for c in range(1, N) if not nu[c] < nu[c - 1]}
    if level in (61, 63):
        assert nu[-1] > nu[0] and steps - allowed == {N - 1}
        assert np.argmin(nu) == N - 2
    else:
        assert steps == allowed
        assert np.all(np.diff(nu) <= 0)


@pytest.mark.parametrize("level", sorted(CATALOGUE))
def test_digits(mg_i, level):
    nu, sigma = mg_i[level]
    assert all(float(f"{v:.6e}") == v for v in nu) and all(float(f"{v:.3e}") == v for v in sigma)


@pytest.mark.parametrize("level", sorted(FIRST_DENSE))
def test_neighbouring_frequencies_of_levels_21_to_38_differ_by_8_units(mg_i, level):
    nu = mg_i[level][0]
    unit = 10.0 ** (np.floor(np.log10(nu[1:])) - 6)
    step = nu[:-1] - nu[1:]
    assert np.all((step == 0) | (step >= 8 * unit * (1 - 1e-12)))


@pytest.mark.parametrize("level", sorted(EDGES))
def test_notch_edges(mg_i, level):
    nu = mg_i[level][0]
    assert [v for z in ZEROS[level] for v in (nu[z], nu[z + 1])] == EDGES[level]


def test_touching_notches(mg_i):
    nu, sigma = mg_i[38]
    assert list(nu[90:93]) == [2841633000000000.0] * 3 and list(sigma[90:93]) == [0.0, 3.443e-21, 0.0]
    assert ZEROS[37][0] + 3 == ZEROS[37][1] - 1  # the first notch's last column is followed by the second's first


@pytest.mark.parametrize("level", sorted(ZEROS))
def test_notch_lower_edges_lie_below_mg_ii_thresholds(mg_i, energies, level):
    E_K, I, E_ii = energies
    nu = mg_i[level][0]
    lower = np.array([nu[z + 1] for z in ZEROS[level]])
    targets = NOTCH_TARGETS[len(ZEROS[level])]
    below = E_ii[targets] - (h_eV_s * lower + E_K[level] - I)
    assert np.all((0.134 <= below) & (below <= 0.148)), below


def test_notch_lower_edges_agree_between_levels(mg_i, energies):
    """The lower edges lie at the same seven energies above the limit in every level, to within 11 meV."""
    E_K, I, _ = energies
    by_target = {}
    for level, zeros in ZEROS.items():
        for z, j in zip(zeros, NOTCH_TARGETS[len(zeros)]):
            by_target.setdefault(j, []).append(h_eV_s * mg_i[level][0][z + 1] + E_K[level] - I)
    assert all(max(v) - min(v) <= 0.011 for v in by_target.values())
    assert len(by_target[7]) == 14


@pytest.mark.parametrize("level", sorted(EXTREMES_1_21))
def test_extremes_of_levels_1_to_21(mg_i, level):
    nu, sigma = mg_i[level]
    smallest, largest, nu_largest = EXTREMES_1_21[level]
    assert sigma.min() == smallest and sigma.max() == largest
    assert np.count_nonzero(sigma == largest) == 1 and nu[np.argmax(sigma)] == nu_largest
    assert sigma[0] < sigma[-1] and np.argmax(sigma) != nu.size - 1
    if level not in (1, 2, 3):
        assert 9.864675e14 <= nu_largest <= 1.275109e15
    # The step from the lowest frequency to the next exceeds 1.0e13 s-1; the smallest step lies between
    # 7.0e9 and 4.3e10 s-1.
    assert nu[-2] - nu[-1] > 1.0e13
    assert 7.0e9 <= np.min(nu[:-1] - nu[1:]) <= 4.3e10


@pytest.mark.parametrize("level", sorted(SPIKES))
def test_single_point_dips(mg_i, level):
    nu, sigma = mg_i[level]
    frequency, value, below, above = SPIKES[level]
    c = int(np.flatnonzero(nu == frequency)[0])
    assert (sigma[c], sigma[c + 1], sigma[c - 1]) == (value, below, above)


# Pairs stated as neighbours at columns not stated, from the higher frequency down.
NEIGHBOURS = [
    (1, [(3.968101e15, 2.167e-19), (3.963745e15, 2.167e-19)]),
    (2, [(3.968101e15, 2.167e-19), (3.963745e15, 2.167e-19)]),
    (8, [(3.15538e15, 7.815e-20), (3.152533e15, 7.815e-20)]),
    (18, [(7.237892e14, 4.623e-23), (7.196158e14, 4.827e-25), (7.153924e14, 6.785e-23)]),
]


@pytest.mark.parametrize("level, pairs", NEIGHBOURS)
def test_stated_neighbours(mg_i, level, pairs):
    table = mg_i[level]
    c = int(np.flatnonzero(table[0] == pairs[0][0])[0])
    assert [tuple(p) for p in table[:, c:c + len(pairs)].T] == pairs


def test_stated_courses(mg_i):
    # Level 18: the largest value is a single-column peak between 3.507e-15 and 3.716e-15.
    c = int(np.argmax(mg_i[18][1]))
    assert sorted(mg_i[18][1][[c - 1, c + 1]]) == [3.507e-15, 3.716e-15]
    # Level 4 rises from its lowest frequency to its largest value with one dip on the way.
    sigma = mg_i[4][1][694:][::-1]
    assert list(np.flatnonzero(np.diff(sigma) < 0)) == [4] and sigma[5] == 7.688e-17 and sigma[6] == 4.432e-16
    # Level 19 falls by more than three orders of magnitude over the seven steps above its lowest frequency.
    assert mg_i[19][1][-1] / mg_i[19][1][-8] > 1e3
    assert 3.522e-18 in mg_i[19][1][mg_i[19][0] == 6.509968e14]
    # Level 53 grows at every column from column 1101 to the last.
    assert np.all(np.diff(mg_i[53][1][1101:]) > 0)
    # Level 60: the columns 604 to 609 all exceed 4.5e-15 around the maximum at column 607.
    assert np.all(mg_i[60][1][604:610] > 4.5e-15) and np.argmax(mg_i[60][1]) == 607


@pytest.mark.parametrize("level", [21, 22, 23, 24, 25, 27, 28, 29, 30, 31, 32, 33, 34, 36, 37, 38, 50, 51, 52, 53,
                                   58, 60, 61, 63])
def test_largest_cross_section_is_unique(mg_i, level):
    sigma = mg_i[level][1]
    assert np.count_nonzero(sigma == sigma.max()) == 1


def test_value_ranges(mg_i):
    nu = np.concatenate([t[0] for t in mg_i])
    sigma = np.concatenate([t[1] for t in mg_i])
    assert nu.min() == 40670170000000.0 == mg_i[53][0, -1] and nu.max() == 3.706485e16 == mg_i[0][0, 0]
    assert sigma.max() == 1.953e-13 == mg_i[42][1].max() and np.count_nonzero(sigma == 1.953e-13) == 1
    assert sigma[sigma > 0].min() == 3.827e-27 == mg_i[63][1, 1534]
    assert np.count_nonzero(sigma == 0.0) == 400
    # Column 0 lies at photon energies of 55 to 153 eV (to the stated digits).
    first = np.array([mg_i[k][0, 0] for k in CATALOGUE]) * h_eV_s
    assert round(first.min()) == 55 and round(first.max()) == 153


def test_threshold_relations(mg_i, energies):
    """E' = h nu + E_k - I at the lowest frequencies, as the catalogue groups the levels; the stated bounds
    in meV hold to their last digit (levels 25 and 10 lie 45.85 and 124.06 meV below)."""
    E_K, I, _ = energies
    def above(level, nu):
        return h_eV_s * nu + E_K[level] - I
    for level in AT_THRESHOLD:
        assert abs(above(level, mg_i[level][0].min())) < 0.002, level
    for level in NEXT_AT_THRESHOLD:
        nu = np.sort(mg_i[level][0])
        assert abs(above(level, nu[1])) < 0.002 and -0.04585 <= above(level, nu[0]) <= -0.04345, level
    for level in OFF_THRESHOLD:
        nu = mg_i[level][0]
        assert np.all(np.abs(above(level, nu)) >= 0.002), level
        lowest = above(level, nu.min())
        assert (0.0023 <= lowest < 0.0024) if level == 18 else (-0.1245 <= lowest <= -0.0145), level


@pytest.mark.parametrize("level", [21, 22, 23, 25, 27, 28, 29, 30, 31, 32, 33, 34, 36, 37, 38])
def test_cross_section_rises_towards_the_threshold(mg_i, energies, level):
    """In levels 21 to 38 but 24 the cross section rises towards the threshold over at least its last 0.37 eV."""
    E_K, I, _ = energies
    nu, sigma = mg_i[level]
    near = h_eV_s * nu + E_K[level] - I <= 0.37
    assert np.all(np.diff(sigma[near]) > 0)


@pytest.mark.parametrize("level", sorted(FIRST_DENSE))
def test_sparse_end(mg_i, energies, level):
    """Levels 21 to 38 end in a sparse run of 13 to 30 columns, neighbours a factor of 1.02 to 1.94 apart,
    that begins 1.8 to 2.8 eV above the threshold."""
    E_K, I, _ = energies
    nu = mg_i[level][0]
    ratio = nu[:-1] / nu[1:]
    run = len(ratio) - np.flatnonzero(ratio < 1.02)[-1] - 1
    assert 13 <= run <= 30 and ratio[-run:].max() <= 1.94
    assert 1.8 <= h_eV_s * nu[-run - 1] + E_K[level] - I <= 2.8


def test_calls_return_fresh_read_only_copies(mg_i):
    with pytest.raises(ValueError):
        mg_i[0][0, 0] = 1.0
    again = element.mg_i.sigma_vs_nu_K()
    assert again is not mg_i and all(np.array_equal(a, b) for a, b in zip(again, mg_i))
    assert not np.shares_memory(again[0], mg_i[0])
