#pragma once
// The rules by which the level tables that no source publishes in full are completed. An ion's
// levels.hpp quotes what is published and describes the rest by these rules:
// - energies of Rydberg series in the quantum-defect form E = I - z^2 R_M / (n - delta)^2;
// - energies kept in the published order, each as close to its model value as the windows that
//   published facts set allow (a photoionization table known to start at a frequency nu relates a
//   level's threshold (I - E)/h to nu);
// - oscillator strengths on pairs of levels drawn by hash rank from the pairs that an ion's rules
//   allow, with values log-uniform by hash between stated bounds or after Kramers' semi-classical form.
// Everything is the same on every call and every platform: fixed arithmetic, the one hash of
// korvane/detail/hash.hpp, decimal rounding of the modelled values, no <random>.

#include <korvane/detail/constants.hpp>
#include <korvane/detail/decimal.hpp>
#include <korvane/detail/hash.hpp>
#include <korvane/element/detail/levels.hpp>
#include <korvane/types.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace korvane::element::detail {

// ---------------------------------------------------------------------------------------------
// Rydberg series

// The Rydberg energy hcR_inf in eV and the electron mass in Da.
inline constexpr double R_inf_eV = 13.605693122994;
inline constexpr double m_e_Da = 5.48579909065e-4;

// The Rydberg energy of an atom of mass M (Da): R_inf reduced by the electron-to-nucleus mass ratio.
inline double rydberg_energy(double M) { return R_inf_eV / (1.0 + m_e_Da / M); }

// The level of effective principal quantum number n_star below the limit I, seen by an electron in
// the field of core charge z.
inline double series_level(double I, double z, double R, double n_star) { return I - z * z * R / (n_star * n_star); }

// The effective principal quantum number of a level of energy E below the limit I.
inline double effective_n(double I, double z, double R, double E) { return z * std::sqrt(R / (I - E)); }

// The quantum defect of a level of principal quantum number n and energy E.
inline double quantum_defect(double I, double z, double R, double n, double E) { return n - effective_n(I, z, R, E); }

// Core polarization gives high-l levels a defect falling as l^-5; from that of the g level (l = 4).
inline double polarization_defect(double delta_g, int l)
{
    const double r = 4.0 / l;
    return delta_g * r * r * r * r * r;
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
        const std::size_t t = 2 + (rest.size() > 2 && rest[2] == 'o');
        s.term = rest.substr(0, t);
        if (t < rest.size() && rest[t] >= '0' && rest[t] <= '9')
            std::from_chars(rest.data() + t, rest.data() + rest.size(), s.number);
    }
    return s;
}

// The quantum defect that an ion states for a series: outer orbital letter, term ("" for any term of
// that orbital) and delta.
struct SeriesDefect
{
    char l;
    std::string_view term;
    double delta;
};

// The stated defect of a series member, NaN for a member of no stated series.
template <std::size_t N>
double stated_defect(const SeriesDefect (&defects)[N], const SeriesMember& s)
{
    for (const SeriesDefect& d : defects)
        if (d.l == s.l && (d.term.empty() || d.term == s.term))
            return d.delta;
    return NAN;
}

// ---------------------------------------------------------------------------------------------
// Energies in order

// Where a modelled energy may lie: its model value (`target`) and the bounds that published facts set.
// A fixed energy (a published one, or one that a fact pins down) has low = high = target.
struct EnergyWindow
{
    double low = -INFINITY;
    double high = INFINITY;
    double target = NAN;
};

// The energies of the windows, each as close to its target as its window and the order allow. Fixed
// energies stand as given, even where the published order has two equal or one below the one before;
// every other energy lies at least `step` above all energies before it and below all after it: a
// backward pass gives it the highest energy that leaves room for the levels above, a forward pass
// then takes its target clamped between the highest level below (plus `step`) and that bound.
inline Vector ordered_energies(const std::vector<EnergyWindow>& windows, double step)
{
    const int K = static_cast<int>(windows.size());
    const auto fixed = [&](int k) { return windows[k].low == windows[k].high; };
    std::vector<double> U(K);
    double lowest_above = INFINITY;
    for (int k = K - 1; k >= 0; --k) {
        U[k] = fixed(k) ? windows[k].high : std::min(windows[k].high, lowest_above - step);
        lowest_above = std::min(lowest_above, U[k]);
    }
    // A fixed energy's bound is its own value, which the clamp then returns.
    Vector E(K);
    double highest_below = -INFINITY;
    for (int k = 0; k < K; ++k) {
        const EnergyWindow& w = windows[k];
        E(k) = std::min(std::max(w.target, std::max(highest_below + step, w.low)), U[k]);
        highest_below = std::max(highest_below, E(k));
    }
    return E;
}

// Fills each NaN entry (a level that no rule places: a perturber, an unassigned level) by linear
// interpolation in the index between its nearest placed neighbours; entry 0 must be placed, and
// entries after the last placed one take its value.
inline void interpolate_unplaced(Vector& E)
{
    const Eigen::Index K = E.size();
    for (Eigen::Index k = 1; k < K; ++k) {
        if (!std::isnan(E(k)))
            continue;
        const Eigen::Index a = k - 1;
        Eigen::Index b = k;
        while (b < K && std::isnan(E(b)))
            ++b;
        const double low = E(a), high = b < K ? E(b) : E(a);
        for (Eigen::Index r = k; r < b; ++r)
            E(r) = low + (high - low) * static_cast<double>(r - a) / static_cast<double>(b - a);
        k = b;
    }
}

// Where a level's photoionization table starts against its threshold (I - E)/h: its first
// frequency nu lies `lo` to `hi` eV above it (h nu - (I - E), negative below), or `lo` to `hi` times
// it (h nu / (I - E)). A window with lo == hi fixes the energy.
struct ThresholdWindow
{
    enum Kind { offset, ratio } kind;
    double lo;
    double hi;
};

// A level k whose table starts at nu (s-1), inside a window.
struct Threshold
{
    int k;
    double nu;
    ThresholdWindow window;
};

// The energy that puts h nu at `value` against the threshold of a level.
inline double threshold_energy(double I, double nu, ThresholdWindow::Kind kind, double value)
{
    const double photon = constants::h * nu;
    return kind == ThresholdWindow::offset ? I - (photon - value) : I - photon / value;
}

// The windows of K levels below I: the anchors (k, E) and the levels of fixed thresholds as given,
// every other level of a threshold inside its window, and as the target of every level not fixed the
// linear interpolation in k between the fixed ones. Levels 0 and K - 1 must be fixed.
inline std::vector<EnergyWindow> anchored_windows(int K, double I,
                                                  std::initializer_list<std::pair<int, double>> anchors,
                                                  const std::vector<std::pair<int, double>>& more_anchors,
                                                  std::initializer_list<Threshold> thresholds)
{
    std::vector<EnergyWindow> windows(K, EnergyWindow{0.0, I, NAN});
    Vector fixed = Vector::Constant(K, NAN);
    const auto fix = [&](int k, double E) { windows[k] = {E, E, E}, fixed(k) = E; };
    for (const auto& [k, E] : anchors)
        fix(k, E);
    for (const auto& [k, E] : more_anchors)
        fix(k, E);
    for (const Threshold& t : thresholds) {
        const double a = threshold_energy(I, t.nu, t.window.kind, t.window.lo);
        const double b = threshold_energy(I, t.nu, t.window.kind, t.window.hi);
        if (t.window.lo == t.window.hi)
            fix(t.k, a);
        else
            windows[t.k].low = std::min(a, b), windows[t.k].high = std::max(a, b);
    }
    interpolate_unplaced(fixed);
    for (int k = 0; k < K; ++k)
        windows[k].target = fixed(k);
    return windows;
}

// Anchors read from the labels that name their level's energy in cm-1 (`_58831e`: 58831 cm-1).
template <std::size_t K>
std::vector<std::pair<int, double>> energies_named_in_labels(const char* const (&labels)[K])
{
    constexpr double hc_eV_cm = 1.239841984e-4;  // h c, eV cm
    std::vector<std::pair<int, double>> anchors;
    for (std::size_t k = 0; k < K; ++k) {
        const std::string_view label = labels[k];
        if (label.size() < 3 || label.front() != '_' || label.back() != 'e')
            continue;
        const std::string_view digits = label.substr(1, label.size() - 2);
        if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        int wavenumber = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), wavenumber);
        anchors.emplace_back(static_cast<int>(k), wavenumber * hc_eV_cm);
    }
    return anchors;
}

// ---------------------------------------------------------------------------------------------
// Oscillator strengths

// The parity of a level from its label. An LS label is odd when its term carries the mark `o` (2S+1,
// L letter, `o`, after a letter that tells terms apart, as in Fe's u3Do); a label without a term (a
// merged run such as LS_He_2s2_7g_He_2s2_7i) is odd when the orbital momenta of its first
// configuration add up to an odd number. A label outside the LS scheme (a leading `_`) is odd when it
// ends in `o` and may otherwise pair with either parity.
enum class Parity { even, odd, either };

inline Parity parity(std::string_view label)
{
    if (label.front() == '_')
        return label.back() == 'o' ? Parity::odd : Parity::either;
    constexpr std::string_view L_letters = "SPDFGHIKL";
    auto last = label.substr(label.rfind('_') + 1);
    if (!last.empty() && last[0] >= 'a' && last[0] <= 'z')
        last.remove_prefix(1);
    if (last.size() >= 2 && last[0] >= '1' && last[0] <= '9' && L_letters.find(last[1]) != std::string_view::npos)
        return last.size() > 2 && last[2] == 'o' ? Parity::odd : Parity::even;
    // No term: the configuration up to the second core name.
    constexpr std::string_view orbitals = "spdfghikl";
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
        int occupation = 1;
        if (p + 1 < token.size())
            std::from_chars(token.data() + p + 1, token.data() + token.size(), occupation);
        sum += l * occupation;
        start = end + 1;
    }
    return sum % 2 == 1 ? Parity::odd : Parity::even;
}

template <std::size_t K>
std::vector<Parity> parities(const char* const (&labels)[K])
{
    std::vector<Parity> p;
    for (const char* label : labels)
        p.push_back(parity(label));
    return p;
}

// Inclusive runs [first, last] of level indices.
using LevelRuns = std::initializer_list<std::pair<int, int>>;

// A mask of K levels: true at every level of the runs.
inline std::vector<bool> level_mask(int K, LevelRuns runs)
{
    std::vector<bool> mask(K, false);
    for (const auto& [first, last] : runs)
        for (int k = first; k <= last; ++k)
            mask[k] = true;
    return mask;
}

// The pairs (i < j) that an ion's rules allow: a row level i, a column level j, of opposite parity
// (or one of them of either). Pairs are drawn by rank, lowest first and each at most once: by default
// the rank that the hash of (ion, i, j, 0) gives them. The value of a pair varies by the hash of
// (ion, i, j, 1).
class PairDraw
{
public:
    using Rank = std::function<std::uint64_t(int, int)>;

    PairDraw(std::uint64_t ion, std::vector<Parity> parity, std::vector<bool> row, std::vector<bool> column,
             Rank rank = {})
        : ion_(ion), K_(static_cast<int>(parity.size())), parity_(std::move(parity)), row_(std::move(row)),
          column_(std::move(column)), taken_(static_cast<std::size_t>(K_) * K_, false),
          rank_(rank ? std::move(rank) : [ion](int i, int j) { return korvane::detail::hash_keys(ion, i, j, 0); })
    {
    }

    int K() const { return K_; }

    bool allowed(int i, int j) const
    {
        const Parity a = parity_[i], b = parity_[j];
        return i < j && row_[i] && column_[j] && (a == Parity::either || b == Parity::either || a != b);
    }
    bool taken(int i, int j) const { return taken_[static_cast<std::size_t>(i) * K_ + j]; }
    void take(int i, int j)
    {
        count_ += !taken(i, j);
        taken_[static_cast<std::size_t>(i) * K_ + j] = true;
    }
    // The number of distinct pairs taken.
    int count() const { return count_; }

    bool in_rows(int i) const { return row_[i]; }
    bool in_columns(int j) const { return column_[j]; }
    // Whether a pair of row i, or of column j, is taken.
    bool row_taken(int i) const
    {
        for (int j = i + 1; j < K_; ++j)
            if (taken(i, j))
                return true;
        return false;
    }
    bool column_taken(int j) const
    {
        for (int i = 0; i < j; ++i)
            if (taken(i, j))
                return true;
        return false;
    }

    // The n allowed, untaken pairs of lowest rank with i in [i0, i1] and j in [j0, j1] that
    // `accept(i, j)` accepts, taken and returned in order of rank.
    template <class Accept>
    std::vector<std::pair<int, int>> draw(std::size_t n, Accept accept, int i0, int i1, int j0, int j1)
    {
        std::vector<std::tuple<std::uint64_t, int, int>> pool;
        for (int i = std::max(i0, 0); i <= std::min(i1, K_ - 1); ++i)
            for (int j = std::max(j0, i + 1); j <= std::min(j1, K_ - 1); ++j)
                if (allowed(i, j) && !taken(i, j) && accept(i, j))
                    pool.emplace_back(rank_(i, j), i, j);
        n = std::min(n, pool.size());
        std::partial_sort(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(n), pool.end());
        std::vector<std::pair<int, int>> pairs;
        for (std::size_t p = 0; p < n; ++p) {
            const auto [rank, i, j] = pool[p];
            take(i, j);
            pairs.emplace_back(i, j);
        }
        return pairs;
    }
    // The same over rows [i0, i1] and all columns.
    template <class Accept>
    std::vector<std::pair<int, int>> draw(std::size_t n, Accept accept, int i0, int i1)
    {
        return draw(n, accept, i0, i1, 0, K_ - 1);
    }
    // One pair in row i, or in column j with its row in [i0, i1].
    std::vector<std::pair<int, int>> draw_in_row(int i)
    {
        return draw(1, [](int, int) { return true; }, i, i, 0, K_ - 1);
    }
    std::vector<std::pair<int, int>> draw_in_column(int j, int i0, int i1)
    {
        return draw(1, [](int, int) { return true; }, i0, i1, j, j);
    }

    // The variation of pair (i, j), a number in [0, 1).
    double variation(int i, int j) const { return korvane::detail::unit_hash(ion_, i, j, 1); }

    // A value between lo and hi, log-uniform over the pairs, with `digits` significant digits.
    double value(int i, int j, double lo, double hi, int digits) const
    {
        return korvane::detail::round_significant(lo * std::exp(variation(i, j) * std::log(hi / lo)), digits);
    }

private:
    std::uint64_t ion_;
    int K_;
    std::vector<Parity> parity_;
    std::vector<bool> row_, column_;
    std::vector<bool> taken_;
    Rank rank_;
    int count_ = 0;
};

// Completes a list to `pairs` distinct pairs (those taken before among them) from the rows
// [first_row, last_row]: first every row level, then every column level, that has no pair yet gets
// its accepted pair of lowest rank; then the accepted pairs of lowest rank follow until the count is
// reached. The pairs drawn, in the order drawn.
template <class Accept>
std::vector<std::pair<int, int>> complete(PairDraw& draw, int pairs, int first_row, int last_row, Accept accept)
{
    std::vector<std::pair<int, int>> drawn;
    const auto add = [&](const std::vector<std::pair<int, int>>& more) {
        drawn.insert(drawn.end(), more.begin(), more.end());
    };
    for (int i = first_row; i <= last_row; ++i)
        if (draw.in_rows(i) && !draw.row_taken(i))
            add(draw.draw(1, accept, i, i));
    for (int j = 0; j < draw.K(); ++j)
        if (draw.in_columns(j) && !draw.column_taken(j))
            add(draw.draw(1, accept, first_row, last_row, j, j));
    add(draw.draw(static_cast<std::size_t>(std::max(pairs - draw.count(), 0)), accept, first_row, last_row));
    return drawn;
}

// The modelled part of a list whose levels pair regardless of parity: with the quoted pairs, `pairs`
// distinct pairs. Every level of `rows` starts and every level of `columns` ends at least one pair of
// the whole list, by its pair of lowest rank; then the pairs of lowest rank follow until the count is
// reached. The values have three significant digits, log-uniform between 1.00e-4 and 9.99e-1.
inline std::vector<Assignment> drawn_transitions(std::uint64_t ion, int K, LevelRuns rows, LevelRuns columns,
                                                 const std::vector<Assignment>& quoted, int pairs)
{
    PairDraw draw(ion, std::vector<Parity>(K, Parity::either), level_mask(K, rows), level_mask(K, columns));
    for (const Assignment& a : quoted)
        draw.take(a.i, a.j);
    std::vector<Assignment> out;
    for (const auto& [i, j] : complete(draw, pairs, 0, K - 1, [](int, int) { return true; }))
        out.push_back({i, j, draw.value(i, j, 1.00e-4, 9.99e-1, 3)});
    return out;
}

// Kramers' semi-classical absorption oscillator strength between effective quantum numbers n < m.
inline double kramers_f(double n, double m)
{
    const double x = 1.0 / (n * n) - 1.0 / (m * m);
    return 32.0 / (3.0 * std::sqrt(3.0) * 3.141592653589793) / (n * n * n * n * n * m * m * m * x * x * x);
}

// What a list modelled after Kramers' form must give.
struct TransitionFacts
{
    std::uint64_t ion;                           // first key of the hash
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
// returned. A pair may be drawn when the rules allow it (PairDraw) and its row level lies below its
// column level; its value is Kramers' strength between the levels' effective quantum numbers
// n* = sqrt(R / (I - E)), varied by a hashed factor of 0.03 to 3 and rounded to three digits, and
// likelier pairs (larger values) rank first. The ground row is filled to its count, then the list is
// completed from the other rows (complete).
template <std::size_t K>
std::vector<Assignment> kramers_transitions(const TransitionFacts& facts, const Vector& E,
                                            const char* const (&labels)[K], double I, double R)
{
    const auto in = [](const std::vector<int>& list, int k) {
        return std::find(list.begin(), list.end(), k) != list.end();
    };
    std::vector<bool> row(K), column(K);
    for (int k = 0; k < static_cast<int>(K); ++k) {
        const bool active = !in(facts.isolated, k);
        row[k] = active && k <= facts.last_row && !in(facts.column_only, k);
        column[k] = active && k >= facts.first_column && !in(facts.row_only, k);
    }
    const auto hashed_factor = [&](int i, int j) { return korvane::detail::unit_hash(facts.ion, i, j, 1); };
    const auto f = [&](int i, int j) {
        const double n_i = effective_n(I, 1.0, R, E(i)), n_j = effective_n(I, 1.0, R, E(j));
        // Kramers between n* and n* + 1/2 at least, so near-degenerate levels stay finite.
        const double value = std::pow(10.0, 2.0 * hashed_factor(i, j) - 1.5) * kramers_f(n_i, std::max(n_j, n_i + 0.5));
        return korvane::detail::round_significant(std::clamp(value, facts.f_min * 2.0, facts.f_max * 0.5), 3);
    };
    // The bits of a positive double rise with it: their complement ranks larger values first.
    const auto larger_first = [&](int i, int j) {
        const double value = f(i, j);
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        return ~bits;
    };
    PairDraw draw(facts.ion, parities(labels), row, column, larger_first);
    for (const Assignment& a : facts.quoted)
        draw.take(a.i, a.j);
    const auto below = [&](int i, int j) { return E(i) < E(j); };
    int ground = 0;
    for (int j = 1; j < static_cast<int>(K); ++j)
        ground += draw.taken(0, j);
    const std::size_t ground_left = static_cast<std::size_t>(std::max(facts.ground_pairs - ground, 0));
    std::vector<std::pair<int, int>> drawn = draw.draw(ground_left, below, 0, 0);
    const std::vector<std::pair<int, int>> rest = complete(draw, facts.pairs, 1, static_cast<int>(K) - 1, below);
    drawn.insert(drawn.end(), rest.begin(), rest.end());
    std::vector<Assignment> chosen;
    for (const auto& [i, j] : drawn)
        chosen.push_back({i, j, f(i, j)});
    return chosen;
}

// An ion's whole list in its published order, the later assignment of a pair overwriting the earlier:
// the first assignments, the earlier values of the pairs assigned twice, the other published pairs, the
// modelled pairs, and last the values that stand of the pairs assigned twice. The published pairs
// (first, published, standing) are what the model must keep as given.
template <class First, class Overwritten, class Published, class Standing, std::size_t K>
std::vector<Assignment> published_and_modelled(TransitionFacts facts, const First& first,
                                               const Overwritten& overwritten, const Published& published,
                                               const Standing& standing, const Vector& E,
                                               const char* const (&labels)[K], double I, double R)
{
    facts.quoted.assign(std::begin(first), std::end(first));
    facts.quoted.insert(facts.quoted.end(), std::begin(published), std::end(published));
    facts.quoted.insert(facts.quoted.end(), std::begin(standing), std::end(standing));
    const std::vector<Assignment> modelled = kramers_transitions(facts, E, labels, I, R);

    std::vector<Assignment> list(std::begin(first), std::end(first));
    list.insert(list.end(), std::begin(overwritten), std::end(overwritten));
    list.insert(list.end(), std::begin(published), std::end(published));
    list.insert(list.end(), modelled.begin(), modelled.end());
    list.insert(list.end(), std::begin(standing), std::end(standing));
    return list;
}

}  // namespace korvane::element::detail
