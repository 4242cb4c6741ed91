#pragma once
// The rules by which the collision-strength tables whose data sets are only partly quoted are
// completed: the sets of levels and the pairs between them that have data, a reproducible variation
// per (ion, i, j, slot) through the one hash of korvane/detail/hash.hpp, and rows modelled in log T,
// where effective collision strengths vary smoothly: a course in log10 from a few drawn parameters,
// a course through knots, or a quoted row of the same kind reshaped to new end values. Every
// modelled row is rounded as the data set writes its numbers.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "korvane/detail/decimal.hpp"
#include "korvane/detail/hash.hpp"
#include "korvane/detail/median.hpp"
#include "korvane/element/detail/effective_collision_strengths.hpp"

namespace korvane::element::detail {

// The M values of one row.
template <std::size_t M>
using CollisionValues = std::array<double, M>;

// Entry [k][l] becomes a copy of entry [i][j] (fine-structure levels that share their data).
inline void copy_entry(CollisionStrengths& f_vs_T_KK, int i, int j, int k, int l)
{
    f_vs_T_KK[std::size_t(k)][std::size_t(l)] = f_vs_T_KK[std::size_t(i)][std::size_t(j)];
}

// ---------------------------------------------------------------------------------------------
// Pairs with data

// A set of levels 0 to 127, written as the list of its members.
struct LevelSet {
    std::uint64_t bits[2] = {0, 0};
    constexpr LevelSet(std::initializer_list<int> levels)
    {
        for (int k : levels)
            bits[k / 64] |= std::uint64_t(1) << (k % 64);
    }
    constexpr bool contains(int k) const { return k >= 0 && k < 128 && (bits[k / 64] >> (k % 64)) & 1u; }
    constexpr LevelSet operator|(const LevelSet& other) const
    {
        LevelSet both{};
        both.bits[0] = bits[0] | other.bits[0];
        both.bits[1] = bits[1] | other.bits[1];
        return both;
    }
    constexpr int size() const
    {
        int n = 0;
        for (int k = 0; k < 128; ++k)
            n += contains(k);
        return n;
    }
};

// Calls pair(i, j) for every i of `lower` and j of `upper` with i < j, in order of i, then j.
template <class Pair>
void for_each_pair(const LevelSet& lower, const LevelSet& upper, Pair pair)
{
    for (int i = 0; i < 128; ++i)
        if (lower.contains(i))
            for (int j = i + 1; j < 128; ++j)
                if (upper.contains(j))
                    pair(i, j);
}

// Spreads `picked` of `n` items evenly: item k is picked when the running share steps up.
constexpr bool evenly_picked(int k, int picked, int n) { return (k + 1) * picked / n > k * picked / n; }

// ---------------------------------------------------------------------------------------------
// Drawn parameters

// A number in [lo, hi) fixed by the ion, the pair and a slot (which parameter of the row it drives).
inline double hashed(double lo, double hi, std::uint64_t ion, int i, int j, int slot)
{
    return lo + (hi - lo) * korvane::detail::unit_hash(ion, i, j, slot);
}

// The point at fraction u of the way from lo to hi on a logarithmic scale.
inline double log_between(double lo, double hi, double u) { return lo * std::pow(hi / lo, u); }

// ---------------------------------------------------------------------------------------------
// Courses of rows

// Where each grid temperature lies between the first (0) and the last (1) on a log10 scale.
template <std::size_t M>
CollisionValues<M> log_positions(const double (&T)[M])
{
    CollisionValues<M> x{};
    for (std::size_t q = 0; q < M; ++q)
        x[q] = std::log10(T[q] / T[0]) / std::log10(T[M - 1] / T[0]);
    return x;
}

// Each value written with the given number of significant digits.
template <std::size_t M>
CollisionValues<M> rounded(CollisionValues<M> values, int digits)
{
    for (double& v : values)
        v = korvane::detail::round_significant(v, digits);
    return values;
}

// Values 10^log10_f[q], each written with the given number of significant digits.
template <std::size_t M>
CollisionValues<M> decimal_row(const CollisionValues<M>& log10_f, int digits)
{
    CollisionValues<M> values{};
    for (std::size_t q = 0; q < M; ++q)
        values[q] = std::pow(10.0, log10_f[q]);
    return rounded(values, digits);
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

// ---------------------------------------------------------------------------------------------
// A table as a whole

using korvane::detail::median;

// The factor in [least, greatest] at which the median of values(factor) meets target, where no
// value falls as the factor grows (so neither does the median): bisection on a log scale. A stated
// median of a table so fixes the scale of its modelled rows.
template <class Values>
double factor_for_median(Values values, double target, double least, double greatest)
{
    for (int n = 0; n < 60; ++n) {
        const double mid = std::sqrt(least * greatest);
        (median(values(mid)) < target ? least : greatest) = mid;
    }
    return std::sqrt(least * greatest);
}

}  // namespace korvane::element::detail
