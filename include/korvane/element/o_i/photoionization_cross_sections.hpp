#pragma once
// O I photoionization cross sections against frequency: the frame of 51 levels; the levels with
// data are yet to be filled in.

#include "korvane/element/detail/photoionization_cross_sections.hpp"

namespace korvane::element::o_i {

inline const std::vector<BivariateTable> sigma_vs_nu_K() { return std::vector<BivariateTable>(51); }

}  // namespace korvane::element::o_i
