#pragma once
// HAT-P-11, the spectrum of Ostermund+2022. Quoted: the wavelengths and sizes of the 105 groups of equal
// wavelength, the wavelengths of the telling columns, the number of columns and of distinct wavelengths per
// band with their step bounds and median steps, the number of places where two groups follow each other
// with no column between them, and the telling values (the Lyman-alpha line whole). Modelled: the other
// wavelengths, to 0.1 A. Between two columns whose place is stated, the free columns are shared out over
// the gaps between neighbouring stated wavelengths: as many gaps between two groups as stated get none
// (first where the free columns cannot reach every such gap, then the gaps shortest against their band's
// longest step), every other gap between two groups gets one, every gap what its band's longest step
// needs, and the rest go one by one to the gap with the longest mean step. In each gap they lie on an
// irregular grid within the band's step bounds, each bound taken once; a band with a stated median step
// skews the draws of its grids until the median holds. The values follow a course log-linear in energy
// irradiance between the quoted columns and nodes, with a per-column spread of 30 %; inside a group they
// run geometrically, up by a factor of 1.3 to 8 or down by one of 1/8 to 1/1.3 (54 groups up and 51 down
// in all; the 1025.1 A group up by 51). Scaled so that the table below 912 A, 1000-3000 A and the whole
// table give their stated totals, to 5 significant digits, with the modelled columns held above the
// smallest value (column 0) and below the largest (565).

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "korvane/spectrum/detail/spectrum.hpp"

namespace korvane::spectrum::hat_p_11_ostermund {

namespace data {

// Wavelengths in units of 0.1 A.
constexpr std::int32_t groups[105] = {
    1128,  1277,  1388,  1601,  1789,  1880,  1969,  1988,  2069,  2089,  2181,  2349,  2393,  2469,  2531,
    2626,  2820,  2918,  3010,  3028,  3114,  3302,  3438,  3491,  3601,  3680,  3819,  4088,  4269,  4283,
    4445,  4486,  4570,  4699,  4802,  4999,  5046,  5173,  5270,  5335,  5571,  5658,  5800,  5818,  6001,
    6076,  6171,  6228,  6267,  6544,  6646,  6729,  6792,  6813,  6962,  7005,  7226,  7430,  7453,  7639,
    7759,  7783,  7831,  7855,  7978,  8254,  8305,  8409,  8700,  8973,  9029,  9142,  9487,  9546,  9576,
    9635,  9786,  9877,  10251, 10283, 10508, 10562, 10930, 10955, 11156, 11182, 11336, 11440, 11518, 11624,
    11704, 11838, 11973, 12001, 12305, 12503, 13027, 13419, 13604, 13981, 14077, 16400, 18549, 28024, 59329};

constexpr bool is_group(std::int32_t x)
{
    for (auto g : groups)
        if (g == x)
            return true;
    return false;
}

constexpr int group_size(std::int32_t x)
{
    switch (x) {
    case 3010: case 3438: case 4699: case 6544: case 9142: case 13419: return 3;
    case 8409: return 4;
    default: return 2;
    }
}

// The columns whose place is stated: column, wavelength (groups by their first column).
struct Anchor {
    int column;
    std::int32_t x;
};
constexpr Anchor anchors[] = {
    {0, 15},      {80, 990},    {81, 1005},   {88, 1128},   {192, 3010},  {207, 3438},  {249, 4699},
    {300, 6364},  {305, 6544},  {365, 8409},  {376, 9029},  {378, 9142},  {399, 9938},  {400, 10000},
    {446, 12111}, {447, 12150}, {448, 12160}, {449, 12170}, {450, 12277}, {465, 13419}, {510, 19772},
    {511, 20227}, {529, 29264}, {530, 30351}, {557, 59329}, {565, 75375}, {569, 99092}};

// Step bounds of the bands, in units of 0.1 A: upper end of the band, shortest, longest and median step
// between the distinct wavelengths of the band (0 where no median is stated).
struct Band {
    std::int32_t below, lo, hi, median;
};
constexpr Band bands[] = {{1000, 2, 33, 0},      {9120, 2, 273, 26},     {10000, 28, 151, 0},
                          {20000, 10, 514, 98},  {30000, 192, 822, 0},   {1000000, 139, 8200, 0}};

constexpr int band(std::int32_t x)
{
    int b = 0;
    while (x >= bands[b].below)
        ++b;
    return b;
}

// The places where two groups follow each other with no column between them.
constexpr int joins = 42;

}  // namespace data

inline FixedTable<570> E_q_lambda_vs_lambda()
{
    using namespace data;
    detail::Draft<570> d;

    // The stated wavelengths in order, groups and anchored single columns, with their sizes.
    struct Knot {
        std::int32_t x;
        int size;
    };
    std::array<Knot, 105 + 17> knots{};
    int n = 0;
    for (int g = 0, a = 0; g < 105 || a < 27;) {
        if (a < 27 && is_group(anchors[a].x))
            ++a;
        else if (g < 105 && (a == 27 || groups[g] < anchors[a].x))
            knots[n++] = {groups[g], group_size(groups[g])}, ++g;
        else
            knots[n++] = {anchors[a++].x, 1};
    }

    constexpr int gaps = 105 + 17 - 1;  // gap g lies between knots g and g + 1
    const auto length = [&](int g) { return knots[g + 1].x - knots[g].x; };
    const auto band_of = [&](int g) -> const Band& { return bands[band(knots[g].x)]; };
    // The free columns that keep every step of a gap within its band's longest; none where a stated
    // step joins two bands.
    const auto least = [&](int g) {
        const std::int32_t hi = band_of(g).hi;
        return band(knots[g].x) == band(knots[g + 1].x) ? (length(g) + hi - 1) / hi - 1 : 0;
    };
    // A gap that may stay without a column: it lies between two groups and is a step its band allows.
    const auto joinable = [&](int g) {
        return knots[g].size > 1 && knots[g + 1].size > 1 && least(g) == 0 && length(g) >= band_of(g).lo;
    };
    // Short for its band: the joins go to the gaps shortest against their band's longest step.
    const auto shorter = [&](int g, int h) { return length(g) * band_of(h).hi < length(h) * band_of(g).hi; };

    // Between consecutive anchors lie the gaps k..m, and the free columns that they share.
    struct Stretch {
        int k, m, spare;
    };
    std::array<Stretch, 26> stretches{};
    std::array<int, gaps> stretch_of{};
    for (int a = 0, k = 0; a + 1 < 27; ++a) {
        while (knots[k].x != anchors[a].x)
            ++k;
        int m = k, spare = anchors[a + 1].column - anchors[a].column - knots[k].size;
        while (knots[m + 1].x != anchors[a + 1].x)
            spare -= knots[++m].size;
        stretches[a] = {k, m, spare};
        for (int g = k; g <= m; ++g)
            stretch_of[g] = a;
        k = m + 1;
    }

    // Joins: where a stretch has fewer free columns than gaps between groups, its shortest such gaps;
    // then the shortest of all until the stated number is reached. Every other gap between two groups
    // takes at least one column, and a stretch with free columns keeps a gap to hold them.
    std::array<bool, gaps> join{};
    const auto fewest = [&](int g) { return join[g] ? 0 : std::max(least(g), joinable(g) ? 1 : 0); };
    const auto holds = [&](const Stretch& s) {
        int need = 0;
        bool open = false;
        for (int g = s.k; g <= s.m; ++g)
            need += fewest(g), open = open || !join[g];
        return need <= s.spare && (open || s.spare == 0);
    };
    // The shortest gap of k..m that may join and does not yet (with `keep`, only one whose stretch still
    // holds its free columns once it joins), or -1.
    const auto shortest_open = [&](int k, int m, bool keep) {
        int best = -1;
        for (int g = k; g <= m; ++g) {
            if (!joinable(g) || join[g] || (best >= 0 && !shorter(g, best)))
                continue;
            join[g] = true;
            if (!keep || holds(stretches[stretch_of[g]]))
                best = g;
            join[g] = false;
        }
        return best;
    };
    int joined = 0;
    for (const Stretch& s : stretches)
        for (int g; !holds(s) && (g = shortest_open(s.k, s.m, false)) >= 0; ++joined)
            join[g] = true;
    for (int g; joined < joins && (g = shortest_open(0, gaps - 1, true)) >= 0; ++joined)
        join[g] = true;

    // The free columns: each gap its fewest, the rest one by one to the open gap with the longest mean step.
    std::array<int, gaps> count{};
    for (const Stretch& s : stretches) {
        int spare = s.spare;
        for (int g = s.k; g <= s.m; ++g)
            spare -= count[g] = fewest(g);
        for (; spare > 0; --spare) {
            int best = -1;
            for (int g = s.k; g <= s.m; ++g) {
                const bool wider = best < 0 || length(g) * (count[best] + 1.0) > length(best) * (count[g] + 1.0);
                if (!join[g] && wider)
                    best = g;
            }
            ++count[best];
        }
    }
    // Each band's shortest step opens its gap with the most free columns that leaves room for it, its
    // longest closes its gap with the longest mean step that leaves room for it.
    std::array<std::int32_t, gaps> head{}, tail{};
    for (int b = 0; b < 6; ++b) {
        int many = -1, wide = -1;
        for (int g = 0; g < gaps; ++g) {
            if (band(knots[g].x) != b || band(knots[g + 1].x) != b || count[g] == 0)
                continue;
            const bool fits = length(g) - bands[b].lo <= count[g] * (bands[b].hi - 1);
            if (fits && (many < 0 || count[g] > count[many]))
                many = g;
            const bool room = length(g) >= bands[b].hi + count[g] * bands[b].lo;
            if (room && (wide < 0 || length(g) * (count[wide] + 1.0) > length(wide) * (count[g] + 1.0)))
                wide = g;
        }
        if (many >= 0)
            head[many] = bands[b].lo;
        if (wide >= 0)
            tail[wide] = bands[b].hi;
    }

    // Row 0: the knots, then the free columns of each band's gaps on irregular grids.
    std::array<int, gaps + 1> column_of{};
    for (int g = 0, column = 0; g < n; ++g) {
        column_of[g] = column;
        for (int s = 0; s < knots[g].size; ++s)
            d.t(0, column++) = korvane::detail::decimal(knots[g].x, 1);
        column += g < gaps ? count[g] : 0;
    }
    const auto place = [&](int b, double skew) {
        for (int g = 0; g < gaps; ++g) {
            if (count[g] == 0 || band(knots[g].x) != b)
                continue;
            int first = column_of[g] + knots[g].size - 1, last = column_of[g + 1];
            std::int32_t x0 = knots[g].x, x1 = knots[g + 1].x;
            if (head[g])
                x0 += head[g], ++first;
            if (tail[g])
                x1 -= tail[g], --last;
            d.irregular_grid(first, last, x0, x1, 1, bands[b].lo, bands[b].hi, 11, skew);
        }
    };
    // Twice the median step between the distinct wavelengths of band b, in units of 0.1 A.
    const auto twice_median = [&](int b) {
        std::array<std::int32_t, 570> steps{};
        int k = 0;
        for (int j = 1; j < 570; ++j) {
            const auto x0 = static_cast<std::int32_t>(std::lround(d.x(j - 1) * 10.0));
            const auto x1 = static_cast<std::int32_t>(std::lround(d.x(j) * 10.0));
            if (band(x0) == b && band(x1) == b && x1 > x0)
                steps[k++] = x1 - x0;
        }
        std::sort(steps.begin(), steps.begin() + k);
        return k % 2 ? 2 * steps[k / 2] : steps[k / 2 - 1] + steps[k / 2];
    };
    // The grids draw their steps with the square of a uniform number, or, where a band's median is
    // stated, with the power that gives it (a higher power, more short steps: the median falls).
    for (int b = 0; b < 6; ++b) {
        double skew = 2.0, low = 0.25, high = 8.0;
        place(b, skew);
        for (int i = 0; bands[b].median && i < 60; ++i) {
            const int m = twice_median(b);
            if (m == 2 * bands[b].median)
                break;
            (m > 2 * bands[b].median ? low : high) = skew;
            skew = std::sqrt(low * high);
            place(b, skew);
        }
    }

    d.quote({{0, 17000.0}, {88, 7530000.0}, {89, 9510000.0}, {192, 110620000.0}, {193, 265780000.0},
             {194, 726310000.0}, {300, 5754240000.0}, {365, 5169590000.0}, {366, 2202200000.0},
             {367, 523070000.0}, {368, 151520000.0}, {376, 178640000.0}, {377, 950320000.0},
             {378, 661980000.0}, {379, 382160000.0}, {380, 220620000.0}, {400, 20730000.0},
             {446, 816000000.0}, {447, 28215200000.0}, {448, 194577000000.0}, {449, 23460900000.0},
             {450, 561700000.0}, {529, 857949000000.0}, {530, 807798000000.0}, {557, 9924140000000.0},
             {558, 5772880000000.0}, {565, 11669500000000.0}, {569, 9830260000000.0}});
    d.course(1, 568,
             {d.node(0), {10.0, 2e-3}, {50.0, 4e-3}, {100.0, 3e-3}, {200.0, 1e-2}, {301.0, 2e-2},
              {500.0, 1.5e-2}, {700.0, 2e-2}, {840.0, 2e-2}, {900.0, 1e-2}, {914.0, 5e-3}, d.node(400),
              {1200.0, 1e-2}, d.node(446), d.node(450), {1400.0, 1e-2}, {1600.0, 2e-2}, {1800.0, 3e-2},
              {2000.0, 5e-2}, {2500.0, 0.3}, {2800.0, 2.0}, {2900.0, 4.0}, d.node(529), d.node(530),
              {3500.0, 15.0}, {4200.0, 28.0}, {5000.0, 32.0}, d.node(557), {6500.0, 28.0}, d.node(565),
              {8500.0, 25.0}, d.node(569)},
             0.3, 11);

    // Inside a group the values run geometrically about the course, up or down; of the groups that no
    // value is quoted for, 50 run up besides the 1025.1 A one and 48 down.
    int up = 50, left = 98;
    for (int j = 1; j < 569;) {
        int last = j;
        while (d.x(last + 1) == d.x(j))
            ++last;
        if (last > j && !d.is_fixed(j)) {
            const double u = korvane::detail::unit_hash(12, j);
            const bool rise = d.x(j) == 1025.1 || u * left < up;
            if (d.x(j) != 1025.1)
                up -= rise, --left;
            const double f =
                d.x(j) == 1025.1 ? 51.0 : std::pow(rise ? 8.0 : 0.125, 0.1 + 0.9 * korvane::detail::unit_hash(13, j));
            const double level = d.y(j) / std::sqrt(f);
            for (int i = j; i <= last; ++i)
                d.y(i) = level * std::pow(f, static_cast<double>(i - j) / (last - j));
        }
        j = last + 1;
    }
    d.scale_to_within(1, 375, 0.0, 912.0, 15.10, d.y(0), HUGE_VAL, 1.02, 5);  // 0 stays the smallest
    d.scale_to(401, 528, 1000.0, 3000.0, 942.0);
    d.scale_to_within(531, 568, 0.0, HUGE_VAL, 1.730e5, 0.0, d.y(565), 1.02, 5);  // 565 stays the largest
    d.round(1, 568, 5);
    return d.t;
}

inline FixedTable<570> F_lambda_vs_lambda() { return detail::energy_form(E_q_lambda_vs_lambda()); }

}  // namespace korvane::spectrum::hat_p_11_ostermund
