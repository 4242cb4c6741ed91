#pragma once
// The builder of the photoionization tables. A description says what a table is: its width, its stated
// pairs and features, the rules of its grid and background and the layout of its copied and zero
// columns. The builder places the stated values exactly and models the others, always in one order:
//   layout       which columns are data, which copy another's values, which are zeros of gaps;
//   frequencies  the stated ones, the seeds of the grid rule (geometric head, threshold, low-frequency
//                steps, ...), the pairs placed by their frequency, then the grid rule itself
//                (log-linear in the column, a photon-energy mesh, a uniform mesh or a lattice);
//   background   the cross sections of the table's course: stated ones and the seeds of the laws
//                (head, inverse-cube tails, a power law under edges and feet), log-linear between them;
//   variation    a ripple keyed by the one hash, then rounding to the data set's digits, strictly
//                inside the stated extremes and ranges;
//   features     heads and tails on their laws, held values, resonances of modelled height;
//   constraints  the smallest value within the first columns, monotone stretches, repeated values;
//   copies and zeros, and last equal neighbours, removed where the table may not have them.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "korvane/detail/decimal.hpp"
#include "korvane/detail/hash.hpp"
#include "korvane/detail/median.hpp"
#include "korvane/element/detail/photoionization_distribution.hpp"
#include "korvane/element/detail/photoionization_grids.hpp"
#include "korvane/element/detail/photoionization_laws.hpp"
#include "korvane/types.hpp"

namespace korvane::element::detail {

struct CrossSectionPoint {
    double nu;     // s-1
    double sigma;  // cm2
};

class CrossSectionTable {
  public:
    // `columns` pairs from `first` to `last`; an unknown value is left to the model.
    CrossSectionTable(int columns, CrossSectionPoint first, CrossSectionPoint last) : columns_(columns)
    {
        point(0, first);
        point(columns - 1, last);
    }

    // Significant digits of the stored frequencies and cross sections (by default six and three).
    CrossSectionTable& digits(int frequency, int cross_section)
    {
        nu_digits_ = frequency;
        sigma_digits_ = cross_section;
        return *this;
    }

    // ---- Grid rules and the laws that go with them.

    // The leading columns form the geometric head: from one column to the next the frequency falls by
    // e^-0.02 and the cross section rises by e^0.06, its inverse cube.
    CrossSectionTable& tail(int columns) { return head_of(columns, HeadLaw::geometric); }
    // A geometric head whose cross sections are one inverse cube S / nu^3 over the stored frequencies;
    // the listed columns hold one unit of the last frequency digit more than the rounded law.
    CrossSectionTable& head(int columns, std::initializer_list<int> one_unit_up = {})
    {
        up_.assign(one_unit_up);
        return head_of(columns, HeadLaw::inverse_cube);
    }
    // The step out of the head (frequency ratio) and how far below the head's inverse cube the first
    // column after it lies.
    CrossSectionTable& seam(double ratio, double below_line = 0.1)
    {
        seam_ratio_ = ratio;
        below_line_ = below_line;
        return *this;
    }
    // The last `columns` columns form a sparse stretch from `nu_top` down, starting at `sigma_share`
    // of the last cross section and without ripple; with `threshold_mesh` its last seven columns lie
    // on the data set's common mesh above the lowest frequency.
    CrossSectionTable& sparse(int columns, double nu_top, double sigma_share, bool threshold_mesh)
    {
        sparse_ = columns;
        sparse_top_ = nu_top;
        sparse_share_ = sigma_share;
        threshold_mesh_ = threshold_mesh;
        return *this;
    }
    // A head anchored at its last column: the frequencies of the leading `columns` columns fall by
    // e^-0.02 per column down to it (from the first if it is not stated), and each cross section is
    // the anchor's times (anchor frequency / own frequency)^3 from the stored frequencies. An anchor
    // cross section left to the model is the one that gives the first column's stated value back.
    CrossSectionTable& inverse_cube_tail(int columns)
    {
        anchored_tail_ = columns;
        return *this;
    }
    // The closing tail of an ascending table, from `column` to the last: the frequency grows by e^0.02
    // into it and the cross section is that of its first pair times (nu_first / nu)^3; a first cross
    // section left to the model is the one whose law best meets the stated values of the tail.
    CrossSectionTable& closing_tail(int column)
    {
        closing_tail_ = column;
        return *this;
    }
    // The ionization threshold of an ascending table: where the leading stated frequencies lie below
    // it, the next column sits at the threshold (rounded up).
    CrossSectionTable& threshold(double nu)
    {
        threshold_ = nu;
        return *this;
    }
    // The last columns lie at fixed steps above the lowest frequency: steps[0] between the last two
    // columns, steps[1] between the two before, and so on for `count` steps.
    CrossSectionTable& low_end(const double* steps, int count)
    {
        low_end_.assign(steps, steps + count);
        return *this;
    }
    // The cross sections lie on the power law through the end of the head and the last column where
    // an edge of a gap, a foot of a spike or peak, or the start of a rise is not stated.
    CrossSectionTable& power_law()
    {
        power_law_ = true;
        return *this;
    }
    // The frequencies step through runs of fixed photon-energy steps, {count, step} from column 0 on:
    // between stated frequencies they are linear in the accumulated step.
    CrossSectionTable& mesh(std::initializer_list<std::pair<int, double>> runs)
    {
        mesh_.assign(runs.begin(), runs.end());
        return *this;
    }
    // Column j stands at the first frequency plus j `step`s (s-1).
    CrossSectionTable& uniform_mesh(double step)
    {
        uniform_.step = step;
        return *this;
    }
    // From column `from` on, the row holds the frequencies of an earlier row on the same mesh, `count`
    // of them one unit of the last digit higher.
    CrossSectionTable& on_earlier(const BivariateTable& row, int from, int count)
    {
        uniform_.earlier = {{}, from, count};
        for (Eigen::Index c = 0; c < row.cols(); ++c)
            uniform_.earlier.values.push_back(row(0, c));
        return *this;
    }
    // No evenly spaced sequence, rounded to the data set's digits, gives every stored frequency.
    CrossSectionTable& off_every_line()
    {
        uniform_.no_line = lattice_.no_line = true;
        return *this;
    }
    // Of the columns, `count` stand on the rounded uniform mesh, the others one unit of the last digit
    // off it; steps over a change of the digit's place lie within [across_low, across_high] (s-1).
    CrossSectionTable& on_mesh(int count, double across_low, double across_high)
    {
        uniform_.on_mesh = count;
        uniform_.across_low = across_low;
        uniform_.across_high = across_high;
        return *this;
    }
    // The largest distances (s-1, to so many digits) of the columns from the straight line between
    // the first and the last column, below and above the frequency `split`.
    CrossSectionTable& line_distances(double split, double below, int below_digits, double above, int above_digits)
    {
        uniform_.line_split = split;
        uniform_.line_below = {below, below_digits};
        uniform_.line_above = {above, above_digits};
        return *this;
    }
    // The column of a frequency on the uniform mesh.
    int column_of(double nu) const { return int(std::nearbyint((nu - stated_.front().nu) / uniform_.step)); }
    // Every frequency is a whole number of `unit`s (s-1) above the origin; the regular step is `regular`
    // units.
    CrossSectionTable& lattice(double unit, int regular)
    {
        lattice_.unit = unit;
        lattice_.regular = regular;
        lattice_.fixed.assign(std::size_t(columns_ - 1), 0);
        return *this;
    }
    // The exact lattice origin; without it the first frequency moved within its last digit so that the
    // lattice meets as many stated frequencies as it can.
    CrossSectionTable& origin(double nu)
    {
        lattice_.origin = nu;
        return *this;
    }
    // Lattice steps of `units` after each of `after_columns` (the step after column j leads to column
    // j + 1), those before step `below` only.
    template <class Columns>
    CrossSectionTable& steps(int units, const Columns& after_columns, int below = std::numeric_limits<int>::max())
    {
        for (int j : after_columns)
            if (j < below)
                lattice_.fixed[std::size_t(j)] = units;
        return *this;
    }
    CrossSectionTable& steps(int units, std::initializer_list<int> after_columns)
    {
        return steps<std::initializer_list<int>>(units, after_columns);
    }
    // The row holds `total` steps of `units`; those not placed by `steps` are spread.
    CrossSectionTable& count(int units, int total)
    {
        lattice_.counts[units] = total;
        return *this;
    }
    // The row holds `total` longer steps in all; those that neither `steps` nor `count` give are the
    // lattice's filler.
    CrossSectionTable& wider(int total)
    {
        lattice_.wider = total;
        return *this;
    }
    // Steps `from` to `to` (inclusive) are regular unless placed by `steps`.
    CrossSectionTable& regular(int from, int to)
    {
        for (int j = from; j <= to && j < columns_ - 1; ++j)
            if (lattice_.fixed[std::size_t(j)] == 0)
                lattice_.fixed[std::size_t(j)] = -1;
        return *this;
    }
    // The steps of `earlier`, a row built before on the same lattice: the first `agree` repeated and
    // the next one different; past it the row's own steps, standing where `earlier` has its longer
    // steps, or, with `differences` given, those of `earlier` over their common length but so many.
    // With `moved`, so many of the row's longer steps stand away from those of `earlier`.
    CrossSectionTable& steps_of(const BivariateTable& earlier, int agree, int differences = -1, int moved = -1)
    {
        lattice_.repeat.moved = moved;
        lattice_.repeat.units.clear();
        for (Eigen::Index c = 0; c + 1 < earlier.cols(); ++c)
            lattice_.repeat.units.push_back(int(std::nearbyint((earlier(0, c + 1) - earlier(0, c)) / lattice_.unit)));
        lattice_.repeat.agree = agree;
        lattice_.repeat.differences = differences;
        return *this;
    }
    // Column by column, the row's whole units above its first frequency stay from `least` to
    // `greatest` units off those of an earlier row.
    CrossSectionTable& units_near(const BivariateTable& earlier, long least, long greatest)
    {
        lattice_.band = {{0}, least, greatest};
        for (Eigen::Index c = 0; c + 1 < earlier.cols(); ++c)
            lattice_.band.sums.push_back(lattice_.band.sums.back() +
                                         long(std::nearbyint((earlier(0, c + 1) - earlier(0, c)) / lattice_.unit)));
        return *this;
    }
    // The row passes the lattice point `units` above its origin, at the column nearest it (where a row
    // that repeats these steps states a frequency).
    CrossSectionTable& passes(std::initializer_list<long> units)
    {
        lattice_.through.insert(lattice_.through.end(), units.begin(), units.end());
        return *this;
    }
    // A step of `units` from the stated frequency `from` to the stated frequency `to`, its column
    // following from the lattice.
    CrossSectionTable& wide_step(double from, int units, double to)
    {
        lattice_.wide.push_back({from, units, to});
        return *this;
    }
    // The row stores each difference (s-1) so many times: the rounding of the lattice to the stored
    // digits, and so its origin, follows.
    CrossSectionTable& stored_differences(std::initializer_list<std::pair<double, int>> counts)
    {
        lattice_.stored.insert(counts.begin(), counts.end());
        return *this;
    }
    // Summed from the first frequency in whole units of `unit` (s-1), the steps meet every stored
    // frequency within `units` of them.
    CrossSectionTable& lattice_fit(double unit, double units)
    {
        lattice_.fit_unit = unit;
        lattice_.within = units;
        return *this;
    }
    // No stored difference above `difference` (s-1).
    CrossSectionTable& widest_difference(double difference)
    {
        lattice_.widest = difference;
        return *this;
    }
    // `count` of the longer steps stand from step `step` on, the others before it.
    CrossSectionTable& wider_from(int step, int count)
    {
        lattice_.later_steps.push_back({step, unknown, count});
        return *this;
    }
    // `count` of the longer steps start at or above the frequency `nu`, the others below it.
    CrossSectionTable& wider_above(double nu, int count)
    {
        lattice_.later_steps.push_back({0, nu, count});
        return *this;
    }
    // No modelled step of `units` among steps `from` to `to`.
    CrossSectionTable& without(int units, int from, int to)
    {
        lattice_.without.push_back({units, from, to});
        return *this;
    }

    // ---- Stated values.

    CrossSectionTable& point(int column, CrossSectionPoint p) { return state(column, p, Kind::course); }
    // Consecutive stated pairs from `column` on.
    CrossSectionTable& points(int column, std::initializer_list<CrossSectionPoint> ps)
    {
        for (const CrossSectionPoint& p : ps)
            point(column++, p);
        return *this;
    }
    CrossSectionTable& points(int column, const std::vector<CrossSectionPoint>& ps)
    {
        for (const CrossSectionPoint& p : ps)
            point(column++, p);
        return *this;
    }
    // A stated frequency whose cross section is left to the model.
    CrossSectionTable& frequency(int column, double nu) { return point(column, {nu, unknown}); }
    CrossSectionTable& frequencies(std::initializer_list<std::pair<int, double>> at)
    {
        for (const auto& [column, nu] : at)
            frequency(column, nu);
        return *this;
    }
    // A stated cross section whose frequency is left to the model.
    CrossSectionTable& cross_section(int column, double sigma) { return point(column, {unknown, sigma}); }
    CrossSectionTable& cross_sections(std::initializer_list<int> columns, double sigma)
    {
        for (int c : columns)
            cross_section(c, sigma);
        return *this;
    }
    // The last pair.
    CrossSectionTable& last(CrossSectionPoint p) { return point(columns_ - 1, p); }
    // A stated cross section over columns `from` to `to` (a run of equal values).
    CrossSectionTable& run(int from, int to, double sigma)
    {
        for (int c = from; c <= to; ++c)
            cross_section(c, sigma);
        return *this;
    }
    // A point of the background that the model chooses: it shapes the course but is not stated.
    CrossSectionTable& course(int column, double sigma) { return state(column, {unknown, sigma}, Kind::guide); }
    // A stated pair whose column is not stated: it takes the free column whose modelled frequency lies
    // nearest its own.
    CrossSectionTable& at(CrossSectionPoint p) { return float_run({p}, Kind::course); }
    // Stated pairs in consecutive columns whose place follows from their frequencies, off the background
    // (a cross section left unknown stays on it).
    CrossSectionTable& near(std::initializer_list<CrossSectionPoint> ps) { return float_run(ps, Kind::spike); }
    // Stated pairs off the background (a resonance, a dip) in consecutive columns from `column` on;
    // the background does not bend to them, and with a power law their neighbours lie on it.
    CrossSectionTable& spikes(int column, std::initializer_list<CrossSectionPoint> ps)
    {
        const int from = column;
        for (const CrossSectionPoint& p : ps)
            state(column++, p, Kind::spike);
        return feet(from - 1).feet(column);
    }
    CrossSectionTable& spike(int column, CrossSectionPoint p) { return spikes(column, {p}); }
    CrossSectionTable& spike(CrossSectionPoint p) { return float_run({p}, Kind::spike); }
    // A narrow resonance at a stated pair: 0.4 of its height one column to either side, the background
    // two columns away (where those columns are not stated).
    CrossSectionTable& peak(int column, CrossSectionPoint p)
    {
        state(column, p, Kind::spike);
        for (int side : {-1, 1})
            state(column + side, {unknown, 0.4 * p.sigma}, Kind::guide);
        return feet(column - 2).feet(column + 2);
    }
    // The stated extremes: the largest cross section a spike, the smallest one on the course or, as the
    // deepest, a spike; modelled values stay strictly inside them.
    CrossSectionTable& largest(int column, CrossSectionPoint p)
    {
        largest_ = p.sigma;
        return spike(column, p);
    }
    CrossSectionTable& largest(CrossSectionPoint p)
    {
        largest_ = p.sigma;
        return spike(p);
    }
    CrossSectionTable& smallest(int column, CrossSectionPoint p)
    {
        smallest_ = p.sigma;
        return point(column, p);
    }
    CrossSectionTable& smallest(CrossSectionPoint p)
    {
        smallest_ = p.sigma;
        return at(p);
    }
    CrossSectionTable& deepest(int column, CrossSectionPoint p)
    {
        smallest_ = p.sigma;
        return spike(column, p);
    }
    CrossSectionTable& deepest(CrossSectionPoint p)
    {
        smallest_ = p.sigma;
        return spike(p);
    }
    // A single-column resonance of modelled height, `factor` times the background there.
    CrossSectionTable& resonance(int column, double factor)
    {
        resonances_.push_back({column, factor});
        return *this;
    }
    // `count` single-column resonances of modelled height between `lo` and `hi`, spread evenly over
    // columns `from` to `to` but for stated columns and their neighbours.
    CrossSectionTable& resonances(int from, int to, int count, double lo, double hi)
    {
        dense_.push_back({from, to, lo, hi, count});
        return *this;
    }
    // The row holds the stated `value` somewhere in columns `from` to `to`: at the modelled column there
    // whose value is nearest to it (in logarithm) and whose ranges admit it.
    CrossSectionTable& holds(int from, int to, double value)
    {
        holds_.push_back({from, to, value, value});
        return *this;
    }
    // The cross section rises at every column from `column` to the last, and falls into `column`.
    CrossSectionTable& rising_from(int column)
    {
        rise_ = column;
        return feet(column);
    }

    // ---- Layout of copies and zeros.

    // `column` repeats the column before it, both rows.
    CrossSectionTable& repeat(int column)
    {
        repeats_.push_back(column);
        return *this;
    }
    // The column just before the first gap repeats the column before it.
    CrossSectionTable& doubled_before_first_gap()
    {
        doubled_ = true;
        return *this;
    }
    // A gap: zero cross sections at `column` and `column` + 1, the first at the frequency a of the
    // column before, the second at the frequency b of the column after (unknown: left to the model).
    // An edge whose cross section is not stated lies on the background.
    CrossSectionTable& gap(int column, double a = unknown, double b = unknown)
    {
        gaps_.push_back({column, 2, unknown, unknown});
        frequency(column - 1, a);
        frequency(column + 2, b);
        return feet(column - 1).feet(column + 2);
    }
    CrossSectionTable& gap(int column, CrossSectionPoint before, CrossSectionPoint after)
    {
        gap(column);
        return point(column - 1, before).point(column + 2, after);
    }
    // Two gaps back to back: four zeros from `column` on, the inner two at the frequencies b and c (b
    // below c), the outer two repeating their neighbours.
    CrossSectionTable& empty_segment(int column, double b, double c)
    {
        gaps_.push_back({column, 4, b, c});
        return *this;
    }
    // A flat step from `column` on: the pair (a, s1) twice, then (b, s1) and (b, s2) with b beyond a;
    // with `closing_twice`, (b, s2) once more.
    CrossSectionTable& flat_step(int column, bool closing_twice = false)
    {
        flat_steps_.push_back({column, closing_twice});
        return *this;
    }

    // ---- Variation and constraints.

    // The keys of the modelled variation (by default the bits of the first frequency).
    CrossSectionTable& key(std::uint64_t ion, std::uint64_t level)
    {
        keyed_ = true;
        key_ = {ion, level};
        return *this;
    }
    // Modelled cross sections between the head and the sparse stretch are multiplied by a factor
    // between e^low and e^high, fixed by the keys and the column.
    CrossSectionTable& ripple(double low, double high)
    {
        ripple_ = {low, high};
        return *this;
    }
    // Columns `from` to `to` follow the background without ripple.
    CrossSectionTable& smooth(int from, int to)
    {
        smooth_.push_back({from, to, 0.0, 0.0});
        return *this;
    }
    // Columns `from` to `to` follow the background without ripple and change at every column.
    CrossSectionTable& monotone(int from, int to)
    {
        monotone_.push_back({from, to, 0.0, 0.0});
        return smooth(from, to);
    }
    // The modelled values of columns `from` to `to` lie strictly inside (lo, hi) (unknown: no bound).
    CrossSectionTable& within(int from, int to, double lo, double hi)
    {
        ranges_.push_back({from, to, lo, hi});
        return *this;
    }
    // The smallest cross section lies within the first `columns` columns: modelled values further on
    // that fall below it are mirrored above it.
    CrossSectionTable& smallest_within(int columns)
    {
        smallest_within_ = columns;
        return *this;
    }
    // The cross section of `column` + 1 repeats that of `column`.
    CrossSectionTable& equal_next(int column)
    {
        equal_next_.push_back(column);
        return *this;
    }
    // No modelled cross section equals a stated neighbour, so that stated runs of equal values keep
    // their length.
    CrossSectionTable& apart_from_stated()
    {
        neighbours_ = std::max(neighbours_, Neighbours::apart_from_stated);
        return *this;
    }
    // No modelled cross section equals a neighbour, but for the first `ties` pairs met.
    CrossSectionTable& distinct()
    {
        neighbours_ = Neighbours::distinct;
        return *this;
    }
    CrossSectionTable& ties(int count)
    {
        ties_ = count;
        return distinct();
    }
    // The row holds from `least` to `most` pairs of equal neighbouring cross sections, those of stated
    // runs included: the last stage breaks modelled pairs beyond `most` and, short of `least`, makes
    // isolated pairs where two modelled neighbours are already nearest to equal, so the curve moves least.
    CrossSectionTable& equal_pairs(int least, int most)
    {
        least_pairs_ = least;
        most_pairs_ = most;
        return *this;
    }
    CrossSectionTable& equal_pairs(int count) { return equal_pairs(count, count); }

    // ---- The stated distribution: counts of values beyond thresholds and medians, over columns `from`
    // to `to` (by default the whole row). Modelled values move as a body, then one by one, to meet them.

    // `count` values lie above `threshold`.
    CrossSectionTable& above(double threshold, int count, int from = 0, int to = -1)
    {
        return counted(threshold, true, false, count, from, to);
    }
    // `count` values lie at or above `threshold`.
    CrossSectionTable& reaching(double threshold, int count, int from = 0, int to = -1)
    {
        return counted(threshold, true, true, count, from, to);
    }
    // `count` values lie below `threshold`.
    CrossSectionTable& below(double threshold, int count, int from = 0, int to = -1)
    {
        return counted(threshold, false, false, count, from, to);
    }
    // Exactly the listed columns lie above (or at or above, or below) `threshold`.
    CrossSectionTable& only_above(double threshold, std::initializer_list<int> columns)
    {
        return only(threshold, true, false, columns);
    }
    CrossSectionTable& only_reaching(double threshold, std::initializer_list<int> columns)
    {
        return only(threshold, true, true, columns);
    }
    CrossSectionTable& only_below(double threshold, std::initializer_list<int> columns)
    {
        return only(threshold, false, false, columns);
    }
    // The values that fall in each decade, from below the first edge up: `counts` has one entry more
    // than `edges`.
    CrossSectionTable& decades(std::initializer_list<double> edges, std::initializer_list<int> counts)
    {
        int under = 0;
        auto k = counts.begin();
        for (double edge : edges)
            below(edge, under += *k++);
        return *this;
    }
    CrossSectionTable& median(double m, int from = 0, int to = -1)
    {
        medians_.push_back({from, to < 0 ? columns_ - 1 : to, m});
        return *this;
    }
    // The two middle values of the whole row (an even count), and so its median.
    CrossSectionTable& middle_values(double lower, double upper)
    {
        medians_.push_back({0, columns_ - 1, 0.5 * (lower + upper), lower, upper});
        return *this;
    }
    // The median of each block of `width` columns from `from` to the last (the last block may be
    // shorter) lies between `lo` and `hi`.
    CrossSectionTable& block_medians(int from, int width, double lo, double hi)
    {
        for (int a = from; a < columns_; a += width)
            median_ranges_.push_back({a, std::min(a + width, columns_) - 1, unknown, unknown, lo, hi});
        return *this;
    }
    // The median of each tenth of the row (columns k N / 10 to (k + 1) N / 10 - 1) lies between `lo`
    // and `hi`.
    CrossSectionTable& tenth_medians(double lo, double hi)
    {
        for (int k = 0; k < 10; ++k)
            median_ranges_.push_back({k * columns_ / 10, (k + 1) * columns_ / 10 - 1, unknown, unknown, lo, hi});
        return *this;
    }
    // The same for bands of frequency, `width` wide from `nu_low` up to `nu_high` (the last band may be
    // narrower): each holds the columns whose frequencies lie in it.
    CrossSectionTable& band_medians(double nu_low, double nu_high, double width, double lo, double hi)
    {
        for (double a = nu_low; a < nu_high * (1.0 - 1e-12); a += width)
            median_ranges_.push_back({-1, -1, a, std::min(a + width, nu_high), lo, hi});
        return *this;
    }
    // The smallest value, the median and the largest of columns `from` to `to`, to `digits` significant
    // digits. An extreme that no stated value there gives is held at a modelled column.
    CrossSectionTable& summary(int from, int to, int digits, double smallest, double m, double largest)
    {
        const double lo_edge = smallest - 0.4999 * korvane::detail::last_digit_unit(smallest, digits);
        const double hi_edge = largest + 0.4999 * korvane::detail::last_digit_unit(largest, digits);
        summaries_.push_back({from, to, smallest, largest, digits});
        return within(from, to, lo_edge, hi_edge).median(m, from, to);
    }
    // The running median of each of columns `from` to `to` (the median of the 21 values centred on the
    // column, fewer at the ends of the row) lies above `threshold` (at or above it, below it, at or under it).
    CrossSectionTable& running_above(double threshold, int from, int to)
    {
        return running(threshold, true, false, from, to);
    }
    CrossSectionTable& running_reaching(double threshold, int from, int to)
    {
        return running(threshold, true, true, from, to);
    }
    CrossSectionTable& running_below(double threshold, int from, int to)
    {
        return running(threshold, false, false, from, to);
    }
    CrossSectionTable& running_at_most(double threshold, int from, int to)
    {
        return running(threshold, false, true, from, to);
    }
    // The row holds `count` distinct cross sections: modelled values join or leave the nearest equal
    // value elsewhere in the row (never a neighbour's) until it does.
    CrossSectionTable& distinct_values(int count)
    {
        distinct_values_ = count;
        return *this;
    }

    BivariateTable build() const;

  private:
    // A stated cross section lies on the course (the background is log-linear between such values), is
    // a spike off it, is a guide that shapes the course without being stated, or is a foot, where the
    // course takes the power law's value.
    enum class Kind : unsigned char { course, spike, guide, foot };
    enum class HeadLaw : unsigned char { geometric, inverse_cube };
    enum class Neighbours : unsigned char { any, apart_from_stated, distinct };
    struct Stated {
        int column;
        double nu, sigma;
        Kind kind;
    };
    struct Floating {
        std::vector<CrossSectionPoint> run;
        Kind kind;
    };
    struct Range {
        int from, to;
        double lo, hi;
    };
    struct MedianRange {
        int from, to;           // the columns, or -1 for a band of frequency
        double nu_low, nu_high; // the band [nu_low, nu_high)
        double lo, hi;
    };
    struct Summary {
        int from, to;
        double smallest, largest;
        int digits;
    };
    struct Gap {
        int column, width;
        double b, c;
    };
    struct FlatStep {
        int column;
        bool closing_twice;
    };
    struct Resonance {
        int column;
        double factor;
    };
    struct Dense {
        int from, to;
        double lo, hi;
        int count;
    };

    struct Work;

    CrossSectionTable& state(int column, CrossSectionPoint p, Kind kind)
    {
        stated_.push_back({column, p.nu, p.sigma, kind});
        return *this;
    }
    CrossSectionTable& float_run(std::vector<CrossSectionPoint> run, Kind kind)
    {
        floating_.push_back({std::move(run), kind});
        return *this;
    }
    CrossSectionTable& counted(double threshold, bool above, bool inclusive, int count, int from, int to)
    {
        counts_.push_back({from, to < 0 ? columns_ - 1 : to, threshold, above, inclusive, count});
        return *this;
    }
    // A window's median passes when more than half its values do, whether their count is odd or even.
    // For a window cut short by the row's end that is more than needed, so the edge of a stated run
    // should lie between two full windows.
    CrossSectionTable& running(double threshold, bool above, bool inclusive, int from, int to)
    {
        for (int c = from; c <= to; ++c) {
            const int a = std::max(0, c - 10), b = std::min(columns_ - 1, c + 10);
            counts_.push_back({a, b, threshold, above, inclusive, (b - a + 1) / 2 + 1, true});
        }
        return *this;
    }
    CrossSectionTable& only(double threshold, bool above, bool inclusive, std::initializer_list<int> columns)
    {
        counted(threshold, above, inclusive, int(columns.size()), 0, -1);
        for (int c : columns)
            counted(threshold, above, inclusive, 1, c, c);
        return *this;
    }
    CrossSectionTable& feet(int column) { return state(column, {unknown, unknown}, Kind::foot); }
    CrossSectionTable& head_of(int columns, HeadLaw law)
    {
        head_ = columns;
        head_law_ = law;
        return *this;
    }

    int columns_;
    int nu_digits_ = 6, sigma_digits_ = 3;
    // grid rules
    int head_ = 0;
    HeadLaw head_law_ = HeadLaw::geometric;
    std::vector<int> up_;
    double seam_ratio_ = 1.05, below_line_ = 0.1;
    int sparse_ = 0;
    double sparse_top_ = 0.0, sparse_share_ = 1.0;
    bool threshold_mesh_ = false;
    int anchored_tail_ = 0;
    int closing_tail_ = -1;
    double threshold_ = unknown;
    std::vector<double> low_end_;
    bool power_law_ = false;
    std::vector<std::pair<int, double>> mesh_;
    UniformMesh uniform_;
    Lattice lattice_;
    // stated values
    std::vector<Stated> stated_;
    std::vector<Floating> floating_;
    double largest_ = unknown, smallest_ = unknown;
    std::vector<Resonance> resonances_;
    std::vector<Dense> dense_;
    std::vector<Range> holds_;
    int rise_ = -1;
    // layout
    std::vector<int> repeats_;
    bool doubled_ = false;
    std::vector<Gap> gaps_;
    std::vector<FlatStep> flat_steps_;
    // variation and constraints
    bool keyed_ = false;
    std::pair<std::uint64_t, std::uint64_t> key_{0, 0};
    std::pair<double, double> ripple_{0.0, 0.0};
    std::vector<Range> smooth_, monotone_, ranges_;
    int smallest_within_ = 0;
    std::vector<int> equal_next_;
    Neighbours neighbours_ = Neighbours::any;
    int ties_ = 0;
    int least_pairs_ = 0, most_pairs_ = std::numeric_limits<int>::max();
    // the stated distribution
    std::vector<StatedCount> counts_;
    std::vector<StatedMedian> medians_;
    std::vector<Summary> summaries_;
    std::vector<MedianRange> median_ranges_;
    int distinct_values_ = -1;
};

// The working state of one build, filled stage by stage.
struct CrossSectionTable::Work {
    const CrossSectionTable& d;
    const int N;
    const std::size_t n;
    const double nu0, sigma0, nu_last, sigma_last;
    std::uint64_t key0, key1;  // of the variation
    double hi, lo;             // the stated extremes (or none)
    int bottom;                // the first column of the sparse stretch
    std::vector<int> nu_from, sigma_from, data;  // the sources of each column's values; the data columns
    std::vector<char> zero, is_data, fixed;
    std::vector<double> nu, course, value;
    std::vector<double> accumulated;  // the photon energy of the mesh's steps
    std::size_t tail_start = 0;       // the closing tail's first data column, as a position in `data`
    int anchor = -1;                  // the anchor of an inverse-cube tail
    bool modelled_anchor = false;
    std::vector<Stated> placed;       // the pairs placed by their frequency
    std::vector<StatedMedian> medians;    // the stated medians, those of stated ranges drawn
    std::vector<StatedCount> all_counts;  // the stated counts and those the medians imply
    BivariateTable table;

    explicit Work(const CrossSectionTable& description)
        : d(description), N(description.columns_), n(std::size_t(N)), nu0(d.stated_[0].nu), sigma0(d.stated_[0].sigma),
          nu_last(d.stated_[1].nu), sigma_last(d.stated_[1].sigma),
          hi(std::isnan(d.largest_) ? std::numeric_limits<double>::infinity() : d.largest_),
          lo(std::isnan(d.smallest_) ? 0.0 : d.smallest_), bottom(N - d.sparse_)
    {
        std::uint64_t bits;
        std::memcpy(&bits, &nu0, sizeof bits);
        key0 = d.keyed_ ? d.key_.first : bits;
        key1 = d.keyed_ ? d.key_.second : 0;
    }
    double round_nu(double v) const { return korvane::detail::round_significant(v, d.nu_digits_); }
    double round_sigma(double v) const { return korvane::detail::round_significant(v, d.sigma_digits_); }
    double T(int c) const { return table(0, c); }
    // One unit of the last stored digit of a cross section.
    double unit(double v) const { return korvane::detail::last_digit_unit(v, d.sigma_digits_); }
    static int source(const std::vector<int>& from, int c)
    {
        while (from[std::size_t(c)] != c)
            c = from[std::size_t(c)];
        return c;
    }
    static bool in_any(const std::vector<Range>& ranges, int c)
    {
        return std::any_of(ranges.begin(), ranges.end(), [c](const Range& r) { return r.from <= c && c <= r.to; });
    }
    // The bounds (l, h) of column c narrowed by the stated ranges over it.
    std::pair<double, double> bounds(int c, double l, double h) const
    {
        for (const Range& r : d.ranges_)
            if (r.from <= c && c <= r.to) {
                l = std::isnan(r.lo) ? l : std::max(l, r.lo);
                h = std::isnan(r.hi) ? h : std::min(h, r.hi);
            }
        return {l, h};
    }
    // A rounded value moved strictly inside (l, h), by one unit of its last digit.
    double inside(double v, double l, double h) const
    {
        if (v >= h)
            v = round_sigma(h - unit(h));
        if (v <= l)
            v = round_sigma(l + unit(l));
        return v;
    }
    // The grid rule: all frequencies from the known ones.
    std::vector<double> grid(std::vector<double> g) const
    {
        if (d.lattice_.regular > 0)
            return d.lattice_.frequencies(g, d.nu_digits_, key0, key1);
        if (!std::isnan(d.uniform_.step))
            return d.uniform_.frequencies(g, nu0, d.nu_digits_);
        fill_between(g, data, d.mesh_.empty(), d.mesh_.empty() ? nullptr : &accumulated);
        return g;
    }
    // The smallest cross section of the first columns, where the row's smallest is stated to lie.
    double smallest_of_first() const
    {
        double least = table(1, 0);
        for (int c = 1; c < d.smallest_within_; ++c)
            least = std::min(least, table(1, c));
        return least;
    }
    void lay_out();
    void frequencies();
    void background();
    void vary_and_round();
    void features();
    void constraints();
    void distribution();
    void copies_and_zeros();
    void equal_neighbours();
    void equal_pair_count();
    void distinct_value_count();
    void hold(int from, int to, double value);
    bool crosses_a_count(int c, double x, double y) const;
    // Moves the modelled value of column c to the nearest value of the stored digits, up or down, that
    // `clashes` accepts and that stays inside the bounds; false if none within `reach` units does.
    template <class Clashes>
    bool move_apart(int c, const Clashes& clashes, int reach = 4)
    {
        const double v = table(1, c), step = unit(v);
        const auto [l, h] = bounds(c, lo, hi);
        for (int k = 1; k <= 2 * reach; ++k) {
            const double candidate = round_sigma(v + double((k + 1) / 2) * (k % 2 ? step : -step));
            if (candidate < h && candidate > l && !clashes(candidate)) {
                table(1, c) = candidate;
                return true;
            }
        }
        return false;
    }
};

// Layout: each column takes its frequency and its cross section from a data column (itself,
// or the one it repeats), or is a zero of a gap.
inline void CrossSectionTable::Work::lay_out()
{
    nu_from.assign(n, 0);
    sigma_from.assign(n, 0);
    zero.assign(n, 0);
    for (int c = 0; c < N; ++c)
        nu_from[std::size_t(c)] = sigma_from[std::size_t(c)] = c;
    int first_gap = N;
    for (const Gap& g : d.gaps_) {
        for (int c = g.column; c < g.column + g.width; ++c)
            zero[std::size_t(c)] = 1;
        first_gap = std::min(first_gap, g.column);
    }
    std::vector<int> repeats = d.repeats_;
    if (d.doubled_)
        repeats.push_back(first_gap - 1);
    for (int c : repeats)
        nu_from[std::size_t(c)] = sigma_from[std::size_t(c)] = c - 1;
    for (const FlatStep& s : d.flat_steps_) {
        const std::size_t c = std::size_t(s.column);
        nu_from[c + 1] = sigma_from[c + 1] = int(c);
        nu_from[c + 2] = int(c) + 3;
        sigma_from[c + 2] = int(c);
        if (s.closing_twice)
            nu_from[c + 4] = sigma_from[c + 4] = int(c) + 3;
    }
    for (int c = 0; c < N; ++c)
        if (!zero[std::size_t(c)] && nu_from[std::size_t(c)] == c && sigma_from[std::size_t(c)] == c)
            data.push_back(c);
    is_data.assign(n, 0);
    for (int c : data)
        is_data[std::size_t(c)] = 1;
}

// Grid: the seeds of the grid rules, the stated frequencies, the pairs placed by frequency.
inline void CrossSectionTable::Work::frequencies()
{
    nu.assign(n, unknown);
    for (int c = 0; c < d.head_; ++c) {  // the inverse cube's head holds stored frequencies from the start
        const double geometric = nu0 * std::exp(-0.02 * c);
        nu[std::size_t(c)] = d.head_law_ == HeadLaw::inverse_cube ? round_nu(geometric) : geometric;
    }
    for (int c : d.up_) {
        double& v = nu[std::size_t(c)];
        v = round_nu(v + korvane::detail::last_digit_unit(v, d.nu_digits_));
    }
    if (d.head_ > 0 && d.head_ < bottom && d.head_law_ == HeadLaw::inverse_cube)
        nu[std::size_t(d.head_)] = nu[std::size_t(d.head_ - 1)] / d.seam_ratio_;
    if (d.sparse_ > 0) {
        // The distances (s-1) of the last seven columns above the lowest frequency on the common mesh.
        static constexpr double threshold_offsets[7] = {1.65426e14, 1.402305e14, 1.14144e14, 8.71245e13,
                                                        5.9126e13,  3.0102e13,   0.0};
        nu[std::size_t(bottom)] = d.sparse_top_;
        if (d.threshold_mesh_)
            for (int q = 0; q < 7; ++q)
                nu[std::size_t(N - 7 + q)] = nu_last + threshold_offsets[q];
    }
    double above = nu_last;
    for (std::size_t k = 0; k < d.low_end_.size(); ++k)
        nu[std::size_t(N - 2 - int(k))] = (above += d.low_end_[k]);
    for (const Stated& s : d.stated_)
        if (!std::isnan(s.nu))
            nu[std::size_t(source(nu_from, s.column))] = s.nu;
    if (d.anchored_tail_ > 1) {
        const std::size_t a = std::size_t(d.anchored_tail_ - 1);
        if (std::isnan(nu[a]))
            nu[a] = nu[0] * std::exp(-0.02 * double(a));
        for (std::size_t c = 1; c < a; ++c)
            if (std::isnan(nu[c]))
                nu[c] = nu[a] * std::exp(0.02 * double(a - c));
    }
    if (!std::isnan(d.threshold_)) {
        std::size_t p = 0;
        while (p < data.size() && !std::isnan(nu[std::size_t(data[p])]) && nu[std::size_t(data[p])] < d.threshold_)
            ++p;
        if (p < data.size() && std::isnan(nu[std::size_t(data[p])]))
            nu[std::size_t(data[p])] = korvane::detail::round_significant_up(d.threshold_, d.nu_digits_);
    }
    tail_start = data.size();
    if (d.closing_tail_ >= 0) {
        const int tail = source(nu_from, d.closing_tail_);
        tail_start = std::size_t(std::lower_bound(data.begin(), data.end(), tail) - data.begin());
        std::size_t p = tail_start;
        while (p < data.size() && std::isnan(nu[std::size_t(data[p])]))
            ++p;
        if (p > tail_start && p < data.size())
            nu[std::size_t(data[tail_start])] = nu[std::size_t(data[p])] * std::exp(-0.02 * double(p - tail_start));
    }
    if (!d.mesh_.empty()) {
        accumulated.assign(n, 0.0);
        int c = 0;
        for (const auto& [count, step] : d.mesh_)
            for (int i = 0; i < count && c + 1 < N; ++i, ++c)
                accumulated[std::size_t(c + 1)] = accumulated[std::size_t(c)] + step;
    }

    // Pairs placed by frequency, on one grid: each run at the free columns nearest its first frequency.
    std::vector<char> taken(n, 0);
    for (const Stated& s : d.stated_)
        if (s.kind != Kind::foot && (!std::isnan(s.nu) || !std::isnan(s.sigma)))
            taken[std::size_t(source(nu_from, s.column))] = 1;
    if (!d.floating_.empty()) {
        const std::vector<double> g = grid(nu);
        for (const Floating& f : d.floating_) {
            const std::size_t length = f.run.size();
            std::size_t best = data.size();
            for (std::size_t p = 0; p + length <= data.size(); ++p) {
                bool free = true;
                for (std::size_t q = 0; q < length && free; ++q)
                    free = !taken[std::size_t(data[p + q])] && (q == 0 || data[p + q] == data[p] + int(q));
                const auto distance = [&](std::size_t r) {
                    return std::abs(std::log(g[std::size_t(data[r])] / f.run.front().nu));
                };
                if (free && (best == data.size() || distance(p) < distance(best)))
                    best = p;
            }
            for (std::size_t q = 0; best < data.size() && q < length; ++q) {
                const int c = data[best + q];
                taken[std::size_t(c)] = 1;
                nu[std::size_t(c)] = f.run[q].nu;
                placed.push_back({c, f.run[q].nu, f.run[q].sigma, f.kind});
            }
        }
    }
    nu = grid(nu);
    table = BivariateTable(2, N);
    for (int c : data)
        table(0, c) = round_nu(nu[std::size_t(c)]);
}

// Background: the seeds of the laws, then the stated values, log-linear in between.
inline void CrossSectionTable::Work::background()
{
    course.assign(n, unknown);
    value.assign(n, unknown);
    fixed.assign(n, 0);
    for (int c = 0; c < d.head_; ++c)
        course[std::size_t(c)] = sigma0 * std::exp(0.06 * c);
    if (d.head_ > 0 && d.head_ < bottom && d.head_law_ == HeadLaw::inverse_cube)
        course[std::size_t(d.head_)] = sigma0 * std::pow(nu0 / T(d.head_), 3) * (1.0 - d.below_line_);
    if (d.sparse_ > 0)
        course[std::size_t(bottom)] = sigma_last * d.sparse_share_;
    const int t = std::max(d.head_ - 1, 0);
    const PowerLaw law(nu0 * std::exp(-0.02 * t), sigma0 * std::exp(0.06 * t), nu_last, sigma_last);
    const auto usable = [&](int c) { return c > 0 && c < N - 1 && is_data[std::size_t(c)]; };
    std::vector<Stated> stated = d.stated_;
    stated.insert(stated.end(), placed.begin(), placed.end());
    for (const Kind kind : {Kind::foot, Kind::guide, Kind::course, Kind::spike})
        for (const Stated& s : stated) {
            if (s.kind != kind)
                continue;
            if (kind == Kind::foot) {  // the head's law wins over feet and guides
                if (d.power_law_ && usable(s.column) && s.column >= d.head_)
                    course[std::size_t(s.column)] = law(T(s.column));
                continue;
            }
            if (kind == Kind::guide) {
                if ((usable(s.column) || !d.power_law_) && s.column >= d.head_)
                    course[std::size_t(s.column)] = s.sigma;
                continue;
            }
            if (std::isnan(s.sigma))
                continue;
            const std::size_t c = std::size_t(source(sigma_from, s.column));
            value[c] = s.sigma;
            fixed[c] = 1;
            if (kind == Kind::course)
                course[c] = s.sigma;
        }
    if (d.power_law_ && d.rise_ > 0 && !fixed[std::size_t(d.rise_ - 1)] && usable(d.rise_ - 1))
        course[std::size_t(d.rise_ - 1)] = 1.5 * std::max(course[std::size_t(d.rise_)], law(T(d.rise_ - 1)));
    anchor = d.anchored_tail_ - 1;
    modelled_anchor = anchor > 0 && std::isnan(value[std::size_t(anchor)]);
    if (modelled_anchor)
        course[std::size_t(anchor)] = sigma0 * std::pow(T(0) / T(anchor), 3.0);
    if (tail_start < data.size()) {
        const int first = data[tail_start];
        if (std::isnan(value[std::size_t(first)])) {
            std::vector<std::pair<double, double>> targets;
            for (std::size_t p = tail_start + 1; p < data.size(); ++p)
                if (!std::isnan(value[std::size_t(data[p])]))
                    targets.push_back({T(data[p]), value[std::size_t(data[p])]});
            const double estimate = sigma_last * std::pow(T(N - 1) / T(first), 3);
            course[std::size_t(first)] = inverse_cube_anchor(T(first), estimate, targets, d.sigma_digits_, 5);
        }
        for (std::size_t p = tail_start + 1; p < data.size(); ++p)
            if (std::isnan(course[std::size_t(data[p])]))
                course[std::size_t(data[p])] = course[std::size_t(first)] * std::pow(T(first) / T(data[p]), 3);
    }
    fill_between(course, data, true);
}

// Variation and rounding: the ripple where the row is not smooth, strictly inside the stated
// extremes and ranges.
inline void CrossSectionTable::Work::vary_and_round()
{
    const int top = d.head_;
    for (int c : data) {
        if (fixed[std::size_t(c)]) {
            table(1, c) = round_sigma(value[std::size_t(c)]);
            continue;
        }
        double v = course[std::size_t(c)];
        if (d.ripple_.first != d.ripple_.second && c > top && c < bottom && !in_any(d.smooth_, c))
            v *= std::exp(d.ripple_.first +
                          (d.ripple_.second - d.ripple_.first) * korvane::detail::unit_hash(key0, key1, 0, c));
        // A course beyond a stated range is mirrored (in logarithm) at its bound, so that it does not
        // lie flat on it.
        const auto [range_lo, range_hi] = bounds(c, 0.0, std::numeric_limits<double>::infinity());
        v = round_sigma(v);
        if (v >= range_hi)
            v = round_sigma(range_hi * range_hi / v);
        else if (v <= range_lo && v > 0.0)
            v = round_sigma(range_lo * range_lo / v);
        const auto [l, h] = bounds(c, lo, hi);
        table(1, c) = inside(v, l, h);
    }
}

// Features: heads and tails on their laws, held values, resonances of modelled height.
inline void CrossSectionTable::Work::features()
{
    if (d.head_ > 1 && d.head_law_ == HeadLaw::inverse_cube) {
        const std::size_t length = std::size_t(d.head_);
        std::vector<double> head_nu(length), head_stated(length, unknown);
        for (int c = 0; c < d.head_; ++c) {
            head_nu[std::size_t(c)] = T(c);
            if (fixed[std::size_t(c)])
                head_stated[std::size_t(c)] = table(1, c);
        }
        const std::vector<double> law = inverse_cube_head(head_nu, head_stated, d.sigma_digits_);
        for (int c = 1; c < d.head_; ++c)
            table(1, c) = law[std::size_t(c)];
    }
    if (anchor > 0) {
        if (modelled_anchor)
            table(1, anchor) = inverse_cube_anchor(T(anchor), sigma0 * std::pow(T(0) / T(anchor), 3.0),
                                                   {{T(0), round_sigma(sigma0)}}, d.sigma_digits_, 20);
        for (int c = 0; c < anchor; ++c)
            if (!fixed[std::size_t(c)])
                table(1, c) = round_sigma(table(1, anchor) * std::pow(T(anchor) / T(c), 3.0));
    }
    for (const Range& h : d.holds_)
        hold(h.from, h.to, h.lo);
    for (const Summary& s : d.summaries_)
        for (const double extreme : {s.smallest, s.largest}) {
            bool stated = false;
            for (int c = s.from; c <= s.to; ++c)
                stated |= fixed[std::size_t(c)] &&
                          korvane::detail::round_significant(table(1, c), s.digits) == extreme;
            if (!stated)
                hold(s.from, s.to, extreme);
        }
    for (const Dense& d : d.dense_)
        for (int i = 0; i < d.count; ++i) {
            int c = d.from + int((2 * i + 1) * std::int64_t(d.to - d.from) / (2 * d.count));
            const auto near_stated = [&](int q) {
                return fixed[std::size_t(q)] || (q > 0 && fixed[std::size_t(q - 1)]) ||
                       (q + 1 < N && fixed[std::size_t(q + 1)]);
            };
            while (c < d.to && near_stated(c))
                ++c;
            if (!near_stated(c))
                table(1, c) = round_sigma(d.lo * std::pow(d.hi / d.lo, korvane::detail::unit_hash(key0, key1, 1, c)));
        }
    for (const Resonance& r : d.resonances_)
        if (!fixed[std::size_t(r.column)])
            table(1, r.column) = inside(round_sigma(r.factor * course[std::size_t(r.column)]), 0.0, hi);
}

// A held value: at the modelled column of `from` to `to` whose value is nearest it (in logarithm) and
// whose ranges admit it.
inline void CrossSectionTable::Work::hold(int from, int to, double value)
{
    int best = -1;
    double distance = std::numeric_limits<double>::infinity();
    for (int c = std::max(0, from); c <= std::min(N - 1, to); ++c) {
        const auto [l, u] = bounds(c, 0.0, std::numeric_limits<double>::infinity());
        if (fixed[std::size_t(c)] || value < l || value > u)
            continue;
        const double off = std::fabs(std::log(table(1, c) / value));
        if (off < distance) {
            distance = off;
            best = c;
        }
    }
    if (best >= 0) {
        table(1, best) = value;
        fixed[std::size_t(best)] = 1;
    }
}

// The stated constraints: the smallest value within the first columns, monotone stretches, the stated
// ranges, values that repeat the one before.
inline void CrossSectionTable::Work::constraints()
{
    if (d.smallest_within_ > 0) {
        const double least = smallest_of_first();
        for (int c = d.smallest_within_; c < N; ++c)
            if (!fixed[std::size_t(c)] && table(1, c) <= least)
                table(1, c) = round_sigma(std::max(least * least / table(1, c), least + unit(least)));
    }
    for (const Range& r : d.monotone_) {
        const double sense = course[std::size_t(r.to)] < course[std::size_t(r.from)] ? -1.0 : 1.0;
        for (int c = r.from + 1; c <= r.to; ++c)
            if (!fixed[std::size_t(c)] && sense * (table(1, c) - table(1, c - 1)) <= 0.0)
                table(1, c) = round_sigma(table(1, c - 1) + sense * unit(table(1, c - 1)));
    }
    for (int c = 0; c < N; ++c)  // the features may not leave a stated range either
        if (!fixed[std::size_t(c)]) {
            const auto [l, h] = bounds(c, lo, hi);
            table(1, c) = inside(table(1, c), l, h);
        }
    for (int c : d.equal_next_) {
        table(1, c + 1) = table(1, c);
        fixed[std::size_t(c)] = fixed[std::size_t(c + 1)] = 1;
    }
}

// The stated distribution, met by the modelled values off the laws, outside smooth stretches and not
// copied by another column.
inline void CrossSectionTable::Work::distribution()
{
    medians = d.medians_;
    for (const MedianRange& r : d.median_ranges_) {
        int from = r.from, to = r.to;
        if (from < 0) {  // the columns of the band
            from = N, to = -1;
            for (int c = 0; c < N; ++c)
                if (T(c) >= r.nu_low && T(c) < r.nu_high)
                    from = std::min(from, c), to = std::max(to, c);
        }
        if (to < from)
            continue;
        // The median stays where the course puts it if that is in the range, and is held there while
        // the other counts move values; one outside comes inside, to within a fifth of the range (in
        // logarithm) of the bound it passed, as far as the keys draw.
        std::vector<double> stretch;
        for (int c = from; c <= to; ++c)
            stretch.push_back(zero[std::size_t(c)] ? 0.0 : table(1, source(sigma_from, c)));
        const double inward = 0.2 * korvane::detail::unit_hash(key0, key1, 3, from);
        const double least = r.lo * std::pow(r.hi / r.lo, inward), most = r.hi * std::pow(r.lo / r.hi, inward);
        medians.push_back({from, to, round_sigma(std::clamp(korvane::detail::median(stretch), least, most))});
    }
    all_counts = d.counts_;
    for (const StatedMedian& s : medians)
        add_median_counts(s, all_counts);
    if (all_counts.empty())
        return;
    std::vector<char> copied(n, 0), movable(n, 0);
    std::vector<double> row(n, 0.0);
    for (int c = 0; c < N; ++c) {
        const int s = source(sigma_from, c);
        copied[std::size_t(s)] |= s != c;
        row[std::size_t(c)] = zero[std::size_t(c)] ? 0.0 : table(1, s);
    }
    const int tail = tail_start < data.size() ? data[tail_start] : N;
    for (int c : data)
        movable[std::size_t(c)] = !fixed[std::size_t(c)] && !copied[std::size_t(c)] && c >= d.head_ &&
                                  c > anchor && c < std::min(bottom, tail) && !in_any(d.smooth_, c);
    const std::vector<char> was_movable = movable;
    const double least = d.smallest_within_ > 0 ? smallest_of_first() : 0.0;
    const auto limits = [&](int c) {
        auto [l, h] = bounds(c, lo, hi);
        if (d.smallest_within_ > 0 && c >= d.smallest_within_)
            l = std::max(l, least);
        return std::pair<double, double>{l, h};
    };
    meet_distribution(row, movable, all_counts, medians, limits, [&](double v) { return round_sigma(v); },
                      [&](double v) { return unit(v); },
                      [&](int c) { return korvane::detail::unit_hash(key0, key1, 2, c); });
    for (int c = 0; c < N; ++c)
        if (was_movable[std::size_t(c)]) {
            table(1, c) = row[std::size_t(c)];
            fixed[std::size_t(c)] = !movable[std::size_t(c)];
        }
}

// Copies take their sources' values, gaps their zeros; none of them moves again.
inline void CrossSectionTable::Work::copies_and_zeros()
{
    for (int c = 0; c < N; ++c) {
        const int a = source(nu_from, c), b = source(sigma_from, c);
        if (a != c || b != c) {
            table(0, c) = table(0, a);
            table(1, c) = table(1, b);
            fixed[std::size_t(c)] = fixed[std::size_t(a)] = fixed[std::size_t(b)] = 1;
        }
    }
    for (const Gap& g : d.gaps_) {
        const int end = g.column + g.width - 1;
        table(0, g.column) = table(0, g.column - 1);
        table(0, end) = table(0, end + 1);
        if (g.width == 4) {
            table(0, g.column + 1) = g.b;
            table(0, g.column + 2) = g.c;
        }
        for (int c = g.column; c <= end; ++c) {
            table(1, c) = 0.0;
            fixed[std::size_t(c)] = 1;
        }
    }
}

// Equal neighbours: a modelled value that equals a neighbour it may not equal takes the nearest
// value of the stored digits, up or down, that does not and stays inside the bounds.
inline void CrossSectionTable::Work::equal_neighbours()
{
    if (d.neighbours_ != Neighbours::any) {
        std::set<int> allowed;  // the left columns of the equal pairs that may stand
        int ties = d.ties_;
        for (int c = 0; c < N; ++c) {
            if (fixed[std::size_t(c)])
                continue;
            const auto clashes = [&](double v) {
                for (int m : {c - 1, c + 1})
                    if (m >= 0 && m < N && (d.neighbours_ == Neighbours::distinct || fixed[std::size_t(m)]) &&
                        table(1, m) == v && !allowed.count(std::min(c, m)))
                        return true;
                return false;
            };
            if (!clashes(table(1, c)))
                continue;
            if (ties > 0) {
                for (int m : {c - 1, c + 1})
                    if (m >= 0 && m < N && table(1, m) == table(1, c) && ties > 0 &&
                        allowed.insert(std::min(c, m)).second)
                        --ties;
                continue;
            }
            move_apart(c, clashes);
        }
    }
    equal_pair_count();
    distinct_value_count();
}

// Whether moving column c from x to y takes it across a threshold of a stated count over it, or of
// one that a median implies.
inline bool CrossSectionTable::Work::crosses_a_count(int c, double x, double y) const
{
    return std::any_of(all_counts.begin(), all_counts.end(), [&](const StatedCount& s) {
        return s.from <= c && c <= s.to && s.passes(x) != s.passes(y);
    });
}

// The stated number of distinct values. Too many: the modelled value nearest another value of the row
// takes it, in every column that holds it (none beside the other value, so no equal pair is made). Too
// few: a repeated modelled value moves to the nearest value of the stored digits that the row does not
// hold. Neither crosses a stated count.
inline void CrossSectionTable::Work::distinct_value_count()
{
    if (d.distinct_values_ < 0)
        return;
    const auto v = [&](int c) { return table(1, c); };
    for (int guard = 0; guard < N; ++guard) {
        std::map<double, std::vector<int>> held;  // each value and its columns, ascending
        for (int c = 0; c < N; ++c)
            held[v(c)].push_back(c);
        const int distinct = int(held.size());
        if (distinct == d.distinct_values_)
            return;
        if (distinct > d.distinct_values_) {
            const std::vector<int>* best = nullptr;
            double target = 0.0, nearest = std::numeric_limits<double>::infinity();
            const auto joins = [&](const std::vector<int>& columns, double x, double w) {
                return std::all_of(columns.begin(), columns.end(), [&](int c) {
                    const auto [l, h] = bounds(c, lo, hi);
                    return !fixed[std::size_t(c)] && !(c > 0 && v(c - 1) == w) && !(c + 1 < N && v(c + 1) == w) &&
                           w > l && w < h && !crosses_a_count(c, x, w);
                });
            };
            for (auto it = held.begin(); it != held.end(); ++it) {
                if (it->first <= 0.0)
                    continue;
                for (auto other : {std::prev(it == held.begin() ? held.end() : it), std::next(it)}) {
                    if (other == held.end() || other == it || other->first <= 0.0)
                        continue;
                    const double off = std::fabs(std::log(other->first / it->first));
                    if (off < nearest && joins(it->second, it->first, other->first)) {
                        nearest = off;
                        best = &it->second;
                        target = other->first;
                    }
                }
            }
            if (best == nullptr)
                return;
            for (int c : *best) {
                table(1, c) = target;
                fixed[std::size_t(c)] = 1;
            }
            continue;
        }
        int repeated = -1;
        for (int c = 0; c < N && repeated < 0; ++c)
            if (!fixed[std::size_t(c)] && held[v(c)].size() > 1)
                repeated = c;
        if (repeated < 0)
            return;
        const double x = v(repeated);
        const auto taken = [&](double y) { return held.count(y) > 0 || crosses_a_count(repeated, x, y); };
        if (!move_apart(repeated, taken, 100))
            return;
        fixed[std::size_t(repeated)] = 1;
    }
}

// The stated number of equal pairs. Surplus pairs go where the curve around them is steepest, new
// ones come where two modelled neighbours differ least; the row's extremes and monotone stretches are
// left alone, and no run of three or more equal values is made.
inline void CrossSectionTable::Work::equal_pair_count()
{
    const auto v = [&](int c) { return table(1, c); };
    const auto equal = [&](int c) { return c >= 0 && c + 1 < N && v(c) == v(c + 1); };  // the pair (c, c + 1)
    const auto count = [&] {
        int pairs = 0;
        for (int c = 0; c + 1 < N; ++c)
            pairs += equal(c);
        return pairs;
    };
    int pairs = count();
    while (pairs > d.most_pairs_) {
        int worst = -1;
        double steepest = -1.0;
        for (int c = 0; c + 1 < N; ++c) {
            if (!equal(c) || (fixed[std::size_t(c)] && fixed[std::size_t(c + 1)]))
                continue;
            const double slope = std::fabs(std::log(v(std::min(c + 2, N - 1)) / v(std::max(c - 1, 0))));
            if (slope > steepest) {
                steepest = slope;
                worst = c;
            }
        }
        if (worst < 0)
            break;
        // The right member moves, unless it is stated or the left one alone breaks this pair only.
        int moved = worst + 1;
        if (fixed[std::size_t(moved)] || (equal(moved) && !fixed[std::size_t(worst)] && !equal(worst - 1)))
            moved = worst;
        const auto equals_a_neighbour = [&](double x) {
            return (moved > 0 && v(moved - 1) == x) || (moved + 1 < N && v(moved + 1) == x);
        };
        if (!move_apart(moved, equals_a_neighbour))
            break;
        fixed[std::size_t(moved)] = 1;
        pairs = count();
    }
    if (pairs >= d.least_pairs_)
        return;
    const double least = table.row(1).minCoeff(), most = table.row(1).maxCoeff();
    while (pairs < d.least_pairs_) {
        int best = -1;
        double nearest = std::numeric_limits<double>::infinity();
        for (int c = 0; c + 1 < N; ++c) {
            if (fixed[std::size_t(c)] || fixed[std::size_t(c + 1)] || equal(c) || v(c) <= 0.0)
                continue;
            if ((c > 0 && v(c - 1) == v(c)) || (c + 2 < N && v(c + 2) == v(c)))
                continue;
            if (v(c) == least || v(c) == most || v(c + 1) == least || v(c + 1) == most)
                continue;
            if (std::any_of(d.monotone_.begin(), d.monotone_.end(),
                            [c](const Range& r) { return r.from <= c && c + 1 <= r.to; }))
                continue;
            const auto [l, h] = bounds(c + 1, lo, hi);
            const double distance = std::fabs(std::log(v(c + 1) / v(c)));
            if (v(c) > l && v(c) < h && distance < nearest) {
                nearest = distance;
                best = c;
            }
        }
        if (best < 0)
            break;
        table(1, best + 1) = v(best);
        fixed[std::size_t(best)] = fixed[std::size_t(best + 1)] = 1;
        ++pairs;
    }
}

inline BivariateTable CrossSectionTable::build() const
{
    Work work(*this);
    work.lay_out();
    work.frequencies();
    work.background();
    work.vary_and_round();
    work.features();
    work.constraints();
    work.distribution();
    work.copies_and_zeros();
    work.equal_neighbours();
    return work.table;
}


// Each of `levels` receives its own copy of the table: fine-structure levels of one term share data.
inline void place(std::vector<BivariateTable>& sigma_vs_nu_K, std::initializer_list<int> levels,
                  const CrossSectionTable& description)
{
    const BivariateTable table = description.build();
    for (int k : levels)
        sigma_vs_nu_K[std::size_t(k)] = table;
}

// The list of an ion without photoionization data: one entry that has no columns by type.
inline const std::vector<FixedTable<0>> no_cross_sections() { return std::vector<FixedTable<0>>(1); }

}  // namespace korvane::element::detail
