#pragma once
// O I photoionization cross sections against frequency, from Daverin2012, Daverin2017 and TOPbase.
// Quoted: every table's width, first and last pairs, flat-step columns (and which steps close with a
// doubled pair) and closing-tail length, with the tails' laws; for the quintet terms 7s-8s 5So,
// 3p-8p 5P, 3d-8d 5Do and 4f-8f 5F the second and third pairs, the largest value, the step, the
// tail's first pair and the smallest value; the other stated pairs of 2p4 3P, 5d 5Do, 5d 3Do,
// 8d 5Do, 9s 3So and 8f 3F; the lowest and highest triplet-step frequencies. Modelled: every other
// value, log-linearly in the column between stated ones; the threshold column of each table that
// starts below its threshold; the frequency of each triplet's first step where it is not stated;
// the columns of the smallest values; the tail's first cross section where it is not stated (the
// one whose nu^-3 law best meets the stated tail values). Frequencies ascend, as stored.

#include <algorithm>
#include <array>

#include "korvane/detail/constants.hpp"
#include "korvane/element/detail/photoionization_table.hpp"
#include "korvane/element/o_i/levels.hpp"

namespace korvane::element::o_i {

inline const std::vector<BivariateTable> sigma_vs_nu_K()
{
    using korvane::element::detail::CrossSectionTable;
    using korvane::element::detail::CrossSectionPoint;
    struct Layout {
        int columns;
        CrossSectionPoint first, last;
        int tail;                  // first column of the closing tail, 0 for none
        std::array<int, 7> steps;  // first columns of the flat steps
        bool doubled;              // the last step closes with its pair twice
    };
    static constexpr Layout layouts[] = {
        {650, {3.275323e15, 3.849e-18}, {6.022235e16, 5.562e-20}, 573, {}, false},  // 2p4 3P
        {392, {3.572598e15, 7.558e-18}, {5.793609e16, 5.636e-20}, 315, {}, false},  // 2p4 1D
        {728, {3.000271e15, 2.481e-20}, {5.531929e16, 6.029e-20}, 651, {}, false},  // 2p4 1S
        {305, {1.03194e15, 3.235e-20}, {4.009793e16, 1.006e-21}, 239, {}, false},  // 3s 5So
        {862, {9.407321e14, 1.098e-20}, {4.954809e16, 3.26e-22}, 785, {}, false},  // 3s 3So
        {178, {6.587893e14, 5.399e-18}, {3.170841e16, 2.259e-21}, 122, {}, false},  // 3p 5P
        {727, {5.988237e14, 2.551e-18}, {4.79848e16, 6.808e-22}, 650, {}, false},  // 3p 3P
        {411, {3.992165e14, 6.947e-20}, {1.919591e16, 2.092e-22}, 334, {}, false},  // 4s 5So
        {945, {3.763836e14, 1.025e-19}, {4.696774e16, 1.136e-22}, 868, {}, false},  // 4s 3So
        {298, {3.431192e14, 2.462e-17}, {1.828752e16, 1.48e-22}, 268, {}, false},  // 3d 5Do
        {897, {3.406014e14, 2.367e-17}, {4.680414e16, 7.841e-24}, 820, {}, false},  // 3d 3Do
        {244, {2.93039e14, 1.671e-17}, {3.592074e16, 4.943e-22}, 180, {}, false},  // 4p 5P
        {826, {2.749058e14, 1.017e-17}, {4.650377e16, 2.354e-22}, 749, {}, false},  // 4p 3P
        {948, {2.044129e14, 7.654e-19}, {4.618145e16, 5.012e-22}, 871, {}, false},  // 2p3(2Do) 3s 3Do
        {389, {2.03329e14, 5.816e-19}, {1.688005e16, 5.73e-23}, 314, {}, false},  // 5s 5So
        {956, {1.942709e14, 6.853e-19}, {4.613509e16, 4.851e-23}, 879, {}, false},  // 5s 3So
        {294, {1.815748e14, 5.279e-17}, {1.333397e16, 2.01e-22}, 279, {}, false},  // 4d 5Do
        {811, {1.79867e14, 5.111e-17}, {4.606923e16, 7.348e-24}, 734, {}, false},  // 4d 3Do
        {260, {1.794849e14, 4.668e-19}, {7.15522e15, 4.458e-25}, 240, {}, false},  // 4f 5F
        {458, {1.794772e14, 3.186e-17}, {4.515525e16, 2.473e-26}, 382, {}, false},  // 4f 3F
        {295, {1.58847e14, 3.569e-17}, {3.02065e16, 3.654e-22}, 239, {}, false},  // 5p 5P
        {878, {1.511949e14, 2.488e-17}, {4.593815e16, 1.084e-22}, 801, {}, false},  // 5p 3P
        {328, {1.173138e14, 1.951e-18}, {1.108435e16, 1.013e-22}, 274, {}, false},  // 6s 5So
        {962, {1.128246e14, 2.194e-18}, {4.57627e16, 2.478e-23}, 885, {}, false},  // 6s 3So
        {299, {1.066465e14, 8.978e-17}, {1.06212e16, 2.213e-22}, 295, {269}, false},  // 5d 5Do
        {913, {1.057642e14, 8.967e-17}, {4.573043e16, 2.328e-24}, 836, {66, 112, 323, 436, 500, 735, 832}, false},  // 5d 3Do
        {260, {1.054541e14, 1.976e-18}, {5.188547e15, 9.329e-25}, 255, {234}, false},  // 5f 5F
        {492, {1.054476e14, 8.093e-17}, {4.572898e16, 1.534e-26}, 415, {43, 66, 269, 290, 323, 402, 410}, true},  // 5f 3F
        {322, {9.457578e13, 6.797e-17}, {2.770587e16, 2.491e-22}, 270, {260}, false},  // 6p 5P
        {898, {9.068193e13, 5.157e-17}, {4.566147e16, 5.871e-23}, 821, {149, 229, 489, 560, 687, 801, 817}, true},  // 6p 3P
        {296, {7.863342e13, 3.504e-18}, {7.432473e15, 1.9e-22}, 262, {249}, false},  // 7s 5So
        {955, {7.608779e13, 3.736e-18}, {4.556432e16, 1.429e-23}, 878, {367, 477, 684, 726, 742, 840, 874}, true},  // 7s 3So
        {299, {7.261662e13, 1.183e-16}, {8.649427e15, 2.271e-22}, 0, {276}, false},  // 6d 5Do
        {938, {7.20826e13, 1.195e-16}, {4.554603e16, 1.417e-24}, 861, {73, 111, 338, 466, 526, 763, 857}, true},  // 6d 3Do
        {261, {7.188826e13, 4.395e-18}, {4.425758e15, 1.121e-24}, 0, {238}, false},  // 6f 5F
        {505, {7.188366e13, 1.221e-16}, {4.464323e16, 1.025e-26}, 429, {49, 71, 281, 305, 340, 417, 424}, true},  // 6f 3F
        {329, {6.547864e13, 9.63e-17}, {2.448499e16, 2.129e-22}, 283, {271}, false},  // 7p 5P
        {910, {6.324101e13, 7.569e-17}, {4.55056e16, 3.533e-23}, 833, {149, 230, 492, 568, 695, 812, 829}, true},  // 7p 3P
        {274, {5.840909e13, 4.697e-18}, {5.71317e15, 2.721e-22}, 253, {239}, false},  // 8s 5So
        {951, {5.68282e13, 4.782e-18}, {4.544621e16, 8.961e-24}, 874, {368, 477, 684, 728, 744, 837, 870}, true},  // 8s 3So
        {302, {5.468315e13, 1.358e-16}, {9.930947e15, 1.053e-22}, 0, {277}, false},  // 7d 5Do
        {950, {5.433741e13, 1.379e-16}, {4.453512e16, 9.811e-25}, 874, {76, 115, 346, 475, 535, 776, 869}, true},  // 7d 3Do
        {261, {5.421002e13, 7.081e-18}, {4.384134e15, 7.99e-25}, 0, {237}, false},  // 7f 5F
        {507, {5.420677e13, 1.485e-16}, {4.453453e16, 6.725e-27}, 431, {50, 72, 283, 308, 344, 419, 426}, true},  // 7f 3F
        {317, {5.012419e13, 1.15e-16}, {2.123935e16, 2.084e-22}, 278, {265}, true},  // 8p 5P
        {928, {4.872366e13, 9.181e-17}, {4.540916e16, 2.289e-23}, 851, {153, 240, 501, 579, 707, 826, 847}, true},  // 8p 3P
        {948, {4.021235e13, 9.084e-18}, {4.537024e16, 5.981e-24}, 871, {367, 476, 680, 723, 739, 834, 867}, true},  // 9s 3So
        {304, {4.52876e13, 1.361e-16}, {8.609034e15, 1.03e-22}, 0, {279}, true},  // 8d 5Do
        {947, {4.505184e13, 1.385e-16}, {4.446442e16, 6.725e-25}, 871, {75, 114, 346, 473, 532, 773, 866}, true},  // 8d 3Do
        {266, {4.496439e13, 8.842e-18}, {4.374264e15, 5.686e-25}, 0, {241}, true},  // 8f 5F
        {512, {4.496206e13, 1.524e-16}, {4.35836e16, 4.893e-27}, 437, {51, 73, 287, 313, 351, 425, 432}, true},  // 8f 3F
    };
    const Vector E = E_K();
    std::vector<CrossSectionTable> tables;
    for (std::size_t k = 0; k < std::size(layouts); ++k) {
        const Layout& level = layouts[k];
        CrossSectionTable& table = tables.emplace_back(level.columns, level.first, level.last);
        table.digits(7, 4).threshold((I() - E(Eigen::Index(k))) / korvane::constants::h);
        if (level.tail > 0)
            table.closing_tail(level.tail);
        const int steps = int(std::count_if(level.steps.begin(), level.steps.end(), [](int s) { return s > 0; }));
        for (int s = 0; s < steps; ++s)
            table.flat_step(level.steps[std::size_t(s)], level.doubled && s == steps - 1);
    }

    // The quintet terms: second and third pairs, the largest cross section, the step, the first pair
    // of the tail and the smallest cross section where it lies inside the table.
    tables[30].points(1, {{8.52057e13, 2.43e-18}, {9.169957e13, 1.714e-18}}).point(125, {3.595769e15, 7.292e-15})
        .point(249, {3.659699e15, 6.184e-20}).point(252, {3.677142e15, 2.997e-20})
        .point(262, {3.841485e15, 1.376e-21}).at({1.988618e14, 1.703e-23});
    tables[38].points(1, {{6.490296e13, 3.02e-18}, {7.135167e13, 1.997e-18}}).point(144, {3.595571e15, 1.23e-14})
        .point(239, {3.632902e15, 1.426e-19}).point(242, {3.650345e15, 5.215e-20})
        .point(253, {3.829651e15, 9.033e-22}).at({3.438111e15, 4.544e-23});
    tables[5].points(1, {{7.082824e14, 3.871e-18}, {7.657464e14, 2.689e-18}}).point(28, {3.64445e15, 6.437e-17})
        .point(122, {1.055482e16, 6.125e-20});
    tables[11].points(1, {{3.192058e14, 1.251e-17}, {3.500827e14, 9.093e-18}}).point(46, {3.598058e15, 1.355e-16})
        .point(180, {1.018907e16, 2.166e-20});
    tables[20].points(1, {{1.785651e14, 2.531e-17}, {2.006789e14, 1.785e-17}}).point(83, {3.601881e15, 5.401e-16})
        .point(239, {1.005488e16, 9.908e-21});
    tables[28].points(1, {{1.012277e14, 5.657e-17}, {1.142938e14, 4.062e-17}}).point(105, {3.595933e15, 7.379e-16})
        .point(260, {3.679768e15, 1.325e-20}).point(263, {3.699734e15, 2.762e-20})
        .point(270, {9.990604e15, 5.313e-21});
    tables[36].points(1, {{7.205091e13, 7.512e-17}, {7.854479e13, 5.994e-17}}).point(142, {3.597492e15, 7.025e-16})
        .point(271, {3.645424e15, 7.367e-21}).point(274, {3.663986e15, 2.813e-20})
        .point(283, {9.954855e15, 3.168e-21});
    tables[44].points(1, {{5.66181e13, 8.427e-17}, {6.30668e13, 6.395e-17}}).point(171, {3.596686e15, 1.525e-15})
        .point(265, {3.623568e15, 9.692e-21}).point(268, {3.658383e15, 2.064e-20})
        .point(278, {9.932931e15, 2.037e-21});
    tables[9].points(1, {{3.771764e14, 1.798e-17}, {4.149386e14, 1.305e-17}}).point(77, {3.59768e15, 5.07e-16})
        .point(268, {1.023915e16, 8.433e-22});
    tables[16].points(1, {{2.012929e14, 4.015e-17}, {2.234067e14, 3.027e-17}}).point(103, {3.596808e15, 2.45e-15})
        .point(279, {1.00776e16, 4.656e-22}).at({3.372572e15, 2.127e-23});
    tables[24].points(1, {{1.198706e14, 6.821e-17}, {1.328132e14, 5.334e-17}}).point(133, {3.596186e15, 4.796e-15})
        .points(268, {{3.694089e15, 2.067e-20}, {3.694227e15, 1.87e-20}})
        .points(272, {{3.69497e15, 6.062e-21}, {3.695036e15, 1.943e-21}})
        .point(295, {1.000267e16, 2.65e-22});
    tables[32].points(1, {{7.91889e13, 9.767e-17}, {8.568278e13, 8.186e-17}}).point(163, {3.595844e15, 7.648e-15})
        .point(276, {3.653546e15, 2.616e-20}).point(279, {3.671125e15, 3.146e-20});
    tables[40].points(1, {{6.117702e13, 1.065e-16}, {6.762573e13, 8.558e-17}}).point(191, {3.595656e15, 1.173e-14})
        .point(277, {3.628971e15, 4.627e-20}).point(280, {3.646618e15, 4.02e-20})
        .at({3.430728e15, 8.069e-23});
    tables[47].points(1, {{5.173627e13, 1.02e-16}, {5.962664e13, 7.492e-17}}).point(218, {3.595545e15, 1.75e-14})
        .point(279, {3.613288e15, 8.612e-20}).points(282, {{3.647052e15, 2.698e-20}})
        .point(284, {3.664779e15, 1.611e-20}).at({3.414841e15, 2.093e-23})
        .points(294, {{4.06006e15, 1.19e-21}, {4.200308e15, 9.199e-22}, {4.397293e15, 7.086e-22},
                      {4.677775e15, 5.409e-22}, {5.064381e15, 4.107e-22}, {5.600163e15, 3.071e-22},
                      {6.32649e15, 2.239e-22}, {6.631646e15, 1.987e-22}, {7.551544e15, 1.431e-22}});
    tables[18].points(1, {{1.99203e14, 3.362e-19}, {2.213167e14, 2.397e-19}}).point(87, {3.595746e15, 1.008e-17})
        .point(240, {4.893178e15, 1.394e-24});
    tables[26].points(1, {{1.186782e14, 1.396e-18}, {1.316208e14, 1.024e-18}}).point(114, {3.595518e15, 4.98e-17})
        .point(234, {3.690184e15, 5.514e-23}).point(237, {3.710614e15, 1.258e-22})
        .point(255, {4.789634e15, 1.186e-24});
    tables[34].points(1, {{7.84605e13, 3.433e-18}, {8.495441e13, 2.734e-18}}).point(141, {3.595423e15, 1.919e-16})
        .point(238, {3.649888e15, 1.177e-22}).point(241, {3.670398e15, 2.25e-22})
        .at({3.372206e15, 4.679e-25});
    tables[42].points(1, {{6.07039e13, 5.17e-18}, {6.71526e13, 3.892e-18}}).point(163, {3.595374e15, 7.859e-16})
        .point(237, {3.625638e15, 2.725e-22}).point(240, {3.646147e15, 3.614e-22})
        .at({3.347956e15, 2.52e-25});
    tables[49].points(1, {{5.14131e13, 6.073e-18}, {5.930346e13, 4.071e-18}}).point(189, {3.595347e15, 5.213e-15})
        .point(241, {3.609899e15, 8.585e-22}).point(244, {3.646727e15, 2.464e-22})
        .at({3.332217e15, 1.49e-25});

    // The ground term: its first pairs, its largest cross section and the end of its tail.
    tables[0].points(1, {{3.604602e15, 3.816e-18}, {3.658462e15, 3.546e-18}}).point(61, {3.973005e15, 4.152e-16})
        .frequency(573, 1.317135e16)
        .points(645, {{5.559223e16, 7.07e-20}, {5.671522e16, 6.659e-20}, {5.786098e16, 6.271e-20},
                      {5.90298e16, 5.906e-20}});
    // The smallest cross section of all, between its neighbours, and the largest of all.
    tables[46].cross_section(216, 4.68e-23).point(217, {7.469351e14, 3.607e-29}).cross_section(218, 3.697e-23);
    tables[50].point(239, {3.595347e15, 2.177e-14});

    // The triplet steps lie from 8.157388e14 to 9.986712e15 s-1. The highest is where 6p 3P's tail
    // begins on its last step's closing pair; the lowest is taken as 5f 3F's first step. Of the
    // other first steps only 5d 3Do's is stated; the rest are spaced evenly between it and the lowest.
    constexpr double lowest_step = 8.157388e14, first_step_5d = 8.992227e14;
    tables[25].point(66, {first_step_5d, 1.9e-19}).point(69, {9.0307e14, 1.82e-19});
    tables[27].frequency(43, lowest_step);
    tables[29].frequency(821, 9.986712e15);
    constexpr int spaced[] = {29, 31, 33, 35, 37, 39, 41, 43, 45, 46, 48, 50};
    for (std::size_t j = 0; j < std::size(spaced); ++j) {
        const int k = spaced[j];
        const double fraction = double(j + 1) / double(std::size(spaced) + 1);
        tables[std::size_t(k)].frequency(layouts[k].steps[0], lowest_step + (first_step_5d - lowest_step) * fraction);
    }

    std::vector<BivariateTable> sigma_vs_nu_K(std::size(layouts));
    for (std::size_t k = 0; k < tables.size(); ++k)
        sigma_vs_nu_K[k] = tables[k].build();
    return sigma_vs_nu_K;
}

}  // namespace korvane::element::o_i
