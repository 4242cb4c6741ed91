#pragma once
// The sub-binders that fill an ion's submodule, shared by the fifteen ion binders. An ion binder sets
// the submodule's docstring and then calls, in this order, those that apply to the ion:
//   1 cooling_efficiency, 2 effective_collision_strengths, 3 energies, 4 information,
//   5 oscillator_strengths, 6 photoionization_cross_sections, 7 principal_quantum_numbers,
//   8 statistical_weights, 9 structure (always last).
// Each takes the ion's library function and the ion's summary (one or two lines, without the final
// line feed); the blank line and the axis lines that follow are the same for every ion.

#include "common.hpp"
#include "urls.hpp"

#include <korvane/types.hpp>

#include <cstddef>
#include <string>
#include <type_traits>

namespace binders::element {

using LevelVector = const korvane::Vector (*)();
using LevelMatrix = const korvane::Matrix (*)();
using Constant = double (*)();

namespace docstring {
// The summary, an empty line and the axis lines (pybind11 copies the text at registration).
inline std::string table(const char* summary, const char* axes) { return std::string(summary) + "\n\n" + axes; }
}  // namespace docstring

inline void energies(py::module_ m, LevelVector E_K, const char* summary)
{
    m.def("E_K", E_K, docstring::table(summary, "- Axis 0: Term.\n  - Energy in eV.\n").c_str());
}

inline void information(py::module_ m, Constant i, Constant Z, Constant M, Constant I, Constant A_H_sun)
{
    m.def("i", i, "State of ionization in 1.");
    m.def("Z", Z, "Atomic number in 1.");
    m.def("M", M, "Mass number in 1 (mass in Da).");
    m.def("I", I, "Ionization energy in eV.");
    m.def("A_H_sun", A_H_sun, "Element solar abundance relative to H.");
}

inline void oscillator_strengths(py::module_ m, LevelMatrix f_KK, const char* summary)
{
    m.def("f_KK", f_KK,
          docstring::table(summary,
                           "- Axis 0: Initial term (i-index).\n"
                           "- Axis 1: Final term (j-index).\n"
                           "  - Oscillator strength in 1.\n")
              .c_str());
}

inline void principal_quantum_numbers(py::module_ m, LevelVector n_K, const char* summary)
{
    m.def("n_K", n_K,
          docstring::table(summary, "- Axis 0: Term.\n  - Principal quantum number in 1.\n").c_str());
}

inline void statistical_weights(py::module_ m, LevelVector g_K, const char* summary)
{
    m.def("g_K", g_K, docstring::table(summary, "- Axis 0: Term.\n  - Statistical weight in 1.\n").c_str());
}

// The level enumeration: a scoped, non-arithmetic enum_ whose members, in index order, carry the
// labels of the ion's level list; they stay attributes of the type (not exported).
template <class STRUCTURE, std::size_t K>
void structure(py::module_ m, const char* const (&labels)[K])
{
    static_assert(std::is_same_v<std::underlying_type_t<STRUCTURE>, int>);
    py::enum_<STRUCTURE> type(m, "STRUCTURE");
    for (std::size_t k = 0; k < K; ++k)
        type.value(labels[k], static_cast<STRUCTURE>(k));
}

}  // namespace binders::element
