#pragma once
// Pieces for the collision-strength tables whose data sets are only partly quoted: single rows placed
// or copied at their pairs, a reproducible variation per (ion, i, j, column), and rows modelled from
// a few values (knots, or a quoted row of the same kind reshaped to new end values). Rows are
// modelled in log T, where effective collision strengths vary smoothly, and rounded as the data set
// writes its numbers.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "korvane/detail/decimal.hpp"
#include "korvane/element/detail/effective_collision_strengths.hpp"

#include "korvane/detail/hash.hpp"

namespace korvane::element::detail {

template <std::size_t M>
using CollisionValues = std::array<double, M>;

// Entry [i][j] becomes the grid in row 0 and the values in row 1.
template <std::size_t M>
void place_row(CollisionStrengths& f_vs_T_KK, const double (&T)[M], int i, int j, const CollisionValues<M>& values)
{
    BivariateTable& entry = f_vs_T_KK[std::size_t(i)][std::size_t(j)];
    entry.resize(2, Eigen::Index(M));
    for (std::size_t q = 0; q < M; ++q) {
        entry(0, Eigen::Index(q)) = T[q];
        entry(1, Eigen::Index(q)) = values[q];
    }
}

// Entry [k][l] becomes a copy of entry [i][j] (fine-structure levels that share their data).
inline void copy_entry(CollisionStrengths& f_vs_T_KK, int i, int j, int k, int l)
{
    f_vs_T_KK[std::size_t(k)][std::size_t(l)] = f_vs_T_KK[std::size_t(i)][std::size_t(j)];
}

// A number in [0, 1) fixed by (ion, i, j, column) through splitmix64: the same on every platform.
inline double variation(int ion, int i, int j, int column)
{
    const std::uint64_t key = (std::uint64_t(ion) << 48) ^ (std::uint64_t(i) << 32) ^ (std::uint64_t(j) << 16) ^ std::uint64_t(column);
    return korvane::detail::unit_interval(korvane::detail::splitmix64(key));
}

// The point at fraction u of the way from lo to hi on a logarithmic scale.
inline double log_between(double lo, double hi, double u) { return lo * std::pow(hi / lo, u); }

template <std::size_t M>
CollisionValues<M> rounded(CollisionValues<M> values, int digits)
{
    for (double& v : values)
        v = korvane::detail::round_significant(v, digits);
    return values;
}

// A value fixed at a column of the grid.
struct CollisionKnot {
    int column;
    double value;
};

// Through the knots (ascending columns, the first at column 0, the last at column M - 1), log-linear
// in log T between neighbouring knots and bent by bend * s (1 - s) times the segment's rise, s the
// fraction of the segment in log T. With |bend| < 1 each segment rises or falls throughout, as its
// knots do, so the knots hold the row's extremes.
template <std::size_t M, std::size_t N>
CollisionValues<M> knotted_row(const double (&T)[M], const CollisionKnot (&knots)[N], double bend)
{
    CollisionValues<M> values{};
    std::size_t k = 0;
    for (std::size_t q = 0; q < M; ++q) {
        while (k + 2 < N && std::size_t(knots[k + 1].column) <= q)
            ++k;
        const CollisionKnot& a = knots[k];
        const CollisionKnot& b = knots[k + 1];
        const double s = std::log(T[q] / T[std::size_t(a.column)]) / std::log(T[std::size_t(b.column)] / T[std::size_t(a.column)]);
        const double rise = std::log(b.value / a.value);
        values[q] = a.value * std::exp(rise * (s + bend * s * (1.0 - s)));
    }
    values[std::size_t(knots[N - 1].column)] = knots[N - 1].value;
    return values;
}

// The course of a quoted row of the same kind, reshaped to run from first to last: the reference
// times a factor log-linear in log T. A row that rises steeply enough keeps rising.
template <std::size_t M>
CollisionValues<M> reshaped_row(const double (&T)[M], const double (&reference)[M], double first, double last)
{
    CollisionValues<M> values{};
    const double span = std::log(T[M - 1] / T[0]);
    for (std::size_t q = 0; q < M; ++q) {
        const double s = std::log(T[q] / T[0]) / span;
        values[q] = reference[q] * std::pow(first / reference[0], 1.0 - s) * std::pow(last / reference[M - 1], s);
    }
    values[0] = first;
    values[M - 1] = last;
    return values;
}

}  // namespace korvane::element::detail
