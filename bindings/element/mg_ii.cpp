#include "binders.hpp"
#include "ion.hpp"

#include <korvane/element/mg_ii/levels.hpp>

void binders::element::mg_ii(py::module_ m)
{
    namespace ion = korvane::element::mg_ii;
    m.doc() = "Mg II data by Okumbo+2018, Nuvelle+1995, NIST\n"
              "(" KORVANE_NIST_URL "), TOPBASE\n"
              "(" KORVANE_TOPBASE_URL "), Pirrel+2011\n"
              "(" KORVANE_PIRREL_URL ").\n";
    // Steps 1 and 2, cooling_efficiency and effective_collision_strengths, come here with their tables.
    energies(m, &ion::E_K, "Mg II energies by Okumbo+2018.");
    information(m, &ion::i, &ion::Z, &ion::M, &ion::I, &ion::A_H_sun);
    oscillator_strengths(m, &ion::f_KK,
                         "Mg II oscillator strengths by Okumbo+2018, TOPBASE\n"
                         "(" KORVANE_TOPBASE_URL ").");
    // Step 6, photoionization_cross_sections, comes here with its table.
    statistical_weights(m, &ion::g_K, "Mg II statistical weights by Okumbo+2018.");
    structure<ion::STRUCTURE>(m, {KORVANE_MG_II_STRUCTURE(KORVANE_LABEL)});
}
