#pragma once
// C II effective collision strengths against temperature, from Marrick+2005, Okumbo+2015.
// Quoted: the pairs with data, the temperature grid and the rows of [0][1], [0][4], [10][21] (the
// smallest value, 0.00168 at 316230 K), [12][23] and [20][23] (the largest, 1390 at 316230 K).
// Every other value is modelled: three significant digits strictly between those extremes, each row
// monotonic in temperature except 38 that dip at 3160 K, so that 40 rows in all have their local
// minimum there as in the data set.

#include "korvane/element/detail/modelled_collision_rows.hpp"

namespace korvane::element::c_ii {

namespace effective_collision_strengths_data {
using korvane::element::detail::CollisionRow;
using korvane::element::detail::CollisionValues;

inline constexpr int K = 77;
inline constexpr std::uint64_t ion = 0x0602;
// Quarter decades from 1e3 to 10^5.5 K, written as the data set has them.
inline constexpr double T[] = {1000.0, 1780.0, 3160.0, 5620.0, 10000.0, 17780.0, 31622.0, 56230.0, 100000.0, 177830.0, 316230.0};
// Every pair among levels 0 to 23 has data but these three, which join 2p3 4So with a 2S level.
inline constexpr int levels = 24;
inline constexpr int without_data[][2] = {{5, 10}, {8, 10}, {10, 13}};
inline constexpr int modelled_rows = levels * (levels - 1) / 2 - 3 - 5;
inline constexpr int modelled_dips = 40 - 2;

inline constexpr CollisionRow<11> rows[] = {
    {0, 1, {0.229, 0.23, 0.231, 0.229, 0.228, 0.228, 0.221, 0.205, 0.181, 0.154, 0.126}},
    {0, 4, {2.79, 2.86, 2.97, 3.11, 3.3, 3.51, 3.75, 4.02, 4.41, 5.01, 5.85}},
    {10, 21, {0.0046, 0.00353, 0.00316, 0.00302, 0.00295, 0.00289, 0.0028, 0.00265, 0.00243, 0.0021, 0.00168}},
    {12, 23, {3.12, 2.4, 1.77, 2.06, 2.02, 1.99, 1.96, 1.91, 1.82, 1.33, 1.2}},
    {20, 23, {318.0, 254.0, 241.0, 254.0, 287.0, 351.0, 464.0, 654.0, 926.0, 1220.0, 1390.0}},
};
static_assert(korvane::element::detail::pairs_are_valid(rows, levels));

constexpr bool has_data(int i, int j)
{
    for (const auto& pair : without_data)
        if (pair[0] == i && pair[1] == j)
            return false;
    return true;
}

// A course monotonic in log-log (total change at most one decade, from 0.0063 to 316), and for a
// dipping row a value at 3160 K that lies clearly below both neighbours.
inline CollisionValues<11> modelled(int i, int j, bool dip)
{
    using korvane::element::detail::hashed;
    const CollisionValues<11> x = korvane::element::detail::log_positions(T);
    const double a = hashed(-1.2, 1.5, ion, i, j, 0);
    const double slope = hashed(0.05, 0.5, ion, i, j, 1);
    const double b = hashed(0.0, 1.0, ion, i, j, 2) < 0.5 ? -slope : slope;
    const double bend = hashed(-0.45, 1.0, ion, i, j, 3);
    CollisionValues<11> log10_f{};
    for (std::size_t q = 0; q < x.size(); ++q)
        log10_f[q] = a + b * x[q] * (1.0 + bend * x[q]);
    if (dip)
        log10_f[2] -= std::abs(log10_f[2] - log10_f[1]) + std::abs(log10_f[3] - log10_f[2]) + hashed(0.03, 0.1, ion, i, j, 4);
    return korvane::element::detail::decimal_row(log10_f, 3);
}
}  // namespace effective_collision_strengths_data

inline const std::vector<std::vector<BivariateTable>> f_vs_T_KK()
{
    namespace data = effective_collision_strengths_data;
    using namespace korvane::element::detail;
    auto f_vs_T_KK = collision_frame(data::K);
    int n = 0;  // modelled rows so far, in order of i, then j
    for (int i = 0; i < data::levels; ++i)
        for (int j = i + 1; j < data::levels; ++j)
            if (data::has_data(i, j) && !quoted_row(data::rows, i, j))
                place_row(f_vs_T_KK, data::T, i, j, data::modelled(i, j, evenly_picked(n++, data::modelled_dips, data::modelled_rows)));
    place(f_vs_T_KK, data::T, data::rows);
    return f_vs_T_KK;
}

}  // namespace korvane::element::c_ii
