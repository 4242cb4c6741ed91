#include "binders.hpp"

void binders::population::balance_equation(py::module_) {}
