/*
 * Registers three forms of the heating rate through the energy_exchange template.
 */
#include "binder_templates.hpp"
#include "binders.hpp"

#include <korvane/thermodynamics/heating_rate.hpp>

void binders::thermodynamics::heating_rate(py::module_ m)
{
    using namespace korvane::thermodynamics::heating_rate;
    templates::energy_exchange(m, {"H", "Heating rate", "Heating rate"}, &H, &H_X, &H_ZX);
}
