/*
 * Binds the optical depth for one set of coefficients and for a set with an additional E axis.
 */
#include "binders.hpp"

#include <korvane/optics/optical_depth.hpp>

void binders::optics::optical_depth(py::module_ m)
{
    using namespace korvane::optics::optical_depth;
    m.doc() = "Optical depth.\n";
    // With x_X in au and alpha_nu_X in au-1 the units cancel, which gives a depth in 1. The
    // coordinates have to be positive and ascending.
    m.def("tau", &tau,
          "Optical depth.\n"
          "\n"
          ":param x_X: Coordinates (positive, over single axis in ascending order) in au.\n"
          ":param alpha_nu_X: Absorption coefficients in au-1.\n"
          ":return: Optical depth in 1.\n",
          "x_X"_a, "alpha_nu_X"_a);
    m.def("tau_E", &tau_E,
          "Optical depth.\n"
          "\n"
          ":param x_X: Coordinates (positive, over single axis in ascending order) in au.\n"
          ":param alpha_nu_XE: Absorption coefficients in au-1.\n"
          ":return: Optical depth in 1.\n",
          "x_X"_a, "alpha_nu_XE"_a);
}
