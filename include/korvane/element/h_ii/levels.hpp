#pragma once
// H II: one level (the bare proton), with no transitions (an empty f_KK).
// Every value here is quoted; nothing is modelled.

#include <korvane/element/detail/levels.hpp>

// The level labels in index order.
#define KORVANE_H_II_STRUCTURE(X) X(LS_1)

namespace korvane::element::h_ii {

enum class STRUCTURE : int { KORVANE_H_II_STRUCTURE(KORVANE_ENUMERATOR) };

inline double i() { return 1.0; }
inline double Z() { return 1.0; }
inline double M() { return 1.0; }
inline double I() { return 0.0; }
inline double A_H_sun() { return 1.0; }

inline const Vector E_K() { return element::detail::level_vector({0.0}); }
inline const Vector g_K() { return element::detail::level_vector({1.0}); }
inline const Vector n_K() { return element::detail::level_vector({1.0}); }
inline const Matrix f_KK() { return element::detail::oscillator_strengths(0, {}); }

}  // namespace korvane::element::h_ii
