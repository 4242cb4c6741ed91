#pragma once
// Trapezoidal integration of sampled values.

#include "korvane/detail/check.hpp"
#include "korvane/types.hpp"

namespace korvane::math::trapezoid {

namespace detail {

// The sum of F for any vector expression of y values (a column of a matrix read in place); x_X
// holds at least as many abscissae.
template <class Y>
Scalar sum(const Eigen::MatrixBase<Y>& y_X, const Vector& x_X)
{
    Scalar sum = 0.0;
    for (Eigen::Index i = 0; i + 1 < y_X.size(); ++i)
        sum += ((y_X(i) + y_X(i + 1)) / 2) * (x_X(i + 1) - x_X(i));
    return sum;
}

}  // namespace detail

// The integral of y_X over the abscissae x_X; the length of y_X bounds the sum.
inline Scalar F(const Vector& y_X, const Vector& x_X)
{
    korvane::detail::require_size("math.trapezoid.F", "x_X", x_X, "y_X",
                                  std::size_t(y_X.size()));
    return detail::sum(y_X, x_X);
}

// The integral of y_X sampled at the constant spacing dx, which multiplies every term.
inline Scalar F_dx(const Vector& y_X, const Scalar& dx)
{
    Scalar sum = 0.0;
    for (Eigen::Index i = 0; i + 1 < y_X.size(); ++i)
        sum += ((y_X(i) + y_X(i + 1)) / 2) * dx;
    return sum;
}

}  // namespace korvane::math::trapezoid
