/*
 * Defines this binder with an empty body, so calling it registers nothing.
 */
#include "binders.hpp"

void binders::spectrum::gj_436_hemmick_2(py::module_) {}
