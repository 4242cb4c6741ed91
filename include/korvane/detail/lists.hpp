#pragma once
// The ladder from one level set to lists of ions and of spatial points, written once:
// a per-ion or per-point form is the smaller form applied to each entry of its lists.

#include <cstddef>
#include <type_traits>
#include <vector>

namespace korvane::detail {

// {f(0), f(1), ..., f(n - 1)}.
template <class F>
auto tabulate(std::size_t n, F&& f)
{
    std::vector<std::decay_t<decltype(f(std::size_t{0}))>> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        out.push_back(f(i));
    return out;
}

}  // namespace korvane::detail
