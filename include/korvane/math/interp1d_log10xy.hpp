#pragma once
// Linear interpolation on logarithmic axes: 1.0 outside the table. The rate and cooling functions
// look their tables up with it.

#include "korvane/math/detail/interpolation.hpp"

namespace korvane::math::interp1d_log10xy {

inline Scalar f(const Vector& x_Y, const Vector& y_Y, const Scalar& x)
{
    detail::require_table("math.interp1d_log10xy.f", x_Y, y_Y);
    const Eigen::Index n = x_Y.size();
    return detail::exp10(detail::linear(detail::log10_of(x_Y), detail::log10_of(y_Y.head(n)), detail::log10(x)));
}

inline Vector f_X(const Vector& x_Y, const Vector& y_Y, const Vector& x_X)
{
    detail::require_table("math.interp1d_log10xy.f_X", x_Y, y_Y);
    const Eigen::Index n = x_Y.size();
    const Vector log_x_Y = detail::log10_of(x_Y);
    const Vector log_y_Y = detail::log10_of(y_Y.head(n));
    return detail::log10_of(x_X).unaryExpr(
        [&](double log_x) { return detail::exp10(detail::linear(log_x_Y, log_y_Y, log_x)); });
}

}  // namespace korvane::math::interp1d_log10xy
