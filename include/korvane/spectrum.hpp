#pragma once
// Tabulated XUV spectra of stars at 1 au, each as photon irradiance per A and as energy irradiance per nm.

#include "korvane/spectrum/gj_3470_cavendri.hpp"
#include "korvane/spectrum/gj_436_hemmick.hpp"
#include "korvane/spectrum/gj_436_hemmick_2.hpp"
#include "korvane/spectrum/hat_p_11_ostermund.hpp"
#include "korvane/spectrum/hd_189733_hemmick.hpp"
#include "korvane/spectrum/hd_209458_hemmick.hpp"
#include "korvane/spectrum/hd_209458_kruhm.hpp"
#include "korvane/spectrum/hd_73583_quenby.hpp"
#include "korvane/spectrum/hd_85512_muscles.hpp"
#include "korvane/spectrum/kelt_9_hemmick.hpp"
#include "korvane/spectrum/sun_ellwarth.hpp"
#include "korvane/spectrum/sun_prandell.hpp"
#include "korvane/spectrum/wasp_80_kruhm_hemmick.hpp"
