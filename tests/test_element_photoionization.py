"""Photoionization tables: the frame of every ion, the empty lists of the ions without data, and the
C II table checked entry by entry against its stated widths, end pairs, tails, gap markers and shared
data. Modelled columns are never asserted, only the laws the data set is stated to follow."""

import math

import numpy as np
import pytest

from korvane import element

AXES = (
    "\n\n- Axis 0: Initial term (i-index).\n- Axis 1: Bivariate data (row)\n  - Row 0: Frequency in s-1.\n"
    "  - Row 1: Cross section in cm2.\n- Axis 2: Bivariate pair index (column).\n"
)
SUMMARIES = {
    "c_i": "C I photoionization cross sections by Okumbo+2015, TOPBASE\n({url})",
    "c_ii": "C II photoionization cross sections by Okumbo+2015, TOPBASE\n({url}).",
    "c_iii": "C III photoionization cross sections.",
    "fe_i": "Fe I photoionization cross sections by Velotti+2011, IRON Project,\nRomfeld+1998.",
    "fe_ii": "Fe II photoionization cross sections.",
    "fe_iii": "Fe III photoionization cross sections.",
    "mg_i": "Mg I photoionization cross sections by Okumbo+2018, TOPBASE\n({url}).",
    "mg_ii": "Mg II photoionization cross sections by Okumbo+2018, TOPBASE\n({url}).",
    "mg_iii": "Mg III photoionization cross sections.",
    "n_i": "N I photoionization cross sections by Velotti+2024, TOPBASE\n({url}).",
    "n_ii": "N II photoionization cross sections.",
    "o_i": "O I photoionization cross sections by Daverin2012, Daverin2017, TOPBASE\n({url}).",
    "o_ii": "O II photoionization cross sections.",
}
LEVELS = {"c_i": 158, "c_ii": 77, "fe_i": 239, "mg_i": 70, "mg_ii": 43, "n_i": 59, "o_i": 51}
WITHOUT_DATA = ["c_iii", "fe_ii", "fe_iii", "mg_iii", "n_ii", "o_ii"]

# C II, by level: columns, tail length, first and last frequency, first and last cross section, gap markers.
C_II = {
    1: (166, 77, 5.11324e+16, 6043960000000000.0, 2.65e-20, 9.76e-18, 0),
    2: (166, 77, 5.11324e+16, 6043960000000000.0, 2.65e-20, 9.76e-18, 0),
    3: (166, 77, 5.11324e+16, 6043960000000000.0, 2.65e-20, 9.76e-18, 0),
    4: (519, 12, 6.95228e+16, 3486350000000000.0, 2.83e-20, 4.59e-19, 0),
    5: (688, 9, 6.45344e+16, 2940810000000000.0, 2.83e-20, 5.92e-21, 0),
    6: (667, 7, 6.1648e+16, 2389980000000000.0, 3.68e-20, 1.33e-20, 0),
    7: (667, 7, 6.1648e+16, 2389980000000000.0, 3.68e-20, 1.33e-20, 0),
    8: (513, 78, 4.18198e+16, 2254240000000000.0, 5.47e-21, 1.83e-18, 0),
    9: (368, 0, 5.41554e+16, 1940910000000000.0, 1.64e-21, 4.47e-18, 0),
    10: (458, 0, 5.37311e+16, 3166450000000000.0, 2.55e-20, 4.08e-23, 0),
    11: (432, 2, 5.48218e+16, 1394510000000000.0, 7.39e-22, 6.12e-18, 0),
    12: (1071, 0, 5.35045e+16, 1350730000000000.0, 2.2e-20, 1.47e-20, 0),
    13: (454, 18, 7.50143e+16, 1047150000000000.0, 1.15e-21, 1.35e-18, 0),
    14: (580, 78, 3.54469e+16, 998641000000000.0, 2.57e-21, 4.49e-18, 0),
    15: (580, 78, 3.54469e+16, 998641000000000.0, 2.57e-21, 4.49e-18, 0),
    16: (167, 78, 3.47901e+16, 2319020000000000.0, 4.38e-21, 1.35e-18, 0),
    17: (167, 78, 3.47901e+16, 2319020000000000.0, 4.38e-21, 1.35e-18, 0),
    18: (167, 78, 3.47901e+16, 2319020000000000.0, 4.38e-21, 1.35e-18, 0),
    19: (393, 0, 5.30666e+16, 721116000000000.0, 3.1e-22, 1.57e-17, 0),
    20: (393, 0, 5.30666e+16, 721116000000000.0, 3.1e-22, 1.57e-17, 0),
    21: (896, 78, 3.44132e+16, 797864000000000.0, 3.19e-20, 2.83e-18, 0),
    22: (896, 78, 3.44132e+16, 797864000000000.0, 3.19e-20, 2.83e-18, 0),
    23: (565, 0, 5.30422e+16, 817885000000000.0, 1.76e-30, 5.27e-18, 0),
    24: (499, 15, 7.00102e+16, 566170000000000.0, 5.72e-22, 1.4e-18, 0),
    25: (748, 78, 3.3598e+16, 559337000000000.0, 1.26e-20, 4.36e-18, 0),
    26: (748, 78, 3.3598e+16, 559337000000000.0, 1.26e-20, 4.36e-18, 0),
    27: (877, 78, 3.31973e+16, 537204000000000.0, 2.27e-20, 5.07e-18, 0),
    28: (877, 78, 3.31973e+16, 537204000000000.0, 2.27e-20, 5.07e-18, 0),
    29: (404, 0, 5.27579e+16, 511789000000000.0, 9.97e-23, 1.73e-17, 0),
    30: (508, 0, 5.27449e+16, 498769000000000.0, 2.21e-26, 1.32e-17, 5),
    32: (536, 13, 6.69644e+16, 630647000000000.0, 3.39e-22, 1.37e-18, 5),
    33: (105, 0, 5.26379e+16, 1883290000000000.0, 1.45e-21, 5.58e-18, 0),
    34: (105, 0, 5.26379e+16, 1883290000000000.0, 1.45e-21, 5.58e-18, 0),
    35: (105, 0, 5.26379e+16, 1883290000000000.0, 1.45e-21, 5.58e-18, 0),
    36: (105, 0, 5.26379e+16, 1883290000000000.0, 1.45e-21, 5.58e-18, 0),
    37: (677, 0, 5.26247e+16, 299091000000000.0, 2.93e-21, 3e-19, 0),
    38: (677, 0, 5.26247e+16, 299091000000000.0, 2.93e-21, 3e-19, 0),
    39: (604, 78, 3.2595e+16, 355211000000000.0, 7.32e-22, 1.14e-17, 5),
    40: (410, 0, 5.25912e+16, 344967000000000.0, 2e-23, 2.38e-17, 5),
    41: (463, 0, 5.2583e+16, 367940000000000.0, 1.22e-25, 1.69e-17, 5),
    44: (68, 0, 5.25475e+16, 1785410000000000.0, 1.52e-21, 4.48e-18, 0),
    45: (568, 12, 6.54719e+16, 274283000000000.0, 2.1e-22, 1.72e-18, 5),
    46: (160, 0, 5.24818e+16, 1736280000000000.0, 8.49e-22, 6.62e-18, 0),
    47: (160, 0, 5.24818e+16, 1736280000000000.0, 8.49e-22, 6.62e-18, 0),
    48: (160, 0, 5.24818e+16, 1736280000000000.0, 8.49e-22, 6.62e-18, 0),
    49: (505, 71, 2.78845e+16, 232813000000000.0, 4.15e-22, 1.47e-17, 5),
    50: (512, 78, 3.19861e+16, 277525000000000.0, 2.58e-22, 2.24e-17, 5),
    51: (447, 0, 5.24853e+16, 270121000000000.0, 2.25e-25, 2.28e-17, 5),
    53: (546, 11, 6.40743e+16, 202151000000000.0, 1.4e-22, 1.81e-18, 5),
    54: (636, 78, 3.17602e+16, 3.19861e+16, 2.67e-21, 2.58e-22, 5),
    55: (636, 78, 3.17602e+16, 3.19861e+16, 2.67e-21, 2.58e-22, 5),
    56: (467, 71, 2.75923e+16, 224488000000000.0, 2.63e-22, 1.17e-17, 5),
    57: (637, 78, 3.16452e+16, 204462000000000.0, 8.02e-22, 2.52e-17, 5),
    58: (460, 0, 5.24219e+16, 206663000000000.0, 2.76e-25, 2.87e-17, 5),
    61: (550, 9, 6.14974e+16, 147249000000000.0, 1.07e-22, 1.64e-18, 5),
    62: (431, 0, 5.23909e+16, 175693000000000.0, 2.94e-23, 1.32e-17, 5),
    63: (519, 71, 2.73465e+16, 163888000000000.0, 2.1e-22, 3.54e-17, 5),
    64: (457, 0, 5.23785e+16, 163181000000000.0, 2.81e-25, 3.43e-17, 5),
    66: (412, 0, 5.23565e+16, 141197000000000.0, 2.11e-23, 1.52e-17, 5),
}
C_II_EMPTY = [0, 31, 42, 43, 52, 59, 60, 65, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76]
C_II_SHARED = [[1, 2, 3], [6, 7], [14, 15], [16, 17, 18], [19, 20], [21, 22], [25, 26], [27, 28], [33, 34, 35, 36],
               [37, 38], [46, 47, 48], [54, 55]]
C_II_DOUBLED = [32, 39, 40, 41, 45, 49, 50, 51, 53, 54, 55, 56, 57, 58, 61, 62, 63, 64, 66]
C_II_EMPTY_SEGMENT = [49, 50, 54, 55, 56, 57, 62, 63, 66]
# Columns whose cross section is 0, where stated.
C_II_ZEROS = {
    39: [79, 80, 104, 105, 175, 176, 299, 300, 464, 465], 41: [55, 56, 81, 82, 111, 112, 152, 153, 428, 429],
    45: [38, 39, 74, 75, 105, 106, 203, 204, 438, 439], 49: [73, 74, 75, 76, 131, 132, 222, 223, 381, 382],
    50: [79, 80, 81, 82, 108, 109, 171, 172, 365, 366], 51: [52, 53, 78, 79, 107, 108, 153, 154, 414, 415],
    53: [38, 39, 68, 69, 99, 100, 203, 204, 399, 400], 54: [79, 80, 81, 82, 99, 100, 166, 167, 379, 380],
    55: [79, 80, 81, 82, 99, 100, 166, 167, 379, 380], 56: [73, 74, 75, 76, 127, 128, 201, 202, 345, 346],
    57: [79, 80, 81, 82, 92, 93, 159, 160, 366, 367], 58: [50, 51, 75, 76, 103, 104, 154, 155, 423, 424],
    61: [37, 38, 70, 71, 97, 98, 189, 190, 395, 396], 62: [39, 40, 41, 42, 91, 92, 165, 166, 305, 306],
    63: [73, 74, 75, 76, 98, 99, 164, 165, 359, 360], 64: [50, 51, 76, 77, 105, 106, 155, 156, 422, 423],
    66: [39, 40, 41, 42, 89, 90, 157, 158, 286, 287],
}
# The frequencies a, b, c, d of the first gap of four zeros: the point before it, the two inner zeros, the point after.
C_II_FIRST_GAP = {
    49: (73, 5.84545e15, 4.55448e15, 5.84545e15, 4.54051e15), 50: (79, 6.85721e15, 4.53537e15, 5.69425e15, 4.52566e15),
    54: (79, 6.80878e15, 4.47782e15, 5.64503e15, 4.47782e15), 55: (79, 6.80878e15, 4.47782e15, 5.64503e15, 4.47782e15),
    56: (73, 5.77351e15, 4.4824e15, 5.77351e15, 4.47966e15), 57: (79, 6.78414e15, 4.46231e15, 5.62189e15, 4.4526e15),
    62: (39, 5.72471e15, 4.43361e15, 5.72471e15, 4.41903e15), 63: (73, 5.71277e15, 4.42173e15, 5.71277e15, 4.41173e15),
    66: (39, 5.69022e15, 4.39911e15, 5.69022e15, 4.38361e15),
}
# Stated pairs: (level, column, frequency, cross section).
C_II_PAIRS = [
    (39, 0, 3.2595e16, 7.32e-22), (39, 1, 3.19496e16, 7.78e-22), (39, 2, 3.13169e16, 8.26e-22),
    (39, 3, 3.06968e16, 8.77e-22), (39, 4, 3.0089e16, 9.31e-22), (39, 76, 7.12891e15, 7e-20),
    (39, 77, 6.98775e15, 7.43e-20), (39, 78, 6.98775e15, 7.43e-20), (39, 79, 6.98775e15, 0.0),
    (39, 80, 5.82073e15, 0.0), (39, 81, 5.82073e15, 1.19e-19), (39, 601, 6.31152e14, 4.82e-18),
    (39, 602, 4.61142e14, 7.97e-18), (39, 603, 3.55211e14, 1.14e-17),
    (50, 76, 6.99573e15, 2.46e-20), (50, 77, 6.85721e15, 2.62e-20), (50, 78, 6.85721e15, 2.62e-20),
    (50, 79, 6.85721e15, 0.0), (50, 80, 4.53537e15, 0.0), (50, 81, 5.69425e15, 0.0), (50, 82, 4.52566e15, 0.0),
    (50, 83, 4.52566e15, 8.12e-20), (50, 84, 4.52537e15, 1.22e-19), (50, 85, 4.52507e15, 1.15e-19),
    (50, 86, 4.52478e15, 8.3e-20),
    (54, 631, 3.22627e14, 5.43e-20), (54, 632, 3.12666e14, 2.58e-19), (54, 633, 2.92441e14, 5.8e-19),
    (54, 634, 2.82173e14, 6.96e-19), (54, 635, 3.19861e16, 2.58e-22),
    (32, 535, 6.30647e14, 1.37e-18), (23, 0, 5.30422e16, 1.76e-30),
]
C_II_44 = (
    [5.25475e16, 5.03542e16, 4.8054e16, 4.58251e16, 4.36662e16, 4.15766e16, 3.95552e16, 3.76009e16, 3.5713e16,
     3.38904e16, 3.21322e16, 3.04374e16, 2.88051e16, 2.72342e16, 2.5724e16, 2.42733e16, 2.28813e16, 2.1547e16,
     2.02694e16, 1.90475e16, 1.78803e16, 1.67668e16, 1.57059e16, 1.46965e16, 1.37376e16, 1.2828e16, 1.19665e16,
     1.1152e16, 1.03831e16, 9.6585e15, 8.97691e15, 8.33687e15, 7.73693e15, 7.17558e15, 6.92472e15, 4.34855e15,
     4.34826e15, 4.19196e15, 4.19106e15, 4.07734e15, 4.07588e15, 3.48624e15, 2.97321e15, 2.75382e15, 2.68656e15,
     2.64136e15, 2.62132e15, 2.61309e15, 2.60473e15, 2.60051e15, 2.59625e15, 2.59196e15, 2.58764e15, 2.58328e15,
     2.5789e15, 2.57447e15, 2.57002e15, 2.56553e15, 2.561e15, 2.55644e15, 2.55184e15, 2.54721e15, 2.54254e15,
     2.5331e15, 2.5235e15, 2.49883e15, 2.45184e15, 1.78541e15],
    [1.52e-21, 1.8e-21, 2.16e-21, 2.59e-21, 3.11e-21, 3.73e-21, 4.48e-21, 5.36e-21, 6.43e-21, 7.7e-21, 9.22e-21,
     1.1e-20, 1.32e-20, 1.58e-20, 1.89e-20, 2.25e-20, 2.69e-20, 3.21e-20, 3.83e-20, 4.57e-20, 5.44e-20, 6.48e-20,
     7.71e-20, 9.17e-20, 1.09e-19, 1.29e-19, 1.53e-19, 1.82e-19, 2.16e-19, 2.55e-19, 3.01e-19, 3.56e-19, 4.2e-19,
     4.96e-19, 5.38e-19, 1.17e-18, 1.29e-18, 1.24e-18, 1.38e-18, 1.31e-18, 1.45e-18, 1.83e-18, 2.42e-18, 2.97e-18,
     3.53e-18, 4.9e-18, 7.02e-18, 8.98e-18, 1.29e-17, 1.65e-17, 2.25e-17, 3.39e-17, 5.93e-17, 1.34e-16, 4.7e-16,
     6.08e-16, 1.58e-16, 6.22e-17, 3.29e-17, 2.07e-17, 1.46e-17, 1.11e-17, 8.9e-18, 6.49e-18, 5.26e-18, 3.97e-18,
     3.39e-18, 4.48e-18],
)


@pytest.fixture(scope="module")
def c_ii():
    return element.c_ii.sigma_vs_nu_K()


def registered_doc(function):
    """The docstring as registered: pybind11 puts a signature line ahead and a line feed after it."""
    doc = function.__doc__.partition("\n\n")[2]
    assert doc.endswith("\n")
    return doc[:-1]


def topbase_url():
    return registered_doc(element.c_ii.sigma_vs_nu_K).split("\n")[1][1:-2]


@pytest.mark.parametrize("ion", SUMMARIES)
def test_docstring(ion):
    function = getattr(element, ion).sigma_vs_nu_K
    assert registered_doc(function) == SUMMARIES[ion].format(url=topbase_url()) + AXES
    assert ("[2, 0]" if ion in WITHOUT_DATA else "[2, n]") in function.__doc__.splitlines()[0]


def test_topbase_url_is_a_web_address():
    assert topbase_url().startswith("http")


@pytest.mark.parametrize("ion", LEVELS)
def test_frames(ion):
    tables = getattr(element, ion).sigma_vs_nu_K()
    assert len(tables) == LEVELS[ion]
    for table in tables:
        assert table.dtype == np.float64 and table.shape[0] == 2 and not table.flags.writeable


@pytest.mark.parametrize("ion", WITHOUT_DATA)
def test_ions_without_data_hold_one_empty_entry(ion):
    tables = getattr(element, ion).sigma_vs_nu_K()
    assert len(tables) == 1 and tables[0].shape == (2, 0) and not tables[0].flags.writeable


def test_hydrogen_has_no_photoionization_table():
    assert not hasattr(element.h_i, "sigma_vs_nu_K") and not hasattr(element.h_ii, "sigma_vs_nu_K")


def test_c_ii_widths_ends_and_empty_levels(c_ii):
    assert [k for k, table in enumerate(c_ii) if table.shape[1] == 0] == C_II_EMPTY
    for k, (N, tail, nu_first, nu_last, sigma_first, sigma_last, gaps) in C_II.items():
        table = c_ii[k]
        assert table.shape == (2, N), k
        assert (table[0, 0], table[0, -1], table[1, 0], table[1, -1]) == (nu_first, nu_last, sigma_first, sigma_last), k
    assert sum(table.shape[1] for table in c_ii) == 27918
    assert max(C_II[k][0] for k in C_II) == C_II[12][0] == 1071 and min(C_II[k][0] for k in C_II) == C_II[44][0] == 68


@pytest.mark.parametrize("level, column, nu, sigma", C_II_PAIRS)
def test_c_ii_stated_pairs(c_ii, level, column, nu, sigma):
    assert (c_ii[level][0, column], c_ii[level][1, column]) == (nu, sigma)


def test_c_ii_level_44_in_full(c_ii):
    np.testing.assert_array_equal(c_ii[44], np.array(C_II_44))


def test_c_ii_shared_tables(c_ii):
    groups = {k: group for group in C_II_SHARED for k in group}
    filled = [k for k in range(77) if c_ii[k].shape[1]]
    for a in filled:
        for b in filled:
            same = c_ii[a].shape == c_ii[b].shape and np.array_equal(c_ii[a], c_ii[b])
            assert same == (a == b or b in groups.get(a, ())), (a, b)


def marker_columns(sigma):
    return list(np.flatnonzero(sigma == 0.0))


@pytest.mark.parametrize("level", sorted(C_II))
def test_c_ii_layout(c_ii, level):
    nu, sigma = c_ii[level]
    N, tail, _, _, _, _, gaps = C_II[level]
    zeros = marker_columns(sigma)
    assert len(zeros) == 2 * gaps
    if level in C_II_ZEROS:
        assert zeros == C_II_ZEROS[level]
    assert np.all(sigma[sigma != 0] > 0) and sigma[0] > 0 and sigma[-1] > 0
    # Markers: each zero run repeats the frequencies of the real points on either side.
    runs = np.split(np.array(zeros), np.flatnonzero(np.diff(zeros) > 1) + 1) if zeros else []
    for run in runs:
        assert len(run) in (2, 4)
        assert nu[run[0]] == nu[run[0] - 1] and nu[run[-1]] == nu[run[-1] + 1]
    assert sum(len(run) == 4 for run in runs) == (1 if level in C_II_EMPTY_SEGMENT else 0)
    if level in C_II_FIRST_GAP:
        column, a, b, c, d = C_II_FIRST_GAP[level]
        assert list(nu[column:column + 4]) == [a, b, c, d] and nu[column - 1] == a and nu[column + 4] == d
    doubled = [c for c in range(1, N) if np.array_equal(c_ii[level][:, c], c_ii[level][:, c - 1]) and sigma[c] > 0]
    assert doubled == ([zeros[0] - 1] if level in C_II_DOUBLED else [])
    # Row 0 falls strictly but at doubled points, marker ends, the inner rise of an empty segment and
    # the last column of levels 54-55, which steps back up to the top frequency.
    allowed = set(doubled) | {run[0] for run in runs} | {run[-1] + 1 for run in runs}
    allowed |= {run[2] for run in runs if len(run) == 4}
    if level in (54, 55):
        allowed.add(N - 1)
    steps = [c for c in range(1, N) if not nu[c] < nu[c - 1]]
    assert set(steps) <= allowed, level
    # The data set's precision.
    assert all(float(f"{v:.5e}") == v for v in nu) and all(float(f"{v:.2e}") == v for v in sigma)
    # The high-frequency tail.
    columns = np.arange(tail)
    np.testing.assert_allclose(nu[:tail], nu[0] * np.exp(-0.02 * columns), rtol=1e-5)
    np.testing.assert_allclose(sigma[:tail], sigma[0] * np.exp(0.06 * columns), rtol=1e-2)


def test_c_ii_single_point_segment(c_ii):
    nu, sigma = c_ii[40]
    c = int(np.flatnonzero(sigma == 4.42e-20)[0])
    assert list(nu[c - 1:c + 2]) == [4.97372e15] * 3 and list(sigma[c - 1:c + 2]) == [0.0, 4.42e-20, 0.0]


def test_c_ii_value_ranges(c_ii):
    nu = np.concatenate([t[0] for t in c_ii])
    sigma = np.concatenate([t[1] for t in c_ii])
    assert nu.min() == 1.41197e14 and nu.max() == 7.50143e16
    assert sigma[sigma > 0].min() == 1.76e-30 and sigma.max() <= 3.11e-14


def test_calls_return_fresh_read_only_copies(c_ii):
    with pytest.raises(ValueError):
        c_ii[1][0, 0] = 1.0
    again = element.c_ii.sigma_vs_nu_K()
    assert again is not c_ii and all(np.array_equal(a, b) for a, b in zip(again, c_ii))
