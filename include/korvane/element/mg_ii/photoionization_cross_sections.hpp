#pragma once
// Mg II photoionization cross sections against frequency, from Okumbo+2018 and TOPbase. Quoted: every
// table's width, first and last pair and largest cross section, the runs of its photon-energy steps
// (0.4, 0.2, 0.04 and 0.008 Ry from the first column on), and the whole tables of levels 0 and 39.
// Modelled: the other frequencies, linear in photon energy between the ends so that every step of a
// run is the same; the other cross sections, log-linear in the column between the ends: rising
// throughout in the p, d and f levels, rising to the largest value at column N - 12 and then
// falling in the s levels (10s dips in its last-but-one column, to 0.8 of its last value), and in 3p a
// shoulder of two equal values at columns 6 and 7 (the geometric mean of the first and last value)
// and a trough at column 16 (the geometric mean of the shoulder and the first value). The 4p fine-
// structure levels share one table. Frequencies run from highest to lowest, as the data set stores them.

#include "korvane/element/detail/photoionization_table.hpp"

#include <cmath>

namespace korvane::element::mg_ii {

inline const std::vector<BivariateTable> sigma_vs_nu_K()
{
    using korvane::element::detail::CrossSectionTable;
    using korvane::element::detail::place;
    std::vector<BivariateTable> sigma_vs_nu_K(43);
    const double shoulder = std::sqrt(1.96e-19 * 4.93e-19), trough = std::sqrt(1.96e-19 * shoulder);
    place(sigma_vs_nu_K, {0},  // LS_Ne_3s_2S
          CrossSectionTable(27, {9.51516e15, 1.57e-19}, {3.56725e15, 1.95e-19})
              .mesh({{5, 0.2}, {20, 0.04}, {1, 0.008}})
              .points(1, {{8.85721e15, 1.69e-19}, {8.19925e15, 1.82e-19}, {7.5413e15, 1.95e-19},
                         {6.88334e15, 2.07e-19}, {6.22539e15, 2.19e-19}, {6.0938e15, 2.21e-19},
                         {5.96221e15, 2.23e-19}, {5.83061e15, 2.25e-19}, {5.69902e15, 2.27e-19},
                         {5.56743e15, 2.28e-19}, {5.43584e15, 2.3e-19}, {5.30425e15, 2.31e-19},
                         {5.17266e15, 2.32e-19}, {5.04107e15, 2.33e-19}, {4.90948e15, 2.33e-19},
                         {4.77789e15, 2.33e-19}, {4.64629e15, 2.32e-19}, {4.5147e15, 2.31e-19},
                         {4.38311e15, 2.29e-19}, {4.25152e15, 2.27e-19}, {4.11993e15, 2.23e-19},
                         {3.98834e15, 2.19e-19}, {3.85675e15, 2.13e-19}, {3.72516e15, 2.06e-19},
                         {3.59357e15, 1.97e-19}}));
    place(sigma_vs_nu_K, {1},  // LS_Ne_3p_2Po
          CrossSectionTable(28, {9.11604e15, 1.96e-19}, {2.51017e15, 4.93e-19})
              .mesh({{6, 0.2}, {20, 0.04}, {1, 0.008}})
              .cross_section(6, shoulder)
              .cross_section(7, shoulder)
              .cross_section(16, trough));
    place(sigma_vs_nu_K, {2},  // LS_Ne_4s_2S
          CrossSectionTable(28, {8.11128e15, 6.45e-20}, {1.50541e15, 1.43e-19})
              .mesh({{6, 0.2}, {20, 0.04}, {1, 0.008}})
              .cross_section(16, 1.99e-19));
    place(sigma_vs_nu_K, {3},  // LS_Ne_3d_2D
          CrossSectionTable(30, {1.07065e16, 4.88e-21}, {1.46876e15, 5.6e-18})
              .mesh({{2, 0.4}, {6, 0.2}, {20, 0.04}, {1, 0.008}}));
    place(sigma_vs_nu_K, {4, 5},  // LS_Ne_4p_2Po2 and LS_Ne_4p_2Po4, which repeats it
          CrossSectionTable(27, {7.13014e15, 9.78e-20}, {1.18222e15, 1.61e-18})
              .mesh({{5, 0.2}, {20, 0.04}, {1, 0.008}}));
    place(sigma_vs_nu_K, {6},  // LS_Ne_5s_2S
          CrossSectionTable(27, {6.77113e15, 3.69e-20}, {8.23211e14, 1.02e-19})
              .mesh({{5, 0.2}, {20, 0.04}, {1, 0.008}})
              .cross_section(15, 1.72e-19));
    place(sigma_vs_nu_K, {7},  // LS_Ne_4d_2D
          CrossSectionTable(29, {8.73576e15, 6.04e-21}, {8.13978e14, 1.08e-17})
              .mesh({{1, 0.4}, {6, 0.2}, {20, 0.04}, {1, 0.008}}));
    place(sigma_vs_nu_K, {8},  // LS_Ne_4f_2Fo
          CrossSectionTable(26, {6.08672e15, 7.8e-23}, {7.96762e14, 1.05e-19})
              .mesh({{4, 0.2}, {20, 0.04}, {1, 0.008}}));
    place(sigma_vs_nu_K, {9},  // LS_Ne_5p_2Po
          CrossSectionTable(26, {6.63125e15, 4.94e-20}, {7.09653e14, 3.08e-18})
              .mesh({{5, 0.2}, {20, 0.04}}));
    place(sigma_vs_nu_K, {10},  // LS_Ne_6s_2S
          CrossSectionTable(28, {7.11921e15, 1.84e-20}, {5.13334e14, 6.51e-20})
              .mesh({{6, 0.2}, {20, 0.04}, {1, 0.008}})
              .cross_section(16, 1.48e-19));
    place(sigma_vs_nu_K, {11},  // LS_Ne_5d_2D
          CrossSectionTable(26, {5.79965e15, 1.35e-20}, {5.09689e14, 1.59e-17})
              .mesh({{4, 0.2}, {20, 0.04}, {1, 0.008}}));
    place(sigma_vs_nu_K, {12},  // LS_Ne_5f_2Fo
          CrossSectionTable(24, {4.47451e15, 1.65e-22}, {5.00461e14, 3.56e-19})
              .mesh({{2, 0.2}, {20, 0.04}, {1, 0.008}}));
    place(sigma_vs_nu_K, {14},  // LS_Ne_6p_2Po
          CrossSectionTable(28, {7.04639e15, 2.48e-20}, {4.40514e14, 6.08e-18})
              .mesh({{6, 0.2}, {20, 0.04}, {1, 0.008}}));
    place(sigma_vs_nu_K, {15},  // LS_Ne_7s_2S
          CrossSectionTable(28, {6.95259e15, 1.12e-20}, {3.46714e14, 3.46e-20})
              .mesh({{6, 0.2}, {20, 0.04}, {1, 0.008}})
              .cross_section(16, 1.28e-19));
    place(sigma_vs_nu_K, {16},  // LS_Ne_6d_2D
          CrossSectionTable(25, {4.97691e15, 1.33e-20}, {3.44908e14, 2.13e-17})
              .mesh({{3, 0.2}, {20, 0.04}, {1, 0.008}}));
    place(sigma_vs_nu_K, {17},  // LS_Ne_6f_2Fo
          CrossSectionTable(22, {2.99762e15, 5.72e-22}, {3.39476e14, 8.03e-19})
              .mesh({{20, 0.04}, {1, 0.008}}));
    place(sigma_vs_nu_K, {20},  // LS_Ne_7p_2Po
          CrossSectionTable(26, {6.252e15, 1.74e-20}, {3.30394e14, 7.49e-18})
              .mesh({{5, 0.2}, {20, 0.04}}));
    place(sigma_vs_nu_K, {21},  // LS_Ne_8s_2S
          CrossSectionTable(27, {6.85276e15, 7.26e-21}, {2.73203e14, 3.21e-20})
              .mesh({{6, 0.2}, {20, 0.04}})
              .cross_section(15, 1.12e-19));
    place(sigma_vs_nu_K, {22},  // LS_Ne_7d_2D
          CrossSectionTable(24, {4.21991e15, 1.45e-20}, {2.45857e14, 2.75e-17})
              .mesh({{2, 0.2}, {20, 0.04}, {1, 0.008}}));
    place(sigma_vs_nu_K, {23},  // LS_Ne_7f_2Fo
          CrossSectionTable(23, {3.5585e15, 1.94e-22}, {2.42409e14, 1.5e-18})
              .mesh({{1, 0.2}, {20, 0.04}, {1, 0.008}}));
    place(sigma_vs_nu_K, {26},  // LS_Ne_8p_2Po
          CrossSectionTable(27, {6.16772e15, 1.15e-20}, {2.19802e14, 1.39e-17})
              .mesh({{5, 0.2}, {20, 0.04}, {1, 0.008}}));
    place(sigma_vs_nu_K, {27},  // LS_Ne_9s_2S
          CrossSectionTable(27, {6.13029e15, 5.69e-21}, {1.82376e14, 4.47e-22})
              .mesh({{5, 0.2}, {20, 0.04}, {1, 0.008}})
              .cross_section(15, 9.65e-20));
    place(sigma_vs_nu_K, {28},  // LS_Ne_8d_2D
          CrossSectionTable(23, {3.49783e15, 1.8e-20}, {1.81733e14, 3.48e-17})
              .mesh({{1, 0.2}, {20, 0.04}, {1, 0.008}}));
    place(sigma_vs_nu_K, {29},  // LS_Ne_8f_2Fo
          CrossSectionTable(15, {1.91642e15, 1.44e-21}, {1.79413e14, 2.53e-18})
              .mesh({{13, 0.04}, {1, 0.008}}));
    place(sigma_vs_nu_K, {32},  // LS_Ne_9p_2Po
          CrossSectionTable(28, {6.76998e15, 6.97e-21}, {1.64111e14, 1.97e-17})
              .mesh({{6, 0.2}, {20, 0.04}, {1, 0.008}}));
    place(sigma_vs_nu_K, {33},  // LS_Ne_10s_2S
          CrossSectionTable(27, {6.08621e15, 4.05e-21}, {1.38289e14, 6.42e-21})
              .mesh({{5, 0.2}, {20, 0.04}, {1, 0.008}})
              .cross_section(15, 8.29e-20)
              .cross_section(25, 6.42e-21 * 0.8));
    place(sigma_vs_nu_K, {34},  // LS_Ne_9d_2D
          CrossSectionTable(24, {4.11191e15, 7.5e-21}, {1.3786e14, 4.37e-17})
              .mesh({{2, 0.2}, {20, 0.04}, {1, 0.008}}));
    place(sigma_vs_nu_K, {35},  // LS_Ne_9f_2Fo
          CrossSectionTable(13, {1.61005e15, 1.95e-21}, {1.36226e14, 4.01e-18})
              .mesh({{11, 0.04}, {1, 0.008}}));
    place(sigma_vs_nu_K, {37},  // LS_Ne_10p_2Po
          CrossSectionTable(28, {6.73127e15, 5.01e-21}, {1.25395e14, 2.73e-17})
              .mesh({{6, 0.2}, {20, 0.04}, {1, 0.008}}));
    place(sigma_vs_nu_K, {38},  // LS_Ne_10d_2D
          CrossSectionTable(24, {4.08058e15, 5.61e-21}, {1.0653e14, 5.46e-17})
              .mesh({{2, 0.2}, {20, 0.04}, {1, 0.008}}));
    place(sigma_vs_nu_K, {39},  // LS_Ne_10f_2Fo
          CrossSectionTable(11, {1.31597e15, 2.96e-21}, {1.05336e14, 6.1e-18})
              .mesh({{9, 0.04}, {1, 0.008}})
              .points(1, {{1.18438e15, 4.26e-21}, {1.05279e15, 6.37e-21}, {9.21201e14, 9.99e-21},
                         {7.8961e14, 1.67e-20}, {6.58019e14, 3.02e-20}, {5.26428e14, 6.13e-20},
                         {3.94836e14, 1.49e-19}, {2.63245e14, 4.93e-19}, {1.31654e14, 3.38e-18}}));
    return sigma_vs_nu_K;
}

}  // namespace korvane::element::mg_ii
