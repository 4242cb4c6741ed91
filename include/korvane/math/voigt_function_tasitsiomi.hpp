#pragma once
// The Voigt function H(a, u) by the closed-form approximation of Tasitsiomi (2006).

#include <cmath>

#include "korvane/detail/constants.hpp"
#include "korvane/types.hpp"

namespace korvane::math::voigt_function_tasitsiomi {

// H at every point of u_X for the damping parameter a. Inside u^2 <= 0.855 the correction term is
// dropped, which also discards the division by u^2 = 0 at the line centre.
inline Vector H_X(const Vector& u_X, const Scalar& a)
{
    using korvane::constants::pi;
    constexpr Scalar sqrt_pi = 1.772453850905516;
    constexpr Scalar chi = 21.0;
    constexpr Scalar kappa_1 = 4.421, kappa_2 = -9.207, kappa_3 = 5.674;
    constexpr Scalar zeta_0 = 0.855, zeta_1 = 3.42;
    return u_X.unaryExpr([&](Scalar u) {
        const Scalar u2 = std::pow(u, 2.0);
        const Scalar z = (u2 - zeta_0) / (u2 + zeta_1);
        Scalar q = ((z * (1 + chi / u2)) * (a / (pi * (u2 + 1.0)))) *
                   (0.1117 + z * (kappa_1 + z * (kappa_2 + kappa_3 * z)));
        if (!(z > 0.0))
            q = 0.0;
        return sqrt_pi * (q + std::exp(-u2) / sqrt_pi);
    });
}

}  // namespace korvane::math::voigt_function_tasitsiomi
