#pragma once
// Decimal rounding, once: a double held to a number of significant digits or of decimal places is the
// double nearest the rounded decimal (as a literal of that decimal would be), through its shortest text.

#include <charconv>
#include <cmath>
#include <cstdint>

namespace korvane::detail {

inline double round_significant(double value, int digits)
{
    char text[64];
    const auto printed =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, digits - 1);
    double rounded = value;
    std::from_chars(text, printed.ptr, rounded);
    return rounded;
}

inline double round_places(double value, int places)
{
    char text[400];
    const auto printed = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, places);
    double rounded = value;
    std::from_chars(text, printed.ptr, rounded);
    return rounded;
}

// One unit in the last of `digits` significant digits of `value` (value != 0), from its decimal
// exponent, so that values just below a power of ten are not misplaced by a rounded log10.
inline double last_digit_unit(double value, int digits)
{
    char text[64];
    const auto printed =
        std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific, digits - 1);
    const char* e = printed.ptr;
    while (e != text && e[-1] != 'e')
        --e;
    int exponent = 0;
    std::from_chars(*e == '+' ? e + 1 : e, printed.ptr, exponent);
    return std::pow(10.0, exponent - (digits - 1));
}

// The smallest decimal of `digits` significant digits that is not below `value`.
inline double round_significant_up(double value, int digits)
{
    const double rounded = round_significant(value, digits);
    return rounded < value ? round_significant(rounded + last_digit_unit(rounded, digits), digits) : rounded;
}

// The double nearest to the decimal m x 10^-e: one correctly rounded division of two exact doubles.
constexpr double decimal(std::int64_t m, int e)
{
    double p = 1.0;
    for (int i = 0; i < e; ++i)
        p *= 10.0;
    return static_cast<double>(m) / p;
}

}  // namespace korvane::detail
