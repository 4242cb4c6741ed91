/*
 * Fills the Fe III submodule, using the same sequence of sub-binders as the other iron ions, so
 * that Python code can treat the three alike.
 */
#include "binders.hpp"
#include "ion.hpp"

#include <korvane/element/fe_iii/cooling_efficiency.hpp>
#include <korvane/element/fe_iii/effective_collision_strengths.hpp>
#include <korvane/element/fe_iii/photoionization_cross_sections.hpp>
#include <korvane/element/fe_iii/levels.hpp>

void binders::element::fe_iii(py::module_ m)
{
    namespace ion = korvane::element::fe_iii;
    // The URL macros must expand to string literals: the compiler joins them with their neighbours
    // into one constant, and a const char* variable in their place would not compile.
    m.doc() = "Fe III data by NIST (" KORVANE_NIST_URL ")\n"
              "Pirrel+2011 (" KORVANE_PIRREL_URL ").\n";
    cooling_efficiency(m, &ion::Lambda_vs_T, "Fe III cooling efficiency by Pirrel+2011(" KORVANE_PIRREL_URL ").");
    effective_collision_strengths(m, &ion::f_vs_T_KK, "Fe III effective collision strengths.");
    energies(m, &ion::E_K, "Fe III energies from NIST (" KORVANE_NIST_URL ").");
    information(m, &ion::i, &ion::Z, &ion::M, &ion::I, &ion::A_H_sun);
    oscillator_strengths(m, &ion::f_KK, "Fe III oscillator strengths.");
    photoionization_cross_sections(m, &ion::sigma_vs_nu_K, "Fe III photoionization cross sections.");
    // The summary is passed as a bare pointer; that is enough because literals last for the whole
    // program and the sub-binder builds its own string from it.
    principal_quantum_numbers(m, &ion::n_K,
                              "Fe III principal quantum numbers from NIST\n"
                              "(" KORVANE_NIST_URL ").");
    statistical_weights(m, &ion::g_K,
                        "Fe III statistical weights from NIST\n"
                        "(" KORVANE_NIST_URL ").");
    structure<ion::STRUCTURE>(m, {KORVANE_FE_III_STRUCTURE(KORVANE_LABEL)});
}
