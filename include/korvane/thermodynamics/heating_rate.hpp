#pragma once
// Heating rate: the energy that the downward transitions between the levels of an ion release
// per unit time, in erg s-1 times the unit of the populations (erg s-1 cm-3 for populations in cm-3).

#include <vector>

#include "korvane/thermodynamics/detail/energy_exchange.hpp"

namespace korvane::thermodynamics::heating_rate {

inline Scalar H(const Vector& n_K, const Matrix& R_KK, const Vector& E_K)
{
    constexpr detail::Names names{"n_K", "R_KK", "E_K"};
    return detail::exchange<detail::Direction::downward>("thermodynamics.heating_rate.H", names, n_K, R_KK, E_K);
}

inline Vector H_X(const Vector& x_X, const std::vector<Vector>& n_XK, const std::vector<Matrix>& R_XKK,
                  const Vector& E_K)
{
    return detail::exchange_X<detail::Direction::downward>("thermodynamics.heating_rate.H_X", x_X, n_XK, R_XKK, E_K);
}

// Point-major input, ion-major result: entry z is a Vector over the points; nothing is summed over ions.
inline std::vector<Vector> H_ZX(const Vector& x_X, const std::vector<std::vector<Vector>>& n_XZK,
                                const std::vector<std::vector<Matrix>>& R_XZKK, const std::vector<Vector>& E_ZK)
{
    return detail::exchange_ZX<detail::Direction::downward>("thermodynamics.heating_rate.H_ZX", x_X, n_XZK, R_XZKK,
                                                            E_ZK);
}

}  // namespace korvane::thermodynamics::heating_rate
