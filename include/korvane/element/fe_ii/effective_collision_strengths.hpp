#pragma once
// Fe II effective collision strengths against temperature: the frame of 89 x 89 entries; the pairs with
// data are yet to be filled in.

#include "korvane/element/detail/effective_collision_strengths.hpp"

namespace korvane::element::fe_ii {

inline const std::vector<std::vector<BivariateTable>> f_vs_T_KK() { return korvane::element::detail::collision_frame(89); }

}  // namespace korvane::element::fe_ii
