#pragma once
// The physical constants, once (CODATA 2018; the exact SI values where the SI fixes them).

namespace korvane::constants {

inline constexpr double k_B = 8.617333262e-05;            // Boltzmann constant, eV K-1
inline constexpr double h = 4.135667696e-15;              // Planck constant, eV s
inline constexpr double c = 2.99792458e10;                // speed of light, cm s-1
inline constexpr double c_nm = 2.99792458e+17;            // speed of light, nm s-1
inline constexpr double m_e_c2 = 510998.95;               // electron rest energy, eV
inline constexpr double erg_per_eV = 1.602176634e-12;     // erg eV-1
inline constexpr double hc_erg_A = 1.98644586e-8;         // h c, erg A
inline constexpr double cm_per_au = 1.495978707e13;       // centimetres per astronomical unit (exact)
inline constexpr double pi = 3.141592653589793;           // pi
inline constexpr double two_pi = 6.283185307179586;       // 2 pi
inline constexpr double eight_pi = 25.132741228718345;    // 8 pi
inline constexpr double sqrt_two_pi = 2.506628274631001;  // sqrt(2 pi)

}  // namespace korvane::constants
