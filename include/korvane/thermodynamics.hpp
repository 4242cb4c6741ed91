#pragma once
// Heating and cooling rates: from level populations and transition rates, and from tabulated
// cooling efficiencies.

#include "korvane/thermodynamics/cooling_function.hpp"
#include "korvane/thermodynamics/cooling_rate.hpp"
#include "korvane/thermodynamics/cooling_rate_approximation.hpp"
#include "korvane/thermodynamics/heating_rate.hpp"
