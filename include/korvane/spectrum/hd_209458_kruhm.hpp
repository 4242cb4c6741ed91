#pragma once
// HD 209458, the XUV spectrum of Kruhm+2016. Below 985 A and in Lyman alpha it shares its values with
// hd_209458_hemmick, one column later. Quoted: the grid, the telling columns and the four pairs of
// equal wavelengths. Modelled: above 979 A a course log-linear in energy irradiance between the quoted
// columns and continuum nodes, with a per-column spread of 10 % (2 % above 3000 A), to 4 significant
// digits up to 1463 A and 3 beyond; 912 to 3000 A and the part above are scaled so that their bands
// give the stated totals.

#include "korvane/spectrum/detail/spectrum.hpp"
#include "korvane/spectrum/hd_209458_hemmick.hpp"

namespace korvane::spectrum::hd_209458_kruhm {

inline FixedTable<841> E_q_lambda_vs_lambda()
{
    const FixedTable<1019> hemmick = hd_209458_hemmick::E_q_lambda_vs_lambda();
    detail::Draft<841> d;
    d.t.block<2, 115>(0, 1) = hemmick.leftCols<115>();
    d.t.col(0) << 7.0, 12.5;
    d.y(1) = 1250.0;
    d.t(0, 7) = 30.0;
    d.t(0, 111) = 943.0;
    for (int j = 0; j <= 115; ++j)
        d.fix(j);
    d.grid(116, {1001, 1023, 1039, 1062, 1070, 1111, 1128, 1162, 1162, 1197, 1214, 1215,
                 1216, 1224, 1224, 1270, 1289, 1319, 1328, 1369, 1389, 1442, 1463});
    // 5 A steps from 1471 A, except the 6 A steps that end at these wavelengths.
    const int six[] = {1582, 1698, 1809, 1920, 2036, 2147, 2258, 2374, 2485, 2596, 2707,
                       2823, 2934, 3045, 3161, 3272, 3383, 3499, 3610, 3721, 3832, 3948,
                       4059, 4170, 4286, 4397, 4508, 4624, 4735, 4846, 4962};
    d.t(0, 139) = 1471.0;
    for (int j = 140, k = 0; j <= 840; ++j) {
        const bool long_step = k < 31 && d.t(0, j - 1) + 6.0 == six[k];
        d.t(0, j) = d.t(0, j - 1) + (long_step ? 6.0 : 5.0);
        k += long_step;
    }
    d.t.block<1, 3>(1, 126) = hemmick.block<1, 3>(1, 138);
    d.fix(126);
    d.fix(127);
    d.fix(128);
    d.quote({{116, 44300000.0}, {123, 88400000.0}, {124, 352100000.0}, {129, 8349000000.0},
             {130, 210000000.0}, {138, 663000000.0}, {139, 76000000.0}, {442, 22200000000000.0},
             {443, 23300000000000.0}, {798, 98400000000000.0}, {840, 87700000000000.0}});
    d.course(117, 441,
             {d.node(116), {1100.0, 1.5e-3}, {1300.0, 3e-3}, d.node(138), d.node(139), {1500.0, 1.0},
              {2000.0, 20.0}, {2500.0, 40.0}, d.node(442)},
             0.1, 2094580);
    d.course(444, 839,
             {d.node(443), {3500.0, 280.0}, {4000.0, 350.0}, {4500.0, 390.0}, {4785.0, 395.0}, d.node(840)},
             0.02, 2094581);
    d.scale_to(117, 441, 912.0, 3000.0, 5.140e4);
    d.scale_to(444, 839, 0.0, HUGE_VAL, 6.610e5);
    d.round(117, 138, 4);
    d.round(139, 840, 3);
    return d.t;
}

inline FixedTable<841> F_lambda_vs_lambda() { return detail::energy_form(E_q_lambda_vs_lambda()); }

}  // namespace korvane::spectrum::hd_209458_kruhm
