#pragma once
// Fe I photoionization cross sections against frequency, one table per level (239 levels, 118 with
// data, the others without columns). The levels with data fall into two blocks of different mesh and
// precision, each described in a header of its own, which says what is quoted and what modelled.

#include "korvane/element/fe_i/photoionization_cross_sections_first_block.hpp"
#include "korvane/element/fe_i/photoionization_cross_sections_second_block.hpp"

namespace korvane::element::fe_i {

inline const std::vector<BivariateTable> sigma_vs_nu_K()
{
    std::vector<BivariateTable> sigma_vs_nu_K(239, BivariateTable(2, 0));
    photoionization_tables::place_first_block(sigma_vs_nu_K);
    photoionization_tables::place_second_block(sigma_vs_nu_K);
    return sigma_vs_nu_K;
}

}  // namespace korvane::element::fe_i
