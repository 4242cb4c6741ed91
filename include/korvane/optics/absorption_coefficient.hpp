#pragma once
// The absorption coefficient of a spectral line across its profile.

#include "korvane/detail/constants.hpp"
#include "korvane/types.hpp"

namespace korvane::optics::absorption_coefficient {

// Centimetres per au: the coefficient comes out per cm and is returned per au, the unit of the
// coordinates that the optical depth integrates over.
inline constexpr Scalar cm_per_au = korvane::constants::cm_per_au;

namespace detail {

// n * A_ji * (g_j / g_i) * c^2 / (8 pi nu_ij^2) per au, the factor of the profile H_E.
inline Scalar scale(const Scalar& n, const Scalar& g_j, const Scalar& g_i, const Scalar& nu_ij, const Scalar& A_ji)
{
    using korvane::constants::c;
    return A_ji * g_j / g_i * (c * c) / (korvane::constants::eight_pi * (nu_ij * nu_ij)) * n * cm_per_au;
}

}  // namespace detail

// The coefficient at every profile point, per au, for the upper level's weight g_j and the lower
// level's g_i, a density n in cm-3 and a profile H_E in s.
inline Vector alpha_nu_E(const Scalar& n, const Scalar& g_j, const Scalar& g_i, const Scalar& nu_ij,
                         const Scalar& A_ji, const Vector& H_E)
{
    return detail::scale(n, g_j, g_i, nu_ij, A_ji) * H_E;
}

// One row of alpha_nu_E per density of n_X, written column by column in the matrix's own order.
inline Matrix alpha_nu_XE(const Vector& n_X, const Scalar& g_j, const Scalar& g_i, const Scalar& nu_ij,
                          const Scalar& A_ji, const Vector& H_E)
{
    const Vector s_X = n_X.unaryExpr([&](double n) { return detail::scale(n, g_j, g_i, nu_ij, A_ji); });
    Matrix alpha(n_X.size(), H_E.size());
    for (Eigen::Index e = 0; e < H_E.size(); ++e)
        alpha.col(e) = s_X * H_E(e);
    return alpha;
}

}  // namespace korvane::optics::absorption_coefficient
