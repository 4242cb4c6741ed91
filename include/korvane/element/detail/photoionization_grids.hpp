#pragma once
// The grid rules of the photoionization tables: how the frequencies of the columns that the data set
// does not state follow from those it does. Log-linear in the column (the default), linear in the
// accumulated photon energy of a mesh of fixed steps, or whole numbers of units of a frequency lattice
// whose longer steps are allocated over the free columns. The filling rule serves the cross sections too.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "korvane/detail/decimal.hpp"
#include "korvane/detail/hash.hpp"

namespace korvane::element::detail {

// A value that the data set does not state, left to the model.
inline constexpr double unknown = std::numeric_limits<double>::quiet_NaN();

// Fills the unknown entries of `values` at the positions `at` (in order): linearly in `x` between the
// known entries on either side (in the logarithm of the values with `logarithmic`), level beyond the
// outermost ones. Without `x` the position in `at` is the abscissa.
inline void fill_between(std::vector<double>& values, const std::vector<int>& at, bool logarithmic,
                         const std::vector<double>* x = nullptr)
{
    const auto f = [&](double v) { return logarithmic ? std::log(v) : v; };
    const auto abscissa = [&](int p) { return x ? (*x)[std::size_t(at[std::size_t(p)])] : double(p); };
    int known = -1;
    for (int p = 0; p < int(at.size()); ++p) {
        const double v = values[std::size_t(at[std::size_t(p)])];
        if (std::isnan(v))
            continue;
        for (int q = known + 1; q < p; ++q) {
            double& w = values[std::size_t(at[std::size_t(q)])];
            if (known < 0) {
                w = v;
                continue;
            }
            const double from = f(values[std::size_t(at[std::size_t(known)])]);
            const double g = from + (f(v) - from) * (abscissa(q) - abscissa(known)) / (abscissa(p) - abscissa(known));
            w = logarithmic ? std::exp(g) : g;
        }
        known = p;
    }
    for (int q = known + 1; known >= 0 && q < int(at.size()); ++q)
        values[std::size_t(at[std::size_t(q)])] = values[std::size_t(at[std::size_t(known)])];
}

// Whether some straight line in `x` comes within half a unit of the last digit of every value of
// `grid` (their distances taken from `exact`, itself such a line). At slope b the room left for the
// line's height is concave in b, so a ternary search over b finds its largest.
inline bool on_some_line(const std::vector<double>& grid, const std::vector<double>& exact,
                         const std::vector<double>& x, int digits)
{
    const std::size_t N = grid.size();
    std::vector<double> off(N), half(N);
    double reach = 0.0;
    for (std::size_t i = 0; i < N; ++i) {
        off[i] = grid[i] - exact[i];
        half[i] = 0.5 * korvane::detail::last_digit_unit(grid[i], digits);
        reach = std::max(reach, std::fabs(off[i]) + half[i]);
    }
    const auto room = [&](double b) {
        double low = -std::numeric_limits<double>::infinity(), high = -low;
        for (std::size_t i = 0; i < N; ++i) {
            low = std::max(low, off[i] - half[i] - b * (x[i] - x[0]));
            high = std::min(high, off[i] + half[i] - b * (x[i] - x[0]));
        }
        return high - low;
    };
    // Within reach of the row at both ends, a line's slope is at most 2 reach / span.
    double lo = -2.0 * reach / (x.back() - x[0]), hi = -lo;
    for (int k = 0; k < 100; ++k) {
        const double b1 = lo + (hi - lo) / 3.0, b2 = hi - (hi - lo) / 3.0;
        if (room(b1) < room(b2))
            lo = b1;
        else
            hi = b2;
    }
    return room(0.5 * (lo + hi)) >= 0.0;
}

// One column, away from the stated ones, moves one unit of the last digit towards its exact point
// so that no straight line in `x` comes within half a unit of every stored value. Of the columns
// whose two steps, one unit apart as stored, only change places (so that every count of stored steps
// holds), the first that does so in the order of their rounding errors' nearness to 0.46 of a unit
// (the moved value 0.54 of a unit beyond its point).
inline void miss_every_line(std::vector<double>& grid, const std::vector<double>& exact, const std::vector<double>& x,
                            const std::vector<char>& stated, int digits)
{
    std::vector<std::pair<double, std::size_t>> candidates;  // (nearness, column)
    for (std::size_t i = 1; i + 1 < grid.size(); ++i) {
        if (stated[i - 1] || stated[i] || stated[i + 1])
            continue;
        const double u = korvane::detail::last_digit_unit(grid[i], digits), error = exact[i] - grid[i];
        const double moved = korvane::detail::round_significant(grid[i] + (error > 0.0 ? u : -u), digits);
        if (moved - grid[i - 1] == grid[i + 1] - grid[i] && grid[i + 1] - moved == grid[i] - grid[i - 1])
            candidates.push_back({std::fabs(std::fabs(error) / u - 0.46), i});
    }
    std::sort(candidates.begin(), candidates.end());
    for (const auto& [nearness, i] : candidates) {
        const double was = grid[i], u = korvane::detail::last_digit_unit(was, digits);
        grid[i] = korvane::detail::round_significant(was + (exact[i] > was ? u : -u), digits);
        if (!on_some_line(grid, exact, x, digits))
            return;
        grid[i] = was;
    }
}

// A uniform mesh: column j stands at the first frequency plus j steps (the line tilted as little as
// the stated frequencies need to be its rounding), rounded to the data set's digits, at `on_mesh`
// columns (stated ones included, 0: at all); the others hold the other neighbour of the exact point,
// one unit of the last digit off the rounding. Those are first the ends of steps
// over a change of the digit's place that would fall outside [across_low, across_high], then the
// columns whose exact point lies nearest half-way between two stored values, so that every stored
// value stays within one unit of its point; none stands next to a stated or another moved column.
// Where the largest distances of the columns from the straight line between the end columns are
// stated, below and above a frequency, a moved column stays within them (to their digits), and on
// each side the moved column nearest half-way that lies at the stated distance moves first.
struct UniformMesh {
    double step = unknown;
    int on_mesh = 0;
    bool no_line = false;  // no evenly spaced sequence, rounded, gives every stored value
    double across_low = 0.0, across_high = std::numeric_limits<double>::infinity();
    struct LineDistance {
        double most = std::numeric_limits<double>::infinity();  // s-1, as stated
        int digits = 0;
    };
    double line_split = unknown;  // s-1; without it, no distance from the line is stated
    LineDistance line_below, line_above;
    // From column `from` on, the frequencies of an earlier row, `count` of them one unit of the last
    // digit higher.
    struct Earlier {
        std::vector<double> values;
        int from = 0, count = 0;
    };
    Earlier earlier;

    // The mesh line's distances (s-1) from the progression at the first and the last column: none
    // where every stated frequency is the rounding of its point; otherwise the least tilt that makes
    // each of them lie within 0.49 of a unit of its point, so that the stated values are its rounding
    // too (none where no tilt does).
    std::pair<double, double> tilt(const std::vector<double>& nu, double first, int digits) const
    {
        const int N = int(nu.size());
        struct Bound {
            double t, low, high;  // (1 - t) d0 + t d1 must lie in [low, high]
        };
        std::vector<Bound> bounds;
        for (int j = 0; j < N; ++j)
            if (!std::isnan(nu[std::size_t(j)])) {
                const double off = nu[std::size_t(j)] - (first + double(j) * step);
                const double h = 0.49 * korvane::detail::last_digit_unit(nu[std::size_t(j)], digits);
                bounds.push_back({N > 1 ? double(j) / double(N - 1) : 0.0, off - h, off + h});
            }
        // The d1 nearest zero for a given d0, and whether one exists.
        const auto best_end = [&](double d0, double& d1) {
            double low = -std::numeric_limits<double>::infinity(), high = -low;
            for (const Bound& b : bounds) {
                const double lo = b.low - (1.0 - b.t) * d0, hi = b.high - (1.0 - b.t) * d0;
                if (b.t == 0.0) {
                    if (lo > 0.0 || hi < 0.0)
                        return false;
                    continue;
                }
                low = std::max(low, lo / b.t);
                high = std::min(high, hi / b.t);
            }
            if (low > high)
                return false;
            d1 = std::clamp(0.0, low, high);
            return true;
        };
        std::pair<double, double> best{0.0, 0.0};
        double d1 = 0.0, least = std::numeric_limits<double>::infinity();
        const double span = 0.5 * korvane::detail::last_digit_unit(first, digits);
        for (int k = 0; k <= 2000; ++k) {  // d0 = 0, then outward in both directions
            const double d0 = (k % 2 ? 1.0 : -1.0) * double((k + 1) / 2) * span / 1000.0;
            if (best_end(d0, d1) && std::max(std::fabs(d0), std::fabs(d1)) < least) {
                least = std::max(std::fabs(d0), std::fabs(d1));
                best = {d0, d1};
            }
        }
        return best;
    }

    // The earlier row's frequencies from column `from` on, one unit higher where the row's own points
    // stand highest above them (stated columns as stated, counted); they stay where they are.
    void on_earlier(std::vector<double>& grid, const std::vector<double>& exact, std::vector<char>& locked,
                    int digits) const
    {
        const std::size_t end = std::min(grid.size(), std::size_t(earlier.from) + earlier.values.size());
        std::vector<std::pair<double, std::size_t>> highest;  // (minus the height in units, column)
        int raised = 0;
        for (std::size_t j = std::size_t(earlier.from); j < end; ++j) {
            const double value = earlier.values[j - std::size_t(earlier.from)];
            if (locked[j])
                raised += grid[j] > value;
            else
                highest.push_back({-(exact[j] - value) / korvane::detail::last_digit_unit(value, digits), j});
        }
        std::sort(highest.begin(), highest.end());
        for (std::size_t k = 0; k < highest.size(); ++k) {
            const std::size_t j = highest[k].second;
            const double value = earlier.values[j - std::size_t(earlier.from)];
            grid[j] = int(k) < earlier.count - raised
                          ? korvane::detail::round_significant(value + korvane::detail::last_digit_unit(value, digits), digits)
                          : value;
            locked[j] = 1;
        }
    }

    // The frequencies of all columns given the stated ones (unknown where not stated).
    std::vector<double> frequencies(const std::vector<double>& nu, double first, int digits) const
    {
        const int N = int(nu.size());
        std::vector<double> exact(nu.size()), grid(nu.size()), other(nu.size());
        std::vector<char> locked(nu.size(), 0);
        const auto [d0, d1] = on_mesh > 0 ? std::pair{0.0, 0.0} : tilt(nu, first, digits);
        int on = 0;
        for (int j = 0; j < N; ++j) {
            const std::size_t i = std::size_t(j);
            const double t = N > 1 ? double(j) / double(N - 1) : 0.0;
            exact[i] = first + double(j) * step + (1.0 - t) * d0 + t * d1;
            const double rounded = korvane::detail::round_significant(exact[i], digits);
            const double unit = korvane::detail::last_digit_unit(rounded, digits);
            other[i] = korvane::detail::round_significant(rounded + (exact[i] > rounded ? unit : -unit), digits);
            grid[i] = std::isnan(nu[i]) ? rounded : nu[i];
            locked[i] = !std::isnan(nu[i]);
            on += grid[i] == rounded;
        }
        if (!earlier.values.empty())
            on_earlier(grid, exact, locked, digits);
        if (on_mesh <= 0) {  // a row with points counted on the mesh misses the line already
            if (no_line) {
                std::vector<double> column(nu.size());
                for (std::size_t i = 0; i < column.size(); ++i)
                    column[i] = double(i);
                miss_every_line(grid, exact, column, locked, digits);
            }
            return grid;
        }
        const auto free = [&](int j) {
            return j > 0 && j < N - 1 && !locked[std::size_t(j)] && !locked[std::size_t(j - 1)] &&
                   !locked[std::size_t(j + 1)];
        };
        const auto move = [&](int j) {
            grid[std::size_t(j)] = other[std::size_t(j)];
            locked[std::size_t(j)] = 1;
            --on;
        };
        const auto place = [&](double v) { return korvane::detail::last_digit_unit(v, digits); };
        // The moved value's distance from the line, to the digits of the distance stated on its side.
        const double line_step = (grid[std::size_t(N - 1)] - grid[0]) / double(N - 1);
        const auto side = [&](int j) {
            return other[std::size_t(j)] < line_split ? line_below : line_above;
        };
        const auto line_distance = [&](int j) {
            const double d = std::fabs(other[std::size_t(j)] - (grid[0] + double(j) * line_step));
            return std::isnan(line_split) ? 0.0 : korvane::detail::round_significant(d, side(j).digits);
        };
        const auto near_line = [&](int j) { return line_distance(j) <= side(j).most; };
        for (int j = 0; j + 1 < N && on > on_mesh; ++j) {
            const double d = grid[std::size_t(j + 1)] - grid[std::size_t(j)];
            if (place(grid[std::size_t(j)]) == place(grid[std::size_t(j + 1)]) || (d >= across_low && d <= across_high))
                continue;
            for (int end : {j, j + 1}) {
                const double moved = end == j ? grid[std::size_t(j + 1)] - other[std::size_t(j)]
                                              : other[std::size_t(j + 1)] - grid[std::size_t(j)];
                if (free(end) && near_line(end) && moved >= across_low && moved <= across_high) {
                    move(end);
                    break;
                }
            }
        }
        std::vector<int> order;
        std::vector<double> halfway(nu.size());  // how near half-way between two stored values
        for (int j = 1; j < N - 1; ++j) {
            const std::size_t i = std::size_t(j);
            order.push_back(j);
            halfway[i] = std::fabs(std::fabs(exact[i] - grid[i]) / place(grid[i]) - 0.5);
        }
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return halfway[std::size_t(a)] < halfway[std::size_t(b)]; });
        for (const bool below : {true, false}) {
            if (std::isnan(line_split))
                break;
            const auto reaches = [&](int j) {
                return (other[std::size_t(j)] < line_split) == below && line_distance(j) == side(j).most;
            };
            const auto first = std::find_if(order.begin(), order.end(), [&](int j) { return free(j) && reaches(j); });
            if (first != order.end() && on > on_mesh)
                move(*first);
        }
        for (std::size_t k = 0; k < order.size() && on > on_mesh; ++k)
            if (free(order[k]) && near_line(order[k]))
                move(order[k]);
        return grid;
    }
};

// A frequency lattice: every frequency is the origin plus a whole number of `unit`s, rounded to the
// data set's digits. Neighbouring columns are `regular` units apart but for longer steps: stated ones
// (where their places are known), steps counted by size, and the filler of one and two units more that
// the span of the row needs; they are spread over the free steps of each stretch between two stated
// frequencies, in an order set by the hash of the keys.
struct Lattice {
    double unit = 0.0;
    int regular = 0;
    double origin = unknown;  // without it, fitted to the stated frequencies
    int wider = 0;            // the row's longer steps in all (0: only those stated and counted)
    std::vector<int> fixed;   // units of each step: 0 free, -1 regular by statement
    std::map<int, int> counts;
    struct Wide {
        double from;
        int units;
        double to;
    };
    std::vector<Wide> wide;
    struct Exclusion {
        int units, from, to;
    };
    std::vector<Exclusion> without;
    struct Later {
        int step;   // from this step on,
        double nu;  // or (when not unknown) from the first step that starts at or above this frequency
        int count;  // so many longer steps
    };
    std::vector<Later> later_steps;
    // Stated counts of the stored differences (s-1 -> how often), and the largest stored difference:
    // the rounding to the data set's digits decides between the two stored forms of a step, so they
    // fix the origin within the last digit of the first frequency.
    std::map<double, int> stored;
    double widest = unknown;
    double fit_unit = unknown, within = unknown;  // every frequency within so many units of its sum
    // The steps of a row built before (its units, step by step): the first `agree` are repeated and
    // the next one differs. Past it the row takes its own steps (`differences` < 0), or repeats all of
    // their common length but `differences` steps, chosen so that its own counts still hold.
    struct Repeat {
        std::vector<int> units;
        int agree = 0, differences = -1;
        int moved = -1;  // so many longer steps stand away from the earlier row's (-1: not counted)
    };
    Repeat repeat;
    std::vector<long> through;  // lattice points (units above the origin) the row passes: a later row
                                // repeats its steps and states a frequency there
    bool no_line = false;       // no evenly spaced sequence of sums, rounded, gives every stored value
    // The units of an earlier row at each of its columns: the row's own stay within [least, greatest]
    // of them, column by column.
    struct Band {
        std::vector<long> sums;
        long least = 0, greatest = 0;
    };
    Band band;

    bool allowed(int units, int step) const
    {
        for (const Exclusion& x : without)
            if (x.units == units && x.from <= step && step <= x.to)
                return false;
        return true;
    }

    // The frequencies of all columns given the stated ones (unknown where not stated); the stated wide
    // steps add their two frequencies to `nu`.
    std::vector<double> frequencies(std::vector<double>& nu, int digits, std::uint64_t ion, std::uint64_t level) const;

  private:
    double fitted_origin(const std::vector<double>& nu, int digits) const;
    double origin_for_stored(const std::vector<double>& nu, const std::vector<long>& m, double o, int digits) const;
    std::map<int, int> filled_counts(const std::vector<double>& nu, double o) const;
    void moved_for_stored(const std::vector<double>& nu, const std::vector<int>& steps, std::vector<long>& m,
                          double o, int digits) const;
    std::vector<long> units_at(const std::vector<double>& nu, std::vector<int> fixed, double o,
                               const std::map<int, int>& counts, std::uint64_t ion, std::uint64_t level) const;
    void repeated(std::vector<int>& steps, const std::map<int, int>& sizes, const std::vector<double>& nu) const;
};

// The origin: the first frequency moved within its last digit so that the lattice meets as many stated
// frequencies as it can (ties keep the smallest shift).
inline double Lattice::fitted_origin(const std::vector<double>& nu, int digits) const
{
    const double first = nu.front();
    const double half = 0.5 * korvane::detail::last_digit_unit(first, digits);
    std::vector<double> stated;
    std::copy_if(nu.begin(), nu.end(), std::back_inserter(stated), [](double v) { return !std::isnan(v); });
    double best = first;
    int best_hits = -1;
    for (int i = 0; i <= 200; ++i) {
        const double o = first + (i % 2 ? 1.0 : -1.0) * double((i + 1) / 2) * half / 100.0;
        int hits = 0;
        for (double v : stated)
            hits += korvane::detail::round_significant(o + std::nearbyint((v - o) / unit) * unit, digits) == v;
        if (hits > best_hits) {
            best_hits = hits;
            best = o;
        }
    }
    return best;
}

// The origin, within the last digit of the first frequency, whose rounded lattice meets the most
// stated frequencies at their columns and then comes nearest the stated counts of stored differences,
// the largest one and the stated fit of the sums from the first frequency (ties keep the smallest
// shift from `o`). The rounding changes only where a column's lattice point crosses half a digit, so
// one origin between each two such crossings stands for all, and from one to the next only the
// crossing column and its two differences change.
inline double Lattice::origin_for_stored(const std::vector<double>& nu, const std::vector<long>& m, double o,
                                         int digits) const
{
    const double first = nu.front();
    const double half = 0.5 * korvane::detail::last_digit_unit(first, digits);
    const std::size_t N = nu.size();
    std::vector<double> digit(N);
    std::vector<std::pair<double, std::size_t>> cuts{{first - half, N}, {first + half, N}};  // (origin, column)
    for (std::size_t j = 0; j < N; ++j) {
        const double x = o + double(m[j]) * unit;
        digit[j] = korvane::detail::last_digit_unit(korvane::detail::round_significant(x, digits), digits);
        for (double n = std::ceil((first - half + double(m[j]) * unit) / digit[j] - 0.5);
             (n + 0.5) * digit[j] - double(m[j]) * unit < first + half; ++n)
            cuts.push_back({(n + 0.5) * digit[j] - double(m[j]) * unit, j});
    }
    std::sort(cuts.begin(), cuts.end());
    const std::vector<std::pair<double, int>> stated(stored.begin(), stored.end());
    std::vector<long> seen(stated.size());  // how often each stated difference is stored
    std::vector<double> grid(N);
    std::vector<char> hit(N);
    long hits = 0, off = 0;  // stated frequencies met; differences beyond the widest, sums beyond the fit
    // The terms of the difference into column j, added (sign 1) or taken away (sign -1).
    const auto count_difference = [&](std::size_t j, long sign) {
        const double d = grid[j] - grid[j - 1];
        for (std::size_t k = 0; k < stated.size(); ++k)
            seen[k] += sign * (d == stated[k].first);
        off += sign * ((!std::isnan(widest) && d > widest) +
                       (!std::isnan(within) && std::fabs((grid[j] - grid[0]) / fit_unit - double(m[j])) > within));
    };
    const auto place = [&](std::size_t j, double c) {
        const double point = std::nearbyint((c + double(m[j]) * unit) / digit[j]) * digit[j];
        if (!std::isnan(nu[j])) {
            hits += long(point == nu[j]) - hit[j];
            hit[j] = point == nu[j];
            grid[j] = nu[j];
            return;
        }
        if (point == grid[j])
            return;
        if (j > 0)
            count_difference(j, -1);
        if (j + 1 < N)
            count_difference(j + 1, -1);
        grid[j] = point;
        if (j > 0)
            count_difference(j, 1);
        if (j + 1 < N)
            count_difference(j + 1, 1);
    };
    double best = o;
    std::tuple<long, long, double> best_score{-1, 0, 0.0};
    bool started = false;
    std::vector<std::size_t> crossed;  // the columns whose rounding changed since the last origin tried
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        if (i > 0 && cuts[i].second < N)
            crossed.push_back(cuts[i].second);
        if (!(cuts[i + 1].first > cuts[i].first))
            continue;
        const double c = 0.5 * (cuts[i].first + cuts[i + 1].first);
        if (!started) {
            for (std::size_t j = 0; j < N; ++j) {
                grid[j] = std::nearbyint((c + double(m[j]) * unit) / digit[j]) * digit[j];
                hit[j] = !std::isnan(nu[j]) && grid[j] == nu[j];
                hits += hit[j];
                grid[j] = std::isnan(nu[j]) ? grid[j] : nu[j];
            }
            for (std::size_t j = 1; j < N; ++j)
                count_difference(j, 1);
            started = true;
        } else {
            for (std::size_t j : crossed)
                place(j, c);
        }
        crossed.clear();
        long misfit = off;
        for (std::size_t k = 0; k < stated.size(); ++k)
            misfit += std::labs(seen[k] - stated[k].second);
        const std::tuple<long, long, double> score{hits, -misfit, -std::fabs(c - o)};
        if (score > best_score) {
            best_score = score;
            best = c;
        }
    }
    return best;
}

// With the origin set, a modelled longer step changes places with a modelled regular one up to a dozen
// free steps away, again and again, each time where that brings the stored differences nearest the
// stated counts, the largest one and the fit of the sums (the first such place from below), until no
// exchange, alone or followed by a second, brings them nearer: the rounding decides between the two
// stored forms of a step by where the step stands. An exchange moves only the columns between the two
// places, never a stated one, and keeps every stated step, every excluded range and the number of
// longer steps from a stated place on.
inline void Lattice::moved_for_stored(const std::vector<double>& nu, const std::vector<int>& steps,
                                      std::vector<long>& m, double o, int digits) const
{
    const int N = int(nu.size());
    const auto value = [&](int j, long units) {
        return std::isnan(nu[std::size_t(j)]) ? korvane::detail::round_significant(o + double(units) * unit, digits)
                                              : nu[std::size_t(j)];
    };
    std::vector<double> grid(nu.size());
    for (int j = 0; j < N; ++j)
        grid[std::size_t(j)] = value(j, m[std::size_t(j)]);
    std::map<double, int> seen;
    for (int j = 1; j < N; ++j)
        ++seen[grid[std::size_t(j)] - grid[std::size_t(j - 1)]];
    // The misfit of one difference and of one column's sum, and that of the counts.
    const auto off = [&](double d) { return long(!std::isnan(widest) && d > widest); };
    const auto astray = [&](double v, long units) {
        return long(!std::isnan(within) && std::fabs((v - grid[0]) / fit_unit - double(units)) > within);
    };
    const auto count_misfit = [&](const std::map<double, int>& with) {
        long misfit = 0;
        for (const auto& [d, count] : stored) {
            const auto f = with.find(d);
            misfit += std::labs(long(f == with.end() ? 0 : f->second) - count);
        }
        return misfit;
    };
    const auto longer_from = [&](const Later& x, const std::vector<long>& units) {
        long n = 0;
        for (int j = 0; j + 1 < N; ++j)
            n += units[std::size_t(j + 1)] - units[std::size_t(j)] > regular &&
                 (std::isnan(x.nu) ? j >= x.step : o + double(units[std::size_t(j)]) * unit >= x.nu);
        return n;
    };
    const auto step = [&](int j) { return int(m[std::size_t(j + 1)] - m[std::size_t(j)]); };
    long misfit = count_misfit(seen);
    for (int j = 1; j < N; ++j)
        misfit += off(grid[std::size_t(j)] - grid[std::size_t(j - 1)]) + astray(grid[std::size_t(j)], m[std::size_t(j)]);
    // Exchanging the steps at p and q moves the columns p + 1 to q by their difference. The change of
    // the misfit that it makes, or false where the two may not change places.
    constexpr int reach = 12;
    const auto change_of = [&](int p, int q, long& changed) {
        const int a = step(p), b = step(q);
        if (a == b || (a != regular && b != regular) || !allowed(b, p) || !allowed(a, q))
            return false;
        const auto units = [&](int c) { return m[std::size_t(c)] + (p < c && c <= q ? b - a : 0); };
        changed = -count_misfit(seen);
        for (int c = p; c <= q; ++c) {
            const double d = grid[std::size_t(c + 1)] - grid[std::size_t(c)];
            const double e = value(c + 1, units(c + 1)) - value(c, units(c));
            --seen[d];
            ++seen[e];
            changed += off(e) - off(d);
            if (c > p)
                changed += astray(value(c, units(c)), units(c)) - astray(grid[std::size_t(c)], m[std::size_t(c)]);
        }
        changed += count_misfit(seen);
        for (int c = p; c <= q; ++c) {  // back as they stand
            ++seen[grid[std::size_t(c + 1)] - grid[std::size_t(c)]];
            --seen[value(c + 1, units(c + 1)) - value(c, units(c))];
        }
        return true;
    };
    // Whether the exchange keeps the number of longer steps from each stated place on.
    const auto keeps_later = [&](int p, int q) {
        if (later_steps.empty())
            return true;
        std::vector<long> moved = m;
        for (int c = p + 1; c <= q; ++c)
            moved[std::size_t(c)] += step(q) - step(p);
        return std::none_of(later_steps.begin(), later_steps.end(),
                            [&](const Later& x) { return longer_from(x, moved) != longer_from(x, m); });
    };
    const auto exchange = [&](int p, int q) {
        const int shift = step(q) - step(p);
        for (int c = p; c <= q; ++c)
            --seen[grid[std::size_t(c + 1)] - grid[std::size_t(c)]];
        for (int c = p + 1; c <= q; ++c) {
            m[std::size_t(c)] += shift;
            grid[std::size_t(c)] = value(c, m[std::size_t(c)]);
        }
        for (int c = p; c <= q; ++c)
            ++seen[grid[std::size_t(c + 1)] - grid[std::size_t(c)]];
    };
    // Every exchange allowed, with the change it makes.
    const auto each_exchange = [&](auto&& visit) {
        for (int p = 0; p + 1 < N; ++p) {
            if (steps[std::size_t(p)] != 0)
                continue;
            for (int q = p + 1; q < N - 1 && q <= p + reach; ++q) {
                if (steps[std::size_t(q)] != 0 || !std::isnan(nu[std::size_t(q)]))
                    break;
                long changed = 0;
                if (change_of(p, q, changed) && !visit(p, q, changed))
                    return;
            }
        }
    };
    // The exchange that brings the misfit lowest, below `bound`; false if none does.
    const auto best_exchange = [&](long now, long bound, int& p, int& q, long& after) {
        after = bound;
        p = -1;
        each_exchange([&](int a, int b, long changed) {
            if (now + changed < after && keeps_later(a, b))
                p = a, q = b, after = now + changed;
            return true;
        });
        return p >= 0;
    };
    while (misfit > 0) {
        int p = -1, q = -1;
        long after = misfit;
        if (best_exchange(misfit, misfit, p, q, after)) {
            exchange(p, q);
            misfit = after;
            continue;
        }
        // No exchange alone brings the counts nearer: one that costs a little, then the best that
        // follows it, together. (A step stored in its longer form only in a narrow band of where it
        // falls against the rounding moves the forms of the steps in between as it moves.)
        std::vector<std::tuple<int, int, long>> first;
        each_exchange([&](int a, int b, long changed) {
            if (changed <= 2 && keeps_later(a, b))
                first.push_back({a, b, changed});
            return true;
        });
        bool improved = false;
        for (const auto& [a, b, changed] : first) {
            exchange(a, b);
            if (best_exchange(misfit + changed, misfit, p, q, after)) {
                exchange(p, q);
                misfit = after;
                improved = true;
                break;
            }
            exchange(a, b);  // back
        }
        if (!improved)
            return;
    }
}

// The counts of the step sizes with the filler: the longer steps that neither the stated steps nor the
// counts give are of one and two units above the regular (or two to four, where one is ruled out or
// too few), as many of each as the span of the row needs.
inline std::map<int, int> Lattice::filled_counts(const std::vector<double>& nu, double o) const
{
    std::map<int, int> filled = counts;
    if (wider <= 0)
        return filled;
    const int N = int(nu.size());
    long extra = long(std::nearbyint((nu.back() - o) / unit)) - long(regular) * (N - 1);
    long rest = wider - long(wide.size());
    for (int f : fixed)
        if (f > 0) {
            extra -= f - regular;
            --rest;
        }
    for (const Wide& w : wide)
        extra -= long(w.units) - regular;
    for (const auto& [units, total] : counts) {
        const long free = total - long(std::count(fixed.begin(), fixed.end(), units));
        extra -= free * (units - regular);
        rest -= free;
    }
    long one = 2 * rest - extra, two = extra - rest, three = 0, four = 0;
    const bool no_one = counts.count(regular + 1) > 0;
    if (one < 0 || no_one) {
        const long r = extra - 2 * rest;
        three = r % 2;
        four = (r - three) / 2;
        two = rest - three - four;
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
        for (const auto& [more, n] : {std::pair{1, one}, {2, two}, {3, three}, {4, four}}) {
            const auto stated = counts.find(regular + more);
            filled[regular + more] = int(n) + (stated != counts.end()
                                                   ? stated->second
                                                   : int(std::count(fixed.begin(), fixed.end(), regular + more)));
        }
    return filled;
}

// The units above the origin of every column: stated frequencies fix them at their columns, the
// stated steps in between, and the remaining longer steps make up each stretch between two of them.
inline std::vector<long> Lattice::units_at(const std::vector<double>& nu, std::vector<int> steps, double o,
                                           const std::map<int, int>& sizes_left, std::uint64_t ion,
                                           std::uint64_t level) const
{
    const int N = int(nu.size());
    std::map<int, int> pool;  // units -> steps still to place
    for (const auto& [units, total] : sizes_left)
        pool[units] = std::max(0, total - int(std::count(steps.begin(), steps.end(), units)));
    int free_total = int(std::count(steps.begin(), steps.end(), 0));
    const auto units_of = [&](int j) { return steps[std::size_t(j)] > 0 ? steps[std::size_t(j)] : regular; };
    // Where the longer steps of a row whose steps this one repeats start (units above the origin), and
    // whether this row, no longer than that one, holds more longer steps than it over this row's span.
    std::vector<long> starts;
    for (long j = 0, at = 0; j < long(repeat.units.size()); at += repeat.units[std::size_t(j)], ++j)
        if (repeat.units[std::size_t(j)] != regular)
            starts.push_back(at);
    long longer = 0;
    for (const auto& [u, total] : sizes_left)
        longer += u != regular ? total : 0;
    const long reached = long(std::nearbyint((nu.back() - o) / unit));
    const bool surplus = N - 1 <= int(repeat.units.size()) &&
                         longer > long(std::upper_bound(starts.begin(), starts.end(), reached) - starts.begin());

    struct Stretch {
        int from, to;
        long start, end;  // units of the first and the last column
        std::vector<int> free;
        long deficit;
    };
    std::vector<Stretch> stretches;
    for (int a = 0, b = 1; b < N; ++b) {
        if (std::isnan(nu[std::size_t(b)]))
            continue;
        const auto units = [&](int c) { return long(std::nearbyint((nu[std::size_t(c)] - o) / unit)); };
        Stretch s{a, b, units(a), units(b), {}, units(b) - units(a)};
        for (int j = a; j < b; ++j) {
            const int f = steps[std::size_t(j)];
            s.deficit -= f > 0 ? f : regular;
            if (f == 0)
                s.free.push_back(j);
        }
        stretches.push_back(std::move(s));
        a = b;
    }
    // The stretch with the most free steps takes what the others leave of the pool, so it comes last;
    // where longer steps are counted from a place on, the stretch holding that place comes last instead.
    std::vector<std::size_t> order(stretches.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const auto fewer = [](const Stretch& x, const Stretch& y) { return x.free.size() < y.free.size(); };
    auto widest = std::max_element(stretches.begin(), stretches.end(), fewer);
    for (const Later& x : later_steps)
        for (auto s = stretches.begin(); s != stretches.end(); ++s) {
            if (std::isnan(x.nu) ? s->from < x.step && x.step < s->to
                                 : double(s->start) * unit + o < x.nu && x.nu < double(s->end) * unit + o)
                widest = s;
        }
    if (widest != stretches.end())
        std::rotate(order.begin() + (widest - stretches.begin()), order.begin() + (widest - stretches.begin()) + 1,
                    order.end());

    // The longer steps to stand away from the earlier row's, shared among the stretches by their free
    // steps, counted in column order.
    std::vector<long> free_before(stretches.size() + 1, 0);
    for (std::size_t i = 0; i < stretches.size(); ++i)
        free_before[i + 1] = free_before[i] + long(stretches[i].free.size());
    const auto away_up_to = [&](long free_steps) {
        const long all = free_before.back();
        return repeat.moved > 0 && all > 0 ? (2 * repeat.moved * free_steps + all) / (2 * all) : 0;
    };
    for (std::size_t o_ = 0; o_ < order.size(); ++o_) {
        const Stretch& s = stretches[order[o_]];
        const bool last = o_ + 1 == order.size();
        // Steps of each size: near the stretch's share of the pool (all of it for the last), chosen
        // size by size so that the later sizes can still make up the deficit exactly.
        std::vector<std::pair<int, int>> sizes;
        for (const auto& [units, left] : pool)
            if (std::any_of(s.free.begin(), s.free.end(), [&, u = units](int j) { return allowed(u, j); }))
                sizes.push_back({units, left});
        const long D = std::max(0L, s.deficit);
        std::vector<std::vector<char>> reach(sizes.size() + 1, std::vector<char>(std::size_t(D + 1), 0));
        reach[sizes.size()][0] = 1;
        for (std::size_t i = sizes.size(); i-- > 0;) {
            const long e = sizes[i].first - regular;
            for (long v = 0; v <= D; ++v)
                for (long k = 0; k <= sizes[i].second && k * e <= v && !reach[i][std::size_t(v)]; ++k)
                    reach[i][std::size_t(v)] = reach[i + 1][std::size_t(v - k * e)];
        }
        std::vector<int> pieces;
        long sum = 0, v = D;
        const bool exact = reach[0][std::size_t(D)];
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const long e = sizes[i].first - regular;
            const long share =
                last || free_total == 0
                    ? sizes[i].second
                    : long(std::floor(double(sizes[i].second) * double(s.free.size()) / double(free_total) + 0.5));
            long best = exact ? -1 : std::min(share, v / e);
            if (exact)
                for (long k = 0; k <= sizes[i].second && k * e <= v; ++k)
                    if (reach[i + 1][std::size_t(v - k * e)] &&
                        (best < 0 || std::labs(k - share) < std::labs(best - share)))
                        best = k;
            v -= best * e;
            sum += best * e;
            pool[sizes[i].first] -= int(best);
            pieces.insert(pieces.end(), std::size_t(best), sizes[i].first);
        }
        // Where the pool cannot make up the deficit, steps of two units and one above the regular.
        const bool two_allowed =
            std::any_of(s.free.begin(), s.free.end(), [&](int j) { return allowed(regular + 2, j); });
        for (; two_allowed && sum + 2 <= s.deficit; sum += 2)
            pieces.push_back(regular + 2);
        for (; sum < s.deficit; ++sum)
            pieces.push_back(regular + 1);
        // Spread evenly over the free steps, in an order set by the hash; a piece that may not stand at
        // its place takes the nearest free step where it may.
        for (std::size_t i = pieces.size(); i > 1; --i)
            std::swap(pieces[i - 1],
                      pieces[std::size_t(korvane::detail::unit_hash(ion, level, 2, s.from, i) * double(i))]);
        // A stated number of longer steps from a step (or a frequency) on: of this stretch's pieces, as
        // many as that leaves (with the longer steps already standing further on) go to its free steps
        // from there on, the others before. The stretch holding the boundary is best the last placed.
        std::size_t split = s.free.size(), later = 0;
        for (const Later& x : later_steps) {
            const long target = std::isnan(x.nu) ? 0 : long(std::ceil((x.nu - o) / unit));
            const auto starts_later = [&](int j, long at) { return std::isnan(x.nu) ? j >= x.step : at >= target; };
            // The first step of the later part when the earlier pieces all stand before it, and the
            // stated longer steps from there to the stretch's end.
            const auto boundary = [&](std::size_t n_later, long& fixed_later) {
                long at = s.start;
                for (std::size_t i = 0; i + n_later < pieces.size(); ++i)
                    at += pieces[i] - regular;
                int first = s.to;
                fixed_later = 0;
                for (int j = s.from; j < s.to; ++j) {
                    if (first == s.to && starts_later(j, at))
                        first = j;
                    const int f = steps[std::size_t(j)];
                    fixed_later += first < s.to && f > regular;
                    at += f > 0 ? f : regular;
                }
                return first;
            };
            long fixed_later = 0;
            const int first = boundary(0, fixed_later);
            if (first == s.from || first == s.to)
                continue;  // the boundary lies outside this stretch
            long outside = 0;
            for (int j = s.to; j + 1 < N; ++j)
                outside += steps[std::size_t(j)] > regular;
            int at = first;
            for (later = 0; later < pieces.size(); ++later) {
                at = boundary(later, fixed_later);
                if (long(later) + fixed_later + outside >= x.count)
                    break;
            }
            at = boundary(later, fixed_later);
            split = std::size_t(std::lower_bound(s.free.begin(), s.free.end(), at) - s.free.begin());
        }
        const auto spread = [&](std::size_t p0, std::size_t p1, std::size_t f0, std::size_t f1) {
            const std::size_t F = f1 - f0, P = std::min(p1 - p0, F);
            std::vector<char> taken(F, 0);
            for (std::size_t i = 0; i < P; ++i) {
                const long at = long((2 * i + 1) * F / (2 * P));
                for (long d = 0; d < 2 * long(F); ++d) {
                    const long c = d % 2 ? at - (d + 1) / 2 : at + d / 2;
                    if (c >= 0 && c < long(F) && !taken[std::size_t(c)] &&
                        allowed(pieces[p0 + i], s.free[f0 + std::size_t(c)])) {
                        taken[std::size_t(c)] = 1;
                        steps[std::size_t(s.free[f0 + std::size_t(c)])] = pieces[p0 + i];
                        break;
                    }
                }
            }
        };
        // Within a band about an earlier row: in their order, each piece at the free step where its
        // even place falls, sooner where the row would fall below the band before the next free
        // step, later where the piece would lift it above (unless the free steps left are needed).
        const auto along_band = [&](std::size_t p0, std::size_t p1, std::size_t f0, std::size_t f1) {
            const std::size_t F = f1 - f0, P = std::min(p1 - p0, F);
            const long columns = long(band.sums.size());
            long m = s.start;
            int column = s.from;
            for (std::size_t i = f0, k = 0; i < f1 && k < P; ++i) {
                const int c = s.free[i], next = i + 1 < f1 ? s.free[i + 1] : s.to;
                for (; column < c; ++column)
                    m += units_of(column);
                // The row's distance from the band's row over the columns up to the next free step,
                // with this step regular.
                long low = std::numeric_limits<long>::max(), high = std::numeric_limits<long>::min();
                for (long q = c + 1, at = m + regular; q <= next; ++q) {
                    if (q < columns) {
                        low = std::min(low, at - band.sums[std::size_t(q)]);
                        high = std::max(high, at - band.sums[std::size_t(q)]);
                    }
                    if (q < next)
                        at += units_of(int(q));
                }
                const bool needed = P - k >= f1 - i, behind = low < band.least;
                // Where it must have one, the row takes the longest piece left that may stand here.
                std::size_t longest = p0 + k;
                for (std::size_t n = p0 + k; (needed || behind) && n < p0 + P; ++n)
                    if (allowed(pieces[n], c) && (!allowed(pieces[longest], c) || pieces[n] > pieces[longest]))
                        longest = n;
                std::rotate(pieces.begin() + long(p0 + k), pieces.begin() + long(longest),
                            pieces.begin() + long(longest + 1));
                const int piece = pieces[p0 + k];
                const bool ahead = high + piece - regular > band.greatest;
                const bool due = (i - f0) >= (2 * k + 1) * F / (2 * P);
                if ((needed || behind || (due && !ahead)) && allowed(piece, c)) {
                    steps[std::size_t(c)] = piece;
                    ++k;
                }
            }
        };
        // The row's own steps beside those repeated from an earlier row: each piece at the next free
        // step that stands where a longer step of the earlier row starts (within two units), or where
        // it is needed. With fewer pieces than such starts, every so many of them, evenly. Of the
        // pieces, the stretch's share of `moved` stand from its middle on (the middle of each part, where
        // a count of later steps splits it), evenly, where no longer step of the earlier row starts
        // within three steps; a share the stretch cannot hold there falls to the steps where needed.
        // With a surplus, while more pieces are left than longer steps of the earlier row ahead in the
        // stretch, a piece may also stand beside one of them (within 12 units).
        const auto at_earlier_steps = [&](std::size_t p0, std::size_t p1, std::size_t f0, std::size_t f1) {
            const std::size_t P = std::min(p1 - p0, f1 - f0);
            if (P == 0)
                return;
            const long before = free_before[order[o_]];
            const long away = away_up_to(before + long(f1)) - away_up_to(before + long(f0));
            long m = s.start;
            int column = s.from;
            for (; column < s.free[f0]; ++column)
                m += units_of(column);
            // The earlier row's starts over this part of the stretch, and how many of them take a piece.
            long end = m;
            for (int c = column; c < (f1 < s.free.size() ? s.free[f1] : s.to); ++c)
                end += units_of(c);
            for (std::size_t p = p0; p < p0 + P; ++p)
                end += pieces[p] - regular;
            const long S = long(std::lower_bound(starts.begin(), starts.end(), end - 2) -
                                std::lower_bound(starts.begin(), starts.end(), m - 2));
            const long A = std::max(0L, long(P) - away);
            long seen = 0;  // starts met at free steps
            const std::size_t middle = f0 + (f1 - f0) / 2;
            for (std::size_t i = f0, k = 0, moved = 0; i < f1 && k < P; ++i) {
                for (; column < s.free[i]; ++column)
                    m += units_of(column);
                const auto within = [&](long units) {
                    const auto near = std::lower_bound(starts.begin(), starts.end(), m - units);
                    return near != starts.end() && *near <= m + units;
                };
                // Of the starts met, the first of each run of S / A takes a piece.
                const bool near_start = within(2);
                const bool at_start = near_start && (A >= S || ((seen + 1) * A + S - 1) / S > (seen * A + S - 1) / S);
                seen += near_start;
                const bool moved_here = long(moved) < away && !within(15) &&
                                        i >= middle + (2 * moved + 1) * (f1 - middle) / std::size_t(2 * away);
                const long ahead = long(std::lower_bound(starts.begin(), starts.end(), s.end) -
                                        std::lower_bound(starts.begin(), starts.end(), m));
                const bool beside = surplus && long(P - k) > ahead && within(12);
                if ((at_start || beside || moved_here || P - k >= f1 - i) && allowed(pieces[p0 + k], s.free[i])) {
                    steps[std::size_t(s.free[i])] = pieces[p0 + k];
                    ++k;
                    moved += moved_here;
                }
            }
        };
        const auto place_pieces = [&](std::size_t p0, std::size_t p1, std::size_t f0, std::size_t f1) {
            if (!band.sums.empty())
                along_band(p0, p1, f0, f1);
            else if (!repeat.units.empty() && repeat.differences < 0)
                at_earlier_steps(p0, p1, f0, f1);
            else
                spread(p0, p1, f0, f1);
        };
        place_pieces(0, pieces.size() - later, 0, split);
        place_pieces(pieces.size() - later, pieces.size(), split, s.free.size());
        free_total -= int(s.free.size());
    }
    std::vector<long> m(std::size_t(N), 0);
    for (int j = 1; j < N; ++j)
        m[std::size_t(j)] = m[std::size_t(j - 1)] + units_of(j - 1);
    return m;
}

// The steps repeated from the earlier row. With a number of differences, the row's own counts decide
// them: a step of a size the row holds too many of becomes one it lacks (or a regular one); where the
// row is no longer than the earlier one, a regular step becomes one it lacks; one more such change
// where the rest is odd and the row goes on beyond the earlier one; the rest are exchanges of two
// steps of different size, the first at the first step that differs, the others spread evenly. A
// change moves every column after it, so the changes stand after the last stated frequency inside the
// row; an exchange moves the columns between its two steps, none of them stated.
inline void Lattice::repeated(std::vector<int>& steps, const std::map<int, int>& sizes,
                              const std::vector<double>& nu) const
{
    const std::vector<int>& units = repeat.units;
    const int S = int(steps.size()), L = std::min(S, int(units.size())), agree = repeat.agree;
    const auto as_step = [&](int u) { return u == regular ? -1 : u; };
    const auto units_of = [&](int f) { return f > 0 ? f : regular; };
    std::vector<char> own(std::size_t(L), 0);
    for (int j = 0; j < L; ++j) {
        own[std::size_t(j)] = steps[std::size_t(j)] != 0;
        if (!own[std::size_t(j)] && (repeat.differences >= 0 || j < agree))
            steps[std::size_t(j)] = as_step(units[std::size_t(j)]);
    }
    if (repeat.differences < 0) {
        int commonest = regular + 2, most = 0;  // the row's most frequent longer size
        for (const auto& [u, count] : sizes)
            if (u != regular && count > most)
                commonest = u, most = count;
        if (agree < L && !own[std::size_t(agree)])
            steps[std::size_t(agree)] = units[std::size_t(agree)] == regular ? commonest : -1;
        return;
    }
    // What the row still needs of each counted size once the repeated steps stand.
    std::map<int, int> need;
    for (const auto& [u, count] : sizes)
        if (u != regular)
            need[u] = count;
    for (int f : steps)
        if (need.count(f))
            --need[f];
    std::vector<int> removed, added;
    for (const auto& [u, n] : need) {
        for (int k = 0; k < -n; ++k)
            removed.push_back(u);
        for (int k = 0; k < n; ++k)
            added.push_back(u);
    }
    const bool beyond = S > L;  // the row's own steps after the common length take what it lacks
    std::vector<std::pair<int, int>> changes;  // (from, to) units
    for (std::size_t k = 0; k < std::max(removed.size(), beyond ? 0 : added.size()); ++k)
        changes.push_back({k < removed.size() ? removed[k] : regular, k < added.size() ? added[k] : regular});
    int differing = 0;
    for (int j = 0; j < L; ++j)
        differing += units_of(steps[std::size_t(j)]) != units[std::size_t(j)];
    int rest = repeat.differences - differing - int(changes.size());
    if (rest % 2 != 0 && beyond && added.size() > changes.size()) {
        changes.push_back({regular, added[changes.size()]});
        --rest;
    }
    std::vector<char> edited(std::size_t(L), 0);
    const auto free_step = [&](int j) {
        return j >= agree && j < L && !own[std::size_t(j)] && !edited[std::size_t(j)];
    };
    const auto stated_column = [&](int c) { return c < int(nu.size()) && !std::isnan(nu[std::size_t(c)]); };
    // Exchanges: from p to the next free step of another size, no stated column between. Where the
    // longer steps moved away are counted, a moved one takes a longer step at least three steps back
    // to a regular place with no longer step of the earlier row within two steps, the others change a
    // longer step and the regular one after it.
    enum Kind { any, moved, neighbours };
    const auto alone = [&](int p) {  // no longer step of the earlier row within two steps of p
        for (int r = std::max(0, p - 2); r <= std::min(L - 1, p + 2); ++r)
            if (units[std::size_t(r)] != regular)
                return false;
        return true;
    };
    const auto exchange_at = [&](int p, Kind kind) {
        const bool longer = units[std::size_t(p)] != regular;
        if (!free_step(p) || (kind == moved && !alone(p)) || (kind == neighbours && !longer))
            return false;
        for (int q = p + 1; q < L && free_step(q) && !stated_column(q); ++q)
            if (units[std::size_t(q)] != units[std::size_t(p)]) {
                if ((kind == moved && q - p < 3) || (kind == neighbours && q != p + 1) ||
                    !allowed(units[std::size_t(q)], p) || !allowed(units[std::size_t(p)], q))
                    return false;
                std::swap(steps[std::size_t(p)], steps[std::size_t(q)]);
                edited[std::size_t(p)] = edited[std::size_t(q)] = 1;
                return true;
            }
        return false;
    };
    const int exchanges = std::max(0, rest / 2);
    for (int e = 0; e < exchanges; ++e) {
        int p = agree + int(std::int64_t(e) * (L - agree) / exchanges);
        const Kind kind = repeat.moved < 0 ? any : e < repeat.moved ? moved : neighbours;
        while (p < L && !exchange_at(p, kind))
            ++p;
    }
    // Changes: after the last stated column inside the row, spread evenly.
    int after = agree;
    for (int c = 1; c <= L && c < S; ++c)
        if (stated_column(c))
            after = std::max(after, c);
    for (std::size_t k = 0; k < changes.size(); ++k) {
        const auto [from, to] = changes[k];
        const int target = after + int(std::int64_t(k) * (L - after) / std::int64_t(changes.size()));
        for (int j = target; j < L; ++j)
            if (free_step(j) && units[std::size_t(j)] == from && allowed(to, j)) {
                steps[std::size_t(j)] = as_step(to);
                edited[std::size_t(j)] = 1;
                break;
            }
    }
}

inline std::vector<double> Lattice::frequencies(std::vector<double>& nu, int digits, std::uint64_t ion,
                                                std::uint64_t level) const
{
    double o = std::isnan(origin) ? fitted_origin(nu, digits) : origin;
    const std::map<int, int> sizes = filled_counts(nu, o);
    std::vector<int> steps = fixed;
    if (!repeat.units.empty())
        repeated(steps, sizes, nu);
    std::vector<double> bounds = nu;  // the stated frequencies and the lattice points passed
    std::vector<long> m = units_at(bounds, steps, o, sizes, ion, level);
    // The column nearest a lattice point as the steps stand.
    const auto nearest = [&](long target) {
        std::size_t j = std::size_t(std::lower_bound(m.begin(), m.end(), target) - m.begin());
        if (j == m.size() || (j > 0 && target - m[j - 1] <= m[j] - target))
            j = j > 0 ? j - 1 : 0;
        return j;
    };
    // The units a column at `units` leaves the steps to the stated column before it (or from it to
    // the stated column after it) beyond their least sum, with every free step regular.
    const auto units_above = [&](long j) { return long(std::nearbyint((bounds[std::size_t(j)] - o) / unit)); };
    const auto least = [&](long a, long b) {
        long sum = 0;
        for (long i = a; i < b; ++i)
            sum += steps[std::size_t(i)] > 0 ? steps[std::size_t(i)] : regular;
        return sum;
    };
    const auto room_before = [&](long j, long units) {
        long a = j - 1;
        while (std::isnan(bounds[std::size_t(a)]))
            --a;
        return units - units_above(a) - least(a, j);
    };
    const auto room_after = [&](long j, long units) {
        long b = j + 1;
        while (std::isnan(bounds[std::size_t(b)]))
            ++b;
        return units_above(b) - units - least(j, b);
    };
    const auto free_column = [&](long j) {
        return j > 0 && j < long(bounds.size()) - 1 && std::isnan(bounds[std::size_t(j)]);
    };
    std::vector<long> points = through;
    std::sort(points.begin(), points.end());
    for (long k : points) {
        // Of the columns nearest the point, the first whose stretch from the frequency before it needs
        // an even number of units more than its steps give: most longer steps are two units more.
        std::size_t at = nearest(k);
        for (int shift : {0, 1, -1, 2, -2}) {
            const long j = long(at) + shift, room = free_column(j) ? room_before(j, k) : -1;
            if (room >= 0 && room % 2 == 0) {
                at = std::size_t(j);
                break;
            }
        }
        if (std::isnan(bounds[at]))
            bounds[at] = o + double(k) * unit;
    }
    if (!through.empty())
        m = units_at(bounds, steps, o, sizes, ion, level);
    // A stated wide step at the column nearest its lower end that leaves the stretches on both sides
    // room for their steps; where none of the nearest does, at the column where its lower end falls.
    for (const Wide& w : wide) {
        const long from = long(std::nearbyint((w.from - o) / unit)), to = long(std::nearbyint((w.to - o) / unit));
        std::size_t j = nearest(from);
        for (int shift : {0, 1, -1, 2, -2}) {
            const long c = long(j) + shift;
            if (free_column(c) && free_column(c + 1) && room_before(c, from) >= 0 && room_after(c + 1, to) >= 0) {
                j = std::size_t(c);
                break;
            }
        }
        steps[j] = w.units;
        nu[j] = bounds[j] = w.from;
        nu[j + 1] = bounds[j + 1] = w.to;
    }
    if (!wide.empty())
        m = units_at(bounds, steps, o, sizes, ion, level);
    if (std::isnan(origin) && (!stored.empty() || !std::isnan(widest)))
        o = origin_for_stored(nu, m, o, digits);
    if (!stored.empty())
        moved_for_stored(nu, steps, m, o, digits);
    std::vector<double> grid(nu.size()), exact(nu.size()), sums(nu.size());
    std::vector<char> stated(nu.size());
    for (std::size_t j = 0; j < nu.size(); ++j) {
        sums[j] = double(m[j]);
        exact[j] = o + sums[j] * unit;
        stated[j] = !std::isnan(nu[j]);
        grid[j] = stated[j] ? nu[j] : korvane::detail::round_significant(exact[j], digits);
    }
    if (no_line)
        miss_every_line(grid, exact, sums, stated, digits);
    return grid;
}

}  // namespace korvane::element::detail
