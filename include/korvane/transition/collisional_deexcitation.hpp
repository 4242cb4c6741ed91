#pragma once
// Collisional de-excitation by detailed balance: the rate of every downward pair of an ion from the
// excitation rate of the same pair and the Boltzmann distribution at the electron temperature.

#include <cmath>
#include <vector>

#include "korvane/detail/constants.hpp"
#include "korvane/transition/detail/ladder.hpp"
#include "korvane/types.hpp"

namespace korvane::transition::detail::collisional_deexcitation {

// R_ij exp(a), also where exp(a) alone overflows but the product is representable: the excitation
// rate then carries the reciprocal factor exp(-a) and is tiny. There the exponent is split into a
// power of two, applied exactly by ldexp, and a remainder whose exponential is finite. A rate of 0
// stays 0.
inline double times_exp(double R_ij, double a)
{
    if (R_ij == 0.0)
        return 0.0;
    const double e = std::exp(a);
    // Beyond a = 1500 even the smallest subnormal rate times exp(a) overflows.
    if (std::isfinite(e) || !(a < 1500.0))
        return R_ij * e;
    constexpr double ln2 = 0.6931471805599453;
    const double k = std::ceil((a - 700.0) / ln2);  // the remainder a - k ln2 is at most 700
    return std::ldexp(R_ij * std::exp(a - k * ln2), int(k));
}

}  // namespace korvane::transition::detail::collisional_deexcitation

namespace korvane::transition::collisional_deexcitation {

inline Scalar R_ji(const Scalar& T, const Scalar& R_ij, const Scalar& g_i, const Scalar& g_j, const Scalar& E_ij)
{
    return detail::collisional_deexcitation::times_exp(R_ij, E_ij / (korvane::constants::k_B * T)) * g_i / g_j;
}

// Entry (j, i) for i < j from the upper triangle of R_KK; zero on and above the diagonal.
inline Matrix R_KK(const Scalar& T, const Matrix& R_KK, const Vector& g_K, const Vector& E_K)
{
    constexpr const char* function = "transition.collisional_deexcitation.R_KK";
    const Eigen::Index K = g_K.size();
    detail::require_matrix(function, "R_KK", R_KK, "g_K", detail::paired(K));
    detail::require_size(function, "E_K", E_K, "g_K", K);
    return detail::downward(K, [&](Eigen::Index i, Eigen::Index j) {
        return R_ji(T, R_KK(i, j), g_K(i), g_K(j), E_K(j) - E_K(i));
    });
}

inline std::vector<Matrix> R_ZKK(const Scalar& T, const std::vector<Matrix>& R_ZKK, const std::vector<Vector>& g_ZK,
                                 const std::vector<Vector>& E_ZK)
{
    constexpr const char* function = "transition.collisional_deexcitation.R_ZKK";
    const std::size_t Z = g_ZK.size();
    detail::require_size(function, "R_ZKK", R_ZKK, "g_ZK", Z);
    detail::require_size(function, "E_ZK", E_ZK, "g_ZK", Z);
    return detail::each(function, "ion", Z, [&](std::size_t z) { return R_KK(T, R_ZKK[z], g_ZK[z], E_ZK[z]); });
}

inline std::vector<std::vector<Matrix>> R_XZKK(const Vector& T_X, const std::vector<std::vector<Matrix>>& R_XZKK,
                                               const std::vector<Vector>& g_ZK, const std::vector<Vector>& E_ZK)
{
    constexpr const char* function = "transition.collisional_deexcitation.R_XZKK";
    const std::size_t X = std::size_t(T_X.size());
    detail::require_size(function, "R_XZKK", R_XZKK, "T_X", X);
    return detail::each(function, "point", X,
                        [&](std::size_t x) { return R_ZKK(T_X(Eigen::Index(x)), R_XZKK[x], g_ZK, E_ZK); });
}

}  // namespace korvane::transition::collisional_deexcitation
