#pragma once
// Fe II: 89 levels (terms) of singly ionized iron.
//
// Quoted: the level labels, the constants, every statistical weight and principal quantum number, six
// level energies (levels 0, 1, 2, 42, 43 and 88) and eight oscillator strengths (the whole ground row,
// the weakest and the strongest line and the last assignment). Modelled: the other energies,
// interpolated linearly in the level index between the quoted ones, and the other oscillator
// strengths, which keep the published counts, rows, columns, extremes and the parity rule (every line
// joins an odd term with an even one).

#include <korvane/element/detail/levels.hpp>
#include <korvane/element/detail/modelled_levels.hpp>
#include <korvane/types.hpp>

#include <algorithm>
#include <vector>

// The level labels in index order.
#define KORVANE_FE_II_STRUCTURE(X) \
    /*   0 */ X(LS_Ar_3d6_5D_4s_a6D) X(LS_Ar_3d7_a4F) X(LS_Ar_3d6_5D_4s_a4D) \
    /*   3 */ X(LS_Ar_3d7_a4P) X(LS_Ar_3d7_a2G) X(LS_Ar_3d7_a2P) \
    /*   6 */ X(LS_Ar_3d7_a2H) X(LS_Ar_3d7_a2D2) X(LS_Ar_3d6_3P2_4s_b4P) \
    /*   9 */ X(LS_Ar_3d6_3H_4s_a4H) X(LS_Ar_3d6_3F2_4s_b4F) X(LS_Ar_3d5_4s2_a6S) \
    /*  12 */ X(LS_Ar_3d6_3G_4s_a4G) X(LS_Ar_3d6_3P2_4s_b2P) X(LS_Ar_3d6_3H_4s_b2H) \
    /*  15 */ X(LS_Ar_3d6_3F2_4s_a2F) X(LS_Ar_3d6_3G_4s_b2G) X(LS_Ar_3d6_3D_4s_b4D) \
    /*  18 */ X(LS_Ar_3d7_b2F) X(LS_Ar_3d6_1I_4s_a2I) X(LS_Ar_3d6_1G2_4s_c2G) \
    /*  21 */ X(LS_Ar_3d6_3D_4s_b2D) X(LS_Ar_3d6_1S2_4s_a2S) X(LS_Ar_3d6_1D2_4s_c2D) \
    /*  24 */ X(LS_Ar_3d6_5D_4p_z6Do) X(LS_Ar_3d6_5D_4p_z6Fo) X(LS_Ar_3d6_5D_4p_z6Po) \
    /*  27 */ X(LS_Ar_3d6_5D_4p_z4Fo) X(LS_Ar_3d6_5D_4p_z4Do) X(LS_Ar_3d6_1F_4s_c2F) \
    /*  30 */ X(LS_Ar_3d6_5D_4p_z4Po) X(LS_Ar_3d7_d2D1) X(LS_Ar_3d6_3P1_4s_c4P) \
    /*  33 */ X(LS_Ar_3d6_3F1_4s_c4F) X(LS_Ar_3d5_6S_4s_4p_3Po_z8Po) X(LS_Ar_3d5_4s2_b4G) \
    /*  36 */ X(LS_Ar_3d6_3P1_4s_c2P) X(LS_Ar_3d6_3F1_4s_d2F) X(LS_Ar_3d5_4s2_d4P) \
    /*  39 */ X(LS_Ar_3d6_1G1_4s_d2G) X(LS_Ar_3d6_3P2_4p_z4So) X(LS_Ar_3d5_4s2_c4D) \
    /*  42 */ X(LS_Ar_3d6_3P2_4p_y4Po) X(LS_Ar_3d6_3H_4p_z4Go) X(LS_Ar_3d6_3H_4p_z4Ho) \
    /*  45 */ X(LS_Ar_3d6_3H_4p_z4Io) X(LS_Ar_3d6_3P2_4p_z2Do) X(LS_Ar_3d5_6S_4s_4p_3Po_y6Po) \
    /*  48 */ X(LS_Ar_3d6_3F2_4p_y4Fo) X(LS_Ar_3d6_3H_4p_z2Go) X(LS_Ar_3d6_3P2_4p_y4Do) \
    /*  51 */ X(LS_Ar_3d6_3H_4p_z2Io) X(LS_Ar_3d6_3F2_4p_x4Do) X(LS_Ar_3d6_3F2_4p_y4Go) \
    /*  54 */ X(LS_Ar_3d6_3F2_4p_z2Fo) X(LS_Ar_3d6_3P2_4p_z2Po) X(LS_Ar_3d6_3F2_4p_y2Go) \
    /*  57 */ X(LS_Ar_3d6_3H_4p_z2Ho) X(LS_Ar_3d6_3G_4p_x4Go) X(LS_Ar_3d6_3P2_4p_z2So) \
    /*  60 */ X(LS_Ar_3d6_3G_4p_x4Fo) X(LS_Ar_3d6_3G_4p_y4Ho) X(LS_Ar_3d6_3F2_4p_y2Do) \
    /*  63 */ X(LS_Ar_3d6_3G_4p_y2Ho) X(LS_Ar_3d5_6S_4s_4p_3Po_x4Po) X(LS_Ar_3d6_3G_4p_y2Fo) \
    /*  66 */ X(LS_Ar_3d6_3G_4p_x2Go) X(LS_Ar_3d6_1I_4p_z2Ko) X(LS_Ar_3d6_3D_4p_w4Po) \
    /*  69 */ X(LS_Ar_3d6_1G2_4p_x2Ho) X(LS_Ar_3d6_3D_4p_w4Fo) X(LS_Ar_3d6_3D_4p_w4Do) \
    /*  72 */ X(LS_Ar_3d6_1G2_4p_x2Fo) X(LS_Ar_3d6_1G2_4p_w2Go) X(LS_Ar_3d6_3D_4p_y2Po) \
    /*  75 */ X(LS_Ar_3d5_4s2_4F) X(LS_Ar_3d6_1I_4p_w2Ho) X(LS_Ar_3d6_1I_4p_y2Io) \
    /*  78 */ X(LS_Ar_3d6_3D_4p_x2Do) X(LS_Ar_3d6_3D_4p_w2Fo) X(LS_Ar_3d6_1S2_4p_x2Po) \
    /*  81 */ X(LS_Ar_3d5_4s2_2H) X(LS_Ar_3d6_1D2_4p_v2Fo) X(LS_Ar_3d6_5D_5s_e6D) \
    /*  84 */ X(LS_Ar_3d6_3G_5s_e2G) X(LS_Ar_3d6_1D2_4p_w2Do) X(LS_Ar_3d6_1D2_4p_w2Po) \
    /*  87 */ X(LS_Ar_3d5_6S_4s_4p_1Po_x6Po) X(LS_Ar_3d6_5D_5s_e4D)

#define KORVANE_FE_II_LABEL(label) #label,

namespace korvane::element::fe_ii {

enum class STRUCTURE : int { KORVANE_FE_II_STRUCTURE(KORVANE_ENUMERATOR) };

inline double i() { return 1.0; }
inline double Z() { return 26.0; }
inline double M() { return 55.845; }
inline double I() { return 16.1350762267808; }
inline double A_H_sun() { return 3.01995e-05; }

namespace levels_data {

inline constexpr int K = 89;
inline constexpr const char* labels[] = {KORVANE_FE_II_STRUCTURE(KORVANE_FE_II_LABEL)};
static_assert(sizeof labels / sizeof *labels == K);

}  // namespace levels_data

inline const Vector E_K()
{
    using namespace element::detail;
    return ordered_energies(anchored_windows(levels_data::K, I(),
                            {{0, 0.0},
                             {1, 0.24799283037098357},
                             {2, 0.9799923600806758},
                             {42, 7.488847990953922},
                             {43, 7.488969993150158},
                             {88, 9.843762091664924}},
                            {}, {}), 1e-3);
}

inline const Vector g_K()
{
    return element::detail::level_vector({
        30.0, 28.0, 20.0, 12.0, 18.0, 6.0, 22.0, 10.0, 12.0, 44.0,  // 0-9
        28.0, 6.0, 36.0, 6.0, 22.0, 14.0, 18.0, 20.0, 14.0, 26.0,  // 10-19
        18.0, 10.0, 2.0, 10.0, 30.0, 42.0, 18.0, 28.0, 20.0, 14.0,  // 20-29
        12.0, 10.0, 12.0, 28.0, 24.0, 36.0, 6.0, 14.0, 12.0, 18.0,  // 30-39
        4.0, 20.0, 12.0, 36.0, 44.0, 52.0, 10.0, 18.0, 28.0, 18.0,  // 40-49
        20.0, 26.0, 20.0, 36.0, 14.0, 6.0, 18.0, 22.0, 36.0, 2.0,  // 50-59
        28.0, 44.0, 10.0, 22.0, 12.0, 14.0, 18.0, 30.0, 12.0, 22.0,  // 60-69
        28.0, 20.0, 14.0, 18.0, 6.0, 28.0, 22.0, 26.0, 10.0, 14.0,  // 70-79
        6.0, 22.0, 14.0, 30.0, 18.0, 10.0, 6.0, 18.0, 20.0,  // 80-88
    });
}

inline const Vector n_K()
{
    return element::detail::level_vector({
        4.0, 3.0, 4.0, 3.0, 3.0, 3.0, 3.0, 3.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 3.0, 4.0,  // 0-19
        4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 3.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0,  // 20-39
        4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0,  // 40-59
        4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0,  // 60-79
        4.0, 4.0, 4.0, 5.0, 4.0, 4.0, 4.0, 4.0, 5.0,  // 80-88
    });
}

// 645 assignments by rising row, each to its own pair: rows 0 to 83, columns from 24 up.
inline const Matrix f_KK()
{
    using namespace element::detail;
    PairDraw pairs(0xFE'02, parities(levels_data::labels),
                   level_mask(levels_data::K, {{0, 33}, {35, 39}, {41, 43}, {46, 50}, {52, 52}, {54, 54}, {56, 58},
                                      {60, 60}, {62, 64}, {66, 66}, {68, 69}, {71, 71}, {73, 73}, {76, 76}, {83, 83}}),
                   level_mask(levels_data::K, {{24, 28}, {30, 30}, {35, 35}, {38, 38}, {40, 88}}));

    // The ground row in full, then the weakest and the strongest line, and the last assignment.
    std::vector<Assignment> ground = {
        {0, 87, 0.0198}, {0, 47, 0.0635}, {0, 48, 0.0001164}, {0, 46, 0.0001445}, {0, 30, 0.0001915}};
    std::vector<Assignment> rows = {{6, 70, 0.0001011}, {11, 87, 1.885}};
    const Assignment last = {83, 87, 0.0006261};
    for (const Assignment& a : ground)
        pairs.take(a.i, a.j);
    for (const Assignment& a : rows)
        pairs.take(a.i, a.j);
    pairs.take(last.i, last.j);
    // Rows 1 to 82 only: the ground row is complete and row 83 holds the last line alone.
    for (const auto& [i, j] : complete(pairs, 645, 1, 82, [](int, int) { return true; }))
        rows.push_back({i, j, pairs.value(i, j, 1.02e-4, 0.49, 4)});

    std::sort(rows.begin(), rows.end(),
              [](const Assignment& a, const Assignment& b) { return a.i < b.i || (a.i == b.i && a.j < b.j); });
    ground.insert(ground.end(), rows.begin(), rows.end());
    ground.push_back(last);
    return oscillator_strengths(levels_data::K, ground);
}

}  // namespace korvane::element::fe_ii
