#pragma once
// Collisional excitation by electron impact: the rate of every upward pair of an ion from its
// effective collision strength at the electron temperature (the Regemorter formula).

#include <cmath>
#include <string>
#include <vector>

#include "korvane/detail/constants.hpp"
#include "korvane/transition/detail/ladder.hpp"
#include "korvane/transition/detail/log_table.hpp"
#include "korvane/types.hpp"

namespace korvane::transition::detail::collisional_excitation {

// The effective collision strength of one pair against temperature, its logarithms taken once so
// that many temperatures can be looked up.
class Strength {
public:
    explicit Strength(const BivariateTable& f_vs_T) : n_(f_vs_T.cols()), log_(f_vs_T)
    {
        if (n_ > 0) {
            T_0_ = f_vs_T(0, 0), U_0_ = f_vs_T(1, 0);
            T_last_ = f_vs_T(0, n_ - 1), U_last_ = f_vs_T(1, n_ - 1);
        }
    }

    // U at T (log10_T its logarithm): the first or last value outside the table, interpolated on
    // log-log axes inside it (both ends included), 1 for a pair without data.
    double U(double T, double log10_T) const
    {
        if (n_ == 0)
            return 1.0;
        if (T < T_0_)
            return U_0_;
        if (T > T_last_)
            return U_last_;
        return log_.at_log10(log10_T);
    }

private:
    Eigen::Index n_;
    LogTable log_;
    double T_0_ = 0.0, U_0_ = 0.0, T_last_ = 0.0, U_last_ = 0.0;
};

// The strengths of the upward pairs of one ion, in order of i then j.
using Strengths = std::vector<Strength>;

inline Strengths strengths(const char* function, const std::vector<std::vector<BivariateTable>>& f_vs_T_KK,
                           Eigen::Index K)
{
    // Row i of the nested list is read at the columns j = i + 1 ... K - 1.
    require_size(function, "f_vs_T_KK", f_vs_T_KK, "g_K", std::size_t(K > 0 ? K - 1 : 0));
    Strengths U;
    U.reserve(std::size_t(K * (K - 1) / 2));
    for (Eigen::Index i = 0; i + 1 < K; ++i) {
        const std::string row = "f_vs_T_KK[" + std::to_string(i) + "]";
        require_size(function, row.c_str(), f_vs_T_KK[std::size_t(i)], "g_K", std::size_t(K));
        for (Eigen::Index j = i + 1; j < K; ++j)
            U.emplace_back(f_vs_T_KK[std::size_t(i)][std::size_t(j)]);
    }
    return U;
}

// The point's common factors, taken out of the pair loop in the rate's own order of operations.
struct Conditions {
    double T, log10_T, kT, prefactor;
    Conditions(double T_, double N_e)
        : T(T_),
          log10_T(std::log10(T_)),
          kT(korvane::constants::k_B * T_),
          // h^2 / ((2 pi m_e)^(3/2) k^(1/2)) in cgs units, times N_e and T^(-1/2)
          prefactor(8.62913210858377e-06 * N_e * std::pow(T_, -0.5))
    {
    }
};

inline double rate(const Conditions& c, double g_i, double E_ij, const Strength& U)
{
    return c.prefactor / g_i * std::exp(-E_ij / c.kT) * U.U(c.T, c.log10_T);
}

inline Matrix rates_KK(const char* function, const Conditions& c, const Vector& g_K, const Vector& E_K,
                       const Strengths& U)
{
    const Eigen::Index K = g_K.size();
    require_size(function, "E_K", E_K, "g_K", K);
    std::size_t pair = 0;
    return upward(K, [&](Eigen::Index i, Eigen::Index j) { return rate(c, g_K(i), E_K(j) - E_K(i), U[pair++]); });
}

}  // namespace korvane::transition::detail::collisional_excitation

namespace korvane::transition::collisional_excitation {

inline Scalar R_ij(const Scalar& T, const Scalar& N_e, const Scalar& g_i, const Scalar& E_ij,
                   const BivariateTable& f_vs_T)
{
    using namespace detail::collisional_excitation;
    return rate(Conditions(T, N_e), g_i, E_ij, Strength(f_vs_T));
}

// Entry (i, j) for i < j; zero on and below the diagonal. The upper level's weight plays no part.
inline Matrix R_KK(const Scalar& T, const Scalar& N_e, const Vector& g_K, const Vector& E_K,
                   const std::vector<std::vector<BivariateTable>>& f_vs_T_KK)
{
    using namespace detail::collisional_excitation;
    constexpr const char* function = "transition.collisional_excitation.R_KK";
    const Strengths U = strengths(function, f_vs_T_KK, g_K.size());
    return rates_KK(function, Conditions(T, N_e), g_K, E_K, U);
}

inline std::vector<Matrix> R_ZKK(const Scalar& T, const Scalar& N_e, const std::vector<Vector>& g_ZK,
                                 const std::vector<Vector>& E_ZK,
                                 const std::vector<std::vector<std::vector<BivariateTable>>>& f_vs_T_ZKK)
{
    constexpr const char* function = "transition.collisional_excitation.R_ZKK";
    const std::size_t Z = g_ZK.size();
    detail::require_size(function, "E_ZK", E_ZK, "g_ZK", Z);
    detail::require_size(function, "f_vs_T_ZKK", f_vs_T_ZKK, "g_ZK", Z);
    return detail::each(function, "ion", Z,
                        [&](std::size_t z) { return R_KK(T, N_e, g_ZK[z], E_ZK[z], f_vs_T_ZKK[z]); });
}

// The logarithms of every table are taken once for all points.
inline std::vector<std::vector<Matrix>> R_XZKK(const Vector& T_X, const Vector& N_e_X,
                                               const std::vector<Vector>& g_ZK, const std::vector<Vector>& E_ZK,
                                               const std::vector<std::vector<std::vector<BivariateTable>>>& f_vs_T_ZKK)
{
    using namespace detail::collisional_excitation;
    constexpr const char* function = "transition.collisional_excitation.R_XZKK";
    const std::size_t X = std::size_t(T_X.size()), Z = g_ZK.size();
    detail::require_size(function, "N_e_X", N_e_X, "T_X", T_X.size());
    detail::require_size(function, "E_ZK", E_ZK, "g_ZK", Z);
    detail::require_size(function, "f_vs_T_ZKK", f_vs_T_ZKK, "g_ZK", Z);
    const std::vector<Strengths> U_Z = detail::each(function, "ion", Z, [&](std::size_t z) {
        detail::require_size(function, "E_K", E_ZK[z], "g_K", g_ZK[z].size());
        return strengths(function, f_vs_T_ZKK[z], g_ZK[z].size());
    });
    return detail::each(function, "point", X, [&](std::size_t x) {
        const Conditions c(T_X(Eigen::Index(x)), N_e_X(Eigen::Index(x)));
        return detail::each(function, "ion", Z,
                            [&](std::size_t z) { return rates_KK(function, c, g_ZK[z], E_ZK[z], U_Z[z]); });
    });
}

}  // namespace korvane::transition::collisional_excitation
