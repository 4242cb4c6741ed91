#pragma once
// Photoionization tables whose frequencies stand on a lattice: every frequency is the table's origin
// plus a whole number of lattice units, rounded to the data set's digits. Neighbouring columns are one
// regular step apart (a number of units) but for longer steps, given where their places are known and
// given by number where only their counts are, which are then spread over the columns left free. The
// stated pairs are placed exactly. The other cross sections are modelled: log-linear in the column
// between stated ones (a stated value that is a single-column spike takes no part in that), with a
// small deterministic ripple, kept strictly inside the stated extremes and, where the data set has no
// equal neighbours, apart from their neighbours by at least one unit of the last digit.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <vector>

#include "korvane/detail/decimal.hpp"
#include "korvane/element/detail/model.hpp"
#include "korvane/element/detail/photoionization_table.hpp"
#include "korvane/types.hpp"

namespace korvane::element::detail {

// A value that the data set does not state (left to the model).
inline double unstated() { return std::numeric_limits<double>::quiet_NaN(); }

class LatticeTable {
  public:
    static constexpr double unknown = std::numeric_limits<double>::quiet_NaN();

    // `columns` pairs from `first` to `last` (a value of `unstated()` leaves it to the model),
    // on a lattice of `unit` s-1 whose regular step is `regular` units.
    LatticeTable(int columns, CrossSectionPoint first, CrossSectionPoint last, double unit, int regular)
        : columns_(columns), unit_(unit), regular_(regular), fixed_(std::size_t(columns - 1), 0)
    {
        point(0, first);
        point(columns - 1, last);
    }

    // The exact lattice origin; without it the origin is the first frequency moved within its last
    // digit so that the lattice meets as many stated frequencies as it can.
    LatticeTable& origin(double nu)
    {
        origin_ = nu;
        return *this;
    }
    // Significant digits of the frequencies and of the cross sections.
    LatticeTable& digits(int frequency, int cross_section)
    {
        nu_digits_ = frequency;
        sigma_digits_ = cross_section;
        return *this;
    }
    // Whether two neighbouring cross sections may be equal.
    LatticeTable& equal_neighbours(bool allowed)
    {
        equal_neighbours_ = allowed;
        return *this;
    }
    // The key of the modelled ripple (the level index).
    LatticeTable& key(std::uint64_t ion, std::uint64_t level)
    {
        ion_ = ion;
        level_ = level;
        return *this;
    }

    // Steps of `units` after each of `after_columns` (the step after column j leads to column j + 1),
    // those before step `below` only.
    template <class Columns>
    LatticeTable& steps(int units, const Columns& after_columns, int below = std::numeric_limits<int>::max())
    {
        for (int j : after_columns)
            if (j < below)
                fixed_[std::size_t(j)] = units;
        return *this;
    }
    LatticeTable& steps(int units, std::initializer_list<int> after_columns)
    {
        return steps<std::initializer_list<int>>(units, after_columns);
    }
    // The row holds `total` steps of `units` in all; those not placed by `steps` are spread.
    LatticeTable& count(int units, int total)
    {
        counts_[units] = total;
        return *this;
    }
    // The row holds `total` longer steps in all; those that neither `steps` nor `count` give are steps
    // of one and two units above the regular step (or two to four, where one is ruled out or too few),
    // as many of each as the span of the row needs, added to the counts.
    LatticeTable& wider(int total)
    {
        wider_ = total;
        return *this;
    }
    // Steps `from` to `to` (inclusive) are regular unless placed by `steps`.
    LatticeTable& regular(int from, int to)
    {
        for (int j = from; j <= to && j < columns_ - 1; ++j)
            if (fixed_[std::size_t(j)] == 0)
                fixed_[std::size_t(j)] = -1;
        return *this;
    }
    // A step of `units` from the stated frequency `from` to the stated frequency `to`, its column
    // following from the lattice.
    LatticeTable& wide_step(double from, int units, double to)
    {
        wide_.push_back({from, double(units), to});
        return *this;
    }

    LatticeTable& point(int column, CrossSectionPoint p)
    {
        anchors_.push_back({column, p.nu, p.sigma, false});
        return *this;
    }
    LatticeTable& points(int column, std::initializer_list<CrossSectionPoint> ps)
    {
        for (const CrossSectionPoint& p : ps)
            point(column++, p);
        return *this;
    }
    LatticeTable& frequency(int column, double nu) { return point(column, {nu, unknown}); }
    LatticeTable& sigma(int column, double value) { return point(column, {unknown, value}); }
    template <class Columns>
    LatticeTable& sigma(const Columns& columns, double value)
    {
        for (int c : columns)
            sigma(c, value);
        return *this;
    }
    LatticeTable& sigma(std::initializer_list<int> columns, double value)
    {
        return sigma<std::initializer_list<int>>(columns, value);
    }
    // A stated pair whose column follows from the lattice.
    LatticeTable& at(CrossSectionPoint p)
    {
        floating_.push_back({p.nu, p.sigma, false});
        return *this;
    }
    // The stated largest cross section, a single-column spike, at a stated column or frequency.
    LatticeTable& largest(int column, CrossSectionPoint p)
    {
        anchors_.push_back({column, p.nu, p.sigma, true});
        largest_ = p.sigma;
        return *this;
    }
    LatticeTable& largest(CrossSectionPoint p)
    {
        floating_.push_back({p.nu, p.sigma, true});
        largest_ = p.sigma;
        return *this;
    }
    // A stated narrow peak, a single-column spike that the background does not follow.
    LatticeTable& peak(int column, CrossSectionPoint p)
    {
        anchors_.push_back({column, p.nu, p.sigma, true});
        return *this;
    }
    // The stated smallest cross section, at a stated column or frequency.
    LatticeTable& smallest(int column, CrossSectionPoint p)
    {
        smallest_ = p.sigma;
        return point(column, p);
    }
    LatticeTable& smallest(CrossSectionPoint p)
    {
        smallest_ = p.sigma;
        return at(p);
    }
    // No modelled step of `units` among steps `from` to `to`.
    LatticeTable& without(int units, int from, int to)
    {
        without_.push_back({units, from, to});
        return *this;
    }
    // The smallest cross section lies within the first `columns` columns.
    LatticeTable& smallest_within(int columns)
    {
        smallest_within_ = columns;
        return *this;
    }
    // Columns `from` to `to` follow the stated values between them without ripple (a stated rise or
    // fall).
    LatticeTable& smooth(int from, int to)
    {
        smooth_.push_back({from, to});
        return *this;
    }

    // The modelled values of columns `from` to `to` lie within [lo, hi] (strictly inside, so that a
    // stated bound held by the row stays the stretch's extreme).
    LatticeTable& within(int from, int to, double lo, double hi)
    {
        ranges_.push_back({from, to, lo, hi});
        return *this;
    }
    // The row holds the stated `value` somewhere in columns `from` to `to`: at the modelled column there
    // whose value is nearest to it (in logarithm) and whose ranges admit it.
    LatticeTable& holds(int from, int to, double value)
    {
        holds_.push_back({from, to, value, value});
        return *this;
    }

    BivariateTable build() const;

  private:
    struct Range {
        int from, to;
        double lo, hi;
    };
    std::vector<Range> ranges_, holds_;
    // The range that the modelled value of column `j` keeps inside.
    std::pair<double, double> range_at(int j, double lo, double hi) const
    {
        for (const Range& r : ranges_)
            if (r.from <= j && j <= r.to) {
                lo = std::max(lo, r.lo);
                hi = std::min(hi, r.hi);
            }
        return {lo, hi};
    }
    struct Anchor {
        int column;
        double nu, sigma;
        bool spike;
    };
    struct Floating {
        double nu, sigma;
        bool spike;
    };
    struct Wide {
        double from, units, to;
    };
    struct Run {
        int from, to;
    };

    std::vector<long> units_at(const std::vector<Anchor>& anchors, std::vector<int> fixed, double origin,
                               const std::map<int, int>& counts) const;
    double fitted_origin() const;
    static long nearest(const std::vector<long>& m, long target);

    int columns_;
    double unit_;
    int regular_;
    int wider_ = 0;
    int smallest_within_ = 0;
    int nu_digits_ = 6;
    int sigma_digits_ = 6;
    bool equal_neighbours_ = false;
    std::uint64_t ion_ = 0, level_ = 0;
    double origin_ = unknown;
    double largest_ = unknown, smallest_ = unknown;
    std::vector<int> fixed_;  // units of each step: 0 free, -1 regular by statement
    std::map<int, int> counts_;
    std::vector<Anchor> anchors_;
    std::vector<Floating> floating_;
    std::vector<Wide> wide_;
    std::vector<Run> smooth_;
    struct Exclusion {
        int units, from, to;
    };
    std::vector<Exclusion> without_;
    bool allowed(int units, int step) const
    {
        for (const Exclusion& x : without_)
            if (x.units == units && x.from <= step && step <= x.to)
                return false;
        return true;
    }
};

namespace lattice_model {

// One unit of the last of `digits` significant digits of `value`.
inline double last_digit(double value, int digits)
{
    return std::pow(10.0, std::floor(std::log10(std::fabs(value))) - digits + 1);
}

}  // namespace lattice_model

inline long LatticeTable::nearest(const std::vector<long>& m, long target)
{
    const auto up = std::lower_bound(m.begin(), m.end(), target);
    if (up == m.begin())
        return 0;
    if (up == m.end() || target - *(up - 1) <= *up - target)
        return long(up - m.begin()) - 1;
    return long(up - m.begin());
}

inline double LatticeTable::fitted_origin() const
{
    const double first = anchors_.front().nu;
    const double half = 0.5 * lattice_model::last_digit(first, nu_digits_);
    double best = first;
    int best_hits = -1;
    for (int i = 0; i <= 200; ++i) {
        // 0, +d, -d, +2d, ... so that ties keep the smallest shift
        const double shift = (i % 2 ? 1.0 : -1.0) * double((i + 1) / 2) * half / 100.0;
        const double o = first + shift;
        int hits = 0;
        for (const Anchor& a : anchors_) {
            if (std::isnan(a.nu))
                continue;
            const double m = std::nearbyint((a.nu - o) / unit_);
            hits += korvane::detail::round_significant(o + m * unit_, nu_digits_) == a.nu;
        }
        if (hits > best_hits) {
            best_hits = hits;
            best = o;
        }
    }
    return best;
}

// The units above the origin of every column: stated frequencies fix them at their columns, the
// stated steps in between, and the remaining longer steps (by count, else the filler) make up each
// stretch between two stated frequencies.
inline std::vector<long> LatticeTable::units_at(const std::vector<Anchor>& anchors, std::vector<int> fixed,
                                                double origin, const std::map<int, int>& counts) const
{
    const int N = columns_;
    std::vector<long> target(std::size_t(N), -1);
    for (const Anchor& a : anchors)
        if (!std::isnan(a.nu))
            target[std::size_t(a.column)] = long(std::nearbyint((a.nu - origin) / unit_));

    std::map<int, int> pool;  // units -> steps still to place
    for (const auto& [units, total] : counts) {
        int placed = 0;
        for (int f : fixed)
            placed += f == units;
        pool[units] = std::max(0, total - placed);
    }
    int free_total = 0;
    for (int f : fixed)
        free_total += f == 0;

    // The stretches between stated frequencies: their free steps and the units they lack.
    struct Stretch {
        int from;
        std::vector<int> free;
        long deficit;
    };
    std::vector<Stretch> stretches;
    for (int a = 0, b = 1; b < N; ++b) {
        if (target[std::size_t(b)] < 0)
            continue;
        Stretch s{a, {}, target[std::size_t(b)] - target[std::size_t(a)]};
        for (int j = a; j < b; ++j) {
            const int f = fixed[std::size_t(j)];
            s.deficit -= f > 0 ? f : regular_;
            if (f == 0)
                s.free.push_back(j);
        }
        stretches.push_back(std::move(s));
        a = b;
    }
    // The stretch with the most free steps takes what the others leave of the pool, so it comes last.
    std::vector<std::size_t> order(stretches.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const auto widest = std::max_element(stretches.begin(), stretches.end(), [](const Stretch& x, const Stretch& y) {
        return x.free.size() < y.free.size();
    });
    if (widest != stretches.end())
        std::rotate(order.begin() + (widest - stretches.begin()), order.begin() + (widest - stretches.begin()) + 1,
                    order.end());

    for (std::size_t o = 0; o < order.size(); ++o) {
        const Stretch& s = stretches[order[o]];
        const bool last = o + 1 == order.size();
        // Steps of each size for this stretch: near its share of the pool (all of it for the last),
        // chosen size by size so that the later sizes can still make up the deficit exactly.
        std::vector<std::pair<int, int>> sizes;  // units, left
        for (const auto& [units, left] : pool)
            if (std::any_of(s.free.begin(), s.free.end(), [&, u = units](int j) { return allowed(u, j); }))
                sizes.push_back({units, left});
        const long D = std::max(0L, s.deficit);
        std::vector<std::vector<char>> reach(sizes.size() + 1, std::vector<char>(std::size_t(D + 1), 0));
        reach[sizes.size()][0] = 1;
        for (std::size_t i = sizes.size(); i-- > 0;) {
            const long e = sizes[i].first - regular_;
            for (long v = 0; v <= D; ++v)
                for (long k = 0; k <= sizes[i].second && k * e <= v && !reach[i][std::size_t(v)]; ++k)
                    reach[i][std::size_t(v)] = reach[i + 1][std::size_t(v - k * e)];
        }
        std::vector<int> pieces;
        long sum = 0;
        const bool exact = reach[0][std::size_t(D)];
        long v = D;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const long e = sizes[i].first - regular_;
            const long share = last || free_total == 0
                                   ? sizes[i].second
                                   : long(std::floor(double(sizes[i].second) * double(s.free.size()) /
                                                         double(free_total) +
                                                     0.5));
            // Exactly where the pool can make up the deficit; else as much of the share as fits.
            long best = exact ? -1 : std::min(share, v / e);
            if (exact)
                for (long k = 0; k <= sizes[i].second && k * e <= v; ++k)
                    if (reach[i + 1][std::size_t(v - k * e)] && (best < 0 || std::labs(k - share) < std::labs(best - share)))
                        best = k;
            v -= best * e;
            sum += best * e;
            pool[sizes[i].first] -= int(best);
            pieces.insert(pieces.end(), std::size_t(best), sizes[i].first);
        }
        // Where the pool cannot make up the deficit, steps of two units and one above the regular.
        const bool two_allowed =
            std::any_of(s.free.begin(), s.free.end(), [&](int j) { return allowed(regular_ + 2, j); });
        for (; two_allowed && sum + 2 <= s.deficit; sum += 2)
            pieces.push_back(regular_ + 2);
        for (; sum < s.deficit; ++sum)
            pieces.push_back(regular_ + 1);
        // Spread the pieces evenly over the free steps, in an order set by the hash.
        for (std::size_t i = pieces.size(); i > 1; --i)
            std::swap(pieces[i - 1],
                      pieces[std::size_t(unit_hash(ion_, level_, (std::uint64_t(s.from) << 20) + i) * double(i))]);
        // (a piece that may not stand at its place takes the nearest free step where it may).
        const std::size_t P = std::min(pieces.size(), s.free.size());
        std::vector<char> taken(s.free.size(), 0);
        for (std::size_t i = 0; i < P; ++i) {
            const long at = long((2 * i + 1) * s.free.size() / (2 * P));
            for (long d = 0; d < 2 * long(s.free.size()); ++d) {
                const long c = d % 2 ? at - (d + 1) / 2 : at + d / 2;
                const long place = c < 0 || c >= long(s.free.size()) ? -1 : c;
                if (place >= 0 && !taken[std::size_t(place)] && allowed(pieces[i], s.free[std::size_t(place)])) {
                    taken[std::size_t(place)] = 1;
                    fixed[std::size_t(s.free[std::size_t(place)])] = pieces[i];
                    break;
                }
            }
        }
        free_total -= int(s.free.size());
    }
    std::vector<long> m(std::size_t(N), 0);
    for (int j = 1; j < N; ++j) {
        const int f = fixed[std::size_t(j - 1)];
        m[std::size_t(j)] = m[std::size_t(j - 1)] + (f > 0 ? f : regular_);
    }
    return m;
}

inline BivariateTable LatticeTable::build() const
{
    const int N = columns_;
    const double origin = std::isnan(origin_) ? fitted_origin() : origin_;

    // Columns of the stated pairs that the lattice places: wide steps first, then the other pairs.
    std::vector<Anchor> anchors = anchors_;
    std::vector<int> fixed = fixed_;
    std::map<int, int> counts = counts_;
    if (wider_ > 0) {
        long extra = long(std::nearbyint((anchors_[1].nu - origin) / unit_)) - long(regular_) * (N - 1);
        long wider = wider_ - long(wide_.size());
        for (int f : fixed)
            if (f > 0) {
                extra -= f - regular_;
                --wider;
            }
        for (const Wide& w : wide_)
            extra -= long(w.units) - regular_;
        for (const auto& [units, total] : counts_) {  // sizes counted by statement or choice
            const long free = total - long(std::count(fixed.begin(), fixed.end(), units));
            extra -= free * (units - regular_);
            wider -= free;
        }
        // Steps of one and two units more than the regular; where that cannot give the units (or steps
        // of one more are ruled out), steps of two, three and four.
        long one = 2 * wider - extra, two = extra - wider, three = 0, four = 0;
        const bool no_one = counts_.count(regular_ + 1) > 0;
        if (one < 0 || no_one) {
            const long r = extra - 2 * wider;
            three = r % 2;
            four = (r - three) / 2;
            two = wider - three - four;
            one = 0;
        }
        // At least two steps of an odd number of units more, so that every stretch can be made up.
        if (one + three < 2) {
            if (!no_one && two >= 2) {
                ++one;
                ++three;
                two -= 2;
            } else if (two >= 1 && four >= 1) {
                three += 2;
                --two;
                --four;
            }
        }
        if (one >= 0 && two >= 0 && three >= 0 && four >= 0)
            for (const auto& [units, n] : {std::pair{1, one}, {2, two}, {3, three}, {4, four}}) {
                const auto stated = counts_.find(regular_ + units);
                counts[regular_ + units] =
                    int(n) + (stated != counts_.end() ? stated->second
                                                       : int(std::count(fixed.begin(), fixed.end(), regular_ + units)));
            }
    }
    std::vector<long> m = units_at(anchors, fixed, origin, counts);
    for (const Wide& w : wide_) {
        const long j = nearest(m, long(std::nearbyint((w.from - origin) / unit_)));
        fixed[std::size_t(j)] = int(w.units);
        anchors.push_back({int(j), w.from, unknown, false});
        anchors.push_back({int(j) + 1, w.to, unknown, false});
    }
    m = units_at(anchors, fixed, origin, counts);
    for (const Floating& f : floating_) {
        const long j = nearest(m, long(std::nearbyint((f.nu - origin) / unit_)));
        anchors.push_back({int(j), f.nu, f.sigma, f.spike});
    }
    m = units_at(anchors, fixed, origin, counts);

    // Frequencies: the rounded lattice, stated values exactly.
    BivariateTable table(2, N);
    for (int j = 0; j < N; ++j)
        table(0, j) = korvane::detail::round_significant(origin + double(m[std::size_t(j)]) * unit_, nu_digits_);
    std::vector<double> sigma(std::size_t(N), unknown);
    std::vector<char> stated(std::size_t(N), 0), spike(std::size_t(N), 0);
    for (const Anchor& a : anchors) {
        if (!std::isnan(a.nu))
            table(0, a.column) = a.nu;
        if (!std::isnan(a.sigma)) {
            sigma[std::size_t(a.column)] = a.sigma;
            stated[std::size_t(a.column)] = 1;
            spike[std::size_t(a.column)] = a.spike;
        }
    }

    // Cross sections: the background between the stated values that are not spikes.
    std::vector<int> known;
    for (int j = 0; j < N; ++j)
        if (stated[std::size_t(j)] && !spike[std::size_t(j)])
            known.push_back(j);
    std::vector<double> model(std::size_t(N), unknown);
    for (int j = 0; j < N; ++j) {
        const auto up = std::lower_bound(known.begin(), known.end(), j);
        if (up == known.end())
            model[std::size_t(j)] = sigma[std::size_t(known.back())];
        else if (*up == j || up == known.begin())
            model[std::size_t(j)] = sigma[std::size_t(*up)];
        else {
            const int l = *(up - 1), r = *up;
            const double from = std::log(sigma[std::size_t(l)]), to = std::log(sigma[std::size_t(r)]);
            model[std::size_t(j)] = std::exp(from + (to - from) * double(j - l) / double(r - l));
        }
    }
    std::vector<char> calm(std::size_t(N), 0);
    for (const Run& r : smooth_)
        for (int j = r.from; j <= r.to && j < N; ++j)
            calm[std::size_t(j)] = 1;
    const double hi = std::isnan(largest_) ? std::numeric_limits<double>::infinity() : largest_;
    const double lo = std::isnan(smallest_) ? 0.0 : smallest_;
    for (int j = 0; j < N; ++j) {
        if (stated[std::size_t(j)]) {
            table(1, j) = sigma[std::size_t(j)];
            continue;
        }
        double v = model[std::size_t(j)];
        if (!calm[std::size_t(j)])
            v *= std::exp(0.1 * (unit_hash(ion_, level_, std::uint64_t(j)) - 0.5));
        v = korvane::detail::round_significant(v, sigma_digits_);
        if (v >= hi)
            v = korvane::detail::round_significant(hi - lattice_model::last_digit(hi, sigma_digits_), sigma_digits_);
        if (v <= lo)
            v = korvane::detail::round_significant(lo + lattice_model::last_digit(lo, sigma_digits_), sigma_digits_);
        const auto [r_lo, r_hi] = range_at(j, lo, hi);
        if (v >= r_hi)
            v = korvane::detail::round_significant(r_hi - lattice_model::last_digit(r_hi, sigma_digits_), sigma_digits_);
        if (v <= r_lo)
            v = korvane::detail::round_significant(r_lo + lattice_model::last_digit(r_lo, sigma_digits_), sigma_digits_);
        table(1, j) = v;
    }
    for (const Range& h : holds_) {
        int best = -1;
        double distance = std::numeric_limits<double>::infinity();
        for (int j = std::max(0, h.from); j <= std::min(N - 1, h.to); ++j) {
            const auto [r_lo, r_hi] = range_at(j, 0.0, std::numeric_limits<double>::infinity());
            if (stated[std::size_t(j)] || h.lo < r_lo || h.lo > r_hi)
                continue;
            const double d = std::fabs(std::log(table(1, j) / h.lo));
            if (d < distance) {
                distance = d;
                best = j;
            }
        }
        if (best >= 0) {
            table(1, best) = h.lo;
            stated[std::size_t(best)] = 1;
        }
    }
    if (smallest_within_ > 0) {  // modelled values further on that fall below it are mirrored above it
        double least = table(1, 0);
        for (int j = 1; j < smallest_within_; ++j)
            least = std::min(least, table(1, j));
        for (int j = smallest_within_; j < N; ++j)
            if (!stated[std::size_t(j)] && table(1, j) <= least)
                table(1, j) = korvane::detail::round_significant(
                    std::max(least * least / table(1, j), least + lattice_model::last_digit(least, sigma_digits_)),
                    sigma_digits_);
    }
    if (!equal_neighbours_)
        for (int j = 1; j < N; ++j) {
            if (stated[std::size_t(j)])
                continue;
            const double left = table(1, j - 1);
            const double right = j + 1 < N ? table(1, j + 1) : -1.0;
            double v = table(1, j);
            // The nearest value of the stated digits, up or down, that differs from both neighbours
            // and stays inside the extremes.
            const double d = lattice_model::last_digit(v, sigma_digits_);
            for (int n = 1; (v == left || v == right) && n <= 8; ++n) {
                const double candidate = korvane::detail::round_significant(table(1, j) + (n + 1) / 2 * (n % 2 ? d : -d),
                                                                     sigma_digits_);
                const auto [r_lo, r_hi] = range_at(j, lo, hi);
                if (candidate < r_hi && candidate > r_lo && candidate != left && candidate != right)
                    v = candidate;
            }
            table(1, j) = v;
        }
    return table;
}

// Entry `level` receives the table.
inline void place(std::vector<BivariateTable>& sigma_vs_nu_K, int level, const LatticeTable& description)
{
    sigma_vs_nu_K[std::size_t(level)] = description.build();
}

}  // namespace korvane::element::detail
