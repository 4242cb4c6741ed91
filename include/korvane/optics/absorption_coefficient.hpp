#pragma once
// The absorption coefficient of a spectral line across its profile.

#include "korvane/types.hpp"

namespace korvane::optics::absorption_coefficient {

// Centimetres per au: the coefficient comes out per cm and is returned per au, the unit of the
// coordinates that the optical depth integrates over.
inline constexpr Scalar cm_per_au = 1.495978707e13;

// n * A_ji * (g_j / g_i) * c^2 / (8 pi nu_ij^2) * H_E at every profile point, per au, for the
// upper level's weight g_j and the lower level's g_i, a density n in cm-3 and a profile H_E in s.
inline Vector alpha_nu_E(const Scalar& n, const Scalar& g_j, const Scalar& g_i, const Scalar& nu_ij,
                         const Scalar& A_ji, const Vector& H_E)
{
    const Scalar s =
        A_ji * g_j / g_i * (2.99792458e10 * 2.99792458e10) / (25.132741228718345 * (nu_ij * nu_ij)) * n * cm_per_au;
    return s * H_E;
}

// One row of alpha_nu_E per density of n_X.
inline Matrix alpha_nu_XE(const Vector& n_X, const Scalar& g_j, const Scalar& g_i, const Scalar& nu_ij,
                          const Scalar& A_ji, const Vector& H_E)
{
    Matrix alpha(n_X.size(), H_E.size());
    for (Eigen::Index x = 0; x < n_X.size(); ++x)
        alpha.row(x) = alpha_nu_E(n_X(x), g_j, g_i, nu_ij, A_ji, H_E).transpose();
    return alpha;
}

}  // namespace korvane::optics::absorption_coefficient
