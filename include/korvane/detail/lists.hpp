#pragma once
// The ladder from one level set to lists of ions and of spatial points, written once: a per-ion or
// per-point form is the smaller form applied to each entry of its lists, and a size error inside
// names the entry it arose in, so that the caller of the larger form can find it.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "korvane/detail/check.hpp"

namespace korvane::detail {

// f(), a size error from it prefixed with the entry `entry k` of a list of `function`:
// "function: ion 1: message". The smaller form's name is said once: dropped when it is `function`
// itself, shortened to its last component when it is a sibling in the same module.
template <class F>
auto within(const char* function, const char* entry, std::size_t k, F&& f)
{
    try {
        return f();
    } catch (const std::invalid_argument& error) {
        const std::string name = function;
        std::string what = error.what();
        const std::string module = name.substr(0, name.rfind('.') + 1);
        if (what.rfind(name + ": ", 0) == 0)
            what.erase(0, name.size() + 2);
        else if (!module.empty() && what.rfind(module, 0) == 0 && what.find(": ") != std::string::npos &&
                 what.find('.', module.size()) > what.find(": "))
            what.erase(0, module.size());
        fail(function, std::string(entry) + " " + std::to_string(k) + ": " + what);
    }
}

// {f(0), ..., f(n - 1)}, each entry's size errors named by within.
template <class F>
auto each(const char* function, const char* entry, std::size_t n, F&& f)
{
    std::vector<std::decay_t<decltype(f(std::size_t{0}))>> out;
    out.reserve(n);
    for (std::size_t k = 0; k < n; ++k)
        out.push_back(within(function, entry, k, [&] { return f(k); }));
    return out;
}

}  // namespace korvane::detail
