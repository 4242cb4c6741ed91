#include "binders.hpp"

void binders::element::n_ii(py::module_) {}
