#include "binders.hpp"

void binders::spectrum::sun_prandell(py::module_) {}
