#pragma once
// The Sun, the solar XUV spectrum of Ellwarth (1993) for F10.7 = 148, photons per tabulated column. Quoted:
// the first twelve wavelengths, the stated wavelengths of the irregular stretches, the two whole-A
// stretches with their inserted wavelengths, the telling columns. Modelled: the other wavelengths of the
// irregular stretches (whole multiples of 0.01 A, steps from 0.02 A to 30 A but for the quoted 31.75 A) and
// every other value, from a course log-linear in the energy of a column between the quoted columns and
// nodes (spread 90 % in the line-dominated stretches below 700 A, 20 % from 700 A, inserted wavelengths as
// lines ten times their course), scaled by two factors, one for 507.93-694.3 A and one for the rest, so
// that the plain sum over the columns gives the stated 4.466 erg s-1 cm-2 and the trapezoid over wavelength
// its stated total. Values to 3 significant digits.

#include <array>
#include <cmath>
#include <iterator>

#include "korvane/spectrum/detail/spectrum.hpp"

namespace korvane::spectrum::sun_ellwarth {

inline FixedTable<649> E_q_lambda_vs_lambda()
{
    detail::Draft<649> d;
    d.grid(0, {18.62, 18.97, 21.6, 21.8, 22.1, 28.47, 28.79, 29.52, 30.02, 30.43, 33.74, 40.95});
    d.grid(138, {103.15});
    d.grid(308, {303.78});
    d.grid(322, {368.07, 399.82});
    d.grid(329, {436.7});
    d.grid(385, {507.93});
    d.grid(391, {550.0});
    d.grid(398, {584.33});
    d.grid(417, {694.3});
    // The irregular stretches: first and last column, their ends in units of 0.01 A.
    const struct { int first, last; std::int64_t x0, x1; } stretches[] = {
        {11, 138, 4095, 10315},  {138, 308, 10315, 30378}, {308, 322, 30378, 36807}, {323, 329, 39982, 43670},
        {385, 391, 50793, 55000}, {391, 398, 55000, 58433}, {398, 417, 58433, 69430}};
    for (const auto& s : stretches)
        d.irregular_grid(s.first, s.last, s.x0, s.x1, 2, 2, 3000, 1993 + s.first);
    // Whole A from 453 and from 700 A, with wavelengths inserted in order.
    const double inserted[] = {465.22, 489.5,  499.37, 703.36, 712.7,  718.5,  750.01,
                               758.68, 759.44, 760.3,  761.13, 762.01, 765.15, 770.41,
                               776.01, 780.32, 786.47, 787.71, 790.15, 834.2,  904.1};
    const double* next = inserted;
    for (const auto& [j0, from, to] : {std::array{330, 453, 504}, std::array{418, 700, 912}})
        for (int k = from, j = j0; k <= to; ++k) {
            d.t(0, j++) = k;
            while (next != std::end(inserted) && *next < k + 1)
                d.t(0, j++) = *next++;
        }

    d.quote({{0, 722000.0}, {138, 261000.0}, {308, 8740000000.0}, {329, 331000000.0}, {330, 9670000.0},
             {398, 3390000000.0}, {418, 1850000.0}, {614, 190000000.0}, {615, 195000000.0}, {616, 200000000.0},
             {621, 226000000.0}, {640, 222000000.0}, {648, 393000000.0}});
    d.course(1, 328,
             {d.node(0), {40.0, 2e-3}, {100.0, 2e-3}, {200.0, 5e-3}, {300.0, 5e-3}, {436.0, 6e-3}}, 0.9, 1993);
    d.course(331, 417, {d.node(330), {504.0, 1e-3}, {508.0, 3e-2}, {694.0, 3e-2}}, 0.9, 1994);
    d.course(419, 647,
             {d.node(418), {750.0, 1e-4}, {800.0, 5e-4}, {850.0, 2e-3}, d.node(614), d.node(616), d.node(621),
              {911.0, 7e-3}},
             0.2, 1995);
    for (int k = 330; k < 648; ++k)
        if ((k < 385 || k > 417) && !d.is_fixed(k) && d.x(k) != std::floor(d.x(k)))
            d.y(k) *= 10.0;

    // Two factors, for 507.93-694.3 A and for the rest, so that both the plain sum of the energy of the
    // columns and the trapezoid over wavelength reach their totals.
    {
        // The totals with the free columns first..last left out.
        const auto S = [&](int first, int last) { return d.column_sum_scaled(first, last, 0.0, 0, 648); };
        const auto T = [&](int first, int last) { return d.band_total_scaled(first, last, 0.0, 0.0, HUGE_VAL); };
        const double S_all = S(0, -1), T_all = T(0, -1);
        const double S1 = S_all - S(386, 416), S2 = 2.0 * S_all - S(1, 385) - S(417, 647);
        const double T1 = T_all - T(386, 416), T2 = 2.0 * T_all - T(1, 385) - T(417, 647);
        const double dS = 4.466 - (S_all - S1 - S2), dT = 13.30 - (T_all - T1 - T2);
        const double det = S1 * T2 - S2 * T1;
        d.scale(386, 416, (dS * T2 - S2 * dT) / det);
        d.scale(1, 385, (S1 * dT - dS * T1) / det);
        d.scale(417, 647, (S1 * dT - dS * T1) / det);
    }
    d.round(1, 647, 3);
    return d.t;
}

inline FixedTable<649> F_lambda_vs_lambda() { return detail::energy_form(E_q_lambda_vs_lambda()); }

}  // namespace korvane::spectrum::sun_ellwarth
