#include "binders.hpp"
#include "ion.hpp"

#include <korvane/element/n_i/cooling_efficiency.hpp>
#include <korvane/element/n_i/effective_collision_strengths.hpp>
#include <korvane/element/n_i/photoionization_cross_sections.hpp>
#include <korvane/element/n_i/levels.hpp>

void binders::element::n_i(py::module_ m)
{
    namespace ion = korvane::element::n_i;
    m.doc() = "N I data by Velotti+2024, Tebbit+2014, Vantorp+2014, Regemorter1962,\n"
              "NIST (" KORVANE_NIST_URL "),\n"
              "TOPBASE (" KORVANE_TOPBASE_URL "), Pirrel+2011\n"
              "(" KORVANE_PIRREL_URL ").\n";
    cooling_efficiency(m, &ion::Lambda_vs_T, "N I cooling efficiency by Pirrel+2011(" KORVANE_PIRREL_URL ").");
    // Adjacent literals join with no separator, so the line feed inside the first one is what
    // breaks the summary before "from collision rate coefficients". The sub-binder adds the axis
    // lines after the closing full stop.
    effective_collision_strengths(m, &ion::f_vs_T_KK, "N I effective collision strengths by Tebbit+2014, Velotti+2024 (transformed\n"
                       "from collision rate coefficients).");
    energies(m, &ion::E_K, "N I energies by Vantorp2014, Velotti2024.");
    information(m, &ion::i, &ion::Z, &ion::M, &ion::I, &ion::A_H_sun);
    oscillator_strengths(m, &ion::f_KK, "N I oscillator strengths by Velotti+2024.");
    photoionization_cross_sections(m, &ion::sigma_vs_nu_K, "N I photoionization cross sections by Velotti+2024, TOPBASE\n"
                                   "(" KORVANE_TOPBASE_URL ").");
    principal_quantum_numbers(m, &ion::n_K, "N I principal quantum numbers by Velotti+2024.");
    statistical_weights(m, &ion::g_K, "N I statistical weights by Velotti+2024.");
    structure<ion::STRUCTURE>(m, {KORVANE_N_I_STRUCTURE(KORVANE_LABEL)});
}
