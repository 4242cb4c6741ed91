#pragma once
// KELT-9, Hemmick (private communication). Quoted: the grid, the telling columns and the values at 376,
// 496, 626 and 696 A. Modelled: a course log-linear in energy irradiance between the quoted columns and
// continuum nodes (the steep rise of a hot photosphere to the Lyman edge, the Balmer jump at 3650 A), with
// a per-column spread of 5 % (2 % from 1226 A, 0.5 % from 3006 A); 636-896 A is scaled so that the table
// below 912 A gives its stated total, 1236-3006 A so that 1000-3000 A does, and the rest so that the whole
// table does. Values to 6 significant digits, from 376 to 626 A to 5 decimal places.

#include "korvane/spectrum/detail/spectrum.hpp"

namespace korvane::spectrum::kelt_9_hemmick {

inline FixedTable<1000> E_q_lambda_vs_lambda()
{
    detail::Draft<1000> d;
    d.grid(0, 61, 306, 10);
    d.grid(62, {923.4});
    d.grid(63, 999, 926, 10);
    d.quote({{0, 2.76525e-08}, {7, 0.00292}, {19, 436.10261}, {32, 852763.50013}, {39, 13316200.0},
             {60, 3830080000.0}, {61, 7933640000.0}, {62, 18059200000.0}, {63, 23356800000.0},
             {91, 1885570000000.0}, {92, 1323070000000.0}, {93, 2330890000000.0}, {270, 1392730000000000.0},
             {374, 4109060000000000.0}, {999, 741808000000000.0}});

    d.course(1, 59, {d.node(0), d.node(7), d.node(19), d.node(32), d.node(39), d.node(60)}, 0.05, 9);
    d.round(1, 6, 6);
    d.round_places(8, 31, 5);
    d.scale_to(33, 59, 306.0, 912.0, 4.580);
    d.round(33, 59, 6);

    d.course(64, 90, {d.node(63), d.node(91)}, 0.05, 90);
    d.round(64, 90, 6);
    d.course(94, 271,
             {d.node(93), {1300.0, 500.0}, {1500.0, 4000.0}, {1700.0, 8000.0}, {2000.0, 1.1e4},
              {2500.0, 1.15e4}, {2850.0, 1.0e4}, d.node(270), {3006.0, 9200.0}},
             0.02, 91);
    d.scale_to(94, 271, 1000.0, 3000.0, 1.610e7);
    d.round(94, 271, 6);
    d.course(272, 998,
             {{3006.0, 9200.0}, {3640.0, 8000.0}, {3660.0, 1.8e4}, {3950.0, 1.85e4}, d.node(374),
              {4100.0, 1.9e4}, {4500.0, 1.4e4}, {5000.0, 1.05e4}, {6000.0, 6500.0}, {7000.0, 4200.0},
              {8000.0, 2900.0}, {9000.0, 2050.0}, d.node(999)},
             0.005, 92);
    d.scale_to(272, 998, 0.0, HUGE_VAL, 6.190e7);
    d.round(272, 998, 6);
    return d.t;
}

inline FixedTable<1000> F_lambda_vs_lambda() { return detail::energy_form(E_q_lambda_vs_lambda()); }

}  // namespace korvane::spectrum::kelt_9_hemmick
