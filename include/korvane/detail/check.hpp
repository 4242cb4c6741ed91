#pragma once
// Size checks at the library's boundary: a mismatch that would make a function read or write
// outside its arguments throws std::invalid_argument naming the function and the argument.

#include <cstddef>
#include <stdexcept>
#include <string>

namespace korvane::detail {

[[noreturn]] inline void fail(const char* function, const std::string& message)
{
    throw std::invalid_argument(std::string(function) + ": " + message);
}

// `argument` must hold at least `needed` entries, the number that `reference` sets.
inline void require_size(const char* function, const char* argument, std::size_t size, const char* reference,
                         std::size_t needed)
{
    if (size < needed)
        fail(function, std::string(argument) + " has " + std::to_string(size) + " entries, but " + reference +
                           " needs at least " + std::to_string(needed));
}

}  // namespace korvane::detail
