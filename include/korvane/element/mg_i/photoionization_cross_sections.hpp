#pragma once
// Mg I photoionization cross sections against frequency, from Okumbo+2018 and TOPbase. Quoted: every
// table's width and first and last pairs, the tail lengths, the tail anchors and the coarse columns
// after them, the zero notches (their columns everywhere, their edge frequencies in levels 23 to 38,
// 50 to 53 and 58 to 63), the stored-twice columns, the shared table of levels 1 to 3, the largest
// cross sections, the dips and the other pairs stated level by level. Modelled: the other columns
// (the tail law over each tail; elsewhere log-linear in the column between the placed values); the
// columns of pairs stated by their values alone; the notch edges of levels 39 to 49 (lower edges
// 140 meV, upper ones 110 meV below the Mg II thresholds); the threshold columns of levels 29, 40 and
// 47 to 49; in levels 0 to 21 the second-lowest frequency (1.5e13 s-1 above the lowest, and clear of
// the threshold) and the narrowest step (2.5e10 s-1, beside the largest cross section); in levels 21
// to 38 the sparse end (20 columns from 2.3 eV above the threshold down to it) and the rise towards
// the threshold (a minimum 0.5 eV above it); and the place of the largest cross section of all
// tables, in level 42. Frequencies run from highest to lowest, as the data set stores them; the last
// columns of levels 61 and 63 step back above the first, as stored.

#include "korvane/element/detail/photoionization_table.hpp"

namespace korvane::element::mg_i {

// The vector is an ordinary local and nothing is cached, so each call builds the whole set again;
// code that looks up cross sections repeatedly should keep the result. The function is inline
// because it is defined in a header, which several source files may include without breaking the
// one-definition rule.
inline const std::vector<BivariateTable> sigma_vs_nu_K()
{
    using korvane::element::detail::CrossSectionTable;
    using korvane::element::detail::place;
    // The full size is set first because the tables are stored by index, not appended, so an index
    // must stay below 70. Indices 26, 35, 44, 45, 54 to 57, 59, 62 and 64 to 69 get no table below
    // and keep a default-constructed BivariateTable, which code walking over the levels has to
    // expect.
    std::vector<BivariateTable> sigma_vs_nu_K(70);
    // The digits call matches the literals: seven significant figures for frequencies and four for
    // cross sections. Column 741 lies 1.5e13 above the last one, 1.851045e15 against 1.836045e15,
    // so the final step to the threshold is set by hand instead of coming out of the fill across
    // the columns after the tail.
    place(sigma_vs_nu_K, {0},  // LS_Ne_3s2_1S
          CrossSectionTable(743, {3.706485e16, 2.678e-21}, {1.836045e15, 2.934e-18})
              .digits(7, 4).inverse_cube_tail(75)
              // modelled columns and values:
              .frequency(741, 1.851045e15));
    // One table serves three indices, so an edit here changes levels 1, 2 and 3 together. The tail
    // has 78 columns, 0 to 77, and its frequencies shrink by a factor exp(-0.02) per column: at
    // column 77 that gives 2.167961e16 / exp(1.54) = 4.647698e15, and the cross section grows by
    // exp(4.62), about 101.5, from 2.469e-21 to 2.506e-19. Column 78 has only its frequency
    // pinned; its cross section is filled between columns 77 and 86, about 2.466e-19.
    place(sigma_vs_nu_K, {1, 2, 3},  // LS_Ne_3s_2S_3p_3Po0 and its fine-structure twins
          CrossSectionTable(742, {2.167961e16, 2.469e-21}, {1.185961e15, 1.619e-17})
              .digits(7, 4).inverse_cube_tail(78)
              .points(1, {{2.125031e16, 2.622e-21}, {2.082952e16, 2.784e-21}, {2.041708e16, 2.956e-21}})
              .point(4, {2.001279e16, 3.139e-21}).point(77, {4.647698e15, 2.506e-19}).frequency(78, 4.005127e15)
              .points(725, {{1.84148e15, 5.553e-19}, {1.838272e15, 2.639e-18}, {1.835029e15, 1.487e-17}})
              .point(728, {1.831751e15, 1.698e-17})
              .points(736, {{1.769958e15, 4.04e-18}, {1.704144e15, 4.263e-18}, {1.58185e15, 5.506e-18}})
              .points(739, {{1.458484e15, 7.593e-18}, {1.320254e15, 1.116e-17}})
              // modelled columns and values:
              .points(86, {{3.968101e15, 2.167e-19}, {3.963745e15, 2.167e-19}}).frequency(729, 1.831726e15));
    // The tail count is one more than its anchor column: 76 columns end at column 75, where the
    // frequency has dropped by exp(1.5). The peak is column 694, but the narrowest step follows
    // column 695, where 9.735229e14 falls to 9.734979e14. Column 696 carries its own cross
    // section, 8e-17; without it the fill would run straight down from 7.688e-17 to the last
    // value, 7.346e-17.
    place(sigma_vs_nu_K, {4},  // LS_Ne_3s_2S_3p_1Po
          CrossSectionTable(701, {3.303903e16, 2.23e-21}, {7.706954e14, 7.346e-17})
              .digits(7, 4).inverse_cube_tail(76).point(75, {7.372013e15, 2.007e-19}).frequency(76, 5.174305e15)
              .points(693, {{1.018074e15, 1.482e-16}, {1.009436e15, 4.432e-16}, {9.735229e14, 7.688e-17}})
              // modelled columns and values:
              .frequency(696, 9.734979e14).cross_section(696, 8e-17).frequency(699, 7.993848e14));
    // Columns 502 to 504 form a dip about 360 times deep. The two neighbours are pinned to keep it
    // one column wide: with the minimum alone, the logarithmic fill would slope down to 8.383e-27
    // all the way from the tail and back up to the peak at column 715. The neighbours give no
    // frequency, so theirs follow from the fill around column 503.
    place(sigma_vs_nu_K, {5},  // LS_Ne_3s_2S_4s_3S
          CrossSectionTable(1026, {1.744924e16, 2.098e-21}, {5.93011e14, 5.66e-19})
              .digits(7, 4).inverse_cube_tail(78).point(77, {3.740787e15, 2.129e-19}).frequency(78, 3.411054e15)
              // modelled columns and values:
              .cross_section(502, 3.032e-24).point(503, {1.581133e15, 8.383e-27}).cross_section(504, 3.871e-24)
              .point(715, {1.076027e15, 1.35e-15}).frequency(716, 1.076002e15).frequency(1024, 6.151528e14));
    // The dip at column 440 works as in level 5 but is deeper against its neighbours, 3.457e-21
    // down to 1.961e-24, a factor of about 1760. The three columns 439 to 441 belong together;
    // moving one without the others widens the dip or leaves a stray kink.
    place(sigma_vs_nu_K, {6},  // LS_Ne_3s_2S_4s_1S
          CrossSectionTable(944, {1.859169e16, 2.242e-21}, {5.349248e14, 2.878e-19})
              .digits(7, 4).inverse_cube_tail(78).point(77, {3.985707e15, 2.276e-19}).frequency(78, 3.343137e15)
              // modelled columns and values:
              .cross_section(439, 3.457e-21).point(440, {1.569867e15, 1.961e-24}).cross_section(441, 2.922e-21)
              .point(539, {1.275109e15, 4.452e-16}).frequency(540, 1.275084e15).frequency(942, 5.499248e14));
    // Column 417 sits 2.5e10 below the peak at column 416. Seven figures at 1.19e15 resolve steps
    // of 1e9, so the two frequencies stay distinct; rounding to five figures would make them equal
    // and leave a step of zero width.
    place(sigma_vs_nu_K, {7},  // LS_Ne_3s_2S_3d_1D
          CrossSectionTable(740, {1.821402e16, 2.176e-21}, {4.430057e14, 3.482e-17})
              .digits(7, 4).inverse_cube_tail(78).point(77, {3.90474e15, 2.209e-19}).frequency(78, 3.262172e15)
              // modelled columns and values:
              .point(416, {1.194145e15, 2.118e-15}).frequency(417, 1.19412e15).frequency(738, 4.591118e14));
    // Columns 86 and 87 hold the same cross section, 7.815e-20, at frequencies 2.847e12 apart,
    // which makes a short flat stretch. From column 77 to 86 the fill therefore falls, from
    // 9.822e-20 to 7.815e-20, although the tail before it was rising; after column 87 it climbs
    // towards the peak at column 587.
    place(sigma_vs_nu_K, {8},  // LS_Ne_3s_2S_4p_3Po
          CrossSectionTable(1003, {1.650145e16, 9.677e-22}, {3.898232e14, 2.738e-17})
              .digits(7, 4).inverse_cube_tail(78).point(77, {3.537601e15, 9.822e-20}).frequency(78, 3.20899e15)
              // modelled columns and values:
              .points(86, {{3.15538e15, 7.815e-20}, {3.152533e15, 7.815e-20}}).point(587, {1.038892e15, 1.389e-15})
              .frequency(588, 1.038867e15).frequency(1001, 4.158058e14));
    // Between the tail and the threshold three cross sections shape this table: the tail end
    // 1.798e-19, the peak 8.735e-16 and the last value 2.592e-17. The fill joins them by straight
    // lines in the logarithm, so the peak has long, smooth flanks and not the width of a
    // resonance.
    place(sigma_vs_nu_K, {9},  // LS_Ne_3s_2S_3d_3D
          CrossSectionTable(1062, {1.650434e16, 1.772e-21}, {3.904381e14, 2.592e-17})
              .digits(7, 4).inverse_cube_tail(78).point(77, {3.538217e15, 1.798e-19}).frequency(78, 3.209604e15)
              // modelled columns and values:
              .point(597, {1.084652e15, 8.735e-16}).frequency(598, 1.084627e15).frequency(1060, 4.125318e14));
    // The peak here is low, 1.291e-16, about seven times the threshold value 1.784e-17. Column 801
    // lies 3.14e13 above the last frequency, so the last step is about twice as wide as in level
    // 0.
    place(sigma_vs_nu_K, {10},  // LS_Ne_3s_2S_4p_1Po
          CrossSectionTable(803, {1.773086e16, 6.873e-22}, {3.394263e14, 1.784e-17})
              .digits(7, 4).inverse_cube_tail(78).point(77, {3.801161e15, 6.976e-20}).frequency(78, 3.158593e15)
              // modelled columns and values:
              .point(444, {1.067419e15, 1.291e-16}).frequency(445, 1.067394e15).frequency(801, 3.708748e14));
    // Column 478 pins a minimum by its cross section alone. Its frequency comes from the fill
    // between column 78 at 3.088292e15 and column 664 at 1.071078e15: 400 of 586 steps in the
    // logarithm give about 1.499e15. Changing either of those two columns therefore moves the
    // minimum along the frequency axis.
    place(sigma_vs_nu_K, {11},  // LS_Ne_3s_2S_5s_3S
          CrossSectionTable(1379, {1.593845e16, 7.159e-22}, {2.800798e14, 1.893e-18})
              .digits(7, 4).inverse_cube_tail(78).point(77, {3.416903e15, 7.266e-20}).frequency(78, 3.088292e15)
              // modelled columns and values:
              .cross_section(478, 8.671e-24).point(664, {1.071078e15, 8.861e-15}).frequency(665, 1.071053e15)
              .frequency(1377, 2.951638e14));
    // The cross section has to come down from 2.152e-15 at column 461 to 1.327e-19 at the
    // threshold, a factor of about 16000 spread evenly in the logarithm over 429 columns, or about
    // 2 percent per column.
    place(sigma_vs_nu_K, {12},  // LS_Ne_3s_2S_5s_1S
          CrossSectionTable(891, {1.583937e16, 2.625e-22}, {2.6966e14, 1.327e-19})
              .digits(7, 4).inverse_cube_tail(78).point(77, {3.395661e15, 2.664e-20}).frequency(78, 3.06705e15)
              // modelled columns and values:
              .point(461, {9.990222e14, 2.152e-15}).frequency(462, 9.989972e14).frequency(889, 2.8466e14));
    // The columns are shared out unevenly: 327 steps cover the drop from column 78 to the peak at
    // 9.864675e14, and 390 steps cover the rest down to 2.353286e14. Inserting a column would
    // shift the later column numbers, so the width and the later calls would have to change with
    // it.
    place(sigma_vs_nu_K, {13},  // LS_Ne_3s_2S_4d_1D
          CrossSectionTable(796, {1.57808e16, 1.075e-21}, {2.353286e14, 3.739e-17})
              .digits(7, 4).inverse_cube_tail(78).point(77, {3.383107e15, 1.091e-19}).frequency(78, 3.054495e15)
              // modelled columns and values:
              .point(405, {9.864675e14, 1.728e-15}).frequency(406, 9.864425e14).frequency(794, 2.573318e14));
    // Level 14 ends at 2.010266e14, below level 15 at 2.01234e14 and level 16 at 2.095868e14. The
    // last frequency does not fall steadily with the index, so a search must not assume that the
    // tables are sorted by threshold.
    place(sigma_vs_nu_K, {14},  // LS_Ne_3s_2S_4d_3D
          CrossSectionTable(933, {1.562081e16, 4.618e-22}, {2.010266e14, 5.221e-17})
              .digits(7, 4).inverse_cube_tail(78).point(77, {3.348805e15, 4.687e-20}).frequency(78, 3.020193e15)
              // modelled columns and values:
              .point(418, {1.073438e15, 3.603e-15}).frequency(419, 1.073413e15).frequency(931, 2.256288e14));
    // The peak, column 433 at 1.060527e15, is lower in frequency than that of level 14 at
    // 1.073438e15. Peaks do not line up between tables, either by column or by frequency, so two
    // tables cannot be combined column by column.
    place(sigma_vs_nu_K, {15},  // LS_Ne_3s_2S_5p_3Po
          CrossSectionTable(962, {1.562177e16, 3.012e-22}, {2.01234e14, 4.641e-17})
              .digits(7, 4).inverse_cube_tail(78).point(77, {3.349012e15, 3.057e-20}).frequency(78, 3.020401e15)
              // modelled columns and values:
              .point(433, {1.060527e15, 2.793e-15}).frequency(434, 1.060502e15).frequency(960, 2.238558e14));
    // The tail anchor can be checked by hand: 1.555915e16 / exp(1.54) gives 3.335586e15, and
    // 3.828e-22 times exp(4.62) gives 3.885e-20. Whoever changes the first pair has to change
    // column 77 with it, or the tail no longer meets its anchor.
    place(sigma_vs_nu_K, {16},  // LS_Ne_3s_2S_4f
          CrossSectionTable(1190, {1.555915e16, 3.828e-22}, {2.095868e14, 2.383e-17})
              .digits(7, 4).inverse_cube_tail(78).point(77, {3.335586e15, 3.885e-20}).frequency(78, 3.006977e15)
              // modelled columns and values:
              .point(518, {1.074349e15, 2.589e-15}).frequency(519, 1.074324e15).frequency(1188, 2.245868e14));
    // The peak comes early, at column 322 and 1.214163e15, so 472 of the 796 columns lie between
    // column 323 and the end. Their frequencies are spread evenly in the logarithm from there down
    // to column 794.
    place(sigma_vs_nu_K, {17},  // LS_Ne_3s_2S_5p_1Po
          CrossSectionTable(796, {1.554852e16, 3.435e-22}, {1.855324e14, 1.03e-17})
              .digits(7, 4).inverse_cube_tail(78).point(77, {3.33331e15, 3.486e-20}).frequency(78, 3.004699e15)
              // modelled columns and values:
              .point(322, {1.214163e15, 4.416e-16}).frequency(323, 1.214138e15).frequency(794, 2.102138e14));
    // Columns 536 to 538 keep the peak narrow: one column to either side of 2.45e-14 the value has
    // dropped to about a seventh. Column 538 takes its frequency and its cross section from two
    // separate calls, which together make a full pair. Columns 713 to 715 do the same for a dip
    // about 100 times deep, with all three frequencies given.
    place(sigma_vs_nu_K, {18},  // LS_Ne_3s_2S_6s_3S
          CrossSectionTable(1320, {1.685668e16, 2.572e-22}, {1.737942e14, 4.053e-18})
              .digits(7, 4).inverse_cube_tail(78).point(77, {3.613753e15, 2.61e-20}).frequency(78, 2.971184e15)
              // modelled columns and values:
              .cross_section(536, 3.716e-15).point(537, {1.071288e15, 2.45e-14}).frequency(538, 1.071263e15)
              .cross_section(538, 3.507e-15)
              .points(713, {{7.237892e14, 4.623e-23}, {7.196158e14, 4.827e-25}, {7.153924e14, 6.785e-23}})
              .frequency(1318, 1.887942e14));
    // Column 931 is set before columns 427 and 597, so the calls follow the grouping into quoted
    // and modelled values and not the column order. The minimum of 1.135e-21 there leaves seven
    // columns for the rise to 1.513e-18 at the threshold.
    place(sigma_vs_nu_K, {19},  // LS_Ne_3s_2S_6s_1S
          CrossSectionTable(939, {1.5348e16, 1.001e-22}, {1.643213e14, 1.513e-18})
              .digits(7, 4).inverse_cube_tail(78).point(77, {3.290322e15, 1.016e-20}).frequency(78, 2.961711e15)
              .point(931, {2.450195e14, 1.135e-21})
              // modelled columns and values:
              .point(427, {1.06878e15, 1.273e-15}).frequency(428, 1.068755e15).point(597, {6.509968e14, 3.522e-18})
              .frequency(937, 1.793213e14));
    // The last step is wide: column 907 is at 2.429114e14 and the end at 1.404366e14, with no
    // column between. The frequency at column 421 makes the grid finer just before the peak, four
    // steps of about 3e12 down to column 425.
    place(sigma_vs_nu_K, {20},  // LS_Ne_3s_2S_5d_1D
          CrossSectionTable(909, {1.533817e16, 4.85e-22}, {1.404366e14, 2.599e-17})
              .digits(7, 4).inverse_cube_tail(78).point(77, {3.288214e15, 4.922e-20}).frequency(78, 2.959603e15)
              .point(907, {2.429114e14, 1.627e-17})
              // modelled columns and values:
              .frequency(421, 1.049719e15).point(425, {1.037896e15, 1.201e-15}).frequency(426, 1.037871e15));
    // The sparse end can be counted back from the last column, 978. Column 958 is 20 steps earlier
    // and 5.5626e14 higher, which is 2.3 eV; column 970 is 1.2102e14 higher, or 0.5 eV, and holds
    // the minimum 1.758e-17. From there the cross section rises about 3.3 times to 5.861e-17.
    // Moving the threshold means moving columns 958, 970 and 977 too.
    place(sigma_vs_nu_K, {21},  // LS_Ne_3s_2S_5d_3D
          CrossSectionTable(979, {1.52385e16, 2.547e-22}, {1.408464e14, 5.861e-17})
              .digits(7, 4).inverse_cube_tail(78).points(77, {{3.266847e15, 2.585e-20}, {2.938237e15, 3.691e-20}})
              .point(818, {1.071709e15, 5.903e-15})
              // modelled columns and values:
              .frequency(819, 1.071684e15).frequency(825, 1.049719e15).frequency(958, 6.971055e14)
              .point(970, {2.618675e14, 1.758e-17}).frequency(977, 1.558464e14));
    // The threshold is not the last column here but column 939, at 1.397377e14; column 940 lies
    // 1.0822e13 below it. The sparse end is counted from the threshold, so it starts at column
    // 919, 20 steps before 939. Taking the last frequency as the ionization edge would place it
    // too low.
    place(sigma_vs_nu_K, {22},  // LS_Ne_3s_2S_6p_3Po
          CrossSectionTable(941, {1.523333e16, 1.311e-22}, {1.289154e14, 6.345e-17})
              .digits(7, 4).inverse_cube_tail(78).points(77, {{3.265739e15, 1.331e-20}, {2.936004e15, 1.787e-20}})
              .point(834, {1.065847e15, 5.331e-15}).frequency(939, 1.397377e14)
              // modelled columns and values:
              .frequency(919, 6.956025e14).point(931, {2.603645e14, 1.904e-17}));
    // The notches have to be declared by gap because zero has no logarithm, so a zero cannot take
    // part in the logarithmic fill. Each gap(c) has its edges at columns c - 1 and c + 2: gap(194)
    // lies between column 193 at 2.912776e15 and column 196 at 2.91243e15. Moving a gap means
    // moving both edge columns with it. The first notch also has both edge cross sections pinned.
    place(sigma_vs_nu_K, {23},  // LS_Ne_3s_2S_5f
          CrossSectionTable(1195, {1.667196e16, 1.816e-22}, {1.233714e14, 6.431e-17})
              .digits(7, 4).inverse_cube_tail(78).gap(194).gap(268).gap(337).gap(577).gap(732).gap(841).gap(1017)
              .points(77, {{3.574154e15, 1.843e-20}, {2.931584e15, 1.087e-20}}).point(193, {2.912776e15, 5.886e-21})
              .point(196, {2.91243e15, 7.11e-21}).frequency(267, 2.898058e15).frequency(270, 2.897854e15)
              .frequency(336, 2.882574e15).frequency(339, 2.882166e15).frequency(576, 2.518773e15)
              .frequency(579, 2.518037e15).frequency(731, 2.243916e15).frequency(734, 2.243848e15)
              .frequency(840, 2.193997e15).frequency(843, 2.193206e15).frequency(1016, 1.171877e15)
              .frequency(1019, 1.171741e15).point(1113, {1.072296e15, 3.696e-15}).frequency(1193, 1.341938e14)
              // modelled columns and values:
              .frequency(1173, 6.900315e14).point(1185, {2.547935e14, 1.929e-17}));
    // No minimum is pinned before the threshold, so from the peak at column 677 the fill falls
    // steadily to 9.875e-18 at the end, apart from zeros. Column 790 lies 20 steps before column
    // 810 and 2.3 eV above it; column 811 then drops a further 2.18e13.
    place(sigma_vs_nu_K, {24},  // LS_Ne_3s_2S_6p_1Po
          CrossSectionTable(812, {1.520224e16, 1.765e-22}, {1.112955e14, 9.875e-18})
              .digits(7, 4).inverse_cube_tail(78).gap(99).gap(132).gap(152).gap(260).gap(395).gap(434).gap(617)
              .points(77, {{3.259073e15, 1.791e-20}, {2.930462e15, 2.433e-20}}).frequency(98, 2.912183e15)
              .frequency(101, 2.911511e15).frequency(131, 2.897272e15).frequency(134, 2.896526e15)
              .frequency(151, 2.881852e15).frequency(154, 2.880838e15).frequency(259, 2.517695e15)
              .frequency(262, 2.516847e15).frequency(394, 2.243062e15).frequency(397, 2.241897e15)
              .frequency(433, 2.192556e15).frequency(436, 2.192152e15).frequency(616, 1.171023e15)
              .frequency(619, 1.170551e15).point(677, {1.139926e15, 1.197e-15}).frequency(810, 1.33072e14)
              // modelled columns and values:
              .frequency(790, 6.897085e14));
    // Cross sections span more than ten decades, from 2.11e-24 in the first column to 1.081e-13 at
    // column 1002. Code that sums or averages them linearly will see little but the peak. The
    // notches at 702 and 732 are close in column number, yet their upper edges are 5e13 apart.
    place(sigma_vs_nu_K, {25},  // LS_Ne_3s_2S_5g
          CrossSectionTable(1109, {1.519666e16, 2.11e-24}, {1.210538e14, 3.938e-19})
              .digits(7, 4).inverse_cube_tail(78).gap(153).gap(214).gap(253).gap(498).gap(702).gap(732).gap(865)
              .points(77, {{3.257877e15, 2.142e-22}, {2.929266e15, 6.196e-22}}).frequency(152, 2.911701e15)
              .frequency(155, 2.910142e15).frequency(213, 2.896408e15).frequency(216, 2.895053e15)
              .frequency(252, 2.880768e15).frequency(255, 2.879985e15).frequency(497, 2.516499e15)
              .frequency(500, 2.515446e15).frequency(701, 2.247506e15).frequency(704, 2.240981e15)
              .frequency(731, 2.197464e15).frequency(734, 2.190614e15).frequency(864, 1.170093e15)
              .frequency(867, 1.169355e15).point(1002, {1.072615e15, 1.081e-13}).frequency(1107, 1.318761e14)
              // modelled columns and values:
              .frequency(1087, 6.882775e14).point(1099, {2.530395e14, 1.181e-19}));
    // Columns 1226, 1238 and 1246 make up the sparse end: 2.3 eV above the threshold, the minimum
    // at 0.5 eV above it, and the threshold at 1.143932e14. Column 1247 follows 1.0822e13 lower,
    // as in level 22, so the last pair is not the threshold pair.
    place(sigma_vs_nu_K, {27},  // LS_Ne_3s_2S_7s_3S
          CrossSectionTable(1248, {1.65796e16, 1.105e-22}, {1.035708e14, 8.802e-18})
              .digits(7, 4).inverse_cube_tail(78).gap(115).gap(176).gap(210).gap(478).gap(707).gap(775).gap(950)
              .points(77, {{3.554353e15, 1.122e-20}, {2.911783e15, 5.907e-21}}).frequency(114, 2.900426e15)
              .frequency(117, 2.892746e15).frequency(175, 2.883661e15).frequency(178, 2.878122e15)
              .frequency(209, 2.868479e15).frequency(212, 2.86209e15).frequency(477, 2.519742e15)
              .frequency(480, 2.498168e15).frequency(706, 2.257626e15).frequency(709, 2.223843e15)
              .frequency(774, 2.178776e15).frequency(777, 2.173406e15).frequency(949, 1.174748e15)
              .frequency(952, 1.151873e15).point(1095, {1.071146e15, 4.474e-14}).frequency(1246, 1.143932e14)
              // modelled columns and values:
              .frequency(1226, 6.705185e14).point(1238, {2.352805e14, 2.641e-18}));
    // The dip near the end is at column 922, about 0.38 eV above the threshold and so nearer to it
    // than the 0.5 eV minimum of level 27. From 1.066e-21 the cross section rises about 4700 times
    // to 5.02e-18 in the remaining eight columns.
    place(sigma_vs_nu_K, {28},  // LS_Ne_3s_2S_7s_1S
          CrossSectionTable(931, {1.509276e16, 4.934e-23}, {9.877942e13, 5.02e-18})
              .digits(7, 4).inverse_cube_tail(78).gap(96).gap(117).gap(125).gap(228).gap(377).gap(432).gap(656)
              .points(77, {{3.235602e15, 5.008e-21}, {2.906992e15, 5.31e-21}}).frequency(95, 2.895635e15)
              .frequency(98, 2.887662e15).frequency(116, 2.879882e15).frequency(119, 2.872779e15)
              .frequency(124, 2.865235e15).frequency(127, 2.857089e15).frequency(227, 2.524711e15)
              .frequency(230, 2.493513e15).frequency(376, 2.269438e15).frequency(379, 2.218914e15)
              .frequency(431, 2.175899e15).frequency(434, 2.16771e15).frequency(655, 1.159002e15)
              .frequency(658, 1.145675e15).point(770, {1.091838e15, 4.897e-15}).frequency(929, 1.096018e14)
              // modelled columns and values:
              .frequency(909, 6.658965e14).point(922, {2.016426e14, 1.066e-21}));
    // This tail is three columns shorter than in most tables and is followed by coarse columns 75
    // and 76, about 3.14e14 and 3.29e14 apart. That list starts at column 74, the tail anchor, so
    // its first pair must agree with the tail law: 2.443e-22 times exp(4.44) is 2.071e-20.
    place(sigma_vs_nu_K, {29},  // LS_Ne_3s_2S_6d_1D
          CrossSectionTable(889, {1.559384e16, 2.443e-22}, {8.801191e13, 1.76e-17})
              .digits(7, 4).inverse_cube_tail(75).gap(94).gap(110).gap(136).gap(250).gap(365).gap(442).gap(587)
              .points(74, {{3.549747e15, 2.071e-20}, {3.235789e15, 2.525e-20}, {2.907179e15, 3.951e-20}})
              .frequency(93, 2.89497e15).frequency(96, 2.888257e15).frequency(109, 2.880167e15)
              .frequency(112, 2.873585e15).frequency(135, 2.866976e15).frequency(138, 2.857623e15)
              .frequency(249, 2.502379e15).frequency(252, 2.492373e15).frequency(364, 2.257705e15)
              .frequency(367, 2.219306e15).frequency(441, 2.17632e15).frequency(444, 2.168664e15)
              .frequency(586, 1.159189e15).frequency(589, 1.147336e15).point(758, {1.092025e15, 6.351e-15})
              // modelled columns and values:
              .frequency(867, 6.654815e14).point(882, {2.302435e14, 5.28e-18}).frequency(887, 1.577038e14));
    // The second and third notches are close together: the lower edge of gap(116) is column 118
    // and the upper edge of gap(122) is column 121, so just four columns between them are not
    // zero. Shifting either gap by a few columns would run one notch into the other.
    place(sigma_vs_nu_K, {30},  // LS_Ne_3s_2S_6d_3D
          CrossSectionTable(967, {1.503253e16, 1.42e-22}, {8.586836e13, 9.19e-17})
              .digits(7, 4).inverse_cube_tail(78).gap(102).gap(116).gap(122).gap(228).gap(404).gap(444).gap(577)
              .points(77, {{3.222692e15, 1.441e-20}, {2.894072e15, 2.257e-20}}).frequency(101, 2.885793e15)
              .frequency(104, 2.87439e15).frequency(115, 2.869949e15).frequency(118, 2.860487e15)
              .frequency(121, 2.855765e15).frequency(124, 2.8448e15).frequency(227, 2.528328e15)
              .frequency(230, 2.48026e15).frequency(403, 2.230609e15).frequency(406, 2.205586e15)
              .frequency(443, 2.165285e15).frequency(446, 2.154728e15).frequency(576, 1.146091e15)
              .frequency(579, 1.13417e15).point(755, {1.071471e15, 1.083e-14}).frequency(965, 9.669071e13)
              // modelled columns and values:
              .frequency(945, 6.529035e14).point(957, {2.176655e14, 2.757e-17}));
    // The first notch comes soon after the tail: the tail ends at column 77, and column 80 is
    // already the upper edge of gap(81). A longer tail would reach into the edge, so the tail
    // length and the first gap depend on each other.
    place(sigma_vs_nu_K, {31},  // LS_Ne_3s_2S_7p_3Po
          CrossSectionTable(924, {1.502877e16, 7.37e-23}, {8.506105e13, 8.938e-17})
              .digits(7, 4).inverse_cube_tail(78).gap(81).gap(99).gap(106).gap(221).gap(407).gap(453).gap(599)
              .points(77, {{3.221884e15, 7.48e-21}, {2.892236e15, 1.007e-20}}).frequency(80, 2.886784e15)
              .frequency(83, 2.873884e15).frequency(98, 2.869789e15).frequency(101, 2.859613e15)
              .frequency(105, 2.856169e15).frequency(108, 2.843856e15).frequency(220, 2.50616e15)
              .frequency(223, 2.479176e15).frequency(406, 2.2438e15).frequency(409, 2.205537e15)
              .frequency(452, 2.168773e15).frequency(455, 2.153199e15).frequency(598, 1.145284e15)
              .frequency(601, 1.133431e15).point(771, {1.067969e15, 8.979e-15}).frequency(922, 9.588343e13)
              // modelled columns and values:
              .frequency(902, 6.518681e14).point(913, {2.166301e14, 2.681e-17}));
    // Here the last column, 1263, is itself the threshold at 9.288232e13. The sparse end therefore
    // starts at column 1243, exactly 20 steps before the end, while in levels 22, 23 and 31 it is
    // counted from the second-last column.
    place(sigma_vs_nu_K, {32},  // LS_Ne_3s_2S_6f
          CrossSectionTable(1264, {1.501477e16, 6.219e-23}, {9.288232e13, 7.372e-17})
              .digits(7, 4).inverse_cube_tail(78).gap(131).gap(172).gap(204).gap(499).gap(626).gap(794).gap(994)
              .points(77, {{3.218883e15, 6.312e-21}, {2.890272e15, 5.235e-21}}).frequency(130, 2.882098e15)
              .frequency(133, 2.871293e15).frequency(171, 2.86718e15).frequency(174, 2.856679e15)
              .frequency(203, 2.851539e15).frequency(206, 2.841059e15).frequency(498, 2.493204e15)
              .frequency(501, 2.476521e15).frequency(625, 2.221982e15).frequency(628, 2.202536e15)
              .frequency(793, 2.162586e15).frequency(796, 2.151895e15).frequency(993, 1.142283e15)
              .frequency(996, 1.130361e15).point(1108, {1.072121e15, 6.026e-15})
              // modelled columns and values:
              .frequency(1243, 6.489271e14).point(1254, {2.136891e14, 2.212e-17}));
    // Column 61 lies inside the tail, yet its cross section is pinned. The law gives 1.045e-22
    // times exp(3.66), about 4.0610e-21, which rounds to 4.061e-21, while the value wanted is
    // 4.062e-21. The call corrects the last digit, so it would be wrong to drop it as a duplicate
    // of the tail.
    place(sigma_vs_nu_K, {33},  // LS_Ne_3s_2S_7p_1Po
          CrossSectionTable(743, {1.501266e16, 1.045e-22}, {9.243125e13, 9.791e-18})
              .digits(7, 4).inverse_cube_tail(78).gap(85).gap(98).gap(110).gap(213).gap(351).gap(380).gap(557)
              .cross_section(61, 4.062e-21).points(77, {{3.218432e15, 1.061e-20}, {2.889822e15, 1.463e-20}})
              .frequency(84, 2.88271e15).frequency(87, 2.870813e15).frequency(97, 2.867073e15)
              .frequency(100, 2.856024e15).frequency(109, 2.852158e15).frequency(112, 2.840335e15)
              .frequency(212, 2.490202e15).frequency(215, 2.47607e15).frequency(350, 2.264757e15)
              .frequency(353, 2.201256e15).frequency(379, 2.162355e15).frequency(382, 2.151512e15)
              .frequency(556, 1.141832e15).frequency(559, 1.129978e15).point(616, {1.099285e15, 4.642e-15})
              // modelled columns and values:
              .frequency(722, 6.487856e14).point(733, {2.135476e14, 2.937e-18}));
    // The step after the tail is small, 1.47e13 from column 77 to 78, because this table starts at
    // 1.354417e16 and its tail reaches further down than in level 32. The column numbers of the
    // tail match between the two tables, but the frequencies do not.
    place(sigma_vs_nu_K, {34},  // LS_Ne_3s_2S_6g
          CrossSectionTable(1171, {1.354417e16, 2.332e-24}, {9.157171e13, 8.576e-19})
              .digits(7, 4).inverse_cube_tail(78).gap(131).gap(158).gap(185).gap(454).gap(709).gap(742).gap(940)
              .points(77, {{2.903615e15, 2.367e-22}, {2.888962e15, 2.454e-22}}).frequency(130, 2.881088e15)
              .frequency(133, 2.869896e15).frequency(157, 2.866138e15).frequency(160, 2.854819e15)
              .frequency(184, 2.85048e15).frequency(187, 2.839749e15).frequency(453, 2.499397e15)
              .frequency(456, 2.475415e15).frequency(708, 2.239488e15).frequency(711, 2.201226e15)
              .frequency(741, 2.16193e15).frequency(744, 2.150379e15).frequency(939, 1.140972e15)
              .frequency(942, 1.129119e15).point(1045, {1.072028e15, 2.123e-15})
              // modelled columns and values:
              .frequency(1150, 6.478694e14).point(1161, {2.126314e14, 2.573e-19}));
    // Column 42 is pinned for the same reason as column 61 of level 33: the tail law gives about
    // 7.476e-22 there and the value wanted is 7.475e-22. The first two notches nearly touch, as
    // the lower edge of one at column 94 and the upper edge of the next at column 106 differ by
    // 8.72e11, a spacing of about 7.3e10 per column.
    place(sigma_vs_nu_K, {36},  // LS_Ne_3s_2S_8s_3S
          CrossSectionTable(1161, {1.684708e16, 6.015e-23}, {7.029331e13, 1.404e-17})
              .digits(7, 4).inverse_cube_tail(75).gap(92).gap(107).gap(122).gap(382).gap(611).gap(674).gap(869)
              .cross_section(42, 7.475e-22)
              .points(74, {{3.835033e15, 5.099e-21}, {3.521074e15, 6.061e-21}, {2.878506e15, 3.236e-21}})
              .frequency(91, 2.873761e15).frequency(94, 2.85941e15).frequency(106, 2.858538e15)
              .frequency(109, 2.844912e15).frequency(121, 2.842928e15).frequency(124, 2.828533e15)
              .frequency(381, 2.478887e15).frequency(384, 2.464891e15).frequency(610, 2.225923e15)
              .frequency(613, 2.190701e15).frequency(673, 2.153593e15).frequency(676, 2.14006e15)
              .frequency(868, 1.14147e15).frequency(871, 1.118663e15).point(976, {1.071262e15, 4.089e-14})
              .frequency(1159, 8.111566e13)
              // modelled columns and values:
              .frequency(1139, 6.373198e14).point(1150, {2.020818e14, 4.212e-18}));
    // After the tail the frequencies go down by nearly equal amounts, about 3.14e14, not by equal
    // factors, so columns 70 to 75 are pinned one by one. The cube law does not hold there: from
    // column 69 to 70 it would give about 1.163e-20, while 1.084e-20 is stored. Lengthening the
    // tail over them would change the values.
    place(sigma_vs_nu_K, {37},  // LS_Ne_3s_2S_7d_1D
          CrossSectionTable(852, {1.897922e16, 1.511e-22}, {7.897839e13, 1.247e-17})
              .digits(7, 4).inverse_cube_tail(70).gap(85).gap(89).gap(97).gap(211).gap(337).gap(408).gap(561)
              .points(69, {{4.774769e15, 9.487e-21}, {4.460813e15, 1.084e-20}, {4.146854e15, 1.174e-20}})
              .points(72, {{3.832894e15, 1.177e-20}, {3.518939e15, 1.235e-20}, {3.204979e15, 1.514e-20}})
              .point(75, {2.876369e15, 2.408e-20}).frequency(84, 2.871713e15).frequency(87, 2.857418e15)
              .frequency(88, 2.856919e15).frequency(91, 2.842775e15).frequency(96, 2.842364e15)
              .frequency(99, 2.826744e15).frequency(210, 2.512889e15).frequency(213, 2.461346e15)
              .frequency(336, 2.226895e15).frequency(339, 2.188497e15).frequency(407, 2.152277e15)
              .frequency(410, 2.137854e15).frequency(560, 1.139333e15).frequency(563, 1.116321e15)
              .point(705, {1.061215e15, 1.674e-14})
              // modelled columns and values:
              .frequency(831, 6.349733e14).point(842, {1.997353e14, 3.741e-18}));
    // Column 91 is the lower edge of gap(89) and also the upper edge of gap(92), so it stands
    // alone between two notches. Its pinned 3.443e-21 keeps a single nonzero column there. Between
    // the first two notches the edges 87 and 88 are neighbours, with nothing in between.
    place(sigma_vs_nu_K, {38},  // LS_Ne_3s_2S_8s_1S
          CrossSectionTable(906, {1.494682e16, 2.876e-23}, {7.831613e13, 4.882e-18})
              .digits(7, 4).inverse_cube_tail(78).gap(85).gap(89).gap(92).gap(193).gap(350).gap(396).gap(633)
              .points(77, {{3.204317e15, 2.919e-21}, {2.875706e15, 3.208e-21}}).frequency(84, 2.871571e15)
              .frequency(87, 2.856376e15).frequency(88, 2.856227e15).point(91, {2.841633e15, 3.443e-21})
              .frequency(94, 2.825733e15).frequency(192, 2.478638e15).frequency(195, 2.462091e15)
              .frequency(349, 2.241009e15).frequency(352, 2.187902e15).frequency(395, 2.152422e15)
              .frequency(398, 2.137397e15).frequency(632, 1.138671e15).frequency(635, 1.114749e15)
              .point(750, {1.060553e15, 1.268e-14})
              // modelled columns and values:
              .frequency(885, 6.345986e14).point(897, {1.800166e14, 3.957e-22}));
    // No single cross section is pinned, so between the tail and the last column the fill is one
    // straight line in the logarithm, broken by the notches alone; the table shows no peak. All
    // notches are equally wide here: 2.855518e15 - 2.848264e15 = 7.254e12, which is 30 meV.
    place(sigma_vs_nu_K, {39},  // LS_Ne_3s_2S_7d_3D
          CrossSectionTable(975, {1.491011e16, 8.747e-23}, {7.044433e13, 8.583e-17})
              .digits(7, 4).inverse_cube_tail(78).gap(86).gap(113).gap(210).gap(394).gap(434).gap(569)
              // modelled columns and values:
              .frequency(85, 2.855518e15).frequency(88, 2.848264e15).frequency(112, 2.825267e15)
              .frequency(115, 2.818013e15).frequency(209, 2.460436e15).frequency(212, 2.453182e15)
              .frequency(393, 2.186796e15).frequency(396, 2.179542e15).frequency(433, 2.136266e15)
              .frequency(436, 2.129012e15).frequency(568, 1.114876e15).frequency(571, 1.107622e15));
    // The notch edges are those of level 39 lowered by 5.89e11, the same amount by which the
    // threshold drops, from 7.044433e13 to 6.985474e13 at column 937. Edges and threshold have to
    // move together. Column 78 is the upper edge of the first notch and also the first column
    // after the tail, so the tail cannot be lengthened.
    place(sigma_vs_nu_K, {40},  // LS_Ne_3s_2S_8p_3Po
          CrossSectionTable(939, {1.490753e16, 4.606e-23}, {5.907051e13, 1.231e-16})
              .digits(7, 4).inverse_cube_tail(78).gap(79).gap(120).gap(233).gap(422).gap(463).gap(611)
              // modelled columns and values:
              .frequency(78, 2.854929e15).frequency(81, 2.847675e15).frequency(119, 2.824678e15)
              .frequency(122, 2.817424e15).frequency(232, 2.459847e15).frequency(235, 2.452593e15)
              .frequency(421, 2.186207e15).frequency(424, 2.178953e15).frequency(462, 2.135677e15)
              .frequency(465, 2.128423e15).frequency(610, 1.114287e15).frequency(613, 1.107033e15)
              .frequency(937, 6.985474e13));
    // The threshold is the last column, 2.365e12 below that of level 39, and the notch edges are
    // lower by the same amount. The notches sit at other column numbers, though, so positions have
    // to be matched by frequency and not by column.
    place(sigma_vs_nu_K, {41},  // LS_Ne_3s_2S_7f
          CrossSectionTable(1230, {1.489907e16, 3.469e-23}, {6.807903e13, 9.744e-17})
              .digits(7, 4).inverse_cube_tail(78).gap(96).gap(193).gap(467).gap(601).gap(754).gap(952)
              // modelled columns and values:
              .frequency(95, 2.853153e15).frequency(98, 2.845899e15).frequency(192, 2.822902e15)
              .frequency(195, 2.815648e15).frequency(466, 2.458071e15).frequency(469, 2.450817e15)
              .frequency(600, 2.184431e15).frequency(603, 2.177177e15).frequency(753, 2.133901e15)
              .frequency(756, 2.126647e15).frequency(951, 1.112511e15).frequency(954, 1.105257e15));
    // This is the one table of levels 39 to 48 with a pinned peak, 1.953e-13 at column 568, two
    // columns after the lower edge of the last notch. No cross section is set between the tail end
    // at column 72 and this column, so the fill climbs steadily over that whole range, and its
    // values there say nothing about resonances.
    place(sigma_vs_nu_K, {42},  // LS_Ne_3s_2S_8p_1Po
          CrossSectionTable(748, {2.010594e16, 6.726e-23}, {6.786917e13, 1.1e-17})
              .digits(7, 4).inverse_cube_tail(73).gap(78).gap(105).gap(204).gap(355).gap(381).gap(564)
              // modelled columns and values:
              .frequency(77, 2.852943e15).frequency(80, 2.845689e15).frequency(104, 2.822692e15)
              .frequency(107, 2.815438e15).frequency(203, 2.457861e15).frequency(206, 2.450607e15)
              .frequency(354, 2.184221e15).frequency(357, 2.176967e15).frequency(380, 2.133691e15)
              .frequency(383, 2.126437e15).frequency(563, 1.112301e15).frequency(566, 1.105047e15)
              .point(568, {1.0713e15, 1.953e-13}));
    // The cross sections start very low, at 1.119e-24, and end at 1.842e-18. The edges again
    // follow the threshold: both are 3.178e12 below level 39.
    place(sigma_vs_nu_K, {43},  // LS_Ne_3s_2S_7g
          CrossSectionTable(1168, {1.489528e16, 1.119e-24}, {6.726615e13, 1.842e-18})
              .digits(7, 4).inverse_cube_tail(78).gap(92).gap(166).gap(418).gap(669).gap(703).gap(928)
              // modelled columns and values:
              .frequency(91, 2.85234e15).frequency(94, 2.845086e15).frequency(165, 2.822089e15)
              .frequency(168, 2.814835e15).frequency(417, 2.457258e15).frequency(420, 2.450004e15)
              .frequency(668, 2.183618e15).frequency(671, 2.176364e15).frequency(702, 2.133088e15)
              .frequency(705, 2.125834e15).frequency(927, 1.111698e15).frequency(930, 1.104444e15));
    // Column 77 is the upper edge of gap(78) and comes two columns after the end of the 75-column
    // tail. Columns 75 and 76 in between are filled from the tail end and that edge.
    place(sigma_vs_nu_K, {46},  // LS_Ne_3s_2S_9s_3S
          CrossSectionTable(1168, {1.675671e16, 3.594e-23}, {6.054456e13, 1.193e-17})
              .digits(7, 4).inverse_cube_tail(75).gap(78).gap(136).gap(387).gap(630).gap(672).gap(874)
              // modelled columns and values:
              .frequency(77, 2.845619e15).frequency(80, 2.838365e15).frequency(135, 2.815368e15)
              .frequency(138, 2.808114e15).frequency(386, 2.450537e15).frequency(389, 2.443283e15)
              .frequency(629, 2.176897e15).frequency(632, 2.169643e15).frequency(671, 2.126367e15)
              .frequency(674, 2.119113e15).frequency(873, 1.104977e15).frequency(876, 1.097723e15));
    // Column 858 is the threshold, with one more column about 1.08e13 below it. Measured from
    // level 39, the threshold and the edges are both lower by 1.105e13, which is a quick check
    // after an edit.
    place(sigma_vs_nu_K, {47},  // LS_Ne_3s_2S_8d_1D
          CrossSectionTable(860, {1.890154e16, 9.452e-23}, {4.860931e13, 1.871e-17})
              .digits(7, 4).inverse_cube_tail(70).gap(76).gap(94).gap(207).gap(342).gap(408).gap(564)
              // modelled columns and values:
              .frequency(75, 2.844468e15).frequency(78, 2.837214e15).frequency(93, 2.814217e15)
              .frequency(96, 2.806963e15).frequency(206, 2.449386e15).frequency(209, 2.442132e15)
              .frequency(341, 2.175746e15).frequency(344, 2.168492e15).frequency(407, 2.125216e15)
              .frequency(410, 2.117962e15).frequency(563, 1.103826e15).frequency(566, 1.096572e15)
              .frequency(858, 5.939354e13));
    // As in level 40, the upper edge of the first notch is column 78, directly after the 78-column
    // tail. With the peak absent and a single logarithmic line from the tail to the end, the last
    // value 1.465e-17 sets the slope of the whole table after the tail.
    place(sigma_vs_nu_K, {48},  // LS_Ne_3s_2S_9s_1S
          CrossSectionTable(934, {1.48556e16, 1.841e-23}, {4.793636e13, 1.465e-17})
              .digits(7, 4).inverse_cube_tail(78).gap(79).gap(98).gap(196).gap(366).gap(409).gap(655)
              // modelled columns and values:
              .frequency(78, 2.843795e15).frequency(81, 2.836541e15).frequency(97, 2.813544e15)
              .frequency(100, 2.80629e15).frequency(195, 2.448713e15).frequency(198, 2.441459e15)
              .frequency(365, 2.175073e15).frequency(368, 2.167819e15).frequency(408, 2.124543e15)
              .frequency(411, 2.117289e15).frequency(654, 1.103153e15).frequency(657, 1.095899e15)
              .frequency(932, 5.872059e13));
    // Column 78, the upper edge of gap(79), gets no value of its own because it belongs to the
    // pair stored twice with column 77. Such a pair makes a step of zero width, so code that
    // divides by the frequency step has to allow for it. The lower edge, column 81, is pinned with
    // its cross section.
    place(sigma_vs_nu_K, {49},  // LS_Ne_3s_2S_8d_3D
          CrossSectionTable(973, {1.483153e16, 5.797e-23}, {4.277764e13, 1.555e-16})
              .digits(7, 4).inverse_cube_tail(78).doubled_before_first_gap().gap(79).gap(98).gap(191).gap(375)
              .gap(410).gap(549).points(76, {{3.243834e15, 5.541e-21}, {3.179601e15, 5.884e-21}})
              .point(81, {2.83136e15, 9.837e-21})
              // modelled columns and values:
              .frequency(97, 2.808385e15).frequency(100, 2.801131e15).frequency(190, 2.443554e15)
              .frequency(193, 2.4363e15).frequency(374, 2.169914e15).frequency(377, 2.16266e15)
              .frequency(409, 2.119384e15).frequency(412, 2.11213e15).frequency(548, 1.097994e15)
              .frequency(551, 1.09074e15).frequency(971, 5.356187e13));
    // The last three columns are all pinned, so nothing is filled at the end: 6.533309e13, the
    // threshold-side column 5.321341e13 and then the last at 4.239105e13, 1.0822e13 further down.
    // Their cross sections keep rising, 6.619e-17, 1.034e-16, 1.687e-16, so the largest of them
    // lies at the lowest frequency.
    place(sigma_vs_nu_K, {50},  // LS_Ne_3s_2S_9p_3Po
          CrossSectionTable(940, {1.482973e16, 3.075e-23}, {4.239105e13, 1.687e-16})
              .digits(7, 4).inverse_cube_tail(78).doubled_before_first_gap().gap(79).gap(113).gap(226).gap(413)
              .gap(453).gap(605).points(1, {{1.453608e16, 3.265e-23}, {1.424823e16, 3.467e-23}})
              .points(76, {{3.24344e15, 2.939e-21}, {3.179214e15, 3.121e-21}})
              .points(81, {{2.831362e15, 4.213e-21}, {2.830974e15, 4.284e-21}}).frequency(112, 2.821739e15)
              .frequency(115, 2.801254e15).frequency(225, 2.46349e15).frequency(228, 2.436783e15)
              .frequency(412, 2.193373e15).frequency(415, 2.162868e15).frequency(452, 2.133825e15)
              .frequency(455, 2.110675e15).frequency(604, 1.113568e15).frequency(607, 1.090761e15)
              .point(702, {1.069919e15, 2.457e-14}).points(937, {{6.533309e13, 6.619e-17}, {5.321341e13, 1.034e-16}}));
    // Columns 1 and 2 confirm the tail step: 1.482423e16 times exp(-0.02) is 1.453068e16, and
    // again exp(-0.02) gives 1.424295e16. The cross section grows by exp(0.06), about 6.2 percent,
    // in each of these steps, from 2.161e-23 to 2.294e-23 to 2.436e-23.
    place(sigma_vs_nu_K, {51},  // LS_Ne_3s_2S_8f
          CrossSectionTable(1184, {1.482423e16, 2.161e-23}, {4.121197e13, 2.083e-16})
              .digits(7, 4).inverse_cube_tail(78).doubled_before_first_gap().gap(79).gap(142).gap(407).gap(550)
              .gap(698).gap(896).points(1, {{1.453068e16, 2.294e-23}, {1.424295e16, 2.436e-23}})
              .point(77, {3.178035e15, 2.193e-21}).frequency(81, 2.830329e15).frequency(141, 2.821041e15)
              .frequency(144, 2.800211e15).frequency(406, 2.462311e15).frequency(409, 2.435946e15)
              .frequency(549, 2.182754e15).frequency(552, 2.161688e15).frequency(697, 2.13195e15)
              .frequency(700, 2.111115e15).frequency(895, 1.112389e15).frequency(898, 1.089582e15)
              .point(957, {1.072081e15, 1.632e-14}).points(1181, {{6.4154e13, 7.339e-17}, {5.203433e13, 1.214e-16}}));
    // The tail stops at column 72 and the next steps are coarse: about 6.28e14 twice, then 3.14e14
    // to column 75. Column 76 is the stored-twice column, columns 77 and 78 are the notch and
    // column 79 is its lower edge, so from column 72 to 79 each position has a fixed role.
    place(sigma_vs_nu_K, {52},  // LS_Ne_3s_2S_9p_1Po
          CrossSectionTable(753, {2.003865e16, 4.465e-23}, {4.109979e13, 2.152e-17})
              .digits(7, 4).inverse_cube_tail(73).doubled_before_first_gap().gap(77).gap(100).gap(201).gap(358)
              .gap(383).gap(565).points(1, {{1.964185e16, 4.741e-23}, {1.925293e16, 5.034e-23}})
              .points(72, {{4.747714e15, 3.357e-21}, {4.119799e15, 3.876e-21}, {3.49188e15, 4.092e-21}})
              .point(75, {3.177923e15, 4.608e-21}).frequency(79, 2.830333e15).frequency(99, 2.821138e15)
              .frequency(102, 2.799619e15).frequency(200, 2.457271e15).frequency(203, 2.435561e15)
              .frequency(357, 2.220188e15).frequency(360, 2.160747e15).frequency(382, 2.131838e15)
              .frequency(385, 2.111002e15).frequency(564, 1.112276e15).frequency(567, 1.089469e15)
              .point(625, {1.058776e15, 1.121e-14}).points(750, {{6.404182e13, 9.209e-18}, {5.192214e13, 1.291e-17}}));
    // The peak at column 933 is a spike one column wide, about 87 times its left neighbour over a
    // step of 1.28e11. The dip at column 963 is held narrow by its neighbours at 962 and 964,
    // whose frequencies are filled. Reading the cross section on a coarser grid can miss both.
    place(sigma_vs_nu_K, {53},  // LS_Ne_3s_2S_8g
          CrossSectionTable(1129, {1.48217e16, 8.024e-25}, {4.067017e13, 6.696e-18})
              .digits(7, 4).inverse_cube_tail(78).doubled_before_first_gap().gap(79).gap(131).gap(371).gap(621)
              .gap(658).gap(885).points(1, {{1.452821e16, 8.52e-25}, {1.424052e16, 9.047e-25}})
              .point(77, {3.177493e15, 8.144e-23}).frequency(81, 2.829845e15).frequency(130, 2.820499e15)
              .frequency(133, 2.799533e15).frequency(370, 2.469013e15).frequency(373, 2.435336e15)
              .frequency(620, 2.197861e15).frequency(623, 2.160805e15).frequency(657, 2.132277e15)
              .frequency(660, 2.1103e15).frequency(884, 1.111847e15).frequency(887, 1.088903e15)
              .points(932, {{1.071667e15, 5.177e-18}, {1.071539e15, 4.479e-16}, {1.071412e15, 1.603e-17}})
              .cross_section(962, 1.458e-22).point(963, {1.056697e15, 1.117e-25}).cross_section(964, 1.387e-22)
              .point(1101, {5.526734e14, 8.887e-22})
              .points(1126, {{6.361224e13, 1.699e-18}, {5.149257e13, 3.288e-18}}));
    // The tail ends at column 68 and column 72 has just a frequency, so columns 69 to 71 are
    // filled between 4.742081e15 and 3.172292e15. Near the peak the stored value jumps from
    // 6.215e-16 to 9.14e-14 between columns 615 and 616, a factor of about 147 in a step of
    // 1.09e11.
    place(sigma_vs_nu_K, {58},  // LS_Ne_3s_2S_9d_1D
          CrossSectionTable(865, {1.847606e16, 6.751e-23}, {4.629131e13, 1.541e-17})
              .digits(7, 4).inverse_cube_tail(69).doubled_before_first_gap().gap(74).gap(90).gap(204).gap(341)
              .gap(405).gap(564).points(1, {{1.811021e16, 7.169e-23}, {1.775161e16, 7.612e-23}})
              .point(68, {4.742081e15, 3.993e-21}).frequency(72, 3.172292e15).frequency(76, 2.824644e15)
              .frequency(89, 2.817807e15).frequency(92, 2.794057e15).frequency(203, 2.454116e15)
              .frequency(206, 2.42909e15).frequency(340, 2.194208e15).frequency(343, 2.155809e15)
              .frequency(404, 2.127588e15).frequency(407, 2.105167e15).frequency(563, 1.106646e15)
              .frequency(566, 1.083565e15)
              .points(615, {{1.071298e15, 6.215e-16}, {1.071189e15, 9.14e-14}, {1.071078e15, 8.478e-14}})
              .points(862, {{7.032614e13, 7.155e-18}, {5.841098e13, 9.622e-18}}));
    // Columns 604, 605 and 609 shape the flanks of the peak at column 607 by cross section alone.
    // Without the first two, the fill would climb straight from the tail end to 1.022e-14 at
    // column 606. Their frequencies are filled between the lower edge of the last notch at column
    // 537 and column 606.
    place(sigma_vs_nu_K, {60},  // LS_Ne_3s_2S_9d_3D
          CrossSectionTable(964, {1.477812e16, 4.048e-23}, {4.214909e13, 1.146e-16})
              .digits(7, 4).inverse_cube_tail(78).doubled_before_first_gap().gap(79).gap(95).gap(189).gap(360)
              .gap(395).gap(535).points(1, {{1.448549e16, 4.298e-23}, {1.419865e16, 4.564e-23}})
              .point(77, {3.16815e15, 4.108e-21}).frequency(81, 2.819939e15).frequency(94, 2.814515e15)
              .frequency(97, 2.787967e15).frequency(188, 2.452426e15).frequency(191, 2.425719e15)
              .frequency(359, 2.194631e15).frequency(362, 2.151044e15).frequency(394, 2.129278e15)
              .frequency(397, 2.100539e15).frequency(534, 1.113318e15).frequency(537, 1.079628e15)
              .points(606, {{1.069471e15, 1.022e-14}, {1.069369e15, 1.076e-14}, {1.069268e15, 9.311e-15}})
              .points(961, {{6.618392e13, 4.601e-17}, {5.426877e13, 6.908e-17}})
              // modelled columns and values:
              .cross_section(604, 5.1e-15).cross_section(605, 7.3e-15).cross_section(609, 6.2e-15));
    // The last column jumps back up to 1.482423e16, the same pair that opens level 51. The lowest
    // frequency is therefore column 1137 at 4.105998e13, so code that takes the last column as the
    // threshold, or assumes falling frequencies in a binary search, goes wrong here. The peak,
    // too, is far from the usual place: 3.242e-14 at 2.417557e15, right after 1.924e-19.
    place(sigma_vs_nu_K, {61},  // LS_Ne_3s_2S_9f
          CrossSectionTable(1139, {1.477304e16, 1.447e-23}, {1.482423e16, 2.161e-23})
              .digits(7, 4).inverse_cube_tail(78).doubled_before_first_gap().gap(79).gap(125).gap(388).gap(520)
              .gap(654).gap(848).points(1, {{1.44805e16, 1.537e-23}, {1.419377e16, 1.632e-23}})
              .point(77, {3.167061e15, 1.469e-21}).frequency(81, 2.819413e15).frequency(124, 2.812621e15)
              .frequency(127, 2.789237e15).frequency(387, 2.448885e15).frequency(390, 2.424971e15)
              .points(420, {{2.417648e15, 1.924e-19}, {2.417557e15, 3.242e-14}, {2.417465e15, 3.088e-14}})
              .frequency(519, 2.178125e15).frequency(522, 2.150714e15).frequency(653, 2.123528e15)
              .frequency(656, 2.10014e15).frequency(847, 1.112229e15).frequency(850, 1.078196e15)
              .points(1135, {{6.509481e13, 4.891e-17}, {5.317966e13, 7.972e-17}, {4.105998e13, 1.458e-16}}));
    // This is the widest table, 1629 columns, so a buffer of fixed width has to be sized for it.
    // The last column again steps up, to 1.335722e16, and the lowest frequency is column 1627. The
    // dip at column 1534 reaches 3.827e-27, the smallest cross section pinned in any table; a
    // floor applied to avoid zeros must lie below it.
    place(sigma_vs_nu_K, {63},  // LS_Ne_3s_2S_9g
          CrossSectionTable(1629, {1.330678e16, 1.058e-24}, {1.335722e16, 1.392e-24})
              .digits(7, 4).inverse_cube_tail(78).doubled_before_first_gap().gap(79).gap(154).gap(505).gap(785)
              .gap(861).gap(1142).points(1, {{1.304328e16, 1.124e-24}, {1.2785e16, 1.193e-24}})
              .point(77, {2.852722e15, 1.074e-22}).frequency(81, 2.819148e15).frequency(153, 2.812378e15)
              .frequency(156, 2.788789e15).frequency(504, 2.453384e15).frequency(507, 2.424523e15)
              .frequency(784, 2.235406e15).frequency(787, 2.150334e15).frequency(860, 2.124446e15)
              .frequency(863, 2.099487e15).frequency(1141, 1.111849e15).frequency(1144, 1.078091e15)
              .points(1217, {{1.07152e15, 1.848e-16}, {1.071431e15, 1.987e-14}, {1.071341e15, 3.241e-16}})
              .cross_section(1533, 3.509e-25).point(1534, {9.12494e14, 3.827e-27}).cross_section(1535, 5.214e-25)
              .points(1625, {{6.471458e13, 1.248e-18}, {5.279943e13, 2.368e-18}, {4.067975e13, 5.237e-18}}));
    // The result is returned by value, so the caller owns the tables and they share no state with
    // later calls.
    return sigma_vs_nu_K;
}

}  // namespace korvane::element::mg_i
