#include "binders.hpp"

void binders::element::n_i(py::module_) {}
