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

// Each row becomes entry [i][j]: the grid in row 0, the row's values in row 1.
template <int M, std::size_t N>
void place(CollisionStrengths& f_vs_T_KK, const double (&T)[M], const CollisionRow<M> (&rows)[N])
{
    for (const CollisionRow<M>& row : rows) {
        BivariateTable& entry = f_vs_T_KK[std::size_t(row.i)][std::size_t(row.j)];
        entry.resize(2, M);
        for (int q = 0; q < M; ++q) {
            entry(0, q) = T[q];
            entry(1, q) = row.values[q];
        }
    }
}

// The table of a single-level ion: its one entry, the level with itself, has no columns by type.
inline const std::vector<std::vector<FixedTable<0>>> no_collision_strengths()
{
    return std::vector<std::vector<FixedTable<0>>>(1, std::vector<FixedTable<0>>(1));
}

}  // namespace korvane::element::detail
