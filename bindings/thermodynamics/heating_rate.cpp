#include "binders.hpp"

void binders::thermodynamics::heating_rate(py::module_) {}
