#include "binders.hpp"
#include "ion.hpp"

#include <korvane/element/mg_iii/cooling_efficiency.hpp>
#include <korvane/element/mg_iii/effective_collision_strengths.hpp>
#include <korvane/element/mg_iii/photoionization_cross_sections.hpp>
#include <korvane/element/mg_iii/levels.hpp>

void binders::element::mg_iii(py::module_ m)
{
    namespace ion = korvane::element::mg_iii;
    m.doc() = "Mg III data by NIST (" KORVANE_NIST_URL "),\n"
              "Pirrel+2011 (" KORVANE_PIRREL_URL ").\n";
    cooling_efficiency(m, &ion::Lambda_vs_T, "Mg III cooling efficiency by Pirrel+2011(" KORVANE_PIRREL_URL ").");
    // This summary names no source, and neither do those for the oscillator strengths and
    // photoionization cross sections. It ends without a line feed because the sub-binder joins the
    // axis description to it.
    effective_collision_strengths(m, &ion::f_vs_T_KK, "Mg III effective collision strengths.");
    energies(m, &ion::E_K, "Mg III energies from NIST (" KORVANE_NIST_URL ").");
    information(m, &ion::i, &ion::Z, &ion::M, &ion::I, &ion::A_H_sun);
    oscillator_strengths(m, &ion::f_KK, "Mg III oscillator strengths.");
    photoionization_cross_sections(m, &ion::sigma_vs_nu_K, "Mg III photoionization cross sections.");
    statistical_weights(m, &ion::g_K,
                        "Mg III statistical weights from NIST\n"
                        "(" KORVANE_NIST_URL ").");
    structure<ion::STRUCTURE>(m, {KORVANE_MG_III_STRUCTURE(KORVANE_LABEL)});
}
