#pragma once
// GJ 3470: Cavendri+2018 below 1200 A, Kruhm+2016 above. Quoted: the grid, the telling columns and
// the energy level of every band. Modelled: the constant of each band without a quoted column is its
// stated level; every other column is that constant times the wavelength, to 6 significant digits.

#include "korvane/spectrum/detail/spectrum.hpp"

namespace korvane::spectrum::gj_3470_cavendri {

inline FixedTable<281> E_q_lambda_vs_lambda()
{
    detail::Draft<281> d;
    d.grid(0, 90, 10, 10);
    d.grid(91, {915.0});
    d.grid(92, 280, 920, 10);
    d.quote({{0, 4283940.0}, {9, 42839400.0}, {10, 7207110.0}, {90, 321044000.0}, {91, 329044000.0},
             {92, 338482000.0}, {105, 386311000.0}, {106, 106847000.0}, {121, 121966000.0},
             {122, 7993340000.0}, {123, 123982000.0}, {280, 282236000.0}});
    // Bands of constant energy irradiance: first column, last column, level in erg s-1 cm-2 A-1.
    const struct { int first, last; double level; } bands[] = {
        {0, 9, 8.51e-3},    {10, 19, 1.30e-3},   {20, 29, 2.30e-3},   {30, 39, 4.51e-3},
        {40, 54, 2.00e-3},  {55, 69, 1.00e-2},   {70, 90, 7.01e-3},   {92, 105, 7.31e-3},
        {106, 121, 2.00e-3}, {123, 280, 2.00e-3}};
    for (const auto& b : bands)
        d.constant_energy_band(b.first, b.last, b.level, 6);
    return d.t;
}

inline FixedTable<281> F_lambda_vs_lambda() { return detail::energy_form(E_q_lambda_vs_lambda()); }

}  // namespace korvane::spectrum::gj_3470_cavendri
