/*
 * Registers three forms of the cooling function, with their labels, through the energy_exchange
 * template.
 */
#include "binder_templates.hpp"
#include "binders.hpp"

#include <korvane/thermodynamics/cooling_function.hpp>

void binders::thermodynamics::cooling_function(py::module_ m)
{
    using namespace korvane::thermodynamics::cooling_function;
    templates::energy_exchange(m, {"Lambda", "Cooling function", "Cooling rate"}, &Lambda, &Lambda_X, &Lambda_ZX);
}
