"""Stellar spectra: grids rebuilt in Python from their rules, the quoted columns, the stated band totals
through one independent trapezoid, the stated shapes and extremes, the energy form against NumPy, and
the binding layer (writeable fresh arrays, exact docstrings)."""

import numpy as np
import pytest

from korvane import spectrum
from spectrum_data import (ALPHA, C, EXTREMES, FORMS, GJ_3470_BANDS, GRIDS, H, HAT_P_11_BANDS, HAT_P_11_GROUPS,
                           HAT_P_11_LARGER, HC_ERG_A, MODULE_DOCS, NAMES, QUOTED, TITLES, TOTALS, r)


def star(name):
    return getattr(spectrum, name)


def photon(name):
    return star(name).E_q_lambda_vs_lambda()


# --- grids, from the stated rules --------------------------------------------------------------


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


@pytest.mark.parametrize("name, largest, smallest", EXTREMES)
def test_extremes(name, largest, smallest):
    y = photon(name)[1]
    assert list(np.flatnonzero(y == y.max())) == [largest]
    assert list(np.flatnonzero(y == y.min())) == smallest
    zeros = [1690] if name == "hd_85512_muscles" else []
    assert list(np.flatnonzero(y == 0)) == zeros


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

    photoionization = transition.photoionization
    F = star(name).F_lambda_vs_lambda()
    for ion in ions("sigma_vs_nu_K"):
        R = np.asarray(photoionization.R_K(ion.sigma_vs_nu_K(), F, 0.0))
        assert np.isfinite(R).all() and (R >= 0).all(), ion.__name__
    excitation, emission = transition.photoexcitation_lorentz, transition.spontaneous_emission
    for ion in ions("f_KK"):
        g_K, E_K = ion.g_K(), ion.E_K()
        A_KK = emission.R_KK(ion.f_KK(), g_K, E_K)
        R = excitation.R_KK(g_K, E_K, A_KK, F, 0.0)
        assert np.isfinite(R).all() and (R >= 0).all(), ion.__name__
