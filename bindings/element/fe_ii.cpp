#include "binders.hpp"

void binders::element::fe_ii(py::module_) {}
