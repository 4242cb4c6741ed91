// The sub-binders of the level data, compiled once for all fifteen ions.

#include "ion.hpp"

namespace binders::element {

void energies(py::module_ m, LevelVector E_K, const char* summary)
{
    // The temporary string lives until the end of the full statement, so c_str() stays valid while
    // def copies it.
    m.def("E_K", E_K, docstring::table(summary, "- Axis 0: Term.\n  - Energy in eV.\n").c_str());
}

void information(py::module_ m, Constant i, Constant Z, Constant M, Constant I, Constant A_H_sun)
{
    // These five share a signature, double(), so only the position of each argument ties it to its
    // Python name.
    m.def("i", i, "State of ionization in 1.");
    m.def("Z", Z, "Atomic number in 1.");
    m.def("M", M, "Mass number in 1 (mass in Da).");
    m.def("I", I, "Ionization energy in eV.");
    m.def("A_H_sun", A_H_sun, "Element solar abundance relative to H.");
}

void oscillator_strengths(py::module_ m, LevelMatrix f_KK, const char* summary)
{
    // Rows are initial terms: the element [0, 1] of the result is the strength from term 0 to term
    // 1.
    m.def("f_KK", f_KK,
          docstring::table(summary,
                           "- Axis 0: Initial term (i-index).\n"
                           "- Axis 1: Final term (j-index).\n"
                           "  - Oscillator strength in 1.\n")
              .c_str());
}

void principal_quantum_numbers(py::module_ m, LevelVector n_K, const char* summary)
{
    m.def("n_K", n_K,
          docstring::table(summary, "- Axis 0: Term.\n  - Principal quantum number in 1.\n").c_str());
}

void statistical_weights(py::module_ m, LevelVector g_K, const char* summary)
{
    // Same type as E_K and n_K, so the compiler would not notice one passed for another.
    m.def("g_K", g_K, docstring::table(summary, "- Axis 0: Term.\n  - Statistical weight in 1.\n").c_str());
}

}  // namespace binders::element
