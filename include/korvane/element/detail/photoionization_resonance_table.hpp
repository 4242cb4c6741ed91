#pragma once
// A photoionization table on the data set's three grids: a geometric head (frequency x e^-0.02 and
// cross section x e^0.06 per column), a dense stretch of resonances on a slowly varying floor, and a
// sparse stretch down to the threshold. The stated pairs are placed exactly; the others are modelled:
// frequencies log-linearly in the column between stated ones, the floor log-linearly between its
// stated course points and lowered by a hashed ripple of up to 10 %, so that neighbouring values
// differ. Isolated points (peaks, dips) stand on the floor without bending it.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <vector>

#include "korvane/detail/decimal.hpp"
#include "korvane/detail/hash.hpp"
#include "korvane/element/detail/photoionization_table.hpp"
#include "korvane/types.hpp"

namespace korvane::element::detail {

namespace resonance_model {


// The distances (s-1) of the last seven columns above the lowest frequency in the tables whose
// threshold end the data set samples on its common mesh.
inline constexpr double threshold_offsets[7] = {1.65426e14, 1.402305e14, 1.14144e14, 8.71245e13,
                                                5.9126e13,  3.0102e13,   0.0};

// A number in [0, 1) fixed by the table (through its first frequency) and the column.
inline double hashed(double seed, int column)
{
    std::uint64_t bits;
    std::memcpy(&bits, &seed, sizeof bits);
    return korvane::detail::unit_interval(korvane::detail::splitmix64(bits ^ (std::uint64_t(column) << 40)));
}

// One unit of the last of `digits` significant digits of v.
inline double unit(double v, int digits) { return std::pow(10.0, std::floor(std::log10(v)) - (digits - 1)); }

// Fills the unknown entries log-linearly in the column between the known ones on either side.
inline void fill(std::vector<double>& v)
{
    int known = -1;
    for (int c = 0; c < int(v.size()); ++c) {
        if (std::isnan(v[c]))
            continue;
        if (known >= 0 && c - known > 1) {
            const double from = std::log(v[known]), to = std::log(v[c]);
            for (int q = known + 1; q < c; ++q)
                v[q] = std::exp(from + (to - from) * double(q - known) / double(c - known));
        }
        known = c;
    }
}

}  // namespace resonance_model

class ResonanceTable {
  public:
    ResonanceTable(int columns, CrossSectionPoint first, CrossSectionPoint last) : columns_(columns)
    {
        point(0, first);
        point(columns - 1, last);
    }

    // The first `columns` columns form the geometric head; the listed head columns hold one unit of
    // the sixth digit more than the rounded law.
    ResonanceTable& head(int columns, std::initializer_list<int> one_unit_up = {})
    {
        head_ = columns;
        up_.assign(one_unit_up);
        return *this;
    }

    // The step out of the head (frequency ratio) and how far below the head's inverse-cube line the
    // first column after it lies.
    ResonanceTable& seam(double ratio, double below_line = 0.1)
    {
        seam_ratio_ = ratio;
        below_line_ = below_line;
        return *this;
    }

    // The last `columns` columns form the sparse stretch, from `nu_top` down; its floor starts at
    // `sigma_share` of the last cross section. With `threshold_mesh` its last seven columns lie on
    // the common mesh above the lowest frequency.
    ResonanceTable& sparse(int columns, double nu_top, double sigma_share, bool threshold_mesh)
    {
        sparse_ = columns;
        sparse_top_ = nu_top;
        sparse_share_ = sigma_share;
        threshold_mesh_ = threshold_mesh;
        return *this;
    }

    // A stated pair on the course of the row (head, seam, floor or sparse stretch).
    ResonanceTable& point(int column, CrossSectionPoint p)
    {
        anchors_.push_back({column, p.nu, p.sigma, true});
        return *this;
    }

    ResonanceTable& points(int column, std::initializer_list<CrossSectionPoint> ps)
    {
        for (const CrossSectionPoint& p : ps)
            point(column++, p);
        return *this;
    }

    // Stated pairs off the floor (a peak, a dip), in consecutive columns from `column` on; a frequency
    // may be left unknown.
    ResonanceTable& spikes(int column, std::initializer_list<CrossSectionPoint> ps)
    {
        for (const CrossSectionPoint& p : ps)
            anchors_.push_back({column++, p.nu, p.sigma, false});
        return *this;
    }

    // A cross section on the course of the row whose frequency is left to the model.
    ResonanceTable& cross_section(int column, double sigma)
    {
        anchors_.push_back({column, unknown, sigma, true});
        return *this;
    }

    ResonanceTable& frequency(int column, double nu)
    {
        anchors_.push_back({column, nu, unknown, true});
        return *this;
    }

    // Stated pairs in consecutive columns whose place follows from their frequencies (a cross section
    // left unknown stays on the floor).
    ResonanceTable& near(std::initializer_list<CrossSectionPoint> ps)
    {
        runs_.emplace_back(ps);
        return *this;
    }

    // The cross section of `column` + 1 repeats that of `column`.
    ResonanceTable& equal_next(int column)
    {
        equal_.push_back(column);
        return *this;
    }

    // `column` repeats the column before it, both rows.
    ResonanceTable& repeat(int column)
    {
        repeat_.push_back(column);
        return *this;
    }

    // How many equal neighbouring cross sections the model may leave standing.
    ResonanceTable& ties(int count)
    {
        ties_ = count;
        return *this;
    }

    BivariateTable build() const;

  private:
    struct Anchor {
        int column;
        double nu, sigma;
        bool course;
    };

    int columns_;
    int head_ = 0;
    std::vector<int> up_;
    double seam_ratio_ = 1.05, below_line_ = 0.1;
    int sparse_ = 0;
    double sparse_top_ = 0.0, sparse_share_ = 1.0;
    bool threshold_mesh_ = false;
    std::vector<Anchor> anchors_;
    std::vector<std::vector<CrossSectionPoint>> runs_;
    std::vector<int> equal_, repeat_;
    int ties_ = 0;
};

inline BivariateTable ResonanceTable::build() const
{
    using namespace resonance_model;
    using korvane::detail::round_significant;
    const int N = columns_;
    const double nu0 = anchors_[0].nu, sigma0 = anchors_[0].sigma;
    const double nu_last = anchors_[1].nu, sigma_last = anchors_[1].sigma;
    std::vector<double> nu(N, unknown), course(N, unknown), stated(N, unknown);
    std::vector<bool> fixed(N, false);  // cross sections that the model leaves alone

    // The head and the seam.
    for (int c = 0; c < head_; ++c) {
        nu[c] = round_significant(nu0 * std::exp(-0.02 * c), 6);
        course[c] = sigma0 * std::exp(0.06 * c);
    }
    for (int c : up_)
        nu[c] = round_significant(nu[c] + unit(nu[c], 6), 6);
    const int bottom = N - sparse_;  // the first column of the sparse stretch
    if (head_ > 0 && head_ < bottom) {
        nu[head_] = nu[head_ - 1] / seam_ratio_;
        course[head_] = sigma0 * std::pow(nu0 / nu[head_], 3) * (1.0 - below_line_);
    }
    // The sparse stretch.
    if (sparse_ > 0) {
        nu[bottom] = sparse_top_;
        course[bottom] = sigma_last * sparse_share_;
        if (threshold_mesh_)
            for (int q = 0; q < 7; ++q)
                nu[N - 7 + q] = nu_last + threshold_offsets[q];
    }
    // Stated pairs with their columns.
    for (const Anchor& a : anchors_) {
        if (!std::isnan(a.nu))
            nu[a.column] = a.nu;
        if (std::isnan(a.sigma))
            continue;
        stated[a.column] = a.sigma;
        fixed[a.column] = true;
        if (a.course)
            course[a.column] = a.sigma;
    }
    // Stated runs, from the highest down: each at the place of its first frequency on the grid so far.
    std::vector<double> grid = nu;
    fill(grid);
    std::vector<std::vector<CrossSectionPoint>> runs = runs_;
    std::sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.front().nu > b.front().nu; });
    int after = 0;
    for (const auto& run : runs) {
        int c = after + 1;
        while (c < N && grid[c] > run.front().nu)
            ++c;
        const int length = int(run.size());
        auto taken = [&](int from) {
            for (int q = 0; q < length; ++q)
                if (!std::isnan(nu[from + q]))
                    return true;
            return false;
        };
        while (c + length <= N && taken(c))
            ++c;
        if (c + length > N)
            continue;  // no room: a description that cannot hold its runs keeps its other values
        for (const CrossSectionPoint& p : run) {
            nu[c] = p.nu;
            if (!std::isnan(p.sigma)) {
                stated[c] = p.sigma;
                fixed[c] = true;
            }
            after = c++;
        }
    }
    fill(nu);
    fill(course);

    // The floor with its ripple between head and sparse stretch; the stated values on it.
    const int top = head_ > 0 ? head_ : 0;
    BivariateTable table(2, N);
    for (int c = 0; c < N; ++c) {
        double sigma = course[c];
        if (c > top && c < bottom)
            sigma *= std::exp(-0.1 * hashed(nu0, c));
        if (fixed[c])
            sigma = stated[c];
        table(0, c) = round_significant(nu[c], 6);
        table(1, c) = round_significant(sigma, 3);
    }
    // The head's inverse cube sigma = S / nu^3: of the constants S that round to the first cross
    // section, the one nearest sigma_0 nu_0^3 that keeps sigma nu^3 of every head column within 0.6 %
    // of its value at the last one (or, failing that, the one that keeps it closest).
    if (head_ > 1) {
        const int L = head_ - 1;
        const double S0 = table(1, 0) * std::pow(table(0, 0), 3), margin = 0.5 * unit(table(1, 0), 3) / table(1, 0);
        auto value = [&](double S, int c) {
            return fixed[c] ? table(1, c) : round_significant(S / std::pow(table(0, c), 3), 3);
        };
        auto spread = [&](double S) {
            const double reference = value(S, L) * std::pow(table(0, L), 3);
            double worst = 0.0;
            for (int c = 0; c < L; ++c)
                worst = std::max(worst, std::abs(value(S, c) * std::pow(table(0, c), 3) / reference - 1.0));
            return worst;
        };
        double best = S0, least = spread(S0);
        for (int q = 1; q <= 12 && least > 0.006; ++q)
            for (double S : {S0 * (1.0 - margin * q / 13.0), S0 * (1.0 + margin * q / 13.0)})
                if (const double worst = spread(S); worst < least) {
                    least = worst;
                    best = S;
                }
        for (int c = 1; c < head_; ++c)
            table(1, c) = value(best, c);
    }
    for (int c : repeat_) {
        table.col(c) = table.col(c - 1);
        fixed[c] = true;
    }
    for (int c : equal_) {
        table(1, c + 1) = table(1, c);
        fixed[c] = fixed[c + 1] = true;
    }

    // Neighbouring modelled cross sections are made to differ by one unit of their last digit.
    int left = ties_;
    for (int c = 1; c < N; ++c) {
        if (table(1, c) != table(1, c - 1))
            continue;
        const int m = !fixed[c] ? c : !fixed[c - 1] ? c - 1 : -1;
        if (m < 0)
            continue;
        if (left > 0) {
            --left;
            continue;
        }
        const double v = table(1, m), step = unit(v, 3);
        const double up = round_significant(v + step, 3), down = round_significant(v - step, 3);
        const bool up_free = (m + 1 >= N || table(1, m + 1) != up) && (m == 0 || table(1, m - 1) != up);
        table(1, m) = up_free ? up : down;
    }
    return table;
}

// Each of `levels` receives its own copy of the table.
inline void place(std::vector<BivariateTable>& sigma_vs_nu_K, std::initializer_list<int> levels,
                  const ResonanceTable& description)
{
    const BivariateTable table = description.build();
    for (int k : levels)
        sigma_vs_nu_K[std::size_t(k)] = table;
}

}  // namespace korvane::element::detail
