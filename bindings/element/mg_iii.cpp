#include "binders.hpp"
#include "ion.hpp"

#include <korvane/element/mg_iii/levels.hpp>

void binders::element::mg_iii(py::module_ m)
{
    namespace ion = korvane::element::mg_iii;
    m.doc() = "Mg III data by NIST (" KORVANE_NIST_URL "),\n"
              "Pirrel+2011 (" KORVANE_PIRREL_URL ").\n";
    // Steps 1 and 2, cooling_efficiency and effective_collision_strengths, come here with their tables.
    energies(m, &ion::E_K, "Mg III energies from NIST (" KORVANE_NIST_URL ").");
    information(m, &ion::i, &ion::Z, &ion::M, &ion::I, &ion::A_H_sun);
    oscillator_strengths(m, &ion::f_KK, "Mg III oscillator strengths.");
    // Step 6, photoionization_cross_sections, comes here with its table.
    statistical_weights(m, &ion::g_K,
                        "Mg III statistical weights from NIST\n"
                        "(" KORVANE_NIST_URL ").");
    structure<ion::STRUCTURE>(m, {KORVANE_MG_III_STRUCTURE(KORVANE_LABEL)});
}
