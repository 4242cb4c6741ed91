#pragma once
// Photoionization by a stellar spectrum: the rate out of every level of an ion into the next
// ionization stage, the cross section times the photon flux integrated over the frequencies that
// both the cross-section table and the spectrum cover, attenuated by an optical depth.

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "korvane/detail/constants.hpp"
#include "korvane/math/trapezoid.hpp"
#include "korvane/transition/detail/ladder.hpp"
#include "korvane/transition/detail/log_table.hpp"
#include "korvane/types.hpp"

namespace korvane::transition::detail::photoionization {

using korvane::constants::c_nm;
constexpr double a = 1.5091901796421518e+29;  // 1e-4 / h in J-1 s-1: a F_nu / nu is a photon flux per cm2

// The spectrum as every level's rate needs it, prepared once per call: its logarithms for the
// look-up and its range in wavelength and in frequency.
struct Spectrum {
    LogTable log;
    bool empty;
    double lambda_min = 0.0, lambda_max = 0.0, nu_min = 0.0, nu_max = 0.0;

    explicit Spectrum(const BivariateTable& F_lambda_vs_lambda)
        : log(F_lambda_vs_lambda), empty(F_lambda_vs_lambda.cols() == 0)
    {
        if (empty)
            return;
        const Vector nu_L = c_nm / F_lambda_vs_lambda.row(0).transpose().array();
        nu_min = nu_L.minCoeff(), nu_max = nu_L.maxCoeff();
        lambda_min = F_lambda_vs_lambda.row(0).minCoeff(), lambda_max = F_lambda_vs_lambda.row(0).maxCoeff();
    }
};

// A total order on frequencies (a NaN last), so that sorting is well defined for any input.
inline bool before(double x, double y) { return !std::isnan(x) && (std::isnan(y) || x < y); }

// The table with its frequencies ascending: as given when they are, else a stably sorted copy
// (tables are also stored highest frequency first, or with columns out of order).
inline BivariateTable ascending(const BivariateTable& sigma_vs_nu)
{
    const Eigen::Index n = sigma_vs_nu.cols();
    const auto nu = sigma_vs_nu.row(0);
    bool sorted = true;
    for (Eigen::Index k = 1; k < n && sorted; ++k)
        sorted = !before(nu(k), nu(k - 1));
    if (sorted)
        return sigma_vs_nu;
    std::vector<Eigen::Index> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), Eigen::Index(0));
    std::stable_sort(order.begin(), order.end(), [&](Eigen::Index p, Eigen::Index q) { return before(nu(p), nu(q)); });
    BivariateTable sorted_table(2, n);
    for (Eigen::Index k = 0; k < n; ++k)
        sorted_table.col(k) = sigma_vs_nu.col(order[std::size_t(k)]);
    return sorted_table;
}

// The integral over frequency of one level, before attenuation; 0 for a table without columns and
// where the table and the spectrum share no frequencies.
inline double unattenuated(const BivariateTable& sigma_vs_nu_as_given, const Spectrum& F)
{
    if (sigma_vs_nu_as_given.cols() == 0 || F.empty)
        return 0.0;
    const BivariateTable sigma_vs_nu = ascending(sigma_vs_nu_as_given);
    const Eigen::Index N = sigma_vs_nu.cols();  // the spectrum's size plays no part in the grid
    const double nu_0 = std::max(sigma_vs_nu.row(0).minCoeff(), F.nu_min);
    const double nu_infty = std::min(sigma_vs_nu.row(0).maxCoeff(), F.nu_max);
    if (nu_0 > nu_infty)
        return 0.0;

    const Vector nu = Vector::LinSpaced(N, nu_0, nu_infty);  // both ends exact
    const double d_nu = (nu_infty - nu_0) / double(N - 1);
    const LogTable sigma_log(sigma_vs_nu);
    Vector C(N);
    // The grid is sorted, so both look-ups walk along their tables: the cross sections upwards from
    // the first frequency, the spectrum downwards from the longest wavelength.
    Eigen::Index sigma_hint = 0, F_hint = std::numeric_limits<Eigen::Index>::max();
    for (Eigen::Index k = 0; k < N; ++k) {
        // c / (c / lambda) may round just outside the spectrum at the grid's ends; clamped, the look-up
        // reads the spectrum's end value there instead of the 1.0 of a point outside it.
        const double lambda = std::clamp(c_nm / nu(k), F.lambda_min, F.lambda_max);
        // W m-2 Hz-1
        const double F_nu = (c_nm / (nu(k) * nu(k))) * F.log.at_log10(math::detail::log10(lambda), F_hint);
        C(k) = ((a * sigma_log.at_log10(math::detail::log10(nu(k)), sigma_hint)) * F_nu) / nu(k);
    }
    return math::trapezoid::F_dx(C, d_nu);
}

inline Vector unattenuated_K(const std::vector<BivariateTable>& sigma_vs_nu_K, const Spectrum& F)
{
    Vector R(Eigen::Index(sigma_vs_nu_K.size()));
    for (std::size_t k = 0; k < sigma_vs_nu_K.size(); ++k)
        R(Eigen::Index(k)) = unattenuated(sigma_vs_nu_K[k], F);
    return R;
}

// One rate vector per ion; the highest stage, which nothing ionizes here, gets an empty one.
inline std::vector<Vector> unattenuated_ZK(const std::vector<std::vector<BivariateTable>>& sigma_vs_nu_ZK,
                                           const Spectrum& F)
{
    std::vector<Vector> R(sigma_vs_nu_ZK.size());
    for (std::size_t z = 0; z + 1 < R.size(); ++z)
        R[z] = unattenuated_K(sigma_vs_nu_ZK[z], F);
    return R;
}

inline std::vector<Vector> attenuate_ZK(const std::vector<Vector>& R_ZK, double tau)
{
    const double attenuation = std::exp(-tau);
    std::vector<Vector> R;
    R.reserve(R_ZK.size());
    for (const Vector& R_K : R_ZK)
        R.push_back(attenuate_each(R_K, attenuation));
    return R;
}

}  // namespace korvane::transition::detail::photoionization

namespace korvane::transition::photoionization {

inline Scalar R_ik(const BivariateTable& sigma_vs_nu, const BivariateTable& F_lambda_vs_lambda, const Scalar& tau)
{
    using namespace detail::photoionization;
    return detail::attenuate(unattenuated(sigma_vs_nu, Spectrum(F_lambda_vs_lambda)), std::exp(-tau));
}

inline Vector R_K(const std::vector<BivariateTable>& sigma_vs_nu_K, const BivariateTable& F_lambda_vs_lambda,
                  const Scalar& tau)
{
    using namespace detail::photoionization;
    return detail::attenuate_each(unattenuated_K(sigma_vs_nu_K, Spectrum(F_lambda_vs_lambda)), std::exp(-tau));
}

inline std::vector<Vector> R_ZK(const std::vector<std::vector<BivariateTable>>& sigma_vs_nu_ZK,
                                const BivariateTable& F_lambda_vs_lambda, const Scalar& tau)
{
    using namespace detail::photoionization;
    return attenuate_ZK(unattenuated_ZK(sigma_vs_nu_ZK, Spectrum(F_lambda_vs_lambda)), tau);
}

// The points differ only by their optical depth: the integrals are computed once and scaled per point.
inline std::vector<std::vector<Vector>> R_XZK(const Vector& x_X,
                                              const std::vector<std::vector<BivariateTable>>& sigma_vs_nu_ZK,
                                              const BivariateTable& F_lambda_vs_lambda, const Vector& tau_X)
{
    using namespace detail::photoionization;
    constexpr const char* function = "transition.photoionization.R_XZK";
    detail::require_size(function, "tau_X", tau_X, "x_X", x_X.size());
    const std::vector<Vector> R_ZK = unattenuated_ZK(sigma_vs_nu_ZK, Spectrum(F_lambda_vs_lambda));
    return detail::each(function, "point", std::size_t(x_X.size()),
                        [&](std::size_t x) { return attenuate_ZK(R_ZK, tau_X(Eigen::Index(x))); });
}

}  // namespace korvane::transition::photoionization
