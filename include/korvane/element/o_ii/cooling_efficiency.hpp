#pragma once
// O II cooling efficiency against temperature, from the Pirrel+2011 data set. The knot values are the
// data set's own, quoted; the columns between them are modelled (log-linear in the column index between
// knots, rounded to three significant digits).

#include "korvane/element/detail/cooling_efficiency.hpp"

namespace korvane::element::o_ii {

namespace cooling_efficiency_data {
inline constexpr korvane::element::detail::CoolingKnot knots[] = {
        {0, 3.88e-21},
        {46, 2.39e-19},
        {91, 2.3e-18},
        {115, 2.92e-18},
        {121, 2.92e-18},
        {122, 2.91e-18},
        {123, 2.91e-18},
        {138, 2.73e-18},
        {188, 1.65e-18},
};
static_assert(korvane::element::detail::spans_the_grid(knots));
}  // namespace cooling_efficiency_data

inline FixedTable<189> Lambda_vs_T() { return korvane::element::detail::cooling_table(cooling_efficiency_data::knots); }

}  // namespace korvane::element::o_ii
