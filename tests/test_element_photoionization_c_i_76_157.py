"""C I photoionization tables of levels 76-157 (2s2 2p 5d to 9s), checked against their published widths,
end pairs, shared terms, tails, repeated columns, windows of zero cross section, largest cross sections,
published pairs, low-frequency steps and thresholds, and, once levels 0-75 are filled too, against the totals
of the whole table. Modelled columns are never asserted, only the laws the data set is stated to follow."""

import numpy as np
import pytest

from korvane import element

H = 4.135667696e-15  # Planck's constant in eV s

# Level: (columns, first frequency, first cross section, last frequency, last cross section, last column of the
# tail's grid, repeated column, number of windows, (column, value, frequency) of the largest cross section,
# the frequency None where unpublished; None for the closing levels, whose largest is not published).
ENTRIES = {
    76: (1051, 2.48614e16, 2.55e-22, 1.3679e14, 5.91e-17, 77, None, 0, (573, 2.41e-15, 3.38173e15)),
    77: (1288, 2.56005e16, 4e-22, 1.35682e14, 7.9e-18, 77, None, 0, (700, 4.6e-15, 3.38286e15)),
    80: (1266, 2.48534e16, 2.51e-22, 1.35079e14, 5.78e-17, 77, None, 0, (642, 1.89e-15, 3.38115e15)),
    85: (1299, 2.55947e16, 6.72e-22, 1.34453e14, 2.83e-17, 77, None, 0, (744, 3.53e-15, 3.38488e15)),
    87: (1310, 2.55806e16, 3.81e-22, 1.31438e14, 3.58e-17, 77, 78, 7, (691, 4.66e-15, 3.38186e15)),
    89: (1294, 2.55802e16, 5.58e-22, 1.31332e14, 4.59e-17, 77, 78, 9, (655, 4.18e-15, 3.3796e15)),
    90: (1317, 2.62665e16, 7.34e-22, 1.18922e14, 1.81e-17, 77, 78, 7, (1198, 1.36e-15, 2.28073e15)),
    91: (1300, 2.57395e16, 7.79e-22, 1.17412e14, 1.6e-17, 76, 78, 9, (814, 3.23e-15, 3.38246e15)),
    92: (1257, 2.67036e16, 1.08e-21, 1.15621e14, 1.71e-17, 70, 77, 9, (667, 9.64e-15, 3.38156e15)),
    95: (1336, 2.52151e16, 1.16e-21, 1.14126e14, 1.34e-17, 75, 78, 9, (738, 2.59e-15, 3.38007e15)),
    96: (1208, 2.68032e16, 1.18e-21, 1.10655e14, 8.53e-18, 74, 76, 7, (690, 2e-15, 3.38005e15)),
    97: (1172, 2.47213e16, 1.38e-21, 1.06757e14, 3.81e-18, 77, 78, 7, (1070, 4.24e-15, 2.27105e15)),
    98: (1282, 2.5424e16, 1.42e-21, 9.78484e13, 6.84e-17, 77, 78, 7, (605, 6.63e-15, 3.38508e15)),
    99: (1061, 2.4664e16, 1.51e-22, 9.44734e13, 7.37e-17, 77, 78, 9, (553, 4.01e-15, 3.38235e15)),
    100: (1314, 2.54046e16, 2.17e-22, 9.3689e13, 1.07e-17, 77, 78, 9, (689, 1.1e-14, 3.38348e15)),
    103: (1289, 2.46592e16, 1.41e-22, 9.34423e13, 7.45e-17, 77, 78, 9, (627, 4.04e-15, 3.3826e15)),
    108: (1303, 2.54014e16, 3.71e-22, 9.30026e13, 3.95e-17, 77, 78, 7, (726, 5.87e-15, None)),
    109: (1190, 2.46545e16, 3.65e-22, 9.24413e13, 7.64e-17, 77, 78, 7, (571, 4.01e-15, None)),
    111: (1356, 2.53933e16, 2.26e-22, 9.12778e13, 4.55e-17, 77, 78, 7, (695, 7.73e-15, 3.38231e15)),
    112: (1319, 2.53937e16, 2.87e-22, 9.13584e13, 6.07e-17, 77, 78, 9, (653, 1e-14, None)),
    113: (1330, 2.61029e16, 4.14e-22, 8.38412e13, 2.54e-17, 77, 78, 7, (1182, 5.06e-15, 2.27991e15)),
    114: (1263, 2.65669e16, 6.06e-22, 8.1905e13, 2.5e-17, 70, 77, 9, (657, 8.68e-15, 3.38204e15)),
    115: (1305, 2.55819e16, 4.41e-22, 8.29544e13, 2.34e-17, 76, 78, 9, (790, 1.36e-14, 3.38256e15)),
    116: (1347, 2.60898e16, 6e-22, 8.10351e13, 1.96e-17, 77, 79, 9, (717, 7.53e-15, 3.38064e15)),
    117: (1222, 2.66638e16, 6.83e-22, 7.89315e13, 1.11e-17, 74, 76, 7, (1097, 9.49e-15, 2.273e15)),
    118: (1221, 2.45806e16, 8.14e-22, 6.02806e13, 3.65e-18, 77, 78, 7, (1085, 2.08e-14, 2.27266e15)),
    119: (1300, 2.53003e16, 9.42e-22, 7.13345e13, 7.78e-17, 77, 78, 7, (592, 1.02e-14, 3.38444e15)),
    120: (1077, 2.45457e16, 9.59e-23, 6.91129e13, 8.8e-17, 77, 78, 9, (540, 6.34e-15, 3.38262e15)),
    121: (1318, 2.52874e16, 1.32e-22, 6.85679e13, 1.35e-17, 77, 78, 9, (668, 2.73e-14, 3.38328e15)),
    124: (1325, 2.45426e16, 8.72e-23, 6.84498e13, 9.12e-17, 77, 78, 9, (626, 7.74e-15, 3.38276e15)),
    130: (1286, 2.52854e16, 2.27e-22, 6.81454e13, 5.12e-17, 77, 78, 7, (698, 5.99e-15, 3.38363e15)),
    131: (1189, 2.45396e16, 2.31e-22, 6.78073e13, 9.48e-17, 77, 78, 7, (560, 7.17e-15, 3.38252e15)),
    134: (1327, 2.52809e16, 1.7e-22, 6.71667e13, 7.53e-17, 77, 78, 9, (634, 1.98e-14, 3.38187e15)),
    135: (1367, 2.52804e16, 1.44e-22, 6.70668e13, 5.55e-17, 77, 78, 7, (679, 6.99e-15, 3.38256e15)),
    139: (1339, 2.60024e16, 2.58e-22, 6.2301e13, 3.38e-17, 77, 78, 7, (939, 5.89e-15, 2.96633e15)),
    140: (1250, 2.64824e16, 3.77e-22, 6.10664e13, 3.4e-17, 70, 77, 9, (624, 2.16e-14, 3.38268e15)),
    141: (1318, 2.54849e16, 2.76e-22, 6.17351e13, 3.2e-17, 76, 78, 9, (769, 3.82e-14, 3.38267e15)),
    142: (1339, 2.52498e16, 3.81e-22, 6.05163e13, 2.68e-17, 77, 78, 9, (686, 2.11e-14, 3.38213e15)),
    143: (1232, 2.65769e16, 4.32e-22, 5.91455e13, 1.42e-17, 74, 76, 7, (1082, 8.31e-15, 2.27378e15)),
    144: (1241, 2.44921e16, 5.22e-22, 5.76236e13, 3.28e-18, 77, 78, 7, (1068, 1.95e-14, 2.27356e15)),
    145: (1319, 2.52207e16, 6.54e-22, 5.42684e13, 8.7e-17, 77, 78, 7, None),
    146: (1312, 2.52118e16, 8.6e-23, 5.23507e13, 1.65e-17, 77, 78, 9, None),
    148: (1079, 2.44693e16, 6.47e-23, 5.27369e13, 1.02e-16, 77, 78, 9, None),
    149: (1333, 2.44672e16, 5.77e-23, 5.22872e13, 1.08e-16, 77, 78, 9, None),
    150: (1292, 2.52105e16, 1.49e-22, 5.20719e13, 6.35e-17, 77, 78, 7, None),
    151: (1208, 2.44652e16, 1.55e-22, 5.18519e13, 1.14e-16, 77, 78, 7, None),
    152: (1381, 2.52071e16, 9.72e-23, 5.13527e13, 6.59e-17, 77, 78, 7, None),
    153: (1338, 2.52075e16, 1.1e-22, 5.14399e13, 9.01e-17, 77, 78, 9, None),
}
# The levels of one term share one table.
GROUPS = [[76, 78, 81], [77, 79, 82], [80, 83, 84], [91, 93, 94], [99, 101, 105], [100, 102, 104], [103, 106, 107],
          [120, 122, 127], [121, 123, 126], [124, 128, 129], [134, 137, 138], [146, 147]]
EMPTY = [86, 88, 110, 125, 132, 133, 136, 154, 155, 156, 157]
HEAD = {k: group[0] for group in GROUPS for k in group}
LEVELS = sorted(set(ENTRIES) | set(HEAD))

# The first zero column of each window, where the windows' frequencies are not all published.
ZERO_COLUMNS = {
    89: [79, 148, 210, 268, 374, 534, 745, 987, 1166],
    90: [79, 187, 273, 465, 616, 833, 1033],
    91: [79, 236, 327, 345, 550, 691, 880, 1040, 1218],
    92: [78, 163, 229, 238, 415, 558, 743, 921, 1134],
    95: [79, 205, 276, 292, 487, 611, 817, 1011, 1182],
    96: [77, 151, 200, 403, 573, 772, 988],
    97: [79, 183, 219, 382, 518, 721, 957],
    98: [79, 151, 293, 408, 487, 695, 949],
    99: [79, 118, 175, 208, 314, 471, 645, 831, 1020],
    100: [79, 180, 242, 305, 434, 621, 784, 963, 1161],
}
# The windows of zero cross section: (first zero column or None where unpublished, upper frequency a,
# lower frequency b[, cross section before, cross section after]).
WINDOWS = {
    87: [(79, 5.48401e15, 5.28811e15, 3.86e-20, 2.87e-20), (203, 4.8416e15, 4.7028e15, 3e-20, 2.95e-20),
        (291, 4.1291e15, 4.06388e15, 4.2e-20, 4.11e-20), (452, 3.63165e15, 3.61082e15, 9.57e-20, 1.16e-19),
        (569, 3.48445e15, 3.48089e15, 5.03e-19, 5.03e-19), (768, 3.06877e15, 3.06231e15, 1.49e-19, 3.76e-19),
        (1014, 2.38517e15, 2.37323e15, 3.04e-19, 1.41e-19)],
    103: [(79, 5.28647e15, 5.2495e15, 1.43e-20, 1.36e-20), (115, 4.69315e15, 4.66403e15, 1.38e-20, 1.2e-20),
        (195, 4.44192e15, 4.4156e15, 1.26e-20, 1.42e-20), (253, 4.05035e15, 4.02728e15, 1.6e-20, 1.74e-20),
        (365, 3.58708e15, 3.57269e15, 2.25e-19, 8.66e-20), (530, 3.45324e15, 3.44289e15, 1.5e-18, 9.97e-19),
        (725, 3.0364e15, 3.02431e15, 2.46e-19, 9.48e-20), (947, 2.34717e15, 2.33524e15, 1.09e-19, 4.15e-20),
        (1168, 1.36288e15, 1.30667e15, 4.74e-20, 3.8e-20)],
    108: [(79, 5.44558e15, 5.24843e15), (179, 4.75563e15, 4.66527e15), (280, 4.09996e15, 4.02573e15),
        (478, 3.58664e15, 3.57238e15), (622, 3.45792e15, 3.44245e15), (828, 3.03597e15, 3.02387e15),
        (1049, 2.34673e15, 2.3348e15)],
    109: [(79, 5.28546e15, 5.24498e15), (108, 4.83083e15, 4.66381e15), (209, 4.05466e15, 4.02628e15),
        (352, 3.59265e15, 3.57182e15), (489, 3.45736e15, 3.44189e15), (660, 3.0354e15, 3.02331e15),
        (895, 2.34617e15, 2.33424e15)],
    111: [(79, 5.44385e15, 5.24841e15), (202, 4.80144e15, 4.66264e15), (290, 4.08895e15, 4.02238e15),
        (453, 3.58492e15, 3.57066e15), (594, 3.45366e15, 3.44073e15), (796, 3.03424e15, 3.02215e15),
        (1054, 2.34501e15, 2.33307e15)],
    112: [(79, 5.44393e15, 5.24678e15), (151, 4.69107e15, 4.65912e15), (208, 4.43104e15, 4.41408e15),
        (270, 4.04827e15, 4.0252e15), (385, 3.585e15, 3.57074e15), (550, 3.45246e15, 3.44081e15),
        (769, 3.03432e15, 3.02223e15), (1008, 2.34509e15, 2.33316e15), (1193, 1.36079e15, 1.30459e15)],
    113: [(None, 5.59596e15, 5.24325e15), (None, 4.69155e15, 4.65794e15), (None, 4.1636e15, 4.01768e15),
        (None, 3.57748e15, 3.56322e15), (None, 3.44623e15, 3.43302e15), (None, 3.03233e15, 3.01444e15),
        (None, 2.34853e15, 2.32564e15)],
    114: [(None, 5.27493e15, 5.24131e15), (None, 4.70883e15, 4.656e15), (None, 4.42158e15, 4.3094e15),
        (None, 4.07479e15, 4.01574e15), (None, 3.57555e15, 3.56129e15), (None, 3.4505e15, 3.42967e15),
        (None, 3.03039e15, 3.01108e15), (None, 2.34659e15, 2.32343e15), (None, 1.54139e15, 1.29402e15)],
    115: [(None, 5.43553e15, 5.24223e15), (None, 4.68266e15, 4.65705e15), (None, 4.45312e15, 4.34274e15),
        (None, 4.26864e15, 4.01679e15), (None, 3.5766e15, 3.5622e15), (None, 3.44661e15, 3.43213e15),
        (None, 3.03144e15, 3.01271e15), (None, 2.34764e15, 2.32434e15), (None, 1.50901e15, 1.2942e15)],
    116: [(None, 5.43361e15, 5.24003e15), (None, 4.70796e15, 4.65513e15), (None, 4.42071e15, 4.34015e15),
        (None, 4.07392e15, 4.01487e15), (None, 3.57468e15, 3.56042e15), (None, 3.45082e15, 3.42865e15),
        (None, 3.02952e15, 3.01022e15), (None, 2.34572e15, 2.32186e15), (None, 1.47155e15, 1.29344e15)],
    117: [(None, 5.59105e15, 5.23793e15), (None, 4.80352e15, 4.65303e15), (None, 4.29782e15, 4.01263e15),
        (None, 3.57257e15, 3.55831e15), (None, 3.44385e15, 3.42783e15), (None, 3.02742e15, 3.00869e15),
        (None, 2.34362e15, 2.3183e15)],
    118: [(None, 5.26961e15, 5.23599e15), (None, 4.81497e15, 4.65055e15), (None, 4.12875e15, 4.01042e15),
        (None, 3.5768e15, 3.55597e15), (None, 3.44274e15, 3.42563e15), (None, 3.02507e15, 3.00745e15),
        (None, 2.34127e15, 2.31769e15)],
    119: [(None, 5.42391e15, 5.22676e15), (None, 4.76638e15, 4.64432e15), (None, 4.08723e15, 4.00517e15),
        (None, 3.58431e15, 3.55072e15), (None, 3.43993e15, 3.42079e15), (None, 3.01982e15, 3.0022e15),
        (None, 2.33602e15, 2.31313e15)],
    120: [(None, 5.26214e15, 5.22356e15), (None, 4.67682e15, 4.63954e15), (None, 4.46925e15, 4.37977e15),
        (None, 4.03657e15, 4.00295e15), (None, 3.56932e15, 3.5485e15), (None, 3.43527e15, 3.41856e15),
        (None, 3.0176e15, 2.99998e15), (None, 2.3338e15, 2.31091e15), (None, 1.36039e15, 1.27529e15)],
    121: [(79, 5.42114e15, 5.22686e15, 1.34e-20, 1.36e-20), (177, 4.66015e15, 4.64008e15, 5.3e-20, 3.47e-20),
        (238, 4.46871e15, 4.39143e15, 1.76e-20, 1.83e-20), (300, 4.02006e15, 4.00186e15, 2.3e-20, 2.23e-20),
        (424, 3.56878e15, 3.54795e15, 1.62e-19, 1.73e-20), (611, 3.43473e15, 3.41802e15, 1.87e-19, 6.27e-19),
        (784, 3.01706e15, 2.99944e15, 1.51e-19, 4.03e-19), (973, 2.33325e15, 2.31037e15, 4.33e-20, 7.33e-20),
        (1166, 1.31542e15, 1.2818e15, 3.9e-20, 3.59e-20)],
    124: [(79, 5.26148e15, 5.22387e15, 8.85e-21, 8.4e-21), (127, 4.66816e15, 4.63904e15, 8.61e-21, 7.41e-21),
        (207, 4.41404e15, 4.39061e15, 7.73e-21, 8.68e-21), (267, 4.02536e15, 4.00229e15, 1e-20, 1.12e-20),
        (379, 3.56866e15, 3.5477e15, 2.24e-19, 7.27e-20), (548, 3.43461e15, 3.4179e15, 7.15e-19, 1.83e-18),
        (750, 3.01694e15, 2.99932e15, 2.86e-19, 1.66e-19), (972, 2.33313e15, 2.31025e15, 1.05e-19, 8.75e-20),
        (1203, 1.33788e15, 1.28168e15, 3.16e-20, 2.62e-20)],
    130: [(79, 5.42072e15, 5.22357e15, 2.3e-20, 2.05e-20), (174, 4.73077e15, 4.64041e15, 2.31e-20, 2.11e-20),
        (276, 4.07511e15, 4.00087e15, 2.68e-20, 2.63e-20), (474, 3.56836e15, 3.54753e15, 1.86e-19, 6.71e-20),
        (615, 3.43674e15, 3.4176e15, 5.98e-19, 7.96e-19), (823, 3.01663e15, 2.99902e15, 1.93e-19, 4.73e-19),
        (1036, 2.33283e15, 2.30994e15, 2.95e-19, 1.18e-19)],
    131: [(79, 5.26083e15, 5.22035e15, 2.34e-20, 2.16e-20), (105, 4.79937e15, 4.63917e15, 1.11e-20, 9.13e-21),
        (209, 4.03002e15, 4.00165e15, 8.27e-21, 8.44e-21), (352, 3.56802e15, 3.54719e15, 1.82e-19, 9.26e-20),
        (493, 3.43519e15, 3.41726e15, 7.31e-19, 3.94e-18), (665, 3.0163e15, 2.99868e15, 1.61e-19, 2e-19),
        (897, 2.33249e15, 2.3096e15, 1.02e-19, 6.97e-19)],
    134: [(79, 5.41974e15, 5.22259e15, 1.73e-20, 1.73e-20), (154, 4.66687e15, 4.63492e15, 1.86e-20, 2.06e-20),
        (210, 4.4448e15, 4.38989e15, 2.4e-20, 2.93e-20), (272, 4.02407e15, 4.001e15, 3.25e-20, 3.15e-20),
        (382, 3.56738e15, 3.54655e15, 3.78e-19, 1.21e-19), (553, 3.43455e15, 3.41662e15, 8.89e-19, 9.93e-18),
        (778, 3.01566e15, 2.99804e15, 4.58e-19, 1.66e-18), (1021, 2.33185e15, 2.30896e15, 6.2e-20, 5.06e-20),
        (1205, 1.3366e15, 1.2804e15, 3.77e-20, 2.69e-20)],
    135: [(79, 5.41964e15, 5.22374e15, 1.46e-20, 1.1e-20), (198, 4.77723e15, 4.63843e15, 1.17e-20, 1.16e-20),
        (284, 4.06473e15, 3.99817e15, 1.61e-20, 1.77e-20), (447, 3.56728e15, 3.54645e15, 1.11e-19, 1.21e-19),
        (600, 3.43566e15, 3.41652e15, 6.14e-19, 1.63e-18), (801, 3.01556e15, 2.99794e15, 1.97e-19, 1.3e-18),
        (1060, 2.33175e15, 2.30886e15, 3.6e-19, 2.51e-19)],
    139: [(79, 5.57442e15, 5.22171e15, 2.61e-20, 2.85e-20), (186, 4.68923e15, 4.6364e15, 4.4e-20, 3.59e-20),
        (269, 4.13552e15, 3.99587e15, 3.83e-20, 3.37e-20), (458, 3.56251e15, 3.54168e15, 4.62e-19, 1.54e-17),
        (625, 3.43209e15, 3.41161e15, 1.96e-18, 2.76e-18), (861, 3.01621e15, 2.99317e15, 3.21e-19, 2.02e-19),
        (1078, 2.32699e15, 2.3041e15, 3.57e-19, 8.29e-20)],
    140: [(78, 5.25409e15, 5.22048e15, 3.81e-20, 3.76e-20), (164, 4.68799e15, 4.63516e15, 4.98e-20, 4.98e-20),
        (230, 4.44111e15, 4.28856e15, 4.16e-20, 3.94e-20), (239, 4.04906e15, 3.99491e15, 3.71e-20, 1.18e-20),
        (408, 3.56128e15, 3.54045e15, 2.2e-18, 2.28e-19), (562, 3.43085e15, 3.40883e15, 3.82e-19, 8.36e-19),
        (744, 3.01498e15, 2.99039e15, 1.25e-19, 2.67e-19), (924, 2.32575e15, 2.30259e15, 2.91e-19, 6.42e-19),
        (1124, 1.50409e15, 1.27318e15, 5.27e-20, 5.95e-20)],
    141: [(79, 5.41431e15, 5.22101e15, 2.79e-20, 2.95e-20), (237, 4.66144e15, 4.63583e15, 5.02e-20, 4.49e-20),
        (328, 4.42933e15, 4.32018e15, 3.84e-20, 3.82e-20), (346, 4.24742e15, 3.99557e15, 3.9e-20, 1.66e-20),
        (546, 3.56195e15, 3.54112e15, 3.58e-19, 1.73e-19), (709, 3.4327e15, 3.41091e15, 2.09e-19, 8.83e-19),
        (885, 3.01565e15, 2.99106e15, 9.24e-20, 2.86e-19), (1060, 2.32642e15, 2.30242e15, 8.92e-20, 1.84e-19),
        (1234, 1.48779e15, 1.27298e15, 6.85e-20, 8.16e-20)],
    142: [(79, 5.41309e15, 5.21965e15, 3.87e-20, 3.88e-20), (198, 4.67795e15, 4.63462e15, 7.41e-20, 9.13e-20),
        (269, 4.42811e15, 4.32031e15, 8.11e-20, 7.95e-20), (285, 4.0534e15, 3.99436e15, 9.61e-20, 3.69e-20),
        (473, 3.56073e15, 3.5399e15, 3.05e-19, 2.91e-19), (614, 3.4303e15, 3.40871e15, 9.05e-19, 5.19e-19),
        (814, 3.01443e15, 2.98984e15, 2.07e-19, 2.9e-19), (1013, 2.3252e15, 2.30062e15, 2.32e-19, 6.87e-19),
        (1182, 1.45103e15, 1.27306e15, 8.56e-20, 8e-20)],
    143: [(77, 5.57127e15, 5.21828e15, 4.43e-20, 5.34e-20), (150, 4.78374e15, 4.63324e15, 6.9e-20, 7.41e-20),
        (199, 4.27804e15, 3.99298e15, 7.94e-20, 8.93e-20), (404, 3.55936e15, 3.53853e15, 4.75e-19, 1.99e-17),
        (591, 3.42893e15, 3.40791e15, 1.46e-18, 3.94e-18), (795, 3.01306e15, 2.98904e15, 3.18e-19, 1.92e-19),
        (1007, 2.32383e15, 2.29983e15, 2.28e-19, 6.73e-20)],
    144: [(79, 5.25065e15, 5.21703e15), (182, 4.79601e15, 4.63159e15), (219, 4.10979e15, 3.99146e15),
        (380, 3.55784e15, 3.537e15), (531, 3.42859e15, 3.40639e15), (751, 3.01153e15, 2.98836e15),
        (990, 2.32231e15, 2.29873e15)],
}


# Published pairs: (level, column, frequency or None where unpublished, cross section or None).
PAIRS = [
    (87, 76, 5.59479e15, 3.64e-20), (87, 77, 5.48401e15, 3.86e-20), (87, 78, 5.48401e15, 3.86e-20),
    (87, 79, 5.48401e15, 0.0), (87, 80, 5.28811e15, 0.0), (87, 81, 5.28811e15, 2.87e-20),
    (87, 82, 5.28702e15, 2.81e-20),
    (92, 75, 5.46819e15, 1.01e-19), (92, 76, 5.30864e15, 1.08e-19), (92, 77, 5.30864e15, 1.08e-19),
    (92, 78, 5.30864e15, 0.0), (92, 79, 5.27503e15, 0.0), (92, 80, 5.27503e15, 1.06e-19),
    (92, 81, 5.27476e15, 1.11e-19),
    (96, 74, 6.10142e15, 1e-19), (96, 75, 5.62278e15, 1.21e-19), (96, 76, 5.62278e15, 1.21e-19),
    (96, 77, 5.62278e15, 0.0), (96, 78, 5.26965e15, 0.0), (96, 79, 5.26965e15, 1.48e-19),
    (96, 80, 5.26952e15, 1.47e-19),
    (100, 76, 5.55628e15, 2.08e-20), (100, 77, 5.44626e15, 2.2e-20), (100, 78, 5.44626e15, 2.2e-20),
    (100, 79, 5.44626e15, 0.0), (100, 80, 5.25227e15, 0.0), (100, 81, 5.25227e15, 2.24e-20),
    (100, 82, 5.24911e15, 2.3e-20),
    (107, 1, 2.41709e16, 1.5e-22), (107, 2, 2.36923e16, 1.59e-22), (107, 77, 5.28647e15, 1.43e-20),
    (107, 78, 5.28647e15, 1.43e-20), (107, 1286, 1.52568e14, 2.42e-17), (107, 1287, 1.23544e14, 3.97e-17),
    (108, 1, 2.48984e16, 3.93e-22), (108, 2, 2.44053e16, 4.18e-22), (108, 77, 5.44558e15, 3.76e-20),
    (108, 78, 5.44558e15, 3.76e-20), (108, 1300, 1.52129e14, 1.24e-17), (108, 1301, 1.23104e14, 2.05e-17),
    (109, 1, 2.41663e16, 3.88e-22), (109, 2, 2.36878e16, 4.12e-22), (109, 77, 5.28546e15, 3.71e-20),
    (109, 78, 5.28546e15, 3.71e-20), (109, 1187, 1.51567e14, 2.39e-17), (109, 1188, 1.22543e14, 3.98e-17),
    (111, 1, 2.48905e16, 2.4e-22), (111, 2, 2.43976e16, 2.54e-22), (111, 77, 5.44385e15, 2.29e-20),
    (111, 78, 5.44385e15, 2.29e-20), (111, 79, 5.44385e15, 0.0), (111, 80, 5.24841e15, 0.0),
    (111, 1353, 1.50404e14, 1.35e-17), (111, 1354, 1.21379e14, 2.3e-17),
    (112, 1, 2.48909e16, 3.05e-22), (112, 2, 2.4398e16, 3.24e-22), (112, 77, 5.44393e15, 2.91e-20),
    (112, 78, 5.44393e15, 2.91e-20), (112, 1316, 1.50484e14, 1.82e-17), (112, 1317, 1.2146e14, 3.08e-17),
    (114, 1182, 1.2513e15, 1.93e-22), (118, 1218, 1.90729e14, None), (118, 1219, 1.06687e14, None),
    (123, 77, 5.42114e15, 1.34e-20), (123, 78, 5.42114e15, 1.34e-20), (123, 79, 5.42114e15, 0.0),
    (123, 80, 5.22686e15, 0.0), (123, 81, 5.22686e15, 1.36e-20), (123, 186, 4.63561e15, 3.69e-20),
    (123, 297, 4.03078e15, 3.78e-20), (123, 544, 3.50752e15, 3.64e-16), (123, 666, 3.38406e15, 3.98e-16),
    (123, 667, 3.38367e15, 1.26e-15), (123, 669, 3.38288e15, 1.18e-14), (123, 670, 3.38248e15, 2.6e-15),
    (123, 671, 3.38208e15, 6e-16), (123, 853, 2.9643e15, 2.13e-15), (123, 1051, 2.27485e15, 1.24e-15),
    (123, 1167, 1.2818e15, 0.0), (123, 1168, 1.2818e15, 3.59e-20), (123, 1303, 4.07865e14, 3.65e-19),
    (123, 1314, 1.55692e14, 2.25e-18), (123, 1315, 1.27694e14, 3.47e-18), (123, 1316, 9.86694e13, 6.1e-18),
    (124, 77, 5.26148e15, 8.85e-21), (124, 78, 5.26148e15, 8.85e-21), (124, 621, 3.3847e15, 2.39e-16),
    (124, 625, 3.38316e15, 6.62e-15), (124, 627, 3.38236e15, 4.66e-15), (124, 631, 3.38073e15, 7.74e-16),
    (124, 836, 2.96298e15, 2.96e-15), (124, 1055, 2.27392e15, 2.56e-15), (124, 1090, 2.25125e15, 3.81e-19),
    (124, 1091, 2.25063e15, 5.81e-21), (124, 1175, 2.06344e15, 3.78e-21), (124, 1299, 9.19343e14, 9.44e-20),
    (124, 1321, 1.55574e14, 1.43e-17), (124, 1322, 1.27576e14, 2.28e-17), (124, 1323, 9.85513e13, 4.1e-17),
    (130, 77, 5.42072e15, 2.3e-20), (130, 78, 5.42072e15, 2.3e-20), (130, 294, 3.99735e15, 8.85e-21),
    (130, 697, 3.38402e15, 5.5e-15), (130, 699, None, 3.49e-15), (130, 700, None, 3.2e-15), (130, 701, None, 1.28e-15),
    (130, 702, 3.38206e15, 8.22e-16), (130, 703, None, 1.57e-15), (130, 704, 3.38125e15, 5.42e-15),
    (130, 705, 3.38084e15, 3.87e-16), (130, 906, 2.96388e15, 1.32e-15), (130, 1074, 2.29529e15, 3.16e-19),
    (130, 1075, 2.29506e15, 2.63e-17), (130, 1117, 2.27638e15, 4.25e-15), (130, 1256, 1.38056e15, 3.69e-20),
    (131, 77, 5.26083e15, 2.34e-20), (131, 78, 5.26083e15, 2.34e-20), (131, 556, 3.38406e15, 1.5e-15),
    (131, 557, None, 2.42e-15), (131, 558, None, 3.02e-15), (131, 559, None, 4.23e-15), (131, 561, None, 5.72e-15),
    (131, 562, None, 2.78e-15), (131, 563, 3.38132e15, 1.37e-15), (131, 957, 2.29125e15, 1.27e-20),
    (131, 958, 2.29099e15, 9.14e-19), (131, 996, 2.27449e15, 2.99e-15), (131, 1106, 2.13802e15, 4.76e-22),
    (131, 1156, 1.38023e15, 2.41e-20),
    (134, 77, 5.41974e15, 1.73e-20), (134, 78, 5.41974e15, 1.73e-20), (134, 599, 3.39877e15, 1.23e-20),
    (134, 600, 3.39851e15, 6.01e-19), (134, 633, 3.38227e15, 2.34e-15), (134, 635, 3.38148e15, 9.59e-15),
    (134, 1299, 9.12516e14, 6.4e-20), (134, 1323, 1.54291e14, 1.05e-17), (134, 1324, 1.26293e14, 1.73e-17),
    (134, 1325, 9.72683e13, 3.22e-17),
    (135, 77, 5.41964e15, 1.46e-20), (135, 78, 5.41964e15, 1.46e-20), (135, 678, 3.38294e15, 6.82e-15),
    (135, 680, 3.38217e15, 4.28e-15), (135, 1158, 2.2753e15, 3.49e-15), (135, 1316, 1.89994e15, 6.02e-21),
    (135, 1317, 1.89339e15, 5.96e-19), (135, 1336, 1.29765e15, 2.14e-20), (135, 1363, 1.54191e14, 7.62e-18),
    (135, 1364, 1.26193e14, 1.26e-17), (135, 1365, 9.71683e13, 2.36e-17),
    (139, 77, 5.57442e15, 2.61e-20), (139, 78, 5.57442e15, 2.61e-20), (139, 277, 3.99416e15, 2.41e-20),
    (139, 278, 3.99401e15, 1.58e-18), (139, 714, 3.38491e15, 3.05e-15), (139, 1169, 2.27824e15, 4.82e-15),
    (139, 1172, 2.27727e15, 4e-15), (139, 1303, 1.45282e15, 6.35e-20), (139, 1304, 1.13611e15, 7.49e-20),
    (139, 1312, 8.23565e14, 6.88e-20), (139, 1337, 9.24025e13, 1.25e-17),
    (140, 70, 6.53048e15, 2.51e-20), (140, 71, 6.37093e15, None), (140, 76, 5.25409e15, 3.81e-20),
    (140, 77, 5.25409e15, 3.81e-20), (140, 809, 2.9641e15, 4.9e-15), (140, 1021, 2.27603e15, 1.12e-15),
    (140, 1167, 1.23093e15, 2.9e-20), (140, 1168, 1.23046e15, 1.56e-22), (140, 1169, 1.22998e15, 9.42e-20),
    (140, 1179, 1.20067e15, 3.01e-20), (140, 1180, 1.19989e15, 4.32e-22), (140, 1181, 1.19911e15, 9.75e-20),
    (140, 1233, 6.30343e14, 1.28e-19), (140, 1248, 9.1168e13, 1.04e-17),
    (141, 76, 5.57386e15, 2.63e-20), (141, 77, 5.41431e15, 2.79e-20), (141, 78, 5.41431e15, 2.79e-20),
    (141, 768, None, 3.91e-15), (141, 770, None, 2.65e-15), (141, 800, 3.36187e15, 3.26e-20),
    (141, 801, 3.36134e15, 4.62e-18), (141, 945, 2.96477e15, 4.93e-15), (141, 1300, 7.09443e14, 1.73e-19),
    (141, 1316, 9.18366e13, 1.02e-17),
    (142, 77, 5.41309e15, 3.87e-20), (142, 78, 5.41309e15, 3.87e-20), (142, 652, 3.39623e15, 4.71e-18),
    (142, 653, 3.396e15, 1.3e-16), (142, 687, 3.38179e15, 3.51e-15), (142, 688, 3.38145e15, 2.09e-14),
    (142, 882, 2.96355e15, 4.88e-15), (142, 1084, 2.27482e15, 1.8e-15), (142, 1323, 6.17343e14, 2.73e-19),
    (142, 1335, 1.47641e14, 2.23e-18), (142, 1336, 1.19642e14, 3.9e-18), (142, 1337, 9.06179e13, 8.48e-18),
    (143, 74, 6.04991e15, 3.66e-20), (143, 75, 5.57127e15, 4.43e-20), (143, 76, 5.57127e15, 4.43e-20),
    (143, 661, 3.38175e15, 5.32e-15), (143, 869, 2.96317e15, 5.9e-15), (143, 1083, None, 3.35e-16),
    (143, 1161, 2.16176e15, 3.21e-20), (143, 1162, 2.16017e15, 2.56e-18), (143, 1209, 1.51863e15, 8.96e-20),
    (143, 1210, 1.37156e15, 1e-19), (143, 1211, 1.19395e15, 1.21e-19), (143, 1213, 8.81112e14, 1.64e-19),
    (143, 1215, 8.2041e14, None), (143, 1216, 5.48255e14, None), (143, 1228, 1.4627e14, 2.42e-18),
    (143, 1229, 1.18271e14, 3.37e-18), (143, 1230, 8.9247e13, 5.65e-18),
    (144, 77, 5.25065e15, 5.3e-20), (144, 78, 5.25065e15, 5.3e-20), (144, 594, 3.38152e15, 4.45e-15),
    (144, 836, 2.96165e15, 5.47e-15), (144, 1067, 2.27388e15, 3.22e-16), (144, 1069, 2.27324e15, 2.14e-16),
    (144, 1219, 8.73426e14, 5.28e-20), (144, 1239, 1.1675e14, 2.44e-18),
    (152, 758, 3.25985e15, None), (152, 759, 2.2566e15, 6.77e-20), (152, 760, 3.25494e15, None),
]

# The cross section rises at every column from this one to the last.
RISING = {107: 1264, 108: 1275, 109: 1158, 111: 1325, 112: 1291, 123: 1303, 124: 1299, 130: 1256, 131: 1156,
          134: 1299, 135: 1336, 139: 1312, 140: 1233, 141: 1300, 142: 1323, 143: 1213, 144: 1219}

# The steps between the last columns, from the last one upward (about, to three digits), and the number of them
# that the tables share.
LOW_END_STEPS = [3.01e13, 2.90e13, 2.80e13, 2.70e13, 2.61e13, 2.52e13, 2.43e13, 2.35e13, 2.28e13, 2.20e13, 2.13e13,
                 2.06e13]
LOW_END = {76: 12, 77: 12, 80: 12, 85: 12, 87: 12, 89: 12, 99: 12, 100: 12, 103: 12, 92: 11, 98: 11, 91: 9, 95: 8,
           90: 6, 96: 5, 97: 1}
LOW_END_SEVEN = [111, 113, 114, 115, 116, 117, 119, 120, 121, 122, 123, 127]

# The levels of the tables built with the layout of levels 123-144.
LEVELS_123_144 = [123, 124, 126, 128, 129, 130, 131, 134, 135, 137, 138, 139, 140, 141, 142, 143, 144]
# Against the threshold (I - E_K)/h: by how many per cent h nu_last exceeds I - E_K, as a closed range.
THRESHOLDS = {
    **{k: (0.5, 3.0) for k in range(76, 108) if k not in (77, 79, 82, 86, 88, 92)},
    77: (0.605, 0.615), 79: (0.825, 0.835), 82: (1.685, 1.695), 92: (-9e-4, 9e-4),
    **{k: (1.8, 2.4) for k in (107, 108, 109, 111, 112)},
    **{k: (-0.00125, 3.7) for k in (111, 113, 114, 115, 116, 117, 119, 120, 121, 122, 123, 127)},
    118: (-19.15, -19.05),
    **{k: (-0.001, 3.71) for k in LEVELS_123_144},
    130: (3.065, 3.075), 131: (3.015, 3.025), 142: (3.705, 3.715), 140: (-0.001, 0.001),
}
# In photon energy (eV): at most 0.009 eV above the threshold in the tables of levels 123-144; 0.0084 and
# 0.0082 eV for levels 130 and 131.
THRESHOLD_EV = {130: 0.0084, 131: 0.0082}

# The windows at one total energy h nu_b + E_K (eV) in the tables of levels 87-107, and the band of the one
# that varies.
NOTCH_ENERGIES_SINGLET = [32.6, 30.2, 27.5, 25.7, 25.1, 23.4, 20.5]
NOTCH_ENERGIES_TRIPLET = [32.6, 30.2, (28.7, 29.2), 27.5, 25.7, 25.1, 23.4, 20.5, 16.3]
# The lower edges above the lowest frequency, h (nu_b - nu_last) in eV, in the tables of levels 107-112.
ABOVE_LAST_SINGLET = [21.32, 18.90, 16.27, 14.39, 13.85, 12.12, 9.27]
ABOVE_LAST_TRIPLET = [21.32, 18.90, 17.88, 16.27, 14.39, 13.85, 12.12, 9.27, 5.02]

# The window bands of levels 123-144 (f_b from, to, f_a from, to), and those of the lower edges of levels 145-153.
BANDS_123_144 = [
    (5.21703e15, 5.22686e15, 5.25065e15, 5.57442e15), (4.63159e15, 4.64041e15, 4.66015e15, 4.79937e15),
    (4.28856e15, 4.39143e15, 4.41404e15, 4.46871e15), (3.99146e15, 4.00229e15, 4.02006e15, 4.27804e15),
    (3.537e15, 3.54795e15, 3.55784e15, 3.56878e15), (3.40639e15, 3.41802e15, 3.42859e15, 3.43674e15),
    (2.98836e15, 2.99944e15, 3.01153e15, 3.01706e15), (2.29873e15, 2.31037e15, 2.32231e15, 2.33325e15),
    (1.27298e15, 1.2818e15, 1.31542e15, 1.50409e15),
]
BANDS_145_153_SINGLET = [(5.20439e15, 5.21703e15), (4.62272e15, 4.63159e15), (3.98246e15, 3.99146e15),
                         (3.53073e15, 3.537e15), (3.4008e15, 3.40639e15), (2.98222e15, 2.98836e15),
                         (2.29315e15, 2.29873e15)]
BANDS_145_153_TRIPLET = [(5.2067e15, 5.21065e15), (4.6192e15, 4.62387e15), (4.36339e15, 4.37521e15),
                         (3.98514e15, 3.98658e15), (3.53082e15, 3.53212e15), (3.40089e15, 3.40219e15),
                         (2.98231e15, 2.98361e15), (2.29324e15, 2.29453e15), (1.25891e15, 1.26558e15)]


@pytest.fixture(scope="module")
def tables():
    return element.c_i.sigma_vs_nu_K()


@pytest.fixture(scope="module")
def energies():
    return element.c_i.E_K(), element.c_i.I()


def entry(k):
    return ENTRIES[HEAD.get(k, k)]


def windows(table):
    """The first zero column of each window."""
    zeros = np.flatnonzero(table[1] == 0.0)
    return [int(c) for c in zeros[::2]]


def percent_above_threshold(table, k, energies):
    E, I = energies
    return (H * table[0, -1] - (I - E[k])) / (I - E[k]) * 100.0


def test_frame_and_empty_levels(tables):
    assert len(tables) == 158
    for k in EMPTY:
        assert tables[k].shape == (2, 0), k
    for k in LEVELS:
        assert tables[k].shape[1] > 0 and not tables[k].flags.writeable, k


@pytest.mark.parametrize("level", LEVELS)
def test_width_ends_and_largest(tables, level):
    N, nu_0, sigma_0, nu_last, sigma_last, _, _, _, largest = entry(level)
    nu, sigma = tables[level]
    assert tables[level].shape == (2, N)
    assert (nu[0], sigma[0], nu[-1], sigma[-1]) == (nu_0, sigma_0, nu_last, sigma_last)
    assert nu.max() == nu[0] and nu.min() == nu[-1]
    if largest is not None:
        column, value, frequency = largest
        assert sigma.max() == value and list(np.flatnonzero(sigma == value)) == [column]
        if frequency is not None:
            assert nu[column] == frequency


def test_shared_terms(tables):
    filled = [k for k in range(158) if tables[k].shape[1]]
    for a in LEVELS:
        for b in filled:
            same = tables[a].shape == tables[b].shape and np.array_equal(tables[a], tables[b])
            assert same == (HEAD.get(a, a) == HEAD.get(b, b)), (a, b)
            if not same and tables[a].shape == tables[b].shape:
                # Different terms share neither row.
                assert not np.array_equal(tables[a][0], tables[b][0]) and not np.array_equal(tables[a][1], tables[b][1])


def test_tables_of_their_own_share_no_pair(tables):
    # The 6d and 7s singlets and 6d 3Po share no pair with any other entry.
    others = np.concatenate([tables[k] for k in range(158) if k not in (108, 109, 111, 112)], axis=1).T
    other_pairs = set(map(tuple, others))
    for k in (108, 109, 111, 112):
        assert not other_pairs & set(map(tuple, tables[k].T)), k


@pytest.mark.parametrize("level, column, nu, sigma", PAIRS)
def test_published_pairs(tables, level, column, nu, sigma):
    if nu is not None:
        assert tables[level][0, column] == nu
    if sigma is not None:
        assert tables[level][1, column] == sigma


@pytest.mark.parametrize("level", LEVELS)
def test_layout(tables, level):
    N, _, _, _, _, g, repeated, count, _ = entry(level)
    nu, sigma = tables[level]
    head = HEAD.get(level, level)
    # Zeros only in windows: pairs of columns between two data points, at their frequencies.
    starts = windows(tables[level])
    zeros = np.flatnonzero(sigma == 0.0)
    assert list(zeros) == [c + i for c in starts for i in (0, 1)] and len(starts) == count
    assert np.all(sigma[sigma != 0.0] > 0.0) and not np.any(np.signbit(sigma))
    for c in starts:
        assert nu[c] == nu[c - 1] > nu[c + 1] == nu[c + 2] and sigma[c - 1] > 0 and sigma[c + 2] > 0
    if head in ZERO_COLUMNS:
        assert starts == ZERO_COLUMNS[head]
    if head in WINDOWS:
        stated = WINDOWS[head]
        assert [(nu[c - 1], nu[c + 2]) for c in starts] == [(w[1], w[2]) for w in stated]
        for c, w in zip(starts, stated):
            if w[0] is not None:
                assert c == w[0]
            if len(w) == 5:
                assert (sigma[c - 1], sigma[c + 2]) == (w[3], w[4])
    if starts:
        assert starts[0] == repeated + 1 and 77 <= starts[0] <= 80 and N - starts[-1] - 2 >= 39
    # One repeated column, before the first window; elsewhere the frequency falls strictly (but for the stray
    # column 759 of level 152, which stands below both its neighbours).
    copies = [c for c in range(1, N) if nu[c] == nu[c - 1] and sigma[c] == sigma[c - 1]]
    assert copies == ([repeated] if repeated else [])
    joints = {repeated} | {c for c in starts} | {c + 2 for c in starts}
    stray = {760} if level == 152 else set()
    assert [c for c in range(1, N) if not nu[c] < nu[c - 1]] == sorted((joints - {None}) | stray)
    # The data set's precision.
    assert all(float(f"{v:.5e}") == v for v in nu) and all(float(f"{v:.2e}") == v for v in sigma)


@pytest.mark.parametrize("level", LEVELS)
def test_high_frequency_tail(tables, level):
    """Columns 0 to g on the grid nu_0 e^(-0.02 j) (to 6 parts in a million; 5 from level 144 on) with the
    cross section rising strictly, as sigma_0 e^(0.06 j) to within the published tolerance: 1 % for levels 113-120,
    0.6 % for levels 121-143, 0.5 % from 144 on, two units of the third digit for levels 107-112."""
    _, _, _, _, _, g, _, _, _ = entry(level)
    nu, sigma = tables[level]
    j = np.arange(g + 1)
    grid = nu[0] * np.exp(-0.02 * j)
    np.testing.assert_allclose(nu[:g + 1], grid, rtol=5e-6 if level >= 144 else 6e-6, atol=0)
    assert np.all(np.diff(sigma[:g + 1]) > 0)
    law = sigma[0] * np.exp(0.06 * j)
    if level in (107, 108, 109, 111, 112):
        assert np.all(np.abs(sigma[:g + 1] - law) <= 2 * 10.0 ** (np.floor(np.log10(law)) - 2) * (1 + 1e-9))
    elif level >= 113:
        rtol = 1e-2 if level <= 120 or level == 122 or level == 127 else 6e-3 if level <= 143 else 5e-3
        np.testing.assert_allclose(sigma[:g + 1], law, rtol=rtol, atol=0)
    # Where the tail ends before the repeated column, the next column is off its grid.
    if g < 77:
        assert abs(nu[g + 1] / (nu[0] * np.exp(-0.02 * (g + 1))) - 1) > 6e-6


def test_low_frequency_steps(tables):
    """The last steps lie at the published distances (about, to three digits: within 5e9 s-1 of the rounded
    value), equal across the tables to within 3e9 s-1 (1e9 s-1 for the tables of levels 111-127)."""
    def steps(k, count):
        nu = tables[k][0]
        return np.diff(nu[::-1])[:count]

    for k, count in LOW_END.items():
        np.testing.assert_allclose(steps(k, count), LOW_END_STEPS[:count], rtol=0, atol=5e10 + 5e9)
    for count, levels, spread in ((12, [k for k, m in LOW_END.items() if m == 12], 3e9),
                                  (6, LOW_END_SEVEN, 1e9)):
        all_steps = np.array([steps(k, count) for k in levels])
        assert np.all(all_steps.max(axis=0) - all_steps.min(axis=0) <= spread)
    np.testing.assert_allclose(steps(118, 2), [4.64e13, 8.40e13], rtol=0, atol=5e10 + 5e9)


@pytest.mark.parametrize("level", sorted(RISING))
def test_final_rise(tables, level):
    sigma = tables[level][1]
    assert np.all(np.diff(sigma[RISING[level]:]) > 0)


@pytest.mark.parametrize("level", sorted(THRESHOLDS))
def test_lowest_frequency_against_threshold(tables, energies, level):
    """The level energies honour the thresholds: h nu_last - (I - E_K) in per cent of I - E_K."""
    low, high = THRESHOLDS[level]
    assert low <= percent_above_threshold(tables[level], level, energies) <= high
    E, I = energies
    excess = H * tables[level][0, -1] - (I - E[level])
    if level in LEVELS_123_144:
        assert excess <= 0.009
    if level in THRESHOLD_EV:
        assert abs(excess - THRESHOLD_EV[level]) <= 5e-5


def test_windows_at_common_total_energies(tables, energies):
    """In the tables of levels 87-107 the lower edges of the windows lie at common total energies h nu_b + E_K,
    each within 0.05 eV across the tables and of its published value (to one decimal)."""
    E, _ = energies
    for stated, count in ((NOTCH_ENERGIES_SINGLET, 7), (NOTCH_ENERGIES_TRIPLET, 9)):
        rows = []
        for k in range(87, 108):
            table = tables[k]
            if table.shape[1] and len(windows(table)) == count:
                rows.append([H * table[0, c + 2] + E[k] for c in windows(table)])
        rows = np.array(rows)
        for i, value in enumerate(stated):
            if isinstance(value, tuple):
                assert np.all((rows[:, i] >= value[0]) & (rows[:, i] <= value[1]))
            else:
                assert rows[:, i].max() - rows[:, i].min() < 0.05
                assert np.all(np.abs(rows[:, i] - value) <= 0.05 + 1e-9)
    # The common ones agree between singlets and triplets.
    singlet = [H * tables[87][0, c + 2] + E[87] for c in windows(tables[87])]
    triplet = [H * tables[103][0, c + 2] + E[103] for c in windows(tables[103])]
    np.testing.assert_allclose(singlet, [triplet[i] for i in (0, 1, 3, 4, 5, 6, 7)], rtol=0, atol=0.05)


@pytest.mark.parametrize("level", [107, 108, 109, 111, 112])
def test_windows_above_lowest_frequency(tables, level):
    nu = tables[level][0]
    above = [H * (nu[c + 2] - nu[-1]) for c in windows(tables[level])]
    stated = ABOVE_LAST_TRIPLET if len(above) == 9 else ABOVE_LAST_SINGLET
    np.testing.assert_allclose(above, stated, rtol=0, atol=0.03)


@pytest.mark.parametrize("level", [121, 124, 130, 131, 134, 135, 139, 140, 141, 142, 143, 144])
def test_window_bands_123_144(tables, level):
    nu = tables[level][0]
    starts = windows(tables[level])
    bands = BANDS_123_144 if len(starts) == 9 else [BANDS_123_144[i] for i in (0, 1, 3, 4, 5, 6, 7)]
    for c, (b_low, b_high, a_low, a_high) in zip(starts, bands):
        assert b_low <= nu[c + 2] <= b_high and a_low <= nu[c - 1] <= a_high, (level, c)


def test_window_bands_144_153(tables):
    """The lower edges lie inside the published bands, no two tables sharing an edge frequency."""
    edges = {}
    for k in (144, 145, 146, 148, 149, 150, 151, 152, 153):
        nu = tables[k][0]
        starts = windows(tables[k])
        bands = BANDS_145_153_TRIPLET if len(starts) == 9 else BANDS_145_153_SINGLET
        assert [bool(low <= nu[c + 2] <= high) for c, (low, high) in zip(starts, bands)] == [True] * len(bands), k
        edges[k] = {float(nu[c + i]) for c in starts for i in (0, 2)}
    for a in edges:
        for b in edges:
            assert a == b or not edges[a] & edges[b], (a, b)


@pytest.mark.parametrize("level", [111, 113, 114, 115, 116, 117, 118, 119, 120, 121, 124, 130, 131, 134, 135, 139,
                                   140, 141, 142, 143, 144])
def test_smallest_cross_section(tables, level):
    sigma = tables[level][1]
    positive = sigma[sigma > 0]
    column = {114: 1182, 140: 1168}.get(level, 0)
    assert positive.min() == sigma[column] and list(np.flatnonzero(sigma == sigma[column])) == [column]


def test_whole_table(tables):
    """The totals of the whole list, once levels 0-75 hold their tables too."""
    if all(tables[k].shape[1] == 0 for k in range(76)):
        pytest.skip("levels 0-75 are not filled yet")
    empty = [k for k in range(158) if tables[k].shape[1] == 0]
    assert empty == [50, 51, 59, 61, 63, 86, 88, 110, 125, 132, 133, 136, 154, 155, 156, 157]
    assert sum(t.shape[1] for t in tables) == 168209 and sum(t.size for t in tables) == 336418
    distinct = []
    for t in tables:
        if t.shape[1] and not any(t.shape == d.shape and np.array_equal(t, d) for d in distinct):
            distinct.append(t)
    assert len(distinct) == 91
    rows_0 = [tuple(d[0]) for d in distinct]
    assert len(set(rows_0)) == 91
    gaps = [len(windows(t)) if t.shape[1] else 0 for t in tables]
    assert sum(gaps) == 505 and sum(2 * g for g in gaps) == 1010
    assert [k for k, g in enumerate(gaps) if g] == [k for k in range(87, 154) if tables[k].shape[1]]
    nu = np.concatenate([t[0] for t in tables])
    sigma = np.concatenate([t[1] for t in tables])
    assert nu.max() == 3.28978e17 and nu.min() == 5.13527e13
    assert sigma[sigma > 0].min() == 5.77e-23 and sigma.max() == 4.06e-14
    np.testing.assert_array_equal(tables[5][:, 128], tables[148][:, 0])
    assert tables[5].shape[1] == 129 and min(t.shape[1] for t in tables if t.shape[1]) == 129
    assert max(t.shape[1] for t in tables) == tables[152].shape[1] == 1381


def test_calls_return_fresh_read_only_copies(tables):
    with pytest.raises(ValueError):
        tables[103][0, 0] = 1.0
    again = element.c_i.sigma_vs_nu_K()
    assert again is not tables and all(np.array_equal(a, b) for a, b in zip(again, tables))
    assert not np.shares_memory(again[103], tables[106]) and not np.shares_memory(again[103], tables[103])
