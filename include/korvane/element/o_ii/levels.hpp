#pragma once
// O II: one level, the ground level 2s2 2p3 4So, with no transitions (an empty f_KK).
// Every value here is quoted; nothing is modelled.

#include <korvane/element/detail/levels.hpp>

// The level labels in index order.
#define KORVANE_O_II_STRUCTURE(X) X(LS_He_2s2_2p3_4S)

namespace korvane::element::o_ii {

enum class STRUCTURE : int { KORVANE_O_II_STRUCTURE(KORVANE_ENUMERATOR) };

inline double i() { return 1.0; }
inline double Z() { return 8.0; }
inline double M() { return 16.0; }
inline double I() { return 35.12112; }
inline double A_H_sun() { return 0.000537032; }

inline const Vector E_K() { return element::detail::level_vector({0.0}); }
inline const Vector g_K() { return element::detail::level_vector({4.0}); }
inline const Vector n_K() { return element::detail::level_vector({2.0}); }
inline const Matrix f_KK() { return element::detail::oscillator_strengths(0, {}); }

}  // namespace korvane::element::o_ii
