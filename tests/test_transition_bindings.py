"""The Python surface of korvane.transition: names, arguments, docstrings, conversions and errors."""

import re

import numpy as np
import pytest

import korvane

t = korvane.transition


def registered(function):
    """The docstring as registered: pybind11 puts a signature line and a blank line ahead and a line feed after."""
    head, body = function.__doc__.split("\n\n", 1)
    assert body.endswith("\n")
    return head, body[:-1]


def argument_names(function):
    return re.findall(r"[(,] ?(\w+):", registered(function)[0])


SURFACE = {
    "spontaneous_emission": ("Spontaneous emission transitions rates using oscillator strengths.\n", {
        "R_ji": ["f_ij", "g_i", "g_j", "E_ij"],
        "R_KK": ["f_KK", "g_K", "E_K"],
        "R_ZKK": ["f_ZKK", "g_ZK", "E_ZK"],
        "R_XZKK": ["x_X", "f_ZKK", "g_ZK", "E_ZK"]}),
    "photoexcitation_lorentz": ("Photoexcitation transitions rates using Lorentz line\nshape.\n", {
        "R_ij": ["g_i", "g_j", "E_ij", "A_ji", "F_lambda_vs_lambda", "tau"],
        "R_KK": ["g_K", "E_K", "A_KK", "F_lambda_vs_lambda", "tau"],
        "R_ZKK": ["g_ZK", "E_ZK", "A_ZKK", "F_lambda_vs_lambda", "tau"],
        "R_XZKK": ["x_X", "g_ZK", "E_ZK", "A_ZKK", "F_lambda_vs_lambda", "tau_X"]}),
    "collisional_excitation": ("Collisional excitation transitions rates using Regemorter formula.\n", {
        "R_ij": ["T", "N_e", "g_i", "E_ij", "f_vs_T"],
        "R_KK": ["T", "N_e", "g_K", "E_K", "f_vs_T_KK"],
        "R_ZKK": ["T", "N_e", "g_ZK", "E_ZK", "f_vs_T_ZKK"],
        "R_XZKK": ["T_X", "N_e_X", "g_ZK", "E_ZK", "f_vs_T_ZKK"]}),
    "collisional_deexcitation": ("Collisional deexcitation transitions rates from LTE (using Boltzmann\ndistribution).\n", {
        "R_x_z_ji": ["T", "R_ij", "g_i", "g_j", "E_ij"],
        "R_KK": ["T", "R_KK", "g_K", "E_K"],
        "R_ZKK": ["T", "R_ZKK", "g_ZK", "E_ZK"],
        "R_XZKK": ["T_X", "R_XZKK", "g_ZK", "E_ZK"]}),
    "photoionization": ("Photoionization transition.\n", {
        "R_ik": ["sigma_vs_nu", "F_lambda_vs_lambda", "tau"],
        "R_K": ["sigma_vs_nu_K", "F_lambda_vs_lambda", "tau"],
        "R_ZK": ["sigma_vs_nu_ZK", "F_lambda_vs_lambda", "tau"],
        "R_XZK": ["x_X", "sigma_vs_nu_ZK", "F_lambda_vs_lambda", "tau_X"]}),
    "collisional_ionization": ("Collisional ionization transition.\n", {
        "R_ik": ["sigma_vs_v", "f_vs_v", "v_ij", "N_e"],
        "R_K": ["sigma_vs_v_K", "f_vs_v", "v_K", "N_e"],
        "R_ZK": ["sigma_vs_v_ZK", "f_vs_v", "v_ZK", "N_e"],
        "R_XZK": ["sigma_vs_v_ZK", "f_vs_v", "v_ZK", "N_e_X"]}),
    "radiative_recombination": ("Radiative recombination transition.\n", {
        "R_ZK": ["R_ZK", "T", "I_Z", "g_ZK", "E_ZK"],
        "R_XZK": ["R_XZK", "T_X", "I_Z", "g_ZK", "E_ZK"]}),
    "three_body_recombination": ("Three-body recombination transition.\n", {
        "R_ZK": ["R_ZK", "T", "I_Z", "g_ZK", "E_ZK"],
        "R_XZK": ["R_XZK", "T_X", "I_Z", "g_ZK", "E_ZK"]}),
}


@pytest.mark.parametrize("leaf", SURFACE)
def test_surface(leaf):
    module = getattr(t, leaf)
    doc, functions = SURFACE[leaf]
    assert module.__doc__ == doc
    assert sorted(n for n in vars(module) if not n.startswith("__")) == sorted(functions)
    for name, arguments in functions.items():
        function = getattr(module, name)
        assert argument_names(function) == arguments
        body = registered(function)[1]
        assert re.findall(r"^:param (\w+): ", body, re.M) == arguments  # one :param line per argument, in order
        assert body.splitlines()[-1].startswith(":return: ") and body.endswith("\n")
        assert "\n\n:param" in body and body.count("\n\n") == 1


SUMMARIES = [
    (t.photoexcitation_lorentz.R_ij, "Photoexcitation transition rate using Lorentz line shape."),
    (t.photoexcitation_lorentz.R_XZKK, "Photoexcitation transition rates using Lorentz line shape."),
    (t.collisional_excitation.R_ij, "Collisional excitation transitions rate using Regemorter formula."),
    (t.collisional_excitation.R_KK, "Collisional excitation transitions rates using Regemorter formula."),
    (t.photoionization.R_ik, "Photoionization transition rate."),
    (t.photoionization.R_K, "Photoionization transition rates."),
    (t.collisional_ionization.R_K, "Collisional ionization transition rates."),
    (t.collisional_ionization.R_XZK, "Collisional ionization transition rate."),
    (t.three_body_recombination.R_XZK, "Three-body recombination transition rates calculation using LTE."),
]


@pytest.mark.parametrize("function, summary", SUMMARIES)
def test_summaries(function, summary):
    assert registered(function)[1].split("\n")[0] == summary


@pytest.mark.parametrize("function, text", [
    (t.spontaneous_emission.R_ji,
     "Spontaneous emission transitions rates using oscillator strengths.\n\n"
     ":param f_ij: Oscillator strengths in 1.\n"
     ":param g_i: Statistical weight of term i in 1.\n"
     ":param g_j: Statistical weight of term j in 1.\n"
     ":param E_ij: Energy differenece between terms i and j in eV.\n"
     ":return: Transitions rate in s-1.\n"),
    (t.photoexcitation_lorentz.R_KK,
     "Photoexcitation transition rates using Lorentz line shape.\n\n"
     ":param g_K: Statistical weights in 1.\nMust be sorted in ascending order over energies!\n"
     ":param E_K: Energies in eV.\nMust be sorted in ascending order!\n"
     ":param A_KK: Spontaneous emission rates in s-1.\n"
     "Must be sorted in ascending order over energies for both axes.\n"
     ":param F_lambda_vs_lambda: Spectrum.\nAxis 0: Bivariate data (row).\n"
     "Row 0: Wavelength in nm. Row 1: Spectral irradiance in W m-2 nm-1.\n"
     "Axis 1: Bivariate pair index (column).\n"
     ":param tau: Optical depth in 1.\n:return: Transition rate in s-1.\n"),
    (t.collisional_deexcitation.R_x_z_ji,
     "Collisional deexcitation transitions rates from LTE (using Boltzmann\ndistribution).\n\n"
     ":param T: Temperature in K.\n:param R_ij: Collisional excitation rate in s-1.\n"
     ":param g_i: Statistical weight of term i in 1.\n:param g_j: Statistical weight of term j in 1.\n"
     ":param E_ij: Energy differenece between terms i and j in eV.\n:return: Transition rate in s-1.\n"),
    (t.photoionization.R_XZK,
     "Photoionization transition rates.\n\n"
     ":param x_X: Any vector with shape corresponding to spatial points.\n"
     ":param sigma_vs_nu_ZK: Photoionization cross sections in cm2.\n"
     "Axis 0: Bivariate data (row). Row 0: Frequency in s-1. Row 1: Cross section\nin cm2.\n"
     "Axis 1: Bivariate pair index (column).\n"
     "Must be sorted in ascending order over energies of the source element.\n"
     ":param F_lambda_vs_lambda: Spectrum.\n"
     "Axis 0: Bivariate data (row). Row 0: Wavelength in nm. Row 1: Spectral\nirradiance in W m-2 nm-1.\n"
     "Axis 1: Bivariate pair index (column).\n"
     ":param tau_X: Optical depth in 1.\n:return: Transition rate in s-1.\n"),
    (t.collisional_ionization.R_ik,
     "Collisional ionization transition rate.\n\n"
     ":param sigma_vs_v: Collisional ionization cross section.\n"
     "Axis 0: Bivariate data (row). Row 0: Velocities in km s-1. Row 1: Cross\nsection in cm2.\n"
     "Axis 1: Bivariate pair index (column).\nMust be sorted in ascending order over velocities.\n"
     ":param f_vs_v: Velocities distribution.\n"
     "Axis 0: Bivariate data (row). Row 0: Velocities in km s-1. Row 1: Velocities\n"
     "distribution in km-1 s.\n"
     "Axis 1: Bivariate pair index (column).\nMust be sorted in ascending order over velocities.\n"
     ":param v_ij: Velocity corresponding to line center in km s-1.\n"
     ":param N_e: Electrons number density in cm-3.\n:return: Transition rates in s-1.\n"),
])
def test_docstrings(function, text):
    assert registered(function)[1] == text


@pytest.mark.parametrize("call", [
    lambda: t.spontaneous_emission.R_ji(f_ij=1.0, g_i=1.0, g_j=1.0, E=1.0),      # unknown keyword
    lambda: t.spontaneous_emission.R_ji(1.0, 1.0, 1.0),                           # missing argument
    lambda: t.collisional_excitation.R_ij(1e4, 1.0, 1.0, 1.0, np.ones((3, 4))),   # a table of three rows
    lambda: t.spontaneous_emission.R_ZKK([np.eye(2), "no"], [np.ones(2)] * 2, [np.ones(2)] * 2),
    lambda: t.photoionization.R_XZK(np.ones((2, 2)), [], np.ones((2, 2)), np.ones(2)),  # x_X of two columns
])
def test_type_errors(call):
    with pytest.raises(TypeError):
        call()


def test_deexcitation_has_no_R_ji():
    assert not hasattr(t.collisional_deexcitation, "R_ji")


E3, G3 = np.array([0.0, 1.0, 2.0]), np.ones(3)
F = np.array([[10.0, 100.0], [1.0, 1.0]])
TABLE = np.array([[1.0, 10.0], [1e-16, 1e-16]])


@pytest.mark.parametrize("call, names", [
    (lambda: t.spontaneous_emission.R_KK(np.eye(2), G3, E3), "spontaneous_emission.R_KK: f_KK"),
    (lambda: t.spontaneous_emission.R_KK(np.eye(3), G3, E3[:2]), "spontaneous_emission.R_KK: E_K"),
    (lambda: t.spontaneous_emission.R_ZKK([np.eye(3)], [G3, G3], [E3, E3]), "R_ZKK: f_ZKK"),
    (lambda: t.spontaneous_emission.R_ZKK([np.eye(3), np.eye(2)], [G3, G3], [E3, E3]), "ion 1"),
    (lambda: t.photoexcitation_lorentz.R_KK(G3, E3, np.eye(2), F, 0.0), "A_KK"),
    (lambda: t.photoexcitation_lorentz.R_XZKK(np.ones(3), [G3], [E3], [np.eye(3)], F, np.ones(2)), "tau_X"),
    (lambda: t.collisional_excitation.R_KK(1e4, 1.0, G3, E3, [[np.ones((2, 1))] * 3] * 1), "f_vs_T_KK"),
    (lambda: t.collisional_excitation.R_KK(1e4, 1.0, G3, E3, [[np.ones((2, 1))] * 2] * 3), "f_vs_T_KK[0]"),
    (lambda: t.collisional_excitation.R_XZKK(np.ones(3), np.ones(2), [G3], [E3], [[[np.ones((2, 1))] * 3] * 3]),
     "N_e_X"),
    (lambda: t.collisional_deexcitation.R_KK(1e4, np.eye(2), G3, E3), "R_KK"),
    (lambda: t.collisional_deexcitation.R_XZKK(np.ones(2), [[np.eye(3)]], [G3], [E3]), "R_XZKK"),
    (lambda: t.photoionization.R_XZK(np.ones(3), [[TABLE]], F, np.ones(2)), "tau_X"),
    (lambda: t.collisional_ionization.R_K([TABLE, TABLE], TABLE, np.ones(1), 1.0), "v_K"),
    (lambda: t.collisional_ionization.R_ZK([[TABLE], [TABLE], []], TABLE, [np.ones(1)], 1.0), "v_ZK"),
    (lambda: t.radiative_recombination.R_ZK([], 1e4, np.ones(2), [G3, G3], [E3, E3]), "R_ZK"),
    (lambda: t.radiative_recombination.R_ZK([G3], 1e4, np.ones(2), [G3], [E3]), "R_ZK: g_ZK"),
    (lambda: t.three_body_recombination.R_XZK([], np.ones(1), np.ones(2), [G3, G3], [E3, E3]), "R_XZK"),
])
def test_size_mismatch_raises_value_error(call, names):
    with pytest.raises(ValueError, match=re.escape(names)):
        call()


def test_results_are_new_writeable_arrays():
    g, E, f = G3, E3, np.triu(np.full((3, 3), 0.1), 1)
    first = t.spontaneous_emission.R_KK(f, g, E)
    assert first.flags.writeable and first.shape == (3, 3)
    first[:] = -1.0
    assert np.all(t.spontaneous_emission.R_KK(f, g, E) >= 0)
    assert t.photoionization.R_K([TABLE], F, 0.0).flags.writeable


def test_integer_and_list_arguments_convert():
    assert t.spontaneous_emission.R_KK([[0, 1], [0, 0]], [1, 1], [0, 2])[1, 0] == 43391988.531763464 * 4


def test_built_in_tables_give_finite_non_negative_rates():
    ion = korvane.element.c_i
    E_K, g_K, f_KK = ion.E_K(), ion.g_K(), ion.f_KK()  # C I holds a pair of equal and one of descending energies
    sun = korvane.spectrum.sun_prandell
    F = sun.F_lambda_vs_lambda()
    A_KK = t.spontaneous_emission.R_KK(f_KK, g_K, E_K)
    rates = [A_KK, t.photoexcitation_lorentz.R_KK(g_K, E_K, A_KK, F, 0.0)]
    rates.append(t.photoionization.R_K(ion.sigma_vs_nu_K(), F, 0.0))  # stored highest frequency first
    for T in (300.0, 1e4):
        C = t.collisional_excitation.R_KK(T, 1e10, g_K, E_K, ion.f_vs_T_KK())
        rates += [C, t.collisional_deexcitation.R_KK(T, C, g_K, E_K)]
    for R in rates:
        assert np.all(np.isfinite(R)) and np.all(R >= 0)
