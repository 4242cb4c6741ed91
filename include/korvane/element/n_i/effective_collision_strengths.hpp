#pragma once
// N I effective collision strengths against temperature: the frame of 59 x 59 entries; the pairs with
// data are yet to be filled in.

#include "korvane/element/detail/effective_collision_strengths.hpp"

namespace korvane::element::n_i {

inline const std::vector<std::vector<BivariateTable>> f_vs_T_KK() { return korvane::element::detail::collision_frame(59); }

}  // namespace korvane::element::n_i
