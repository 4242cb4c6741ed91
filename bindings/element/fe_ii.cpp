/*
 * Fills the Fe II submodule: the alias ion selects the library's data, and each sub-binder call
 * pairs one of its functions, or a group of constants, with what Python's help shows.
 */
#include "binders.hpp"
#include "ion.hpp"

#include <korvane/element/fe_ii/cooling_efficiency.hpp>
#include <korvane/element/fe_ii/effective_collision_strengths.hpp>
#include <korvane/element/fe_ii/photoionization_cross_sections.hpp>
#include <korvane/element/fe_ii/levels.hpp>

void binders::element::fe_ii(py::module_ m)
{
    namespace ion = korvane::element::fe_ii;
    m.doc() = "Fe II data by Velotti+2011, Romfeld+1998, Quenby+1995, IRON project, NIST\n"
              "(" KORVANE_NIST_URL "), Pirrel+2011\n"
              "(" KORVANE_PIRREL_URL ").\n";
    cooling_efficiency(m, &ion::Lambda_vs_T, "Fe II cooling efficiency by Pirrel+2011(" KORVANE_PIRREL_URL ").");
    // The summary may span two lines but ends without a line feed, because docstring::table adds
    // "\n\n" before the axis lines.
    effective_collision_strengths(m, &ion::f_vs_T_KK, "Fe II effective collision strengths by Velotti+2011, IRON project,\n"
                       "Romfeld+1998, Quenby+1995.");
    energies(m, &ion::E_K, "Fe II energies by Velotti+2011.");
    information(m, &ion::i, &ion::Z, &ion::M, &ion::I, &ion::A_H_sun);
    oscillator_strengths(m, &ion::f_KK, "Fe II oscillator strengths by Velotti+2011.");
    photoionization_cross_sections(m, &ion::sigma_vs_nu_K, "Fe II photoionization cross sections.");
    principal_quantum_numbers(m, &ion::n_K, "Fe II principal quantum numbers by Velotti+2011.");
    statistical_weights(m, &ion::g_K, "Fe II statistical weights by Velotti+2011.");
    // K is deduced from the braced list, so adding a level to the macro needs no count changed
    // here.
    structure<ion::STRUCTURE>(m, {KORVANE_FE_II_STRUCTURE(KORVANE_LABEL)});
}
