#include "binders.hpp"

void binders::spectrum::hd_73583_quenby(py::module_) {}
