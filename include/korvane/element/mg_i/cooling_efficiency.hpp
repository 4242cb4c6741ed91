#pragma once
// Mg I cooling efficiency against temperature, from the Pirrel+2011 data set. The knot values are the
// data set's own, quoted; the columns between them are modelled (log-linear in the column index between
// knots, rounded to three significant digits).
// The knots at columns 23 and 24 are modelled: they put the crossing with Mg II, which is higher below
// column 24, between those two columns.

#include "korvane/element/detail/cooling_efficiency.hpp"

namespace korvane::element::mg_i {

namespace cooling_efficiency_data {
inline constexpr korvane::element::detail::CoolingKnot knots[] = {
        {0, 9.12e-21},
        {23, 4.5e-19},
        {24, 5.6e-19},
        {46, 4.09e-18},
        {79, 1.01e-17},
        {91, 1.18e-17},
        {122, 1.76e-17},
        {123, 1.76e-17},
        {138, 2.18e-17},
        {188, 5.05e-17},
};
static_assert(korvane::element::detail::spans_the_grid(knots));
}  // namespace cooling_efficiency_data

inline FixedTable<189> Lambda_vs_T() { return korvane::element::detail::cooling_table(cooling_efficiency_data::knots); }

}  // namespace korvane::element::mg_i
