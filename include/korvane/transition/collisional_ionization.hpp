#pragma once
// Collisional ionization by electron impact: the rate out of every level of an ion into the next
// ionization stage, the electron density times the integral of cross section times velocity times
// the velocity distribution, from the level's threshold velocity to the top of the tables.

#include <algorithm>
#include <vector>

#include "korvane/math/detail/interpolation.hpp"
#include "korvane/math/trapezoid.hpp"
#include "korvane/transition/detail/ladder.hpp"
#include "korvane/transition/detail/log_table.hpp"
#include "korvane/types.hpp"

namespace korvane::transition::detail::collisional_ionization {

// The velocity integral of one level, in cm2 km s-1; 0 for a table without columns and where the
// threshold lies above the top of the tables. f_log holds the distribution's logarithms, taken once
// for all levels.
inline double integral(const BivariateTable& sigma_vs_v, const BivariateTable& f_vs_v, const LogTable& f_log,
                       double v_ij)
{
    if (sigma_vs_v.cols() == 0 || f_vs_v.cols() == 0)
        return 0.0;
    const Eigen::Index N = std::max(sigma_vs_v.cols(), f_vs_v.cols());
    const double v_infty = std::min(sigma_vs_v.row(0).maxCoeff(), f_vs_v.row(0).maxCoeff());
    if (v_ij > v_infty)
        return 0.0;
    const Vector v_E = Vector::LinSpaced(N, v_ij, v_infty);  // both ends exact
    const LogTable sigma_log(sigma_vs_v);
    // The grid ascends, so both look-ups walk along their tables from the previous point's interval:
    // bit for bit the interpolation of every grid point on its own.
    Vector y(N);
    Eigen::Index sigma_hint = 0, f_hint = 0;
    for (Eigen::Index k = 0; k < N; ++k) {
        const double log_v = math::detail::log10(v_E(k));
        y(k) = (sigma_log.at_log10(log_v, sigma_hint) * v_E(k)) * f_log.at_log10(log_v, f_hint);
    }
    return math::trapezoid::F(y, v_E);
}

inline Vector integrals_K(const char* function, const std::vector<BivariateTable>& sigma_vs_v_K,
                          const BivariateTable& f_vs_v, const LogTable& f_log, const Vector& v_K)
{
    const std::size_t K = sigma_vs_v_K.size();
    require_size(function, "v_K", v_K, "sigma_vs_v_K", K);
    Vector I = Vector::Zero(Eigen::Index(K));
    for (std::size_t k = 0; k < K; ++k)
        I(Eigen::Index(k)) = integral(sigma_vs_v_K[k], f_vs_v, f_log, v_K(Eigen::Index(k)));
    return I;
}

// One vector per ion; the highest stage gets an empty one, and v_ZK needs no entry for it.
inline std::vector<Vector> integrals_ZK(const char* function,
                                        const std::vector<std::vector<BivariateTable>>& sigma_vs_v_ZK,
                                        const BivariateTable& f_vs_v, const std::vector<Vector>& v_ZK)
{
    const std::size_t Z = sigma_vs_v_ZK.size();
    require_size(function, "v_ZK", v_ZK, "sigma_vs_v_ZK", Z > 0 ? Z - 1 : 0);
    const LogTable f_log(f_vs_v);
    return each(function, "ion", Z, [&](std::size_t z) {
        return z + 1 < Z ? integrals_K(function, sigma_vs_v_ZK[z], f_vs_v, f_log, v_ZK[z]) : Vector();
    });
}

// cm2 km s-1 turned into cm3 s-1 (100000 cm per km) and multiplied by the electron density.
inline std::vector<Vector> rates_ZK(const std::vector<Vector>& I_ZK, double N_e)
{
    std::vector<Vector> R;
    R.reserve(I_ZK.size());
    for (const Vector& I_K : I_ZK)
        R.push_back((100000.0 * N_e) * I_K);
    return R;
}

}  // namespace korvane::transition::detail::collisional_ionization

namespace korvane::transition::collisional_ionization {

inline Scalar R_ik(const BivariateTable& sigma_vs_v, const BivariateTable& f_vs_v, const Scalar& v_ij,
                   const Scalar& N_e)
{
    using namespace detail::collisional_ionization;
    return (100000.0 * N_e) * integral(sigma_vs_v, f_vs_v, detail::LogTable(f_vs_v), v_ij);
}

inline Vector R_K(const std::vector<BivariateTable>& sigma_vs_v_K, const BivariateTable& f_vs_v, const Vector& v_K,
                  const Scalar& N_e)
{
    using namespace detail::collisional_ionization;
    return (100000.0 * N_e) *
           integrals_K("transition.collisional_ionization.R_K", sigma_vs_v_K, f_vs_v, detail::LogTable(f_vs_v), v_K);
}

inline std::vector<Vector> R_ZK(const std::vector<std::vector<BivariateTable>>& sigma_vs_v_ZK,
                                const BivariateTable& f_vs_v, const std::vector<Vector>& v_ZK, const Scalar& N_e)
{
    using namespace detail::collisional_ionization;
    return rates_ZK(integrals_ZK("transition.collisional_ionization.R_ZK", sigma_vs_v_ZK, f_vs_v, v_ZK), N_e);
}

// The integrals do not depend on the point: computed once, multiplied by each point's density.
inline std::vector<std::vector<Vector>> R_XZK(const std::vector<std::vector<BivariateTable>>& sigma_vs_v_ZK,
                                              const BivariateTable& f_vs_v, const std::vector<Vector>& v_ZK,
                                              const Vector& N_e_X)
{
    using namespace detail::collisional_ionization;
    constexpr const char* function = "transition.collisional_ionization.R_XZK";
    const std::vector<Vector> I_ZK = integrals_ZK(function, sigma_vs_v_ZK, f_vs_v, v_ZK);
    return detail::each(function, "point", std::size_t(N_e_X.size()),
                        [&](std::size_t x) { return rates_ZK(I_ZK, N_e_X(Eigen::Index(x))); });
}

}  // namespace korvane::transition::collisional_ionization
