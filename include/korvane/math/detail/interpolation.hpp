#pragma once
// The table look-up under every interpolation of the library.

#include <Eigen/Core>
#include <cmath>
#include <limits>

#include "korvane/detail/check.hpp"
#include "korvane/types.hpp"

namespace korvane::math::detail {

// Base-10 logarithm and power of ten, one double at a time through the standard library,
// so that every form of a look-up rounds alike.
inline double log10(double v) { return std::log10(v); }
inline double exp10(double v) { return std::pow(10.0, v); }

template <class V>
Vector log10_of(const V& v)
{
    return v.unaryExpr([](double e) { return std::log10(e); });
}

// Linear interpolation in a table with ascending abscissae: 0.0 outside the closed range
// [x_Y(0), x_Y(n - 1)], the last ordinate at the last abscissa.
template <class Xs, class Ys>
double linear_ascending(const Xs& x_Y, const Ys& y_Y, double x)
{
    const Eigen::Index n = x_Y.size();
    if (n == 0 || x < x_Y(0) || x > x_Y(n - 1))
        return 0.0;
    if (x == x_Y(n - 1))
        return y_Y(n - 1);
    if (n < 2)
        return std::numeric_limits<double>::quiet_NaN();  // only a NaN query gets here

    // Bisection keeps x_Y(lo) <= x < x_Y(hi). For strictly ascending abscissae lo ends as the largest
    // index whose abscissa does not exceed x; a repeated abscissa never becomes an interval of zero
    // width, the search lands right of it.
    Eigen::Index lo = 0, hi = n - 1;
    while (hi - lo > 1) {
        const Eigen::Index mid = lo + (hi - lo) / 2;
        if (x < x_Y(mid))
            hi = mid;
        else
            lo = mid;
    }
    const double to_upper = x_Y(hi) - x;  // > 0
    const double from_lower = x - x_Y(lo);
    // At a tabulated point the far ordinate has weight zero and is left out, so that an ordinate
    // of -inf there (the logarithm of a zero) gives no NaN.
    const double weighted = from_lower == 0.0 ? y_Y(lo) * to_upper : y_Y(lo) * to_upper + y_Y(hi) * from_lower;
    return weighted / (x_Y(hi) - x_Y(lo));
}

// As linear_ascending; a table whose first abscissa lies above its last is searched mirrored,
// so it gives what the same table reversed gives. y_Y must hold at least as many entries as x_Y.
template <class Xs, class Ys>
double linear(const Xs& x_Y, const Ys& y_Y, double x)
{
    const Eigen::Index n = x_Y.size();
    if (n > 1 && x_Y(0) > x_Y(n - 1))
        return linear_ascending(x_Y.reverse(), y_Y.head(n).reverse(), x);
    return linear_ascending(x_Y, y_Y, x);
}

// The index of the abscissa nearest to x; among equal distances the lowest index wins.
template <class Xs>
Eigen::Index nearest_index(const Xs& x_Y, double x)
{
    Eigen::Index nearest = 0;
    double distance = std::abs(x_Y(0) - x);
    for (Eigen::Index i = 1; i < x_Y.size(); ++i) {
        const double d = std::abs(x_Y(i) - x);
        if (d < distance) {
            distance = d;
            nearest = i;
        }
    }
    return nearest;
}

// A table is n abscissae and at least n ordinates.
inline void require_table(const char* function, const Vector& x_Y, const Vector& y_Y)
{
    korvane::detail::require_size(function, "y_Y", y_Y, "x_Y", std::size_t(x_Y.size()));
}

// The nearest point of a table needs a table of at least one point.
inline void require_points(const char* function, const Vector& x_Y, const Vector& y_Y)
{
    require_table(function, x_Y, y_Y);
    if (x_Y.size() == 0)
        korvane::detail::fail(function, "x_Y is empty, so no point is nearest");
}

}  // namespace korvane::math::detail
