#pragma once
// The sub-binders of an ion's tables of atomic rates data: cooling efficiencies (step 1 of an ion
// binder), effective collision strengths (step 2) and photoionization cross sections (step 6). Each
// takes the ion's table function and its summary (without the final line feed); the axis lines are
// the same for every ion.

#include "ion.hpp"

namespace binders::element {

template <class Table>
void cooling_efficiency(py::module_ m, Table (*Lambda_vs_T)(), const char* summary)
{
    m.def("Lambda_vs_T", Lambda_vs_T,
          docstring::table(summary,
                           "- Axis 0: Bivariate data (row).\n"
                           "  - 0: Temperature in K.\n"
                           "  - 1: Cooling efficiency in erg s-1 cm3.\n"
                           "- Axis 1: Bivariate pair index (column).\n")
              .c_str());
}

template <class Table>
void effective_collision_strengths(py::module_ m, Table (*f_vs_T_KK)(), const char* summary)
{
    m.def("f_vs_T_KK", f_vs_T_KK,
          docstring::table(summary,
                           "- Axis 0: Initial term (i-index).\n"
                           "- Axis 1: Final term (j-index).\n"
                           "- Axis 2: Bivariate data (row).\n"
                           "  - Row 0: Temperature in K.\n"
                           "  - Row 1: Effective collision strength in 1.\n"
                           "- Axis 3: Bivariate pair index (column).\n")
              .c_str());
}

template <class Table>
void photoionization_cross_sections(py::module_ m, Table (*sigma_vs_nu_K)(), const char* summary)
{
    m.def("sigma_vs_nu_K", sigma_vs_nu_K,
          docstring::table(summary,
                           "- Axis 0: Initial term (i-index).\n"
                           "- Axis 1: Bivariate data (row)\n"
                           "  - Row 0: Frequency in s-1.\n"
                           "  - Row 1: Cross section in cm2.\n"
                           "- Axis 2: Bivariate pair index (column).\n")
              .c_str());
}

}  // namespace binders::element
