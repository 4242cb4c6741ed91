/*
 * Fills the H II submodule through the shared sub-binders, leaving out
 * photoionization_cross_sections and its header.
 */
#include "binders.hpp"
#include "ion.hpp"

#include <korvane/element/h_ii/cooling_efficiency.hpp>
#include <korvane/element/h_ii/effective_collision_strengths.hpp>
#include <korvane/element/h_ii/levels.hpp>

void binders::element::h_ii(py::module_ m)
{
    namespace ion = korvane::element::h_ii;
    m.doc() = "H II data by Velotti+2008, NIST\n"
              "(" KORVANE_NIST_URL ").\n";
    cooling_efficiency(m, &ion::Lambda_vs_T, "H II cooling efficiency by Pirrel+2011\n"
                       "(" KORVANE_PIRREL_URL ").");
    effective_collision_strengths(m, &ion::f_vs_T_KK, "H II effective collision strengths.");
    energies(m, &ion::E_K, "H II energies from NIST (" KORVANE_NIST_URL ").");
    information(m, &ion::i, &ion::Z, &ion::M, &ion::I, &ion::A_H_sun);
    oscillator_strengths(m, &ion::f_KK, "H II oscillator strengths.");
    principal_quantum_numbers(m, &ion::n_K, "H II principal quantum numbers by Velotti+2008.");
    statistical_weights(m, &ion::g_K, "H II statistical weights by Velotti+2008.");
    // The static_cast in structure accepts any index, so a label too many would gain a value
    // without an enumerator.
    structure<ion::STRUCTURE>(m, {KORVANE_H_II_STRUCTURE(KORVANE_LABEL)});
}
