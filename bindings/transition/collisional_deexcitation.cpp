#include "binders.hpp"

void binders::transition::collisional_deexcitation(py::module_) {}
