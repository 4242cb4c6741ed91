#include "binders.hpp"

void binders::spectrum::hd_85512_muscles(py::module_) {}
