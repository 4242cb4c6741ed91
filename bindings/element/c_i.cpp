#include "binders.hpp"
#include "ion.hpp"
#include "tables.hpp"

#include <korvane/element/c_i/cooling_efficiency.hpp>
#include <korvane/element/c_i/effective_collision_strengths.hpp>
#include <korvane/element/c_i/photoionization_cross_sections.hpp>

// The tables only, until the ion's level data land.
void binders::element::c_i(py::module_ m)
{
    namespace ion = korvane::element::c_i;
    cooling_efficiency(m, &ion::Lambda_vs_T, "C I cooling efficiency by Pirrel+2011(" KORVANE_PIRREL_URL ").");
    effective_collision_strengths(m, &ion::f_vs_T_KK, "C I effective collision strengths by Wexholm+2013, Opsarn1994,\n"
        "Okumbo+2015.");
    photoionization_cross_sections(m, &ion::sigma_vs_nu_K, "C I photoionization cross sections by Okumbo+2015, TOPBASE\n"
        "(" KORVANE_TOPBASE_URL ")");
}
