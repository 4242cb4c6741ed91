/*
 * Exposes P_v_X to Python; the keyword "m" is the particle mass and has nothing to do with the
 * module handle m used here.
 */
#include "binders.hpp"

#include <korvane/math/maxwell_boltzmann_distribution.hpp>

void binders::math::maxwell_boltzmann_distribution(py::module_ m)
{
    using namespace korvane::math::maxwell_boltzmann_distribution;
    m.def("P_v_X", &P_v_X,
          "Maxwell-Boltzmann velocity distribution.\n"
          "\n"
          ":param v_X: Velocities.\n"
          ":param T_X: Temperatures.\n"
          ":param m: Mass.\n"
          ":return: Distribution.\n",
          "v_X"_a, "T_X"_a, "m"_a);
}
