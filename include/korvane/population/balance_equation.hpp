#pragma once
// NLTE populations of all levels of the consecutive ionization stages of one element: the balance
// equation dp/dt = Q p stepped by backward Euler, p(t + Delta_t) = (I - Q Delta_t)^-1 p(t).
//
// The levels of stage 0 come first, then those of stage 1, and so on; stage z exchanges particles
// with level 0 of stage z + 1 only.

#include <algorithm>
#include <string>
#include <vector>

#include "korvane/detail/check.hpp"
#include "korvane/detail/lists.hpp"
#include "korvane/population/detail/lu_solve.hpp"
#include "korvane/types.hpp"

namespace korvane::population::balance_equation {

namespace detail {

// The total length of the vectors of a list.
inline Eigen::Index total_size(const std::vector<Vector>& v_ZK)
{
    Eigen::Index N = 0;
    for (const Vector& v : v_ZK)
        N += v.size();
    return N;
}

// S of the rates written into S_KK, a zero matrix of the total number of levels.
inline void assemble_S(Matrix& S_KK, const char* function, const std::vector<Matrix>& R_ij_ZKK,
                       const std::vector<Matrix>& R_ji_ZKK, const std::vector<Vector>& R_ik_ZK,
                       const std::vector<Vector>& R_ki_ZK)
{
    using korvane::detail::fail;
    using korvane::detail::require_size;
    const std::size_t Z = R_ij_ZKK.size();
    const Eigen::Index N = S_KK.rows();
    require_size(function, "R_ji_ZKK", R_ji_ZKK, "R_ij_ZKK", Z);
    if (!R_ik_ZK.empty())
        require_size(function, "R_ki_ZK", R_ki_ZK, "R_ik_ZK", R_ik_ZK.size() - 1);

    // Bound-bound rates: the diagonal blocks, one stage after another.
    std::vector<Eigen::Index> o_Z(Z + 1, 0);
    for (std::size_t z = 0; z < Z; ++z) {
        const Eigen::Index K = R_ij_ZKK[z].rows();
        if (R_ij_ZKK[z].cols() != K)
            fail(function, "R_ij_ZKK[" + std::to_string(z) + "] is not square");
        if (R_ji_ZKK[z].rows() != K || R_ji_ZKK[z].cols() != K)
            fail(function,
                 "R_ji_ZKK[" + std::to_string(z) + "] is not shaped like R_ij_ZKK[" + std::to_string(z) + "]");
        S_KK.block(o_Z[z], o_Z[z], K, K) = R_ij_ZKK[z] + R_ji_ZKK[z];
        o_Z[z + 1] = o_Z[z] + K;
    }

    // Bound-free rates: between the levels of stage z and level 0 of stage z + 1, which follows the
    // block of stage z. A rate vector is read up to the number of levels of its stage; the entry of the
    // last one is never read.
    for (std::size_t z = 0; z + 1 < R_ik_ZK.size(); ++z) {
        const Eigen::Index K = z < Z ? o_Z[z + 1] - o_Z[z] : 0;
        const Eigen::Index n = std::min(R_ik_ZK[z].size(), K);
        const Eigen::Index m = std::min(R_ki_ZK[z].size(), K);
        if (n == 0 && m == 0)
            continue;
        const Eigen::Index next = o_Z[z + 1];
        if (next >= N)
            fail(function, "stage " + std::to_string(z) + " has bound-free rates but no next stage");
        S_KK.col(next).segment(o_Z[z], n) = R_ik_ZK[z].head(n);
        S_KK.row(next).segment(o_Z[z], m) = R_ki_ZK[z].head(m).transpose();
    }
}

// -(the sum of column i of Q without its diagonal entry), in order of the rows: the total rate out of
// level i. The diagonal is skipped rather than subtracted, so a non-finite one cannot spoil it.
inline Scalar minus_rate_out(const Matrix& Q_KK, Eigen::Index i)
{
    Scalar sum = 0.0;
    for (Eigen::Index j = 0; j < Q_KK.rows(); ++j)
        if (j != i)
            sum += Q_KK(j, i);
    return -sum;
}

// w I - Q v in A, an N x N matrix of the total number of levels, built in the one matrix that first
// holds S: the step's I - Q Delta_t with w = 1 and v = Delta_t.
inline void implicit_operator(Matrix& A, const char* function, const std::vector<Matrix>& R_ij_ZKK,
                              const std::vector<Matrix>& R_ji_ZKK, const std::vector<Vector>& R_ik_ZK,
                              const std::vector<Vector>& R_ki_ZK, const Scalar& w, const Scalar& v)
{
    A.setZero();
    assemble_S(A, function, R_ij_ZKK, R_ji_ZKK, R_ik_ZK, R_ki_ZK);
    A.transposeInPlace();  // the off-diagonal of Q
    for (Eigen::Index a = 0; a < A.cols(); ++a) {
        const Scalar Q_aa = minus_rate_out(A, a);
        for (Eigen::Index b = 0; b < A.rows(); ++b)
            A(b, a) = 0.0 - A(b, a) * v;
        A(a, a) = w - Q_aa * v;
    }
}

// Whether a step from p_t to p kept the total population: every column of Q sums to zero, so the
// exact step does. Where a plain solve misses it by more than this, its populations are as far off,
// and the conserving solve below is the more accurate.
inline bool conserves_total(const Vector& p_t, const Vector& p)
{
    const double tolerance = 1e-12 * p_t.cwiseAbs().sum();
    return p.allFinite() && std::abs(p.sum() - p_t.sum()) <= tolerance;
}

// The step solved with the conservation of the total in place of the balance of the most strongly
// coupled level. The sum of all rows of I - Q Delta_t is a row of ones, so the system is the same, but
// it stays regular however long the step. For a long step the system is divided by Delta_t, so that
// Q Delta_t cannot overflow: I / Delta_t - Q, with p_t / Delta_t on the right.
inline Vector conserving_solve(Matrix& A, const char* function, const std::vector<Matrix>& R_ij_ZKK,
                               const std::vector<Matrix>& R_ji_ZKK, const std::vector<Vector>& R_ik_ZK,
                               const std::vector<Vector>& R_ki_ZK, const Scalar& Delta_t, const Vector& p_t)
{
    const bool long_step = Delta_t > 1.0;
    const double w = long_step ? 1.0 / Delta_t : 1.0;
    implicit_operator(A, function, R_ij_ZKK, R_ji_ZKK, R_ik_ZK, R_ki_ZK, w, long_step ? 1.0 : Delta_t);
    Vector b = p_t * w;
    Eigen::Index r = 0;
    const double diagonal = A.diagonal().cwiseAbs().maxCoeff(&r);
    const double scale = diagonal > 0.0 ? diagonal : 1.0;  // keeps the row as large as those it joins
    A.row(r).setConstant(scale);
    b(r) = scale * p_t.sum();
    return korvane::population::detail::lu_solve(A, b);
}

}  // namespace detail

// The populations of all stages, one after another.
inline Vector p_K(const std::vector<Vector>& n_ZK)
{
    Vector p = Vector::Zero(detail::total_size(n_ZK));
    Eigen::Index o = 0;
    for (const Vector& v : n_ZK) {
        p.segment(o, v.size()) = v;
        o += v.size();
    }
    return p;
}

// The matrix of all rates: S(a, b) is the rate from global level a to global level b.
inline Matrix S_KK(const std::vector<Matrix>& R_ij_ZKK, const std::vector<Matrix>& R_ji_ZKK,
                   const std::vector<Vector>& R_ik_ZK, const std::vector<Vector>& R_ki_ZK)
{
    Eigen::Index N = 0;
    for (const Matrix& R : R_ij_ZKK)
        N += R.rows();
    Matrix S = Matrix::Zero(N, N);
    detail::assemble_S(S, "population.balance_equation.S_KK", R_ij_ZKK, R_ji_ZKK, R_ik_ZK, R_ki_ZK);
    return S;
}

// The rate operator: Q(b, a) = S(a, b) off the diagonal, Q(a, a) = minus the total rate out of level a.
inline Matrix Q_KK(const Matrix& S_KK)
{
    Matrix Q = S_KK.transpose();
    for (Eigen::Index i = 0; i < std::min(Q.rows(), Q.cols()); ++i)
        Q(i, i) = detail::minus_rate_out(Q, i);
    return Q;
}

// The transition operator of one step, the explicit inverse of I - Q Delta_t.
inline Matrix P_KK(const Matrix& Q_KK, const Scalar& Delta_t)
{
    korvane::detail::require_square("population.balance_equation.P_KK", "Q_KK", Q_KK);
    Matrix A = Matrix::Identity(Q_KK.rows(), Q_KK.cols()) - Q_KK * Delta_t;
    const Eigen::PartialPivLU<Eigen::Ref<Matrix>> LU(A);
    return LU.inverse();
}

// One step applied: P p.
inline Vector p_t_plus_Delta_t_K(const Vector& p_K, const Matrix& P_KK)
{
    if (p_K.size() != P_KK.cols())
        korvane::detail::fail("population.balance_equation.p_t_plus_Delta_t_K",
                              "p_K has " + std::to_string(p_K.size()) + " entries, but P_KK has " +
                                  std::to_string(P_KK.cols()) + " columns");
    return P_KK * p_K;
}

// The populations of every stage after one step of Delta_t, in the layout of n_ZK.
//
// The same step as p_K, S_KK, Q_KK, P_KK and p_t_plus_Delta_t_K in turn, to rounding: I - Q Delta_t
// is factorised in place and solved for the new populations, so that the LU factorisation is the
// only work of cubic cost.
inline std::vector<Vector> n_t_plus_Delta_t_ZK(const std::vector<Vector>& n_ZK, const std::vector<Matrix>& R_ij_ZKK,
                                               const std::vector<Matrix>& R_ji_ZKK,
                                               const std::vector<Vector>& R_ik_ZK,
                                               const std::vector<Vector>& R_ki_ZK, const Scalar& Delta_t)
{
    constexpr const char* function = "population.balance_equation.n_t_plus_Delta_t_ZK";
    Eigen::Index N = 0;
    for (const Matrix& R : R_ij_ZKK)
        N += R.rows();
    if (detail::total_size(n_ZK) != N)
        korvane::detail::fail(function, "n_ZK has " + std::to_string(detail::total_size(n_ZK)) +
                                            " levels in all, but R_ij_ZKK has " + std::to_string(N));

    Matrix A(N, N);
    detail::implicit_operator(A, function, R_ij_ZKK, R_ji_ZKK, R_ik_ZK, R_ki_ZK, 1.0, Delta_t);
    const Vector p_t = p_K(n_ZK);
    Vector p = korvane::population::detail::lu_solve(A, p_t);
    // Once Delta_t times the fastest rate nears 1 / epsilon, the identity is lost in I - Q Delta_t:
    // the matrix is singular in floating point and the total population drifts or the result is not
    // finite. The exact step conserves the total, so the same step is solved again with that law in
    // place of one balance row.
    if (!detail::conserves_total(p_t, p))
        p = detail::conserving_solve(A, function, R_ij_ZKK, R_ji_ZKK, R_ik_ZK, R_ki_ZK, Delta_t, p_t);

    std::vector<Vector> n = n_ZK;
    Eigen::Index o = 0;
    for (Vector& v : n) {
        v = p.segment(o, v.size());
        o += v.size();
    }
    return n;
}

// n_t_plus_Delta_t_ZK at each spatial point; x_X gives only their number.
inline std::vector<std::vector<Vector>> n_t_plus_Delta_t_XZK(
    const Vector& x_X, const std::vector<std::vector<Vector>>& n_t_XZK,
    const std::vector<std::vector<Matrix>>& R_ij_XZKK, const std::vector<std::vector<Matrix>>& R_ji_XZKK,
    const std::vector<std::vector<Vector>>& R_ik_XZK, const std::vector<std::vector<Vector>>& R_ki_XZK,
    const Scalar& Delta_t)
{
    using korvane::detail::require_size;
    constexpr const char* function = "population.balance_equation.n_t_plus_Delta_t_XZK";
    const std::size_t X = std::size_t(x_X.size());
    require_size(function, "n_t_XZK", n_t_XZK, "x_X", X);
    require_size(function, "R_ij_XZKK", R_ij_XZKK, "x_X", X);
    require_size(function, "R_ji_XZKK", R_ji_XZKK, "x_X", X);
    require_size(function, "R_ik_XZK", R_ik_XZK, "x_X", X);
    require_size(function, "R_ki_XZK", R_ki_XZK, "x_X", X);
    return korvane::detail::each(function, "point", X, [&](std::size_t x) {
        return n_t_plus_Delta_t_ZK(n_t_XZK[x], R_ij_XZKK[x], R_ji_XZKK[x], R_ik_XZK[x], R_ki_XZK[x], Delta_t);
    });
}

}  // namespace korvane::population::balance_equation
