#include "binders.hpp"

void binders::element::h_i(py::module_ m)
{
    m.def_submodule("oscillator_strengths_doppler");
    m.def_submodule("oscillator_strengths_stark");
}
