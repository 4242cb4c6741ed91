#pragma once
// O I: 51 levels, the 2p4 terms and the quintet and triplet Rydberg series on the 2p3 4So core, with
// 2p3 2Do 3s 3Do.
// Quoted: the level labels, the constants, g_K, n_K, the energies of levels 0, 1, 2 and 50, and the
// oscillator strengths in the first block of f_KK (the ground-level row with the first three
// assignments and the smallest value, the largest value, (1, 2), (1, 3), (3, 5) and (4, 6)).
// Modelled: the other energies, by the quantum-defect form tied to the stated photoionization
// thresholds and the stated closest pair (see E_K), and the other 213 oscillator strengths.

#include <korvane/detail/constants.hpp>
#include <korvane/element/detail/levels.hpp>
#include <korvane/element/detail/modelled_levels.hpp>

#include <cstdlib>
#include <vector>

// The level labels in index order.
#define KORVANE_O_I_STRUCTURE(X) \
    X(LS_He_2s2_2p4_3P) X(LS_He_2s2_2p4_1D) X(LS_He_2s2_2p4_1S) X(LS_He_2s2_2p3_4So_3s_5So) \
    X(LS_He_2s2_2p3_4So_3s_3So) X(LS_He_2s2_2p3_4So_3p_5P) X(LS_He_2s2_2p3_4So_3p_3P) \
    X(LS_He_2s2_2p3_4So_4s_5So) X(LS_He_2s2_2p3_4So_4s_3So) X(LS_He_2s2_2p3_4So_3d_5Do) \
    X(LS_He_2s2_2p3_4So_3d_3Do) X(LS_He_2s2_2p3_4So_4p_5P) X(LS_He_2s2_2p3_4So_4p_3P) \
    X(LS_He_2s2_2p3_2Do_3s_3Do) X(LS_He_2s2_2p3_4So_5s_5So) X(LS_He_2s2_2p3_4So_5s_3So) \
    X(LS_He_2s2_2p3_4So_4d_5Do) X(LS_He_2s2_2p3_4So_4d_3Do) X(LS_He_2s2_2p3_4So_4f_5F) \
    X(LS_He_2s2_2p3_4So_4f_3F) X(LS_He_2s2_2p3_4So_5p_5P) X(LS_He_2s2_2p3_4So_5p_3P) \
    X(LS_He_2s2_2p3_4So_6s_5So) X(LS_He_2s2_2p3_4So_6s_3So) X(LS_He_2s2_2p3_4So_5d_5Do) \
    X(LS_He_2s2_2p3_4So_5d_3Do) X(LS_He_2s2_2p3_4So_5f_5F) X(LS_He_2s2_2p3_4So_5f_3F) \
    X(LS_He_2s2_2p3_4So_6p_5P) X(LS_He_2s2_2p3_4So_6p_3P) X(LS_He_2s2_2p3_4So_7s_5So) \
    X(LS_He_2s2_2p3_4So_7s_3So) X(LS_He_2s2_2p3_4So_6d_5Do) X(LS_He_2s2_2p3_4So_6d_3Do) \
    X(LS_He_2s2_2p3_4So_6f_5F) X(LS_He_2s2_2p3_4So_6f_3F) X(LS_He_2s2_2p3_4So_7p_5P) \
    X(LS_He_2s2_2p3_4So_7p_3P) X(LS_He_2s2_2p3_4So_8s_5So) X(LS_He_2s2_2p3_4So_8s_3So) \
    X(LS_He_2s2_2p3_4So_7d_5Do) X(LS_He_2s2_2p3_4So_7d_3Do) X(LS_He_2s2_2p3_4So_7f_5F) \
    X(LS_He_2s2_2p3_4So_7f_3F) X(LS_He_2s2_2p3_4So_8p_5P) X(LS_He_2s2_2p3_4So_8p_3P) \
    X(LS_He_2s2_2p3_4So_9s_3So) X(LS_He_2s2_2p3_4So_8d_5Do) X(LS_He_2s2_2p3_4So_8d_3Do) \
    X(LS_He_2s2_2p3_4So_8f_5F) X(LS_He_2s2_2p3_4So_8f_3F)

namespace korvane::element::o_i {

enum class STRUCTURE : int { KORVANE_O_I_STRUCTURE(KORVANE_ENUMERATOR) };

inline double i() { return 0.0; }
inline double Z() { return 8.0; }
inline double M() { return 16.0; }
inline double I() { return 13.618055; }
inline double A_H_sun() { return 0.000537032; }

inline const Vector E_K()
{
    using namespace element::detail;
    constexpr int K = 51;
    Vector E = Vector::Constant(K, NAN);
    E(0) = 0.0;
    E(1) = 1.957696455240094;
    E(2) = 4.180078536263556;
    E(50) = 13.395783276260207;

    // The two levels whose first cross-section frequency nu lies furthest from the threshold: 4.8 %
    // below it for 3s 5So, 27.9 % below for 9s 3So.
    E(3) = I() - constants::h * 1031940000000000.0 / (1.0 - 0.048);
    E(46) = I() - constants::h * 40212350000000.0 / (1.0 - 0.279);

    // The series: constant defects for s and p; for f a Ritz defect a + b / (n - a)^2 through 8f 3F,
    // with the d terms 0.01 (3D) and 0.02 (5D) above it; the 5F terms lie below the 3F terms of their
    // shell by 8.7e-7 eV * 2^|n - 7|, closest at 7f.
    const double R = rydberg_energy(M());
    const auto level = [&](int n, double delta) { return series_level(I(), 1.0, R, n - delta); };
    constexpr double a = 0.2;
    const double b = (quantum_defect(I(), 1.0, R, 8, E(50)) - a) * ((8 - a) * (8 - a));
    const auto delta_f = [&](int n) { return a + b / ((n - a) * (n - a)); };
    enum Series { s5, s3, p5, p3, d5, d3, f5, f3 };
    constexpr struct { int k, n; Series series; } members[] = {
        {4, 3, s3}, {5, 3, p5}, {6, 3, p3}, {7, 4, s5}, {8, 4, s3}, {9, 3, d5}, {10, 3, d3}, {11, 4, p5},
        {12, 4, p3}, {14, 5, s5}, {15, 5, s3}, {16, 4, d5}, {17, 4, d3}, {18, 4, f5}, {19, 4, f3}, {20, 5, p5},
        {21, 5, p3}, {22, 6, s5}, {23, 6, s3}, {24, 5, d5}, {25, 5, d3}, {26, 5, f5}, {27, 5, f3}, {28, 6, p5},
        {29, 6, p3}, {30, 7, s5}, {31, 7, s3}, {32, 6, d5}, {33, 6, d3}, {34, 6, f5}, {35, 6, f3}, {36, 7, p5},
        {37, 7, p3}, {38, 8, s5}, {39, 8, s3}, {40, 7, d5}, {41, 7, d3}, {42, 7, f5}, {43, 7, f3}, {44, 8, p5},
        {45, 8, p3}, {47, 8, d5}, {48, 8, d3}, {49, 8, f5},
    };
    for (const auto& [k, n, series] : members) {
        switch (series) {
        case s5: E(k) = level(n, 1.27); break;
        case s3: E(k) = level(n, 1.24); break;
        case p5: E(k) = level(n, 0.85); break;
        case p3: E(k) = level(n, 0.75); break;
        case d5: E(k) = level(n, delta_f(n) + 0.02); break;
        case d3: E(k) = level(n, delta_f(n) + 0.01); break;
        case f5: E(k) = level(n, delta_f(n)) - 8.7e-07 * static_cast<double>(1 << std::abs(n - 7)); break;
        case f3: E(k) = level(n, delta_f(n)); break;
        }
    }

    interpolate_unplaced(E);  // 2Do 3s 3Do, on the excited core, between its neighbours
    return E;
}

inline const Vector g_K()
{
    return element::detail::level_vector({
        9.0, 5.0, 1.0, 5.0, 3.0, 15.0, 9.0, 5.0, 3.0, 25.0,  // 0-9
        15.0, 15.0, 9.0, 15.0, 5.0, 3.0, 25.0, 15.0, 35.0, 21.0,  // 10-19
        15.0, 9.0, 5.0, 3.0, 25.0, 15.0, 35.0, 21.0, 15.0, 9.0,  // 20-29
        5.0, 3.0, 25.0, 15.0, 35.0, 21.0, 15.0, 9.0, 5.0, 3.0,  // 30-39
        25.0, 15.0, 35.0, 21.0, 15.0, 9.0, 3.0, 25.0, 15.0, 35.0,  // 40-49
        21.0,  // 50-50
    });
}

inline const Vector n_K()
{
    return element::detail::level_vector({
        2.0, 2.0, 2.0, 3.0, 3.0, 3.0, 3.0, 4.0, 4.0, 3.0,  // 0-9
        3.0, 4.0, 4.0, 3.0, 5.0, 5.0, 4.0, 4.0, 4.0, 4.0,  // 10-19
        5.0, 5.0, 6.0, 6.0, 5.0, 5.0, 5.0, 5.0, 6.0, 6.0,  // 20-29
        7.0, 7.0, 6.0, 6.0, 6.0, 6.0, 7.0, 7.0, 8.0, 8.0,  // 30-39
        7.0, 7.0, 7.0, 7.0, 8.0, 8.0, 9.0, 8.0, 8.0, 8.0,  // 40-49
        8.0,  // 50-50
    });
}

inline const Matrix f_KK()
{
    using namespace element::detail;
    constexpr int K = 51;
    std::vector<Assignment> list = {
        {0, 4, 0.05111}, {0, 8, 0.009089}, {0, 15, 0.003278},
        {0, 1, 2.478e-11}, {0, 2, 1.161e-11}, {0, 3, 9.599e-07}, {0, 10, 0.01889}, {0, 13, 0.05422},
        {0, 17, 0.01544}, {0, 23, 0.001567}, {0, 25, 0.006267}, {0, 31, 0.0008689}, {0, 33, 0.003611},
        {0, 39, 0.0005333}, {0, 41, 0.002278}, {0, 46, 0.0003511}, {0, 48, 0.001533},
        {1, 2, 1.175e-09}, {1, 3, 7.78e-10}, {3, 5, 0.978}, {4, 6, 1.05}, {39, 45, 3.203},
    };
    const std::vector<Assignment> modelled = drawn_transitions(0x6f5f69, K, {{1, 45}}, {{1, 50}}, list, 235);
    list.insert(list.end(), modelled.begin(), modelled.end());
    return oscillator_strengths(K, list);
}

}  // namespace korvane::element::o_i
