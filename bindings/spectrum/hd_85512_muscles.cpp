/*
 * Exposes the HD 85512 spectrum to Python as photon flux per A and as energy flux per nm.
 */
#include "binders.hpp"

#include <korvane/spectrum/hd_85512_muscles.hpp>

void binders::spectrum::hd_85512_muscles(py::module_ m)
{
    using namespace korvane::spectrum::hd_85512_muscles;
    // The factor 35 comes from 107 / 3.05, and the Fvuv and Flya values quoted here hold after
    // that division. The binding applies no factor of its own: both functions are registered as
    // they are, so what Python receives is what the library returns.
    m.doc() = "HD 85512 spectrum by MUSCLES survey.\n"
              "K6 star, Total energy below 912 A is 107 erg/cm^2/s at R=1 a.u.\n"
              "should be divided by 35 (!) fo Fxuv=3.05 erg/cm^2/s at R=1 a.u.\n"
              "Rescaled to Fxuv=3.05 the spectra has Fvuv=61 erg/cm^2/s and\n"
              "Flya=6.4 erg/cm^2/s\n";
    m.def("E_q_lambda_vs_lambda", &E_q_lambda_vs_lambda,
          "HD 85512 spectrum by MUSCLES survey.\n"
          "\n"
          "- Axis 0: Bivariate data (row).\n"
          "  - 0: Wavelength in A.\n"
          "  - 1: Spectral irradiance in s-1 cm-2 A-1.\n"
          "- Axis 1: Bivariate pair index (column).\n");
    m.def("F_lambda_vs_lambda", &F_lambda_vs_lambda,
          "HD 85512 spectrum by MUSCLES survey.\n"
          "\n"
          "- Axis 0: Bivariate data (row).\n"
          "  - 0: Wavelength in nm.\n"
          "  - 1: Spectral irradiance in W m-2 nm-1.\n"
          "- Axis 1: Bivariate pair index (column).\n");
}
