#pragma once
// The oscillator strengths of an ion's transition list that no source in hand gives: a fixed number
// of pairs (i, j), i < j, drawn deterministically from the levels that the list is known to use as
// initial and as final levels, each with a value of three significant digits between 1.00e-4 and
// 9.99e-1. A splitmix64 hash over (ion, i, j) orders the candidate pairs and draws the values, so the
// result is the same on every platform and needs no library random numbers.

#include <korvane/element/detail/levels.hpp>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "korvane/detail/hash.hpp"

namespace korvane::element::detail {

using korvane::detail::splitmix64;

// Inclusive runs of level indices.
using Levels = std::initializer_list<std::pair<int, int>>;

inline bool in(const Levels& levels, int k)
{
    for (const auto& run : levels)
        if (run.first <= k && k <= run.second)
            return true;
    return false;
}

// The modelled part of a list: `pairs` distinct pairs together with those of `quoted`. Every level of
// `rows` starts and every level of `columns` ends at least one pair of the whole list; no pair starts
// at level 0 (its row is quoted in full) or repeats a quoted pair.
inline std::vector<Assignment> modelled_transitions(std::uint64_t ion, int K, const Levels& rows, const Levels& columns,
                                                    const std::vector<Assignment>& quoted, int pairs)
{
    std::vector<bool> taken(static_cast<std::size_t>(K) * K, false), row_used(K, false), column_used(K, false);
    int count = 0;
    for (const Assignment& a : quoted) {
        if (!taken[a.i * K + a.j])
            ++count;
        taken[a.i * K + a.j] = true;
        row_used[a.i] = column_used[a.j] = true;
    }
    struct Candidate
    {
        std::uint64_t hash;
        int i, j;
    };
    std::vector<Candidate> candidates;
    for (int i = 1; i < K; ++i)
        for (int j = i + 1; j < K; ++j)
            if (in(rows, i) && in(columns, j) && !taken[i * K + j])
                candidates.push_back({splitmix64(ion ^ splitmix64(static_cast<std::uint64_t>(i) * K + j)), i, j});
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.hash != b.hash ? a.hash < b.hash : (a.i != b.i ? a.i < b.i : a.j < b.j);
    });

    std::vector<Assignment> out;
    std::vector<bool> chosen(candidates.size(), false);
    const auto take = [&](std::size_t c) {
        const Candidate& x = candidates[c];
        // Three significant digits m * 10^(e - 2), e in -4..-1: the quotient of two exact doubles,
        // so the value is the double nearest to the decimal.
        const double mantissa = 100.0 + static_cast<double>((x.hash >> 8) % 900);
        double scale = 1.0;
        for (int p = 0; p < 3 + static_cast<int>(x.hash % 4); ++p)
            scale *= 10.0;
        out.push_back({x.i, x.j, mantissa / scale});
        chosen[c] = true;
        row_used[x.i] = column_used[x.j] = true;
        ++count;
    };
    // First every required initial and final level, by its first candidate in hash order.
    for (int k = 0; k < K; ++k)
        for (std::size_t c = 0; in(rows, k) && !row_used[k] && c < candidates.size(); ++c)
            if (candidates[c].i == k)
                take(c);
    for (int k = 0; k < K; ++k)
        for (std::size_t c = 0; in(columns, k) && !column_used[k] && c < candidates.size(); ++c)
            if (candidates[c].j == k && !chosen[c])
                take(c);
    // Then the rest of the count, in hash order.
    for (std::size_t c = 0; count < pairs && c < candidates.size(); ++c)
        if (!chosen[c])
            take(c);
    return out;
}

}  // namespace korvane::element::detail
