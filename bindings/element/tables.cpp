// The sub-binders of the tables of atomic rates data: cooling efficiencies, effective collision
// strengths and photoionization cross sections, compiled once for all fifteen ions. A single-level
// ion's table has a type of its own (no columns by type), hence the second overload of each.

#include "ion.hpp"

namespace binders::element {

namespace {
constexpr const char* cooling_axes = "- Axis 0: Bivariate data (row).\n"
                                     "  - 0: Temperature in K.\n"
                                     "  - 1: Cooling efficiency in erg s-1 cm3.\n"
                                     "- Axis 1: Bivariate pair index (column).\n";
constexpr const char* collision_axes = "- Axis 0: Initial term (i-index).\n"
                                       "- Axis 1: Final term (j-index).\n"
                                       "- Axis 2: Bivariate data (row).\n"
                                       "  - Row 0: Temperature in K.\n"
                                       "  - Row 1: Effective collision strength in 1.\n"
                                       "- Axis 3: Bivariate pair index (column).\n";
constexpr const char* photoionization_axes = "- Axis 0: Initial term (i-index).\n"
                                             "- Axis 1: Bivariate data (row)\n"
                                             "  - Row 0: Frequency in s-1.\n"
                                             "  - Row 1: Cross section in cm2.\n"
                                             "- Axis 2: Bivariate pair index (column).\n";
}  // namespace

void cooling_efficiency(py::module_ m, CoolingTable Lambda_vs_T, const char* summary)
{
    m.def("Lambda_vs_T", Lambda_vs_T, docstring::table(summary, cooling_axes).c_str());
}

void effective_collision_strengths(py::module_ m, CollisionTables f_vs_T_KK, const char* summary)
{
    m.def("f_vs_T_KK", f_vs_T_KK, docstring::table(summary, collision_axes).c_str());
}

void effective_collision_strengths(py::module_ m, NoCollisionTables f_vs_T_KK, const char* summary)
{
    m.def("f_vs_T_KK", f_vs_T_KK, docstring::table(summary, collision_axes).c_str());
}

void photoionization_cross_sections(py::module_ m, CrossSectionTables sigma_vs_nu_K, const char* summary)
{
    m.def("sigma_vs_nu_K", sigma_vs_nu_K, docstring::table(summary, photoionization_axes).c_str());
}

void photoionization_cross_sections(py::module_ m, NoCrossSectionTables sigma_vs_nu_K, const char* summary)
{
    m.def("sigma_vs_nu_K", sigma_vs_nu_K, docstring::table(summary, photoionization_axes).c_str());
}

}  // namespace binders::element
