#pragma once
// Fe I photoionization cross sections of the second block (78 levels; frequencies to six significant
// digits, cross sections to four). Frequencies stand on a uniform mesh of 3.289797e12 s-1 (1e-3 Ry less
// 1.4e-5 of itself) from each level's first frequency, rounded to six digits. Quoted: every table's
// width, first pair, last frequency and largest cross section with its frequency, and the other pairs
// given for a few levels. Modelled: the other frequencies (the rounded mesh) and the other cross
// sections (log-linear in the column between the stated ones, the largest a single-column spike, with a
// ripple of +-5 %, kept below the largest). Each level is one statement, to be refined by its own data.

#include "korvane/element/detail/photoionization_lattice.hpp"

namespace korvane::element::fe_i::photoionization_tables {

using detail::unstated;

inline constexpr double second_block_unit = 3.289797e12;  // s-1

inline detail::LatticeTable second_block(int level, int columns, detail::CrossSectionPoint first,
                                         detail::CrossSectionPoint last)
{
    return detail::LatticeTable(columns, first, last, second_block_unit, 1)
        .key(26, std::uint64_t(level))
        .digits(6, 4)
        .equal_neighbours(true);
}

// Columns `from` to `to`.
inline std::vector<int> run(int from, int to)
{
    std::vector<int> columns;
    for (int c = from; c <= to; ++c)
        columns.push_back(c);
    return columns;
}

inline void place_second_block(std::vector<BivariateTable>& sigma_vs_nu_K)
{
    using detail::place;
    place(sigma_vs_nu_K, 102,  // LS_Ar_3d6_5D_4s_6D_4d_e7S
          second_block(102, 901, {3.65919e14, 3.269e-17}, {3.32674e15, 5.118e-18})
              .point(1, {3.69209e14, 3.23e-17})
              .largest({2.3398e15, 2.397e-15}));
    place(sigma_vs_nu_K, 90,  // LS_Ar_3d6_5D_4s_6D_4d_e7P
          second_block(90, 899, {3.71682e14, 2.966e-17}, {3.32592e15, unstated()})
              .largest({2.34556e15, 9.402e-16}));
    place(sigma_vs_nu_K, 92,  // LS_Ar_3d6_5D_4s_6D_4d_f7D
          second_block(92, 898, {3.75342e14, 2.87e-17}, {3.32629e15, unstated()})
              .largest({2.36238e15, 2.7e-15}));
    place(sigma_vs_nu_K, 139,  // LS_Ar_3d6_5D_4s_6D_6s_g7D
          second_block(139, 926, {2.8361e14, 2.612e-18}, {3.32667e15, unstated()})
              .largest(904, {3.25759e15, 1.733e-15}));
    place(sigma_vs_nu_K, 94,  // LS_Ar_3d6_5D_4s_6D_4d_e7F
          second_block(94, 897, {3.78443e14, 2.723e-17}, {3.3261e15, unstated()})
              .largest({2.36548e15, 2.738e-15}));
    place(sigma_vs_nu_K, 95,  // LS_Ar_3d6_5D_4s_6D_4d_e7G
          second_block(95, 899, {3.70884e14, 3.059e-17}, {3.32512e15, unstated()})
              .largest({2.35792e15, 1.698e-15}));
    place(sigma_vs_nu_K, 40,  // LS_Ar_3d5_6S_4s2_4p_y7Po
          second_block(40, 801, {6.95187e14, 4.026e-19}, {3.32702e15, unstated()})
              .largest({1.01101e15, 1.252e-15}));
    place(sigma_vs_nu_K, 87,  // LS_Ar_3d6_5D_4s_6D_5p_n7Po
          second_block(87, 888, {4.07971e14, 2.603e-17}, {3.32602e15, unstated()})
              .equal_neighbours(false)
              .largest({1.8818e15, 1.025e-15}));
    place(sigma_vs_nu_K, 84,  // LS_Ar_3d6_5D_4s_6D_5p_n7Do
          second_block(84, 881, {4.32294e14, 2.568e-17}, {3.32732e15, unstated()})
              .largest(444, {1.89296e15, 8.342e-15}));
    place(sigma_vs_nu_K, 86,  // LS_Ar_3d6_5D_4s_6D_5p_n7Fo
          second_block(86, 885, {4.19003e14, 2.625e-17}, {3.32718e15, unstated()})
              .largest({1.88954e15, 2.677e-15}));
    place(sigma_vs_nu_K, 97,  // LS_Ar_3d6_5D_4s_6D_4d_e5S
          second_block(97, 902, {3.6161e14, 1.562e-17}, {3.32572e15, unstated()})
              .largest({1.90782e15, 6.376e-16}));
    place(sigma_vs_nu_K, 110,  // LS_Ar_3d6_5D_4s_6D_4d_e5P
          second_block(110, 913, {3.26546e14, 1.295e-19}, {3.32684e15, unstated()})
              .frequency(877, 3.2117e15)
              .frequency(886, 3.24131e15)
              .sigma(run(877, 886), 1.805e-18)
              .largest({1.60957e15, 3.266e-16}));
    place(sigma_vs_nu_K, 53,  // LS_Ar_3d6_5D_4s_6D_5s_e5D
          second_block(53, 846, {5.44972e14, 3.711e-18}, {3.32485e15, unstated()})
              .largest({1.61745e15, 6.171e-16}));
    place(sigma_vs_nu_K, 88,  // LS_Ar_3d6_5D_4s_6D_4d_f5D
          second_block(88, 910, {3.37214e14, 5.293e-19}, {3.32764e15, unstated()})
              .largest({1.41298e15, 4.251e-16}));
    place(sigma_vs_nu_K, 122,  // LS_Ar_3d7_4F_4d_h5D
          second_block(122, 929, {2.73244e14, 7.659e-20}, {3.32618e15, unstated()})
              .largest({2.57939e15, 1.716e-16}));
    place(sigma_vs_nu_K, 67,  // LS_Ar_3d7_4F_5s_e5F
          second_block(67, 876, {4.47372e14, 2.51e-18}, {3.32594e15, unstated()})
              .largest({1.86856e15, 2.628e-16}));
    place(sigma_vs_nu_K, 101,  // LS_Ar_3d6_5D_4s_6D_4d_f5F
          second_block(101, 919, {3.0707e14, 4.715e-20}, {3.3271e15, unstated()})
              .largest({1.63286e15, 1.7e-16}));
    place(sigma_vs_nu_K, 93,  // LS_Ar_3d6_5D_4s_6D_4d_e5G
          second_block(93, 901, {3.66168e14, 1.659e-17}, {3.32698e15, unstated()})
              .largest({1.91237e15, 4.815e-16}));
    place(sigma_vs_nu_K, 124,  // LS_Ar_3d7_4F_4d_f5G
          second_block(124, 929, {2.7472e14, 3.184e-20}, {3.32765e15, unstated()})
              .largest({2.58087e15, 7.078e-17}));
    place(sigma_vs_nu_K, 127,  // LS_Ar_3d7_4F_4d_e5H
          second_block(127, 929, {2.72671e14, 6.361e-22}, {3.3256e15, unstated()})
              .smallest(16, {3.25308e14, 5.598e-22})
              .largest({1.58859e15, 8.949e-17}));
    place(sigma_vs_nu_K, 42,  // LS_Ar_3d6_3P2_4s_4p_3Po_z5So
          second_block(42, 857, {5.09205e14, 2.616e-19}, {3.32527e15, unstated()})
              .largest({8.64503e14, 1.617e-15}));
    place(sigma_vs_nu_K, 52,  // LS_Ar_3d7_4P_4p_y5So
          second_block(52, 927, {2.79476e14, 9.271e-19}, {3.32583e15, unstated()})
              .largest({3.55141e14, 4.242e-15}));
    place(sigma_vs_nu_K, 44,  // LS_Ar_3d6_3P2_4s_4p_3Po_x5Po
          second_block(44, 868, {4.73629e14, 2.313e-18}, {3.32588e15, unstated()})
              .largest({1.59874e15, 4.173e-15}));
    place(sigma_vs_nu_K, 58,  // LS_Ar_3d7_4P_4p_w5Po
          second_block(58, 872, {4.59966e14, 2.777e-18}, {3.32538e15, unstated()})
              .largest({1.58508e15, 4.023e-15}));
    place(sigma_vs_nu_K, 109,  // LS_Ar_3d6_5D_4s_6D_5p_u5Po
          second_block(109, 905, {3.5348e14, 1.449e-17}, {3.32746e15, unstated()})
              .largest({6.59432e14, 9.702e-17}));
    place(sigma_vs_nu_K, 39,  // LS_Ar_3d6_5D_4s_4p_1Po_x5Do
          second_block(39, 831, {5.95829e14, 9.806e-19}, {3.32636e15, unstated()})
              .largest({6.78074e14, 6.653e-17}));
    place(sigma_vs_nu_K, 49,  // LS_Ar_3d6_3P2_4s_4p_3Po_w5Do
          second_block(49, 874, {4.53791e14, 3.121e-18}, {3.32578e15, unstated()})
              .sigma(run(259, 262), 1.162e-17)
              .largest({8.12378e14, 8.262e-16}));
    place(sigma_vs_nu_K, 61,  // LS_Ar_3d7_4P_4p_u5Do
          second_block(61, 882, {4.29301e14, 1.711e-19}, {3.32761e15, unstated()})
              .largest({8.10918e14, 3.911e-15}));
    place(sigma_vs_nu_K, 99,  // LS_Ar_3d6_5D_4s_6D_5p_t5Do
          second_block(99, 903, {3.58252e14, 1.479e-17}, {3.32565e15, unstated()})
              .largest({7.39868e14, 2.33e-16}));
    place(sigma_vs_nu_K, 132,  // LS_Ar_3d7_4F_5p_5Do
          second_block(132, 929, {2.74772e14, 1.173e-18}, {3.3277e15, unstated()})
              .largest({3.57017e14, 1.483e-16}));
    place(sigma_vs_nu_K, 41,  // LS_Ar_3d6_5D_4s_4p_1Po_x5Fo
          second_block(41, 831, {5.96586e14, 7.806e-19}, {3.32712e15, unstated()})
              .largest({1.61313e15, 9.27e-17}));
    place(sigma_vs_nu_K, 71,  // LS_Ar_3d6_3G_4s_4p_3Po_v5Fo
          second_block(71, 879, {4.37878e14, 5.837e-19}, {3.32632e15, unstated()})
              .largest({8.19494e14, 1.991e-15}));
    place(sigma_vs_nu_K, 100,  // LS_Ar_3d6_5D_4s_6D_5p_u5Fo
          second_block(100, 908, {3.41225e14, 3.832e-18}, {3.32507e15, unstated()})
              .largest({1.55845e15, 4.741e-16}));
    place(sigma_vs_nu_K, 121,  // LS_Ar_3d7_4F_5p_5Fo
          second_block(121, 933, {2.61607e14, 4.185e-18}, {3.3277e15, unstated()})
              .largest({1.50515e15, 1.399e-16}));
    place(sigma_vs_nu_K, 45,  // LS_Ar_3d6_3H_4s_4p_3Po_y5Go
          second_block(45, 853, {5.21985e14, 1.207e-19}, {3.32489e15, unstated()})
              .largest({1.0648e15, 1.098e-15}));
    place(sigma_vs_nu_K, 68,  // LS_Ar_3d6_3G_4s_4p_3Po_w5Go
          second_block(68, 889, {4.06138e14, 2.757e-20}, {3.32748e15, unstated()})
              .sigma(164, 2.016e-18)
              .largest(165, {9.48955e14, 1.007e-14})
              .sigma(166, 8.741e-19));
    place(sigma_vs_nu_K, 126,  // LS_Ar_3d7_4F_5p_5Go
          second_block(126, 933, {2.61439e14, 2.892e-19}, {3.32753e15, unstated()})
              .largest({1.5313e15, 1.349e-16}));
    place(sigma_vs_nu_K, 46,  // LS_Ar_3d6_3H_4s_4p_3Po_z5Ho
          second_block(46, 854, {5.19764e14, 3.716e-22}, {3.32596e15, unstated()})
              .largest({1.59553e15, 2.591e-15}));
    place(sigma_vs_nu_K, 74,  // LS_Ar_3d6_3G_4s_4p_3Po_y5Ho
          second_block(74, 911, {3.33498e14, 1.547e-22}, {3.32721e15, unstated()})
              .largest({7.9736e14, 4.612e-15}));
    place(sigma_vs_nu_K, 48,  // LS_Ar_3d6_3H_4s_4p_3Po_z5Io
          second_block(48, 852, {5.25144e14, 1.75e-24}, {3.32476e15, unstated()})
              .smallest(17, {5.8107e14, 8.981e-26})
              .largest({1.60091e15, 2.646e-15}));
    place(sigma_vs_nu_K, 104,  // LS_Ar_3d6_5D_4s_4D_5s_e3D
          second_block(104, 891, {3.99462e14, 6.66e-19}, {3.32738e15, 1.557e-18})
              .point(1, {4.02752e14, 7.264e-19})
              .largest({1.46536e15, 1.558e-15}));
    place(sigma_vs_nu_K, 133,  // LS_Ar_3d7_4F_4d_f3D
          second_block(133, 910, {3.34934e14, 1.216e-17}, {3.32536e15, unstated()})
              .largest({1.59164e15, 1.169e-16}));
    place(sigma_vs_nu_K, 143,  // LS_Ar_3d7_4F_4d_f3F
          second_block(143, 920, {3.036e14, 2.807e-18}, {3.32692e15, unstated()})
              .largest({5.47044e14, 4.969e-17}));
    place(sigma_vs_nu_K, 134,  // LS_Ar_3d7_4F_4d_e3G
          second_block(134, 951, {2.01857e14, 6.295e-17}, {3.32716e15, 7.463e-19})
              .largest({1.55725e15, 9.491e-17}));
    place(sigma_vs_nu_K, 137,  // LS_Ar_3d7_4F_4d_e3H
          second_block(137, 910, {3.36088e14, 1.261e-17}, {3.32651e15, unstated()})
              .largest({1.58621e15, 1.672e-16}));
    place(sigma_vs_nu_K, 59,  // LS_Ar_3d6_3P2_4s_4p_3Po_z3So
          second_block(59, 878, {4.40458e14, 1.55e-17}, {3.32561e15, unstated()})
              .largest({4.93095e14, 1.465e-15}));
    place(sigma_vs_nu_K, 69,  // LS_Ar_3d7_4P_4p_y3So
          second_block(69, 893, {3.91805e14, 2.737e-19}, {3.3263e15, unstated()})
              .largest(130, {8.19479e14, 4.137e-15}));
    place(sigma_vs_nu_K, 129,  // LS_Ar_3d7_2P_4p_x3So
          second_block(129, 949, {2.0621e14, 9.038e-18}, {3.32494e15, unstated()})
              .smallest(12, {2.45688e14, 1.207e-20})
              .largest({1.55832e15, 3.963e-16}));
    place(sigma_vs_nu_K, 60,  // LS_Ar_3d6_3P2_4s_4p_3Po_y3Po
          second_block(60, 888, {4.08023e14, 2.379e-18}, {3.32607e15, unstated()})
              .largest({8.35697e14, 6.54e-16}));
    place(sigma_vs_nu_K, 85,  // LS_Ar_3d7_2P_4p_w3Po
          second_block(85, 907, {3.4557e14, 1.28e-18}, {3.32613e15, unstated()})
              .largest({7.73243e14, 8.488e-16}));
    place(sigma_vs_nu_K, 116,  // LS_Ar_3d7_2D2_4p_v3Po
          second_block(116, 947, {2.14255e14, 1.494e-18}, {3.3264e15, unstated()})
              .sigma(37, 5.184e-18)
              .largest(38, {3.39267e14, 4.141e-15})
              .sigma(39, 2.6e-19));
    place(sigma_vs_nu_K, 38,  // LS_Ar_3d7_4F_4p_y3Do
          second_block(38, 796, {7.11824e14, 7.276e-18}, {3.32721e15, unstated()})
              .largest({1.16253e15, 2.14e-16}));
    place(sigma_vs_nu_K, 79,  // LS_Ar_3d6_3F2_4s_4p_3Po_v3Do
          second_block(79, 873, {4.5851e14, 5.98e-19}, {3.32721e15, unstated()})
              .largest({7.54592e14, 1.654e-15}));
    place(sigma_vs_nu_K, 112,  // LS_Ar_3d7_2P_4p_u3Do
          second_block(112, 899, {3.72058e14, 1.514e-18}, {3.3263e15, unstated()})
              .equal_neighbours(false)
              .largest({5.79315e14, 6.202e-16}));
    place(sigma_vs_nu_K, 113,  // LS_Ar_3d7_2D2_4p_t3Do
          second_block(113, 911, {3.31032e14, 2.266e-17}, {3.32475e15, unstated()})
              .largest({3.60641e14, 1.239e-16}));
    place(sigma_vs_nu_K, 138,  // LS_Ar_3d7_4F_5p_3Do
          second_block(138, 914, {3.21647e14, 3.454e-18}, {3.32523e15, 3.818e-18})
              .largest({6.17729e14, 8.96e-16}));
    place(sigma_vs_nu_K, 63,  // LS_Ar_3d6_3F2_4s_4p_3Po_x3Fo
          second_block(63, 891, {3.96556e14, 1.778e-18}, {3.32448e15, unstated()})
              .largest({7.18956e14, 7.807e-16}));
    place(sigma_vs_nu_K, 118,  // LS_Ar_3d7_4F_5p_3Fo
          second_block(118, 910, {3.34291e14, 2.487e-17}, {3.32472e15, unstated()})
              .largest({6.56691e14, 5.561e-17}));
    place(sigma_vs_nu_K, 131,  // LS_Ar_3d7_4F_5p_3F
          second_block(131, 930, {2.68904e14, 3.554e-20}, {3.32512e15, unstated()})
              .largest({8.2159e14, 7.374e-16}));
    place(sigma_vs_nu_K, 156,  // LS_Ar_3d6_1G2_4s_4p_3Po_u3Fo
          second_block(156, 939, {2.41887e14, 7.904e-18}, {3.32772e15, unstated()})
              .largest({3.73479e14, 9.75e-16}));
    place(sigma_vs_nu_K, 70,  // LS_Ar_3d6_3F2_4s_4p_3Po_x3Go
          second_block(70, 863, {4.91294e14, 4.315e-20}, {3.3271e15, unstated()})
              .largest({6.59074e14, 7.307e-16}));
    place(sigma_vs_nu_K, 103,  // LS_Ar_3d7_2H_4p_u3Go
          second_block(103, 898, {3.74119e14, 1.819e-18}, {3.32507e15, unstated()})
              .largest({8.28111e14, 4.119e-15}));
    place(sigma_vs_nu_K, 125,  // LS_Ar_3d7_4F_5p_3Go
          second_block(125, 910, {3.36323e14, 2.443e-17}, {3.32675e15, unstated()})
              .largest({7.90315e14, 1.953e-16}));
    place(sigma_vs_nu_K, 146,  // LS_Ar_3d6_1G2_4s_4p_3Po_s3Go
          second_block(146, 926, {2.84267e14, 9.266e-20}, {3.32733e15, unstated()})
              .largest({4.52047e14, 4.699e-16}));
    place(sigma_vs_nu_K, 62,  // LS_Ar_3d6_3H_4s_4p_3Po_z3Ho
          second_block(62, 884, {4.20554e14, 1.015e-20}, {3.32544e15, unstated()})
              .smallest(20, {unstated(), 1.46e-21})  // its column is modelled
              .largest({1.52264e15, 3.864e-16}));
    place(sigma_vs_nu_K, 145,  // LS_Ar_3d6_1G2_4s_4p_3Po_v3Ho
          second_block(145, 920, {3.02539e14, 1.445e-20}, {3.32586e15, unstated()})
              .largest({8.51935e14, 3.059e-15}));
    place(sigma_vs_nu_K, 151,  // LS_Ar_3d6_1I_4s_4p_3Po_u3Ho
          second_block(151, 946, {2.1585e14, 2.039e-19}, {3.32471e15, unstated()})
              .largest({7.65246e14, 7.078e-16}));
    place(sigma_vs_nu_K, 114,  // LS_Ar_3d7_2H_4p_w3Ho
          second_block(114, 949, {2.06844e14, 1.119e-17}, {3.32557e15, unstated()})
              .largest({1.55566e15, 4.081e-16}));
    place(sigma_vs_nu_K, 57,  // LS_Ar_3d6_3H_4s_4p_3Po_z3Io
          second_block(57, 865, {4.83482e14, 3.891e-20}, {3.32587e15, unstated()})
              .largest({9.86821e14, 2.522e-15}));
    place(sigma_vs_nu_K, 106,  // LS_Ar_3d7_2P_4p_y1Do
          second_block(106, 764, {8.16111e14, 3.572e-19}, {3.32623e15, unstated()})
              .largest({9.9047e14, 7.962e-16}));
    place(sigma_vs_nu_K, 147,  // LS_Ar_3d7_2D2_4p_w1Do
          second_block(147, 805, {6.81679e14, 4.273e-19}, {3.32668e15, unstated()})
              .largest({7.47475e14, 9.277e-16}));
    place(sigma_vs_nu_K, 128,  // LS_Ar_3d7_2D2_4p_x1Fo
          second_block(128, 787, {7.396e14, 8.058e-19}, {3.32538e15, unstated()})
              .largest({8.77771e14, 2.815e-15}));
    place(sigma_vs_nu_K, 149,  // LS_Ar_3d6_3G_4s_4p_3Po_1Fo
          second_block(149, 826, {6.13245e14, 9.614e-19}, {3.32733e15, unstated()})
              .largest({7.51417e14, 2.452e-16}));
    place(sigma_vs_nu_K, 91,  // LS_Ar_3d6_3F2_4s_4p_3Po_x1Go
          second_block(91, 760, {8.29403e14, 9.494e-18}, {3.32636e15, unstated()})
              .largest({1.50052e15, 4.583e-16}));
    place(sigma_vs_nu_K, 141,  // LS_Ar_3d6_3G_4s_4p_3Po_w1Go
          second_block(141, 795, {7.14545e14, 3.446e-19}, {3.32664e15, unstated()})
              .largest({7.63892e14, 1.084e-15}));
    place(sigma_vs_nu_K, 119,  // LS_Ar_3d6_3G_4s_4p_3Po_y1Ho
          second_block(119, 789, {7.3373e14, 4.15e-17}, {3.32609e15, unstated()})
              .largest({1.48051e15, 3.681e-16}));
    place(sigma_vs_nu_K, 148,  // LS_Ar_3d7_2H_4p_1Ho
          second_block(148, 815, {6.48512e14, 3.305e-18}, {3.32641e15, unstated()})
              .largest({1.05974e15, 2.38e-15}));
    place(sigma_vs_nu_K, 117,  // LS_Ar_3d7_2H_4p_1Io
          second_block(117, 760, {8.28921e14, 1.667e-17}, {3.32588e15, unstated()})
              .largest({1.57242e15, 3.561e-16}));
}

}  // namespace korvane::element::fe_i::photoionization_tables
