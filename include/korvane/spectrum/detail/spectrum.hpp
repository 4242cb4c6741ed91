#pragma once
// What every stellar spectrum shares: the conversion of a photon table to its energy form, the band
// total that the data sets quote, and the small toolkit that builds a table from its stated grid,
// its quoted columns and a modelled course for the columns that the data set does not give.
//
// A table is a 2 x N matrix: row 0 wavelength in A, row 1 photon irradiance at 1 au in s-1 cm-2 A-1.
// Everything here works in automatic storage; nothing is cached between calls.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "korvane/detail/constants.hpp"
#include "korvane/detail/decimal.hpp"
#include "korvane/detail/hash.hpp"
#include "korvane/types.hpp"

namespace korvane::spectrum::detail {

using korvane::constants::hc_erg_A;

// The energy form: wavelength in nm and irradiance in W m-2 nm-1, column by column. alpha is
// (h c in J m) x 1e14: 1e4 for cm-2 to m-2 and 10 for A-1 to nm-1 on top of the 1e9 of m to nm.
// Row 0 is multiplied by the double 0.1 (not divided by 10) and is complete before row 1, which
// divides alpha by the converted wavelength first and only then multiplies by the photon irradiance.
// Tables are column-major 2 x n: row 0 of column j at 2 j, row 1 at 2 j + 1.
inline void convert(const double* irradiance, double* F_lambda_vs_lambda, int n)
{
    const double alpha = 1.9864458571489286e-11;
    const double A_to_nm = 0.1;
    for (int j = 0; j < n; ++j)
        F_lambda_vs_lambda[2 * j] = irradiance[2 * j] * A_to_nm;
    for (int j = 0; j < n; ++j)
        F_lambda_vs_lambda[2 * j + 1] = (alpha / F_lambda_vs_lambda[2 * j]) * irradiance[2 * j + 1];
}

template <int N>
FixedTable<N> energy_form(const FixedTable<N>& irradiance)
{
    FixedTable<N> F_lambda_vs_lambda;
    convert(irradiance.data(), F_lambda_vs_lambda.data(), N);
    return F_lambda_vs_lambda;
}

// Energy irradiance (erg s-1 cm-2) of the band [a, b]: the trapezoid over row 0 of row 1 x hc/lambda,
// over columns first..last in column order, with the band ends placed by linear interpolation of the
// energy irradiance inside their interval. Intervals that do not ascend (a repeated wavelength, a step
// back where two data sets join) add nothing. With `photons`, the same trapezoid of row 1 alone
// (s-1 cm-2). `weight(j)` multiplies row 1 of column j (1 for the table as it stands).
template <class Weight>
double band_total(const double* t, int first, int last, double a, double b, bool photons, Weight weight)
{
    double total = 0.0;
    for (int j = first; j < last; ++j) {
        const double x0 = t[2 * j], x1 = t[2 * j + 2];
        const double lo = std::max(a, x0), hi = std::min(b, x1);
        if (!(x1 > x0) || !(hi > lo))
            continue;
        const double y0 = t[2 * j + 1] * weight(j), y1 = t[2 * j + 3] * weight(j + 1);
        const double e0 = photons ? y0 : y0 * hc_erg_A / x0, e1 = photons ? y1 : y1 * hc_erg_A / x1;
        const auto at = [&](double x) { return e0 + (e1 - e0) * (x - x0) / (x1 - x0); };
        total += 0.5 * (at(lo) + at(hi)) * (hi - lo);
    }
    return total;
}

inline double band_total(const double* t, int first, int last, double a, double b, bool photons = false)
{
    return band_total(t, first, last, a, b, photons, [](int) { return 1.0; });
}

template <int N>
double band_total(const FixedTable<N>& t, double a, double b, int first = 0, int last = N - 1,
                  bool photons = false)
{
    return band_total(t.data(), first, last, a, b, photons);
}

// A node of a modelled course: energy irradiance e (erg s-1 cm-2 A-1) at wavelength x (A).
struct Node {
    double x, e;
};

// A table under construction, seen through its storage: the quoted columns are marked fixed, so that
// scaling and rounding of the modelled columns leave them as quoted. Not a template, so that every
// table shares one copy of the code.
class Columns {
public:
    Columns(double* t, bool* fixed, int n) : t_(t), fixed_(fixed), n_(n) {}
    Columns(const Columns&) = delete;
    Columns& operator=(const Columns&) = delete;

    double x(int j) const { return t_[2 * j]; }
    double& y(int j) { return t_[2 * j + 1]; }
    double y(int j) const { return t_[2 * j + 1]; }
    // Energy irradiance of column j in erg s-1 cm-2 A-1.
    double e(int j) const { return y(j) * hc_erg_A / x(j); }
    Node node(int j) const { return {x(j), e(j)}; }
    bool is_fixed(int j) const { return fixed_[j]; }
    void fix(int j) { fixed_[j] = true; }
    int size() const { return n_; }

    double band_total(double a, double b, int from = 0, int to = -1, bool photons = false) const
    {
        return detail::band_total(t_, from, to < 0 ? n_ - 1 : to, a, b, photons);
    }

    // Row 0 of columns first..last: start + step (j - first), for whole or decimal grids given as
    // integers over 10^e.
    void grid(int first, int last, std::int64_t start, std::int64_t step, int e = 0)
    {
        for (int j = first; j <= last; ++j)
            t_[2 * j] = korvane::detail::decimal(start + step * (j - first), e);
    }

    void grid(int first, std::initializer_list<double> x)
    {
        for (double v : x)
            t_[2 * first++] = v;
    }

    // Row 0 of columns first..last on an irregular grid from x0 to x1 (integers over 10^e, both ends
    // exact): every step is lo plus a share of the rest of the span, the shares drawn per column as
    // a uniform number to the power `skew` (by default its square: many short steps, few long ones;
    // a higher power gives more short steps, a lower one more even steps) and capped so that no step
    // exceeds hi. Positions are rounded from the cumulated shares, so the steps are whole multiples
    // of 10^-e within [lo, hi].
    void irregular_grid(int first, int last, std::int64_t x0, std::int64_t x1, int e, std::int64_t lo,
                        std::int64_t hi, std::uint64_t seed, double skew = 2.0)
    {
        // Rounding a cumulated share moves a step by at most one unit: the shares keep one unit below hi.
        const double rest = static_cast<double>(x1 - x0 - (last - first) * lo);
        const double room = static_cast<double>(hi - lo - 1);
        const auto share = [&](int j, double cap) {
            const double u = korvane::detail::unit_hash(seed, j);
            return std::min(cap, skew == 2.0 ? u * u : std::pow(u, skew));  // the square exactly
        };
        const auto sum = [&](double cap) {
            double s = 0.0;
            for (int j = first + 1; j <= last; ++j)
                s += share(j, cap);
            return s;
        };
        // The largest cap whose longest step stays within hi, by bisection (1 when none is needed).
        double cap = 1.0;
        if (rest / sum(cap) > room) {
            double a = 0.0;
            for (int i = 0; i < 60; ++i) {
                const double c = 0.5 * (a + cap);
                (rest * c / sum(c) > room ? cap : a) = c;
            }
            cap = a;
        }
        const double total = sum(cap);
        double c = 0.0;
        for (int j = first; j <= last; ++j) {
            if (j > first)
                c += share(j, cap);
            const double extra = j == first ? 0.0 : j == last ? rest : std::nearbyint(rest * c / total);
            t_[2 * j] = korvane::detail::decimal(x0 + (j - first) * lo + static_cast<std::int64_t>(extra), e);
        }
    }

    // A final value of row 1: one that scaling and rounding leave alone.
    void settle(int j, double v)
    {
        y(j) = v;
        fix(j);
    }

    // Quoted values of row 1.
    void quote(int j, double v) { settle(j, v); }

    void quote(std::initializer_list<std::pair<int, double>> columns)
    {
        for (const auto& [j, v] : columns)
            quote(j, v);
    }

    // Row 1 of columns first..last as k x lambda, so that the energy irradiance k hc stays constant.
    void constant_energy(int first, int last, double k, int digits)
    {
        for (int j = first; j <= last; ++j)
            if (!is_fixed(j)) {
                y(j) = korvane::detail::round_significant(k * x(j), digits);
                fix(j);
            }
    }

    // The same, with k from the quoted columns of the band where it has any and from the stated
    // energy level otherwise.
    void constant_energy_band(int first, int last, double level, int digits)
    {
        bool quoted = false;
        for (int j = first; j <= last; ++j)
            quoted = quoted || is_fixed(j);
        constant_energy(first, last, quoted ? constant_through(first, last, digits) : level / hc_erg_A, digits);
    }

    // Row 1 of columns first + 1..last - 1 between two quoted columns as k x lambda, with k linear in
    // wavelength from the first quoted column's to the last's: an energy irradiance that stays flat
    // to within the difference of the two.
    void energy_run(int first, int last, int digits)
    {
        const double x0 = x(first), x1 = x(last), k0 = y(first) / x0, k1 = y(last) / x1;
        for (int j = first + 1; j < last; ++j) {
            const double lambda = x(j);
            const double k = k0 + (k1 - k0) * (lambda - x0) / (x1 - x0);
            y(j) = korvane::detail::round_significant(k * lambda, digits);
            fix(j);
        }
    }

    // The constant k of a constant-energy band that reproduces the quoted columns of the band to their
    // `digits` significant digits: the middle of the range of k that rounds every one of them back.
    double constant_through(int first, int last, int digits) const
    {
        double lo = 0.0, hi = HUGE_VAL;
        for (int j = first; j <= last; ++j)
            if (is_fixed(j)) {
                const double v = y(j), half = 0.5 * korvane::detail::last_digit_unit(v, digits);
                lo = std::max(lo, (v - half) / x(j));
                hi = std::min(hi, (v + half) / x(j));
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
            if (is_fixed(j))
                continue;
            const double lambda = x(j);
            const double u = korvane::detail::unit_hash(seed, j);
            const double v = level * (1.0 + spread * (2.0 * u - 1.0)) * lambda / hc_erg_A;
            double r = korvane::detail::round_significant(v, digits);
            if (std::abs(r * hc_erg_A / lambda / level - 1.0) > tolerance)
                r = korvane::detail::round_significant(v, digits + 1);
            y(j) = r;
            fix(j);
        }
    }

    // Row 1 of the free columns first..last from a course of the energy irradiance, log-linear in
    // wavelength between the nodes (held flat beyond them), times 1 + spread (2u - 1) with u drawn
    // per column.
    void course(int first, int last, std::initializer_list<Node> nodes, double spread, std::uint64_t seed)
    {
        for (int j = first; j <= last; ++j) {
            if (is_fixed(j))
                continue;
            const double lambda = x(j);
            const Node* n = nodes.begin();
            while (n + 2 < nodes.end() && lambda > n[1].x)
                ++n;
            const double w = std::clamp((lambda - n[0].x) / (n[1].x - n[0].x), 0.0, 1.0);
            const double level = n[0].e * std::pow(n[1].e / n[0].e, w);
            const double u = korvane::detail::unit_hash(seed, j);
            y(j) = level * lambda / hc_erg_A * (1.0 + spread * (2.0 * u - 1.0));
        }
    }

    // The plain sum of the energy of columns from..to, for data sets that give photons per column
    // rather than per A; the free columns first..last multiplied by s.
    double column_sum_scaled(int first, int last, double s, int from, int to) const
    {
        double total = 0.0;
        for (int j = from; j <= to; ++j)
            total += e(j) * (j >= first && j <= last && !is_fixed(j) ? s : 1.0);
        return total;
    }

    // Multiplies the free columns first..last by s.
    void scale(int first, int last, double s)
    {
        for (int j = first; j <= last; ++j)
            if (!is_fixed(j))
                y(j) *= s;
    }

    // The band total of [a, b] over columns from..to with the free columns first..last multiplied by s.
    double band_total_scaled(int first, int last, double s, double a, double b, int from = 0, int to = -1,
                             bool photons = false) const
    {
        return detail::band_total(t_, from, to < 0 ? n_ - 1 : to, a, b, photons, [&](int j) {
            return j >= first && j <= last && !is_fixed(j) ? s : 1.0;
        });
    }

    // The factor on the free columns first..last that brings the band total of [a, b] over columns
    // from..to to `total`: the band total is linear in row 1.
    double factor(int first, int last, double a, double b, double total, int from = 0, int to = -1) const
    {
        const double t0 = band_total_scaled(first, last, 0.0, a, b, from, to), t1 = band_total(a, b, from, to);
        return (total - t0) / (t1 - t0);
    }

    void scale_to(int first, int last, double a, double b, double total, int from = 0, int to = -1)
    {
        scale(first, last, factor(first, last, a, b, total, from, to));
    }

    // scale_to, with the free columns held inside (floor, ceiling), quoted values that the band's course
    // and spread must not reach (a stated smallest or largest one): a column that the scaling takes to
    // within a factor `margin` of a bound or beyond is settled there, to `digits` significant digits,
    // and the rest scaled again, until none is.
    void scale_to_within(int first, int last, double a, double b, double total, double floor, double ceiling,
                         double margin, int digits)
    {
        const double low = korvane::detail::round_significant(floor * margin, digits);
        const double high = korvane::detail::round_significant(ceiling / margin, digits);
        for (bool settled = true; settled;) {
            scale_to(first, last, a, b, total);
            settled = false;
            for (int j = first; j <= last; ++j)
                if (!is_fixed(j) && (y(j) <= low || y(j) >= high)) {
                    settle(j, y(j) <= low ? low : high);
                    settled = true;
                }
        }
    }

    // Rounds the free columns first..last to `digits` significant digits and marks them fixed.
    void round(int first, int last, int digits)
    {
        for (int j = first; j <= last; ++j)
            if (!is_fixed(j)) {
                y(j) = korvane::detail::round_significant(y(j), digits);
                fix(j);
            }
    }

    // Rounds the free columns first..last to whole multiples of `step` (10 or 1) and marks them fixed.
    void round_to(int first, int last, double step)
    {
        for (int j = first; j <= last; ++j)
            if (!is_fixed(j)) {
                y(j) = korvane::detail::round_places(y(j) / step, 0) * step;
                fix(j);
            }
    }

    void round_places(int first, int last, int places)
    {
        for (int j = first; j <= last; ++j)
            if (!is_fixed(j)) {
                y(j) = korvane::detail::round_places(y(j), places);
                fix(j);
            }
    }

private:
    double* t_;
    bool* fixed_;
    int n_;
};

// The storage of a table under construction: the table itself (returned when complete) and the marks.
template <int N>
struct Storage {
    FixedTable<N> t;
    std::array<bool, N> marks{};
};

template <int N>
struct Draft : Storage<N>, Columns {
    Draft() : Storage<N>(), Columns(this->t.data(), this->marks.data(), N) {}
};

}  // namespace korvane::spectrum::detail
