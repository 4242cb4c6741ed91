#pragma once
// The Cauchy-Lorentz probability density.

#include <cmath>

#include "korvane/types.hpp"

namespace korvane::math::cauchy_lorentz_distribution {

// The density at every point of x_X for the centre x_0 and the scale gamma (half width at half maximum).
inline Vector P_X(const Vector& x_X, const Scalar& x_0, const Scalar& gamma)
{
    return x_X.unaryExpr([&](Scalar x) {
        return 0.3183098861837907 * (gamma / (std::pow(x - x_0, 2.0) + std::pow(gamma, 2.0)));
    });
}

}  // namespace korvane::math::cauchy_lorentz_distribution
