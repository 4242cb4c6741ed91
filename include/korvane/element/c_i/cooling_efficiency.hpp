#pragma once
// C I cooling efficiency against temperature, from the Pirrel+2011 data set. The knot values are the
// data set's own, quoted; the columns between them are modelled (log-linear in the column index between
// knots, rounded to three significant digits).

#include "korvane/element/detail/cooling_efficiency.hpp"

namespace korvane::element::c_i {

namespace cooling_efficiency_data {
inline constexpr korvane::element::detail::CoolingKnot knots[] = {
        {0, 6.6e-21},
        {27, 9.87e-20},
        {28, 8.9e-20},
        {29, 1.01e-19},
        {46, 5.45e-19},
        {91, 3.01e-18},
        {103, 3.24e-18},
        {107, 3.24e-18},
        {122, 2.96e-18},
        {123, 2.95e-18},
        {138, 2.48e-18},
        {188, 1.24e-18},
};
static_assert(korvane::element::detail::spans_the_grid(knots));
}  // namespace cooling_efficiency_data

inline FixedTable<189> Lambda_vs_T() { return korvane::element::detail::cooling_table(cooling_efficiency_data::knots); }

}  // namespace korvane::element::c_i
