/*
 * Defines this binder with an empty body, so calling it registers nothing.
 */
#include "binders.hpp"

void binders::spectrum::hd_209458_kruhm(py::module_) {}
