/*
 * Defines a binder that leaves the module it is given unchanged.
 */
#include "binders.hpp"

void binders::transition::three_body_recombination(py::module_) {}
