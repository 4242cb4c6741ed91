#include "binders.hpp"

void binders::math::voigt_profile(py::module_) {}
