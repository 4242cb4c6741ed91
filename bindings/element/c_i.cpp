#include "binders.hpp"

void binders::element::c_i(py::module_) {}
