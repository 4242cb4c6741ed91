#pragma once
// The rules by which the level tables that no source publishes in full are completed. They are
// modelled: energies by a quantum-defect (Rydberg) form for each series, kept inside the bounds that
// published facts set and in the published order of the levels; oscillator strengths on a set of
// dipole-allowed pairs chosen to give the published counts, with Kramers' semi-classical strengths
// varied by a hash. Everything is deterministic: fixed arithmetic, splitmix64, no <random>.

#include <korvane/detail/decimal.hpp>
#include <korvane/element/detail/levels.hpp>
#include <korvane/types.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "korvane/detail/hash.hpp"

namespace korvane::element::detail {

// The Rydberg energy in eV and the electron mass in Da.
inline constexpr double rydberg_eV = 13.605693122994;
inline constexpr double electron_mass_Da = 5.48579909065e-4;

// A uniform number in [0, 1) from splitmix64 over the three keys.
inline double unit_hash(std::uint64_t a, std::uint64_t b, std::uint64_t c)
{
    std::uint64_t z = a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull) * 0xBF58476D1CE4E5B9ull ^
                      (c + 0x85157AF5ull) * 0x94D049BB133111EBull;
    return korvane::detail::unit_interval(korvane::detail::splitmix64(z));
}

// The parity of a level from its label: odd when its term carries the mark `o` (2S+1, L letter, `o`),
// or, for a label without a term (a merged run such as LS_He_2s2_7g_He_2s2_7i), when the orbital
// momenta of its first configuration add up to an odd number. A label outside the LS scheme is odd
// when it ends in `o`.
inline bool odd_parity(std::string_view label)
{
    if (label.front() == '_')
        return label.back() == 'o';
    const std::string_view letters = "SPDFGHIKL";
    const auto last = label.substr(label.rfind('_') + 1);
    if (last.size() >= 2 && last[0] >= '1' && last[0] <= '9' && letters.find(last[1]) != std::string_view::npos)
        return last.size() > 2 && last[2] == 'o';
    // No term: the configuration up to the second core name.
    const std::string_view orbitals = "spdfghikl";
    int sum = 0;
    std::size_t start = label.find('_', 3) + 1;  // after LS_<core>_
    while (start < label.size()) {
        const std::size_t end = std::min(label.find('_', start), label.size());
        const auto token = label.substr(start, end - start);
        if (token == "He" || token == "Ne" || token == "Ar")
            break;
        std::size_t p = 0;
        while (p < token.size() && token[p] >= '0' && token[p] <= '9')
            ++p;
        const int l = static_cast<int>(orbitals.find(token[p]));
        const int occupation = p + 1 < token.size() ? std::stoi(std::string(token.substr(p + 1))) : 1;
        sum += l * occupation;
        start = end + 1;
    }
    return sum % 2 == 1;
}

// The outer electron of a series label "<prefix><n><l>_<term>[...]": n, the orbital letter l, the term
// (multiplicity, L letter and parity mark, e.g. "3Po"; empty for a merged run) and the number after it
// (J or 2J + 1; -1 without). `n` is 0 when the label does not begin with the prefix.
struct SeriesMember
{
    int n = 0;
    char l = 0;
    std::string_view term;
    int number = -1;
};

inline SeriesMember series_member(std::string_view label, std::string_view prefix)
{
    SeriesMember s;
    if (label.substr(0, prefix.size()) != prefix)
        return s;
    auto rest = label.substr(prefix.size());
    std::size_t p = 0;
    int n = 0;
    while (p < rest.size() && rest[p] >= '0' && rest[p] <= '9')
        n = 10 * n + (rest[p++] - '0');
    if (n == 0 || p + 1 >= rest.size() || rest[p + 1] != '_')
        return s;
    s.n = n;
    s.l = rest[p];
    rest = rest.substr(p + 2);
    if (rest.size() >= 2 && rest[0] >= '1' && rest[0] <= '9') {
        std::size_t t = 2 + (rest.size() > 2 && rest[2] == 'o');
        s.term = rest.substr(0, t);
        if (t < rest.size() && rest[t] >= '0' && rest[t] <= '9')
            s.number = std::atoi(std::string(rest.substr(t)).c_str());
    }
    return s;
}

// A series' quantum defect: outer orbital letter, term ("" for any term of that orbital) and delta.
struct QuantumDefect
{
    char l;
    std::string_view term;
    double delta;
};

template <std::size_t N>
double quantum_defect(const QuantumDefect (&defects)[N], const SeriesMember& s)
{
    for (const QuantumDefect& d : defects)
        if (d.l == s.l && (d.term.empty() || d.term == s.term))
            return d.delta;
    return NAN;
}

// E = I - R / (n - delta)^2, R the Rydberg energy of the ion's mass times the charge of the core squared.
inline double rydberg_energy(double I, double R, double n, double delta)
{
    const double n_star = n - delta;
    return I - R / (n_star * n_star);
}

// Where a modelled energy may lie: its model value (`target`) and the bounds that published facts set.
// A published energy has low = high = target.
struct EnergyWindow
{
    double low = -INFINITY;
    double high = INFINITY;
    double target = NAN;
};

// The energies that rise with the index, each as close to its target as its window and the order
// allow: a backward pass gives each level the highest energy that leaves room for the levels above it,
// a forward pass then takes the target clamped between the level below (plus `step`) and that bound.
// Two published exceptions to the order are kept: a level equal to the one before it (`equal`), and a
// level below the one before it but above the one before that (`below`).
inline Vector ordered_energies(const std::vector<EnergyWindow>& windows, double step, int equal = -1,
                              int below = -1)
{
    const int K = static_cast<int>(windows.size());
    std::vector<double> U(K);
    U[K - 1] = windows[K - 1].high;
    for (int k = K - 2; k >= 0; --k) {
        double u;
        if (k + 1 == equal)
            u = U[k + 1];
        else if (k + 1 == below)
            u = k + 2 < K ? U[k + 2] - step : INFINITY;
        else if (k + 2 == below)
            u = std::min(U[k + 1], U[k + 2]) - step;
        else
            u = U[k + 1] - step;
        U[k] = std::min(windows[k].high, u);
    }
    Vector E(K);
    E(0) = windows[0].target;
    for (int k = 1; k < K; ++k) {
        double L;
        if (k == equal)
            L = E(k - 1);
        else if (k == below)
            L = k >= 2 ? E(k - 2) + step : -INFINITY;
        else if (k - 1 == below)
            L = std::max(E(k - 2), E(k - 1)) + step;
        else
            L = E(k - 1) + step;
        E(k) = std::min(std::max(windows[k].target, std::max(L, windows[k].low)), U[k]);
    }
    return E;
}

// Fills each NaN entry (a level the series model does not cover) by linear interpolation in the index
// between its nearest covered neighbours; entry 0 is always covered.
inline void fill_between(Vector& E)
{
    const Eigen::Index K = E.size();
    for (Eigen::Index k = 1; k < K; ++k) {
        if (!std::isnan(E(k)))
            continue;
        Eigen::Index b = k;
        while (b < K && std::isnan(E(b)))
            ++b;
        const double low = E(k - 1), high = b < K ? E(b) : E(k - 1);
        for (Eigen::Index r = k; r < b; ++r)
            E(r) = low + (high - low) * static_cast<double>(r - k + 1) / static_cast<double>(b - k + 1);
        k = b;
    }
}

// Kramers' semi-classical absorption oscillator strength between effective quantum numbers n < m.
inline double kramers_f(double n, double m)
{
    const double x = 1.0 / (n * n) - 1.0 / (m * m);
    return 32.0 / (3.0 * std::sqrt(3.0) * 3.141592653589793) / (n * n * n * n * n * m * m * m * x * x * x);
}

// What a modelled oscillator-strength list must give.
struct TransitionFacts
{
    std::uint64_t ion;                           // hash key of the ion
    int pairs;                                   // number of distinct pairs
    int ground_pairs;                            // number of pairs in row 0
    std::vector<int> isolated;                   // levels in no transition
    std::vector<int> column_only;                // levels below the last row that are never a row
    std::vector<int> row_only;                   // levels above the first column that are never a column
    int last_row, first_column;                  // rows 0 .. last_row, columns first_column .. K - 1
    double f_min, f_max;                         // modelled values stay strictly inside (f_min, f_max)
    std::vector<Assignment> quoted;              // published pairs (distinct), with their values
};

// The modelled pairs of a list, each with its value: the published pairs are taken as given and not
// returned. First the ground row is filled to its count, then each row and column that has no pair
// yet gets its most likely partner, then the most likely remaining candidates follow until the count
// is reached. A candidate joins a row level to a higher column level of opposite parity; its value
// is Kramers' strength between the levels' effective quantum numbers n* = sqrt(R / (I - E)), varied
// by a hashed factor of 0.03 to 3 and rounded to three digits; likelier pairs have larger values.
inline std::vector<Assignment> model_transitions(const TransitionFacts& facts, const Vector& E,
                                                 const std::vector<bool>& odd, double I, double R)
{
    const int K = static_cast<int>(E.size());
    auto in = [](const std::vector<int>& list, int k) {
        return std::find(list.begin(), list.end(), k) != list.end();
    };
    std::vector<bool> row(K), column(K);
    for (int k = 0; k < K; ++k) {
        const bool active = !in(facts.isolated, k);
        row[k] = active && k <= facts.last_row && !in(facts.column_only, k);
        column[k] = active && k >= facts.first_column && !in(facts.row_only, k);
    }
    Matrix taken = Matrix::Zero(K, K);
    std::vector<int> row_count(K), column_count(K);
    for (const Assignment& a : facts.quoted)
        if (taken(a.i, a.j) == 0.0)
            taken(a.i, a.j) = 1.0, ++row_count[a.i], ++column_count[a.j];

    struct Candidate
    {
        int i, j;
        double f;
    };
    std::vector<Candidate> candidates;
    for (int i = 0; i < K; ++i)
        for (int j = i + 1; j < K; ++j) {
            if (!row[i] || !column[j] || odd[i] == odd[j] || !(E(i) < E(j)) || taken(i, j) != 0.0)
                continue;
            const double n_i = std::sqrt(R / (I - E(i))), n_j = std::sqrt(R / (I - E(j)));
            const double u = unit_hash(facts.ion, static_cast<std::uint64_t>(i), static_cast<std::uint64_t>(j));
            // Kramers between n* and n* + 1/2 at least, so near-degenerate levels stay finite.
            const double f = std::pow(10.0, 2.0 * u - 1.5) * kramers_f(n_i, std::max(n_j, n_i + 0.5));
            const double inside = std::clamp(f, facts.f_min * 2.0, facts.f_max * 0.5);
            candidates.push_back({i, j, korvane::detail::round_significant(inside, 3)});
        }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.f > b.f; });

    std::vector<Assignment> chosen;
    std::vector<bool> used(candidates.size());
    auto take = [&](std::size_t c) {
        used[c] = true;
        chosen.push_back({candidates[c].i, candidates[c].j, candidates[c].f});
        ++row_count[candidates[c].i], ++column_count[candidates[c].j];
    };
    const int needed = facts.pairs - static_cast<int>(facts.quoted.size());
    for (std::size_t c = 0; c < candidates.size() && row_count[0] < facts.ground_pairs; ++c)
        if (candidates[c].i == 0)
            take(c);
    for (int k = 0; k < K; ++k)
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            if ((!row[k] || row_count[k] > 0) && (!column[k] || column_count[k] > 0))
                break;
            const Candidate& d = candidates[c];
            if (!used[c] && d.i != 0 && ((d.i == k && row_count[k] == 0) || (d.j == k && column_count[k] == 0)))
                take(c);
        }
    for (std::size_t c = 0; c < candidates.size() && static_cast<int>(chosen.size()) < needed; ++c)
        if (!used[c] && candidates[c].i != 0)
            take(c);
    return chosen;
}

}  // namespace korvane::element::detail
