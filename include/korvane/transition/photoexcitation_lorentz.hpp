#pragma once
// Photoexcitation by a stellar spectrum: the rate of every upward line of an ion, driven by the
// spectral irradiance at the line's central wavelength and attenuated by an optical depth.

#include <cmath>
#include <vector>

#include "korvane/transition/detail/ladder.hpp"
#include "korvane/transition/detail/log_table.hpp"
#include "korvane/types.hpp"

namespace korvane::transition::detail::photoexcitation {

// The rate of one line before attenuation, the spectrum's logarithms taken by the caller. A pair
// without a line (no Einstein coefficient, or an upper level that does not lie above the lower one)
// has rate 0: its wavelength would be infinite or negative.
inline double unattenuated(double g_i, double g_j, double E_ij, double A_ji, const LogTable& spectrum)
{
    if (A_ji == 0.0 || E_ij <= 0.0)
        return 0.0;
    const double lambda_ij = 1239.84197596064 / E_ij;  // nm; the literal is h c in eV nm
    const double F = spectrum(lambda_ij);                // 1.0 outside the tabulated wavelengths
    // 1e-36 / (8 pi h c^2) in SI units, for a wavelength in nm and an irradiance per nm.
    return 6.681326651529935e-22 * A_ji * g_j / g_i * std::pow(lambda_ij, 5) * F;
}

inline Matrix unattenuated_KK(const char* function, const Vector& g_K, const Vector& E_K, const Matrix& A_KK,
                              const LogTable& spectrum)
{
    const Eigen::Index K = g_K.size();
    require_size(function, "E_K", E_K, "g_K", K);
    require_matrix(function, "A_KK", A_KK, "g_K", paired(K));
    return upward(K, [&](Eigen::Index i, Eigen::Index j) {
        return unattenuated(g_K(i), g_K(j), E_K(j) - E_K(i), A_KK(j, i), spectrum);
    });
}

inline std::vector<Matrix> unattenuated_ZKK(const char* function, const std::vector<Vector>& g_ZK,
                                            const std::vector<Vector>& E_ZK, const std::vector<Matrix>& A_ZKK,
                                            const LogTable& spectrum)
{
    const std::size_t Z = g_ZK.size();
    require_size(function, "E_ZK", E_ZK, "g_ZK", Z);
    require_size(function, "A_ZKK", A_ZKK, "g_ZK", Z);
    return each(function, "ion", Z, [&](std::size_t z) {
        return unattenuated_KK(function, g_ZK[z], E_ZK[z], A_ZKK[z], spectrum);
    });
}

inline Matrix attenuate_KK(const Matrix& R_KK, double attenuation)
{
    return attenuate_each(R_KK, attenuation);
}

inline std::vector<Matrix> attenuate_ZKK(const std::vector<Matrix>& R_ZKK, double tau)
{
    const double attenuation = std::exp(-tau);
    std::vector<Matrix> R;
    R.reserve(R_ZKK.size());
    for (const Matrix& R_KK : R_ZKK)
        R.push_back(attenuate_KK(R_KK, attenuation));
    return R;
}

}  // namespace korvane::transition::detail::photoexcitation

namespace korvane::transition::photoexcitation_lorentz {

inline Scalar R_ij(const Scalar& g_i, const Scalar& g_j, const Scalar& E_ij, const Scalar& A_ji,
                   const BivariateTable& F_lambda_vs_lambda, const Scalar& tau)
{
    const detail::LogTable spectrum(F_lambda_vs_lambda);
    return detail::attenuate(detail::photoexcitation::unattenuated(g_i, g_j, E_ij, A_ji, spectrum),
                             std::exp(-tau));
}

// Entry (i, j) for i < j, driven by entry (j, i) of A_KK; zero on and below the diagonal.
inline Matrix R_KK(const Vector& g_K, const Vector& E_K, const Matrix& A_KK, const BivariateTable& F_lambda_vs_lambda,
                   const Scalar& tau)
{
    const detail::LogTable spectrum(F_lambda_vs_lambda);
    return detail::photoexcitation::attenuate_KK(
        detail::photoexcitation::unattenuated_KK("transition.photoexcitation_lorentz.R_KK", g_K, E_K, A_KK, spectrum),
        std::exp(-tau));
}

inline std::vector<Matrix> R_ZKK(const std::vector<Vector>& g_ZK, const std::vector<Vector>& E_ZK,
                                 const std::vector<Matrix>& A_ZKK, const BivariateTable& F_lambda_vs_lambda,
                                 const Scalar& tau)
{
    const detail::LogTable spectrum(F_lambda_vs_lambda);
    return detail::photoexcitation::attenuate_ZKK(
        detail::photoexcitation::unattenuated_ZKK("transition.photoexcitation_lorentz.R_ZKK", g_ZK, E_ZK, A_ZKK,
                                                  spectrum),
        tau);
}

// The points differ only by their optical depth: the unattenuated rates are computed once and
// scaled per point.
inline std::vector<std::vector<Matrix>> R_XZKK(const Vector& x_X, const std::vector<Vector>& g_ZK,
                                               const std::vector<Vector>& E_ZK, const std::vector<Matrix>& A_ZKK,
                                               const BivariateTable& F_lambda_vs_lambda, const Vector& tau_X)
{
    constexpr const char* function = "transition.photoexcitation_lorentz.R_XZKK";
    const std::size_t X = std::size_t(x_X.size());
    detail::require_size(function, "tau_X", tau_X, "x_X", x_X.size());
    const detail::LogTable spectrum(F_lambda_vs_lambda);
    const std::vector<Matrix> R_ZKK = detail::photoexcitation::unattenuated_ZKK(function, g_ZK, E_ZK, A_ZKK, spectrum);
    return detail::each(function, "point", X, [&](std::size_t x) {
        return detail::photoexcitation::attenuate_ZKK(R_ZKK, tau_X(Eigen::Index(x)));
    });
}

}  // namespace korvane::transition::photoexcitation_lorentz
