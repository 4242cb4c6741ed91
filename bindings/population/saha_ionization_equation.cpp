#include "binders.hpp"

void binders::population::saha_ionization_equation(py::module_) {}
