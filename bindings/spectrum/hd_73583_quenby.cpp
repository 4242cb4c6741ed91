/*
 * Exposes the HD 73583 spectrum to Python as photon flux per A and as energy flux per nm.
 */
#include "binders.hpp"

#include <korvane/spectrum/hd_73583_quenby.hpp>

void binders::spectrum::hd_73583_quenby(py::module_ m)
{
    using namespace korvane::spectrum::hd_73583_quenby;
    m.doc() = "HD 73583 spectrum by Quenby+2022.\n"
              "Total energy below 912 A is 16 erg/cm^2/s at R=1 a.u.\n"
              "Flya=18.3 erg/cm^2/s at R=1 a.u.\n"
              "Total energy between 912 and 3000 A should be 332 erg/cm^2/s at R=1 a.u.\n"
              "Flux at 10830 is 14 erg/cm^2/s/A\n";
    // Row 1 counts photons, so the energy figures above need dividing by the photon energy before
    // a comparison: at 10830 A a photon carries 1.83e-12 erg, and 14 erg/cm^2/s/A is about 7.6e12
    // photons s-1 cm-2 A-1.
    m.def("E_q_lambda_vs_lambda", &E_q_lambda_vs_lambda,
          "HD 73583 spectrum by Quenby+2022.\n"
          "\n"
          "- Axis 0: Bivariate data (row).\n"
          "  - 0: Wavelength in A.\n"
          "  - 1: Spectral irradiance in s-1 cm-2 A-1.\n"
          "- Axis 1: Bivariate pair index (column).\n");
    m.def("F_lambda_vs_lambda", &F_lambda_vs_lambda,
          "HD 73583 spectrum by Quenby+2022.\n"
          "\n"
          "- Axis 0: Bivariate data (row).\n"
          "  - 0: Wavelength in nm.\n"
          "  - 1: Spectral irradiance in W m-2 nm-1.\n"
          "- Axis 1: Bivariate pair index (column).\n");
}
