/*
 * Exposes a solar XUV spectrum to Python as photon flux per A and as energy flux per nm.
 */
#include "binders.hpp"

#include <korvane/spectrum/sun_ellwarth.hpp>

void binders::spectrum::sun_ellwarth(py::module_ m)
{
    using namespace korvane::spectrum::sun_ellwarth;
    // The energy is given at 1 a.u. but the ionization time at 0.05 a.u., where the flux is 1 /
    // 0.05^2 = 400 times higher. Brought to 1 a.u., 3.7 hours becomes 1480 hours.
    m.doc() = "Solar XUV 9 spectrum by Ellwarth1993.\n"
              "tabulated spectra photons/s/cm^2/dlambda.\n"
              "F(10.7)=148\n"
              "Total energy is 4.466 erg/cm^2/s at R=1 a.u.\n"
              "Hydrogen ionization time at R=0.05 a.u. is 3.7 hours\n";
    m.def("E_q_lambda_vs_lambda", &E_q_lambda_vs_lambda,
          "Solar XUV 9 spectrum by Ellwarth1993.\n"
          "\n"
          "- Axis 0: Bivariate data (row).\n"
          "  - 0: Wavelength in A.\n"
          "  - 1: Spectral irradiance in s-1 cm-2 A-1.\n"
          "- Axis 1: Bivariate pair index (column).\n");
    m.def("F_lambda_vs_lambda", &F_lambda_vs_lambda,
          "Solar XUV 9 spectrum by Ellwarth1993.\n"
          "\n"
          "- Axis 0: Bivariate data (row).\n"
          "  - 0: Wavelength in nm.\n"
          "  - 1: Spectral irradiance in W m-2 nm-1.\n"
          "- Axis 1: Bivariate pair index (column).\n");
}
