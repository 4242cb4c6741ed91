#pragma once
// Mg II cooling efficiency against temperature, from the Pirrel+2011 data set. The knot values are the
// data set's own, quoted; the columns between them are modelled (log-linear in the column index between
// knots, rounded to three significant digits).
// The knots at columns 23, 24, 124 and 145 are modelled: the first two place the crossing with Mg I,
// the others keep every value for at most three columns, the last ending the run of 1.02e-18 just
// before the two columns of 1.01e-18.

#include "korvane/element/detail/cooling_efficiency.hpp"

namespace korvane::element::mg_ii {

namespace cooling_efficiency_data {
inline constexpr korvane::element::detail::CoolingKnot knots[] = {
        {0, 3.11e-20},
        {23, 5.0e-19},
        {24, 5.2e-19},
        {46, 1.32e-18},
        {57, 1.41e-18},
        {67, 1.41e-18},
        {91, 1.28e-18},
        {122, 1.12e-18},
        {123, 1.12e-18},
        {124, 1.11e-18},
        {138, 1.05e-18},
        {145, 1.02e-18},
        {146, 1.01e-18},
        {147, 1.01e-18},
        {148, 9.99e-19},
        {188, 6.05e-19},
};
static_assert(korvane::element::detail::spans_the_grid(knots));
}  // namespace cooling_efficiency_data

inline FixedTable<189> Lambda_vs_T() { return korvane::element::detail::cooling_table(cooling_efficiency_data::knots); }

}  // namespace korvane::element::mg_ii
