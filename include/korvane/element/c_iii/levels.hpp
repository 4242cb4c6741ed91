#pragma once
// C III: one level, the ground level 2s2 1S, with no transitions (an empty f_KK).
// Every value here is quoted; nothing is modelled.

#include <korvane/element/detail/levels.hpp>

// The level labels in index order.
#define KORVANE_C_III_STRUCTURE(X) X(LS_He_2s2_1S)

namespace korvane::element::c_iii {

enum class STRUCTURE : int { KORVANE_C_III_STRUCTURE(KORVANE_ENUMERATOR) };

inline double i() { return 2.0; }
inline double Z() { return 6.0; }
inline double M() { return 12.0; }
inline double I() { return 47.8881366396517; }
inline double A_H_sun() { return 0.000316228; }

inline const Vector E_K() { return element::detail::level_vector({0.0}); }
inline const Vector g_K() { return element::detail::level_vector({1.0}); }
inline const Matrix f_KK() { return element::detail::oscillator_strengths(0, {}); }

}  // namespace korvane::element::c_iii
