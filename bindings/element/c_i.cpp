#include "binders.hpp"
#include "ion.hpp"

#include <korvane/element/c_i/levels.hpp>

void binders::element::c_i(py::module_ m)
{
    namespace ion = korvane::element::c_i;
    m.doc() = "C I data by Okumbo+2015, Wexholm+2013, Opsarn1994, NIST\n"
              "(" KORVANE_NIST_URL "), TOPBASE\n"
              "(" KORVANE_TOPBASE_URL "), Pirrel+2011\n"
              "(" KORVANE_PIRREL_URL ").\n";
    // Steps 1 and 2, cooling_efficiency and effective_collision_strengths, come here with their tables.
    energies(m, &ion::E_K, "C I energies by Okumbo+2015.");
    information(m, &ion::i, &ion::Z, &ion::M, &ion::I, &ion::A_H_sun);
    oscillator_strengths(m, &ion::f_KK, "C I oscillator strengths by Okumbo+2015.");
    // Step 6, photoionization_cross_sections, comes here with its table.
    statistical_weights(m, &ion::g_K, "C I statistical weights by Okumbo+2015.");
    structure<ion::STRUCTURE>(m, {KORVANE_C_I_STRUCTURE(KORVANE_LABEL)});
}
