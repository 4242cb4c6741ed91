/*
 * Exposes the WASP-80 spectrum to Python as photon flux per A and as energy flux per nm.
 */
#include "binders.hpp"

#include <korvane/spectrum/wasp_80_kruhm_hemmick.hpp>

void binders::spectrum::wasp_80_kruhm_hemmick(py::module_ m)
{
    using namespace korvane::spectrum::wasp_80_kruhm_hemmick;
    // Flya belongs to the band above 912 A, since the line lies at 1216 A, and is not part of the
    // 3 erg/cm^2/s. As photons, at 1.63e-11 erg each, it is about 1.3e12 s-1 cm-2.
    m.doc() = "WASP-80 XUV spectrum by Kruhm+2016, Hemmick2021.\n"
              "Total energy below 912 A is 3 erg/cm^2/s at R=1 a.u.\n"
              "Flya=21 erg/cm^2/s at R=1 a.u.\n"
              "Total energy between 912 and 3000 A should be 50000 erg/cm^2/s at R=1 a.u.\n";
    m.def("E_q_lambda_vs_lambda", &E_q_lambda_vs_lambda,
          "WASP-80 XUV spectrum by Kruhm+2016, Hemmick2021.\n"
          "\n"
          "- Axis 0: Bivariate data (row).\n"
          "  - 0: Wavelength in A.\n"
          "  - 1: Spectral irradiance in s-1 cm-2 A-1.\n"
          "- Axis 1: Bivariate pair index (column).\n");
    m.def("F_lambda_vs_lambda", &F_lambda_vs_lambda,
          "WASP-80 XUV spectrum by Kruhm+2016, Hemmick2021.\n"
          "\n"
          "- Axis 0: Bivariate data (row).\n"
          "  - 0: Wavelength in nm.\n"
          "  - 1: Spectral irradiance in W m-2 nm-1.\n"
          "- Axis 1: Bivariate pair index (column).\n");
}
