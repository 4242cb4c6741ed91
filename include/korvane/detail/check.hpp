#pragma once
// Size checks at the library's boundary, one family for every module: a mismatch that would make a
// function read or write outside its arguments throws std::invalid_argument naming the function and
// the argument. The per-ion and per-point forms add the entry the error arose in (see each in lists.hpp).

#include <cstddef>
#include <stdexcept>
#include <string>

#include "korvane/types.hpp"

namespace korvane::detail {

[[noreturn]] inline void fail(const char* function, const std::string& message)
{
    throw std::invalid_argument(std::string(function) + ": " + message);
}

// The list or vector `argument` must hold at least `needed` entries, the number that `reference` sets.
template <class List>
void require_size(const char* function, const char* argument, const List& list, const char* reference,
                  std::size_t needed)
{
    const std::size_t size = static_cast<std::size_t>(list.size());
    if (size < needed)
        fail(function, std::string(argument) + " has " + std::to_string(size) + " entries, but " + reference +
                           " needs at least " + std::to_string(needed));
}

// The matrix `argument` over the level pairs of the K levels that `reference` sets must hold at least
// K x K entries.
inline void require_matrix(const char* function, const char* argument, const Matrix& M, const char* reference,
                           Eigen::Index K)
{
    if (M.rows() < K || M.cols() < K)
        fail(function, std::string(argument) + " is " + std::to_string(M.rows()) + " x " + std::to_string(M.cols()) +
                           ", but " + reference + " needs at least " + std::to_string(K) + " x " +
                           std::to_string(K));
}

inline void require_square(const char* function, const char* argument, const Matrix& M)
{
    if (M.rows() != M.cols())
        fail(function, std::string(argument) + " is " + std::to_string(M.rows()) + " x " + std::to_string(M.cols()) +
                           ", not square");
}

}  // namespace korvane::detail
