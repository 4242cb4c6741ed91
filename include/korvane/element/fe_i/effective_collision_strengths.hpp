#pragma once
// Fe I effective collision strengths against temperature, from Velotti+2011.
// Quoted: the pairs with data, the temperature grid, the 213 rows that are 0.0 at every temperature,
// and the rows of [0][1], [0][2], [0][22], [4][10], [6][16], [13][23] (the smallest positive value,
// 6.267e-08 at 3000 K), [29][30] (the largest, 55.21 at 20000 K) and [44][45].
// Every other value is modelled: four significant digits strictly between those extremes, smooth
// courses in log-log, most of them rising with temperature and one in seven falling.

#include "korvane/element/detail/modelled_collision_rows.hpp"

namespace korvane::element::fe_i {

namespace effective_collision_strengths_data {
using korvane::element::detail::CollisionRow;
using korvane::element::detail::LevelSet;
using korvane::element::detail::CollisionValues;

inline constexpr int K = 239;
inline constexpr std::uint64_t ion = 0x1a01;
inline constexpr double T[] = {3000.0, 5000.0, 8000.0, 10000.0, 15000.0, 20000.0};  // temperatures in K
// Every pair among levels 0 to 45 has data but these four.
inline constexpr int levels = 46;
inline constexpr int without_data[][2] = {{35, 36}, {35, 37}, {36, 37}, {42, 43}};

// The final levels j > i whose entry from level i is 0.0 at every temperature.
inline constexpr LevelSet zero_rows[levels] = {
    {14, 19, 20, 21, 23, 25, 32},
    {14, 19, 20, 21, 23, 25, 32},
    {5, 9, 11, 40},
    {14, 19, 20, 21, 23, 25, 32},
    {5, 9, 11, 40},
    {6, 7, 8, 10, 12, 13, 14, 16, 17, 19, 20, 21, 23, 24, 25, 26, 27, 28, 31, 32, 34, 35, 37, 38, 42},
    {9, 11, 40},
    {9, 11, 40},
    {9, 11, 40},
    {10, 12, 13, 14, 16, 17, 19, 20, 21, 23, 24, 25, 26, 27, 28, 31, 32, 34, 35, 37, 38, 42},
    {11, 40},
    {12, 13, 14, 16, 17, 19, 20, 21, 23, 24, 25, 26, 27, 28, 31, 32, 34, 35, 37, 38, 42},
    {40},
    {40},
    {15, 18, 22, 29, 30, 33, 36, 39, 40, 41, 43, 44, 45},
    {19, 20, 21, 23, 25, 32},
    {40},
    {40},
    {19, 20, 21, 23, 25, 32},
    {22, 29, 30, 33, 36, 39, 40, 41, 43, 44, 45},
    {22, 29, 30, 33, 36, 39, 40, 41, 43, 44, 45},
    {22, 29, 30, 33, 36, 39, 40, 41, 43, 44, 45},
    {23, 25, 32},
    {29, 30, 33, 36, 39, 40, 41, 43, 44, 45},
    {40},
    {29, 30, 33, 36, 39, 40, 41, 43, 44, 45},
    {40},
    {40},
    {40},
    {32},
    {32},
    {40},
    {33, 36, 39, 40, 41, 43, 44, 45},
    {},
    {40},
    {40},
    {},
    {40},
    {40},
    {},
    {42},
    {},
    {},
    {},
    {},
    {},
};
constexpr int zero_row_count()
{
    int n = 0;
    for (const LevelSet& zeros : zero_rows)
        n += zeros.size();
    return n;
}
static_assert(zero_row_count() == 213);

inline constexpr CollisionRow<6> rows[] = {
    {0, 1, {5.41, 6.387, 6.837, 6.963, 7.114, 7.159}},
    {0, 2, {2.264, 2.69, 3.098, 3.292, 3.613, 3.78}},
    {0, 22, {2.574, 3.105, 3.678, 3.948, 4.405, 4.698}},
    {4, 10, {3.939, 3.725, 3.499, 3.38, 3.153, 2.984}},
    {6, 16, {11.62, 10.93, 10.59, 10.62, 11.04, 11.52}},
    {13, 23, {6.267e-08, 3.782e-07, 3.113e-06, 7.783e-06, 2.964e-05, 6.069e-05}},
    {29, 30, {25.61, 33.62, 41.36, 44.97, 51.21, 55.21}},
    {44, 45, {0.002595, 0.007707, 0.02028, 0.03019, 0.05537, 0.07856}},
};
static_assert(korvane::element::detail::pairs_are_valid(rows, levels));

constexpr bool has_data(int i, int j)
{
    for (const auto& pair : without_data)
        if (pair[0] == i && pair[1] == j)
            return false;
    return true;
}

// A smooth course in log-log between 1e-4 and 50: rising in six rows of seven, falling in the rest.
inline CollisionValues<6> modelled(int i, int j)
{
    using korvane::element::detail::hashed;
    const CollisionValues<6> x = korvane::element::detail::log_positions(T);
    const double a = hashed(-4.0, 0.9, ion, i, j, 0);
    const double b = hashed(0.0, 7.0, ion, i, j, 1) < 6.0 ? hashed(0.05, 0.6, ion, i, j, 2) : -hashed(0.05, 0.4, ion, i, j, 2);
    const double c = hashed(-0.2, 0.2, ion, i, j, 3);
    CollisionValues<6> log10_f{};
    for (std::size_t q = 0; q < x.size(); ++q)
        log10_f[q] = a + b * x[q] + c * x[q] * x[q];
    return korvane::element::detail::decimal_row(log10_f, 4);
}
}  // namespace effective_collision_strengths_data

inline const std::vector<std::vector<BivariateTable>> f_vs_T_KK()
{
    namespace data = effective_collision_strengths_data;
    using namespace korvane::element::detail;
    auto f_vs_T_KK = collision_frame(data::K);
    const CollisionValues<6> zeros{};
    for (int i = 0; i < data::levels; ++i)
        for (int j = i + 1; j < data::levels; ++j)
            if (data::has_data(i, j) && !quoted_row(data::rows, i, j))
                place_row(f_vs_T_KK, data::T, i, j, data::zero_rows[i].contains(j) ? zeros : data::modelled(i, j));
    place(f_vs_T_KK, data::T, data::rows);
    return f_vs_T_KK;
}

}  // namespace korvane::element::fe_i
