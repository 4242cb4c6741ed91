"""LTE stage populations: the Saha ratio against its closed form with SciPy's constants, and the
stage fractions against a softmax of the logarithms of the Saha products."""

import math

import numpy as np
import pytest
from scipy import constants
from scipy.special import logsumexp, softmax

from korvane.population import saha_ionization_equation as saha

k_B = 8.617333262e-05  # eV K-1, the library's quoted value (SciPy's exact k / e differs by 2e-11)


def thermal_wavelength_cm(T):
    """h / sqrt(2 pi m_e k T) in cm, from SciPy's CODATA values (SI, converted)."""
    return constants.h / math.sqrt(2 * math.pi * constants.m_e * constants.k * T) * 100


# The library's electron mass is CODATA 2018, SciPy's a later release: Lambda^3 differs by 1.4e-9.
RTOL_CONSTANTS = 2e-9

# Carbon: the ground terms of C I (3P) and C II (2P), and C III (1S); NIST ionization energies.
CARBON_g = [np.array([1.0, 3.0, 5.0]), np.array([2.0, 4.0]), np.array([1.0])]
CARBON_E = [np.array([0.0, 0.002033, 0.005381]), np.array([0.0, 0.007863]), np.array([0.0])]
CARBON_I = np.array([11.2603, 24.3833, 47.8878])


def registered_doc(function):
    """The docstring as registered: between pybind11's signature block and the line feed it appends."""
    doc = function.__doc__.partition("\n\n")[2]
    assert doc.endswith("\n")
    return doc[:-1]


def fields(*names):
    line = {
        "T": ":param T: Temperature in K.\n",
        "N_e": ":param N_e: Electron number density in cm-3.\n",
        "I_Z": ":param I_Z: Ionization energies in eV.\n",
        "g_ZK": ":param g_ZK: Statistical weights in 1.\n",
        "E_ZK": ":param E_ZK: Energies in eV.\n",
        "n_ZK": ":param n_ZK: Per element electrons populations in 1.\n",
        "n_XZK": ":param n_XZK: Per element electrons populations in 1.\n",
        "T_X": ":param T_X: Temperature in K.\n",
        "N_e_X": ":param N_e_X: Electron number density in cm-3.\n",
    }
    return "".join(line[name] for name in names)


HELPER = "Saha equation helper function.\n\n"
LTE = "Calculates LTE electrons population using Saha equation.\n\n"
ALL = ("T", "N_e", "I_Z", "g_ZK", "E_ZK")


@pytest.mark.parametrize(
    "name, doc",
    [
        ("Sigma_Z", HELPER + fields("T", "g_ZK", "E_ZK") + ":return: Helper quantities in 1.\n"),
        (
            "Phi_Z",
            "Elements population relations N_z / N_{z + 1}.\n\n"
            + fields("T", "I_Z", "g_ZK", "E_ZK")
            + ":return: Relative elements populations in cm3.\n",
        ),
        ("Pi_Z", HELPER + fields(*ALL) + ":return: Helper quantities in 1.\n"),
        ("Sigma_Pi", HELPER + fields(*ALL) + ":return: Helper quantity in 1.\n"),
        (
            "N_Z",
            "Calculates LTE elements population using Saha equation.\n\n"
            + fields(*ALL)
            + ":return: Elements populations in 1.\n",
        ),
        ("n_ZK", LTE + fields("n_ZK", *ALL) + ":return: Electrons populations in 1.\n"),
        (
            "n_XZK",
            LTE + fields("n_XZK", "T_X", "N_e_X", "I_Z", "g_ZK", "E_ZK") + ":return: Electrons populations in 1.\n",
        ),
    ],
)
def test_docstrings(name, doc):
    assert registered_doc(getattr(saha, name)) == doc


def test_module_docstring_and_order():
    assert saha.__doc__ == "LTE elements population calculation.\n"
    assert [name for name in vars(saha) if not name.startswith("__")] == [
        "Sigma_Z", "Phi_Z", "Pi_Z", "Sigma_Pi", "N_Z", "n_ZK", "n_XZK",
    ]


@pytest.mark.parametrize("T, I", [(1e4, 0.0), (1e4, 13.6), (5e3, 7.6), (300.0, 5.0), (3e5, 100.0)])
def test_two_stages_closed_form(T, I):
    g_ZK, E_ZK = [np.array([2.0, 6.0]), np.array([1.0])], [np.array([0.0, 1.5]), np.array([0.0])]
    sigma_0 = 2.0 + 6.0 * math.exp(-1.5 / (k_B * T))
    np.testing.assert_allclose(saha.Sigma_Z(T, g_ZK, E_ZK), [sigma_0, 1.0], rtol=1e-15)
    phi = sigma_0 * thermal_wavelength_cm(T) ** 3 / 2 * math.exp(I / (k_B * T))
    Phi = saha.Phi_Z(T, [I, 0.0], g_ZK, E_ZK)
    assert Phi[1] == 0.0 and Phi[0] == pytest.approx(phi, rel=RTOL_CONSTANTS, abs=0)
    for N_e in [1e2, 1e10, 1e16]:
        x = N_e * phi
        np.testing.assert_allclose(saha.N_Z(T, N_e, [I, 0.0], g_ZK, E_ZK), [x / (1 + x), 1 / (1 + x)],
                                   rtol=RTOL_CONSTANTS)
        np.testing.assert_allclose(saha.Pi_Z(T, N_e, [I, 0.0], g_ZK, E_ZK), [x, 1.0], rtol=RTOL_CONSTANTS)


def test_one_level_stages_at_zero_ionization_energy():
    T = 8000.0
    one = [np.array([1.0]), np.array([1.0])], [np.array([0.0]), np.array([0.0])]
    assert saha.Phi_Z(T, [0.0, 0.0], *one)[0] == pytest.approx(thermal_wavelength_cm(T) ** 3 / 2, rel=RTOL_CONSTANTS, abs=0)
    ratio = saha.Phi_Z(T, [2.5, 0.0], *one)[0] / saha.Phi_Z(T, [0.0, 0.0], *one)[0]
    assert ratio == pytest.approx(math.exp(2.5 / (k_B * T)), rel=1e-13, abs=0)


def test_boltzmann_factor_overflowing_alone_is_still_representable():
    # I / (k_B T) = 720: exp overflows, but the ratio with the thermal wavelength cubed is about 1e293.
    T = 300.0
    I = 720 * k_B * T
    g_ZK, E_ZK = [np.array([1.0]), np.array([1.0])], [np.array([0.0]), np.array([0.0])]
    expected = math.exp(math.log(thermal_wavelength_cm(T) ** 3 / 2) + 720)
    assert saha.Phi_Z(T, [I, 0.0], g_ZK, E_ZK)[0] == pytest.approx(expected, rel=1e-8, abs=0)


@pytest.mark.parametrize(
    "I_Z, Phi, Pi, Sigma_Pi, N",
    [
        ([5.0], [0.0], [1.0], 1.0, [1.0]),
        ([], [], [], 0.0, []),
    ],
)
def test_one_and_no_stage(I_Z, Phi, Pi, Sigma_Pi, N):
    g_ZK, E_ZK = [np.array([2.0, 4.0])], [np.array([0.0, 0.1])]
    args = (5000.0, 1e12, I_Z, g_ZK, E_ZK)
    np.testing.assert_array_equal(saha.Phi_Z(5000.0, I_Z, g_ZK, E_ZK), Phi)
    np.testing.assert_array_equal(saha.Pi_Z(*args), Pi)
    assert saha.Sigma_Pi(*args) == Sigma_Pi and type(saha.Sigma_Pi(*args)) is float
    np.testing.assert_array_equal(saha.N_Z(*args), N)
    n_ZK = [np.array([0.25, 0.75]), np.array([9.0])]  # the entry beyond the stages is ignored
    result = saha.n_ZK(n_ZK, *args)
    assert len(result) == len(I_Z) and all(np.array_equal(r, v) for r, v in zip(result, n_ZK))


def test_empty_stages_and_lengths():
    T, N_e = 1e4, 1e12
    g_ZK = [np.array([]), np.array([2.0]), np.array([1.0])]
    E_ZK = [np.array([]), np.array([0.0]), np.array([0.0])]
    Phi = saha.Phi_Z(T, [5.0, 6.0, 7.0], g_ZK, E_ZK)
    assert Phi[0] == 0.0 and Phi[2] == 0.0 and Phi[1] > 0
    assert saha.Pi_Z(T, N_e, [5.0, 6.0, 7.0], g_ZK, E_ZK)[0] == 0.0
    assert saha.N_Z(T, N_e, [5.0, 6.0, 7.0], g_ZK, E_ZK)[0] == 0.0
    # No 0 / 0 where the next stage has no levels either.
    assert saha.Phi_Z(T, [5.0, 6.0], [np.array([]), np.array([])], [np.array([]), np.array([])])[0] == 0.0
    # Sigma_Z counts the weight vectors, the others the ionization energies.
    assert len(saha.Sigma_Z(T, g_ZK, E_ZK)) == 3 and len(saha.Phi_Z(T, [5.0, 6.0], g_ZK, E_ZK)) == 2


def log_saha_fractions(T, N_e, I_Z, g_ZK, E_ZK):
    """Independent reference: stage fractions from the logarithms of the Saha products."""
    log_Sigma = [logsumexp(-E / (k_B * T), b=g) for g, E in zip(g_ZK, E_ZK)]
    log_factor = 3 * math.log(thermal_wavelength_cm(T)) - math.log(2) + math.log(N_e)
    Z = len(I_Z)
    log_step = [log_Sigma[j] - log_Sigma[j + 1] + log_factor + I_Z[j] / (k_B * T) for j in range(Z - 1)]
    return softmax([sum(log_step[i:]) for i in range(Z)])


@pytest.mark.parametrize("T", [300.0, 1000.0, 3000.0, 1e4, 2e4, 5e4, 1e6])
@pytest.mark.parametrize("N_e", [1e3, 1e10, 1e17])
def test_carbon_fractions(T, N_e):
    N = saha.N_Z(T, N_e, CARBON_I, CARBON_g, CARBON_E)
    assert np.all(np.isfinite(N))
    assert N.sum() == pytest.approx(1.0, abs=1e-15)
    # Exponents of up to ~2000 carry their rounding into tiny fractions: 1e-8 relative beside the constants.
    np.testing.assert_allclose(N, log_saha_fractions(T, N_e, CARBON_I, CARBON_g, CARBON_E), rtol=1e-8, atol=1e-300)


# Energies measured from another zero (d_z added to stage z, with I_z moved to match) and levels of
# weight 0 leave the fractions as they are, also where a partition function under- or overflows.
SHIFTS = [0.0, 40.0, 90.0]
CARBON_SHIFTED = (
    CARBON_I + np.array(SHIFTS) - np.array(SHIFTS[1:] + [0.0]),
    [np.append(g, 0.0) for g in CARBON_g],
    [np.append(E + d, d - 30.0) for E, d in zip(CARBON_E, SHIFTS)],  # an empty level 30 eV below the rest
)


@pytest.mark.parametrize("T", [300.0, 3000.0, 1e4, 1e6])
@pytest.mark.parametrize("N_e", [1e3, 1e10])
def test_carbon_fractions_from_another_zero(T, N_e):
    with np.errstate(divide="ignore"):
        expected = log_saha_fractions(T, N_e, *CARBON_SHIFTED)
    np.testing.assert_allclose(expected, log_saha_fractions(T, N_e, CARBON_I, CARBON_g, CARBON_E), rtol=1e-8, atol=1e-300)
    N = saha.N_Z(T, N_e, *CARBON_SHIFTED)
    np.testing.assert_allclose(N, expected, rtol=1e-8, atol=1e-300)
    Phi = saha.Phi_Z(T, *CARBON_SHIFTED)
    np.testing.assert_allclose(Phi, saha.Phi_Z(T, CARBON_I, CARBON_g, CARBON_E), rtol=1e-8, atol=0)


def test_carbon_at_300_K_is_neutral():
    # The Saha products overflow here (C II's Boltzmann factor alone is about 1e410).
    assert not math.isfinite(saha.Sigma_Pi(300.0, 1e10, CARBON_I, CARBON_g, CARBON_E))
    np.testing.assert_array_equal(saha.N_Z(300.0, 1e10, CARBON_I, CARBON_g, CARBON_E)[0], 1.0)
    n = saha.n_ZK([np.array([0.2, 0.3, 0.5]), np.array([0.5, 0.5]), np.array([1.0])], 300.0, 1e10,
                  CARBON_I, CARBON_g, CARBON_E)
    assert all(np.all(np.isfinite(v)) for v in n)
    np.testing.assert_array_equal(n[0], [0.2, 0.3, 0.5])


def test_empty_stage_in_the_logarithmic_path():
    # At 300 K the Saha products overflow and the fractions are taken in logarithms; a stage without
    # levels still has none, and C III's fraction (about e^-898) underflows to 0 as a double.
    g_ZK, E_ZK = [np.array([]), *CARBON_g[1:]], [np.array([]), *CARBON_E[1:]]
    assert not math.isfinite(saha.Sigma_Pi(300.0, 1.0, CARBON_I, g_ZK, E_ZK))
    np.testing.assert_array_equal(saha.N_Z(300.0, 1.0, CARBON_I, g_ZK, E_ZK), [0.0, 1.0, 0.0])


def test_more_electrons_shift_to_lower_stages():
    N = [saha.N_Z(2e4, N_e, CARBON_I, CARBON_g, CARBON_E) for N_e in [1e8, 1e12, 1e16]]
    mean_stage = [np.dot(n, [0, 1, 2]) for n in N]
    assert mean_stage[0] > mean_stage[1] > mean_stage[2]


def test_level_populations_per_stage_and_point():
    n_ZK = [np.array([0.2, 0.3, 0.5]), np.array([0.4, 0.6]), np.array([1.0])]
    N = saha.N_Z(1.5e4, 1e11, CARBON_I, CARBON_g, CARBON_E)
    result = saha.n_ZK(n_ZK, 1.5e4, 1e11, CARBON_I, CARBON_g, CARBON_E)
    assert len(result) == 3
    for r, v, fraction in zip(result, n_ZK, N):
        np.testing.assert_array_equal(r, v * fraction)
    assert sum(r.sum() for r in result) == pytest.approx(1.0, abs=1e-15)

    T_X, N_e_X = np.array([1e4, 1.5e4]), np.array([1e12, 1e11])
    per_point = saha.n_XZK(n_XZK=[n_ZK, n_ZK], T_X=T_X, N_e_X=N_e_X, I_Z=CARBON_I, g_ZK=CARBON_g, E_ZK=CARBON_E)
    assert len(per_point) == 2
    for x in range(2):
        single = saha.n_ZK(n_ZK, T_X[x], N_e_X[x], CARBON_I, CARBON_g, CARBON_E)
        assert all(np.array_equal(a, b) for a, b in zip(per_point[x], single))
    assert saha.n_XZK([], [], [], CARBON_I, CARBON_g, CARBON_E) == []


@pytest.mark.parametrize(
    "call, argument",
    [
        (lambda: saha.Phi_Z(1e4, [1.0, 2.0, 3.0], CARBON_g[:2], CARBON_E[:2]), "g_ZK"),
        (lambda: saha.N_Z(1e4, 1e10, CARBON_I, CARBON_g, CARBON_E[:2]), "E_ZK"),
        (lambda: saha.Sigma_Z(1e4, CARBON_g, [CARBON_E[0], CARBON_E[0][:1], CARBON_E[2]]), "E_ZK"),
        (lambda: saha.n_ZK(CARBON_g[:2], 1e4, 1e10, CARBON_I, CARBON_g, CARBON_E), "n_ZK"),
        (lambda: saha.n_XZK([CARBON_g], [1e4, 2e4], [1e10, 1e10], CARBON_I, CARBON_g, CARBON_E), "n_XZK"),
        (lambda: saha.n_XZK([CARBON_g] * 2, [1e4, 2e4], [1e10], CARBON_I, CARBON_g, CARBON_E), "N_e_X"),
    ],
)
def test_short_arguments_raise(call, argument):
    with pytest.raises(ValueError, match=argument):
        call()


def test_bad_arguments_raise_type_error():
    with pytest.raises(TypeError):
        saha.N_Z(1e4, "dense", CARBON_I, CARBON_g, CARBON_E)
    with pytest.raises(TypeError):
        saha.Pi_Z(1e4, 1e10, CARBON_I, g=CARBON_g, E_ZK=CARBON_E)
