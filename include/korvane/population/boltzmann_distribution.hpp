#pragma once
// LTE populations of the levels of an ion: the Boltzmann distribution normalised over its levels.

#include <cmath>
#include <vector>

#include "korvane/detail/check.hpp"
#include "korvane/detail/constants.hpp"
#include "korvane/detail/lists.hpp"
#include "korvane/population/detail/partition_function.hpp"
#include "korvane/types.hpp"

namespace korvane::population::boltzmann_distribution {

// The fraction of the ion's particles in each level of g_K; E_K beyond g_K is not read.
inline Vector n_K(const Scalar& T, const Vector& g_K, const Vector& E_K)
{
    const Eigen::Index K = g_K.size();
    korvane::detail::require_size("population.boltzmann_distribution.n_K", "E_K", E_K, "g_K",
                                  std::size_t(K));
    const double kT = korvane::constants::k_B * T;
    using detail::partition_function;

    double E_0 = 0.0;
    double S = partition_function(g_K, E_K, E_0, kT);
    // Energies far above k_B T from a common zero off the ground level make every factor underflow
    // (or overflow): then measure them from the lowest populated level, which the fractions do not feel.
    if (!detail::is_normal(S)) {
        const double lowest = detail::lowest_populated_energy(g_K, E_K);
        if (std::isfinite(lowest)) {
            E_0 = lowest;
            S = partition_function(g_K, E_K, E_0, kT);
        }
    }
    Vector n = Vector::Zero(K);
    for (Eigen::Index k = 0; k < K; ++k)
        n(k) = detail::boltzmann_factor(g_K(k), E_K(k), E_0, kT) / S;
    return n;
}

// n_K of each ion at the one temperature T.
inline std::vector<Vector> n_ZK(const Scalar& T, const std::vector<Vector>& g_ZK, const std::vector<Vector>& E_ZK)
{
    constexpr const char* function = "population.boltzmann_distribution.n_ZK";
    korvane::detail::require_size(function, "E_ZK", E_ZK, "g_ZK", g_ZK.size());
    return korvane::detail::each(function, "ion", g_ZK.size(), [&](std::size_t z) { return n_K(T, g_ZK[z], E_ZK[z]); });
}

// n_ZK at each temperature of T_X, with the same level data at every point.
inline std::vector<std::vector<Vector>> n_XZK(const Vector& T_X, const std::vector<Vector>& g_ZK,
                                              const std::vector<Vector>& E_ZK)
{
    return korvane::detail::each("population.boltzmann_distribution.n_XZK", "point", std::size_t(T_X.size()),
                                 [&](std::size_t x) { return n_ZK(T_X(Eigen::Index(x)), g_ZK, E_ZK); });
}

}  // namespace korvane::population::boltzmann_distribution
