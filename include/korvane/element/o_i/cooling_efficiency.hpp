#pragma once
// O I cooling efficiency against temperature, from the Pirrel+2011 data set. The knot values are the
// data set's own, quoted; the columns between them are modelled (log-linear in the column index between
// knots, rounded to three significant digits).
// The knots at columns 139 and 147 are modelled: they end the first flat top at column 138 and keep
// the dip at its two columns 148-149.

#include "korvane/element/detail/cooling_efficiency.hpp"

namespace korvane::element::o_i {

namespace cooling_efficiency_data {
inline constexpr korvane::element::detail::CoolingKnot knots[] = {
        {0, 1.12e-21},
        {46, 2.01e-19},
        {91, 2.09e-18},
        {122, 3.08e-18},
        {123, 3.08e-18},
        {132, 3.13e-18},
        {138, 3.13e-18},
        {139, 3.12e-18},
        {147, 3.12e-18},
        {148, 3.11e-18},
        {149, 3.11e-18},
        {188, 3.79e-18},
};
static_assert(korvane::element::detail::spans_the_grid(knots));
}  // namespace cooling_efficiency_data

inline FixedTable<189> Lambda_vs_T() { return korvane::element::detail::cooling_table(cooling_efficiency_data::knots); }

}  // namespace korvane::element::o_i
