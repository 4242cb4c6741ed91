#include "binders.hpp"

void binders::element::o_ii(py::module_) {}
