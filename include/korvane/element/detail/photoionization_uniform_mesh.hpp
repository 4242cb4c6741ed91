#pragma once
// Photoionization tables on a uniform mesh: column j stands at the first frequency plus j steps,
// rounded to the data set's digits; a stated frequency (which may lie one unit of the last digit off
// that rounding) is placed as stated. The stated cross sections are placed exactly, either as points
// of the smooth background or as single-column features (resonances and dips) that take no part in it.
// The other cross sections are modelled: log-linear in the column between the background points, with
// a small deterministic ripple, kept strictly inside the stated extremes and inside the stated bands,
// never equal to a stated neighbour (so that stated runs of equal values keep their length), strictly
// monotone over stated monotone stretches, and apart from both neighbours where the data set has no
// equal neighbours.

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <vector>

#include "korvane/detail/decimal.hpp"
#include "korvane/element/detail/model.hpp"
#include "korvane/element/detail/photoionization_table.hpp"
#include "korvane/types.hpp"

namespace korvane::element::detail {

class UniformMeshTable {
  public:
    static constexpr double unknown = std::numeric_limits<double>::quiet_NaN();

    // `columns` pairs from `first` on, one `step` (s-1) apart.
    UniformMeshTable(int columns, CrossSectionPoint first, double step)
        : columns_(columns), origin_(first.nu), step_(step)
    {
        point(0, first);
    }

    UniformMeshTable& digits(int frequency, int cross_section)
    {
        nu_digits_ = frequency;
        sigma_digits_ = cross_section;
        return *this;
    }
    // The key of the modelled ripple (ion and level).
    UniformMeshTable& key(std::uint64_t ion, std::uint64_t level)
    {
        ion_ = ion;
        level_ = level;
        return *this;
    }
    // No two neighbouring cross sections are equal.
    UniformMeshTable& distinct()
    {
        distinct_ = true;
        return *this;
    }

    // A stated pair of the background (either value may be `unknown`).
    UniformMeshTable& point(int column, CrossSectionPoint p)
    {
        stated_.push_back({column, p.nu, p.sigma, false});
        return *this;
    }
    UniformMeshTable& points(int column, std::initializer_list<CrossSectionPoint> ps)
    {
        for (const CrossSectionPoint& p : ps)
            point(column++, p);
        return *this;
    }
    UniformMeshTable& frequency(int column, double nu) { return point(column, {nu, unknown}); }
    // The last pair.
    UniformMeshTable& last(CrossSectionPoint p) { return point(columns_ - 1, p); }
    // A stated pair at the mesh column of its frequency.
    UniformMeshTable& at(CrossSectionPoint p) { return point(column_of(p.nu), p); }
    // A stated value over columns `from` to `to` (a run of equal values).
    UniformMeshTable& run(int from, int to, double sigma)
    {
        for (int c = from; c <= to; ++c)
            point(c, {unknown, sigma});
        return *this;
    }
    // A single-column feature: stated (or, with `unknown` frequency, at a modelled column), apart from
    // the background.
    UniformMeshTable& peak(int column, CrossSectionPoint p)
    {
        stated_.push_back({column, p.nu, p.sigma, true});
        return *this;
    }
    UniformMeshTable& peak(CrossSectionPoint p) { return peak(column_of(p.nu), p); }
    UniformMeshTable& largest(int column, CrossSectionPoint p)
    {
        largest_ = p.sigma;
        return peak(column, p);
    }
    UniformMeshTable& largest(CrossSectionPoint p) { return largest(column_of(p.nu), p); }
    UniformMeshTable& smallest(int column, CrossSectionPoint p)
    {
        smallest_ = p.sigma;
        return peak(column, p);
    }
    UniformMeshTable& smallest(CrossSectionPoint p) { return smallest(column_of(p.nu), p); }
    // A single-column resonance of modelled height, `factor` times the modelled background there.
    UniformMeshTable& resonance(int column, double factor)
    {
        resonances_.push_back({column, unknown, factor, true});
        return *this;
    }
    // `count` single-column resonances of modelled height between `lo` and `hi`, spread evenly over
    // columns `from` to `to` but for stated columns and their neighbours.
    UniformMeshTable& resonances(int from, int to, int count, double lo, double hi)
    {
        dense_.push_back({from, to, lo, hi, count});
        return *this;
    }
    // A modelled point of the background, which shapes its course between the stated ones.
    UniformMeshTable& course(int column, double sigma)
    {
        course_.push_back({column, unknown, sigma, false});
        return *this;
    }
    // Modelled values of columns `from` to `to` stay within [lo, hi].
    UniformMeshTable& band(int from, int to, double lo, double hi)
    {
        bands_.push_back({from, to, lo, hi});
        return *this;
    }
    // Columns `from` to `to` follow the background without ripple and change at every column.
    UniformMeshTable& monotone(int from, int to)
    {
        monotone_.push_back({from, to, 0.0, 0.0});
        return *this;
    }

    int column_of(double nu) const { return int(std::nearbyint((nu - origin_) / step_)); }

    BivariateTable build() const
    {
        const int N = columns_;
        const auto at = [](std::vector<double>& v, int j) -> double& { return v[std::size_t(j)]; };
        BivariateTable table(2, N);
        for (int j = 0; j < N; ++j)
            table(0, j) = korvane::detail::round_significant(origin_ + double(j) * step_, nu_digits_);

        std::vector<double> sigma(std::size_t(N), unknown), background(std::size_t(N), unknown);
        std::vector<char> stated(std::size_t(N), 0);
        for (const Stated& s : stated_) {
            if (!std::isnan(s.nu))
                table(0, s.column) = s.nu;
            if (!std::isnan(s.sigma)) {
                at(sigma, s.column) = s.sigma;
                stated[std::size_t(s.column)] = 1;
                if (!s.feature)
                    at(background, s.column) = s.sigma;
            }
        }
        for (const Stated& s : course_)
            at(background, s.column) = s.sigma;

        // The background: log-linear between its points, level beyond the outermost ones.
        std::vector<int> known;
        for (int j = 0; j < N; ++j)
            if (!std::isnan(at(background, j)))
                known.push_back(j);
        std::vector<double> model(std::size_t(N), 0.0);
        for (std::size_t i = 0, j = 0; j < std::size_t(N); ++j) {
            while (i + 1 < known.size() && std::size_t(known[i + 1]) <= j)
                ++i;
            const int l = known[i];
            if (std::size_t(l) >= j || i + 1 == known.size()) {
                model[j] = at(background, l);
                continue;
            }
            const int r = known[i + 1];
            const double from = std::log(at(background, l)), to = std::log(at(background, r));
            model[j] = std::exp(from + (to - from) * double(int(j) - l) / double(r - l));
        }

        std::vector<char> calm(std::size_t(N), 0);
        for (const Range& r : monotone_)
            for (int j = r.from; j <= r.to; ++j)
                calm[std::size_t(j)] = 1;
        const double hi = std::isnan(largest_) ? std::numeric_limits<double>::infinity() : largest_;
        const double lo = std::isnan(smallest_) ? 0.0 : smallest_;
        const auto digit = [this](double v) {
            return std::pow(10.0, std::floor(std::log10(std::fabs(v))) - sigma_digits_ + 1);
        };
        const auto round = [this](double v) { return korvane::detail::round_significant(v, sigma_digits_); };
        for (int j = 0; j < N; ++j) {
            if (stated[std::size_t(j)]) {
                table(1, j) = at(sigma, j);
                continue;
            }
            double v = model[std::size_t(j)];
            if (!calm[std::size_t(j)])
                v *= std::exp(0.1 * (unit_hash(ion_, level_, std::uint64_t(j)) - 0.5));
            for (const Range& b : bands_)
                if (j >= b.from && j <= b.to)
                    v = std::fmin(std::fmax(v, b.lo), b.hi);
            v = round(v);
            if (v >= hi)
                v = round(hi - digit(hi));
            if (v <= lo)
                v = round(lo + digit(lo));
            table(1, j) = v;
        }

        for (const Dense& d : dense_)
            for (int i = 0; i < d.count; ++i) {
                int j = d.from + int((2 * i + 1) * std::int64_t(d.to - d.from) / (2 * d.count));
                const auto taken = [&](int c) {
                    return stated[std::size_t(c)] || (c > 0 && stated[std::size_t(c - 1)]) ||
                           (c + 1 < N && stated[std::size_t(c + 1)]);
                };
                while (j < d.to && taken(j))
                    ++j;
                if (taken(j))
                    continue;
                const double u = unit_hash(ion_, level_, (std::uint64_t(1) << 40) + std::uint64_t(j));
                table(1, j) = round(d.lo * std::pow(d.hi / d.lo, u));
            }
        for (const Stated& r : resonances_)
            if (!stated[std::size_t(r.column)]) {
                const double v = round(r.sigma * model[std::size_t(r.column)]);
                table(1, r.column) = v < hi ? v : round(hi - digit(hi));
            }
        // Monotone stretches change at every column, in the direction of their course.
        for (const Range& r : monotone_) {
            const double sense = model[std::size_t(r.to)] < model[std::size_t(r.from)] ? -1.0 : 1.0;
            for (int j = r.from + 1; j <= r.to; ++j)
                if (!stated[std::size_t(j)] && sense * (table(1, j) - table(1, j - 1)) <= 0.0)
                    table(1, j) = round(table(1, j - 1) + sense * digit(table(1, j - 1)));
        }
        // A modelled value differs from a stated neighbour (and, where asked, from every neighbour).
        for (int j = 0; j < N; ++j) {
            if (stated[std::size_t(j)])
                continue;
            const auto clashes = [&](double v) {
                for (int n : {j - 1, j + 1})
                    if (n >= 0 && n < N && (distinct_ || stated[std::size_t(n)]) && table(1, n) == v)
                        return true;
                return false;
            };
            const double v = table(1, j);
            for (int n = 1; clashes(table(1, j)) && n <= 8; ++n) {
                const double candidate = round(v + double((n + 1) / 2) * (n % 2 ? digit(v) : -digit(v)));
                bool inside = candidate < hi && candidate > lo;
                for (const Range& b : bands_)
                    inside = inside && (j < b.from || j > b.to || (candidate >= b.lo && candidate <= b.hi));
                if (inside)
                    table(1, j) = candidate;
            }
        }
        return table;
    }

  private:
    struct Stated {
        int column;
        double nu, sigma;
        bool feature;
    };
    struct Dense {
        int from, to;
        double lo, hi;
        int count;
    };
    struct Range {
        int from, to;
        double lo, hi;
    };

    int columns_;
    double origin_, step_;
    int nu_digits_ = 6, sigma_digits_ = 4;
    bool distinct_ = false;
    std::uint64_t ion_ = 0, level_ = 0;
    double largest_ = unknown, smallest_ = unknown;
    std::vector<Stated> stated_, course_, resonances_;
    std::vector<Range> bands_, monotone_;
    std::vector<Dense> dense_;
};

// Entry `level` receives the table.
inline void place(std::vector<BivariateTable>& sigma_vs_nu_K, int level, const UniformMeshTable& description)
{
    sigma_vs_nu_K[std::size_t(level)] = description.build();
}

}  // namespace korvane::element::detail
