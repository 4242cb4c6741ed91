#pragma once
// A table looked up on log-log axes with its logarithms taken once, for the loops that look one
// table up at many points: the look-up is bit for bit math::interp1d_log10xy::f.

#include "korvane/math/detail/interpolation.hpp"
#include "korvane/types.hpp"

namespace korvane::transition::detail {

struct LogTable {
    Vector log_x;
    Vector log_y;

    LogTable() = default;
    explicit LogTable(const BivariateTable& table)
        : log_x(math::detail::log10_of(table.row(0).transpose())),
          log_y(math::detail::log10_of(table.row(1).transpose()))
    {
    }

    // The value at a point given by its base-10 logarithm; 1.0 outside the table.
    double at_log10(double log_x_point) const
    {
        return math::detail::exp10(math::detail::linear(log_x, log_y, log_x_point));
    }
    double operator()(double x) const { return at_log10(math::detail::log10(x)); }
};

}  // namespace korvane::transition::detail
