#pragma once

#include "korvane/spectrum/detail/spectrum.hpp"

namespace korvane::spectrum::sun_prandell {

inline FixedTable<2401> E_q_lambda_vs_lambda()
{
    detail::Draft<2401> d;
    d.t.setOnes();
    return d.t;
}

inline FixedTable<2401> F_lambda_vs_lambda() { return detail::energy_form(E_q_lambda_vs_lambda()); }

}  // namespace korvane::spectrum::sun_prandell
