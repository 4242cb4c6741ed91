// The LU solve of the NLTE step compiled for x86-64-v3 (AVX2 and FMA); the library calls it where the
// processor offers that instruction set (korvane/population/detail/lu_solve.hpp).
//
// Eigen is renamed here, so that none of the symbols this file instantiates can stand in for the
// baseline build of the same templates elsewhere in the module (the linker keeps one copy of each);
// tests/test_cxx.py checks that the object defines nothing else but the one entry point.
#define Eigen korvane_eigen_x86_64_v3
#include <Eigen/Dense>
#include <cstddef>

extern "C" void korvane_lu_solve_x86_64_v3(double* A, std::ptrdiff_t n, double* b)
{
    Eigen::Map<Eigen::MatrixXd> M(A, n, n);
    const Eigen::PartialPivLU<Eigen::Ref<Eigen::MatrixXd>> lu(M);
    const Eigen::VectorXd rhs = Eigen::Map<const Eigen::VectorXd>(b, n);
    Eigen::Map<Eigen::VectorXd>(b, n) = lu.solve(rhs);
}
