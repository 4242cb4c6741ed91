#pragma once
// The Maxwell-Boltzmann distribution of velocities.

#include <cmath>
#include <cstddef>

#include "korvane/detail/check.hpp"
#include "korvane/types.hpp"

namespace korvane::math::maxwell_boltzmann_distribution {

// The density per unit volume of velocity space, (m / (2 pi k_B T))^(3/2) exp(-m v^2 / (2 k_B T)),
// at the velocity v_X(i) and the temperature T_X(i) in K, with k_B in eV/K: m v^2 must come out in eV.
// There is no factor 4 pi v^2; multiply by it for the density of speeds.
inline Vector P_v_X(const Vector& v_X, const Vector& T_X, const Scalar& m)
{
    korvane::detail::require_size("math.maxwell_boltzmann_distribution.P_v_X", "T_X", T_X,
                                  "v_X", std::size_t(v_X.size()));
    Vector P_X(v_X.size());
    for (Eigen::Index i = 0; i < v_X.size(); ++i) {
        const Scalar T = T_X(i);
        P_X(i) = std::pow(m / (0.0005414430173886833 * T), 1.5) *  // 2 pi k_B
                 std::exp((-m * std::pow(v_X(i), 2.0)) / (0.00017234666524 * T));  // 2 k_B
    }
    return P_X;
}

}  // namespace korvane::math::maxwell_boltzmann_distribution
