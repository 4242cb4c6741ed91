#pragma once
// The energy that the transitions between the levels of one ion exchange per unit time, summed
// over the level pairs j < i: downward i -> j (heating, lower triangle of the rate matrix,
// weighted by the upper level's population) or upward j -> i (cooling, upper triangle, weighted
// by the lower level's population). The per-point and per-ion forms apply the same sum to each
// entry of their lists; the per-ion forms read the point-major input in place, ion by ion.

#include <cstddef>
#include <vector>

#include "korvane/detail/check.hpp"
#include "korvane/detail/constants.hpp"
#include "korvane/detail/lists.hpp"
#include "korvane/types.hpp"

namespace korvane::thermodynamics::detail {

enum class Direction { downward, upward };

// What the arguments of one level set are called in the messages of a form.
struct Names {
    const char* n_K;
    const char* R_KK;
    const char* E_K;
};

// The sum of one level set, in the order i = 0 ... K - 1, j = 0 ... i - 1; the diagonal is never read.
template <Direction direction>
double exchange(const char* function, const Names& names, const Vector& n_K, const Matrix& R_KK,
                const Vector& E_K)
{
    const Eigen::Index K = n_K.size();
    korvane::detail::require_matrix(function, names.R_KK, R_KK, names.n_K, K);
    korvane::detail::require_size(function, names.E_K, E_K, names.n_K, std::size_t(K));
    double sum = 0.0;
    for (Eigen::Index i = 0; i < K; ++i)
        for (Eigen::Index j = 0; j < i; ++j) {
            const double gap = korvane::constants::erg_per_eV * (E_K(i) - E_K(j));  // erg, signed
            if constexpr (direction == Direction::downward)
                sum += (gap * R_KK(i, j)) * n_K(i);
            else
                sum += (gap * R_KK(j, i)) * n_K(j);
        }
    return sum;
}

// One sum per spatial point: entry x is the sum of (n_XK[x], R_XKK[x], E_K).
template <Direction direction>
Vector exchange_X(const char* function, const Vector& x_X, const std::vector<Vector>& n_XK,
                  const std::vector<Matrix>& R_XKK, const Vector& E_K)
{
    const std::size_t X = std::size_t(x_X.size());
    korvane::detail::require_size(function, "n_XK", n_XK, "x_X", X);
    korvane::detail::require_size(function, "R_XKK", R_XKK, "x_X", X);
    constexpr Names names{"n_XK[x]", "R_XKK[x]", "E_K"};
    Vector sum_X(static_cast<Eigen::Index>(X));
    for (std::size_t x = 0; x < X; ++x)
        sum_X(Eigen::Index(x)) = korvane::detail::within(
            function, "point", x, [&] { return exchange<direction>(function, names, n_XK[x], R_XKK[x], E_K); });
    return sum_X;
}

// One Vector over the points per ion: entry z, x is the sum of (n_XZK[x][z], R_XZKK[x][z], E_ZK[z]),
// read where it lies instead of gathering per-ion copies of every point's matrices.
template <Direction direction>
std::vector<Vector> exchange_ZX(const char* function, const Vector& x_X, const std::vector<std::vector<Vector>>& n_XZK,
                                const std::vector<std::vector<Matrix>>& R_XZKK, const std::vector<Vector>& E_ZK)
{
    const std::size_t X = std::size_t(x_X.size());
    const std::size_t Z = E_ZK.size();
    korvane::detail::require_size(function, "n_XZK", n_XZK, "x_X", X);
    korvane::detail::require_size(function, "R_XZKK", R_XZKK, "x_X", X);
    for (std::size_t x = 0; x < X; ++x)
        korvane::detail::within(function, "point", x, [&] {
            korvane::detail::require_size(function, "n_XZK[x]", n_XZK[x], "E_ZK", Z);
            korvane::detail::require_size(function, "R_XZKK[x]", R_XZKK[x], "E_ZK", Z);
        });
    constexpr Names names{"n_XZK[x][z]", "R_XZKK[x][z]", "E_ZK[z]"};
    return korvane::detail::each(function, "ion", Z, [&](std::size_t z) {
        Vector sum_X(static_cast<Eigen::Index>(X));
        for (std::size_t x = 0; x < X; ++x)
            sum_X(Eigen::Index(x)) = korvane::detail::within(function, "point", x, [&] {
                return exchange<direction>(function, names, n_XZK[x][z], R_XZKK[x][z], E_ZK[z]);
            });
        return sum_X;
    });
}

}  // namespace korvane::thermodynamics::detail
