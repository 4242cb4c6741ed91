#pragma once
// Mg I effective collision strengths against temperature: the frame of 70 x 70 entries; the pairs with
// data are yet to be filled in.

#include "korvane/element/detail/effective_collision_strengths.hpp"

namespace korvane::element::mg_i {

inline const std::vector<std::vector<BivariateTable>> f_vs_T_KK() { return korvane::element::detail::collision_frame(70); }

}  // namespace korvane::element::mg_i
