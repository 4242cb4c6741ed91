#include "binders.hpp"

void binders::element::mg_ii(py::module_) {}
