/*
 * Declares the entry points that fill the Python module tree, grouped in namespaces by subject.
 * Each takes a py::module_ by value; that is a counted handle, so the copy refers to the same
 * Python module and what is registered through it shows in the caller's. Nothing is returned: the
 * result is the filled module, which must exist before the call. The declarations need only
 * common.hpp, so a source that calls them does not pull in the headers of the ions' data.
 */
#pragma once
// One binder per leaf submodule: it sets the leaf's docstring and registers its functions.

#include "common.hpp"

namespace binders {
namespace element {
// The element sources define these by qualified name, as in binders::element::c_i, which compiles
// only while the same name and signature are declared here. A new ion therefore needs a line in
// this list.
void c_i(py::module_ m);
void c_ii(py::module_ m);
void c_iii(py::module_ m);
void fe_i(py::module_ m);
void fe_ii(py::module_ m);
void fe_iii(py::module_ m);
void h_i(py::module_ m);
void h_ii(py::module_ m);
void mg_i(py::module_ m);
void mg_ii(py::module_ m);
void mg_iii(py::module_ m);
void n_i(py::module_ m);
void n_ii(py::module_ m);
void o_i(py::module_ m);
void o_ii(py::module_ m);
}  // namespace element
namespace math {
void cauchy_lorentz_distribution(py::module_ m);
void interp1d_linear(py::module_ m);
void interp1d_log10x(py::module_ m);
void interp1d_log10xy(py::module_ m);
void interp1d_log10y(py::module_ m);
void interp1d_nearest(py::module_ m);
void maxwell_boltzmann_distribution(py::module_ m);
void normal_distribution(py::module_ m);
void trapezoid(py::module_ m);
void voigt_function_tasitsiomi(py::module_ m);
void voigt_function(py::module_ m);
void voigt_profile(py::module_ m);
}  // namespace math
namespace optics {
void absorption_coefficient(py::module_ m);
void doppler_line_width(py::module_ m);
void natural_line_width(py::module_ m);
void optical_depth(py::module_ m);
}  // namespace optics
namespace population {
void balance_equation(py::module_ m);
void boltzmann_distribution(py::module_ m);
void saha_ionization_equation(py::module_ m);
}  // namespace population
namespace spectrum {
void gj_436_hemmick_2(py::module_ m);
void gj_436_hemmick(py::module_ m);
void gj_3470_cavendri(py::module_ m);
void hat_p_11_ostermund(py::module_ m);
void hd_73583_quenby(py::module_ m);
void hd_85512_muscles(py::module_ m);
void hd_189733_hemmick(py::module_ m);
void hd_209458_hemmick(py::module_ m);
void hd_209458_kruhm(py::module_ m);
void kelt_9_hemmick(py::module_ m);
void sun_prandell(py::module_ m);
void sun_ellwarth(py::module_ m);
void wasp_80_kruhm_hemmick(py::module_ m);
}  // namespace spectrum
namespace thermodynamics {
void cooling_function(py::module_ m);
void cooling_rate_approximation(py::module_ m);
void cooling_rate(py::module_ m);
void heating_rate(py::module_ m);
}  // namespace thermodynamics
namespace transition {
// A binder that is declared and called but not defined compiles and fails only at linking, so a
// rename must reach the declaration, the definition and the call.
void collisional_deexcitation(py::module_ m);
void collisional_excitation(py::module_ m);
void collisional_ionization(py::module_ m);
void photoexcitation_lorentz(py::module_ m);
void photoionization(py::module_ m);
void radiative_recombination(py::module_ m);
void spontaneous_emission(py::module_ m);
void three_body_recombination(py::module_ m);
}  // namespace transition
}  // namespace binders
