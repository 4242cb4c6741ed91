/*
 * Binds the N II data to the submodule passed in, mostly with one sub-binder call per quantity. No
 * call returns a value that a later one uses; they work together through m alone.
 */
#include "binders.hpp"
#include "ion.hpp"

#include <korvane/element/n_ii/cooling_efficiency.hpp>
#include <korvane/element/n_ii/effective_collision_strengths.hpp>
#include <korvane/element/n_ii/photoionization_cross_sections.hpp>
#include <korvane/element/n_ii/levels.hpp>

void binders::element::n_ii(py::module_ m)
{
    namespace ion = korvane::element::n_ii;
    m.doc() = "N II data by Velotti+2024,\n"
              "NIST (" KORVANE_NIST_URL "), Pirrel+2011\n"
              "(" KORVANE_PIRREL_URL ").\n";
    cooling_efficiency(m, &ion::Lambda_vs_T, "N II cooling efficiency by Pirrel+2011(" KORVANE_PIRREL_URL ").");
    effective_collision_strengths(m, &ion::f_vs_T_KK, "N II effective collision strengths.");
    energies(m, &ion::E_K,
             "N II energies from NIST\n"
             "(" KORVANE_NIST_URL ").");
    // The five addresses are matched by position, so their order has to follow the parameter list
    // of information. Where two parameters share a type, a swap would compile and publish each
    // value in the other's place.
    information(m, &ion::i, &ion::Z, &ion::M, &ion::I, &ion::A_H_sun);
    oscillator_strengths(m, &ion::f_KK, "N II oscillator strengths.");
    photoionization_cross_sections(m, &ion::sigma_vs_nu_K, "N II photoionization cross sections.");
    principal_quantum_numbers(m, &ion::n_K,
                              "N II principal quantum numbers from NIST\n"
                              "(" KORVANE_NIST_URL ")");
    statistical_weights(m, &ion::g_K,
                        "N II statistical weights from NIST\n"
                        "(" KORVANE_NIST_URL ").");
    structure<ion::STRUCTURE>(m, {KORVANE_N_II_STRUCTURE(KORVANE_LABEL)});
}
