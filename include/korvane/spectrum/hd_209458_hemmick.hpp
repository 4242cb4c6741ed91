#pragma once
// HD 209458, the "XUV 9" spectrum of Hemmick+2020. Quoted: the grid, the telling columns (with the
// 30, 31, 942 and 943 A values that the Kruhm+2016 table shares), Lyman alpha. Modelled: below 985 A
// the twenty flat steps (a column repeating the one before it where the grid pairs the two ends of a
// 10 A bin) and a course log-linear in energy irradiance between the quoted columns and continuum
// nodes with a per-column spread of 30 %, to 4 significant digits; from 985 A on the same with a spread
// of 2 % (10 % below 3000 A), to 6 significant digits. Each of the three stretches (below 912 A, 912 to
// 3000 A, above) is scaled so that its band gives the stated total.

#include "korvane/spectrum/detail/spectrum.hpp"

namespace korvane::spectrum::hd_209458_hemmick {

inline FixedTable<1019> E_q_lambda_vs_lambda()
{
    detail::Draft<1019> d;
    d.grid(0, {8,   9,   10,  19,  20,  30,  31,  40,  41,  49,  50,  59,  60,  70,  71,  80,  81,  99,  100,
               109, 110, 119, 121, 129, 131, 139, 140, 151, 152, 160, 161, 170, 171, 187, 190, 197, 200, 208,
               211, 229, 231, 241, 242, 243, 250, 258, 262, 266, 272, 276, 282, 284, 295, 299, 308, 309, 315,
               327, 335, 350, 361, 372, 380, 394, 397, 409, 416, 428, 438, 454, 458, 472, 482, 493, 508, 512,
               527, 539, 543, 552, 560, 581, 590, 599, 608, 617, 621, 640, 641, 645, 680, 682, 684, 695, 711,
               727, 732, 743, 749, 760, 783, 794, 819, 825, 837, 843, 869, 888, 922, 940, 942, 943, 957, 964,
               979});
    d.grid(115, 137, 985, 10);
    d.grid(138, 140, 1214, 1);
    d.grid(141, 1018, 1225, 10);
    d.quote({{0, 1111.11}, {1, 9920.0}, {2, 9920.0}, {3, 9920.0}, {5, 370000.0}, {6, 500000.0},
             {53, 834900000.0}, {54, 834900000.0}, {107, 209700000.0}, {108, 209700000.0}, {110, 52700000.0},
             {111, 31400000.0}, {114, 83500000.0}, {115, 39499900.0}, {137, 1157160000.0}, {138, 2492000000.0},
             {139, 1272390000000.0}, {140, 2492000000.0}, {141, 588940000.0}, {318, 23616100000000.0},
             {319, 20441900000000.0}, {554, 96650700000000.0}, {1018, 58753900000000.0}});
    d.course(4, 114,
             {d.node(3), d.node(5), d.node(6), {200.0, 4e-3}, {290.0, 4e-3}, d.node(53), d.node(54),
              {315.0, 4e-3}, {850.0, 4e-3}, d.node(107), d.node(108), d.node(110), d.node(111), d.node(114)},
             0.3, 209458);
    // Flat steps: each of these columns repeats the one before it.
    for (int j = 5; j <= 35; j += 2) {
        if (d.is_fixed(j) && !d.is_fixed(j - 1)) {
            d.y(j - 1) = d.y(j);
            d.fix(j - 1);
        } else {
            d.y(j) = d.y(j - 1);
            if (d.is_fixed(j - 1))
                d.fix(j);
        }
    }
    d.course(116, 317,
             {d.node(115), d.node(137), d.node(141), {1500.0, 1.0}, {2000.0, 20.0}, {2500.0, 40.0}, d.node(318)},
             0.1, 209459);
    d.course(320, 1017,
             {d.node(319), {4000.0, 300.0}, {4500.0, 340.0}, {5000.0, 350.0}, {5345.0, 335.0},
              {5365.0, 335.0}, {5700.0, 310.0}, {7000.0, 240.0}, {8500.0, 170.0}, d.node(1018)},
             0.02, 209460);
    d.scale_to(4, 106, 0.0, 912.0, 3.010);
    d.scale_to(109, 317, 912.0, 3000.0, 5.170e4);
    d.scale_to(320, 1017, 0.0, HUGE_VAL, 1.760e6);
    d.round(0, 114, 4);
    d.round(115, 1018, 6);
    return d.t;
}

inline FixedTable<1019> F_lambda_vs_lambda() { return detail::energy_form(E_q_lambda_vs_lambda()); }

}  // namespace korvane::spectrum::hd_209458_hemmick
