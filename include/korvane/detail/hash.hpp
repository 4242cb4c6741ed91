#pragma once
// The one hash behind every modelled variation of the built-in tables: splitmix64, the same on every
// platform and standard library (unlike the distributions of <random>). Every variation is keyed the
// same way, by a list of whole numbers (an ion, a level, a column, a slot, ...) folded in order.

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

// The hash of the keys k0, k1, ...: each key is added to the state and mixed by one splitmix64 step,
// so that (1, 2) and (2, 1) differ and no key is lost.
template <class... Keys>
constexpr std::uint64_t hash_keys(Keys... keys)
{
    std::uint64_t z = 0;
    ((z = splitmix64(z ^ static_cast<std::uint64_t>(keys))), ...);
    return z;
}

// A number in [0, 1) fixed by the keys.
template <class... Keys>
constexpr double unit_hash(Keys... keys)
{
    return unit_interval(hash_keys(keys...));
}

}  // namespace korvane::detail
