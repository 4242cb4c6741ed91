#pragma once
// LTE populations of the ionization stages of one element (the Saha equation). The stages are
// consecutive, lowest first: entry z + 1 is what ionizing entry z gives.

#include <cmath>
#include <vector>

#include "korvane/detail/check.hpp"
#include "korvane/detail/constants.hpp"
#include "korvane/detail/lists.hpp"
#include "korvane/population/detail/partition_function.hpp"
#include "korvane/types.hpp"

namespace korvane::population::detail {

// The thermal de Broglie wavelength of the electron, in cm.
inline double thermal_wavelength(const Scalar& T)
{
    using korvane::constants::c, korvane::constants::h, korvane::constants::k_B, korvane::constants::m_e_c2,
        korvane::constants::two_pi;
    const double m_e = m_e_c2 / std::pow(c, 2);  // eV s2 cm-2
    return std::sqrt(std::pow(h, 2) / (((two_pi * m_e) * k_B) * T));
}

// The logarithm of the Saha ratio of stage z, its partition functions taken in logarithms: for where
// the plain product under- or overflows (a partition function that underflows because its energies
// lie far above k_B T from their zero, or a Boltzmann factor exp(I / kT) that alone overflows).
// -inf for a stage without levels or weight.
inline double log_saha_ratio(const Scalar& T, const Vector& I_Z, const std::vector<Vector>& g_ZK,
                             const std::vector<Vector>& E_ZK, std::size_t z)
{
    const double kT = korvane::constants::k_B * T;
    const double log_Sigma = log_partition_function(g_ZK[z], E_ZK[z], kT);
    if (log_Sigma == -INFINITY)
        return -INFINITY;
    return (log_Sigma - log_partition_function(g_ZK[z + 1], E_ZK[z + 1], kT)) +
           (3 * std::log(thermal_wavelength(T)) - std::log(2.0)) + I_Z(Eigen::Index(z)) / kT;
}

}  // namespace korvane::population::detail

namespace korvane::population::saha_ionization_equation {

// Partition function of each stage listed in g_ZK.
inline Vector Sigma_Z(const Scalar& T, const std::vector<Vector>& g_ZK, const std::vector<Vector>& E_ZK)
{
    using korvane::constants::k_B;
    const std::size_t Z = g_ZK.size();
    korvane::detail::require_size("population.saha_ionization_equation.Sigma_Z", "E_ZK", E_ZK, "g_ZK", Z);
    Vector Sigma = Vector::Zero(Eigen::Index(Z));
    for (std::size_t z = 0; z < Z; ++z) {
        korvane::detail::require_size("population.saha_ionization_equation.Sigma_Z", "E_ZK[z]",
                                      E_ZK[z], "g_ZK[z]", std::size_t(g_ZK[z].size()));
        Sigma(z) = detail::partition_function(g_ZK[z], E_ZK[z], 0.0, k_B * T);
    }
    return Sigma;
}

// The Saha ratio N_z / (N_(z+1) N_e) of each stage, in cm3; 0 for the top stage and for a stage
// without levels.
inline Vector Phi_Z(const Scalar& T, const Vector& I_Z, const std::vector<Vector>& g_ZK,
                    const std::vector<Vector>& E_ZK)
{
    using korvane::constants::k_B;
    const std::size_t Z = std::size_t(I_Z.size());
    korvane::detail::require_size("population.saha_ionization_equation.Phi_Z", "g_ZK", g_ZK, "I_Z", Z);

    const double Lambda = detail::thermal_wavelength(T);
    const Vector Sigma = Sigma_Z(T, g_ZK, E_ZK);
    Vector Phi = Vector::Zero(Eigen::Index(Z));
    for (std::size_t z = 0; z + 1 < Z; ++z)
        if (g_ZK[z].size() > 0) {
            const double prefactor = ((Sigma(z) / Sigma(z + 1)) * std::pow(Lambda, 3)) / 2;
            Phi(z) = prefactor * std::exp(I_Z(z) / (k_B * T));
            // At low temperature the Boltzmann factor alone overflows while the ratio, scaled down by
            // the cube of the thermal wavelength, may still be representable; a partition function
            // may under- or overflow while the ratio of two does not.
            if (!std::isfinite(Phi(z)) || !detail::is_normal(Sigma(z)) || !detail::is_normal(Sigma(z + 1)))
                Phi(z) = std::exp(detail::log_saha_ratio(T, I_Z, g_ZK, E_ZK, z));
        }
    return Phi;
}

// Each stage's population relative to the top stage: the product of N_e Phi over the stages above.
inline Vector Pi_Z(const Scalar& T, const Scalar& N_e, const Vector& I_Z, const std::vector<Vector>& g_ZK,
                   const std::vector<Vector>& E_ZK)
{
    const Eigen::Index Z = I_Z.size();
    const Vector Phi = Phi_Z(T, I_Z, g_ZK, E_ZK);
    Vector Pi = Vector::Ones(Z);
    for (Eigen::Index i = 0; i < Z; ++i)
        for (Eigen::Index j = i; j + 1 < Z; ++j)
            Pi(i) *= N_e * Phi(j);
    return Pi;
}

// The sum of Pi_Z over all stages, the top stage's 1 included.
inline Scalar Sigma_Pi(const Scalar& T, const Scalar& N_e, const Vector& I_Z, const std::vector<Vector>& g_ZK,
                       const std::vector<Vector>& E_ZK)
{
    const Vector Pi = Pi_Z(T, N_e, I_Z, g_ZK, E_ZK);
    Scalar sum = 0.0;
    for (Eigen::Index i = 0; i < Pi.size(); ++i)
        sum += Pi(i);
    return sum;
}

// The fraction of the element's particles in each stage.
inline Vector N_Z(const Scalar& T, const Scalar& N_e, const Vector& I_Z, const std::vector<Vector>& g_ZK,
                  const std::vector<Vector>& E_ZK)
{
    const Vector Pi = Pi_Z(T, N_e, I_Z, g_ZK, E_ZK);
    const Scalar s = Sigma_Pi(T, N_e, I_Z, g_ZK, E_ZK);
    if (std::isfinite(s))
        return Pi / s;

    // The products overflow (low temperature, several stages): take them in logarithms, measured from
    // the largest.
    const Eigen::Index Z = I_Z.size();
    Vector log_Pi = Vector::Zero(Z);
    for (Eigen::Index j = Z - 2; j >= 0; --j)
        log_Pi(j) = log_Pi(j + 1) + (std::log(N_e) + detail::log_saha_ratio(T, I_Z, g_ZK, E_ZK, std::size_t(j)));
    const double top = log_Pi.maxCoeff();
    // std::exp element by element: Eigen's vectorised exp stops at about 5.6e-309 instead of
    // underflowing to 0, which would give an empty stage (log_Pi = -inf) a fraction.
    Vector N = (log_Pi.array() - top).unaryExpr([](double v) { return std::exp(v); }).matrix();
    Scalar sum = 0.0;
    for (Eigen::Index i = 0; i < Z; ++i)
        sum += N(i);
    return N / sum;
}

// The level populations n_ZK of each stage, scaled by the stage's fraction.
inline std::vector<Vector> n_ZK(const std::vector<Vector>& n_ZK, const Scalar& T, const Scalar& N_e,
                                const Vector& I_Z, const std::vector<Vector>& g_ZK, const std::vector<Vector>& E_ZK)
{
    const std::size_t Z = std::size_t(I_Z.size());
    korvane::detail::require_size("population.saha_ionization_equation.n_ZK", "n_ZK", n_ZK, "I_Z", Z);
    const Vector N = N_Z(T, N_e, I_Z, g_ZK, E_ZK);
    std::vector<Vector> n;
    n.reserve(Z);
    for (std::size_t z = 0; z < Z; ++z)
        n.push_back(n_ZK[z] * N(Eigen::Index(z)));
    return n;
}

// n_ZK at each spatial point, with its own temperature and electron density.
inline std::vector<std::vector<Vector>> n_XZK(const std::vector<std::vector<Vector>>& n_XZK, const Vector& T_X,
                                              const Vector& N_e_X, const Vector& I_Z,
                                              const std::vector<Vector>& g_ZK, const std::vector<Vector>& E_ZK)
{
    constexpr const char* function = "population.saha_ionization_equation.n_XZK";
    const std::size_t X = std::size_t(T_X.size());
    korvane::detail::require_size(function, "n_XZK", n_XZK, "T_X", X);
    korvane::detail::require_size(function, "N_e_X", N_e_X, "T_X", X);
    return korvane::detail::each(function, "point", X, [&](std::size_t x) {
        const auto i = Eigen::Index(x);
        return n_ZK(n_XZK[x], T_X(i), N_e_X(i), I_Z, g_ZK, E_ZK);
    });
}

}  // namespace korvane::population::saha_ionization_equation
