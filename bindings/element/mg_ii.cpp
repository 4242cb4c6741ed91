/*
 * Registers the Mg II data of the header library on the submodule it is given. The local alias ion
 * stands for korvane::element::mg_ii, so the calls have the same form as for the other ions, and
 * the alias decides which ion's data is bound.
 */
#include "binders.hpp"
#include "ion.hpp"

#include <korvane/element/mg_ii/cooling_efficiency.hpp>
#include <korvane/element/mg_ii/effective_collision_strengths.hpp>
#include <korvane/element/mg_ii/photoionization_cross_sections.hpp>
#include <korvane/element/mg_ii/levels.hpp>

void binders::element::mg_ii(py::module_ m)
{
    namespace ion = korvane::element::mg_ii;
    m.doc() = "Mg II data by Okumbo+2018, Nuvelle+1995, NIST\n"
              "(" KORVANE_NIST_URL "), TOPBASE\n"
              "(" KORVANE_TOPBASE_URL "), Pirrel+2011\n"
              "(" KORVANE_PIRREL_URL ").\n";
    cooling_efficiency(m, &ion::Lambda_vs_T, "Mg II cooling efficiency by Pirrel+2011(" KORVANE_PIRREL_URL ").");
    // Overload resolution on the type of &ion::f_vs_T_KK picks the sub-binder, so a change of the
    // table's return type may select another one or stop the build.
    effective_collision_strengths(m, &ion::f_vs_T_KK, "Mg II effective collision strengths by Nuvelle+1995, Okumbo+2018.");
    energies(m, &ion::E_K, "Mg II energies by Okumbo+2018.");
    information(m, &ion::i, &ion::Z, &ion::M, &ion::I, &ion::A_H_sun);
    oscillator_strengths(m, &ion::f_KK,
                         "Mg II oscillator strengths by Okumbo+2018, TOPBASE\n"
                         "(" KORVANE_TOPBASE_URL ").");
    photoionization_cross_sections(m, &ion::sigma_vs_nu_K, "Mg II photoionization cross sections by Okumbo+2018, TOPBASE\n"
                                   "(" KORVANE_TOPBASE_URL ").");
    statistical_weights(m, &ion::g_K, "Mg II statistical weights by Okumbo+2018.");
    structure<ion::STRUCTURE>(m, {KORVANE_MG_II_STRUCTURE(KORVANE_LABEL)});
}
