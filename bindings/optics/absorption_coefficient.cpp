/*
 * Binds the absorption coefficient for one number density and for an array of them, under two
 * names with otherwise equal parameters. Results are in au-1, the unit that optical_depth expects
 * for its coefficients.
 */
#include "binders.hpp"

#include <korvane/optics/absorption_coefficient.hpp>

void binders::optics::absorption_coefficient(py::module_ m)
{
    using namespace korvane::optics::absorption_coefficient;
    m.doc() = "Absorption coefficient.\n";
    // g_j comes before g_i. Both are statistical weights, so a swap in a positional call is easy
    // to miss; keywords avoid it.
    m.def("alpha_nu_E", &alpha_nu_E,
          "Absorption coefficients.\n"
          "\n"
          ":param n: Element number density in cm-3.\n"
          ":param g_j: Statistical weight of level j in 1.\n"
          ":param g_i: Statistical weight of level i in 1.\n"
          ":param nu_ij: Frequency in s-1.\n"
          ":param A_ji: Spontaneous emission rate in s-1.\n"
          ":param H_E: Voigt function in s.\n"
          ":return: Absorption coefficients in au-1.\n",
          "n"_a, "g_j"_a, "g_i"_a, "nu_ij"_a, "A_ji"_a, "H_E"_a);
    // The first keyword is n_X here, not n.
    m.def("alpha_nu_XE", &alpha_nu_XE,
          "Absorption coefficients.\n"
          "\n"
          ":param n_X: Element number densities in cm-3.\n"
          ":param g_j: Statistical weight of level j in 1.\n"
          ":param g_i: Statistical weight of level i in 1.\n"
          ":param nu_ij: Frequency in s-1.\n"
          ":param A_ji: Spontaneous emission rate in s-1.\n"
          ":param H_E: Voigt function in s.\n"
          ":return: Absorption coefficients in au-1.\n",
          "n_X"_a, "g_j"_a, "g_i"_a, "nu_ij"_a, "A_ji"_a, "H_E"_a);
}
