#pragma once
// Level energies of Rydberg series in the quantum-defect form, E = I - z^2 R_M / (n - delta)^2, with
// the Rydberg energy R_M of the element's mass, and the placing of levels that belong to no series.
// Only +, -, *, / and sqrt enter, so the values are the same on every IEEE platform.

#include <korvane/types.hpp>

#include <cmath>
#include <vector>

namespace korvane::element::detail {

// Planck constant in eV s, as the photoionization tables use it to relate frequency and energy.
inline constexpr double h_eV_s = 4.135667696e-15;
// Rydberg energy hcR_inf in eV and the electron mass in Da.
inline constexpr double R_inf_eV = 13.605693122994;
inline constexpr double m_e_Da = 5.48579909065e-4;

// The Rydberg energy of an atom of mass M (Da): R_inf reduced by the electron-to-nucleus mass ratio.
inline double rydberg_energy(double M) { return R_inf_eV / (1.0 + m_e_Da / M); }

// The level of effective principal quantum number n_star below the limit I, seen by an electron in
// the field of core charge z.
inline double series_level(double I, double z, double R, double n_star) { return I - z * z * R / (n_star * n_star); }

// The effective principal quantum number of a level of energy E below the limit I.
inline double effective_n(double I, double z, double R, double E) { return z * std::sqrt(R / (I - E)); }

// The quantum defect of a level of principal quantum number n and energy E.
inline double quantum_defect(double I, double z, double R, double n, double E) { return n - effective_n(I, z, R, E); }

// Core polarization gives high-l levels a defect falling as l^-5; from that of the g level (l = 4).
inline double polarization_defect(double delta_g, int l)
{
    const double r = 4.0 / l;
    return delta_g * r * r * r * r * r;
}

// Levels outside every series (perturbers, unassigned levels) are spaced evenly, by index, between
// their nearest placed neighbours: E(k) for each k with placed[k] false, between placed levels.
inline void space_evenly(Vector& E, const std::vector<bool>& placed)
{
    const Eigen::Index K = E.size();
    for (Eigen::Index k = 1; k < K; ++k) {
        if (placed[k])
            continue;
        const Eigen::Index a = k - 1;
        Eigen::Index b = k;
        while (!placed[b])
            ++b;
        for (Eigen::Index j = k; j < b; ++j)
            E(j) = E(a) + (E(b) - E(a)) * static_cast<double>(j - a) / static_cast<double>(b - a);
        k = b;
    }
}

}  // namespace korvane::element::detail
