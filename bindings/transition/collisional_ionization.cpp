#include "binders.hpp"

void binders::transition::collisional_ionization(py::module_) {}
