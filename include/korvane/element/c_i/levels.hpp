#pragma once
// C I: 158 levels of neutral carbon.
// Quoted: the constants, every label and weight, the energies of levels 0, 1, 2, 38 to 42, 81, 82,
// 111, 113 to 123, 127, 133, 134 and 157, and of f_KK the first three assignments, four entries of the
// ground row, the smallest and the largest value and the eleven pairs assigned twice, with both values.
// Modelled: every other energy (a quantum-defect form per series of 2s2 2p nl, and the NIST energies
// of five low terms rounded to 0.1 meV, placed in the published order between the published energies)
// and every other oscillator strength (the pair set from the published counts, the values from
// Kramers' form; see element/detail/model.hpp).

#include <korvane/element/detail/levels.hpp>
#include <korvane/element/detail/model.hpp>

#include <utility>
#include <vector>

// The level labels in index order.
#define KORVANE_C_I_STRUCTURE(X)                                                                                    \
    X(LS_He_2s2_2p2_3P0) X(LS_He_2s2_2p2_3P1) X(LS_He_2s2_2p2_3P2) X(LS_He_2s2_2p2_1D2) X(LS_He_2s2_2p2_1S0)        \
    X(LS_He_2s_2p3_5So2) X(LS_He_2s2_2p_3s_3Po0) X(LS_He_2s2_2p_3s_3Po1) X(LS_He_2s2_2p_3s_3Po2)                    \
    X(LS_He_2s2_2p_3s_1Po1) X(LS_He_2s_2p3_3Do) X(LS_He_2s2_2p_3p_1P1) X(LS_He_2s2_2p_3p_3D1)                       \
    X(LS_He_2s2_2p_3p_3D2) X(LS_He_2s2_2p_3p_3D3) X(LS_He_2s2_2p_3p_3S1) X(LS_He_2s2_2p_3p_3P0)                     \
    X(LS_He_2s2_2p_3p_3P1) X(LS_He_2s2_2p_3p_3P2) X(LS_He_2s2_2p_3p_1D2) X(LS_He_2s2_2p_3p_1S0)                     \
    X(LS_He_2s_2p3_3Po) X(LS_He_2s2_2p_3d_1Do2) X(LS_He_2s2_2p_4s_3Po0) X(LS_He_2s2_2p_4s_3Po1)                     \
    X(LS_He_2s2_2p_4s_3Po2) X(LS_He_2s2_2p_3d_3Fo2) X(LS_He_2s2_2p_3d_3Fo3) X(LS_He_2s2_2p_3d_3Fo4)                 \
    X(LS_He_2s2_2p_3d_3Do1) X(LS_He_2s2_2p_3d_3Do2) X(LS_He_2s2_2p_3d_3Do3) X(LS_He_2s2_2p_4s_1Po1)                 \
    X(LS_He_2s2_2p_3d_1Fo3) X(LS_He_2s2_2p_3d_1Po1) X(LS_He_2s2_2p_3d_3Po2) X(LS_He_2s2_2p_3d_3Po1)                 \
    X(LS_He_2s2_2p_3d_3Po0) X(LS_He_2s2_2p_4p_1P1) X(LS_He_2s2_2p_4p_3D1) X(LS_He_2s2_2p_4p_3D2)                    \
    X(LS_He_2s2_2p_4p_3D3) X(LS_He_2s2_2p_4p_3S1) X(LS_He_2s2_2p_4p_3P0) X(LS_He_2s2_2p_4p_3P1)                     \
    X(LS_He_2s2_2p_4p_3P2) X(LS_He_2s2_2p_4p_1D2) X(LS_He_2s2_2p_4p_1S0) X(LS_He_2s2_2p_4d_1Do2)                    \
    X(LS_He_2s2_2p_5s_3Po0) X(LS_He_2s2_2p_5s_3Po2) X(LS_He_2s2_2p_5s_3Po1) X(LS_He_2s2_2p_4d_3Fo3)                 \
    X(LS_He_2s2_2p_4d_3Fo2) X(LS_He_2s2_2p_4d_3Fo4) X(LS_He_2s2_2p_4d_3Do1) X(LS_He_2s2_2p_4d_3Do2)                 \
    X(LS_He_2s2_2p_4d_3Do3) X(LS_He_2s2_2p_5s_1Po1) X(_10f57) X(LS_He_2s2_2p_4d_1Fo3) X(_3f579)                     \
    X(LS_He_2s2_2p_4d_1Po1) X(_3124f3) X(LS_He_2s2_2p_4d_3Po2) X(LS_He_2s2_2p_4d_3Po1)                              \
    X(LS_He_2s2_2p_4d_3Po0) X(LS_He_2s2_2p_5p_1P1) X(LS_He_2s2_2p_5p_3D1) X(LS_He_2s2_2p_5p_3D2)                    \
    X(LS_He_2s2_2p_5p_3S1) X(LS_He_2s2_2p_5p_3D3) X(LS_He_2s2_2p_5p_3P) X(LS_He_2s2_2p_5p_1D2)                      \
    X(LS_He_2s2_2p_5p_1S0) X(LS_He_2s2_2p_5d_1Do2) X(LS_He_2s2_2p_5d_3Fo2) X(LS_He_2s2_2p_6s_3Po0)                  \
    X(LS_He_2s2_2p_5d_3Fo3) X(LS_He_2s2_2p_6s_3Po1) X(LS_He_2s2_2p_5d_3Do1) X(LS_He_2s2_2p_5d_3Fo4)                 \
    X(LS_He_2s2_2p_6s_3Po2) X(LS_He_2s2_2p_5d_3Do2) X(LS_He_2s2_2p_5d_3Do3) X(LS_He_2s2_2p_6s_1Po1)                 \
    X(_335f7) X(LS_He_2s2_2p_5d_1Po1) X(_315f3) X(LS_He_2s2_2p_5d_3Po) X(LS_He_2s2_2p_6p_1P1)                       \
    X(LS_He_2s2_2p_6p_3D1) X(LS_He_2s2_2p_6p_3S1) X(LS_He_2s2_2p_6p_3D2) X(LS_He_2s2_2p_6p_3D3)                     \
    X(LS_He_2s2_2p_6p_3P) X(LS_He_2s2_2p_6p_1D2) X(LS_He_2s2_2p_6p_1S0) X(LS_He_2s2_2p_6d_1Do2)                     \
    X(LS_He_2s2_2p_6d_3Fo2) X(LS_He_2s2_2p_7s_3Po0) X(LS_He_2s2_2p_6d_3Fo3) X(LS_He_2s2_2p_7s_3Po1)                 \
    X(LS_He_2s2_2p_6d_3Do1) X(LS_He_2s2_2p_7s_3Po2) X(LS_He_2s2_2p_6d_3Fo4) X(LS_He_2s2_2p_6d_3Do2)                 \
    X(LS_He_2s2_2p_6d_3Do3) X(LS_He_2s2_2p_7s_1Po1) X(LS_He_2s2_2p_6d_1Fo3) X(_336f7)                               \
    X(LS_He_2s2_2p_6d_1Po1) X(LS_He_2s2_2p_6d_3Po) X(LS_He_2s2_2p_7p_1P1) X(LS_He_2s2_2p_7p_3S1)                    \
    X(LS_He_2s2_2p_7p_3D) X(LS_He_2s2_2p_7p_3P) X(LS_He_2s2_2p_7p_1D2) X(LS_He_2s2_2p_7p_1S0)                       \
    X(LS_He_2s2_2p_7d_1Do2) X(LS_He_2s2_2p_7d_3Fo2) X(LS_He_2s2_2p_8s_3Po0) X(LS_He_2s2_2p_7d_3Fo3)                 \
    X(LS_He_2s2_2p_8s_3Po1) X(LS_He_2s2_2p_7d_3Do1) X(_127f5) X(LS_He_2s2_2p_8s_3Po2)                               \
    X(LS_He_2s2_2p_7d_3Fo4) X(LS_He_2s2_2p_7d_3Do2) X(LS_He_2s2_2p_7d_3Do3) X(LS_He_2s2_2p_8s_1Po1)                 \
    X(LS_He_2s2_2p_7d_1Fo3) X(_337f7) X(_37f5) X(LS_He_2s2_2p_7d_3Po2) X(LS_He_2s2_2p_7d_1Po1) X(_227f3)            \
    X(LS_He_2s2_2p_7d_3Po1) X(LS_He_2s2_2p_7d_3Po0) X(LS_He_2s2_2p_8p_1P1) X(LS_He_2s2_2p_8p_3S1)                   \
    X(LS_He_2s2_2p_8p_3D) X(LS_He_2s2_2p_8p_3P2) X(LS_He_2s2_2p_8p_1D2) X(LS_He_2s2_2p_8p_1S0)                      \
    X(LS_He_2s2_2p_8d_1Do2) X(LS_He_2s2_2p_9s_3Po0) X(LS_He_2s2_2p_9s_3Po1) X(LS_He_2s2_2p_8d_3Fo)                  \
    X(LS_He_2s2_2p_8d_3Do) X(LS_He_2s2_2p_9s_1Po1) X(LS_He_2s2_2p_8d_1Fo3) X(LS_He_2s2_2p_8d_1Po1)                  \
    X(LS_He_2s2_2p_8d_3Po) X(_SL3) X(_SL1) X(_SL3o) X(_SL1o)

namespace korvane::element::c_i {

enum class STRUCTURE : int { KORVANE_C_I_STRUCTURE(KORVANE_ENUMERATOR) };

inline double i() { return 0.0; }
inline double Z() { return 6.0; }
inline double M() { return 12.0; }
inline double I() { return 11.2601823623863; }
inline double A_H_sun() { return 0.000316228; }

namespace detail {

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
inline constexpr std::pair<int, double> low_terms[] = {{3, 1.2637}, {4, 2.684}, {5, 4.1826}, {10, 7.946}, {21, 9.33}};

// Quantum defects of the 2s2 2p nl series below the 2P limit at I.
inline constexpr element::detail::QuantumDefect defects[] = {
    {'s', "3Po", 1.10}, {'s', "1Po", 1.05},
    {'p', "1P", 0.73},  {'p', "3D", 0.694}, {'p', "3S", 0.639}, {'p', "3P", 0.62}, {'p', "1D", 0.545}, {'p', "1S", 0.447},
    {'d', "1Do", 0.11}, {'d', "3Fo", 0.05}, {'d', "3Do", 0.04}, {'d', "1Fo", 0.014}, {'d', "1Po", -0.013}, {'d', "3Po", -0.085},
};

// The Rydberg energy of carbon's reduced mass.
inline double R() { return element::detail::rydberg_eV * M() / (M() + element::detail::electron_mass_Da); }

inline Vector energies()
{
    Vector E = Vector::Constant(K, NAN);
    std::vector<bool> fixed(K);
    for (int k = 0; k < K; ++k) {
        const auto s = element::detail::series_member(labels[k], "LS_He_2s2_2p_");
        const double delta = s.n ? element::detail::quantum_defect(defects, s) : NAN;
        const double n_star = s.n - delta;
        // Fine structure: the levels of a term a little apart, rising with J.
        const double J = s.number < 0 ? 0.0 : s.number;
        E(k) = element::detail::rydberg_energy(I(), R(), s.n, delta) + 0.004 * J / (n_star * n_star * n_star);
    }
    for (const auto& [k, value] : low_terms)
        E(k) = value;
    for (const auto& [k, value] : quoted_energies)
        E(k) = value, fixed[k] = true;
    element::detail::fill_between(E);
    element::detail::order_between_fixed(E, fixed, 1e-6);
    return E;
}

// The published assignments of f_KK, in list order: the first three; the earlier values of the pairs
// assigned twice; the ground-row entries and the two extremes; (the modelled pairs); the values that
// stand of the pairs assigned twice.
inline constexpr element::detail::Assignment first[] = {{8, 15, 0.105}, {7, 18, 0.15}, {6, 17, 0.35}};
inline constexpr element::detail::Assignment overwritten[] = {
    {26, 154, 0.0002253}, {11, 157, 0.3276}, {29, 154, 0.001276}, {32, 155, 0.03162}, {34, 155, 0.0036},  {22, 155, 0.002405},
    {30, 154, 0.0005874}, {32, 113, 0.0014}, {85, 144, 0.0132},   {32, 67, 0.00377},  {14, 76, 0.000109},
};
inline constexpr element::detail::Assignment published[] = {
    {0, 21, 0.058}, {0, 24, 0.0261}, {0, 29, 0.0923}, {0, 156, 0.05922}, {2, 124, 5.5e-07}, {97, 108, 2.13},
};
inline constexpr element::detail::Assignment standing[] = {
    {26, 154, 0.0001458}, {11, 157, 0.02345}, {29, 154, 0.0006636}, {32, 155, 0.005356}, {34, 155, 0.0005259}, {22, 155, 0.0004748},
    {30, 154, 0.0005641}, {32, 113, 0.00137}, {85, 144, 0.0132},    {32, 67, 0.00371},   {14, 76, 7.41e-06},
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
    facts.quoted.assign(std::begin(first), std::end(first));
    facts.quoted.insert(facts.quoted.end(), std::begin(published), std::end(published));
    facts.quoted.insert(facts.quoted.end(), std::begin(standing), std::end(standing));

    const Vector E = energies();
    std::vector<bool> odd(K);
    for (int k = 0; k < K; ++k)
        odd[k] = element::detail::odd_parity(labels[k]);
    const auto modelled = element::detail::model_transitions(facts, E, odd, I(), R());

    std::vector<element::detail::Assignment> list(std::begin(first), std::end(first));
    list.insert(list.end(), std::begin(overwritten), std::end(overwritten));
    list.insert(list.end(), std::begin(published), std::end(published));
    list.insert(list.end(), modelled.begin(), modelled.end());
    list.insert(list.end(), std::begin(standing), std::end(standing));
    return list;
}

}  // namespace detail

inline const Vector E_K() { return detail::energies(); }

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

inline const Matrix f_KK() { return element::detail::oscillator_strengths(detail::K, detail::assignments()); }

}  // namespace korvane::element::c_i
