"""O I photoionization tables, checked against the widths, end pairs, flat steps, closing
tails, quintet-term data and other pairs that its data set states, and against the laws it follows
(order, digits, signs, tails); the modelled columns are never asserted."""

import math

import numpy as np
import pytest

from korvane import element

H_EV_S = 4.135667696e-15  # Planck constant in eV s, as the tables relate frequency to energy

# By level K: width; first and last pair (s-1, cm2); length of the closing tail (0: none); first
# columns of the flat steps; whether the last step closes with its pair twice.
LAYOUT = {
    0: (650, 3.275323e15, 3.849e-18, 6.022235e16, 5.562e-20, 77, [], False),
    1: (392, 3.572598e15, 7.558e-18, 5.793609e16, 5.636e-20, 77, [], False),
    2: (728, 3.000271e15, 2.481e-20, 5.531929e16, 6.029e-20, 77, [], False),
    3: (305, 1.03194e15, 3.235e-20, 4.009793e16, 1.006e-21, 66, [], False),
    4: (862, 9.407321e14, 1.098e-20, 4.954809e16, 3.26e-22, 77, [], False),
    5: (178, 6.587893e14, 5.399e-18, 3.170841e16, 2.259e-21, 56, [], False),
    6: (727, 5.988237e14, 2.551e-18, 4.79848e16, 6.808e-22, 77, [], False),
    7: (411, 3.992165e14, 6.947e-20, 1.919591e16, 2.092e-22, 77, [], False),
    8: (945, 3.763836e14, 1.025e-19, 4.696774e16, 1.136e-22, 77, [], False),
    9: (298, 3.431192e14, 2.462e-17, 1.828752e16, 1.48e-22, 30, [], False),
    10: (897, 3.406014e14, 2.367e-17, 4.680414e16, 7.841e-24, 77, [], False),
    11: (244, 2.93039e14, 1.671e-17, 3.592074e16, 4.943e-22, 64, [], False),
    12: (826, 2.749058e14, 1.017e-17, 4.650377e16, 2.354e-22, 77, [], False),
    13: (948, 2.044129e14, 7.654e-19, 4.618145e16, 5.012e-22, 77, [], False),
    14: (389, 2.03329e14, 5.816e-19, 1.688005e16, 5.73e-23, 75, [], False),
    15: (956, 1.942709e14, 6.853e-19, 4.613509e16, 4.851e-23, 77, [], False),
    16: (294, 1.815748e14, 5.279e-17, 1.333397e16, 2.01e-22, 15, [], False),
    17: (811, 1.79867e14, 5.111e-17, 4.606923e16, 7.348e-24, 77, [], False),
    18: (260, 1.794849e14, 4.668e-19, 7.15522e15, 4.458e-25, 20, [], False),
    19: (458, 1.794772e14, 3.186e-17, 4.515525e16, 2.473e-26, 76, [], False),
    20: (295, 1.58847e14, 3.569e-17, 3.02065e16, 3.654e-22, 56, [], False),
    21: (878, 1.511949e14, 2.488e-17, 4.593815e16, 1.084e-22, 77, [], False),
    22: (328, 1.173138e14, 1.951e-18, 1.108435e16, 1.013e-22, 54, [], False),
    23: (962, 1.128246e14, 2.194e-18, 4.57627e16, 2.478e-23, 77, [], False),
    24: (299, 1.066465e14, 8.978e-17, 1.06212e16, 2.213e-22, 4, [269], False),
    25: (913, 1.057642e14, 8.967e-17, 4.573043e16, 2.328e-24, 77, [66, 112, 323, 436, 500, 735, 832], False),
    26: (260, 1.054541e14, 1.976e-18, 5.188547e15, 9.329e-25, 5, [234], False),
    27: (492, 1.054476e14, 8.093e-17, 4.572898e16, 1.534e-26, 77, [43, 66, 269, 290, 323, 402, 410], True),
    28: (322, 9.457578e13, 6.797e-17, 2.770587e16, 2.491e-22, 52, [260], False),
    29: (898, 9.068193e13, 5.157e-17, 4.566147e16, 5.871e-23, 77, [149, 229, 489, 560, 687, 801, 817], True),
    30: (296, 7.863342e13, 3.504e-18, 7.432473e15, 1.9e-22, 34, [249], False),
    31: (955, 7.608779e13, 3.736e-18, 4.556432e16, 1.429e-23, 77, [367, 477, 684, 726, 742, 840, 874], True),
    32: (299, 7.261662e13, 1.183e-16, 8.649427e15, 2.271e-22, 0, [276], False),
    33: (938, 7.20826e13, 1.195e-16, 4.554603e16, 1.417e-24, 77, [73, 111, 338, 466, 526, 763, 857], True),
    34: (261, 7.188826e13, 4.395e-18, 4.425758e15, 1.121e-24, 0, [238], False),
    35: (505, 7.188366e13, 1.221e-16, 4.464323e16, 1.025e-26, 76, [49, 71, 281, 305, 340, 417, 424], True),
    36: (329, 6.547864e13, 9.63e-17, 2.448499e16, 2.129e-22, 46, [271], False),
    37: (910, 6.324101e13, 7.569e-17, 4.55056e16, 3.533e-23, 77, [149, 230, 492, 568, 695, 812, 829], True),
    38: (274, 5.840909e13, 4.697e-18, 5.71317e15, 2.721e-22, 21, [239], False),
    39: (951, 5.68282e13, 4.782e-18, 4.544621e16, 8.961e-24, 77, [368, 477, 684, 728, 744, 837, 870], True),
    40: (302, 5.468315e13, 1.358e-16, 9.930947e15, 1.053e-22, 0, [277], False),
    41: (950, 5.433741e13, 1.379e-16, 4.453512e16, 9.811e-25, 76, [76, 115, 346, 475, 535, 776, 869], True),
    42: (261, 5.421002e13, 7.081e-18, 4.384134e15, 7.99e-25, 0, [237], False),
    43: (507, 5.420677e13, 1.485e-16, 4.453453e16, 6.725e-27, 76, [50, 72, 283, 308, 344, 419, 426], True),
    44: (317, 5.012419e13, 1.15e-16, 2.123935e16, 2.084e-22, 39, [265], True),
    45: (928, 4.872366e13, 9.181e-17, 4.540916e16, 2.289e-23, 77, [153, 240, 501, 579, 707, 826, 847], True),
    46: (948, 4.021235e13, 9.084e-18, 4.537024e16, 5.981e-24, 77, [367, 476, 680, 723, 739, 834, 867], True),
    47: (304, 4.52876e13, 1.361e-16, 8.609034e15, 1.03e-22, 0, [279], True),
    48: (947, 4.505184e13, 1.385e-16, 4.446442e16, 6.725e-25, 76, [75, 114, 346, 473, 532, 773, 866], True),
    49: (266, 4.496439e13, 8.842e-18, 4.374264e15, 5.686e-25, 0, [241], True),
    50: (512, 4.496206e13, 1.524e-16, 4.35836e16, 4.893e-27, 75, [51, 73, 287, 313, 351, 425, 432], True),
}
TRIPLETS = [4, 6, 8, 10, 12, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 46, 48, 50]
QUINTETS = [3, 5, 7, 9, 11, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 47, 49]

# The quintet terms from 3p 5P on, by level: second and third pair; largest cross section as
# (column, cm2, s-1); first pair of the tail as (column, s-1, cm2), or None; the smallest cross
# section as (cm2, s-1) where it lies inside the table, or None where it is the last one.
QUINTET_DATA = {
    30: ((8.52057e13, 2.43e-18), (9.169957e13, 1.714e-18), (125, 7.292e-15, 3.595769e15),
         (262, 3.841485e15, 1.376e-21), (1.703e-23, 1.988618e14)),
    38: ((6.490296e13, 3.02e-18), (7.135167e13, 1.997e-18), (144, 1.23e-14, 3.595571e15),
         (253, 3.829651e15, 9.033e-22), (4.544e-23, 3.438111e15)),
    5: ((7.082824e14, 3.871e-18), (7.657464e14, 2.689e-18), (28, 6.437e-17, 3.64445e15),
        (122, 1.055482e16, 6.125e-20), None),
    11: ((3.192058e14, 1.251e-17), (3.500827e14, 9.093e-18), (46, 1.355e-16, 3.598058e15),
         (180, 1.018907e16, 2.166e-20), None),
    20: ((1.785651e14, 2.531e-17), (2.006789e14, 1.785e-17), (83, 5.401e-16, 3.601881e15),
         (239, 1.005488e16, 9.908e-21), None),
    28: ((1.012277e14, 5.657e-17), (1.142938e14, 4.062e-17), (105, 7.379e-16, 3.595933e15),
         (270, 9.990604e15, 5.313e-21), None),
    36: ((7.205091e13, 7.512e-17), (7.854479e13, 5.994e-17), (142, 7.025e-16, 3.597492e15),
         (283, 9.954855e15, 3.168e-21), None),
    44: ((5.66181e13, 8.427e-17), (6.30668e13, 6.395e-17), (171, 1.525e-15, 3.596686e15),
         (278, 9.932931e15, 2.037e-21), None),
    9: ((3.771764e14, 1.798e-17), (4.149386e14, 1.305e-17), (77, 5.07e-16, 3.59768e15),
        (268, 1.023915e16, 8.433e-22), None),
    16: ((2.012929e14, 4.015e-17), (2.234067e14, 3.027e-17), (103, 2.45e-15, 3.596808e15),
         (279, 1.00776e16, 4.656e-22), (2.127e-23, 3.372572e15)),
    24: ((1.198706e14, 6.821e-17), (1.328132e14, 5.334e-17), (133, 4.796e-15, 3.596186e15),
         (295, 1.000267e16, 2.65e-22), None),
    32: ((7.91889e13, 9.767e-17), (8.568278e13, 8.186e-17), (163, 7.648e-15, 3.595844e15), None, None),
    40: ((6.117702e13, 1.065e-16), (6.762573e13, 8.558e-17), (191, 1.173e-14, 3.595656e15), None,
         (8.069e-23, 3.430728e15)),
    47: ((5.173627e13, 1.02e-16), (5.962664e13, 7.492e-17), (218, 1.75e-14, 3.595545e15), None,
         (2.093e-23, 3.414841e15)),
    18: ((1.99203e14, 3.362e-19), (2.213167e14, 2.397e-19), (87, 1.008e-17, 3.595746e15),
         (240, 4.893178e15, 1.394e-24), None),
    26: ((1.186782e14, 1.396e-18), (1.316208e14, 1.024e-18), (114, 4.98e-17, 3.595518e15),
         (255, 4.789634e15, 1.186e-24), None),
    34: ((7.84605e13, 3.433e-18), (8.495441e13, 2.734e-18), (141, 1.919e-16, 3.595423e15), None,
         (4.679e-25, 3.372206e15)),
    42: ((6.07039e13, 5.17e-18), (6.71526e13, 3.892e-18), (163, 7.859e-16, 3.595374e15), None,
         (2.52e-25, 3.347956e15)),
    49: ((5.14131e13, 6.073e-18), (5.930346e13, 4.071e-18), (189, 5.213e-15, 3.595347e15), None,
         (1.49e-25, 3.332217e15)),
}

# Flat steps stated in full: level, first column, pairs (s-1, cm2).
STEPS = [
    (30, 249, [(3.659699e15, 6.184e-20), (3.659699e15, 6.184e-20), (3.677142e15, 6.184e-20), (3.677142e15, 2.997e-20)]),
    (38, 239, [(3.632902e15, 1.426e-19), (3.632902e15, 1.426e-19), (3.650345e15, 1.426e-19), (3.650345e15, 5.215e-20)]),
    (28, 260, [(3.679768e15, 1.325e-20), (3.679768e15, 1.325e-20), (3.699734e15, 1.325e-20), (3.699734e15, 2.762e-20)]),
    (36, 271, [(3.645424e15, 7.367e-21), (3.645424e15, 7.367e-21), (3.663986e15, 7.367e-21), (3.663986e15, 2.813e-20)]),
    (44, 265, [(3.623568e15, 9.692e-21), (3.623568e15, 9.692e-21), (3.658383e15, 9.692e-21), (3.658383e15, 2.064e-20),
               (3.658383e15, 2.064e-20)]),
    (24, 269, [(3.694227e15, 1.87e-20), (3.694227e15, 1.87e-20), (3.69497e15, 1.87e-20), (3.69497e15, 6.062e-21)]),
    (32, 276, [(3.653546e15, 2.616e-20), (3.653546e15, 2.616e-20), (3.671125e15, 2.616e-20), (3.671125e15, 3.146e-20)]),
    (40, 277, [(3.628971e15, 4.627e-20), (3.628971e15, 4.627e-20), (3.646618e15, 4.627e-20), (3.646618e15, 4.02e-20)]),
    (47, 279, [(3.613288e15, 8.612e-20), (3.613288e15, 8.612e-20), (3.647052e15, 8.612e-20), (3.647052e15, 2.698e-20),
               (3.647052e15, 2.698e-20)]),
    (26, 234, [(3.690184e15, 5.514e-23), (3.690184e15, 5.514e-23), (3.710614e15, 5.514e-23), (3.710614e15, 1.258e-22)]),
    (34, 238, [(3.649888e15, 1.177e-22), (3.649888e15, 1.177e-22), (3.670398e15, 1.177e-22), (3.670398e15, 2.25e-22)]),
    (42, 237, [(3.625638e15, 2.725e-22), (3.625638e15, 2.725e-22), (3.646147e15, 2.725e-22), (3.646147e15, 3.614e-22)]),
    (49, 241, [(3.609899e15, 8.585e-22), (3.609899e15, 8.585e-22), (3.646727e15, 8.585e-22), (3.646727e15, 2.464e-22),
               (3.646727e15, 2.464e-22)]),
    (25, 66, [(8.992227e14, 1.9e-19), (8.992227e14, 1.9e-19), (9.0307e14, 1.9e-19), (9.0307e14, 1.82e-19)]),
]

# Other stated pairs: level, column, frequency (s-1), cross section (cm2).
PAIRS = [
    (0, 1, 3.604602e15, 3.816e-18), (0, 2, 3.658462e15, 3.546e-18), (0, 61, 3.973005e15, 4.152e-16),
    (0, 645, 5.559223e16, 7.07e-20), (0, 646, 5.671522e16, 6.659e-20), (0, 647, 5.786098e16, 6.271e-20),
    (0, 648, 5.90298e16, 5.906e-20),
    (24, 268, 3.694089e15, 2.067e-20), (24, 273, 3.695036e15, 1.943e-21),
    (46, 217, 7.469351e14, 3.607e-29), (47, 284, 3.664779e15, 1.611e-20), (50, 239, 3.595347e15, 2.177e-14),
    (47, 294, 4.06006e15, 1.19e-21), (47, 295, 4.200308e15, 9.199e-22), (47, 296, 4.397293e15, 7.086e-22),
    (47, 297, 4.677775e15, 5.409e-22), (47, 298, 5.064381e15, 4.107e-22), (47, 299, 5.600163e15, 3.071e-22),
    (47, 300, 6.32649e15, 2.239e-22), (47, 301, 6.631646e15, 1.987e-22), (47, 302, 7.551544e15, 1.431e-22),
    (47, 303, 8.609034e15, 1.03e-22),
]
# Stated frequencies and cross sections alone: level, column, value.
FREQUENCIES = [(0, 573, 1.317135e16)]
CROSS_SECTIONS = [(46, 216, 4.68e-23), (46, 218, 3.697e-23)]


@pytest.fixture(scope="module")
def o_i():
    return element.o_i.sigma_vs_nu_K()


def unit(value, digits=4):
    """One unit in the last of `digits` significant digits."""
    return 10.0 ** (math.floor(math.log10(float(f"{value:.{digits - 1}e}"))) - digits + 1)


def step_columns(nu):
    """First columns of the runs of repeated frequencies, grouped into flat steps."""
    equal = np.flatnonzero(np.diff(nu) == 0.0)
    return [c for c in equal if c - 1 not in equal and c - 2 not in equal and c - 3 not in equal]


def test_frame_and_widths(o_i):
    assert len(o_i) == 51
    for k, table in enumerate(o_i):
        assert table.shape == (2, LAYOUT[k][0]) and table.dtype == np.float64 and not table.flags.writeable, k
    widths = [table.shape[1] for table in o_i]
    assert sum(widths) == 29186 and sum(widths[k] for k in QUINTET_DATA) == 5359
    assert np.argmin(widths) == 5 and widths[5] == 178 and np.argmax(widths) == 23 and widths[23] == 962
    counts = {w: widths.count(w) for w in widths}
    assert len(counts) == 47 and sorted(w for w, n in counts.items() if n > 1) == [260, 261, 299, 948]
    assert max(widths[k] for k in QUINTET_DATA) == widths[36] == 329


@pytest.mark.parametrize("k", LAYOUT)
def test_end_pairs(o_i, k):
    N, nu_first, sigma_first, nu_last, sigma_last = LAYOUT[k][:5]
    assert tuple(o_i[k][:, 0]) == (nu_first, sigma_first) and tuple(o_i[k][:, -1]) == (nu_last, sigma_last)


@pytest.mark.parametrize("k, column, nu, sigma", PAIRS)
def test_stated_pairs(o_i, k, column, nu, sigma):
    assert tuple(o_i[k][:, column]) == (nu, sigma)


def test_stated_frequencies_and_cross_sections(o_i):
    for k, column, nu in FREQUENCIES:
        assert o_i[k][0, column] == nu
    for k, column, sigma in CROSS_SECTIONS:
        assert o_i[k][1, column] == sigma


@pytest.mark.parametrize("k", QUINTET_DATA)
def test_quintet_terms(o_i, k):
    nu, sigma = o_i[k]
    second, third, (column, largest, at), tail, smallest = QUINTET_DATA[k]
    assert [tuple(o_i[k][:, 1]), tuple(o_i[k][:, 2])] == [second, third]
    assert np.flatnonzero(sigma == sigma.max()).tolist() == [column] and (sigma[column], nu[column]) == (largest, at)
    assert 3.595347e15 <= at <= (3.64445e15 if k == 5 else 3.601881e15)
    if tail:
        assert tuple(o_i[k][:, tail[0]]) == tail[1:] and tail[0] == LAYOUT[k][0] - LAYOUT[k][5]
    else:
        assert LAYOUT[k][5] == 0
    where = np.flatnonzero(sigma == sigma.min()).tolist()
    assert len(where) == 1
    if smallest:
        assert (sigma[where[0]], nu[where[0]]) == smallest and 0 < where[0] < len(nu) - 1
    else:
        assert where == [len(nu) - 1]
    # The step, where there is one, lies just above the largest cross section.
    assert all(s > column for s in step_columns(nu))


@pytest.mark.parametrize("k", LAYOUT)
def test_flat_steps(o_i, k):
    nu, sigma = o_i[k]
    N, steps, doubled = LAYOUT[k][0], LAYOUT[k][6], LAYOUT[k][7]
    assert step_columns(nu) == steps
    widths = [4] * len(steps)
    if doubled:
        widths[-1] = 5
    for s, width in zip(steps, widths):
        a, b = nu[s], nu[s + 2]
        assert (nu[s + 1], sigma[s + 1]) == (a, sigma[s]) and b > a
        assert (nu[s + 3], sigma[s + 2]) == (b, sigma[s]) and sigma[s + 3] != sigma[s]
        if width == 5:
            assert tuple(o_i[k][:, s + 4]) == tuple(o_i[k][:, s + 3])
        assert nu[s - 1] < a and nu[s + width] > b
    # Row 0 rises strictly but inside the steps; the equal neighbours are 2 or 3 per step.
    equal = np.flatnonzero(np.diff(nu) == 0.0)
    assert np.all(np.diff(nu) >= 0.0)
    stated = 0 if k < 24 else (3 if k in (44, 47, 49) else 2) if k in QUINTETS else (14 if k == 25 else 15)
    assert len(equal) == 2 * len(steps) + doubled == stated


def test_step_counts_by_term(o_i):
    for k in range(24, 51):
        assert len(LAYOUT[k][6]) == (1 if k in QUINTETS else 7), k
    assert sum(len(LAYOUT[k][6]) for k in LAYOUT) == 111 and sum(LAYOUT[k][7] for k in LAYOUT) == 16
    assert [k for k in LAYOUT if LAYOUT[k][7]] == [27, 29, 31, 33, 35, 37, 39, 41, 43, 44, 45, 46, 47, 48, 49, 50]
    assert sum(np.count_nonzero(np.diff(table[0]) == 0.0) for table in o_i) == 238


@pytest.mark.parametrize("k, column, pairs", STEPS)
def test_stated_steps(o_i, k, column, pairs):
    assert [tuple(p) for p in o_i[k][:, column:column + len(pairs)].T] == pairs


def test_step_frequency_ranges(o_i):
    def frequencies(levels):
        return [f for k in levels for s in LAYOUT[k][6] for f in (o_i[k][0, s], o_i[k][0, s + 2])]
    triplet, quintet = frequencies(TRIPLETS), frequencies(QUINTETS)
    assert (min(triplet), max(triplet)) == (8.157388e14, 9.986712e15)
    assert (min(quintet), max(quintet)) == (3.609899e15, 3.710614e15)


@pytest.mark.parametrize("k", [k for k in LAYOUT if LAYOUT[k][5]])
def test_closing_tails(o_i, k):
    """From the tail's first pair (nu_a, sigma_a): nu grows by e^0.02 per column to within a relative
    2e-6, and sigma is sigma_a (nu_a / nu)^3 to within one unit of its fourth digit."""
    nu, sigma = o_i[k][:, LAYOUT[k][0] - LAYOUT[k][5]:]
    np.testing.assert_allclose(nu[1:] / nu[:-1], math.exp(0.02), rtol=2e-6, atol=0)
    law = sigma[0] * (nu[0] / nu) ** 3
    assert all(abs(s - v) <= unit(s) * (1 + 1e-9) for s, v in zip(sigma, law))


def test_tail_lengths():
    runs = [LAYOUT[k][5] for k in LAYOUT]
    assert sum(r > 0 for r in runs) == 45 and [k for k in LAYOUT if not runs[k]] == [32, 34, 40, 42, 47, 49]
    assert {runs[k] for k in [0, 1, 2] + TRIPLETS} <= {75, 76, 77}
    assert min(runs[k] for k in QUINTETS if runs[k]) == 4 and max(runs[k] for k in QUINTETS) == 77


def test_digits_and_signs(o_i):
    for k, (nu, sigma) in enumerate(o_i):
        assert np.all(np.isfinite(o_i[k])) and np.all(o_i[k] > 0.0), k
        assert all(float(f"{v:.6e}") == v for v in nu) and all(float(f"{v:.3e}") == v for v in sigma), k


def test_value_ranges(o_i):
    def extreme(row, find):
        values = [find(t[row]) for t in o_i]
        k = int(np.flatnonzero(np.array(values) == find(values))[0])
        return find(values), k, np.flatnonzero(o_i[k][row] == find(values)).tolist(), values.count(find(values))
    assert extreme(0, min) == (4.021235e13, 46, [0], 1) and extreme(0, max) == (6.022235e16, 0, [649], 1)
    assert extreme(1, min) == (3.607e-29, 46, [217], 1) and extreme(1, max) == (2.177e-14, 50, [239], 1)
    assert o_i[46][0, 0] < min(o_i[k][0, 0] for k in range(47, 51))


def test_group_bounds(o_i):
    def bounds(levels):
        widths = [o_i[k].shape[1] for k in levels]
        ends = [o_i[k][0, -1] for k in levels]
        return min(widths), max(widths), min(ends), max(ends)
    assert bounds([0, 1, 2]) == (392, 728, 5.531929e16, 6.022235e16)
    assert bounds(TRIPLETS) == (458, 962, 4.35836e16, 4.954809e16)
    assert bounds(QUINTETS) == (178, 411, 4.374264e15, 4.009793e16)


def test_quintet_tables_start_below_the_threshold(o_i):
    """h nu_0 is 0.75 to 0.95 of I - E_K (to the two digits stated), and one to four columns lie below."""
    E, I = element.o_i.E_K(), element.o_i.I()
    for k in QUINTET_DATA:
        threshold = (I - E[k]) / H_EV_S
        assert 0.75 <= round(o_i[k][0, 0] / threshold, 2) <= 0.95, k
        assert 1 <= np.count_nonzero(o_i[k][0] < threshold) <= 4, k


def test_first_frequency_against_threshold(o_i):
    E, I = element.o_i.E_K(), element.o_i.I()
    ratio = np.array([o_i[k][0, 0] for k in range(51)]) * H_EV_S / (I - E)
    assert [round(100 * (ratio[k] - 1), 1) for k in range(3)] == [-0.5, 26.7, 31.5] and round(100 * (1 - ratio[0]), 2) == 0.53
    assert np.argmax(ratio[3:]) == 0 and round(100 * (1 - ratio[3]), 1) == 4.8
    assert np.argmin(ratio[3:]) == 43 and round(100 * (1 - ratio[46]), 1) == 27.9


def test_levels_share_no_row(o_i):
    for a in range(51):
        for b in range(a):
            if o_i[a].shape == o_i[b].shape:
                assert not np.array_equal(o_i[a][0], o_i[b][0]) and not np.array_equal(o_i[a][1], o_i[b][1]), (a, b)


def test_calls_return_fresh_read_only_copies(o_i):
    with pytest.raises(ValueError):
        o_i[0][1, 0] = 1.0
    again = element.o_i.sigma_vs_nu_K()
    again[0] = None
    assert all(np.array_equal(a, b) for a, b in zip(element.o_i.sigma_vs_nu_K(), o_i))
    assert not any(np.shares_memory(a, b) for a, b in zip(element.o_i.sigma_vs_nu_K(), o_i))

