#pragma once
// The ladder of every transition process, written once: a level pair, the level pairs of one ion
// (a K x K matrix), the ions of a list and the spatial points of a list.

#include <cmath>
#include <cstddef>

#include "korvane/detail/check.hpp"
#include "korvane/detail/lists.hpp"
#include "korvane/types.hpp"

namespace korvane::transition::detail {

// The K x K matrix whose entry (i, j) is rate(i, j) for every upward pair i < j, visited once each
// in order of i then j; every other entry is 0.
template <class Rate>
Matrix upward(Eigen::Index K, Rate&& rate)
{
    Matrix R = Matrix::Zero(K, K);
    for (Eigen::Index i = 0; i < K; ++i)
        for (Eigen::Index j = i + 1; j < K; ++j)
            R(i, j) = rate(i, j);
    return R;
}

// As upward, the rate of the pair i < j written to entry (j, i): the downward transition j -> i.
template <class Rate>
Matrix downward(Eigen::Index K, Rate&& rate)
{
    Matrix R = Matrix::Zero(K, K);
    for (Eigen::Index i = 0; i < K; ++i)
        for (Eigen::Index j = i + 1; j < K; ++j)
            R(j, i) = rate(i, j);
    return R;
}

// The size checks and the list helper that every module shares.
using korvane::detail::each;
using korvane::detail::require_matrix;
using korvane::detail::require_size;

// The levels that a matrix of pair rates or strengths must cover: a single level forms no pair, so its
// matrix is never read (the single-level ions' oscillator strengths are 0 x 0).
constexpr Eigen::Index paired(Eigen::Index K) { return K > 1 ? K : 0; }

// The attenuation exp(-tau) is the last factor of a radiative rate, so a per-point form computes the
// unattenuated rate once and scales it, bit for bit what the rate at that depth gives. A rate of 0
// (a pair without a line, an entry that is no pair) stays 0 at every depth.
inline double attenuate(double base, double attenuation) { return base == 0.0 ? 0.0 : base * attenuation; }

// attenuate, entry by entry, of a rate vector or matrix. A finite attenuation keeps a rate of 0 at 0
// by itself, so there one product per entry is the whole work.
template <class Rates>
Rates attenuate_each(const Rates& base, double attenuation)
{
    if (std::isfinite(attenuation))
        return base * attenuation;
    return (base.array() == 0.0).select(0.0, base.array() * attenuation).matrix();
}

}  // namespace korvane::transition::detail
