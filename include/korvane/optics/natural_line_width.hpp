#pragma once
// The natural (Lorentz) width of a spectral line.

#include "korvane/types.hpp"

namespace korvane::optics::natural_line_width {

// A_ji / (2 pi): the width in s-1 that the upper level's radiative decay gives.
inline Scalar Delta_nu_L(const Scalar& A_ji) { return A_ji / 6.283185307179586; }

}  // namespace korvane::optics::natural_line_width
