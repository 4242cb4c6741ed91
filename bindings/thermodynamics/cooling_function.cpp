#include "binders.hpp"

void binders::thermodynamics::cooling_function(py::module_) {}
