/*
 * Exposes the HD 189733 spectrum to Python as photon flux per A and as energy flux per nm.
 */
#include "binders.hpp"

#include <korvane/spectrum/hd_189733_hemmick.hpp>

void binders::spectrum::hd_189733_hemmick(py::module_ m)
{
    using namespace korvane::spectrum::hd_189733_hemmick;
    m.doc() = "HD 189733 XUV spectrum by Hemmick (private communication).\n"
              "Total energy in XUV is 25.2 erg/cm^2/s at R=1 a.u.\n"
              "In VUV 1072 erg/cm^2/s at R=1 a.u.\n";
    m.def("E_q_lambda_vs_lambda", &E_q_lambda_vs_lambda,
          "HD 189733 XUV spectrum by Hemmick (private communication).\n"
          "\n"
          "- Axis 0: Bivariate data (row).\n"
          "  - 0: Wavelength in A.\n"
          "  - 1: Spectral irradiance in s-1 cm-2 A-1.\n"
          "- Axis 1: Bivariate pair index (column).\n");
    // Integrating row 1 over row 0 gives W m-2, and 1 erg/cm^2/s is 1e-3 W m-2. The module's
    // figures of 25.2 and 1072 therefore correspond to 0.0252 and 1.072 in these units.
    m.def("F_lambda_vs_lambda", &F_lambda_vs_lambda,
          "HD 189733 XUV spectrum by Hemmick (private communication).\n"
          "\n"
          "- Axis 0: Bivariate data (row).\n"
          "  - 0: Wavelength in nm.\n"
          "  - 1: Spectral irradiance in W m-2 nm-1.\n"
          "- Axis 1: Bivariate pair index (column).\n");
}
