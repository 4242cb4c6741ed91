#include "binders.hpp"
#include "ion.hpp"

#include <korvane/element/h_i/cooling_efficiency.hpp>
#include <korvane/element/h_i/effective_collision_strengths.hpp>
#include <korvane/element/h_i/levels.hpp>

void binders::element::h_i(py::module_ m)
{
    namespace ion = korvane::element::h_i;
    m.doc() = "H I data by Velotti+2008, Tanvold+2004, NIST\n"
              "(" KORVANE_NIST_URL ").\n";
    cooling_efficiency(m, &ion::Lambda_vs_T, "H I cooling efficiency by Pirrel+2011(" KORVANE_PIRREL_URL ").");
    effective_collision_strengths(m, &ion::f_vs_T_KK, "H I effective collision strengths by Velotti+2008, Tanvold+2004.");
    energies(m, &ion::E_K, "H I energies by Velotti+2008.");
    information(m, &ion::i, &ion::Z, &ion::M, &ion::I, &ion::A_H_sun);
    // In place of oscillator_strengths: the Doppler and the Stark lines, each in a submodule of its own.
    oscillator_strengths(m.def_submodule("oscillator_strengths_doppler"),
                         &ion::oscillator_strengths_doppler::f_KK,
                         "H I oscillator strengths (Doppler profile) by Velotti+2008.");
    // Both submodules register a function named f_KK without arguments. In one module pybind11
    // would chain them as overloads and a call would always take the first, the Doppler one,
    // leaving the Stark values out of reach.
    oscillator_strengths(m.def_submodule("oscillator_strengths_stark"),
                         &ion::oscillator_strengths_stark::f_KK,
                         "H I oscillator strengths (Stark profile) by Velotti+2008.");
    principal_quantum_numbers(m, &ion::n_K, "H I principal quantum numbers by Velotti+2008.");
    statistical_weights(m, &ion::g_K, "H I statistical weights by Velotti+2008.");
    structure<ion::STRUCTURE>(m, {KORVANE_H_I_STRUCTURE(KORVANE_LABEL)});
}
