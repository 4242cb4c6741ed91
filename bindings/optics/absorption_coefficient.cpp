#include "binders.hpp"

void binders::optics::absorption_coefficient(py::module_) {}
