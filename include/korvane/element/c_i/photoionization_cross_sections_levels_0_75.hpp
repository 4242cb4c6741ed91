#pragma once
// C I photoionization cross sections of levels 0-75, from Okumbo+2015 and TOPbase, highest frequency
// first. Quoted: every table's width, first and last pairs and shared levels; the geometric heads of
// levels 10-42 (their lengths, and for level 38 the columns one unit above the rounded law); the
// largest cross section and its frequency in levels 10-75; the repeated and stepped columns of the
// ground term and the out-of-order last column of level 5; and the stated pairs (levels 10, 26,
// 38-45, 47), with the frequencies of their stated steps and the columns of their equal neighbours.
// Modelled: every other value. Frequencies run log-linearly in the column between stated ones; the
// heads of levels 43-75 hold 72 to 78 columns; the sparse threshold stretch lies on the data set's
// common mesh (levels 38-75) or steps evenly down from 1.4 times the lowest frequency (10-37); cross
// sections follow the head's inverse cube, then a floor between the stated course values lowered
// by a hashed ripple; the heights that are only bounded (peaks of level 38's series, values of at
// least 1e-16 in levels 38, 39 and 42, the neighbours of level 42's dips) are chosen inside their bounds;
// level 39 holds the partners of level 42's stated frequencies (8.33e12 s-1 above them), level 38 its
// narrowest step at its series of peaks.

#include "korvane/element/detail/photoionization_table.hpp"

namespace korvane::element::c_i::photoionization_tables {

namespace levels_0_75 {

using element::detail::CrossSectionPoint;
using element::detail::CrossSectionTable;
using element::detail::unknown;

// A table of these levels: the floor between the head and the sparse stretch is lowered by a hashed
// ripple of up to 10 %, and neighbouring modelled cross sections differ.
inline CrossSectionTable row(int N, CrossSectionPoint first, CrossSectionPoint last)
{
    return CrossSectionTable(N, first, last).ripple(-0.1, 0.0).distinct();
}

// Levels 10-37: head, one step out of it, the source grid with its largest peak, an even sparse end.
inline CrossSectionTable low(int N, int head, CrossSectionPoint first, CrossSectionPoint last, CrossSectionPoint peak,
                          double seam = 1.05)
{
    return row(N, first, last)
        .head(head)
        .seam(seam)
        .sparse(8, 1.4 * last.nu, 0.5, false)
        .near({peak})
        .ties(1);
}

// Levels 43-75: head, the dense middle down to 1e15 s-1 with its largest peak, the threshold mesh.
inline CrossSectionTable high(int N, int head, CrossSectionPoint first, CrossSectionPoint last, CrossSectionPoint peak)
{
    return row(N, first, last).head(head).sparse(11, 1e15, 0.2, true).near({peak});
}

}  // namespace levels_0_75

inline void place_levels_0_75(std::vector<BivariateTable>& sigma_vs_nu_K)
{
    using element::detail::place;
    using namespace levels_0_75;

    // 2s2 2p2 and 2s 2p3 5So: the ground term steps over the K edge.
    place(sigma_vs_nu_K, {0, 1, 2},  // LS_He_2s2_2p2_3P0-2
          row(555, {3.28978e17, 1.73e-20}, {2.76836e15, 1.78e-17})
              .point(12, {7.29768e16, 9.3e-19})
              .repeat(13)
              .points(21, {{7.23073e16, 3.33e-19}, {7.23073e16, 1.45e-19}}));
    place(sigma_vs_nu_K, {3},  // LS_He_2s2_2p2_1D2
          row(523, {4.0911e16, 3.93e-20}, {2.44577e15, 1.24e-17}));
    place(sigma_vs_nu_K, {4},  // LS_He_2s2_2p2_1S0
          row(540, {3.69093e16, 4.92e-20}, {2.07578e15, 1.44e-17}));
    place(sigma_vs_nu_K, {5},  // LS_He_2s_2p3_5So2: its last column is the first of level 148
          row(129, {3.26718e16, 7.89e-20}, {2.44693e16, 6.47e-23})
              .point(127, {3.02514e15, 1.95e-17})
              .within(1, 126, 7.89e-20, 1.95e-17));  // its first and its largest value are its extremes
    place(sigma_vs_nu_K, {6, 7, 8},  // LS_He_2s2_2p_3s_3Po0-2
          row(1210, {3.02605e16, 3.57e-20}, {9.58855e14, 4.85e-19}));
    place(sigma_vs_nu_K, {9},  // LS_He_2s2_2p_3s_1Po1
          row(1118, {2.96704e16, 4.43e-20}, {9.06588e14, 1.81e-18}));

    // 2s 2p3 3Do, 3p, 3d and 4s.
    place(sigma_vs_nu_K, {10},  // LS_He_2s_2p3_3Do
          row(721, {2.97399e16, 7.91e-20}, {8.4725e14, 1.35e-18})
              .head(78)
              .points(1, {{2.9151e16, 8.4e-20}, {2.85738e16, 8.92e-20}, {2.8008e16, 9.47e-20}})
              .points(76, {{6.50448e15, 7.56e-18}, {6.37568e15, 8.03e-18}, {6.02008e15, 8.38e-18},
                           {6.01816e15, 8.49e-18}, {6.01766e15, 8.59e-18}, {6.01749e15, 8.43e-18}})
              .sparse(4, 1.07686e15, 1.0, false)
              .points(717, {{1.07686e15, 1.93e-18}, {1.02898e15, 1.7e-18}, {9.50679e14, 1.5e-18}})
              .near({{2.92314e15, 9.88e-16}})
              .ties(1));
    place(sigma_vs_nu_K, {11},  // LS_He_2s2_2p_3p_1P1
          low(1041, 76, {3.0037e16, 4.1e-20}, {6.95104e14, 5.01e-18}, {4.52106e15, 4.16e-16}));
    place(sigma_vs_nu_K, {12, 13, 14},  // LS_He_2s2_2p_3p_3D1-3
          low(1248, 77, {2.83266e16, 3.69e-20}, {6.83252e14, 2.49e-18}, {3.36366e15, 1.31e-15}));
    place(sigma_vs_nu_K, {15},  // LS_He_2s2_2p_3p_3S1
          low(1002, 74, {2.78955e16, 4.41e-20}, {6.47129e14, 2.15e-18}, {3.35532e15, 9.47e-16}));
    place(sigma_vs_nu_K, {16, 17, 18},  // LS_He_2s2_2p_3p_3P0-2
          low(1238, 69, {2.88761e16, 3.92e-20}, {6.06549e14, 3.31e-18}, {3.30326e15, 6.64e-16}));
    place(sigma_vs_nu_K, {19},  // LS_He_2s2_2p_3p_1D2
          low(1103, 74, {2.82803e16, 3.32e-20}, {5.60637e14, 5.05e-18}, {2.21249e15, 2.53e-16}));
    place(sigma_vs_nu_K, {20},  // LS_He_2s2_2p_3p_1S0
          low(980, 77, {2.7596e16, 2.81e-20}, {5.07148e14, 5.99e-18}, {2.24042e15, 2.82e-16}));
    place(sigma_vs_nu_K, {21},  // LS_He_2s_2p3_3Po
          low(902, 78, {2.80594e16, 6.98e-20}, {4.86973e14, 6.72e-18}, {2.39966e15, 1.67e-16}));
    place(sigma_vs_nu_K, {22},  // LS_He_2s2_2p_3d_1Do2
          low(1031, 78, {2.68491e16, 6.86e-21}, {4.03369e14, 2.91e-17}, {3.39073e15, 1.67e-15}));
    place(sigma_vs_nu_K, {23, 24, 25},  // LS_He_2s2_2p_4s_3Po0-2
          low(1192, 78, {2.67698e16, 3.31e-21}, {3.86366e14, 3.88e-18}, {3.37915e15, 1.54e-15}));
    place(sigma_vs_nu_K, {26, 27, 28},  // LS_He_2s2_2p_3d_3Fo2-4
          row(1009, {2.60156e16, 1.01e-21}, {3.84222e14, 2.49e-17})
              .head(78)
              .seam(1.0059)
              .sparse(8, 1.4 * 3.84222e14, 0.5, false)
              .spikes(665, {{3.40253e15, 3.99e-17}, {3.39763e15, 7.69e-17}, {3.39263e15, 2.8e-16},
                            {3.38753e15, 3.95e-16}, {3.38232e15, 2.27e-16}, {3.37701e15, 5.97e-16},
                            {3.37158e15, 4.58e-16}, {3.36604e15, 1.33e-16}, {3.36039e15, 5.63e-17}})
              .ties(1));
    place(sigma_vs_nu_K, {29, 30, 31},  // LS_He_2s2_2p_3d_3Do1-3
          low(1064, 78, {2.59971e16, 1.48e-21}, {3.80261e14, 2.14e-17}, {3.37836e15, 6.29e-16}, 1.0059));
    place(sigma_vs_nu_K, {32},  // LS_He_2s2_2p_4s_1Po1
          low(1138, 78, {2.74861e16, 4.45e-21}, {3.80374e14, 6.45e-18}, {2.96003e15, 1.06e-15}));
    place(sigma_vs_nu_K, {33},  // LS_He_2s2_2p_3d_1Fo3
          low(1108, 78, {2.59633e16, 2.57e-21}, {3.73012e14, 2.13e-17}, {3.38642e15, 7.06e-16}, 1.0059));
    place(sigma_vs_nu_K, {34},  // LS_He_2s2_2p_3d_1Po1
          low(1215, 78, {2.59265e16, 1.11e-21}, {3.65135e14, 1.62e-17}, {2.27647e15, 1.52e-15}, 1.0059));
    place(sigma_vs_nu_K, {35, 36, 37},  // LS_He_2s2_2p_3d_3Po2-0
          low(1136, 78, {2.73563e16, 9.42e-21}, {3.5256e14, 1.07e-17}, {3.35587e15, 7.52e-16}));

    // 4p.
    place(sigma_vs_nu_K, {38},  // LS_He_2s2_2p_4p_1P1
          row(1189, {2.79257e16, 4.25e-21}, {3.15078e14, 7.51e-18})
              .head(78, {30, 37, 53, 54, 56, 57, 59, 67, 71, 72, 73, 74, 76, 77})
              .point(1, {2.73727e16, 4.51e-21})
              .points(77, {{5.98675e15, 4.31e-19}, {5.66765e15, 4.51e-19}})
              .sparse(30, 1.17672e15, 1.0, true)
              .points(1158, {{1.74113e15, 5.91e-19}, {1.17672e15, 6.49e-19}})
              .point(1187, {3.4518e14, 6.42e-18})
              .spikes(926, {{2.97805e15, 1.86e-16}, {2.97437e15, 4.06e-16}, {2.97063e15, 9.11e-17}})
              .near({{5.24675e15, 1.16e-18}, {5.23771e15, 1.16e-18}})
              .near({{4.87947e15, 1.07e-18}, {4.87927e15, 1.07e-18}})
              .near({{4.24963e15, 6.13e-19}, {4.24959e15, 2.63e-19}})
              .near({{4.24679e15, 1.9e-17}})
              .near({{4.12473e15, 4.28e-17}})
              .near({{4.02125e15, 1.2e-17}})
              .near({{3.79449e15, unknown}, {3.79446e15, 3.04e-18}})  // the narrowest step, 3e10 s-1
              .near({{3.73572e15, 4.03e-18}})
              .near({{3.42055e15, 1.3e-16}, {3.40372e15, 2.33e-16}, {3.39655e15, 1.1e-16}})
              .near({{3.09144e15, 4.45e-18}, {3.08963e15, 4.45e-18}})
              .near({{2.30342e15, 1.4e-16}, {2.3e15, 2.47e-16}}));
    place(sigma_vs_nu_K, {39, 40, 41},  // LS_He_2s2_2p_4p_3D1-3
          row(1271, {2.66115e16, 4.48e-21}, {3.08123e14, 5.17e-18})
              .head(77)
              .points(1, {{2.60845e16, 4.75e-21}, {2.5568e16, 5.05e-21}, {2.50617e16, 5.36e-21}, {2.45655e16, 5.69e-21}})
              .points(76, {{5.82024e15, 4.28e-19}, {5.6607e15, 4.49e-19}, {5.46825e15, 4.55e-19}})
              .cross_section(79, 4.3e-19)  // below the top of the rising head
              .sparse(11, 9.34873e14, 1.0, true)
              .cross_section(1259, 1.09e-18)
              .points(1260, {{9.34873e14, 1.09e-18}, {7.19035e14, 1.22e-18}})
              .frequency(1262, 7.19035e14 / 1.22)  // the sparse steps of 22 % and 13 %
              .frequency(1263, 7.19035e14 / 1.22 / 1.13)
              .frequency(1264, 4.73549e14)
              .frequency(1265, 4.48353e14)
              .points(1266, {{4.22267e14, 2.07e-18}, {3.95247e14, 2.41e-18}, {3.67249e14, 2.93e-18}, {3.38225e14, 3.77e-18}})
              .spikes(562, {{3.78083e15, 3.8e-17}})
              .spikes(859, {{3.38591e15, 8.15e-16}, {3.38216e15, 3.14e-16}, {3.37835e15, 2.93e-15}, {3.37446e15, 1.27e-16}})
              .spikes(983, {{unknown, 1.6e-16}, {2.9711e15, 4.47e-16}, {unknown, 1.3e-16}})
              .spikes(1169, {{2.27875e15, 5.33e-17}})
              .near({{1.76761e15, unknown}, {1.52208e15, unknown}})
              // Partners of stated frequencies of level 42, whose grid runs 8.33e12 s-1 below this one.
              .near({{4.88293e15, unknown}, {4.88289e15, unknown}})  // the narrowest step, 4e10 s-1
              .near({{3.80834e15, unknown}})
              .near({{2.80913e15, unknown}})
              .near({{2.29304e15, unknown}})
              .near({{1.89611e15, unknown}})
              .near({{1.50959e15, unknown}})
              .near({{1.49673e15, unknown}})
              .equal_next(392)
              .equal_next(446)
              .equal_next(883)
              .equal_next(895)
              .equal_next(927)
              .equal_next(1132)
              .equal_next(1149));
    place(sigma_vs_nu_K, {42},  // LS_He_2s2_2p_4p_3S1
          row(1140, {2.55314e16, 5.89e-21}, {2.99793e14, 5.29e-18})
              .head(75)
              .points(1, {{2.50258e16, 6.26e-21}, {2.45303e16, 6.64e-21}, {2.40446e16, 7.05e-21}, {2.35685e16, 7.49e-21}})
              .points(74, {{5.81191e15, 5e-19}, {5.49282e15, 6.08e-19}})
              .cross_section(76, 5.7e-19)  // below the top of the rising head
              .sparse(11, 6.19748e14, 1.0, true)
              .point(1129, {6.19748e14, 7.04e-19})
              .frequency(1133, 4.65219e14)
              .frequency(1134, 4.40024e14)
              .points(1135, {{4.13937e14, 1.44e-18}, {3.86918e14, 1.85e-18}, {3.58919e14, 2.49e-18}, {3.29895e14, 3.54e-18}})
              .spikes(420, {{3.80001e15, 2.52e-17}})
              .cross_section(543, 3.98e-19)
              .equal_next(543)
              .spikes(655, {{unknown, 2.2e-16}, {3.37758e15, 3.24e-15}, {unknown, 1.4e-16}})
              .spikes(789, {{2.96277e15, 3.89e-16}, {unknown, 1.5e-16}})
              .spikes(816, {{2.8008e15, 3.48e-17}})
              .spikes(995, {{unknown, 1.2e-16}, {2.28471e15, 1.61e-16}})
              .spikes(1044, {{unknown, 2.76e-19}, {1.50126e15, 5.45e-21}, {unknown, 6.07e-19}})
              .spikes(1054, {{unknown, 2.85e-19}, {1.4884e15, 1.81e-21}, {unknown, 6.1e-19}})
              .near({{4.8746e15, unknown}, {4.87456e15, unknown}})
              .near({{1.88778e15, unknown}, {1.51375e15, unknown}}));
    place(sigma_vs_nu_K, {43, 44, 45},  // LS_He_2s2_2p_4p_3P0-2
          high(1289, 78, {2.53016e16, 6.03e-21}, {2.92991e14, 4.81e-18}, {3.36322e15, 1.56e-15})
              .points(1, {{2.48006e16, 6.41e-21}, {2.43096e16, 6.8e-21}, {2.38282e16, 7.22e-21}, {2.33564e16, 7.67e-21}})
              .points(1284, {{4.07135e14, 2.47e-18}, {3.80116e14, 2.72e-18}, {3.52117e14, 3.1e-18}, {3.23093e14, 3.73e-18}}));
    place(sigma_vs_nu_K, {46},  // LS_He_2s2_2p_4p_1D2
          high(1163, 78, {2.75435e16, 6.04e-21}, {2.79174e14, 5.19e-18}, {2.25708e15, 5.44e-16}));
    place(sigma_vs_nu_K, {47},  // LS_He_2s2_2p_4p_1S0: its own threshold end
          row(1054, {2.64064e16, 6.92e-21}, {2.46984e14, 4.78e-18})
              .head(78)
              .sparse(7, 1e15, 1.0, false)
              .points(1049, {{7.37662e14, 2.55e-18}, {6.02585e14, 3.18e-18}, {3.50413e14, 4.78e-18}, {2.9339e14, 4.95e-18}})
              .cross_section(1047, 2.2e-18)
              .near({{3.36876e15, 4.41e-16}}));

    // 4d, 5s, 5p and 5d.
    place(sigma_vs_nu_K, {48},  // LS_He_2s2_2p_4d_1Do2
          high(1195, 78, {2.6015e16, 3.81e-21}, {2.2456e14, 4.64e-17}, {3.38705e15, 8.42e-16}));
    place(sigma_vs_nu_K, {49},  // LS_He_2s2_2p_5s_3Po0 (its J = 1 and 2 levels hold no data)
          high(1257, 78, {2.59657e16, 8.9e-22}, {2.1398e14, 5.35e-18}, {2.27356e15, 4.05e-15}));
    place(sigma_vs_nu_K, {52, 53, 54},  // LS_He_2s2_2p_4d_3Fo3, 3Fo2, 3Fo4
          high(1044, 78, {2.52271e16, 4.74e-22}, {2.15185e14, 4.36e-17}, {3.37993e15, 1.36e-15}));
    place(sigma_vs_nu_K, {55, 56, 57},  // LS_He_2s2_2p_4d_3Do1-3
          high(1201, 78, {2.5213e16, 5.2e-22}, {2.12157e14, 4.06e-17}, {2.27174e15, 1.05e-15}));
    place(sigma_vs_nu_K, {58},  // LS_He_2s2_2p_5s_1Po1
          high(1285, 78, {2.59538e16, 1.44e-21}, {2.11431e14, 1.74e-17}, {3.38699e15, 1.77e-15}));
    place(sigma_vs_nu_K, {60},  // LS_He_2s2_2p_4d_1Fo3
          high(1111, 78, {2.51987e16, 1.2e-21}, {2.09101e14, 4.03e-17}, {3.38466e15, 1.21e-15}));
    place(sigma_vs_nu_K, {62},  // LS_He_2s2_2p_4d_1Po1
          high(1252, 78, {2.51815e16, 6.2e-22}, {2.05422e14, 2.62e-17}, {3.38098e15, 2.44e-15}));
    place(sigma_vs_nu_K, {64, 65, 66},  // LS_He_2s2_2p_4d_3Po2-0
          high(1265, 78, {2.59198e16, 1.45e-21}, {2.04152e14, 3.02e-17}, {3.37549e15, 1.98e-15})
              .near({{3.68423e15, unknown}, {3.6842e15, unknown}}));
    place(sigma_vs_nu_K, {67},  // LS_He_2s2_2p_5p_1P1
          high(1271, 78, {2.65609e16, 1.53e-21}, {1.82035e14, 1.21e-17}, {3.39213e15, 5.64e-16}));
    place(sigma_vs_nu_K, {68, 69, 71},  // LS_He_2s2_2p_5p_3D1-3
          high(1291, 78, {2.60216e16, 1.6e-21}, {1.79123e14, 9.84e-18}, {3.38102e15, 7.55e-15}));
    place(sigma_vs_nu_K, {70},  // LS_He_2s2_2p_5p_3S1: the longest step out of the head
          high(1221, 72, {2.74914e16, 2.11e-21}, {1.75654e14, 1.05e-17}, {3.3809e15, 5.78e-15}));
    place(sigma_vs_nu_K, {72},  // LS_He_2s2_2p_5p_3P
          high(1331, 77, {2.47628e16, 2.31e-21}, {1.72763e14, 8.43e-18}, {3.37466e15, 4.06e-15}));
    place(sigma_vs_nu_K, {73},  // LS_He_2s2_2p_5p_1D2
          high(1181, 78, {2.70481e16, 2.35e-21}, {1.66404e14, 6.52e-18}, {2.26742e15, 1.66e-15}));
    place(sigma_vs_nu_K, {74},  // LS_He_2s2_2p_5p_1S0
          high(1103, 78, {2.61321e16, 2.94e-21}, {1.59188e14, 4.25e-18}, {3.37694e15, 9.45e-16}));
    place(sigma_vs_nu_K, {75},  // LS_He_2s2_2p_5d_1Do2
          high(1252, 78, {2.56309e16, 2.25e-21}, {1.42218e14, 5.84e-17}, {3.38602e15, 3.22e-15}));
}

}  // namespace korvane::element::c_i::photoionization_tables
