#include "binders.hpp"

void binders::spectrum::gj_436_hemmick(py::module_) {}
