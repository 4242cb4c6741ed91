/*
 * Exposes to Python a cooling rate taken from a tabulated efficiency instead of level populations.
 */
#include "binders.hpp"

#include <korvane/thermodynamics/cooling_rate_approximation.hpp>

void binders::thermodynamics::cooling_rate_approximation(py::module_ m)
{
    using namespace korvane::thermodynamics::cooling_rate_approximation;
    m.doc() = "Cooling rate approximation.\n";
    // The units show how the inputs combine: an efficiency of 1e-22 erg s-1 cm3 with N_e = 1e8 and
    // N_A = 1e9 cm-3 gives 1e-5 erg s-1 cm-3.
    m.def("L_X", &L_X,
          "Cooling rate approximation.\n"
          "\n"
          ":param Lambda_vs_T: Cooling efficiency.\n"
          "Axis 0: Bivariate data (row).\n"
          "  0: Temperature in K.\n"
          "  1: Cooling efficiency in erg s-1 cm3.\n"
          "Axis 1: Bivariate pair index (column).\n"
          ":param T_X: Temperatures in K.\n"
          ":param N_e_X: Electron number densities in cm-3.\n"
          ":param N_A_X: Element number densities in cm-3.\n"
          ":return: Cooling rates in erg s-1 cm-3.\n",
          "Lambda_vs_T"_a, "T_X"_a, "N_e_X"_a, "N_A_X"_a);
}
