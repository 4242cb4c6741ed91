#pragma once
// The builder of photoionization tables whose frequencies ascend: stated pairs, a threshold column,
// flat steps (a pair written twice, held flat, then a vertical change) and a closing tail on which
// sigma falls as nu^-3. As for the descending tables, the stated values are placed exactly and the
// others are modelled log-linearly between them, at the data set's precision.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

#include "korvane/detail/decimal.hpp"
#include "korvane/element/detail/photoionization_cross_sections.hpp"
#include "korvane/types.hpp"

namespace korvane::element::detail {

// One unit in the last of `digits` significant digits of `value`.
inline double last_digit_unit(double value, int digits)
{
    char text[64];
    const auto printed = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, digits - 1);
    int exponent = 0;
    const char* e = std::find(text, printed.ptr, 'e');
    std::from_chars(e + (e[1] == '+' ? 2 : 1), printed.ptr, exponent);
    return std::pow(10.0, exponent - (digits - 1));
}

// The smallest decimal of `digits` significant digits that is not below `value`.
inline double round_significant_up(double value, int digits)
{
    const double rounded = korvane::detail::round_significant(value, digits);
    return rounded < value ? korvane::detail::round_significant(rounded + last_digit_unit(rounded, digits), digits)
                           : rounded;
}

class AscendingCrossSectionTable {
  public:
    AscendingCrossSectionTable(int columns, CrossSectionPoint first, CrossSectionPoint last) : columns_(columns)
    {
        point(0, first);
        point(columns - 1, last);
    }

    // Significant digits of the stored frequencies and cross sections.
    AscendingCrossSectionTable& precision(int nu_digits, int sigma_digits)
    {
        nu_digits_ = nu_digits;
        sigma_digits_ = sigma_digits;
        return *this;
    }

    AscendingCrossSectionTable& point(int column, CrossSectionPoint p)
    {
        anchors_.push_back({column, p.nu, p.sigma});
        return *this;
    }

    // Consecutive stated pairs from `column` on.
    AscendingCrossSectionTable& points(int column, std::initializer_list<CrossSectionPoint> ps)
    {
        for (const CrossSectionPoint& p : ps)
            point(column++, p);
        return *this;
    }

    // A stated frequency whose cross section is left to the model.
    AscendingCrossSectionTable& frequency(int column, double nu)
    {
        anchors_.push_back({column, nu, unknown});
        return *this;
    }

    // A stated cross section whose frequency is left to the model.
    AscendingCrossSectionTable& cross_section(int column, double sigma)
    {
        anchors_.push_back({column, unknown, sigma});
        return *this;
    }

    // A stated pair whose column is not stated: it takes the free column whose modelled frequency
    // lies nearest its own.
    AscendingCrossSectionTable& point_near(CrossSectionPoint p)
    {
        near_.push_back(p);
        return *this;
    }

    // The ionization threshold: where the leading stated frequencies all lie below it, the next
    // column sits at the threshold (rounded up), so the table crosses it there.
    AscendingCrossSectionTable& threshold(double nu)
    {
        threshold_ = nu;
        return *this;
    }

    // A flat step from `column` on: the pair (a, s1) twice, then (b, s1) and (b, s2) with b above a;
    // with `closing_twice`, (b, s2) once more. The pairs (a, s1) and (b, s2) are the step's own data.
    AscendingCrossSectionTable& flat_step(int column, bool closing_twice = false)
    {
        steps_.push_back({column, closing_twice});
        return *this;
    }

    // The closing tail, from `column` to the last: the frequency grows by e^0.02 from each pair to the
    // next and the cross section is that of the tail's first pair times (nu_first / nu)^3.
    AscendingCrossSectionTable& closing_tail(int column)
    {
        tail_ = column;
        return *this;
    }

    BivariateTable build() const;

  private:
    double tail_anchor(const std::vector<double>& nu, const std::vector<double>& sigma, const std::vector<int>& data,
                       std::size_t tail_start) const;
    static constexpr double unknown = std::numeric_limits<double>::quiet_NaN();
    struct Anchor {
        int column;
        double nu, sigma;
    };
    struct Step {
        int column;
        bool closing_twice;
    };

    int columns_;
    int nu_digits_ = 6;
    int sigma_digits_ = 3;
    int tail_ = -1;
    double threshold_ = unknown;
    std::vector<Anchor> anchors_;
    std::vector<CrossSectionPoint> near_;
    std::vector<Step> steps_;
};

inline BivariateTable AscendingCrossSectionTable::build() const
{
    using cross_section_model::fill_log_linear;
    const int N = columns_;

    // Each column takes its frequency and its cross section from a data column: itself, or within a
    // step the pair it repeats.
    std::vector<int> nu_from(N), sigma_from(N);
    for (int c = 0; c < N; ++c)
        nu_from[c] = sigma_from[c] = c;
    for (const Step& s : steps_) {
        const int c = s.column;
        nu_from[c + 1] = sigma_from[c + 1] = c;
        nu_from[c + 2] = c + 3;
        sigma_from[c + 2] = c;
        if (s.closing_twice)
            nu_from[c + 4] = sigma_from[c + 4] = c + 3;
    }
    std::vector<int> data;  // the data columns, in order
    for (int c = 0; c < N; ++c)
        if (nu_from[c] == c && sigma_from[c] == c)
            data.push_back(c);

    std::vector<double> nu(N, unknown), sigma(N, unknown);
    for (const Anchor& a : anchors_) {
        if (!std::isnan(a.nu))
            nu[nu_from[a.column]] = a.nu;
        if (!std::isnan(a.sigma))
            sigma[sigma_from[a.column]] = a.sigma;
    }
    if (!std::isnan(threshold_)) {
        std::size_t p = 0;
        while (p < data.size() && !std::isnan(nu[data[p]]) && nu[data[p]] < threshold_)
            ++p;
        if (p < data.size() && std::isnan(nu[data[p]]))
            nu[data[p]] = round_significant_up(threshold_, nu_digits_);
    }

    // The tail's data begin at its first column (or the pair that column repeats).
    const int tail = tail_ < 0 ? N : nu_from[tail_];
    std::size_t tail_start = data.size();
    for (std::size_t p = 0; p < data.size(); ++p)
        if (data[p] >= tail) {
            tail_start = p;
            break;
        }
    const auto frequency_grid = [&](std::vector<double> grid) {
        if (tail_start < data.size() && std::isnan(grid[data[tail_start]])) {
            std::size_t p = tail_start;
            while (std::isnan(grid[data[p]]))
                ++p;
            grid[data[tail_start]] = grid[data[p]] * std::exp(-0.02 * double(p - tail_start));
        }
        fill_log_linear(grid, data);
        return grid;
    };

    for (const CrossSectionPoint& p : near_) {
        const std::vector<double> grid = frequency_grid(nu);
        int best = -1;
        for (int c : data)
            if (std::isnan(nu[c]) && std::isnan(sigma[c]) &&
                (best < 0 || std::abs(std::log(grid[c] / p.nu)) < std::abs(std::log(grid[best] / p.nu))))
                best = c;
        nu[best] = p.nu;
        sigma[best] = p.sigma;
    }

    nu = frequency_grid(nu);
    for (int c : data)
        nu[c] = korvane::detail::round_significant(nu[c], nu_digits_);

    if (tail_start < data.size()) {
        const int first = data[tail_start];
        if (std::isnan(sigma[first]))
            sigma[first] = tail_anchor(nu, sigma, data, tail_start);
        for (std::size_t p = tail_start + 1; p < data.size(); ++p) {
            const int c = data[p];
            if (std::isnan(sigma[c])) {
                const double r = nu[first] / nu[c];
                sigma[c] = sigma[first] * (r * r * r);
            }
        }
    }
    fill_log_linear(sigma, data);

    BivariateTable table(2, N);
    for (int c : data) {
        table(0, c) = nu[c];
        table(1, c) = korvane::detail::round_significant(sigma[c], sigma_digits_);
    }
    for (int c = 0; c < N; ++c) {
        table(0, c) = table(0, nu_from[c]);
        table(1, c) = table(1, sigma_from[c]);
    }
    return table;
}

// The cross section of the tail's first pair where it is not stated: the decimal at the table's
// precision whose law sigma ~ nu^-3 comes nearest the stated cross sections of the tail (in units of
// their last digits), so that the whole tail follows from its first pair.
inline double AscendingCrossSectionTable::tail_anchor(const std::vector<double>& nu, const std::vector<double>& sigma,
                                                      const std::vector<int>& data, std::size_t tail_start) const
{
    const int first = data[tail_start];
    const auto law = [&](double sigma_first, int c) {
        const double r = nu[first] / nu[c];
        return sigma_first * (r * r * r);
    };
    const double estimate = korvane::detail::round_significant(sigma[data.back()] / law(1.0, data.back()), sigma_digits_);
    const double unit = last_digit_unit(estimate, sigma_digits_);
    double best = estimate, best_error = std::numeric_limits<double>::infinity();
    for (int j = 0; j <= 10; ++j) {
        const int offset = j % 2 ? (j + 1) / 2 : -(j / 2);  // 0, 1, -1, 2, -2, ...: ties go to the nearest
        const double candidate = korvane::detail::round_significant(estimate + offset * unit, sigma_digits_);
        double error = 0.0;
        for (std::size_t p = tail_start + 1; p < data.size(); ++p) {
            const int c = data[p];
            if (!std::isnan(sigma[c]))
                error = std::max(error, std::abs(law(candidate, c) - sigma[c]) / last_digit_unit(sigma[c], sigma_digits_));
        }
        if (error < best_error) {
            best = candidate;
            best_error = error;
        }
    }
    return best;
}

}  // namespace korvane::element::detail
