#pragma once
// Fe III: one level, the ground level 3d6 5D (all five J levels), with no transitions (an empty f_KK).
// Every value here is quoted; nothing is modelled.

#include <korvane/element/detail/levels.hpp>

// The level labels in index order.
#define KORVANE_FE_III_STRUCTURE(X) X(LS_Ar_3d6_5D)

namespace korvane::element::fe_iii {

enum class STRUCTURE : int { KORVANE_FE_III_STRUCTURE(KORVANE_ENUMERATOR) };

inline double i() { return 2.0; }
inline double Z() { return 26.0; }
inline double M() { return 55.845; }
inline double I() { return 30.59894486405585; }
inline double A_H_sun() { return 3.01995e-05; }

inline const Vector E_K() { return element::detail::level_vector({0.0}); }
inline const Vector g_K() { return element::detail::level_vector({25.0}); }
inline const Vector n_K() { return element::detail::level_vector({3.0}); }
inline const Matrix f_KK() { return element::detail::oscillator_strengths(0, {}); }

}  // namespace korvane::element::fe_iii
