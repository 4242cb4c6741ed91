#pragma once
// The Voigt profile: the Voigt function normalised by the width of its Gaussian part.

#include <cmath>

#include "korvane/detail/constants.hpp"
#include "korvane/types.hpp"

namespace korvane::math::voigt_profile {

// H_E / (sigma sqrt(2 pi)), the square root taken at run time.
inline Vector V_E(const Vector& H_E, const Scalar& sigma)
{
    const Scalar d = std::sqrt(korvane::constants::two_pi) * sigma;
    return H_E / d;
}

}  // namespace korvane::math::voigt_profile
