#include "binders.hpp"

void binders::math::voigt_function_tasitsiomi(py::module_) {}
