#pragma once
// Rounding of a double to a number of significant decimal digits, through its shortest decimal text,
// so that the result is the double nearest the rounded decimal (as a literal of that decimal would be).

#include <charconv>
#include <system_error>

namespace korvane::detail {

inline double round_significant(double value, int digits)
{
    char text[64];
    const auto printed = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, digits - 1);
    double rounded = value;
    std::from_chars(text, printed.ptr, rounded);
    return rounded;
}

}  // namespace korvane::detail
