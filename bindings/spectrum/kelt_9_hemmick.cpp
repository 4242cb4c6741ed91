/*
 * Exposes the KELT-9 spectrum to Python as photon flux per A and as energy flux per nm.
 */
#include "binders.hpp"

#include <korvane/spectrum/kelt_9_hemmick.hpp>

void binders::spectrum::kelt_9_hemmick(py::module_ m)
{
    using namespace korvane::spectrum::kelt_9_hemmick;
    m.doc() = "KELT-9 XUV spectrum by Hemmick (private communication)\n"
              "Total energy below 912 A is 4.47 erg/cm^2 at R=1 a.u.\n"
              "Total energy at 1000-3000 A is 1.6e7 erg/cm^2 at R=1 a.u.\n";
    // Photon flux and energy flux have different shapes over a wide band: a photon carries 12.4 eV
    // at 1000 A but 4.13 eV at 3000 A, so equal energy at the long end takes three times as many
    // photons.
    m.def("E_q_lambda_vs_lambda", &E_q_lambda_vs_lambda,
          "KELT-9 XUV spectrum by Hemmick (private communication).\n"
          "\n"
          "- Axis 0: Bivariate data (row).\n"
          "  - 0: Wavelength in A.\n"
          "  - 1: Spectral irradiance in s-1 cm-2 A-1.\n"
          "- Axis 1: Bivariate pair index (column).\n");
    m.def("F_lambda_vs_lambda", &F_lambda_vs_lambda,
          "KELT-9 XUV spectrum by Hemmick (private communication).\n"
          "\n"
          "- Axis 0: Bivariate data (row).\n"
          "  - 0: Wavelength in nm.\n"
          "  - 1: Spectral irradiance in W m-2 nm-1.\n"
          "- Axis 1: Bivariate pair index (column).\n");
}
