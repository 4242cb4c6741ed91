#pragma once
// The normal (Gaussian) probability density.

#include <cmath>

#include "korvane/detail/constants.hpp"
#include "korvane/types.hpp"

namespace korvane::math::normal_distribution {

// The density at every point of x_X for the mean x_0 and the standard deviation sigma.
inline Vector P_X(const Vector& x_X, const Scalar& x_0, const Scalar& sigma)
{
    const Scalar c = 1.0 / (sigma * korvane::constants::sqrt_two_pi);
    return x_X.unaryExpr([&](Scalar x) { return c * std::exp(-0.5 * std::pow((x - x_0) / sigma, 2.0)); });
}

}  // namespace korvane::math::normal_distribution
