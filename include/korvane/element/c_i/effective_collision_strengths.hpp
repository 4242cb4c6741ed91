#pragma once
// C I effective collision strengths against temperature: the frame of 158 x 158 entries; the pairs with
// data are yet to be filled in.

#include "korvane/element/detail/effective_collision_strengths.hpp"

namespace korvane::element::c_i {

inline const std::vector<std::vector<BivariateTable>> f_vs_T_KK() { return korvane::element::detail::collision_frame(158); }

}  // namespace korvane::element::c_i
