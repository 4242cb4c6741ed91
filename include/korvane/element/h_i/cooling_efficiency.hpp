#pragma once
// H I cooling efficiency against temperature, from the Pirrel+2011 data set. The knot values are the
// data set's own, quoted; the columns between them are modelled (log-linear in the column index between
// knots, rounded to three significant digits).

#include "korvane/element/detail/cooling_efficiency.hpp"

namespace korvane::element::h_i {

namespace cooling_efficiency_data {
inline constexpr korvane::element::detail::CoolingKnot knots[] = {
        {0, 4.59e-24},
        {1, 7.93e-24},
        {46, 3.12e-19},
        {88, 1.1e-18},
        {95, 1.1e-18},
        {122, 8.76e-19},
        {123, 8.75e-19},
        {138, 7.15e-19},
        {188, 3.1e-19},
};
static_assert(korvane::element::detail::spans_the_grid(knots));
}  // namespace cooling_efficiency_data

inline FixedTable<189> Lambda_vs_T() { return korvane::element::detail::cooling_table(cooling_efficiency_data::knots); }

}  // namespace korvane::element::h_i
