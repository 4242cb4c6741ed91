#pragma once
// What every stellar spectrum shares: the conversion of a photon table to its energy form, the band
// total that the data sets quote, and the small toolkit that builds a table from its stated grid,
// its quoted columns and a modelled course for the columns that the data set does not give.
//
// A table is a 2 x N matrix: row 0 wavelength in A, row 1 photon irradiance at 1 au in s-1 cm-2 A-1.
// Everything here works in automatic storage; nothing is cached between calls.

#include <algorithm>
#include <bitset>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "korvane/types.hpp"

namespace korvane::spectrum::detail {

// h c in erg A from the exact SI values of the Planck constant and the speed of light.
constexpr double hc_erg_A = 1.98644586e-8;

// The energy form: wavelength in nm and irradiance in W m-2 nm-1, column by column. alpha is
// (h c in J m) x 1e14: 1e4 for cm-2 to m-2 and 10 for A-1 to nm-1 on top of the 1e9 of m to nm.
// Row 0 is multiplied by the double 0.1 (not divided by 10), and row 1 divides alpha by the
// converted wavelength first and only then multiplies by the photon irradiance.
template <int N>
FixedTable<N> energy_form(const FixedTable<N>& irradiance)
{
    const double alpha = 1.9864458571489286e-11;
    const double A_to_nm = 0.1;
    FixedTable<N> F_lambda_vs_lambda;
    F_lambda_vs_lambda.row(0) = irradiance.row(0) * A_to_nm;
    F_lambda_vs_lambda.row(1) = (alpha / F_lambda_vs_lambda.row(0).array()) * irradiance.row(1).array();
    return F_lambda_vs_lambda;
}

// Energy irradiance (erg s-1 cm-2) of the band [a, b]: the trapezoid over row 0 of row 1 x hc/lambda,
// over columns first..last in column order, with the band ends placed by linear interpolation of the
// energy irradiance inside their interval. Intervals that do not ascend (a repeated wavelength, a step
// back where two data sets join) add nothing. With `photons`, the same trapezoid of row 1 alone
// (s-1 cm-2).
template <int N>
double band_total(const FixedTable<N>& t, double a, double b, int first = 0, int last = N - 1, bool photons = false)
{
    double total = 0.0;
    for (int j = first; j < last; ++j) {
        const double x0 = t(0, j), x1 = t(0, j + 1);
        const double lo = std::max(a, x0), hi = std::min(b, x1);
        if (!(x1 > x0) || !(hi > lo))
            continue;
        const double e0 = photons ? t(1, j) : t(1, j) * hc_erg_A / x0;
        const double e1 = photons ? t(1, j + 1) : t(1, j + 1) * hc_erg_A / x1;
        const auto at = [&](double x) { return e0 + (e1 - e0) * (x - x0) / (x1 - x0); };
        total += 0.5 * (at(lo) + at(hi)) * (hi - lo);
    }
    return total;
}

// The double nearest to the decimal m x 10^-e: one correctly rounded division of two exact doubles.
constexpr double decimal(std::int64_t m, int e)
{
    double p = 1.0;
    for (int i = 0; i < e; ++i)
        p *= 10.0;
    return static_cast<double>(m) / p;
}

// x held to `digits` significant digits (or to `places` decimal places), as the nearest double to
// the printed decimal.
inline double to_digits(double x, int digits)
{
    char text[40];
    const auto end = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific, digits - 1).ptr;
    double y = 0.0;
    std::from_chars(text, end, y);
    return y;
}

inline double to_places(double x, int places)
{
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed, places).ptr;
    double y = 0.0;
    std::from_chars(text, end, y);
    return y;
}

// A reproducible number in [0, 1) for (table, column): splitmix64, the same on every platform.
constexpr double unit(std::uint64_t table, std::uint64_t column)
{
    std::uint64_t z = table * 0x9E3779B97F4A7C15ull + column + 0x632BE59BD9B4E019ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

// A node of a modelled course: energy irradiance e (erg s-1 cm-2 A-1) at wavelength x (A).
struct Node {
    double x, e;
};

// A table under construction: the quoted columns are marked fixed, so that scaling and rounding of
// the modelled columns leave them as quoted.
template <int N>
struct Draft {
    FixedTable<N> t;
    std::bitset<N> fixed;

    // Row 0 of columns first..last: start + step (j - first), for whole or decimal grids given as
    // integers over 10^e.
    void grid(int first, int last, std::int64_t start, std::int64_t step, int e = 0)
    {
        for (int j = first; j <= last; ++j)
            t(0, j) = decimal(start + step * (j - first), e);
    }

    void grid(int first, std::initializer_list<double> x)
    {
        for (double v : x)
            t(0, first++) = v;
    }

    // Quoted values of row 1.
    void quote(int j, double v)
    {
        t(1, j) = v;
        fixed.set(j);
    }

    void quote(std::initializer_list<std::pair<int, double>> columns)
    {
        for (const auto& [j, v] : columns)
            quote(j, v);
    }

    // Row 1 of columns first..last as k x lambda, so that the energy irradiance k hc stays constant.
    void constant_energy(int first, int last, double k, int digits)
    {
        for (int j = first; j <= last; ++j)
            if (!fixed[j]) {
                t(1, j) = to_digits(k * t(0, j), digits);
                fixed.set(j);
            }
    }

    // The same, with k from the quoted columns of the band where it has any and from the stated
    // energy level otherwise.
    void constant_energy_band(int first, int last, double level, int digits)
    {
        bool quoted = false;
        for (int j = first; j <= last; ++j)
            quoted = quoted || fixed[j];
        constant_energy(first, last, quoted ? constant_through(first, last, digits) : level / hc_erg_A, digits);
    }

    // Row 1 of columns first + 1..last - 1 between two quoted columns as k x lambda, with k linear in
    // wavelength from the first quoted column's to the last's: an energy irradiance that stays flat
    // to within the difference of the two.
    void energy_run(int first, int last, int digits)
    {
        const double x0 = t(0, first), x1 = t(0, last), k0 = t(1, first) / x0, k1 = t(1, last) / x1;
        for (int j = first + 1; j < last; ++j) {
            const double x = t(0, j);
            t(1, j) = to_digits((k0 + (k1 - k0) * (x - x0) / (x1 - x0)) * x, digits);
            fixed.set(j);
        }
    }

    // The constant k of a constant-energy band that reproduces the quoted columns of the band to their
    // `digits` significant digits: the middle of the range of k that rounds every one of them back.
    double constant_through(int first, int last, int digits) const
    {
        double lo = 0.0, hi = HUGE_VAL;
        for (int j = first; j <= last; ++j)
            if (fixed[j]) {
                const double v = t(1, j), half = 0.5 * std::pow(10.0, std::floor(std::log10(v)) - digits + 1);
                lo = std::max(lo, (v - half) / t(0, j));
                hi = std::min(hi, (v + half) / t(0, j));
            }
        return 0.5 * (lo + hi);
    }

    // Row 1 of the free columns first..last around a band's mean energy irradiance: the level times
    // 1 + spread (2u - 1), to `digits` significant digits, or one digit more where that rounding
    // would leave the energy irradiance more than `tolerance` (relative) off the level.
    void level_band(int first, int last, double level, double spread, double tolerance, int digits,
                    std::uint64_t seed)
    {
        for (int j = first; j <= last; ++j) {
            if (fixed[j])
                continue;
            const double x = t(0, j), v = level * (1.0 + spread * (2.0 * unit(seed, j) - 1.0)) * x / hc_erg_A;
            double r = to_digits(v, digits);
            if (std::abs(r * hc_erg_A / x / level - 1.0) > tolerance)
                r = to_digits(v, digits + 1);
            t(1, j) = r;
            fixed.set(j);
        }
    }

    // Row 1 of the free columns first..last from a course of the energy irradiance, log-linear in
    // wavelength between the nodes (held flat beyond them), times 1 + spread (2u - 1) with u drawn
    // per column.
    void course(int first, int last, std::initializer_list<Node> nodes, double spread, std::uint64_t seed)
    {
        for (int j = first; j <= last; ++j) {
            if (fixed[j])
                continue;
            const double x = t(0, j);
            const Node* n = nodes.begin();
            while (n + 2 < nodes.end() && x > n[1].x)
                ++n;
            const double w = std::clamp((x - n[0].x) / (n[1].x - n[0].x), 0.0, 1.0);
            const double e = n[0].e * std::pow(n[1].e / n[0].e, w);
            t(1, j) = e * x / hc_erg_A * (1.0 + spread * (2.0 * unit(seed, j) - 1.0));
        }
    }

    // Multiplies the free columns first..last by s.
    void scale(int first, int last, double s)
    {
        for (int j = first; j <= last; ++j)
            if (!fixed[j])
                t(1, j) *= s;
    }

    // The factor on the free columns first..last that brings the band total of [a, b] over columns
    // from..to to `total`: the band total is linear in row 1.
    double factor(int first, int last, double a, double b, double total, int from = 0, int to = N - 1) const
    {
        Draft rest = *this;
        rest.scale(first, last, 0.0);
        const double t0 = band_total(rest.t, a, b, from, to), t1 = band_total(t, a, b, from, to);
        return (total - t0) / (t1 - t0);
    }

    void scale_to(int first, int last, double a, double b, double total, int from = 0, int to = N - 1)
    {
        scale(first, last, factor(first, last, a, b, total, from, to));
    }

    // Rounds the free columns first..last to `digits` significant digits and marks them fixed.
    void round(int first, int last, int digits)
    {
        for (int j = first; j <= last; ++j)
            if (!fixed[j]) {
                t(1, j) = to_digits(t(1, j), digits);
                fixed.set(j);
            }
    }

    // Rounds the free columns first..last to whole multiples of `step` (10 or 1) and marks them fixed.
    void round_to(int first, int last, double step)
    {
        for (int j = first; j <= last; ++j)
            if (!fixed[j]) {
                t(1, j) = to_places(t(1, j) / step, 0) * step;
                fixed.set(j);
            }
    }

    void round_places(int first, int last, int places)
    {
        for (int j = first; j <= last; ++j)
            if (!fixed[j]) {
                t(1, j) = to_places(t(1, j), places);
                fixed.set(j);
            }
    }
};

}  // namespace korvane::spectrum::detail
