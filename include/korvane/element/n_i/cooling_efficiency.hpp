#pragma once
// N I cooling efficiency against temperature, from the Pirrel+2011 data set. The knot values are the
// data set's own, quoted; the columns between them are modelled (log-linear in the column index between
// knots, rounded to three significant digits).

#include "korvane/element/detail/cooling_efficiency.hpp"

namespace korvane::element::n_i {

namespace cooling_efficiency_data {
inline constexpr korvane::element::detail::CoolingKnot knots[] = {
        {0, 2.88e-21},
        {46, 4.42e-19},
        {91, 2.68e-18},
        {121, 3.63e-18},
        {129, 3.63e-18},
        {138, 3.55e-18},
        {163, 3.32e-18},
        {172, 3.32e-18},
        {188, 3.51e-18},
};
static_assert(korvane::element::detail::spans_the_grid(knots));
}  // namespace cooling_efficiency_data

inline FixedTable<189> Lambda_vs_T() { return korvane::element::detail::cooling_table(cooling_efficiency_data::knots); }

}  // namespace korvane::element::n_i
