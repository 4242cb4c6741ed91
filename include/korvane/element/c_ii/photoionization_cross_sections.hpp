#pragma once
// C II photoionization cross sections against frequency, from Okumbo+2015 and TOPbase. Quoted: every
// table's width, tail length, first and last pairs, gap markers (their columns where stated), doubled
// points, empty segments and the frequencies inside them, the single-point segment of level 40, the
// stated pairs of levels 39, 50 and 54-55, the whole table of level 44, and the largest cross section
// of all. Modelled: the other columns (the tail laws over each tail; elsewhere log-linear in the column
// between stated pairs), the columns of the gap markers of levels 30, 32 and 40, which are not stated,
// and the place of the largest cross section. Frequencies run
// from highest to lowest, as the data set stores them.

#include "korvane/element/detail/photoionization_table.hpp"

namespace korvane::element::c_ii {

inline const std::vector<BivariateTable> sigma_vs_nu_K()
{
    using korvane::element::detail::CrossSectionTable;
    using korvane::element::detail::place;
    using korvane::element::detail::unknown;
    std::vector<BivariateTable> sigma_vs_nu_K(77);
    place(sigma_vs_nu_K, {1, 2, 3},  // LS_He_2s_2p2_4P2 and its fine-structure twins
          CrossSectionTable(166, {5.11324e16, 2.65e-20}, {6.04396e15, 9.76e-18})
              .tail(77));
    place(sigma_vs_nu_K, {4},  // LS_He_2s_2p2_2D
          CrossSectionTable(519, {6.95228e16, 2.83e-20}, {3.48635e15, 4.59e-19})
              .tail(12));
    place(sigma_vs_nu_K, {5},  // LS_He_2s_2p2_2S
          CrossSectionTable(688, {6.45344e16, 2.83e-20}, {2.94081e15, 5.92e-21})
              .tail(9));
    place(sigma_vs_nu_K, {6, 7},  // LS_He_2s_2p2_2P2 and its fine-structure twins
          CrossSectionTable(667, {6.1648e16, 3.68e-20}, {2.38998e15, 1.33e-20})
              .tail(7));
    place(sigma_vs_nu_K, {8},  // LS_He_2s2_3s_2S
          CrossSectionTable(513, {4.18198e16, 5.47e-21}, {2.25424e15, 1.83e-18})
              .tail(78));
    place(sigma_vs_nu_K, {9},  // LS_He_2s2_3p_2Po
          CrossSectionTable(368, {5.41554e16, 1.64e-21}, {1.94091e15, 4.47e-18}));
    place(sigma_vs_nu_K, {10},  // LS_He_2p3_4So4
          CrossSectionTable(458, {5.37311e16, 2.55e-20}, {3.16645e15, 4.08e-23}));
    place(sigma_vs_nu_K, {11},  // LS_He_2s2_3d_2D
          CrossSectionTable(432, {5.48218e16, 7.39e-22}, {1.39451e15, 6.12e-18})
              .tail(2));
    place(sigma_vs_nu_K, {12},  // LS_He_2p3_2Do
          CrossSectionTable(1071, {5.35045e16, 2.2e-20}, {1.35073e15, 1.47e-20}));
    place(sigma_vs_nu_K, {13},  // LS_He_2s2_4s_2S
          CrossSectionTable(454, {7.50143e16, 1.15e-21}, {1.04715e15, 1.35e-18})
              .tail(18));
    place(sigma_vs_nu_K, {14, 15},  // LS_He_2s2_4p_2Po2 and its fine-structure twins
          CrossSectionTable(580, {3.54469e16, 2.57e-21}, {9.98641e14, 4.49e-18})
              .tail(78));
    place(sigma_vs_nu_K, {16, 17, 18},  // LS_He_2s_2p_3Po_3s_4Po2 and its fine-structure twins
          CrossSectionTable(167, {3.47901e16, 4.38e-21}, {2.31902e15, 1.35e-18})
              .tail(78));
    place(sigma_vs_nu_K, {19, 20},  // LS_He_2s2_4d_2D4 and its fine-structure twins
          CrossSectionTable(393, {5.30666e16, 3.1e-22}, {7.21116e14, 1.57e-17}));
    place(sigma_vs_nu_K, {21, 22},  // LS_He_2p3_2Po2 and its fine-structure twins
          CrossSectionTable(896, {3.44132e16, 3.19e-20}, {7.97864e14, 2.83e-18})
              .tail(78));
    place(sigma_vs_nu_K, {23},  // LS_He_2s2_4f_2Fo
          CrossSectionTable(565, {5.30422e16, 1.76e-30}, {8.17885e14, 5.27e-18}));
    place(sigma_vs_nu_K, {24},  // LS_He_2s2_5s_2S
          CrossSectionTable(499, {7.00102e16, 5.72e-22}, {5.6617e14, 1.4e-18})
              .tail(15));
    place(sigma_vs_nu_K, {25, 26},  // LS_He_2s2_5p_2Po2 and its fine-structure twins
          CrossSectionTable(748, {3.3598e16, 1.26e-20}, {5.59337e14, 4.36e-18})
              .tail(78));
    place(sigma_vs_nu_K, {27, 28},  // LS_He_2s_2p_3Po_3s_2Po2 and its fine-structure twins
          CrossSectionTable(877, {3.31973e16, 2.27e-20}, {5.37204e14, 5.07e-18})
              .tail(78));
    place(sigma_vs_nu_K, {29},  // LS_He_2s2_5d_2D
          CrossSectionTable(404, {5.27579e16, 9.97e-23}, {5.11789e14, 1.73e-17}));
    place(sigma_vs_nu_K, {30},  // LS_He_2s2_5f_2Fo
          CrossSectionTable(508, {5.27449e16, 2.21e-26}, {4.98769e14, 1.32e-17})
              .gap(57)
              .gap(84)
              .gap(115)
              .gap(160)
              .gap(460));
    place(sigma_vs_nu_K, {32},  // LS_He_2s2_6s_2S
          CrossSectionTable(536, {6.69644e16, 3.39e-22}, {6.30647e14, 1.37e-18})
              .tail(13)
              .doubled_before_first_gap()
              .gap(40)
              .gap(76)
              .gap(108)
              .gap(210)
              .gap(420));
    place(sigma_vs_nu_K, {33, 34, 35, 36},  // LS_He_2s_2p_3Po_3p_4D2 and its fine-structure twins
          CrossSectionTable(105, {5.26379e16, 1.45e-21}, {1.88329e15, 5.58e-18}));
    place(sigma_vs_nu_K, {37, 38},  // LS_He_2s_2p_3Po_3p_2P2 and its fine-structure twins
          CrossSectionTable(677, {5.26247e16, 2.93e-21}, {2.99091e14, 3e-19}));
    place(sigma_vs_nu_K, {39},  // LS_He_2s2_6p_2Po
          CrossSectionTable(604, {3.2595e16, 7.32e-22}, {3.55211e14, 1.14e-17})
              .tail(78)
              .doubled_before_first_gap()
              .gap(79)
              .gap(104)
              .gap(175)
              .gap(299)
              .gap(464)
              .points(1, {{3.19496e16, 7.78e-22}, {3.13169e16, 8.26e-22}, {3.06968e16, 8.77e-22}, {3.0089e16, 9.31e-22}})
              .points(76, {{7.12891e15, 7e-20}, {6.98775e15, 7.43e-20}})
              .points(81, {{5.82073e15, 1.19e-19}})
              .points(601, {{6.31152e14, 4.82e-18}, {4.61142e14, 7.97e-18}}));
    place(sigma_vs_nu_K, {40},  // LS_He_2s2_6d_2D
          CrossSectionTable(410, {5.25912e16, 2e-23}, {3.44967e14, 2.38e-17})
              .doubled_before_first_gap()
              .gap(54)
              .gap(80)
              .gap(108)
              .gap(111)
              .gap(380)
              .point(110, {4.97372e15, 4.42e-20}));  // the segment of a single point
    place(sigma_vs_nu_K, {41},  // LS_He_2s2_6f_2Fo
          CrossSectionTable(463, {5.2583e16, 1.22e-25}, {3.6794e14, 1.69e-17})
              .doubled_before_first_gap()
              .gap(55)
              .gap(81)
              .gap(111)
              .gap(152)
              .gap(428));
    place(sigma_vs_nu_K, {44},  // LS_He_2s_2p_3Po_3p_4S
          CrossSectionTable(68, {5.25475e16, 1.52e-21}, {1.78541e15, 4.48e-18})
              .points(1, {{5.03542e16, 1.8e-21}, {4.8054e16, 2.16e-21}, {4.58251e16, 2.59e-21}, {4.36662e16, 3.11e-21},
                       {4.15766e16, 3.73e-21}, {3.95552e16, 4.48e-21}, {3.76009e16, 5.36e-21}, {3.5713e16, 6.43e-21},
                       {3.38904e16, 7.7e-21}, {3.21322e16, 9.22e-21}, {3.04374e16, 1.1e-20}, {2.88051e16, 1.32e-20},
                       {2.72342e16, 1.58e-20}, {2.5724e16, 1.89e-20}, {2.42733e16, 2.25e-20}, {2.28813e16, 2.69e-20},
                       {2.1547e16, 3.21e-20}, {2.02694e16, 3.83e-20}, {1.90475e16, 4.57e-20}, {1.78803e16, 5.44e-20},
                       {1.67668e16, 6.48e-20}, {1.57059e16, 7.71e-20}, {1.46965e16, 9.17e-20}, {1.37376e16, 1.09e-19},
                       {1.2828e16, 1.29e-19}, {1.19665e16, 1.53e-19}, {1.1152e16, 1.82e-19}, {1.03831e16, 2.16e-19},
                       {9.6585e15, 2.55e-19}, {8.97691e15, 3.01e-19}, {8.33687e15, 3.56e-19}, {7.73693e15, 4.2e-19},
                       {7.17558e15, 4.96e-19}, {6.92472e15, 5.38e-19}, {4.34855e15, 1.17e-18}, {4.34826e15, 1.29e-18},
                       {4.19196e15, 1.24e-18}, {4.19106e15, 1.38e-18}, {4.07734e15, 1.31e-18}, {4.07588e15, 1.45e-18},
                       {3.48624e15, 1.83e-18}, {2.97321e15, 2.42e-18}, {2.75382e15, 2.97e-18}, {2.68656e15, 3.53e-18},
                       {2.64136e15, 4.9e-18}, {2.62132e15, 7.02e-18}, {2.61309e15, 8.98e-18}, {2.60473e15, 1.29e-17},
                       {2.60051e15, 1.65e-17}, {2.59625e15, 2.25e-17}, {2.59196e15, 3.39e-17}, {2.58764e15, 5.93e-17},
                       {2.58328e15, 1.34e-16}, {2.5789e15, 4.7e-16}, {2.57447e15, 6.08e-16}, {2.57002e15, 1.58e-16},
                       {2.56553e15, 6.22e-17}, {2.561e15, 3.29e-17}, {2.55644e15, 2.07e-17}, {2.55184e15, 1.46e-17},
                       {2.54721e15, 1.11e-17}, {2.54254e15, 8.9e-18}, {2.5331e15, 6.49e-18}, {2.5235e15, 5.26e-18},
                       {2.49883e15, 3.97e-18}, {2.45184e15, 3.39e-18}}));
    place(sigma_vs_nu_K, {45},  // LS_He_2s2_7s_2S
          CrossSectionTable(568, {6.54719e16, 2.1e-22}, {2.74283e14, 1.72e-18})
              .tail(12)
              .doubled_before_first_gap()
              .gap(38)
              .gap(74)
              .gap(105)
              .gap(203)
              .gap(438));
    place(sigma_vs_nu_K, {46, 47, 48},  // LS_He_2s_2p_3Po_3p_4P2 and its fine-structure twins
          CrossSectionTable(160, {5.24818e16, 8.49e-22}, {1.73628e15, 6.62e-18}));
    place(sigma_vs_nu_K, {49},  // LS_He_2s2_7p_2Po
          CrossSectionTable(505, {2.78845e16, 4.15e-22}, {2.32813e14, 1.47e-17})
              .tail(71)
              .doubled_before_first_gap()
              .empty_segment(73, 4.55448e15, 5.84545e15)
              .frequency(71, 5.84545e15)
              .frequency(77, 4.54051e15)
              .gap(131)
              .gap(222)
              .gap(381));
    place(sigma_vs_nu_K, {50},  // LS_He_2s2_7d_2D
          CrossSectionTable(512, {3.19861e16, 2.58e-22}, {2.77525e14, 2.24e-17})
              .tail(78)
              .doubled_before_first_gap()
              .empty_segment(79, 4.53537e15, 5.69425e15)
              .frequency(77, 6.85721e15)
              .frequency(83, 4.52566e15)
              .gap(108)
              .gap(171)
              .gap(365)
              .points(76, {{6.99573e15, 2.46e-20}, {6.85721e15, 2.62e-20}})
              .points(83, {{4.52566e15, 8.12e-20}, {4.52537e15, 1.22e-19}, {4.52507e15, 1.15e-19}, {4.52478e15, 8.3e-20}}));
    place(sigma_vs_nu_K, {51},  // LS_He_2s2_7f_2Fo
          CrossSectionTable(447, {5.24853e16, 2.25e-25}, {2.70121e14, 2.28e-17})
              .doubled_before_first_gap()
              .gap(52)
              .gap(78)
              .gap(107)
              .gap(153)
              .gap(414));
    place(sigma_vs_nu_K, {53},  // LS_He_2s2_8s_2S
          CrossSectionTable(546, {6.40743e16, 1.4e-22}, {2.02151e14, 1.81e-18})
              .tail(11)
              .doubled_before_first_gap()
              .gap(38)
              .gap(68)
              .gap(99)
              .gap(203)
              .gap(399));
    place(sigma_vs_nu_K, {54, 55},  // LS_He_2s_2p_3Po_3p_2D4 and its fine-structure twins
          CrossSectionTable(636, {3.17602e16, 2.67e-21}, {3.19861e16, 2.58e-22})
              .tail(78)
              .doubled_before_first_gap()
              .empty_segment(79, 4.47782e15, 5.64503e15)
              .frequency(77, 6.80878e15)
              .frequency(83, 4.47782e15)
              .gap(99)
              .gap(166)
              .gap(379)
              .points(631, {{3.22627e14, 5.43e-20}, {3.12666e14, 2.58e-19}, {2.92441e14, 5.8e-19}, {2.82173e14, 6.96e-19}}));
    place(sigma_vs_nu_K, {56},  // LS_He_2s2_8p_2Po
          CrossSectionTable(467, {2.75923e16, 2.63e-22}, {2.24488e14, 1.17e-17})
              .tail(71)
              .doubled_before_first_gap()
              .empty_segment(73, 4.4824e15, 5.77351e15)
              .frequency(71, 5.77351e15)
              .frequency(77, 4.47966e15)
              .gap(127)
              .gap(201)
              .gap(345));
    place(sigma_vs_nu_K, {57},  // LS_He_2s2_8d_2D
          CrossSectionTable(637, {3.16452e16, 8.02e-22}, {2.04462e14, 2.52e-17})
              .tail(78)
              .doubled_before_first_gap()
              .empty_segment(79, 4.46231e15, 5.62189e15)
              .frequency(77, 6.78414e15)
              .frequency(83, 4.4526e15)
              .gap(92)
              .gap(159)
              .gap(366));
    place(sigma_vs_nu_K, {58},  // LS_He_2s2_8f_2Fo
          CrossSectionTable(460, {5.24219e16, 2.76e-25}, {2.06663e14, 2.87e-17})
              .doubled_before_first_gap()
              .gap(50)
              .gap(75)
              .gap(103)
              .gap(154)
              .gap(423));
    place(sigma_vs_nu_K, {61},  // LS_He_2s2_9s_2S
          CrossSectionTable(550, {6.14974e16, 1.07e-22}, {1.47249e14, 1.64e-18})
              .tail(9)
              .doubled_before_first_gap()
              .gap(37)
              .gap(70)
              .gap(97)
              .gap(189)
              .gap(395));
    place(sigma_vs_nu_K, {62},  // LS_He_2s2_9p_2Po
          CrossSectionTable(431, {5.23909e16, 2.94e-23}, {1.75693e14, 1.32e-17})
              .doubled_before_first_gap()
              .empty_segment(39, 4.43361e15, 5.72471e15)
              .frequency(37, 5.72471e15)
              .frequency(43, 4.41903e15)
              .gap(91)
              .gap(165)
              .gap(305));
    place(sigma_vs_nu_K, {63},  // LS_He_2s2_9d_2D
          CrossSectionTable(519, {2.73465e16, 2.1e-22}, {1.63888e14, 3.54e-17})
              .tail(71)
              .doubled_before_first_gap()
              .empty_segment(73, 4.42173e15, 5.71277e15)
              .frequency(71, 5.71277e15)
              .frequency(77, 4.41173e15)
              .gap(98)
              .gap(164)
              .gap(359));
    place(sigma_vs_nu_K, {64},  // LS_He_2s2_9f_2Fo
          CrossSectionTable(457, {5.23785e16, 2.81e-25}, {1.63181e14, 3.43e-17})
              .doubled_before_first_gap()
              .gap(50)
              .gap(76)
              .gap(105)
              .gap(155)
              .gap(422));
    // The largest cross section of the whole table, 3.11e-14, belongs to no level that the data set's
    // description names. It is placed as a single-column resonance of 10p, the highest Rydberg level
    // with data, where the photon excites the 2s2 core to 2s2p 1P (977 A): at the column whose modelled
    // frequency lies nearest that transition's, and at the frequency the model gives there.
    place(sigma_vs_nu_K, {66},  // LS_He_2s2_10p_2Po
          CrossSectionTable(412, {5.23565e16, 2.11e-23}, {1.41197e14, 1.52e-17})
              .spike(81, {unknown, 3.11e-14})
              .doubled_before_first_gap()
              .empty_segment(39, 4.39911e15, 5.69022e15)
              .frequency(37, 5.69022e15)
              .frequency(43, 4.38361e15)
              .gap(89)
              .gap(157)
              .gap(286));
    return sigma_vs_nu_K;
}

}  // namespace korvane::element::c_ii
