#pragma once
// Fe I photoionization cross sections against frequency: the frame of 239 levels; the levels with
// data are yet to be filled in.

#include "korvane/element/detail/photoionization_cross_sections.hpp"

namespace korvane::element::fe_i {

inline const std::vector<BivariateTable> sigma_vs_nu_K() { return std::vector<BivariateTable>(239); }

}  // namespace korvane::element::fe_i
