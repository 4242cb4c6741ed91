#include "binders.hpp"

void binders::element::mg_i(py::module_) {}
