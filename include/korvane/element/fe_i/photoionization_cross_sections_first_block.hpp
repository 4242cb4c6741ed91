/*
 * Builds the cross-section tables of 40 levels from descriptions instead of stored columns. Each
 * description starts in first_block with the frequency lattice and rounding rules, then adds the
 * level's longer steps, stated points and limits on the values; the finished table goes into the
 * slot of its level. place_first_block does this for one level after another and keeps several
 * tables as local constants, because later levels copy their steps or stay near their frequencies.
 * A table must therefore be built before the ones that refer to it.
 */
#pragma once
// Fe I photoionization cross sections of the first block (40 levels, six significant digits in both
// rows). Frequencies stand on a lattice of 3.2897763e11 s-1 (1e-4 Ry less 2e-5 of itself; of the
// roundings of this unit, only this one, with the origin 1.1037814e15 s-1, gives every frequency of
// level 24), five units apart but for longer steps. Quoted: every table's width, end pairs, extremes
// and the other pairs given for it; the places of the longer steps where they are given, their numbers
// where only those are. Modelled: the places of the other longer steps (spread evenly, a hash setting
// their order; where only the total of the longer steps is given, their sizes, and the 9-, 8- and
// 6-unit counts noted by level), the steps of a1D and b1D past the 842 they share with a1H (a1H's,
// but a 6 at step 842), steps 255 and 281 of the triplet G, H and P levels (of "254 or 255" and "280
// or 281"), the size of z3Fo's first longer step (6, after column 30), which of the steps repeated by
// rows built one after another differ (past the stated runs they share); the other frequencies (the
// rounded lattice, each level's origin moved within the last digit of its first frequency to meet its
// stated frequencies) and the other cross sections (log-linear in the column between the stated ones,
// which spikes leave out, with a ripple of +-5 %, inside the stated extremes, apart from neighbours).

#include <cstdint>

#include "korvane/element/detail/photoionization_table.hpp"

namespace korvane::element::fe_i::photoionization_tables {

using detail::unknown;

// Also modelled: the 6- to 9-unit counts of z3Do, b3P, c3P and z3Po and the 9-unit counts of a1D, b1D and
// a1G, so that the block holds its stated 58,165 five-unit and 3,821 seven-unit steps, the singlets their
// 8,866 five-unit steps and the triplets their 6.2 % of seven units. Where a level's counts of stored
// differences are given, its origin meets them too, and its modelled longer steps stand where the
// rounding gives them.
inline constexpr double first_block_unit = 3.2897763e11;        // s-1
// Serves only to place limits that are stated as fractions of a Rydberg, such as 0.8 Ry =
// 2.63187e15 s-1 for z3Go; the lattice itself rests on the two units around it.
inline constexpr double rydberg_frequency = 3.2898419602508e15;  // s-1: the Ry of the stated photon energies

// The unit as stated, 1e-4 of the Rydberg frequency less 2.0e-5 of itself, to
// which the whole-unit sums from each first frequency hold within 0.03.
inline constexpr double first_block_stated_unit = 3.2898419602508e11 * (1.0 - 2.0e-5);  // s-1

// Starts a description to which the caller adds the data of one level before using place or build.
// The two points fix the first and last columns, and the distance between them, in lattice units,
// must equal the sum of all columns - 1 steps. For a1H 2.32554e15 s-1 is 7069 units over 1370
// steps: 6850 if each had five, and 219 more from the longer ones. Whoever edits a step or a count
// has to keep this sum.
inline detail::CrossSectionTable first_block(int level, int columns, detail::CrossSectionPoint first,
                                        detail::CrossSectionPoint last)
{
    // A regular step is 5 * 3.2897763e11 = 1.64488815e12 s-1. Between two frequencies rounded to
    // six digits above 1e15 s-1 it shows as 1.64e12 or 1.65e12, and a step of seven units as
    // 2.30e12 or 2.31e12; these are the values given to stored_differences further down. The level
    // number enters the key, so two levels described alike still have different keys.
    return detail::CrossSectionTable(columns, first, last)
        .lattice(first_block_unit, 5)
        .lattice_fit(first_block_stated_unit, 0.03)
        .digits(6, 6)
        .ripple(-0.05, 0.05)
        .distinct()
        .key(26, std::uint64_t(level));
}

// The longer steps of a1H; a1D, b1D and a1G share its first 842 steps.
inline constexpr int a1H_7[] = {
    25,   70,   80,   89,   93,   116,  139,  166,  167,  171,  195,  259,  269,  274,  287,  303,  355,  376,  392,  401,
    460,  466,  510,  513,  516,  554,  564,  599,  601,  641,  673,  679,  693,  738,  758,  791,  793,  799,  802,  810,
    817,  821,  830,  837,  856,  860,  863,  868,  872,  885,  889,  890,  902,  913,  939,  947,  963,  971,  990,  993,
    1000, 1002, 1006, 1008, 1012, 1028, 1042, 1057, 1069, 1074, 1095, 1097, 1120, 1125, 1159, 1174, 1179, 1181, 1186, 1190,
    1196, 1245, 1259, 1260, 1269, 1274, 1292, 1295, 1316, 1334, 1341, 1345, 1347, 1359, 1364, 1368};
// Step n leads from column n to column n + 1. Three of these entries lie below 1087 and so also
// serve a1D and b1D; none lies below 842, which is why a1G does without this list.
inline constexpr int a1H_6[] = {954, 977, 1050, 1321};
// Two entries lie below 842 and four below 1087. The totals of 6, 7 and 4 nine-unit steps for a1D,
// b1D and a1G thus leave two, three and two to be placed past the shared run, and an entry added
// here would change those remainders.
inline constexpr int a1H_9[] = {798, 812, 887, 984, 1344};
// Lies beyond both shared runs, so in effect it belongs to a1H alone.
inline constexpr int a1H_8[] = {1109};

// a1D and b1D share their first 1087 steps; past the 842 they share with a1H the longer steps are
// modelled on a1H's, with a step of 6 where a1H has its first difference from them. With a1G they
// hold the singlets' 9-unit steps beyond a1H's that the 8,866 regular steps of the seven leave.
inline detail::CrossSectionTable& singlet_d_steps(detail::CrossSectionTable& t)
{
    // The third argument cuts each list off at the end of the shared run, so only indices below
    // 1087 count. Step 842 is in none of a1H's lists and has five units there; with six here,
    // columns 843 to 1087 stand one unit further from the first frequency than a1H's.
    t.steps(7, a1H_7, 1087).steps(9, a1H_9, 1087).steps(6, a1H_6, 1087).steps(8, a1H_8, 1087).steps(6, {842});
    // Declares the unlisted steps of the shared run to be regular, so that longer steps requested
    // by count can only fall from step 1087 on. The argument is returned to let the caller go on
    // with the chain.
    return t.regular(0, 1086);
}

// The fixed longer steps of the triplet G, H and P levels (steps 0-111 regular, and no other 7-unit
// step among steps 113-347).
inline constexpr int triplet_7[] = {112, 202, 255, 281, 325, 335, 344, 348};

// Writes 40 entries, the highest at index 144, so the vector must already have at least 145. The
// order of the blocks matters where a local table is used again: a3D comes before b3H, z3Po before
// the final z3Fo, z5Do before y5Do, z5Fo before y5Fo, z5Po and a5P, z5Po before y5Po, and y5Po
// before z5Go and the three z7 levels.
inline void place_first_block(std::vector<BivariateTable>& sigma_vs_nu_K)
{
    using detail::place;
    {  // 20 LS_Ar_3d7_2D2_4s_a1D
        // The description needs a name because singlet_d_steps takes a non-const reference, which
        // cannot bind to the temporary that first_block returns. The enclosing braces let the next
        // level use the same name.
        auto t = first_block(20, 1368, {1.54645e15, 7.51658e-19}, {3.86706e15, 2.76609e-17});
        // The ends are 7054 units apart, 219 more than 1367 regular steps give. The shared run
        // supplies 160 of these (70 sevens, 4 nines, 4 sixes), step 1087 two and step 1344 six,
        // and the two remaining nines eight, which leaves 43 for modelled steps. The frequencies
        // at columns 25 and 26 differ by 2.30e12 s-1, seven units, in line with the first entry of
        // a1H_7.
        singlet_d_steps(t)
            .steps(7, {1087})  // where a1D and b1D part
            .count(9, 6)
            .points(25, {{1.58757e15, unknown}, {1.58987e15, unknown}})
            .steps(11, {1344})
            .frequency(1344, 3.82528e15)
            .frequency(1345, 3.8289e15)
            .largest({3.49794e15, 3.36548e-15})
            .smallest_within(66);
        // The level is named twice, here and in first_block, and the two must agree: this one
        // chooses the slot in the vector, the other only enters the key and would not reveal a
        // mix-up.
        place(sigma_vs_nu_K, {20}, t);
    }
    {  // 32 LS_Ar_3d6_4s2_b1D
        // Only the frequency of the last column is stated, so its cross section is passed as
        // unknown and left to the model. The ends are 7603 units apart, 258 more than 1469 regular
        // steps give.
        auto t = first_block(32, 1470, {1.36514e15, 4.58173e-19}, {3.86636e15, unknown});
        // After the shared run b1D still runs in parallel with a1D at column 1344: both stand 6927
        // units above their first frequency there, and both go on with a step of 11 units
        // (3.64397e15 to 3.64759e15 s-1 here).
        singlet_d_steps(t)
            .count(9, 7)
            .steps(11, {1344})
            .frequency(1344, 3.64397e15)
            .frequency(1345, 3.64759e15)
            .largest(1365, {3.68246e15, 4.16926e-16})
            .smallest_within(66);
        place(sigma_vs_nu_K, {32}, t);
    }
    // Takes a1H's lists directly, with the limit 842, since a1G leaves the common course earlier
    // than a1D and b1D. The lists of sixes and eights can be left out because their first entries
    // are 954 and 1109. Steps 0 to 841 are closed by regular, so the two nines still missing from
    // the count of 4 fall after them.
    place(sigma_vs_nu_K, {14},  // LS_Ar_3d7_2G_4s_a1G
          first_block(14, 1297, {1.66693e15, 2.53775e-19}, {3.86549e15, unknown})
              .steps(7, a1H_7, 842)
              .steps(9, a1H_9, 842)
              .count(9, 4)
              .regular(0, 841)
              .largest({3.15161e15, 6.25662e-16})
              .smallest_within(66));
    // Of b1G, a1H, a1I, a1P, a3D and b3D only b3D is a lattice written out to six digits; in each of
    // the others one frequency misses its rounding.
    place(sigma_vs_nu_K, {25},  // LS_Ar_3d6_4s2_b1G
          first_block(25, 1386, {1.51232e15, 5.85868e-19}, {3.8655e15, 4.71687e-18})
              .off_every_line()
              .steps(6, {111, 132, 1050, 1166})
              .steps(7, {25,   70,   80,   89,   93,   116,  139,  170,  194,  259,  268,  274,  287,  303,  354,  375,
                         391,  401,  460,  466,  509,  513,  515,  554,  563,  598,  601,  640,  672,  679,  693,  738,
                         758,  790,  792,  799,  801,  811,  812,  816,  820,  830,  836,  855,  859,  862,  867,  871,
                         884,  889,  890,  901,  913,  939,  946,  963,  971,  990,  993,  1000, 1002, 1006, 1008, 1012,
                         1027, 1042, 1056, 1068, 1074, 1095, 1097, 1120, 1125, 1159, 1174, 1179, 1181, 1185, 1189, 1196,
                         1245, 1259, 1260, 1268, 1273, 1292, 1295, 1316, 1334, 1341, 1347, 1359, 1363, 1368, 1377, 1382})
              .steps(8, {810, 1109})
              .steps(9, {166, 798, 887, 983, 1373})
              .steps(11, {1344})
              .regular(0, 1384)
              .stored_differences({{1.64e12, 650}, {1.65e12, 627}})
              .widest_difference(3.62e12)
              .frequencies({{99, 1.67846e15},   {100, 1.6801e15},   {199, 1.84755e15},  {200, 1.8492e15},
                            {299, 2.01467e15},  {300, 2.01632e15},  {399, 2.18179e15},  {400, 2.18344e15},
                            {499, 2.34826e15},  {500, 2.3499e15},   {599, 2.51669e15},  {600, 2.51834e15},
                            {699, 2.68447e15},  {700, 2.68612e15},  {799, 2.85291e15},  {800, 2.85521e15},
                            {899, 3.03023e15},  {900, 3.03187e15},  {999, 3.2013e15},   {1000, 3.20294e15},
                            {1099, 3.37401e15}, {1100, 3.37565e15}, {1199, 3.54574e15}, {1299, 3.71483e15}})
              .points(1, {{1.51397e15, 5.97252e-19}, {1.51561e15, 6.19439e-19}})
              .cross_section(41, 8.48749e-18)
              .smallest(62, {1.61497e15, 9.05293e-20})
              .within(0, 64, 9.05293e-20, 1.94006e-18)
              .holds(0, 64, 1.94006e-18)
              .within(1200, 1385, 3.68116e-18, 8.72788e-17)
              .holds(1200, 1385, 3.68116e-18)
              .holds(1200, 1385, 8.72788e-17)
              .holds(0, 1385, 1.57370e-18)
              .holds(0, 1385, 2.47000e-17)
              .frequency(64, 1.61826e15)
              .points(65, {{1.6199e15, 2.39273e-18}, {unknown, 1.35773e-17}})
              .cross_section(73, 8.84803e-19)
              .point(90, {1.663e15, 1.71034e-16})
              .point(111, {1.6982e15, 1.12882e-16})
              .cross_sections({150, 818}, 2.97848e-18)
              .point(249, {1.9298e15, 1.09071e-16})
              .largest(879, {2.99404e15, 6.08995e-16})
              .point(934, {3.08911e15, 1.52146e-16})
              .point(1017, {3.23419e15, 4.79031e-16})
              .point(1043, {3.27828e15, 5.00255e-16})
              .frequency(1200, 3.54738e15)
              .point(1384, {3.86386e15, 4.26537e-18})
              .only_reaching(1e-16, {90, 111, 249, 879, 934, 1017, 1043})
              .decades({1e-19, 1e-18, 1e-17, 1e-16}, {1, 64, 1023, 291, 7})
              .within(65, 1385, 8.84803e-19, unknown)
              .median(4.28767e-18)
              .summary(0, 99, 3, 9.05e-20, 6.46e-19, 1.71e-16)
              .summary(100, 199, 3, 1.11e-18, 3.39e-18, 1.13e-16)
              .summary(200, 299, 3, 2e-18, 1.06e-17, 1.09e-16)
              .summary(300, 399, 3, 2.66e-18, 1.03e-17, 5.31e-17)
              .summary(400, 499, 3, 7.44e-18, 2.75e-17, 6.24e-17)
              .summary(500, 599, 3, 4.16e-18, 5.25e-18, 2.25e-17)
              .summary(600, 699, 3, 1.57e-18, 2.97e-18, 1.96e-17)
              .summary(700, 799, 3, 9.31e-19, 2.11e-18, 2.55e-17)
              .summary(800, 899, 3, 1.13e-18, 3.25e-18, 6.09e-16)
              .summary(900, 999, 3, 1.76e-18, 3.75e-18, 1.52e-16)
              .summary(1000, 1099, 3, 1.88e-18, 3.1e-18, 5e-16)
              .summary(1100, 1199, 3, 2.72e-18, 3.83e-18, 8.15e-17)
              .summary(1200, 1299, 3, 3.68e-18, 4.17e-18, 8.73e-17)
              .summary(1300, 1385, 3, 3.81e-18, 4.26e-18, 6.67e-17)
              .distinct_values(1385));
    // All steps are listed, and they can be checked against the ends: 96 sevens add 192 units, 4
    // sixes add 4, the eight adds 3 and 5 nines add 20, together the 219 by which the 7069 units
    // exceed 1370 * 5. The stored differences agree: 649 + 615 = 1264 regular steps and 66 + 30 =
    // 96 sevens. Changing a shared a1H list therefore upsets this table first.
    place(sigma_vs_nu_K, {21},  // LS_Ar_3d7_2H_4s_a1H
          first_block(21, 1371, {1.54155e15, 7.11946e-20}, {3.86709e15, 9.99513e-18})
              .off_every_line()
              .steps(7, a1H_7)
              .steps(6, a1H_6)
              .steps(8, a1H_8)
              .steps(9, a1H_9)
              .regular(0, 1369)
              .stored_differences({{1.64e12, 649}, {1.65e12, 615}, {1.97e12, 2}, {1.98e12, 2}, {2.30e12, 66}, {2.31e12, 30}})
              .widest_difference(2.96e12)
              .smallest(0, {1.54155e15, 7.11946e-20})
              .points(1, {{1.54319e15, 8.07174e-20}, {1.54484e15, 9.58374e-20}})
              .cross_section(6, 2.067e-19)
              .frequency(10, 1.558e15)
              .point(22, {1.57773e15, 1.16307e-16})
              .frequency(249, 1.95836e15)
              .frequency(300, 2.04488e15)
              .point(371, {2.16299e15, 4.53933e-18})
              .point(685, {2.68935e15, 6.23837e-18})
              .largest(882, {3.02721e15, 1.19927e-15})
              .point(1154, {3.49567e15, 4.04543e-16})
              .frequency(1200, 3.57594e15)
              .cross_section(1218, 9.25137e-18)
              .cross_section(1330, 3.88507e-17)
              .within(1200, 1370, 9.25137e-18, 3.88507e-17)
              .point(1369, {3.86544e15, 9.93326e-18})
              .only_reaching(1e-15, {882})
              .above(1e-17, 30, 0, 249)
              .within(0, 249, unknown, 1.16307e-16)  // its highest at column 22
              .above(1.2e-17, 11, 1200, 1370)        // 160 of the last 171 between 9e-18 and 1.2e-17
              .below(1e-18, 82, 0, 249)
              .within(300, 1370, 4.53933e-18, unknown));
    // The listed steps add 221 units to 1378 regular ones: 194 from 97 sevens, 2 from sixes, 3
    // from the eight, 16 from nines and 6 from the eleven. The values are built in two layers: the
    // course calls draw the background, and the spikes stand on top. The limits on running values
    // then hold the background in place; each median range covers 21 columns centred on a course
    // knot, such as 332 to 352 about 342, so a knot and its range must be moved together.
    place(sigma_vs_nu_K, {22},  // LS_Ar_3d6_4s2_a1I
          first_block(22, 1379, {1.52681e15, 2.74487e-19}, {3.86617e15, 4.58073e-18})
              .off_every_line()
              .steps(7, {25,   70,   80,   89,   93,   116,  139,  166,  167,  170,  194,  259,  268,  274,  287,  303,
                         355,  375,  392,  401,  460,  466,  509,  513,  515,  554,  563,  599,  601,  641,  672,  679,
                         693,  738,  758,  790,  793,  799,  802,  810,  817,  821,  830,  836,  855,  860,  863,  867,
                         871,  885,  889,  890,  901,  913,  939,  946,  963,  971,  990,  993,  1000, 1002, 1006, 1008,
                         1012, 1028, 1042, 1057, 1069, 1075, 1095, 1098, 1120, 1125, 1159, 1174, 1179, 1181, 1186, 1190,
                         1196, 1245, 1259, 1260, 1269, 1274, 1292, 1296, 1316, 1335, 1341, 1348, 1359, 1364, 1368, 1373,
                         1374})
              .steps(6, {143, 807})
              .steps(8, {1109})
              .steps(9, {798, 812, 887, 984})
              .steps(11, {1345})
              .regular(0, 1377)
              .points(1, {{1.52845e15, 2.6542e-19}, {1.5301e15, 2.56337e-19}})
              .cross_section(11, 5.86035e-20)
              .smooth(0, 11)
              .smallest(45, {1.60149e15, 1.26085e-20})
              .within(1350, 1378, 4.37676e-18, 4.89076e-18)
              .holds(1350, 1378, 4.37676e-18)
              .holds(1350, 1378, 4.89076e-18)
              .spike(61, {1.6278e15, 1.14251e-16})
              .spike(66, {1.63603e15, 1.68911e-17})
              .spike(143, {1.76663e15, 5.15029e-16})
              .spike(147, {1.77354e15, 6.37277e-17})
              .largest(178, {1.82651e15, 5.43548e-16})
              .spike(212, {1.88309e15, 2.09662e-16})
              .frequency(284, 2.0035e15)
              .frequency(342, 2.10022e15)
              .spike(642, {2.60289e15, 1.43264e-16})
              .point(689, {2.68152e15, 5.39602e-19})
              .cross_section(694, 4.35045e-19)
              .spike(850, {2.9572e15, 1.50487e-16})
              .spike(1263, {unknown, 9.77243e-17})
              .points(1345, {{3.80597e15, 4.31005e-18}, {3.80958e15, 4.33272e-18}})
              .point(1377, {3.86452e15, 4.57483e-18})
              // The background under the resonances: two clusters and a hump between troughs, then a
              // smooth rise to the level of the high-frequency end.
              .course(64, 1e-18)
              .course(120, 4e-18)
              .course(169, 1e-17)
              .course(176, 1.5e-17)
              .course(184, 1e-17)
              .course(230, 4e-18)
              .course(287, 1e-17)
              .course(342, 4.2e-17)
              .course(397, 1e-17)
              .course(450, 5e-18)
              .course(600, 2e-18)
              .course(656, 1e-18)
              .course(724, 1e-18)
              .course(760, 5e-18)
              .course(787, 1e-17)
              .course(795, 1.4e-17)
              .course(804, 1e-17)
              .course(860, 5e-18)
              .course(923, 2.5e-18)
              .course(1000, 3.5e-18)
              .course(1149, 4.5e-18)
              .course(1180, 4.05e-18)
              .course(1260, 5.1e-18)
              .course(1300, 4.6e-18)
              .within(401, 740, 4.35045e-19, unknown)
              .within(741, 900, unknown, 1.50487e-16)
              .within(901, 1378, unknown, 9.77243e-17)
              .running_below(1e-18, 0, 64)
              .running_reaching(1e-18, 65, 65)
              .running_at_most(1e-17, 65, 169)
              .running_above(1e-17, 170, 183)
              .running_at_most(1e-17, 184, 287)
              .running_above(1e-17, 288, 396)
              .running_at_most(4.41e-17, 285, 400)
              .median(4.41e-17, 332, 352)
              .running_at_most(1e-17, 397, 787)
              .running_reaching(1e-18, 401, 656)
              .running_below(1e-18, 657, 723)
              .running_reaching(1e-18, 724, 740)
              .running_above(1e-17, 788, 803)
              .running_at_most(1e-17, 804, 1378)
              .running_reaching(2.43e-18, 901, 1378)
              .median(2.43e-18, 913, 933)
              .running_reaching(4.03e-18, 1149, 1378)
              .median(4.03e-18, 1170, 1190)
              .running_at_most(5.14e-18, 1149, 1378)
              .median(5.14e-18, 1250, 1270));
    // The longer steps add 211 units: 184 from 92 sevens, 4 from sixes, 3 from the eight and 20
    // from nines, which brings 1347 steps to the 6946 units between the ends. The peak at column
    // 1003 is a single point, about 306 times its left and 171 times its right neighbour. Both
    // neighbours are given explicitly, so nothing can broaden it.
    place(sigma_vs_nu_K, {19},  // LS_Ar_3d7_2P_4s_a1P
          first_block(19, 1348, {1.58038e15, 1.75143e-18}, {3.86546e15, 9.34345e-18})
              .off_every_line()
              .steps(6, {842, 848, 850, 1318})
              .steps(7, {25,   70,   80,   89,   93,   116,  139,  166,  167,  171,  195,  259,  269,  274,  287,  303,
                         355,  376,  392,  401,  460,  466,  510,  513,  516,  554,  564,  599,  601,  641,  673,  679,
                         693,  738,  758,  791,  793,  799,  802,  810,  817,  821,  830,  837,  855,  859,  862,  867,
                         871,  884,  889,  890,  901,  913,  939,  946,  963,  971,  990,  993,  1000, 1002, 1006, 1008,
                         1012, 1027, 1042, 1057, 1069, 1074, 1095, 1097, 1120, 1125, 1159, 1174, 1179, 1181, 1186, 1190,
                         1196, 1245, 1259, 1260, 1269, 1274, 1292, 1295, 1316, 1334, 1341, 1345})
              .steps(8, {1109})
              .steps(9, {798, 812, 887, 983, 1344})
              .regular(0, 1346)
              .points(1, {{1.58202e15, 1.34382e-18}, {1.58367e15, 3.82599e-17}})
              .frequency(5, 1.5886e15)
              .point(17, {1.60834e15, 8.96985e-20})
              .points(25, {{1.6215e15, 1.08907e-19}, {1.6238e15, 6.70631e-19}})
              .point(64, {1.68631e15, 1.04582e-17})
              .smallest(65, {1.68796e15, 8.39768e-20})
              .cross_section(512, 5.94332e-18)
              .cross_section(1002, 1.04404e-17)
              .largest(1003, {3.27725e15, 3.19311e-15})
              .cross_section(1004, 1.86342e-17)
              .frequency(1300, 3.78387e15)
              .cross_section(1317, 1.42564e-17)
              .cross_section(1339, 9.10594e-18)
              .within(1300, 1347, 9.10594e-18, 1.42564e-17)
              .points(1344, {{3.85855e15, unknown}, {3.86151e15, unknown}, {3.86381e15, 9.45141e-18}})
              .only_reaching(1e-16, {664, 843, 844, 848, 985, 1003, 1118, 1166, 1168})
              .only_below(1e-19, {17, 65})
              .median(8.74e-18)
              .median(1.2e-18, 0, 99)
              .median(1.3e-18, 100, 199)
              .median(3.3e-18, 200, 299)
              .median(4.9e-18, 300, 399)
              .median(5.8e-18, 400, 499)
              .block_medians(500, 100, 8.2e-18, 9.8e-18)
              .within(500, 1347, 5.94332e-18, unknown));
    // Built into a named constant because b3H, further down, is held near these frequencies. The
    // limits -22 and 4 used there count from each level's own first frequency: b3H starts 9.36
    // units higher, and -12.6 and 13.4 less 9.36 give about -22 and 4. The last step, 1578, has
    // six units (3.86378e15 to 3.86576e15 s-1), which is why the regular range ends at 1577. The
    // bands of the medians are cut at fractions of a Rydberg, the first ending at 1.31594e15 s-1.
    const BivariateTable a3D = first_block(17, 1580, {1.19314e15, 8.10368e-18}, {3.86576e15, 1.14309e-17})
              .off_every_line()
              .steps(6, {436, 754, 834, 933, 980, 1006, 1055, 1127, 1181, 1184, 1221, 1402, 1417, 1481, 1508, 1509, 1552,
                         1578})
              .steps(7, {112,  202,  255,  281,  325,  335,  344,  348,  371,  394,  421,  422,  426,  450,  514,  524,
                         529,  542,  558,  610,  631,  647,  656,  715,  721,  764,  768,  770,  809,  818,  853,  856,
                         895,  927,  934,  948,  992,  1012, 1045, 1047, 1053, 1056, 1064, 1071, 1075, 1090, 1109, 1114,
                         1117, 1121, 1125, 1138, 1143, 1144, 1155, 1167, 1191, 1199, 1216, 1223, 1243, 1245, 1252, 1255,
                         1258, 1260, 1264, 1271, 1279, 1294, 1309, 1321, 1326, 1347, 1349, 1372, 1377, 1411, 1426, 1431,
                         1433, 1437, 1441, 1448, 1496, 1510, 1511, 1520, 1525, 1543, 1546, 1567})
              .steps(8, {1084, 1361})
              .steps(9, {1052, 1066, 1141, 1236})
              .steps(10, {1183})
              .regular(0, 1577)
              .points(1, {{1.19479e15, 7.3299e-18}, {1.19643e15, 4.62116e-18}})
              .smallest(23, {1.23097e15, 1.66576e-20})
              .course(20, 1.1e-19)
              .smooth(0, 23)
              .cross_section(28, 1.08578e-17)
              .cross_section(30, 1.75235e-17)
              .point(68, {1.30499e15, 1.93719e-16})
              .frequency(348, 1.77017e15)
              .frequency(634, 2.25015e15)
              .cross_section(651, 5.16179e-18)
              .point(1009, {2.87915e15, 6.34964e-16})
              .cross_section(1319, 9.91968e-18)
              .largest(1320, {3.42262e15, 3.841e-15})
              .cross_section(1321, 9.21669e-18)
              .point(1331, {3.44203e15, 6.94168e-16})
              .cross_section(1574, 9.07724e-17)
              .within(1380, 1579, 7.83792e-18, 1.03497e-16)
              .holds(1380, 1579, 7.83792e-18)
              .spike(1424, {unknown, 1.03497e-16})
              .point(1578, {3.86378e15, 1.44867e-17})
              .only_reaching(1e-15, {1320})
              .only_reaching(3e-16, {1009, 1019, 1183, 1320, 1331})
              .reaching(6.94168e-16, 2)  // the second and third largest: columns 1331 and 1009
              .reaching(6.34964e-16, 3)
              .only_reaching(1e-16, {68, 755, 1009, 1010, 1019, 1048, 1080, 1102, 1129, 1132, 1179, 1183, 1185, 1270, 1272, 1320, 1331, 1424})
              .below(1e-18, 120, 0, 348)
              .below(1e-18, 120)
              .only_below(1e-19, {21, 22, 23, 24, 25, 102, 104, 105, 106, 107, 108})
              .within(634, 1579, 5.16179e-18, unknown)
              .band_medians(0.0, 0.40 * rydberg_frequency, 0.40 * rydberg_frequency, 8.5e-19, 8.5e-19)
              .band_medians(0.40 * rydberg_frequency, 0.55 * rydberg_frequency, 0.05 * rydberg_frequency, 2.2e-18, 2.6e-18)
              .band_medians(0.55 * rydberg_frequency, 0.65 * rydberg_frequency, 0.05 * rydberg_frequency, 4.6e-18, 4.7e-18)
              .band_medians(0.65 * rydberg_frequency, 0.70 * rydberg_frequency, 0.05 * rydberg_frequency, 5.5e-18, 5.5e-18)
              .band_medians(0.70 * rydberg_frequency, 0.85 * rydberg_frequency, 0.05 * rydberg_frequency, 7.1e-18, 7.9e-18)
              .band_medians(0.85 * rydberg_frequency, 1.2 * rydberg_frequency, 0.05 * rydberg_frequency, 8.7e-18, 9.8e-18)
              .build();
    // Stored by assignment, since the table is already built. It is a copy; the local constant is
    // still needed for b3H.
    sigma_vs_nu_K[17] = a3D;  // LS_Ar_3d7_2D2_4s_a3D
    // The extra digits of the origin decide the rounding of later columns. From 1.1037814e15 s-1
    // one regular step leads to 1.1054263e15, stored as the stated 1.10543e15; from the rounded
    // 1.10378e15 it would lead to 1.1054249e15 and be stored as 1.10542e15. Longer steps add 251
    // units to 1629 regular ones, 206 of them from the 103 sevens.
    place(sigma_vs_nu_K, {24},  // LS_Ar_3d6_4s2_b3D
          first_block(24, 1630, {1.10378e15, 1.19703e-18}, {3.86588e15, 5.17234e-18})
              .origin(1.1037814e15)
              .steps(6, {53, 56, 70, 109, 435, 792, 832, 979, 1047, 1179, 1271, 1481, 1510, 1532, 1597})
              .steps(7, {67,   111,  201,  253,  279,  324,  334,  343,  347,  370,  393,  420,  421,  425,  448,  513,
                         522,  528,  541,  557,  609,  629,  646,  655,  714,  720,  763,  767,  769,  807,  817,  852,
                         854,  894,  925,  932,  946,  991,  1011, 1043, 1045, 1050, 1051, 1052, 1062, 1069, 1073, 1089,
                         1108, 1112, 1115, 1120, 1124, 1137, 1141, 1142, 1154, 1165, 1182, 1191, 1198, 1215, 1223, 1242,
                         1245, 1252, 1254, 1258, 1260, 1264, 1279, 1294, 1308, 1320, 1326, 1347, 1349, 1372, 1377, 1411,
                         1426, 1431, 1433, 1437, 1441, 1448, 1497, 1511, 1512, 1520, 1525, 1543, 1547, 1567, 1586, 1592,
                         1599, 1610, 1615, 1619, 1624, 1625, 1628})
              .steps(8, {753, 1054, 1083, 1361})
              .steps(9, {1064, 1139, 1235})
              .steps(11, {1596})
              .regular(0, 1628)
              .points(1, {{1.10543e15, 2.7264e-18}, {1.10707e15, 1.63223e-18}, {unknown, 1.58302e-18}})
              .smooth(3, 28)
              .point(28, {1.14984e15, 3.14359e-16})
              .cross_section(55, 9.25557e-17)
              .largest(56, {1.19622e15, 1.58153e-15})
              .cross_section(57, 1.44061e-17)
              .point(318, {1.63146e15, 8.27005e-16})
              .point(400, {1.77029e15, 9.29578e-19})
              .smallest(482, {1.90813e15, 6.96224e-19})
              .point(1491, {3.62474e15, 9.30148e-16})
              .points(1596, {{3.80469e15, 7.64259e-18}, {3.80831e15, 1.27599e-17}})
              .point(1621, {3.85074e15, 8.56996e-17})
              .point(1628, {3.86357e15, 5.09456e-18})
              .within(1400, 1629, 3.94704e-18, unknown)
              .holds(1400, 1629, 3.94704e-18)
              .within(1625, 1629, 5.09456e-18, 5.29632e-18)
              .holds(1625, 1629, 5.29632e-18)
              .reaching(1e-15, 1)
              .only_reaching(1e-15, {56})
              .reaching(1e-16, 51)
              .above(1e-16, 51)
              .only_below(1e-18, {400, 482})
              .below(1.19703e-18, 2)     // column 0 holds the third smallest value
              .reaching(9.30148e-16, 2)  // the next largest: columns 1491 and 318
              .reaching(8.27005e-16, 3)
              .middle_values(6.74517e-18, 6.75868e-18)
              .median(5.71e-18, 1400));
    // Only one longer step has a stated place here, 112; the counts do the rest, and they include
    // that step. Together they add 26 + 208 + 9 + 4 = 247 units, and the step of 11 adds 6, which
    // makes the 253 needed over 1669 regular steps. The wide step is given by its two frequencies
    // and not by a column, so its column follows from where the modelled steps fall.
    place(sigma_vs_nu_K, {26},  // LS_Ar_3d6_5D_4s_4p_3Po_z3Do
          first_block(26, 1670, {1.03741e15, 9.83358e-18}, {3.86596e15, 4.10115e-18})
              .steps(7, {112})
              .count(6, 26)
              .count(7, 104)
              .count(8, 3)
              .count(9, 1)
              .regular(0, 111)
              .wide_step(3.73799e15, 11, 3.74161e15)
              .points(1, {{1.03906e15, 9.93383e-18}, {1.0407e15, 1.00932e-17}})
              .smallest(735, {2.26351e15, 1.74192e-18})
              .cross_section(1029, 1.53631e-17)
              .largest(1030, {2.75797e15, 1.06139e-15})
              .cross_section(1031, 5.11331e-17)
              .point(1032, {2.76126e15, 7.99166e-16}));
    // The two spikes are secured by ceilings on their neighbours, found by division: 1.79292e-15 /
    // 5000 = 3.58584e-19 for columns 98 and 100, and 6.96024e-15 / 400 = 1.74006e-17 for columns
    // 1085 and 1087. A changed peak needs new ceilings. The four nines are all placed by list, and
    // a count of 0 rules out any step of eight units.
    place(sigma_vs_nu_K, {2},  // LS_Ar_3d7_4F_4s_a3F
          first_block(2, 1338, {1.61276e15, 6.70763e-18}, {3.86593e15, 1.13791e-17})
              .steps(7, {112})
              .steps(9, {1053, 1067, 1142, 1239})
              .count(6, 2)
              .count(7, 73)
              .count(8, 0)
              .count(9, 4)
              .regular(0, 111)
              .points(1, {{1.6144e15, 1.09752e-17}, {1.61605e15, 5.64791e-18}})
              .smallest(27, {1.65717e15, 6.63576e-20})
              .spike(99, {1.7756e15, 1.79292e-15})  // more than 5000 times either neighbour
              .within(98, 98, unknown, 3.58584e-19)
              .within(100, 100, unknown, 3.58584e-19)
              .largest(1086, {3.43233e15, 6.96024e-15})  // more than 400 times either neighbour
              .within(1085, 1085, unknown, 1.74006e-17)
              .within(1087, 1087, unknown, 1.74006e-17)
              .point(1336, {3.86428e15, 9.76396e-18}));
    // The ceiling beside the spike at column 99 is its height divided by 1000, 2.95762e-19. As the
    // smallest value of the table is 1.5679e-19, at column 104, the two neighbours are left a
    // range of less than a factor of two. The steps add 12 + 164 + 6 + 20 = 202 units.
    place(sigma_vs_nu_K, {7},  // LS_Ar_3d6_4s2_b3F
          first_block(7, 1487, {1.35592e15, 1.64892e-18}, {3.86667e15, 6.67032e-17})
              .steps(7, {112})
              .steps(8, {1084, 1362})
              .steps(9, {1052, 1066, 1141, 1143, 1237})
              .count(6, 12)
              .count(7, 82)
              .count(8, 2)
              .count(9, 5)
              .regular(0, 111)
              .points(1, {{1.35756e15, 9.84926e-18}, {1.35921e15, 2.54408e-18}})
              .spike(99, {1.51876e15, 2.95762e-16})  // more than 1000 times either neighbour
              .within(98, 98, unknown, 2.95762e-19)
              .within(100, 100, unknown, 2.95762e-19)
              .smallest(104, {1.52698e15, 1.5679e-19})
              .point(1484, {3.86338e15, 5.11778e-18})
              .largest(1485, {3.86503e15, 4.2159e-16}));
    // The very first step has six units (9.82067e14 to 9.8404e14 s-1), so the regular range begins
    // at step 1 and not at 0. The steps of 14, 10 and 30 units have no count and are backed by
    // frequency pairs: 2.66676e15 to 2.67137e15 s-1, for example, is 14 units. They add 39 units
    // to the 335 from the counted steps, which makes 374.
    place(sigma_vs_nu_K, {28},  // LS_Ar_3d8_c3F
          first_block(28, 1679, {9.82067e14, 3.92325e-17}, {3.86523e15, 1.80504e-17})
              .steps(6, {0})
              .steps(7, {112})
              .steps(8, {1050, 1076, 1117, 1257, 1346, 1490, 1644})
              .steps(9, {420, 1019, 1046, 1132, 1227, 1256, 1563, 1564, 1576, 1577, 1605})
              .steps(14, {1006})
              .steps(10, {1055})
              .steps(30, {1237})
              .count(6, 44)
              .count(7, 113)
              .count(8, 7)
              .count(9, 11)
              .regular(1, 111)
              .points(1, {{9.8404e14, 4.25378e-17}, {9.85685e14, 7.99857e-18}})
              .smallest(23, {1.02023e15, 2.17724e-18})
              .points(1006, {{2.66676e15, unknown}, {2.67137e15, unknown}})
              .points(1055, {{2.7592e15, unknown}, {2.76249e15, unknown}})
              .points(1237, {{3.08226e15, unknown}, {3.09213e15, unknown}})
              .largest(1323, {3.24181e15, 3.62943e-16})
              .point(1677, {3.86358e15, 1.52489e-17}));
    // As in c3F, step 0 has six units and the regular range starts after it; that step is one of
    // the 16 sixes. The eights and nines are fully placed by list, so their counts only confirm
    // it, while most of the 115 sevens are left to the model. In all 16 + 230 + 9 + 32 = 287 units
    // are added.
    place(sigma_vs_nu_K, {35},  // LS_Ar_3d7_2F_4s_d3F
          first_block(35, 1763, {8.74026e14, 2.00856e-16}, {3.86674e15, 9.81886e-18})
              .steps(6, {0})
              .steps(7, {112})
              .steps(8, {1055, 1362, 1664})
              .steps(9, {421, 1051, 1065, 1124, 1140, 1142, 1236, 1596})
              .count(6, 16)
              .count(7, 115)
              .count(8, 3)
              .count(9, 8)
              .regular(1, 111)
              .points(1, {{8.76e14, 2.27829e-16}, {8.77644e14, 4.17623e-17}})
              .smallest(37, {9.35215e14, 3.41451e-19})
              .largest(1009, {2.56004e15, 1.45269e-15})
              .point(1761, {3.86509e15, 1.01522e-17}));
    // Counts over the whole table and over a range work in pairs. With 76 values below 1e-19 in
    // total and 76 within columns 0 to 109, none can lie beyond; of the 11 above 5e-16, seven
    // crowd into columns 376 to 391. No value exceeds 1e-17 before column 146, where the first
    // peak stands. The 12-unit step at 387 runs from 1.04386e15 to 1.04781e15 s-1.
    place(sigma_vs_nu_K, {75},  // LS_Ar_3d7_4F_5s_e3F
          first_block(75, 2031, {4.01364e14, 6.33289e-19}, {3.8655e15, 2.58335e-17})
              .steps(7, {112})
              .steps(8, {1053, 1081, 1359, 1661, 1949})
              .steps(9, {420, 1049, 1063, 1138, 1234, 1593, 1776, 1836, 1886, 2003, 2020})
              .steps(12, {387})
              .count(6, 24)
              .count(7, 145)
              .count(8, 5)
              .count(9, 11)
              .regular(0, 111)
              .points(1, {{4.03009e14, 1.49363e-18},
                          {4.04654e14, 1.99539e-19},
                          {4.06299e14, 1.12309e-19},
                          {4.07944e14, 8.57308e-20}})
              .cross_section(17, 4.4087e-20)
              .smooth(2, 17)
              .smallest(50, {4.83608e14, 7.7487e-21})
              .cross_section(53, 2.31394e-18)
              .cross_section(146, 1.76636e-16)
              .frequency(361, 1.00043e15)
              .frequency(376, 1.02576e15)
              .points(387, {{1.04386e15, 8.31159e-16}, {1.04781e15, unknown}})
              .frequency(391, 1.05307e15)
              .cross_section(791, 1.32554e-17)
              .largest(792, {1.72616e15, 1.23587e-15})
              .cross_section(793, 3.56084e-18)
              .cross_section(1031, 5.9623e-16)
              .cross_section(1906, 7.25626e-16)
              .points(2028, {{3.86221e15, 2.12513e-17}, {3.86385e15, 5.20384e-16}})
              .above(1e-17, 598)
              .above(1e-16, 93)
              .above(5e-16, 11)
              .above(5e-16, 7, 376, 391)
              .within(376, 391, unknown, 8.31159e-16)
              .above(1e-17, 0, 0, 145)
              .below(1e-19, 76, 0, 109)
              .below(1e-19, 76)
              .median(5.07114e-18));
    // The start of the table is kept quiet: no value reaches 1e-17 in columns 0 to 33, and column
    // 34 is the first that does. The largest value, at column 1079, is held to one point by its
    // stated neighbours, which it exceeds about 364 and 472 times. The counted steps add 265 units
    // and the eleven at 1599 adds 6.
    place(sigma_vs_nu_K, {37},  // LS_Ar_3d7_4F_4p_y3Fo
          first_block(37, 1757, {8.87554e14, 8.31574e-18}, {3.86513e15, 7.02144e-18})
              .steps(7, {112})
              .steps(11, {1599})
              .count(6, 9)
              .count(7, 117)
              .count(8, 2)
              .count(9, 4)
              .regular(0, 111)
              .points(1, {{8.89199e14, 8.26628e-18},
                          {8.90844e14, 8.22536e-18},
                          {8.92489e14, 8.20183e-18},
                          {8.94133e14, 8.2362e-18}})
              .smallest(31, {9.38545e14, 2.89337e-18})
              .within(0, 33, unknown, 1e-17)
              .cross_section(34, 1.92597e-17)
              .spike(986, {2.53343e15, 1.62632e-15})
              .spike(1022, {unknown, 9.98837e-16})
              .cross_section(1078, 9.5235e-18)
              .largest(1079, {2.69496e15, 3.4634e-15})
              .cross_section(1080, 7.3432e-18)
              .spike(1539, {unknown, 1.21439e-15})
              .points(1599, {{3.58813e15, unknown}, {3.59175e15, unknown}})
              .spike(1604, {3.59899e15, 7.66696e-16})
              .spike(1749, {unknown, 4.11983e-17})
              .points(1754, {{3.86184e15, 6.96328e-18}, {3.86349e15, 6.99233e-18}})
              .above(1e-17, 524)
              .above(1e-16, 39)
              .reaching(1e-17, 0, 0, 33)
              .median(7.15786e-18));
    // z3Po starts 2.16 units above z3Fo and, column by column, stays -0.85 to 10.2 units above it. Its
    // 7-unit steps are fixed where z3Fo's are free: z3Po, built ahead of its turn, is laid out near
    // z3Fo's own layout, and z3Fo then near z3Po.
    auto z3Fo_description = first_block(27, 1676, {1.02638e15, 5.86167e-18}, {3.86612e15, 5.49348e-18})
              .steps(6, {30})
              .steps(7, {112})
              .steps(11, {1598})
              .count(6, 13)
              .count(7, 108)
              .count(8, 2)
              .count(9, 4)
              .wider_from(1000, 88)
              .regular(0, 111)
              .points(1, {{1.02803e15, 5.88383e-18},
                          {1.02967e15, 5.91088e-18},
                          {1.03132e15, 5.94155e-18},
                          {1.03296e15, 5.9769e-18}})
              .cross_section(9, 7.44234e-18)
              .cross_section(10, 1.60283e-17)
              .cross_section(11, 7.81855e-18)
              .within(0, 8, 5.86167e-18, 6.12318e-18)
              .holds(0, 8, 6.12318e-18)
              .cross_section(56, 2.46848e-16)
              .cross_section(178, 6.88414e-16)
              .smallest(735, {2.25248e15, 1.12293e-18})
              .cross_section(752, 7.51582e-16)
              .cross_section(1049, 1.65379e-15)
              .cross_section(1077, 1.08506e-17)
              .largest(1078, {2.83379e15, 2.49489e-15})
              .cross_section(1079, 2.09373e-17)
              .points(1598, {{3.72729e15, unknown}, {3.73091e15, unknown}})
              .point(1625, {3.77631e15, 1.71318e-15})
              .points(1673, {{3.86283e15, 7.24952e-18}, {3.86447e15, 5.36177e-18}})
              .only_reaching(1e-15, {1049, 1078, 1625})
              .reaching(7.51582e-16, 4)  // next come columns 752 and 178
              .reaching(6.88414e-16, 5)
              .above(1e-16, 0, 0, 55);
    // Needs a first version of z3Fo, which the inner build supplies from a description that is
    // still to be completed. The limits -3 and 8 count from each table's own first frequency, so
    // they are the stated -0.85 and 10.2 units less the 2.16 units between the two starts. Both
    // tables have 1676 columns, which lets them be compared one by one. The total of 126 longer
    // steps includes the one of 11 units: 10 + 109 + 2 + 4 + 1.
    const BivariateTable z3Po = first_block(31, 1676, {1.02709e15, 2.33424e-18}, {3.8665e15, 7.08629e-18})
                                    .units_near(z3Fo_description.build(), -3, 8)
                                    .steps(6, {30})
                                    .steps(7, triplet_7)
                                    .without(7, 113, 347)
                                    .steps(11, {1598})
                                    .wider(126)
                                    .count(6, 10)
                                    .count(7, 109)
                                    .count(8, 2)
                                    .count(9, 4)
                                    .regular(0, 111)
                                    .smallest(5, {1.03531e15, 1.50679e-18})
                                    .largest(789, {2.34399e15, 1.14508e-15})
                                    .build();
    // Builds z3Fo a second time, now tied to the finished z3Po, and this version is the one
    // stored. The limits are those used for z3Po with the roles exchanged, so -3 to 8 becomes -8
    // to 3. The description is changed in the process and should not be used for another purpose
    // afterwards.
    sigma_vs_nu_K[27] = z3Fo_description.units_near(z3Po, -8, 3).build();  // LS_Ar_3d6_5D_4s_4p_3Po_z3Fo
    // Eight sevens are fixed by triplet_7, and the remaining 75 of the 83 must keep out of steps
    // 113 to 347. With the 99 longer steps taken from 1506, 1407 regular ones remain, equal to 720
    // + 687 stored differences. The cap of 5.1368e-16 on the inner columns is the height of the
    // fifth peak, so no modelled value can rank among the five stated ones.
    place(sigma_vs_nu_K, {8},  // LS_Ar_3d7_2G_4s_a3G
          first_block(8, 1507, {1.32343e15, 8.65865e-18}, {3.86709e15, 8.37574e-18})
              .steps(7, triplet_7)
              .without(7, 113, 347)
              .count(6, 8)
              .count(7, 83)
              .count(8, 4)
              .count(9, 4)
              .regular(0, 111)
              .regular(1499, 1505)
              .stored_differences({{1.64e12, 720}, {1.65e12, 687}})
              .widest_difference(2.96e12)
              .points(1, {{1.32508e15, 4.88832e-17},
                          {1.32672e15, 1.05914e-17},
                          {1.32837e15, 6.88733e-18},
                          {1.33001e15, 5.4798e-18}})
              .cross_section(26, 1.47691e-18)
              .smooth(1, 26)
              .frequency(29, 1.37113e15)
              .smallest(103, {1.49285e15, 1.0463e-19})
              .cross_section(214, 5.1368e-16)
              .frequency(339, 1.885e15)
              .cross_sections({365, 551}, 4.96066e-18)
              .cross_section(721, 5.49736e-18)
              .cross_section(1040, 8.61884e-16)
              .point(1127, {3.2167e15, 1.84111e-17})
              .largest(1128, {3.21834e15, 1.17523e-15})
              .point(1129, {3.21999e15, 1.66749e-17})
              .cross_section(1407, 5.61473e-16)
              .cross_section(1419, 5.81294e-16)
              .points(1504, {{3.8638e15, 8.4955e-18}, {3.86544e15, 8.44002e-18}})
              .reaching(1e-16, 25)
              .below(1e-18, 137, 29, 339)
              .below(1e-18, 137)
              .within(600, 1506, 5.49736e-18, unknown)
              .within(1, 1505, unknown, 5.1368e-16)  // the five largest peaks are stated
              .distinct_values(1506));
    // Each ban on a range narrows where the counted steps may go: both eights and all four nines
    // end up between steps 1053 and 1365, and no seven falls after step 1528. Step 0 has six units
    // (1.26242e15 to 1.2644e15 s-1) and lies outside the regular range. The sum is 5 + 176 + 6 +
    // 16 = 203 units beyond 1542 regular steps, and 739 + 704 = 1443 of the steps are regular.
    place(sigma_vs_nu_K, {11},  // LS_Ar_3d6_4s2_b3G
          first_block(11, 1543, {1.26242e15, 9.13997e-17}, {3.86562e15, 6.9689e-18})
              .steps(6, {0})
              .steps(7, triplet_7)
              .without(7, 113, 347)
              .steps(7, {1528})
              .count(6, 5)
              .count(7, 88)
              .count(8, 2)
              .count(9, 4)
              .without(7, 1529, 1541)
              .without(8, 0, 1052)
              .without(8, 1366, 1541)
              .without(9, 0, 1052)
              .without(9, 1366, 1541)
              .regular(1, 111)
              .stored_differences({{1.64e12, 739}, {1.65e12, 704}, {2.63e12, 1}, {2.64e12, 1}})
              .widest_difference(2.97e12)
              .points(1, {{1.2644e15, 1.60893e-16},
                          {1.26604e15, 5.84645e-17},
                          {1.26769e15, 4.16373e-17},
                          {1.26933e15, 3.38852e-17}})
              .cross_section(23, 8.81153e-18)
              .smooth(1, 23)
              .point(53, {1.34993e15, 6.1228e-16})
              .frequency(66, 1.37131e15)
              .smallest(187, {1.571e15, 1.61627e-19})
              .cross_section(307, 3.28436e-16)
              .frequency(405, 1.93551e15)
              .cross_section(534, 1.08793e-17)
              .largest(535, {2.15395e15, 7.29829e-16})
              .cross_section(536, 1.45576e-17)
              .cross_section(911, 3.67616e-16)
              .point(1032, {2.98561e15, 6.38853e-16})
              .cross_section(1537, 2.06728e-17)
              .points(1540, {{3.86233e15, 6.12938e-18}, {3.86398e15, 6.44039e-18}})
              .within(1538, 1542, 6.12938e-18, 7.048e-18)
              .holds(1538, 1542, 7.048e-18)
              .reaching(1e-16, 21)
              .below(1e-18, 42, 66, 405)
              .below(1e-18, 42)
              .above(1e-17, 434)  // 1067 of the 1543 values between 1e-18 and 1e-17
              .within(1, 1541, unknown, 3.28436e-16)  // the five largest peaks are stated
              .median(5.26059e-18));
    // Of the 132 longer steps 95 start at 0.8 Ry, 2.63187e15 s-1, or above, which concentrates
    // them at the upper end. The zeros in the counts below 3e-18 work by exclusion: with none in
    // columns 0 to 254, 347 to 706 and from 766 on, all 44 such values must lie in columns 255 to
    // 346 and 707 to 765.
    place(sigma_vs_nu_K, {34},  // LS_Ar_3d7_4F_4p_z3Go
          first_block(34, 1693, {9.90228e14, 1.21182e-17}, {3.86483e15, 6.65446e-18})
              .steps(7, triplet_7)
              .without(7, 113, 347)
              .steps(11, {1598})
              .count(6, 9)
              .count(7, 111)
              .count(8, 3)
              .count(9, 8)
              .wider_above(0.8 * rydberg_frequency, 95)  // of them 95 from 0.8 Ry on
              .regular(0, 111)
              .points(1, {{9.91872e14, 1.32575e-17},
                          {9.93517e14, 1.35767e-17},
                          {9.95162e14, 1.36851e-17},
                          {9.96807e14, 1.37093e-17}})
              .point(26, {1.03299e15, 1.17076e-17})
              .smooth(4, 26)
              .cross_section(49, 1.05137e-17)
              .within(27, 48, 1.05137e-17, 1.37093e-17)  // a slow fall from column 4
              .cross_section(71, 1.51565e-16)
              .smallest(255, {1.41099e15, 1.86293e-18})
              .largest(1101, {2.83579e15, 1.54305e-15})
              .point(1108, {2.84764e15, 1.39438e-15})
              .point(1156, {2.93317e15, 1.0824e-15})
              .points(1598, {{3.6908e15, unknown}, {3.69442e15, unknown}})
              .points(1690, {{3.86154e15, 6.6726e-18}, {3.86319e15, 6.65723e-18}})
              .above(1e-15, 3)
              .only_above(1e-15, {1101, 1108, 1156})
              .above(1e-16, 20)
              .above(1e-16, 0, 0, 70)
              .below(3e-18, 44)
              .below(3e-18, 0, 0, 254)
              .below(3e-18, 0, 347, 706)
              .below(3e-18, 0, 766)
              .below(1e-18, 0));
    // The ranking of the peaks is fixed by cumulative counts: two values reach 3.74328e-16, three
    // reach 3.54435e-16 and four reach 3.42381e-16, the first each time being the largest at
    // column 1032. A modelled value above the fourth peak would break a count. The steps add 2 +
    // 168 + 3 + 16 = 189 units.
    place(sigma_vs_nu_K, {5},  // LS_Ar_3d6_4s2_a3H
          first_block(5, 1463, {1.39888e15, 1.74613e-17}, {3.86588e15, 3.87777e-18})
              .steps(7, triplet_7)
              .without(7, 113, 347)
              .count(6, 2)
              .count(7, 84)
              .count(8, 1)
              .count(9, 4)
              .regular(0, 111)
              .regular(1452, 1461)
              .stored_differences({{1.64e12, 703}, {1.65e12, 668}, {1.97e12, 2}, {2.30e12, 59}, {2.31e12, 25},
                                   {2.63e12, 1}, {2.96e12, 2}, {2.97e12, 2}})
              .widest_difference(2.97e12)
              .points(1, {{1.40052e15, 1.24922e-17},
                          {1.40217e15, 1.92301e-19},
                          {1.40381e15, 2.68695e-19},
                          {1.40546e15, 4.72412e-19}})
              .cross_section(13, 9.16875e-19)
              .smooth(2, 13)
              .cross_section(101, 1.39104e-19)
              .frequency(103, 1.5683e15)
              .smallest(111, {1.58146e15, 4.85041e-21})
              .frequency(112, 1.58311e15)
              .cross_section(123, 7.34346e-17)
              .cross_section(146, 3.42381e-16)
              .cross_section(1031, 1.65065e-17)
              .largest(1032, {3.12174e15, 1.38758e-15})
              .cross_section(1033, 1.78694e-17)
              .cross_section(1037, 3.74328e-16)
              .cross_section(1233, 3.54435e-16)
              .cross_section(1454, 3.53907e-18)
              .reaching(3.74328e-16, 2)  // the next highest: columns 1037, 1233 and 146
              .reaching(3.54435e-16, 3)
              .reaching(3.42381e-16, 4)
              .smooth(1454, 1462)
              .points(1460, {{3.86259e15, 3.79594e-18}, {3.86424e15, 3.83577e-18}}));
    // b3H starts 9.36 units above a3D; column by column it stays -12.6 to 13.4 units above it.
    place(sigma_vs_nu_K, {16},  // LS_Ar_3d7_2H_4s_b3H
          first_block(16, 1582, {1.19622e15, 1.65055e-20}, {3.86554e15, 1.38623e-17})
              .units_near(a3D, -22, 4)
              .steps(7, triplet_7)
              .without(7, 113, 347)
              .count(6, 5)
              .count(7, 91)
              .count(8, 2)
              .count(9, 4)
              .regular(0, 111)
              .regular(1572, 1580)
              .points(1, {{1.19786e15, 2.37423e-18},
                          {1.19951e15, 6.48115e-19},
                          {1.20115e15, 4.22074e-19},
                          {1.2028e15, 3.2295e-19}})
              .cross_section(32, 7.69666e-21)
              .smooth(1, 32)
              .smallest(34, {1.25215e15, 6.57145e-21})
              .cross_section(37, 1.03351e-17)
              .point(123, {1.3992e15, 6.90056e-16})
              .frequency(345, 1.76897e15)
              .frequency(519, 2.06044e15)
              .cross_section(708, 4.51008e-18)
              .largest(911, {2.71708e15, 1.15937e-15})
              .cross_section(1078, 4.4671e-16)
              .cross_section(1120, 4.09242e-16)
              .cross_section(1216, 2.89827e-16)
              .cross_section(910, 8.91823e-18)  // modelled: the largest about 130 times its two neighbours
              .cross_section(912, 8.98736e-18)
              .points(1579, {{3.86225e15, 1.75829e-17}, {3.8639e15, 1.13462e-17}})
              .reaching(6.90056e-16, 2)  // the next largest: columns 123, 1078, 1120 and 1216
              .reaching(4.4671e-16, 3)
              .reaching(4.09242e-16, 4)
              .reaching(2.89827e-16, 5)
              .above(1e-16, 1, 146, 146)
              .above(1e-16, 21)
              .above(1e-16, 19, 911, 1576)
              .below(1e-18, 0, 345)
              .within(519, 1581, 4.51008e-18, unknown));
    // No number of seven-unit steps is given, but the ends determine it. They are 7440 units
    // apart, 190 more than 1450 regular steps give; sixes, the eight and nines take 3 + 3 + 16 of
    // these, and the remaining 168 need 84 sevens.
    place(sigma_vs_nu_K, {4},  // LS_Ar_3d6_4s2_a3P
          first_block(4, 1451, {1.41938e15, 3.82018e-19}, {3.86697e15, 5.05036e-18})
              .steps(7, triplet_7)
              .without(7, 113, 347)
              .count(6, 3)
              .count(8, 1)
              .count(9, 4)
              .regular(0, 111)
              .smallest(105, {1.59209e15, 1.04706e-20})
              .largest(1180, {3.40278e15, 8.59037e-16}));
    // Step 98 has six units although it lies within the range passed to regular: a listed step
    // keeps its length, and only the unlisted ones are set to five. It is also one of the six
    // sixes counted. The sum is 6 + 176 + 9 + 16 = 207 units.
    place(sigma_vs_nu_K, {9},  // LS_Ar_3d7_4P_4s_b3P
          first_block(9, 1519, {1.30056e15, 6.33212e-19}, {3.8656e15, 9.34888e-18})
              .steps(6, {98})
              .steps(7, triplet_7)
              .without(7, 113, 347)
              .count(6, 6)
              .count(7, 88)
              .count(8, 3)
              .count(9, 4)
              .regular(0, 111)
              .smallest(105, {1.4736e15, 5.20129e-21})
              .largest(1314, {3.51754e15, 6.15533e-16}));
    // Beyond the fixed triplet steps the places are modelled; the counts add 7 + 190 + 9 + 16 =
    // 222 units, just what the ends, 7952 units apart, require over 1546 steps.
    place(sigma_vs_nu_K, {13},  // LS_Ar_3d7_2P_4s_c3P
          first_block(13, 1547, {1.24877e15, 3.87665e-18}, {3.8648e15, 8.84996e-18})
              .steps(7, triplet_7)
              .without(7, 113, 347)
              .count(6, 7)
              .count(7, 95)
              .count(8, 3)
              .count(9, 4)
              .regular(0, 111)
              .smallest(89, {1.39516e15, 2.4049e-20})
              .largest(1183, {3.23941e15, 6.95835e-16}));
    // Here too the sevens follow from the ends: 357 extra units, less 14 for sixes, 12 for eights,
    // 40 for nines, 7 for the step of twelve and 6 for the eleven, leave 278 and thus 139 sevens.
    // The highest value stands at the far side of the wide step at 369, so the peak is sampled by
    // two columns 12 units apart.
    place(sigma_vs_nu_K, {144},  // LS_Ar_3d7_4F_4d_e3P
          first_block(144, 1992, {4.74138e14, 2.13617e-20}, {3.86656e15, 5.73628e-18})
              .steps(7, triplet_7)
              .without(7, 113, 347)
              .count(6, 14)
              .count(8, 4)
              .count(9, 10)
              .steps(12, {369})
              .steps(11, {420})
              .regular(0, 111)
              .smallest(49, {5.54738e14, 1.99849e-20})
              .point(369, {1.08669e15, 5.77923e-16})
              .largest(370, {1.09064e15, 1.36523e-15})
              .points(420, {{1.17453e15, unknown}, {1.17815e15, unknown}}));
    // Stores the table built earlier for the sake of z3Fo; nothing between the two places depends
    // on it being in the vector.
    sigma_vs_nu_K[31] = z3Po;  // LS_Ar_3d6_5D_4s_4p_3Po_z3Po
    // Only the total of longer steps is stated. Of the 108 extra units the step of 25 takes 20 and
    // the two nines 8, so the other 51 steps share 80. That is fewer than two units each, hence
    // some of them must have six units. The largest value is given by frequency without a column;
    // 3.73001e15 s-1 lies 5515 units above the start.
    place(sigma_vs_nu_K, {0},  // LS_Ar_3d6_4s2_a5D
          first_block(0, 1165, {1.9157e15, 1.26782e-19}, {3.86588e15, 2.14926e-17})
              .steps(25, {21})
              .wider(54)
              .count(9, 2)
              .regular(0, 0)
              .regular(1163, 1163)
              .smallest(1, {1.91734e15, 5.63316e-20})
              .points(2, {{1.91899e15, 9.09727e-18}, {1.92063e15, 1.38698e-19}})
              .points(21, {{1.95024e15, unknown}, {1.95847e15, unknown}})
              .largest({3.73001e15, 2.4371e-16}));
    // Rows built one after another repeat long runs of steps, counted from their first columns: y5Do
    // the steps of z5Do; z5Po and y5Fo those of z5Fo, y5Po those of z5Po, z5Go those of y5Po. An
    // earlier row passes the lattice points where a later one states a frequency. z5Fo, z5Po, y5Po,
    // z5Go and z7Po hold 95 to 99 % of each other's longer steps at the same distances above their
    // first frequencies: z5Po, y5Po and z5Go each hold one longer step away from the row they follow,
    // and z7Po's longer steps stand where y5Po has its. z7Do and z7Fo hold 79 to 91 % of theirs: their
    // longer steps stand where y5Po has its, or beside, but for 19 and 10 away. a5P holds 62 to 67 %:
    // of its 64 longer steps, 23 stand away from z5Fo's, and the other 41 where z5Fo's start (one
    // beside), spread evenly over the 90 that z5Fo has within a5P's span.
    const BivariateTable z5Do = first_block(15, 1612, {1.14733e15, 1.20366e-17}, {3.86633e15, 3.09642e-18})
                                    .steps(7, {33})
                                    .wider(103)
                                    .count(9, 2)
                                    .regular(0, 32)
                                    .regular(1610, 1610)
                                    .passes({4207, 5507})
                                    .smallest({2.27836e15, 1.62816e-18})
                                    .largest({2.85111e15, 4.18908e-16})
                                    .build();
    // z5Do had to pass the lattice points 4207 and 5507 for the sake of y5Do, which follows its
    // steps counted from its own start. y5Do has its largest value at 2.30887e15 s-1, 4207 units
    // above 9.24857e14, and its smallest at 2.73654e15, 5507 units above.
    sigma_vs_nu_K[15] = z5Do;  // LS_Ar_3d6_5D_4s_4p_3Po_z5Do
    // The final step, 1735, has seven units, so no regular last step is stated here, unlike in
    // z5Do. The 129 longer steps have to add 261 units; nines and eights take 24 + 12, which
    // leaves 225 for the other 119.
    place(sigma_vs_nu_K, {29},  // LS_Ar_3d7_4F_4p_y5Do
          first_block(29, 1737, {9.24857e14, 1.31594e-17}, {3.86625e15, 7.39525e-18})
              .steps(7, {33, 1735})
              .wider(129)
              .count(9, 6)
              .count(8, 4)
              .regular(0, 32)
              .steps_of(z5Do, 664, 7)
              .smallest({2.73654e15, 3.40478e-18})
              .largest({2.30887e15, 1.27035e-15}));
    // Stands on its own, without steps taken from another row. Its 60 longer steps add only 99
    // units, of which the nine takes 4; the other 59 share 95, so sixes must be among them.
    place(sigma_vs_nu_K, {1},  // LS_Ar_3d7_4F_4s_a5F
          first_block(1, 1294, {1.70756e15, 2.61933e-18}, {3.86697e15, 1.04168e-17})
              .steps(7, {33})
              .wider(60)
              .count(9, 1)
              .regular(0, 32)
              .regular(1292, 1292)
              .smallest({1.72565e15, 1.58367e-18})
              .largest({3.46397e15, 4.68928e-16}));
    // Head of a chain of tables, so it has to leave room for its followers. Counted in units from
    // each level's own start, the points to pass are the smallest (217) and largest (5527) value
    // of z5Po, the same two of y5Po (292 and 567), the largest of z5Go (707) and the smallest of
    // y5Fo (3399). If one of these frequencies changes, the number here must follow: for z5Go
    // (1.11083e15 - 8.78239e14) / 3.2897763e11 = 707.
    const BivariateTable z5Fo = first_block(18, 1630, {1.11618e15, 4.28304e-17}, {3.86577e15, 3.77767e-18})
                                    .steps(7, {33})
                                    .count(6, 2)
                                    .count(7, 96)
                                    .count(8, 1)
                                    .count(9, 4)
                                    .regular(0, 32)
                                    .regular(1628, 1628)
                                    .without(6, 0, 1100)
                                    .passes({217, 292, 567, 707, 3399, 5527})
                                    .points(1, {{1.11782e15, 5.37802e-17}, {1.11947e15, 1.24716e-16}})
                                    .smallest({2.2653e15, 1.32461e-18})
                                    .largest({2.33011e15, 7.0747e-16})
                                    .tenth_medians(2.11e-18, 3.33e-17)
                                    .build();
    // Copied, as y5Fo, z5Po and a5P still take their steps from the local constant.
    sigma_vs_nu_K[18] = z5Fo;  // LS_Ar_3d6_5D_4s_4p_3Po_z5Fo
    // With sixes ruled out, every longer step has seven units or more. The nines and the eleven
    // take 8 + 6 of the 260 extra units, so the other 118 steps share 246, ten more than sevens
    // alone would give; some eights are therefore needed. The smallest value, at 2.02751e15 s-1,
    // stands 3399 units up, a point that z5Fo was made to pass.
    place(sigma_vs_nu_K, {30},  // LS_Ar_3d7_4F_4p_y5Fo
          first_block(30, 1747, {9.09318e14, 2.41307e-18}, {3.86683e15, 8.30382e-18})
              .steps(7, {33})
              .wider(121)
              .count(9, 2)
              .count(6, 0)
              .regular(0, 32)
              .regular(1745, 1745)
              .steps_of(z5Fo, 665)
              .wide_step(3.66483e15, 11, 3.66845e15)
              .largest(2, {9.12608e14, 7.75511e-16})
              .smallest({2.02751e15, 1.77376e-18}));
    // Second link of the chain: takes its steps from z5Fo and hands its own to y5Po. The last
    // argument of steps_of is the number of longer steps that may stand away from the row
    // followed, here one. The counts add 1 + 204 + 6 + 24 = 235 units over 1667 regular steps.
    const BivariateTable z5Po = first_block(23, 1668, {1.04732e15, 5.41246e-18}, {3.86666e15, 4.11158e-18})
                                    .steps(7, {33})
                                    .count(6, 1)
                                    .count(7, 102)
                                    .count(8, 2)
                                    .count(9, 6)
                                    .regular(0, 32)
                                    .regular(1666, 1666)
                                    .steps_of(z5Fo, 665, 11, 1)
                                    .points(1, {{1.04897e15, 9.01779e-18}, {1.05061e15, 1.18316e-16}})
                                    .smallest({1.11871e15, 2.27213e-18})
                                    .largest({2.86558e15, 8.47084e-16})
                                    .tenth_medians(2.11e-18, 3.33e-17)
                                    .build();
    // The local constant stays in use, since y5Po is built from it next.
    sigma_vs_nu_K[23] = z5Po;  // LS_Ar_3d6_5D_4s_4p_3Po_z5Po
    // y5Po's last 34 steps hold the one 7- and one 9-unit step by which it has more than z5Go.
    const BivariateTable y5Po = first_block(36, 1798, {8.21073e14, 4.51865e-18}, {3.86609e15, 4.93868e-18})
                                    .steps(7, {33, 1772})
                                    .steps(9, {1786})
                                    .count(6, 3)
                                    .count(7, 118)
                                    .count(8, 2)
                                    .count(9, 5)
                                    .regular(0, 32)
                                    .regular(1763, 1796)
                                    .steps_of(z5Po, 665, -1, 1)
                                    .wide_step(3.57692e15, 11, 3.58054e15)
                                    .points(1, {{8.22718e14, 5.85917e-18}, {8.24362e14, 4.91763e-17}})
                                    .smallest({9.17134e14, 1.60205e-18})
                                    .largest({1.0076e15, 1.21828e-15})
                                    .tenth_medians(2.11e-18, 3.33e-17)
                                    .build();
    // Four more tables take their steps from this one: z5Go, z7Do, z7Fo and z7Po. A change to
    // y5Po's steps therefore moves their frequencies as well.
    sigma_vs_nu_K[36] = y5Po;  // LS_Ar_3d6_5D_4s_4p_1Po_y5Po
    // The range 12 to 30 is described in pieces because two resonances, at columns 20 and 26, are
    // meant to rise above the rest. All other columns in it are capped at 1.26529e-18, and holds
    // makes sure that this value itself occurs. A single limit over the whole range would cut the
    // resonances off. The steps add 3 + 234 + 6 + 16 units, and the wide one 6, which makes 265.
    place(sigma_vs_nu_K, {33},  // LS_Ar_3d7_4F_4p_z5Go
          first_block(33, 1764, {8.78239e14, 1.08968e-18}, {3.86536e15, 6.40657e-18})
              .steps(7, {33})
              .count(6, 3)
              .count(7, 117)
              .count(8, 2)
              .count(9, 4)
              .regular(0, 32)
              .regular(1762, 1762)
              .steps_of(y5Po, 665, 8, 1)
              .wide_step(3.63409e15, 11, 3.6377e15)
              .points(1, {{8.79884e14, 1.29434e-18}, {8.81529e14, 2.79874e-16}, {unknown, 2.39061e-18}})
              .smallest(15, {9.02913e14, 8.68169e-21})
              .holds(12, 30, 1.26529e-18)
              .within(12, 19, unknown, 1.26529e-18)
              .resonance(20, 4.0)
              .within(21, 25, unknown, 1.26529e-18)
              .resonance(26, 3.0)
              .within(27, 30, unknown, 1.26529e-18)
              .largest({1.11083e15, 7.14588e-16})
              .tenth_medians(2.11e-18, 3.33e-17));
    // The 23 is the number of longer steps that stand away from z5Fo's, out of 17 + 45 + 1 + 1 =
    // 64; the count of 0 forbids eights. The wide step from 2.52127e15 to 2.52456e15 s-1 has 10
    // units and adds 5 to the 111 of the counted steps, which gives the 116 that the ends ask for.
    place(sigma_vs_nu_K, {3},  // LS_Ar_3d7_4P_4s_a5P
          first_block(3, 1481, {1.39321e15, 4.77733e-18}, {3.86581e15, 9.0083e-18})
              .steps_of(z5Fo, 0, -1, 23)
              .steps(7, {33})
              .count(6, 17)
              .count(7, 45)
              .count(8, 0)
              .count(9, 1)
              .regular(0, 32)
              .regular(1479, 1479)
              .wide_step(2.52127e15, 10, 2.52456e15)
              .points(1, {{1.39485e15, 5.68926e-18}, {1.3965e15, 5.67547e-18}})
              .smallest({1.41295e15, 3.72509e-19})
              .largest({2.77985e15, 4.28232e-16})
              .tenth_medians(2.11e-18, 3.33e-17));
    // Only step 0 is declared regular at the start, because step 10 already has 11 units, whereas
    // y5Po's first longer step is 33. Of the 107 longer steps, 19 may stand away from y5Po's.
    // Together they add 14 + 168 + 12 + 16 + 6 = 216 units to 1496 regular ones.
    place(sigma_vs_nu_K, {6},  // LS_Ar_3d6_5D_4s_4p_3Po_z7Do
          first_block(6, 1497, {1.33439e15, 2.34238e-17}, {3.8662e15, 3.19115e-18})
              .steps_of(y5Po, 0, -1, 19)
              .steps(11, {10})
              .count(6, 14)
              .count(7, 84)
              .count(8, 4)
              .count(9, 4)
              .regular(0, 0)
              .regular(1495, 1495)
              .points(1, {{1.33604e15, 2.43233e-17}, {1.33768e15, 2.54497e-17}})
              .points(10, {{1.35084e15, unknown}, {1.35446e15, unknown}})
              .smallest({2.23809e15, 6.39707e-19})
              .largest({2.30981e15, 2.52811e-16})
              .tenth_medians(2.11e-18, 3.33e-17));
    // Three wide steps are peculiar to this level: 13 units at step 10, 11 at step 70 and 23 at
    // step 607, where 2.26163e15 is followed by 2.26919e15 s-1. They add 32 of the 251 extra
    // units. The values rise without a break from column 1 to column 11, through the stated
    // 1.23491e-16 and 2.87329e-16, so the wide step at 10 lies on the flank of a resonance.
    place(sigma_vs_nu_K, {10},  // LS_Ar_3d6_5D_4s_4p_3Po_z7Fo
          first_block(10, 1545, {1.2441e15, 1.29824e-17}, {3.86638e15, 2.93284e-18})
              .steps_of(y5Po, 0, -1, 10)
              .steps(13, {10})
              .steps(11, {70})
              .steps(23, {607})
              .count(6, 21)
              .count(7, 86)
              .count(8, 2)
              .count(9, 5)
              .regular(0, 0)
              .regular(1543, 1543)
              .points(1, {{1.24575e15, 1.29348e-17}, {1.24739e15, 1.29506e-17}})
              .points(10, {{1.26055e15, 1.23491e-16}, {1.26483e15, 2.87329e-16}})
              .monotone(1, 11)
              .points(70, {{1.36253e15, unknown}, {1.36615e15, unknown}})
              .cross_sections({87, 355}, 1.02749e-17)
              .point(171, {1.53163e15, 4.51128e-16})
              .cross_sections({286, 746}, 4.6439e-18)
              .largest(323, {1.78395e15, 4.54922e-16})
              .point(495, {2.07378e15, 6.04994e-18})
              .cross_sections({569, 1073}, 2.93339e-18)
              .points(607, {{2.26163e15, 1.11577e-17}, {2.26919e15, 4.68279e-18}})
              .smallest(665, {2.36493e15, 3.019e-19})
              .only_above(1e-16, {10, 11, 12, 70, 171, 274, 323, 514, 1272, 1301, 1302, 1303})
              .tenth_medians(2.11e-18, 3.33e-17));
    // No number of steps away from y5Po is passed, in keeping with longer steps that all stand
    // where y5Po has its own. The peak at column 173 is one point wide, about 114 and 163 times
    // its stated neighbours. Its frequency also tests the steps before it: 873 units up, 8 more
    // than 173 regular steps give, of which the seven at step 33 supplies two.
    place(sigma_vs_nu_K, {12},  // LS_Ar_3d6_5D_4s_4p_3Po_z7Po
          first_block(12, 1578, {1.20553e15, 1.83322e-17}, {3.86663e15, 4.76008e-18})
              .steps_of(y5Po, 33)
              .steps(7, {33})
              .count(6, 1)
              .count(7, 92)
              .count(8, 1)
              .count(9, 4)
              .regular(0, 32)
              .regular(1576, 1576)
              .points(1, {{1.20718e15, 1.80562e-17}, {1.20882e15, 1.77905e-17}})
              .cross_section(172, 2.69022e-17)
              .largest(173, {1.49273e15, 3.06948e-15})
              .cross_section(174, 1.88355e-17)
              .smallest({1.4197e15, 8.95984e-19})
              .tenth_medians(2.11e-18, 3.33e-17));
}

}  // namespace korvane::element::fe_i::photoionization_tables
