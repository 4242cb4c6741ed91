#pragma once
// Cooling rate from a tabulated cooling efficiency instead of level populations: the efficiency
// at each temperature (on log-log axes, 1.0 outside the table's temperatures) times the element
// and electron number densities, in erg s-1 cm-3.

#include <string>

#include "korvane/detail/check.hpp"
#include "korvane/math/detail/interpolation.hpp"
#include "korvane/types.hpp"

namespace korvane::thermodynamics::cooling_rate_approximation {

// Lambda_vs_T: row 0 temperature in K (ascending), row 1 cooling efficiency in erg s-1 cm3; rows
// beyond the second are ignored.
inline Vector L_X(const Matrix& Lambda_vs_T, const Vector& T_X, const Vector& N_e_X, const Vector& N_A_X)
{
    constexpr const char* function = "thermodynamics.cooling_rate_approximation.L_X";
    if (Lambda_vs_T.rows() < 2)
        korvane::detail::fail(function, "Lambda_vs_T has " + std::to_string(Lambda_vs_T.rows()) +
                                            " rows, but needs at least 2 (temperature, cooling efficiency)");
    const std::size_t X = std::size_t(T_X.size());
    korvane::detail::require_size(function, "N_e_X", N_e_X, "T_X", X);
    korvane::detail::require_size(function, "N_A_X", N_A_X, "T_X", X);

    // The table is logged once; the look-up per point is that of math.interp1d_log10xy.f_X.
    namespace math = korvane::math::detail;
    const Vector log_T_Y = math::log10_of(Lambda_vs_T.row(0).transpose());
    const Vector log_Lambda_Y = math::log10_of(Lambda_vs_T.row(1).transpose());
    Vector L(T_X.size());
    for (Eigen::Index x = 0; x < T_X.size(); ++x) {
        const double Lambda = math::exp10(math::linear(log_T_Y, log_Lambda_Y, math::log10(T_X(x))));
        L(x) = (Lambda * N_A_X(x)) * N_e_X(x);
    }
    return L;
}

}  // namespace korvane::thermodynamics::cooling_rate_approximation
