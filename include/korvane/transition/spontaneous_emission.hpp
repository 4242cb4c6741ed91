#pragma once
// Spontaneous emission: the Einstein coefficient of every downward line of an ion, from the
// absorption oscillator strength of the same line.

#include <vector>

#include "korvane/transition/detail/ladder.hpp"
#include "korvane/types.hpp"

namespace korvane::transition::spontaneous_emission {

// A pair without a line (no oscillator strength, or an upper level that does not lie above the lower
// one) has rate 0, as in photoexcitation: no positive rate from a negative gap, no NaN from 0 x inf.
inline Scalar R_ji(const Scalar& f_ij, const Scalar& g_i, const Scalar& g_j, const Scalar& E_ij)
{
    if (f_ij == 0.0 || E_ij <= 0.0)
        return 0.0;
    // 8 pi^2 e^2 / (m_e c^3 h^2) in cgs units with h in eV s.
    return 43391988.531763464 * f_ij * g_i / g_j * (E_ij * E_ij);
}

// Entry (j, i) for i < j from the upper triangle of f_KK; zero on and above the diagonal.
inline Matrix R_KK(const Matrix& f_KK, const Vector& g_K, const Vector& E_K)
{
    constexpr const char* function = "transition.spontaneous_emission.R_KK";
    const Eigen::Index K = g_K.size();
    detail::require_matrix(function, "f_KK", f_KK, "g_K", detail::paired(K));
    detail::require_size(function, "E_K", E_K, "g_K", K);
    return detail::downward(K, [&](Eigen::Index i, Eigen::Index j) {
        return R_ji(f_KK(i, j), g_K(i), g_K(j), E_K(j) - E_K(i));
    });
}

inline std::vector<Matrix> R_ZKK(const std::vector<Matrix>& f_ZKK, const std::vector<Vector>& g_ZK,
                                 const std::vector<Vector>& E_ZK)
{
    constexpr const char* function = "transition.spontaneous_emission.R_ZKK";
    const std::size_t Z = g_ZK.size();
    detail::require_size(function, "f_ZKK", f_ZKK, "g_ZK", Z);
    detail::require_size(function, "E_ZK", E_ZK, "g_ZK", Z);
    return detail::each(function, "ion", Z, [&](std::size_t z) { return R_KK(f_ZKK[z], g_ZK[z], E_ZK[z]); });
}

// The rates do not depend on the point: computed once, copied to every point.
inline std::vector<std::vector<Matrix>> R_XZKK(const Vector& x_X, const std::vector<Matrix>& f_ZKK,
                                               const std::vector<Vector>& g_ZK, const std::vector<Vector>& E_ZK)
{
    const std::vector<Matrix> R = R_ZKK(f_ZKK, g_ZK, E_ZK);
    return std::vector<std::vector<Matrix>>(std::size_t(x_X.size()), R);
}

}  // namespace korvane::transition::spontaneous_emission
