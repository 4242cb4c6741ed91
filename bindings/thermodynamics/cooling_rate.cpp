#include "binders.hpp"

#include <korvane/thermodynamics/cooling_rate.hpp>

void binders::thermodynamics::cooling_rate(py::module_ m)
{
    using namespace korvane::thermodynamics::cooling_rate;
    m.doc() = "Cooling rate.\n";
    m.def("L", &L,
          "Cooling rate.\n"
          "\n"
          ":param n_K: Electrons population in 1.\n"
          "Must be sorted over energies!\n"
          ":param R_KK: Transitions rates in s-1.\n"
          "Must be sorted over energies!\n"
          ":param E_K: Energies of element z in eV.\n"
          "Must be sorted!\n"
          ":return: Cooling rate in erg s-1 cm-3.\n",
          "n_K"_a, "R_KK"_a, "E_K"_a);
    m.def("L_X", &L_X,
          "Cooling rate.\n"
          "\n"
          ":param x_X: Any array with coordinates shape.\n"
          ":param n_XK: Electrons population in 1.\n"
          "Must be sorted over energies!\n"
          ":param R_XKK: Transitions rates in s-1.\n"
          "Must be sorted over energies!\n"
          ":param E_K: Energies of element z in eV.\n"
          "Must be sorted!\n"
          ":return: Cooling rates in erg s-1 cm-3.\n",
          "x_X"_a, "n_XK"_a, "R_XKK"_a, "E_K"_a);
    m.def("L_ZX", &L_ZX,
          "Cooling rate.\n"
          "\n"
          ":param x_X: Any array with coordinates shape.\n"
          ":param n_XZK: Electrons population in 1.\n"
          "Must be sorted over energies!\n"
          ":param R_XZKK: Transitions rates in s-1.\n"
          "Must be sorted over energies!\n"
          ":param E_ZK: Energies of elements in eV.\n"
          "Must be sorted!\n"
          ":return: Cooling rates in erg s-1 cm-3.\n",
          "x_X"_a, "n_XZK"_a, "R_XZKK"_a, "E_ZK"_a);
}
