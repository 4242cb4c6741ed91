#pragma once
// C I photoionization cross sections of levels 76-157: yet to be filled in.

#include "korvane/element/detail/photoionization_cross_sections.hpp"

namespace korvane::element::c_i::photoionization_tables {

inline void place_levels_76_157(std::vector<BivariateTable>&) {}

}  // namespace korvane::element::c_i::photoionization_tables
