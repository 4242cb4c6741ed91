/*
 * Interpolates the ordinates' logarithms and raises ten to the result.
 */
#pragma once
// Linear interpolation on a logarithmic ordinate: 1.0 outside the table.

#include "korvane/math/detail/interpolation.hpp"

namespace korvane::math::interp1d_log10y {

inline Scalar f(const Vector& x_Y, const Vector& y_Y, const Scalar& x)
{
    detail::require_table("math.interp1d_log10y.f", x_Y, y_Y);
    const Eigen::Index n = x_Y.size();
    // Outside the table linear returns 0.0, hence 1.0 here; halfway between ordinates 1 and 100 it
    // gives 10.
    return detail::exp10(detail::linear(x_Y, detail::log10_of(y_Y.head(n)), x));
}

inline Vector f_X(const Vector& x_Y, const Vector& y_Y, const Vector& x_X)
{
    detail::require_table("math.interp1d_log10y.f_X", x_Y, y_Y);
    // Surplus ordinates are dropped; a zero one becomes -inf, which exp10 turns back into 0.0.
    const Vector log_y_Y = detail::log10_of(y_Y.head(x_Y.size()));
    return x_X.unaryExpr([&](double x) { return detail::exp10(detail::linear(x_Y, log_y_Y, x)); });
}

}  // namespace korvane::math::interp1d_log10y
