/*
 * Binds two integration functions under separate Python names, so the caller picks the spacing
 * form or the sample-point form by name, not by argument type.
 */
#include "binders.hpp"

#include <korvane/math/trapezoid.hpp>

void binders::math::trapezoid(py::module_ m)
{
    using namespace korvane::math::trapezoid;
    m.def("F_dx", &F_dx,
          "Trapezoidal integration.\n"
          "\n"
          ":param y_X: Input array.\n"
          ":param dx: Spacing between sample points.\n"
          ":return: Definite integral.\n",
          "y_X"_a, "dx"_a);
    // The values come first and the sample points second.
    m.def("F", &F,
          "Trapezoidal integration.\n"
          "\n"
          ":param y_X: Input array.\n"
          ":param x_X: Sample points corresponding to y values.\n"
          ":return: Definite integral.\n",
          "y_X"_a, "x_X"_a);
}
