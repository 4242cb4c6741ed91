#include "binders.hpp"

void binders::element::c_iii(py::module_) {}
