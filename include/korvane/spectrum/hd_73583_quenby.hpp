#pragma once

#include "korvane/spectrum/detail/spectrum.hpp"

namespace korvane::spectrum::hd_73583_quenby {

inline FixedTable<625> E_q_lambda_vs_lambda()
{
    detail::Draft<625> d;
    d.t.setOnes();
    return d.t;
}

inline FixedTable<625> F_lambda_vs_lambda() { return detail::energy_form(E_q_lambda_vs_lambda()); }

}  // namespace korvane::spectrum::hd_73583_quenby
