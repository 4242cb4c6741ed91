#pragma once
// A photoionization table described by anchors that fix a frequency, a cross section or both, with
// the layout rules of the TOPbase tables of neutral atoms: the high-frequency tail on its grid, one
// repeated column, windows of zero cross section, narrow resonances, the fixed low-frequency steps
// and a final rise. Stated values are placed exactly; the others are modelled: frequencies
// log-linearly in the column between their anchors, cross sections likewise between theirs, where
// the unstated edges of windows and the feet of resonances lie on a background power law through the
// end of the tail and the last column. Values are rounded to the data set's precision.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

#include "korvane/detail/decimal.hpp"
#include "korvane/element/detail/photoionization_table.hpp"
#include "korvane/types.hpp"

namespace korvane::element::detail {

class AnchoredRows {
  public:
    static constexpr double unknown = std::numeric_limits<double>::quiet_NaN();

    AnchoredRows(int columns, CrossSectionPoint first, CrossSectionPoint last) : columns_(columns)
    {
        point(0, first);
        point(columns - 1, last);
    }

    // Columns 0 to `columns` - 1 lie on the tail's grid: the frequency falls by e^-0.02 and the cross
    // section rises by e^0.06 from one column to the next.
    AnchoredRows& tail(int columns)
    {
        tail_ = columns;
        return *this;
    }

    // `column` repeats the column before it in both rows.
    AnchoredRows& repeat(int column)
    {
        repeated_.push_back(column);
        return *this;
    }

    // A window of zero cross section: zeros at `column` and `column` + 1, the first at the frequency
    // a of the column before, the second at the frequency b of the column after. An unknown a or b is
    // left to the frequencies around it; an edge without a stated cross section lies on the background.
    AnchoredRows& window(int column, double a = unknown, double b = unknown)
    {
        windows_.push_back(column);
        frequency(column - 1, a);
        frequency(column + 2, b);
        return *this;
    }

    AnchoredRows& window(int column, CrossSectionPoint before, CrossSectionPoint after)
    {
        windows_.push_back(column);
        point(column - 1, before);
        point(column + 2, after);
        return *this;
    }

    // A stated pair; an unknown frequency or cross section is left to the model.
    AnchoredRows& point(int column, CrossSectionPoint p)
    {
        frequency(column, p.nu);
        if (!std::isnan(p.sigma))
            sigma_.push_back({column, p.sigma, stated});
        return *this;
    }

    AnchoredRows& points(int column, std::initializer_list<CrossSectionPoint> ps)
    {
        for (const CrossSectionPoint& p : ps)
            point(column++, p);
        return *this;
    }

    AnchoredRows& frequency(int column, double nu)
    {
        if (!std::isnan(nu))
            nu_.push_back({column, nu});
        return *this;
    }

    // A narrow resonance at a stated pair: 0.4 of its height one column to either side, the background
    // two columns away (where those columns are not stated).
    AnchoredRows& peak(int column, CrossSectionPoint p)
    {
        point(column, p);
        for (int side : {-1, 1}) {
            sigma_.push_back({column + side, 0.4 * p.sigma, shoulder});
            sigma_.push_back({column + 2 * side, 1.0, foot});
        }
        return *this;
    }

    // A single column off the background at a stated pair, with its neighbours on the background.
    AnchoredRows& spike(int column, CrossSectionPoint p)
    {
        point(column, p);
        for (int side : {-1, 1})
            sigma_.push_back({column + side, 1.0, foot});
        return *this;
    }

    // The cross section rises at every column from `column` to the last, and falls into `column`.
    AnchoredRows& rising_from(int column)
    {
        rise_ = column;
        sigma_.push_back({column, 1.0, foot});
        return *this;
    }

    // The last columns lie at fixed steps above the lowest frequency: steps[0] between the last two
    // columns, steps[1] between the two before, and so on for `count` steps.
    AnchoredRows& low_end(const double* steps, int count)
    {
        low_end_.assign(steps, steps + count);
        return *this;
    }

    BivariateTable build() const;

  private:
    enum Kind : unsigned char { stated, shoulder, foot };
    struct Frequency {
        int column;
        double nu;
    };
    struct Sigma {
        int column;
        double value;  // the cross section, or for a foot the multiple of the background
        Kind kind;
    };
    enum class Role : unsigned char { data, copy, zero };

    int columns_;
    int tail_ = 0;
    int rise_ = -1;
    std::vector<int> repeated_;
    std::vector<int> windows_;
    std::vector<Frequency> nu_;
    std::vector<Sigma> sigma_;
    std::vector<double> low_end_;
};

inline BivariateTable AnchoredRows::build() const
{
    const int N = columns_;
    std::vector<Role> role(N, Role::data);
    for (int c : repeated_)
        role[c] = Role::copy;
    for (int c : windows_)
        role[c] = role[c + 1] = Role::zero;
    std::vector<int> data;
    for (int c = 0; c < N; ++c)
        if (role[c] == Role::data)
            data.push_back(c);
    // A value stated for a repeated column belongs to the column it repeats.
    const auto source = [&](int c) {
        while (role[c] == Role::copy)
            --c;
        return c;
    };

    // Frequencies: the tail's grid, the low-frequency steps, then the stated values.
    const double nu_0 = nu_.front().nu, nu_last = nu_[1].nu;
    std::vector<double> nu(N, unknown);
    for (int c = 0; c < tail_; ++c)
        nu[c] = nu_0 * std::exp(-0.02 * c);
    double above = nu_last;
    for (std::size_t k = 0; k < low_end_.size(); ++k)
        nu[N - 2 - int(k)] = (above += low_end_[k]);
    for (const Frequency& f : nu_)
        nu[source(f.column)] = f.nu;
    fill_between(nu, data, true);
    for (int c : data)
        nu[c] = korvane::detail::round_significant(nu[c], 6);

    // Cross sections: the background through the end of the tail and the last column.
    const Sigma& first = sigma_[0];
    const Sigma& last = sigma_[1];
    const int t = std::max(tail_ - 1, 0);
    const double nu_t = nu_0 * std::exp(-0.02 * t), sigma_t = first.value * std::exp(0.06 * t);
    const double slope = std::log(sigma_t / last.value) / std::log(nu_t / nu_last);
    const auto background = [&](int c) { return last.value * std::pow(nu[c] / nu_last, slope); };

    std::vector<double> sigma(N, unknown);
    const auto usable = [&](int c) { return c > 0 && c < N - 1 && role[c] == Role::data; };
    for (int c : windows_)
        for (int edge : {c - 1, c + 2})
            if (usable(edge))
                sigma[edge] = background(edge);
    for (Kind kind : {foot, shoulder})
        for (const Sigma& s : sigma_)
            if (s.kind == kind && usable(s.column))
                sigma[s.column] = kind == foot ? s.value * background(s.column) : s.value;
    for (int c = 0; c < tail_; ++c)
        sigma[c] = first.value * std::exp(0.06 * c);
    std::vector<bool> fixed(N, false);
    for (const Sigma& s : sigma_)
        if (s.kind == stated) {
            sigma[source(s.column)] = s.value;
            fixed[source(s.column)] = true;
        }
    if (rise_ > 0 && !fixed[rise_ - 1] && usable(rise_ - 1))
        sigma[rise_ - 1] = 1.5 * std::max(sigma[rise_], background(rise_ - 1));
    fill_between(sigma, data, true);

    BivariateTable table(2, N);
    for (int c : data) {
        table(0, c) = nu[c];
        table(1, c) = fixed[c] ? sigma[c] : korvane::detail::round_significant(sigma[c], 3);
    }
    for (int c = 0; c < N; ++c)
        if (role[c] == Role::copy)
            table.col(c) = table.col(c - 1);
    for (int c : windows_) {
        table(0, c) = table(0, c - 1);
        table(0, c + 1) = table(0, c + 2);
        table(1, c) = table(1, c + 1) = 0.0;
    }
    return table;
}

// The columns of windows whose frequencies are known but whose columns are not: each upper edge a
// takes the place it has in a reference table (its column against log frequency), stretched between
// the known columns of this table on either side. Returns the column of each window's first zero.
inline std::vector<int> window_columns(std::vector<std::pair<int, double>> reference,
                                       std::vector<std::pair<int, double>> known, const std::vector<double>& a)
{
    const auto by_column = [](const auto& x, const auto& y) { return x.first < y.first; };
    std::sort(reference.begin(), reference.end(), by_column);
    std::sort(known.begin(), known.end(), by_column);
    // The reference's column at a frequency, linear in log frequency between its points.
    const auto place = [&](double nu) {
        for (std::size_t i = 1; i < reference.size(); ++i) {
            const auto& [c0, nu0] = reference[i - 1];
            const auto& [c1, nu1] = reference[i];
            if (nu >= nu1)
                return c0 + (c1 - c0) * std::log(nu0 / nu) / std::log(nu0 / nu1);
        }
        return double(reference.back().first);
    };
    std::vector<int> columns;
    for (double nu : a) {
        std::size_t j = 1;
        while (j + 1 < known.size() && known[j].second > nu)
            ++j;
        const auto& [cp, nup] = known[j - 1];
        const auto& [cq, nuq] = known[j];
        const double g = (place(nu) - place(nup)) / (place(nuq) - place(nup));
        int c = int(std::lround(cp + g * (cq - cp))) + 1;
        if (!columns.empty())
            c = std::max(c, columns.back() + 4);  // at least one data column between windows
        columns.push_back(c);
    }
    return columns;
}

// Each of `levels` receives its own copy of the table.
inline void place(std::vector<BivariateTable>& sigma_vs_nu_K, std::initializer_list<int> levels,
                  const AnchoredRows& description)
{
    const BivariateTable table = description.build();
    for (int k : levels)
        sigma_vs_nu_K[std::size_t(k)] = table;
}

}  // namespace korvane::element::detail
