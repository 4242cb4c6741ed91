#pragma once
// Fe II cooling efficiency against temperature, from the Pirrel+2011 data set. The knot values are the
// data set's own, quoted; the columns between them are modelled (log-linear in the column index between
// knots, rounded to three significant digits).

#include "korvane/element/detail/cooling_efficiency.hpp"

namespace korvane::element::fe_ii {

namespace cooling_efficiency_data {
inline constexpr korvane::element::detail::CoolingKnot knots[] = {
        {0, 1.22e-19},
        {46, 3.86e-18},
        {64, 4.72e-18},
        {68, 4.72e-18},
        {91, 4.26e-18},
        {122, 3.5e-18},
        {123, 3.5e-18},
        {138, 3.05e-18},
        {188, 1.33e-18},
};
static_assert(korvane::element::detail::spans_the_grid(knots));
}  // namespace cooling_efficiency_data

inline FixedTable<189> Lambda_vs_T() { return korvane::element::detail::cooling_table(cooling_efficiency_data::knots); }

}  // namespace korvane::element::fe_ii
