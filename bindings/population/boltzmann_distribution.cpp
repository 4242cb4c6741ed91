/*
 * Exposes Boltzmann level populations to Python in three sizes: one list of levels, levels per Z,
 * and levels per Z for several temperatures.
 */
#include "binders.hpp"

#include <korvane/population/boltzmann_distribution.hpp>

void binders::population::boltzmann_distribution(py::module_ m)
{
    using namespace korvane::population::boltzmann_distribution;
    m.doc() = "LTE electrons population calculation.";
    m.def("n_K", &n_K,
          "Calculates LTE electrons population using Boltzmann distribution.\n"
          "\n"
          ":param T: Temperature in K.\n"
          ":param g_K: Statistical weights in 1.\n"
          ":param E_K: Energies in eV.\n"
          ":return: Electrons population in 1.\n",
          "T"_a, "g_K"_a, "E_K"_a);
    // By the Boltzmann law, kT is 0.862 eV at T = 10000 K, so a level with g = 8 lying 10.2 eV
    // above one with g = 2 holds 4 * exp(-11.84) = 2.9e-5 of the lower level's population.
    m.def("n_ZK", &n_ZK,
          "Calculates LTE electrons population using Boltzmann distribution.\n"
          "\n"
          ":param T: Temperature at coordinate x in K.\n"
          ":param g_ZK: Statistical weights in 1.\n"
          ":param E_ZK: Energies in eV.\n"
          ":return: Electrons population at point x in 1.\n",
          "T"_a, "g_ZK"_a, "E_ZK"_a);
    // T_X alone has a point axis, so one set of weights and energies serves all temperatures.
    m.def("n_XZK", &n_XZK,
          "Calculates LTE electrons population using Boltzmann distribution.\n"
          "\n"
          ":param T_X: Temperatures in K.\n"
          ":param g_ZK: Statistical weights in 1.\n"
          ":param E_ZK: Energies in eV.\n"
          ":return: Electrons population in 1.\n",
          "T_X"_a, "g_ZK"_a, "E_ZK"_a);
}
