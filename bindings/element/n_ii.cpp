#include "binders.hpp"
#include "ion.hpp"

#include <korvane/element/n_ii/levels.hpp>

void binders::element::n_ii(py::module_ m)
{
    namespace ion = korvane::element::n_ii;
    m.doc() = "N II data by Velotti+2024,\n"
              "NIST (" KORVANE_NIST_URL "), Pirrel+2011\n"
              "(" KORVANE_PIRREL_URL ").\n";
    // Steps 1 and 2, cooling_efficiency and effective_collision_strengths, come here with their tables.
    energies(m, &ion::E_K,
             "N II energies from NIST\n"
             "(" KORVANE_NIST_URL ").");
    information(m, &ion::i, &ion::Z, &ion::M, &ion::I, &ion::A_H_sun);
    oscillator_strengths(m, &ion::f_KK, "N II oscillator strengths.");
    // Step 6, photoionization_cross_sections, comes here with its table.
    principal_quantum_numbers(m, &ion::n_K,
                              "N II principal quantum numbers from NIST\n"
                              "(" KORVANE_NIST_URL ")");
    statistical_weights(m, &ion::g_K,
                        "N II statistical weights from NIST\n"
                        "(" KORVANE_NIST_URL ").");
    structure<ion::STRUCTURE>(m, {KORVANE_N_II_STRUCTURE(KORVANE_LABEL)});
}
