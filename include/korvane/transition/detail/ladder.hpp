#pragma once
// The ladder of every transition process, written once: a level pair, the level pairs of one ion
// (a K x K matrix), the ions of a list and the spatial points of a list.

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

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

// {f(0), ..., f(n - 1)}: a smaller form applied to each entry of a list of ions or points. A size
// error inside names the entry it arose in, so that the caller of the larger form can find it.
template <class F>
auto each(const char* function, const char* entry, std::size_t n, F&& f)
{
    return korvane::detail::tabulate(n, [&](std::size_t k) {
        try {
            return f(k);
        } catch (const std::invalid_argument& error) {
            std::string what = error.what();
            const std::string same = std::string(function) + ": ";  // said once is enough
            if (what.rfind(same, 0) == 0)
                what.erase(0, same.size());
            korvane::detail::fail(function, std::string(entry) + " " + std::to_string(k) + ": " + what);
        }
    });
}

inline void require_list(const char* function, const char* argument, std::size_t size, const char* reference,
                         std::size_t needed)
{
    korvane::detail::require_size(function, argument, size, reference, needed);
}

inline void require_vector(const char* function, const char* argument, const Vector& v, const char* reference,
                           Eigen::Index needed)
{
    korvane::detail::require_size(function, argument, std::size_t(v.size()), reference, std::size_t(needed));
}

// A matrix of pair rates or strengths must hold at least K x K entries. A single level forms no pair,
// so its matrix is never read: the single-level ions' oscillator strengths are 0 x 0.
inline void require_matrix(const char* function, const char* argument, const Matrix& M, const char* reference,
                           Eigen::Index K)
{
    if (K > 1 && (M.rows() < K || M.cols() < K))
        korvane::detail::fail(function, std::string(argument) + " is " + std::to_string(M.rows()) + " x " +
                                            std::to_string(M.cols()) + ", but " + reference + " needs at least " +
                                            std::to_string(K) + " x " + std::to_string(K));
}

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
