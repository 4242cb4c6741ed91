/*
 * Exposes the GJ 436 spectrum to Python as photon flux per A and as energy flux per nm.
 */
#include "binders.hpp"

#include <korvane/spectrum/gj_436_hemmick.hpp>

void binders::spectrum::gj_436_hemmick(py::module_ m)
{
    using namespace korvane::spectrum::gj_436_hemmick;
    // The rate and the time are one figure: 1 / 9.5e-6 s^-1 is 1.05e5 s, or 29.2 hours. It holds
    // at the planet's orbit, whereas the energy is given at 1 a.u., so relating them needs the
    // inverse square of the distance.
    m.doc() = "GJ 436 XUV spectrum by Hemmick (private communication).\n"
              "Total energy is 0.86 erg/cm^2/s at R=1 a.u.\n"
              "Hydrogen ionization rate at GJ436b orbit 9.5e-6 s^-1 (29.2 hours)\n";
    m.def("E_q_lambda_vs_lambda", &E_q_lambda_vs_lambda,
          "GJ 436 XUV spectrum by Hemmick (private communication).\n"
          "\n"
          "- Axis 0: Bivariate data (row).\n"
          "  - 0: Wavelength in A.\n"
          "  - 1: Spectral irradiance in s-1 cm-2 A-1.\n"
          "- Axis 1: Bivariate pair index (column).\n");
    m.def("F_lambda_vs_lambda", &F_lambda_vs_lambda,
          "GJ 436 XUV spectrum by Hemmick (private communication).\n"
          "\n"
          "- Axis 0: Bivariate data (row).\n"
          "  - 0: Wavelength in nm.\n"
          "  - 1: Spectral irradiance in W m-2 nm-1.\n"
          "- Axis 1: Bivariate pair index (column).\n");
}
