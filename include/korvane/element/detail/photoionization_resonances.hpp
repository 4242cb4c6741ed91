#pragma once
// Rows of photoionization cross sections that rise from their threshold to one narrow resonance
// peak: the rules that model such a row from its stated threshold pair, last pair and peak, for the
// builder of photoionization_cross_sections.hpp.

#include <cmath>

#include "korvane/element/detail/photoionization_cross_sections.hpp"

namespace korvane::element::detail {

// The column at which a frequency falls when a row's columns are spread evenly in log frequency.
inline int column_at(int columns, double nu_first, double nu_last, double nu)
{
    return int(std::lround((columns - 1) * std::log(nu / nu_first) / std::log(nu_last / nu_first)));
}

// Distance in frequency from a resonance peak to the columns beside it (s-1): the resonances are
// resolved to a few 1e10 s-1.
inline constexpr double resonance_half_width = 1e11;

// A row of `columns` pairs from `first` to `last` whose largest value is the single column `peak`
// at `peak_column`, standing on a `background` level on either side. With `falls` > 0 the cross
// section first falls from its threshold value for that many columns, to a quarter of it, and rises
// by half in the next column.
inline CrossSectionTable resonant_row(int columns, CrossSectionPoint first, CrossSectionPoint last,
                                      CrossSectionPoint peak, int peak_column, double background, int falls)
{
    CrossSectionTable table(columns, first, last);
    if (falls > 0)
        table.cross_section(falls, first.sigma / 4).cross_section(falls + 1, first.sigma / 4 * 1.5);
    return table.point(peak_column - 1, {peak.nu - resonance_half_width, background})
        .point(peak_column, peak)
        .point(peak_column + 1, {peak.nu + resonance_half_width, background});
}

}  // namespace korvane::element::detail
