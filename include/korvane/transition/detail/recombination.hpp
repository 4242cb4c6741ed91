#pragma once
// Recombination by detailed balance in LTE, shared by the radiative and the three-body forms: the
// given rates out of the levels of stage z, times the Saha ratio of stage z to stage z + 1, stand
// for the reverse process from the first level of stage z + 1 into each level of stage z.

#include <string>
#include <vector>

#include "korvane/population/saha_ionization_equation.hpp"
#include "korvane/transition/detail/ladder.hpp"
#include "korvane/types.hpp"

namespace korvane::transition::detail::recombination {

inline std::vector<Vector> R_ZK(const char* function, const std::vector<Vector>& R_ZK, const Scalar& T,
                                const Vector& I_Z, const std::vector<Vector>& g_ZK, const std::vector<Vector>& E_ZK)
{
    const std::size_t Z = std::size_t(I_Z.size());
    // The highest stage recombines into nothing here, so its rates are never read.
    require_size(function, "R_ZK", R_ZK, "I_Z", Z > 0 ? Z - 1 : 0);
    require_size(function, "g_ZK", g_ZK, "I_Z", Z);
    require_size(function, "E_ZK", E_ZK, "I_Z", Z);
    for (std::size_t z = 0; z < Z; ++z)
        require_size(function, ("E_ZK[" + std::to_string(z) + "]").c_str(), E_ZK[z], "g_ZK", g_ZK[z].size());
    const Vector Phi_Z = population::saha_ionization_equation::Phi_Z(T, I_Z, g_ZK, E_ZK);
    std::vector<Vector> R(Z);
    for (std::size_t z = 0; z + 1 < Z; ++z)
        R[z] = Phi_Z(Eigen::Index(z)) * R_ZK[z];
    return R;
}

inline std::vector<std::vector<Vector>> R_XZK(const char* function_XZK, const char* function_ZK,
                                              const std::vector<std::vector<Vector>>& R_XZK, const Vector& T_X,
                                              const Vector& I_Z, const std::vector<Vector>& g_ZK,
                                              const std::vector<Vector>& E_ZK)
{
    const std::size_t X = std::size_t(T_X.size());
    require_size(function_XZK, "R_XZK", R_XZK, "T_X", X);
    return each(function_XZK, "point", X, [&](std::size_t x) {
        return R_ZK(function_ZK, R_XZK[x], T_X(Eigen::Index(x)), I_Z, g_ZK, E_ZK);
    });
}

}  // namespace korvane::transition::detail::recombination
