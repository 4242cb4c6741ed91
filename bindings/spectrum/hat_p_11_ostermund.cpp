#include "binders.hpp"

void binders::spectrum::hat_p_11_ostermund(py::module_) {}
