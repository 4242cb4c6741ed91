"""Fe I photoionization table, second block: the uniform mesh of every level, the stated pairs, smallest
values, runs of equal values, resonances, dips, bands and monotone stretches; Fe II and Fe III without
data. Modelled values are never asserted, only the laws that the data set is stated to follow."""

import numpy as np
import pytest

from korvane import element

STEP = 3.289797e12  # s-1, the mesh step: one thousandth of 3.289797e15 s-1
TOP = 3.32772e15  # s-1, no mesh point above it

# Construction order of the second block.
LEVELS = [102, 90, 92, 139, 94, 95, 40, 87, 84, 86, 97, 110, 53, 88, 122, 67, 101, 93, 124, 127,
          42, 52, 44, 58, 109, 39, 49, 61, 99, 132, 41, 71, 100, 121, 45, 68, 126, 46, 74, 48,
          104, 133, 143, 134, 137, 59, 69, 129, 60, 85, 116, 38, 79, 112, 113, 138,
          63, 118, 131, 156, 70, 103, 125, 146, 62, 145, 151, 114, 57, 106, 147, 128, 149, 91, 141, 119, 148, 117]

N = None  # a value the text leaves open at that column

# Stated columns (column, frequency, cross section), transcribed from the text; -1 is the last column.
PAIRS = {
    102: [(1, 3.69209e14, 3.23e-17), (2, 3.72499e14, 3.192e-17), (-1, 3.32674e15, 5.118e-18)],
    90: [(1, 3.74972e14, 2.932e-17), (2, 3.78262e14, 2.898e-17), (6, 3.91421e14, 2.774e-17),
         (7, 3.94711e14, 2.745e-17), (54, 5.49331e14, 1.872e-17), (55, 5.52621e14, 1.881e-17),
         (406, 1.70734e15, 2.313e-18), (600, 2.34556e15, 9.402e-16), (678, 2.60216e15, 3.654e-19),
         (898, 3.32592e15, 1.727e-18)],
    92: [(1, 3.78632e14, 2.838e-17), (2, 3.81922e14, 2.807e-17), (-2, 3.323e15, 1.36e-18),
         (-1, 3.32629e15, 2.524e-18)],
    139: [(1, 2.869e14, 2.447e-18), (2, 2.90189e14, 2.304e-18), (904, 3.25759e15, 1.733e-15),
          (-1, 3.32667e15, 1.355e-18)],
    94: [(1, 3.81733e14, 2.693e-17), (2, 3.85023e14, 2.664e-17), (-1, 3.3261e15, 2.072e-18)],
    40: [(1, 6.98477e14, 3.984e-19), (2, 7.01766e14, 3.951e-19), (6, N, 3.897e-19), (95, 1.00772e15, 4.046e-16),
         (96, 1.01101e15, 1.252e-15), (97, 1.0143e15, 2.91e-16), (120, 1.08996e15, 1.907e-20),
         (143, 1.16563e15, 8.802e-16), (311, 1.71831e15, 7.082e-16), (404, 2.02426e15, 4.077e-16),
         (366, 1.89925e15, 1.406e-17), (367, 1.90254e15, 1.406e-17), (714, 3.0441e15, 5.333e-18),
         (715, 3.04739e15, 4.943e-18), (716, 3.05068e15, 5.622e-18), (799, 3.32374e15, 2.998e-18),
         (800, 3.32702e15, 3.017e-18)],
    84: [(444, 1.89296e15, 8.342e-15)],
    110: [(877, 3.2117e15, 1.805e-18), (886, 3.24131e15, 1.805e-18)],
    127: [(16, 3.25308e14, 5.598e-22)],
    44: [(1, 4.76919e14, 2.25e-18), (2, 4.80209e14, 2.18e-18), (7, 4.96658e14, 1.519e-18),
         (8, 4.99948e14, 2.697e-17), (9, 5.03237e14, 4.511e-17), (108, 8.28927e14, 3.241e-16),
         (328, 1.55268e15, 7.816e-16), (341, 1.59545e15, 5.434e-17), (342, 1.59874e15, 4.173e-15),
         (343, 1.60203e15, 2.346e-17), (351, 1.62835e15, 3.664e-16), (626, 2.53304e15, 4.995e-18),
         (627, 2.53633e15, 4.943e-18), (628, 2.53962e15, 4.809e-18), (866, 3.32259e15, 1.571e-18),
         (867, 3.32588e15, 1.561e-18)],
    68: [(1, 4.09428e14, 3.201e-20), (2, 4.12718e14, 5.725e-20), (164, N, 2.016e-18),
         (165, 9.48955e14, 1.007e-14), (166, N, 8.741e-19), (-1, 3.32748e15, 2.001e-18)],
    48: [(1, 5.28434e14, 1.811e-24), (2, 5.31723e14, 2.179e-24), (17, 5.8107e14, 8.981e-26),
         (19, 5.8765e14, 3.421e-19), (327, 1.60091e15, 2.646e-15), (-1, 3.32476e15, 1.983e-18)],
    61: [(1, 4.32591e14, 1.786e-19), (2, 4.35881e14, 3.84e-19), (8, 4.5562e14, 1.055e-18),
         (14, 4.75358e14, 1.244e-19), (93, N, 1.749e-17), (109, 7.87889e14, 1.559e-16),
         (115, 8.07628e14, 9.03e-17), (116, 8.10918e14, 3.911e-15), (117, 8.14208e14, 4.185e-16),
         (118, 8.17497e14, 5.193e-16), (130, N, 4.399e-17), (165, N, 1.378e-16),
         (173, 9.98436e14, 1.518e-18), (174, 1.00173e15, 1.518e-18), (177, N, 3.547e-16), (184, N, 1.621e-17),
         (192, N, 1.617e-17), (199, 1.08397e15, 8.431e-16), (231, 1.18924e15, 1.293e-17),
         (232, 1.19253e15, 1.293e-17), (233, 1.19582e15, 1.293e-17), (234, 1.19911e15, 1.293e-17),
         (362, 1.62021e15, 4.822e-16), (452, 1.91629e15, 1.097e-16), (481, 2.01169e15, 1.344e-17),
         (482, 2.01498e15, 1.65e-17), (483, 2.01827e15, 1.01e-17), (492, N, 1e-17), (520, 2.14e15, N),
         (850, N, 9.355e-18), (880, 3.32432e15, 2.276e-18), (881, 3.32761e15, 2.255e-18)],
    41: [(1, 5.99876e14, 7.57e-19), (2, 6.03165e14, 7.546e-19), (6, N, 1.732e-19), (309, 1.61313e15, 9.27e-17),
         (-1, 3.32712e15, 1.672e-18)],
    71: [(1, 4.41168e14, 5.481e-19), (2, 4.44458e14, 4.929e-19), (115, N, 7.262e-17),
         (116, 8.19494e14, 1.991e-15), (117, N, 5.509e-16), (-1, 3.32632e15, 2.156e-18)],
    100: [(1, 3.44515e14, 3.873e-18), (2, 3.47805e14, 6.12e-18), (370, 1.55845e15, 4.741e-16),
          (-1, 3.32507e15, 2.785e-18)],
    121: [(1, 2.64897e14, 3.983e-18), (2, 2.68187e14, 6.307e-18), (378, 1.50515e15, 1.399e-16),
          (-1, 3.3277e15, 1.971e-18)],
    45: [(1, 5.25275e14, 8.87e-20), (2, 5.28565e14, 2.133e-20), (164, N, 5.707e-18),
         (165, 1.0648e15, 1.098e-15), (166, N, 4.793e-19), (-1, 3.32489e15, 1.756e-18)],
    126: [(1, 2.64729e14, 6.174e-20), (2, 2.68019e14, 1.314e-18), (19, N, 1.665e-17),
          (386, 1.5313e15, 1.349e-16), (-1, 3.32753e15, 4.196e-19)],
    46: [(1, 5.23054e14, 2.943e-22), (2, 5.26344e14, 1.925e-22), (326, N, 6.084e-17),
         (327, 1.59553e15, 2.591e-15), (328, N, 7.907e-17), (-1, 3.32596e15, 2.124e-18)],
    74: [(1, 3.36788e14, 1.403e-22), (2, 3.40078e14, 1.243e-22), (141, 7.9736e14, 4.612e-15),
         (-1, 3.32721e15, 2.119e-17)],
    104: [(1, 4.02752e14, 7.264e-19), (2, 4.06042e14, 9.356e-19), (324, 1.46536e15, 1.558e-15),
          (-1, 3.32738e15, 1.557e-18)],
    133: [(1, 3.38224e14, 1.17e-17), (2, 3.41513e14, 1.121e-17), (382, 1.59164e15, 1.169e-16),
          (-1, 3.32536e15, 1.948e-19)],
    143: [(1, 3.06889e14, 2.756e-18), (2, 3.10179e14, 2.729e-18), (73, N, 1.583e-19),
          (74, 5.47044e14, 4.969e-17), (75, N, 1.582e-19), (-1, 3.32692e15, 7.839e-19)],
    134: [(1, 2.05147e14, 5.892e-17), (2, 2.08437e14, 5.435e-17), (412, 1.55725e15, 9.491e-17),
          (950, 3.32716e15, 7.463e-19)],
    69: [(130, 8.19479e14, 4.137e-15)],
    129: [(12, 2.45688e14, 1.207e-20)],
    116: [(37, N, 5.184e-18), (38, 3.39267e14, 4.141e-15), (39, N, 2.6e-19)],
    138: [(913, 3.32523e15, 3.818e-18)],
    103: [(1, 3.77409e14, 1.781e-18), (2, 3.80698e14, 1.756e-18), (-1, 3.32507e15, 5.92e-18)],
    125: [(1, 3.39613e14, 2.368e-17), (2, 3.42903e14, 2.315e-17), (-1, 3.32675e15, 6.985e-19)],
    146: [(1, 2.87557e14, 9.148e-20), (2, 2.90847e14, 9.096e-20), (-1, 3.32733e15, 4.766e-18)],
    62: [(1, 4.23844e14, 1.101e-20), (2, 4.27134e14, 1.162e-20), (-1, 3.32544e15, 3.833e-18)],
    145: [(1, 3.05828e14, 1.428e-20), (2, 3.09118e14, 1.419e-20), (-1, 3.32586e15, 4.189e-18)],
    151: [(1, 2.1914e14, 1.759e-19), (2, 2.22429e14, 1.569e-19), (-1, 3.32471e15, 4.934e-18)],
    114: [(1, 2.10134e14, 9.248e-18), (2, 2.13424e14, 7.894e-18), (-1, 3.32557e15, 2.099e-18)],
    57: [(1, 4.86772e14, 4.052e-20), (2, 4.90062e14, 4.193e-20), (-1, 3.32587e15, 6.67e-18)],
    106: [(1, 8.19401e14, 3.459e-19), (2, 8.22691e14, 2.034e-19), (3, 8.25981e14, 2.041e-18),
          (-1, 3.32623e15, 7.781e-18)],
    147: [(1, 6.84969e14, 4.416e-19), (2, 6.88259e14, 4.559e-19), (4, N, 3.819e-19), (5, N, 3.828e-18),
          (-1, 3.32668e15, 9.56e-18)],
    128: [(1, 7.4289e14, 8.79e-19), (2, 7.46179e14, 7.551e-19), (-1, 3.32538e15, 7.825e-18)],
    149: [(1, 6.16535e14, 8.901e-19), (2, 6.19825e14, 7.827e-19), (-1, 3.32733e15, 2.21e-18)],
    91: [(1, 8.32693e14, 2.641e-17), (2, 8.35983e14, 3.522e-18), (3, N, 2.386e-17), (4, N, 1.889e-17),
         (5, N, 6.601e-17), (-1, 3.32636e15, 1.077e-17)],
    141: [(1, 7.17835e14, 3.162e-19), (2, 7.21125e14, 4.975e-19), (15, 7.63892e14, 1.084e-15),
          (89, 1.00734e15, 3.119e-19), (793, 3.32335e15, 5.537e-18), (794, 3.32664e15, 5.486e-18)],
    119: [(227, 1.48051e15, 3.681e-16), (-1, 3.32609e15, 4.2e-18)],
    148: [(125, 1.05974e15, 2.38e-15), (-1, 3.32641e15, 5.131e-18)],
    117: [(226, 1.57242e15, 3.561e-16), (-1, 3.32588e15, 8.034e-18)],
}

# Stated pairs whose column the mesh gives (frequency, cross section).
AT = {
    102: [(5.50148e14, 7.148e-17), (2.4681e15, 2.917e-19), (3.24449e15, 1.669e-15)],
    90: [(2.34556e15, 9.402e-16)],
    92: [(2.60911e15, 2.764e-19)],
    139: [(4.64549e14, 4.246e-19), (4.67838e14, 5.172e-18), (1.6719e15, 5.783e-20)],
    94: [(2.6155e15, 1.824e-19)],
    121: [(3.30467e15, 8.388e-19), (3.32441e15, 2.597e-18)],
    74: [(1.56059e15, 2.908e-15), (3.31734e15, 1.568e-17)],
    104: [(1.4193e15, 8.17e-16), (1.49168e15, 7.066e-16)],
    134: [(2.28176e14, 3.223e-17)],
    103: [(7.35996e14, 2.737e-19)],
    146: [(4.55336e14, 4.426e-20)],
    62: [(7.23216e14, 1.46e-21)],
    145: [(3.48596e14, 1.311e-20)],
    151: [(2.88225e14, 3.472e-20)],
    114: [(2.7922e14, 6.64e-21)],
    57: [(8.61809e14, 8.179e-21)],
    147: [(8.00112e14, 1.167e-19)],
    128: [(7.49469e14, 5.361e-19)],
    149: [(7.41547e14, 2.294e-19)],
    91: [(9.11648e14, 2.757e-19)],
}

# Each level's smallest cross section, where stated (it stands in one column).
SMALLEST = {102: 2.917e-19, 90: 3.654e-19, 92: 2.764e-19, 139: 5.783e-20, 94: 1.824e-19, 127: 5.598e-22,
            40: 1.907e-20, 44: 1.519e-18, 61: 1.244e-19, 41: 1.732e-19, 71: 2.353e-19, 100: 1.465e-18,
            121: 7.663e-19, 45: 2.133e-20, 68: 7.117e-22, 126: 1.218e-20, 46: 1.267e-22, 74: 1.243e-22,
            48: 8.981e-26, 104: 2.625e-19, 133: 1.287e-19, 143: 8.698e-20, 134: 4.298e-19, 129: 1.207e-20,
            103: 2.737e-19, 125: 6.985e-19, 146: 4.426e-20, 62: 1.46e-21, 145: 1.311e-20, 151: 3.472e-20,
            114: 6.64e-21, 57: 8.179e-21, 106: 2.034e-19, 147: 1.167e-19, 128: 5.361e-19, 149: 2.294e-19,
            91: 2.757e-19, 141: 3.119e-19}

# Runs of equal neighbouring cross sections, exactly as long as stated: level, first and last column, value.
RUNS = [(110, 877, 886, 1.805e-18), (90, 439, 440, 2.051e-18), (90, 456, 460, 1.928e-18),
        (90, 468, 469, 1.902e-18), (90, 475, 477, 1.909e-18), (49, 259, 262, 1.162e-17),
        (40, 366, 367, 1.406e-17), (40, 437, 438, 1.041e-17), (40, 702, 703, 5.139e-18),
        (44, 88, 89, 4.222e-18), (61, 173, 174, 1.518e-18), (61, 231, 234, 1.293e-17),
        (61, 235, 236, 1.291e-17), (61, 238, 240, 1.289e-17), (61, 554, 555, 1.021e-17),
        (134, 538, 541, 1.256e-17), (69, 277, 280, 1.049e-17), (69, 283, 286, 1.043e-17)]

# Stretches that fall (or rise) at every column: level, first and last column, direction.
MONOTONE = [(90, 0, 54, -1), (40, 0, 6, -1), (61, 850, 881, -1), (134, 0, 8, -1), (46, 739, 853, -1),
            (48, 716, 851, -1), (121, 925, 931, 1), (74, 907, 910, 1)]

# Bands that every value of a frequency range keeps: level, lowest and highest frequency, bounds.
BANDS = [(k, 1.5e15, 2.0e15, 1.898e-18, 3.506e-18) for k in (102, 90, 92, 94)] + [
    (139, 4.67839e14 + STEP, 1.9e15, 5.783e-20, 2.57e-18),
    (41, 126, 332, 2.009e-17, 1e-16 - 1e-31),  # by column
    (41, 0.0, 4e15, 0.0, 1e-16 - 1e-31),
    (133, 1.09159e15, 1.31858e15, 1.287e-19, 4.949e-19),
    (48, 0.0, 5.84e14, 8.981e-26, 2.103e-23),  # the first 19 columns
    (126, 0.0, 3.2e14, 1.218e-20, 5.267e-18),  # the first 19 columns
    (100, 0.0, 6.07e14, 0.0, 1e-16), (100, 1.621e15, 4e15, 0.0, 1e-16),
]


@pytest.fixture(scope="module")
def table():
    return element.fe_i.sigma_vs_nu_K()


def rounded(value, digits):
    return float(f"{value:.{digits - 1}e}")


def column(nu, first):
    return round((nu - first) / STEP)


@pytest.mark.parametrize("k", LEVELS)
def test_mesh(table, k):
    """Every frequency lies within one unit of its sixth digit of the first frequency plus its steps,
    rounded to six digits; the mesh holds every such point up to 3.32772e15 s-1."""
    nu = table[k][0]
    mesh = [rounded(nu[0] + j * STEP, 6) for j in range(len(nu))]
    unit = np.where(np.asarray(mesh) < 1e15, 1e9, 1e10)
    assert np.all(np.abs(nu - mesh) <= unit * (1 + 1e-9))
    assert len(nu) == int((TOP - nu[0]) // STEP) + 1 and nu[-1] <= TOP
    assert np.all(np.diff(nu) >= 3.28e12) and np.all(np.diff(nu) <= 3.3e12)


@pytest.mark.parametrize("k", sorted(PAIRS))
def test_stated_pairs(table, k):
    nu, sigma = table[k]
    for j, f, s in PAIRS[k]:
        assert f is None or nu[j] == f, (k, j)
        assert s is None or sigma[j] == s, (k, j)


@pytest.mark.parametrize("k", sorted(AT))
def test_stated_pairs_on_the_mesh(table, k):
    nu, sigma = table[k]
    for f, s in AT[k]:
        j = column(f, nu[0])
        assert (nu[j], sigma[j]) == (f, s)


@pytest.mark.parametrize("k", sorted(SMALLEST))
def test_smallest(table, k):
    sigma = table[k][1]
    assert sigma.min() == SMALLEST[k] and np.count_nonzero(sigma == SMALLEST[k]) == 1


@pytest.mark.parametrize("k, first, last, value", RUNS)
def test_runs(table, k, first, last, value):
    sigma = table[k][1]
    assert np.all(sigma[first:last + 1] == value)
    assert sigma[first - 1] != value and sigma[last + 1] != value
    assert len(set(table[k][0][first:last + 1])) == last - first + 1


@pytest.mark.parametrize("k", (87, 112, 90, 61, 40, 44))
def test_equal_neighbours_only_in_stated_runs(table, k):
    sigma = table[k][1]
    pairs = [j for j in range(1, len(sigma)) if sigma[j] == sigma[j - 1]]
    assert pairs == [j for kk, first, last, _ in RUNS if kk == k for j in range(first + 1, last + 1)]


@pytest.mark.parametrize("k, first, last, direction", MONOTONE)
def test_monotone(table, k, first, last, direction):
    assert np.all(direction * np.diff(table[k][1][first:last + 1]) > 0)


@pytest.mark.parametrize("k, lo_nu, hi_nu, lo, hi", BANDS)
def test_bands(table, k, lo_nu, hi_nu, lo, hi):
    nu, sigma = table[k]
    if isinstance(lo_nu, int):  # a range of columns
        lo_nu, hi_nu = nu[lo_nu], nu[hi_nu]
    inside = sigma[(nu >= lo_nu) & (nu <= hi_nu)]
    assert inside.size and inside.min() >= lo and inside.max() <= hi


@pytest.mark.parametrize(
    "k, at, ratio",
    [(102, 3.24449e15, 19), (102, 5.50148e14, 2), (139, 4.67838e14, 4), (40, 96, 3), (44, 342, 76), (61, 116, 9),
     (61, 482, 1.2), (68, 165, 1000), (143, 74, 313), (116, 38, 798), (45, 165, 192), (71, 116, 3.6),
     (104, 1.4193e15, 10), (104, 1.46536e15, 10), (104, 1.49168e15, 10), (74, 1.56059e15, 10), (41, 6, -2)],
)
def test_single_column_features(table, k, at, ratio):
    """A stated resonance stands in one column, at least the stated factor above both neighbours (a dip,
    negative factor, as far below)."""
    nu, s = table[k]
    j = at if isinstance(at, int) else column(at, nu[0])
    if ratio > 0:
        assert s[j] > ratio * max(s[j - 1], s[j + 1])
    else:
        assert s[j] * -ratio < min(s[j - 1], s[j + 1])


@pytest.mark.parametrize(
    "j, levels",
    [(93, (42, 44, 58, 109, 49, 61)), (165, (61, 71, 45, 68, 126, 46, 74, 48)),
     (47, (59, 69, 60, 85, 116, 79, 112, 138)), (92, (59, 69, 60, 85, 112, 138)), (130, (69,))],
)
def test_recurring_peaks(table, j, levels):
    """Narrow single-column peaks, more than ten times both neighbours, at the same column of several levels."""
    for k in levels:
        s = table[k][1]
        assert s[j] > 10 * max(s[j - 1], s[j + 1]), k


@pytest.mark.parametrize(
    "k, top",
    [(40, (1.252e-15, 8.802e-16, 7.082e-16, 4.077e-16)), (44, (4.173e-15, 7.816e-16, 3.664e-16, 3.241e-16))],
)
def test_highest_local_maxima(table, k, top):
    s = table[k][1]
    inner = np.flatnonzero((s[1:-1] > s[:-2]) & (s[1:-1] >= s[2:])) + 1
    assert tuple(sorted(s[inner])[::-1][:4]) == top


def test_level_61_resonances(table):
    s = table[61][1]
    above = [j for j in range(len(s)) if s[j] >= 1e-16]
    expected = [109, 110, *range(116, 121), 165, 177, 199, 335, 336, *range(342, 352), *range(358, 363), 452]
    assert above == expected
    assert tuple(sorted(s)[::-1][:4]) == (3.911e-15, 8.431e-16, 5.193e-16, 4.822e-16)
    for j in (8, 93, 116, 130, 165, 177, 184, 192, 199):
        assert s[j] > 5 * max(s[j - 1], s[j + 1]), j


def test_stated_counts_above(table):
    """K 100: 16 columns above 1e-16 cm2, from 6.07699e14 to 1.62096e15 s-1; K 45: 14 neighbouring columns
    above 1e-16 from 1.53195e15 to 1.57472e15 s-1; K 68: the next largest value is 7.091e-16."""
    nu, s = table[100]
    assert np.count_nonzero(s > 1e-16) == 16
    assert nu[s > 1e-16].min() == 6.07699e14 and nu[s > 1e-16].max() == 1.62096e15
    nu, s = table[45]
    j = column(1.53195e15, nu[0])
    assert (nu[j], nu[j + 13]) == (1.53195e15, 1.57472e15)
    assert np.all(s[j:j + 14] > 1e-16) and s[j - 1] <= 1e-16 and s[j + 14] <= 1e-16
    assert sorted(table[68][1])[-2] == 7.091e-16


@pytest.mark.parametrize(
    "a, b, nu_a, nu_b, count, values",
    [(102, 92, 7.27797e14, 6.87873e14, 9, (1.304e-17, 1.221e-17)),
     (69, 74, 3.29999e15, 2.84361e15, 4, (4.494e-18, 4.45e-18, 4.407e-18, 4.366e-18))],
)
def test_shared_runs(table, a, b, nu_a, nu_b, count, values):
    """The same consecutive cross sections stand in two levels at different frequencies."""
    ja, jb = column(nu_a, table[a][0][0]), column(nu_b, table[b][0][0])
    assert table[a][0][ja] == nu_a and table[b][0][jb] == nu_b
    run_a, run_b = table[a][1][ja:ja + count], table[b][1][jb:jb + count]
    assert np.array_equal(run_a, run_b)
    assert (run_a[0], run_a[-1]) == (values[0], values[-1]) and (len(values) == 2 or tuple(run_a) == values)
    assert np.all(np.diff(run_a) < 0)


def test_first_six_of_level_91(table):
    assert tuple(table[91][1][:6]) == (9.494e-18, 2.641e-17, 3.522e-18, 2.386e-17, 1.889e-17, 6.601e-17)


@pytest.mark.parametrize("ion, name", [(element.fe_ii, "Fe II"), (element.fe_iii, "Fe III")])
def test_ions_without_data(ion, name):
    first, again = ion.sigma_vs_nu_K(), ion.sigma_vs_nu_K()
    assert isinstance(first, list) and len(first) == 1
    assert first[0].shape == (2, 0) and first[0].dtype == np.float64
    assert first is not again and first[0] is not again[0]
    assert ion.sigma_vs_nu_K.__doc__.split("\n\n", 1)[1].startswith(
        f"{name} photoionization cross sections.\n\n- Axis 0: Initial term (i-index).\n"
        "- Axis 1: Bivariate data (row)\n  - Row 0: Frequency in s-1.\n  - Row 1: Cross section in cm2.\n"
        "- Axis 2: Bivariate pair index (column).\n"
    )
    assert "[2, 0]" in ion.sigma_vs_nu_K.__doc__.split("\n", 1)[0]


@pytest.mark.parametrize("k, j, step", [(90, 190, None), (40, 92, 3.292e12), (44, 160, 3.293e12), (61, 173, 3.294e12)])
def test_crossing_1e15(table, k, j, step):
    """Where a row passes 1e15 s-1, and the stored step there."""
    nu = table[k][0]
    assert nu[j] < 1e15 <= nu[j + 1]
    assert step is None or rounded(nu[j + 1] - nu[j], 4) == step


def test_shared_grid_of_levels_38_and_79(table):
    """From column 77 of level 79 on, its frequencies and those of level 38 agree but where level 38's is one
    unit of the sixth digit lower."""
    a, b = table[38][0], table[79][0][77:]
    assert len(a) == len(b) == 796
    differ = a != b
    assert np.count_nonzero(~differ) > 700
    assert np.all(np.isclose(b[differ] - a[differ], np.where(a[differ] < 1e15, 1e9, 1e10), rtol=1e-6, atol=0))


def test_levels_40_and_44_share_no_frequency(table):
    assert not set(table[40][0]) & set(table[44][0])


@pytest.mark.parametrize("k, electronvolts", [(141, 1.85), (119, 1.74), (148, 1.71), (117, 2.11)])
def test_closing_levels_above_threshold(table, k, electronvolts):
    """The first photon energy of each closing level lies the stated distance above I - E_K (two digits)."""
    above = table[k][0][0] * 4.135667696e-15 - (element.fe_i.I() - element.fe_i.E_K()[k])
    assert round(above, 2) == electronvolts


def test_level_90_threshold_between_columns_6_and_7(table):
    threshold = (element.fe_i.I() - element.fe_i.E_K()[90]) / 4.135667696e-15
    assert table[90][0][6] < threshold < table[90][0][7]


@pytest.mark.parametrize("k", (102, 90, 92, 94))
def test_dense_resonances_of_the_4d_septets(table, k):
    """From about 2.1e15 s-1 to the end 11 to 18 local maxima of at least 1e-16 cm2, holding the row's
    largest and smallest values."""
    nu, s = table[k]
    inner = np.flatnonzero((s[1:-1] > s[:-2]) & (s[1:-1] > s[2:])) + 1
    high = inner[(s[inner] >= 1e-16) & (nu[inner] >= 2.05e15)]
    assert 11 <= len(high) <= 18
    assert nu[np.argmax(s)] >= 2.1e15 and nu[np.argmin(s)] >= 2.1e15


@pytest.mark.parametrize("k", (103, 125, 146, 62, 145, 151, 114, 57, 106, 147, 128, 149, 91, 141))
def test_largest_from_1_3e15_to_2e15(table, k):
    nu, s = table[k]
    window = (nu >= 1.3e15) & (nu <= 2e15)
    assert 1.43898e15 <= nu[window][np.argmax(s[window])] <= 1.62388e15


def test_fe_ii_list_is_shorter_than_its_levels():
    """One entry although Fe II has 89 levels; Fe III's one entry stands for its single level."""
    assert len(element.fe_ii.E_K()) == 89 and len(element.fe_ii.sigma_vs_nu_K()) == 1
    assert len(element.fe_iii.E_K()) == 1 and len(element.fe_iii.sigma_vs_nu_K()) == 1


@pytest.mark.parametrize("k", [42, 52, 44, 58, 109, 39, 49, 61, 99, 132, 41, 71, 100, 121, 45, 68, 126, 46, 74, 48,
                               104, 133, 143, 134])
def test_at_most_four_equal_in_a_row(table, k):
    s = table[k][1]
    longest = run = 1
    for j in range(1, len(s)):
        run = run + 1 if s[j] == s[j - 1] else 1
        longest = max(longest, run)
    assert longest <= 4


def test_level_100_mostly_low(table):
    """Nine values in ten of level 100 lie from 1.465e-18 to 1.93e-17 cm2."""
    s = table[100][1]
    assert np.count_nonzero((s >= 1.465e-18) & (s <= 1.93e-17)) >= 0.9 * len(s)


@pytest.mark.parametrize("k", (102, 90, 92, 139, 94, 40, 44, 61))
def test_stored_steps(table, k):
    """Stored steps are 3.289e12 or 3.29e12 s-1 below 1e15 s-1 and 3.28e12, 3.29e12 or 3.3e12 s-1 above."""
    nu = table[k][0]
    steps = {rounded(b - a, 4) for a, b in zip(nu[:-1], nu[1:]) if b < 1e15}
    assert steps <= {3.289e12, 3.29e12}
    steps = {rounded(b - a, 3) for a, b in zip(nu[:-1], nu[1:]) if a >= 1e15}
    assert steps <= {3.28e12, 3.29e12, 3.3e12}
