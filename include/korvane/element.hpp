#pragma once
// The atomic data of the fifteen ions, one folder per ion.

#include <korvane/element/c_i/levels.hpp>
#include <korvane/element/c_ii/levels.hpp>
#include <korvane/element/c_iii/levels.hpp>
#include <korvane/element/fe_i/levels.hpp>
#include <korvane/element/fe_ii/levels.hpp>
#include <korvane/element/fe_iii/levels.hpp>
#include <korvane/element/h_i/levels.hpp>
#include <korvane/element/h_ii/levels.hpp>
#include <korvane/element/mg_i/levels.hpp>
#include <korvane/element/mg_ii/levels.hpp>
#include <korvane/element/mg_iii/levels.hpp>
#include <korvane/element/n_i/levels.hpp>
#include <korvane/element/n_ii/levels.hpp>
#include <korvane/element/o_i/levels.hpp>
#include <korvane/element/o_ii/levels.hpp>
