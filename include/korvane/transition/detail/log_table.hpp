#pragma once
// A table looked up on log-log axes with its logarithms taken once, for the loops that look one
// table up at many points: the look-up is bit for bit math::interp1d_log10xy::f.

#include <algorithm>

#include "korvane/math/detail/interpolation.hpp"
#include "korvane/types.hpp"

namespace korvane::transition::detail {

class LogTable {
public:
    LogTable() = default;
    explicit LogTable(const BivariateTable& table)
        : log_x_(math::detail::log10_of(table.row(0).transpose())),
          log_y_(math::detail::log10_of(table.row(1).transpose()))
    {
        for (Eigen::Index k = 1; k < log_x_.size() && non_decreasing_; ++k)
            non_decreasing_ = log_x_(k - 1) <= log_x_(k);
    }

    // The value at a point given by its base-10 logarithm; 1.0 outside the table.
    double at_log10(double log_x) const
    {
        return math::detail::exp10(math::detail::linear(log_x_, log_y_, log_x));
    }
    double operator()(double x) const { return at_log10(math::detail::log10(x)); }

    // The same for a sequence of points that moves in one direction (a sorted grid): the search for the
    // interval starts from the previous one, kept in `hint`, and walks. Inside a table whose abscissae do
    // not descend exactly one interval holds the point, so this is the interval that bisection finds;
    // the ends, points outside, NaN and other tables take the general look-up.
    double at_log10(double log_x, Eigen::Index& hint) const
    {
        const Eigen::Index n = log_x_.size();
        if (!non_decreasing_ || n < 2 || !(log_x_(0) <= log_x && log_x < log_x_(n - 1)))
            return at_log10(log_x);
        Eigen::Index lo = std::clamp(hint, Eigen::Index(0), n - 2);
        while (log_x_(lo + 1) <= log_x)
            ++lo;
        while (log_x < log_x_(lo))
            --lo;
        hint = lo;
        return math::detail::exp10(math::detail::linear_ascending(log_x_.segment(lo, 2), log_y_.segment(lo, 2), log_x));
    }

private:
    Vector log_x_;
    Vector log_y_;
    bool non_decreasing_ = true;
};

}  // namespace korvane::transition::detail
