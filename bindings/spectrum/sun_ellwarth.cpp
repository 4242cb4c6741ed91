#include "binders.hpp"

void binders::spectrum::sun_ellwarth(py::module_) {}
