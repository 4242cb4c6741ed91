/*
 * Exposes the chain of Saha quantities to Python, from sums over levels up to populations per
 * point. Going by their arguments, the stages need more input step by step: Sigma_Z takes only
 * temperature and levels, Phi_Z adds ionization energies, and Pi_Z, Sigma_Pi and N_Z add the
 * electron density. The last two, n_ZK and n_XZK, also take populations within each element, the
 * kind the Boltzmann submodule returns, so that calculation comes first.
 */
#include "binders.hpp"

#include <korvane/population/saha_ionization_equation.hpp>

void binders::population::saha_ionization_equation(py::module_ m)
{
    using namespace korvane::population::saha_ionization_equation;
    m.doc() = "LTE elements population calculation.\n";
    m.def("Sigma_Z", &Sigma_Z,
          "Saha equation helper function.\n"
          "\n"
          ":param T: Temperature in K.\n"
          ":param g_ZK: Statistical weights in 1.\n"
          ":param E_ZK: Energies in eV.\n"
          ":return: Helper quantities in 1.\n",
          "T"_a, "g_ZK"_a, "E_ZK"_a);
    // The result is in cm3 so that a density in cm-3 cancels it: with a value of 1e-10 cm3 and N_e
    // = 1e9 cm-3 the ratio N_z / N_{z + 1} is 0.1, which means the higher stage outnumbers the
    // lower one ten to one.
    m.def("Phi_Z", &Phi_Z,
          "Elements population relations N_z / N_{z + 1}.\n"
          "\n"
          ":param T: Temperature in K.\n"
          ":param I_Z: Ionization energies in eV.\n"
          ":param g_ZK: Statistical weights in 1.\n"
          ":param E_ZK: Energies in eV.\n"
          ":return: Relative elements populations in cm3.\n",
          "T"_a, "I_Z"_a, "g_ZK"_a, "E_ZK"_a);
    m.def("Pi_Z", &Pi_Z,
          "Saha equation helper function.\n"
          "\n"
          ":param T: Temperature in K.\n"
          ":param N_e: Electron number density in cm-3.\n"
          ":param I_Z: Ionization energies in eV.\n"
          ":param g_ZK: Statistical weights in 1.\n"
          ":param E_ZK: Energies in eV.\n"
          ":return: Helper quantities in 1.\n",
          "T"_a, "N_e"_a, "I_Z"_a, "g_ZK"_a, "E_ZK"_a);
    // Takes the same five inputs as Pi_Z but returns a single quantity, hence the name without an
    // index.
    m.def("Sigma_Pi", &Sigma_Pi,
          "Saha equation helper function.\n"
          "\n"
          ":param T: Temperature in K.\n"
          ":param N_e: Electron number density in cm-3.\n"
          ":param I_Z: Ionization energies in eV.\n"
          ":param g_ZK: Statistical weights in 1.\n"
          ":param E_ZK: Energies in eV.\n"
          ":return: Helper quantity in 1.\n",
          "T"_a, "N_e"_a, "I_Z"_a, "g_ZK"_a, "E_ZK"_a);
    m.def("N_Z", &N_Z,
          "Calculates LTE elements population using Saha equation.\n"
          "\n"
          ":param T: Temperature in K.\n"
          ":param N_e: Electron number density in cm-3.\n"
          ":param I_Z: Ionization energies in eV.\n"
          ":param g_ZK: Statistical weights in 1.\n"
          ":param E_ZK: Energies in eV.\n"
          ":return: Elements populations in 1.\n",
          "T"_a, "N_e"_a, "I_Z"_a, "g_ZK"_a, "E_ZK"_a);
    // The argument n_ZK shares its name with the function but is a different quantity: shares
    // within one element go in, and shares after the ionization balance come out. A level with 0.5
    // of an element that itself holds 0.2 of the total has a share of 0.1.
    m.def("n_ZK", &n_ZK,
          "Calculates LTE electrons population using Saha equation.\n"
          "\n"
          ":param n_ZK: Per element electrons populations in 1.\n"
          ":param T: Temperature in K.\n"
          ":param N_e: Electron number density in cm-3.\n"
          ":param I_Z: Ionization energies in eV.\n"
          ":param g_ZK: Statistical weights in 1.\n"
          ":param E_ZK: Energies in eV.\n"
          ":return: Electrons populations in 1.\n",
          "n_ZK"_a, "T"_a, "N_e"_a, "I_Z"_a, "g_ZK"_a, "E_ZK"_a);
    // T_X and N_e_X vary by point, while I_Z, g_ZK and E_ZK have no point axis and are shared.
    m.def("n_XZK", &n_XZK,
          "Calculates LTE electrons population using Saha equation.\n"
          "\n"
          ":param n_XZK: Per element electrons populations in 1.\n"
          ":param T_X: Temperature in K.\n"
          ":param N_e_X: Electron number density in cm-3.\n"
          ":param I_Z: Ionization energies in eV.\n"
          ":param g_ZK: Statistical weights in 1.\n"
          ":param E_ZK: Energies in eV.\n"
          ":return: Electrons populations in 1.\n",
          "n_XZK"_a, "T_X"_a, "N_e_X"_a, "I_Z"_a, "g_ZK"_a, "E_ZK"_a);
}
