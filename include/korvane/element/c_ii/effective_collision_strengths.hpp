#pragma once
// C II effective collision strengths against temperature: the frame of 77 x 77 entries; the pairs with
// data are yet to be filled in.

#include "korvane/element/detail/effective_collision_strengths.hpp"

namespace korvane::element::c_ii {

inline const std::vector<std::vector<BivariateTable>> f_vs_T_KK() { return korvane::element::detail::collision_frame(77); }

}  // namespace korvane::element::c_ii
