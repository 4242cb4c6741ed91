/*
 * Exposes photoexcitation rates to Python, from a single line up to matrices per Z and per point.
 * Each form takes level weights and energies, spontaneous emission rates, a stellar or other
 * spectrum and an optical depth. The spectrum has the layout that F_lambda_vs_lambda of the
 * spectrum submodules describes, with nm and W m-2 nm-1; the photon tables in A do not fit.
 */
#include "binders.hpp"

#include <korvane/transition/photoexcitation_lorentz.hpp>

void binders::transition::photoexcitation_lorentz(py::module_ m)
{
    using namespace korvane::transition::photoexcitation_lorentz;
    m.doc() =
        "Photoexcitation transitions rates using Lorentz line\n"
        "shape.\n";
    // The emission rate passed in belongs to the downward transition j->i, while the returned rate
    // is for the upward one, which is why both weights are needed. The energy sets where the
    // spectrum matters: 10.2 eV corresponds to 1239.84 / 10.2 = 121.6 nm, so the table should
    // cover that wavelength.
    m.def("R_ij", &R_ij,
          "Photoexcitation transition rate using Lorentz line shape.\n"
          "\n"
          ":param g_i: Statistical weight term i in 1.\n"
          ":param g_j: Statistical weight of term j in 1.\n"
          ":param E_ij: Energies differenece between terms i and j in eV.\n"
          ":param A_ji: Spontaneous emission rate for j->i transition in s-1.\n"
          ":param F_lambda_vs_lambda: Spectrum.\n"
          "Axis 0: Bivariate data (row). Row 0: Wavelength in nm. Row 1: Spectral\n"
          "irradiance in W m-2 nm-1.\n"
          "Axis 1: Bivariate pair index (column).\n"
          ":param tau: Optical depth in 1.\n"
          ":return: Transition rate in s-1.\n",
          "g_i"_a, "g_j"_a, "E_ij"_a, "A_ji"_a, "F_lambda_vs_lambda"_a, "tau"_a);
    // A_KK has a term on each axis, so when levels are reordered its rows and columns must both be
    // permuted together with g_K and E_K. Permuting one axis alone would assign emission rates to
    // the wrong pairs of terms.
    m.def("R_KK", &R_KK,
          "Photoexcitation transition rates using Lorentz line shape.\n"
          "\n"
          ":param g_K: Statistical weights in 1.\n"
          "Must be sorted in ascending order over energies!\n"
          ":param E_K: Energies in eV.\n"
          "Must be sorted in ascending order!\n"
          ":param A_KK: Spontaneous emission rates in s-1.\n"
          "Must be sorted in ascending order over energies for both axes.\n"
          ":param F_lambda_vs_lambda: Spectrum.\n"
          "Axis 0: Bivariate data (row).\n"
          "Row 0: Wavelength in nm. Row 1: Spectral irradiance in W m-2 nm-1.\n"
          "Axis 1: Bivariate pair index (column).\n"
          ":param tau: Optical depth in 1.\n"
          ":return: Transition rate in s-1.\n",
          "g_K"_a, "E_K"_a, "A_KK"_a, "F_lambda_vs_lambda"_a, "tau"_a);
    // One scalar tau applies to the whole call, to all elements and lines alike; different depths
    // for different lines need separate calls.
    m.def("R_ZKK", &R_ZKK,
          "Photoexcitation transition rates using Lorentz line shape.\n"
          "\n"
          ":param g_ZK: Statistical weights in 1.\n"
          "Must be sorted in ascending order over energies per element!\n"
          ":param E_ZK: Energies in eV.\n"
          "Must be sorted in ascending order per element!\n"
          ":param A_ZKK: Spontaneous emission rates in s-1.\n"
          "Must be sorted in ascending order over energies for both axes for each\n"
          "element.\n"
          ":param F_lambda_vs_lambda: Spectrum.\n"
          "Axis 0: Bivariate data (row). Row 0: Wavelength in nm. Row 1: Spectral\n"
          "irradiance in W m-2 nm-1.\n"
          "Axis 1: Bivariate pair index (column).\n"
          ":param tau: Optical depth in 1.\n"
          ":return: Transition rate in s-1.\n",
          "g_ZK"_a, "E_ZK"_a, "A_ZKK"_a, "F_lambda_vs_lambda"_a, "tau"_a);
    // Weights, energies, emission rates and the spectrum have no point axis, so x_X supplies the
    // number of points: a vector of 50 entries asks for 50 sets of rates. As its values may be
    // anything, the points can differ only through tau_X, which must therefore follow the same
    // order of points as the other per-point arrays.
    m.def("R_XZKK", &R_XZKK,
          "Photoexcitation transition rates using Lorentz line shape.\n"
          "\n"
          ":param x_X: Any vector with shape corresponding to spatial points.\n"
          ":param g_ZK: Statistical weights in 1.\n"
          "Must be sorted in ascending order over energies per element!\n"
          ":param E_ZK: Energies in eV.\n"
          "Must be sorted in ascending order per element!\n"
          ":param A_ZKK: Spontaneous emission rates in s-1.\n"
          "Must be sorted in ascending order over energies for both axes for each\n"
          "element.\n"
          ":param F_lambda_vs_lambda: Spectrum.\n"
          "Axis 0: Bivariate data (row). Row 0: Wavelength in nm. Row 1: Spectral\n"
          "irradiance in W m-2 nm-1.\n"
          "Axis 1: Bivariate pair index (column).\n"
          ":param tau_X: Optical depth in 1.\n"
          ":return: Transition rate in s-1.\n",
          "x_X"_a, "g_ZK"_a, "E_ZK"_a, "A_ZKK"_a, "F_lambda_vs_lambda"_a, "tau_X"_a);
}
