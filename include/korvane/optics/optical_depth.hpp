#pragma once
// The optical depth along the spatial axis.

#include <cstddef>

#include "korvane/detail/check.hpp"
#include "korvane/math/trapezoid.hpp"
#include "korvane/types.hpp"

namespace korvane::optics::optical_depth {

// The trapezoidal integral of the coefficients alpha_nu_X (per au) over the coordinates x_X (in au).
inline Scalar tau(const Vector& x_X, const Vector& alpha_nu_X)
{
    korvane::detail::require_size("optics.optical_depth.tau", "x_X", x_X, "alpha_nu_X",
                                  std::size_t(alpha_nu_X.size()));
    return korvane::math::trapezoid::F(alpha_nu_X, x_X);
}

// tau of every column of alpha_nu_XE (one row per point of x_X, one column per profile point).
inline Vector tau_E(const Vector& x_X, const Matrix& alpha_nu_XE)
{
    korvane::detail::require_size("optics.optical_depth.tau_E", "x_X", x_X, "alpha_nu_XE",
                                  std::size_t(alpha_nu_XE.rows()));
    // Each column read in place: the same sum as tau of its copy.
    Vector tau_E(alpha_nu_XE.cols());
    for (Eigen::Index e = 0; e < alpha_nu_XE.cols(); ++e)
        tau_E(e) = korvane::math::trapezoid::detail::sum(alpha_nu_XE.col(e), x_X);
    return tau_E;
}

}  // namespace korvane::optics::optical_depth
