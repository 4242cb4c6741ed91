#pragma once
// The builders of the level tables shared by every ion, and the expansion of an ion's level list
// into its enumerators. Each ion's levels.hpp holds its level labels as one X-macro list
// (KORVANE_<ION>_STRUCTURE(X), one X(label) per level in index order); the C++ enumeration and the
// Python registration both expand that list, so their names and order cannot drift apart.

#include <korvane/types.hpp>

#include <cstddef>
#include <initializer_list>

// X(label) as an enumerator of STRUCTURE, and as the label's text (the Python member names).
#define KORVANE_ENUMERATOR(label) label,
#define KORVANE_LABEL(label) #label,

namespace korvane::element::detail {

// One assignment f_KK(i, j) = f of an oscillator-strength list.
struct Assignment
{
    int i;
    int j;
    double f;
};

// The vector of the K values listed, in index order: a zero vector of length K, each entry set once.
inline Vector level_vector(std::initializer_list<double> values)
{
    Vector v = Vector::Zero(static_cast<Eigen::Index>(values.size()));
    Eigen::Index k = 0;
    for (double value : values)
        v(k++) = value;
    return v;
}

// The K x K matrix of the assignments, applied in the list's order: a pair assigned twice keeps the
// later value, a pair never assigned stays 0.0. K = 0 gives the empty matrix of a single-level ion.
template <class Assignments>
Matrix oscillator_strengths(Eigen::Index K, const Assignments& assignments)
{
    Matrix f_KK = Matrix::Zero(K, K);
    for (const Assignment& a : assignments)
        f_KK(a.i, a.j) = a.f;
    return f_KK;
}

inline Matrix oscillator_strengths(Eigen::Index K, std::initializer_list<Assignment> assignments)
{
    return oscillator_strengths<std::initializer_list<Assignment>>(K, assignments);
}

}  // namespace korvane::element::detail
