/*
 * Exposes the HAT-P-11 spectrum to Python as photon flux per A and as energy flux per nm.
 */
#include "binders.hpp"

#include <korvane/spectrum/hat_p_11_ostermund.hpp>

void binders::spectrum::hat_p_11_ostermund(py::module_ m)
{
    using namespace korvane::spectrum::hat_p_11_ostermund;
    // Flya is part of the 1000 to 3000 A total, since the line lies at 1216 A, and must not be
    // added to it. In the units of F_lambda_vs_lambda the flux at 10830 A becomes 0.2 W m-2 nm-1
    // at 1083 nm.
    m.doc() = "HAT-P-11 spectrum by Ostermund+2022.\n"
              "Total energy below 912 A is 15 erg/cm^2/s at R=1 a.u.\n"
              "Flya=6.5 erg/cm^2/s at R=1 a.u.\n"
              "Total energy between 1000 and 3000 A is 950 erg/cm^2/s at R=1 a.u.\n"
              "Flux at 10830 is 20 erg/cm^2/s/A  at R=1 a.u.\n";
    m.def("E_q_lambda_vs_lambda", &E_q_lambda_vs_lambda,
          "HAT-P-11 spectrum by Ostermund+2022.\n"
          "\n"
          "- Axis 0: Bivariate data (row).\n"
          "  - 0: Wavelength in A.\n"
          "  - 1: Spectral irradiance in s-1 cm-2 A-1.\n"
          "- Axis 1: Bivariate pair index (column).\n");
    m.def("F_lambda_vs_lambda", &F_lambda_vs_lambda,
          "HAT-P-11 spectrum by Ostermund+2022.\n"
          "\n"
          "- Axis 0: Bivariate data (row).\n"
          "  - 0: Wavelength in nm.\n"
          "  - 1: Spectral irradiance in W m-2 nm-1.\n"
          "- Axis 1: Bivariate pair index (column).\n");
}
