// The rules of the photoionization table builder, each on a small synthetic description: prints every
// table as a line "name nu_0 ... nu_N-1 | sigma_0 ... sigma_N-1" for the checks in
// test_photoionization_builder.py.

#include <cstdio>
#include <string>

#include <korvane/element/detail/photoionization_table.hpp>

using korvane::element::detail::CrossSectionTable;
using korvane::element::detail::unknown;

static void print(const char* name, const CrossSectionTable& description)
{
    const korvane::BivariateTable table = description.build();
    std::printf("%s", name);
    for (int row = 0; row < 2; ++row) {
        std::printf(row ? " |" : "");
        for (Eigen::Index c = 0; c < table.cols(); ++c)
            std::printf(" %.17g", table(row, c));
    }
    std::printf("\n");
}

int main()
{
    // Grid rules.
    print("log_linear", CrossSectionTable(5, {1e16, 1e-18}, {1e15, 1e-16}));
    print("mesh", CrossSectionTable(5, {2e15, 1e-18}, {1e15, 1e-18}).mesh({{2, 0.2}, {2, 0.1}}));
    print("uniform", CrossSectionTable(4, {1e15, 1e-18}, {unknown, unknown}).uniform_mesh(3.3333333e12));
    const auto moved = [] {  // 40 columns, 33 of them on the rounded mesh
        return CrossSectionTable(40, {1.00003e15, 1e-18}, {unknown, unknown}).uniform_mesh(1.2847e14 / 39).on_mesh(33, 0, 1e13);
    };
    print("uniform_moved", moved());
    print("uniform_line", moved().line_distances(1.06e15, 6.7e9, 2, 5.4e9, 2));
    // The same mesh with column 20 stated one unit below its rounding, and without every line.
    const auto tilted = [] {
        return CrossSectionTable(40, {1.00003e15, 1e-18}, {unknown, unknown}).uniform_mesh(1.2847e14 / 39).frequency(20, 1.0659e15);
    };
    print("uniform_tilted", tilted());
    print("uniform_off_line", CrossSectionTable(40, {1.00003e15, 1e-18}, {unknown, unknown}).uniform_mesh(1.2847e14 / 39).off_every_line());
    print("lattice", CrossSectionTable(7, {1e15, 1e-18}, {1.034e15, 1e-18}).lattice(1e12, 5).count(7, 2));
    print("lattice_fixed_step",
          CrossSectionTable(7, {1e15, 1e-18}, {1.034e15, 1e-18}).lattice(1e12, 5).count(7, 2).steps(7, {0}));
    const auto rounded_steps = [] {  // 29 steps of 3.2897763e11 s-1: 26 of five units, 3 of seven
        return CrossSectionTable(30, {1.5e15, 1e-18}, {1.54968e15, 1e-18}).lattice(3.2897763e11, 5).count(7, 3).key(5, 1);
    };
    print("stored_free", rounded_steps());
    print("stored_counts", rounded_steps().stored_differences({{1.64e12, 15}, {2.30e12, 0}}));
    print("lattice_off_line", rounded_steps().off_every_line());
    // A row repeating the steps of an earlier one: 60 steps of 1e12 s-1, eight of them of seven units,
    // passing 150 units above its first frequency.
    const korvane::BivariateTable earlier =
        CrossSectionTable(61, {1e15, 1e-18}, {1.316e15, 1e-18}).lattice(1e12, 5).count(7, 8).passes({150}).build();
    print("earlier", CrossSectionTable(61, {1e15, 1e-18}, {1.316e15, 1e-18}).lattice(1e12, 5).count(7, 8).passes({150}));
    const auto later = [] {  // 70 steps: ten of seven units and one of six
        return CrossSectionTable(71, {2e15, 1e-18}, {2.371e15, 1e-18}).lattice(1e12, 5).count(7, 10).count(6, 1);
    };
    // Six steps of seven units and four of six, within one unit of the earlier row column by column.
    const auto near = [] {
        return CrossSectionTable(61, {2e15, 1e-18}, {2.316e15, 1e-18}).lattice(1e12, 5).count(7, 6).count(6, 4);
    };
    print("units_free", near());
    print("units_near", near().units_near(earlier, -1, 1));
    // Its own longer steps where the earlier row has its (the first stated), or two of them away.
    const auto own = [] { return CrossSectionTable(61, {3e15, 1e-18}, {3.316e15, 1e-18}).lattice(1e12, 5).count(7, 8); };
    print("own_at_earlier", own().steps(7, {2}).steps_of(earlier, 2));
    print("own_two_away", own().steps(7, {2}).steps_of(earlier, 2, -1, 2));
    print("own_fewer", CrossSectionTable(61, {3e15, 1e-18}, {3.308e15, 1e-18})
                           .lattice(1e12, 5)
                           .count(7, 4)
                           .steps(7, {2})
                           .steps_of(earlier, 2));
    print("own_beside", CrossSectionTable(61, {3e15, 1e-18}, {3.32e15, 1e-18})
                            .lattice(1e12, 5)
                            .count(7, 10)
                            .steps(7, {2})
                            .steps_of(earlier, 2));
    print("repeats_but_four_one_moved", later().steps_of(earlier, 20, 4, 1));
    print("repeats_the_first", later().steps_of(earlier, 30));
    print("repeats_but_five", later().steps_of(earlier, 20, 5));
    // A stated wide step 23 units above the first frequency, off the regular points, early in the row.
    print("lattice_wide", CrossSectionTable(61, {1e15, 1e-18}, {1.31e15, 1e-18})
                              .lattice(1e12, 5)
                              .count(7, 2)
                              .count(6, 1)
                              .wide_step(1.023e15, 10, 1.033e15));
    print("lattice_filler", CrossSectionTable(7, {1e15, 1e-18}, {1.033e15, 1e-18}).lattice(1e12, 5).origin(1e15));
    print("geometric_head", CrossSectionTable(6, {1e16, 1e-18}, {5e15, 1e-16}).tail(4));
    print("inverse_cube_tail",
          CrossSectionTable(8, {1e16, 1.234e-18}, {2e15, 1e-16}).digits(7, 4).inverse_cube_tail(6));
    print("threshold",
          CrossSectionTable(5, {1e15, 1e-18}, {1e16, 1e-19}).point(1, {1.5e15, 2e-18}).threshold(1.6000004e15));
    // Background laws and stated features.
    print("spike", CrossSectionTable(5, {1e16, 1e-18}, {1e15, 1e-16}).spike(2, {unknown, 5e-15}));
    print("guide", CrossSectionTable(5, {1e16, 1e-18}, {1e15, 1e-18}).course(2, 1e-16));
    print("power_law_gap",
          CrossSectionTable(8, {1e16, 1e-18}, {1e15, 1e-15}).power_law().gap(3, 5e15, 3e15).point(6, {unknown, 1e-17}));
    // Stated constraints.
    print("largest", CrossSectionTable(5, {1e16, 1e-18}, {1e15, 1e-16}).largest(2, {unknown, 2e-17}));
    print("within", CrossSectionTable(5, {1e16, 1e-18}, {1e15, 1e-16}).within(1, 3, 2e-18, 1e-17));
    print("flat", CrossSectionTable(4, {4e15, 1e-18}, {1e15, 1e-18}));
    print("distinct", CrossSectionTable(4, {4e15, 1e-18}, {1e15, 1e-18}).distinct());
    print("ties", CrossSectionTable(4, {4e15, 1e-18}, {1e15, 1e-18}).ties(1));
    print("apart_from_stated",
          CrossSectionTable(6, {6e15, 1e-18}, {1e15, 1e-18}).cross_section(4, 1e-18).apart_from_stated());
    print("equal_pairs_made",
          CrossSectionTable(6, {6e15, 1e-18}, {1e15, 1e-16}).course(2, 2e-17).course(3, 2.1e-17).equal_pairs(1));
    print("equal_pairs_broken", CrossSectionTable(7, {7e15, 1e-18}, {1e15, 1e-18})
                                    .course(1, 1e-18)
                                    .course(2, 5e-18)
                                    .course(3, 5e-18)
                                    .course(4, 2e-17)
                                    .equal_pairs(1));
    print("within_after_features",
          CrossSectionTable(5, {1e16, 1e-18}, {1e15, 1e-16}).resonance(2, 100.0).within(1, 3, unknown, 1e-17));
    // The stated distribution: counts beyond thresholds, medians, summaries and distinct values.
    const auto bump = [] {  // 1e-18 at the ends, 1e-16 at column 20, rippled
        return CrossSectionTable(41, {1e16, 1e-18}, {1e15, 1e-18}).course(20, 1e-16).ripple(-0.05, 0.05).key(9, 1);
    };
    print("bump", bump());
    print("counts", bump().above(1e-17, 5).below(3e-18, 12));
    print("narrow_first", bump().above(1e-17, 2, 0, 15).above(1e-17, 9));
    print("only_above", bump().only_above(3e-17, {4, 20, 33}));
    print("median_odd", bump().median(7.5e-18));
    print("median_even", bump().digits(6, 6).median(7.53215e-18, 1, 40));
    print("median_half_unit", bump().digits(6, 6).median(7.532155e-18, 1, 40));
    print("running", bump()
                         .running_below(3e-18, 0, 1)
                         .running_at_most(1e-17, 0, 11)
                         .running_above(1e-17, 12, 26)
                         .running_at_most(1e-17, 27, 40));
    print("summary", bump().summary(1, 19, 2, 1.2e-18, 4.4e-18, 3.3e-17));
    print("block_medians", bump().block_medians(1, 10, 2e-18, 3e-18));
    print("band_medians", bump().band_medians(2e15, 8e15, 2e15, 4e-18, 5e-18));
    print("middle_values", CrossSectionTable(40, {1e16, 1e-18}, {1e15, 1e-18})
                               .course(20, 1e-16)
                               .ripple(-0.05, 0.05)
                               .key(9, 1)
                               .digits(6, 6)
                               .middle_values(7.5e-18, 7.6e-18));
    const auto rippled = [] {  // 1e-18 with a ripple of +-30 %, to two digits
        return CrossSectionTable(41, {1e16, 1e-18}, {1e15, 1e-18}).ripple(-0.3, 0.3).key(9, 2).digits(6, 2);
    };
    print("two_digits", rippled());
    print("distinct_fewer", rippled().distinct_values(9));
    print("distinct_more", rippled().distinct_values(33));
    // Layout of copies and zeros.
    print("repeat_and_gap", CrossSectionTable(8, {1e16, 1e-18}, {1e15, 1e-16}).repeat(2).gap(5));
    print("empty_segment", CrossSectionTable(9, {1e16, 1e-18}, {1e15, 1e-16}).empty_segment(3, 5e15, 6e15));
    print("flat_step", CrossSectionTable(8, {1e15, 1e-18}, {8e15, 1e-19}).flat_step(2));
    // Variation: keyed by the one hash, within its bounds.
    for (int level : {1, 2, 1}) {
        const std::string name = "ripple_" + std::to_string(level);
        print(name.c_str(), CrossSectionTable(40, {1e16, 1e-18}, {1e15, 1e-18}).ripple(-0.1, 0.0).key(7, level));
    }
    return 0;
}
