#include "binders.hpp"

void binders::transition::photoionization(py::module_) {}
