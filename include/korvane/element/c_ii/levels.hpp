#pragma once
// C II: 77 levels of singly ionized carbon.
// Quoted: the constants, every label and weight, the energies of levels 0, 1, 2 and 76, and of f_KK the
// first three assignments, four entries of the ground row, the smallest and the largest value and the
// nine pairs assigned twice, with both values.
// Modelled: every other energy (a quantum-defect form per series of 2s2 nl and 2s 2p(3Po) nl, and the
// NIST energies of the 2s 2p2 and 2p3 terms rounded to 0.1 meV, placed in the published order) and
// every other oscillator strength (the pair set from the published counts, the values from Kramers'
// form; see element/detail/modelled_levels.hpp).

#include <korvane/element/detail/levels.hpp>
#include <korvane/element/detail/modelled_levels.hpp>

#include <utility>
#include <vector>

// The level labels in index order.
#define KORVANE_C_II_STRUCTURE(X)                                                                           \
    X(LS_He_2s2_2p_2Po) X(LS_He_2s_2p2_4P2) X(LS_He_2s_2p2_4P4) X(LS_He_2s_2p2_4P6) X(LS_He_2s_2p2_2D)      \
    X(LS_He_2s_2p2_2S) X(LS_He_2s_2p2_2P2) X(LS_He_2s_2p2_2P4) X(LS_He_2s2_3s_2S) X(LS_He_2s2_3p_2Po)       \
    X(LS_He_2p3_4So4) X(LS_He_2s2_3d_2D) X(LS_He_2p3_2Do) X(LS_He_2s2_4s_2S) X(LS_He_2s2_4p_2Po2)           \
    X(LS_He_2s2_4p_2Po4) X(LS_He_2s_2p_3Po_3s_4Po2) X(LS_He_2s_2p_3Po_3s_4Po4)                              \
    X(LS_He_2s_2p_3Po_3s_4Po6) X(LS_He_2s2_4d_2D4) X(LS_He_2s2_4d_2D6) X(LS_He_2p3_2Po2)                    \
    X(LS_He_2p3_2Po4) X(LS_He_2s2_4f_2Fo) X(LS_He_2s2_5s_2S) X(LS_He_2s2_5p_2Po2) X(LS_He_2s2_5p_2Po4)      \
    X(LS_He_2s_2p_3Po_3s_2Po2) X(LS_He_2s_2p_3Po_3s_2Po4) X(LS_He_2s2_5d_2D) X(LS_He_2s2_5f_2Fo)            \
    X(LS_He_2s2_5g_2G) X(LS_He_2s2_6s_2S) X(LS_He_2s_2p_3Po_3p_4D2) X(LS_He_2s_2p_3Po_3p_4D4)               \
    X(LS_He_2s_2p_3Po_3p_4D6) X(LS_He_2s_2p_3Po_3p_4D8) X(LS_He_2s_2p_3Po_3p_2P2)                           \
    X(LS_He_2s_2p_3Po_3p_2P4) X(LS_He_2s2_6p_2Po) X(LS_He_2s2_6d_2D) X(LS_He_2s2_6f_2Fo)                    \
    X(LS_He_2s2_6g_2G) X(LS_He_2s2_6h_2Ho) X(LS_He_2s_2p_3Po_3p_4S) X(LS_He_2s2_7s_2S)                      \
    X(LS_He_2s_2p_3Po_3p_4P2) X(LS_He_2s_2p_3Po_3p_4P4) X(LS_He_2s_2p_3Po_3p_4P6) X(LS_He_2s2_7p_2Po)       \
    X(LS_He_2s2_7d_2D) X(LS_He_2s2_7f_2Fo) X(LS_He_2s2_7g_He_2s2_7i) X(LS_He_2s2_8s_2S)                     \
    X(LS_He_2s_2p_3Po_3p_2D4) X(LS_He_2s_2p_3Po_3p_2D6) X(LS_He_2s2_8p_2Po) X(LS_He_2s2_8d_2D)              \
    X(LS_He_2s2_8f_2Fo) X(LS_He_2s2_8g_He_2s2_8k) X(LS_He_2s2_11d_He_2s2_11k) X(LS_He_2s2_9s_2S)            \
    X(LS_He_2s2_9p_2Po) X(LS_He_2s2_9d_2D) X(LS_He_2s2_9f_2Fo) X(LS_He_2s2_9g_He_2s2_9l)                    \
    X(LS_He_2s2_10p_2Po) X(LS_He_2s2_10d_2D) X(LS_He_2s2_10f_2Fo) X(LS_He_2s2_12d_He_2s2_12k)               \
    X(LS_He_2s2_13f_He_2s2_13k) X(LS_He_2s_2p_3Po_3d_4Fo4) X(LS_He_2s_2p_3Po_3d_4Fo6)                       \
    X(LS_He_2s_2p_3Po_3d_4Fo8) X(LS_He_2s_2p_3Po_3d_4Fo10) X(LS_He_2s_2p_3Po_3d_4Do2_4Do4_4Do6)             \
    X(LS_He_2s_2p_3Po_3d_4Do8)

namespace korvane::element::c_ii {

enum class STRUCTURE : int { KORVANE_C_II_STRUCTURE(KORVANE_ENUMERATOR) };

inline double i() { return 1.0; }
inline double Z() { return 6.0; }
inline double M() { return 12.0; }
inline double I() { return 24.3793473419881; }
inline double A_H_sun() { return 0.000316228; }

namespace levels_data {

inline constexpr int K = 77;
inline constexpr const char* labels[K] = {KORVANE_C_II_STRUCTURE(KORVANE_LABEL)};

// The published energies (eV).
inline constexpr std::pair<int, double> quoted_energies[] = {
    {0, 0.0}, {1, 5.3304620585741}, {2, 5.3333570259424}, {76, 24.371864678474576}};

// Terms outside the Rydberg series: 2s 2p2 4P6, 2D, 2S, 2P2, 2P4 and 2p3 4So, 2Do, 2Po2, 2Po4 (NIST,
// to 0.1 meV).
inline constexpr std::pair<int, double> low_terms[] = {
    {3, 5.3345},   {4, 9.29},     {5, 11.9637}, {6, 13.716}, {7, 13.7216},
    {10, 17.6089}, {12, 18.6556}, {21, 20.92},  {22, 20.9213}};

// The 2s2 nl series below the 2s2 1S limit of C III at I.
inline constexpr element::detail::SeriesDefect defects_2s2[] = {
    {'s', "", 0.659}, {'p', "", 0.399}, {'d', "", 0.068}, {'f', "", 0.016}, {'g', "", 0.003}, {'h', "", 0.001}};

// The 2s 2p(3Po) nl series below the 2s 2p 3Po limit of C III, 6.493 eV above I.
inline constexpr double core_excitation = 6.493;
inline constexpr element::detail::SeriesDefect defects_2s2p[] = {
    {'s', "4Po", 0.687}, {'s', "2Po", 0.6},   {'p', "4D", 0.446},  {'p', "2P", 0.44},  {'p', "4S", 0.387},
    {'p', "4P", 0.352},  {'p', "2D", 0.35},   {'d', "4Fo", 0.129}, {'d', "4Do", 0.107}};

// The Rydberg energy of carbon's reduced mass, times the core charge 2 squared.
inline double R()
{
    return 4.0 * element::detail::rydberg_energy(M());
}

inline Vector energies()
{
    Vector model = Vector::Constant(K, NAN);
    for (int k = 0; k < K; ++k) {
        double limit = I();
        auto s = element::detail::series_member(labels[k], "LS_He_2s2_");
        double delta = s.n ? element::detail::stated_defect(defects_2s2, s) : NAN;
        if (!s.n) {
            s = element::detail::series_member(labels[k], "LS_He_2s_2p_3Po_");
            delta = s.n ? element::detail::stated_defect(defects_2s2p, s) : NAN;
            limit += core_excitation;
        }
        const double n_star = s.n - delta;
        // Fine structure: the levels of a term a little apart, rising with 2J + 1.
        const double g = s.number < 0 ? 0.0 : s.number;
        model(k) = element::detail::series_level(limit, 1.0, R(), n_star) +
                   0.002 * g / (n_star * n_star * n_star);
    }
    // The 11d to 11k run stands, in the published order, between 8g-8k and 9s, far below its shell.
    model(60) = NAN;
    for (const auto& [k, value] : low_terms)
        model(k) = value;
    for (const auto& [k, value] : quoted_energies)
        model(k) = value;
    element::detail::interpolate_unplaced(model);

    std::vector<element::detail::EnergyWindow> windows(K);
    for (int k = 0; k < K; ++k)
        windows[k].target = model(k);
    for (const auto& [k, value] : quoted_energies)
        windows[k] = {value, value, value};
    return element::detail::ordered_energies(windows, 1e-6);
}

// The published assignments of f_KK, in list order: the first three; the earlier values of the pairs
// assigned twice; the ground-row entries and the two extremes; (the modelled pairs); the values that
// stand of the pairs assigned twice.
inline constexpr element::detail::Assignment first[] = {{4, 9, 0.0171}, {7, 9, 0.000239}, {6, 9, 0.00024}};
inline constexpr element::detail::Assignment overwritten[] = {
    {9, 13, 0.292},   {18, 34, 1.65},      {19, 41, 0.5},       {17, 34, 1.65},     {22, 40, 0.00868},
    {12, 50, 0.00029}, {5, 49, 0.003358}, {38, 75, 3.44e-05}, {37, 39, 0.00178},
};
inline constexpr element::detail::Assignment published[] = {
    {0, 4, 0.128}, {0, 6, 0.463}, {0, 8, 0.328}, {0, 11, 0.337}, {7, 10, 1.23e-07}, {61, 62, 3.32},
};
inline constexpr element::detail::Assignment standing[] = {
    {9, 13, 0.147},   {18, 34, 0.00139},   {19, 41, 0.171},     {17, 34, 0.0335},   {22, 40, 0.00869},
    {12, 50, 0.00045}, {5, 49, 0.000555}, {38, 75, 9.37e-05}, {37, 39, 0.000253},
};

inline std::vector<element::detail::Assignment> assignments()
{
    element::detail::TransitionFacts facts;
    facts.ion = 2;
    facts.pairs = 612;
    facts.ground_pairs = 26;
    facts.isolated = {60, 69, 70};
    facts.column_only = {65, 66};
    facts.row_only = {5};
    facts.last_row = 67;
    facts.first_column = 4;
    facts.f_min = 1.23e-07;
    facts.f_max = 3.32;
    return element::detail::published_and_modelled(facts, first, overwritten, published, standing, energies(), labels,
                                                   I(), R());
}

}  // namespace levels_data

inline const Vector E_K() { return levels_data::energies(); }

inline const Vector g_K()
{
    return element::detail::level_vector({
        6, 2, 4, 6, 10, 2, 2, 4, 2, 6, 4, 10, 8, 2, 2, 4, 2, 4, 6, 4, 6, 2, 4, 14, 2, 2, 4, 2, 4,
        10, 14, 18, 2, 2, 4, 6, 8, 2, 4, 6, 10, 14, 18, 22, 4, 2, 2, 4, 6, 6, 10, 14, 66, 2, 4, 6,
        6, 10, 14, 96, 242, 2, 6, 10, 14, 130, 6, 10, 14, 288, 338, 4, 6, 8, 10, 12, 8});
}

inline const Matrix f_KK() { return element::detail::oscillator_strengths(levels_data::K, levels_data::assignments()); }

}  // namespace korvane::element::c_ii
