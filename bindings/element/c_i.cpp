#include "binders.hpp"
#include "ion.hpp"

#include <korvane/element/c_i/cooling_efficiency.hpp>
#include <korvane/element/c_i/effective_collision_strengths.hpp>
#include <korvane/element/c_i/photoionization_cross_sections.hpp>
#include <korvane/element/c_i/levels.hpp>

// The qualified name puts the body in the scope of binders::element, so the sub-binders are found
// without a prefix.
void binders::element::c_i(py::module_ m)
{
    namespace ion = korvane::element::c_i;
    m.doc() = "C I data by Okumbo+2015, Wexholm+2013, Opsarn1994, NIST\n"
              "(" KORVANE_NIST_URL "), TOPBASE\n"
              "(" KORVANE_TOPBASE_URL "), Pirrel+2011\n"
              "(" KORVANE_PIRREL_URL ").\n";
    cooling_efficiency(m, &ion::Lambda_vs_T, "C I cooling efficiency by Pirrel+2011(" KORVANE_PIRREL_URL ").");
    effective_collision_strengths(m, &ion::f_vs_T_KK, "C I effective collision strengths by Wexholm+2013, Opsarn1994,\n"
                       "Okumbo+2015.");
    energies(m, &ion::E_K, "C I energies by Okumbo+2015.");
    information(m, &ion::i, &ion::Z, &ion::M, &ion::I, &ion::A_H_sun);
    oscillator_strengths(m, &ion::f_KK, "C I oscillator strengths by Okumbo+2015.");
    photoionization_cross_sections(m, &ion::sigma_vs_nu_K, "C I photoionization cross sections by Okumbo+2015, TOPBASE\n"
                                   "(" KORVANE_TOPBASE_URL ")");
    statistical_weights(m, &ion::g_K, "C I statistical weights by Okumbo+2015.");
    // Label k is bound to the value k, the first to 0 and the second to 1, so the list must keep
    // the enumerators' order: only the underlying type is checked.
    structure<ion::STRUCTURE>(m, {KORVANE_C_I_STRUCTURE(KORVANE_LABEL)});
}
