/*
 * Exposes the photoionization rate functions to Python through pybind11, from a single cross
 * section up to lists over levels, ions and spatial points. The docstrings are joined at compile
 * time with one shared macro, which is undefined again at the end. A std::invalid_argument thrown
 * in a bound function reaches the Python caller as a ValueError.
 */
#include "binders.hpp"

#include <korvane/transition/photoionization.hpp>

// The lines that every docstring of the submodule shares: the cross-section table and the spectrum.
#define KORVANE_PHOTOIONIZATION_TABLE_LINES                                                \
    "Axis 0: Bivariate data (row). Row 0: Frequency in s-1. Row 1: Cross section\n"         \
    "in cm2.\n"                                                                            \
    "Axis 1: Bivariate pair index (column).\n"                                             \
    "Must be sorted in ascending order over energies of the source element.\n"             \
    ":param F_lambda_vs_lambda: Spectrum.\n"                                               \
    "Axis 0: Bivariate data (row). Row 0: Wavelength in nm. Row 1: Spectral\n"             \
    "irradiance in W m-2 nm-1.\n"                                                          \
    "Axis 1: Bivariate pair index (column).\n"

// py::module_ is a reference-counted handle, so the copy taken by value still adds the functions
// to the caller's module.
void binders::transition::photoionization(py::module_ m)
{
    using namespace korvane::transition::photoionization;
    m.doc() = "Photoionization transition.\n";
    // The _a names are matched to the C++ parameters by position, so a changed order gives a value
    // the wrong keyword without a compile error. The macro opens with the axis lines of the
    // cross-section table and therefore has to follow the sigma line directly.
    m.def("R_ik", &R_ik,
          "Photoionization transition rate.\n"
          "\n"
          ":param sigma_vs_nu: Photoionization cross section.\n" KORVANE_PHOTOIONIZATION_TABLE_LINES
          ":param tau: Optical depth in 1.\n"
          ":return: Transition rate in s-1.\n",
          "sigma_vs_nu"_a, "F_lambda_vs_lambda"_a, "tau"_a);
    m.def("R_K", &R_K,
          "Photoionization transition rates.\n"
          "\n"
          ":param sigma_vs_nu_K: Photoionization cross sections.\n" KORVANE_PHOTOIONIZATION_TABLE_LINES
          ":param tau: Optical depth in 1.\n"
          ":return: Transition rate in s-1.\n",
          "sigma_vs_nu_K"_a, "F_lambda_vs_lambda"_a, "tau"_a);
    m.def("R_ZK", &R_ZK,
          "Photoionization transition rates.\n"
          "\n"
          ":param sigma_vs_nu_ZK: Photoionization cross sections.\n" KORVANE_PHOTOIONIZATION_TABLE_LINES
          ":param tau: Optical depth in 1.\n"
          ":return: Transition rate in s-1.\n",
          "sigma_vs_nu_ZK"_a, "F_lambda_vs_lambda"_a, "tau"_a);
    // Only the optical depth varies by spatial point here; the cross sections and the spectrum are
    // shared by the points. The docstring asks x_X for its shape, not for particular values.
    m.def("R_XZK", &R_XZK,
          "Photoionization transition rates.\n"
          "\n"
          ":param x_X: Any vector with shape corresponding to spatial points.\n"
          ":param sigma_vs_nu_ZK: Photoionization cross sections in cm2.\n" KORVANE_PHOTOIONIZATION_TABLE_LINES
          ":param tau_X: Optical depth in 1.\n"
          ":return: Transition rate in s-1.\n",
          "x_X"_a, "sigma_vs_nu_ZK"_a, "F_lambda_vs_lambda"_a, "tau_X"_a);
}

#undef KORVANE_PHOTOIONIZATION_TABLE_LINES
