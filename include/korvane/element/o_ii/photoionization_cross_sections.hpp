#pragma once
// O II holds no photoionization data: its list has one entry, which has no columns by type.

#include "korvane/element/detail/photoionization_table.hpp"

namespace korvane::element::o_ii {

inline const std::vector<FixedTable<0>> sigma_vs_nu_K() { return korvane::element::detail::no_cross_sections(); }

}  // namespace korvane::element::o_ii
