#pragma once
// GJ 436, Hemmick (private communication), two data sets in one table: the first is the table of
// gj_436_hemmick, the second starts again at 908 A on a 10 A grid. Quoted: the grid, the telling
// columns and the energy levels of the three flat runs. Modelled: the flat runs (k x lambda, with k
// linear between the quoted ends of the first run); elsewhere a course log-linear in energy
// irradiance between the quoted columns and a few continuum nodes, with a per-column spread of 30 %,
// scaled so that 1000 to 3000 A gives its stated total, to 6 significant digits.

#include "korvane/spectrum/detail/spectrum.hpp"
#include "korvane/spectrum/gj_436_hemmick.hpp"

namespace korvane::spectrum::gj_436_hemmick_2 {

inline FixedTable<1118> E_q_lambda_vs_lambda()
{
    using korvane::constants::hc_erg_A;
    detail::Draft<1118> d;
    d.t.leftCols<908>() = gj_436_hemmick::E_q_lambda_vs_lambda();
    for (int j = 0; j < 908; ++j)
        d.fix(j);
    d.grid(908, 1116, 908, 10);
    d.grid(1117, {3008.0});
    d.quote({{908, 5284150.0}, {909, 16497400.0}, {934, 20987700.0}, {935, 1449300.0}, {939, 26596500.0},
             {941, 165285000.0}, {972, 539695000.0}, {974, 283.97514}, {1097, 2389250000.0},
             {1116, 760884000.0}, {1117, 706932000.0}});
    d.energy_run(909, 934, 6);
    d.constant_energy(975, 978, d.y(974) / d.x(974), 8);
    d.constant_energy(985, 998, 7.00e-8 / hc_erg_A, 6);
    d.course(935, 1116,
             {d.node(935), d.node(939), d.node(941), {1248.0, 5e-5}, {1538.0, 5e-5}, d.node(972), d.node(974),
              d.node(978), {1618.0, 1e-8}, d.node(985), d.node(998), {2100.0, 2e-5}, {2400.0, 1e-3},
              {2788.0, 3e-3}, d.node(1097), {2808.0, 3e-3}, d.node(1116)},
             0.3, 4362);
    d.scale_to(935, 1116, 1000.0, 3000.0, 1.710, 908, 1117);
    d.round(935, 1116, 6);
    return d.t;
}

inline FixedTable<1118> F_lambda_vs_lambda() { return detail::energy_form(E_q_lambda_vs_lambda()); }

}  // namespace korvane::spectrum::gj_436_hemmick_2
