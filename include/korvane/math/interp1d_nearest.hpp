#pragma once
// Nearest-neighbour interpolation: the ordinate of the nearest abscissa, also outside the table.

#include "korvane/math/detail/interpolation.hpp"

namespace korvane::math::interp1d_nearest {

inline Scalar f(const Vector& x_Y, const Vector& y_Y, const Scalar& x)
{
    detail::require_points("math.interp1d_nearest.f", x_Y, y_Y);
    return y_Y(detail::nearest_index(x_Y, x));
}

inline Vector f_X(const Vector& x_Y, const Vector& y_Y, const Vector& x_X)
{
    if (x_X.size() > 0)
        detail::require_points("math.interp1d_nearest.f_X", x_Y, y_Y);
    return x_X.unaryExpr([&](double x) { return y_Y(detail::nearest_index(x_Y, x)); });
}

}  // namespace korvane::math::interp1d_nearest
