"""C I photoionization tables of levels 0 to 75: widths, end pairs, stated pairs, shared tables, the
laws of the geometric heads, peaks and threshold ends, and the thresholds (I - E_K)/h of the level
energies against each table's lowest frequency. Every value asserted is stated for these tables; the
modelled columns are checked only against the laws and bounds the data set is stated to follow."""

import math

import numpy as np
import pytest

from korvane import element

H_EV_S = 4.135667696e-15  # Planck's constant as the threshold statements use it, eV s
E02 = math.exp(0.02)

# By the lowest level of each table: columns, geometric head (None where not stated), first and last
# frequency (s-1), first and last cross section (cm2), largest cross section and its frequency.
TABLES = {
    0: (555, None, 3.28978e17, 2.76836e15, 1.73e-20, 1.78e-17, None),
    3: (523, None, 4.0911e16, 2.44577e15, 3.93e-20, 1.24e-17, None),
    4: (540, None, 3.69093e16, 2.07578e15, 4.92e-20, 1.44e-17, None),
    5: (129, None, 3.26718e16, 2.44693e16, 7.89e-20, 6.47e-23, None),
    6: (1210, None, 3.02605e16, 9.58855e14, 3.57e-20, 4.85e-19, None),
    9: (1118, None, 2.96704e16, 9.06588e14, 4.43e-20, 1.81e-18, None),
    10: (721, 78, 2.97399e16, 8.4725e14, 7.91e-20, 1.35e-18, (9.88e-16, 2.92314e15)),
    11: (1041, 76, 3.0037e16, 6.95104e14, 4.1e-20, 5.01e-18, (4.16e-16, 4.52106e15)),
    12: (1248, 77, 2.83266e16, 6.83252e14, 3.69e-20, 2.49e-18, (1.31e-15, 3.36366e15)),
    15: (1002, 74, 2.78955e16, 6.47129e14, 4.41e-20, 2.15e-18, (9.47e-16, 3.35532e15)),
    16: (1238, 69, 2.88761e16, 6.06549e14, 3.92e-20, 3.31e-18, (6.64e-16, 3.30326e15)),
    19: (1103, 74, 2.82803e16, 5.60637e14, 3.32e-20, 5.05e-18, (2.53e-16, 2.21249e15)),
    20: (980, 77, 2.7596e16, 5.07148e14, 2.81e-20, 5.99e-18, (2.82e-16, 2.24042e15)),
    21: (902, 78, 2.80594e16, 4.86973e14, 6.98e-20, 6.72e-18, (1.67e-16, 2.39966e15)),
    22: (1031, 78, 2.68491e16, 4.03369e14, 6.86e-21, 2.91e-17, (1.67e-15, 3.39073e15)),
    23: (1192, 78, 2.67698e16, 3.86366e14, 3.31e-21, 3.88e-18, (1.54e-15, 3.37915e15)),
    26: (1009, 78, 2.60156e16, 3.84222e14, 1.01e-21, 2.49e-17, (5.97e-16, 3.37701e15)),
    29: (1064, 78, 2.59971e16, 3.80261e14, 1.48e-21, 2.14e-17, (6.29e-16, 3.37836e15)),
    32: (1138, 78, 2.74861e16, 3.80374e14, 4.45e-21, 6.45e-18, (1.06e-15, 2.96003e15)),
    33: (1108, 78, 2.59633e16, 3.73012e14, 2.57e-21, 2.13e-17, (7.06e-16, 3.38642e15)),
    34: (1215, 78, 2.59265e16, 3.65135e14, 1.11e-21, 1.62e-17, (1.52e-15, 2.27647e15)),
    35: (1136, 78, 2.73563e16, 3.5256e14, 9.42e-21, 1.07e-17, (7.52e-16, 3.35587e15)),
    38: (1189, 78, 2.79257e16, 3.15078e14, 4.25e-21, 7.51e-18, (4.06e-16, 2.97437e15)),
    39: (1271, 77, 2.66115e16, 3.08123e14, 4.48e-21, 5.17e-18, (2.93e-15, 3.37835e15)),
    42: (1140, 75, 2.55314e16, 2.99793e14, 5.89e-21, 5.29e-18, (3.24e-15, 3.37758e15)),
    43: (1289, None, 2.53016e16, 2.92991e14, 6.03e-21, 4.81e-18, (1.56e-15, 3.36322e15)),
    46: (1163, None, 2.75435e16, 2.79174e14, 6.04e-21, 5.19e-18, (5.44e-16, 2.25708e15)),
    47: (1054, None, 2.64064e16, 2.46984e14, 6.92e-21, 4.78e-18, (4.41e-16, 3.36876e15)),
    48: (1195, None, 2.6015e16, 2.2456e14, 3.81e-21, 4.64e-17, (8.42e-16, 3.38705e15)),
    49: (1257, None, 2.59657e16, 2.1398e14, 8.9e-22, 5.35e-18, (4.05e-15, 2.27356e15)),
    52: (1044, None, 2.52271e16, 2.15185e14, 4.74e-22, 4.36e-17, (1.36e-15, 3.37993e15)),
    55: (1201, None, 2.5213e16, 2.12157e14, 5.2e-22, 4.06e-17, (1.05e-15, 2.27174e15)),
    58: (1285, None, 2.59538e16, 2.11431e14, 1.44e-21, 1.74e-17, (1.77e-15, 3.38699e15)),
    60: (1111, None, 2.51987e16, 2.09101e14, 1.2e-21, 4.03e-17, (1.21e-15, 3.38466e15)),
    62: (1252, None, 2.51815e16, 2.05422e14, 6.2e-22, 2.62e-17, (2.44e-15, 3.38098e15)),
    64: (1265, None, 2.59198e16, 2.04152e14, 1.45e-21, 3.02e-17, (1.98e-15, 3.37549e15)),
    67: (1271, None, 2.65609e16, 1.82035e14, 1.53e-21, 1.21e-17, (5.64e-16, 3.39213e15)),
    68: (1291, None, 2.60216e16, 1.79123e14, 1.6e-21, 9.84e-18, (7.55e-15, 3.38102e15)),
    70: (1221, None, 2.74914e16, 1.75654e14, 2.11e-21, 1.05e-17, (5.78e-15, 3.3809e15)),
    72: (1331, None, 2.47628e16, 1.72763e14, 2.31e-21, 8.43e-18, (4.06e-15, 3.37466e15)),
    73: (1181, None, 2.70481e16, 1.66404e14, 2.35e-21, 6.52e-18, (1.66e-15, 2.26742e15)),
    74: (1103, None, 2.61321e16, 1.59188e14, 2.94e-21, 4.25e-18, (9.45e-16, 3.37694e15)),
    75: (1252, None, 2.56309e16, 1.42218e14, 2.25e-21, 5.84e-17, (3.22e-15, 3.38602e15)),
}
SHARED = [[0, 1, 2], [6, 7, 8], [12, 13, 14], [16, 17, 18], [23, 24, 25], [26, 27, 28], [29, 30, 31],
          [35, 36, 37], [39, 40, 41], [43, 44, 45], [52, 53, 54], [55, 56, 57], [64, 65, 66], [68, 69, 71]]
GROUP = {k: group for group in SHARED for k in group}
GROUP.update({k: [k] for k in TABLES if k not in GROUP})
EMPTY = [50, 51, 59, 61, 63]
FILLED = sorted(GROUP)
TERMS = sorted(TABLES)
SEAM_1_0059 = [26, 29, 33, 34]  # tables of levels 26-31, 33 and 34: one step of 1.0059 into the fine grid

# Stated pairs: (level, column, frequency, cross section); None where only the other is stated.
PAIRS = [
    (0, 12, 7.29768e16, 9.3e-19), (0, 13, 7.29768e16, 9.3e-19), (0, 21, 7.23073e16, 3.33e-19),
    (0, 22, 7.23073e16, 1.45e-19), (5, 127, 3.02514e15, 1.95e-17), (5, 128, 2.44693e16, 6.47e-23),
    (10, 0, 2.97399e16, 7.91e-20), (10, 1, 2.9151e16, 8.4e-20), (10, 2, 2.85738e16, 8.92e-20),
    (10, 3, 2.8008e16, 9.47e-20), (10, 76, 6.50448e15, 7.56e-18), (10, 77, 6.37568e15, 8.03e-18),
    (10, 78, 6.02008e15, 8.38e-18), (10, 79, 6.01816e15, 8.49e-18), (10, 80, 6.01766e15, 8.59e-18),
    (10, 81, 6.01749e15, 8.43e-18), (10, 717, 1.07686e15, 1.93e-18), (10, 718, 1.02898e15, 1.7e-18),
    (10, 719, 9.50679e14, 1.5e-18), (10, 720, 8.4725e14, 1.35e-18),
    (26, 665, 3.40253e15, 3.99e-17), (26, 666, 3.39763e15, 7.69e-17), (26, 667, 3.39263e15, 2.8e-16),
    (26, 668, 3.38753e15, 3.95e-16), (26, 669, 3.38232e15, 2.27e-16), (26, 670, 3.37701e15, 5.97e-16),
    (26, 671, 3.37158e15, 4.58e-16), (26, 672, 3.36604e15, 1.33e-16), (26, 673, 3.36039e15, 5.63e-17),
    (38, 1, 2.73727e16, 4.51e-21), (38, 77, 5.98675e15, 4.31e-19), (38, 78, 5.66765e15, 4.51e-19),
    (38, 926, 2.97805e15, 1.86e-16), (38, 927, 2.97437e15, 4.06e-16), (38, 928, 2.97063e15, 9.11e-17),
    (38, 1158, 1.74113e15, 5.91e-19), (38, 1159, 1.17672e15, 6.49e-19), (38, 1187, 3.4518e14, 6.42e-18),
    (39, 1, 2.60845e16, 4.75e-21), (39, 2, 2.5568e16, 5.05e-21), (39, 3, 2.50617e16, 5.36e-21),
    (39, 4, 2.45655e16, 5.69e-21), (39, 76, 5.82024e15, 4.28e-19), (39, 77, 5.6607e15, 4.49e-19),
    (39, 78, 5.46825e15, 4.55e-19), (39, 562, 3.78083e15, 3.8e-17), (39, 859, 3.38591e15, 8.15e-16),
    (39, 860, 3.38216e15, 3.14e-16), (39, 861, 3.37835e15, 2.93e-15), (39, 862, 3.37446e15, 1.27e-16),
    (39, 984, 2.9711e15, 4.47e-16), (39, 1169, 2.27875e15, 5.33e-17), (39, 1260, 9.34873e14, 1.09e-18),
    (39, 1261, 7.19035e14, 1.22e-18), (39, 1264, 4.73549e14, None), (39, 1265, 4.48353e14, None),
    (39, 1266, 4.22267e14, 2.07e-18), (39, 1267, 3.95247e14, 2.41e-18), (39, 1268, 3.67249e14, 2.93e-18),
    (39, 1269, 3.38225e14, 3.77e-18),
    (42, 1, 2.50258e16, 6.26e-21), (42, 2, 2.45303e16, 6.64e-21), (42, 3, 2.40446e16, 7.05e-21),
    (42, 4, 2.35685e16, 7.49e-21), (42, 74, 5.81191e15, 5e-19), (42, 75, 5.49282e15, 6.08e-19),
    (42, 420, 3.80001e15, 2.52e-17), (42, 543, None, 3.98e-19), (42, 544, None, 3.98e-19),
    (42, 656, 3.37758e15, 3.24e-15), (42, 789, 2.96277e15, 3.89e-16), (42, 816, 2.8008e15, 3.48e-17),
    (42, 996, 2.28471e15, 1.61e-16), (42, 1045, 1.50126e15, 5.45e-21), (42, 1055, 1.4884e15, 1.81e-21),
    (42, 1129, 6.19748e14, 7.04e-19), (42, 1133, 4.65219e14, None), (42, 1134, 4.40024e14, None),
    (42, 1135, 4.13937e14, 1.44e-18), (42, 1136, 3.86918e14, 1.85e-18), (42, 1137, 3.58919e14, 2.49e-18),
    (42, 1138, 3.29895e14, 3.54e-18),
    (43, 1, 2.48006e16, 6.41e-21), (43, 2, 2.43096e16, 6.8e-21), (43, 3, 2.38282e16, 7.22e-21),
    (43, 4, 2.33564e16, 7.67e-21), (43, 1284, 4.07135e14, 2.47e-18), (43, 1285, 3.80116e14, 2.72e-18),
    (43, 1286, 3.52117e14, 3.1e-18), (43, 1287, 3.23093e14, 3.73e-18),
    (47, 1049, 7.37662e14, 2.55e-18), (47, 1050, 6.02585e14, 3.18e-18), (47, 1051, 3.50413e14, 4.78e-18),
    (47, 1052, 2.9339e14, 4.95e-18),
]
# Stated runs of neighbouring columns whose columns are not stated: (level, [(frequency, cross section)]).
RUNS = [
    (38, [(5.24675e15, 1.16e-18), (5.23771e15, 1.16e-18)]), (38, [(4.87947e15, 1.07e-18), (4.87927e15, 1.07e-18)]),
    (38, [(4.24963e15, 6.13e-19), (4.24959e15, 2.63e-19)]), (38, [(4.12473e15, 4.28e-17)]),
    (38, [(3.40372e15, 2.33e-16)]), (38, [(3.09144e15, 4.45e-18), (3.08963e15, 4.45e-18)]),
    (38, [(2.3e15, 2.47e-16)]), (39, [(1.76761e15, None), (1.52208e15, None)]),
    (42, [(4.8746e15, None), (4.87456e15, None)]), (42, [(1.88778e15, None), (1.51375e15, None)]),
    (64, [(3.68423e15, None), (3.6842e15, None)]),
]
# Stated equal neighbouring cross sections (the first column of each pair), the only ones of the table.
EQUAL_NEIGHBOURS = {39: [392, 446, 883, 895, 927, 1132, 1149, 1259], 42: [543]}


@pytest.fixture(scope="module")
def tables():
    return element.c_i.sigma_vs_nu_K()


@pytest.fixture(scope="module")
def energies():
    return element.c_i.I(), element.c_i.E_K()


def decimal(value, digits):
    return float(f"{value:.{digits - 1}e}") == value


def unit(value, digits):
    return 10.0 ** (math.floor(math.log10(value)) - digits + 1)


def test_widths_ends_empty_levels_and_shares(tables):
    assert len(tables) == 158
    assert [k for k in range(76) if tables[k].shape[1] == 0] == EMPTY
    for k in FILLED:
        N, _, nu_first, nu_last, sigma_first, sigma_last, _ = TABLES[GROUP[k][0]]
        t = tables[k]
        assert t.shape == (2, N) and (t[0, 0], t[0, -1], t[1, 0], t[1, -1]) == (nu_first, nu_last, sigma_first, sigma_last)
    for a in FILLED:
        for b in FILLED:
            same_rows = [np.array_equal(tables[a][r], tables[b][r]) if tables[a].shape == tables[b].shape else False
                         for r in (0, 1)]
            assert same_rows == [b in GROUP[a]] * 2, (a, b)  # no two tables share one row or both


@pytest.mark.parametrize("level, column, nu, sigma", PAIRS)
def test_stated_pairs(tables, level, column, nu, sigma):
    for k in GROUP[level]:
        if nu is not None:
            assert tables[k][0, column] == nu
        if sigma is not None:
            assert tables[k][1, column] == sigma


@pytest.mark.parametrize("level, run", RUNS)
def test_stated_runs_of_neighbours(tables, level, run):
    nu, sigma = tables[level]
    c = int(np.flatnonzero(nu == run[0][0])[0])
    assert [f for f, _ in run] == list(nu[c:c + len(run)])
    assert all(s is None or s == sigma[c + q] for q, (_, s) in enumerate(run))


@pytest.mark.parametrize("level", FILLED)
def test_order_digits_and_range(tables, level):
    nu, sigma = tables[level]
    allowed = {0: {13, 22}, 5: {128}}.get(GROUP[level][0], set())
    assert {c for c in range(1, nu.size) if not nu[c] < nu[c - 1]} == allowed
    assert all(decimal(v, 6) for v in nu) and all(decimal(v, 3) for v in sigma)
    assert np.all(np.fmod(nu, 1e9) == 0)  # whole multiples of 1e9 s-1
    assert np.all(np.isfinite(sigma)) and sigma.min() >= 5.77e-23 and sigma.max() <= 4.06e-14
    if level > 5:
        assert 2.44652e16 <= nu[0] <= 3.02605e16 and nu[-1] == nu.min() >= 5.13527e13


def test_ground_term_and_level_5(tables):
    nu, sigma = tables[0]
    assert list(nu[12:14]) == [7.29768e16] * 2 and list(sigma[12:14]) == [9.3e-19] * 2
    nu, sigma = tables[5]
    assert np.all(np.diff(nu[:128]) < 0) and 7.89e-20 <= sigma[:128].min() and sigma[:128].max() <= 1.95e-17
    assert (nu[-1], sigma[-1]) == (2.44693e16, 6.47e-23) and nu[:128].min() == 3.02514e15


@pytest.mark.parametrize("level", [k for k in TERMS if 10 <= k <= 39])
def test_heads_seams_and_peaks_of_levels_10_to_39(tables, level):
    N, G, *_, (peak, at) = TABLES[level]
    nu, sigma = tables[level]
    # Head: a grid of ratio e^0.02 to 8.4e-6, sigma nu^3 within 0.7 % of its last value, exponent -3 to 6e-4.
    ratios = nu[:G - 1] / nu[1:G]
    assert np.all(np.abs(ratios / E02 - 1.0) <= 8.4e-6)
    s3 = sigma[:G] * nu[:G] ** 3
    assert np.all(np.abs(s3 / s3[-1] - 1.0) <= 0.007)
    assert abs(np.polyfit(np.log(nu[:G]), np.log(sigma[:G]), 1)[0] + 3.0) <= 6e-4
    # Seam: the first column after the head lies 1.5 % to 26 % below the head's inverse cube.
    line = s3[-1] / nu[G] ** 3
    assert 0.74 <= sigma[G] / line <= 0.985
    step = nu[G - 1] / nu[G]
    if level in SEAM_1_0059:
        assert step == pytest.approx(1.0059, abs=5e-5) and nu[G] / nu[G + 1] < 1.0059
    else:
        assert 1.02 <= step <= 1.07 and 1.59e14 <= nu[G - 1] - nu[G] <= 3.56e14
    assert np.all(nu[G:-1] / nu[G + 1:] <= 1.57)
    # The smallest value in column 0; the largest a narrow peak, 24 to 732 times the larger end.
    assert sigma.argmin() == 0 and np.count_nonzero(sigma == sigma[0]) == 1
    assert sigma.max() == peak and np.count_nonzero(sigma == peak) == 1 and nu[sigma.argmax()] == at
    if level != 38:  # level 38 has two more stated peaks above half of its largest, 2.3e15 and 3.40372e15
        wide = np.flatnonzero(sigma > peak / 2)
        assert wide.size <= 4 and np.all(np.abs(nu[wide] / at - 1.0) <= 0.005)
    assert 23.9 <= peak / max(sigma[0], sigma[-1]) <= 732.5  # '24 to 732', to the digits given
    if level not in EQUAL_NEIGHBOURS:
        assert 1 <= np.count_nonzero(sigma[1:] == sigma[:-1]) <= 14


@pytest.mark.parametrize("level", [k for k in TERMS if 42 <= k <= 75])
def test_heads_peaks_and_ends_of_levels_42_to_75(tables, level):
    *_, (peak, at) = TABLES[level]
    nu, sigma = tables[level]
    # Head: 72 to 78 columns on nu_0 e^(-0.02 i) to a unit of the sixth digit, ending between 5.32981e15
    # and 6.64506e15, with sigma nu^3 one constant to a unit of the third digit of sigma.
    i = np.arange(nu.size)
    law = nu[0] * np.exp(-0.02 * i)
    on = np.abs(nu - law) <= np.array([unit(v, 6) for v in law])
    G = int(np.argmin(on))
    assert 72 <= G <= 78 and 5.32981e15 <= nu[G - 1] <= 6.64506e15
    u = np.array([unit(v, 3) for v in sigma[:G]])  # the stated heads hold to a unit, not to half of one
    assert np.max((sigma[:G] - u) * nu[:G] ** 3) <= np.min((sigma[:G] + u) * nu[:G] ** 3)  # one constant
    # The largest value: one point above both neighbours, at its stated frequency.
    c = int(sigma.argmax())
    assert sigma[c] == peak and nu[c] == at and sigma[c - 1] < peak > sigma[c + 1]
    assert np.count_nonzero(sigma == peak) == 1 and 0 < c < nu.size - 1
    assert np.all(nu[:-1] / nu[1:] <= 1.7202)
    if level != 47:  # the common last step of the threshold end
        assert nu[-2] - nu[-1] == pytest.approx(3.0102e13, abs=unit(nu[-2], 6))


def test_level_38(tables):
    nu, sigma = tables[38]
    k = np.arange(78)
    up = [30, 37, 53, 54, 56, 57, 59, 67, 71, 72, 73, 74, 76, 77]
    law = np.array([float(f"{2.79257e16 * math.exp(-0.02 * q):.5e}") for q in k])
    law[up] = [float(f"{v + unit(v, 6):.5e}") for v in law[up]]
    np.testing.assert_array_equal(nu[:78], law)
    s3 = sigma[:78] * nu[:78] ** 3
    assert np.all((9.208e28 <= s3) & (s3 <= 9.297e28))
    assert np.all(np.abs(sigma[:78] - 4.25e-21 * (2.79257e16 / nu[:78]) ** 3) <= [unit(v, 3) for v in sigma[:78]])
    assert np.all(np.diff(sigma[:79]) > 0) and sigma[78] < 5.08e-19
    # Stretches: dense 78-1158, coarse 1159-1188, the widest gap between them.
    dense, coarse = nu[78:1159], nu[1158:]
    assert np.all((dense[:-1] / dense[1:] >= 1.0000079) & (dense[:-1] / dense[1:] <= 1.0625))
    assert np.min(dense[:-1] - dense[1:]) == pytest.approx(3e10, abs=1)  # "steps as small as 3e10"
    assert np.all((coarse[1:-1] / coarse[2:] >= 1.0124) & (coarse[1:-1] / coarse[2:] <= 1.147))
    assert (nu[:-1] / nu[1:]).argmax() == 1158 and np.all(coarse[1:-1] - coarse[2:] >= 1.3e13)
    assert nu[1187] - nu[1188] == tables[39][0, 1269] - tables[39][0, 1270]
    # Equal neighbours only at the three stated pairs; 1e-16 or more only in the three groups.
    assert list(nu[np.flatnonzero(sigma[1:] == sigma[:-1])]) == [5.24675e15, 4.87947e15, 3.09144e15]
    high = nu[sigma >= 1e-16]
    assert np.all(((3.39655e15 <= high) & (high <= 3.42055e15)) | np.isin(high, [2.97437e15, 2.97805e15, 2.3e15, 2.30342e15]))
    assert np.all(np.isin([3.39655e15, 3.42055e15, 2.30342e15], high))
    # The two series of peaks below the edge.
    for f, low, top in [(4.02125e15, 0, 4.28e-17), (4.24679e15, 0, 4.28e-17), (3.73572e15, 3.04e-18, 4.03e-18),
                        (3.79446e15, 3.04e-18, 4.03e-18)]:
        c = int(np.flatnonzero(nu == f)[0])
        assert low <= sigma[c] <= top and sigma[c - 1] < sigma[c] > sigma[c + 1]


def test_levels_39_to_41(tables):
    nu, sigma = tables[39]
    i = np.arange(77)
    assert np.all(np.abs(nu[:77] - 2.66115e16 * np.exp(-0.02 * i)) <= 2 * np.array([unit(v, 6) for v in nu[:77]]))
    s3 = sigma[:77] * nu[:77] ** 3
    assert s3.max() / s3.min() < 1.01 and np.all(np.diff(sigma[:79]) > 0)
    assert np.all(np.abs(sigma[:77] - 4.48e-21 * (2.66115e16 / nu[:77]) ** 3) <= [unit(v, 3) for v in sigma[:77]])
    assert np.all(nu[1261:-1] - nu[1262:] >= 2.5e13)
    assert sigma[79] < sigma[78]  # the first local maximum tops the rising head
    assert list(np.flatnonzero(sigma > 1e-16)) == [859, 860, 861, 862, 983, 984, 985]
    assert np.all(np.diff(sigma[1260:]) > 0)
    shares = 100 * (nu[1260:-1] / nu[1261:] - 1)
    np.testing.assert_allclose(shares, [30, 22, 13, 10, 5.6, 6.2, 6.8, 7.6, 8.6, 9.8], atol=0.2)  # "about"
    np.testing.assert_allclose(np.diff(nu[1264:]) / -1e13, [2.52, 2.61, 2.70, 2.80, 2.90, 3.01], atol=0.006)
    steps = nu[78:1260] / nu[79:1261]
    assert nu[78 + steps.argmax()] == 1.76761e15 and np.min(nu[76:1270] - nu[77:]) == pytest.approx(4e10, abs=1)


def test_level_42(tables):
    nu, sigma = tables[42]
    i = np.arange(75)
    assert np.all(np.abs(nu[:75] - 2.55314e16 * np.exp(-0.02 * i)) <= np.array([unit(v, 6) for v in nu[:75]]))
    s3 = sigma[:75] * nu[:75] ** 3
    assert s3.max() / s3.min() < 1.01 and np.all(np.diff(sigma[:76]) > 0) and sigma[76] < sigma[75]
    assert list(np.flatnonzero(sigma >= 1e-16)) == [655, 656, 657, 789, 790, 995, 996]
    assert sigma.argmin() == 1055 and np.all(np.diff(sigma[1129:]) > 0)
    assert {sigma[1044], sigma[1046]} == {2.76e-19, 6.07e-19} and {sigma[1054], sigma[1056]} == {2.85e-19, 6.1e-19}
    shares = 100 * (nu[1134:-1] / nu[1135:] - 1)
    assert np.all(np.diff(shares) > 0) and shares[0] == pytest.approx(6.3, abs=0.05) and shares[-1] == pytest.approx(10, abs=0.05)
    assert nu[74] - nu[-1] == tables[39][0, 76] - tables[39][0, -1]
    np.testing.assert_allclose(nu[-7:], tables[39][0, -7:] - 8.33e12, atol=1e9)
    steps = nu[75:1139] / nu[76:]
    assert nu[75 + steps.argmax()] == 1.88778e15 and np.min(nu[:-1] - nu[1:]) == pytest.approx(4e10, abs=1)
    # Stated frequencies of this grid 8.33e12 s-1 below stated ones of the 4p 3D grid.
    for here, there in [(74, 76), (656, 859), (789, 984), (1133, 1264), (1139, 1270)]:
        assert tables[39][0, there] - nu[here] == pytest.approx(8.33e12, abs=1e9)
    assert 1.52208e15 - 1.51375e15 == pytest.approx(8.33e12, abs=1e9) and 1.52208e15 in tables[39][0]


def test_level_47_falls_at_its_threshold(tables):
    sigma = tables[47][1]
    assert sigma[-1] < sigma[-2]


def test_calls_return_fresh_read_only_copies(tables):
    again = element.c_i.sigma_vs_nu_K()
    assert all(np.array_equal(again[k], tables[k]) and again[k] is not tables[k] for k in range(76))
    with pytest.raises(ValueError):
        again[38][0, 0] = 1.0


# Thresholds: h nu at a table's lowest frequency against I - E_K, as stated: (levels, lowest and highest
# per cent above, lowest and highest eV above or None).
THRESHOLDS = [
    (list(range(10, 38)), 0.4, 8.0, (0.009, 0.21)),
    ([38], 2.455, 2.465, None), ([39], 2.35, 2.45, None), ([40], 2.55, 2.65, None), ([41], 2.85, 2.95, None),
    ([42], 2.85, 2.95, None), ([47], -3.95, -3.85, None), ([70], -5e-4, 5e-4, None),
    ([k for k in range(43, 76) if k in GROUP and k not in (47, 70)], 0.8, 3.1, None),
]


@pytest.mark.parametrize("levels, low, high, eV", THRESHOLDS)
def test_thresholds_of_the_level_energies(tables, energies, levels, low, high, eV):
    I, E = energies
    for k in levels:
        binding, photon = I - E[k], H_EV_S * tables[k][0].min()
        assert low <= 100 * (photon / binding - 1) <= high, k
        if eV is not None:
            assert eV[0] <= photon - binding <= eV[1], k


def test_threshold_statements_in_detail(tables, energies):
    I, E = energies
    assert (I - E[38]) / H_EV_S == pytest.approx(3.0751e14, abs=5e9)
    assert (I - E[42]) / H_EV_S == pytest.approx(2.91e14, abs=5e11)
    assert float(f"{(I - E[70]) / H_EV_S:.4e}") == float(f"{1.75654e14:.4e}")  # five digits
    # Level 47: the last frequency below the threshold, the one before above it.
    nu = tables[47][0]
    assert H_EV_S * nu[-1] < I - E[47] < H_EV_S * nu[-2]
    # The levels of one table have different energies.
    for group in SHARED:
        assert len({E[k] for k in group}) == len(group)
