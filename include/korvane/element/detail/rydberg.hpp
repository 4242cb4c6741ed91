#pragma once
// What the O I photoionization table still takes from here: the level toolkit, and Planck's constant
// under its former name. The level tables no longer use this header; it goes once that table uses
// korvane::constants::h.

#include <korvane/detail/constants.hpp>
#include <korvane/element/detail/modelled_levels.hpp>

namespace korvane::element::detail {

inline constexpr double h_eV_s = constants::h;

}  // namespace korvane::element::detail
