/*
 * Registers three forms of the cooling rate through the energy_exchange template.
 */
#include "binder_templates.hpp"
#include "binders.hpp"

#include <korvane/thermodynamics/cooling_rate.hpp>

void binders::thermodynamics::cooling_rate(py::module_ m)
{
    using namespace korvane::thermodynamics::cooling_rate;
    templates::energy_exchange(m, {"L", "Cooling rate", "Cooling rate"}, &L, &L_X, &L_ZX);
}
