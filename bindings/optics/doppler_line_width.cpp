#include "binders.hpp"

void binders::optics::doppler_line_width(py::module_) {}
