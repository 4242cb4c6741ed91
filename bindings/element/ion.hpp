#pragma once
// The sub-binders that fill an ion's submodule, shared by the fifteen ion binders. An ion binder sets
// the submodule's docstring and then calls, in this order, those that apply to the ion:
//   1 cooling_efficiency, 2 effective_collision_strengths, 3 energies, 4 information,
//   5 oscillator_strengths, 6 photoionization_cross_sections, 7 principal_quantum_numbers,
//   8 statistical_weights, 9 structure (always last).
// Each takes the ion's library function and the ion's summary (one or two lines, without the final
// line feed); the blank line and the axis lines that follow are the same for every ion. Steps 1, 2
// and 6 register the tables of atomic rates data.

#include "common.hpp"
#include "urls.hpp"

#include <korvane/types.hpp>

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

namespace binders::element {

using LevelVector = const korvane::Vector (*)();
using LevelMatrix = const korvane::Matrix (*)();
using Constant = double (*)();
using CoolingTable = korvane::FixedTable<189> (*)();
using CollisionTables = const std::vector<std::vector<korvane::BivariateTable>> (*)();
using NoCollisionTables = const std::vector<std::vector<korvane::FixedTable<0>>> (*)();
using CrossSectionTables = const std::vector<korvane::BivariateTable> (*)();
using NoCrossSectionTables = const std::vector<korvane::FixedTable<0>> (*)();

namespace docstring {
// The summary, an empty line and the axis lines (pybind11 copies the text at registration).
inline std::string table(const char* summary, const char* axes) { return std::string(summary) + "\n\n" + axes; }
}  // namespace docstring

// Defined once in ion.cpp and tables.cpp: their pybind11 instantiations are the same for every ion.
void energies(py::module_ m, LevelVector E_K, const char* summary);
void information(py::module_ m, Constant i, Constant Z, Constant M, Constant I, Constant A_H_sun);
void oscillator_strengths(py::module_ m, LevelMatrix f_KK, const char* summary);
void principal_quantum_numbers(py::module_ m, LevelVector n_K, const char* summary);
void statistical_weights(py::module_ m, LevelVector g_K, const char* summary);

void cooling_efficiency(py::module_ m, CoolingTable Lambda_vs_T, const char* summary);
void effective_collision_strengths(py::module_ m, CollisionTables f_vs_T_KK, const char* summary);
void effective_collision_strengths(py::module_ m, NoCollisionTables f_vs_T_KK, const char* summary);
void photoionization_cross_sections(py::module_ m, CrossSectionTables sigma_vs_nu_K, const char* summary);
void photoionization_cross_sections(py::module_ m, NoCrossSectionTables sigma_vs_nu_K, const char* summary);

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
