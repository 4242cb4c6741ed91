#pragma once
// LTE populations (Boltzmann distribution, Saha equation) and NLTE populations (balance equation).

#include "korvane/population/balance_equation.hpp"
#include "korvane/population/boltzmann_distribution.hpp"
#include "korvane/population/saha_ionization_equation.hpp"
