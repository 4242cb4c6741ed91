#include "binders.hpp"

void binders::math::normal_distribution(py::module_) {}
