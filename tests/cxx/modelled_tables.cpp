// The rules of the two toolkits that complete the built-in tables, on small made-up inputs: each
// check prints "ok <name>" or "FAIL <name>: <what>", and the program exits non-zero on any failure.

#include <korvane/element/detail/modelled_collision_rows.hpp>
#include <korvane/element/detail/modelled_levels.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace d = korvane::element::detail;
using korvane::Vector;

namespace {

// Only report raises this and only main reads it, so a check that calls std::printf itself would
// not affect the exit status.
int failures = 0;

// A failed check does not stop the program, so one run shows every failure. The caller builds
// `what` before the call even when the check passes, so its text must be valid in both cases.
void report(const char* name, bool ok, const std::string& what = "")
{
    // The comma joins the printf and the increment into one statement under the brace-less else.
    // With a semicolon in its place, passing checks would count as failures too.
    if (ok)
        std::printf("ok %s\n", name);
    else
        std::printf("FAIL %s: %s\n", name, what.c_str()), ++failures;
}

// Seventeen significant digits are enough to tell any two doubles apart, so a value that misses an
// exact comparison by its last bit also prints differently from the expected one.
std::string text(double v)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

// Whether v printed with `digits` significant digits reads back as v.
bool has_digits(double v, int digits)
{
    char buffer[64];
    // %e puts one digit before the point, hence digits - 1 after it. With three digits 0.1234
    // prints as 1.23e-01 and reads back as 0.123, so it fails; 0.5 prints as 5.00e-01 and passes,
    // so fewer digits than asked for are accepted.
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, v);
    return std::strtod(buffer, nullptr) == v;
}

// ---- energies

void ordered_energies_keep_targets_in_order()
{
    // Targets that ascend inside their windows come out as they are.
    const std::vector<d::EnergyWindow> windows = {{0, 0, 0}, {-INFINITY, INFINITY, 1.0}, {0.5, 3.0, 2.0}, {5, 5, 5}};
    // A window is {low, high, target}, and low == high fixes the level. The gaps here are far
    // wider than the step of 1e-3, so the step must leave no trace and the results can be compared
    // with ==.
    const Vector E = d::ordered_energies(windows, 1e-3);
    report("ordered_energies_keep_targets_in_order", E(0) == 0 && E(1) == 1.0 && E(2) == 2.0 && E(3) == 5.0,
           text(E(1)) + " " + text(E(2)));
}

// One list holds a case for each rule, split by the fixed level 4: the step decides levels 2 and
// 3, and the windows decide levels 5 and 6.
void ordered_energies_push_and_cap()
{
    // A target below the level before is lifted to it plus the step; a target above the fixed level
    // after is held the step below it; a window wins over its target.
    const std::vector<d::EnergyWindow> windows = {
        {0, 0, 0}, {-INFINITY, INFINITY, 2.0}, {-INFINITY, INFINITY, 1.0}, {-INFINITY, INFINITY, 9.0}, {4, 4, 4},
        {-INFINITY, 4.5, 6.0}, {4.8, INFINITY, 4.6}, {7, 7, 7}};
    // Level 2 wants 1.0 but follows 2.0, so it becomes 2.0 + 0.25 = 2.25. Level 3 wants 9.0 but
    // precedes the fixed 4, so it becomes 4 - 0.25 = 3.75. Level 5 stops at its upper bound 4.5
    // and level 6 at its lower bound 4.8. The step 0.25 is exact in binary, which keeps the ==
    // comparisons fair.
    const Vector E = d::ordered_energies(windows, 0.25);
    const bool ok = E(1) == 2.0 && E(2) == 2.25 && E(3) == 3.75 && E(4) == 4.0 && E(5) == 4.5 && E(6) == 4.8 && E(7) == 7.0;
    std::string all;
    for (int k = 0; k < E.size(); ++k)
        all += text(E(k)) + " ";
    report("ordered_energies_push_and_cap", ok, all);
}

void ordered_energies_fixed_stand_out_of_order()
{
    // Published energies stand even when two are equal or one lies below the one before; a free level
    // lies above every level below it and below every level above it.
    const std::vector<d::EnergyWindow> windows = {
        {0, 0, 0}, {3, 3, 3}, {3, 3, 3}, {-INFINITY, INFINITY, 2.0}, {6, 6, 6}, {5, 5, 5}, {-INFINITY, INFINITY, 5.5}};
    // Level 3 wants 2.0 and is lifted over the equal pair at 3. Level 6 wants 5.5, which would
    // clear its neighbour at 5 but not level 4 at 6, so the highest level before it decides, not
    // the nearest.
    const Vector E = d::ordered_energies(windows, 0.1);
    // The lifted levels are expected as the sums 3.0 + 0.1 and 6.0 + 0.1, since the exact
    // comparison needs the same rounded addition on both sides.
    const bool ok = E(1) == 3 && E(2) == 3 && E(3) == 3.0 + 0.1 && E(4) == 6 && E(5) == 5 && E(6) == 6.0 + 0.1;
    report("ordered_energies_fixed_stand_out_of_order", ok, text(E(3)) + " " + text(E(6)));
    // And the level before the lower of the two stays below both.
    const std::vector<d::EnergyWindow> before = {{0, 0, 0}, {-INFINITY, INFINITY, 5.8}, {6, 6, 6}, {5, 5, 5}};
    // The target 5.8 would fit below the next level at 6, even with the step of 0.1, but the later
    // level at 5 lies lower and sets the cap: 5.0 - 0.1.
    const Vector F = d::ordered_energies(before, 0.1);
    report("ordered_energies_below_every_level_above", F(1) == 5.0 - 0.1, text(F(1)));
}

void interpolate_unplaced_is_linear_in_the_index()
{
    // NaN marks a level without an energy. Levels 1 and 2 divide the gap from 0 to 3 into thirds,
    // and level 4 falls midway between 3 and 5. Level 6 has no placed level after it, so it takes
    // the last placed energy, 5.0, and is not extrapolated.
    Vector E(7);
    E << 0.0, NAN, NAN, 3.0, NAN, 5.0, NAN;
    d::interpolate_unplaced(E);
    report("interpolate_unplaced_is_linear_in_the_index",
           E(1) == 1.0 && E(2) == 2.0 && E(4) == 4.0 && E(6) == 5.0, text(E(1)) + " " + text(E(4)) + " " + text(E(6)));
}

void anchored_windows_interpolate_between_fixed_levels()
{
    constexpr double I = 10.0, nu = 1e15;
    const double photon = korvane::constants::h * nu;
    // Level 1 has an offset range and level 3 a ratio range, both from the same photon. The target
    // of level 1 comes from its neighbours and not from its window: halfway between 0.0 at level 0
    // and 4.0 at level 2 is 2.0.
    const auto windows = d::anchored_windows(5, I, {{0, 0.0}, {4, 8.0}}, {{2, 4.0}},
                                             {{1, nu, {d::ThresholdWindow::offset, -0.5, 0.5}}, {3, nu, {d::ThresholdWindow::ratio, 1.5, 1.5}}});
    // A ratio of 1.5 means h nu = 1.5 (I - E), so E = I - h nu / 1.5. Both ends of the ratio range
    // are 1.5, so the window shrinks to this one energy. For level 1, h nu = (I - E) + offset
    // gives E = I - h nu + offset, and the offsets -0.5 and 0.5 become low and high.
    const double fixed_3 = I - photon / 1.5;
    const bool ok = windows[2].low == 4.0 && windows[2].high == 4.0 && windows[3].low == fixed_3 &&
                    windows[3].high == fixed_3 && std::abs(windows[1].low - (I - photon - 0.5)) < 1e-12 &&
                    std::abs(windows[1].high - (I - photon + 0.5)) < 1e-12 && windows[1].target == 2.0 &&
                    windows[0].target == 0.0 && windows[4].target == 8.0;
    report("anchored_windows_interpolate_between_fixed_levels", ok,
           text(windows[1].low) + " " + text(windows[1].high) + " " + text(windows[1].target));
}

void threshold_energy_offset_and_ratio()
{
    const double photon = korvane::constants::h * 2e15;
    // The function returns the energy E of the level, not the threshold. The check works
    // backwards, forming the threshold 12 - E and recovering the offset or ratio from it, so it
    // does not repeat the formula under test.
    const double a = d::threshold_energy(12.0, 2e15, d::ThresholdWindow::offset, 0.25);
    const double b = d::threshold_energy(12.0, 2e15, d::ThresholdWindow::ratio, 1.25);
    // h nu lies 0.25 eV above, and 1.25 times, the threshold I - E.
    report("threshold_energy_offset_and_ratio",
           std::abs(photon - (12.0 - a) - 0.25) < 1e-12 && std::abs(photon / (12.0 - b) - 1.25) < 1e-12,
           text(a) + " " + text(b));
}

void rydberg_series_forms()
{
    // The argument is a nuclear mass in atomic mass units. The infinite-mass Rydberg energy is
    // reduced by M / (M + m_e), which for 12 gives about 13.60507 instead of 13.60569 eV.
    const double R = d::rydberg_energy(12.0);
    // The last argument is the effective quantum number n minus the defect, here 4 - 0.62 = 3.38.
    // The level lies R / 3.38^2, about 1.191, below the limit 11.26, near 10.069.
    const double E = d::series_level(11.26, 1.0, R, 4.0 - 0.62);
    const double E2 = d::series_level(24.38, 2.0, R, 5.0 - 0.4);
    // quantum_defect has to undo series_level, which is the only test of the second case. The
    // polarization defect equals its coefficient at n = 4; at n = 8 it is 32 = 2^5 times smaller,
    // so 0.32 becomes 0.01.
    const bool ok = std::abs(R - 13.605693122994 * 12.0 / (12.0 + 5.48579909065e-4)) < 1e-13 &&
                    std::abs(11.26 - E - R / (3.38 * 3.38)) < 1e-13 &&
                    std::abs(d::quantum_defect(11.26, 1.0, R, 4, E) - 0.62) < 1e-12 &&
                    std::abs(d::quantum_defect(24.38, 2.0, R, 5, E2) - 0.4) < 1e-12 &&
                    d::polarization_defect(0.3, 4) == 0.3 && std::abs(d::polarization_defect(0.32, 8) - 0.01) < 1e-16;
    report("rydberg_series_forms", ok, text(R) + " " + text(E));
}

void series_member_reads_the_outer_electron()
{
    // The text after the prefix, 3d_3Fo4, splits into n = 3, l = d, term 3Fo and number 4.
    const auto a = d::series_member("LS_He_2s2_2p_3d_3Fo4", "LS_He_2s2_2p_");
    // A label that merges several members is read by its first one, here 12d, which also tests a
    // two-digit n. Without a term the number is -1, which keeps it apart from a real 0.
    const auto b = d::series_member("LS_He_2s2_12d_He_2s2_12k", "LS_He_2s2_");
    // This label does not start with the prefix, and n = 0 reports that it is no member of the
    // series.
    const auto c = d::series_member("LS_He_2s_2p3_3Do", "LS_He_2s2_");
    const bool ok = a.n == 3 && a.l == 'd' && a.term == "3Fo" && a.number == 4 && b.n == 12 && b.l == 'd' &&
                    b.term.empty() && b.number == -1 && c.n == 0;
    report("series_member_reads_the_outer_electron", ok);
    // An empty term matches any term of that l, so an entry for a particular term has to stand
    // before the empty one, or it would never be reached.
    constexpr d::SeriesDefect defects[] = {{'d', "3Po", -0.085}, {'d', "", 0.05}, {'s', "1Po", 1.05}};
    // The 3Fo member skips the 3Po entry and takes 0.05 from the general d entry, while a 3Po
    // member stops at -0.085. No entry has l = p, so the result there is NaN, not a defect of 0.
    const bool stated = d::stated_defect(defects, a) == 0.05 &&
                        d::stated_defect(defects, d::series_member("LS_He_2s2_2p_5d_3Po", "LS_He_2s2_2p_")) == -0.085 &&
                        std::isnan(d::stated_defect(defects, d::series_member("LS_He_2s2_2p_5p_3P", "LS_He_2s2_2p_")));
    report("stated_defect_first_match", stated);
}

// ---- oscillator strengths

void parity_of_labels()
{
    using P = d::Parity;
    // Where a label has a configuration, the expected parity is that of the summed l of its
    // electrons: 2p2 gives 2, even; 3d7 with 4p gives 15, odd; 13f gives 3, odd. A label without
    // one is odd if it ends in o and otherwise undecided: neither a missing o nor a trailing e
    // counts as even.
    const std::vector<std::pair<const char*, P>> cases = {
        {"LS_He_2s2_2p_3s_3Po0", P::odd},       {"LS_He_2s2_2p2_3P2", P::even},       {"LS_Ar_3d7_2P_4p_u3Do", P::odd},
        {"LS_Ar_3d6_4s_6D_5d_5D", P::even},     {"LS_Ar_3d7_4F_4d_f5P", P::even},     {"LS_He_2s2_7g_He_2s2_7i", P::even},
        {"LS_He_2s2_13f_He_2s2_13k", P::odd},   {"LS_Ne_3s_2S_3p_3Po0", P::odd},      {"_SL3o", P::odd},
        {"_SL3", P::either},                   {"_58831e", P::either},
        {"LS_He_2s_2p_3Po_3d_4Do2_4Do4_4Do6", P::odd}, {"LS_Ar_3d7_2D2_4p_x1Fo", P::odd}, {"LS_Ar_3d6_3D_4s_b4D", P::even},
    };
    // Mismatched labels are collected, so one failure line names all of them.
    std::string wrong;
    for (const auto& [label, expected] : cases)
        if (d::parity(label) != expected)
            wrong += std::string(label) + " ";
    report("parity_of_labels", wrong.empty(), wrong);
}

// A pair needs i < j, i in the row mask, j in the column mask, and parities that are not both even
// or both odd; `either` goes with anything.
void pair_draw_allows_by_rows_columns_and_parity()
{
    using P = d::Parity;
    d::PairDraw pairs(7, {P::even, P::odd, P::even, P::either, P::odd}, d::level_mask(5, {{0, 2}}),
                      d::level_mask(5, {{1, 4}}));
    // (0, 2) joins two even levels and (1, 4) two odd ones. (3, 4) would pass on parity, but 3 is
    // outside the rows 0 to 2. (1, 0) and (0, 0) are not ascending.
    const bool ok = pairs.allowed(0, 1) && !pairs.allowed(0, 2) && pairs.allowed(0, 3) && pairs.allowed(1, 2) &&
                    pairs.allowed(1, 3) && !pairs.allowed(1, 4) && !pairs.allowed(3, 4) && !pairs.allowed(1, 0) &&
                    !pairs.allowed(0, 0);
    report("pair_draw_allows_by_rows_columns_and_parity", ok);
}

void pair_draw_takes_lowest_rank_once()
{
    constexpr int K = 9;
    constexpr std::uint64_t ion = 42;
    // With every parity set to either, only the masks and the taken pairs limit the pool.
    d::PairDraw pairs(ion, std::vector<d::Parity>(K, d::Parity::either), d::level_mask(K, {{0, 5}}),
                      d::level_mask(K, {{2, 8}}));
    // Marking a pair as taken keeps later draws from returning it, just as if it had been drawn.
    pairs.take(1, 4);
    // The independent order: every allowed, untaken pair of rows 1-3 by the hash of (ion, i, j, 0).
    std::vector<std::tuple<std::uint64_t, int, int>> expected;
    // Rows 1, 2 and 3 contribute 6, 6 and 5 pairs, 17 in all. The inner loop starts no lower than
    // 2 because the column mask does.
    for (int i = 1; i <= 3; ++i)
        for (int j = std::max(i + 1, 2); j < K; ++j)
            if (!(i == 1 && j == 4))
                expected.emplace_back(korvane::detail::hash_keys(ion, i, j, 0), i, j);
    std::sort(expected.begin(), expected.end());
    const auto first = pairs.draw(4, [](int, int) { return true; }, 1, 3);
    bool ok = first.size() == 4;
    // Order is compared as well as content. The `ok` in the loop condition skips the loop when the
    // draw has the wrong size.
    for (std::size_t p = 0; ok && p < first.size(); ++p)
        ok = first[p] == std::make_pair(std::get<1>(expected[p]), std::get<2>(expected[p]));
    // Drawing again never repeats a pair, and a draw larger than the pool takes all of it.
    const auto rest = pairs.draw(100, [](int, int) { return true; }, 1, 3);
    // The set drops repeats, so its size equals the sum of both draws only if they share no pair:
    // 4 first and the other 13 after. One more draw from the empty pool has to return nothing.
    std::set<std::pair<int, int>> all(first.begin(), first.end());
    all.insert(rest.begin(), rest.end());
    ok = ok && all.size() == expected.size() && first.size() + rest.size() == expected.size() && !all.count({1, 4}) &&
         pairs.draw(1, [](int, int) { return true; }, 1, 3).empty();
    report("pair_draw_takes_lowest_rank_once", ok);
}

void pair_draw_values_log_uniform_with_digits()
{
    constexpr int K = 40;
    d::PairDraw pairs(5, std::vector<d::Parity>(K, d::Parity::either), std::vector<bool>(K, true),
                      std::vector<bool>(K, true));
    int below_geometric_mean = 0, n = 0;
    bool ok = true;
    for (int i = 0; i < K; ++i)
        for (int j = i + 1; j < K; ++j, ++n) {
            const double v = pairs.value(i, j, 1e-4, 1.0, 3);
            // The upper bound is inclusive, since rounding to three digits can bring a value up to
            // 1.0 itself.
            ok = ok && v >= 1e-4 && v <= 1.0 && has_digits(v, 3);
            // With 780 pairs the expected count is 390 and sigma is sqrt(780 / 4), about 14, so
            // counts from 321 to 459 pass.
            below_geometric_mean += v < 1e-2;
        }
    // Log-uniform: half the values lie below the geometric mean of the bounds (780 pairs, within 5 sigma).
    ok = ok && std::abs(below_geometric_mean - n / 2) < 5 * std::sqrt(n / 4.0);
    report("pair_draw_values_log_uniform_with_digits", ok, std::to_string(below_geometric_mean) + " of " + std::to_string(n));
}

void drawn_transitions_cover_rows_and_columns()
{
    constexpr int K = 14;
    // The pair (2, 5) is quoted twice, so four entries make three distinct pairs. Row 0 is outside
    // the ranges to draw from and can be covered only by a quoted pair.
    const std::vector<d::Assignment> quoted = {{0, 3, 0.5}, {0, 9, 0.25}, {2, 5, 2.0}, {2, 5, 1.5}};
    // The 30 counts distinct pairs including the quoted ones, which leaves 27 to be drawn.
    const auto modelled = d::drawn_transitions(99, K, {{1, 4}, {7, 9}}, {{3, 6}, {8, 13}}, quoted, 30);
    std::set<std::pair<int, int>> pairs;
    for (const auto& a : quoted)
        pairs.insert({a.i, a.j});
    bool ok = true;
    std::set<int> rows, columns;
    for (const auto& a : modelled) {
        ok = ok && pairs.insert({a.i, a.j}).second;  // never a quoted pair, nor one twice
        ok = ok && ((a.i >= 1 && a.i <= 4) || (a.i >= 7 && a.i <= 9)) && ((a.j >= 3 && a.j <= 6) || a.j >= 8) && a.i < a.j;
        ok = ok && a.f >= 1e-4 && a.f <= 0.999 && has_digits(a.f, 3);
        rows.insert(a.i), columns.insert(a.j);
    }
    for (const auto& a : quoted)
        rows.insert(a.i), columns.insert(a.j);
    const std::set<int> all_rows = {0, 1, 2, 3, 4, 7, 8, 9}, all_columns = {3, 4, 5, 6, 8, 9, 10, 11, 12, 13};
    ok = ok && pairs.size() == 30 && rows == all_rows && columns == all_columns;
    // With a count that the quoted pairs already reach, the rows and columns are still covered, each
    // uncovered row and column by one pair.
    const auto fewest = d::drawn_transitions(99, K, {{1, 4}, {7, 9}}, {{3, 6}, {8, 13}}, quoted, 1);
    std::set<int> few_rows = {0, 2}, few_columns = {3, 5, 9};
    for (const auto& a : fewest)
        few_rows.insert(a.i), few_columns.insert(a.j);
    // The quoted pairs leave rows 1, 3, 4, 7, 8, 9 and columns 4, 6, 8, 10 to 13 uncovered, 13 in
    // all. Row 9 can pair only with columns 10 to 13, all uncovered, so a pair chosen for it can
    // settle a column as well; hence a limit of 12.
    ok = ok && few_rows == all_rows && few_columns == all_columns && fewest.size() <= 5 + 7;
    report("drawn_transitions_cover_rows_and_columns", ok, std::to_string(pairs.size()) + " pairs, " + std::to_string(fewest.size()) + " fewest");
}

void kramers_transitions_follow_the_facts()
{
    static constexpr const char* labels[] = {"LS_X_1s_2S", "LS_X_2p_2Po", "LS_X_2s_2S", "LS_X_3p_2Po", "LS_X_3d_2D",
                                             "LS_X_4p_2Po", "LS_X_4s_2S", "LS_X_4f_2Fo", "_a", "LS_X_5p_2Po"};
    // The dip makes (4, 5) ascend in index but fall in energy, so it has to be refused although
    // its parities differ.
    Vector E(10);
    E << 0.0, 5.0, 6.0, 7.5, 8.0, 7.9, 8.7, 8.8, 9.0, 9.1;  // level 5 below level 4
    // Level 6 may be in no pair, level 7 may only end one and level 2 may only start one. Both
    // `pairs` and `ground_pairs` include the quoted pairs, so `ground` below starts at 1 for (0,
    // 1).
    d::TransitionFacts facts;
    facts.ion = 3;
    facts.pairs = 17;
    facts.ground_pairs = 3;
    facts.isolated = {6};
    facts.column_only = {7};
    facts.row_only = {2};
    facts.last_row = 8;
    facts.first_column = 1;
    facts.f_min = 1e-3;
    facts.f_max = 2.0;
    facts.quoted = {{0, 1, 0.4}, {2, 3, 0.9}};
    const auto modelled = d::kramers_transitions(facts, E, labels, 10.0, 13.6);
    std::set<std::pair<int, int>> pairs = {{0, 1}, {2, 3}};
    int ground = 1;
    bool ok = true;
    std::set<int> rows = {0, 2}, columns = {1, 3};
    for (const auto& a : modelled) {
        // Inserting into the set that already holds the quoted pairs catches both a repeat and a
        // redrawn quoted pair.
        ok = ok && pairs.insert({a.i, a.j}).second && a.i < a.j && E(a.i) < E(a.j) && a.i != 6 && a.j != 6 &&
             a.i != 7 && a.j != 2 && a.i <= 8 && a.j >= 1;
        const d::Parity p = d::parity(labels[a.i]), q = d::parity(labels[a.j]);
        ok = ok && (p == d::Parity::either || q == d::Parity::either || p != q);
        ok = ok && a.f > facts.f_min && a.f < facts.f_max && has_digits(a.f, 3);
        ground += a.i == 0;
        rows.insert(a.i), columns.insert(a.j);
    }
    // Every level that may start (end) a pair and has a partner does.
    ok = ok && static_cast<int>(pairs.size()) == facts.pairs && ground == facts.ground_pairs &&
         rows == std::set<int>{0, 1, 2, 3, 4, 5, 8} && columns == std::set<int>{1, 3, 4, 5, 7, 8, 9};
    // Rows leave out 6 (isolated), 7 (column only) and 9 (after last_row); columns leave out 0
    // (before first_column), 2 (row only) and 6.
    report("kramers_transitions_follow_the_facts", ok, std::to_string(pairs.size()) + " pairs, " + std::to_string(ground) + " in row 0");
    // Likelier pairs first: the two ground pairs drawn are the two of largest value among all that
    // row 0 could take (which a list of six ground pairs holds).
    d::TransitionFacts all_ground = facts;
    // Level 0 is even and can pair with the odd levels 1, 3, 5, 7, 9 and the undecided level 8.
    // One of those six is quoted, so five values come back.
    all_ground.ground_pairs = 6;
    std::vector<double> values;
    for (const auto& a : d::kramers_transitions(all_ground, E, labels, 10.0, 13.6))
        if (a.i == 0)
            values.push_back(a.f);
    std::sort(values.rbegin(), values.rend());
    std::vector<double> drawn;
    for (const auto& a : modelled)
        if (a.i == 0)
            drawn.push_back(a.f);
    std::sort(drawn.rbegin(), drawn.rend());
    // values[1] > values[2] makes sure that the top two are clearly separated; with a tie the
    // comparison would not show which pair was preferred.
    report("kramers_transitions_rank_larger_values_first",
           values.size() == 5 && drawn.size() == 2 && drawn[0] == values[0] && drawn[1] == values[1] && values[1] > values[2]);
}

// ---- collision rows

void hashed_lies_in_its_range_and_varies_by_every_key()
{
    bool ok = true;
    std::set<double> seen;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int slot = 0; slot < 4; ++slot) {
                // The range is half open: -2.0 may occur, 3.0 may not.
                const double v = d::hashed(-2.0, 3.0, 0x0601, i, j, slot);
                ok = ok && v >= -2.0 && v < 3.0;
                seen.insert(v);
            }
    // 64 distinct values from 4 x 4 x 4 keys show that i, j and slot each matter and are not
    // interchangeable; the last comparison changes only the leading key.
    ok = ok && seen.size() == 64 && d::hashed(-2.0, 3.0, 0x0601, 1, 2, 3) != d::hashed(-2.0, 3.0, 0x0602, 1, 2, 3);
    report("hashed_lies_in_its_range_and_varies_by_every_key", ok);
}

void knotted_row_passes_its_knots_and_keeps_each_segment_monotonic()
{
    // The temperatures double, so they are evenly spaced in log T. A knot is {column, value}: the
    // row rises from 1 to 8 over three steps and falls to 2 over the next three.
    constexpr double T[] = {1000.0, 2000.0, 4000.0, 8000.0, 16000.0, 32000.0, 64000.0};
    constexpr d::CollisionKnot knots[] = {{0, 1.0}, {3, 8.0}, {6, 2.0}};
    bool ok = true;
    // Bends of both signs are tried, as a curve bowed too far either way would overshoot a knot
    // and break the strict rise or fall.
    for (double bend : {-0.9, 0.0, 0.9}) {
        const auto v = d::knotted_row(T, knots, bend);
        ok = ok && v[0] == 1.0 && std::abs(v[3] - 8.0) < 1e-12 && v[6] == 2.0;
        for (int q = 0; q < 3; ++q)
            ok = ok && v[q + 1] > v[q];
        for (int q = 3; q < 6; ++q)
            ok = ok && v[q + 1] < v[q];
    }
    // Without bend, log-linear in log T: the geometric mean at the middle of a segment.
    const auto straight = d::knotted_row(T, knots, 0.0);
    ok = ok && std::abs(straight[1] - 2.0) < 1e-12 && std::abs(straight[2] - 4.0) < 1e-12;
    report("knotted_row_passes_its_knots_and_keeps_each_segment_monotonic", ok);
}

void reshaped_row_keeps_the_reference_course()
{
    constexpr double T[] = {100.0, 1000.0, 100000.0};
    constexpr double reference[] = {1.0, 3.0, 4.0};
    // The last two arguments are the wanted end values, not factors: 2 / 1 = 2 at the start and 32
    // / 4 = 8 at the end. The middle value is 3 x 3.175, about 9.52.
    const auto v = d::reshaped_row(T, reference, 2.0, 32.0);
    // The factor runs log-linearly in log T from 2 to 8: 2^(5/3) a third of the way.
    report("reshaped_row_keeps_the_reference_course",
           v[0] == 2.0 && v[2] == 32.0 && std::abs(v[1] - 3.0 * std::cbrt(32.0)) < 1e-12, text(v[1]));
}

void rows_are_rounded_to_their_digits()
{
    constexpr double T[] = {1.0, 10.0, 100.0, 1000.0};
    const auto x = d::log_positions(T);
    const d::CollisionValues<4> log10_f = {-3.14159, 0.5, 1.23456, 2.0};
    // decimal_row takes base-10 logarithms and rounds the powers: 10^-3.14159 = 7.218e-4 becomes
    // 7.22e-4. `rounded` takes the values themselves. Comparing with == requires the very double
    // that the decimal literal denotes.
    const auto f = d::decimal_row(log10_f, 3);
    const d::CollisionValues<4> values = {0.123456789, 98765.4321, 1.0 / 3.0, 2.0 / 3.0};
    const auto g = d::rounded(values, 4);
    const bool ok = x[0] == 0.0 && x[3] == 1.0 && std::abs(x[1] - 1.0 / 3.0) < 1e-15 && f[0] == 7.22e-4 &&
                    f[1] == 3.16 && f[2] == 17.2 && f[3] == 100.0 && g[0] == 0.1235 && g[1] == 98770.0 &&
                    g[2] == 0.3333 && g[3] == 0.6667;
    report("rows_are_rounded_to_their_digits", ok, text(f[0]) + " " + text(g[1]));
}

void evenly_picked_spreads_its_picks()
{
    bool ok = true;
    for (const auto& [picked, n] : {std::pair{38, 268}, std::pair{297, 612}, std::pair{1, 5}, std::pair{5, 5}}) {
        int count = 0, longest_gap = 0, gap = 0;
        for (int k = 0; k < n; ++k) {
            const bool p = d::evenly_picked(k, picked, n);
            count += p;
            // A gap is a run of unpicked indices, including runs at either end. For 38 of 268 it
            // may be at most 268 / 38 = 7 long.
            gap = p ? 0 : gap + 1;
            longest_gap = std::max(longest_gap, gap);
        }
        ok = ok && count == picked && longest_gap <= n / picked;
    }
    report("evenly_picked_spreads_its_picks", ok);
}

void level_sets_and_their_pairs()
{
    constexpr d::LevelSet lower = {0, 2, 5, 127}, upper = {1, 2, 3, 100};
    int n = 0;
    bool ordered = true;
    // The comma runs ++n after the assignment, so a pair in the wrong order is still counted.
    // Level 2 is in both sets but is not paired with itself, and 127 has no higher partner.
    d::for_each_pair(lower, upper, [&](int i, int j) { ordered = ordered && i < j, ++n; });
    // Evaluated at compile time, so a wrong set operation stops the build. The shared level 2
    // counts once in the union of 7, and a query outside the range gives false.
    static_assert((lower | upper).size() == 7 && lower.contains(127) && !lower.contains(128) && !lower.contains(-1));
    // 0 with 1, 2, 3, 100; 2 with 3, 100; 5 with 100.
    report("level_sets_and_their_pairs", n == 7 && ordered, std::to_string(n));
}

void place_row_and_quoted_row()
{
    constexpr double T[] = {1.0, 2.0, 3.0};
    // quoted_row returns a pointer into this array, which is why the check can compare it with
    // &rows[1].
    static constexpr d::CollisionRow<3> rows[] = {{0, 2, {4.0, 5.0, 6.0}}, {1, 2, {7.0, 8.0, 9.0}}};
    auto table = d::collision_frame(3);
    d::place(table, T, rows);
    d::place_row(table, T, 0, 1, d::CollisionValues<3>{0.5, 0.25, 0.125});
    // Copies entry (0, 1) to (1, 0), so it has to follow the place_row that fills (0, 1).
    d::copy_entry(table, 0, 1, 1, 0);
    // In an entry, row 0 holds the temperatures and row 1 the values; an entry that was never
    // placed has no columns. The rows refer to level 2, so they are valid for three levels but not
    // for two.
    const bool ok = table[0][2](1, 2) == 6.0 && table[1][2](0, 1) == 2.0 && table[0][1](1, 1) == 0.25 &&
                    table[1][0](1, 2) == 0.125 && table[2][2].cols() == 0 && d::quoted_row(rows, 1, 2) == &rows[1] &&
                    d::quoted_row(rows, 0, 1) == nullptr && d::pairs_are_valid(rows, 3) && !d::pairs_are_valid(rows, 2);
    report("place_row_and_quoted_row", ok);
}

void median_and_the_factor_that_meets_it()
{
    // The input need not be sorted, and an even count gives the mean of the two middle values.
    const bool middles = d::median({3.0, 1.0, 2.0}) == 2.0 && d::median({4.0, 1.0, 3.0, 2.0}) == 2.5 &&
                         d::median({5.0}) == 5.0;
    // Two fixed values and three scaled ones, one of them held at 6: the median is 2f up to f = 3,
    // then the held 6 up to f = 6, then f up to 10 and 10 after: it meets 3 at 1.5 and 8 at 8, and
    // 20 never, so that factor runs to the upper end of its range.
    const auto values = [](double f) { return std::vector<double>{0.5, 10.0, f, 2.0 * f, std::min(4.0 * f, 6.0)}; };
    // At f = 1.5 the sorted values are 0.5, 1.5, 3, 6, 10, with median 3; at f = 8 they are 0.5,
    // 6, 8, 10, 16, with median 8.
    const double at_3 = d::factor_for_median(values, 3.0, 1e-3, 1e3);
    const double at_8 = d::factor_for_median(values, 8.0, 1e-3, 1e3);
    const double never = d::factor_for_median(values, 20.0, 1e-3, 1e3);
    report("median_and_the_factor_that_meets_it",
           middles && std::fabs(at_3 - 1.5) < 1e-9 && std::fabs(at_8 - 8.0) < 1e-9 && never > 999.0,
           text(at_3) + " " + text(at_8) + " " + text(never));
}

}  // namespace

int main()
{
    // The checks share nothing but the failure count, so their order affects only the output.
    ordered_energies_keep_targets_in_order();
    ordered_energies_push_and_cap();
    ordered_energies_fixed_stand_out_of_order();
    interpolate_unplaced_is_linear_in_the_index();
    anchored_windows_interpolate_between_fixed_levels();
    threshold_energy_offset_and_ratio();
    rydberg_series_forms();
    series_member_reads_the_outer_electron();
    parity_of_labels();
    pair_draw_allows_by_rows_columns_and_parity();
    pair_draw_takes_lowest_rank_once();
    pair_draw_values_log_uniform_with_digits();
    drawn_transitions_cover_rows_and_columns();
    kramers_transitions_follow_the_facts();
    hashed_lies_in_its_range_and_varies_by_every_key();
    knotted_row_passes_its_knots_and_keeps_each_segment_monotonic();
    reshaped_row_keeps_the_reference_course();
    rows_are_rounded_to_their_digits();
    evenly_picked_spreads_its_picks();
    level_sets_and_their_pairs();
    place_row_and_quoted_row();
    median_and_the_factor_that_meets_it();
    // The count is reduced to 0 or 1 because many systems keep only the low eight bits of an exit
    // status, where 256 would read as success.
    return failures == 0 ? 0 : 1;
}
