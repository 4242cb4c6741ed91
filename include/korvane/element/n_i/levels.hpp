#pragma once
// N I: 59 levels, 2p3 and 2s 2p4 terms and the Rydberg series on the 2p2 3P and 1D cores, with twelve
// levels of unassigned configuration (the labels beginning with an underscore).
// Quoted: the level labels, the constants, g_K, n_K, the energies of levels 0 to 32 and 58, and the
// oscillator strengths in the first block of f_KK (the ground-level row with the first three
// assignments, the smallest and largest value, (1, 12), (3, 7) and (4, 11)). Modelled: the other
// energies, by the quantum-defect form (see E_K), and the other 718 oscillator strengths.

#include <korvane/detail/constants.hpp>
#include <korvane/element/detail/levels.hpp>
#include <korvane/element/detail/modelled_levels.hpp>

#include <utility>
#include <vector>

// The level labels in index order.
#define KORVANE_N_I_STRUCTURE(X) \
    X(LS_He_2s2_2p3_4So) X(LS_He_2s2_2p3_2Do) X(LS_He_2s2_2p3_2Po) X(LS_He_2s2_2p2_3P_3s_4P) \
    X(LS_He_2s2_2p2_3P_3s_2P) X(LS_He_2s_2p4_4P) X(LS_He_2s2_2p2_3P_3p_2So) X(LS_He_2s2_2p2_3P_3p_4Do) \
    X(LS_He_2s2_2p2_3P_3p_4Po) X(LS_He_2s2_2p2_3P_3p_4So) X(LS_He_2s2_2p2_3P_3p_2Do) \
    X(LS_He_2s2_2p2_3P_3p_2Po) X(LS_He_2s2_2p2_1D_3s_2D) X(LS_He_2s2_2p2_3P_4s_4P) X(LS_He_2s2_2p2_3P_4s_2P) \
    X(LS_He_2s2_2p2_3P_3d_2P) X(LS_He_2s2_2p2_3P_3d_4D) X(LS_He_2s2_2p2_3P_3d_2D) X(LS_He_2s2_2p2_3P_4p_2So) \
    X(LS_He_2s2_2p2_3P_4p_4Do) X(LS_He_2s2_2p2_3P_4p_4Po) X(LS_He_2s2_2p2_3P_4p_2Do) \
    X(LS_He_2s2_2p2_3P_4p_4So) X(LS_He_2s2_2p2_3P_4p_2Po) X(LS_He_2s2_2p2_3P_5s_4P) \
    X(LS_He_2s2_2p2_3P_5s_2P) X(LS_He_2s2_2p2_3P_4d_4F) X(LS_He_2s2_2p2_3P_4f_D) X(LS_He_2s2_2p2_1D_3p_2Fo) \
    X(LS_He_2s2_2p2_3P_5p_2So) X(LS_He_2s2_2p2_3P_5p_4Do) X(LS_He_2s2_2p2_3P_5p_4So) \
    X(LS_He_2s2_2p2_3P_5p_2Do) X(LS_He_2s2_2p2_1D_3p_2Po) X(LS_He_2s2_2p2_3P_6s_4P) \
    X(LS_He_2s2_2p2_3P_5d_2F) X(LS_He_2s2_2p2_3P2_5f) X(LS_He_2s2_2p2_3P_6p_4Do) X(_k2o) \
    X(LS_He_2s2_2p2_3P_7s_4P) X(LS_He_2s2_2p2_3Po_6f) X(LS_He_2s2_2p2_3P_7p_4Do) X(_k1e) X(_k3o) \
    X(LS_He_2s2_2p2_3P_8s_4P) X(_k4o) X(_k5o) X(_k6o) X(LS_He_2s2_2p2_3P_9s_4P) X(_k7o) X(_k8o) \
    X(LS_He_2s2_2p2_3P_10s_4P) X(_k9o) X(LS_He_2s2_2p2_3P_10s_2P) X(_k10o) X(LS_He_2s2_2p2_3P_11s_2P) \
    X(_k11o) X(LS_He_2s2_2p2_3P_12s_2P) X(_k12o)

namespace korvane::element::n_i {

enum class STRUCTURE : int { KORVANE_N_I_STRUCTURE(KORVANE_ENUMERATOR) };

inline double i() { return 0.0; }
inline double Z() { return 7.0; }
inline double M() { return 14.0; }
inline double I() { return 14.534134552992018; }
inline double A_H_sun() { return 7.24436e-05; }

inline const Vector E_K()
{
    using namespace element::detail;
    constexpr int K = 59;
    Vector E = Vector::Constant(K, NAN);

    constexpr std::pair<int, double> quoted[] = {
        {0, 0.0}, {1, 2.383961805281622}, {2, 3.5756023424710524},
        {3, 10.332297414556326}, {4, 10.686544069132044}, {5, 10.927031077820594},
        {6, 11.602633587212447}, {7, 11.758386347961348}, {8, 11.84171310411402},
        {9, 11.99557545115908}, {10, 12.005824214703246}, {11, 12.124905017431468},
        {12, 12.356714278663533}, {13, 12.856402481861776}, {14, 12.91866094742739},
        {15, 12.98939653920956}, {16, 13.019245514022055}, {17, 13.03497689087413},
        {18, 13.201564770133135}, {19, 13.244405324662461}, {20, 13.268039962481593},
        {21, 13.294203147530059}, {22, 13.321559431352144}, {23, 13.34256105497594},
        {24, 13.623905730960292}, {25, 13.648320686560306}, {26, 13.67881805135418},
        {27, 13.693833420058047}, {28, 13.726694980647016}, {29, 13.769797405654852},
        {30, 13.79212037510752}, {31, 13.82440782230693}, {32, 13.871921267765966},
        {58, 14.4543854678428},
    };
    for (const auto& [k, e] : quoted)
        E(k) = e;

    // Rydberg members above the quoted ones, each with the defect of its series' highest quoted
    // member: 5s 4P, 5s 2P, 4d 4F (for 5d 2F), 4f D (for the f levels) and 5p 4Do.
    const double R = rydberg_energy(M());
    constexpr struct { int k, n, from, n_from; } members[] = {
        {34, 6, 24, 5}, {39, 7, 24, 5}, {44, 8, 24, 5}, {48, 9, 24, 5}, {51, 10, 24, 5},
        {53, 10, 25, 5}, {55, 11, 25, 5}, {57, 12, 25, 5},
        {35, 5, 26, 4}, {36, 5, 27, 4}, {40, 6, 27, 4}, {37, 6, 30, 5}, {41, 7, 30, 5},
    };
    for (const auto& [k, n, from, n_from] : members)
        E(k) = series_level(I(), 1.0, R, n - quantum_defect(I(), 1.0, R, n_from, E(from)));

    interpolate_unplaced(E);  // 1D 3p 2Po and the unassigned levels between their neighbours
    return E;
}

inline const Vector g_K()
{
    return element::detail::level_vector({
        4.0, 10.0, 6.0, 12.0, 6.0, 12.0, 2.0, 20.0, 12.0, 4.0,  // 0-9
        10.0, 6.0, 10.0, 12.0, 6.0, 60.0, 20.0, 10.0, 2.0, 20.0,  // 10-19
        12.0, 10.0, 4.0, 6.0, 12.0, 6.0, 90.0, 136.0, 14.0, 2.0,  // 20-29
        38.0, 4.0, 10.0, 6.0, 52.0, 218.0, 138.0, 42.0, 14.0, 270.0,  // 30-39
        330.0, 46.0, 176.0, 164.0, 330.0, 214.0, 8.0, 276.0, 548.0, 374.0,  // 40-49
        280.0, 374.0, 450.0, 86.0, 252.0, 114.0, 266.0, 212.0, 76.0,  // 50-58
    });
}

inline const Vector n_K()
{
    return element::detail::level_vector({
        1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 2.0, 2.0, 2.0, 2.0,  // 0-9
        2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 3.0, 3.0, 3.0,  // 10-19
        3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 4.0, 4.0, 4.0,  // 20-29
        4.0, 4.0, 4.0, 4.0, 4.0, 5.0, 5.0, 5.0, 5.0, 5.0,  // 30-39
        5.0, 6.0, 6.0, 6.0, 6.0, 7.0, 7.0, 7.0, 7.0, 8.0,  // 40-49
        8.0, 8.0, 9.0, 9.0, 9.0, 10.0, 11.0, 12.0, 13.0,  // 50-58
    });
}

inline const Matrix f_KK()
{
    using namespace element::detail;
    constexpr int K = 59;
    std::vector<Assignment> list = {
        {0, 15, 0.124}, {0, 3, 0.369}, {0, 5, 0.263},
        {0, 4, 2.46e-05}, {0, 13, 0.0267}, {0, 14, 6.35e-05}, {0, 16, 0.00803}, {0, 17, 0.000305},
        {0, 24, 0.011}, {0, 25, 0.0002}, {0, 26, 0.0665}, {0, 34, 0.00723}, {0, 35, 0.0355}, {0, 39, 0.026},
        {0, 44, 0.0171}, {0, 48, 0.012}, {0, 51, 0.00102}, {0, 53, 0.00783}, {0, 55, 0.00695}, {0, 57, 0.0114},
        {1, 12, 0.102}, {3, 7, 0.527}, {4, 11, 0.384}, {3, 36, 1.22e-06}, {52, 57, 2.49},
    };
    const std::vector<Assignment> modelled = drawn_transitions(0x6e5f69, K, {{1, 55}}, {{3, 58}}, list, 743);
    list.insert(list.end(), modelled.begin(), modelled.end());
    return oscillator_strengths(K, list);
}

}  // namespace korvane::element::n_i
