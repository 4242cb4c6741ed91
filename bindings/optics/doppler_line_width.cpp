/*
 * Exposes Delta_nu_D_X to Python, which takes an array of temperatures with a single mass and line
 * frequency; the mass is in Da, not in grams.
 */
#include "binders.hpp"

#include <korvane/optics/doppler_line_width.hpp>

void binders::optics::doppler_line_width(py::module_ m)
{
    using namespace korvane::optics::doppler_line_width;
    m.doc() = "Doppler line width.\n";
    m.def("Delta_nu_D_X", &Delta_nu_D_X,
          "Doppler line widths.\n"
          "\n"
          ":param T_X: Temperatures in K.\n"
          ":param m_i: Mass in Da.\n"
          ":param nu_ij: Line center frequency in s-1.\n"
          ":return: Line width in s-1.\n",
          "T_X"_a, "m_i"_a, "nu_ij"_a);
}
