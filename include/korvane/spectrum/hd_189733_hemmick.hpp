#pragma once
// HD 189733, Hemmick (private communication). Quoted: the grid, the telling columns, the flat runs of
// 930-1020 and 1030-1160 A and the eleven columns at the smallest value above 912 A. Modelled: up to 912 A
// a course log-linear in energy irradiance between the quoted columns and continuum nodes with a per-column
// spread of 20 %, scaled so that 4-912 A gives its stated total, to 6 significant digits; from 1170 A a
// course with a per-column spread of 30 % (10 % from 2000 A), to 2 significant digits up to 1990 A (kept
// above the smallest value) and to 4 beyond, where 2010-2990 A is scaled so that 912-3000 A gives its
// stated total.

#include <algorithm>

#include "korvane/spectrum/detail/spectrum.hpp"

namespace korvane::spectrum::hd_189733_hemmick {

inline FixedTable<1117> E_q_lambda_vs_lambda()
{
    detail::Draft<1117> d;
    d.grid(0, 908, 4, 1);
    d.grid(909, 1116, 930, 10);
    d.quote({{0, 1407030.0}, {96, 104721000.0}, {300, 534725000.0}, {907, 1994590000.0}, {908, 1374240000.0},
             {937, 1800000000.0}, {938, 164900000000.0}, {939, 300000000.0}, {1016, 3100000000.0},
             {1108, 2118500000000.0}, {1116, 902700000000.0}});
    for (int j = 909; j <= 918; ++j)
        d.quote(j, 600000000.0);
    for (int j = 919; j <= 932; ++j)
        d.quote(j, 700000000.0);
    // 1190, 1250, 1280, 1290, 1320, 1330, 1350, 1370, 1380, 1390 and 1420 A: the smallest value above 912 A.
    for (int j : {935, 941, 944, 945, 948, 949, 951, 953, 954, 955, 958})
        d.quote(j, 100000000.0);

    d.course(1, 906,
             {d.node(0), {10.0, 1.2e-2}, {40.0, 2.0e-2}, d.node(96), {200.0, 3.0e-2}, d.node(300),
              {400.0, 2.5e-2}, {600.0, 2.4e-2}, {800.0, 2.8e-2}, {900.0, 3.0e-2}},
             0.2, 189733);
    d.scale_to(1, 906, 4.0, 912.0, 25.20);
    d.round(1, 906, 6);

    d.course(933, 1015,
             {{1170.0, 4e-3}, {1200.0, 3e-3}, {1240.0, 3e-3}, {1300.0, 2e-3}, {1400.0, 3e-3}, {1550.0, 6e-3},
              {1800.0, 1e-2}, {1990.0, 2.5e-2}},
             0.3, 189734);
    for (int j = 933; j <= 1015; ++j)
        if (!d.is_fixed(j))
            d.settle(j, std::max(korvane::detail::round_significant(d.y(j), 2), 110000000.0));
    d.course(1017, 1115,
             {d.node(1016), {2200.0, 0.08}, {2400.0, 0.6}, {2600.0, 2.5}, {2790.0, 5.0}, {2800.0, 1.5},
              {2810.0, 5.0}, {2900.0, 11.0}, d.node(1108), {2960.0, 9.0}, d.node(1116)},
             0.1, 189735);
    d.scale_to(1017, 1115, 912.0, 3000.0, 1862.0);
    d.round(1017, 1115, 4);
    return d.t;
}

inline FixedTable<1117> F_lambda_vs_lambda() { return detail::energy_form(E_q_lambda_vs_lambda()); }

}  // namespace korvane::spectrum::hd_189733_hemmick
