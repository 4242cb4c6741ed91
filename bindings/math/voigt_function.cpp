/*
 * Exposes H_X to Python with an optional Y: a call H_X(u_X, a) runs with Y = 1000 integration
 * points.
 */
#include "binders.hpp"

#include <korvane/math/voigt_function.hpp>

void binders::math::voigt_function(py::module_ m)
{
    using namespace korvane::math::voigt_function;
    m.def("H_X", &H_X,
          "Voigt function.\n"
          "\n"
          ":param u_X: u points.\n"
          ":param a: Normalized scaled parameter.\n"
          ":param Y: Number of integration points.\n"
          ":return: Distribution.\n",
          "u_X"_a, "a"_a, "Y"_a = 1000);
}
