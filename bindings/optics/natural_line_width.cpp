/*
 * Exposes Delta_nu_L to Python, which needs just the spontaneous emission rate; rate and width are
 * both in s-1.
 */
#include "binders.hpp"

#include <korvane/optics/natural_line_width.hpp>

void binders::optics::natural_line_width(py::module_ m)
{
    using namespace korvane::optics::natural_line_width;
    m.doc() = "Natural line width.\n";
    m.def("Delta_nu_L", &Delta_nu_L,
          "Natural (Lorentz) line width.\n"
          "\n"
          ":param A_ji: Spontaneous emission rate in s-1.\n"
          ":return: Line width in s-1.\n",
          "A_ji"_a);
}
