#include "binders.hpp"

void binders::spectrum::kelt_9_hemmick(py::module_) {}
