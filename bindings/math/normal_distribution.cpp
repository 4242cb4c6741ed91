/*
 * Exposes the normal distribution's P_X to Python, with the width given as the standard deviation
 * sigma, not as the variance.
 */
#include "binders.hpp"

#include <korvane/math/normal_distribution.hpp>

void binders::math::normal_distribution(py::module_ m)
{
    using namespace korvane::math::normal_distribution;
    m.def("P_X", &P_X,
          "Normal distribution.\n"
          "\n"
          ":param x_X: x points.\n"
          ":param x_0: Center.\n"
          ":param sigma: Standard deviation.\n"
          ":return: Distribution.\n",
          "x_X"_a, "x_0"_a, "sigma"_a);
}
