#include "binders.hpp"

void binders::transition::spontaneous_emission(py::module_) {}
