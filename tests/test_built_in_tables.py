"""The built-in tables drive the rate and cooling functions: finite, non-negative results for every ion."""

import numpy as np
import pytest

import korvane
from korvane import element, transition

IONS = "c_i c_ii c_iii fe_i fe_ii fe_iii h_i h_ii mg_i mg_ii mg_iii n_i n_ii o_i o_ii".split()


@pytest.mark.parametrize("ion", [ion for ion in IONS if hasattr(getattr(element, ion), "sigma_vs_nu_K")])
def test_photoionization_on_every_table(ion):
    F = korvane.spectrum.sun_prandell.F_lambda_vs_lambda()
    R = transition.photoionization.R_K(getattr(element, ion).sigma_vs_nu_K(), F, 0.0)
    assert np.all(np.isfinite(R)) and np.all(R >= 0)
    if ion == "c_ii":
        filled = [k for k, table in enumerate(element.c_ii.sigma_vs_nu_K()) if table.shape[1]]
        assert np.all(R[filled] > 0)
