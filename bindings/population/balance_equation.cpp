/*
 * Exposes the single steps of a population calculation along with two functions that take all the
 * rates at once. By their documented inputs and outputs the steps chain like this: S_KK merges the
 * R arrays, Q_KK works on the result of S_KK, P_KK on that of Q_KK and Delta_t, and
 * p_t_plus_Delta_t_K applies the operator to the vector that p_K builds from n_ZK. The order of
 * registration differs from this order of use, which makes no difference to Python callers.
 */
#include "binders.hpp"

#include <korvane/population/balance_equation.hpp>

void binders::population::balance_equation(py::module_ m)
{
    using namespace korvane::population::balance_equation;
    m.doc() = "NLTE electrons population calculation using balance equation.\n";
    m.def("Q_KK", &Q_KK,
          "Builds single transitions rates matrix Q from S.\n"
          "\n"
          ":param S_KK: Transitions rates matrix in s-1.\n"
          ":return: Single transitions rates matrix in s-1.\n",
          "S_KK"_a);
    m.def("P_KK", &P_KK,
          "Calculates single transition operator using transition rates matrix.\n"
          "\n"
          ":param Q_KK: Transition rates matrix in s-1.\n"
          ":param Delta_t: Time difference in s.\n"
          ":return: Transition operator in s-1.\n",
          "Q_KK"_a, "Delta_t"_a);
    // The keywords p_K and P_KK share their names with the bound functions whose results they
    // take, so a step reads p_t_plus_Delta_t_K(p_K(n_ZK), P_KK(Q, Delta_t)).
    m.def("p_t_plus_Delta_t_K", &p_t_plus_Delta_t_K,
          "Calculates current electrons populations single vector using previous\n"
          "electrons populations single vector and single transition operator P.\n"
          "\n"
          ":param p_K: Previous electrons population in 1.\n"
          ":param P_KK: Transition operator in s-1.\n"
          ":return: Single electrons population vector in 1.\n",
          "p_K"_a, "P_KK"_a);
    m.def("p_K", &p_K,
          "Builds single electrons population vector p_t from set of n_t vectors.\n"
          "\n"
          ":param n_ZK: Previous electrons population in 1.\n"
          ":return: Single electrons population vector in 1.\n",
          "n_ZK"_a);
    // The excitation and de-excitation arguments end in KK, the ionization and recombination ones
    // in a single K, so the first two carry one more index.
    m.def("S_KK", &S_KK,
          "Builds single transitions rates matrix S from set of R matrices.\n"
          "\n"
          ":param R_ij_ZKK: Excitation transitions rates in s-1.\n"
          ":param R_ji_ZKK: De-excitation transitions rates in s-1.\n"
          ":param R_ik_ZK: Ionization transitions rates in s-1.\n"
          ":param R_ki_ZK: Recombination transitions rates in s-1.\n"
          ":return: Single transitions rates matrix in s-1.\n",
          "R_ij_ZKK"_a, "R_ji_ZKK"_a, "R_ik_ZK"_a, "R_ki_ZK"_a);
    m.def("n_t_plus_Delta_t_ZK", &n_t_plus_Delta_t_ZK,
          "Calculates NLTE electrons population using balance equation.\n"
          "\n"
          ":param n_ZK: Previous electrons population in 1.\n"
          ":param R_ij_ZKK: Excitation transitions rates in s-1.\n"
          ":param R_ji_ZKK: De-excitation transitions rates in s-1.\n"
          ":param R_ik_ZK: Ionization transitions rates in s-1.\n"
          ":param R_ki_ZK: Recombination transitions rates in s-1.\n"
          ":param Delta_t: Time difference in s.\n"
          ":return: Electrons population in 1.\n",
          "n_ZK"_a, "R_ij_ZKK"_a, "R_ji_ZKK"_a, "R_ik_ZK"_a, "R_ki_ZK"_a, "Delta_t"_a);
    // x_X is documented as giving its shape only, so its values are arbitrary but its length has
    // to match the spatial axis of the other arrays. The previous population is the keyword
    // n_t_XZK here, against n_ZK above.
    m.def("n_t_plus_Delta_t_XZK", &n_t_plus_Delta_t_XZK,
          "Calculates NLTE electrons population using balance equation across all\n"
          "spatial points.\n"
          "\n"
          ":param x_X: Any vector with shape corresponding to spatial points.\n"
          ":param n_t_XZK: Previous electrons population.\n"
          ":param R_ij_XZKK: Excitation transitions rates.\n"
          ":param R_ji_XZKK: De-excitation transitions rates.\n"
          ":param R_ik_XZK: Ionization transitions rates.\n"
          ":param R_ki_XZK: Recombination transitions rates.\n"
          ":param Delta_t: Time difference in s.\n"
          ":return: Electrons population in 1.\n",
          "x_X"_a, "n_t_XZK"_a, "R_ij_XZKK"_a, "R_ji_XZKK"_a, "R_ik_XZK"_a, "R_ki_XZK"_a, "Delta_t"_a);
}
