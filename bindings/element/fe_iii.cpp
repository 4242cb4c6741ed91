#include "binders.hpp"

void binders::element::fe_iii(py::module_) {}
