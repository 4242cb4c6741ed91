#pragma once
// Mg I photoionization cross sections against frequency: the frame of 70 levels; the levels with
// data are yet to be filled in.

#include "korvane/element/detail/photoionization_cross_sections.hpp"

namespace korvane::element::mg_i {

inline const std::vector<BivariateTable> sigma_vs_nu_K() { return std::vector<BivariateTable>(70); }

}  // namespace korvane::element::mg_i
