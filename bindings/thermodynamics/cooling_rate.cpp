#include "binders.hpp"

void binders::thermodynamics::cooling_rate(py::module_) {}
