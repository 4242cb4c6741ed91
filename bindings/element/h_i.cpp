#include "binders.hpp"
#include "ion.hpp"

#include <korvane/element/h_i/levels.hpp>

void binders::element::h_i(py::module_ m)
{
    namespace ion = korvane::element::h_i;
    m.doc() = "H I data by Velotti+2008, Tanvold+2004, NIST\n"
              "(" KORVANE_NIST_URL ").\n";
    // Steps 1 and 2, cooling_efficiency and effective_collision_strengths, come here with their tables.
    energies(m, &ion::E_K, "H I energies by Velotti+2008.");
    information(m, &ion::i, &ion::Z, &ion::M, &ion::I, &ion::A_H_sun);
    // In place of oscillator_strengths: the Doppler and the Stark lines, each in a submodule of its own.
    oscillator_strengths(m.def_submodule("oscillator_strengths_doppler"),
                         &ion::oscillator_strengths_doppler::f_KK,
                         "H I oscillator strengths (Doppler profile) by Velotti+2008.");
    oscillator_strengths(m.def_submodule("oscillator_strengths_stark"),
                         &ion::oscillator_strengths_stark::f_KK,
                         "H I oscillator strengths (Stark profile) by Velotti+2008.");
    principal_quantum_numbers(m, &ion::n_K, "H I principal quantum numbers by Velotti+2008.");
    statistical_weights(m, &ion::g_K, "H I statistical weights by Velotti+2008.");
    structure<ion::STRUCTURE>(m, {KORVANE_H_I_STRUCTURE(KORVANE_LABEL)});
}
