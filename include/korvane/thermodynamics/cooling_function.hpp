#pragma once
// Cooling function: the cooling rate less the heating rate of the levels of an ion. Both sums are
// accumulated in full, separately, and subtracted at the end.

#include <cstddef>
#include <vector>

#include "korvane/thermodynamics/detail/energy_exchange.hpp"

namespace korvane::thermodynamics::cooling_function {

inline Scalar Lambda(const Vector& n_K, const Matrix& R_KK, const Vector& E_K)
{
    using detail::Direction;
    constexpr const char* function = "thermodynamics.cooling_function.Lambda";
    constexpr detail::Names names{"n_K", "R_KK", "E_K"};
    const double L = detail::exchange<Direction::upward>(function, names, n_K, R_KK, E_K);
    const double H = detail::exchange<Direction::downward>(function, names, n_K, R_KK, E_K);
    return L - H;
}

inline Vector Lambda_X(const Vector& x_X, const std::vector<Vector>& n_XK, const std::vector<Matrix>& R_XKK,
                       const Vector& E_K)
{
    using detail::Direction;
    constexpr const char* function = "thermodynamics.cooling_function.Lambda_X";
    const Vector L_X = detail::exchange_X<Direction::upward>(function, x_X, n_XK, R_XKK, E_K);
    const Vector H_X = detail::exchange_X<Direction::downward>(function, x_X, n_XK, R_XKK, E_K);
    return L_X - H_X;
}

// Point-major input, ion-major result: entry z is a Vector over the points.
inline std::vector<Vector> Lambda_ZX(const Vector& x_X, const std::vector<std::vector<Vector>>& n_XZK,
                                     const std::vector<std::vector<Matrix>>& R_XZKK, const std::vector<Vector>& E_ZK)
{
    using detail::Direction;
    constexpr const char* function = "thermodynamics.cooling_function.Lambda_ZX";
    std::vector<Vector> Lambda_ZX = detail::exchange_ZX<Direction::upward>(function, x_X, n_XZK, R_XZKK, E_ZK);
    const std::vector<Vector> H_ZX = detail::exchange_ZX<Direction::downward>(function, x_X, n_XZK, R_XZKK, E_ZK);
    for (std::size_t z = 0; z < Lambda_ZX.size(); ++z)
        Lambda_ZX[z] -= H_ZX[z];
    return Lambda_ZX;
}

}  // namespace korvane::thermodynamics::cooling_function
