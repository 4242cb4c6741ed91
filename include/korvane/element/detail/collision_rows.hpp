#pragma once
// Pieces for collision-strength tables whose pairs follow rules and whose rows are partly modelled:
// sets of levels and the pairs between them, a row placed from values made at run time, the position
// of a grid temperature on a logarithmic scale, a hash that makes modelled rows vary reproducibly, and
// a course in log10 written out with a data set's number of significant digits.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "korvane/detail/decimal.hpp"
#include "korvane/element/detail/effective_collision_strengths.hpp"

#include "korvane/detail/hash.hpp"

namespace korvane::element::detail {

template <int M>
using Values = std::array<double, std::size_t(M)>;

// Entry [i][j]: the grid T in row 0, the values in row 1.
template <int M>
void place_row(CollisionStrengths& f_vs_T_KK, const double (&T)[M], int i, int j, const Values<M>& values)
{
    BivariateTable& entry = f_vs_T_KK[std::size_t(i)][std::size_t(j)];
    entry.resize(2, M);
    for (int q = 0; q < M; ++q) {
        entry(0, q) = T[q];
        entry(1, q) = values[std::size_t(q)];
    }
}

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

// The quoted row of pair (i, j), or nullptr: modelled rows are made only where no row is quoted.
template <int M, std::size_t N>
const CollisionRow<M>* quoted_row(const CollisionRow<M> (&rows)[N], int i, int j)
{
    for (const CollisionRow<M>& row : rows)
        if (row.i == i && row.j == j)
            return &row;
    return nullptr;
}

// Where each grid temperature lies between the first (0) and the last (1) on a log10 scale.
template <int M>
Values<M> log_positions(const double (&T)[M])
{
    Values<M> x{};
    for (int q = 0; q < M; ++q)
        x[std::size_t(q)] = std::log10(T[q] / T[0]) / std::log10(T[M - 1] / T[0]);
    return x;
}

// A number in [lo, hi) fixed by the ion, the pair and a slot (which parameter of the row it drives).
inline double hashed(double lo, double hi, std::uint64_t ion, int i, int j, int slot)
{
    const std::uint64_t key = (ion << 48) ^ (std::uint64_t(i) << 32) ^ (std::uint64_t(j) << 16) ^ std::uint64_t(slot);
    const double unit = korvane::detail::unit_interval(korvane::detail::splitmix64(key));
    return lo + (hi - lo) * unit;
}

// Values 10^log10_f[q], each written with the given number of significant digits.
template <std::size_t M>
std::array<double, M> decimal_row(const std::array<double, M>& log10_f, int digits)
{
    std::array<double, M> values{};
    for (std::size_t q = 0; q < values.size(); ++q)
        values[q] = korvane::detail::round_significant(std::pow(10.0, log10_f[q]), digits);
    return values;
}

// Spreads `picked` of `n` items evenly: item k is picked when the running share steps up.
constexpr bool evenly_picked(int k, int picked, int n) { return (k + 1) * picked / n > k * picked / n; }

}  // namespace korvane::element::detail
