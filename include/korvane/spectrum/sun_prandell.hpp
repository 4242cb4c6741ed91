#pragma once
// The Sun at very low activity, the solar EUV spectrum of Prandell+2013. Quoted: the grid and the
// telling columns. Modelled: 5-57 A rising from the quoted columns (below 1e6 up to 29 A, above from
// 30 A), a column above Lyman alpha at 2093 A; every other column from a course log-linear in energy
// irradiance between continuum nodes with a per-column spread of 30 % (10 % to 57 A), scaled so that
// 4-912 A gives its stated energy and photon totals (two factors, shorter and longer than He II 304 A),
// 912-1100 A, 912-1550 A and the whole table their stated energy totals. Values of 1e6 or more to
// 6 significant digits, smaller ones to 5 decimal places.

#include "korvane/spectrum/detail/spectrum.hpp"

namespace korvane::spectrum::sun_prandell {

inline FixedTable<2401> E_q_lambda_vs_lambda()
{
    detail::Draft<2401> d;
    d.grid(0, {0.999});
    d.grid(1, 2400, 1, 1);
    d.quote({{0, 100.0}, {1, 100.0}, {2, 100.0}, {3, 100.0}, {4, 443.93759}, {10, 87689.81905},
             {58, 558119.30975}, {100, 10387300.0}, {303, 5137930000.0}, {304, 1087240000.0}, {546, 1508020.0},
             {584, 1072220000.0}, {912, 213485000.0}, {1000, 24726900.0}, {1025, 1993330000.0},
             {1100, 58044900.0}, {1215, 220765000000.0}, {1216, 89771200000.0}, {1550, 2985630000.0},
             {2000, 66986800000.0}, {2324, 956597000000.0}, {2400, 405840000000.0}});
    const auto round = [&](int first, int last) {
        for (int j = first; j <= last; ++j)
            if (!d.is_fixed(j)) {
                const double v = d.y(j);
                d.settle(j, v >= 1e6 ? korvane::detail::round_significant(v, 6) : korvane::detail::round_places(v, 5));
            }
    };

    d.course(5, 29, {d.node(4), d.node(10), {29.0, 5e-4}}, 0.1, 2013);
    d.course(30, 57, {{30.0, 1e-3}, {57.0, 8e-4}}, 0.2, 2014);
    round(5, 57);
    d.settle(2093, 2.5e11);  // the first column above Lyman alpha

    d.course(59, 2399,
             {{59.0, 1.2e-3}, d.node(100), {170.0, 3e-3}, {250.0, 2e-3}, {400.0, 1.5e-3}, {600.0, 1e-3},
              {800.0, 2e-3}, {911.0, 4e-3}, {950.0, 3e-3}, {1000.0, 2e-3}, {1090.0, 1.5e-3}, {1200.0, 4e-3},
              {1300.0, 6e-3}, {1400.0, 8e-3}, {1549.0, 1.5e-2}, {1700.0, 0.1}, {1800.0, 0.3}, {1999.0, 0.6},
              {2092.0, 1.9}, {2150.0, 4.0}, {2250.0, 5.5}, {2400.0, 5.0}},
             0.3, 2015);

    // 4-912 A: energy and photon totals, by one factor below and one above He II 304 A.
    {
        // The totals with the free columns first..last left out.
        const auto E = [&](int first, int last) { return d.band_total_scaled(first, last, 0.0, 4.0, 912.0); };
        const auto P = [&](int first, int last) {
            return d.band_total_scaled(first, last, 0.0, 4.0, 912.0, 0, -1, true);
        };
        const double E_all = d.band_total(4.0, 912.0), P_all = d.band_total(4.0, 912.0, 0, -1, true);
        const double E1 = E_all - E(59, 302), E2 = E_all - E(305, 911);
        const double P1 = P_all - P(59, 302), P2 = P_all - P(305, 911);
        const double dE = 2.160 - (E_all - E1 - E2), dP = 4.240e10 - (P_all - P1 - P2);
        const double det = E1 * P2 - E2 * P1;
        d.scale(59, 302, (dE * P2 - E2 * dP) / det);
        d.scale(305, 911, (E1 * dP - dE * P1) / det);
    }
    round(59, 911);
    d.scale_to(913, 1099, 912.0, 1100.0, 0.406);
    round(913, 1099);
    d.scale_to(1101, 1549, 912.0, 1550.0, 8.590);
    round(1101, 1549);
    d.scale_to(1551, 2399, 0.0, HUGE_VAL, 1.410e3);
    round(1551, 2399);
    return d.t;
}

inline FixedTable<2401> F_lambda_vs_lambda() { return detail::energy_form(E_q_lambda_vs_lambda()); }

}  // namespace korvane::spectrum::sun_prandell
