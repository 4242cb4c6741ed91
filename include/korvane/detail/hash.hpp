#pragma once
// The one hash behind every modelled variation of the built-in tables: splitmix64, the same on every
// platform and standard library (unlike the distributions of <random>).

#include <cstdint>

namespace korvane::detail {

// splitmix64's finalizer: a bijective mix of the 64 bits.
constexpr std::uint64_t mix64(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// One step of splitmix64 from the state z.
constexpr std::uint64_t splitmix64(std::uint64_t z) { return mix64(z + 0x9E3779B97F4A7C15ull); }

// The upper 53 bits of a hash as a number in [0, 1).
constexpr double unit_interval(std::uint64_t hash) { return double(hash >> 11) * 0x1.0p-53; }

}  // namespace korvane::detail
