#pragma once
// LTE populations of the ionization stages of one element (the Saha equation). The stages are
// consecutive, lowest first: entry z + 1 is what ionizing entry z gives.

#include <cmath>
#include <vector>

#include "korvane/detail/check.hpp"
#include "korvane/types.hpp"

namespace korvane::population::saha_ionization_equation {

// Partition function of each stage listed in g_ZK.
inline Vector Sigma_Z(const Scalar& T, const std::vector<Vector>& g_ZK, const std::vector<Vector>& E_ZK)
{
    constexpr double k_B = 8.617333262e-05;  // eV K-1
    const std::size_t Z = g_ZK.size();
    korvane::detail::require_size("population.saha_ionization_equation.Sigma_Z", "E_ZK", E_ZK.size(), "g_ZK", Z);
    Vector Sigma = Vector::Zero(Eigen::Index(Z));
    for (std::size_t z = 0; z < Z; ++z) {
        korvane::detail::require_size("population.saha_ionization_equation.Sigma_Z", "E_ZK[z]",
                                      std::size_t(E_ZK[z].size()), "g_ZK[z]", std::size_t(g_ZK[z].size()));
        for (Eigen::Index k = 0; k < g_ZK[z].size(); ++k)
            Sigma(z) += g_ZK[z](k) * std::exp(-E_ZK[z](k) / (k_B * T));
    }
    return Sigma;
}

// The Saha ratio N_z / (N_(z+1) N_e) of each stage, in cm3; 0 for the top stage and for a stage
// without levels.
inline Vector Phi_Z(const Scalar& T, const Vector& I_Z, const std::vector<Vector>& g_ZK,
                    const std::vector<Vector>& E_ZK)
{
    constexpr double k_B = 8.617333262e-05;       // eV K-1
    constexpr double h_eV_s = 4.135667696e-15;    // eV s
    constexpr double c_cm_per_s = 2.99792458e10;  // cm s-1
    constexpr double m_e_c2_eV = 510998.95;       // eV
    const std::size_t Z = std::size_t(I_Z.size());
    korvane::detail::require_size("population.saha_ionization_equation.Phi_Z", "g_ZK", g_ZK.size(), "I_Z", Z);

    const double m_e = m_e_c2_eV / std::pow(c_cm_per_s, 2);  // eV s2 cm-2
    const double Lambda = std::sqrt(std::pow(h_eV_s, 2) / (((6.283185307179586 * m_e) * k_B) * T));
    const Vector Sigma = Sigma_Z(T, g_ZK, E_ZK);
    Vector Phi = Vector::Zero(Eigen::Index(Z));
    for (std::size_t z = 0; z + 1 < Z; ++z)
        if (g_ZK[z].size() > 0)
            Phi(z) = ((Sigma(z) / Sigma(z + 1)) * std::pow(Lambda, 3)) / 2 * std::exp(I_Z(z) / (k_B * T));
    return Phi;
}

}  // namespace korvane::population::saha_ionization_equation
