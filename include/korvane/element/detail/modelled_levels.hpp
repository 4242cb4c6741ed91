#pragma once
// Builders of the level data that the published tables leave out. An ion's levels.hpp quotes what
// is published and describes the rest by rules; these builders turn the rules into values, the same
// on every call and on every platform (integer hashing, no <random>, decimal rounding of the
// modelled values to their significant digits).
//
// Energies: known energies are anchors; a level whose photoionization table is known to start at a
// frequency nu relates its energy to the threshold (I - E)/h, which confines it to a window; levels
// between anchors are interpolated linearly in the level index and then moved into their windows.
// Oscillator strengths: the pairs are drawn by hash rank from the pairs that the ion's rules allow,
// the values log-uniformly by hash between stated bounds.

#include <korvane/detail/decimal.hpp>
#include <korvane/element/detail/levels.hpp>
#include <korvane/types.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "korvane/detail/hash.hpp"

namespace korvane::element::detail::modelled {

inline constexpr double h_eV_s = 4.135667696e-15;    // Planck constant, eV s
inline constexpr double hc_eV_cm = 1.239841984e-4;   // h c, eV cm

using korvane::detail::splitmix64;

// ---------------------------------------------------------------------------------------------
// Energies

// Where a level's photoionization table starts against its threshold (I - E)/h: its first
// frequency nu lies `lo` to `hi` eV above it (h nu - (I - E), negative below), or `lo` to `hi` times
// it (nu h / (I - E)). A window with lo == hi fixes the energy.
struct Window
{
    enum Kind { offset, ratio } kind;
    double lo;
    double hi;
};

// A level k whose table starts at nu (s-1), inside a window.
struct Threshold
{
    int k;
    double nu;
    Window window;
};

// The energy that puts h nu at `value` against the threshold of a level.
inline double threshold_energy(double I, double nu, Window::Kind kind, double value)
{
    const double photon = h_eV_s * nu;
    return kind == Window::offset ? I - (photon - value) : I - photon / value;
}

// K energies ascending strictly from E(0) = 0: the anchors (k, E) and the levels of fixed windows as
// given; every other level at least `gap` above the level below it and below the level above it, as
// far as the fixed levels leave room, interpolated linearly in k between fixed levels and moved into
// its window. Levels 0 and K - 1 must be fixed.
inline Vector ordered_energies(int K, double I, std::initializer_list<std::pair<int, double>> anchors,
                               const std::vector<std::pair<int, double>>& more_anchors,
                               std::initializer_list<Threshold> thresholds, double gap)
{
    std::vector<double> lo(K, 0.0), hi(K, I);
    std::vector<bool> fixed(K, false);
    auto fix = [&](int k, double E) {
        lo[k] = hi[k] = E;
        fixed[k] = true;
    };
    for (const auto& [k, E] : anchors)
        fix(k, E);
    for (const auto& [k, E] : more_anchors)
        fix(k, E);
    for (const Threshold& t : thresholds) {
        const double a = threshold_energy(I, t.nu, t.window.kind, t.window.lo);
        const double b = threshold_energy(I, t.nu, t.window.kind, t.window.hi);
        if (t.window.lo == t.window.hi)
            fix(t.k, a);
        else {
            lo[t.k] = std::min(a, b);
            hi[t.k] = std::max(a, b);
        }
    }
    // The room that order leaves each free level.
    for (int k = 1; k < K; ++k)
        if (!fixed[k])
            lo[k] = std::max(lo[k], lo[k - 1] + gap);
    for (int k = K - 2; k >= 0; --k)
        if (!fixed[k])
            hi[k] = std::min(hi[k], hi[k + 1] - gap);

    Vector E = Vector::Zero(K);
    int below = 0;    // the last fixed level so far (level 0 is)
    for (int k = 1; k < K; ++k) {
        if (!fixed[k])
            continue;
        for (int m = below + 1; m < k; ++m) {
            const double x = lo[below] + (lo[k] - lo[below]) * (m - below) / (k - below);
            E(m) = std::min(std::max(x, lo[m]), hi[m]);
        }
        E(k) = lo[k];
        below = k;
    }
    return E;
}

// Anchors read from the labels that name their level's energy in cm-1 (`_58831e`: 58831 cm-1).
template <std::size_t K>
std::vector<std::pair<int, double>> energies_named_in_labels(const char* const (&labels)[K])
{
    std::vector<std::pair<int, double>> anchors;
    for (std::size_t k = 0; k < K; ++k) {
        const std::string_view label = labels[k];
        if (label.size() < 3 || label.front() != '_' || label.back() != 'e')
            continue;
        const std::string_view digits = label.substr(1, label.size() - 2);
        if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        int wavenumber = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), wavenumber);
        anchors.emplace_back(static_cast<int>(k), wavenumber * hc_eV_cm);
    }
    return anchors;
}

// ---------------------------------------------------------------------------------------------
// Oscillator strengths

// Parity of a level by its label: odd where the final term carries `o`; labels outside the LS scheme
// (a leading `_`) may pair with either parity.
enum class Parity { even, odd, either };

inline Parity parity(std::string_view label)
{
    if (label.front() == '_')
        return Parity::either;
    return label.back() == 'o' ? Parity::odd : Parity::even;
}

// The pairs (i < j) that an ion's rules allow: a row level i, a column level j, of opposite parity.
// Pairs are drawn by the rank that a hash of (seed, i, j) gives them, each pair at most once.
class PairDraw
{
public:
    template <std::size_t K>
    PairDraw(std::uint64_t seed, const char* const (&labels)[K], std::vector<bool> row, std::vector<bool> column)
        : seed_(seed), K_(static_cast<int>(K)), row_(std::move(row)), column_(std::move(column)), taken_(K * K, false)
    {
        for (const char* label : labels)
            parity_.push_back(parity(label));
    }

    int K() const { return K_; }

    bool allowed(int i, int j) const
    {
        const Parity a = parity_[i], b = parity_[j];
        return i < j && row_[i] && column_[j] && (a == Parity::either || b == Parity::either || a != b);
    }
    bool taken(int i, int j) const { return taken_[static_cast<std::size_t>(i) * K_ + j]; }
    void take(int i, int j) { taken_[static_cast<std::size_t>(i) * K_ + j] = true; }

    bool in_rows(int i) const { return row_[i]; }
    bool in_columns(int j) const { return column_[j]; }
    // Whether a pair of column j is taken.
    bool column_taken(int j) const
    {
        for (int i = 0; i < j; ++i)
            if (taken(i, j))
                return true;
        return false;
    }

    // The n allowed, untaken pairs of lowest rank with i in [i0, i1] and j in [j0, j1] that
    // `accept(i, j)` accepts, taken and returned in order of rank.
    template <class Accept>
    std::vector<std::pair<int, int>> draw(std::size_t n, Accept accept, int i0, int i1, int j0, int j1)
    {
        std::vector<std::tuple<std::uint64_t, int, int>> pool;
        for (int i = std::max(i0, 0); i <= std::min(i1, K_ - 1); ++i)
            for (int j = std::max(j0, i + 1); j <= std::min(j1, K_ - 1); ++j)
                if (allowed(i, j) && !taken(i, j) && accept(i, j))
                    pool.emplace_back(rank(i, j), i, j);
        n = std::min(n, pool.size());
        std::partial_sort(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(n), pool.end());
        std::vector<std::pair<int, int>> pairs;
        for (std::size_t p = 0; p < n; ++p) {
            const auto [r, i, j] = pool[p];
            take(i, j);
            pairs.emplace_back(i, j);
        }
        return pairs;
    }
    // The same over rows [i0, i1] and all columns.
    template <class Accept>
    std::vector<std::pair<int, int>> draw(std::size_t n, Accept accept, int i0, int i1)
    {
        return draw(n, accept, i0, i1, 0, K_ - 1);
    }
    // One pair in row i, or in column j with its row in [i0, i1].
    std::vector<std::pair<int, int>> draw_in_row(int i)
    {
        return draw(1, [](int, int) { return true; }, i, i, 0, K_ - 1);
    }
    std::vector<std::pair<int, int>> draw_in_column(int j, int i0, int i1)
    {
        return draw(1, [](int, int) { return true; }, i0, i1, j, j);
    }

    // A value between lo and hi, log-uniform over the pairs, with `digits` significant digits.
    double value(int i, int j, double lo, double hi, int digits) const
    {
        const double u = static_cast<double>(splitmix64(rank(i, j)) >> 11) * 0x1p-53;
        return korvane::detail::round_significant(lo * std::exp(u * std::log(hi / lo)), digits);
    }

private:
    std::uint64_t rank(int i, int j) const
    {
        return splitmix64(seed_ ^ (static_cast<std::uint64_t>(i) << 32 | static_cast<std::uint32_t>(j)));
    }

    std::uint64_t seed_;
    int K_;
    std::vector<bool> row_, column_;
    std::vector<bool> taken_;
    std::vector<Parity> parity_;
};

// A mask of K levels: true at the listed levels and at every level of the listed ranges [first, last].
inline std::vector<bool> levels(int K, std::initializer_list<std::pair<int, int>> ranges)
{
    std::vector<bool> mask(K, false);
    for (const auto& [first, last] : ranges)
        for (int k = first; k <= last; ++k)
            mask[k] = true;
    return mask;
}

}  // namespace korvane::element::detail::modelled
