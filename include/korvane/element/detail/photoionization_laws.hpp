#pragma once
// The background laws of the photoionization tables that a rule of their own fixes: the inverse cube
// (sigma ~ nu^-3) over a table's high-frequency end, whose constant must be a decimal of the stored
// digits that gives the stated cross sections back, and the power law through two points.

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "korvane/detail/decimal.hpp"

namespace korvane::element::detail {

// The cross section at an anchor frequency of the law sigma = s (nu_anchor / nu)^3 that comes nearest
// the stated pairs `targets` (the largest miss in units of their last digit): s is the decimal of
// `digits` significant digits within `reach` units of `estimate`, ties going to the nearest.
inline double inverse_cube_anchor(double nu_anchor, double estimate,
                                  const std::vector<std::pair<double, double>>& targets, int digits, int reach)
{
    using korvane::detail::last_digit_unit;
    using korvane::detail::round_significant;
    const double start = round_significant(estimate, digits), unit = last_digit_unit(start, digits);
    double best = start, least = std::numeric_limits<double>::infinity();
    for (int j = 0; j <= 2 * reach; ++j) {
        const double s = round_significant(start + (j % 2 ? (j + 1) / 2 : -(j / 2)) * unit, digits);  // 0, 1, -1, ...
        double miss = 0.0;
        for (const auto& [nu, sigma] : targets) {
            const double r = nu_anchor / nu;
            miss = std::max(miss, std::abs(s * r * r * r - sigma) / last_digit_unit(sigma, digits));
        }
        if (miss < least) {
            least = miss;
            best = s;
        }
    }
    return best;
}

// The constant S of a head on the law sigma = S / nu^3 over the stored frequencies `nu` (a stated value
// `stated` of a column stays): of the constants that round the first cross section to its stated value,
// the one nearest sigma_0 nu_0^3 that keeps sigma nu^3 of every column within 0.6 % of its value at the
// last one, or failing that the one that keeps it closest. Returns the head's cross sections.
inline std::vector<double> inverse_cube_head(const std::vector<double>& nu, const std::vector<double>& stated,
                                             int digits)
{
    using korvane::detail::round_significant;
    const std::size_t L = nu.size() - 1;
    const double S0 = stated[0] * std::pow(nu[0], 3);
    const double margin = 0.5 * korvane::detail::last_digit_unit(stated[0], digits) / stated[0];
    const auto value = [&](double S, std::size_t c) {
        return std::isnan(stated[c]) ? round_significant(S / std::pow(nu[c], 3), digits) : stated[c];
    };
    const auto spread = [&](double S) {
        const double reference = value(S, L) * std::pow(nu[L], 3);
        double worst = 0.0;
        for (std::size_t c = 0; c < L; ++c)
            worst = std::max(worst, std::abs(value(S, c) * std::pow(nu[c], 3) / reference - 1.0));
        return worst;
    };
    double best = S0, least = spread(S0);
    for (int q = 1; q <= 12 && least > 0.006; ++q)
        for (double S : {S0 * (1.0 - margin * q / 13.0), S0 * (1.0 + margin * q / 13.0)})
            if (const double worst = spread(S); worst < least) {
                least = worst;
                best = S;
            }
    std::vector<double> sigma(nu.size());
    for (std::size_t c = 0; c < nu.size(); ++c)
        sigma[c] = value(best, c);
    return sigma;
}

// The power law through the pairs (nu_a, sigma_a) and (nu_b, sigma_b).
struct PowerLaw {
    double nu_b, sigma_b, slope;
    PowerLaw(double nu_a, double sigma_a, double nu_b_, double sigma_b_)
        : nu_b(nu_b_), sigma_b(sigma_b_), slope(std::log(sigma_a / sigma_b_) / std::log(nu_a / nu_b_))
    {
    }
    double operator()(double nu) const { return sigma_b * std::pow(nu / nu_b, slope); }
};

}  // namespace korvane::element::detail
