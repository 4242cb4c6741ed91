#pragma once
// The natural (Lorentz) width of a spectral line.

#include "korvane/detail/constants.hpp"
#include "korvane/types.hpp"

namespace korvane::optics::natural_line_width {

// A_ji / (2 pi): the width in s-1 that the upper level's radiative decay gives.
inline Scalar Delta_nu_L(const Scalar& A_ji) { return A_ji / korvane::constants::two_pi; }

}  // namespace korvane::optics::natural_line_width
