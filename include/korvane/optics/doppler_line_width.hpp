#pragma once
// The Doppler width of a spectral line.

#include <cmath>

#include "korvane/detail/constants.hpp"
#include "korvane/types.hpp"

namespace korvane::optics::doppler_line_width {

// nu_ij * sqrt(2 k_B T / (m c^2)) at every temperature of T_X in K: 2 k_B in eV/K over the rest
// energy of m_i daltons, taken as m_i times the proton's 9.3827e8 eV.
inline Vector Delta_nu_D_X(const Vector& T_X, const Scalar& m_i, const Scalar& nu_ij)
{
    constexpr double two_k_B = 2 * korvane::constants::k_B;  // exact: a doubling
    return T_X.unaryExpr([&](Scalar T) { return std::sqrt(two_k_B * T / (9.3827e8 * m_i)) * nu_ij; });
}

}  // namespace korvane::optics::doppler_line_width
