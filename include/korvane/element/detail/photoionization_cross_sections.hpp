#pragma once
// The builder of the photoionization tables. A table is described by its width, its stated pairs and
// the rules of its layout (high-frequency tail, gap markers, doubled points); the builder places the
// stated values exactly and models the others between them.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

#include "korvane/detail/decimal.hpp"
#include "korvane/types.hpp"

namespace korvane::element::detail {

struct CrossSectionPoint {
    double nu;     // s-1
    double sigma;  // cm2
};

class CrossSectionTable {
  public:
    CrossSectionTable(int columns, CrossSectionPoint first, CrossSectionPoint last) : columns_(columns)
    {
        point(0, first);
        point(columns - 1, last);
    }

    // The leading columns form the high-frequency tail: from one column to the next the frequency
    // falls by the factor e^-0.02 and the cross section rises as its inverse cube, by e^0.06.
    CrossSectionTable& tail(int columns)
    {
        tail_ = columns;
        return *this;
    }

    // A tail anchored at its last column instead: the frequencies of the leading `columns` columns
    // fall by e^-0.02 per column down to the last one (from the first if the last is not stated), and each
    // cross section is the anchor's times (anchor frequency / own frequency)^3, from the stored
    // frequencies, to the stored digits. An anchor cross section left to the model is the one that
    // gives the first column's stated value back.
    CrossSectionTable& inverse_cube_tail(int columns)
    {
        anchored_tail_ = columns;
        return *this;
    }

    // The data set's precision in significant digits (frequency, cross section).
    CrossSectionTable& precision(int nu_digits, int sigma_digits)
    {
        nu_digits_ = nu_digits;
        sigma_digits_ = sigma_digits;
        return *this;
    }

    // A gap marker: two zero cross sections at `column` and `column` + 1; the first repeats the
    // frequency of the column before, the second that of the column after.
    CrossSectionTable& gap(int column)
    {
        gaps_.push_back({column, 2, 0.0, 0.0});
        return *this;
    }

    // Two gap markers back to back: four zeros from `column` on, the inner two at the frequencies b
    // and c (b below c), the outer two repeating their neighbours.
    CrossSectionTable& empty_segment(int column, double b, double c)
    {
        gaps_.push_back({column, 4, b, c});
        return *this;
    }

    // The column just before the first gap marker repeats the column before it.
    CrossSectionTable& doubled_before_first_gap()
    {
        doubled_ = true;
        return *this;
    }

    CrossSectionTable& point(int column, CrossSectionPoint p)
    {
        anchors_.push_back({column, p.nu, p.sigma});
        return *this;
    }

    // Consecutive stated pairs from `column` on.
    CrossSectionTable& points(int column, std::initializer_list<CrossSectionPoint> ps)
    {
        for (const CrossSectionPoint& p : ps)
            point(column++, p);
        return *this;
    }

    // Consecutive pairs from `column` on, computed at run time.
    CrossSectionTable& points(int column, const std::vector<CrossSectionPoint>& ps)
    {
        for (const CrossSectionPoint& p : ps)
            point(column++, p);
        return *this;
    }

    // A stated frequency whose cross section is left to the model.
    CrossSectionTable& frequency(int column, double nu)
    {
        anchors_.push_back({column, nu, unknown});
        return *this;
    }

    // A stated cross section whose frequency is left to the model.
    CrossSectionTable& cross_section(int column, double sigma)
    {
        anchors_.push_back({column, unknown, sigma});
        return *this;
    }

    // The frequencies step through runs of fixed photon-energy steps, {count, step} from column 0 on
    // (in any one unit, the Rydberg say): between stated frequencies the model is linear in the
    // accumulated step, so every step of a run is the same.
    CrossSectionTable& mesh(std::initializer_list<std::pair<int, double>> runs)
    {
        mesh_.assign(runs.begin(), runs.end());
        return *this;
    }

    BivariateTable build() const;

  private:
    static constexpr double unknown = std::numeric_limits<double>::quiet_NaN();
    struct Gap {
        int column;
        int width;
        double b, c;
    };
    struct Anchor {
        int column;
        double nu, sigma;
    };
    enum class Role : unsigned char { data, copy, zero };

    int columns_;
    int tail_ = 0;
    int anchored_tail_ = 0;
    int nu_digits_ = 6, sigma_digits_ = 3;
    bool doubled_ = false;
    std::vector<Gap> gaps_;
    std::vector<Anchor> anchors_;
    std::vector<std::pair<int, double>> mesh_;
};

namespace cross_section_model {

// Fills the unknown entries of `values` at the positions `data`, log-linearly in the position index
// between the known entries on either side.
inline void fill_log_linear(std::vector<double>& values, const std::vector<int>& data)
{
    int known = -1;
    for (int p = 0; p < int(data.size()); ++p) {
        if (std::isnan(values[data[p]]))
            continue;
        if (known >= 0 && p - known > 1) {
            const double from = std::log(values[data[known]]);
            const double to = std::log(values[data[p]]);
            for (int q = known + 1; q < p; ++q)
                values[data[q]] = std::exp(from + (to - from) * double(q - known) / double(p - known));
        }
        known = p;
    }
}

// Fills the unknown entries of `values` at the positions `data`, linearly in `x` between the known
// entries on either side.
inline void fill_linear_in(std::vector<double>& values, const std::vector<int>& data, const std::vector<double>& x)
{
    int known = -1;
    for (int p = 0; p < int(data.size()); ++p) {
        if (std::isnan(values[data[p]]))
            continue;
        if (known >= 0 && p - known > 1) {
            const double x0 = x[data[known]], from = values[data[known]];
            const double scale = (values[data[p]] - from) / (x[data[p]] - x0);
            for (int q = known + 1; q < p; ++q)
                values[data[q]] = from + scale * (x[data[q]] - x0);
        }
        known = p;
    }
}

}  // namespace cross_section_model

inline BivariateTable CrossSectionTable::build() const
{
    const int N = columns_;
    std::vector<Role> role(N, Role::data);
    int first_gap = N;
    for (const Gap& g : gaps_) {
        for (int c = g.column; c < g.column + g.width; ++c)
            role[c] = Role::zero;
        first_gap = std::min(first_gap, g.column);
    }
    if (doubled_)
        role[first_gap - 1] = Role::copy;

    // Stated values win over the tail's laws; the tail starts from the first column.
    std::vector<double> nu(N, unknown), sigma(N, unknown);
    const Anchor& first = anchors_.front();
    for (int c = 0; c < tail_; ++c) {
        nu[c] = first.nu * std::exp(-0.02 * c);
        sigma[c] = first.sigma * std::exp(0.06 * c);
    }
    for (const Anchor& a : anchors_) {
        if (!std::isnan(a.nu))
            nu[a.column] = a.nu;
        if (!std::isnan(a.sigma))
            sigma[a.column] = a.sigma;
    }
    const int anchor = anchored_tail_ - 1;
    const bool modelled_anchor = anchor > 0 && std::isnan(sigma[anchor]);
    if (anchor > 0) {
        if (std::isnan(nu[anchor]))
            nu[anchor] = nu[0] * std::exp(-0.02 * anchor);
        for (int c = 1; c < anchor; ++c)
            if (std::isnan(nu[c]))
                nu[c] = nu[anchor] * std::exp(0.02 * (anchor - c));
        if (modelled_anchor)
            sigma[anchor] = sigma[0] * std::pow(nu[0] / nu[anchor], 3.0);
    }
    std::vector<int> data;
    for (int c = 0; c < N; ++c)
        if (role[c] == Role::data)
            data.push_back(c);
    if (mesh_.empty()) {
        cross_section_model::fill_log_linear(nu, data);
    } else {
        std::vector<double> accumulated(N, 0.0);
        int c = 0;
        for (const auto& [count, step] : mesh_)
            for (int i = 0; i < count && c + 1 < N; ++i, ++c)
                accumulated[c + 1] = accumulated[c] + step;
        cross_section_model::fill_linear_in(nu, data, accumulated);
    }
    cross_section_model::fill_log_linear(sigma, data);

    // The data set's precision: by default six significant digits of frequency, three of cross section.
    const auto nu_rounded = [&](double v) { return korvane::detail::round_significant(v, nu_digits_); };
    const auto sigma_rounded = [&](double v) { return korvane::detail::round_significant(v, sigma_digits_); };
    BivariateTable table(2, N);
    for (int c : data) {
        table(0, c) = nu_rounded(nu[c]);
        table(1, c) = sigma_rounded(sigma[c]);
    }
    if (anchor > 0) {
        const auto law = [&](double sigma_anchor, int c) {
            return sigma_rounded(sigma_anchor * std::pow(table(0, anchor) / table(0, c), 3.0));
        };
        if (modelled_anchor) {
            // The stored anchor nearest the exact one whose law gives the first column back.
            const double exact = sigma[0] * std::pow(table(0, 0) / table(0, anchor), 3.0);
            const double unit = std::pow(10.0, std::floor(std::log10(exact)) - (sigma_digits_ - 1));
            bool found = false;
            for (int step = 0; step < 20 && !found; ++step)
                for (const double candidate : {exact + step * unit, exact - step * unit})
                    if (!found && law(sigma_rounded(candidate), 0) == sigma[0]) {
                        table(1, anchor) = sigma_rounded(candidate);
                        found = true;
                    }
        }
        std::vector<bool> stated(N, false);
        for (const Anchor& a : anchors_)
            if (!std::isnan(a.sigma))
                stated[a.column] = true;
        for (int c = 0; c < anchor; ++c)
            if (!stated[c])
                table(1, c) = law(table(1, anchor), c);
    }
    for (int c = 0; c < N; ++c)
        if (role[c] == Role::copy)
            table.col(c) = table.col(c - 1);
    for (const Gap& g : gaps_) {
        const int last = g.column + g.width - 1;
        table(0, g.column) = table(0, g.column - 1);
        table(0, last) = table(0, last + 1);
        if (g.width == 4) {
            table(0, g.column + 1) = g.b;
            table(0, g.column + 2) = g.c;
        }
        for (int c = g.column; c <= last; ++c)
            table(1, c) = 0.0;
    }
    return table;
}

// Each of `levels` receives its own copy of the table: fine-structure levels of one term share data.
inline void place(std::vector<BivariateTable>& sigma_vs_nu_K, std::initializer_list<int> levels,
                  const CrossSectionTable& description)
{
    const BivariateTable table = description.build();
    for (int k : levels)
        sigma_vs_nu_K[std::size_t(k)] = table;
}

// The list of an ion without photoionization data: one entry that has no columns by type.
inline const std::vector<FixedTable<0>> no_cross_sections() { return std::vector<FixedTable<0>>(1); }

}  // namespace korvane::element::detail
