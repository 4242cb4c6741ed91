/*
 * Checks the table's lengths, then hands the queries to the shared bisection search, which also
 * takes descending abscissae.
 */
#pragma once
// Linear interpolation on linear axes: 0.0 outside the table.

#include "korvane/math/detail/interpolation.hpp"

namespace korvane::math::interp1d_linear {

inline Scalar f(const Vector& x_Y, const Vector& y_Y, const Scalar& x)
{
    detail::require_table("math.interp1d_linear.f", x_Y, y_Y);
    return detail::linear(x_Y, y_Y, x);
}

inline Vector f_X(const Vector& x_Y, const Vector& y_Y, const Vector& x_X)
{
    detail::require_table("math.interp1d_linear.f_X", x_Y, y_Y);
    // The table was checked once above, even for an empty x_X, which gives an empty result.
    return x_X.unaryExpr([&](double x) { return detail::linear(x_Y, y_Y, x); });
}

}  // namespace korvane::math::interp1d_linear
