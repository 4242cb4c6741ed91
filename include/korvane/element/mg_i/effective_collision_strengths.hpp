#pragma once
// Mg I effective collision strengths against temperature, from Durvant+2015, Okumbo+2018.
// Quoted: the grid, the 305 pairs with data (from the singlet/triplet rules below), the rows [0][4],
// [1][4] (= [2][4] = [3][4]), [6][8], [13][16], [17][26] and [17][38], and every end value the data
// set is known by: each initial level's smallest (at 500 K) and largest (at 20000 K) value, the ends
// of the six rows above 100, the start of [0][38] and the end of [4][26]. Modelled: the other values
// of the other rows, each a quoted row of its kind reshaped to end values drawn inside the known
// bounds; rows from the 3Po0, 3Po1 and 3Po2 levels are copies of one another, as in the data set.

#include <algorithm>
#include <cstddef>

#include "korvane/element/detail/modelled_collision_rows.hpp"

namespace korvane::element::mg_i {

namespace effective_collision_strengths_data {
using korvane::element::detail::CollisionRow;
inline constexpr int K = 70;
inline constexpr int ion = 1200;  // first key of the hash of the modelled rows
inline constexpr double T[] = {500.0, 1000.0, 2000.0, 4000.0, 6000.0, 8000.0, 10000.0, 15000.0, 20000.0};  // in K

// Kind of each level 0-38 by its term: S singlet, T triplet, F the 4f, 5f and 6f levels, - no data.
inline constexpr char kind[] = "STTTSTSSTTSTSSTTFSTSSTTFS-TTSSTTFS--T-S";
static_assert(sizeof kind == 40);

// Singlet initial levels pair with every later level that has data, except that 0, 4 and 6 have none
// with the f levels, 7 none with 5f and 0 none with the 3Po levels. Triplet initial levels pair with
// the later singlet levels, and besides the 3Po levels with 4s 3S, the 4p, 3d, 5s and 5p triplets with
// 4f and 5f, and 4d 3D with 5f.
constexpr bool has_data(int i, int j)
{
    if (i >= j || i > 17 || j > 38 || kind[i] == '-' || kind[j] == '-' || kind[i] == 'F')
        return false;
    if (kind[i] == 'S')
        return !((i == 0 || i == 4 || i == 6) && kind[j] == 'F') && !(i == 7 && j == 23) && !(i == 0 && j <= 3);
    if (kind[j] == 'S')
        return true;
    return (i <= 3 && j == 5) || ((i == 8 || i == 9 || i == 11 || i == 15) && (j == 16 || j == 23)) ||
           (i == 14 && j == 23);
}

inline constexpr int count_pairs()
{
    int n = 0;
    for (int i = 0; i < K; ++i)
        for (int j = 0; j < K; ++j)
            n += has_data(i, j);
    return n;
}
static_assert(count_pairs() == 305);

inline constexpr CollisionRow<9> quoted[] = {
    {0, 4, {0.0163, 0.0374, 0.0964, 0.296, 0.598, 0.992, 1.47, 3.06, 5.21}},
    {1, 4, {0.0378, 0.0845, 0.202, 0.543, 0.982, 1.47, 1.98, 3.26, 4.53}},
    {6, 8, {0.115, 0.248, 0.482, 0.839, 1.11, 1.32, 1.51, 1.92, 2.27}},
    {13, 16, {0.224, 1.03, 5.6, 30.8, 78.7, 148.0, 238.0, 539.0, 936.0}},
    {17, 26, {3.1e-06, 1.66e-05, 9.34e-05, 0.000609, 0.00164, 0.00311, 0.00495, 0.0109, 0.0184}},
    {17, 38, {0.0115, 0.0483, 0.175, 0.624, 1.36, 2.37, 3.63, 7.74, 13.0}},
};
static_assert(korvane::element::detail::pairs_are_valid(quoted, K));

// Known end values of other rows (0 where the end is modelled): at 500 K and at 20000 K.
struct Ends {
    int i, j;
    double first, last;
};
inline constexpr Ends ends[] = {
    {0, 26, 6.47e-06, 0.0}, {0, 38, 7.59e-05, 0.0}, {1, 38, 0.000327, 0.0}, {4, 6, 0.0, 18.5},
    {4, 26, 9.04e-05, 0.44}, {5, 7, 0.0, 5.0}, {5, 38, 0.000688, 0.0}, {6, 10, 0.0, 42.6},
    {6, 26, 6.96e-06, 0.0}, {7, 10, 0.0, 91.3}, {7, 26, 3.83e-05, 0.0}, {8, 10, 0.0, 4.69},
    {8, 38, 0.00196, 0.0}, {9, 16, 0.0, 5.53}, {9, 38, 0.0031, 0.0}, {10, 26, 5.96e-06, 0.0},
    {11, 16, 0.0, 3.3}, {11, 38, 0.00206, 0.0}, {12, 17, 0.0, 223.0}, {12, 26, 3.45e-06, 0.0552},
    {13, 17, 0.0, 304.0}, {13, 26, 1.58e-05, 0.0}, {14, 17, 0.0, 6.77}, {14, 38, 0.00859, 0.0},
    {15, 16, 0.0, 6.62}, {15, 38, 0.00458, 0.0}, {17, 19, 0.0, 287.0},
    // The six rows that end above 100 begin between 0.0866 and 0.348; [13][16] is quoted. [12][26]
    // ends where it has grown about 16 thousand times, the most of any row (a modelled end).
    {10, 13, 0.0866, 112.0}, {17, 20, 0.348, 484.0},
};

// Smallest and largest value of the rows from each initial level 0-17 (the 3Po levels share theirs).
inline constexpr double lowest[] = {6.47e-06, 0.000327, 0.000327, 0.000327, 9.04e-05, 0.000688, 6.96e-06, 3.83e-05, 0.00196,
                                    0.0031, 5.96e-06, 0.00206, 3.45e-06, 1.58e-05, 0.00859, 0.00458, 0.0, 3.1e-06};
inline constexpr double highest[] = {5.21, 4.53, 4.53, 4.53, 18.5, 5.0, 42.6, 91.3, 4.69,
                                     5.53, 112.0, 3.3, 223.0, 936.0, 6.77, 6.62, 0.0, 484.0};
}  // namespace effective_collision_strengths_data

namespace effective_collision_strengths_model {
namespace data = effective_collision_strengths_data;
using korvane::element::detail::CollisionValues;
using korvane::element::detail::log_between;
using korvane::element::detail::quoted_row;
using korvane::detail::unit_hash;

// A modelled row: a quoted row of its kind (ground-level rows after [0][4], which stays the largest
// of them by a factor of 2.2 at both ends and so everywhere; rows to 3p2 3P after [17][26]; the rows
// that end above 100 after [13][16]; other singlet rows after [17][38]; triplet rows after [1][4])
// reshaped to end values drawn inside the known bounds. Rows grow from 500 K to 20000 K by factors
// of 25 to 12000 (rows to 3p2 3P: 4000 to 14000), inside the data set's range (about 20 for [6][8] to
// 16 thousand for [12][26]), and only the six rows above 100 end beyond 95.
inline CollisionValues<9> row(int i, int j)
{
    double first = 0.0;
    double last = 0.0;
    for (const auto& e : data::ends)
        if (e.i == i && e.j == j)
            first = e.first, last = e.last;
    const double u_first = unit_hash(data::ion, i, j, 0);
    const double u_last = unit_hash(data::ion, i, j, 1);
    const double grow_min = j == 26 ? 4000.0 : 25.0;
    const double grow_max = j == 26 ? 14000.0 : 12000.0;
    const korvane::element::detail::CollisionRow<9>* reference;
    double first_lo, first_hi, last_lo, last_hi;
    // Rows begin at 1.2e-4 or more (only [0][38] and the rows to 3p2 3P begin below 1e-4) and end
    // inside their group's largest value; the six rows above 100 begin between 0.0866 and 0.348, the
    // rows to 3p2 3P end between 0.0184 and 0.44.
    if (last > 100.0) {
        reference = quoted_row(data::quoted, 13, 16);
        first_lo = 0.095, first_hi = 0.32, last_lo = last_hi = last;
    } else if (i == 0 && j != 26) {
        reference = quoted_row(data::quoted, 0, 4);
        first_lo = 1.2e-4, first_hi = 0.0163 / 2.2, last_lo = 5.21 / 80.0, last_hi = 5.21 / 2.2;
    } else if (j == 26) {
        reference = i == 0 ? quoted_row(data::quoted, 0, 4) : quoted_row(data::quoted, 17, 26);
        first_lo = first_hi = first;
        last_lo = 0.0184 * 1.1, last_hi = 0.44 / 1.1;
    } else {
        reference = data::kind[i] == 'S' ? quoted_row(data::quoted, 17, 38) : quoted_row(data::quoted, 1, 4);
        first_lo = std::max(1.2e-4, data::lowest[i] * 1.3), first_hi = 0.06;
        last_lo = data::highest[i] / (data::kind[i] == 'S' ? 400.0 : 40.0), last_hi = std::min(data::highest[i], 95.0) / 1.1;
    }
    if (last > 0.0)
        first_lo = std::max(first_lo, last / grow_max), first_hi = std::min(first_hi, last / grow_min);
    if (first == 0.0)
        first = korvane::detail::round_significant(log_between(first_lo, first_hi, u_first), 3);
    if (last == 0.0)
        last = korvane::detail::round_significant(
            log_between(std::max(last_lo, first * grow_min), std::min(last_hi, first * grow_max), u_last), 3);
    return korvane::element::detail::rounded(korvane::element::detail::reshaped_row(data::T, reference->values, first, last), 3);
}
}  // namespace effective_collision_strengths_model

inline const std::vector<std::vector<BivariateTable>> f_vs_T_KK()
{
    namespace data = effective_collision_strengths_data;
    namespace model = effective_collision_strengths_model;
    using namespace korvane::element::detail;
    auto f_vs_T_KK = collision_frame(data::K);
    place(f_vs_T_KK, data::T, data::quoted);
    for (int i = 0; i < data::K; ++i)
        for (int j = 0; j < data::K; ++j)
            if (data::has_data(i, j) && i != 2 && i != 3 && !quoted_row(data::quoted, i, j))
                place_row(f_vs_T_KK, data::T, i, j, model::row(i, j));
    for (int j = 0; j < data::K; ++j)  // the 3Po1 and 3Po2 rows repeat those of 3Po0
        if (data::has_data(1, j))
            copy_entry(f_vs_T_KK, 1, j, 2, j), copy_entry(f_vs_T_KK, 1, j, 3, j);
    return f_vs_T_KK;
}

}  // namespace korvane::element::mg_i
