#pragma once
// Radiative recombination rates by detailed balance in LTE from given rates out of the levels of each
// stage (the Saha ratio of the stage times each rate).

#include <vector>

#include "korvane/transition/detail/recombination.hpp"
#include "korvane/types.hpp"

namespace korvane::transition::radiative_recombination {

// Entry z for every stage but the highest, whose entry is empty.
inline std::vector<Vector> R_ZK(const std::vector<Vector>& R_ZK, const Scalar& T, const Vector& I_Z,
                                const std::vector<Vector>& g_ZK, const std::vector<Vector>& E_ZK)
{
    return detail::recombination::R_ZK("transition.radiative_recombination.R_ZK", R_ZK, T, I_Z, g_ZK, E_ZK);
}

// The Saha ratio is taken afresh at each point's temperature.
inline std::vector<std::vector<Vector>> R_XZK(const std::vector<std::vector<Vector>>& R_XZK, const Vector& T_X,
                                              const Vector& I_Z, const std::vector<Vector>& g_ZK,
                                              const std::vector<Vector>& E_ZK)
{
    return detail::recombination::R_XZK("transition.radiative_recombination.R_XZK",
                                        "transition.radiative_recombination.R_ZK", R_XZK, T_X, I_Z, g_ZK, E_ZK);
}

}  // namespace korvane::transition::radiative_recombination
