#include "binders.hpp"

void binders::thermodynamics::cooling_rate_approximation(py::module_) {}
