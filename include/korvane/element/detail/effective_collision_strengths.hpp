#pragma once
// The builder of the collision-strength tables: a K x K frame of entries without data, and rows of
// effective collision strengths placed at their pairs on an ion's temperature grid.

#include <cstddef>
#include <iterator>
#include <vector>

#include "korvane/types.hpp"

namespace korvane::element::detail {

using CollisionStrengths = std::vector<std::vector<BivariateTable>>;

// The row of one pair (i, j), i < j: the collision strength at each of the grid's M temperatures.
template <int M>
struct CollisionRow {
    int i;
    int j;
    double values[M];
};

template <int M, std::size_t N>
constexpr bool pairs_are_valid(const CollisionRow<M> (&rows)[N], int K)
{
    for (std::size_t r = 0; r < N; ++r) {
        if (rows[r].i < 0 || rows[r].i >= rows[r].j || rows[r].j >= K)
            return false;
        for (std::size_t s = 0; s < r; ++s)
            if (rows[s].i == rows[r].i && rows[s].j == rows[r].j)
                return false;
    }
    return true;
}

// K lists of K entries of 2 rows and no columns: no pair has data yet.
inline CollisionStrengths collision_frame(int K)
{
    return CollisionStrengths(std::size_t(K), std::vector<BivariateTable>(std::size_t(K)));
}

// Entry [i][j] becomes the grid T in row 0 and the M values (an array or a row's values) in row 1.
template <std::size_t M, class Values>
void place_row(CollisionStrengths& f_vs_T_KK, const double (&T)[M], int i, int j, const Values& values)
{
    BivariateTable& entry = f_vs_T_KK[std::size_t(i)][std::size_t(j)];
    entry.resize(2, Eigen::Index(M));
    for (std::size_t q = 0; q < M; ++q) {
        entry(0, Eigen::Index(q)) = T[q];
        entry(1, Eigen::Index(q)) = values[q];
    }
}

// Each row becomes entry [i][j].
template <int M, std::size_t N>
void place(CollisionStrengths& f_vs_T_KK, const double (&T)[M], const CollisionRow<M> (&rows)[N])
{
    for (const CollisionRow<M>& row : rows)
        place_row(f_vs_T_KK, T, row.i, row.j, row.values);
}

// The quoted row of pair (i, j), or nullptr: modelled rows are made only where no row is quoted.
template <int M, std::size_t N>
const CollisionRow<M>* quoted_row(const CollisionRow<M> (&rows)[N], int i, int j)
{
    for (const CollisionRow<M>& row : rows)
        if (row.i == i && row.j == j)
            return &row;
    return nullptr;
}

// The table of a single-level ion: its one entry, the level with itself, has no columns by type.
inline const std::vector<std::vector<FixedTable<0>>> no_collision_strengths()
{
    return std::vector<std::vector<FixedTable<0>>>(1, std::vector<FixedTable<0>>(1));
}

}  // namespace korvane::element::detail
