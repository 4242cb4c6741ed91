#pragma once
// The median of a set of values, as numpy gives it.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace korvane::detail {

// The middle value, or the mean of the two middle values of an even count (values not empty).
inline double median(std::vector<double> values)
{
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1)
        return *middle;
    return 0.5 * (*middle + *std::max_element(values.begin(), middle));
}

}  // namespace korvane::detail
