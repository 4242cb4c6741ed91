/*
 * Exposes the library's P_X to Python with the keywords x_X, x_0 and gamma, none of which has a
 * default.
 */
#include "binders.hpp"

#include <korvane/math/cauchy_lorentz_distribution.hpp>

void binders::math::cauchy_lorentz_distribution(py::module_ m)
{
    using namespace korvane::math::cauchy_lorentz_distribution;
    m.def("P_X", &P_X,
          "Cauchy-Lorentz distribution.\n"
          "\n"
          ":param x_X: x points.\n"
          ":param x_0: Center.\n"
          ":param gamma: Scale parameter.\n"
          ":return: Distribution.\n",
          "x_X"_a, "x_0"_a, "gamma"_a);
}
