"""Collision tables of Mg I, N I and O I: the pairs with data, the grids, the rows quoted from the data
sets, Mg I's copied fine-structure rows, O I's all-zero rows, and the bounds, courses and digits the
data sets are stated to have. Values we model are never asserted, only what the data sets fix."""

import numpy as np
import pytest

from korvane import element


def filled(table):
    return {(i, j): entry for i, row in enumerate(table) for j, entry in enumerate(row) if entry.shape[1]}


def levels(text):
    """'4-7, 10' -> [4, 5, 6, 7, 10]"""
    out = []
    for part in text.split(","):
        a, _, b = part.strip().partition("-")
        out += range(int(a), int(b or a) + 1)
    return out


# Mg I: final levels of each initial level, and each group's smallest value (at 500 K) and largest
# (at 20000 K) with the final level that holds it.
MG_I_GROUPS = {
    0: ("4-15, 17-22, 24, 26-31, 33, 36, 38", 6.47e-06, 26, 5.21, 4),
    1: ("4-7, 10, 12, 13, 17, 19, 20, 24, 28, 29, 33, 38", 0.000327, 38, 4.53, 4),
    2: ("4-7, 10, 12, 13, 17, 19, 20, 24, 28, 29, 33, 38", 0.000327, 38, 4.53, 4),
    3: ("4-7, 10, 12, 13, 17, 19, 20, 24, 28, 29, 33, 38", 0.000327, 38, 4.53, 4),
    4: ("5-15, 17-22, 24, 26-31, 33, 36, 38", 9.04e-05, 26, 18.5, 6),
    5: ("6, 7, 10, 12, 13, 17, 19, 20, 24, 28, 29, 33, 38", 0.000688, 38, 5.0, 7),
    6: ("7-15, 17-22, 24, 26-31, 33, 36, 38", 6.96e-06, 26, 42.6, 10),
    7: ("8-22, 24, 26-33, 36, 38", 3.83e-05, 26, 91.3, 10),
    8: ("10, 12, 13, 16, 17, 19, 20, 23, 24, 28, 29, 33, 38", 0.00196, 38, 4.69, 10),
    9: ("10, 12, 13, 16, 17, 19, 20, 23, 24, 28, 29, 33, 38", 0.0031, 38, 5.53, 16),
    10: ("11-24, 26-33, 36, 38", 5.96e-06, 26, 112.0, 13),
    11: ("12, 13, 16, 17, 19, 20, 23, 24, 28, 29, 33, 38", 0.00206, 38, 3.3, 16),
    12: ("13-24, 26-33, 36, 38", 3.45e-06, 26, 223.0, 17),
    13: ("14-24, 26-33, 36, 38", 1.58e-05, 26, 936.0, 16),
    14: ("17, 19, 20, 23, 24, 28, 29, 33, 38", 0.00859, 38, 6.77, 17),
    15: ("16, 17, 19, 20, 23, 24, 28, 29, 33, 38", 0.00458, 38, 6.62, 16),
    17: ("18-24, 26-33, 36, 38", 3.1e-06, 26, 484.0, 20),
}
MG_I_TRIPLETS = [1, 2, 3, 5, 8, 9, 11, 14, 15]

# O I: the eighteen levels with data, the all-zero rows, and each initial level's smallest and largest
# value over its rows that are not all zero.
O_I_LEVELS = list(range(14)) + [16, 17, 18, 19]
O_I_ZERO = {(1, 3), (1, 5), (1, 7), (1, 9), (1, 11), (1, 16), (1, 18),
            (2, 3), (2, 4), (2, 5), (2, 7), (2, 8), (2, 9), (2, 11), (2, 16), (2, 18)}
O_I_GROUPS = {0: (0.001387, 1.308), 1: (6.022e-05, 0.2981), 2: (4.219e-05, 0.01031), 3: (0.1114, 31.7),
              4: (0.08851, 14.43), 5: (0.7626, 35.38), 6: (0.8562, 40.99), 7: (0.3042, 22.72), 8: (0.515, 9.477),
              9: (1.276, 76.76), 10: (1.966, 56.89), 11: (0.7813, 24.41), 12: (2.569, 16.27), 13: (1.383, 44.49),
              16: (3.732, 164.7), 17: (3.99, 114.6), 18: (5.49, 16.8)}


def pairs(text):
    return [tuple(int(v) for v in p.split(", ")) for p in text.strip("()").split(") (")]


O_I_RISING = pairs("(0, 1) (0, 2) (0, 3) (0, 4) (0, 5) (0, 6) (0, 8) (0, 9) (0, 10) (0, 11) (0, 12) (0, 13) (0, 16) "
                   "(0, 17) (1, 2) (1, 6) (1, 8) (1, 12) (1, 13) (1, 17) (2, 6) (2, 12) (3, 7) (3, 11) (3, 13) (3, 16) "
                   "(4, 8) (4, 10) (4, 12) (5, 9) (5, 11) (6, 12) (6, 19) (8, 12) (9, 16) (10, 17) (11, 16) (11, 18) "
                   "(12, 17) (13, 17)")
O_I_FALLING = pairs("(7, 8) (7, 13) (7, 17) (8, 16) (8, 18) (11, 13) (11, 17) (12, 13) (12, 16)")
O_I_PEAKS = {
    3000.0: pairs("(7, 10) (7, 19) (9, 13) (16, 18) (17, 19)"),
    5000.0: pairs("(1, 19) (6, 9) (6, 18) (7, 9) (8, 9) (9, 17) (9, 19) (10, 18) (11, 19) (12, 18) (13, 18) (13, 19)"),
    8000.0: pairs("(4, 18) (5, 19) (6, 16) (7, 12) (9, 11) (10, 16)"),
    12000.0: pairs("(2, 19) (3, 4) (3, 6) (3, 19) (4, 5) (4, 7) (5, 6) (5, 10) (5, 13) (6, 7) (6, 11) (8, 11) (9, 10) "
                   "(9, 12) (10, 11) (10, 12) (11, 12) (13, 16) (16, 19) (17, 18) (18, 19)"),
    20000.0: pairs("(3, 8) (3, 10) (3, 12) (3, 17) (3, 18) (4, 9) (4, 11) (4, 13) (4, 16) (5, 7) (5, 8) (5, 12) "
                   "(5, 17) (6, 13) (6, 17) (7, 11) (8, 10) (8, 19) (12, 19) (16, 17)"),
    50000.0: pairs("(0, 7) (0, 18) (0, 19) (1, 10) (2, 10) (2, 13) (2, 17) (3, 5) (3, 9) (4, 6) (4, 19) (5, 16) "
                   "(5, 18) (6, 8) (6, 10) (9, 18) (10, 13) (10, 19)"),
}
# Signs of the steps between neighbouring temperatures of the rows that turn more than once.
O_I_TURNS = {(1, 4): "+-+++++", (4, 17): "+++--++", (7, 16): "----++-", (7, 18): "-++++--",
             (8, 13): "---0---", (8, 17): "--++++-"}

# N I: level energies (eV) and weights of levels 0-23 from the level tables, and the rows whose course
# is not a rise or a single peak, as signs of their steps.
N_I_E = [0.0, 2.383961805281622, 3.5756023424710524, 10.332297414556326, 10.686544069132044,
         10.927031077820594, 11.602633587212447, 11.758386347961348, 11.84171310411402, 11.99557545115908,
         12.005824214703246, 12.124905017431468, 12.356714278663533, 12.856402481861776, 12.91866094742739,
         12.98939653920956, 13.019245514022055, 13.03497689087413, 13.201564770133135, 13.244405324662461,
         13.268039962481593, 13.294203147530059, 13.321559431352144, 13.34256105497594]
N_I_G = [4.0, 10.0, 6.0, 12.0, 6.0, 12.0, 2.0, 20.0, 12.0, 4.0, 10.0, 6.0, 10.0, 12.0, 6.0, 60.0, 20.0, 10.0, 2.0,
         20.0, 12.0, 10.0, 4.0, 6.0]
N_I_FALLING = pairs("(6, 7) (8, 9) (9, 10) (9, 11) (13, 17) (15, 16) (15, 17) (16, 17) (17, 19) (18, 20) (19, 20) "
                    "(19, 21) (19, 23) (20, 21) (20, 23) (21, 23) (22, 23)")
N_I_TURNS = {"-+": pairs("(14, 16) (16, 18) (21, 22)"), "-+-": pairs("(13, 14) (18, 19) (18, 22) (20, 22)"),
             "+-+-": pairs("(13, 16) (13, 18) (14, 20)"), "+-+": pairs("(16, 21) (17, 22)")}
# Row 1 at 5000 K and 47000 K: smallest and largest of each group.
N_I_GROUPS = [(lambda i, j: j <= 2, 7.677e-13, 4.319e-10, 1.7e-09, 7.353e-09),
              (lambda i, j: i <= 2 < j, 4.274e-24, 9.014e-16, 5.979e-13, 8.85e-10),
              (lambda i, j: i >= 3, 2.206e-12, 1.798e-06, 7.523e-11, 4.328e-06)]

ION = {
    "mg_i": dict(K=70, grid=[500.0, 1000.0, 2000.0, 4000.0, 6000.0, 8000.0, 10000.0, 15000.0, 20000.0], digits=3,
                 pairs={(i, j) for i, (text, *_) in MG_I_GROUPS.items() for j in levels(text)}),
    "n_i": dict(K=59, grid=[5000.0 + 3000.0 * k for k in range(15)], digits=4,
                pairs={(i, j) for i in range(24) for j in range(i + 1, 24)}),
    "o_i": dict(K=51, grid=[1000.0, 3000.0, 5000.0, 8000.0, 12000.0, 20000.0, 50000.0, 100000.0], digits=4,
                pairs={(i, j) for i in O_I_LEVELS for j in O_I_LEVELS if i < j}),
}

QUOTED = [
    ("mg_i", (0, 4), [0.0163, 0.0374, 0.0964, 0.296, 0.598, 0.992, 1.47, 3.06, 5.21]),
    ("mg_i", (1, 4), [0.0378, 0.0845, 0.202, 0.543, 0.982, 1.47, 1.98, 3.26, 4.53]),
    ("mg_i", (2, 4), [0.0378, 0.0845, 0.202, 0.543, 0.982, 1.47, 1.98, 3.26, 4.53]),
    ("mg_i", (3, 4), [0.0378, 0.0845, 0.202, 0.543, 0.982, 1.47, 1.98, 3.26, 4.53]),
    ("mg_i", (6, 8), [0.115, 0.248, 0.482, 0.839, 1.11, 1.32, 1.51, 1.92, 2.27]),
    ("mg_i", (13, 16), [0.224, 1.03, 5.6, 30.8, 78.7, 148.0, 238.0, 539.0, 936.0]),
    ("mg_i", (17, 26), [3.1e-06, 1.66e-05, 9.34e-05, 0.000609, 0.00164, 0.00311, 0.00495, 0.0109, 0.0184]),
    ("mg_i", (17, 38), [0.0115, 0.0483, 0.175, 0.624, 1.36, 2.37, 3.63, 7.74, 13.0]),
    ("n_i", (0, 1), [4.142e-11, 3.902e-10, 1.081e-09, 1.925e-09, 2.78e-09, 3.577e-09, 4.289e-09, 4.91e-09,
                     5.447e-09, 5.906e-09, 6.298e-09, 6.631e-09, 6.914e-09, 7.152e-09, 7.353e-09]),
    ("n_i", (0, 17), [4.274e-24, 2.77e-19, 3.988e-17, 6.574e-16, 3.932e-15, 1.352e-14, 3.323e-14, 6.568e-14,
                      1.118e-13, 1.71e-13, 2.418e-13, 3.221e-13, 4.096e-13, 5.022e-13, 5.979e-13]),
    ("n_i", (9, 23), [3.197e-10, 8.513e-10, 1.22e-09, 1.422e-09, 1.515e-09, 1.543e-09, 1.535e-09, 1.505e-09,
                      1.464e-09, 1.416e-09, 1.365e-09, 1.314e-09, 1.263e-09, 1.214e-09, 1.166e-09]),
    ("n_i", (14, 15), [1.798e-06, 2.134e-06, 2.422e-06, 2.688e-06, 2.939e-06, 3.17e-06, 3.378e-06, 3.561e-06,
                       3.722e-06, 3.862e-06, 3.983e-06, 4.088e-06, 4.18e-06, 4.259e-06, 4.328e-06]),
    ("n_i", (22, 23), [3.273e-08, 2.259e-08, 1.705e-08, 1.373e-08, 1.162e-08, 1.02e-08, 9.184e-09, 8.423e-09,
                       7.824e-09, 7.332e-09, 6.914e-09, 6.549e-09, 6.224e-09, 5.931e-09, 5.664e-09]),
    ("o_i", (0, 1), [0.001387, 0.0331, 0.0957, 0.1979, 0.327, 0.542, 0.9955, 1.308]),
    ("o_i", (0, 2), [0.01973, 0.02573, 0.037, 0.05374, 0.07158, 0.0974, 0.1446, 0.18]),
    ("o_i", (1, 2), [0.05551, 0.07164, 0.0883, 0.1068, 0.1247, 0.1494, 0.2135, 0.2798]),
    ("o_i", (2, 13), [4.219e-05, 0.001117, 0.003231, 0.005175, 0.006202, 0.007188, 0.009233, 0.009117]),
    ("o_i", (3, 5), [2.191, 8.845, 14.69, 20.53, 24.98, 28.94, 31.7, 30.21]),
    ("o_i", (4, 6), [0.9243, 4.625, 7.854, 10.84, 12.85, 14.28, 14.43, 13.3]),
    ("o_i", (7, 8), [3.469, 3.249, 2.958, 2.597, 2.25, 1.807, 1.115, 0.7168]),
    ("o_i", (8, 13), [1.77, 1.702, 1.599, 1.559, 1.559, 1.541, 1.343, 1.099]),
    ("o_i", (16, 18), [154.0, 164.7, 160.6, 153.4, 145.2, 132.9, 107.9, 89.18]),
    ("o_i", (17, 19), [104.9, 114.6, 110.8, 104.4, 97.62, 88.39, 70.48, 57.22]),
]


@pytest.fixture(scope="module")
def tables():
    return {ion: filled(getattr(element, ion).f_vs_T_KK()) for ion in ION}


def steps(row):
    return "".join("+" if d > 0 else "-" if d < 0 else "0" for d in np.diff(row))


@pytest.mark.parametrize("ion", ION)
def test_pairs_grid_and_digits(ion, tables):
    table = getattr(element, ion).f_vs_T_KK()
    facts = ION[ion]
    assert len(table) == facts["K"] and all(len(row) == facts["K"] for row in table)
    assert all(entry.shape[0] == 2 and not entry.flags.writeable for row in table for entry in row)
    entries = tables[ion]
    assert set(entries) == facts["pairs"]
    assert len(entries) == {"mg_i": 305, "n_i": 276, "o_i": 153}[ion]
    for entry in entries.values():
        assert list(entry[0]) == facts["grid"]  # exact doubles
        assert np.all(entry[1] >= 0)
        for v in entry[1]:  # at most `digits` significant digits: exact after a round trip through them
            assert float(f"{v:.{facts['digits'] - 1}e}") == v


@pytest.mark.parametrize("ion, pair, row", QUOTED)
def test_quoted_rows(ion, pair, row, tables):
    assert list(tables[ion][pair][1]) == row  # bit-identical to the quoted decimals


def test_mg_i_copies_groups_and_course(tables):
    rows = {p: e[1] for p, e in tables["mg_i"].items()}
    for j in levels(MG_I_GROUPS[1][0]):
        assert list(rows[(1, j)]) == list(rows[(2, j)]) == list(rows[(3, j)])
    for i, (_, lo, j_lo, hi, j_hi) in MG_I_GROUPS.items():
        group = np.array([r for p, r in rows.items() if p[0] == i])
        assert group.min() == lo == rows[(i, j_lo)][0]
        assert group.max() == hi == rows[(i, j_hi)][-1]
    everything = np.array(list(rows.values()))
    assert everything.min() == 3.1e-06 and everything.max() == 936.0
    assert all(np.all(np.diff(r) > 0) for r in rows.values())  # every row rises strictly
    triplets = np.array([r for p, r in rows.items() if p[0] in MG_I_TRIPLETS])
    assert len(triplets) == 115 and triplets.min() == 0.000327 and triplets.max() == 6.77
    above_100 = {p: r[-1] for p, r in rows.items() if r[-1] > 100}
    assert above_100 == {(10, 13): 112.0, (12, 17): 223.0, (17, 19): 287.0, (13, 17): 304.0, (17, 20): 484.0,
                         (13, 16): 936.0}
    assert min(rows[p][0] for p in above_100) == 0.0866 and max(rows[p][0] for p in above_100) == 0.348
    to_26 = np.array([r for p, r in rows.items() if p[1] == 26])
    assert len(to_26) == 8 and to_26[:, 0].max() == 9.04e-05 and to_26[:, -1].max() == 0.44 == rows[(4, 26)][-1]
    assert to_26[:, -1].min() == 0.0184
    assert sorted(p for p, r in rows.items() if r[0] < 1e-4 and p[1] != 26) == [(0, 38)] and rows[(0, 38)][0] == 7.59e-05
    ground = np.array([r for p, r in rows.items() if p[0] == 0 and p != (0, 4)])
    assert np.all(rows[(0, 4)] >= 1.9 * ground.max(axis=0))


def test_n_i_groups_courses_and_collision_strengths(tables):
    rows = {p: e[1] for p, e in tables["n_i"].items()}
    for belongs, lo_first, hi_first, lo_last, hi_last in N_I_GROUPS:
        group = np.array([r for p, r in rows.items() if belongs(*p)])
        assert (group[:, 0].min(), group[:, 0].max()) == (lo_first, hi_first)
        assert (group[:, -1].min(), group[:, -1].max()) == (lo_last, hi_last)
    keys = sorted(rows)
    everything = np.array([rows[p] for p in keys])
    assert everything.min() == 4.274e-24 and everything.max() == 4.328e-06
    assert {keys[k] for k in everything.argmin(axis=0)} == {(0, 17)}  # the smallest at every temperature
    assert {keys[k] for k in everything.argmax(axis=0)} == {(14, 15)}  # the largest at every temperature
    ground = [p for p in keys if p[0] == 0]
    assert {ground[k] for k in np.array([rows[p] for p in ground]).argmax(axis=0)} == {(0, 1)}
    assert all(set(steps(rows[p])) == {"+"} for p in keys if p[0] <= 2)
    assert all(set(steps(rows[p])) <= {"-", "0"} for p in N_I_FALLING)
    for pattern, listed in N_I_TURNS.items():
        for p in listed:
            signs = steps(rows[p]).replace("0", "")
            assert "".join(s for k, s in enumerate(signs) if k == 0 or s != signs[k - 1]) == pattern, p
    # The stated back-transformation to effective collision strengths: within 1.5e-3 and about 2.2e3,
    # changing by less than a factor 1.71 between neighbouring temperatures.
    T = np.array(ION["n_i"]["grid"])
    for (i, j), q in rows.items():
        Y = q * N_I_G[i] * np.sqrt(T) * np.exp((N_I_E[j] - N_I_E[i]) / (8.617333262e-05 * T)) / 8.62913210858377e-6
        assert np.all((Y >= 1.5e-3) & (Y <= 2.2e3)), (i, j)
        assert np.all(np.abs(np.diff(np.log(Y))) < np.log(1.71)), (i, j)


def test_o_i_zero_rows_groups_and_courses(tables):
    rows = {p: e[1] for p, e in tables["o_i"].items()}
    assert {p for p, r in rows.items() if not r.any()} == O_I_ZERO
    positive = {p: r for p, r in rows.items() if p not in O_I_ZERO}
    assert all(np.all(r > 0) for r in positive.values())
    for i, (lo, hi) in O_I_GROUPS.items():
        group = np.array([r for p, r in positive.items() if p[0] == i])
        assert (group.min(), group.max()) == (lo, hi), i
    for i, lo, hi in [(0, 0.006134, 0.8903), (1, 6.022e-05, 0.2981), (2, 4.219e-05, 0.01031)]:
        group = np.array([r for p, r in positive.items() if p[0] == i and p[1] >= 3])
        assert (group.min(), group.max()) == (lo, hi), i
    among_excited = np.array([r for p, r in positive.items() if p[0] >= 3])
    assert (among_excited.min(), among_excited.max()) == (0.08851, 164.7)
    maxima = sorted(((r.max(), p) for p, r in positive.items()), reverse=True)
    assert maxima[:5] == [(164.7, (16, 18)), (114.6, (17, 19)), (76.76, (9, 18)), (68.27, (9, 11)), (62.72, (9, 16))]
    grid = ION["o_i"]["grid"]
    assert all(steps(positive[p]) == "+" * 7 for p in O_I_RISING)
    assert all(steps(positive[p]) == "-" * 7 for p in O_I_FALLING)
    for T_peak, listed in O_I_PEAKS.items():
        k = grid.index(T_peak)
        for p in listed:
            assert steps(positive[p]) == "+" * k + "-" * (7 - k), p
    for p, signs in O_I_TURNS.items():
        assert steps(positive[p]) == signs, p
    assert len(O_I_RISING) + len(O_I_FALLING) + sum(map(len, O_I_PEAKS.values())) + len(O_I_TURNS) == 137
    assert rows[(8, 13)][3] == rows[(8, 13)][4] == 1.559
    assert max(r[-1] / r[0] for r in positive.values()) == rows[(0, 1)][-1] / rows[(0, 1)][0]


@pytest.mark.parametrize("ion", ION)
def test_calls_return_equal_fresh_tables(ion):
    first, second = getattr(element, ion).f_vs_T_KK(), getattr(element, ion).f_vs_T_KK()
    assert all(np.array_equal(a, b) for ra, rb in zip(first, second) for a, b in zip(ra, rb))
    i, j = next(iter(filled(first)))
    assert not np.shares_memory(first[i][j], second[i][j])
