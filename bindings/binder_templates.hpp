#pragma once
// Binders that several leaf submodules share but for their functions and a few words of their
// docstrings: each leaf keeps its own binder source, which calls one of these with its functions.

#include <string>

#include "common.hpp"

namespace binders::templates {

// The interpolation leaves: f at one point and f_X at many, `kind` naming the interpolation in the
// docstrings ("Linear", "Nearest-neighbor", ...).
template <class F, class F_X>
void interp1d(py::module_ m, const std::string& kind, F f, F_X f_X)
{
    const std::string title = kind + " 1D interpolation.\n\n";
    m.def("f", f,
          (title + ":param x_Y: x points.\n"
                   ":param y_Y: y points.\n"
                   ":param x: x point to interpolate.\n"
                   ":return: Interpolated y.\n")
              .c_str(),
          "x_Y"_a, "y_Y"_a, "x"_a);
    m.def("f_X", f_X,
          (title + ":param x_Y: x points.\n"
                   ":param y_Y: y points.\n"
                   ":param x_X: x points to interpolate.\n"
                   ":return: Interpolated y.\n")
              .c_str(),
          "x_Y"_a, "y_Y"_a, "x_X"_a);
}

// What tells the three energy-exchange leaves apart: the name of their functions (`symbol`, `symbol`_X,
// `symbol`_ZX), the title of the leaf and of every docstring, and the quantity that each returns.
struct EnergyExchange {
    const char* symbol;
    const char* title;     // "Cooling rate"
    const char* quantity;  // "Cooling rate", the singular of what the functions return
};

// The energy exchanged by one level set (symbol), one per spatial point (symbol_X) and one per point of
// each ion (symbol_ZX).
template <class F, class F_X, class F_ZX>
void energy_exchange(py::module_ m, const EnergyExchange& names, F f, F_X f_X, F_ZX f_ZX)
{
    const std::string symbol = names.symbol, title = std::string(names.title) + ".\n",
                      quantity = names.quantity;
    m.doc() = title;
    m.def(symbol.c_str(), f,
          (title + "\n"
                   ":param n_K: Electrons population in 1.\n"
                   "Must be sorted over energies!\n"
                   ":param R_KK: Transitions rates in s-1.\n"
                   "Must be sorted over energies!\n"
                   ":param E_K: Energies of element z in eV.\n"
                   "Must be sorted!\n"
                   ":return: " + quantity + " in erg s-1 cm-3.\n")
              .c_str(),
          "n_K"_a, "R_KK"_a, "E_K"_a);
    m.def((symbol + "_X").c_str(), f_X,
          (title + "\n"
                   ":param x_X: Any array with coordinates shape.\n"
                   ":param n_XK: Electrons population in 1.\n"
                   "Must be sorted over energies!\n"
                   ":param R_XKK: Transitions rates in s-1.\n"
                   "Must be sorted over energies!\n"
                   ":param E_K: Energies of element z in eV.\n"
                   "Must be sorted!\n"
                   ":return: " + quantity + "s in erg s-1 cm-3.\n")
              .c_str(),
          "x_X"_a, "n_XK"_a, "R_XKK"_a, "E_K"_a);
    m.def((symbol + "_ZX").c_str(), f_ZX,
          (title + "\n"
                   ":param x_X: Any array with coordinates shape.\n"
                   ":param n_XZK: Electrons population in 1.\n"
                   "Must be sorted over energies!\n"
                   ":param R_XZKK: Transitions rates in s-1.\n"
                   "Must be sorted over energies!\n"
                   ":param E_ZK: Energies of elements in eV.\n"
                   "Must be sorted!\n"
                   ":return: " + quantity + "s in erg s-1 cm-3.\n")
              .c_str(),
          "x_X"_a, "n_XZK"_a, "R_XZKK"_a, "E_ZK"_a);
}

}  // namespace binders::templates
