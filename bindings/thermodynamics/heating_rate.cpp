#include "binders.hpp"

#include <korvane/thermodynamics/heating_rate.hpp>

void binders::thermodynamics::heating_rate(py::module_ m)
{
    using namespace korvane::thermodynamics::heating_rate;
    m.doc() = "Heating rate.\n";
    m.def("H", &H,
          "Heating rate.\n"
          "\n"
          ":param n_K: Electrons population in 1.\n"
          "Must be sorted over energies!\n"
          ":param R_KK: Transitions rates in s-1.\n"
          "Must be sorted over energies!\n"
          ":param E_K: Energies of element z in eV.\n"
          "Must be sorted!\n"
          ":return: Heating rate in erg s-1 cm-3.\n",
          "n_K"_a, "R_KK"_a, "E_K"_a);
    m.def("H_X", &H_X,
          "Heating rate.\n"
          "\n"
          ":param x_X: Any array with coordinates shape.\n"
          ":param n_XK: Electrons population in 1.\n"
          "Must be sorted over energies!\n"
          ":param R_XKK: Transitions rates in s-1.\n"
          "Must be sorted over energies!\n"
          ":param E_K: Energies of element z in eV.\n"
          "Must be sorted!\n"
          ":return: Heating rates in erg s-1 cm-3.\n",
          "x_X"_a, "n_XK"_a, "R_XKK"_a, "E_K"_a);
    m.def("H_ZX", &H_ZX,
          "Heating rate.\n"
          "\n"
          ":param x_X: Any array with coordinates shape.\n"
          ":param n_XZK: Electrons population in 1.\n"
          "Must be sorted over energies!\n"
          ":param R_XZKK: Transitions rates in s-1.\n"
          "Must be sorted over energies!\n"
          ":param E_ZK: Energies of elements in eV.\n"
          "Must be sorted!\n"
          ":return: Heating rates in erg s-1 cm-3.\n",
          "x_X"_a, "n_XZK"_a, "R_XZKK"_a, "E_ZK"_a);
}
