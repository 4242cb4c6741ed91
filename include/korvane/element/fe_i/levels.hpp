/*
 * Supplies the atomic data of neutral iron: constants, then for each level an energy, a
 * statistical weight and a principal quantum number, and a matrix of oscillator strengths between
 * levels. One macro list of labels sets the index of each level and expands into both the
 * enumeration and an array of strings. E_K and f_KK read that array again, for the energies
 * written in labels and for the parities, while g_K, n_K and the literal indices rely on position
 * alone. Modelled numbers are worked out around the quoted ones on every call; no function here
 * keeps its result between calls.
 */
#pragma once
// Fe I: 239 levels (terms) of neutral iron.
//
// Quoted: the level labels, the constants, every statistical weight and principal quantum number, 33
// level energies (levels 0-3, 6, 10, 12, 15, 17-19, 21-25, 29-31, 33, 36, 90, 92, 94, 102, 117, 119,
// 131, 132, 139, 141, 148 and 238) and 13 oscillator strengths with the two pairs that the list
// assigns twice. Modelled: the other energies and oscillator strengths. The modelled energies keep
// the published relations between each level's photoionization threshold (I - E)/h and the first
// frequency of its cross-section table, ascend with the level index and stay below I; those of the
// levels labelled by their wavenumber (`_58831e`) are read from the label. The modelled oscillator
// strengths keep the published counts, runs, rows, columns, extremes and the parity rule (a transition
// joins an odd term with an even one; labels outside the LS scheme join either).

#include <korvane/element/detail/levels.hpp>
#include <korvane/element/detail/modelled_levels.hpp>
#include <korvane/types.hpp>

#include <algorithm>
#include <vector>

// The level labels in index order.
#define KORVANE_FE_I_STRUCTURE(X) \
    /*   0 */ X(LS_Ar_3d6_4s2_a5D) X(LS_Ar_3d7_4F_4s_a5F) X(LS_Ar_3d7_4F_4s_a3F) \
    /*   3 */ X(LS_Ar_3d7_4P_4s_a5P) X(LS_Ar_3d6_4s2_a3P) X(LS_Ar_3d6_4s2_a3H) \
    /*   6 */ X(LS_Ar_3d6_5D_4s_4p_3Po_z7Do) X(LS_Ar_3d6_4s2_b3F) X(LS_Ar_3d7_2G_4s_a3G) \
    /*   9 */ X(LS_Ar_3d7_4P_4s_b3P) X(LS_Ar_3d6_5D_4s_4p_3Po_z7Fo) X(LS_Ar_3d6_4s2_b3G) \
    /*  12 */ X(LS_Ar_3d6_5D_4s_4p_3Po_z7Po) X(LS_Ar_3d7_2P_4s_c3P) X(LS_Ar_3d7_2G_4s_a1G) \
    /*  15 */ X(LS_Ar_3d6_5D_4s_4p_3Po_z5Do) X(LS_Ar_3d7_2H_4s_b3H) X(LS_Ar_3d7_2D2_4s_a3D) \
    /*  18 */ X(LS_Ar_3d6_5D_4s_4p_3Po_z5Fo) X(LS_Ar_3d7_2P_4s_a1P) X(LS_Ar_3d7_2D2_4s_a1D) \
    /*  21 */ X(LS_Ar_3d7_2H_4s_a1H) X(LS_Ar_3d6_4s2_a1I) X(LS_Ar_3d6_5D_4s_4p_3Po_z5Po) \
    /*  24 */ X(LS_Ar_3d6_4s2_b3D) X(LS_Ar_3d6_4s2_b1G) X(LS_Ar_3d6_5D_4s_4p_3Po_z3Do) \
    /*  27 */ X(LS_Ar_3d6_5D_4s_4p_3Po_z3Fo) X(LS_Ar_3d8_c3F) X(LS_Ar_3d7_4F_4p_y5Do) \
    /*  30 */ X(LS_Ar_3d7_4F_4p_y5Fo) X(LS_Ar_3d6_5D_4s_4p_3Po_z3Po) X(LS_Ar_3d6_4s2_b1D) \
    /*  33 */ X(LS_Ar_3d7_4F_4p_z5Go) X(LS_Ar_3d7_4F_4p_z3Go) X(LS_Ar_3d7_2F_4s_d3F) \
    /*  36 */ X(LS_Ar_3d6_5D_4s_4p_1Po_y5Po) X(LS_Ar_3d7_4F_4p_y3Fo) X(LS_Ar_3d7_4F_4p_y3Do) \
    /*  39 */ X(LS_Ar_3d6_5D_4s_4p_1Po_x5Do) X(LS_Ar_3d5_6S_4s2_4p_y7Po) X(LS_Ar_3d6_5D_4s_4p_1Po_x5Fo) \
    /*  42 */ X(LS_Ar_3d6_3P2_4s_4p_3Po_z5So) X(LS_Ar_3d8_3P) X(LS_Ar_3d6_3P2_4s_4p_3Po_x5Po) \
    /*  45 */ X(LS_Ar_3d6_3H_4s_4p_3Po_y5Go) X(LS_Ar_3d6_3H_4s_4p_3Po_z5Ho) X(LS_Ar_3d6_5D_4s_6D_5s_e7D) \
    /*  48 */ X(LS_Ar_3d6_3H_4s_4p_3Po_z5Io) X(LS_Ar_3d6_3P2_4s_4p_3Po_w5Do) X(LS_Ar_3d6_3F2_4s_4p_3Po_v5Do) \
    /*  51 */ X(LS_Ar_3d6_3F2_4s_4p_3Po_w5Fo) X(LS_Ar_3d7_4P_4p_y5So) X(LS_Ar_3d6_5D_4s_6D_5s_e5D) \
    /*  54 */ X(LS_Ar_3d6_3P2_4s_4p_3Po_x3Do) X(LS_Ar_3d6_3H_4s_4p_3Po_y3Go) X(LS_Ar_3d6_3F2_4s_4p_3Po_x5Go) \
    /*  57 */ X(LS_Ar_3d6_3H_4s_4p_3Po_z3Io) X(LS_Ar_3d7_4P_4p_w5Po) X(LS_Ar_3d6_3P2_4s_4p_3Po_z3So) \
    /*  60 */ X(LS_Ar_3d6_3P2_4s_4p_3Po_y3Po) X(LS_Ar_3d7_4P_4p_u5Do) X(LS_Ar_3d6_3H_4s_4p_3Po_z3Ho) \
    /*  63 */ X(LS_Ar_3d6_3F2_4s_4p_3Po_x3Fo) X(LS_Ar_3d7_4P_4p_w3Do) X(LS_Ar_3d6_3P2_4s_4p_3Po_1Do) \
    /*  66 */ X(LS_Ar_3d7_2G_4p_z1Go) X(LS_Ar_3d7_4F_5s_e5F) X(LS_Ar_3d6_3G_4s_4p_3Po_w5Go) \
    /*  69 */ X(LS_Ar_3d7_4P_4p_y3So) X(LS_Ar_3d6_3F2_4s_4p_3Po_x3Go) X(LS_Ar_3d6_3G_4s_4p_3Po_v5Fo) \
    /*  72 */ X(LS_Ar_3d5_6S_4s2_4p_v5Po) X(LS_Ar_3d6_3H_4s_4p_3Po_1Io) X(LS_Ar_3d6_3G_4s_4p_3Po_y5Ho) \
    /*  75 */ X(LS_Ar_3d7_4F_5s_e3F) X(LS_Ar_3d7_2G_4p_z1Ho) X(LS_Ar_3d7_4P_4p_x3Po) \
    /*  78 */ X(LS_Ar_3d6_3H_4s_4p_3Po_y1Go) X(LS_Ar_3d6_3F2_4s_4p_3Po_v3Do) X(LS_Ar_3d7_2G_4p_w3Fo) \
    /*  81 */ X(LS_Ar_3d6_3F2_4s_4p_3Po_1Fo) X(LS_Ar_3d7_2G_4p_y3Ho) X(LS_Ar_3d7_2G_4p_v3Go) \
    /*  84 */ X(LS_Ar_3d6_5D_4s_6D_5p_n7Do) X(LS_Ar_3d7_2P_4p_w3Po) X(LS_Ar_3d6_5D_4s_6D_5p_n7Fo) \
    /*  87 */ X(LS_Ar_3d6_5D_4s_6D_5p_n7Po) X(LS_Ar_3d6_5D_4s_6D_4d_f5D) X(LS_Ar_3d7_2G_4p_z1Fo) \
    /*  90 */ X(LS_Ar_3d6_5D_4s_6D_4d_e7P) X(LS_Ar_3d6_3F2_4s_4p_3Po_x1Go) X(LS_Ar_3d6_5D_4s_6D_4d_f7D) \
    /*  93 */ X(LS_Ar_3d6_5D_4s_6D_4d_e5G) X(LS_Ar_3d6_5D_4s_6D_4d_e7F) X(LS_Ar_3d6_5D_4s_6D_4d_e7G) \
    /*  96 */ X(LS_Ar_3d6_3G_4s_4p_3Po_x3Ho) X(LS_Ar_3d6_5D_4s_6D_4d_e5S) X(LS_Ar_3d7_2D2_4p_v3Fo) \
    /*  99 */ X(LS_Ar_3d6_5D_4s_6D_5p_t5Do) X(LS_Ar_3d6_5D_4s_6D_5p_u5Fo) X(LS_Ar_3d6_5D_4s_6D_4d_f5F) \
    /* 102 */ X(LS_Ar_3d6_5D_4s_6D_4d_e7S) X(LS_Ar_3d7_2H_4p_u3Go) X(LS_Ar_3d6_5D_4s_4D_5s_e3D) \
    /* 105 */ X(LS_Ar_3d6_3H_4s_4p_3Po_1Ho) X(LS_Ar_3d7_2P_4p_y1Do) X(LS_Ar_3d6_5D_4s_4D_5s_g5D) \
    /* 108 */ X(LS_Ar_3d6_3H_4s_4p_3Po_x1Do) X(LS_Ar_3d6_5D_4s_6D_5p_u5Po) X(LS_Ar_3d6_5D_4s_6D_4d_e5P) \
    /* 111 */ X(LS_Ar_3d7_2P_4p_1Po) X(LS_Ar_3d7_2P_4p_u3Do) X(LS_Ar_3d7_2D2_4p_t3Do) \
    /* 114 */ X(LS_Ar_3d7_2H_4p_w3Ho) X(LS_Ar_3d7_2H_4p_y3Io) X(LS_Ar_3d7_2D2_4p_v3Po) \
    /* 117 */ X(LS_Ar_3d7_2H_4p_1Io) X(LS_Ar_3d7_4F_5p_3Fo) X(LS_Ar_3d6_3G_4s_4p_3Po_y1Ho) \
    /* 120 */ X(LS_Ar_3d7_4F_4d_f5P) X(LS_Ar_3d7_4F_5p_5Fo) X(LS_Ar_3d7_4F_4d_h5D) \
    /* 123 */ X(LS_Ar_3d7_4F_4d_g5F) X(LS_Ar_3d7_4F_4d_f5G) X(LS_Ar_3d7_4F_5p_3Go) \
    /* 126 */ X(LS_Ar_3d7_4F_5p_5Go) X(LS_Ar_3d7_4F_4d_e5H) X(LS_Ar_3d7_2D2_4p_x1Fo) \
    /* 129 */ X(LS_Ar_3d7_2P_4p_x3So) X(LS_Ar_3d6_3D_4s_4p_3Po_5Fo) X(LS_Ar_3d7_4F_5p_3F) \
    /* 132 */ X(LS_Ar_3d7_4F_5p_5Do) X(LS_Ar_3d7_4F_4d_f3D) X(LS_Ar_3d7_4F_4d_e3G) \
    /* 135 */ X(LS_Ar_3d6_3D_4s_4p_3Po_5Do) X(LS_Ar_3d6_3D_4s_4p_3Po_t5Po) X(LS_Ar_3d7_4F_4d_e3H) \
    /* 138 */ X(LS_Ar_3d7_4F_5p_3Do) X(LS_Ar_3d6_5D_4s_6D_6s_g7D) X(LS_Ar_3d6_3G_4s_4p_3Po_t3Go) \
    /* 141 */ X(LS_Ar_3d6_3G_4s_4p_3Po_w1Go) X(LS_Ar_3d6_4s_6D_6s_5D) X(LS_Ar_3d7_4F_4d_f3F) \
    /* 144 */ X(LS_Ar_3d7_4F_4d_e3P) X(LS_Ar_3d6_1G2_4s_4p_3Po_v3Ho) X(LS_Ar_3d6_1G2_4s_4p_3Po_s3Go) \
    /* 147 */ X(LS_Ar_3d7_2D2_4p_w1Do) X(LS_Ar_3d7_2H_4p_1Ho) X(LS_Ar_3d6_3G_4s_4p_3Po_1Fo) \
    /* 150 */ X(LS_Ar_3d6_4s_6D_5d_5D) X(LS_Ar_3d6_1I_4s_4p_3Po_u3Ho) X(LS_Ar_3d6_4s_6D_6p_7Do) \
    /* 153 */ X(LS_Ar_3d6_4s_6D_4d_5G) X(LS_Ar_3d6_4s_6D_5d_7D) X(LS_Ar_3d6_4s_6D_6p_7Fo) \
    /* 156 */ X(LS_Ar_3d6_1G2_4s_4p_3Po_u3Fo) X(LS_Ar_3d6_4s_6D_5d_5S) X(_s6D44f) \
    /* 159 */ X(LS_Ar_3d6_4s_6D_6p_7Po) X(LS_Ar_3d6_4s_6D_5d_7P) X(LS_Ar_3d7_4F_6s_5F) \
    /* 162 */ X(LS_Ar_3d6_4s_6D_5d_7F) X(LS_Ar_3d6_4s_6D_5d_5F) X(LS_Ar_3d7_2H_4p_v1Go) \
    /* 165 */ X(LS_Ar_3d6_4s_6D_5d_7G) X(LS_Ar_3d6_1I_4s_4p_3Po_x3Io) X(LS_Ar_3d6_4s_6D_6p_5Do) \
    /* 168 */ X(LS_Ar_3d6_4s_6D_6p_5Fo) X(_s6D34f) X(LS_Ar_3d7_4F_6s_3F) \
    /* 171 */ X(LS_Ar_3d6_3D_4s_4p_1Po_3Do) X(LS_Ar_3d6_4s_6D_6p_5Po) X(LS_Ar_3d6_4s_6D_5d_5P) \
    /* 174 */ X(_s6D24f) X(LS_Ar_3d6_4s_6D_5d_7S) X(LS_Ar_3d6_3P2_4s_4p_1Po_3Do) \
    /* 177 */ X(LS_Ar_3d6_3D_4s_4p_3Po_t3Fo) X(_s6D14f) X(_s6D04f) \
    /* 180 */ X(LS_Ar_3d6_5D_4s_4D_4d_i5D) X(LS_Ar_3d6_4s_4D_4d_5F) X(LS_Ar_3d6_4s_4D_5p_5Do) \
    /* 183 */ X(LS_Ar_3d6_4s_4D_5p_3Do) X(LS_Ar_3d6_3H_4s_4p_1Po_3Go) X(LS_Ar_3d6_5D_4s_6D_7s_7D) \
    /* 186 */ X(LS_Ar_3d6_4s_4D_4d_5P) X(LS_Ar_3d6_5D_4s_4D_4d_g5G) X(LS_Ar_3d6_4s_4D_5p_3Po) \
    /* 189 */ X(LS_Ar_3d6_4s_4D_5p_5Fo) X(LS_Ar_3d6_4s_4D_5p_3Fo) X(LS_Ar_3d7_4F_5d_5F) \
    /* 192 */ X(LS_Ar_3d6_4s_6D_7s_5D) X(LS_Ar_3d6_4s_4D_4d_3G) X(_4F44f) \
    /* 195 */ X(LS_Ar_3d7_4F_5d_5H) X(LS_Ar_3d6_4s_4D_4d_3D) X(LS_Ar_3d6_4s_4D_4d_5S) \
    /* 198 */ X(LS_Ar_3d6_3H_4s_4p_1Po_3Io) X(LS_Ar_3d6_4s_4D_5p_5Po) X(LS_Ar_3d7_4F_5d_3G) \
    /* 201 */ X(LS_Ar_3d6_4s_4D_4d_3S) X(_s6D46d) X(_4F34f) \
    /* 204 */ X(_s6D45f) X(_s6D45g) X(LS_Ar_3d6_4s_4D_4d_3F) \
    /* 207 */ X(LS_Ar_3d6_3P2_4s_4p_1Po_3So) X(_s6D36d) X(_s6D35f) \
    /* 210 */ X(_4F24f) X(_s6D35g) X(LS_Ar_3d6_5D_4p2_3P_7F) \
    /* 213 */ X(_s6D26d) X(_4F14f) X(_s6D25g) \
    /* 216 */ X(_s6D16d) X(LS_Ar_3d6_3F2_4s_4p_1Po_3Fo) X(_s6D15g) \
    /* 219 */ X(LS_Ar_3d6_4s_4D_4d_3P) X(_s6D05g) X(LS_Ar_3d6_3F2_4s_4p_1Po_r3Go) \
    /* 222 */ X(LS_Ar_3d6_3H_4s_4p_1Po_t3Ho) X(_s6D16g) X(LS_Ar_3d6_3F2_4s_4p_1Po_3Do) \
    /* 225 */ X(_s6D26g) X(_s6D26h) X(_s6D36g) \
    /* 228 */ X(_s6D36h) X(_s6D46g) X(_s6D46h) \
    /* 231 */ X(_58831e) X(_58906e) X(_4p27D) \
    /* 234 */ X(_61724e) X(_62079e) X(_62192e) \
    /* 237 */ X(_62377e) X(LS_Ar_3d6_3G_4s_4p_1Po_3Ho)

// The text of a label is data and not just a display name. E_K takes energies from it (`_58831e`
// stands for 58831 cm-1, about 7.294 eV) and f_KK takes parities from it, so renaming a level can
// change both tables.
#define KORVANE_FE_I_LABEL(label) #label,

namespace korvane::element::fe_i {

// Expands the same list as levels_data::labels, so an enumerator and its string move together when
// the list is edited. The weights, the quantum numbers and the indices written out in E_K and f_KK
// do not move with them and have to be shifted by hand.
enum class STRUCTURE : int { KORVANE_FE_I_STRUCTURE(KORVANE_ENUMERATOR) };

inline double i() { return 0.0; }
inline double Z() { return 26.0; }
// In atomic mass units.
inline double M() { return 55.845; }
// Ionization energy in eV, counted from level 0. E_K takes a level's threshold as this value less
// the level's energy, so changing it shifts every energy derived from a window; the highest level,
// 238, lies only 0.087 eV below it.
inline double I() { return 7.852419912103682; }
// Number of iron atoms per hydrogen atom; on the logarithmic scale where hydrogen is 12 this is 12
// + log10(3.01995e-05) = 7.48.
inline double A_H_sun() { return 3.01995e-05; }

namespace levels_data {

// Number of levels, and so the length of each per-level list and the side of the oscillator
// strength matrix.
inline constexpr int K = 239;
// A level's string stands at its own index, which the functions below depend on when they hand the
// whole array over.
inline constexpr const char* labels[] = {KORVANE_FE_I_STRUCTURE(KORVANE_FE_I_LABEL)};
// A label added or dropped without changing K stops the build here. The check does not reach the
// lists in g_K and n_K.
static_assert(sizeof labels / sizeof *labels == K);

}  // namespace levels_data

// Energies in eV above level 0, found in two stages: anchored_windows gathers what is known of
// each level, either a value or a range, and ordered_energies then settles the levels in ascending
// order. The whole list is computed anew on each call, so a caller with repeated use should keep
// the result.
inline const Vector E_K()
{
    using namespace element::detail;
    // Turns the offsets stated in units of 1e-4 Ry into eV: 215 * u is 0.2925 eV and 234 * u is
    // 0.3184 eV.
    constexpr double u = 13.605693122994e-4;    // 1e-4 Ry in eV
    // Where the first frequency of a level's photoionization table lies against its threshold,
    // in eV of photon energy above it (negative: below) or as a ratio to it, group by group.
    constexpr auto offset = ThresholdWindow::offset, ratio = ThresholdWindow::ratio;
    // Worked through for level 14: 1.66693e15 s-1 is a photon energy of 6.8939 eV, the threshold
    // lies 2.0465 to 2.0480 eV below that, at 4.8459 to 4.8474 eV, and the level therefore at
    // 3.0051 to 3.0066 eV, between the quoted levels 12 and 15.
    constexpr ThresholdWindow singlet_4s{offset, 2.0465, 2.0480};     // about 0.150 Ry above
    // A group's window stops just short of the extremes stated for it, here 216 to 233 against 215
    // to 234. Only the levels that own the extremes, 5 and 8, are pinned to them with `at`;
    // widening the window would let another level take their place.
    constexpr ThresholdWindow triplet_4s{offset, 216 * u, 233 * u};   // 215 to 234 units of 1e-4 Ry above
    // The window is 0.13 eV wide. For level 84, whose table begins at 1.7878 eV, it allows
    // energies from 5.980 to 6.110 eV.
    constexpr ThresholdWindow septet_high{offset, -0.085, 0.045};     // 0.09 eV below (90) to 0.05 above (86)
    // A negative offset puts the threshold above the first frequency. Level 101 begins at 1.2699
    // eV and is pinned at -0.26, so its threshold is 1.5299 eV and its energy 6.3225 eV, just
    // under the quoted level 102.
    constexpr ThresholdWindow quintet_even{offset, -0.255, -0.065};   // 0.26 (101) to 0.06 eV (53) below
    // With a ratio the photon energy is divided instead of shifted: level 52 begins at 1.1558 eV,
    // and 1.1558 / 0.485 gives a threshold of 2.3831 eV and an energy of 5.4693 eV. The window is
    // loose (2.82 to 5.36 eV for level 39), so the ascending order does much of the narrowing.
    constexpr ThresholdWindow quintet_odd{ratio, 0.49, 0.99};         // 51.5 % (52) to 0.73 % (109) below
    // Level 137 shows how little room the order may leave: pinned 0.205 eV above, it comes out at
    // 6.6675 eV, between the quoted 6.6423 eV of level 132 and 6.6702 eV of level 139.
    constexpr ThresholdWindow triplet_above{offset, 0.03, 0.2};       // up to 0.205 eV above (137)
    // At its lower extreme level 116 comes out at 6.5253 eV, only 0.0075 eV under the quoted level
    // 117, so a slightly larger offset there would break the ascending order.
    constexpr ThresholdWindow triplet_below{offset, -0.436, -0.03};   // 0.441 (116) to 0.024 eV (113) below
    // This window reaches to both sides of the threshold. Its pinned ends give 6.4670 eV for level
    // 114 and 6.8312 eV for level 145, the latter under the quoted level 148.
    constexpr ThresholdWindow triplet_odd{offset, -0.525, 0.225};     // 0.53 eV below (114) to 0.23 above (145)
    // Level 149, pinned at 1.59, begins at 2.5362 eV and so has a threshold of 0.9462 eV and an
    // energy of 6.9062 eV, above the quoted level 148 as the order demands.
    constexpr ThresholdWindow singlet_odd{offset, 1.595, 2.105};      // 1.59 (149) to 2.11 eV (117) above
    // A window whose two limits coincide, which pins the level to one energy instead of leaving it
    // a range.
    constexpr auto at = [](ThresholdWindow::Kind kind, double value) { return ThresholdWindow{kind, value, value}; };
    // Three sources are joined by level index: the quoted energies, those read from labels, and
    // the windows, each given with the level's first frequency in s-1. That frequency repeats the
    // first point of the level's cross-section table, so the two must be changed together. A level
    // in none of the three, such as 7 or 26, is placed by its neighbours alone.
    return ordered_energies(anchored_windows(
        levels_data::K, I(),
        {{0, 0.0},
         {1, 0.8749302721841667},
         {2, 1.4883610369571627},
         {3, 2.142644754098075},
         {6, 2.3831131507120795},
         {10, 2.792753928293898},
         {12, 2.932766543661126},
         {15, 3.1923156701995965},
         {17, 3.2225014949488604},
         {18, 3.3248220487475892},
         {19, 3.364935957303055},
         {21, 3.5232575870077127},
         {22, 3.5843885450902695},
         {23, 3.586392689642667},
         {24, 3.5897727708285405},
         {25, 3.6446361245587275},
         {29, 4.10397633714919},
         {30, 4.180091935826804},
         {31, 4.184497042244439},
         {33, 4.307277116211801},
         {36, 4.540638533363337},
         {90, 6.225192046506987},
         {92, 6.23993160743598},
         {94, 6.25945820369184},
         {102, 6.343915857624594},
         {117, 6.5327973418625005},
         {119, 6.560062309963857},
         {131, 6.6423201609067934},
         {132, 6.642342369442176},
         {139, 6.670219044148454},
         {141, 6.745718759196801},
         {148, 6.881645086766996},
         {238, 7.76547608087337}},
        energies_named_in_labels(levels_data::labels),
        {// 3d7 4s and 3d6 4s2 singlets
         {14, 1.66693e15, singlet_4s}, {20, 1.54645e15, singlet_4s}, {32, 1.36514e15, singlet_4s},
         // 3d7 4s and 3d6 4s2 triplets; z3Go and e3P
         {4, 1.41938e15, triplet_4s}, {5, 1.39888e15, at(offset, 215 * u)},
         {8, 1.32343e15, at(offset, 234 * u)}, {9, 1.30056e15, triplet_4s},
         {11, 1.26242e15, triplet_4s}, {13, 1.24877e15, triplet_4s}, {16, 1.19622e15, triplet_4s},
         {34, 9.90228e14, at(offset, 454 * u)}, {144, 4.74138e14, at(offset, 658 * u)},
         // septets of the second block
         {40, 6.95187e14, septet_high}, {84, 4.32294e14, septet_high},
         {86, 4.19003e14, at(offset, 0.05)}, {87, 4.07971e14, septet_high},
         {95, 3.70884e14, septet_high},
         // even quintets of the second block
         {53, 5.44972e14, at(offset, -0.06)}, {67, 4.47372e14, quintet_even},
         {88, 3.37214e14, quintet_even}, {93, 3.66168e14, quintet_even}, {97, 3.6161e14, quintet_even},
         {101, 3.0707e14, at(offset, -0.26)}, {110, 3.26546e14, quintet_even},
         {122, 2.73244e14, quintet_even}, {124, 2.7472e14, quintet_even}, {127, 2.72671e14, quintet_even},
         // odd quintets
         {39, 5.95829e14, quintet_odd}, {41, 5.96586e14, quintet_odd}, {42, 5.09205e14, quintet_odd},
         {44, 4.73629e14, quintet_odd}, {45, 5.21985e14, quintet_odd}, {46, 5.19764e14, quintet_odd},
         {48, 5.25144e14, quintet_odd}, {49, 4.53791e14, quintet_odd},
         {52, 2.79476e14, at(ratio, 0.485)}, {58, 4.59966e14, quintet_odd},
         {61, 4.29301e14, quintet_odd}, {68, 4.06138e14, quintet_odd}, {71, 4.37878e14, quintet_odd},
         {74, 3.33498e14, quintet_odd}, {99, 3.58252e14, quintet_odd}, {100, 3.41225e14, quintet_odd},
         {109, 3.5348e14, at(ratio, 0.9927)}, {121, 2.61607e14, quintet_odd},
         {126, 2.61439e14, quintet_odd},
         // even triplets and odd S, P and D triplets of the second block
         {104, 3.99462e14, triplet_above}, {133, 3.34934e14, triplet_above},
         {137, 3.36088e14, at(offset, 0.205)}, {143, 3.036e14, triplet_above},
         {79, 4.5851e14, triplet_above}, {112, 3.72058e14, triplet_above}, {138, 3.21647e14, triplet_above},
         {134, 2.01857e14, triplet_below}, {59, 4.40458e14, triplet_below}, {69, 3.91805e14, triplet_below},
         {129, 2.0621e14, triplet_below}, {60, 4.08023e14, triplet_below}, {85, 3.4557e14, triplet_below},
         {116, 2.14255e14, at(offset, -0.441)}, {38, 7.11824e14, triplet_below},
         {113, 3.31032e14, at(offset, -0.024)},
         // odd F to I triplets and odd singlets of the second block
         {57, 4.83482e14, triplet_odd}, {62, 4.20554e14, triplet_odd}, {63, 3.96556e14, triplet_odd},
         {70, 4.91294e14, triplet_odd}, {103, 3.74119e14, triplet_odd},
         {114, 2.06844e14, at(offset, -0.53)}, {118, 3.34291e14, triplet_odd},
         {125, 3.36323e14, triplet_odd}, {145, 3.02539e14, at(offset, 0.23)},
         {146, 2.84267e14, triplet_odd}, {151, 2.1585e14, triplet_odd}, {156, 2.41887e14, triplet_odd},
         {91, 8.29403e14, singlet_odd}, {106, 8.16111e14, singlet_odd}, {128, 7.396e14, singlet_odd},
         {147, 6.81679e14, singlet_odd}, {149, 6.13245e14, at(offset, 1.59)}}),
        1e-3);
}

// For a pure LS term the weight is (2S+1)(2L+1): a5D at level 0 has 5 * 5 = 25 and a5F at level 1
// has 5 * 7 = 35. The column cannot be regenerated by that rule, since e5F at level 67 holds 44
// and labels such as `_s6D44f` name no term.
inline const Vector g_K()
{
    // A number's position is its level index, so one added or dropped in the middle moves every
    // later level; the ranges at the line ends help to find the place.
    return element::detail::level_vector({
        25.0, 35.0, 21.0, 15.0, 9.0, 33.0, 35.0, 21.0, 27.0, 9.0,  // 0-9
        49.0, 27.0, 21.0, 9.0, 9.0, 25.0, 33.0, 15.0, 35.0, 3.0,  // 10-19
        5.0, 11.0, 13.0, 15.0, 15.0, 9.0, 15.0, 21.0, 21.0, 25.0,  // 20-29
        35.0, 9.0, 5.0, 45.0, 27.0, 21.0, 15.0, 21.0, 15.0, 25.0,  // 30-39
        21.0, 35.0, 5.0, 9.0, 15.0, 45.0, 55.0, 35.0, 65.0, 25.0,  // 40-49
        25.0, 35.0, 5.0, 25.0, 15.0, 27.0, 45.0, 39.0, 15.0, 3.0,  // 50-59
        9.0, 25.0, 33.0, 21.0, 15.0, 5.0, 9.0, 44.0, 45.0, 3.0,  // 60-69
        27.0, 35.0, 15.0, 13.0, 55.0, 42.0, 11.0, 9.0, 10.0, 15.0,  // 70-79
        21.0, 7.0, 33.0, 27.0, 35.0, 9.0, 49.0, 21.0, 25.0, 7.0,  // 80-89
        21.0, 12.0, 35.0, 45.0, 49.0, 63.0, 33.0, 5.0, 21.0, 25.0,  // 90-99
        35.0, 35.0, 7.0, 27.0, 15.0, 11.0, 5.0, 25.0, 5.0, 15.0,  // 100-109
        30.0, 3.0, 15.0, 15.0, 33.0, 39.0, 9.0, 13.0, 21.0, 11.0,  // 110-119
        15.0, 35.0, 25.0, 35.0, 45.0, 27.0, 46.0, 55.0, 7.0, 3.0,  // 120-129
        35.0, 21.0, 25.0, 15.0, 27.0, 25.0, 15.0, 33.0, 15.0, 35.0,  // 130-139
        72.0, 9.0, 30.0, 21.0, 9.0, 33.0, 27.0, 5.0, 11.0, 7.0,  // 140-149
        25.0, 33.0, 35.0, 46.0, 35.0, 54.0, 25.0, 5.0, 140.0, 21.0,  // 150-159
        21.0, 35.0, 49.0, 35.0, 9.0, 63.0, 39.0, 25.0, 40.0, 112.0,  // 160-169
        22.0, 18.0, 15.0, 18.0, 84.0, 7.0, 18.0, 21.0, 56.0, 28.0,  // 170-179
        25.0, 35.0, 26.0, 15.0, 34.0, 35.0, 23.0, 45.0, 52.0, 40.0,  // 180-189
        32.0, 78.0, 34.0, 27.0, 162.0, 55.0, 22.0, 14.0, 82.0, 31.0,  // 190-199
        32.0, 61.0, 95.0, 261.0, 73.0, 210.0, 58.0, 50.0, 97.0, 172.0,  // 200-209
        64.0, 194.0, 74.0, 62.0, 181.0, 163.0, 76.0, 158.0, 135.0, 16.0,  // 210-219
        71.0, 200.0, 60.0, 437.0, 394.0, 1008.0, 964.0, 805.0, 243.0, 809.0,  // 220-229
        1226.0, 2160.0, 1903.0, 1416.0, 1311.0, 940.0, 1102.0, 1266.0, 441.0,  // 230-238
    });
}

// Where the label spells out a configuration, this is the shell of the outermost electron: 5 for
// the 5s term at level 47 and 7 for the 7s term at level 185. The two 3d8 terms, levels 28 and 43,
// hold 3 because they have no electron beyond the 3d shell.
inline const Vector n_K()
{
    // Indexed by position like the weights in g_K, so both lists have to be edited alike when a
    // level is inserted.
    return element::detail::level_vector({
        4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0,  // 0-19
        4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 3.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0,  // 20-39
        4.0, 4.0, 4.0, 3.0, 4.0, 4.0, 4.0, 5.0, 4.0, 4.0, 4.0, 4.0, 4.0, 5.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0,  // 40-59
        4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 5.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 5.0, 4.0, 4.0, 4.0, 4.0,  // 60-79
        4.0, 4.0, 4.0, 4.0, 5.0, 4.0, 5.0, 5.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 5.0,  // 80-99
        5.0, 4.0, 4.0, 4.0, 5.0, 4.0, 4.0, 5.0, 4.0, 5.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0,  // 100-119
        4.0, 5.0, 4.0, 4.0, 4.0, 5.0, 5.0, 4.0, 4.0, 4.0, 4.0, 5.0, 5.0, 4.0, 4.0, 4.0, 4.0, 4.0, 5.0, 6.0,  // 120-139
        4.0, 4.0, 6.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 5.0, 4.0, 6.0, 5.0, 5.0, 6.0, 4.0, 5.0, 4.0, 6.0,  // 140-159
        5.0, 6.0, 5.0, 5.0, 4.0, 5.0, 4.0, 6.0, 6.0, 4.0, 6.0, 4.0, 6.0, 5.0, 4.0, 5.0, 4.0, 4.0, 4.0, 4.0,  // 160-179
        4.0, 4.0, 5.0, 5.0, 4.0, 7.0, 4.0, 4.0, 5.0, 5.0, 5.0, 5.0, 7.0, 4.0, 4.0, 5.0, 4.0, 4.0, 4.0, 5.0,  // 180-199
        5.0, 4.0, 6.0, 4.0, 5.0, 5.0, 4.0, 4.0, 6.0, 5.0, 4.0, 5.0, 4.0, 6.0, 4.0, 5.0, 6.0, 4.0, 5.0, 4.0,  // 200-219
        5.0, 4.0, 4.0, 6.0, 6.0, 6.0, 6.0, 6.0, 6.0, 6.0, 6.0, 6.0, 6.0, 4.0, 6.0, 6.0, 6.0, 6.0, 4.0,  // 220-238
    });
}

// Two runs of assignments, each by rising row: a first run of 57 strong lines in rows 3 to 31, then
// 3019 assignments over rows 0 to 54. Two pairs of the first run recur in the second, whose value
// stands.
inline const Matrix f_KK()
{
    using namespace element::detail;
    // Rows 0 to 54; columns 10 to 238 but for z7Po and twelve even terms below 33, and for the four
    // levels in no line (211, 215, 220 and 237).
    std::vector<bool> column = level_mask(levels_data::K, {{10, 10}, {15, 15}, {18, 18}, {23, 23}, {26, 31}, {33, 210},
                                                  {212, 214}, {216, 219}, {221, 236}, {238, 238}});
    // The object holds the rules for a line: the parities of the labels, the rows 0 to 54 and the
    // 212 columns of the mask. The mask is moved into it, so `column` must not be read afterwards;
    // the loop over the columns below asks pairs.in_columns instead.
    PairDraw pairs(0xFE'01, parities(levels_data::labels), level_mask(levels_data::K, {{0, 54}}), std::move(column));

    // Quoted lines of the first run. Their order within a row matters, since the later sort keeps
    // it: row 3 stays 136, 72, 61.
    std::vector<Assignment> first = {{3, 136, 0.149}, {3, 72, 0.152},  {3, 61, 0.132},  {5, 198, 0.506},
                                     {7, 221, 0.659}, {12, 233, 0.521}, {26, 35, 0.135}, {27, 35, 0.187}};
    // Quoted lines of the second run. The pairs (26, 35) and (27, 35) stand in both runs on
    // purpose, here with the values that are to survive.
    std::vector<Assignment> second = {{0, 10, 0.0001315}, {0, 15, 0.02288},   {0, 18, 0.04545},
                                      {0, 30, 0.05852},   {0, 236, 0.005614}, {10, 186, 0.0001},
                                      {26, 35, 0.0001255}, {27, 35, 0.0002011}, {47, 86, 0.7105},
                                      {53, 100, 0.6043}};
    // The quoted pairs are reported before anything is drawn, so that the draws can avoid them.
    // Drawing first could put a modelled value on a quoted line.
    for (const Assignment& a : first)
        pairs.take(a.i, a.j);
    // The two pairs common to both runs are reported a second time here.
    for (const Assignment& a : second)
        pairs.take(a.i, a.j);
    // Gives each drawn pair a value within the stated limits and appends it to the chosen run. The
    // number of digits differs by run: three for the first, four for the second.
    auto add = [&](std::vector<Assignment>& run, const std::vector<std::pair<int, int>>& drawn, double lo,
                   double hi, int digits) {
        // Appending keeps the quoted entries at the front, and the sizes of the runs stay up to
        // date for the subtractions further down.
        for (const auto& [i, j] : drawn)
            run.push_back({i, j, pairs.value(i, j, lo, hi, digits)});
    };
    // The limits keep modelled values off the quoted extremes: 1.01e-4 lies above the 0.0001 of
    // (10, 186), and 0.49 below the 0.7105 of (47, 86). The ground row has its own ceiling, 0.058,
    // under the 0.05852 of (0, 30). Its 80 drawn lines join 5 quoted ones to make 85, and they
    // stop at column 235 because the quoted 236 is to be the last.
    constexpr double weakest = 1.01e-4, strong = 0.103, below_half = 0.49;
    // The ground row: 85 lines from column 10 to 236, the strongest of them to column 30.
    add(second, pairs.draw(80, [](int, int j) { return j < 236; }, 0, 0), weakest, 0.058, 4);
    // Every column and every row 1 to 54 holds a line of the second run.
    for (int j = 0; j < levels_data::K; ++j)
        if (pairs.in_columns(j) && !pairs.column_taken(j))
            add(second, pairs.draw_in_column(j, 1, 54), weakest, below_half, 4);
    // Looks through the second run itself rather than through the pairs already taken, because a
    // row such as 3 or 5 may have been used by the first run only.
    for (int i = 1; i <= 54; ++i)
        if (std::none_of(second.begin(), second.end(), [i](const Assignment& a) { return a.i == i; }))
            add(second, pairs.draw_in_row(i), weakest, below_half, 4);
    // The first run ends in row 31.
    const auto any = [](int, int) { return true; };
    // Drawn separately, because the free draw that follows could miss row 31.
    add(first, pairs.draw_in_row(31), strong, below_half, 3);
    // The count is what is still lacking from 57: with 8 quoted lines and one from row 31, another
    // 48.
    add(first, pairs.draw(57 - first.size(), any, 3, 31), strong, below_half, 3);
    // Has to be the last draw, as it fills up whatever the steps before have left of 3019. The
    // subtraction is unsigned and would wrap around if the run were already longer; with one line
    // per draw it holds at most 10 + 80 + 212 + 54 = 356 by now.
    add(second, pairs.draw(3019 - second.size(), any, 1, 54), weakest, below_half, 4);

    // Compares rows only, so entries of one row count as equal.
    auto by_row = [](const Assignment& a, const Assignment& b) { return a.i < b.i; };
    // Compares the column within a row as well, which gives the second run a full order.
    auto by_row_column = [](const Assignment& a, const Assignment& b) { return a.i < b.i || (a.i == b.i && a.j < b.j); };
    // Must be a stable sort: by_row cannot tell (3, 136), (3, 72) and (3, 61) apart, and std::sort
    // would be free to shuffle them.
    std::stable_sort(first.begin(), first.end(), by_row);
    std::sort(second.begin(), second.end(), by_row_column);
    // The second run has to follow the first. The later assignment is the one that stands, so (26,
    // 35) ends at 0.0001255 instead of 0.135, and (27, 35) at 0.0002011 instead of 0.187.
    first.insert(first.end(), second.begin(), second.end());
    // Despite its name, `first` holds both runs by now, 57 + 3019 = 3076 assignments.
    return oscillator_strengths(levels_data::K, first);
}

}  // namespace korvane::element::fe_i
