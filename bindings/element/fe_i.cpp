#include "binders.hpp"
#include "ion.hpp"

#include <korvane/element/fe_i/cooling_efficiency.hpp>
#include <korvane/element/fe_i/effective_collision_strengths.hpp>
#include <korvane/element/fe_i/photoionization_cross_sections.hpp>
#include <korvane/element/fe_i/levels.hpp>

void binders::element::fe_i(py::module_ m)
{
    namespace ion = korvane::element::fe_i;
    m.doc() = "Fe I data by Velotti+2011, Romfeld+1998, NIST\n"
              "(" KORVANE_NIST_URL "), IRON Project, Pirrel+2011\n"
              "(" KORVANE_PIRREL_URL ").\n";
    cooling_efficiency(m, &ion::Lambda_vs_T, "Fe I cooling efficiency by Pirrel+2011(" KORVANE_PIRREL_URL ").");
    // This is a large result: casters.hpp counts 57,121 tables for Fe I, which is 239 rows of 239
    // if the nested vectors are square.
    effective_collision_strengths(m, &ion::f_vs_T_KK, "Fe I effective collision strengths by Velotti+2011.");
    energies(m, &ion::E_K, "Fe I energies by Velotti+2011.");
    information(m, &ion::i, &ion::Z, &ion::M, &ion::I, &ion::A_H_sun);
    oscillator_strengths(m, &ion::f_KK, "Fe I oscillator strengths by Velotti+2011.");
    photoionization_cross_sections(m, &ion::sigma_vs_nu_K, "Fe I photoionization cross sections by Velotti+2011, IRON Project,\n"
                                   "Romfeld+1998.");
    // n_K here is a function giving one number per term; it is unrelated to the population
    // argument n_K of the energy-exchange functions.
    principal_quantum_numbers(m, &ion::n_K, "Fe I principal quantum numbers by Velotti+2011.");
    statistical_weights(m, &ion::g_K, "Fe I statistical weights by Velotti+2011.");
    structure<ion::STRUCTURE>(m, {KORVANE_FE_I_STRUCTURE(KORVANE_LABEL)});
}
