#include "binders.hpp"

void binders::element::o_i(py::module_) {}
