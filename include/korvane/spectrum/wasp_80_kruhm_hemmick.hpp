#pragma once
// WASP-80, Kruhm+2016 and Hemmick (2021). Quoted: the first eight wavelengths, the four repeated ones, the
// telling columns, the 20 A grid from 3970 A and its flat run to 4490 A. Modelled: the other wavelengths
// below 3970 A on an irregular grid (whole multiples of 0.001 A, steps from 0.247 A to 60 A but for the 74.004 A
// that ends at 1664.179 A; a column at 1245 A next to the Lyman-alpha column) and the other values from a course
// log-linear in energy irradiance between the quoted columns and continuum nodes, with a per-column spread
// of 40 % below 1664.179 A (0.2 % on the 20 A grid), scaled so that the table below 912 A, 912-1664.179 A
// (60.92 erg s-1 cm-2: the stated 62.8 for 912-3000 A less its part across the gap) and the whole table
// give their stated totals, to 4 significant digits.

#include "korvane/spectrum/detail/spectrum.hpp"

namespace korvane::spectrum::wasp_80_kruhm_hemmick {

inline FixedTable<588> E_q_lambda_vs_lambda()
{
    detail::Draft<588> d;
    d.grid(0, {8.0, 8.247, 8.714, 8.714, 9.143, 18.582, 19.498, 20.04});
    d.grid(25, {100.346, 100.346});
    d.grid(35, {141.579, 141.579});
    d.grid(40, {171.672, 171.672});
    d.grid(91, {883.487, 914.324});
    d.grid(101, {1187.682, 1229.419, 1245.0});
    d.grid(114, {1590.175, 1664.179});
    // The irregular stretches between the quoted wavelengths: first and last column, their ends in mA.
    const struct { int first, last; std::int64_t x0, x1; } stretches[] = {
        {7, 25, 20040, 100346},    {26, 35, 100346, 141579},   {36, 40, 141579, 171672},
        {41, 91, 171672, 883487}, {92, 101, 914324, 1187682}, {103, 114, 1245000, 1590175}};
    for (const auto& s : stretches)
        d.irregular_grid(s.first, s.last, s.x0, s.x1, 3, 247, 60000, 80 + s.first);
    d.grid(116, 587, 3970, 20);

    d.quote({{0, 140500.0}, {1, 140500.0}, {2, 249800.0}, {3, 15260000.0}, {25, 23010000.0}, {26, 40920000.0},
             {35, 23010000.0}, {36, 52380000.0}, {40, 179800000.0}, {41, 409200000.0}, {91, 523800000.0},
             {92, 931500000.0}, {101, 1405000000.0}, {102, 101100000000.0}, {115, 140500000.0},
             {143, 179400000.0}, {459, 3748000000000.0}, {512, 3978000000000.0}, {587, 3871000000000.0}});
    for (int j = 116; j <= 142; ++j)
        d.quote(j, 136800000.0);

    d.course(4, 90,
             {d.node(3), {20.0, 2e-2}, {60.0, 1e-2}, d.node(26), d.node(36), d.node(41), {300.0, 2e-2},
              {600.0, 1e-2}, d.node(91)},
             0.4, 80);
    d.scale_to(4, 90, 8.0, 912.0, 12.80);
    d.round(4, 90, 4);
    d.course(93, 114, {d.node(92), d.node(101), {1260.0, 5e-2}, {1400.0, 1e-2}, d.node(115)}, 0.4, 81);
    d.scale_to(93, 114, 912.0, 1664.179, 60.92);
    d.round(93, 114, 4);
    d.course(144, 586,
             {d.node(143), {5000.0, 0.01}, {6000.0, 1.0}, {7000.0, 4.0}, {8000.0, 5.5}, {9000.0, 6.2},
              {10000.0, 6.7}, d.node(459), d.node(512), d.node(587)},
             0.002, 82);
    d.scale_to(144, 586, 0.0, HUGE_VAL, 4.070e4);
    d.round(144, 586, 4);
    return d.t;
}

inline FixedTable<588> F_lambda_vs_lambda() { return detail::energy_form(E_q_lambda_vs_lambda()); }

}  // namespace korvane::spectrum::wasp_80_kruhm_hemmick
