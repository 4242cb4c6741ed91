#include "binders.hpp"
#include "ion.hpp"

#include <korvane/element/c_iii/levels.hpp>

void binders::element::c_iii(py::module_ m)
{
    namespace ion = korvane::element::c_iii;
    m.doc() = "C III data by NIST (" KORVANE_NIST_URL "),\n"
              "Pirrel+2011 (" KORVANE_PIRREL_URL ").\n";
    // Steps 1 and 2, cooling_efficiency and effective_collision_strengths, come here with their tables.
    energies(m, &ion::E_K, "C III energies from NIST (" KORVANE_NIST_URL ").");
    information(m, &ion::i, &ion::Z, &ion::M, &ion::I, &ion::A_H_sun);
    oscillator_strengths(m, &ion::f_KK, "C III oscillator strengths.");
    // Step 6, photoionization_cross_sections, comes here with its table.
    statistical_weights(m, &ion::g_K, "C III statistical weights by ?.");
    structure<ion::STRUCTURE>(m, {KORVANE_C_III_STRUCTURE(KORVANE_LABEL)});
}
