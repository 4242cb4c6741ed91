/*
 * Exposes to Python the spontaneous emission rates computed from oscillator strengths, from one
 * pair of terms up to lists over ions and spatial points. The binding hands its arguments on
 * without sorting them, so the ascending energy order that the docstrings ask for is up to the
 * caller.
 */
#include "binders.hpp"

#include <korvane/transition/spontaneous_emission.hpp>

void binders::transition::spontaneous_emission(py::module_ m)
{
    using namespace korvane::transition::spontaneous_emission;
    m.doc() = "Spontaneous emission transitions rates using oscillator strengths.\n";
    // The two weights are alike in kind, so swapping g_i and g_j raises no type error; the
    // keywords let a caller name them.
    m.def("R_ji", &R_ji,
          "Spontaneous emission transitions rates using oscillator strengths.\n"
          "\n"
          ":param f_ij: Oscillator strengths in 1.\n"
          ":param g_i: Statistical weight of term i in 1.\n"
          ":param g_j: Statistical weight of term j in 1.\n"
          ":param E_ij: Energy differenece between terms i and j in eV.\n"
          ":return: Transitions rate in s-1.\n",
          "f_ij"_a, "g_i"_a, "g_j"_a, "E_ij"_a);
    // One level order holds across the arguments: reordering E_K calls for the same reordering of
    // g_K and of both axes of f_KK. Energies of 2, 0 and 1 eV, for example, need the index order
    // 1, 2, 0.
    m.def("R_KK", &R_KK,
          "Spontaneous emission transitions rates using oscillator strengths.\n"
          "\n"
          ":param f_KK: Oscillator strengths in 1.\n"
          "Must be sorted in ascending order over energies!\n"
          ":param g_K: Statistical weights in 1.\n"
          "Must be sorted in ascending order over energies!\n"
          ":param E_K: Energies in eV.\n"
          "Must be sorted in ascending order!\n"
          ":return: Transitions rates in s-1.\n",
          "f_KK"_a, "g_K"_a, "E_K"_a);
    // The order is per element, so the energies of one ion may start again below the last energy
    // of the ion before it.
    m.def("R_ZKK", &R_ZKK,
          "Spontaneous emission transitions rates using oscillator strengths.\n"
          "\n"
          ":param f_ZKK: Oscillator strengths in 1.\n"
          "Must be sorted in ascending order over energies per element!\n"
          ":param g_ZK: Statistical weights in 1.\n"
          "Must be sorted in ascending order over energies per element!\n"
          ":param E_ZK: Energies in eV.\n"
          "Must be sorted in ascending order per element!\n"
          ":return: Transitions rates in s-1.\n",
          "f_ZKK"_a, "g_ZK"_a, "E_ZK"_a);
    // No argument but x_X carries a spatial index, so its shape is what tells the number of
    // points.
    m.def("R_XZKK", &R_XZKK,
          "Spontaneous emission transitions rates using oscillator strengths.\n"
          "\n"
          ":param x_X: Any vector with shape corresponding to spatial points.\n"
          ":param f_ZKK: Oscillator strengths in 1.\n"
          "Must be sorted in ascending order over energies per element!\n"
          ":param g_ZK: Statistical weights in 1.\n"
          "Must be sorted in ascending order over energies per element!\n"
          ":param E_ZK: Energies in eV.\n"
          "Must be sorted in ascending order per element!\n"
          ":return: Transitions rates in s-1.\n",
          "x_X"_a, "f_ZKK"_a, "g_ZK"_a, "E_ZK"_a);
}
