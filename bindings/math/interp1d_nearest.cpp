#include "binders.hpp"

#include <korvane/math/interp1d_nearest.hpp>

void binders::math::interp1d_nearest(py::module_ m)
{
    using namespace korvane::math::interp1d_nearest;
    m.def("f", &f,
          "Nearest-neighbor 1D interpolation.\n"
          "\n"
          ":param x_Y: x points.\n"
          ":param y_Y: y points.\n"
          ":param x: x point to interpolate.\n"
          ":return: Interpolated y.\n",
          "x_Y"_a, "y_Y"_a, "x"_a);
    m.def("f_X", &f_X,
          "Nearest-neighbor 1D interpolation.\n"
          "\n"
          ":param x_Y: x points.\n"
          ":param y_Y: y points.\n"
          ":param x_X: x points to interpolate.\n"
          ":return: Interpolated y.\n",
          "x_Y"_a, "y_Y"_a, "x_X"_a);
}
