#include "binders.hpp"

void binders::optics::natural_line_width(py::module_) {}
