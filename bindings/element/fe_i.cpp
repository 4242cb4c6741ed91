#include "binders.hpp"

void binders::element::fe_i(py::module_) {}
