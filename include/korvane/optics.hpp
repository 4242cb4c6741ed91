#pragma once
// Line optics: absorption coefficient, Doppler and natural line widths, optical depth.

#include "korvane/optics/absorption_coefficient.hpp"
#include "korvane/optics/doppler_line_width.hpp"
#include "korvane/optics/natural_line_width.hpp"
#include "korvane/optics/optical_depth.hpp"
