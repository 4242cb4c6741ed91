/*
 * Exposes collisional excitation rates to Python, from a single pair of terms up to matrices per Z
 * and per point. Each form takes temperature, electron density, statistical weights, energies and
 * tabulated collision strengths. The results are the input that the collisional_deexcitation
 * functions need for the reverse direction, so both have to be given the same level order.
 */
#include "binders.hpp"

#include <korvane/transition/collisional_excitation.hpp>

void binders::transition::collisional_excitation(py::module_ m)
{
    using namespace korvane::transition::collisional_excitation;
    m.doc() = "Collisional excitation transitions rates using Regemorter formula.\n";
    // Only the weight of the starting term i is needed, since the collision strength is a property
    // of the pair and is averaged over the states of i alone. The f_vs_T table has two rows, so
    // strengths known at three temperatures form a 2 by 3 array, with temperatures in row 0.
    m.def("R_ij", &R_ij,
          "Collisional excitation transitions rate using Regemorter formula.\n"
          "\n"
          ":param T: Temperature in K.\n"
          ":param N_e: Electron number density in cm-3.\n"
          ":param g_i: Statistical weight of term i in 1.\n"
          ":param E_ij: Energy differenece between terms i and j in eV.\n"
          ":param f_vs_T: Effective collision strengths.\n"
          "Axis 0: Bivariate data (row). Row 0: Temperature in K. Row 1:\n"
          "Effective collision strength in 1.\n"
          "Axis 1: Bivariate pair index (column).\n"
          "Must be sorted in ascending order over energies!\n"
          ":return: Transitions rate in s-1.\n",
          "T"_a, "N_e"_a, "g_i"_a, "E_ij"_a, "f_vs_T"_a);
    // Weights and energies are matched by position, so sorting one means reordering the other and
    // both term axes of f_vs_T_KK with it. For energies 0, 10.2 and 12.1 eV with weights 2, 8 and
    // 18, swapping the last two energies alone would pair 12.1 eV with weight 8.
    m.def("R_KK", &R_KK,
          "Collisional excitation transitions rates using Regemorter formula.\n"
          "\n"
          ":param T: Temperature in K.\n"
          ":param N_e: Electron number density in cm-3.\n"
          ":param g_K: Statistical weights in 1.\n"
          "Axis 0: Term.\n"
          "Must be sorted in ascending order over energies!\n"
          ":param E_K: Energies in eV.\n"
          "Axis 0: Term.\n"
          "Must be sorted in ascending order!\n"
          ":param f_vs_T_KK: Effective collision strengths.\n"
          "Axis 0: Bivariate data (row). Row 0: Temperature in K. Row 1:\n"
          "Effective collision strength in 1.\n"
          "Axis 1: Bivariate pair index (column).\n"
          "Must be sorted in ascending order over energies!\n"
          ":return: Transitions rates in s-1.\n",
          "T"_a, "N_e"_a, "g_K"_a, "E_K"_a, "f_vs_T_KK"_a);
    // The order is required within each element only; energies of different elements need no order
    // among themselves.
    m.def("R_ZKK", &R_ZKK,
          "Collisional excitation transitions rates using Regemorter formula.\n"
          "\n"
          ":param T: Temperature in K.\n"
          ":param N_e: Electron number density in cm-3.\n"
          ":param g_ZK: Statistical weights in 1.\n"
          "Must be sorted in ascending order over energies per element!\n"
          ":param E_ZK: Energies in eV.\n"
          "Must be sorted in ascending order per element!\n"
          ":param f_vs_T_ZKK: Effective collision strengths.\n"
          "Axis 0: Bivariate data (row). Row 0: Temperature in K. Row 1:\n"
          "Effective collision strength in 1.\n"
          "Axis 1: Bivariate pair index (column).\n"
          "Must be sorted in ascending order over energies!\n"
          ":return: Transitions rates in s-1.\n",
          "T"_a, "N_e"_a, "g_ZK"_a, "E_ZK"_a, "f_vs_T_ZKK"_a);
    // The temperature and the density change from point to point, but the weights, energies and
    // strength tables have no point axis. One f_vs_T_ZKK therefore has to cover the whole range of
    // temperatures in T_X.
    m.def("R_XZKK", &R_XZKK,
          "Collisional excitation transitions rates using Regemorter formula.\n"
          "\n"
          ":param T_X: Temperature in K.\n"
          ":param N_e_X: Electron number densities in cm-3.\n"
          ":param g_ZK: Statistical weights in 1.\n"
          "Must be sorted in ascending order over energies per element!\n"
          ":param E_ZK: Energies in eV.\n"
          "Must be sorted in ascending order per element!\n"
          ":param f_vs_T_ZKK: Effective collision strengths.\n"
          "Axis 0: Bivariate data (row). Row 0: Temperature in K. Row 1:\n"
          "Effective collision strength in 1.\n"
          "Axis 1: Bivariate pair index (column).\n"
          "Must be sorted in ascending order over energies!\n"
          ":return: Transitions rates in s-1.\n",
          "T_X"_a, "N_e_X"_a, "g_ZK"_a, "E_ZK"_a, "f_vs_T_ZKK"_a);
}
