#pragma once
// HD 85512, the MUSCLES survey. Quoted: the grid, the telling columns, the drops, the flat joining
// columns and the straight rise from 921 to 1169 A. Modelled: the lines of the stretches 101-199 and
// 801-904 A through their quoted columns and those of 201-799 A (endpoints chosen, 201-299 and
// 401-799 A scaled with the columns below 100 A so that the table below 912 A gives its stated
// total), each whole hundred at the mean of its neighbours, single drops to a hundredth where a
// per-column draw says so (and the runs 216-220 and 274-279 A); from 1170 A a course log-linear in
// energy irradiance with a per-column spread of 30 % and narrow peaks (1170-2700 A), the Mg II columns
// next to 2796 A, scaled so that Lyman alpha (1210-1222 A), 912-2000 A and 912-3000 A give their stated
// totals. Values to the nearest 10, drops to the nearest 1.

#include <array>

#include "korvane/spectrum/detail/spectrum.hpp"

namespace korvane::spectrum::hd_85512_muscles {

inline FixedTable<3041> E_q_lambda_vs_lambda()
{
    detail::Draft<3041> d;
    d.grid(0, 899, 5, 1);
    d.grid(900, 911, 904, 1);
    d.grid(912, 920, 921, 1);
    d.grid(921, 3040, 921, 1);
    d.quote({{0, 13350.0}, {1, 16060.0}, {2, 180.0}, {3, 19890.0}, {98, 971170.0}, {99, 9806.0},
             {100, 990040.0}, {101, 999470.0}, {102, 1008910.0}, {394, 6029080.0}, {887, 5649560.0},
             {888, 56559.0}, {889, 5662230.0}, {899, 5725570.0}, {921, 45820.0}, {929, 46220.0}, {983, 4890.0},
             {985, 490.0}, {1005, 50.0}, {1169, 58160.0}, {1215, 23207060.0}, {1216, 116188270.0},
             {1217, 74270.0}, {1689, 22070.0}, {1690, 0.0}, {1691, 20980.0}, {2070, 10.0}, {2796, 46108630.0},
             {3000, 16465790.0}, {3040, 23995390.0}});
    for (int j = 900; j <= 907; ++j)
        d.quote(j, 5725570.0);
    for (int j = 908; j <= 911; ++j)
        d.quote(j, 4525570.0);
    for (int j = 912; j <= 920; ++j)
        d.quote(j, 45820.0);

    // Below 912 A. Drops hold a fraction of their course and are rounded to the nearest 1.
    std::array<double, 3041> drop;
    drop.fill(1.0);
    const auto line = [&](int first, int last, double v0, double v1) {
        for (int j = first; j <= last; ++j)
            if (!d.is_fixed(j))
                d.y(j) = v0 + (v1 - v0) * (j - first) / (last - first);
    };
    d.course(4, 94, {d.node(3), {50.0, 5e-5}, {99.0, 1.8e-4}}, 0.3, 85512);
    line(96, 194, 990040.0 - 4 * 9432.6, 990040.0 + 94 * 9432.6);
    line(196, 294, 1.9e6, 3.0e6);
    line(296, 394, 3.1e6, d.y(394));
    line(396, 494, 8.0e5, 9.0e5);
    line(496, 594, 1.0e6, 1.2e6);
    line(596, 694, 1.3e6, 1.5e6);
    line(696, 794, 1.7e6, 4.5e6);
    const double slope = (d.y(899) - d.y(887)) / 12.0;
    line(796, 899, d.y(887) - 91 * slope, d.y(899));
    for (int j = 4; j <= 894; ++j)
        if (!d.is_fixed(j) && j % 100 != 94 && j % 100 != 95 && j % 100 != 96 && d.y(j) > 2e4 &&
            (korvane::detail::unit_hash(85513, j) < 0.02 || (j >= 211 && j <= 215) || (j >= 269 && j <= 274))) {
            drop[j] = 0.01;
            d.y(j) *= 0.01;
        }
    // Whole multiples of 10, drops whole numbers; the columns are then final.
    const auto finish = [&](int first, int last) {
        for (int j = first; j <= last; ++j)
            if (!d.is_fixed(j)) {
                d.y(j) = drop[j] < 1.0 ? korvane::detail::round_places(d.y(j), 0)
                                       : korvane::detail::round_places(d.y(j) / 10.0, 0) * 10.0;
                d.fix(j);
            }
    };
    finish(96, 194);
    finish(296, 394);
    finish(796, 899);
    const auto hundreds = [&] {
        for (int j = 95; j <= 795; j += 100)
            d.settle(j, korvane::detail::round_places(0.5 * (d.y(j - 1) + d.y(j + 1)) / 10.0, 0) * 10.0);
    };
    for (int pass = 0; pass < 2; ++pass) {
        hundreds();
        d.scale_to(4, 794, 0.0, 912.0, 9.680e-2, 0, 908);
    }
    finish(4, 794);
    hundreds();

    // From 921 A: the straight rise, its drops at odd wavelengths, then the course.
    for (int j = 922; j <= 1168; ++j)
        if (!d.is_fixed(j)) {
            drop[j] = j >= 983 && j <= 1023 && j % 2 == 1 ? 0.1 : 1.0;
            d.y(j) = (45820.0 + (j - 921) * (12340.0 / 248.0)) * drop[j];
        }
    finish(922, 1168);
    d.course(1170, 3039,
             {{1170.0, 9.9e-7}, {1400.0, 5e-7}, {1700.0, 2.6e-7}, {2000.0, 4e-7}, {2400.0, 5e-6},
              {2700.0, 4e-5}, d.node(3000), d.node(3040)},
             0.3, 85514);
    for (int j = 1170; j <= 2700; ++j)
        if (!d.is_fixed(j) && korvane::detail::unit_hash(85515, j) < 0.05)
            d.y(j) *= 2.0 + 8.0 * korvane::detail::unit_hash(85516, j);
    d.settle(2797, korvane::detail::round_places(0.085 * d.y(2796), 0) * 10.0);
    d.settle(2804, korvane::detail::round_places(0.075 * d.y(2796), 0) * 10.0);
    d.scale_to(1210, 1222, 1210.0, 1222.0, 2.290e-3);
    d.round_to(1210, 1222, 10.0);
    d.scale_to(1170, 2000, 912.0, 2000.0, 3.444e-3);  // 3.44e-3 also without the first 921-929 A run
    d.round_to(1170, 2000, 10.0);
    d.scale_to(2001, 2999, 912.0, 3000.0, 2.550e-2);
    d.round_to(2001, 3039, 10.0);
    return d.t;
}

inline FixedTable<3041> F_lambda_vs_lambda() { return detail::energy_form(E_q_lambda_vs_lambda()); }

}  // namespace korvane::spectrum::hd_85512_muscles
