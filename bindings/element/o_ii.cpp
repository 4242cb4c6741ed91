/*
 * Attaches the O II data to one Python submodule through the sub-binders that the other ions use,
 * citing NIST for energies, principal quantum numbers and statistical weights.
 */
#include "binders.hpp"
#include "ion.hpp"

#include <korvane/element/o_ii/cooling_efficiency.hpp>
#include <korvane/element/o_ii/effective_collision_strengths.hpp>
#include <korvane/element/o_ii/photoionization_cross_sections.hpp>
#include <korvane/element/o_ii/levels.hpp>

// Being a member of binders::element, this function finds the sub-binders by their plain names,
// while the library's data needs the ion:: prefix.
void binders::element::o_ii(py::module_ m)
{
    namespace ion = korvane::element::o_ii;
    m.doc() = "O II data by Jundry2007, Tanvold2000, Daverin2012, Daverin+2013,\n"
              "Daverin2017, NIST (" KORVANE_NIST_URL "), TOPBASE\n"
              "(" KORVANE_TOPBASE_URL "), Velotti\n"
              "(private communication), Pirrel+2011\n"
              "(" KORVANE_PIRREL_URL ").\n";
    cooling_efficiency(m, &ion::Lambda_vs_T, "O II cooling efficiency by Pirrel+2011(" KORVANE_PIRREL_URL ").");
    effective_collision_strengths(m, &ion::f_vs_T_KK, "O II effective collision strengths.");
    energies(m, &ion::E_K,
             "O II energies from NIST\n"
             "(" KORVANE_NIST_URL ").");
    information(m, &ion::i, &ion::Z, &ion::M, &ion::I, &ion::A_H_sun);
    oscillator_strengths(m, &ion::f_KK, "O II oscillator strengths.");
    photoionization_cross_sections(m, &ion::sigma_vs_nu_K, "O II photoionization cross sections.");
    principal_quantum_numbers(m, &ion::n_K,
                              "O II principal quantum numbers from NIST\n"
                              "(" KORVANE_NIST_URL ")");
    statistical_weights(m, &ion::g_K,
                        "O II statistical weights from NIST\n"
                        "(" KORVANE_NIST_URL ").");
    // ion::STRUCTURE is a template argument and so is settled at compile time; the braced entries
    // are an ordinary argument and have to come from the macro of the same ion.
    structure<ion::STRUCTURE>(m, {KORVANE_O_II_STRUCTURE(KORVANE_LABEL)});
}
