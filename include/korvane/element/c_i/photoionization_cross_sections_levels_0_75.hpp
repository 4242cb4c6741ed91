#pragma once
// C I photoionization cross sections of levels 0-75: yet to be filled in.

#include "korvane/element/detail/photoionization_cross_sections.hpp"

namespace korvane::element::c_i::photoionization_tables {

inline void place_levels_0_75(std::vector<BivariateTable>&) {}

}  // namespace korvane::element::c_i::photoionization_tables
