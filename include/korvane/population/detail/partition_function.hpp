#pragma once
// The partition function of one ion's levels, shared by the Boltzmann and Saha populations.

#include <cfloat>
#include <cmath>

#include "korvane/types.hpp"

namespace korvane::population::detail {

// The Boltzmann factor of a level with its energy measured from E_0. A level of weight 0 holds
// nothing, also where its exponential overflows (0 x inf).
inline double boltzmann_factor(double g, double E, double E_0, double kT)
{
    return g == 0.0 ? 0.0 : g * std::exp(-(E - E_0) / kT);
}

// The sum of the Boltzmann factors of the levels of g_K, in level order; E_K beyond g_K is not read.
inline double partition_function(const Vector& g_K, const Vector& E_K, double E_0, double kT)
{
    double S = 0.0;
    for (Eigen::Index k = 0; k < g_K.size(); ++k)
        S += boltzmann_factor(g_K(k), E_K(k), E_0, kT);
    return S;
}

// The energy of the lowest level of non-zero weight; infinite where there is none.
inline double lowest_populated_energy(const Vector& g_K, const Vector& E_K)
{
    double lowest = INFINITY;
    for (Eigen::Index k = 0; k < g_K.size(); ++k)
        if (g_K(k) != 0.0 && E_K(k) < lowest)
            lowest = E_K(k);
    return lowest;
}

// The logarithm of the partition function, its factors measured from the lowest populated level so
// that they neither all underflow nor overflow: -inf for levels without weight.
inline double log_partition_function(const Vector& g_K, const Vector& E_K, double kT)
{
    const double E_0 = lowest_populated_energy(g_K, E_K);
    if (E_0 == INFINITY)
        return -INFINITY;
    return std::log(partition_function(g_K, E_K, E_0, kT)) - E_0 / kT;
}

// A sum that carries all its digits: neither 0, subnormal, infinite nor NaN.
inline bool is_normal(double S) { return std::abs(S) >= DBL_MIN && std::abs(S) <= DBL_MAX; }

}  // namespace korvane::population::detail
