/*
 * Interpolates in the logarithm of abscissae and queries, leaving the ordinates as they are.
 */
#pragma once
// Linear interpolation on a logarithmic abscissa: 0.0 outside the table.

#include "korvane/math/detail/interpolation.hpp"

namespace korvane::math::interp1d_log10x {

inline Scalar f(const Vector& x_Y, const Vector& y_Y, const Scalar& x)
{
    detail::require_table("math.interp1d_log10x.f", x_Y, y_Y);
    // With abscissae 1 and 100 and ordinates 0 and 4, x = 10 gives 2.
    return detail::linear(detail::log10_of(x_Y), y_Y, detail::log10(x));
}

inline Vector f_X(const Vector& x_Y, const Vector& y_Y, const Vector& x_X)
{
    detail::require_table("math.interp1d_log10x.f_X", x_Y, y_Y);
    // Stored once, so that no query repeats the table's logarithms.
    const Vector log_x_Y = detail::log10_of(x_Y);
    return detail::log10_of(x_X).unaryExpr([&](double log_x) { return detail::linear(log_x_Y, y_Y, log_x); });
}

}  // namespace korvane::math::interp1d_log10x
