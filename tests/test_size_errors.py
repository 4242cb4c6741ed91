"""Size errors of the per-ion and per-point forms name the function, the entry of the list they arose in
(ion z, point x) and the argument, so that the caller of the larger form can find the bad entry."""

import re

import numpy as np
import pytest

import korvane

bd = korvane.population.boltzmann_distribution
saha = korvane.population.saha_ionization_equation
be = korvane.population.balance_equation
cooling = korvane.thermodynamics.cooling_rate
heating = korvane.thermodynamics.heating_rate
t = korvane.transition

ONES3, ZEROS2, ZEROS3, R2 = np.ones(3), np.zeros(2), np.zeros(3), np.ones((2, 2))


@pytest.mark.parametrize("call, message", [
    (lambda: bd.n_XZK([300.0], [ONES3], [ZEROS2]),
     "population.boltzmann_distribution.n_XZK: point 0: n_ZK: ion 0: n_K: E_K has 2 entries, "
     "but g_K needs at least 3"),
    (lambda: bd.n_ZK(300.0, [np.ones(2), ONES3], [ZEROS2, ZEROS2]),
     "population.boltzmann_distribution.n_ZK: ion 1: n_K: E_K has 2 entries, but g_K needs at least 3"),
    (lambda: bd.n_K(300.0, ONES3, ZEROS2),
     "population.boltzmann_distribution.n_K: E_K has 2 entries, but g_K needs at least 3"),
    (lambda: saha.n_XZK([[np.ones(1)] * 2, [np.ones(1)]], [1e4, 2e4], [1e10, 1e10], [1.0, 2.0], [np.ones(1)] * 2,
                        [np.zeros(1)] * 2),
     "population.saha_ionization_equation.n_XZK: point 1: n_ZK: n_ZK has 1 entries, but I_Z needs at least 2"),
    (lambda: be.n_t_plus_Delta_t_XZK([0.0, 1.0], [[np.ones(2)]] * 2, [[np.eye(2)]] * 2, [[np.eye(2)], [np.eye(3)]],
                                     [[]] * 2, [[]] * 2, 1.0),
     "population.balance_equation.n_t_plus_Delta_t_XZK: point 1: n_t_plus_Delta_t_ZK: R_ji_ZKK[0] is not shaped "
     "like R_ij_ZKK[0]"),
    (lambda: cooling.L_X([0, 0], [np.ones(2), ONES3], [R2, R2], [0.0, 1.0]),
     "thermodynamics.cooling_rate.L_X: point 1: R_XKK[x] is 2 x 2, but n_XK[x] needs at least 3 x 3"),
    (lambda: heating.H_X([0, 0], [np.ones(2)] * 2, [R2, R2], [0.0]),
     "thermodynamics.heating_rate.H_X: point 0: E_K has 1 entries, but n_XK[x] needs at least 2"),
    (lambda: cooling.L_ZX([0, 0], [[np.ones(2)] * 2, [np.ones(2)]], [[R2, R2]] * 2, [[0.0, 1.0]] * 2),
     "thermodynamics.cooling_rate.L_ZX: point 1: n_XZK[x] has 1 entries, but E_ZK needs at least 2"),
    (lambda: heating.H_ZX([0, 0], [[np.ones(2)] * 2] * 2, [[R2, R2], [R2, np.ones((1, 1))]], [[0.0, 1.0]] * 2),
     "thermodynamics.heating_rate.H_ZX: ion 1: point 1: R_XZKK[x][z] is 1 x 1, but n_XZK[x][z] needs at least "
     "2 x 2"),
    (lambda: t.collisional_deexcitation.R_XZKK([1e4, 1e4], [[np.eye(3)], [np.eye(2)]], [ONES3], [ZEROS3]),
     "transition.collisional_deexcitation.R_XZKK: point 1: R_ZKK: ion 0: R_KK: R_KK is 2 x 2, but g_K needs at "
     "least 3 x 3"),
    (lambda: t.spontaneous_emission.R_ZKK([np.eye(3), np.eye(2)], [ONES3] * 2, [ZEROS3] * 2),
     "transition.spontaneous_emission.R_ZKK: ion 1: R_KK: f_KK is 2 x 2, but g_K needs at least 3 x 3"),
    (lambda: t.radiative_recombination.R_XZK([[np.ones(2)]], [1e4], [1.0, 2.0], [np.ones(2), np.ones(1)],
                                             [np.zeros(1), np.zeros(1)]),
     "transition.radiative_recombination.R_XZK: point 0: R_ZK: E_ZK[0] has 1 entries, but g_ZK needs at least 2"),
    (lambda: t.collisional_excitation.R_XZKK([1e4], [1.0], [ONES3], [ZEROS2], [[[np.ones((2, 1))] * 3] * 2]),
     "transition.collisional_excitation.R_XZKK: ion 0: E_K has 2 entries, but g_K needs at least 3"),
])  # fmt: skip
def test_errors_name_the_entry(call, message):
    with pytest.raises(ValueError, match=f"^{re.escape(message)}$"):
        call()


def test_single_levels_need_no_pair_matrix():
    # One level forms no pair: its matrix of pair strengths is never read and may be empty.
    R = t.spontaneous_emission.R_ZKK([np.zeros((0, 0))], [np.ones(1)], [np.zeros(1)])
    assert len(R) == 1 and R[0].shape == (1, 1) and R[0][0, 0] == 0.0
