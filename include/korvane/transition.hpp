#pragma once
// Transition rates between levels and ionization stages: bound-bound (spontaneous emission,
// photoexcitation, collisional excitation and de-excitation) and bound-free (photoionization,
// collisional ionization, radiative and three-body recombination).

#include "korvane/transition/collisional_deexcitation.hpp"
#include "korvane/transition/collisional_excitation.hpp"
#include "korvane/transition/collisional_ionization.hpp"
#include "korvane/transition/photoexcitation_lorentz.hpp"
#include "korvane/transition/photoionization.hpp"
#include "korvane/transition/radiative_recombination.hpp"
#include "korvane/transition/spontaneous_emission.hpp"
#include "korvane/transition/three_body_recombination.hpp"
