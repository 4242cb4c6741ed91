#pragma once

#include "korvane/spectrum/detail/spectrum.hpp"

namespace korvane::spectrum::hd_85512_muscles {

inline FixedTable<3041> E_q_lambda_vs_lambda()
{
    detail::Draft<3041> d;
    d.t.setOnes();
    return d.t;
}

inline FixedTable<3041> F_lambda_vs_lambda() { return detail::energy_form(E_q_lambda_vs_lambda()); }

}  // namespace korvane::spectrum::hd_85512_muscles
