/*
 * Binds f and f_X of interp1d_log10x through the shared interp1d template.
 */
#include "binder_templates.hpp"
#include "binders.hpp"

#include <korvane/math/interp1d_log10x.hpp>

void binders::math::interp1d_log10x(py::module_ m)
{
    using namespace korvane::math::interp1d_log10x;
    templates::interp1d(m, "Linear", &f, &f_X);
}
