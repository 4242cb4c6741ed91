#pragma once
// What the photoionization builders still take from here: the level toolkit, and their own hash of
// three keys. The level tables no longer use this header; it goes once those builders key their
// variations by korvane::detail::unit_hash.

#include <korvane/detail/hash.hpp>
#include <korvane/element/detail/modelled_levels.hpp>

#include <cstdint>

namespace korvane::element::detail {

// A uniform number in [0, 1) from splitmix64 over the three keys.
inline double unit_hash(std::uint64_t a, std::uint64_t b, std::uint64_t c)
{
    std::uint64_t z = a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull) * 0xBF58476D1CE4E5B9ull ^
                      (c + 0x85157AF5ull) * 0x94D049BB133111EBull;
    return korvane::detail::unit_interval(korvane::detail::splitmix64(z));
}

}  // namespace korvane::element::detail
