"""Stellar spectra: grids rebuilt in Python from their rules, the quoted columns, the stated band totals
through one independent trapezoid, the stated shapes and extremes, the energy form against NumPy, and
the binding layer (writeable fresh arrays, exact docstrings)."""

from decimal import Decimal

import numpy as np
import pytest

from korvane import spectrum

H, C = 6.62607015e-34, 299792458.0  # exact SI values
HC_ERG_A = 1.98644586e-8  # h c in erg A (h c in J m, x 1e7 erg/J, x 1e10 A/m, to the digits the data sets use)
ALPHA = 1.9864458571489286e-11


def star(name):
    return getattr(spectrum, name)


def photon(name):
    return star(name).E_q_lambda_vs_lambda()


# --- grids, from the stated rules --------------------------------------------------------------

HEMMICK_IRREGULAR = [
    8, 9, 10, 19, 20, 30, 31, 40, 41, 49, 50, 59, 60, 70, 71, 80, 81, 99, 100, 109, 110, 119, 121, 129, 131,
    139, 140, 151, 152, 160, 161, 170, 171, 187, 190, 197, 200, 208, 211, 229, 231, 241, 242, 243, 250, 258,
    262, 266, 272, 276, 282, 284, 295, 299, 308, 309, 315, 327, 335, 350, 361, 372, 380, 394, 397, 409, 416,
    428, 438, 454, 458, 472, 482, 493, 508, 512, 527, 539, 543, 552, 560, 581, 590, 599, 608, 617, 621, 640,
    641, 645, 680, 682, 684, 695, 711, 727, 732, 743, 749, 760, 783, 794, 819, 825, 837, 843, 869, 888, 922,
    940, 942, 943, 957, 964, 979,
]  # fmt: skip
KRUHM_IRREGULAR = [1001, 1023, 1039, 1062, 1070, 1111, 1128, 1162, 1162, 1197, 1214, 1215, 1216, 1224, 1224,
                   1270, 1289, 1319, 1328, 1369, 1389, 1442, 1463]  # fmt: skip
KRUHM_SIX = {1582, 1698, 1809, 1920, 2036, 2147, 2258, 2374, 2485, 2596, 2707, 2823, 2934, 3045, 3161, 3272,
             3383, 3499, 3610, 3721, 3832, 3948, 4059, 4170, 4286, 4397, 4508, 4624, 4735, 4846, 4962}  # fmt: skip


def decimals(start, step, n):
    """Wavelengths written as decimals: exact decimal arithmetic, then the nearest double."""
    return [float(Decimal(start) + i * Decimal(step)) for i in range(n)]


def r(first, last, step=1):
    return list(range(first, last + 1, step))


def kruhm_grid():
    head = [7] + HEMMICK_IRREGULAR
    head[7], head[111] = 30, 943
    tail = [1471]
    while tail[-1] < 5007:
        tail.append(tail[-1] + (6 if tail[-1] + 6 in KRUHM_SIX else 5))
    return head + KRUHM_IRREGULAR + tail


GJ_436 = decimals("5.49944", "1", 95) + decimals("100.4994", "1", 28) + decimals("128.4995", "1", 785)
GRIDS = {
    "gj_3470_cavendri": r(10, 910, 10) + [915] + r(920, 2800, 10),
    "gj_436_hemmick": GJ_436,
    "gj_436_hemmick_2": GJ_436 + r(908, 2988, 10) + [3008],
    "hd_209458_hemmick": HEMMICK_IRREGULAR + r(985, 1205, 10) + [1214, 1215, 1216] + r(1225, 9995, 10),
    "hd_209458_kruhm": kruhm_grid(),
    "hd_73583_quenby": r(5, 1200, 5) + [1203] + r(1204, 1230) + r(1240, 4000, 10) + [4050] + r(4150, 11950, 100),
    "hd_85512_muscles": r(5, 904) + r(904, 915) + r(921, 929) + r(921, 3040),
    "sun_prandell": [0.999] + r(1, 2400),
    "hd_189733_hemmick": r(4, 912) + r(930, 3000, 10),
    "kelt_9_hemmick": r(306, 916, 10) + [923.4] + r(926, 10286, 10),
}  # the grids of HAT-P-11, the Sun (Ellwarth) and WASP-80 are partly free: their stated parts are tested below

# star: N, first column, last column, the columns j whose step to j + 1 does not ascend
FORMS = [
    ("gj_3470_cavendri", 281, (10.0, 4283940.0), (2800.0, 282236000.0), []),
    ("gj_436_hemmick", 908, (5.49944, 85151.36068), (912.4995, 15400000.0), []),
    ("gj_436_hemmick_2", 1118, (5.49944, 85151.36068), (3008.0, 706932000.0), [907]),
    ("hd_209458_hemmick", 1019, (8.0, 1111.11), (9995.0, 58753900000000.0), []),
    ("hd_209458_kruhm", 841, (7.0, 12.5), (5007.0, 87700000000000.0), [6, 111, 123, 129]),
    ("hd_73583_quenby", 625, (5.0, 7476130.0), (11950.0, 7364420000000.0), []),
    ("hd_85512_muscles", 3041, (5.0, 13350.0), (3040.0, 23995390.0), [899, 920]),
    ("sun_prandell", 2401, (0.999, 100.0), (2400.0, 405840000000.0), []),
    ("hat_p_11_ostermund", 570, (1.5, 17000.0), (9909.2, 9830260000000.0), None),  # 113 repeats, below
    ("hd_189733_hemmick", 1117, (4.0, 1407030.0), (3000.0, 902700000000.0), []),
    ("kelt_9_hemmick", 1000, (306.0, 2.76525e-08), (10286.0, 741808000000000.0), []),
    ("sun_ellwarth", 649, (18.62, 722000.0), (912.0, 393000000.0), []),
    ("wasp_80_kruhm_hemmick", 588, (8.0, 140500.0), (13390.0, 3871000000000.0), [2, 25, 35, 40]),
]
NAMES = [f[0] for f in FORMS]


@pytest.mark.parametrize("name, n, first, last, not_ascending", FORMS)
def test_form(name, n, first, last, not_ascending):
    t = photon(name)
    assert t.shape == (2, n) and t.dtype == np.float64
    assert tuple(t[:, 0]) == first and tuple(t[:, -1]) == last
    if not_ascending is not None:
        assert list(np.flatnonzero(np.diff(t[0]) <= 0)) == not_ascending
    if name in GRIDS:
        assert t[0].tolist() == [float(x) for x in GRIDS[name]]  # bit for bit
    assert (t[0] > 0).all() and (t[1] >= 0).all()
    for f in (star(name).E_q_lambda_vs_lambda, star(name).F_lambda_vs_lambda):
        assert f'"[2, {n}]"' in f.__doc__.partition("\n")[0]


# --- quoted values -----------------------------------------------------------------------------

# star, column, wavelength (A), photon irradiance (s-1 cm-2 A-1): every value that the data sets give
QUOTED = [
    ("gj_3470_cavendri", j, x, v) for j, x, v in [
        (0, 10.0, 4283940.0), (9, 100.0, 42839400.0), (10, 110.0, 7207110.0), (90, 910.0, 321044000.0),
        (91, 915.0, 329044000.0), (92, 920.0, 338482000.0), (105, 1050.0, 386311000.0),
        (106, 1060.0, 106847000.0), (121, 1210.0, 121966000.0), (122, 1220.0, 7993340000.0),
        (123, 1230.0, 123982000.0), (280, 2800.0, 282236000.0)]
] + [
    (s, j, x, v) for s in ("gj_436_hemmick", "gj_436_hemmick_2") for j, x, v in [
        (0, 5.49944, 85151.36068), (35, 40.49944, 1080000.0), (39, 44.49944, 1230000.0),
        (94, 99.49944, 288631.1506), (95, 100.4994, 14400000.0), (122, 127.4994, None), (123, 128.4995, None),
        (194, 199.4995, 28600000.0), (195, 200.4995, 25200000.0), (394, 399.4995, 44300000.0),
        (395, 400.4995, 892456.0667), (456, 461.4995, 1000000.0), (906, 911.4995, 4980000.0),
        (907, 912.4995, 15400000.0)]
] + [
    ("gj_436_hemmick_2", j, x, v) for j, x, v in [
        (908, 908.0, 5284150.0), (909, 918.0, 16497400.0), (934, 1168.0, 20987700.0), (935, 1178.0, 1449300.0),
        (939, 1218.0, 26596500.0), (941, 1238.0, 165285000.0), (972, 1548.0, 539695000.0),
        (974, 1568.0, 283.97514), (1097, 2798.0, 2389250000.0), (1116, 2988.0, 760884000.0),
        (1117, 3008.0, 706932000.0)]
] + [
    ("hd_209458_hemmick", j, x, v) for j, x, v in [
        (0, 8, 1111.11), (1, 9, 9920.0), (2, 10, 9920.0), (3, 19, 9920.0), (5, 30, 370000.0), (6, 31, 500000.0),
        (53, 299, 834900000.0), (54, 308, 834900000.0), (107, 888, 209700000.0), (108, 922, 209700000.0),
        (110, 942, 52700000.0), (111, 943, 31400000.0), (114, 979, 83500000.0), (115, 985, 39499900.0),
        (137, 1205, 1157160000.0), (138, 1214, 2492000000.0), (139, 1215, 1272390000000.0),
        (140, 1216, 2492000000.0), (141, 1225, 588940000.0), (318, 2995, 23616100000000.0),
        (319, 3005, 20441900000000.0), (554, 5355, 96650700000000.0), (1018, 9995, 58753900000000.0)]
] + [
    ("hd_209458_kruhm", j, x, v) for j, x, v in [
        (0, 7, 12.5), (1, 8, 1250.0), (6, 30, 370000.0), (7, 30, 500000.0), (108, 888, 209700000.0),
        (109, 922, 209700000.0), (111, 943, 52700000.0), (112, 943, 31400000.0), (115, 979, 83500000.0),
        (116, 1001, 44300000.0), (123, 1162, 88400000.0), (124, 1162, 352100000.0), (126, 1214, 2492000000.0),
        (127, 1215, 1272390000000.0), (128, 1216, 2492000000.0), (129, 1224, 8349000000.0),
        (130, 1224, 210000000.0), (138, 1463, 663000000.0), (139, 1471, 76000000.0),
        (442, 2999, 22200000000000.0), (443, 3004, 23300000000000.0), (798, 4795, 98400000000000.0),
        (840, 5007, 87700000000000.0)]
] + [
    ("hd_73583_quenby", j, x, v) for j, x, v in [
        (0, 5, 7476130.0), (181, 910, 905710000.0), (182, 915, 384688000.0), (239, 1200, 504508000.0),
        (240, 1203, 707655000.0), (253, 1216, 109885000000.0), (266, 1229, 421915000.0), (267, 1230, 0.78899),
        (314, 1700, 586452.47816), (315, 1710, 1335110.0), (444, 3000, 100512000000.0),
        (544, 4000, 1141180000000.0), (546, 4150, 2955440000000.0), (580, 7550, 8793710000000.0),
        (612, 10750, 7679600000000.0), (613, 10850, 7674280000000.0), (624, 11950, 7364420000000.0)]
] + [
    ("hd_85512_muscles", j, x, v) for j, x, v in [
        (0, 5, 13350.0), (1, 6, 16060.0), (2, 7, 180.0), (3, 8, 19890.0), (98, 103, 971170.0), (99, 104, 9806.0),
        (100, 105, 990040.0), (101, 106, 999470.0), (102, 107, 1008910.0), (394, 399, 6029080.0),
        (887, 892, 5649560.0), (888, 893, 56559.0), (889, 894, 5662230.0), (899, 904, 5725570.0),
        (900, 904, 5725570.0), (907, 911, 5725570.0), (908, 912, 4525570.0), (911, 915, 4525570.0),
        (912, 921, 45820.0), (920, 929, 45820.0), (921, 921, 45820.0), (929, 929, 46220.0), (983, 983, 4890.0),
        (985, 985, 490.0), (1005, 1005, 50.0), (1169, 1169, 58160.0), (1215, 1215, 23207060.0),
        (1216, 1216, 116188270.0), (1217, 1217, 74270.0), (1689, 1689, 22070.0), (1690, 1690, 0.0),
        (1691, 1691, 20980.0), (2070, 2070, 10.0), (2796, 2796, 46108630.0), (3000, 3000, 16465790.0),
        (3040, 3040, 23995390.0)]
] + [
    ("sun_prandell", j, x, v) for j, x, v in [
        (0, 0.999, 100.0), (1, 1, 100.0), (2, 2, 100.0), (3, 3, 100.0), (4, 4, 443.93759), (10, 10, 87689.81905),
        (58, 58, 558119.30975), (100, 100, 10387300.0), (303, 303, 5137930000.0), (304, 304, 1087240000.0),
        (546, 546, 1508020.0), (584, 584, 1072220000.0), (912, 912, 213485000.0), (1000, 1000, 24726900.0),
        (1025, 1025, 1993330000.0), (1100, 1100, 58044900.0), (1215, 1215, 220765000000.0),
        (1216, 1216, 89771200000.0), (1550, 1550, 2985630000.0), (2000, 2000, 66986800000.0),
        (2324, 2324, 956597000000.0), (2400, 2400, 405840000000.0)]
] + [
    ("hat_p_11_ostermund", j, x, v) for j, x, v in [
        (0, 1.5, 17000.0), (80, 99.0, None), (81, 100.5, None), (88, 112.8, 7530000.0), (89, 112.8, 9510000.0),
        (192, 301.0, 110620000.0), (193, 301.0, 265780000.0), (194, 301.0, 726310000.0),
        (300, 636.4, 5754240000.0), (365, 840.9, 5169590000.0), (366, 840.9, 2202200000.0),
        (367, 840.9, 523070000.0), (368, 840.9, 151520000.0), (376, 902.9, 178640000.0),
        (377, 902.9, 950320000.0), (378, 914.2, 661980000.0), (379, 914.2, 382160000.0),
        (380, 914.2, 220620000.0), (399, 993.8, None), (400, 1000.0, 20730000.0), (446, 1211.1, 816000000.0),
        (447, 1215.0, 28215200000.0), (448, 1216.0, 194577000000.0), (449, 1217.0, 23460900000.0),
        (450, 1227.7, 561700000.0), (510, 1977.2, None), (511, 2022.7, None), (529, 2926.4, 857949000000.0),
        (530, 3035.1, 807798000000.0), (557, 5932.9, 9924140000000.0), (558, 5932.9, 5772880000000.0),
        (565, 7537.5, 11669500000000.0), (569, 9909.2, 9830260000000.0)]
] + [
    ("hd_189733_hemmick", j, x, v) for j, x, v in [
        (0, 4, 1407030.0), (96, 100, 104721000.0), (300, 304, 534725000.0), (907, 911, 1994590000.0),
        (908, 912, 1374240000.0), (909, 930, 600000000.0), (916, 1000, 600000000.0), (937, 1210, 1800000000.0),
        (938, 1220, 164900000000.0), (939, 1230, 300000000.0), (1016, 2000, 3100000000.0),
        (1108, 2920, 2118500000000.0), (1116, 3000, 902700000000.0)]
] + [
    ("kelt_9_hemmick", j, x, v) for j, x, v in [
        (0, 306, 2.76525e-08), (7, 376, 0.00292), (19, 496, 436.10261), (32, 626, 852763.50013),
        (39, 696, 13316200.0), (60, 906, 3830080000.0), (61, 916, 7933640000.0), (62, 923.4, 18059200000.0),
        (63, 926, 23356800000.0), (91, 1206, 1885570000000.0), (92, 1216, 1323070000000.0),
        (93, 1226, 2330890000000.0), (270, 2996, 1392730000000000.0), (374, 4036, 4109060000000000.0),
        (999, 10286, 741808000000000.0)]
] + [
    ("sun_ellwarth", j, x, v) for j, x, v in [
        (0, 18.62, 722000.0), (138, 103.15, 261000.0), (308, 303.78, 8740000000.0), (322, 368.07, None),
        (323, 399.82, None), (329, 436.7, 331000000.0), (330, 453.0, 9670000.0), (343, 465.22, None),
        (368, 489.5, None), (379, 499.37, None), (384, 504.0, None), (385, 507.93, None), (391, 550.0, None),
        (398, 584.33, 3390000000.0), (417, 694.3, None), (418, 700.0, 1850000.0), (614, 879.0, 190000000.0),
        (615, 880.0, 195000000.0), (616, 881.0, 200000000.0), (621, 886.0, 226000000.0),
        (640, 904.1, 222000000.0), (648, 912.0, 393000000.0)]
] + [
    ("wasp_80_kruhm_hemmick", j, x, v) for j, x, v in [
        (0, 8.0, 140500.0), (1, 8.247, 140500.0), (2, 8.714, 249800.0), (3, 8.714, 15260000.0), (4, 9.143, None),
        (5, 18.582, None), (6, 19.498, None), (7, 20.04, None), (25, 100.346, 23010000.0),
        (26, 100.346, 40920000.0), (35, 141.579, 23010000.0), (36, 141.579, 52380000.0),
        (40, 171.672, 179800000.0), (41, 171.672, 409200000.0), (91, 883.487, 523800000.0),
        (92, 914.324, 931500000.0), (101, 1187.682, 1405000000.0), (102, 1229.419, 101100000000.0),
        (115, 1664.179, 140500000.0), (116, 3970, 136800000.0), (142, 4490, 136800000.0),
        (143, 4510, 179400000.0), (459, 10830, 3748000000000.0), (512, 11890, 3978000000000.0),
        (587, 13390, 3871000000000.0)]
]  # fmt: skip


@pytest.mark.parametrize("name, j, x, v", QUOTED)
def test_quoted_columns(name, j, x, v):
    t = photon(name)
    assert t[0, j] == float(x)
    if v is not None:
        assert t[1, j] == v


def test_shared_columns():
    g, g2 = photon("gj_436_hemmick"), photon("gj_436_hemmick_2")
    assert np.array_equal(g2[:, :908], g)
    h, k = photon("hd_209458_hemmick"), photon("hd_209458_kruhm")
    assert np.array_equal(k[1, 2:116], h[1, 1:115]) and np.array_equal(k[1, 126:129], h[1, 138:141])
    assert list(np.flatnonzero(k[0, 1:116] != h[0, :115])) == [6, 110]  # 30 for 31 A, 943 for 942 A


# --- band totals -------------------------------------------------------------------------------


def band_total(t, a, b, first=0, last=None, photons=False):
    """Trapezoid over row 0 of row 1 x hc/lambda (or of row 1) in column order, the band ends placed by
    linear interpolation inside their interval; intervals that do not ascend add nothing."""
    x, y = t[0, first:last], t[1, first:last]
    e = y if photons else y * HC_ERG_A / x
    x0, x1, e0, e1 = x[:-1], x[1:], e[:-1], e[1:]
    lo, hi = np.maximum(a, x0), np.minimum(b, x1)
    keep = (x1 > x0) & (hi > lo)
    x0, x1, e0, e1, lo, hi = (v[keep] for v in (x0, x1, e0, e1, lo, hi))
    slope = (e1 - e0) / (x1 - x0)
    return float(np.sum(0.5 * (e0 + slope * (lo - x0) + e0 + slope * (hi - x0)) * (hi - lo)))


# star, band [a, b], columns first..last (None: all), stated total (erg s-1 cm-2, or s-1 cm-2 for photons)
INF = np.inf
TOTALS = [
    ("gj_3470_cavendri", 10, 912, 0, None, 4.87), ("gj_3470_cavendri", 10, 2800, 0, None, 10.7),
    ("gj_436_hemmick", 0, INF, 0, None, 0.862), ("gj_436_hemmick", 0, 912, 0, None, 0.862),
    ("gj_436_hemmick_2", 0, 912, 0, 908, 0.862), ("gj_436_hemmick_2", 1000, 3000, 908, None, 1.71),
    ("gj_436_hemmick_2", 0, INF, 908, None, 1.78),
    ("hd_209458_hemmick", 8, 912, 0, None, 3.01), ("hd_209458_hemmick", 1214, 1216, 0, None, 20.8),
    ("hd_209458_hemmick", 912, 3000, 0, None, 5.17e4), ("hd_209458_hemmick", 0, INF, 0, None, 1.76e6),
    ("hd_209458_kruhm", 7, 912, 0, None, 3.01), ("hd_209458_kruhm", 1214, 1216, 0, None, 20.8),
    ("hd_209458_kruhm", 912, 3000, 0, None, 5.14e4), ("hd_209458_kruhm", 0, INF, 0, None, 6.61e5),
    ("hd_73583_quenby", 5, 912, 0, None, 15.9), ("hd_73583_quenby", 1200, 1230, 0, None, 18.0),
    ("hd_73583_quenby", 912, 3000, 0, None, 333), ("hd_73583_quenby", 0, INF, 0, None, 1.58e5),
    ("hd_85512_muscles", 0, 912, 0, 909, 9.68e-2), ("hd_85512_muscles", 1210, 1222, 0, None, 2.29e-3),
    ("hd_85512_muscles", 912, 2000, 0, None, 3.44e-3), ("hd_85512_muscles", 912, 3000, 0, None, 2.55e-2),
    ("sun_prandell", 4, 912, 0, None, 2.16), ("sun_prandell", 912, 1100, 0, None, 0.406),
    ("sun_prandell", 912, 1550, 0, None, 8.59), ("sun_prandell", 0, INF, 0, None, 1.41e3),
    ("hat_p_11_ostermund", 0, 912, 0, None, 15.1), ("hat_p_11_ostermund", 0, INF, 446, 451, 6.62),
    ("hat_p_11_ostermund", 1000, 3000, 0, None, 942), ("hat_p_11_ostermund", 0, INF, 0, None, 1.73e5),
    ("hd_189733_hemmick", 4, 912, 0, None, 25.2), ("hd_189733_hemmick", 912, 3000, 0, None, 1.86e3),
    ("hd_189733_hemmick", 0, INF, 0, None, 1.89e3),
    ("kelt_9_hemmick", 0, 912, 0, None, 4.58), ("kelt_9_hemmick", 1000, 3000, 0, None, 1.61e7),
    ("kelt_9_hemmick", 0, INF, 0, None, 6.19e7),
    ("sun_ellwarth", 0, INF, 0, None, 13.3),  # the trapezoid; the plain sum over the columns is 4.47
    ("wasp_80_kruhm_hemmick", 8, 912, 0, None, 12.8), ("wasp_80_kruhm_hemmick", 912, 3000, 0, None, 62.8),
    ("wasp_80_kruhm_hemmick", 912, 1664.179, 0, None, 60.9), ("wasp_80_kruhm_hemmick", 0, INF, 0, None, 4.07e4),
]  # fmt: skip


def three_digits(v):
    return float(f"{v:.3g}")


@pytest.mark.parametrize("name, a, b, first, last, total", TOTALS)
def test_band_totals(name, a, b, first, last, total):
    assert three_digits(band_total(photon(name), a, b, first, last)) == total


def test_band_totals_beyond_energy():
    sun = photon("sun_prandell")
    assert three_digits(band_total(sun, 4, 912, photons=True)) == 4.24e10
    # HD 73583 at 10830 A, between the columns at 10750 and 10850 A: 14.1 erg s-1 cm-2 A-1.
    q = photon("hd_73583_quenby")
    e = q[1, 612:614] * HC_ERG_A / q[0, 612:614]
    assert three_digits(np.interp(10830.0, q[0, 612:614], e)) == 14.1
    # HD 85512: the repeated 904 A column and the first run of 921-929 A change no total in three digits.
    m = photon("hd_85512_muscles")
    cut = np.delete(m, [900, *range(912, 921)], axis=1)
    for a, b in [(0, 912), (1210, 1222), (912, 2000), (912, 3000)]:
        assert three_digits(band_total(cut, a, b)) == three_digits(band_total(m, a, b))


# --- stated shapes and extremes ----------------------------------------------------------------


def energy(t):
    return t[1] * HC_ERG_A / t[0]


# star, column of the largest value, column(s) of the smallest value
EXTREMES = [
    ("gj_3470_cavendri", 122, [0]), ("gj_436_hemmick", 394, [0]), ("gj_436_hemmick_2", 1097, [974]),
    ("hd_209458_hemmick", 554, [0]), ("hd_209458_kruhm", 798, [0]), ("hd_73583_quenby", 580, [267]),
    ("hd_85512_muscles", 1216, [1690]), ("sun_prandell", 2324, [0, 1, 2, 3]), ("hat_p_11_ostermund", 565, [0]),
    ("hd_189733_hemmick", 1108, [0]), ("kelt_9_hemmick", 374, [0]), ("sun_ellwarth", 308, [138]),
    ("wasp_80_kruhm_hemmick", 512, [0, 1]),
]  # fmt: skip


@pytest.mark.parametrize("name, largest, smallest", EXTREMES)
def test_extremes(name, largest, smallest):
    y = photon(name)[1]
    assert list(np.flatnonzero(y == y.max())) == [largest]
    assert list(np.flatnonzero(y == y.min())) == smallest
    zeros = [1690] if name == "hd_85512_muscles" else []
    assert list(np.flatnonzero(y == 0)) == zeros


# GJ 3470: first column, last column, energy level (erg s-1 cm-2 A-1) of each band
GJ_3470_BANDS = [(0, 9, 8.51e-3), (10, 19, 1.30e-3), (20, 29, 2.30e-3), (30, 39, 4.51e-3), (40, 54, 2.00e-3),
                 (55, 69, 1.00e-2), (70, 90, 7.01e-3), (91, 91, 7.14e-3), (92, 105, 7.31e-3), (106, 121, 2.00e-3),
                 (122, 122, 1.30e-1), (123, 280, 2.00e-3)]  # fmt: skip


def test_gj_3470_step_function_in_energy():
    t = photon("gj_3470_cavendri")
    for first, last, level in GJ_3470_BANDS:
        k = t[1, first : last + 1] / t[0, first : last + 1]
        assert k.max() / k.min() - 1 < 1e-5  # constant x lambda to 6 significant digits
        assert three_digits(k.mean() * HC_ERG_A) == level


def test_gj_436_bands():
    t = photon("gj_436_hemmick_2")
    e = energy(t)
    means = [2.84e-3, 2.49e-3, 2.20e-3, 4.31e-5, 6.45e-5, 1.02e-4, 1.04e-4, 1.08e-4]
    for first, level in zip([95, 195, 295, 395, 495, 595, 695, 795], means):
        band = e[first : (first + 100 if first < 795 else 907)]
        mean = band.mean()
        assert three_digits(mean) == level
        off = np.abs(band / mean - 1)
        if first == 395:
            assert round(band[0] / mean - 1, 2) == 0.03
            off = off[1:]
        assert off.max() < 0.005
    assert three_digits(e[907]) == 3.35e-4
    for first, last, level, within in [(909, 934, 3.57e-4, 2e-4), (974, 978, 3.60e-9, 2e-4), (985, 998, 7.00e-8, 2e-4)]:
        run = e[first : last + 1]
        assert run.max() / run.min() - 1 < within and three_digits(run.mean()) == level


def test_hd_209458_flat_steps():
    h, k = photon("hd_209458_hemmick")[1], photon("hd_209458_kruhm")[1]
    assert np.count_nonzero(h[1:115] == h[:114]) == 20
    assert not (h[116:] == h[115:-1]).any()
    assert h[:115].max() == h[53] == h[54]
    assert (k[1:116] > 0).all()


def test_hd_73583_shape():
    t = photon("hd_73583_quenby")
    x, y, e = t[0], t[1], energy(t)
    for first in range(20, 180, 20):  # 105-195, ..., 805-905 A flat in energy irradiance
        last = first + 18 + 2 * (first == 160)
        run = e[first : last + 1]
        assert run.max() / run.min() - 1 < 1e-5
    for j in [19, 39, 59, 79, 99, 119, 139, 159, 181]:  # 100, 200, ..., 800 and 910 A between neighbours
        assert min(e[j - 1], e[j + 1]) < e[j] < max(e[j - 1], e[j + 1])
    assert three_digits(e[182:240].mean()) == 8.35e-3 and e[182:240].max() / e[182:240].min() - 1 < 1e-5
    assert (np.diff(y[240:254]) > 0).all() and (np.diff(y[253:267]) < 0).all()
    dips = [int(j) for j in np.flatnonzero(np.diff(y[267:315]) < 0) + 268]
    assert [x[j] for j in dips] == [1550, 1590, 1610, 1670]
    whole = np.r_[0:267, 315:625]
    assert (y[whole] == np.round(y[whole])).all()


def test_hd_85512_shape():
    y = photon("hd_85512_muscles")[1]
    assert (y == np.round(y)).all()
    assert y[:909].argmin() == 2 and y[:909].argmax() == 394
    order = np.argsort(y)[::-1]
    assert set(order[1:4]) == {2796, 2797, 2804} and order[1] == 2796
    assert y[y > 0].min() == 10.0 and list(np.flatnonzero(y == 10.0)) == [2070]
    rise = y[921:1170]
    odd = np.arange(921, 1170) % 2 == 1
    drops = odd & (np.arange(921, 1170) >= 983) & (np.arange(921, 1170) <= 1023)
    steps = np.diff(rise)[~(drops[1:] | drops[:-1])]
    assert set(steps) <= {40.0, 50.0}
    # drops to about a tenth at odd wavelengths of 983-1023 A (a hundredth at 985, a thousandth at 1005 A)
    for j in range(983, 1024, 2):
        ratio = y[j] / (0.5 * (y[j - 1] + y[j + 1]))
        assert {985: 0.01, 1005: 0.001}.get(j, 0.1) == pytest.approx(ratio, rel=0.05)
    # the runs 216-220 and 274-279 A at about a hundredth of their line (columns 211-215 and 269-274)
    for first, last in [(211, 215), (269, 274)]:
        line = np.interp(np.arange(first, last + 1), [first - 1, last + 1], y[[first - 1, last + 1]])
        np.testing.assert_allclose(y[first : last + 1] / line, 0.01, rtol=0.05)


def test_sun_shape():
    y = photon("sun_prandell")[1]
    small = np.flatnonzero(y < 1e6)
    assert len(small) == 31 and small.max() == 58 and np.sort(y)[4] == 443.93759
    big = y[y >= 1e6]
    assert (big == np.round(big)).all()
    assert all(len(f"{v:.0f}".rstrip("0")) <= 6 for v in big)
    assert y[59:].min() == 1508020.0 and list(np.flatnonzero(y[59:] == 1508020.0) + 59) == [546]
    assert y[:912].argmax() == 303
    assert list(np.flatnonzero(y[:2000] >= 1e11)) == [1215]
    assert np.flatnonzero(y > y[1215])[0] == 2093


HAT_P_11_GROUPS = [
    112.8, 127.7, 138.8, 160.1, 178.9, 188.0, 196.9, 198.8, 206.9, 208.9, 218.1, 234.9, 239.3, 246.9, 253.1,
    262.6, 282.0, 291.8, 301.0, 302.8, 311.4, 330.2, 343.8, 349.1, 360.1, 368.0, 381.9, 408.8, 426.9, 428.3,
    444.5, 448.6, 457.0, 469.9, 480.2, 499.9, 504.6, 517.3, 527.0, 533.5, 557.1, 565.8, 580.0, 581.8, 600.1,
    607.6, 617.1, 622.8, 626.7, 654.4, 664.6, 672.9, 679.2, 681.3, 696.2, 700.5, 722.6, 743.0, 745.3, 763.9,
    775.9, 778.3, 783.1, 785.5, 797.8, 825.4, 830.5, 840.9, 870.0, 897.3, 902.9, 914.2, 948.7, 954.6, 957.6,
    963.5, 978.6, 987.7, 1025.1, 1028.3, 1050.8, 1056.2, 1093.0, 1095.5, 1115.6, 1118.2, 1133.6, 1144.0,
    1151.8, 1162.4, 1170.4, 1183.8, 1197.3, 1200.1, 1230.5, 1250.3, 1302.7, 1341.9, 1360.4, 1398.1, 1407.7,
    1640.0, 1854.9, 2802.4, 5932.9,
]  # fmt: skip
HAT_P_11_LARGER = {301.0: 3, 343.8: 3, 469.9: 3, 654.4: 3, 914.2: 3, 1341.9: 3, 840.9: 4}
# first column, last column, distinct wavelengths, shortest and longest step between distinct wavelengths
HAT_P_11_BANDS = [(0, 80, 81, 0.2, 3.3), (81, 377, 220, 0.2, 27.3), (378, 399, 14, 2.8, 15.1),
                  (400, 510, 85, 1.0, 51.4), (511, 529, 18, 19.2, 82.2), (530, 569, 39, 13.9, 820)]  # fmt: skip


def groups(x):
    """Runs of equal wavelength: (first column, last column)."""
    edges = np.flatnonzero(np.diff(np.r_[np.nan, x, np.nan]) != 0)
    return [(a, b - 1) for a, b in zip(edges[:-1], edges[1:]) if b - a > 1]


def in_steps_of(x, places):
    return all(float(f"{v:.{places}f}") == v for v in x)


def test_hat_p_11_grid():
    x = photon("hat_p_11_ostermund")[0]
    assert (np.diff(x) >= 0).all() and np.count_nonzero(np.diff(x) == 0) == 113 and len(set(x)) == 457
    assert in_steps_of(x, 1)
    found = groups(x)
    assert [x[a] for a, _ in found] == HAT_P_11_GROUPS
    assert [b - a + 1 for a, b in found] == [HAT_P_11_LARGER.get(v, 2) for v in HAT_P_11_GROUPS]
    first = {x[a]: a for a, _ in found}
    for v, j in [(112.8, 88), (301.0, 192), (343.8, 207), (469.9, 249), (654.4, 305), (840.9, 365),
                 (902.9, 376), (914.2, 378), (1341.9, 465), (5932.9, 557)]:  # fmt: skip
        assert first[v] == j
    for a, b, distinct, shortest, longest in HAT_P_11_BANDS:
        steps = np.diff(np.unique(x[a : b + 1]))
        assert len(steps) + 1 == distinct and round(steps.min(), 1) == shortest
        assert round(steps.max(), 1) == (longest if a < 530 else pytest.approx(longest, abs=10))  # "about 820"
    assert not {912.0, 3000.0, 10830.0} & set(x) and x.max() < 10830.0


def test_hat_p_11_groups():
    x, y = photon("hat_p_11_ostermund")
    found = groups(x)
    rises = [y[b] > y[a] for a, b in found]
    assert rises.count(True) == 54 and rises.count(False) == 51
    for (a, b), rise in zip(found, rises):
        steps = np.diff(y[a : b + 1])
        assert (steps > 0).all() if rise else (steps < 0).all()  # all different, one way
        assert {y[a - 1], y[b + 1]}.isdisjoint({y[a], y[b]})
    assert (np.diff(y) != 0).all()  # no two neighbouring columns hold equal values
    ratio = {x[a]: y[b] / y[a] for a, b in found}
    assert min(ratio, key=ratio.get) == 840.9 and round(ratio[840.9], 2) == 0.03
    assert max(ratio, key=ratio.get) == 1025.1 and round(ratio[1025.1]) == 51
    assert y[:378].argmax() == 300 and y[:511].argmax() == 448
    assert three_digits(energy(photon("hat_p_11_ostermund"))[569]) == 19.7  # the last column, per A


def test_hd_189733_runs():
    x, y = photon("hd_189733_hemmick")
    assert (y[909:919] == 600000000.0).all() and (y[919:933] == 700000000.0).all()
    above = y[909:]
    assert list(x[909:][above == above.min()]) == [1190, 1250, 1280, 1290, 1320, 1330, 1350, 1370, 1380, 1390, 1420]
    assert above.min() == 100000000.0 and y[:909].argmax() == 907
    assert all(len(f"{v:.0f}".rstrip("0")) <= 5 for v in above)  # one to five significant digits


def test_kelt_9_shape():
    y = photon("kelt_9_hemmick")[1]
    assert in_steps_of(y[7:33], 5)  # five decimal places from 376 to 626 A
    rest = np.r_[y[:7], y[33:]]
    assert all(float(f"{v:.5e}") == v for v in rest)  # at most six significant digits
    assert y[91] > y[92] < y[93]
    assert (np.diff(y[:62]) > 0).all()  # the steep rise to the Lyman edge


def test_sun_ellwarth_grid_and_totals():
    x, y = photon("sun_ellwarth")
    assert x[:12].tolist() == [18.62, 18.97, 21.6, 21.8, 22.1, 28.47, 28.79, 29.52, 30.02, 30.43, 33.74, 40.95]
    whole = [float(v) for v in r(453, 504)] + [465.22, 489.5, 499.37]
    assert x[330:385].tolist() == sorted(whole)
    inserted = [703.36, 712.7, 718.5, 750.01, 758.68, 759.44, 760.3, 761.13, 762.01, 765.15, 770.41, 776.01,
                780.32, 786.47, 787.71, 790.15, 834.2, 904.1]  # fmt: skip
    assert x[418:].tolist() == sorted([float(v) for v in r(700, 912)] + inserted)
    assert (np.diff(x) > 0).all() and in_steps_of(x, 2)
    steps = np.diff(x[:330])
    assert steps.argmax() == 322 and round(steps.max(), 2) == 31.75 and round(steps.min(), 2) >= 0.02
    assert all(float(f"{v:.2e}") == v for v in y)  # at most three significant digits
    assert three_digits(np.sum(energy(photon("sun_ellwarth")))) == 4.47


def test_wasp_80_grid_and_values():
    x, y = photon("wasp_80_kruhm_hemmick")
    assert in_steps_of(x, 3)
    steps = np.diff(x[:116])
    assert list(np.flatnonzero(steps == 0)) == [2, 25, 35, 40]
    positive = steps[steps > 0]
    assert round(positive.min(), 3) == 0.247 and round(positive.max(), 3) == 74.004
    assert x[116:].tolist() == [float(v) for v in r(3970, 13390, 20)]
    assert not ((x > 1664.179) & (x < 3970.0)).any() and not (np.abs(x - 1215.67) < 10).any()
    assert all(float(f"{v:.3e}") == v for v in y)  # at most four significant digits
    assert (y[116:143] == 136800000.0).all() and y[:116].argmax() == 102


# --- the energy form ---------------------------------------------------------------------------


def test_alpha_is_hc_in_si_times_1e14():
    assert (H * C) * 1e14 == ALPHA


@pytest.mark.parametrize("name", NAMES)
def test_energy_form_bit_for_bit(name):
    E, F = photon(name), star(name).F_lambda_vs_lambda()
    assert F.shape == E.shape and F.dtype == np.float64
    assert np.array_equal(F[0], E[0] * 0.1)
    assert np.array_equal(F[1], (ALPHA / F[0]) * E[1])
    np.testing.assert_allclose(F[0] * F[1] / ALPHA, E[1], rtol=1e-15)  # back to photons, a few ulps
    # row 1 is 0.01 x the energy irradiance in erg s-1 cm-2 A-1, to rounding
    np.testing.assert_allclose(F[1], 0.01 * energy(E), rtol=1e-8)


@pytest.mark.parametrize(
    "name, j, nm, value",
    [
        ("gj_3470_cavendri", 0, 1.0, 8.51e-5),
        ("sun_prandell", 0, 0.0999, 1.99e-8),
        ("sun_prandell", 1215, 121.5, 0.0361),
        ("sun_prandell", 1000, 100.0, ALPHA * 24726900.0 / 100.0),
        ("hd_209458_kruhm", 0, np.nextafter(0.7, 1.0), None),  # 7 A x 0.1: one ulp above 0.7
        ("hd_85512_muscles", 1690, 169.0, 0.0),
        ("kelt_9_hemmick", 374, 403.6, 202.0),
        ("sun_ellwarth", 648, 91.2, 8.56e-5),
        ("wasp_80_kruhm_hemmick", 102, 1229.419 * 0.1, 1.63e-2),  # about 122.94 nm
    ],
)
def test_energy_form_values(name, j, nm, value):
    F = star(name).F_lambda_vs_lambda()
    assert F[0, j] == nm
    if value is not None:
        assert float(f"{F[1, j]:.3g}") == float(f"{value:.3g}")


def test_energy_form_keeps_the_grid():
    F = star("hd_85512_muscles").F_lambda_vs_lambda()
    assert F[0, 899] == F[0, 900] == 0.1 * 904 and F[0, 920] == 0.1 * 929 and F[0, 921] == 0.1 * 921
    k = star("hd_209458_kruhm").F_lambda_vs_lambda()
    assert list(np.flatnonzero(np.diff(k[0]) == 0)) == [6, 111, 123, 129]
    for name in ("hat_p_11_ostermund", "wasp_80_kruhm_hemmick"):
        E, F = photon(name), star(name).F_lambda_vs_lambda()
        assert np.array_equal(np.diff(F[0]) == 0, np.diff(E[0]) == 0)


# --- binding layer -----------------------------------------------------------------------------


@pytest.mark.parametrize("name", NAMES)
@pytest.mark.parametrize("function", ["E_q_lambda_vs_lambda", "F_lambda_vs_lambda"])
def test_fresh_writeable_arrays(name, function):
    f = getattr(star(name), function)
    a = f()
    reference = a.copy()
    assert a.flags.writeable
    a[:] = -1.0
    assert np.array_equal(f(), reference)
    with pytest.raises(TypeError):
        f(1)


TITLES = {
    "gj_3470_cavendri": "GJ 3470 XUV spectrum by Cavendri+2018 (<1200 A), Kruhm+2016 (>1200 A).",
    "gj_436_hemmick": "GJ 436 XUV spectrum by Hemmick (private communication).",
    "gj_436_hemmick_2": "GJ 436 XUV spectrum by Hemmick (private communication).",
    "hd_209458_hemmick": "HD 209458 XUV 9 spectrum by Hemmick+2020.",
    "hd_209458_kruhm": "HD 209458 XUV spectrum by Kruhm+2016.",
    "hd_73583_quenby": "HD 73583 spectrum by Quenby+2022.",
    "hd_85512_muscles": "HD 85512 spectrum by MUSCLES survey.",
    "sun_prandell": "Solar EUV spectrum by Prandell+2013.",
    "hat_p_11_ostermund": "HAT-P-11 spectrum by Ostermund+2022.",
    "hd_189733_hemmick": "HD 189733 XUV spectrum by Hemmick (private communication).",
    "kelt_9_hemmick": "KELT-9 XUV spectrum by Hemmick (private communication).",
    "sun_ellwarth": "Solar XUV 9 spectrum by Ellwarth1993.",
    "wasp_80_kruhm_hemmick": "WASP-80 XUV spectrum by Kruhm+2016, Hemmick2021.",
}
MODULE_DOCS = {
    "gj_3470_cavendri": [TITLES["gj_3470_cavendri"], "Total energy below 912 A is 4.91 erg/cm^2 at R=1 a.u."],
    "gj_436_hemmick": [TITLES["gj_436_hemmick"], "Total energy is 0.86 erg/cm^2/s at R=1 a.u.",
                       "Hydrogen ionization rate at GJ436b orbit 9.5e-6 s^-1 (29.2 hours)"],
    "gj_436_hemmick_2": [TITLES["gj_436_hemmick"], "Total energy at <912 A is 0.86 erg/cm^2/s at R=1 a.u.",
                         "Total energy at 1000-3000 A is 2.72 erg/cm^2/s at R=1 a.u.",
                         "Hydrogen ionization rate at GJ436b orbit 9.5e-6 s^-1 (29.2 hours)"],
    "hd_209458_hemmick": [TITLES["hd_209458_hemmick"], "Total energy below 912 A is 3 erg/cm^2/s at R=1 a.u.",
                          "Flya=21 erg/cm^2/s at R=1 a.u.",
                          "Total energy between 912 and 3000 A should be 50000 erg/cm^2/s at R=1 a.u."],
    "hd_209458_kruhm": [TITLES["hd_209458_kruhm"], "Total energy below 912 A is 3 erg/cm^2/s at R=1 a.u.",
                        "Flya=21 erg/cm^2/s at R=1 a.u.",
                        "Total energy between 912 and 3000 A should be 50000 erg/cm^2/s at R=1 a.u."],
    "hd_73583_quenby": [TITLES["hd_73583_quenby"], "Total energy below 912 A is 16 erg/cm^2/s at R=1 a.u.",
                        "Flya=18.3 erg/cm^2/s at R=1 a.u.",
                        "Total energy between 912 and 3000 A should be 332 erg/cm^2/s at R=1 a.u.",
                        "Flux at 10830 is 14 erg/cm^2/s/A"],
    "hd_85512_muscles": [TITLES["hd_85512_muscles"], "K6 star, Total energy below 912 A is 107 erg/cm^2/s at R=1 a.u.",
                         "should be divided by 35 (!) fo Fxuv=3.05 erg/cm^2/s at R=1 a.u.",
                         "Rescaled to Fxuv=3.05 the spectra has Fvuv=61 erg/cm^2/s and", "Flya=6.4 erg/cm^2/s"],
    "sun_prandell": [TITLES["sun_prandell"], "tabulated spectra photons/s/cm^2/Angtrem", "very low activity",
                     "Total energy from 4 A to 912 A is 2.164 erg/cm^2/s at R=1 a.u.",
                     "Total energy from 912 A to 1100 A (Carbon ionization) is", "0.4 erg/cm^2/s at R=1 a.u.",
                     "Total energy from 912 A to 1550 A (Si and Fe ionization) is", "8.6 erg/cm^2/s at R=1 a.u.",
                     "Hydrogen ionization time at R=0.05 a.u. is 5.78 hours."],
    "hat_p_11_ostermund": [TITLES["hat_p_11_ostermund"], "Total energy below 912 A is 15 erg/cm^2/s at R=1 a.u.",
                           "Flya=6.5 erg/cm^2/s at R=1 a.u.",
                           "Total energy between 1000 and 3000 A is 950 erg/cm^2/s at R=1 a.u.",
                           "Flux at 10830 is 20 erg/cm^2/s/A  at R=1 a.u."],
    "hd_189733_hemmick": [TITLES["hd_189733_hemmick"], "Total energy in XUV is 25.2 erg/cm^2/s at R=1 a.u.",
                          "In VUV 1072 erg/cm^2/s at R=1 a.u."],
    "kelt_9_hemmick": ["KELT-9 XUV spectrum by Hemmick (private communication)",  # no full stop here
                       "Total energy below 912 A is 4.47 erg/cm^2 at R=1 a.u.",
                       "Total energy at 1000-3000 A is 1.6e7 erg/cm^2 at R=1 a.u."],
    "sun_ellwarth": [TITLES["sun_ellwarth"], "tabulated spectra photons/s/cm^2/dlambda.", "F(10.7)=148",
                     "Total energy is 4.466 erg/cm^2/s at R=1 a.u.",
                     "Hydrogen ionization time at R=0.05 a.u. is 3.7 hours"],
    "wasp_80_kruhm_hemmick": [TITLES["wasp_80_kruhm_hemmick"], "Total energy below 912 A is 3 erg/cm^2/s at R=1 a.u.",
                              "Flya=21 erg/cm^2/s at R=1 a.u.",
                              "Total energy between 912 and 3000 A should be 50000 erg/cm^2/s at R=1 a.u."],
}  # fmt: skip


def registered(function):
    """What the binder registered: pybind11 puts a signature line and a blank line ahead and a line feed after."""
    doc = function.__doc__.partition("\n\n")[2]
    assert doc.endswith("\n")
    return doc[:-1]


@pytest.mark.parametrize("name", NAMES)
def test_docstrings(name):
    module = star(name)
    text = "".join(line + "\n" for line in MODULE_DOCS[name])
    assert module.__doc__ == (text[:-1] if name == "gj_436_hemmick_2" else text)
    for function, units in [("E_q_lambda_vs_lambda", ("A", "s-1 cm-2 A-1")), ("F_lambda_vs_lambda", ("nm", "W m-2 nm-1"))]:
        assert registered(getattr(module, function)) == (
            f"{TITLES[name]}\n\n- Axis 0: Bivariate data (row).\n  - 0: Wavelength in {units[0]}.\n"
            f"  - 1: Spectral irradiance in {units[1]}.\n- Axis 1: Bivariate pair index (column).\n"
        )
    assert [k for k in vars(module) if not k.startswith("__")] == ["E_q_lambda_vs_lambda", "F_lambda_vs_lambda"]


# --- every spectrum through the rates ------------------------------------------------------------

ALL_NAMES = [n for n in vars(spectrum) if not n.startswith("_")]


def test_thirteen_spectra():
    assert sorted(ALL_NAMES) == sorted(NAMES) and len(NAMES) == 13


def ions(attribute):
    from korvane import element

    modules = [getattr(element, n) for n in vars(element) if not n.startswith("_")]
    return [m for m in modules if hasattr(m, attribute)]


@pytest.mark.parametrize("name", NAMES)
def test_rates_with_built_in_tables(name):
    """Each spectrum's energy form with every built-in photoionization table and level set gives finite,
    non-negative rates (optically thin)."""
    from korvane import transition

    photoionization = getattr(transition, "photoionization", None)
    if not hasattr(photoionization, "R_K"):
        pytest.skip("the photoionization rates are not built yet")
    F = star(name).F_lambda_vs_lambda()
    for ion in ions("sigma_vs_nu_K"):
        R = np.asarray(photoionization.R_K(ion.sigma_vs_nu_K(), F, 0.0))
        assert np.isfinite(R).all() and (R >= 0).all(), ion.__name__
    excitation, emission = transition.photoexcitation_lorentz, transition.spontaneous_emission
    if not hasattr(excitation, "R_KK"):
        return
    for ion in ions("f_KK"):
        g_K, E_K = ion.g_K(), ion.E_K()
        if len(g_K) < 2:
            continue  # a single level has no line to excite (and an empty f_KK)
        A_KK = emission.R_KK(ion.f_KK(), g_K, E_K)
        R = excitation.R_KK(g_K, E_K, A_KK, F, 0.0)
        assert np.isfinite(R).all() and (R >= 0).all(), ion.__name__
