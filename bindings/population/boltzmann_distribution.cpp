#include "binders.hpp"

void binders::population::boltzmann_distribution(py::module_) {}
