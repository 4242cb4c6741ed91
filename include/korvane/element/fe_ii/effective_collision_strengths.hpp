#pragma once
// Fe II effective collision strengths against temperature, from Velotti+2011, IRON project,
// Romfeld+1998, Quenby+1995.
// Quoted: the pairs with data, both temperature grids, and the rows of [0][1], [9][11] (the smallest
// values, from 2.26e-05 at 1000 K), [11][26] (the largest, up to 158 at 20000 K), [0][30], [10][43]
// and [70][71].
// Every other value is modelled: three significant digits strictly between those extremes, each row
// its own, 297 of them turning once inside the grid and the rest monotonic, so that 300 rows in all
// are not monotonic as in the data set.

#include "korvane/element/detail/modelled_collision_rows.hpp"

namespace korvane::element::fe_ii {

namespace effective_collision_strengths_data {
using korvane::element::detail::CollisionRow;
using korvane::element::detail::LevelSet;
using korvane::element::detail::CollisionValues;

inline constexpr int K = 89;
inline constexpr std::uint64_t ion = 0x1a02;
// The first grid for the pairs among the lower levels, the second for the pairs that reach an upper
// level; temperatures in K.
inline constexpr double T_lower[] = {1000.0, 2000.0, 3000.0, 5000.0, 7000.0, 9000.0, 10000.0, 12000.0, 15000.0, 17000.0, 20000.0};
inline constexpr double T_upper[] = {1000.0, 3000.0, 5000.0, 7000.0, 10000.0, 12000.0, 15000.0, 17000.0, 20000.0, 25000.0, 35000.0};

inline constexpr LevelSet lower = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 24, 25, 26, 27, 28};
inline constexpr LevelSet upper = {30, 32, 33, 40, 42, 43, 44, 45, 48, 50, 52, 53, 58, 60, 61, 68, 70, 71};
// No data join a sextet with a doublet among the lower levels, nor a doublet or 3d5 4s2 a6S with an
// upper level.
inline constexpr LevelSet sextets = {0, 11, 24, 25, 26};
inline constexpr LevelSet doublets = {4, 5, 6, 7, 13, 14, 15, 16};
inline constexpr LevelSet reaching_upper = {0, 1, 2, 3, 8, 9, 10, 12, 17, 24, 25, 26, 27, 28};
static_assert(lower.size() == 23 && upper.size() == 18 && reaching_upper.size() == 14);

constexpr bool lower_pair_has_data(int i, int j)
{
    return !(sextets.contains(i) && doublets.contains(j)) && !(doublets.contains(i) && sextets.contains(j));
}

inline constexpr int modelled_rows = 618 - 6;
inline constexpr int modelled_turning = 300 - 3;

inline constexpr CollisionRow<11> rows_lower[] = {
    {0, 1, {1.79, 1.75, 1.73, 1.68, 1.64, 1.62, 1.61, 1.6, 1.59, 1.59, 1.57}},
    {9, 11, {2.26e-05, 4.55e-05, 5.97e-05, 6.98e-05, 7.03e-05, 6.83e-05, 6.7e-05, 6.44e-05, 6.1e-05, 5.91e-05, 5.68e-05}},
    {11, 26, {125.0, 127.0, 130.0, 134.0, 138.0, 142.0, 144.0, 148.0, 152.0, 155.0, 158.0}},
};
inline constexpr CollisionRow<11> rows_upper[] = {
    {0, 30, {0.655, 0.661, 0.658, 0.653, 0.648, 0.644, 0.638, 0.634, 0.628, 0.618, 0.608}},
    {10, 43, {5.27, 7.94, 8.11, 8.02, 7.85, 7.77, 7.7, 7.68, 7.69, 7.75, 7.85}},
    {70, 71, {9.19, 9.06, 9.05, 9.04, 9.0, 8.97, 8.92, 8.89, 8.84, 8.78, 8.73}},
};
static_assert(korvane::element::detail::pairs_are_valid(rows_lower, 30) && korvane::element::detail::pairs_are_valid(rows_upper, K));

// Between 1e-4 and 60 in log-log: a monotonic course (a change of at most one decade) or, for a
// turning row, a valley or a hill whose extreme lies well inside the grid, deep enough to survive
// the rounding to three digits.
template <std::size_t M>
CollisionValues<M> modelled(const double (&T)[M], int i, int j, bool turning)
{
    using korvane::element::detail::hashed;
    const CollisionValues<M> x = korvane::element::detail::log_positions(T);
    const double a = hashed(-3.0, 1.0, ion, i, j, 0);
    const bool up = hashed(0.0, 1.0, ion, i, j, 1) < 0.5;
    CollisionValues<M> log10_f{};
    if (turning) {
        const double depth = hashed(0.8, 1.6, ion, i, j, 2);
        const double at = hashed(0.3, 0.7, ion, i, j, 3);
        for (std::size_t q = 0; q < x.size(); ++q)
            log10_f[q] = a + (up ? depth : -depth) * (x[q] - at) * (x[q] - at);
    } else {
        const double b = hashed(0.05, 0.5, ion, i, j, 2);
        const double bend = hashed(-0.45, 1.0, ion, i, j, 3);
        for (std::size_t q = 0; q < x.size(); ++q)
            log10_f[q] = a + (up ? b : -b) * x[q] * (1.0 + bend * x[q]);
    }
    return korvane::element::detail::decimal_row(log10_f, 3);
}
}  // namespace effective_collision_strengths_data

inline const std::vector<std::vector<BivariateTable>> f_vs_T_KK()
{
    namespace data = effective_collision_strengths_data;
    using namespace korvane::element::detail;
    auto f_vs_T_KK = collision_frame(data::K);
    int n = 0;  // modelled rows so far
    const auto model = [&](const auto& T, const auto& quoted, int i, int j) {
        if (!quoted_row(quoted, i, j))
            place_row(f_vs_T_KK, T, i, j, data::modelled(T, i, j, evenly_picked(n++, data::modelled_turning, data::modelled_rows)));
    };
    for_each_pair(data::lower, data::lower, [&](int i, int j) {
        if (data::lower_pair_has_data(i, j))
            model(data::T_lower, data::rows_lower, i, j);
    });
    for_each_pair(data::reaching_upper, data::upper, [&](int i, int j) { model(data::T_upper, data::rows_upper, i, j); });
    for_each_pair(data::upper, data::upper, [&](int i, int j) { model(data::T_upper, data::rows_upper, i, j); });
    place(f_vs_T_KK, data::T_lower, data::rows_lower);
    place(f_vs_T_KK, data::T_upper, data::rows_upper);
    return f_vs_T_KK;
}

}  // namespace korvane::element::fe_ii
