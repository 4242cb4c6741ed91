#include "binders.hpp"

void binders::transition::collisional_excitation(py::module_) {}
