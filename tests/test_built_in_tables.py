"""The built-in tables drive the rate and cooling functions: finite, non-negative results for every ion."""

import numpy as np
import pytest

import korvane
from korvane import element, thermodynamics, transition

IONS = "c_i c_ii c_iii fe_i fe_ii fe_iii h_i h_ii mg_i mg_ii mg_iii n_i n_ii o_i o_ii".split()


@pytest.mark.parametrize("ion", IONS)
def test_cooling_rate_approximation_on_every_table(ion):
    table = getattr(element, ion).Lambda_vs_T()
    T = table[0]
    L = thermodynamics.cooling_rate_approximation.L_X(table, T, np.full(T.size, 1e3), np.full(T.size, 1e-2))
    assert np.all(np.isfinite(L)) and np.all(L > 0)
    np.testing.assert_allclose(L, table[1] * 1e3 * 1e-2, rtol=1e-12)  # at the grid, the tabulated efficiency


@pytest.mark.parametrize("ion", [ion for ion in IONS if getattr(element, ion).g_K().size > 1])
def test_collisional_excitation_on_every_table(ion):
    module = getattr(element, ion)
    g_K, E_K, f_vs_T_KK = module.g_K(), module.E_K(), module.f_vs_T_KK()
    for T in (3e3, 1e4, 3e4):
        C = transition.collisional_excitation.R_KK(T, 1e10, g_K, E_K, f_vs_T_KK)
        assert np.all(np.isfinite(C)) and np.all(C >= 0)
        if ion == "h_i":
            assert np.all(C[np.triu_indices(19, 1)] > 0)


@pytest.mark.parametrize("ion", [ion for ion in IONS if hasattr(getattr(element, ion), "sigma_vs_nu_K")])
def test_photoionization_on_every_table(ion):
    F = korvane.spectrum.sun_prandell.F_lambda_vs_lambda()
    R = transition.photoionization.R_K(getattr(element, ion).sigma_vs_nu_K(), F, 0.0)
    assert np.all(np.isfinite(R)) and np.all(R >= 0)
    if ion == "c_ii":
        filled = [k for k, table in enumerate(element.c_ii.sigma_vs_nu_K()) if table.shape[1]]
        assert np.all(R[filled] > 0)
