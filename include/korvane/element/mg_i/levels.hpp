#pragma once
// Mg I: 70 levels, the 3s nl Rydberg series with 3p2 3P and two merged high levels.
// Quoted: the level labels, the constants, g_K, the energies of levels 0 to 25, 27 to 34, 36 to 38,
// 50 to 53, 68 and 69, and the oscillator strengths in the first block of f_KK (its first three
// assignments, the ground-level row, the smallest and largest value, (5, 8) and both values of the
// two pairs assigned twice). Modelled: the other energies, from the photoionization thresholds and
// the quantum-defect form (see E_K), and the other 442 oscillator strengths.

#include <korvane/detail/constants.hpp>
#include <korvane/element/detail/levels.hpp>
#include <korvane/element/detail/modelled_levels.hpp>

#include <utility>
#include <vector>

// The level labels in index order.
#define KORVANE_MG_I_STRUCTURE(X) \
    X(LS_Ne_3s2_1S) X(LS_Ne_3s_2S_3p_3Po0) X(LS_Ne_3s_2S_3p_3Po1) X(LS_Ne_3s_2S_3p_3Po2) \
    X(LS_Ne_3s_2S_3p_1Po) X(LS_Ne_3s_2S_4s_3S) X(LS_Ne_3s_2S_4s_1S) X(LS_Ne_3s_2S_3d_1D) \
    X(LS_Ne_3s_2S_4p_3Po) X(LS_Ne_3s_2S_3d_3D) X(LS_Ne_3s_2S_4p_1Po) X(LS_Ne_3s_2S_5s_3S) \
    X(LS_Ne_3s_2S_5s_1S) X(LS_Ne_3s_2S_4d_1D) X(LS_Ne_3s_2S_4d_3D) X(LS_Ne_3s_2S_5p_3Po) X(LS_Ne_3s_2S_4f) \
    X(LS_Ne_3s_2S_5p_1Po) X(LS_Ne_3s_2S_6s_3S) X(LS_Ne_3s_2S_6s_1S) X(LS_Ne_3s_2S_5d_1D) \
    X(LS_Ne_3s_2S_5d_3D) X(LS_Ne_3s_2S_6p_3Po) X(LS_Ne_3s_2S_5f) X(LS_Ne_3s_2S_6p_1Po) X(LS_Ne_3s_2S_5g) \
    X(LS_Ne_3p2_3P) X(LS_Ne_3s_2S_7s_3S) X(LS_Ne_3s_2S_7s_1S) X(LS_Ne_3s_2S_6d_1D) X(LS_Ne_3s_2S_6d_3D) \
    X(LS_Ne_3s_2S_7p_3Po) X(LS_Ne_3s_2S_6f) X(LS_Ne_3s_2S_7p_1Po) X(LS_Ne_3s_2S_6g) X(LS_Ne_3s_2S_6h_Ho) \
    X(LS_Ne_3s_2S_8s_3S) X(LS_Ne_3s_2S_7d_1D) X(LS_Ne_3s_2S_8s_1S) X(LS_Ne_3s_2S_7d_3D) \
    X(LS_Ne_3s_2S_8p_3Po) X(LS_Ne_3s_2S_7f) X(LS_Ne_3s_2S_8p_1Po) X(LS_Ne_3s_2S_7g) X(LS_Ne_3s_2S_7h_Ho) \
    X(LS_Ne_3s_2S_7i_I) X(LS_Ne_3s_2S_9s_3S) X(LS_Ne_3s_2S_8d_1D) X(LS_Ne_3s_2S_9s_1S) X(LS_Ne_3s_2S_8d_3D) \
    X(LS_Ne_3s_2S_9p_3Po) X(LS_Ne_3s_2S_8f) X(LS_Ne_3s_2S_9p_1Po) X(LS_Ne_3s_2S_8g) X(LS_Ne_3s_2S_8h_Ho) \
    X(LS_Ne_3s_2S_8i) X(LS_Ne_3s_2S_8k) X(LS_Ne_3s_2S_10s_3S) X(LS_Ne_3s_2S_9d_1D) X(LS_Ne_3s_2S_10s_1S) \
    X(LS_Ne_3s_2S_9d_3D) X(LS_Ne_3s_2S_9f) X(LS_Ne_3s_2S_10p_1Po) X(LS_Ne_3s_2S_9g) X(LS_Ne_3s_2S_9h_Ho) \
    X(LS_Ne_3s_2S_9i_I) X(LS_Ne_3s_2S_9k_Ko) X(LS_Ne_3s_2S_9l_L) X(LS_Ne_3s_2S_10d_Ne_3s_2S_15f) \
    X(LS_Ne_3s_2S_16p_Ne_3s_2S_59p)

namespace korvane::element::mg_i {

enum class STRUCTURE : int { KORVANE_MG_I_STRUCTURE(KORVANE_ENUMERATOR) };

inline double i() { return 0.0; }
inline double Z() { return 12.0; }
inline double M() { return 24.304; }
inline double I() { return 7.6451952529134; }
inline double A_H_sun() { return 3.46737e-05; }

inline const Vector E_K()
{
    using namespace element::detail;
    constexpr int K = 70;
    Vector E = Vector::Constant(K, NAN);

    constexpr std::pair<int, double> quoted[] = {
        {0, 0.0}, {1, 2.7087382531649298}, {2, 2.71121965376633},
        {3, 2.7162651683225096}, {4, 4.345205407117554}, {5, 5.107127733112762},
        {6, 5.392985082394041}, {7, 5.7524614518511905}, {8, 5.931560675924905},
        {9, 5.94510085187321}, {10, 6.117380359960744}, {11, 6.430495894848403},
        {12, 6.515248132389219}, {13, 6.586956474102011}, {14, 6.718069546212318},
        {15, 6.7254020849894545}, {16, 6.778107033763191}, {17, 6.781820863329952},
        {18, 6.928756999941854}, {19, 6.9653369804741585}, {20, 6.980399082124657},
        {21, 7.062198452949808}, {22, 7.068414361456314}, {23, 7.091454166040314},
        {24, 7.092789986697401}, {25, 7.098708127131739}, {27, 7.172153449265511},
        {28, 7.191268505231628}, {29, 7.1929848073142635}, {30, 7.245003235254946},
        {31, 7.249285305559428}, {32, 7.261448304173957}, {33, 7.26203350114912},
        {34, 7.265822599867459}, {36, 7.3094522395083406}, {37, 7.319156583693649},
        {38, 7.3207062183692235}, {50, 7.425377072104245}, {51, 7.430027216831269},
        {52, 7.43018313150239}, {53, 7.4319486480302865}, {68, 7.546273804371822},
        {69, 7.62456075264569},
    };
    for (const auto& [k, e] : quoted)
        E(k) = e;

    // Levels whose cross-section table reaches down to the photoionization threshold: E = I - h nu at
    // the table's lowest frequency nu. Where the table carries one column below the threshold, that
    // column lies 44.6 meV below it, inside the 43.5 to 45.8 meV of the levels with quoted energies.
    constexpr std::pair<int, double> lowest_at_threshold[] = {
        {39, 70444330000000.0}, {41, 68079030000000.0}, {42, 67869170000000.0}, {43, 67266150000000.0},
        {46, 60544560000000.0}, {58, 46291310000000.0}, {60, 42149090000000.0}, {61, 41059980000000.0},
        {63, 40679750000000.0},
    };
    for (const auto& [k, nu] : lowest_at_threshold)
        E(k) = I() - constants::h * nu;
    constexpr std::pair<int, double> lowest_below_threshold[] = {
        {40, 59070510000000.0}, {47, 48609310000000.0}, {48, 47936360000000.0}, {49, 42777640000000.0},
    };
    for (const auto& [k, nu] : lowest_below_threshold)
        E(k) = I() - constants::h * nu - 0.0446;

    // Rydberg members above the placed ones: the defect of the series' member one shell lower, and
    // for the h, i, k and l levels the polarization defect from the g level of the same shell.
    const double R = rydberg_energy(M());
    const auto defect = [&](int k, int n) { return quantum_defect(I(), 1.0, R, n, E(k)); };
    const auto level = [&](int n, double delta) { return series_level(I(), 1.0, R, n - delta); };
    constexpr struct { int n, g; int levels[4]; } shells[] = {  // levels of l = 5, 6, ...; -1 ends
        {6, 34, {35, -1, -1, -1}}, {7, 43, {44, 45, -1, -1}}, {8, 53, {54, 55, 56, -1}}, {9, 63, {64, 65, 66, 67}},
    };
    for (const auto& shell : shells) {
        const double delta_g = defect(shell.g, shell.n);
        for (int l = 5; l < 9 && shell.levels[l - 5] >= 0; ++l)
            E(shell.levels[l - 5]) = level(shell.n, polarization_defect(delta_g, l));
    }
    E(57) = level(10, defect(46, 9));  // 10s 3S after 9s 3S
    E(59) = level(10, defect(48, 9));  // 10s 1S after 9s 1S
    E(62) = level(10, defect(52, 9));  // 10p 1Po after 9p 1Po

    interpolate_unplaced(E);  // 3p2 3P, the perturber, between 5g and 7s 3S
    return E;
}

inline const Vector g_K()
{
    return element::detail::level_vector({
        1.0, 1.0, 3.0, 5.0, 3.0, 3.0, 1.0, 5.0, 9.0, 15.0,  // 0-9
        3.0, 3.0, 1.0, 5.0, 15.0, 9.0, 28.0, 3.0, 3.0, 1.0,  // 10-19
        5.0, 15.0, 9.0, 28.0, 3.0, 25.0, 9.0, 3.0, 1.0, 5.0,  // 20-29
        15.0, 9.0, 28.0, 3.0, 36.0, 44.0, 1.0, 5.0, 1.0, 15.0,  // 30-39
        9.0, 30.0, 3.0, 36.0, 44.0, 52.0, 3.0, 5.0, 1.0, 15.0,  // 40-49
        9.0, 28.0, 3.0, 30.0, 44.0, 52.0, 60.0, 3.0, 5.0, 1.0,  // 50-59
        15.0, 28.0, 3.0, 30.0, 44.0, 52.0, 60.0, 68.0, 211.0, 189.0,  // 60-69
    });
}

inline const Matrix f_KK()
{
    using namespace element::detail;
    constexpr int K = 70;
    std::vector<Assignment> list = {
        {1, 26, 0.632}, {2, 26, 0.622}, {3, 26, 0.622},
        {0, 1, 6.27e-06}, {0, 2, 6.27e-06}, {0, 3, 6.27e-06}, {0, 10, 0.123}, {0, 17, 0.0285}, {0, 24, 0.0103},
        {0, 33, 0.004881}, {0, 42, 0.00272}, {0, 52, 0.00168}, {0, 62, 0.00112}, {0, 68, 0.0007809},
        {5, 8, 1.343}, {6, 42, 2.24e-09}, {59, 62, 3.9},
        {63, 68, 0.0058}, {53, 68, 0.014},  // overwritten below
    };
    const std::vector<Assignment> modelled =
        drawn_transitions(0x6d675f69, K, {{1, 67}}, {{1, 3}, {7, 68}}, list, 461);
    list.insert(list.end(), modelled.begin(), modelled.end());
    list.push_back({63, 68, 0.1156});
    list.push_back({53, 68, 0.01544});
    return oscillator_strengths(K, list);
}

}  // namespace korvane::element::mg_i
