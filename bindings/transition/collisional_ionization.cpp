/*
 * Exposes collisional ionization rates to Python, from one term up to terms per Z and per point.
 * Each form combines a cross section table with a velocity distribution table, a velocity per term
 * and the electron density. Both tables have velocity in km s-1 in row 0, sorted upwards. The
 * distribution is one table in all four forms, so it is shared by the terms and the points.
 */
#include "binders.hpp"

#include <korvane/transition/collisional_ionization.hpp>

// The lines that every docstring of the submodule shares: the cross-section table and the
// velocity distribution.
#define KORVANE_COLLISIONAL_IONIZATION_TABLE_LINES                                         \
    "Axis 0: Bivariate data (row). Row 0: Velocities in km s-1. Row 1: Cross\n"             \
    "section in cm2.\n"                                                                    \
    "Axis 1: Bivariate pair index (column).\n"                                             \
    "Must be sorted in ascending order over velocities.\n"                                 \
    ":param f_vs_v: Velocities distribution.\n"                                            \
    "Axis 0: Bivariate data (row). Row 0: Velocities in km s-1. Row 1: Velocities\n"        \
    "distribution in km-1 s.\n"                                                            \
    "Axis 1: Bivariate pair index (column).\n"                                             \
    "Must be sorted in ascending order over velocities.\n"

void binders::transition::collisional_ionization(py::module_ m)
{
    using namespace korvane::transition::collisional_ionization;
    m.doc() = "Collisional ionization transition.\n";
    // The compiler joins the macro's literals to the neighbouring ones. The macro has to follow
    // the sigma line directly, because it first finishes that parameter and then opens f_vs_v,
    // which keeps the text in argument order.
    m.def("R_ik", &R_ik,
          "Collisional ionization transition rate.\n"
          "\n"
          ":param sigma_vs_v: Collisional ionization cross section.\n" KORVANE_COLLISIONAL_IONIZATION_TABLE_LINES
          ":param v_ij: Velocity corresponding to line center in km s-1.\n"
          ":param N_e: Electrons number density in cm-3.\n"
          ":return: Transition rates in s-1.\n",
          "sigma_vs_v"_a, "f_vs_v"_a, "v_ij"_a, "N_e"_a);
    // Cross sections are in cm2 but velocities in km s-1, so a factor of 1e5 is needed to reach
    // s-1: 1e-17 cm2 at 1000 km s-1, or 1e8 cm s-1, with N_e = 1e9 cm-3 gives 1 s-1.
    m.def("R_K", &R_K,
          "Collisional ionization transition rates.\n"
          "\n"
          ":param sigma_vs_v_K: Collisional ionization cross section.\n" KORVANE_COLLISIONAL_IONIZATION_TABLE_LINES
          ":param v_K: Velocities corresponding to line centers in km s-1.\n"
          ":param N_e: Electrons number density in cm-3.\n"
          ":return: Transition rates in s-1.\n",
          "sigma_vs_v_K"_a, "f_vs_v"_a, "v_K"_a, "N_e"_a);
    m.def("R_ZK", &R_ZK,
          "Collisional ionization transition rate.\n"
          "\n"
          ":param sigma_vs_v_ZK: Collisional ionization cross section.\n" KORVANE_COLLISIONAL_IONIZATION_TABLE_LINES
          ":param v_ZK: Velocities corresponding to line centers in km s-1.\n"
          ":param N_e: Electrons number density in cm-3.\n"
          ":return: Transition rates in s-1.\n",
          "sigma_vs_v_ZK"_a, "f_vs_v"_a, "v_ZK"_a, "N_e"_a);
    // The density is the only input with a point axis, so with one shared f_vs_v the rates at two
    // points differ only through N_e_X. A distribution that changes with position needs a separate
    // call for each one.
    m.def("R_XZK", &R_XZK,
          "Collisional ionization transition rate.\n"
          "\n"
          ":param sigma_vs_v_ZK: Collisional ionization cross section.\n" KORVANE_COLLISIONAL_IONIZATION_TABLE_LINES
          ":param v_ZK: Velocities corresponding to line centers in km s-1.\n"
          ":param N_e_X: Electrons number densities in cm-3.\n"
          ":return: Transition rates in s-1.\n",
          "sigma_vs_v_ZK"_a, "f_vs_v"_a, "v_ZK"_a, "N_e_X"_a);
}

#undef KORVANE_COLLISIONAL_IONIZATION_TABLE_LINES
