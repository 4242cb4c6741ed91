#pragma once
// The stated distribution of a row of cross sections: how many values of a stretch of columns lie
// above or below a threshold, and the medians of stretches. The modelled values meet them in two
// steps. First one monotone map in the logarithm, through knots set by the whole-row counts, moves
// the modelled values as a body: their order, and so the course's shape, stays. Then values nearest
// each threshold are mirrored across it, one at a time, while that lessens the total miss of all counts.
// Last the middle values of each median take it exactly.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

namespace korvane::element::detail {

// `count` values of columns `from` to `to` pass `threshold`: lie above it (or below it), or with
// `inclusive` also at it.
struct StatedCount {
    int from, to;
    double threshold;
    bool above, inclusive;
    int count;

    bool passes(double v) const
    {
        return above ? (inclusive ? v >= threshold : v > threshold) : (inclusive ? v <= threshold : v < threshold);
    }
    bool whole_row(int columns) const { return from == 0 && to == columns - 1; }
};

// The median of columns `from` to `to` (numpy's: the mean of the two middle values of an even count).
struct StatedMedian {
    int from, to;
    double median;
};

// What the distribution may do with a row: which values move, within which bounds, on which digits.
template <class Bounds, class Round, class Unit>
struct DistributionRow {
    std::vector<double>& v;             // every column's value, copies and zeros included
    std::vector<char>& movable;         // the modelled values that may move (no copy takes them)
    Bounds bounds;                      // (l, h): a value of column c stays strictly inside
    Round round;                        // to the stored digits
    Unit unit;                          // one unit of the last stored digit

    int N() const { return int(v.size()); }

    int count(const StatedCount& s) const
    {
        int passing = 0;
        for (int c = s.from; c <= s.to; ++c)
            passing += s.passes(v[std::size_t(c)]);
        return passing;
    }
    // The stored value nearest x that stays strictly inside column c's bounds, or NaN.
    double admissible(int c, double x) const
    {
        const auto [l, h] = bounds(c);
        double r = round(x);
        if (r >= h)
            r = round(h - unit(h));
        if (r <= l)
            r = round(l + unit(l));
        return r > l && r < h ? r : std::numeric_limits<double>::quiet_NaN();
    }

    // The body of the modelled values mapped through knots, one per whole-row count.
    void reshape(const std::vector<StatedCount>& counts)
    {
        std::vector<double> x;  // the logarithms of the movable values, ascending
        for (int c = 0; c < N(); ++c)
            if (movable[std::size_t(c)] && v[std::size_t(c)] > 0.0)
                x.push_back(std::log(v[std::size_t(c)]));
        if (x.size() < 2)
            return;
        std::sort(x.begin(), x.end());
        const int n = int(x.size());
        std::vector<std::pair<double, double>> knots;  // (from, to) in the logarithm
        for (const StatedCount& s : counts) {
            if (!s.whole_row(N()))
                continue;
            int others = 0;  // the fixed values that pass
            for (int c = 0; c < N(); ++c)
                others += !(movable[std::size_t(c)] && v[std::size_t(c)] > 0.0) && s.passes(v[std::size_t(c)]);
            const int passing = std::clamp(s.count - others, 0, n);
            const int under = s.above ? n - passing : passing;  // the movable values under the threshold
            if (under <= 0 || under >= n)
                continue;
            knots.push_back({0.5 * (x[std::size_t(under - 1)] + x[std::size_t(under)]), std::log(s.threshold)});
        }
        if (knots.empty())
            return;
        std::sort(knots.begin(), knots.end());
        std::vector<std::pair<double, double>> map;
        for (const auto& k : knots)  // a knot that would fold the map back is left to the mirroring
            if (map.empty() || (k.first > map.back().first && k.second > map.back().second))
                map.push_back(k);
        // Beyond the outer knots the ends stay where they are, unless a knot has passed them; then the
        // values beyond it shift with it.
        const auto& first = map.front();
        const auto& last = map.back();
        const double bottom = first.second > x.front() ? x.front() : x.front() + first.second - first.first;
        const double top = last.second < x.back() ? x.back() : x.back() + last.second - last.first;
        map.insert(map.begin(), {x.front(), bottom});
        map.push_back({x.back(), top});
        for (int c = 0; c < N(); ++c) {
            double& value = v[std::size_t(c)];
            if (!movable[std::size_t(c)] || value <= 0.0)
                continue;
            const double y = std::log(value);
            std::size_t k = 1;
            while (k + 1 < map.size() && map[k].first < y)
                ++k;
            const auto& [x0, y0] = map[k - 1];
            const auto& [x1, y1] = map[k];
            const double mapped = x1 > x0 ? y0 + (y - x0) * (y1 - y0) / (x1 - x0) : y1;
            const auto [l, h] = bounds(c);
            double r = std::exp(mapped);
            if (r <= l)  // mirrored back inside a bound rather than piled on it
                r = l * l / r;
            if (r >= h)
                r = h * h / r;
            const double a = admissible(c, r);
            if (!std::isnan(a))
                value = a;
        }
    }

    // Where a value x of column c goes to cross the threshold of s: as far beyond it as it stood off,
    // at least eight units of the last digit, and short of any other threshold over the column.
    double across(const StatedCount& s, int c, double x, const std::vector<StatedCount>& counts) const
    {
        const double t = s.threshold, margin = 8.0 * unit(t);
        const bool up = x < t;
        double y = std::max(t * t / x, t + margin), limit = std::numeric_limits<double>::infinity();
        if (!up) {
            y = std::min(t * t / x, t - margin);
            limit = 0.0;
        }
        for (const StatedCount& o : counts)
            if (o.from <= c && c <= o.to && (up ? o.threshold > t && o.threshold < limit
                                                 : o.threshold < t && o.threshold > limit))
                limit = o.threshold;
        if (up ? y >= limit : y <= limit)
            y = std::sqrt(t * limit);
        return y;
    }

    // Values nearest a missed threshold mirrored across it. Narrow stretches come first: a move must
    // lessen its own count's miss and worsen no count over a stretch as narrow or narrower, so the
    // wider counts are met by the columns the narrower ones leave free.
    void mirror(std::vector<StatedCount> counts)
    {
        std::stable_sort(counts.begin(), counts.end(), [](const StatedCount& a, const StatedCount& b) {
            return a.to - a.from < b.to - b.from;
        });
        const auto miss = [&](const StatedCount& s) { return std::abs(count(s) - s.count); };
        for (bool moved = true; moved;) {
            moved = false;
            for (const StatedCount& s : counts) {
                const int short_of = s.count - count(s);
                if (short_of == 0)
                    continue;
                const bool into = short_of > 0;  // values must come to pass, or stop passing
                const auto harmless = [&](int c, double x, double y) {
                    for (const StatedCount& o : counts) {
                        if (o.to - o.from > s.to - s.from)
                            break;
                        if (&o == &s || c < o.from || c > o.to || o.passes(x) == o.passes(y))
                            continue;
                        const int before = miss(o);
                        v[std::size_t(c)] = y;
                        const int after = miss(o);
                        v[std::size_t(c)] = x;
                        if (after > before)
                            return false;
                    }
                    return true;
                };
                int best = -1;
                double best_distance = std::numeric_limits<double>::infinity(), best_value = 0.0;
                for (int c = s.from; c <= s.to; ++c) {
                    const double x = v[std::size_t(c)];
                    if (!movable[std::size_t(c)] || x <= 0.0 || s.passes(x) == into)
                        continue;
                    const double distance = std::fabs(std::log(x / s.threshold));
                    if (distance >= best_distance)
                        continue;
                    double y = admissible(c, across(s, c, x, counts));
                    if (std::isnan(y) || s.passes(y) != into || !harmless(c, x, y))
                        continue;
                    best = c;
                    best_distance = distance;
                    best_value = y;
                }
                if (best >= 0) {
                    v[std::size_t(best)] = best_value;
                    moved = true;
                }
            }
        }
    }

    // The middle value (or the two middle values) of each stretch takes the median exactly: the
    // largest movable value at or under it becomes the median (an odd count) or one unit of its last
    // digit under it, the smallest above it one unit over it (half a unit where the median has a digit
    // more). With half the stretch above the median, those two are the middle.
    void centre(const std::vector<StatedMedian>& medians)
    {
        for (const StatedMedian& s : medians) {
            const double m = s.median;
            int under = -1, over = -1;
            for (int c = s.from; c <= s.to; ++c) {
                const double x = v[std::size_t(c)];
                if (!movable[std::size_t(c)])
                    continue;
                if (x <= m && (under < 0 || x > v[std::size_t(under)]))
                    under = c;
                if (x > m && (over < 0 || x < v[std::size_t(over)]))
                    over = c;
            }
            const bool odd = (s.to - s.from) % 2 == 0;
            const double step = round(m) == m ? unit(m) : 0.5 * unit(m);
            const auto put = [&](int c, double x) {
                if (c >= 0 && !std::isnan(admissible(c, x)) && admissible(c, x) == x) {
                    v[std::size_t(c)] = x;
                    movable[std::size_t(c)] = 0;  // the middle stays where it is put
                }
            };
            put(under, odd ? m : round(m - step));
            if (!odd)
                put(over, round(m + step));
        }
    }
};

// The counts a median implies: half its stretch above it (all but the middle value of an odd count),
// and the middle value or values within a thousandth of it, so that putting them on it exactly moves
// them across no other threshold.
inline void add_median_counts(const StatedMedian& s, std::vector<StatedCount>& counts)
{
    const int n = s.to - s.from + 1;
    counts.push_back({s.from, s.to, s.median, true, false, n / 2});
    counts.push_back({s.from, s.to, s.median * (1.0 - 1e-3), false, false, (n - 1) / 2});
    if (n % 2 == 0)
        counts.push_back({s.from, s.to, s.median * (1.0 + 1e-3), true, false, n / 2 - 1});
}

template <class Bounds, class Round, class Unit>
void meet_distribution(std::vector<double>& v, std::vector<char>& movable, std::vector<StatedCount> counts,
                       const std::vector<StatedMedian>& medians, Bounds bounds, Round round, Unit unit)
{
    if (counts.empty() && medians.empty())
        return;
    for (const StatedMedian& s : medians)
        add_median_counts(s, counts);
    DistributionRow<Bounds, Round, Unit> row{v, movable, bounds, round, unit};
    row.reshape(counts);
    row.mirror(counts);
    row.centre(medians);
}

}  // namespace korvane::element::detail
