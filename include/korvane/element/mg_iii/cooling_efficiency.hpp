#pragma once
// Mg III cooling efficiency against temperature, from the Pirrel+2011 data set. The knot values are the
// data set's own, quoted; the columns between them are modelled (log-linear in the column index between
// knots, rounded to three significant digits).

#include "korvane/element/detail/cooling_efficiency.hpp"

namespace korvane::element::mg_iii {

namespace cooling_efficiency_data {
inline constexpr korvane::element::detail::CoolingKnot knots[] = {
        {0, 1.99e-24},
        {29, 3.14e-24},
        {36, 1.46e-23},
        {46, 1.13e-21},
        {90, 1e-18},
        {91, 1.05e-18},
        {95, 1.26e-18},
        {122, 2.5e-18},
        {123, 2.51e-18},
        {138, 2.81e-18},
        {143, 2.85e-18},
        {148, 2.85e-18},
        {188, 2.09e-18},
};
static_assert(korvane::element::detail::spans_the_grid(knots));
}  // namespace cooling_efficiency_data

inline FixedTable<189> Lambda_vs_T() { return korvane::element::detail::cooling_table(cooling_efficiency_data::knots); }

}  // namespace korvane::element::mg_iii
