/*
 * Exposes collisional deexcitation rates to Python, derived from excitation rates that the caller
 * has already computed. The forms run from one pair of terms to full matrices per Z and per point.
 * The electron density is not an argument, because the excitation rates passed in already depend
 * on it, so the collisional_excitation functions have to run first with the same temperatures and
 * levels.
 */
#include "binders.hpp"

#include <korvane/transition/collisional_deexcitation.hpp>

void binders::transition::collisional_deexcitation(py::module_ m)
{
    using namespace korvane::transition::collisional_deexcitation;
    m.doc() =
        "Collisional deexcitation transitions rates from LTE (using Boltzmann\n"
        "distribution).\n";
    // The Python name R_x_z_ji differs from the C++ name R_ji. In LTE the two directions balance,
    // so R_ji = R_ij * g_i / g_j * exp(E_ij / kT): with g_i = 2, g_j = 8, E_ij = 10.2 eV and T =
    // 10000 K the factor is 3.5e4, and R_ij = 1e-6 s-1 gives 0.035 s-1.
    m.def("R_x_z_ji", &R_ji,
          "Collisional deexcitation transitions rates from LTE (using Boltzmann\n"
          "distribution).\n"
          "\n"
          ":param T: Temperature in K.\n"
          ":param R_ij: Collisional excitation rate in s-1.\n"
          ":param g_i: Statistical weight of term i in 1.\n"
          ":param g_j: Statistical weight of term j in 1.\n"
          ":param E_ij: Energy differenece between terms i and j in eV.\n"
          ":return: Transition rate in s-1.\n",
          "T"_a, "R_ij"_a, "g_i"_a, "g_j"_a, "E_ij"_a);
    // The keyword R_KK means the excitation matrix going in, while the function of that name
    // returns deexcitation rates.
    m.def("R_KK", &R_KK,
          "Collisional deexcitation transitions rates from LTE (using Boltzmann\n"
          "distribution).\n"
          "\n"
          ":param T: Temperature in K.\n"
          ":param R_KK: Collisional excitation rate in s-1.\n"
          ":param g_K: Statistical weights in 1.\n"
          "Must be sorted in ascending order over energies!\n"
          ":param E_K: Energies in eV.\n"
          "Must be sorted in ascending order!\n"
          ":return: Transitions rates in s-1.\n",
          "T"_a, "R_KK"_a, "g_K"_a, "E_K"_a);
    m.def("R_ZKK", &R_ZKK,
          "Collisional deexcitation transitions rates from LTE (using Boltzmann\n"
          "distribution).\n"
          "\n"
          ":param T: Temperature in K.\n"
          ":param R_ZKK: Collisional excitation rates in s-1.\n"
          ":param g_ZK: Statistical weights in 1.\n"
          "Must be sorted in ascending order over energies per element!\n"
          ":param E_ZK: Energies in eV.\n"
          "Must be sorted in ascending order per element!\n"
          ":return: Transitions rates in s-1.\n",
          "T"_a, "R_ZKK"_a, "g_ZK"_a, "E_ZK"_a);
    // Here the excitation rates have a point axis as well, matching what R_XZKK of
    // collisional_excitation returns.
    m.def("R_XZKK", &R_XZKK,
          "Collisional deexcitation transitions rates from LTE (using Boltzmann\n"
          "distribution).\n"
          "\n"
          ":param T_X: Temperatures in K.\n"
          ":param R_XZKK: Collisional excitation rates in s-1.\n"
          ":param g_ZK: Statistical weights in 1.\n"
          "Must be sorted in ascending order over energies per element!\n"
          ":param E_ZK: Energies in eV.\n"
          "Must be sorted in ascending order per element!\n"
          ":return: Transitions rates in s-1.\n",
          "T_X"_a, "R_XZKK"_a, "g_ZK"_a, "E_ZK"_a);
}
