/*
 * Binds f and f_X of interp1d_linear through the shared interp1d template, labelled Linear.
 */
#include "binder_templates.hpp"
#include "binders.hpp"

#include <korvane/math/interp1d_linear.hpp>

void binders::math::interp1d_linear(py::module_ m)
{
    using namespace korvane::math::interp1d_linear;
    templates::interp1d(m, "Linear", &f, &f_X);
}
