#include "binders.hpp"

void binders::element::mg_iii(py::module_) {}
