#pragma once
// Cooling rate: the energy that the upward transitions between the levels of an ion take up
// per unit time, in erg s-1 times the unit of the populations (erg s-1 cm-3 for populations in cm-3).

#include <vector>

#include "korvane/thermodynamics/detail/energy_exchange.hpp"

namespace korvane::thermodynamics::cooling_rate {

inline Scalar L(const Vector& n_K, const Matrix& R_KK, const Vector& E_K)
{
    constexpr detail::Names names{"n_K", "R_KK", "E_K"};
    return detail::exchange<detail::Direction::upward>("thermodynamics.cooling_rate.L", names, n_K, R_KK, E_K);
}

inline Vector L_X(const Vector& x_X, const std::vector<Vector>& n_XK, const std::vector<Matrix>& R_XKK,
                  const Vector& E_K)
{
    return detail::exchange_X<detail::Direction::upward>("thermodynamics.cooling_rate.L_X", x_X, n_XK, R_XKK, E_K);
}

// Point-major input, ion-major result: entry z is a Vector over the points; nothing is summed over ions.
inline std::vector<Vector> L_ZX(const Vector& x_X, const std::vector<std::vector<Vector>>& n_XZK,
                                const std::vector<std::vector<Matrix>>& R_XZKK, const std::vector<Vector>& E_ZK)
{
    return detail::exchange_ZX<detail::Direction::upward>("thermodynamics.cooling_rate.L_ZX", x_X, n_XZK, R_XZKK,
                                                          E_ZK);
}

}  // namespace korvane::thermodynamics::cooling_rate
