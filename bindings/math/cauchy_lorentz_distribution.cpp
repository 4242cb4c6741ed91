#include "binders.hpp"

void binders::math::cauchy_lorentz_distribution(py::module_) {}
