#include "binders.hpp"

void binders::transition::photoexcitation_lorentz(py::module_) {}
