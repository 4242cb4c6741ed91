#pragma once
// The stated distribution of a row of cross sections: how many values of a stretch of columns lie
// above or below a threshold, and the medians of stretches. The modelled values meet them in three
// steps. First, stretch by stretch from the widest, a monotone map in the logarithm through knots set
// by the stretch's counts moves its modelled values as a body: their order, and so the course's shape,
// stays. Then values nearest each threshold still missed are mirrored across it, one at a time. Last
// the middle values of each median take it exactly.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

namespace korvane::element::detail {

// `count` values of columns `from` to `to` (or with `at_least` that many or more) pass `threshold`: lie
// above it (or below it), or with `inclusive` also at it.
struct StatedCount {
    int from, to;
    double threshold;
    bool above, inclusive;
    int count;
    bool at_least = false;

    bool passes(double v) const
    {
        return above ? (inclusive ? v >= threshold : v > threshold) : (inclusive ? v <= threshold : v < threshold);
    }
    // How far `passing` values are from the count.
    int miss(int passing) const { return at_least ? std::max(0, count - passing) : std::abs(passing - count); }
};

// The median of columns `from` to `to` (numpy's: the mean of the two middle values of an even count),
// and the two middle values where they are stated.
struct StatedMedian {
    int from, to;
    double median;
    double lower = std::numeric_limits<double>::quiet_NaN(), upper = std::numeric_limits<double>::quiet_NaN();

    bool middle_stated() const { return !std::isnan(lower); }
};

// What the distribution may do with a row: which values move, within which bounds, on which digits.
template <class Bounds, class Round, class Unit, class Spread>
struct DistributionRow {
    std::vector<double>& v;             // every column's value, copies and zeros included
    std::vector<char>& movable;         // the modelled values that may move (no copy takes them)
    Bounds bounds;                      // (l, h): a value of column c stays strictly inside
    Round round;                        // to the stored digits
    Unit unit;                          // one unit of the last stored digit
    Spread spread;                      // a number in [0, 1) fixed by the column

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

    // The body of the modelled values of columns `from` to `to` mapped through knots, one per count
    // over just that stretch.
    void reshape(const std::vector<StatedCount>& counts, int from, int to)
    {
        std::vector<double> x;  // the logarithms of the movable values, ascending
        for (int c = from; c <= to; ++c)
            if (movable[std::size_t(c)] && v[std::size_t(c)] > 0.0)
                x.push_back(std::log(v[std::size_t(c)]));
        if (x.size() < 2)
            return;
        std::sort(x.begin(), x.end());
        const int n = int(x.size());
        std::vector<std::pair<double, double>> knots;  // (from, to) in the logarithm
        for (const StatedCount& s : counts) {
            if (s.from != from || s.to != to || s.at_least)
                continue;
            int others = 0;  // the fixed values that pass
            for (int c = from; c <= to; ++c)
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
        for (int c = from; c <= to; ++c) {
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
    // up to a factor 3, and a little more (0.2 to 2 %, fixed by the column, so that values moved
    // together do not pile up), but short of any other threshold over the column.
    double across(const StatedCount& s, int c, double x, const std::vector<StatedCount>& counts) const
    {
        const double t = s.threshold;
        const bool up = x < t;
        const double beyond = std::min(std::fabs(std::log(x / t)), std::log(3.0)) + 0.002 * std::pow(10.0, spread(c));
        double y = t * std::exp(up ? beyond : -beyond), limit = up ? std::numeric_limits<double>::infinity() : 0.0;
        for (const StatedCount& o : counts)
            if (o.from <= c && c <= o.to && (up ? o.threshold > t && o.threshold < limit
                                                 : o.threshold < t && o.threshold > limit))
                limit = o.threshold;
        if (up ? y >= limit : y <= limit)
            y = t * std::pow(limit / t, 0.2 + 0.6 * spread(c));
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
        std::vector<int> now(counts.size());  // each count as it stands
        std::vector<std::vector<std::size_t>> over(v.size());  // the counts over each column, narrow first
        for (std::size_t k = 0; k < counts.size(); ++k) {
            now[k] = count(counts[k]);
            for (int c = counts[k].from; c <= counts[k].to; ++c)
                over[std::size_t(c)].push_back(k);
        }
        // The change of count k over column c when it moves from x to y.
        const auto change = [&](std::size_t k, double x, double y) {
            return int(counts[k].passes(y)) - int(counts[k].passes(x));
        };
        std::vector<int> moves(v.size(), 0);  // a value moved back and forth would drift onto a threshold
        for (bool moved = true; moved;) {
            moved = false;
            for (std::size_t k = 0; k < counts.size(); ++k) {
                const StatedCount& s = counts[k];
                if (s.miss(now[k]) == 0)
                    continue;
                const bool into = now[k] < s.count;  // values must come to pass, or stop passing
                const auto harmless = [&](int c, double x, double y) {
                    for (std::size_t o : over[std::size_t(c)]) {
                        if (counts[o].to - counts[o].from > s.to - s.from)
                            break;
                        if (o != k && counts[o].miss(now[o] + change(o, x, y)) > counts[o].miss(now[o]))
                            return false;
                    }
                    return true;
                };
                int best = -1;
                double best_distance = std::numeric_limits<double>::infinity(), best_value = 0.0;
                for (int c = s.from; c <= s.to; ++c) {
                    const double x = v[std::size_t(c)];
                    if (!movable[std::size_t(c)] || x <= 0.0 || s.passes(x) == into || moves[std::size_t(c)] >= 6)
                        continue;
                    const double distance = std::fabs(std::log(x / s.threshold));
                    if (distance >= best_distance)
                        continue;
                    const double y = admissible(c, across(s, c, x, counts));
                    if (std::isnan(y) || s.passes(y) != into || !harmless(c, x, y))
                        continue;
                    best = c;
                    best_distance = distance;
                    best_value = y;
                }
                if (best >= 0) {
                    for (std::size_t o : over[std::size_t(best)])
                        now[o] += change(o, v[std::size_t(best)], best_value);
                    v[std::size_t(best)] = best_value;
                    ++moves[std::size_t(best)];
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
            put(under, odd ? m : s.middle_stated() ? s.lower : round(m - step));
            if (!odd)
                put(over, s.middle_stated() ? s.upper : round(m + step));
        }
    }
};

// The counts a median implies: half its stretch above it (all but the middle value of an odd count),
// and the middle value or values within a thousandth of it (or of the stated ones), so that putting
// them in place moves them across no other threshold.
inline void add_median_counts(const StatedMedian& s, std::vector<StatedCount>& counts)
{
    const int n = s.to - s.from + 1;
    const double lower = s.middle_stated() ? s.lower : s.median, upper = s.middle_stated() ? s.upper : s.median;
    counts.push_back({s.from, s.to, s.median, true, false, n / 2});
    counts.push_back({s.from, s.to, lower * (1.0 - 1e-3), false, false, (n - 1) / 2});
    if (n % 2 == 0)
        counts.push_back({s.from, s.to, upper * (1.0 + 1e-3), true, false, n / 2 - 1});
}

// Meets `counts` (the medians' implied ones among them) and `medians` with the movable values of v.
template <class Bounds, class Round, class Unit, class Spread>
void meet_distribution(std::vector<double>& v, std::vector<char>& movable, const std::vector<StatedCount>& counts,
                       const std::vector<StatedMedian>& medians, Bounds bounds, Round round, Unit unit, Spread spread)
{
    DistributionRow<Bounds, Round, Unit, Spread> row{v, movable, bounds, round, unit, spread};
    // The widest stretches first: a narrower one then reshapes its part of the wider one's body.
    std::vector<std::pair<int, int>> stretches;
    for (const StatedCount& s : counts)
        if (s.to > s.from && !s.at_least)
            stretches.push_back({s.from, s.to});
    std::sort(stretches.begin(), stretches.end(), [](const auto& a, const auto& b) {
        return a.second - a.first != b.second - b.first ? a.second - a.first > b.second - b.first : a < b;
    });
    stretches.erase(std::unique(stretches.begin(), stretches.end()), stretches.end());
    for (const auto& [from, to] : stretches)
        row.reshape(counts, from, to);
    row.mirror(counts);
    row.centre(medians);
}

}  // namespace korvane::element::detail
