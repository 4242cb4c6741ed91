#pragma once
// Element-wise mathematics: integration, interpolation, distributions and Voigt functions.

#include "korvane/math/interp1d_linear.hpp"
#include "korvane/math/interp1d_log10x.hpp"
#include "korvane/math/interp1d_log10xy.hpp"
#include "korvane/math/interp1d_log10y.hpp"
#include "korvane/math/interp1d_nearest.hpp"
#include "korvane/math/trapezoid.hpp"
