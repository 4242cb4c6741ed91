#include "binders.hpp"

void binders::element::h_ii(py::module_) {}
