/*
 * Binds f and f_X of interp1d_nearest through the shared template, labelled Nearest-neighbor.
 */
#include "binder_templates.hpp"
#include "binders.hpp"

#include <korvane/math/interp1d_nearest.hpp>

void binders::math::interp1d_nearest(py::module_ m)
{
    using namespace korvane::math::interp1d_nearest;
    templates::interp1d(m, "Nearest-neighbor", &f, &f_X);
}
