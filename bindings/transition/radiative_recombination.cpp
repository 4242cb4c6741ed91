#include "binders.hpp"

void binders::transition::radiative_recombination(py::module_) {}
