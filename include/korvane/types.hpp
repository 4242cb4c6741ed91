#pragma once
// The value types shared by every part of the library.

#include <Eigen/Dense>
#include <vector>

namespace korvane {

using Scalar = double;
using Vector = Eigen::VectorXd;
using Matrix = Eigen::MatrixXd;

// Row 0 holds the abscissa (temperature, frequency, wavelength), row 1 the value; one column per point.
using BivariateTable = Eigen::Matrix<double, 2, Eigen::Dynamic>;

// A table whose number of points is fixed at compile time (cooling efficiencies, spectra, empty entries).
template <int N>
using FixedTable = Eigen::Matrix<double, 2, N>;

}  // namespace korvane
