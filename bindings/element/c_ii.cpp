#include "binders.hpp"

void binders::element::c_ii(py::module_) {}
