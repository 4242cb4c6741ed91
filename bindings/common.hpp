#pragma once
// Every binder source sees the same conversions: pybind11 with its Eigen and standard-container casters,
// and the quicker loading of lists of tables in casters.hpp.

#include <pybind11/eigen.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include "casters.hpp"

namespace py = pybind11;
using namespace pybind11::literals;
