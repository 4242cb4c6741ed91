#pragma once
// GJ 436, Hemmick (private communication). Quoted: the grid, the telling columns, the band means and
// the lone last column. Modelled: below 100 A a course log-linear in energy irradiance between the
// quoted columns with a per-column spread of 40 %, scaled so that the whole table gives its stated
// total, to 10 significant digits; from 100 A on, each band's mean with a spread of 0.2 %, to 3
// significant digits (4 where 3 would leave the band's mean by more than 0.3 %).

#include "korvane/spectrum/detail/spectrum.hpp"

namespace korvane::spectrum::gj_436_hemmick {

inline FixedTable<908> E_q_lambda_vs_lambda()
{
    detail::Draft<908> d;
    d.grid(0, 94, 549944, 100000, 5);
    d.grid(95, 122, 1004994, 10000, 4);
    d.grid(123, 907, 1284995, 10000, 4);
    d.quote({{0, 85151.36068}, {35, 1080000.0}, {39, 1230000.0}, {94, 288631.1506}, {95, 14400000.0},
             {194, 28600000.0}, {195, 25200000.0}, {394, 44300000.0}, {395, 892456.0667}, {456, 1000000.0},
             {906, 4980000.0}, {907, 15400000.0}});
    // Bands of 100 A from 100.4994 A: first column, last column, mean energy irradiance.
    const struct { int first, last; double level; } bands[] = {
        {95, 194, 2.84e-3}, {195, 294, 2.49e-3}, {295, 394, 2.20e-3}, {395, 494, 4.31e-5},
        {495, 594, 6.45e-5}, {595, 694, 1.02e-4}, {695, 794, 1.04e-4}, {795, 906, 1.08e-4}};
    for (const auto& b : bands)
        d.level_band(b.first, b.last, b.level, 0.002, 0.003, 3, 436);
    d.course(1, 93, {d.node(0), d.node(35), d.node(39), d.node(94)}, 0.4, 4360);
    d.scale_to(1, 93, 0.0, HUGE_VAL, 0.8622);
    d.round(1, 93, 10);
    return d.t;
}

inline FixedTable<908> F_lambda_vs_lambda() { return detail::energy_form(E_q_lambda_vs_lambda()); }

}  // namespace korvane::spectrum::gj_436_hemmick
