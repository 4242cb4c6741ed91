/*
 * Exposes to Python the recombination rates that are derived from photoionization rates using LTE.
 * The first argument takes the rates that the photoionization functions of the same name return,
 * so those run first, with their ions and levels in the same order as the level data passed here.
 */
#include "binders.hpp"

#include <korvane/transition/radiative_recombination.hpp>

void binders::transition::radiative_recombination(py::module_ m)
{
    using namespace korvane::transition::radiative_recombination;
    m.doc() = "Radiative recombination transition.\n";
    m.def("R_ZK", &R_ZK,
          "Radiative recombination transition rates calculation using LTE.\n"
          "\n"
          ":param R_ZK: Photoionization rates in s-1.\n"
          ":param T: Temperature in K.\n"
          ":param I_Z: Ionization energies in eV.\n"
          ":param g_ZK: Statistical weights in 1.\n"
          ":param E_ZK: Energies in eV.\n"
          ":return: Transition rates in s-1.\n",
          "R_ZK"_a, "T"_a, "I_Z"_a, "g_ZK"_a, "E_ZK"_a);
    // T_X pairs with the leading index of R_XZK, one temperature per point, while I_Z, g_ZK and
    // E_ZK serve for all points.
    m.def("R_XZK", &R_XZK,
          "Radiative recombination transition rates calculation using LTE.\n"
          "\n"
          ":param R_XZK: Photoionization rates in s-1.\n"
          ":param T_X: Temperatures in K.\n"
          ":param I_Z: Ionization energies in eV.\n"
          ":param g_ZK: Statistical weights in 1.\n"
          ":param E_ZK: Energies in eV.\n"
          ":return: Transition rates in s-1.\n",
          "R_XZK"_a, "T_X"_a, "I_Z"_a, "g_ZK"_a, "E_ZK"_a);
}
