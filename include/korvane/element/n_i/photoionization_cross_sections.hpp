#pragma once
// N I photoionization cross sections against frequency: the frame of 59 levels; the levels with
// data are yet to be filled in.

#include "korvane/element/detail/photoionization_cross_sections.hpp"

namespace korvane::element::n_i {

inline const std::vector<BivariateTable> sigma_vs_nu_K() { return std::vector<BivariateTable>(59); }

}  // namespace korvane::element::n_i
