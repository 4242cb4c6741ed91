#include "binders.hpp"
#include "ion.hpp"

#include <korvane/element/n_i/levels.hpp>

void binders::element::n_i(py::module_ m)
{
    namespace ion = korvane::element::n_i;
    m.doc() = "N I data by Velotti+2024, Tebbit+2014, Vantorp+2014, Regemorter1962,\n"
              "NIST (" KORVANE_NIST_URL "),\n"
              "TOPBASE (" KORVANE_TOPBASE_URL "), Pirrel+2011\n"
              "(" KORVANE_PIRREL_URL ").\n";
    // Steps 1 and 2, cooling_efficiency and effective_collision_strengths, come here with their tables.
    energies(m, &ion::E_K, "N I energies by Vantorp2014, Velotti2024.");
    information(m, &ion::i, &ion::Z, &ion::M, &ion::I, &ion::A_H_sun);
    oscillator_strengths(m, &ion::f_KK, "N I oscillator strengths by Velotti+2024.");
    // Step 6, photoionization_cross_sections, comes here with its table.
    principal_quantum_numbers(m, &ion::n_K, "N I principal quantum numbers by Velotti+2024.");
    statistical_weights(m, &ion::g_K, "N I statistical weights by Velotti+2024.");
    structure<ion::STRUCTURE>(m, {KORVANE_N_I_STRUCTURE(KORVANE_LABEL)});
}
