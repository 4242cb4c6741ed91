#include "binders.hpp"

void binders::spectrum::hd_189733_hemmick(py::module_) {}
