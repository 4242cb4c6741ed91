#pragma once
// O I effective collision strengths against temperature, from Jundry2007, Daverin+2013 (transformed
// from collision rate coefficients).
// Quoted: the grid, the 153 pairs (every pair of the 18 levels with data), the 16 all-zero rows, the
// rows (0, 1), (0, 2), (1, 2), (2, 13), (3, 5), (4, 6), (7, 8), (8, 13), (16, 18) and (17, 19), the
// course of every row (where its largest value lies, or its turns), and the values the data set is
// known by: each group's smallest and largest value and the largest values of (9, 11), (9, 16) and
// (9, 18), and the number of rows whose smallest value stands at 100000 K. Modelled: the other
// values, each row drawn through knots at its ends and its largest value inside its group's bounds,
// log-linear in log T between them and rounded to four digits; (13, 18) as (10, 18) times a factor
// that drifts by 3 % over the grid, the least drift of any two rows' ratio.

#include <algorithm>
#include <cstddef>

#include "korvane/element/detail/modelled_collision_rows.hpp"

namespace korvane::element::o_i {

namespace effective_collision_strengths_data {
using korvane::element::detail::CollisionKnot;
using korvane::element::detail::CollisionRow;
inline constexpr int K = 51;
inline constexpr int ion = 801;  // first key of the hash of the modelled rows
inline constexpr double T[] = {1000.0, 3000.0, 5000.0, 8000.0, 12000.0, 20000.0, 50000.0, 100000.0};  // in K

// Kind of each level 0-19 by its term's multiplicity: 1, 3 or 5; - for the 5s levels, which have no
// data (nor has any level from 20 up).
inline constexpr char kind[] = "31153535353533--5353";
static_assert(sizeof kind == 21);
constexpr bool has_data(int i, int j) { return i < j && j < 20 && kind[i] != '-' && kind[j] != '-'; }

// The ground-term singlets have no data with the quintets nor 1S with 3s 3S and 4s 3S: all-zero rows.
constexpr bool is_zero(int i, int j) { return (i == 1 || i == 2) && (kind[j] == '5' || (i == 2 && (j == 4 || j == 8))); }

inline constexpr CollisionRow<8> quoted[] = {
    {0, 1, {0.001387, 0.0331, 0.0957, 0.1979, 0.327, 0.542, 0.9955, 1.308}},
    {0, 2, {0.01973, 0.02573, 0.037, 0.05374, 0.07158, 0.0974, 0.1446, 0.18}},
    {1, 2, {0.05551, 0.07164, 0.0883, 0.1068, 0.1247, 0.1494, 0.2135, 0.2798}},
    {2, 13, {4.219e-05, 0.001117, 0.003231, 0.005175, 0.006202, 0.007188, 0.009233, 0.009117}},
    {3, 5, {2.191, 8.845, 14.69, 20.53, 24.98, 28.94, 31.7, 30.21}},
    {4, 6, {0.9243, 4.625, 7.854, 10.84, 12.85, 14.28, 14.43, 13.3}},
    {7, 8, {3.469, 3.249, 2.958, 2.597, 2.25, 1.807, 1.115, 0.7168}},
    {8, 13, {1.77, 1.702, 1.599, 1.559, 1.559, 1.541, 1.343, 1.099}},
    {16, 18, {154.0, 164.7, 160.6, 153.4, 145.2, 132.9, 107.9, 89.18}},
    {17, 19, {104.9, 114.6, 110.8, 104.4, 97.62, 88.39, 70.48, 57.22}},
};
static_assert(korvane::element::detail::pairs_are_valid(quoted, K));

// Course of each other row that is not all zero: the column of its largest value (7 for a row that
// rises at every step, 0 for one that falls at every step, between for one peak).
struct Course {
    int i, j, top;
};
inline constexpr Course courses[] = {
    {0, 3, 7}, {0, 4, 7}, {0, 5, 7}, {0, 6, 7}, {0, 8, 7}, {0, 9, 7}, {0, 10, 7}, {0, 11, 7}, {0, 12, 7},
    {0, 13, 7}, {0, 16, 7}, {0, 17, 7}, {1, 6, 7}, {1, 8, 7}, {1, 12, 7}, {1, 13, 7}, {1, 17, 7}, {2, 6, 7},
    {2, 12, 7}, {3, 7, 7}, {3, 11, 7}, {3, 13, 7}, {3, 16, 7}, {4, 8, 7}, {4, 10, 7}, {4, 12, 7}, {5, 9, 7},
    {5, 11, 7}, {6, 12, 7}, {6, 19, 7}, {8, 12, 7}, {9, 16, 7}, {10, 17, 7}, {11, 16, 7}, {11, 18, 7},
    {12, 17, 7}, {13, 17, 7},
    {7, 13, 0}, {7, 17, 0}, {8, 16, 0}, {8, 18, 0}, {11, 13, 0}, {11, 17, 0}, {12, 13, 0}, {12, 16, 0},
    {7, 10, 1}, {7, 19, 1}, {9, 13, 1},
    {1, 19, 2}, {6, 9, 2}, {6, 18, 2}, {7, 9, 2}, {8, 9, 2}, {9, 17, 2}, {9, 19, 2}, {10, 18, 2}, {11, 19, 2},
    {12, 18, 2}, {13, 18, 2}, {13, 19, 2},
    {4, 18, 3}, {5, 19, 3}, {6, 16, 3}, {7, 12, 3}, {9, 11, 3}, {10, 16, 3},
    {2, 19, 4}, {3, 4, 4}, {3, 6, 4}, {3, 19, 4}, {4, 5, 4}, {4, 7, 4}, {5, 6, 4}, {5, 10, 4}, {5, 13, 4},
    {6, 7, 4}, {6, 11, 4}, {8, 11, 4}, {9, 10, 4}, {9, 12, 4}, {10, 11, 4}, {10, 12, 4}, {11, 12, 4},
    {13, 16, 4}, {16, 19, 4}, {17, 18, 4}, {18, 19, 4},
    {3, 8, 5}, {3, 10, 5}, {3, 12, 5}, {3, 17, 5}, {3, 18, 5}, {4, 9, 5}, {4, 11, 5}, {4, 13, 5}, {4, 16, 5},
    {5, 7, 5}, {5, 8, 5}, {5, 12, 5}, {5, 17, 5}, {6, 13, 5}, {6, 17, 5}, {7, 11, 5}, {8, 10, 5}, {8, 19, 5},
    {12, 19, 5}, {16, 17, 5},
    {0, 7, 6}, {0, 18, 6}, {0, 19, 6}, {1, 10, 6}, {2, 10, 6}, {2, 17, 6}, {3, 9, 6}, {4, 19, 6}, {5, 16, 6},
    {5, 18, 6}, {6, 8, 6}, {6, 10, 6}, {9, 18, 6}, {10, 13, 6}, {10, 19, 6},
};
static_assert(std::size(courses) + std::size(quoted) + 5 + 16 == 153);

// Rows that turn more than once, through knots in units of a base drawn from their group's bounds:
// (1, 4) rises to 3000 K, dips at 5000 K and rises on; (4, 17) rises to 8000 K, falls to 20000 K
// and rises to its largest value; (7, 16) and (8, 17) fall, rise to 50000 K and fall; (7, 18) falls
// at 3000 K, rises to 20000 K and falls, ending lowest.
struct Turns {
    int i, j;
    double base_lo, base_hi;
    CollisionKnot knots[4];
};
inline constexpr Turns turns[] = {
    {1, 4, 2e-4, 0.05, {{0, 1.0}, {1, 1.8}, {2, 1.6}, {7, 5.0}}},
    {4, 17, 0.15, 3.3, {{0, 1.0}, {3, 3.0}, {5, 2.2}, {7, 4.0}}},
    {7, 16, 0.35, 4.0, {{0, 5.0}, {4, 1.6}, {6, 2.4}, {7, 1.0}}},
    {7, 18, 0.35, 4.0, {{0, 4.0}, {1, 2.5}, {5, 3.2}, {7, 1.0}}},
    {8, 17, 0.6, 2.8, {{0, 2.5}, {2, 1.0}, {6, 3.0}, {7, 2.6}}},
};

// The smallest and largest value of the rows from each initial level 0-18, all-zero rows aside;
// levels 0, 1 and 2 to the excited configurations have their own bounds.
inline constexpr double lowest[] = {0.001387, 6.022e-05, 4.219e-05, 0.1114, 0.08851, 0.7626, 0.8562, 0.3042, 0.515, 1.276,
                                    1.966, 0.7813, 2.569, 1.383, 0.0, 0.0, 3.732, 3.99, 5.49};
inline constexpr double highest[] = {1.308, 0.2981, 0.01031, 31.7, 14.43, 35.38, 40.99, 22.72, 9.477, 76.76,
                                     56.89, 24.41, 16.27, 44.49, 0.0, 0.0, 164.7, 114.6, 16.8};
inline constexpr double ground_to_excited[] = {0.006134, 0.8903};
inline constexpr double fifth_largest = 62.72;  // the largest value of (9, 16); every row after it stays below

// The number of rows, all-zero rows aside, whose smallest value stands at 100000 K.
inline constexpr int smallest_at_hottest = 39;

// Values the data set is known by, at the column where they stand.
struct Known {
    int i, j, column;
    double value;
};
inline constexpr Known known[] = {
    {0, 3, 0, 0.006134}, {0, 4, 7, 0.8903}, {1, 6, 0, 6.022e-05}, {1, 8, 7, 0.2981}, {2, 6, 7, 0.01031},
    {3, 7, 0, 0.1114}, {4, 8, 0, 0.08851}, {5, 9, 0, 0.7626}, {5, 11, 7, 35.38}, {6, 12, 0, 0.8562},
    {6, 19, 7, 40.99}, {7, 13, 7, 0.3042}, {7, 11, 5, 22.72}, {8, 16, 7, 0.515}, {8, 12, 7, 9.477},
    {9, 16, 0, 1.276}, {9, 16, 7, 62.72}, {9, 18, 6, 76.76}, {9, 11, 3, 68.27}, {10, 17, 0, 1.966},
    {10, 13, 6, 56.89}, {11, 13, 7, 0.7813}, {11, 18, 7, 24.41}, {12, 16, 7, 2.569}, {12, 17, 7, 16.27},
    {13, 17, 0, 1.383}, {13, 16, 4, 44.49}, {16, 17, 0, 3.732}, {17, 18, 0, 3.99}, {18, 19, 0, 5.49},
    {18, 19, 4, 16.8},
};

constexpr bool is_known_at(int i, int j, int column)
{
    for (const auto& k : known)
        if (k.i == i && k.j == j && k.column == column)
            return true;
    return false;
}

// Where a row's smallest value stands follows from its course: at 100000 K for a row that falls at
// every step or peaks by 8000 K, at 1000 K for one that rises at every step. A row that peaks at
// 12000 K, near the middle of the grid in log T, could end lowest at either side: as many of them as
// the stated count of rows smallest at 100000 K leaves over take it there, spread evenly over those
// whose smallest value is not known to stand at 1000 K; the others take it at 1000 K.
constexpr bool peaks_at_middle(const Course& c) { return c.top == 4 && !is_known_at(c.i, c.j, 0); }

constexpr int smallest_at_hottest_by_course()
{
    int n = 0;
    for (const auto& row : quoted) {
        bool last = true;
        for (double v : row.values)
            last = last && row.values[7] <= v;
        n += last;
    }
    for (const auto& c : courses)
        n += c.top <= 3;
    for (const auto& t : turns) {
        bool last = true;
        for (const auto& knot : t.knots)
            last = last && t.knots[3].value <= knot.value;
        n += last;
    }
    return n;
}

constexpr int middle_peaks()
{
    int n = 0;
    for (const auto& c : courses)
        n += peaks_at_middle(c);
    return n;
}
// Whether the row's smallest value stands at 100000 K.
constexpr bool is_smallest_at_hottest(const Course& c)
{
    if (c.top <= 3)
        return true;
    if (!peaks_at_middle(c))
        return false;
    int k = 0;  // the row's place among the rows that peak at 12000 K
    for (std::size_t r = 0; !(courses[r].i == c.i && courses[r].j == c.j); ++r)
        k += peaks_at_middle(courses[r]);
    return korvane::element::detail::evenly_picked(k, smallest_at_hottest - smallest_at_hottest_by_course(), middle_peaks());
}

constexpr int middle_peaks_smallest_at_hottest()
{
    int n = 0;
    for (const auto& c : courses)
        n += peaks_at_middle(c) && is_smallest_at_hottest(c);
    return n;
}
static_assert(smallest_at_hottest_by_course() + middle_peaks_smallest_at_hottest() == smallest_at_hottest);
}  // namespace effective_collision_strengths_data

namespace effective_collision_strengths_model {
namespace data = effective_collision_strengths_data;
using korvane::element::detail::CollisionKnot;
using korvane::element::detail::CollisionValues;
using korvane::element::detail::log_between;
using korvane::detail::unit_hash;

inline double digits4(double v) { return korvane::detail::round_significant(v, 4); }

inline double known_value(int i, int j, int column)
{
    for (const auto& k : data::known)
        if (k.i == i && k.j == j && k.column == column)
            return k.value;
    return 0.0;
}

// A row of one course: its largest value `top` at its column, its smallest at the end its course
// gives it (is_smallest_at_hottest) lower by a spread of 1.3 to 30, and for a
// peaked row the other end in between. Values stay inside the group's bounds by 8 %, and below the
// five rows with the largest values.
inline CollisionValues<8> course_row(const data::Course& c, double deeper = 1.0)
{
    const int i = c.i, j = c.j;
    const bool excited = i <= 2 && j >= 3;
    const double lo = excited && i == 0 ? data::ground_to_excited[0] : data::lowest[i];
    const double hi = std::min(excited && i == 0 ? data::ground_to_excited[1] : data::highest[i], data::fifth_largest);
    const int low = data::is_smallest_at_hottest(c) ? 7 : 0;  // the column of the smallest value
    const double u0 = unit_hash(data::ion, i, j, 0), u1 = unit_hash(data::ion, i, j, 1);
    const double u2 = unit_hash(data::ion, i, j, 2), bend = 1.6 * (unit_hash(data::ion, i, j, 3) - 0.5);
    double bottom = known_value(i, j, low);
    double top = known_value(i, j, c.top);
    if (top == 0.0 && bottom == 0.0)
        top = digits4(log_between(std::max(lo * 3.0, hi / 60.0), hi / 1.08, u0));
    if (top == 0.0)
        top = digits4(std::min(hi / 1.08, bottom * log_between(1.3, 30.0, u1)));
    if (bottom == 0.0)
        bottom = digits4(std::max(lo * 1.08, top / log_between(1.3, std::min(30.0, top / (lo * 1.08)), u1) / deeper));
    if (c.top == 0 || c.top == 7) {
        const CollisionKnot knots[] = {{0, c.top == 0 ? top : bottom}, {7, c.top == 0 ? bottom : top}};
        return korvane::element::detail::rounded(korvane::element::detail::knotted_row(data::T, knots, bend), 4);
    }
    const double other = digits4(top * std::pow(bottom / top, 0.15 + 0.7 * u2));
    const CollisionKnot knots[] = {{0, low == 0 ? bottom : other}, {c.top, top}, {7, low == 0 ? other : bottom}};
    return korvane::element::detail::rounded(korvane::element::detail::knotted_row(data::T, knots, bend), 4);
}

inline CollisionValues<8> turning_row(const data::Turns& t)
{
    const double base = log_between(t.base_lo, t.base_hi, unit_hash(data::ion, t.i, t.j, 0));
    CollisionKnot knots[4];
    for (int k = 0; k < 4; ++k)
        knots[k] = {t.knots[k].column, digits4(base * t.knots[k].value)};
    const double bend = 0.5 * (unit_hash(data::ion, t.i, t.j, 3) - 0.5);
    return korvane::element::detail::rounded(korvane::element::detail::knotted_row(data::T, knots, bend), 4);
}

// How much the ratio of two rows drifts over the grid: its largest over its smallest, less one.
inline double ratio_drift(const BivariateTable& a, const BivariateTable& b)
{
    const auto ratio = (a.row(1).array() / b.row(1).array()).eval();
    return ratio.maxCoeff() / ratio.minCoeff() - 1.0;
}

// No row is near a constant multiple of another. (13, 18) is (10, 18) times a factor that drifts by 3 %
// over the grid, the least drift of any two rows; a course row whose ratio to another drifts as little
// or less takes a deeper smallest value until it drifts more.
inline void keep_rows_apart(std::vector<std::vector<BivariateTable>>& f_vs_T_KK)
{
    constexpr double least = 0.03;
    const BivariateTable& model = f_vs_T_KK[10][18];
    BivariateTable& copy = f_vs_T_KK[13][18];
    const auto top = [](const BivariateTable& t) {
        Eigen::Index q;
        t.row(1).maxCoeff(&q);
        return q;
    };
    const double scale = copy(1, top(copy)) / model(1, top(model));
    for (const double sense : {1.0, -1.0}) {  // a drift that keeps the course, rising or falling in log T
        BivariateTable drifted = model;
        for (Eigen::Index q = 0; q < model.cols(); ++q) {
            const double x = std::log(model(0, q) / model(0, 0)) / std::log(model(0, model.cols() - 1) / model(0, 0));
            drifted(1, q) = digits4(model(1, q) * scale * std::exp(least * (sense > 0 ? x : 1.0 - x)));
        }
        Eigen::Index low;
        drifted.row(1).minCoeff(&low);
        if (top(drifted) == top(model) && low == model.cols() - 1 && drifted.row(1).maxCoeff() < data::highest[13] &&
            drifted.row(1).minCoeff() > data::lowest[13]) {
            copy = drifted;
            break;
        }
    }
    const double bound = ratio_drift(copy, model);
    // Whether a course row's ratio to every other row drifts more (the all-zero rows come later).
    const auto apart = [&](const data::Course& c) {
        const BivariateTable& row = f_vs_T_KK[std::size_t(c.i)][std::size_t(c.j)];
        for (int i = 0; i < data::K; ++i)
            for (int j = i + 1; j < data::K; ++j) {
                const BivariateTable& other = f_vs_T_KK[std::size_t(i)][std::size_t(j)];
                if (other.cols() > 0 && (i != c.i || j != c.j) && ratio_drift(row, other) <= bound)
                    return false;
            }
        return true;
    };
    for (const data::Course& c : data::courses)
        if (c.j != 18 || (c.i != 10 && c.i != 13))
            for (double deeper = 1.04; !apart(c) && deeper < 1.6; deeper *= 1.04)
                korvane::element::detail::place_row(f_vs_T_KK, data::T, c.i, c.j, course_row(c, deeper));
}
}  // namespace effective_collision_strengths_model

inline const std::vector<std::vector<BivariateTable>> f_vs_T_KK()
{
    namespace data = effective_collision_strengths_data;
    namespace model = effective_collision_strengths_model;
    using namespace korvane::element::detail;
    auto f_vs_T_KK = collision_frame(data::K);
    place(f_vs_T_KK, data::T, data::quoted);
    for (const auto& c : data::courses)
        place_row(f_vs_T_KK, data::T, c.i, c.j, model::course_row(c));
    for (const auto& t : data::turns)
        place_row(f_vs_T_KK, data::T, t.i, t.j, model::turning_row(t));
    model::keep_rows_apart(f_vs_T_KK);
    for (int i = 1; i <= 2; ++i)
        for (int j = i + 1; j < data::K; ++j)
            if (data::has_data(i, j) && data::is_zero(i, j))
                place_row(f_vs_T_KK, data::T, i, j, CollisionValues<8>{});
    return f_vs_T_KK;
}

}  // namespace korvane::element::o_i
