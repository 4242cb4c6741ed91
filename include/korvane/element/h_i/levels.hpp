#pragma once
// H I: one level per shell n = 1 to 19 (level index n - 1), every sublevel of the shell in it.
// Quoted: the constants, every energy, weight and principal quantum number, the whole Stark table,
// and in the Doppler table the ground-level row, the first and last entries of rows 1 to 3 and the
// entries (i, i + 1) for i = 4 to 17. Modelled: the other 115 Doppler entries, each the hydrogenic
// oscillator strength of its pair of shells rounded to three significant digits as the quoted ones are.

#include <korvane/detail/decimal.hpp>
#include <korvane/element/detail/hydrogenic.hpp>
#include <korvane/element/detail/levels.hpp>

#include <vector>

// The level labels in index order.
#define KORVANE_H_I_STRUCTURE(X)                                                                   \
    X(LS_1) X(LS_2) X(LS_3) X(LS_4) X(LS_5) X(LS_6) X(LS_7) X(LS_8) X(LS_9) X(LS_10) X(LS_11) X(LS_12) \
    X(LS_13) X(LS_14) X(LS_15) X(LS_16) X(LS_17) X(LS_18) X(LS_19)

namespace korvane::element::h_i {

enum class STRUCTURE : int { KORVANE_H_I_STRUCTURE(KORVANE_ENUMERATOR) };

inline double i() { return 0.0; }
inline double Z() { return 1.0; }
inline double M() { return 1.0; }
inline double I() { return 13.598434599702; }
inline double A_H_sun() { return 1.0; }

inline const Vector E_K()
{
    return element::detail::level_vector({0.0, 10.198830319537477, 12.087506215813217, 12.748539388262216,
                                          13.05450241198387, 13.220705128239013, 13.320919225857136,
                                          13.385962029699083, 13.43055516026361, 13.462452365859226,
                                          13.486052690043485, 13.504002670645084, 13.517971980104596,
                                          13.529056198151366, 13.537998376064667, 13.545316899111853,
                                          13.551382306575816, 13.556465182786901, 13.560766816068242});
}

inline const Vector g_K()
{
    return element::detail::level_vector({2, 8, 18, 32, 50, 72, 98, 128, 162, 200, 242, 288, 338, 392, 450, 512,
                                          578, 648, 722});
}

inline const Vector n_K()
{
    return element::detail::level_vector({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
}

// The lines drawn with a Stark profile: from the four lowest shells to the near ones.
namespace oscillator_strengths_stark {

inline const Matrix f_KK()
{
    return element::detail::oscillator_strengths(
        19, {{0, 3, 0.029},     {0, 2, 0.0791},    {0, 1, 0.416},    {1, 9, 0.00385},   {1, 8, 0.00543},
             {1, 7, 0.00803},   {1, 6, 0.0127},    {1, 5, 0.0221},   {1, 4, 0.0447},    {1, 3, 0.119},
             {1, 2, 0.641},     {2, 9, 0.00698},   {2, 8, 0.0102},   {2, 7, 0.016},     {2, 6, 0.0277},
             {2, 5, 0.0558},    {2, 4, 0.151},     {2, 3, 0.843},    {3, 6, 0.0654},    {3, 5, 0.179},
             {3, 4, 1.04}});
}

}  // namespace oscillator_strengths_stark

// The lines drawn with a Doppler profile: (0, 1) and every pair that the Stark table does not hold.
namespace oscillator_strengths_doppler {

inline const Matrix f_KK()
{
    constexpr int K = 19;
    // The published entries; every other pair takes the hydrogenic value.
    Matrix quoted = Matrix::Zero(K, K);
    const double ground[] = {0.0139,  0.0078,  0.00482,  0.00318,  0.00222,  0.00161,  0.0012,  0.00092,
                             0.000723, 0.000577, 0.000468, 0.000385, 0.000321, 0.00027, 0.000229};
    for (int j = 4; j < K; ++j)
        quoted(0, j) = ground[j - 4];
    quoted(1, 10) = 0.00284, quoted(1, 18) = 0.000515;
    quoted(2, 10) = 0.005, quoted(2, 18) = 0.000833;
    quoted(3, 7) = 0.0323, quoted(3, 18) = 0.0012;
    const double adjacent[] = {1.23, 1.09, 1.62, 1.81, 2.0, 1.66, 1.8, 1.94, 2.08, 2.23, 2.37, 2.51, 2.65, 2.8};
    for (int i = 4; i < K - 1; ++i)
        quoted(i, i + 1) = adjacent[i - 4];

    // The list: (0, 1) first, then row by row, each row from the last level down to its first column.
    const element::detail::GaussLaguerre rule;
    std::vector<element::detail::Assignment> list{{0, 1, 0.416}};
    const int first_column[] = {4, 10, 10, 7};
    for (int i = 0; i < K - 1; ++i)
        for (int j = K - 1; j >= (i < 4 ? first_column[i] : i + 1); --j) {
            const double f = quoted(i, j) != 0.0 ? quoted(i, j)
                                                  : korvane::detail::round_significant(
                                                        element::detail::hydrogen_f(rule, i + 1, j + 1), 3);
            list.push_back({i, j, f});
        }
    return element::detail::oscillator_strengths(K, list);
}

}  // namespace oscillator_strengths_doppler

}  // namespace korvane::element::h_i
