#pragma once
// N I photoionization cross sections against frequency, from Velotti+2024 and TOPbase. Quoted: every
// table's width, first and last pair and largest cross section, the frequency of the largest value
// (but for levels 2, 4, 6, 14, 15, 18, 25 and 29), the column of it in levels 0 and 13, the stated
// pairs of levels 0, 6, 11, 13, 26, 28 and 32 (among them the resonance of level 0 at columns 10 to
// 16 and the least value of all, in level 28), the least value of level 0, the ends and the least
// height of its series of resonance peaks, the widest step of level 32, from 1.13849e15 to 2.23416e15
// s-1, and the narrowest and widest span in decades of the rows but level 0's. The first frequency of
// levels 1 to 31 is the threshold (I - E_K)/h to six digits, which the level energies honour.
// Modelled: the other columns. Each row rises to its largest value at one column, between neighbours
// 4e10 to 1.6e11 s-1 (1e11 where its frequency is not stated) to either side at 1/300 of it (for
// level 0, with its weak resonances, at the geometric mean of its first and last value; for level 5
// the narrowest span below it); the column of the peak and of the widest step of level 32 are where
// they fall when the columns are spread evenly in log frequency. The unstated peak frequencies are spread evenly over the band 4.58861e15 to 4.67674e15
// s-1 in which most levels peak. Every row but those of levels 0, 3 and 5 falls from its threshold
// to a quarter of its first value and rises by half in the next column: for 2 to 20 columns, spread
// evenly in level order, where the peak frequency is stated, for 8 elsewhere (level 32: after its
// stated fall to column 4); levels 3 and 5 rise at once, by half in column 1. Levels 27 and 30 peak at the
// same frequency and share the 106 frequencies around it, spaced by the factor 1.0005, over which both
// cross sections follow one Lorentz profile of a column's width (the outermost two columns at the
// geometric mean of the two levels' values); level 30 dips the widest span below its peak one column
// before its last. The series of level 0 stands on single columns around its largest value. Between
// all these, frequencies and cross sections are log-linear in the column. Frequencies ascend, as the
// data set stores them.

#include <array>
#include <cmath>
#include <iterator>

#include "korvane/element/detail/photoionization_table.hpp"

namespace korvane::element::n_i {

namespace photoionization_rows {

using korvane::element::detail::CrossSectionPoint;
using korvane::element::detail::CrossSectionTable;

// The column at which a frequency falls when a row's columns are spread evenly in log frequency.
inline int column_at(int columns, double nu_first, double nu_last, double nu)
{
    return int(std::lround((columns - 1) * std::log(nu / nu_first) / std::log(nu_last / nu_first)));
}

// Distance in frequency from a resonance peak to the columns beside it (s-1): the resonances are
// resolved to a few 1e10 s-1, from 4e10 to 1.6e11 s-1 in the rows whose peak frequency is stated, in
// whole 1e10 s-1 spread evenly over them in level order (the n-th of 25), and 1e11 s-1 in the others.
inline double resonance_half_width(int n) { return n < 0 ? 1e11 : (4.0 + std::round(12.0 * n / 24.0)) * 1e10; }

// A row of `columns` pairs from `first` to `last` whose largest value is the single column `peak`
// at `peak_column`, standing on a `background` level on either side. With `falls` > 0 the cross
// section first falls from its threshold value for that many columns, to a quarter of it, and rises
// by half in the next column.
inline CrossSectionTable resonant_row(int columns, CrossSectionPoint first, CrossSectionPoint last,
                                      CrossSectionPoint peak, int peak_column, double background, int falls,
                                      double half_width)
{
    CrossSectionTable table(columns, first, last);
    if (falls > 0)
        table.cross_section(falls, first.sigma / 4).cross_section(falls + 1, first.sigma / 4 * 1.5);
    return table.point(peak_column - 1, {peak.nu - half_width, background})
        .point(peak_column, peak)
        .point(peak_column + 1, {peak.nu + half_width, background});
}

}  // namespace photoionization_rows

inline const std::vector<BivariateTable> sigma_vs_nu_K()
{
    using namespace korvane::element::detail;
    using namespace photoionization_rows;
    struct Level {
        int k, columns;
        CrossSectionPoint first, last;
        double largest, at;  // the largest cross section and its frequency (0: not stated)
    };
    constexpr Level levels[] = {
        {0, 114, {3.52137e15, 1.27e-17}, {6.53495e15, 1.21e-17}, 4.78e-17, 4.84123e15},  // LS_He_2s2_2p3_4So
        {1, 236, {2.9379e15, 5.3e-18}, {6.1662e15, 1.11e-17}, 6.87e-16, 3.09091e15},  // LS_He_2s2_2p3_2Do
        {2, 282, {2.64976e15, 6.03e-18}, {6.33661e15, 9.71e-18}, 2.13e-16, 0.0},  // LS_He_2s2_2p3_2Po
        {3, 397, {1.016e15, 1.31e-19}, {5.63315e15, 4.82e-18}, 5.22e-16, 3.71395e15},  // LS_He_2s2_2p2_3P_3s_4P
        {4, 582, {9.30343e14, 5.73e-19}, {5.88252e15, 7.23e-18}, 1.95e-16, 0.0},  // LS_He_2s2_2p2_3P_3s_2P
        {5, 329, {8.72194e14, 1.09e-18}, {5.51673e15, 7.79e-18}, 2.54e-16, 3.40609e15},  // LS_He_2s_2p4_4P
        {6, 441, {7.08834e14, 4.34e-18}, {5.66888e15, 3.38e-19}, 5.21e-16, 0.0},  // LS_He_2s2_2p2_3P_3p_2So
        {7, 240, {6.71173e14, 2.87e-18}, {5.86212e15, 2.64e-19}, 5.48e-16, 4.67674e15},  // LS_He_2s2_2p2_3P_3p_4Do
        {8, 220, {6.51025e14, 2.35e-18}, {5.90654e15, 1.91e-19}, 1.56e-15, 4.65299e15},  // LS_He_2s2_2p2_3P_3p_4Po
        {9, 368, {6.13821e14, 1.98e-18}, {6.54808e15, 2.67e-19}, 1.46e-15, 4.61792e15},  // LS_He_2s2_2p2_3P_3p_4So
        {10, 483, {6.11343e14, 1.67e-18}, {5.5664e15, 2.47e-19}, 5.5e-16, 3.28275e15},  // LS_He_2s2_2p2_3P_3p_2Do
        {11, 543, {5.82549e14, 1.43e-18}, {5.53624e15, 3.06e-19}, 6.24e-16, 4.58861e15},  // LS_He_2s2_2p2_3P_3p_2Po
        {12, 491, {5.26498e14, 1.56e-18}, {5.41668e15, 7.59e-19}, 4.26e-16, 3.98921e15},  // LS_He_2s2_2p2_1D_3s_2D
        {13, 404, {4.05674e14, 7.01e-19}, {6.56295e15, 5.47e-20}, 4.6e-15, 4.65931e15},  // LS_He_2s2_2p2_3P_4s_4P
        {14, 550, {3.9062e14, 3.9e-18}, {6.56078e15, 8.77e-20}, 4.46e-16, 0.0},  // LS_He_2s2_2p2_3P_4s_2P
        {15, 461, {3.73516e14, 1.99e-17}, {6.55847e15, 2.73e-19}, 1.65e-15, 0.0},  // LS_He_2s2_2p2_3P_3d_2P
        {16, 300, {3.66299e14, 1.87e-17}, {6.55357e15, 8.86e-21}, 1.84e-15, 4.64467e15},  // LS_He_2s2_2p2_3P_3d_4D
        {17, 429, {3.62495e14, 1.72e-17}, {6.55515e15, 5.27e-21}, 1.95e-15, 4.64358e15},  // LS_He_2s2_2p2_3P_3d_2D
        {18, 578, {3.22214e14, 1.27e-17}, {6.50455e15, 1.78e-19}, 6.54e-16, 0.0},  // LS_He_2s2_2p2_3P_4p_2So
        {19, 278, {3.11855e14, 9.16e-18}, {6.53163e15, 8.03e-20}, 2.86e-15, 4.65566e15},  // LS_He_2s2_2p2_3P_4p_4Do
        {20, 284, {3.0614e14, 8.03e-18}, {6.53597e15, 7.62e-20}, 3.02e-16, 4.65177e15},  // LS_He_2s2_2p2_3P_4p_4Po
        {21, 567, {2.99814e14, 5.95e-18}, {6.45781e15, 1.53e-19}, 6.71e-16, 3.28116e15},  // LS_He_2s2_2p2_3P_4p_2Do
        {22, 367, {2.93199e14, 4.88e-18}, {6.28397e15, 6.08e-20}, 2.81e-15, 4.63671e15},  // LS_He_2s2_2p2_3P_4p_4So
        {23, 620, {2.88121e14, 3.17e-18}, {6.48044e15, 1.23e-19}, 3.88e-16, 3.26976e15},  // LS_He_2s2_2p2_3P_4p_2Po
        {24, 427, {2.20092e14, 1.33e-18}, {6.4456e15, 2.03e-20}, 6.67e-16, 2.76451e15},  // LS_He_2s2_2p2_3P_5s_4P
        {25, 568, {2.14189e14, 1.05e-17}, {6.41412e15, 3.59e-20}, 9.37e-16, 0.0},  // LS_He_2s2_2p2_3P_5s_2P
        {26, 308, {2.06815e14, 4.08e-17}, {6.40846e15, 3.05e-21}, 3.01e-15, 4.6499e15},  // LS_He_2s2_2p2_3P_4d_4F
        {27, 513, {2.03184e14, 2.14e-17}, {6.39938e15, 2.04e-22}, 9.21e-16, 3.27257e15},  // LS_He_2s2_2p2_3P_4f_D
        {28, 422, {1.95238e14, 2.26e-17}, {6.10623e15, 5.64e-23}, 1.14e-16, 4.64717e15},  // LS_He_2s2_2p2_1D_3p_2Fo
        {29, 614, {1.84816e14, 2.39e-17}, {6.47551e15, 1.66e-19}, 1.38e-15, 0.0},  // LS_He_2s2_2p2_3P_5p_2So
        {30, 376, {1.79418e14, 3.4e-17}, {6.52801e15, 1.43e-22}, 8.28e-16, 3.27257e15},  // LS_He_2s2_2p2_3P_5p_4Do
        {31, 420, {1.71611e14, 1.01e-17}, {6.53502e15, 2.87e-20}, 1.33e-15, 3.27217e15},  // LS_He_2s2_2p2_3P_5p_4So
        {32, 666, {1.61228e14, 2.9e-17}, {6.50406e15, 8.19e-19}, 7.83e-16, 2.78086e15},  // LS_He_2s2_2p2_3P_5p_2Do
    };
    constexpr double band_low = 4.58861e15, band_high = 4.67674e15;
    // Spans of the rows but the ground level's, in decades (largest over smallest value): level 5's
    // peak stands the narrowest span above its neighbours, the lowest values of that row, and level 30
    // dips the widest span below its peak one column before its last.
    constexpr double narrowest_span = 2.45, widest_span = 7.13;
    constexpr double shared_step = 1.0005;
    constexpr int shared = 106, shared_peak = 53;  // the columns of 27 and 30 around their peak
    constexpr double series_least = 3.89e-17;        // the least peak of level 0's resonances

    std::vector<BivariateTable> sigma_vs_nu_K(59);
    std::array<int, std::size(levels)> stated_peaks{};  // each row's place among those with a stated peak
    for (std::size_t k = 0, n = 0; k < std::size(levels); ++k)
        stated_peaks[k] = levels[k].at > 0 ? int(n++) : -1;
    int unstated = 0;
    int falling = 0;  // the rows whose fall from the threshold is modelled, so far
    for (const Level& l : levels) {
        const double at = l.at > 0 ? l.at : band_low + (band_high - band_low) * ++unstated / 9;
        const CrossSectionPoint peak = {at, l.largest};
        int peak_column = column_at(l.columns, l.first.nu, l.last.nu, peak.nu);
        double background = l.largest / 300;
        // The modelled falls of the rows whose peak frequency is stated run from 2 to 20 columns,
        // spread evenly over them in level order; the others fall for 8.
        int falls = l.at > 0 ? 2 + 18 * falling / 20 : 8;
        if (l.k == 0) {
            peak_column = 47;
            background = std::sqrt(l.first.sigma * l.last.sigma);
        }
        if (l.k == 13)
            peak_column = 301;
        if (l.k == 5)
            background = l.largest / std::pow(10.0, narrowest_span);
        if (l.k == 0 || l.k == 3 || l.k == 5 || l.k == 32)
            falls = 0;
        else if (l.at > 0)
            ++falling;
        // Levels 27 and 30 share the frequencies around their common peak, and so its two neighbours.
        const double half_width = resonance_half_width(l.k == 30 ? stated_peaks[27] : stated_peaks[l.k]);
        CrossSectionTable table =
            resonant_row(l.columns, l.first, l.last, peak, peak_column, background, falls, half_width);
        switch (l.k) {
        case 3:
        case 5:
            table.cross_section(1, l.first.sigma * 1.5);
            break;
        case 0:
            table.points(1, {{3.93081e15, 1.4e-17}, {4.24071e15, 1.49e-17}, {4.30766e15, 1.58e-17},
                             {4.33421e15, 1.69e-17}})
                .point(10, {4.36786e15, 3.19e-17})
                .point(12, {4.37214e15, 4.33e-17})
                .point(16, {4.37559e15, 2.1e-17})
                .cross_section(11, 4.21e-17)
                .cross_section(13, 4.28e-17)
                .cross_section(14, 3.99e-17)
                .cross_section(15, 3.45e-17)
                .cross_section(17, 5.28e-18)
                .cross_section(18, background)
                .point(112, {6.53147e15, 1.26e-17});
            // The series of seven peaks from 4.66779e15 to 4.91696e15 s-1: the first five at every second
            // column from 37, rising evenly in logarithm from the least height towards the largest at
            // column 47, and the last, as high as the second, three columns beyond it.
            for (int i = 0; i < 5; ++i)
                table.spike(37 + 2 * i, {i == 0 ? 4.66779e15 : unknown,
                                         series_least * std::pow(l.largest / series_least, i / 5.0)});
            table.spike(50, {4.91696e15, series_least * std::pow(l.largest / series_least, 1 / 5.0)});
            break;
        case 6:
            table.points(1, {{7.27825e14, 3.79e-18}, {7.92068e14, 2.47e-18}, {7.94529e14, 2.34e-18},
                             {7.96967e14, 1.97e-18}})
                .point(439, {5.66427e15, 3.04e-19});
            break;
        case 11:
            table.points(1, {{6.14551e14, 1.35e-18}, {6.17518e14, 1.3e-18}});
            break;
        case 13:
            table.points(1, {{4.07297e14, 6.93e-19}, {4.5666e14, 5.73e-19}});
            break;
        case 26:
            table.point(11, {7.26904e14, 1.02e-18});
            break;
        case 28:
            table.point(95, {2.80919e15, 4.2e-21}).point(420, {5.62522e15, 2.97e-23});
            break;
        case 32: {
            const int widest = column_at(l.columns, l.first.nu, l.last.nu, 1.13849e15);
            table.points(1, {{1.84592e14, 2.05e-17}, {2.07429e14, 1.5e-17}, {2.20159e14, 1.32e-17},
                             {2.23256e14, 1.32e-17}})
                .cross_section(5, 1.32e-17 * 1.5)
                .frequency(widest, 1.13849e15)
                .frequency(widest + 1, 2.23416e15)
                .point(664, {6.45708e15, 8.78e-19});
            break;
        }
        case 27:
        case 30: {
            // One Lorentz profile over the shared frequencies, scaled to each level's peak; the
            // outermost two columns agree in both levels.
            std::vector<CrossSectionPoint> around(shared);
            for (int j = 0; j < shared; ++j) {
                const double x = j - shared_peak;
                around[j] = {peak.nu * std::pow(shared_step, x), l.largest / (1 + x * x)};
            }
            around[shared_peak - 1].nu = peak.nu - half_width;
            around[shared_peak + 1].nu = peak.nu + half_width;
            for (int j : {0, shared - 1}) {
                const double x = j - shared_peak;
                around[j].sigma = std::sqrt(levels[27].largest * levels[30].largest) / (1 + x * x);
            }
            table.points(peak_column - shared_peak, around);
            if (l.k == 30)
                table.spike(l.columns - 2, {unknown, l.largest / std::pow(10.0, widest_span)});
            break;
        }
        default:
            break;
        }
        sigma_vs_nu_K[std::size_t(l.k)] = table.build();
    }
    return sigma_vs_nu_K;
}

}  // namespace korvane::element::n_i
