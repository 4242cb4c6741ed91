#pragma once
// Element-wise mathematics: integration, interpolation, distributions and Voigt functions.

#include "korvane/math/cauchy_lorentz_distribution.hpp"
#include "korvane/math/interp1d_linear.hpp"
#include "korvane/math/interp1d_log10x.hpp"
#include "korvane/math/interp1d_log10xy.hpp"
#include "korvane/math/interp1d_log10y.hpp"
#include "korvane/math/interp1d_nearest.hpp"
#include "korvane/math/maxwell_boltzmann_distribution.hpp"
#include "korvane/math/normal_distribution.hpp"
#include "korvane/math/trapezoid.hpp"
#include "korvane/math/voigt_function.hpp"
#include "korvane/math/voigt_function_tasitsiomi.hpp"
#include "korvane/math/voigt_profile.hpp"
