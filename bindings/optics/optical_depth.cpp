#include "binders.hpp"

void binders::optics::optical_depth(py::module_) {}
