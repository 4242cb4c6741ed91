#pragma once
// N I collision data against temperature, from Tebbit+2014, Velotti+2024. The data set gives rate
// coefficients q_ij, and so does this table (its docstring says "transformed from collision rate
// coefficients"): q_ij(T) = 8.62913210858377e-6 Y_ij(T) / (g_i sqrt(T) exp((E_j - E_i) / (k_B T))),
// Y_ij the effective collision strength, g_i and E the weights and energies of the level tables.
// Quoted: the grid, the 276 pairs (every pair among levels 0-23), the rows [0][1], [0][17], [9][23],
// [14][15] and [22][23], each group's smallest and largest value at 5000 K and 47000 K, the
// course of every row that does not rise throughout or peak once, the number of rows that rise
// throughout, the number of rows with two equal neighbouring values and the median of all values.
// Modelled: the other rows, through Y: each Y row runs on a slope in log T drawn per row, bent where
// the row's course needs it (a fall or a turn that the Boltzmann factor alone would not give), and
// is scaled into its group's bounds, the drawn scales of the rows among levels 3-23 by one factor
// that gives the table its median; q follows from Y by the relation above and is rounded to four
// digits.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <iterator>
#include <vector>

#include "korvane/detail/constants.hpp"
#include "korvane/element/detail/modelled_collision_rows.hpp"

namespace korvane::element::n_i {

namespace effective_collision_strengths_data {
using korvane::element::detail::CollisionRow;
inline constexpr int K = 59;
inline constexpr int levels = 24;  // levels 0-23 pair with one another; 24-58 have no data
inline constexpr int ion = 700;    // first key of the hash of the modelled rows
inline constexpr double T[] = {5000.0,  8000.0,  11000.0, 14000.0, 17000.0, 20000.0, 23000.0, 26000.0,
                               29000.0, 32000.0, 35000.0, 38000.0, 41000.0, 44000.0, 47000.0};  // in K

// Energies above the ground level in eV and statistical weights of levels 0-23 (the level tables).
inline constexpr double E[] = {0.0, 2.383961805281622, 3.5756023424710524, 10.332297414556326,
                               10.686544069132044, 10.927031077820594, 11.602633587212447, 11.758386347961348,
                               11.84171310411402, 11.99557545115908, 12.005824214703246, 12.124905017431468,
                               12.356714278663533, 12.856402481861776, 12.91866094742739, 12.98939653920956,
                               13.019245514022055, 13.03497689087413, 13.201564770133135, 13.244405324662461,
                               13.268039962481593, 13.294203147530059, 13.321559431352144, 13.34256105497594};
inline constexpr double g[] = {4.0, 10.0, 6.0, 12.0, 6.0, 12.0, 2.0,  20.0, 12.0, 4.0, 10.0, 6.0,
                               10.0, 12.0, 6.0, 60.0, 20.0, 10.0, 2.0, 20.0, 12.0, 10.0, 4.0, 6.0};
inline constexpr double q_unit = 8.62913210858377e-6;  // q = q_unit Y / (g_i sqrt(T) exp(dE / (k_B T)))

inline constexpr CollisionRow<15> quoted[] = {
    {0, 1, {4.142e-11, 3.902e-10, 1.081e-09, 1.925e-09, 2.78e-09, 3.577e-09, 4.289e-09, 4.91e-09, 5.447e-09,
            5.906e-09, 6.298e-09, 6.631e-09, 6.914e-09, 7.152e-09, 7.353e-09}},
    {0, 17, {4.274e-24, 2.77e-19, 3.988e-17, 6.574e-16, 3.932e-15, 1.352e-14, 3.323e-14, 6.568e-14, 1.118e-13,
             1.71e-13, 2.418e-13, 3.221e-13, 4.096e-13, 5.022e-13, 5.979e-13}},
    {9, 23, {3.197e-10, 8.513e-10, 1.22e-09, 1.422e-09, 1.515e-09, 1.543e-09, 1.535e-09, 1.505e-09, 1.464e-09,
             1.416e-09, 1.365e-09, 1.314e-09, 1.263e-09, 1.214e-09, 1.166e-09}},
    {14, 15, {1.798e-06, 2.134e-06, 2.422e-06, 2.688e-06, 2.939e-06, 3.17e-06, 3.378e-06, 3.561e-06, 3.722e-06,
              3.862e-06, 3.983e-06, 4.088e-06, 4.18e-06, 4.259e-06, 4.328e-06}},
    {22, 23, {3.273e-08, 2.259e-08, 1.705e-08, 1.373e-08, 1.162e-08, 1.02e-08, 9.184e-09, 8.423e-09, 7.824e-09,
              7.332e-09, 6.914e-09, 6.549e-09, 6.224e-09, 5.931e-09, 5.664e-09}},
};
static_assert(korvane::element::detail::pairs_are_valid(quoted, K));

// Rows among levels 3-23 whose course is not a rise or a single peak: the sign of their first step
// and the steps (between columns k and k + 1) at which they turn. The valleys and turns lie near the
// middle of the grid.
struct Turns {
    int i, j, first, at[3];
};
inline constexpr Turns turns[] = {
    {6, 7, -1, {}}, {8, 9, -1, {}}, {9, 10, -1, {}}, {9, 11, -1, {}}, {13, 17, -1, {}}, {15, 16, -1, {}},
    {15, 17, -1, {}}, {16, 17, -1, {}}, {17, 19, -1, {}}, {18, 20, -1, {}}, {19, 20, -1, {}}, {19, 21, -1, {}},
    {19, 23, -1, {}}, {20, 21, -1, {}}, {20, 23, -1, {}}, {21, 23, -1, {}},
    {14, 16, -1, {7}}, {16, 18, -1, {7}}, {21, 22, -1, {7}},
    {13, 14, -1, {4, 9}}, {18, 19, -1, {4, 9}}, {18, 22, -1, {4, 9}}, {20, 22, -1, {4, 9}},
    {13, 16, +1, {3, 7, 10}}, {13, 18, +1, {3, 7, 10}}, {14, 20, +1, {3, 7, 10}},
    {16, 21, +1, {4, 9}}, {17, 22, +1, {4, 9}},
};

// Rows known by an end value (0 where modelled) or by their growth from 5000 K to 47000 K (0 where
// modelled): the groups' extremes at the two ends of the grid, and the rows that grow least and most
// (about 4.8e5 and 9.3e11). The end of [0][2] at 47000 K is modelled, between those of [1][2] and [0][1].
struct Known {
    int i, j;
    double first, last, growth;
};
inline constexpr Known known[] = {
    {0, 2, 7.677e-13, 2.6e-09, 0.0},   {1, 2, 4.319e-10, 1.7e-09, 0.0}, {1, 3, 0.0, 8.85e-10, 0.0},
    {2, 3, 9.014e-16, 0.0, 4.8e5}, {0, 23, 0.0, 0.0, 9.3e11},        {3, 23, 2.206e-12, 0.0, 0.0},
    {15, 16, 0.0, 7.523e-11, 0.0},
};

// The smallest and largest value of each group of rows at 5000 K and at 47000 K: both levels in 0-2,
// the initial level in 0-2 and the final in 3-23, both levels in 3-23.
inline constexpr double bounds[3][4] = {
    {7.677e-13, 4.319e-10, 1.7e-09, 7.353e-09},
    {4.274e-24, 9.014e-16, 5.979e-13, 8.85e-10},
    {2.206e-12, 1.798e-06, 7.523e-11, 4.328e-06},
};
inline constexpr double strength_bounds[] = {1.5e-3, 2.2e3};  // of Y

inline constexpr int rising_among_excited = 77;  // rows among levels 3-23 that rise throughout
inline constexpr int flat_topped = 10;           // rows with two equal neighbouring values
inline constexpr double median = 5.19e-09;       // of all values of the table
inline constexpr double strength_median = 1.47;  // of all values of Y ("about")

// After [14][15], the rows with the largest maxima: five into 3d 2P, then [13][19]; their maxima
// stand at these fractions of the largest value, and every other row's below the last of them (a
// row whose own level would reach higher is brought to a drawn fraction under it).
struct Largest {
    int i, j;
    double fraction;
};
inline constexpr Largest largest[] = {{13, 15, 0.6}, {12, 15, 0.5}, {11, 15, 0.42}, {10, 15, 0.35}, {9, 15, 0.3}, {13, 19, 0.25}};
inline constexpr double below_the_largest = 0.2;
}  // namespace effective_collision_strengths_data

namespace effective_collision_strengths_model {
namespace data = effective_collision_strengths_data;
using korvane::element::detail::CollisionValues;
using korvane::element::detail::log_between;
using korvane::element::detail::quoted_row;
using korvane::detail::unit_hash;
constexpr std::size_t M = std::size(data::T);

// q from Y at column k.
inline double rate(int i, int j, double Y, std::size_t k)
{
    return Y * data::q_unit / (data::g[i] * std::sqrt(data::T[k]) * std::exp((data::E[j] - data::E[i]) / (korvane::constants::k_B * data::T[k])));
}

// ln q - ln Y at column k, apart from constants: the Boltzmann factor and the 1/sqrt(T) of the rate.
inline double boltzmann_log(int i, int j, std::size_t k)
{
    return -0.5 * std::log(data::T[k]) - (data::E[j] - data::E[i]) / korvane::constants::k_B / data::T[k];
}

// The slope of ln Y against ln T drawn for a row.
inline double drawn_slope(int i, int j) { return -0.27 + 0.8 * unit_hash(data::ion, i, j, 1); }

// The sign of each step of a row: +1 a rise, -1 a fall, or own_sign for the sign that the row's own
// slope gives (which, as the Boltzmann factor flattens, turns at most once, from rising to falling).
inline constexpr int own_sign = 2;
using Course = std::array<int, M - 1>;

inline bool has_listed_course(int i, int j)
{
    for (const auto& t : data::turns)
        if (t.i == i && t.j == j)
            return true;
    return false;
}

// A listed course, a rise throughout, or a rise to a maximum inside the grid and a fall after it.
inline Course course_of(int i, int j, bool rises_throughout)
{
    Course course{};
    for (const auto& t : data::turns)
        if (t.i == i && t.j == j) {
            int sign = t.first;
            for (std::size_t k = 0; k + 1 < M; ++k) {
                for (int at : t.at)
                    if (at > 0 && std::size_t(at) == k)
                        sign = -sign;
                course[k] = sign;
            }
            return course;
        }
    course.fill(rises_throughout ? +1 : own_sign);
    course[0] = +1;
    if (!rises_throughout)
        course[M - 2] = -1;
    return course;
}

// The free rows among levels 3-23 (neither quoted nor of a listed course) rise throughout or rise
// to one maximum and fall; the stated counts fix how many do each. The rows that rise throughout
// are those whose own last step rises most (the gap against the drawn slope), as many as the quoted
// rows that rise throughout leave of the stated number; the others peak. Of the peaked rows, the
// stated number, spread evenly, are flat at their top to four digits: two neighbouring values equal.
struct Plan {
    int i, j;
    bool rises_throughout, flat_top;
};

inline std::vector<Plan> free_row_plans()
{
    int rising = data::rising_among_excited;
    for (const auto& row : data::quoted)
        rising -= row.i >= 3 && std::is_sorted(std::begin(row.values), std::end(row.values), std::less_equal<>());
    std::vector<Plan> plans;
    std::vector<double> last_step;
    for (int i = 3; i < data::levels; ++i)
        for (int j = i + 1; j < data::levels; ++j)
            if (!quoted_row(data::quoted, i, j) && !has_listed_course(i, j)) {
                plans.push_back({i, j, false, false});
                last_step.push_back(boltzmann_log(i, j, M - 1) - boltzmann_log(i, j, M - 2)
                                    + drawn_slope(i, j) * std::log(data::T[M - 1] / data::T[M - 2]));
            }
    std::vector<double> ranked = last_step;
    std::sort(ranked.begin(), ranked.end(), std::greater<>());
    for (std::size_t r = 0; r < plans.size(); ++r)
        plans[r].rises_throughout = last_step[r] >= ranked[std::size_t(rising - 1)];
    const int peaked = int(plans.size()) - rising;
    int k = 0;
    for (Plan& plan : plans)
        if (!plan.rises_throughout)
            plan.flat_top = korvane::element::detail::evenly_picked(k++, data::flat_topped, peaked);
    return plans;
}

// A modelled row before its level: q at a level of Y of 1 and the bounds of the level. Rows known by
// a value or stated among the largest have their level fixed; the others have a drawn level, held
// within the bounds, that the table's stated median of q scales for the rows among levels 3-23 (the
// rows from levels 0-2 lie below it at every temperature and cannot move it). The stated median of Y
// then lowers every row that lies below q's median at every temperature, which leaves that median be.
struct ModelledRow {
    int i, j;
    CollisionValues<M> unit;  // q at a level of 1
    double drawn, lo, hi;     // the drawn level and its bounds; lo == hi for a fixed level
    bool scaled;              // whether the median's factor scales the drawn level
    int flat_step;            // the step that makes no change, or -1
    bool lowered = false;     // whether the lowering for Y's median scales it too

    double level(double factor, double lowering) const
    {
        return std::min(std::max((scaled ? factor : 1.0) * (lowered ? lowering : 1.0) * drawn, lo), hi);
    }
};

inline ModelledRow modelled_row(int i, int j, const Course& course, bool flat_top)
{
    const double u_level = unit_hash(data::ion, i, j, 0);
    const double least_step = 0.05;  // of ln q against ln T
    const auto B = [&](std::size_t k) { return boltzmann_log(i, j, k); };
    data::Known known{i, j, 0.0, 0.0, 0.0};
    for (const auto& k : data::known)
        if (k.i == i && k.j == j)
            known = k;

    // Steps of ln q: the row's own slope, at least least_step in the direction of the course. A row
    // known by its growth (or by both ends) takes the slope that gives it; rows with a stated growth
    // rise throughout, so the growth rises with the slope and bisection finds it.
    double D[M - 1];
    const auto steps = [&](double s) {
        double total = 0.0;
        for (std::size_t k = 0; k + 1 < M; ++k) {
            const double dx = std::log(data::T[k + 1] / data::T[k]);
            const double natural = B(k + 1) - B(k) + s * dx;
            const int sign = course[k] == own_sign ? (natural > 0.0 ? +1 : -1) : course[k];
            D[k] = sign > 0 ? std::max(natural, least_step * dx) : std::min(natural, -least_step * dx);
            total += D[k];
        }
        return total;
    };
    const double growth = known.growth > 0.0 ? known.growth : known.first > 0.0 && known.last > 0.0 ? known.last / known.first : 0.0;
    if (growth > 0.0) {
        double lo = -4.0, hi = 4.0;
        for (int n = 0; n < 80; ++n)
            (steps(0.5 * (lo + hi)) < std::log(growth) ? lo : hi) = 0.5 * (lo + hi);
        steps(0.5 * (lo + hi));
    } else {
        steps(drawn_slope(i, j));
    }
    // A flat top: the first fall makes no change, or the last rise where the first fall is the last step.
    int flat_step = -1;
    if (flat_top) {
        std::size_t k = 0;
        while (D[k] > 0.0)
            ++k;
        flat_step = int(k + 2 < M ? k : k - 1);
        D[flat_step] = 0.0;
    }

    // Y, up to its level, then q.
    double Y[M];
    Y[0] = 1.0;
    for (std::size_t k = 0; k + 1 < M; ++k)
        Y[k + 1] = Y[k] * std::exp(D[k] - (B(k + 1) - B(k)));
    ModelledRow row{i, j, {}, log_between(0.05, 100.0, u_level), 0.0, 0.0, false, flat_step};
    for (std::size_t k = 0; k < M; ++k)
        row.unit[k] = rate(i, j, Y[k], k);
    if (known.first > 0.0) {
        row.lo = row.hi = known.first / row.unit[0];
    } else if (known.last > 0.0) {
        row.lo = row.hi = known.last / row.unit[M - 1];
    } else {
        // Into the group's bounds at both ends, inside the rows that are the smallest and largest
        // at every temperature, within the range of Y, and (among levels 3-23) with its largest
        // value at its stated or a drawn fraction of the table's largest.
        const double* group = data::bounds[i <= 2 ? (j <= 2 ? 0 : 1) : 2];
        double lo = std::max(group[0] * 1.02 / row.unit[0], group[2] * 1.02 / row.unit[M - 1]);
        double hi = std::min(group[1] / 1.02 / row.unit[0], group[3] / 1.02 / row.unit[M - 1]);
        double peak = 0.0;
        for (std::size_t k = 0; k < M; ++k) {
            const double q = row.unit[k];
            peak = std::max(peak, q);
            lo = std::max(lo, data::strength_bounds[0] * 1.02 / Y[k]);
            hi = std::min(hi, data::strength_bounds[1] / 1.02 / Y[k]);
            if (i <= 2 && j >= 3)
                lo = std::max(lo, quoted_row(data::quoted, 0, 17)->values[k] * 1.05 / q);
            if (i == 0)
                hi = std::min(hi, quoted_row(data::quoted, 0, 1)->values[k] / 1.05 / q);
            if (i >= 3)
                hi = std::min(hi, quoted_row(data::quoted, 14, 15)->values[k] / 1.05 / q);
        }
        const data::Largest* stated = nullptr;
        for (const auto& l : data::largest)
            if (l.i == i && l.j == j)
                stated = &l;
        const double fraction = stated ? stated->fraction : data::below_the_largest * log_between(0.05, 1.0, unit_hash(data::ion, i, j, 2));
        if (i >= 3)
            hi = std::min(hi, fraction * quoted_row(data::quoted, 14, 15)->values[M - 1] / peak);
        row.lo = stated ? hi : lo;
        row.hi = hi;
        row.scaled = !stated && i >= 3;
    }
    return row;
}

// The values of a row at the level that the factor gives, rounded to four digits; a flat step
// holds its value.
inline CollisionValues<M> values(const ModelledRow& row, double factor, double lowering)
{
    CollisionValues<M> q;
    for (std::size_t k = 0; k < M; ++k)
        q[k] = korvane::detail::round_significant(row.level(factor, lowering) * row.unit[k], 4);
    if (row.flat_step >= 0)
        q[std::size_t(row.flat_step) + 1] = q[std::size_t(row.flat_step)];
    return q;
}

// Every modelled row, its course planned and its level scaled so that the table has its stated
// medians: of q through the rows among levels 3-23, then of Y through the rows below q's median.
inline std::vector<ModelledRow> modelled_rows(double& factor, double& lowering)
{
    const std::vector<Plan> plans = free_row_plans();
    std::vector<ModelledRow> rows;
    for (int i = 0; i < data::levels; ++i)
        for (int j = i + 1; j < data::levels; ++j) {
            if (quoted_row(data::quoted, i, j))
                continue;
            bool rises_throughout = i <= 2, flat_top = false;
            for (const Plan& plan : plans)
                if (plan.i == i && plan.j == j)
                    rises_throughout = plan.rises_throughout, flat_top = plan.flat_top;
            rows.push_back(modelled_row(i, j, course_of(i, j, rises_throughout), flat_top));
        }
    // All values of q, or of Y, for a factor and a lowering.
    const auto all_values = [&](double f, double l, bool strengths) {
        std::vector<double> v;
        const auto add = [&](int i, int j, std::size_t k, double q) {
            v.push_back(strengths ? q / rate(i, j, 1.0, k) : q);
        };
        for (const auto& row : data::quoted)
            for (std::size_t k = 0; k < M; ++k)
                add(row.i, row.j, k, row.values[k]);
        for (const ModelledRow& row : rows)
            for (std::size_t k = 0; k < M; ++k)
                add(row.i, row.j, k, row.level(f, l) * row.unit[k]);
        return v;
    };
    factor = korvane::element::detail::factor_for_median([&](double f) { return all_values(f, 1.0, false); },
                                                         data::median, 1e-3, 1e3);
    // The rows that lie below q's median at every temperature can come down without moving it.
    for (ModelledRow& row : rows) {
        double peak = 0.0;
        for (std::size_t k = 0; k < M; ++k)
            peak = std::max(peak, row.level(factor, 1.0) * row.unit[k]);
        row.lowered = row.lo < row.hi && peak < data::median;
    }
    lowering = korvane::element::detail::factor_for_median([&](double l) { return all_values(factor, l, true); },
                                                           data::strength_median, 1e-4, 1.0);
    return rows;
}
}  // namespace effective_collision_strengths_model

inline const std::vector<std::vector<BivariateTable>> f_vs_T_KK()
{
    namespace data = effective_collision_strengths_data;
    namespace model = effective_collision_strengths_model;
    using namespace korvane::element::detail;
    auto f_vs_T_KK = collision_frame(data::K);
    place(f_vs_T_KK, data::T, data::quoted);
    double factor = 1.0, lowering = 1.0;
    for (const model::ModelledRow& row : model::modelled_rows(factor, lowering))
        place_row(f_vs_T_KK, data::T, row.i, row.j, model::values(row, factor, lowering));
    return f_vs_T_KK;
}

}  // namespace korvane::element::n_i
