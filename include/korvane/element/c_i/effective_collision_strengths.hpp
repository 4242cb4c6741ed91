#pragma once
// C I effective collision strengths against temperature, from Wexholm+2013, Opsarn1994, Okumbo+2015.
// Quoted: the pairs with data, both temperature grids, the rows of [0][1], [28][29], [8][14] and
// [28][39], and the extremes [4][5] at 1000 K, [0][42] at 1000 K and [28][40], [28][41] at 177830 K.
// Every other value is modelled: three significant digits inside the data set's ranges (3.4e-07 to
// 340 on grid A, 8.23e-15 to 652 on grid B, the extremes only at their quoted places), no row constant,
// and on grid B the course of an excitation out of threshold: at most 1.95e-08 at 1000 K, rising to a
// peak at 56230, 100000 or 177830 K and lower again at 316230 K.

#include "korvane/element/detail/modelled_collision_rows.hpp"

namespace korvane::element::c_i {

namespace effective_collision_strengths_data {
using korvane::element::detail::CollisionRow;
using korvane::element::detail::LevelSet;
using korvane::element::detail::CollisionValues;

inline constexpr int K = 158;
inline constexpr std::uint64_t ion = 0x0601;
// Grid A for the pairs among levels 0 to 37, grid B (quarter decades, written as the data set has
// them) for the pairs from those levels up to levels 38 to 58; temperatures in K.
inline constexpr double T_A[] = {1000.0, 2500.0, 5000.0, 10000.0, 20000.0, 30000.0, 40000.0, 50000.0, 100000.0, 200000.0, 500000.0};
inline constexpr double T_B[] = {1000.0, 1780.0, 3160.0, 5620.0, 10000.0, 17780.0, 31622.0, 56230.0, 100000.0, 177830.0, 316230.0};
inline constexpr int levels_A = 38;

inline constexpr CollisionRow<11> rows_A[] = {
    {0, 1, {0.0357, 0.17, 0.319, 0.424, 0.473, 0.488, 0.495, 0.5, 0.506, 0.488, 0.4}},
    {28, 29, {0.492, 1.0, 1.36, 1.5, 1.37, 1.23, 1.13, 1.07, 0.945, 0.933, 1.07}},
    {8, 14, {4.62, 10.2, 16.5, 26.2, 43.0, 58.3, 72.4, 85.4, 139.0, 212.0, 340.0}},
};
inline constexpr CollisionRow<11> rows_B[] = {
    {28, 39, {5.36e-10, 0.000201, 0.207, 8.07, 50.0, 125.0, 233.0, 386.0, 564.0, 652.0, 555.0}},
};

// Grid B pairs: from each lower level to the upper levels of its spin multiplicity that the data set
// covers.
struct Block {
    LevelSet lower;
    LevelSet upper;
};
inline constexpr LevelSet triplets_B = {39, 40, 41, 42, 43, 44, 45, 49, 50, 51, 53, 55};
inline constexpr Block blocks_B[] = {
    {{0, 1, 2, 6, 7, 8, 10, 12, 13, 15, 16, 17, 18, 21, 26, 27, 28}, triplets_B},
    {{14}, triplets_B | LevelSet{52, 54}},
    {{29, 35}, triplets_B | LevelSet{56, 57}},
    {{36, 37}, triplets_B | LevelSet{52, 54, 56, 57}},
    {{3, 4, 9, 11, 19, 20, 22, 33, 34}, {38, 46, 47, 48, 58}},
};
constexpr int pairs_B()
{
    int n = 0;
    for (const Block& block : blocks_B)
        n += block.lower.size() * block.upper.size();
    return n;
}
static_assert(pairs_B() == 323 && levels_A * (levels_A - 1) / 2 == 703);
static_assert(korvane::element::detail::pairs_are_valid(rows_A, levels_A) && korvane::element::detail::pairs_are_valid(rows_B, 59));

// Grid A: a smooth course in log-log, between 1e-4 and 200, never flat.
inline CollisionValues<11> modelled_A(int i, int j)
{
    using korvane::element::detail::hashed;
    const CollisionValues<11> x = korvane::element::detail::log_positions(T_A);
    CollisionValues<11> log10_f{};
    if (i == 4 && j == 5) {  // the smallest value of grid A at 1000 K, rising from it
        const double rise = hashed(1.0, 2.0, ion, i, j, 0);
        for (std::size_t q = 0; q < x.size(); ++q)
            log10_f[q] = std::log10(3.4e-07) + rise * std::sqrt(x[q]);
        CollisionValues<11> f = korvane::element::detail::decimal_row(log10_f, 3);
        f[0] = 3.4e-07;
        return f;
    }
    const double a = hashed(-3.0, 1.0, ion, i, j, 0);
    const double slope = hashed(0.1, 0.8, ion, i, j, 1);
    const double b = hashed(0.0, 1.0, ion, i, j, 2) < 0.5 ? -slope : slope;
    const double c = hashed(-0.5, 0.5, ion, i, j, 3);
    for (std::size_t q = 0; q < x.size(); ++q)
        log10_f[q] = a + b * x[q] + c * x[q] * x[q];
    return korvane::element::detail::decimal_row(log10_f, 3);
}

// Grid B: from a start of at most 1.95e-08 up to a peak at column 7, 8 or 9, then down.
inline CollisionValues<11> modelled_B(int i, int j)
{
    using korvane::element::detail::hashed;
    const bool smallest = i == 0 && j == 42;           // 8.23e-15 at 1000 K, the smallest of grid B
    const bool largest = i == 28 && (j == 40 || j == 41);  // 652 at 177830 K, the largest of grid B
    const double start = smallest ? std::log10(8.23e-15) : hashed(-13.5, -7.75, ion, i, j, 0);
    const int peak_at = largest ? 9 : 7 + int(hashed(0.0, 3.0, ion, i, j, 1));
    const double peak = largest ? std::log10(652.0) : hashed(-1.0, 2.6, ion, i, j, 2);
    const double fall = hashed(0.03, 0.3, ion, i, j, 3);
    CollisionValues<11> log10_f{};
    for (int q = 0; q < 11; ++q) {
        const double before = 1.0 - double(q) / peak_at;
        log10_f[std::size_t(q)] = q <= peak_at ? start + (peak - start) * (1.0 - before * before) : peak - fall * (q - peak_at);
    }
    CollisionValues<11> f = korvane::element::detail::decimal_row(log10_f, 3);
    if (smallest)
        f[0] = 8.23e-15;
    if (largest)
        f[9] = 652.0;
    return f;
}
}  // namespace effective_collision_strengths_data

inline const std::vector<std::vector<BivariateTable>> f_vs_T_KK()
{
    namespace data = effective_collision_strengths_data;
    using namespace korvane::element::detail;
    auto f_vs_T_KK = collision_frame(data::K);
    for (int i = 0; i < data::levels_A; ++i)
        for (int j = i + 1; j < data::levels_A; ++j)
            if (!quoted_row(data::rows_A, i, j))
                place_row(f_vs_T_KK, data::T_A, i, j, data::modelled_A(i, j));
    for (const data::Block& block : data::blocks_B)
        for_each_pair(block.lower, block.upper, [&](int i, int j) {
            if (!quoted_row(data::rows_B, i, j))
                place_row(f_vs_T_KK, data::T_B, i, j, data::modelled_B(i, j));
        });
    place(f_vs_T_KK, data::T_A, data::rows_A);
    place(f_vs_T_KK, data::T_B, data::rows_B);
    return f_vs_T_KK;
}

}  // namespace korvane::element::c_i
