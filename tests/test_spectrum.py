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
}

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
]
NAMES = [f[0] for f in FORMS]


@pytest.mark.parametrize("name, n, first, last, not_ascending", FORMS)
def test_form(name, n, first, last, not_ascending):
    t = photon(name)
    assert t.shape == (2, n) and t.dtype == np.float64
    assert tuple(t[:, 0]) == first and tuple(t[:, -1]) == last
    assert list(np.flatnonzero(np.diff(t[0]) <= 0)) == not_ascending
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
    ("hd_85512_muscles", 1216, [1690]), ("sun_prandell", 2324, [0, 1, 2, 3]),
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
