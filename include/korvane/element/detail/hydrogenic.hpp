#pragma once
// Absorption oscillator strengths of hydrogen between whole shells, f(n -> n'), n < n', in the
// non-relativistic model: the sum over the dipole-allowed sublevel pairs nl -> n'l' (l' = l +- 1),
// weighted by the lower sublevels' share of the shell,
//   f(n -> n') = (1/n^2 - 1/n'^2) / (3 n^2) * sum_l sum_l' max(l, l') R(nl, n'l')^2,
// with the radial integral R = int_0^inf R_nl(r) R_n'l'(r) r^3 dr in Bohr radii. The integrand is a
// polynomial of degree n + n' + 1 times exp(-(1/n + 1/n') r), which Gauss-Laguerre quadrature of
// 20 nodes integrates exactly up to n + n' = 38, i.e. for every pair of shells up to n' = 19.

#include <korvane/types.hpp>

#include <cmath>
#include <initializer_list>

namespace korvane::element::detail {

// Nodes t_k and weights w_k of the 20-point Gauss-Laguerre rule, int_0^inf p(t) exp(-t) dt =
// sum_k w_k p(t_k), exact for polynomials p of degree up to 39.
struct GaussLaguerre
{
    static constexpr int m = 20;
    Eigen::VectorXd t, w;

    GaussLaguerre() : t(m), w(m)
    {
        // Each node by Newton's method on L_m from the usual asymptotic first guesses; the weight from
        // the polynomials, w = t / ((m + 1) L_{m+1}(t))^2, which keeps the tiny weights of the outer
        // nodes accurate relative to themselves.
        for (int k = 0; k < m; ++k) {
            double x = k == 0   ? 3.0 / (1.0 + 2.4 * m)
                       : k == 1 ? t(0) + 15.0 / (1.0 + 2.5 * m)
                                : t(k - 1) + (1.0 + 2.55 * (k - 1)) / (1.9 * (k - 1)) * (t(k - 1) - t(k - 2));
            double L = 0.0, L_prev = 0.0;
            for (int step = 0; step < 100; ++step) {
                laguerre(x, L, L_prev);
                const double dx = L / (m * (L - L_prev) / x);
                x -= dx;
                if (std::abs(dx) <= 1e-15 * x)
                    break;
            }
            laguerre(x, L, L_prev);
            const double L_next = ((2.0 * m + 1.0 - x) * L - m * L_prev) / (m + 1.0);
            t(k) = x;
            w(k) = x / ((m + 1.0) * (m + 1.0) * L_next * L_next);
        }
    }

    // L_m(x) and L_{m-1}(x) by the three-term recurrence.
    static void laguerre(double x, double& L, double& L_prev)
    {
        L_prev = 1.0;
        L = 1.0 - x;
        for (int j = 1; j < m; ++j) {
            const double L_next = ((2.0 * j + 1.0 - x) * L - j * L_prev) / (j + 1.0);
            L_prev = L;
            L = L_next;
        }
    }
};

// The bound radial function of hydrogen without its exponential, R_nl(r) exp(r / n), R_nl normalised
// (int R^2 r^2 dr = 1), r in Bohr radii: N rho^l L_{n-l-1}^(2l+1)(rho) with rho = 2 r / n.
inline double hydrogen_radial_polynomial(int n, int l, double norm, double r)
{
    const double rho = 2.0 * r / n;
    const int k = n - l - 1;
    const double alpha = 2.0 * l + 1.0;
    double L_prev = 1.0, L = k == 0 ? 1.0 : 1.0 + alpha - rho;  // L_k^(2l+1)(rho) by recurrence
    for (int j = 1; j < k; ++j) {
        const double L_next = ((2.0 * j + 1.0 + alpha - rho) * L - (j + alpha) * L_prev) / (j + 1.0);
        L_prev = L;
        L = L_next;
    }
    double rho_l = 1.0;
    for (int j = 0; j < l; ++j)
        rho_l *= rho;
    return norm * rho_l * L;
}

// The normalisation N of R_nl: sqrt((2/n)^3 (n - l - 1)! / (2n (n + l)!)).
inline double hydrogen_norm(int n, int l)
{
    double ratio = 1.0;  // (n - l - 1)! / (n + l)!
    for (int j = n - l; j <= n + l; ++j)
        ratio /= j;
    return std::sqrt(8.0 / (n * n * n) * ratio / (2.0 * n));
}

// The exponentials of the two radial functions multiply to exp(-(1/n + 1/n') r) = exp(-t) at
// r = t / (1/n + 1/n'), the weight of the Gauss-Laguerre rule.
inline double hydrogen_f(const GaussLaguerre& rule, int n, int n_upper)
{
    const double a = 1.0 / n + 1.0 / n_upper;
    double sum = 0.0;
    for (int l = 0; l < n; ++l) {
        const double norm = hydrogen_norm(n, l);
        for (int l_upper : {l - 1, l + 1}) {
            if (l_upper < 0 || l_upper >= n_upper)
                continue;
            const double norm_upper = hydrogen_norm(n_upper, l_upper);
            double R = 0.0;
            for (int k = 0; k < GaussLaguerre::m; ++k) {
                const double r = rule.t(k) / a;
                R += rule.w(k) * hydrogen_radial_polynomial(n, l, norm, r) *
                     hydrogen_radial_polynomial(n_upper, l_upper, norm_upper, r) * r * r * r;
            }
            R /= a;
            sum += (l > l_upper ? l : l_upper) * R * R;
        }
    }
    return (1.0 / (n * n) - 1.0 / (n_upper * n_upper)) / (3.0 * n * n) * sum;
}

}  // namespace korvane::element::detail
