#pragma once
// Mg II photoionization cross sections against frequency: the frame of 43 levels; the levels with
// data are yet to be filled in.

#include "korvane/element/detail/photoionization_cross_sections.hpp"

namespace korvane::element::mg_ii {

inline const std::vector<BivariateTable> sigma_vs_nu_K() { return std::vector<BivariateTable>(43); }

}  // namespace korvane::element::mg_ii
