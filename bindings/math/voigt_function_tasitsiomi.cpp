/*
 * Exposes the Tasitsiomi approximation under the same name H_X as voigt_function, but without the
 * parameter Y.
 */
#include "binders.hpp"

#include <korvane/math/voigt_function_tasitsiomi.hpp>

void binders::math::voigt_function_tasitsiomi(py::module_ m)
{
    using namespace korvane::math::voigt_function_tasitsiomi;
    m.def("H_X", &H_X,
          "Voigt function Tasitsiomi approximation.\n"
          "\n"
          ":param u_X: u points.\n"
          ":param a: Normalized scaled parameter.\n"
          ":return: Distribution.\n",
          "u_X"_a, "a"_a);
}
