/*
 * Exposes V_E to Python; it takes Voigt function values that are already computed, so the caller
 * evaluates those first.
 */
#include "binders.hpp"

#include <korvane/math/voigt_profile.hpp>

void binders::math::voigt_profile(py::module_ m)
{
    using namespace korvane::math::voigt_profile;
    m.def("V_E", &V_E,
          "Voigt profile.\n"
          "\n"
          ":param H_E: Voigt function.\n"
          ":param sigma: Standard deviation.\n"
          ":return: Distribution.\n",
          "H_E"_a, "sigma"_a);
}
