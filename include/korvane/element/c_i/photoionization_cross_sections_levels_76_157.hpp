/*
 * Builds the cross-section tables of levels 76 to 157 from a few stated columns apiece and copies
 * them into the caller's vector. A table starts in rows_of with its column count and two end
 * pairs, gains its tail, peaks and stated pairs by chained calls, takes its windows through gap,
 * and is stored by place under the levels that share it. Windows are written out in full, shifted
 * in energy from a reference level by at_energies_of, or given columns by window_columns, which
 * placed and closing both call. The windows of levels 87, 103, 111, 124 and 144 serve their own
 * tables and also shape others, so changing one moves windows elsewhere. Building happens once per
 * program; the copy needs a vector of at least 158 elements.
 */
#pragma once
// C I photoionization cross sections of levels 76-157 (the 2s2 2p 5d to 9s levels), from Okumbo+2015
// and TOPbase, highest frequency first as the data set stores them.
// Quoted: every table's width, first and last pairs and shared levels; the tail lengths; the repeated
// columns; the columns of the zero windows of levels 87-112 and 121-144 and of the first window of
// every table; the window frequencies of levels 87, 103-144 and their edge cross sections where
// published; the largest cross section of each table of levels 76-144 with its column (and its
// frequency where published); every other published pair (runs, peaks, dips, the last pairs); the
// steps of the low-frequency end; the out-of-order column 759 of level 152.
// Modelled: all other values. The tails follow their grid; the window frequencies of levels 89-102,
// 104 and 105 sit at the total energies (h nu + E_K) of the windows of level 87 (singlets) or 103
// (triplets); those of levels 145-153 inside their published bands, placed by the table's lowest
// frequency; window columns that are not published stand where a reference table of the same
// multiplicity has them; the remaining frequencies and cross sections are log-linear in the column
// between the anchors, with unpublished edges and resonance feet on a background power law.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "korvane/element/c_i/levels.hpp"
#include "korvane/detail/constants.hpp"
#include "korvane/element/detail/photoionization_table.hpp"

namespace korvane::element::c_i::photoionization_tables {

namespace high_levels {

using korvane::element::detail::CrossSectionTable;
using korvane::element::detail::CrossSectionPoint;
using Anchors = std::vector<std::pair<int, double>>;

using korvane::constants::h;
using korvane::element::detail::unknown;

// The tables of these levels: their unstated edges and feet lie on the power law under the tail.
inline CrossSectionTable rows_of(int N, CrossSectionPoint first, CrossSectionPoint last)
{
    // Every table in build starts here, directly or through published_windows or closing, so a
    // change to this line reaches all of them, including the edges that the window lists leave
    // unknown.
    return CrossSectionTable(N, first, last).power_law();
}

// The columns of windows whose frequencies are known but whose columns are not: each upper edge a
// takes the place it has in a reference table (its column against log frequency), stretched between
// the known columns of this table on either side. Returns the column of each window's first zero.
inline std::vector<int> window_columns(Anchors reference, Anchors known, const std::vector<double>& a)
{
    // Sorting by column lets callers append anchors in whatever order suits them;
    // published_windows, for one, adds the last column before the first window. The searches below
    // also need frequencies that fall strictly as the column rises, so an out-of-order column of
    // the data must not be passed as an anchor.
    const auto by_column = [](const auto& x, const auto& y) { return x.first < y.first; };
    std::sort(reference.begin(), reference.end(), by_column);
    std::sort(known.begin(), known.end(), by_column);
    // The reference's column at a frequency, linear in log frequency between its points.
    const auto column_in_reference = [&](double nu) {
        // Takes the first segment whose lower end lies at or below nu. A frequency above the
        // reference's first one also stops in the first segment, where the negative logarithm
        // extrapolates to a column below 0; this keeps the mapping smooth for tables that start
        // higher than their reference.
        for (std::size_t i = 1; i < reference.size(); ++i) {
            // For 4.76638e15 in the reference of level 111 the segment runs from column 201
            // (4.80144e15) to 204 (4.66264e15). The logarithms are 0.00733 and 0.02933, a quarter
            // of the way, which gives column 201.75. The result stays fractional because rounding
            // here would spoil the ratio formed later.
            const auto& [c0, nu0] = reference[i - 1];
            const auto& [c1, nu1] = reference[i];
            if (nu >= nu1)
                return c0 + (c1 - c0) * std::log(nu0 / nu) / std::log(nu0 / nu1);
        }
        // Frequencies below the reference's last one are held at its last column, not
        // extrapolated. Two such frequencies map to the same column, which matters if both ends of
        // a known interval lie there, since their difference is a divisor below.
        return double(reference.back().first);
    };
    // Grows by one entry per frequency and is read back inside the loop, where the last entry
    // limits how close the next window may come. The frequencies therefore have to be given from
    // high to low.
    std::vector<int> columns;
    for (double nu : a) {
        // The search starts at 1 because a window is placed between two anchors, so known needs at
        // least two points. Both callers meet this by adding column 0 and the last column of the
        // table.
        std::size_t j = 1;
        // Stops at the first anchor at or below nu, or at the last anchor if none is that low. In
        // the second case the formula below extrapolates past the last interval.
        while (j + 1 < known.size() && known[j].second > nu)
            ++j;
        // The anchors just above and just below the frequency, in this table's own columns. Extra
        // anchors, such as a peak whose column is known, narrow the interval and pull the modelled
        // window closer to the true grid.
        const auto& [cp, nup] = known[j - 1];
        const auto& [cq, nuq] = known[j];
        // The share of the interval that lies above nu, measured in the reference's columns. For
        // the second window of level 119, 4.76638e15 maps to 201.75 and the anchors at 5.22676e15
        // and 3.38444e15 map to about 86.57 and 691.36, so g is 115.18 / 604.79 = 0.190.
        const double g = (column_in_reference(nu) - column_in_reference(nup)) /
                         (column_in_reference(nuq) - column_in_reference(nup));
        // Rounding gives the column of the upper edge, and the 1 added moves on to the first zero.
        // In the example of level 119 the anchors are columns 81 and 592, so 81 + 0.1904 * 511 =
        // 178.3 rounds to 178 and the window's first zero is column 179.
        int c = int(std::lround(cp + g * (cq - cp))) + 1;
        // A window that starts at column c has its lower edge at c + 2. The next upper edge can be
        // c + 3 at the earliest, which puts the next first zero at c + 4. A smaller distance would
        // let two windows claim the same column.
        if (!columns.empty())
            c = std::max(c, columns.back() + 4);  // at least one data column between windows
        columns.push_back(c);
    }
    return columns;
}

// The steps between the last columns of the tables, from the last one upward (s-1).
constexpr double low_end_steps[12] = {3.01015e13, 2.90246e13, 2.7998e13, 2.70e13, 2.61e13, 2.52e13,
                                      2.43e13,    2.35e13,    2.28e13,   2.20e13, 2.13e13, 2.06e13};

// A window: the column of its first zero, its upper and lower frequency and the cross sections
// beside it (unknown where unpublished).
struct Window {
    // The upper edge sits at column - 1 and the lower edge at column + 2, so the zeros fill column
    // and column + 1. The code that turns windows into anchors, and the minimum distance between
    // windows, both count on this layout.
    int column;
    // The default values let a window be written with three numbers, as in the lists of levels 111
    // and 144, where the edge cross sections are then left to the table's power law.
    double a, b, s = unknown, s2 = unknown;
};

// The windows of the tables that serve as references: 5d 1Po (87), 6d 3Do (103), 6d 1Po (111),
// 7d 3Do (124) and 8p 1S (144).
inline const std::vector<Window> windows_87 = {
    {79, 5.48401e15, 5.28811e15, 3.86e-20, 2.87e-20},  {203, 4.8416e15, 4.7028e15, 3e-20, 2.95e-20},
    {291, 4.1291e15, 4.06388e15, 4.2e-20, 4.11e-20},   {452, 3.63165e15, 3.61082e15, 9.57e-20, 1.16e-19},
    {569, 3.48445e15, 3.48089e15, 5.03e-19, 5.03e-19}, {768, 3.06877e15, 3.06231e15, 1.49e-19, 3.76e-19},
    {1014, 2.38517e15, 2.37323e15, 3.04e-19, 1.41e-19}};
// These windows have three uses: they are the windows of level 103's own table, the energies that
// other triplet tables are shifted from, and, through triplet_reference, a map from frequency to
// column. The nine entries are matched by position with the column lists passed to triplet.
inline const std::vector<Window> windows_103 = {
    {79, 5.28647e15, 5.2495e15, 1.43e-20, 1.36e-20},   {115, 4.69315e15, 4.66403e15, 1.38e-20, 1.2e-20},
    {195, 4.44192e15, 4.4156e15, 1.26e-20, 1.42e-20},  {253, 4.05035e15, 4.02728e15, 1.6e-20, 1.74e-20},
    {365, 3.58708e15, 3.57269e15, 2.25e-19, 8.66e-20}, {530, 3.45324e15, 3.44289e15, 1.5e-18, 9.97e-19},
    {725, 3.0364e15, 3.02431e15, 2.46e-19, 9.48e-20},  {947, 2.34717e15, 2.33524e15, 1.09e-19, 4.15e-20},
    {1168, 1.36288e15, 1.30667e15, 4.74e-20, 3.8e-20}};
// Used for level 111's own table and, through singlet_reference, to place the windows of the
// singlet levels 113, 117, 118 and 119. The seven entries have no edge cross sections.
inline const std::vector<Window> windows_111 = {
    {79, 5.44385e15, 5.24841e15},   {202, 4.80144e15, 4.66264e15}, {290, 4.08895e15, 4.02238e15},
    {453, 3.58492e15, 3.57066e15},  {594, 3.45366e15, 3.44073e15}, {796, 3.03424e15, 3.02215e15},
    {1054, 2.34501e15, 2.33307e15}};
// Besides level 124's own table, closing uses this list for triplets: the widths of the windows
// come from here, and so do the reference columns. Its length has to equal that of triplet_bands,
// because one index runs over both.
inline const std::vector<Window> windows_124 = {
    {79, 5.26148e15, 5.22387e15, 8.85e-21, 8.4e-21},   {127, 4.66816e15, 4.63904e15, 8.61e-21, 7.41e-21},
    {207, 4.41404e15, 4.39061e15, 7.73e-21, 8.68e-21}, {267, 4.02536e15, 4.00229e15, 1e-20, 1.12e-20},
    {379, 3.56866e15, 3.5477e15, 2.24e-19, 7.27e-20},  {548, 3.43461e15, 3.4179e15, 7.15e-19, 1.83e-18},
    {750, 3.01694e15, 2.99932e15, 2.86e-19, 1.66e-19}, {972, 2.33313e15, 2.31025e15, 1.05e-19, 8.75e-20},
    {1203, 1.33788e15, 1.28168e15, 3.16e-20, 2.62e-20}};
// The lower edges here equal the upper ends of singlet_bands, since level 144 has the highest last
// frequency of the range that closing uses for singlets. The two lists should be changed together.
inline const std::vector<Window> windows_144 = {
    {79, 5.25065e15, 5.21703e15},  {182, 4.79601e15, 4.63159e15}, {219, 4.10979e15, 3.99146e15},
    {380, 3.55784e15, 3.537e15},   {531, 3.42859e15, 3.40639e15}, {751, 3.01153e15, 2.98836e15},
    {990, 2.32231e15, 2.29873e15}};

// A reference table's frequencies by column: its ends, its largest cross section and its windows.
inline Anchors reference(int N, double nu_0, double nu_last, std::pair<int, double> largest,
                         const std::vector<Window>& windows)
{
    // The largest cross section is added because it gives a firm column between or beyond windows,
    // where the grid is densest. The points are out of order at this stage; window_columns sorts
    // its own copy.
    Anchors points = {{0, nu_0}, {N - 1, nu_last}, largest};
    for (const Window& w : windows) {
        // The two edges of a window become two points. The entry {202, 4.80144e15, 4.66264e15} of
        // level 111 gives column 201 at the upper and column 204 at the lower frequency, with the
        // zeros at 202 and 203 between them.
        points.push_back({w.column - 1, w.a});
        points.push_back({w.column + 2, w.b});
    }
    return points;
}

inline const Anchors& singlet_reference()
{
    // The column count, the two end frequencies and the peak repeat those given for level 111 in
    // build. They have to be kept equal by hand, or the windows of levels 113, 117, 118 and 119
    // drift from the grid they are modelled on.
    static const Anchors points = reference(1356, 2.53933e16, 9.12778e13, {695, 3.38231e15}, windows_111);
    return points;
}

inline const Anchors& triplet_reference()
{
    // Repeats the column count, end frequencies and peak of level 103 in build, under the same
    // rule as for the singlets. Levels 114, 115, 116 and 120 with its sister levels take their
    // window columns from it.
    static const Anchors points = reference(1289, 2.46592e16, 9.34423e13, {627, 3.3826e15}, windows_103);
    return points;
}

// Places windows on a table: their stated or modelled frequencies and cross sections.
inline CrossSectionTable& with(CrossSectionTable& rows, const std::vector<Window>& windows)
{
    // Changes the caller's table in place and returns the same object, so the call can stand
    // inside place or be followed by further chained statements. The reference is valid as long as
    // the caller's rows is.
    for (const Window& w : windows)
        rows.gap(w.column, {w.a, w.s}, {w.b, w.s2});
    return rows;
}

// The windows of a table whose window columns are published but not their frequencies: those of
// the reference at the same total energy h nu + E_K, the first one's upper edge left to the tail.
inline std::vector<Window> at_energies_of(const std::vector<Window>& reference, double E_reference, double E,
                                          std::initializer_list<int> columns)
{
    // Equal total energy means h nu + E = h nu_ref + E_ref, so nu = nu_ref + (E_ref - E) / h. A
    // level whose energy is lower than the reference's by h times 1e13 s-1 has its windows 1e13
    // s-1 higher. Both energies must be in the units that h uses.
    const double shift = (E_reference - E) / h;
    std::vector<Window> windows;
    // Counts the columns so that the first one listed goes with the reference's first window, the
    // second with its second, and so on.
    int i = 0;
    for (int column : columns) {
        // There is no bounds check here: a list may hold at most as many columns as the reference
        // has windows, seven for level 87 and nine for level 103. Leaving out a column in the
        // middle would pair the later ones with the wrong windows.
        const Window& r = reference[std::size_t(i)];
        // The first upper edge lies on the repeated column that ends the tail, so its frequency
        // already follows from the table's own grid and a shifted value could disagree with it.
        // The reference's edge cross sections are not carried over, because they belong to another
        // level.
        windows.push_back({column, i == 0 ? unknown : r.a + shift, r.b + shift});
        ++i;
    }
    return windows;
}

// The windows of a table whose window frequencies are published but not their columns, the first
// window's column excepted: the others are placed by the reference of the table's multiplicity,
// between the table's known columns.
inline std::vector<Window> placed(const Anchors& reference, Anchors known, int first_column,
                                  std::initializer_list<std::pair<double, double>> frequencies)
{
    std::vector<double> a;
    for (const auto& f : frequencies)
        a.push_back(f.first);
    // The first window's column is passed in, so its frequency is taken out before the search.
    // This needs at least one frequency, and it makes columns one shorter than frequencies.
    a.erase(a.begin());
    const std::vector<int> columns = window_columns(reference, known, a);
    std::vector<Window> windows;
    int i = 0;
    for (const auto& [upper, lower] : frequencies) {
        // Because of the dropped first entry, window i takes its column from index i - 1.
        windows.push_back({i == 0 ? first_column : columns[std::size_t(i - 1)], upper, lower});
        ++i;
    }
    // The windows come back in the order of the frequencies given, from high to low, and without
    // edge cross sections.
    return windows;
}

// The window frequencies of levels 145-153: each lower edge inside the band that the five tables of
// its multiplicity share, by where the table's lowest frequency lies among theirs; the upper edge
// as far above as in the reference of its multiplicity.
struct Band {
    double low, high;
};
// The entries pair by index with windows_144. At its upper ends closing would give back that
// level's lower edges, for example 5.21703e15 for the first window.
constexpr Band singlet_bands[7] = {{5.20439e15, 5.21703e15}, {4.62272e15, 4.63159e15}, {3.98246e15, 3.99146e15},
                                   {3.53073e15, 3.537e15},   {3.4008e15, 3.40639e15},  {2.98222e15, 2.98836e15},
                                   {2.29315e15, 2.29873e15}};
// Pairs by index with windows_124, whose nine windows set the number of entries read from here.
constexpr Band triplet_bands[9] = {{5.2067e15, 5.21065e15},  {4.6192e15, 4.62387e15},  {4.36339e15, 4.37521e15},
                                   {3.98514e15, 3.98658e15}, {3.53082e15, 3.53212e15}, {3.40089e15, 3.40219e15},
                                   {2.98231e15, 2.98361e15}, {2.29324e15, 2.29453e15}, {1.25891e15, 1.26558e15}};

// A table of levels 145-153: its tail, repeated column and first window at the common columns, its
// other windows placed by the reference of its multiplicity (7d 3Do or 8p 1S) between its ends.
inline CrossSectionTable closing(int N, CrossSectionPoint first, CrossSectionPoint last, bool triplet,
                            Anchors known = {})
{
    // The bands and the shape are chosen by the same flag and must stay a matching pair, since the
    // loop takes its length from shape and reads bands without a check.
    const Band* bands = triplet ? triplet_bands : singlet_bands;
    const std::vector<Window>& shape = triplet ? windows_124 : windows_144;
    // The lowest frequencies of the tables of that kind span this range.
    const double lowest = triplet ? 5.14399e13 : 5.13527e13, highest = triplet ? 5.27369e13 : 5.76236e13;
    // Runs from 0 for the table with the lowest last frequency to 1 for the one with the highest.
    // Level 145 ends at 5.42684e13, so t = (5.42684 - 5.13527) / (5.76236 - 5.13527) = 0.465. A
    // last frequency outside the range would put the windows outside their bands.
    const double t = (last.nu - lowest) / (highest - lowest);
    std::vector<double> a, b;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        // With t = 0.465 the first lower edge of level 145 is 5.20439e15 + 0.465 * 1.264e13, about
        // 5.2103e15.
        b.push_back(bands[i].low + t * (bands[i].high - bands[i].low));
        // The first upper edge is the end of the tail, whose frequency falls by a factor
        // exp(-0.02) per column: for level 145, 2.52207e16 * exp(-1.54) = 5.407e15 at column 77.
        // The other windows keep the width they have in the reference, in frequency and not in
        // relative terms.
        a.push_back(i == 0 ? first.nu * std::exp(-0.02 * 77) : b[i] + (shape[i].a - shape[i].b));
    }
    // These anchors join those the caller passed, so windows behind column 77 are placed in this
    // table's own range. Without the first and last columns there would be no interval for the
    // outer windows.
    known.push_back({0, first.nu});
    known.push_back({77, a[0]});
    known.push_back({N - 1, last.nu});
    // The numbers repeat the tables of levels 124 and 144 in build: their column counts, their
    // ends and the columns 626 and 1068 of stated resonances. A change to either table there has
    // to be made here too.
    const Anchors model = triplet ? reference(1325, 2.45426e16, 6.84498e13, {626, 3.38276e15}, windows_124)
                                  : reference(1241, 2.44921e16, 5.76236e13, {1068, 2.27356e15}, windows_144);
    // The first frequency is skipped because that window has the fixed column 79. Entry i - 1 of
    // the result therefore belongs to window i in the loop below.
    const std::vector<int> columns =
        window_columns(model, known, std::vector<double>(a.begin() + 1, a.end()));
    CrossSectionTable rows = rows_of(N, first, last);
    // The repeated column 78 carries the tail's last frequency and is the upper edge of the window
    // that starts at 79. That edge is passed as unknown, and a[0] serves as an anchor for the
    // placement alone.
    rows.tail(78).repeat(78).low_end(low_end_steps, 6).gap(79, unknown, b[0]);
    for (std::size_t i = 1; i < a.size(); ++i)
        rows.gap(columns[i - 1], a[i], b[i]);
    return rows;
}

// A table whose window frequencies are published with the column of its first window only.
inline CrossSectionTable published_windows(int N, CrossSectionPoint first, CrossSectionPoint last, int tail, int repeated,
                                      int largest_column, CrossSectionPoint largest,
                                      std::initializer_list<std::pair<double, double>> frequencies,
                                      Anchors known = {})
{
    // The first pair holds the upper and lower edge of the first window, whose column is known, so
    // both can serve as anchors for the others.
    const auto [a, b] = *frequencies.begin();
    // The window starts at repeated + 1, so its lower edge is column repeated + 3 by the layout of
    // Window. The upper frequency is anchored at repeated - 1, where it first appears before it is
    // repeated. Together with the peak, these points split the table into short stretches for the
    // placement.
    known.insert(known.end(), {{0, first.nu}, {N - 1, last.nu}, {largest_column, largest.nu}, {repeated - 1, a},
                               {repeated + 3, b}});
    // Extra anchors in known influence where windows go but set nothing in the table itself. A
    // caller that passes one also has to state the pair on the returned table, as level 114 does
    // for column 1182.
    CrossSectionTable rows = rows_of(N, first, last);
    // The upper frequency is pinned explicitly because the tail may be shorter than the repeated
    // column: level 114 has a tail of 71 columns but repeats column 77, so the tail alone would
    // not fix column 76.
    rows.tail(tail).repeat(repeated).peak(largest_column, largest).frequency(repeated - 1, a);
    // The number of windows stands for the multiplicity: nine means triplet and seven singlet. A
    // triplet list with another length would be placed by the singlet grid without notice.
    const Anchors& model = frequencies.size() == 9 ? triplet_reference() : singlet_reference();
    with(rows, placed(model, known, repeated + 1, frequencies));
    return rows;
}

inline void build(std::vector<BivariateTable>& sigma_vs_nu_K)
{
    using korvane::element::detail::place;
    // Indexed by level, with the same numbers that place uses. It is declared before the lambdas
    // singlet and triplet, which capture it by reference.
    const Vector E = E_K();
    // The first step leads from the last column to the one before it: for level 103, 9.34423e13 +
    // 3.01015e13 = 1.23544e14, the value stated for column 1287. The array has 12 entries, and no
    // call below passes a higher number with it.
    const double* steps = low_end_steps;

    // 5d, 6s (no windows).
    place(sigma_vs_nu_K, {76, 78, 81},  // LS_He_2s2_2p_5d_3Fo2, 3Fo3, 3Fo4
          rows_of(1051, {2.48614e16, 2.55e-22}, {1.3679e14, 5.91e-17})
              .tail(78).peak(573, {3.38173e15, 2.41e-15}).low_end(steps, 12));
    // Levels with different J share one table, and their indices need not be neighbours because
    // the numbering mixes terms: 78 and 81 belong to the 3Fo table above, while 77, 79 and 82
    // belong here.
    place(sigma_vs_nu_K, {77, 79, 82},  // LS_He_2s2_2p_6s_3Po0, 3Po1, 3Po2
          rows_of(1288, {2.56005e16, 4e-22}, {1.35682e14, 7.9e-18})
              .tail(78).peak(700, {3.38286e15, 4.6e-15}).low_end(steps, 12));
    place(sigma_vs_nu_K, {80, 83, 84},  // LS_He_2s2_2p_5d_3Do1, 3Do2, 3Do3
          rows_of(1266, {2.48534e16, 2.51e-22}, {1.35079e14, 5.78e-17})
              .tail(78).peak(642, {3.38115e15, 1.89e-15}).low_end(steps, 12));
    place(sigma_vs_nu_K, {85},  // LS_He_2s2_2p_6s_1Po1
          rows_of(1299, {2.55947e16, 6.72e-22}, {1.34453e14, 2.83e-17})
              .tail(78).peak(744, {3.38488e15, 3.53e-15}).low_end(steps, 12));

    // 5d, 6p, 6d, 7s (windows).
    {
        // The tail and the repeated column come before the windows, since the window at 79 starts
        // right after the repeated column 78. Its upper edge agrees with the tail: column 76 at
        // 5.59479e15 times exp(-0.02) gives 5.48401e15.
        CrossSectionTable rows = rows_of(1310, {2.55806e16, 3.81e-22}, {1.31438e14, 3.58e-17});  // LS_He_2s2_2p_5d_1Po1
        rows.tail(78).repeat(78).peak(691, {3.38186e15, 4.66e-15}).low_end(steps, 12);
        rows.point(76, {5.59479e15, 3.64e-20}).point(82, {5.28702e15, 2.81e-20});
        place(sigma_vs_nu_K, {87}, with(rows, windows_87));
    }
    // Shifts the windows of level 87 to level k. The list needs up to seven columns in falling
    // order of frequency. For a table shared by several levels, k is one of them and its energy
    // stands for the group.
    const auto singlet = [&](int k, std::initializer_list<int> columns) {
        return at_energies_of(windows_87, E(87), E(k), columns);
    };
    // The same for triplets, from level 103 and with up to nine columns. Tables with three J
    // levels pass the first one of their list, such as 91 for levels 91, 93 and 94.
    const auto triplet = [&](int k, std::initializer_list<int> columns) {
        return at_energies_of(windows_103, E(103), E(k), columns);
    };
    {
        CrossSectionTable rows = rows_of(1294, {2.55802e16, 5.58e-22}, {1.31332e14, 4.59e-17});  // LS_He_2s2_2p_5d_3Po
        rows.tail(78).repeat(78).peak(655, {3.3796e15, 4.18e-15}).low_end(steps, 12);
        place(sigma_vs_nu_K, {89}, with(rows, triplet(89, {79, 148, 210, 268, 374, 534, 745, 987, 1166})));
    }
    {
        CrossSectionTable rows = rows_of(1317, {2.62665e16, 7.34e-22}, {1.18922e14, 1.81e-17});  // LS_He_2s2_2p_6p_1P1
        rows.tail(78).repeat(78).peak(1198, {2.28073e15, 1.36e-15}).low_end(steps, 6);
        place(sigma_vs_nu_K, {90}, with(rows, singlet(90, {79, 187, 273, 465, 616, 833, 1033})));
    }
    {
        // The tail has 77 columns, 0 to 76, while column 78 is the repeated one. Column 77 is thus
        // reached by a step that differs from the tail's 2 %.
        CrossSectionTable rows = rows_of(1300, {2.57395e16, 7.79e-22}, {1.17412e14, 1.6e-17});  // LS_He_2s2_2p_6p_3D1, 3D2, 3D3
        rows.tail(77).repeat(78).peak(814, {3.38246e15, 3.23e-15}).low_end(steps, 9);
        place(sigma_vs_nu_K, {91, 93, 94},
              with(rows, triplet(91, {79, 236, 327, 345, 550, 691, 880, 1040, 1218})));
    }
    {
        CrossSectionTable rows = rows_of(1257, {2.67036e16, 1.08e-21}, {1.15621e14, 1.71e-17});  // LS_He_2s2_2p_6p_3S1
        rows.tail(71).repeat(77).peak(667, {3.38156e15, 9.64e-15}).low_end(steps, 11);
        // Column 80 is two past the first zero at 78 and so is the lower edge of that window; the
        // pair stated for it falls on an edge that triplet has also shifted from level 103.
        with(rows, triplet(92, {78, 163, 229, 238, 415, 558, 743, 921, 1134}))
            .points(75, {{5.46819e15, 1.01e-19}, {5.30864e15, 1.08e-19}})
            .points(80, {{5.27503e15, 1.06e-19}, {5.27476e15, 1.11e-19}});
        place(sigma_vs_nu_K, {92}, rows);
    }
    {
        CrossSectionTable rows = rows_of(1336, {2.52151e16, 1.16e-21}, {1.14126e14, 1.34e-17});  // LS_He_2s2_2p_6p_3P
        rows.tail(76).repeat(78).peak(738, {3.38007e15, 2.59e-15}).low_end(steps, 8);
        place(sigma_vs_nu_K, {95}, with(rows, triplet(95, {79, 205, 276, 292, 487, 611, 817, 1011, 1182})));
    }
    {
        CrossSectionTable rows = rows_of(1208, {2.68032e16, 1.18e-21}, {1.10655e14, 8.53e-18});  // LS_He_2s2_2p_6p_1D2
        rows.tail(75).repeat(76).peak(690, {3.38005e15, 2e-15}).low_end(steps, 5);
        // Here the tail ends at column 74 and the repeated column is 76. The step between them,
        // from 6.10142e15 to 5.62278e15, is about 8 %, far more than the tail's 2 %, so both
        // columns are stated.
        with(rows, singlet(96, {77, 151, 200, 403, 573, 772, 988}))
            .points(74, {{6.10142e15, 1e-19}, {5.62278e15, 1.21e-19}})
            .points(79, {{5.26965e15, 1.48e-19}, {5.26952e15, 1.47e-19}});
        place(sigma_vs_nu_K, {96}, rows);
    }
    {
        CrossSectionTable rows = rows_of(1172, {2.47213e16, 1.38e-21}, {1.06757e14, 3.81e-18});  // LS_He_2s2_2p_6p_1S0
        // The last argument of low_end is 1 here, lower than for the neighbouring tables, so
        // little of the common step list is applied to this table.
        rows.tail(78).repeat(78).peak(1070, {2.27105e15, 4.24e-15}).low_end(steps, 1);
        place(sigma_vs_nu_K, {97}, with(rows, singlet(97, {79, 183, 219, 382, 518, 721, 957})));
    }
    {
        CrossSectionTable rows = rows_of(1282, {2.5424e16, 1.42e-21}, {9.78484e13, 6.84e-17});  // LS_He_2s2_2p_6d_1Do2
        rows.tail(78).repeat(78).peak(605, {3.38508e15, 6.63e-15}).low_end(steps, 11);
        place(sigma_vs_nu_K, {98}, with(rows, singlet(98, {79, 151, 293, 408, 487, 695, 949})));
    }
    {
        CrossSectionTable rows = rows_of(1061, {2.4664e16, 1.51e-22}, {9.44734e13, 7.37e-17});  // LS_He_2s2_2p_6d_3Fo2, 3Fo3, 3Fo4
        rows.tail(78).repeat(78).peak(553, {3.38235e15, 4.01e-15}).low_end(steps, 12);
        place(sigma_vs_nu_K, {99, 101, 105},
              with(rows, triplet(99, {79, 118, 175, 208, 314, 471, 645, 831, 1020})));
    }
    {
        // The windows are shifted with the energy of level 100, and the same table then serves
        // levels 102 and 104.
        CrossSectionTable rows = rows_of(1314, {2.54046e16, 2.17e-22}, {9.3689e13, 1.07e-17});  // LS_He_2s2_2p_7s_3Po0, 3Po1, 3Po2
        rows.tail(78).repeat(78).peak(689, {3.38348e15, 1.1e-14}).low_end(steps, 12);
        with(rows, triplet(100, {79, 180, 242, 305, 434, 621, 784, 963, 1161}))
            .points(76, {{5.55628e15, 2.08e-20}, {5.44626e15, 2.2e-20}})
            .points(81, {{5.25227e15, 2.24e-20}, {5.24911e15, 2.3e-20}});
        place(sigma_vs_nu_K, {100, 102, 104}, rows);
    }
    {
        // This table is the pattern for the triplets. Its column count, ends and peak are repeated
        // in triplet_reference, and its windows supply the energies for levels 89 to 105, so edits
        // here must be carried over.
        CrossSectionTable rows = rows_of(1289, {2.46592e16, 1.41e-22}, {9.34423e13, 7.45e-17});  // LS_He_2s2_2p_6d_3Do1, 3Do2, 3Do3
        rows.tail(78).repeat(78).peak(627, {3.3826e15, 4.04e-15}).low_end(steps, 12).rising_from(1264);
        rows.points(1, {{2.41709e16, 1.5e-22}, {2.36923e16, 1.59e-22}})
            .points(1286, {{1.52568e14, 2.42e-17}, {1.23544e14, 3.97e-17}});
        place(sigma_vs_nu_K, {103, 106, 107}, with(rows, windows_103));
    }

    // 7s 1Po, 6d 1Fo, 6d 1Po, 6d 3Po.
    {
        CrossSectionTable rows = rows_of(1303, {2.54014e16, 3.71e-22}, {9.30026e13, 3.95e-17});  // LS_He_2s2_2p_7s_1Po1
        // The peak has a known column and height but no stated frequency. Unknown leaves the
        // frequency to the interpolation between the neighbouring stated columns, here the windows
        // at 622 and 828.
        rows.tail(78).repeat(78).peak(726, {unknown, 5.87e-15}).low_end(steps, 6).rising_from(1275);
        rows.points(1, {{2.48984e16, 3.93e-22}, {2.44053e16, 4.18e-22}})
            .point(77, {5.44558e15, 3.76e-20})
            .points(1300, {{1.52129e14, 1.24e-17}, {1.23104e14, 2.05e-17}});
        place(sigma_vs_nu_K, {108},
              with(rows, {{79, 5.44558e15, 5.24843e15}, {179, 4.75563e15, 4.66527e15}, {280, 4.09996e15, 4.02573e15},
                          {478, 3.58664e15, 3.57238e15}, {622, 3.45792e15, 3.44245e15}, {828, 3.03597e15, 3.02387e15},
                          {1049, 2.34673e15, 2.3348e15}}));
    }
    {
        CrossSectionTable rows = rows_of(1190, {2.46545e16, 3.65e-22}, {9.24413e13, 7.64e-17});  // LS_He_2s2_2p_6d_1Fo3
        rows.tail(78).repeat(78).peak(571, {unknown, 4.01e-15}).low_end(steps, 6).rising_from(1158);
        rows.points(1, {{2.41663e16, 3.88e-22}, {2.36878e16, 4.12e-22}})
            .point(77, {5.28546e15, 3.71e-20})
            .points(1187, {{1.51567e14, 2.39e-17}, {1.22543e14, 3.98e-17}});
        place(sigma_vs_nu_K, {109},
              with(rows, {{79, 5.28546e15, 5.24498e15}, {108, 4.83083e15, 4.66381e15}, {209, 4.05466e15, 4.02628e15},
                          {352, 3.59265e15, 3.57182e15}, {489, 3.45736e15, 3.44189e15}, {660, 3.0354e15, 3.02331e15},
                          {895, 2.34617e15, 2.33424e15}}));
    }
    {
        // The pattern for the singlets placed by column: singlet_reference repeats 1356, both end
        // frequencies and the peak at column 695.
        CrossSectionTable rows = rows_of(1356, {2.53933e16, 2.26e-22}, {9.12778e13, 4.55e-17});  // LS_He_2s2_2p_6d_1Po1
        rows.tail(78).repeat(78).peak(695, {3.38231e15, 7.73e-15}).low_end(steps, 6).rising_from(1325);
        rows.points(1, {{2.48905e16, 2.4e-22}, {2.43976e16, 2.54e-22}})
            .point(77, {5.44385e15, 2.29e-20})
            .points(1353, {{1.50404e14, 1.35e-17}, {1.21379e14, 2.3e-17}});
        place(sigma_vs_nu_K, {111}, with(rows, windows_111));
    }
    {
        CrossSectionTable rows = rows_of(1319, {2.53937e16, 2.87e-22}, {9.13584e13, 6.07e-17});  // LS_He_2s2_2p_6d_3Po
        rows.tail(78).repeat(78).peak(653, {unknown, 1e-14}).low_end(steps, 6).rising_from(1291);
        rows.points(1, {{2.48909e16, 3.05e-22}, {2.4398e16, 3.24e-22}})
            .point(77, {5.44393e15, 2.91e-20})
            .points(1316, {{1.50484e14, 1.82e-17}, {1.2146e14, 3.08e-17}});
        place(sigma_vs_nu_K, {112},
              with(rows, {{79, 5.44393e15, 5.24678e15}, {151, 4.69107e15, 4.65912e15}, {208, 4.43104e15, 4.41408e15},
                          {270, 4.04827e15, 4.0252e15}, {385, 3.585e15, 3.57074e15}, {550, 3.45246e15, 3.44081e15},
                          {769, 3.03432e15, 3.02223e15}, {1008, 2.34509e15, 2.33316e15},
                          {1193, 1.36079e15, 1.30459e15}}));
    }

    // 7p, 7d 1Do and 3Fo: the window frequencies are published, their columns but the first modelled.
    place(sigma_vs_nu_K, {113},  // LS_He_2s2_2p_7p_1P1
          published_windows(1330, {2.61029e16, 4.14e-22}, {8.38412e13, 2.54e-17}, 78, 78, 1182,
                            {2.27991e15, 5.06e-15},
                            {{5.59596e15, 5.24325e15}, {4.69155e15, 4.65794e15}, {4.1636e15, 4.01768e15},
                             {3.57748e15, 3.56322e15}, {3.44623e15, 3.43302e15}, {3.03233e15, 3.01444e15},
                             {2.34853e15, 2.32564e15}})
              .low_end(steps, 6));
    // The pair at column 1182 is given twice on purpose. As an anchor it guides the placement of
    // the windows, which happens inside published_windows; as a spike it sets the value in the
    // table that comes back.
    place(sigma_vs_nu_K, {114},  // LS_He_2s2_2p_7p_3S1
          published_windows(1263, {2.65669e16, 6.06e-22}, {8.1905e13, 2.5e-17}, 71, 77, 657, {3.38204e15, 8.68e-15},
                            {{5.27493e15, 5.24131e15}, {4.70883e15, 4.656e15}, {4.42158e15, 4.3094e15},
                             {4.07479e15, 4.01574e15}, {3.57555e15, 3.56129e15}, {3.4505e15, 3.42967e15},
                             {3.03039e15, 3.01108e15}, {2.34659e15, 2.32343e15}, {1.54139e15, 1.29402e15}},
                            {{1182, 1.2513e15}})
              .spike(1182, {1.2513e15, 1.93e-22})
              .low_end(steps, 6));
    place(sigma_vs_nu_K, {115},  // LS_He_2s2_2p_7p_3D
          published_windows(1305, {2.55819e16, 4.41e-22}, {8.29544e13, 2.34e-17}, 77, 78, 790,
                            {3.38256e15, 1.36e-14},
                            {{5.43553e15, 5.24223e15}, {4.68266e15, 4.65705e15}, {4.45312e15, 4.34274e15},
                             {4.26864e15, 4.01679e15}, {3.5766e15, 3.5622e15}, {3.44661e15, 3.43213e15},
                             {3.03144e15, 3.01271e15}, {2.34764e15, 2.32434e15}, {1.50901e15, 1.2942e15}})
              .low_end(steps, 6));
    // The repeated column is 79, not 78, so the first window starts at column 80 and its lower
    // edge is the anchor at column 82.
    place(sigma_vs_nu_K, {116},  // LS_He_2s2_2p_7p_3P
          published_windows(1347, {2.60898e16, 6e-22}, {8.10351e13, 1.96e-17}, 78, 79, 717, {3.38064e15, 7.53e-15},
                            {{5.43361e15, 5.24003e15}, {4.70796e15, 4.65513e15}, {4.42071e15, 4.34015e15},
                             {4.07392e15, 4.01487e15}, {3.57468e15, 3.56042e15}, {3.45082e15, 3.42865e15},
                             {3.02952e15, 3.01022e15}, {2.34572e15, 2.32186e15}, {1.47155e15, 1.29344e15}})
              .low_end(steps, 6));
    place(sigma_vs_nu_K, {117},  // LS_He_2s2_2p_7p_1D2
          published_windows(1222, {2.66638e16, 6.83e-22}, {7.89315e13, 1.11e-17}, 75, 76, 1097,
                            {2.273e15, 9.49e-15},
                            {{5.59105e15, 5.23793e15}, {4.80352e15, 4.65303e15}, {4.29782e15, 4.01263e15},
                             {3.57257e15, 3.55831e15}, {3.44385e15, 3.42783e15}, {3.02742e15, 3.00869e15},
                             {2.34362e15, 2.3183e15}})
              .low_end(steps, 6));
    // The common steps are not used here, because the end of this table is coarser: from column
    // 1218 to the last column 1220 the steps are 8.4e13 and 4.64e13 s-1. The two inner frequencies
    // are therefore stated one by one.
    place(sigma_vs_nu_K, {118},  // LS_He_2s2_2p_7p_1S0
          published_windows(1221, {2.45806e16, 8.14e-22}, {6.02806e13, 3.65e-18}, 78, 78, 1085,
                            {2.27266e15, 2.08e-14},
                            {{5.26961e15, 5.23599e15}, {4.81497e15, 4.65055e15}, {4.12875e15, 4.01042e15},
                             {3.5768e15, 3.55597e15}, {3.44274e15, 3.42563e15}, {3.02507e15, 3.00745e15},
                             {2.34127e15, 2.31769e15}})
              .frequency(1218, 1.90729e14)
              .frequency(1219, 1.06687e14));
    place(sigma_vs_nu_K, {119},  // LS_He_2s2_2p_7d_1Do2
          published_windows(1300, {2.53003e16, 9.42e-22}, {7.13345e13, 7.78e-17}, 78, 78, 592,
                            {3.38444e15, 1.02e-14},
                            {{5.42391e15, 5.22676e15}, {4.76638e15, 4.64432e15}, {4.08723e15, 4.00517e15},
                             {3.58431e15, 3.55072e15}, {3.43993e15, 3.42079e15}, {3.01982e15, 3.0022e15},
                             {2.33602e15, 2.31313e15}})
              .low_end(steps, 6));
    // One table for three J levels, with nine windows, which makes published_windows choose the
    // triplet reference.
    place(sigma_vs_nu_K, {120, 122, 127},  // LS_He_2s2_2p_7d_3Fo2, 3Fo3, 3Fo4
          published_windows(1077, {2.45457e16, 9.59e-23}, {6.91129e13, 8.8e-17}, 78, 78, 540,
                            {3.38262e15, 6.34e-15},
                            {{5.26214e15, 5.22356e15}, {4.67682e15, 4.63954e15}, {4.46925e15, 4.37977e15},
                             {4.03657e15, 4.00295e15}, {3.56932e15, 3.5485e15}, {3.43527e15, 3.41856e15},
                             {3.0176e15, 2.99998e15}, {2.3338e15, 2.31091e15}, {1.36039e15, 1.27529e15}})
              .low_end(steps, 6));

    // 8s, 7d, 8p: windows published in full.
    {
        // The resonance near 3.383e15 is stated column by column from 666 to 671, since it rises
        // from 3.98e-16 to 2.73e-14 within two columns and a smooth course between distant anchors
        // would lose it.
        CrossSectionTable rows = rows_of(1318, {2.52874e16, 1.32e-22}, {6.85679e13, 1.35e-17});  // LS_He_2s2_2p_8s_3Po0, 3Po1, 3Po2
        rows.tail(78).repeat(78).low_end(steps, 6).rising_from(1303);
        rows.point(186, {4.63561e15, 3.69e-20})
            .point(297, {4.03078e15, 3.78e-20})
            .peak(544, {3.50752e15, 3.64e-16})
            .points(666, {{3.38406e15, 3.98e-16}, {3.38367e15, 1.26e-15}, {3.38328e15, 2.73e-14},
                          {3.38288e15, 1.18e-14}, {3.38248e15, 2.6e-15}, {3.38208e15, 6e-16}})
            .peak(853, {2.9643e15, 2.13e-15})
            .peak(1051, {2.27485e15, 1.24e-15})
            .point(1303, {4.07865e14, 3.65e-19})
            .points(1314, {{1.55692e14, 2.25e-18}, {1.27694e14, 3.47e-18}, {9.86694e13, 6.1e-18}});
        place(sigma_vs_nu_K, {121, 123, 126},
              with(rows, {{79, 5.42114e15, 5.22686e15, 1.34e-20, 1.36e-20},
                          {177, 4.66015e15, 4.64008e15, 5.3e-20, 3.47e-20},
                          {238, 4.46871e15, 4.39143e15, 1.76e-20, 1.83e-20},
                          {300, 4.02006e15, 4.00186e15, 2.3e-20, 2.23e-20},
                          {424, 3.56878e15, 3.54795e15, 1.62e-19, 1.73e-20},
                          {611, 3.43473e15, 3.41802e15, 1.87e-19, 6.27e-19},
                          {784, 3.01706e15, 2.99944e15, 1.51e-19, 4.03e-19},
                          {973, 2.33325e15, 2.31037e15, 4.33e-20, 7.33e-20},
                          {1166, 1.31542e15, 1.2818e15, 3.9e-20, 3.59e-20}}));
    }
    {
        // The triplet pattern for closing, which repeats 1325, both end frequencies and column 626
        // at 3.38276e15, the middle one of the three pairs that start at 625.
        CrossSectionTable rows = rows_of(1325, {2.45426e16, 8.72e-23}, {6.84498e13, 9.12e-17});  // LS_He_2s2_2p_7d_3Do1, 3Do2, 3Do3
        rows.tail(78).repeat(78).low_end(steps, 6).rising_from(1299);
        rows.point(621, {3.3847e15, 2.39e-16})
            .points(625, {{3.38316e15, 6.62e-15}, {3.38276e15, 7.74e-15}, {3.38236e15, 4.66e-15}})
            .point(631, {3.38073e15, 7.74e-16})
            .peak(836, {2.96298e15, 2.96e-15})
            .spike(1055, {2.27392e15, 2.56e-15})
            .points(1090, {{2.25125e15, 3.81e-19}, {2.25063e15, 5.81e-21}})
            .spike(1175, {2.06344e15, 3.78e-21})
            .point(1299, {9.19343e14, 9.44e-20})
            .points(1321, {{1.55574e14, 1.43e-17}, {1.27576e14, 2.28e-17}, {9.85513e13, 4.1e-17}});
        place(sigma_vs_nu_K, {124, 128, 129}, with(rows, windows_124));
    }
    {
        // Some columns from 697 to 705 have heights without frequencies. Between the stated
        // columns 698 and 702 the frequency falls by 1.57e12 s-1 in four steps, about 3.9e11 each.
        // The run has two maxima, at columns 698 and 704, so its order must be kept.
        CrossSectionTable rows = rows_of(1286, {2.52854e16, 2.27e-22}, {6.81454e13, 5.12e-17});  // LS_He_2s2_2p_8s_1Po1
        rows.tail(78).repeat(78).low_end(steps, 6).rising_from(1256);
        rows.spike(294, {3.99735e15, 8.85e-21})
            .points(697, {{3.38402e15, 5.5e-15}, {3.38363e15, 5.99e-15}, {unknown, 3.49e-15}, {unknown, 3.2e-15},
                          {unknown, 1.28e-15}, {3.38206e15, 8.22e-16}, {unknown, 1.57e-15}, {3.38125e15, 5.42e-15},
                          {3.38084e15, 3.87e-16}})
            .point(906, {2.96388e15, 1.32e-15})
            .points(1074, {{2.29529e15, 3.16e-19}, {2.29506e15, 2.63e-17}})
            .peak(1117, {2.27638e15, 4.25e-15})
            .point(1256, {1.38056e15, 3.69e-20});
        place(sigma_vs_nu_K, {130},
              with(rows, {{79, 5.42072e15, 5.22357e15, 2.3e-20, 2.05e-20},
                          {174, 4.73077e15, 4.64041e15, 2.31e-20, 2.11e-20},
                          {276, 4.07511e15, 4.00087e15, 2.68e-20, 2.63e-20},
                          {474, 3.56836e15, 3.54753e15, 1.86e-19, 6.71e-20},
                          {615, 3.43674e15, 3.4176e15, 5.98e-19, 7.96e-19},
                          {823, 3.01663e15, 2.99902e15, 1.93e-19, 4.73e-19},
                          {1036, 2.33283e15, 2.30994e15, 2.95e-19, 1.18e-19}}));
    }
    {
        // Eight columns from 556 on trace one resonance with its top, 7.17e-15, at column 560.
        // Three of them have stated frequencies, at both ends and at the top; the others are
        // spaced between these.
        CrossSectionTable rows = rows_of(1189, {2.45396e16, 2.31e-22}, {6.78073e13, 9.48e-17});  // LS_He_2s2_2p_7d_1Fo3
        rows.tail(78).repeat(78).low_end(steps, 6).rising_from(1156);
        rows.points(556, {{3.38406e15, 1.5e-15}, {unknown, 2.42e-15}, {unknown, 3.02e-15}, {unknown, 4.23e-15},
                          {3.38252e15, 7.17e-15}, {unknown, 5.72e-15}, {unknown, 2.78e-15}, {3.38132e15, 1.37e-15}})
            .points(957, {{2.29125e15, 1.27e-20}, {2.29099e15, 9.14e-19}})
            .spike(996, {2.27449e15, 2.99e-15})
            .spike(1106, {2.13802e15, 4.76e-22})
            .point(1156, {1.38023e15, 2.41e-20});
        place(sigma_vs_nu_K, {131},
              with(rows, {{79, 5.26083e15, 5.22035e15, 2.34e-20, 2.16e-20},
                          {105, 4.79937e15, 4.63917e15, 1.11e-20, 9.13e-21},
                          {209, 4.03002e15, 4.00165e15, 8.27e-21, 8.44e-21},
                          {352, 3.56802e15, 3.54719e15, 1.82e-19, 9.26e-20},
                          {493, 3.43519e15, 3.41726e15, 7.31e-19, 3.94e-18},
                          {665, 3.0163e15, 2.99868e15, 1.61e-19, 2e-19},
                          {897, 2.33249e15, 2.3096e15, 1.02e-19, 6.97e-19}}));
    }
    {
        CrossSectionTable rows = rows_of(1327, {2.52809e16, 1.7e-22}, {6.71667e13, 7.53e-17});  // LS_He_2s2_2p_7d_3Po2, 3Po1, 3Po0
        rows.tail(78).repeat(78).low_end(steps, 6).rising_from(1299);
        rows.points(599, {{3.39877e15, 1.23e-20}, {3.39851e15, 6.01e-19}})
            .points(633, {{3.38227e15, 2.34e-15}, {3.38187e15, 1.98e-14}, {3.38148e15, 9.59e-15}})
            .point(1299, {9.12516e14, 6.4e-20})
            .points(1323, {{1.54291e14, 1.05e-17}, {1.26293e14, 1.73e-17}, {9.72683e13, 3.22e-17}});
        place(sigma_vs_nu_K, {134, 137, 138},
              with(rows, {{79, 5.41974e15, 5.22259e15, 1.73e-20, 1.73e-20},
                          {154, 4.66687e15, 4.63492e15, 1.86e-20, 2.06e-20},
                          {210, 4.4448e15, 4.38989e15, 2.4e-20, 2.93e-20},
                          {272, 4.02407e15, 4.001e15, 3.25e-20, 3.15e-20},
                          {382, 3.56738e15, 3.54655e15, 3.78e-19, 1.21e-19},
                          {553, 3.43455e15, 3.41662e15, 8.89e-19, 9.93e-18},
                          {778, 3.01566e15, 2.99804e15, 4.58e-19, 1.66e-18},
                          {1021, 2.33185e15, 2.30896e15, 6.2e-20, 5.06e-20},
                          {1205, 1.3366e15, 1.2804e15, 3.77e-20, 2.69e-20}}));
    }
    {
        // Column 1316 starts a step up by a factor of about 100, from 6.02e-21 to 5.96e-19,
        // between two neighbouring columns. Stating both sides keeps the jump from being spread
        // over the stretch up to column 1336.
        CrossSectionTable rows = rows_of(1367, {2.52804e16, 1.44e-22}, {6.70668e13, 5.55e-17});  // LS_He_2s2_2p_7d_1Po1
        rows.tail(78).repeat(78).low_end(steps, 6).rising_from(1336);
        rows.points(678, {{3.38294e15, 6.82e-15}, {3.38256e15, 6.99e-15}, {3.38217e15, 4.28e-15}})
            .spike(1158, {2.2753e15, 3.49e-15})
            .points(1316, {{1.89994e15, 6.02e-21}, {1.89339e15, 5.96e-19}})
            .point(1336, {1.29765e15, 2.14e-20})
            .points(1363, {{1.54191e14, 7.62e-18}, {1.26193e14, 1.26e-17}, {9.71683e13, 2.36e-17}});
        place(sigma_vs_nu_K, {135},
              with(rows, {{79, 5.41964e15, 5.22374e15, 1.46e-20, 1.1e-20},
                          {198, 4.77723e15, 4.63843e15, 1.17e-20, 1.16e-20},
                          {284, 4.06473e15, 3.99817e15, 1.61e-20, 1.77e-20},
                          {447, 3.56728e15, 3.54645e15, 1.11e-19, 1.21e-19},
                          {600, 3.43566e15, 3.41652e15, 6.14e-19, 1.63e-18},
                          {801, 3.01556e15, 2.99794e15, 1.97e-19, 1.3e-18},
                          {1060, 2.33175e15, 2.30886e15, 3.6e-19, 2.51e-19}}));
    }
    {
        CrossSectionTable rows = rows_of(1339, {2.60024e16, 2.58e-22}, {6.2301e13, 3.38e-17});  // LS_He_2s2_2p_8p_1P1
        rows.tail(78).repeat(78).low_end(steps, 6).rising_from(1312);
        rows.points(277, {{3.99416e15, 2.41e-20}, {3.99401e15, 1.58e-18}})
            .point(714, {3.38491e15, 3.05e-15})
            .peak(939, {2.96633e15, 5.89e-15})
            .point(1169, {2.27824e15, 4.82e-15})
            .point(1172, {2.27727e15, 4e-15})
            .points(1303, {{1.45282e15, 6.35e-20}, {1.13611e15, 7.49e-20}})
            .point(1312, {8.23565e14, 6.88e-20})
            .point(1337, {9.24025e13, 1.25e-17});
        place(sigma_vs_nu_K, {139},
              with(rows, {{79, 5.57442e15, 5.22171e15, 2.61e-20, 2.85e-20},
                          {186, 4.68923e15, 4.6364e15, 4.4e-20, 3.59e-20},
                          {269, 4.13552e15, 3.99587e15, 3.83e-20, 3.37e-20},
                          {458, 3.56251e15, 3.54168e15, 4.62e-19, 1.54e-17},
                          {625, 3.43209e15, 3.41161e15, 1.96e-18, 2.76e-18},
                          {861, 3.01621e15, 2.99317e15, 3.21e-19, 2.02e-19},
                          {1078, 2.32699e15, 2.3041e15, 3.57e-19, 8.29e-20}}));
    }
    {
        // The tail ends at column 76, where 2.54849e16 * exp(-1.52) gives the stated 5.57386e15.
        // The upper edge of the first window, 5.41431e15, is 2.9 % lower, so it does not follow
        // from the tail and has to be written in the window list.
        CrossSectionTable rows = rows_of(1318, {2.54849e16, 2.76e-22}, {6.17351e13, 3.2e-17});  // LS_He_2s2_2p_8p_3D
        rows.tail(77).repeat(78).low_end(steps, 6).rising_from(1300);
        rows.point(76, {5.57386e15, 2.63e-20})
            .points(768, {{unknown, 3.91e-15}, {3.38267e15, 3.82e-14}, {unknown, 2.65e-15}})
            .points(800, {{3.36187e15, 3.26e-20}, {3.36134e15, 4.62e-18}})
            .peak(945, {2.96477e15, 4.93e-15})
            .point(1300, {7.09443e14, 1.73e-19})
            .point(1316, {9.18366e13, 1.02e-17});
        place(sigma_vs_nu_K, {141},
              with(rows, {{79, 5.41431e15, 5.22101e15, 2.79e-20, 2.95e-20},
                          {237, 4.66144e15, 4.63583e15, 5.02e-20, 4.49e-20},
                          {328, 4.42933e15, 4.32018e15, 3.84e-20, 3.82e-20},
                          {346, 4.24742e15, 3.99557e15, 3.9e-20, 1.66e-20},
                          {546, 3.56195e15, 3.54112e15, 3.58e-19, 1.73e-19},
                          {709, 3.4327e15, 3.41091e15, 2.09e-19, 8.83e-19},
                          {885, 3.01565e15, 2.99106e15, 9.24e-20, 2.86e-19},
                          {1060, 2.32642e15, 2.30242e15, 8.92e-20, 1.84e-19},
                          {1234, 1.48779e15, 1.27298e15, 6.85e-20, 8.16e-20}}));
    }
    {
        // The tail ends at column 70 and the repeated column is 77. The columns between them
        // belong to another grid, and the frequency stated for column 71 marks the first step out
        // of the tail, 2.4 % where the tail has 2 %.
        CrossSectionTable rows = rows_of(1250, {2.64824e16, 3.77e-22}, {6.10664e13, 3.4e-17});  // LS_He_2s2_2p_8p_3S1
        rows.tail(71).repeat(77).low_end(steps, 6).rising_from(1233);
        rows.point(70, {6.53048e15, 2.51e-20})
            .frequency(71, 6.37093e15)
            .peak(624, {3.38268e15, 2.16e-14})
            .point(809, {2.9641e15, 4.9e-15})
            .point(1021, {2.27603e15, 1.12e-15})
            .points(1167, {{1.23093e15, 2.9e-20}, {1.23046e15, 1.56e-22}, {1.22998e15, 9.42e-20}})
            .points(1179, {{1.20067e15, 3.01e-20}, {1.19989e15, 4.32e-22}, {1.19911e15, 9.75e-20}})
            .point(1233, {6.30343e14, 1.28e-19})
            .point(1248, {9.1168e13, 1.04e-17});
        place(sigma_vs_nu_K, {140},
              with(rows, {{78, 5.25409e15, 5.22048e15, 3.81e-20, 3.76e-20},
                          {164, 4.68799e15, 4.63516e15, 4.98e-20, 4.98e-20},
                          {230, 4.44111e15, 4.28856e15, 4.16e-20, 3.94e-20},
                          {239, 4.04906e15, 3.99491e15, 3.71e-20, 1.18e-20},
                          {408, 3.56128e15, 3.54045e15, 2.2e-18, 2.28e-19},
                          {562, 3.43085e15, 3.40883e15, 3.82e-19, 8.36e-19},
                          {744, 3.01498e15, 2.99039e15, 1.25e-19, 2.67e-19},
                          {924, 2.32575e15, 2.30259e15, 2.91e-19, 6.42e-19},
                          {1124, 1.50409e15, 1.27318e15, 5.27e-20, 5.95e-20}}));
    }
    {
        // Two maxima of nearly equal height, 2.11e-14 and 2.09e-14, stand at columns 686 and 688
        // with a dip to 3.51e-15 between them. The first is the larger and is stated as the peak;
        // the other two columns follow as plain pairs.
        CrossSectionTable rows = rows_of(1339, {2.52498e16, 3.81e-22}, {6.05163e13, 2.68e-17});  // LS_He_2s2_2p_8p_3P2
        rows.tail(78).repeat(78).low_end(steps, 6).rising_from(1323);
        rows.points(652, {{3.39623e15, 4.71e-18}, {3.396e15, 1.3e-16}})
            .peak(686, {3.38213e15, 2.11e-14})
            .points(687, {{3.38179e15, 3.51e-15}, {3.38145e15, 2.09e-14}})
            .peak(882, {2.96355e15, 4.88e-15})
            .point(1084, {2.27482e15, 1.8e-15})
            .point(1323, {6.17343e14, 2.73e-19})
            .points(1335, {{1.47641e14, 2.23e-18}, {1.19642e14, 3.9e-18}, {9.06179e13, 8.48e-18}});
        place(sigma_vs_nu_K, {142},
              with(rows, {{79, 5.41309e15, 5.21965e15, 3.87e-20, 3.88e-20},
                          {198, 4.67795e15, 4.63462e15, 7.41e-20, 9.13e-20},
                          {269, 4.42811e15, 4.32031e15, 8.11e-20, 7.95e-20},
                          {285, 4.0534e15, 3.99436e15, 9.61e-20, 3.69e-20},
                          {473, 3.56073e15, 3.5399e15, 3.05e-19, 2.91e-19},
                          {614, 3.4303e15, 3.40871e15, 9.05e-19, 5.19e-19},
                          {814, 3.01443e15, 2.98984e15, 2.07e-19, 2.9e-19},
                          {1013, 2.3252e15, 2.30062e15, 2.32e-19, 6.87e-19},
                          {1182, 1.45103e15, 1.27306e15, 8.56e-20, 8e-20}}));
    }
    {
        // The grid near the end is very uneven: between columns 1215 and 1216 the frequency drops
        // by a third, from 8.2041e14 to 5.48255e14. Both sides are stated, because an even spacing
        // across this gap would shift its neighbours.
        CrossSectionTable rows = rows_of(1232, {2.65769e16, 4.32e-22}, {5.91455e13, 1.42e-17});  // LS_He_2s2_2p_8p_1D2
        rows.tail(75).repeat(76).low_end(steps, 6).rising_from(1213);
        rows.point(74, {6.04991e15, 3.66e-20})
            .point(661, {3.38175e15, 5.32e-15})
            .point(869, {2.96317e15, 5.9e-15})
            .peak(1082, {2.27378e15, 8.31e-15})
            .point(1083, {unknown, 3.35e-16})
            .points(1161, {{2.16176e15, 3.21e-20}, {2.16017e15, 2.56e-18}})
            .points(1209, {{1.51863e15, 8.96e-20}, {1.37156e15, 1e-19}, {1.19395e15, 1.21e-19}})
            .point(1213, {8.81112e14, 1.64e-19})
            .frequency(1215, 8.2041e14)
            .frequency(1216, 5.48255e14)
            .points(1228, {{1.4627e14, 2.42e-18}, {1.18271e14, 3.37e-18}, {8.9247e13, 5.65e-18}});
        place(sigma_vs_nu_K, {143},
              with(rows, {{77, 5.57127e15, 5.21828e15, 4.43e-20, 5.34e-20},
                          {150, 4.78374e15, 4.63324e15, 6.9e-20, 7.41e-20},
                          {199, 4.27804e15, 3.99298e15, 7.94e-20, 8.93e-20},
                          {404, 3.55936e15, 3.53853e15, 4.75e-19, 1.99e-17},
                          {591, 3.42893e15, 3.40791e15, 1.46e-18, 3.94e-18},
                          {795, 3.01306e15, 2.98904e15, 3.18e-19, 1.92e-19},
                          {1007, 2.32383e15, 2.29983e15, 2.28e-19, 6.73e-20}}));
    }
    {
        // The singlet pattern for closing, which repeats 1241, both end frequencies and column
        // 1068 at 2.27356e15. The common steps are not applied: the last step, from 1.1675e14 to
        // 5.76236e13, is about twice the first entry of the step list.
        CrossSectionTable rows = rows_of(1241, {2.44921e16, 5.22e-22}, {5.76236e13, 3.28e-18});  // LS_He_2s2_2p_8p_1S0
        rows.tail(78).repeat(78).rising_from(1219);
        rows.point(77, {5.25065e15, 5.3e-20})
            .point(594, {3.38152e15, 4.45e-15})
            .point(836, {2.96165e15, 5.47e-15})
            .points(1067, {{2.27388e15, 3.22e-16}, {2.27356e15, 1.95e-14}, {2.27324e15, 2.14e-16}})
            .point(1219, {8.73426e14, 5.28e-20})
            .point(1239, {1.1675e14, 2.44e-18});
        place(sigma_vs_nu_K, {144}, with(rows, windows_144));
    }

    // 8d, 9s: the first window's column and the bands of the others published.
    place(sigma_vs_nu_K, {145},  // LS_He_2s2_2p_8d_1Do2
          closing(1319, {2.52207e16, 6.54e-22}, {5.42684e13, 8.7e-17}, false));
    // In closing this table lies at t = (5.23507 - 5.14399) / (5.27369 - 5.14399) = 0.70 within
    // the triplet bands.
    place(sigma_vs_nu_K, {146, 147},  // LS_He_2s2_2p_9s_3Po0, 3Po1
          closing(1312, {2.52118e16, 8.6e-23}, {5.23507e13, 1.65e-17}, true));
    // Its last frequency is the upper limit of the triplet range, so t is 1 and the lower edges of
    // its windows are the upper ends of triplet_bands.
    place(sigma_vs_nu_K, {148},  // LS_He_2s2_2p_8d_3Fo
          closing(1079, {2.44693e16, 6.47e-23}, {5.27369e13, 1.02e-16}, true));
    // The largest cross section of the whole table, 4.06e-14, belongs to no level that the data set's
    // description names; it is placed as a resonance of 8d 3Do at the frequency the model gives there.
    place(sigma_vs_nu_K, {149},  // LS_He_2s2_2p_8d_3Do
          closing(1333, {2.44672e16, 5.77e-23}, {5.22872e13, 1.08e-16}, true).peak(564, {3.3826e15, 4.06e-14}));
    place(sigma_vs_nu_K, {150},  // LS_He_2s2_2p_9s_1Po1
          closing(1292, {2.52105e16, 1.49e-22}, {5.20719e13, 6.35e-17}, false));
    place(sigma_vs_nu_K, {151},  // LS_He_2s2_2p_8d_1Fo3
          closing(1208, {2.44652e16, 1.55e-22}, {5.18519e13, 1.14e-16}, false));
    // Columns 758 and 760 are passed as anchors, but not 759: its frequency, 2.2566e15, lies below
    // that of column 760, and window_columns needs falling frequencies. The three columns are then
    // stated on the table itself, which keeps the irregular one between its regular neighbours.
    // With the lowest singlet end, t is 0.
    place(sigma_vs_nu_K, {152},  // LS_He_2s2_2p_8d_1Po1, with the stray column 759
          closing(1381, {2.52071e16, 9.72e-23}, {5.13527e13, 6.59e-17}, false, {{758, 3.25985e15}, {760, 3.25494e15}})
              .frequency(758, 3.25985e15)
              .point(759, {2.2566e15, 6.77e-20})
              .frequency(760, 3.25494e15));
    // Its last frequency is the lower limit of the triplet range, so t is 0 and the lower edges
    // are the lower ends of triplet_bands.
    place(sigma_vs_nu_K, {153},  // LS_He_2s2_2p_8d_3Po
          closing(1338, {2.52075e16, 1.1e-22}, {5.14399e13, 9.01e-17}, true));
}

}  // namespace high_levels

// Call it with a vector of at least 158 elements; sigma_vs_nu_K provides exactly that. Elements
// below 76 are left as they are, while those from 76 on are replaced, whatever they held before.
inline void place_levels_76_157(std::vector<BivariateTable>& sigma_vs_nu_K)
{
    // The tables are constant data: described once, copied into every result.
    static const std::vector<BivariateTable> tables = [] {
        // The local vector has the full 158 elements so that build can use the real level numbers
        // as indices; its first 76 stay at their default and are not copied.
        std::vector<BivariateTable> built(158);
        high_levels::build(built);
        return built;
    }();
    // Levels that build does not place, such as 86, 88 and 154 to 157, are copied as well and end
    // up as default-constructed tables. The copy leaves the shared static tables untouched, so a
    // caller may change its own result freely.
    for (std::size_t k = 76; k < tables.size(); ++k)
        sigma_vs_nu_K[k] = tables[k];
}

}  // namespace korvane::element::c_i::photoionization_tables
