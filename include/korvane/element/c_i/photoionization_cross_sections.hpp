#pragma once
// C I photoionization cross sections against frequency, one table per level, highest frequency first.
// The tables of levels 0-75 and of levels 76-157 are described in two headers of their own.

#include "korvane/element/c_i/photoionization_cross_sections_levels_0_75.hpp"
#include "korvane/element/c_i/photoionization_cross_sections_levels_76_157.hpp"

namespace korvane::element::c_i {

inline const std::vector<BivariateTable> sigma_vs_nu_K()
{
    std::vector<BivariateTable> sigma_vs_nu_K(158);
    photoionization_tables::place_levels_0_75(sigma_vs_nu_K);
    photoionization_tables::place_levels_76_157(sigma_vs_nu_K);
    return sigma_vs_nu_K;
}

}  // namespace korvane::element::c_i
