/*
 * Binds f and f_X of interp1d_log10xy with direct m.def calls, where the other interp1d binders go
 * through a shared template.
 */
#include "binders.hpp"

#include <korvane/math/interp1d_log10xy.hpp>

void binders::math::interp1d_log10xy(py::module_ m)
{
    using namespace korvane::math::interp1d_log10xy;
    m.def("f", &f,
          "Linear 1D interpolation.\n"
          "\n"
          ":param x_Y: x points.\n"
          ":param y_Y: y points.\n"
          ":param x: x point to interpolate.\n"
          ":return: Interpolated y.\n",
          "x_Y"_a, "y_Y"_a, "x"_a);
    // The third keyword is x_X here but x above, so a keyword call cannot move between the two
    // unchanged.
    m.def("f_X", &f_X,
          "Linear 1D interpolation.\n"
          "\n"
          ":param x_Y: x points.\n"
          ":param y_Y: y points.\n"
          ":param x_X: x points to interpolate.\n"
          ":return: Interpolated y.\n",
          "x_Y"_a, "y_Y"_a, "x_X"_a);
}
