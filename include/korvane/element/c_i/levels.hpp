#pragma once
// C I: 158 levels of neutral carbon.
// Quoted: the constants, every label and weight, the energies of levels 0, 1, 2, 38 to 42, 81, 82,
// 111, 113 to 123, 127, 133, 134 and 157, and of f_KK the first three assignments, four entries of the
// ground row, the smallest and the largest value and the eleven pairs assigned twice, with both values.
// Modelled: every other energy (a quantum-defect form per series of 2s2 2p nl and the NIST energies of
// five low terms rounded to 0.1 meV; where the photoionization data relate a level's threshold to the
// lowest frequency of its table, the energy that puts the threshold inside the published distance;
// all in the published order) and every other oscillator strength (the pair set from the published
// counts, the values from Kramers' form; see element/detail/modelled_levels.hpp).

#include <korvane/element/detail/levels.hpp>
#include <korvane/element/detail/modelled_levels.hpp>

#include <utility>
#include <vector>

// The level labels in index order.
#define KORVANE_C_I_STRUCTURE(X)                                                                            \
    X(LS_He_2s2_2p2_3P0) X(LS_He_2s2_2p2_3P1) X(LS_He_2s2_2p2_3P2) X(LS_He_2s2_2p2_1D2)                     \
    X(LS_He_2s2_2p2_1S0) X(LS_He_2s_2p3_5So2) X(LS_He_2s2_2p_3s_3Po0) X(LS_He_2s2_2p_3s_3Po1)               \
    X(LS_He_2s2_2p_3s_3Po2) X(LS_He_2s2_2p_3s_1Po1) X(LS_He_2s_2p3_3Do) X(LS_He_2s2_2p_3p_1P1)              \
    X(LS_He_2s2_2p_3p_3D1) X(LS_He_2s2_2p_3p_3D2) X(LS_He_2s2_2p_3p_3D3) X(LS_He_2s2_2p_3p_3S1)             \
    X(LS_He_2s2_2p_3p_3P0) X(LS_He_2s2_2p_3p_3P1) X(LS_He_2s2_2p_3p_3P2) X(LS_He_2s2_2p_3p_1D2)             \
    X(LS_He_2s2_2p_3p_1S0) X(LS_He_2s_2p3_3Po) X(LS_He_2s2_2p_3d_1Do2) X(LS_He_2s2_2p_4s_3Po0)              \
    X(LS_He_2s2_2p_4s_3Po1) X(LS_He_2s2_2p_4s_3Po2) X(LS_He_2s2_2p_3d_3Fo2) X(LS_He_2s2_2p_3d_3Fo3)         \
    X(LS_He_2s2_2p_3d_3Fo4) X(LS_He_2s2_2p_3d_3Do1) X(LS_He_2s2_2p_3d_3Do2) X(LS_He_2s2_2p_3d_3Do3)         \
    X(LS_He_2s2_2p_4s_1Po1) X(LS_He_2s2_2p_3d_1Fo3) X(LS_He_2s2_2p_3d_1Po1) X(LS_He_2s2_2p_3d_3Po2)         \
    X(LS_He_2s2_2p_3d_3Po1) X(LS_He_2s2_2p_3d_3Po0) X(LS_He_2s2_2p_4p_1P1) X(LS_He_2s2_2p_4p_3D1)           \
    X(LS_He_2s2_2p_4p_3D2) X(LS_He_2s2_2p_4p_3D3) X(LS_He_2s2_2p_4p_3S1) X(LS_He_2s2_2p_4p_3P0)             \
    X(LS_He_2s2_2p_4p_3P1) X(LS_He_2s2_2p_4p_3P2) X(LS_He_2s2_2p_4p_1D2) X(LS_He_2s2_2p_4p_1S0)             \
    X(LS_He_2s2_2p_4d_1Do2) X(LS_He_2s2_2p_5s_3Po0) X(LS_He_2s2_2p_5s_3Po2) X(LS_He_2s2_2p_5s_3Po1)         \
    X(LS_He_2s2_2p_4d_3Fo3) X(LS_He_2s2_2p_4d_3Fo2) X(LS_He_2s2_2p_4d_3Fo4) X(LS_He_2s2_2p_4d_3Do1)         \
    X(LS_He_2s2_2p_4d_3Do2) X(LS_He_2s2_2p_4d_3Do3) X(LS_He_2s2_2p_5s_1Po1) X(_10f57)                       \
    X(LS_He_2s2_2p_4d_1Fo3) X(_3f579) X(LS_He_2s2_2p_4d_1Po1) X(_3124f3) X(LS_He_2s2_2p_4d_3Po2)            \
    X(LS_He_2s2_2p_4d_3Po1) X(LS_He_2s2_2p_4d_3Po0) X(LS_He_2s2_2p_5p_1P1) X(LS_He_2s2_2p_5p_3D1)           \
    X(LS_He_2s2_2p_5p_3D2) X(LS_He_2s2_2p_5p_3S1) X(LS_He_2s2_2p_5p_3D3) X(LS_He_2s2_2p_5p_3P)              \
    X(LS_He_2s2_2p_5p_1D2) X(LS_He_2s2_2p_5p_1S0) X(LS_He_2s2_2p_5d_1Do2) X(LS_He_2s2_2p_5d_3Fo2)           \
    X(LS_He_2s2_2p_6s_3Po0) X(LS_He_2s2_2p_5d_3Fo3) X(LS_He_2s2_2p_6s_3Po1) X(LS_He_2s2_2p_5d_3Do1)         \
    X(LS_He_2s2_2p_5d_3Fo4) X(LS_He_2s2_2p_6s_3Po2) X(LS_He_2s2_2p_5d_3Do2) X(LS_He_2s2_2p_5d_3Do3)         \
    X(LS_He_2s2_2p_6s_1Po1) X(_335f7) X(LS_He_2s2_2p_5d_1Po1) X(_315f3) X(LS_He_2s2_2p_5d_3Po)              \
    X(LS_He_2s2_2p_6p_1P1) X(LS_He_2s2_2p_6p_3D1) X(LS_He_2s2_2p_6p_3S1) X(LS_He_2s2_2p_6p_3D2)             \
    X(LS_He_2s2_2p_6p_3D3) X(LS_He_2s2_2p_6p_3P) X(LS_He_2s2_2p_6p_1D2) X(LS_He_2s2_2p_6p_1S0)              \
    X(LS_He_2s2_2p_6d_1Do2) X(LS_He_2s2_2p_6d_3Fo2) X(LS_He_2s2_2p_7s_3Po0) X(LS_He_2s2_2p_6d_3Fo3)         \
    X(LS_He_2s2_2p_7s_3Po1) X(LS_He_2s2_2p_6d_3Do1) X(LS_He_2s2_2p_7s_3Po2) X(LS_He_2s2_2p_6d_3Fo4)         \
    X(LS_He_2s2_2p_6d_3Do2) X(LS_He_2s2_2p_6d_3Do3) X(LS_He_2s2_2p_7s_1Po1) X(LS_He_2s2_2p_6d_1Fo3)         \
    X(_336f7) X(LS_He_2s2_2p_6d_1Po1) X(LS_He_2s2_2p_6d_3Po) X(LS_He_2s2_2p_7p_1P1)                         \
    X(LS_He_2s2_2p_7p_3S1) X(LS_He_2s2_2p_7p_3D) X(LS_He_2s2_2p_7p_3P) X(LS_He_2s2_2p_7p_1D2)               \
    X(LS_He_2s2_2p_7p_1S0) X(LS_He_2s2_2p_7d_1Do2) X(LS_He_2s2_2p_7d_3Fo2) X(LS_He_2s2_2p_8s_3Po0)          \
    X(LS_He_2s2_2p_7d_3Fo3) X(LS_He_2s2_2p_8s_3Po1) X(LS_He_2s2_2p_7d_3Do1) X(_127f5)                       \
    X(LS_He_2s2_2p_8s_3Po2) X(LS_He_2s2_2p_7d_3Fo4) X(LS_He_2s2_2p_7d_3Do2) X(LS_He_2s2_2p_7d_3Do3)         \
    X(LS_He_2s2_2p_8s_1Po1) X(LS_He_2s2_2p_7d_1Fo3) X(_337f7) X(_37f5) X(LS_He_2s2_2p_7d_3Po2)              \
    X(LS_He_2s2_2p_7d_1Po1) X(_227f3) X(LS_He_2s2_2p_7d_3Po1) X(LS_He_2s2_2p_7d_3Po0)                       \
    X(LS_He_2s2_2p_8p_1P1) X(LS_He_2s2_2p_8p_3S1) X(LS_He_2s2_2p_8p_3D) X(LS_He_2s2_2p_8p_3P2)              \
    X(LS_He_2s2_2p_8p_1D2) X(LS_He_2s2_2p_8p_1S0) X(LS_He_2s2_2p_8d_1Do2) X(LS_He_2s2_2p_9s_3Po0)           \
    X(LS_He_2s2_2p_9s_3Po1) X(LS_He_2s2_2p_8d_3Fo) X(LS_He_2s2_2p_8d_3Do) X(LS_He_2s2_2p_9s_1Po1)           \
    X(LS_He_2s2_2p_8d_1Fo3) X(LS_He_2s2_2p_8d_1Po1) X(LS_He_2s2_2p_8d_3Po) X(_SL3) X(_SL1) X(_SL3o)         \
    X(_SL1o)

namespace korvane::element::c_i {

enum class STRUCTURE : int { KORVANE_C_I_STRUCTURE(KORVANE_ENUMERATOR) };

inline double i() { return 0.0; }
inline double Z() { return 6.0; }
inline double M() { return 12.0; }
inline double I() { return 11.2601823623863; }
inline double A_H_sun() { return 0.000316228; }

namespace levels_data {

inline constexpr int K = 158;
inline constexpr const char* labels[K] = {KORVANE_C_I_STRUCTURE(KORVANE_LABEL)};

// The published energies (eV).
inline constexpr std::pair<int, double> quoted_energies[] = {
    {0, 0.0},
    {1, 0.0020678338344999997},
    {2, 0.0053763679697},
    {38, 9.988423197492109},
    {39, 10.01563589075413},
    {40, 10.017951864648769},
    {41, 10.02208753231777},
    {42, 10.05562779711336},
    {81, 10.70836022531163},
    {82, 10.70836022531163},
    {111, 10.889436298531125},
    {113, 10.918088204141958},
    {114, 10.921446366289185},
    {115, 10.924597745052964},
    {116, 10.934295885736768},
    {117, 10.942774004458219},
    {118, 10.9519014230037},
    {119, 10.972315078617886},
    {120, 10.977625275904881},
    {121, 10.977910636974043},
    {122, 10.978051249674788},
    {123, 10.978568208133414},
    {127, 10.984449127558731},
    {133, 10.989631119147989},
    {134, 10.989449149770552},
    {157, 11.132084192006694},
};

// Terms outside the 2s2 2p nl series: 2p2 1D2 and 1S0, 2s 2p3 5So2, 3Do and 3Po (NIST, to 0.1 meV).
inline constexpr std::pair<int, double> low_terms[] = {
    {3, 1.2637}, {4, 2.684}, {5, 4.1826}, {10, 7.946}, {21, 9.33}};

// Quantum defects of the 2s2 2p nl series below the 2P limit at I.
inline constexpr element::detail::SeriesDefect defects[] = {
    {'s', "3Po", 1.10}, {'s', "1Po", 1.05},
    {'p', "1P", 0.73},   {'p', "3D", 0.694},  {'p', "3S", 0.639},  {'p', "3P", 0.62},
    {'p', "1D", 0.545},  {'p', "1S", 0.447},  {'d', "1Do", 0.11},  {'d', "3Fo", 0.05},
    {'d', "3Do", 0.04},  {'d', "1Fo", 0.014}, {'d', "1Po", -0.013}, {'d', "3Po", -0.085},
};

// The Rydberg energy of carbon's reduced mass.
inline double R() { return element::detail::rydberg_energy(M()); }

// The lowest frequency (s-1) of the photoionization table of each level whose threshold the
// photoionization data relate to it, as published with those tables.
inline constexpr std::pair<int, double> lowest_frequencies[] = {
    {10, 847250000000000.0}, {11, 695104000000000.0}, {12, 683252000000000.0}, {13, 683252000000000.0}, {14,
    683252000000000.0}, {15, 647129000000000.0}, {16, 606549000000000.0}, {17, 606549000000000.0}, {18,
    606549000000000.0}, {19, 560637000000000.0}, {20, 507148000000000.0}, {21, 486973000000000.0}, {22,
    403369000000000.0}, {23, 386366000000000.0}, {24, 386366000000000.0}, {25, 386366000000000.0}, {26,
    384222000000000.0}, {27, 384222000000000.0}, {28, 384222000000000.0}, {29, 380261000000000.0}, {30,
    380261000000000.0}, {31, 380261000000000.0}, {32, 380374000000000.0}, {33, 373012000000000.0}, {34,
    365135000000000.0}, {35, 352560000000000.0}, {36, 352560000000000.0}, {37, 352560000000000.0}, {43,
    292991000000000.0}, {44, 292991000000000.0}, {45, 292991000000000.0}, {46, 279174000000000.0}, {47,
    246984000000000.0}, {48, 224560000000000.0}, {49, 213980000000000.0}, {52, 215185000000000.0}, {53,
    215185000000000.0}, {54, 215185000000000.0}, {55, 212157000000000.0}, {56, 212157000000000.0}, {57,
    212157000000000.0}, {58, 211431000000000.0}, {60, 209101000000000.0}, {62, 205422000000000.0}, {64,
    204152000000000.0}, {65, 204152000000000.0}, {66, 204152000000000.0}, {67, 182035000000000.0}, {68,
    179123000000000.0}, {69, 179123000000000.0}, {70, 175654000000000.0}, {71, 179123000000000.0}, {72,
    172763000000000.0}, {73, 166404000000000.0}, {74, 159188000000000.0}, {75, 142218000000000.0}, {76,
    136790000000000.0}, {77, 135682000000000.0}, {78, 136790000000000.0}, {79, 135682000000000.0}, {80,
    135079000000000.0}, {83, 135079000000000.0}, {84, 135079000000000.0}, {85, 134453000000000.0}, {87,
    131438000000000.0}, {89, 131332000000000.0}, {90, 118922000000000.0}, {91, 117412000000000.0}, {92,
    115621000000000.0}, {93, 117412000000000.0}, {94, 117412000000000.0}, {95, 114126000000000.0}, {96,
    110655000000000.0}, {97, 106757000000000.0}, {98, 97848400000000.0}, {99, 94473400000000.0}, {100,
    93689000000000.0}, {101, 94473400000000.0}, {102, 93689000000000.0}, {103, 93442300000000.0}, {104,
    93689000000000.0}, {105, 94473400000000.0}, {106, 93442300000000.0}, {107, 93442300000000.0}, {108,
    93002600000000.0}, {109, 92441300000000.0}, {112, 91358400000000.0}, {124, 68449800000000.0}, {126,
    68567900000000.0}, {128, 68449800000000.0}, {129, 68449800000000.0}, {130, 68145400000000.0}, {131,
    67807300000000.0}, {135, 67066800000000.0}, {137, 67166700000000.0}, {138, 67166700000000.0}, {139,
    62301000000000.0}, {140, 61066400000000.0}, {141, 61735100000000.0}, {142, 60516300000000.0}, {143,
    59145500000000.0}, {144, 57623600000000.0}};

// How a level's lowest frequency nu lies against its threshold (I - E)/h, as published: h nu exceeds
// I - E by p per cent of I - E, p in [low, high], and by low_eV to high_eV; `target` is the model's p.
struct ThresholdRule
{
    double low, high, target, low_eV = -INFINITY, high_eV = INFINITY;
};

inline ThresholdRule threshold_rule(int k)
{
    constexpr double d = 0.004;  // the published per-cent figures to their last digit
    switch (k) {
    case 47: return {-3.9 - d, -3.9 + d, -3.9};
    case 77: return {0.61 - d, 0.61 + d, 0.61};
    case 79: return {0.83 - d, 0.83 + d, 0.83};
    case 130: return {3.07 - d, 3.07 + d, 3.07};
    case 131: return {3.02 - d, 3.02 + d, 3.02};
    case 142: return {3.71 - d, 3.71 + d, 3.71};
    case 70: return {-2e-4, 2e-4, 0.0};   // equal to five digits
    case 92: return {-8e-4, 8e-4, 0.0};   // equal within 9 parts in a million
    case 140: return {-8e-4, 8e-4, 0.0};  // equal within 0.001 %
    }
    if (k <= 37)
        return {0.4, 8.0, 3.0, 0.009, 0.21};
    if (k <= 75)
        return {0.8, 3.1, 2.0};
    if (k == 76)
        return {0.8, 3.0, 2.0};
    if (k <= 105)
        return {0.5, 3.0, 1.75};
    if (k <= 112)
        return {1.8, 2.4, 2.1};
    return {0.0, 3.71, 1.5, -INFINITY, 0.009};
}

inline Vector energies()
{
    // The model: the series form, the low terms, and levels outside both between their neighbours.
    Vector model = Vector::Constant(K, NAN);
    for (int k = 0; k < K; ++k) {
        const auto s = element::detail::series_member(labels[k], "LS_He_2s2_2p_");
        const double delta = s.n ? element::detail::stated_defect(defects, s) : NAN;
        const double n_star = s.n - delta;
        // Fine structure: the levels of a term a little apart, rising with J.
        const double J = s.number < 0 ? 0.0 : s.number;
        model(k) = element::detail::series_level(I(), 1.0, R(), n_star) +
                   0.004 * J / (n_star * n_star * n_star);
    }
    for (const auto& [k, value] : low_terms)
        model(k) = value;
    for (const auto& [k, value] : quoted_energies)
        model(k) = value;
    element::detail::interpolate_unplaced(model);

    // The bounds: published energies fixed, thresholds within their published distance of the
    // lowest frequency, everything in the published order.
    std::vector<element::detail::EnergyWindow> windows(K);
    for (int k = 0; k < K; ++k)
        windows[k].target = model(k);
    using element::detail::threshold_energy;
    constexpr auto offset = element::detail::ThresholdWindow::offset, ratio = element::detail::ThresholdWindow::ratio;
    for (const auto& [k, nu] : lowest_frequencies) {
        const ThresholdRule rule = threshold_rule(k);
        // E = I - h nu / (1 + p / 100) rises with p.
        const auto at = [&, nu = nu](double p) { return threshold_energy(I(), nu, ratio, 1.0 + p / 100.0); };
        windows[k].low = std::max(at(rule.low), threshold_energy(I(), nu, offset, rule.low_eV));
        windows[k].high = std::min(at(rule.high), threshold_energy(I(), nu, offset, rule.high_eV));
        windows[k].target = at(rule.target);
    }
    for (const auto& [k, value] : quoted_energies)
        windows[k] = {value, value, value};
    return element::detail::ordered_energies(windows, 1e-6);
}

// The published assignments of f_KK, in list order: the first three; the earlier values of the pairs
// assigned twice; the ground-row entries and the two extremes; (the modelled pairs); the values that
// stand of the pairs assigned twice.
inline constexpr element::detail::Assignment first[] = {{8, 15, 0.105}, {7, 18, 0.15}, {6, 17, 0.35}};
inline constexpr element::detail::Assignment overwritten[] = {
    {26, 154, 0.0002253}, {11, 157, 0.3276}, {29, 154, 0.001276}, {32, 155, 0.03162},
    {34, 155, 0.0036},    {22, 155, 0.002405}, {30, 154, 0.0005874}, {32, 113, 0.0014},
    {85, 144, 0.0132},    {32, 67, 0.00377},  {14, 76, 0.000109},
};
inline constexpr element::detail::Assignment published[] = {
    {0, 21, 0.058}, {0, 24, 0.0261}, {0, 29, 0.0923}, {0, 156, 0.05922}, {2, 124, 5.5e-07}, {97, 108, 2.13},
};
inline constexpr element::detail::Assignment standing[] = {
    {26, 154, 0.0001458}, {11, 157, 0.02345},   {29, 154, 0.0006636}, {32, 155, 0.005356},
    {34, 155, 0.0005259}, {22, 155, 0.0004748}, {30, 154, 0.0005641}, {32, 113, 0.00137},
    {85, 144, 0.0132},    {32, 67, 0.00371},    {14, 76, 7.41e-06},
};

inline std::vector<element::detail::Assignment> assignments()
{
    element::detail::TransitionFacts facts;
    facts.ion = 1;
    facts.pairs = 1073;
    facts.ground_pairs = 24;
    facts.isolated = {5, 70, 86, 88, 92, 110, 114, 125, 132, 133, 136, 140, 142};
    facts.column_only = {74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 87, 89, 90, 91, 93, 94, 95, 96,
                          98, 99, 100, 101, 102, 103, 104, 105, 106, 107};
    facts.row_only = {12, 13, 16, 19};
    facts.last_row = 108;
    facts.first_column = 7;
    facts.f_min = 5.5e-07;
    facts.f_max = 2.13;
    return element::detail::published_and_modelled(facts, first, overwritten, published, standing, energies(), labels,
                                                   I(), R());
}

}  // namespace levels_data

inline const Vector E_K() { return levels_data::energies(); }

inline const Vector g_K()
{
    return element::detail::level_vector({
        1, 3, 5, 5, 1, 5, 1, 3, 5, 3, 15, 3, 3, 5, 7, 3, 1, 3, 5, 5, 1, 9, 5, 1, 3, 5, 5, 7, 9, 3,
        5, 7, 3, 7, 3, 5, 3, 1, 3, 3, 5, 7, 3, 1, 3, 5, 5, 1, 5, 1, 5, 3, 7, 5, 9, 3, 5, 7, 3, 28,
        7, 48, 3, 8, 5, 3, 1, 3, 3, 5, 3, 7, 9, 5, 1, 5, 5, 1, 7, 3, 3, 9, 5, 5, 7, 3, 48, 3, 8, 9,
        3, 3, 3, 5, 7, 9, 5, 1, 5, 5, 1, 7, 3, 3, 5, 9, 5, 7, 3, 7, 28, 3, 9, 3, 3, 15, 9, 5, 1, 5,
        5, 1, 7, 3, 3, 28, 5, 9, 5, 7, 3, 7, 16, 12, 5, 3, 8, 3, 1, 3, 3, 15, 5, 5, 1, 5, 1, 3, 21,
        15, 3, 7, 3, 9, 84, 27, 66, 48});
}

inline const Matrix f_KK() { return element::detail::oscillator_strengths(levels_data::K, levels_data::assignments()); }

}  // namespace korvane::element::c_i
