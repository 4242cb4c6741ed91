#pragma once
// The Voigt function H(a, u) by trapezoidal quadrature.

#include <algorithm>
#include <cmath>
#include <string>

#include "korvane/detail/check.hpp"
#include "korvane/detail/constants.hpp"
#include "korvane/types.hpp"

namespace korvane::math::voigt_function {

// H(a, u) = (a / pi) * integral of exp(-w^2) / ((u - w)^2 + a^2) dw at every point of u_X, by the
// trapezoidal rule on Y evenly spaced abscissae from the smallest to the largest point of u_X: the
// integral covers only the range of the points, so spread them widely around 0 for the whole line.
//
// Each u sums its terms in ascending order of w exactly as the trapezoidal rule does on a row of the
// integrand, but the integrand is never held as a whole: exp(-w^2) is taken once per abscissa, and
// the points go through the abscissae in blocks that stay in the cache.
inline Vector H_X(const Vector& u_X, const Scalar& a, const int& Y)
{
    if (Y < 0)
        korvane::detail::fail("math.voigt_function.H_X",
                              "Y is " + std::to_string(Y) + ", but the number of points must not be negative");
    const Eigen::Index X = u_X.size();
    if (X == 0)
        return Vector();

    const Vector w_Y = Vector::LinSpaced(Y, u_X.minCoeff(), u_X.maxCoeff());
    const Vector e_Y = w_Y.unaryExpr([](Scalar w) { return std::exp(-std::pow(w, 2.0)); });
    const Scalar a2 = std::pow(a, 2.0);
    const Scalar a_over_pi = a / korvane::constants::pi;

    // square() is the correctly rounded product, as pow(d, 2.0) is; halving by * 0.5 rounds as / 2 does
    // and spares a division.
    constexpr Eigen::Index block = 256;
    Vector H_X(X);
    for (Eigen::Index x0 = 0; x0 < X; x0 += block) {
        const Eigen::Index n = std::min(block, X - x0);
        const auto u = u_X.segment(x0, n).array();
        Eigen::ArrayXd lower(n), upper(n), sum = Eigen::ArrayXd::Zero(n);
        if (Y > 0)
            lower = e_Y(0) / ((u - w_Y(0)).square() + a2);
        for (Eigen::Index y = 1; y < Y; ++y) {
            upper = e_Y(y) / ((u - w_Y(y)).square() + a2);
            sum += ((lower + upper) * 0.5) * (w_Y(y) - w_Y(y - 1));
            lower.swap(upper);
        }
        H_X.segment(x0, n) = (a_over_pi * sum).matrix();
    }
    return H_X;
}

}  // namespace korvane::math::voigt_function
