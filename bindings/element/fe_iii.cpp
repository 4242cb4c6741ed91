#include "binders.hpp"
#include "ion.hpp"

#include <korvane/element/fe_iii/levels.hpp>

void binders::element::fe_iii(py::module_ m)
{
    namespace ion = korvane::element::fe_iii;
    m.doc() = "Fe III data by NIST (" KORVANE_NIST_URL ")\n"
              "Pirrel+2011 (" KORVANE_PIRREL_URL ").\n";
    // Steps 1 and 2, cooling_efficiency and effective_collision_strengths, come here with their tables.
    energies(m, &ion::E_K, "Fe III energies from NIST (" KORVANE_NIST_URL ").");
    information(m, &ion::i, &ion::Z, &ion::M, &ion::I, &ion::A_H_sun);
    oscillator_strengths(m, &ion::f_KK, "Fe III oscillator strengths.");
    // Step 6, photoionization_cross_sections, comes here with its table.
    principal_quantum_numbers(m, &ion::n_K,
                              "Fe III principal quantum numbers from NIST\n"
                              "(" KORVANE_NIST_URL ").");
    statistical_weights(m, &ion::g_K,
                        "Fe III statistical weights from NIST\n"
                        "(" KORVANE_NIST_URL ").");
    structure<ion::STRUCTURE>(m, {KORVANE_FE_III_STRUCTURE(KORVANE_LABEL)});
}
