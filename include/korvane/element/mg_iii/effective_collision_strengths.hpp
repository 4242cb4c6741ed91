#pragma once
// Mg III has a single level, so its collision-strength table holds no pair.

#include "korvane/element/detail/effective_collision_strengths.hpp"

namespace korvane::element::mg_iii {

inline const std::vector<std::vector<FixedTable<0>>> f_vs_T_KK() { return korvane::element::detail::no_collision_strengths(); }

}  // namespace korvane::element::mg_iii
