#include "binders.hpp"

void binders::math::voigt_function(py::module_) {}
