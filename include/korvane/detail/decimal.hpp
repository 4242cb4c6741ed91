#pragma once
// Decimal rounding for modelled table values: the double nearest to a value written with a given
// number of significant digits, as a data set would print it.

#include <charconv>

namespace korvane::detail {

inline double round_to_significant(double value, int digits)
{
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, digits - 1);
    double rounded = value;
    std::from_chars(text, written.ptr, rounded);
    return rounded;
}

}  // namespace korvane::detail
