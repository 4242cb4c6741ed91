#include "binders.hpp"
#include "ion.hpp"

#include <korvane/element/o_i/cooling_efficiency.hpp>
#include <korvane/element/o_i/effective_collision_strengths.hpp>
#include <korvane/element/o_i/photoionization_cross_sections.hpp>
#include <korvane/element/o_i/levels.hpp>

// m is a handle passed by value: copying it does not copy the Python module, so what is defined
// here appears on the submodule the caller created.
void binders::element::o_i(py::module_ m)
{
    namespace ion = korvane::element::o_i;
    // Assigning to doc() sets the submodule's __doc__. The address macros are string literals, so
    // the compiler joins all the pieces into one text.
    m.doc() = "O I data by Jundry2007, Tanvold2000, Daverin2012, Daverin+2013,\n"
              "Daverin2017, NIST (" KORVANE_NIST_URL "), TOPBASE\n"
              "(" KORVANE_TOPBASE_URL "), Velotti\n"
              "(private communication), Pirrel+2011\n"
              "(" KORVANE_PIRREL_URL ").\n";
    cooling_efficiency(m, &ion::Lambda_vs_T, "O I cooling efficiency by Pirrel+2011(" KORVANE_PIRREL_URL ").");
    effective_collision_strengths(m, &ion::f_vs_T_KK, "O I effective collision strengths by Jundry2007, Daverin+2013 (transformed\n"
                       "from collision rate coefficients).");
    energies(m, &ion::E_K, "O I energies by Tanvold2000, Daverin2012, Daverin2017.");
    information(m, &ion::i, &ion::Z, &ion::M, &ion::I, &ion::A_H_sun);
    oscillator_strengths(m, &ion::f_KK, "O I oscillator strengths by Daverin2012, Daverin2017.");
    photoionization_cross_sections(m, &ion::sigma_vs_nu_K, "O I photoionization cross sections by Daverin2012, Daverin2017, TOPBASE\n"
                                   "(" KORVANE_TOPBASE_URL ").");
    principal_quantum_numbers(m, &ion::n_K, "O I principal quantum numbers by Tanvold2000, Daverin2012, Daverin2017.");
    statistical_weights(m, &ion::g_K, "O I statistical weights by Tanvold2000, Daverin2012, Daverin2017.");
    structure<ion::STRUCTURE>(m, {KORVANE_O_I_STRUCTURE(KORVANE_LABEL)});
}
