#include "binders.hpp"

void binders::spectrum::gj_3470_cavendri(py::module_) {}
