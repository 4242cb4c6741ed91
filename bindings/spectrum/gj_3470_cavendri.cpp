/*
 * Exposes the GJ 3470 spectrum to Python in two forms, photon flux per A and energy flux per nm.
 */
#include "binders.hpp"

#include <korvane/spectrum/gj_3470_cavendri.hpp>

void binders::spectrum::gj_3470_cavendri(py::module_ m)
{
    using namespace korvane::spectrum::gj_3470_cavendri;
    m.doc() = "GJ 3470 XUV spectrum by Cavendri+2018 (<1200 A), Kruhm+2016 (>1200 A).\n"
              "Total energy below 912 A is 4.91 erg/cm^2 at R=1 a.u.\n";
    m.def("E_q_lambda_vs_lambda", &E_q_lambda_vs_lambda,
          "GJ 3470 XUV spectrum by Cavendri+2018 (<1200 A), Kruhm+2016 (>1200 A).\n"
          "\n"
          "- Axis 0: Bivariate data (row).\n"
          "  - 0: Wavelength in A.\n"
          "  - 1: Spectral irradiance in s-1 cm-2 A-1.\n"
          "- Axis 1: Bivariate pair index (column).\n");
    // Both the axis and the quantity differ from the table above: 1000 A there is 100 nm here, and
    // 1 photon s-1 cm-2 A-1 at that wavelength carries 1.99e-18 J, which makes 1.99e-13 W m-2
    // nm-1.
    m.def("F_lambda_vs_lambda", &F_lambda_vs_lambda,
          "GJ 3470 XUV spectrum by Cavendri+2018 (<1200 A), Kruhm+2016 (>1200 A).\n"
          "\n"
          "- Axis 0: Bivariate data (row).\n"
          "  - 0: Wavelength in nm.\n"
          "  - 1: Spectral irradiance in W m-2 nm-1.\n"
          "- Axis 1: Bivariate pair index (column).\n");
}
