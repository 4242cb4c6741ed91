// The module entry: the module docstring and the submodule tree, each leaf bound as soon as it exists.

#include "binders.hpp"

// Creates a submodule and passes it to its binder. top names both the local py::module_ variable
// and the namespace inside binders, so each variable below has to carry its namespace's name.
// #leaf turns the binder's name into the Python name: KORVANE_LEAF(element, mg_i) becomes
// binders::element::mg_i(element.def_submodule("mg_i")).
#define KORVANE_LEAF(top, leaf) binders::top::leaf(top.def_submodule(#leaf))

// Defines the init function that Python looks up by name, so korvane has to match the name of the
// built extension module. The body runs on import, and a C++ exception leaving it is reported as
// an ImportError.
PYBIND11_MODULE(korvane, m)
{
    m.doc() = "Statistical equilibrium (LTE and NLTE) calculation header-only library.";

    {
        // The end of the block drops this local handle, not the submodule, which stays alive as an
        // attribute of its parent.
        py::module_ element = m.def_submodule("element");
        KORVANE_LEAF(element, c_i);
        KORVANE_LEAF(element, c_ii);
        KORVANE_LEAF(element, c_iii);
        KORVANE_LEAF(element, fe_i);
        KORVANE_LEAF(element, fe_ii);
        KORVANE_LEAF(element, fe_iii);
        KORVANE_LEAF(element, h_i);
        KORVANE_LEAF(element, h_ii);
        KORVANE_LEAF(element, mg_i);
        KORVANE_LEAF(element, mg_ii);
        KORVANE_LEAF(element, mg_iii);
        KORVANE_LEAF(element, n_i);
        KORVANE_LEAF(element, n_ii);
        KORVANE_LEAF(element, o_i);
        KORVANE_LEAF(element, o_ii);
    }

    {
        // The variable math does not hide the namespace: in binders::math the name is looked up
        // inside binders.
        py::module_ math = m.def_submodule("math");
        KORVANE_LEAF(math, cauchy_lorentz_distribution);
        // The interp1d leaves all bind from functions called f and f_X; separate submodules keep
        // these from becoming overloads of one Python name.
        KORVANE_LEAF(math, interp1d_linear);
        KORVANE_LEAF(math, interp1d_log10x);
        KORVANE_LEAF(math, interp1d_log10xy);
        KORVANE_LEAF(math, interp1d_log10y);
        KORVANE_LEAF(math, interp1d_nearest);
        KORVANE_LEAF(math, maxwell_boltzmann_distribution);
        KORVANE_LEAF(math, normal_distribution);
        KORVANE_LEAF(math, trapezoid);
        KORVANE_LEAF(math, voigt_function_tasitsiomi);
        KORVANE_LEAF(math, voigt_function);
        KORVANE_LEAF(math, voigt_profile);
    }

    {
        py::module_ optics = m.def_submodule("optics");
        KORVANE_LEAF(optics, absorption_coefficient);
        KORVANE_LEAF(optics, doppler_line_width);
        KORVANE_LEAF(optics, natural_line_width);
        KORVANE_LEAF(optics, optical_depth);
    }

    {
        py::module_ population = m.def_submodule("population");
        KORVANE_LEAF(population, balance_equation);
        KORVANE_LEAF(population, boltzmann_distribution);
        KORVANE_LEAF(population, saha_ionization_equation);
    }

    {
        py::module_ spectrum = m.def_submodule("spectrum");
        // A new leaf needs a binder of exactly this name declared in binders::spectrum; a misspelt
        // name stops the build instead of leaving an empty submodule.
        KORVANE_LEAF(spectrum, gj_436_hemmick_2);
        KORVANE_LEAF(spectrum, gj_436_hemmick);
        KORVANE_LEAF(spectrum, gj_3470_cavendri);
        KORVANE_LEAF(spectrum, hat_p_11_ostermund);
        KORVANE_LEAF(spectrum, hd_73583_quenby);
        KORVANE_LEAF(spectrum, hd_85512_muscles);
        KORVANE_LEAF(spectrum, hd_189733_hemmick);
        KORVANE_LEAF(spectrum, hd_209458_hemmick);
        KORVANE_LEAF(spectrum, hd_209458_kruhm);
        KORVANE_LEAF(spectrum, kelt_9_hemmick);
        KORVANE_LEAF(spectrum, sun_prandell);
        KORVANE_LEAF(spectrum, sun_ellwarth);
        KORVANE_LEAF(spectrum, wasp_80_kruhm_hemmick);
    }

    {
        py::module_ thermodynamics = m.def_submodule("thermodynamics");
        KORVANE_LEAF(thermodynamics, cooling_function);
        KORVANE_LEAF(thermodynamics, cooling_rate_approximation);
        KORVANE_LEAF(thermodynamics, cooling_rate);
        KORVANE_LEAF(thermodynamics, heating_rate);
    }

    {
        py::module_ transition = m.def_submodule("transition");
        KORVANE_LEAF(transition, collisional_deexcitation);
        KORVANE_LEAF(transition, collisional_excitation);
        KORVANE_LEAF(transition, collisional_ionization);
        KORVANE_LEAF(transition, photoexcitation_lorentz);
        KORVANE_LEAF(transition, photoionization);
        KORVANE_LEAF(transition, radiative_recombination);
        KORVANE_LEAF(transition, spontaneous_emission);
        KORVANE_LEAF(transition, three_body_recombination);
    }
}
