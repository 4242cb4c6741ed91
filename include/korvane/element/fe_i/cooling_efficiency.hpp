#pragma once
// Fe I cooling efficiency against temperature, from the Pirrel+2011 data set. The knot values are the
// data set's own, quoted; the columns between them are modelled (log-linear in the column index between
// knots, rounded to three significant digits).

#include "korvane/element/detail/cooling_efficiency.hpp"

namespace korvane::element::fe_i {

namespace cooling_efficiency_data {
inline constexpr korvane::element::detail::CoolingKnot knots[] = {
        {0, 2.18e-20},
        {46, 2.36e-18},
        {84, 5.03e-18},
        {86, 5.03e-18},
        {91, 4.96e-18},
        {122, 3.13e-18},
        {123, 3.13e-18},
        {138, 2.27e-18},
        {188, 9.92e-19},
};
static_assert(korvane::element::detail::spans_the_grid(knots));
}  // namespace cooling_efficiency_data

inline FixedTable<189> Lambda_vs_T() { return korvane::element::detail::cooling_table(cooling_efficiency_data::knots); }

}  // namespace korvane::element::fe_i
