#pragma once
// HD 73583, the spectrum of Quenby+2022. Quoted: the grid, the telling columns, the level of the
// 915-1200 A band. Modelled: the levels of the eight bands from 105 to 905 A (each band flat in energy
// irradiance, each whole-hundred column at the geometric mean of its neighbours' levels) and the
// columns below 100 A (a course with a per-column spread of 40 %), scaled together so that the table
// below 912 A gives its stated total; Lyman alpha as two half-Gaussians from the quoted peak through
// the quoted ends; the continuum from 1230 A as a course log-linear in energy irradiance between the
// quoted columns and continuum nodes (spread 10 % to 1700 A, 2 % beyond, dips at 1550, 1590, 1610 and
// 1670 A), scaled so that 912 to 3000 A and the whole table give their stated totals. Values to
// 6 significant digits, from 1230 to 1700 A to 5 decimal places.

#include "korvane/spectrum/detail/spectrum.hpp"

namespace korvane::spectrum::hd_73583_quenby {

inline FixedTable<625> E_q_lambda_vs_lambda()
{
    using korvane::constants::hc_erg_A;
    detail::Draft<625> d;
    d.grid(0, 239, 5, 5);
    d.grid(240, {1203.0});
    d.grid(241, 267, 1204, 1);
    d.grid(268, 544, 1240, 10);
    d.grid(545, {4050.0});
    d.grid(546, 624, 4150, 100);
    d.quote({{0, 7476130.0}, {181, 905710000.0}, {182, 384688000.0}, {239, 504508000.0}, {240, 707655000.0},
             {253, 109885000000.0}, {266, 421915000.0}, {267, 0.78899}, {314, 586452.47816}, {315, 1335110.0},
             {444, 100512000000.0}, {544, 1141180000000.0}, {546, 2955440000000.0}, {580, 8793710000000.0},
             {612, 7679600000000.0}, {613, 7674280000000.0}, {624, 7364420000000.0}});
    d.constant_energy_band(182, 239, 8.35e-3, 6);

    // Below 912 A: the bands 105-195, ..., 805-905 A, flat in energy irradiance, and the columns
    // between them.
    const double level[] = {1.2e-2, 2.2e-2, 1.8e-2, 1.0e-2, 1.4e-2, 1.2e-2, 1.5e-2, 2.4e-2};
    for (int b = 0; b < 8; ++b)
        d.course(20 + 20 * b, 38 + 20 * b + 2 * (b == 7), {{0.0, level[b]}, {1.0, level[b]}}, 0.0, 0);
    for (int j = 39; j <= 159; j += 20)
        d.y(j) = std::sqrt(d.e(j - 1) * d.e(j + 1)) * d.x(j) / hc_erg_A;
    d.course(1, 18, {d.node(0), {95.0, 2e-2}}, 0.4, 73583);
    d.y(19) = std::sqrt(d.e(18) * d.e(20)) * d.x(19) / hc_erg_A;
    d.scale_to(1, 180, 0.0, 912.0, 15.90);
    d.round(1, 180, 6);

    // Lyman alpha: v = peak exp(-(lambda - 1216)^2 / (2 sigma^2)), sigma on each side through its end.
    const double peak = d.y(253);
    for (const auto& [end, step] : {std::pair{240, -1}, std::pair{266, 1}}) {
        const double dx = d.x(end) - 1216.0, two_sigma2 = dx * dx / std::log(peak / d.y(end));
        for (int j = 253 + step; j != end; j += step) {
            const double x = d.x(j) - 1216.0;
            d.settle(j, korvane::detail::round_significant(peak * std::exp(-x * x / two_sigma2), 6));
        }
    }

    // The continuum from 1230 A.
    d.course(268, 313, {d.node(267), d.node(314)}, 0.1, 73584);
    for (int j : {299, 303, 305, 311})
        d.y(j) *= 0.3;
    d.round_places(268, 313, 5);
    d.course(316, 623,
             {d.node(315), {2000.0, 0.2}, {2500.0, 0.35}, {2900.0, 0.5}, d.node(444), {3500.0, 3.0},
              d.node(544), d.node(546), {4500.0, 24.0}, {5000.0, 28.0}, {5500.0, 28.0}, {6000.0, 27.0},
              {6500.0, 25.5}, {7000.0, 23.8}, d.node(580), {8000.0, 20.5}, {9000.0, 17.6}, {10000.0, 15.4},
              d.node(612), d.node(613), d.node(624)},
             0.02, 73585);
    d.scale_to(316, 443, 912.0, 3000.0, 333.0);
    d.scale_to(445, 623, 0.0, HUGE_VAL, 1.580e5);
    d.round(316, 623, 6);
    return d.t;
}

inline FixedTable<625> F_lambda_vs_lambda() { return detail::energy_form(E_q_lambda_vs_lambda()); }

}  // namespace korvane::spectrum::hd_73583_quenby
