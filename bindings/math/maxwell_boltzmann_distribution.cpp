#include "binders.hpp"

void binders::math::maxwell_boltzmann_distribution(py::module_) {}
