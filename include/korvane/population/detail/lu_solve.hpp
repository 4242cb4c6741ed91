#pragma once
// Solves A x = b by LU decomposition with partial pivoting, A overwritten by its factors.
//
// Where the program carries a build of the same Eigen code for x86-64-v3 (AVX2 and FMA; the extension
// module does) and the processor offers that instruction set, that build runs instead: its
// matrix-product kernel, the whole cost of a large factorisation, is about twice as fast. The choice
// is made once, at the first call; elsewhere the code below is the one that runs.

#include <cstddef>

#include "korvane/types.hpp"

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define KORVANE_LU_SOLVE_X86_64_V3 1
// b is overwritten by x. Left undefined (null) where no such build is linked in.
extern "C" __attribute__((weak)) void korvane_lu_solve_x86_64_v3(double* A, std::ptrdiff_t n, double* b);
#endif

namespace korvane::population::detail {

inline Vector lu_solve(Matrix& A, const Vector& b)
{
#ifdef KORVANE_LU_SOLVE_X86_64_V3
    static const bool wide = korvane_lu_solve_x86_64_v3 != nullptr && __builtin_cpu_supports("x86-64-v3");
    if (wide) {
        Vector x = b;
        korvane_lu_solve_x86_64_v3(A.data(), A.rows(), x.data());
        return x;
    }
#endif
    return Eigen::PartialPivLU<Eigen::Ref<Matrix>>(A).solve(b);
}

}  // namespace korvane::population::detail
