#include "binders.hpp"

void binders::spectrum::wasp_80_kruhm_hemmick(py::module_) {}
