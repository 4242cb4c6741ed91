#pragma once
// N II: one level, the ground level 2s2 2p2 3P (all three J levels), with no transitions (an empty f_KK).
// Every value here is quoted; nothing is modelled.

#include <korvane/element/detail/levels.hpp>

// The level labels in index order.
#define KORVANE_N_II_STRUCTURE(X) X(LS_He_2s2_2p2_3P)

namespace korvane::element::n_ii {

enum class STRUCTURE : int { KORVANE_N_II_STRUCTURE(KORVANE_ENUMERATOR) };

inline double i() { return 1.0; }
inline double Z() { return 7.0; }
inline double M() { return 14.0; }
inline double I() { return 29.569395818476977; }
inline double A_H_sun() { return 7.24436e-05; }

inline const Vector E_K() { return element::detail::level_vector({0.0}); }
inline const Vector g_K() { return element::detail::level_vector({9.0}); }
inline const Vector n_K() { return element::detail::level_vector({2.0}); }
inline const Matrix f_KK() { return element::detail::oscillator_strengths(0, {}); }

}  // namespace korvane::element::n_ii
