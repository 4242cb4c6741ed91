#include "binders.hpp"
#include "ion.hpp"

#include <korvane/element/mg_i/cooling_efficiency.hpp>
#include <korvane/element/mg_i/effective_collision_strengths.hpp>
#include <korvane/element/mg_i/photoionization_cross_sections.hpp>
#include <korvane/element/mg_i/levels.hpp>

void binders::element::mg_i(py::module_ m)
{
    namespace ion = korvane::element::mg_i;
    m.doc() = "Mg I data by Okumbo+2018, Durvant+2015, Spraggin+1987, Kettridge2015, Quillan1957,\n"
              "NIST (" KORVANE_NIST_URL "),\n"
              "TOPBASE (" KORVANE_TOPBASE_URL "), Pirrel+2011\n"
              "(" KORVANE_PIRREL_URL ").\n";
    cooling_efficiency(m, &ion::Lambda_vs_T, "Mg I cooling efficiency by Pirrel+2011(" KORVANE_PIRREL_URL ").");
    effective_collision_strengths(m, &ion::f_vs_T_KK, "Mg I effective collision strengths by Durvant+2015, Okumbo+2018.");
    energies(m, &ion::E_K, "Mg I energies by Okumbo+2018.");
    information(m, &ion::i, &ion::Z, &ion::M, &ion::I, &ion::A_H_sun);
    oscillator_strengths(m, &ion::f_KK,
                         "Mg I oscillator strengths by Okumbo+2018, Spraggin+1987, Kettridge2015,\n"
                         "Quillan1957, TOPBASE (" KORVANE_TOPBASE_URL ").");
    photoionization_cross_sections(m, &ion::sigma_vs_nu_K, "Mg I photoionization cross sections by Okumbo+2018, TOPBASE\n"
                                   "(" KORVANE_TOPBASE_URL ").");
    statistical_weights(m, &ion::g_K, "Mg I statistical weights by Okumbo+2018.");
    // The macro name KORVANE_LABEL is handed to KORVANE_MG_I_STRUCTURE, whose expansion fills the
    // braced list, so the entries follow that macro and are not typed again here.
    structure<ion::STRUCTURE>(m, {KORVANE_MG_I_STRUCTURE(KORVANE_LABEL)});
}
