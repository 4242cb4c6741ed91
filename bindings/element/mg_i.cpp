#include "binders.hpp"
#include "ion.hpp"

#include <korvane/element/mg_i/levels.hpp>

void binders::element::mg_i(py::module_ m)
{
    namespace ion = korvane::element::mg_i;
    m.doc() = "Mg I data by Okumbo+2018, Durvant+2015, Spraggin+1987, Kettridge2015, Quillan1957,\n"
              "NIST (" KORVANE_NIST_URL "),\n"
              "TOPBASE (" KORVANE_TOPBASE_URL "), Pirrel+2011\n"
              "(" KORVANE_PIRREL_URL ").\n";
    // Steps 1 and 2, cooling_efficiency and effective_collision_strengths, come here with their tables.
    energies(m, &ion::E_K, "Mg I energies by Okumbo+2018.");
    information(m, &ion::i, &ion::Z, &ion::M, &ion::I, &ion::A_H_sun);
    oscillator_strengths(m, &ion::f_KK,
                         "Mg I oscillator strengths by Okumbo+2018, Spraggin+1987, Kettridge2015,\n"
                         "Quillan1957, TOPBASE (" KORVANE_TOPBASE_URL ").");
    // Step 6, photoionization_cross_sections, comes here with its table.
    statistical_weights(m, &ion::g_K, "Mg I statistical weights by Okumbo+2018.");
    structure<ion::STRUCTURE>(m, {KORVANE_MG_I_STRUCTURE(KORVANE_LABEL)});
}
