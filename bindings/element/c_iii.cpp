/*
 * Fills the C III submodule with the level data, constants, rate tables and level enumeration of
 * this ion; principal_quantum_numbers is not among the steps called.
 */
#include "binders.hpp"
#include "ion.hpp"

#include <korvane/element/c_iii/cooling_efficiency.hpp>
#include <korvane/element/c_iii/effective_collision_strengths.hpp>
#include <korvane/element/c_iii/photoionization_cross_sections.hpp>
#include <korvane/element/c_iii/levels.hpp>

void binders::element::c_iii(py::module_ m)
{
    namespace ion = korvane::element::c_iii;
    m.doc() = "C III data by NIST (" KORVANE_NIST_URL "),\n"
              "Pirrel+2011 (" KORVANE_PIRREL_URL ").\n";
    cooling_efficiency(m, &ion::Lambda_vs_T, "C III cooling efficiency by Pirrel+2011(" KORVANE_PIRREL_URL ").");
    effective_collision_strengths(m, &ion::f_vs_T_KK, "C III effective collision strengths.");
    // Only the function's address is passed, so registration computes no energies; the library
    // function runs when Python calls E_K().
    energies(m, &ion::E_K, "C III energies from NIST (" KORVANE_NIST_URL ").");
    information(m, &ion::i, &ion::Z, &ion::M, &ion::I, &ion::A_H_sun);
    oscillator_strengths(m, &ion::f_KK, "C III oscillator strengths.");
    photoionization_cross_sections(m, &ion::sigma_vs_nu_K, "C III photoionization cross sections.");
    statistical_weights(m, &ion::g_K, "C III statistical weights by ?.");
    // The enumeration type and the label macro are chosen separately, so both must name the same
    // ion.
    structure<ion::STRUCTURE>(m, {KORVANE_C_III_STRUCTURE(KORVANE_LABEL)});
}
