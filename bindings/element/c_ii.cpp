/*
 * Fills the C II submodule by passing pointers to the library's C II functions to the sub-binders
 * of ion.hpp, after setting the docstring that names the sources.
 */
#include "binders.hpp"
#include "ion.hpp"

#include <korvane/element/c_ii/cooling_efficiency.hpp>
#include <korvane/element/c_ii/effective_collision_strengths.hpp>
#include <korvane/element/c_ii/photoionization_cross_sections.hpp>
#include <korvane/element/c_ii/levels.hpp>

void binders::element::c_ii(py::module_ m)
{
    namespace ion = korvane::element::c_ii;
    m.doc() = "C II data by Okumbo+2015, Marrick+2005, NIST\n"
              "(" KORVANE_NIST_URL "), TOPBASE\n"
              "(" KORVANE_TOPBASE_URL "), Pirrel+2011\n"
              "(" KORVANE_PIRREL_URL ").\n";
    cooling_efficiency(m, &ion::Lambda_vs_T, "C II cooling efficiency by Pirrel+2011(" KORVANE_PIRREL_URL ").");
    // The return type of f_vs_T_KK picks the overload: one takes nested vectors of BivariateTable,
    // the other nested vectors of FixedTable<0>.
    effective_collision_strengths(m, &ion::f_vs_T_KK, "C II effective collision strengths by Marrick+2005, Okumbo+2015.");
    energies(m, &ion::E_K, "C II energies by Okumbo+2015.");
    // All five arguments have the same pointer type, so a swap, say of i and I, would compile and
    // publish the wrong constant.
    information(m, &ion::i, &ion::Z, &ion::M, &ion::I, &ion::A_H_sun);
    oscillator_strengths(m, &ion::f_KK, "C II oscillator strengths by Okumbo+2015.");
    photoionization_cross_sections(m, &ion::sigma_vs_nu_K, "C II photoionization cross sections by Okumbo+2015, TOPBASE\n"
                                   "(" KORVANE_TOPBASE_URL ").");
    statistical_weights(m, &ion::g_K, "C II statistical weights by Okumbo+2015.");
    structure<ion::STRUCTURE>(m, {KORVANE_C_II_STRUCTURE(KORVANE_LABEL)});
}
