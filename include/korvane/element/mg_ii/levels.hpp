#pragma once
// Mg II: 43 levels, the nl Rydberg series of one electron outside the Ne core.
// Quoted: the level labels, the constants, g_K, the energies of levels 0 to 8 and 42, and the
// oscillator strengths in the first block of f_KK (its first three assignments, the ground-level
// row, the smallest and largest value, (2, 4), (2, 5), (4, 7) and (5, 7)). Modelled: the other
// energies, from the photoionization thresholds and the quantum-defect form (see E_K), and the other
// 179 oscillator strengths.

#include <korvane/detail/constants.hpp>
#include <korvane/element/detail/levels.hpp>
#include <korvane/element/detail/modelled_levels.hpp>

#include <utility>
#include <vector>

// The level labels in index order.
#define KORVANE_MG_II_STRUCTURE(X) \
    X(LS_Ne_3s_2S) X(LS_Ne_3p_2Po) X(LS_Ne_4s_2S) X(LS_Ne_3d_2D) X(LS_Ne_4p_2Po2) X(LS_Ne_4p_2Po4) \
    X(LS_Ne_5s_2S) X(LS_Ne_4d_2D) X(LS_Ne_4f_2Fo) X(LS_Ne_5p_2Po) X(LS_Ne_6s_2S) X(LS_Ne_5d_2D) \
    X(LS_Ne_5f_2Fo) X(LS_Ne_5g_2G) X(LS_Ne_6p_2Po) X(LS_Ne_7s_2S) X(LS_Ne_6d_2D) X(LS_Ne_6f_2Fo) \
    X(LS_Ne_6g_2G) X(LS_Ne_6h_2Ho) X(LS_Ne_7p_2Po) X(LS_Ne_8s_2S) X(LS_Ne_7d_2D) X(LS_Ne_7f_2Fo) \
    X(LS_Ne_7g_2G) X(LS_Ne_7h_Ne_7i) X(LS_Ne_8p_2Po) X(LS_Ne_9s_2S) X(LS_Ne_8d_2D) X(LS_Ne_8f_2Fo) \
    X(LS_Ne_8g_2G) X(LS_Ne_8h_Ne_8i) X(LS_Ne_9p_2Po) X(LS_Ne_10s_2S) X(LS_Ne_9d_2D) X(LS_Ne_9f_2Fo) \
    X(LS_Ne_9g_Ne_9i) X(LS_Ne_10p_2Po) X(LS_Ne_10d_2D) X(LS_Ne_10f_2Fo) X(LS_Ne_10g_2G) X(LS_Ne_10h_Ne_10i) \
    X(LS_Ne_11g_2G)

namespace korvane::element::mg_ii {

enum class STRUCTURE : int { KORVANE_MG_II_STRUCTURE(KORVANE_ENUMERATOR) };

inline double i() { return 1.0; }
inline double Z() { return 12.0; }
inline double M() { return 24.304; }
inline double I() { return 15.03327604684507; }
inline double A_H_sun() { return 3.46737e-05; }

inline const Vector E_K()
{
    using namespace element::detail;
    constexpr int K = 43;
    Vector E = Vector::Zero(K);

    constexpr std::pair<int, double> quoted[] = {
        {0, 0.0}, {1, 4.4294241435290695}, {2, 8.65355374396898}, {3, 8.862529031283549},
        {4, 9.99421313222871}, {5, 9.99801794648419}, {6, 11.503032903577648}, {7, 11.567532776543372},
        {8, 11.628140986232568}, {42, 14.583505645170643},
    };
    for (const auto& [k, e] : quoted)
        E(k) = e;

    // Levels with a cross-section table, from its lowest frequency nu: the table ends one step of
    // 0.008 Ry below a column that lies 0.007 % below the threshold (for 10f that column is stored,
    // 1.31654e14 s-1). The 5p and 7p tables end without that step 0.5 % below the threshold, the 8s
    // table at 0.997 of it.
    const double step = 0.008 * R_inf_eV / constants::h;
    constexpr std::pair<int, double> lowest[] = {
        {10, 513334000000000.0}, {11, 509689000000000.0}, {12, 500461000000000.0}, {14, 440514000000000.0},
        {15, 346714000000000.0}, {16, 344908000000000.0}, {17, 339476000000000.0}, {22, 245857000000000.0},
        {23, 242409000000000.0}, {26, 219802000000000.0}, {27, 182376000000000.0}, {28, 181733000000000.0},
        {29, 179413000000000.0}, {32, 164111000000000.0}, {33, 138289000000000.0}, {34, 137860000000000.0},
        {35, 136226000000000.0}, {37, 125395000000000.0}, {38, 106530000000000.0},
    };
    for (const auto& [k, nu] : lowest)
        E(k) = I() - constants::h * (nu + step) / (1.0 - 0.00007);
    E(39) = I() - constants::h * 131654000000000.0 / (1.0 - 0.00007);
    E(9) = I() - constants::h * 709653000000000.0 / (1.0 - 0.005);
    E(20) = I() - constants::h * 330394000000000.0 / (1.0 - 0.005);
    E(21) = I() - constants::h * 273203000000000.0 / (1.0 - 0.003);

    // The g, h and i levels, nearly hydrogenic in the field of charge 2: the g defect of 11g, and for
    // the h (and merged h and i) levels its polarization scaling.
    const double R = rydberg_energy(M());
    const double delta_g = quantum_defect(I(), 2.0, R, 11, E(42));
    constexpr struct { int k, n, l; } outer[] = {
        {13, 5, 4}, {18, 6, 4}, {19, 6, 5}, {24, 7, 4}, {25, 7, 5},
        {30, 8, 4}, {31, 8, 5}, {36, 9, 4}, {40, 10, 4}, {41, 10, 5},
    };
    for (const auto& [k, n, l] : outer)
        E(k) = series_level(I(), 2.0, R, n - polarization_defect(delta_g, l));
    return E;
}

inline const Vector g_K()
{
    return element::detail::level_vector({
        2.0, 6.0, 2.0, 10.0, 2.0, 4.0, 2.0, 10.0, 14.0, 6.0,  // 0-9
        2.0, 10.0, 14.0, 18.0, 6.0, 2.0, 10.0, 14.0, 18.0, 22.0,  // 10-19
        6.0, 2.0, 10.0, 14.0, 18.0, 22.0, 6.0, 2.0, 10.0, 14.0,  // 20-29
        18.0, 48.0, 6.0, 2.0, 10.0, 14.0, 66.0, 6.0, 10.0, 14.0,  // 30-39
        18.0, 48.0, 18.0,  // 40-42
    });
}

inline const Matrix f_KK()
{
    using namespace element::detail;
    constexpr int K = 43;
    std::vector<Assignment> list = {
        {1, 6, 0.01817}, {10, 20, 0.0107}, {1, 10, 0.006267},
        {0, 4, 0.000351}, {0, 5, 0.000621}, {0, 9, 0.001385}, {0, 14, 0.000985}, {0, 20, 0.000655},
        {0, 26, 0.000444}, {0, 32, 0.0003115}, {0, 37, 0.000226},
        {2, 4, 0.462}, {2, 5, 0.927}, {4, 7, 1.23}, {5, 7, 1.252}, {10, 37, 1.725e-07}, {33, 37, 3.89},
    };
    const std::vector<Assignment> modelled = drawn_transitions(
        0x6d675f6969, K, {{1, 12}, {14, 17}, {20, 23}, {26, 29}, {32, 35}, {37, 38}},
        {{4, 12}, {14, 17}, {20, 23}, {26, 29}, {32, 35}, {37, 39}}, list, 196);
    list.insert(list.end(), modelled.begin(), modelled.end());
    return oscillator_strengths(K, list);
}

}  // namespace korvane::element::mg_ii
