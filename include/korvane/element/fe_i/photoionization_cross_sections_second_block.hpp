#pragma once
// Fe I photoionization cross sections of the second block (78 levels; frequencies to six significant
// digits, cross sections to four). Frequencies stand on a uniform mesh of 3.289797e12 s-1 from each
// level's first frequency, rounded to six digits; stated frequencies one unit of the sixth digit off
// that rounding (the last ones of levels 93 and 131, for instance) stand as stated; the five even
// septets hold their stated number of points on that rounding, the others one unit off it (in e7P
// within its stated largest distances from the straight line between its ends). Quoted:
// every table's width, first and last pair, largest cross section with its frequency or column, and
// every other stated pair, run of equal values, resonance, dip and smallest value. Modelled: the other frequencies
// (the rounded mesh) and the other cross sections: log-linear in the column between the stated
// background values and a few modelled course points that give the stated shapes (falls, rises, bands,
// the columns above 1e-16 cm2), with a ripple of +-5 %, strictly inside the stated extremes, never
// equal to a stated neighbour, with as many equal neighbouring pairs as stated (made where neighbours
// are nearest to equal, broken where the curve is steepest); the heights of resonances stated by
// column or by count only; and the columns of smallest values, second peaks and band edges stated
// without a place (marked below).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <limits>

#include "korvane/element/detail/photoionization_table.hpp"

namespace korvane::element::fe_i::photoionization_tables {

inline constexpr double second_block_step = 3.289797e12;  // s-1

// Narrow single-column resonances, more than ten times both neighbours, recur at the same column in
// several levels; their heights are modelled.
inline detail::CrossSectionTable recurring_resonances(detail::CrossSectionTable t, int level)
{
    const auto in = [level](std::initializer_list<int> levels) {
        return std::find(levels.begin(), levels.end(), level) != levels.end();
    };
    if (in({42, 44, 58, 49}))
        t.resonance(93, 20.0);
    if (in({61, 71, 126, 46, 74, 48}))
        t.resonance(165, 20.0);
    if (in({59, 69, 60, 85, 116, 79, 112, 138}))
        t.resonance(47, 20.0);
    if (in({59, 69, 60, 85, 112, 138}))
        t.resonance(92, 20.0);
    return t;
}

// Equal neighbouring cross sections, where the curve is flat to four digits, stand in every level but
// 87 and 112 (which say so below): at most 28 times in a septet or even quintet level, at most 11 in a
// triplet or singlet level, as often as they come in an odd quintet level. Stated counts are given
// by level below.
inline constexpr int septets_and_even_quintets[] = {102, 90, 92, 139, 94, 95,  40,  87,  84,  86,
                                                    97,  110, 53, 88,  122, 67, 101, 93, 124, 127};
inline constexpr int odd_quintets[] = {42, 52, 44, 58, 109, 39, 49, 61, 99, 132,
                                       41, 71, 100, 121, 45, 68, 126, 46, 74, 48};

inline int most_equal_pairs(int level)
{
    const auto in = [level](const auto& levels) {
        return std::find(std::begin(levels), std::end(levels), level) != std::end(levels);
    };
    if (in(septets_and_even_quintets))
        return 28;
    return in(odd_quintets) ? std::numeric_limits<int>::max() : 11;
}

inline detail::CrossSectionTable second_block(int level, int columns, detail::CrossSectionPoint first,
                                             detail::CrossSectionPoint last)
{
    auto t = detail::CrossSectionTable(columns, first, {detail::unknown, detail::unknown})
                       .uniform_mesh(second_block_step)
                       .digits(6, 4)
                       .ripple(-0.05, 0.05)
                       .apart_from_stated()
                       .equal_pairs(1, most_equal_pairs(level))
                       .key(26, std::uint64_t(level));
    if (std::find(std::begin(odd_quintets), std::end(odd_quintets), level) == std::end(odd_quintets))
        t.off_every_line();
    return recurring_resonances(t, level).last(last);
}

inline void place_second_block(std::vector<BivariateTable>& sigma_vs_nu_K)
{
    using detail::place;
    using detail::unknown;
    // The 4d septets fall smoothly to a low stretch of 1.898e-18 to 3.506e-18 cm2 from 1.5e15 to 2e15 s-1
    // (e7S holds the smallest of the four, e7P the largest).
    const auto low_stretch = [](detail::CrossSectionTable t, double held = unknown) {
        const int from = t.column_of(1.5e15), to = t.column_of(2.0e15);
        t.course(from, 2.6e-18).course(t.column_of(1.95e15), 1.95e-18).within(from, to, 1.898e-18, 3.506e-18);
        return std::isnan(held) ? t : t.holds(from, to, held);
    };
    // From about 2.1e15 s-1 to the end they carry dense resonances, 11 to 18 of them 1e-16 cm2 or more.
    const auto dense = [](detail::CrossSectionTable t, int last) {
        return t.resonances(t.column_of(2.12e15), last - 3, 11, 1.05e-16, 6e-16);
    };
    // The largest value from 1.3e15 to 2e15 s-1 stands from 1.43898e15 to 1.62388e15 s-1: near the
    // middle, but at the ends of that range in the two levels whose meshes hold those frequencies
    // (149 and 151).
    const auto window_peak = [](detail::CrossSectionTable t, double nu = 1.53e15) {
        return t.resonance(t.column_of(nu), 5.0);
    };
    place(sigma_vs_nu_K, {102},  // LS_Ar_3d6_5D_4s_6D_4d_e7S
          dense(low_stretch(second_block(102, 901, {3.65919e14, 3.269e-17}, {3.32674e15, 5.118e-18})
                          .on_mesh(842, 3.286e12, 3.295e12)
                          .equal_pairs(6)
                          .points(1, {{3.69209e14, 3.23e-17}, {3.72499e14, 3.192e-17}})
                          .spike({5.50148e14, 7.148e-17})
                          .at({7.27797e14, 1.304e-17})
                          .point(118, {unknown, 1.221e-17})
                          .monotone(110, 118)
                          .largest({2.3398e15, 2.397e-15})
                          .deepest({2.4681e15, 2.917e-19})
                          // the sharpest resonance, a single point at column 875 of the mesh
                          .spikes(874, {{unknown, 8.304e-17}, {3.24449e15, 1.669e-15}, {unknown, 8.123e-17}}),
                      1.898e-18), 901));
    place(sigma_vs_nu_K, {90},  // LS_Ar_3d6_5D_4s_6D_4d_e7P
          dense(second_block(90, 899, {3.71682e14, 2.966e-17}, {3.32592e15, 1.727e-18})
              .on_mesh(850, 3.286e12, 3.295e12)
              .line_distances(1e15, 6.1e8, 2, 5.54e9, 3)
              .equal_pairs(8)
              .distinct()  // equal neighbours only in the stated runs
              .points(1, {{3.74972e14, 2.932e-17}, {3.78262e14, 2.898e-17}})
              .points(6, {{3.91421e14, 2.774e-17}, {3.94711e14, 2.745e-17}})
              .points(54, {{5.49331e14, 1.872e-17}, {5.52621e14, 1.881e-17}})
              .monotone(0, 54)
              .point(406, {1.70734e15, 2.313e-18})
              .run(439, 440, 2.051e-18)
              .run(456, 460, 1.928e-18)
              .run(468, 469, 1.902e-18)
              .run(475, 477, 1.909e-18)
              .within(343, 495, 1.898e-18, 3.506e-18)
              .holds(343, 495, 3.506e-18)
              .largest(600, {2.34556e15, 9.402e-16})
              .deepest(678, {2.60216e15, 3.654e-19}), 899));
    place(sigma_vs_nu_K, {92},  // LS_Ar_3d6_5D_4s_6D_4d_f7D
          dense(low_stretch(second_block(92, 898, {3.75342e14, 2.87e-17}, {3.32629e15, 2.524e-18})
                          .on_mesh(817, 3.286e12, 3.295e12)
                          .equal_pairs(2)
                          .points(1, {{3.78632e14, 2.838e-17}, {3.81922e14, 2.807e-17}})
                          .at({6.87873e14, 1.304e-17})
                          .point(103, {unknown, 1.221e-17})
                          .monotone(95, 103)
                          .largest({2.36238e15, 2.7e-15})
                          .deepest({2.60911e15, 2.764e-19})
                          .point(896, {3.323e15, 1.36e-18})), 898));
    place(sigma_vs_nu_K, {139},  // LS_Ar_3d6_5D_4s_6D_6s_g7D
          second_block(139, 926, {2.8361e14, 2.612e-18}, {3.32667e15, 1.355e-18})
              .on_mesh(857, 3.286e12, 3.295e12)
              .equal_pairs(6)
              .points(1, {{2.869e14, 2.447e-18}, {2.90189e14, 2.304e-18}})
              .at({4.64549e14, 4.246e-19})
              .spike({4.67838e14, 5.172e-18})
              .point(57, {unknown, 1.165e-18})
              .within(57, 490, 5.783e-20, 2.57e-18)
              .deepest({1.6719e15, 5.783e-20})
              .largest(904, {3.25759e15, 1.733e-15}));
    place(sigma_vs_nu_K, {94},  // LS_Ar_3d6_5D_4s_6D_4d_e7F
          dense(low_stretch(second_block(94, 897, {3.78443e14, 2.723e-17}, {3.3261e15, 2.072e-18})
                          .on_mesh(843, 3.286e12, 3.295e12)
                          .equal_pairs(6)
                          .points(1, {{3.81733e14, 2.693e-17}, {3.85023e14, 2.664e-17}})
                          .largest({2.36548e15, 2.738e-15})
                          .deepest({2.6155e15, 1.824e-19})), 897));
    place(sigma_vs_nu_K, {95},  // LS_Ar_3d6_5D_4s_6D_4d_e7G
          second_block(95, 899, {3.70884e14, 3.059e-17}, {3.32512e15, unknown})
              .largest({2.35792e15, 1.698e-15}));
    place(sigma_vs_nu_K, {40},  // LS_Ar_3d5_6S_4s2_4p_y7Po
          second_block(40, 801, {6.95187e14, 4.026e-19}, {3.32702e15, 3.017e-18})
              .distinct()  // equal neighbours only in the stated runs
              .points(1, {{6.98477e14, 3.984e-19}, {7.01766e14, 3.951e-19}})
              .point(6, {unknown, 3.897e-19})
              .monotone(0, 6)
              .spike(95, {1.00772e15, 4.046e-16})
              .largest(96, {1.01101e15, 1.252e-15})
              .spike(97, {1.0143e15, 2.91e-16})
              .deepest(120, {1.08996e15, 1.907e-20})
              .spike(143, {1.16563e15, 8.802e-16})
              .spike(311, {1.71831e15, 7.082e-16})
              .spike(404, {2.02426e15, 4.077e-16})
              .run(366, 367, 1.406e-17)
              .frequency(366, 1.89925e15)
              .frequency(367, 1.90254e15)
              .run(437, 438, 1.041e-17)
              .run(702, 703, 5.139e-18)
              .point(714, {3.0441e15, 5.333e-18})
              .spike(715, {3.04739e15, 4.943e-18})
              .point(716, {3.05068e15, 5.622e-18})
              .point(799, {3.32374e15, 2.998e-18}));
    place(sigma_vs_nu_K, {87},  // LS_Ar_3d6_5D_4s_6D_5p_n7Po
          second_block(87, 888, {4.07971e14, 2.603e-17}, {3.32602e15, unknown})
              .equal_pairs(0)
              .largest({1.8818e15, 1.025e-15}));
    place(sigma_vs_nu_K, {84},  // LS_Ar_3d6_5D_4s_6D_5p_n7Do
          second_block(84, 881, {4.32294e14, 2.568e-17}, {3.32732e15, unknown})
              .largest(444, {1.89296e15, 8.342e-15}));
    place(sigma_vs_nu_K, {86},  // LS_Ar_3d6_5D_4s_6D_5p_n7Fo
          second_block(86, 885, {4.19003e14, 2.625e-17}, {3.32718e15, unknown})
              .largest({1.88954e15, 2.677e-15}));
    place(sigma_vs_nu_K, {97},  // LS_Ar_3d6_5D_4s_6D_4d_e5S
          second_block(97, 902, {3.6161e14, 1.562e-17}, {3.32572e15, unknown})
              .largest({1.90782e15, 6.376e-16}));
    place(sigma_vs_nu_K, {110},  // LS_Ar_3d6_5D_4s_6D_4d_e5P
          second_block(110, 913, {3.26546e14, 1.295e-19}, {3.32684e15, unknown})
              .run(877, 886, 1.805e-18)
              .frequency(877, 3.2117e15)
              .frequency(886, 3.24131e15)
              .largest({1.60957e15, 3.266e-16}));
    place(sigma_vs_nu_K, {53},  // LS_Ar_3d6_5D_4s_6D_5s_e5D
          second_block(53, 846, {5.44972e14, 3.711e-18}, {3.32485e15, unknown})
              .equal_pairs(1)
              .largest({1.61745e15, 6.171e-16}));
    place(sigma_vs_nu_K, {88},  // LS_Ar_3d6_5D_4s_6D_4d_f5D
          second_block(88, 910, {3.37214e14, 5.293e-19}, {3.32764e15, unknown})
              .equal_pairs(1)
              .largest({1.41298e15, 4.251e-16}));
    place(sigma_vs_nu_K, {122},  // LS_Ar_3d7_4F_4d_h5D
          second_block(122, 929, {2.73244e14, 7.659e-20}, {3.32618e15, unknown})
              .largest({2.57939e15, 1.716e-16}));
    place(sigma_vs_nu_K, {67},  // LS_Ar_3d7_4F_5s_e5F
          second_block(67, 876, {4.47372e14, 2.51e-18}, {3.32594e15, unknown})
              .equal_pairs(1)
              .largest({1.86856e15, 2.628e-16}));
    place(sigma_vs_nu_K, {101},  // LS_Ar_3d6_5D_4s_6D_4d_f5F
          second_block(101, 919, {3.0707e14, 4.715e-20}, {3.3271e15, unknown})
              .equal_pairs(28)
              .largest({1.63286e15, 1.7e-16}));
    place(sigma_vs_nu_K, {93},  // LS_Ar_3d6_5D_4s_6D_4d_e5G
          second_block(93, 901, {3.66168e14, 1.659e-17}, {3.32698e15, unknown})
              .largest({1.91237e15, 4.815e-16}));
    place(sigma_vs_nu_K, {124},  // LS_Ar_3d7_4F_4d_f5G
          second_block(124, 929, {2.7472e14, 3.184e-20}, {3.32765e15, unknown})
              .largest({2.58087e15, 7.078e-17}));
    place(sigma_vs_nu_K, {127},  // LS_Ar_3d7_4F_4d_e5H
          second_block(127, 929, {2.72671e14, 6.361e-22}, {3.3256e15, unknown})
              .deepest(16, {3.25308e14, 5.598e-22})
              .largest({1.58859e15, 8.949e-17}));
    place(sigma_vs_nu_K, {42},  // LS_Ar_3d6_3P2_4s_4p_3Po_z5So
          second_block(42, 857, {5.09205e14, 2.616e-19}, {3.32527e15, unknown})
              .largest({8.64503e14, 1.617e-15}));
    place(sigma_vs_nu_K, {52},  // LS_Ar_3d7_4P_4p_y5So
          second_block(52, 927, {2.79476e14, 9.271e-19}, {3.32583e15, unknown})
              .largest({3.55141e14, 4.242e-15}));
    place(sigma_vs_nu_K, {44},  // LS_Ar_3d6_3P2_4s_4p_3Po_x5Po
          second_block(44, 868, {4.73629e14, 2.313e-18}, {3.32588e15, 1.561e-18})
              .distinct()  // equal neighbours only in the stated runs
              .points(1, {{4.76919e14, 2.25e-18}, {4.80209e14, 2.18e-18}})
              .deepest(7, {4.96658e14, 1.519e-18})
              .points(8, {{4.99948e14, 2.697e-17}, {5.03237e14, 4.511e-17}})
              .run(88, 89, 4.222e-18)
              .spike(108, {8.28927e14, 3.241e-16})
              .spike(328, {1.55268e15, 7.816e-16})
              .spike(341, {1.59545e15, 5.434e-17})
              .largest(342, {1.59874e15, 4.173e-15})
              .spike(343, {1.60203e15, 2.346e-17})
              .spike(351, {1.62835e15, 3.664e-16})
              .points(626, {{2.53304e15, 4.995e-18}, {2.53633e15, 4.943e-18}, {2.53962e15, 4.809e-18}})
              .point(866, {3.32259e15, 1.571e-18}));
    place(sigma_vs_nu_K, {58},  // LS_Ar_3d7_4P_4p_w5Po
          second_block(58, 872, {4.59966e14, 2.777e-18}, {3.32538e15, unknown})
              .largest({1.58508e15, 4.023e-15}));
    place(sigma_vs_nu_K, {109},  // LS_Ar_3d6_5D_4s_6D_5p_u5Po
          second_block(109, 905, {3.5348e14, 1.449e-17}, {3.32746e15, unknown})
              .course(92, 5e-18)  // the largest value is a single-column resonance
              .course(94, 5e-18)
              .largest({6.59432e14, 9.702e-17}));
    place(sigma_vs_nu_K, {39},  // LS_Ar_3d6_5D_4s_4p_1Po_x5Do
          second_block(39, 831, {5.95829e14, 9.806e-19}, {3.32636e15, unknown})
              .largest({6.78074e14, 6.653e-17}));
    place(sigma_vs_nu_K, {49},  // LS_Ar_3d6_3P2_4s_4p_3Po_w5Do
          second_block(49, 874, {4.53791e14, 3.121e-18}, {3.32578e15, unknown})
              .run(259, 262, 1.162e-17)
              .largest({8.12378e14, 8.262e-16}));
    // Cross sections of 1e-16 cm2 or more stand in columns 109, 110, 116 to 120, 165, 177, 199, 335, 336,
    // 342 to 351, 358 to 362 and 452 only; the course points give the unstated ones of them.
    place(sigma_vs_nu_K, {61},  // LS_Ar_3d7_4P_4p_u5Do
          second_block(61, 882, {4.29301e14, 1.711e-19}, {3.32761e15, 2.255e-18})
              .distinct()  // equal neighbours only in the stated runs
              .distinct_values(805)
              .points(1, {{4.32591e14, 1.786e-19}, {4.35881e14, 3.84e-19}})
              .course(7, 1.9e-19)
              .spike(8, {4.5562e14, 1.055e-18})
              .course(9, 1.8e-19)
              .course(13, 1.6e-19)
              .deepest(14, {4.75358e14, 1.244e-19})
              .course(15, 1.6e-19)
              .course(30, 3e-19)
              .course(92, 1.2e-18)
              .spike(93, {unknown, 1.749e-17})
              .course(94, 1.2e-18)
              .course(107, 1e-17)
              .course(108, 4e-17)
              .point(109, {7.87889e14, 1.559e-16})
              .course(110, 1.3e-16)
              .course(111, 4e-17)
              .point(115, {8.07628e14, 9.03e-17})
              .largest(116, {8.10918e14, 3.911e-15})
              .point(117, {8.14208e14, 4.185e-16})
              .point(118, {8.17497e14, 5.193e-16})
              .course(119, 3e-16)
              .course(120, 1.5e-16)
              .course(121, 2e-17)
              .course(124, 3e-18)
              .spike(130, {unknown, 4.399e-17})
              .spike(165, {unknown, 1.378e-16})
              .run(173, 174, 1.518e-18)
              .frequency(173, 9.98436e14)
              .frequency(174, 1.00173e15)
              .spike(177, {unknown, 3.547e-16})
              .spike(184, {unknown, 1.621e-17})
              .spike(192, {unknown, 1.617e-17})
              .spike(199, {1.08397e15, 8.431e-16})
              .course(200, 3e-18)
              .run(231, 234, 1.293e-17)
              .points(231, {{1.18924e15, unknown}, {1.19253e15, unknown}, {1.19582e15, unknown},
                            {1.19911e15, unknown}})
              .run(235, 236, 1.291e-17)
              .run(238, 240, 1.289e-17)
              .course(334, 4e-17)
              .course(335, 1.5e-16)
              .course(336, 1.2e-16)
              .course(337, 4e-17)
              .course(341, 5e-17)
              .course(342, 1.6e-16)
              .course(346, 2.5e-16)
              .course(351, 1.5e-16)
              .course(352, 5e-17)
              .course(357, 5e-17)
              .course(358, 1.5e-16)
              .course(361, 3e-16)
              .point(362, {1.62021e15, 4.822e-16})
              .course(363, 5e-17)
              .within(0, 108, 0.0, 9.5e-17)
              .within(111, 115, 0.0, 9.5e-17)
              .within(121, 334, 0.0, 9.5e-17)
              .within(337, 341, 0.0, 9.5e-17)
              .within(352, 357, 0.0, 9.5e-17)
              .within(363, 881, 0.0, 9.5e-17)
              .within(110, 110, 1.05e-16, 4.8e-16)
              .within(119, 120, 1.05e-16, 4.8e-16)
              .within(335, 336, 1.05e-16, 4.8e-16)
              .within(342, 351, 1.05e-16, 4.8e-16)
              .within(358, 361, 1.05e-16, 4.8e-16)
              .spike(452, {1.91629e15, 1.097e-16})
              .point(481, {2.01169e15, 1.344e-17})
              .spike(482, {2.01498e15, 1.65e-17})
              .point(483, {2.01827e15, 1.01e-17})
              .point(492, {unknown, 1e-17})
              .frequency(520, 2.14e15)
              .run(554, 555, 1.021e-17)
              .point(850, {unknown, 9.355e-18})
              .monotone(850, 881)
              .point(880, {3.32432e15, 2.276e-18}));
    place(sigma_vs_nu_K, {99},  // LS_Ar_3d6_5D_4s_6D_5p_t5Do
          second_block(99, 903, {3.58252e14, 1.479e-17}, {3.32565e15, unknown})
              .largest({7.39868e14, 2.33e-16}));
    place(sigma_vs_nu_K, {132},  // LS_Ar_3d7_4F_5p_5Do
          second_block(132, 929, {2.74772e14, 1.173e-18}, {3.3277e15, unknown})
              .largest({3.57017e14, 1.483e-16}));
    place(sigma_vs_nu_K, {41},  // LS_Ar_3d6_5D_4s_4p_1Po_x5Fo
          second_block(41, 831, {5.96586e14, 7.806e-19}, {3.32712e15, 1.672e-18})
              .points(1, {{5.99876e14, 7.57e-19}, {6.03165e14, 7.546e-19}})
              .deepest(6, {unknown, 1.732e-19})
              .point(126, {unknown, 2.009e-17})  // the bound of columns 126 to 332; its column is modelled
              .course(200, 3.5e-17)
              .course(332, 2.5e-17)
              .course(333, 5e-18)
              .within(126, 332, 2.009e-17, 9.26e-17)
              .largest(309, {1.61313e15, 9.27e-17}));
    place(sigma_vs_nu_K, {71},  // LS_Ar_3d6_3G_4s_4p_3Po_v5Fo
          second_block(71, 879, {4.37878e14, 5.837e-19}, {3.32632e15, 2.156e-18})
              .points(1, {{4.41168e14, 5.481e-19}, {4.44458e14, 4.929e-19}})
              .deepest(6, {unknown, 2.353e-19})  // its column is modelled
              .spike(115, {unknown, 7.262e-17})
              .largest(116, {8.19494e14, 1.991e-15})
              .spike(117, {unknown, 5.509e-16}));
    // 16 columns above 1e-16 cm2, all from 6.07699e14 to 1.62096e15 s-1; the columns between those two
    // and their values are modelled.
    place(sigma_vs_nu_K, {100},  // LS_Ar_3d6_5D_4s_6D_5p_u5Fo
          second_block(100, 908, {3.41225e14, 3.832e-18}, {3.32507e15, 2.785e-18})
              .points(1, {{3.44515e14, 3.873e-18}, {3.47805e14, 6.12e-18}})
              .deepest(500, {unknown, 1.465e-18})  // its column is modelled
              .within(3, 907, 1.5e-18, 1e-16)
              .above(1.93e-17, 90)  // nine values in ten between the smallest and 1.93e-17
              .spike(81, {6.07699e14, 1.21e-16})
              .spike(102, {unknown, 2.3e-16})
              .spike(123, {unknown, 1.45e-16})
              .spike(150, {unknown, 3.1e-16})
              .spike(171, {unknown, 1.12e-16})
              .spike(200, {unknown, 1.8e-16})
              .spike(222, {unknown, 2.6e-16})
              .spike(250, {unknown, 1.33e-16})
              .spike(281, {unknown, 4.05e-16})
              .spike(300, {unknown, 1.6e-16})
              .spike(322, {unknown, 2.05e-16})
              .spike(340, {unknown, 1.18e-16})
              .spike(355, {unknown, 3.4e-16})
              .largest(370, {1.55845e15, 4.741e-16})
              .spike(380, {unknown, 1.4e-16})
              .spike(389, {1.62096e15, 1.27e-16}));
    place(sigma_vs_nu_K, {121},  // LS_Ar_3d7_4F_5p_5Fo
          second_block(121, 933, {2.61607e14, 4.185e-18}, {3.3277e15, 1.971e-18})
              .points(1, {{2.64897e14, 3.983e-18}, {2.68187e14, 6.307e-18}})
              .deepest(600, {unknown, 7.663e-19})  // its column is modelled
              .largest(378, {1.50515e15, 1.399e-16})
              .at({3.30467e15, 8.388e-19})
              .at({3.32441e15, 2.597e-18})
              .monotone(925, 931));
    place(sigma_vs_nu_K, {45},  // LS_Ar_3d6_3H_4s_4p_3Po_y5Go
          second_block(45, 853, {5.21985e14, 1.207e-19}, {3.32489e15, 1.756e-18})
              .point(1, {5.25275e14, 8.87e-20})
              .deepest(2, {5.28565e14, 2.133e-20})
              .spike(164, {unknown, 5.707e-18})
              .largest(165, {1.0648e15, 1.098e-15})
              .spike(166, {unknown, 4.793e-19})
              .course(306, 5e-17)
              .course(307, 1.2e-16)
              .frequency(307, 1.53195e15)
              .course(313, 5e-16)
              .course(320, 1.2e-16)
              .frequency(320, 1.57472e15)
              .course(321, 5e-17)
              .within(307, 320, 1.05e-16, 1.09e-15)
              .within(321, 852, 0.0, 9.5e-17)
              .within(0, 306, 0.0, 9.5e-17));
    place(sigma_vs_nu_K, {68},  // LS_Ar_3d6_3G_4s_4p_3Po_w5Go
          second_block(68, 889, {4.06138e14, 2.757e-20}, {3.32748e15, 2.001e-18})
              .points(1, {{4.09428e14, 3.201e-20}, {4.12718e14, 5.725e-20}})
              .deepest(5, {unknown, 7.117e-22})  // its column is modelled
              .spike(164, {unknown, 2.016e-18})
              .largest(165, {9.48955e14, 1.007e-14})
              .spike(166, {unknown, 8.741e-19})
              .spike(330, {unknown, 7.091e-16})  // the next largest value; its column is modelled
              .within(0, 888, 0.0, 7.0e-16));
    place(sigma_vs_nu_K, {126},  // LS_Ar_3d7_4F_5p_5Go
          second_block(126, 933, {2.61439e14, 2.892e-19}, {3.32753e15, 4.196e-19})
              .points(1, {{2.64729e14, 6.174e-20}, {2.68019e14, 1.314e-18}})
              .deepest(7, {unknown, 1.218e-20})  // its column is modelled
              .spike(11, {unknown, 5.267e-18})     // the largest of the first 19; its column is modelled
              .course(4, 2e-19)
              .course(6, 3e-18)
              .course(9, 8e-20)
              .course(13, 2e-18)
              .course(16, 1e-19)
              .course(18, 9e-19)
              .within(3, 18, 1.3e-20, 5.2e-18)
              .point(19, {unknown, 1.665e-17})
              .largest(386, {1.5313e15, 1.349e-16}));
    place(sigma_vs_nu_K, {46},  // LS_Ar_3d6_3H_4s_4p_3Po_z5Ho
          second_block(46, 854, {5.19764e14, 3.716e-22}, {3.32596e15, 2.124e-18})
              .points(1, {{5.23054e14, 2.943e-22}, {5.26344e14, 1.925e-22}})
              .deepest(3, {unknown, 1.267e-22})  // its column is modelled
              .spike(326, {unknown, 6.084e-17})
              .largest(327, {1.59553e15, 2.591e-15})
              .spike(328, {unknown, 7.907e-17})
              .frequency(739, 2.95092e15)
              .course(739, 3.5e-18)
              .monotone(739, 853));
    place(sigma_vs_nu_K, {74},  // LS_Ar_3d6_3G_4s_4p_3Po_y5Ho
          second_block(74, 911, {3.33498e14, 1.547e-22}, {3.32721e15, 2.119e-17})
              .point(1, {3.36788e14, 1.403e-22})
              .deepest(2, {3.40078e14, 1.243e-22})
              .largest(141, {7.9736e14, 4.612e-15})
              .spike({1.56059e15, 2.908e-15})
              .at({2.84361e15, 4.494e-18})
              .points(764, {{unknown, 4.45e-18}, {unknown, 4.407e-18}, {unknown, 4.366e-18}})
              .at({3.31734e15, 1.568e-17})
              .monotone(907, 910));
    place(sigma_vs_nu_K, {48},  // LS_Ar_3d6_3H_4s_4p_3Po_z5Io
          second_block(48, 852, {5.25144e14, 1.75e-24}, {3.32476e15, 1.983e-18})
              .points(1, {{5.28434e14, 1.811e-24}, {5.31723e14, 2.179e-24}})
              .spike(10, {unknown, 2.103e-23})  // the largest of the first 19; its column is modelled
              .deepest(17, {5.8107e14, 8.981e-26})
              .course(18, 1e-23)
              .within(3, 18, 9e-26, 2.1e-23)
              .point(19, {5.8765e14, 3.421e-19})
              .largest(327, {1.60091e15, 2.646e-15})
              .course(715, 4e-18)
              .monotone(715, 851));
    place(sigma_vs_nu_K, {104},  // LS_Ar_3d6_5D_4s_4D_5s_e3D
          second_block(104, 891, {3.99462e14, 6.66e-19}, {3.32738e15, 1.557e-18})
              .equal_pairs(1)
              .points(1, {{4.02752e14, 7.264e-19}, {4.06042e14, 9.356e-19}})
              .deepest(40, {unknown, 2.625e-19})  // its column is modelled
              .spike({1.4193e15, 8.17e-16})
              .largest(324, {1.46536e15, 1.558e-15})
              .spike({1.49168e15, 7.066e-16}));
    place(sigma_vs_nu_K, {133},  // LS_Ar_3d7_4F_4d_f3D
          second_block(133, 910, {3.34934e14, 1.216e-17}, {3.32536e15, 1.948e-19})
              .equal_pairs(1)
              .points(1, {{3.38224e14, 1.17e-17}, {3.41513e14, 1.121e-17}})
              .frequency(230, 1.09159e15)
              .frequency(299, 1.31858e15)
              .course(230, 3e-19)
              .course(299, 3e-19)
              .within(230, 299, 1.287e-19, 4.949e-19)
              .spike(240, {unknown, 4.949e-19})    // the band's upper bound; its column is modelled
              .deepest(260, {unknown, 1.287e-19})  // its column is modelled
              .largest(382, {1.59164e15, 1.169e-16}));
    place(sigma_vs_nu_K, {143},  // LS_Ar_3d7_4F_4d_f3F
          second_block(143, 920, {3.036e14, 2.807e-18}, {3.32692e15, 7.839e-19})
              .points(1, {{3.06889e14, 2.756e-18}, {3.10179e14, 2.729e-18}})
              .deepest(500, {unknown, 8.698e-20})  // its column is modelled
              .spike(73, {unknown, 1.583e-19})
              .largest(74, {5.47044e14, 4.969e-17})
              .spike(75, {unknown, 1.582e-19}));
    place(sigma_vs_nu_K, {134},  // LS_Ar_3d7_4F_4d_e3G
          second_block(134, 951, {2.01857e14, 6.295e-17}, {3.32716e15, 7.463e-19})
              .points(1, {{2.05147e14, 5.892e-17}, {2.08437e14, 5.435e-17}})
              .at({2.28176e14, 3.223e-17})
              .monotone(0, 8)
              .run(538, 541, 1.256e-17)
              .deepest(800, {unknown, 4.298e-19})  // its column is modelled
              .largest(412, {1.55725e15, 9.491e-17}));
    place(sigma_vs_nu_K, {137},  // LS_Ar_3d7_4F_4d_e3H
          second_block(137, 910, {3.36088e14, 1.261e-17}, {3.32651e15, unknown})
              .largest({1.58621e15, 1.672e-16}));
    place(sigma_vs_nu_K, {59},  // LS_Ar_3d6_3P2_4s_4p_3Po_z3So
          second_block(59, 878, {4.40458e14, 1.55e-17}, {3.32561e15, unknown})
              .largest({4.93095e14, 1.465e-15}));
    place(sigma_vs_nu_K, {69},  // LS_Ar_3d7_4P_4p_y3So
          second_block(69, 893, {3.91805e14, 2.737e-19}, {3.3263e15, unknown})
              .equal_pairs(11)
              .largest(130, {8.19479e14, 4.137e-15})
              .run(277, 280, 1.049e-17)
              .run(283, 286, 1.043e-17)
              .at({3.29999e15, 4.494e-18})
              .points(885, {{unknown, 4.45e-18}, {unknown, 4.407e-18}, {unknown, 4.366e-18}}));
    place(sigma_vs_nu_K, {129},  // LS_Ar_3d7_2P_4p_x3So
          second_block(129, 949, {2.0621e14, 9.038e-18}, {3.32494e15, unknown})
              .deepest(12, {2.45688e14, 1.207e-20})
              .largest({1.55832e15, 3.963e-16}));
    place(sigma_vs_nu_K, {60},  // LS_Ar_3d6_3P2_4s_4p_3Po_y3Po
          second_block(60, 888, {4.08023e14, 2.379e-18}, {3.32607e15, unknown})
              .largest({8.35697e14, 6.54e-16}));
    place(sigma_vs_nu_K, {85},  // LS_Ar_3d7_2P_4p_w3Po
          second_block(85, 907, {3.4557e14, 1.28e-18}, {3.32613e15, unknown})
              .largest({7.73243e14, 8.488e-16}));
    place(sigma_vs_nu_K, {116},  // LS_Ar_3d7_2D2_4p_v3Po
          second_block(116, 947, {2.14255e14, 1.494e-18}, {3.3264e15, unknown})
              .spike(37, {unknown, 5.184e-18})
              .largest(38, {3.39267e14, 4.141e-15})
              .spike(39, {unknown, 2.6e-19}));
    const BivariateTable y3Do = second_block(38, 796, {7.11824e14, 7.276e-18}, {3.32721e15, unknown})
                                    .equal_pairs(1)
                                    .largest({1.16253e15, 2.14e-16})
                                    .build();
    sigma_vs_nu_K[38] = y3Do;  // LS_Ar_3d7_4F_4p_y3Do
    // From its column 77 on, v3Do stands on the frequencies of y3Do, 38 of them one unit higher.
    place(sigma_vs_nu_K, {79},  // LS_Ar_3d6_3F2_4s_4p_3Po_v3Do
          second_block(79, 873, {4.5851e14, 5.98e-19}, {3.32721e15, unknown})
              .on_earlier(y3Do, 77, 38)
              .largest({7.54592e14, 1.654e-15}));
    place(sigma_vs_nu_K, {112},  // LS_Ar_3d7_2P_4p_u3Do
          second_block(112, 899, {3.72058e14, 1.514e-18}, {3.3263e15, unknown})
              .equal_pairs(0)
              .largest({5.79315e14, 6.202e-16}));
    place(sigma_vs_nu_K, {113},  // LS_Ar_3d7_2D2_4p_t3Do
          second_block(113, 911, {3.31032e14, 2.266e-17}, {3.32475e15, unknown})
              .largest({3.60641e14, 1.239e-16}));
    place(sigma_vs_nu_K, {138},  // LS_Ar_3d7_4F_5p_3Do
          second_block(138, 914, {3.21647e14, 3.454e-18}, {3.32523e15, 3.818e-18})
              .largest({6.17729e14, 8.96e-16}));
    place(sigma_vs_nu_K, {63},  // LS_Ar_3d6_3F2_4s_4p_3Po_x3Fo
          second_block(63, 891, {3.96556e14, 1.778e-18}, {3.32448e15, unknown})
              .largest({7.18956e14, 7.807e-16}));
    place(sigma_vs_nu_K, {118},  // LS_Ar_3d7_4F_5p_3Fo
          second_block(118, 910, {3.34291e14, 2.487e-17}, {3.32472e15, unknown})
              .largest({6.56691e14, 5.561e-17}));
    place(sigma_vs_nu_K, {131},  // LS_Ar_3d7_4F_5p_3F
          second_block(131, 930, {2.68904e14, 3.554e-20}, {3.32512e15, unknown})
              .largest({8.2159e14, 7.374e-16}));
    place(sigma_vs_nu_K, {156},  // LS_Ar_3d6_1G2_4s_4p_3Po_u3Fo
          second_block(156, 939, {2.41887e14, 7.904e-18}, {3.32772e15, unknown})
              .largest({3.73479e14, 9.75e-16}));
    place(sigma_vs_nu_K, {70},  // LS_Ar_3d6_3F2_4s_4p_3Po_x3Go
          second_block(70, 863, {4.91294e14, 4.315e-20}, {3.3271e15, unknown})
              .largest({6.59074e14, 7.307e-16}));
    place(sigma_vs_nu_K, {103},  // LS_Ar_3d7_2H_4p_u3Go
          window_peak(second_block(103, 898, {3.74119e14, 1.819e-18}, {3.32507e15, 5.92e-18})
              .points(1, {{3.77409e14, 1.781e-18}, {3.80698e14, 1.756e-18}})
              .deepest({7.35996e14, 2.737e-19})
              .largest({8.28111e14, 4.119e-15})));
    place(sigma_vs_nu_K, {125},  // LS_Ar_3d7_4F_5p_3Go
          window_peak(second_block(125, 910, {3.36323e14, 2.443e-17}, {3.32675e15, unknown})
              .points(1, {{3.39613e14, 2.368e-17}, {3.42903e14, 2.315e-17}})
              .deepest(909, {3.32675e15, 6.985e-19})
              .largest({7.90315e14, 1.953e-16})));
    place(sigma_vs_nu_K, {146},  // LS_Ar_3d6_1G2_4s_4p_3Po_s3Go
          window_peak(second_block(146, 926, {2.84267e14, 9.266e-20}, {3.32733e15, 4.766e-18})
              .points(1, {{2.87557e14, 9.148e-20}, {2.90847e14, 9.096e-20}})
              .largest({4.52047e14, 4.699e-16})
              .deepest({4.55336e14, 4.426e-20})));
    place(sigma_vs_nu_K, {62},  // LS_Ar_3d6_3H_4s_4p_3Po_z3Ho
          second_block(62, 884, {4.20554e14, 1.015e-20}, {3.32544e15, 3.833e-18})
              .points(1, {{4.23844e14, 1.101e-20}, {4.27134e14, 1.162e-20}})
              .deepest({7.23216e14, 1.46e-21})
              .largest({1.52264e15, 3.864e-16}));
    place(sigma_vs_nu_K, {145},  // LS_Ar_3d6_1G2_4s_4p_3Po_v3Ho
          window_peak(second_block(145, 920, {3.02539e14, 1.445e-20}, {3.32586e15, 4.189e-18})
              .points(1, {{3.05828e14, 1.428e-20}, {3.09118e14, 1.419e-20}})
              .deepest({3.48596e14, 1.311e-20})
              .largest({8.51935e14, 3.059e-15})));
    place(sigma_vs_nu_K, {151},  // LS_Ar_3d6_1I_4s_4p_3Po_u3Ho
          window_peak(second_block(151, 946, {2.1585e14, 2.039e-19}, {3.32471e15, 4.934e-18})
              .points(1, {{2.1914e14, 1.759e-19}, {2.22429e14, 1.569e-19}})
              .deepest({2.88225e14, 3.472e-20})
              .largest({7.65246e14, 7.078e-16}), 1.62388e15));
    place(sigma_vs_nu_K, {114},  // LS_Ar_3d7_2H_4p_w3Ho
          second_block(114, 949, {2.06844e14, 1.119e-17}, {3.32557e15, 2.099e-18})
              .points(1, {{2.10134e14, 9.248e-18}, {2.13424e14, 7.894e-18}})
              .deepest({2.7922e14, 6.64e-21})
              .largest({1.55566e15, 4.081e-16}));
    place(sigma_vs_nu_K, {57},  // LS_Ar_3d6_3H_4s_4p_3Po_z3Io
          window_peak(second_block(57, 865, {4.83482e14, 3.891e-20}, {3.32587e15, 6.67e-18})
              .points(1, {{4.86772e14, 4.052e-20}, {4.90062e14, 4.193e-20}})
              .deepest({8.61809e14, 8.179e-21})
              .largest({9.86821e14, 2.522e-15})));
    place(sigma_vs_nu_K, {106},  // LS_Ar_3d7_2P_4p_y1Do
          window_peak(second_block(106, 764, {8.16111e14, 3.572e-19}, {3.32623e15, 7.781e-18})
              .point(1, {8.19401e14, 3.459e-19})
              .deepest(2, {8.22691e14, 2.034e-19})
              .point(3, {8.25981e14, 2.041e-18})
              .largest({9.9047e14, 7.962e-16})));
    place(sigma_vs_nu_K, {147},  // LS_Ar_3d7_2D2_4p_w1Do
          window_peak(second_block(147, 805, {6.81679e14, 4.273e-19}, {3.32668e15, 9.56e-18})
              .points(1, {{6.84969e14, 4.416e-19}, {6.88259e14, 4.559e-19}})
              .points(4, {{unknown, 3.819e-19}, {unknown, 3.828e-18}})
              .largest({7.47475e14, 9.277e-16})
              .deepest({8.00112e14, 1.167e-19})));
    place(sigma_vs_nu_K, {128},  // LS_Ar_3d7_2D2_4p_x1Fo
          window_peak(second_block(128, 787, {7.396e14, 8.058e-19}, {3.32538e15, 7.825e-18})
              .points(1, {{7.4289e14, 8.79e-19}, {7.46179e14, 7.551e-19}})
              .deepest({7.49469e14, 5.361e-19})
              .largest({8.77771e14, 2.815e-15})));
    place(sigma_vs_nu_K, {149},  // LS_Ar_3d6_3G_4s_4p_3Po_1Fo
          window_peak(second_block(149, 826, {6.13245e14, 9.614e-19}, {3.32733e15, 2.21e-18})
              .points(1, {{6.16535e14, 8.901e-19}, {6.19825e14, 7.827e-19}})
              .deepest({7.41547e14, 2.294e-19})
              .largest({7.51417e14, 2.452e-16}), 1.43898e15));
    place(sigma_vs_nu_K, {91},  // LS_Ar_3d6_3F2_4s_4p_3Po_x1Go
          second_block(91, 760, {8.29403e14, 9.494e-18}, {3.32636e15, 1.077e-17})
              .points(1, {{8.32693e14, 2.641e-17}, {8.35983e14, 3.522e-18}, {unknown, 2.386e-17},
                          {unknown, 1.889e-17}, {unknown, 6.601e-17}})
              .deepest({9.11648e14, 2.757e-19})
              .largest({1.50052e15, 4.583e-16}));
    place(sigma_vs_nu_K, {141},  // LS_Ar_3d6_3G_4s_4p_3Po_w1Go
          window_peak(second_block(141, 795, {7.14545e14, 3.446e-19}, {3.32664e15, 5.486e-18})
              .points(1, {{7.17835e14, 3.162e-19}, {7.21125e14, 4.975e-19}})
              .largest(15, {7.63892e14, 1.084e-15})
              .deepest(89, {1.00734e15, 3.119e-19})
              .point(793, {3.32335e15, 5.537e-18})));
    place(sigma_vs_nu_K, {119},  // LS_Ar_3d6_3G_4s_4p_3Po_y1Ho
          second_block(119, 789, {7.3373e14, 4.15e-17}, {3.32609e15, 4.2e-18})
              .largest(227, {1.48051e15, 3.681e-16}));
    place(sigma_vs_nu_K, {148},  // LS_Ar_3d7_2H_4p_1Ho
          second_block(148, 815, {6.48512e14, 3.305e-18}, {3.32641e15, 5.131e-18})
              .largest(125, {1.05974e15, 2.38e-15}));
    place(sigma_vs_nu_K, {117},  // LS_Ar_3d7_2H_4p_1Io
          second_block(117, 760, {8.28921e14, 1.667e-17}, {3.32588e15, 8.034e-18})
              .largest(226, {1.57242e15, 3.561e-16}));
}

}  // namespace korvane::element::fe_i::photoionization_tables
