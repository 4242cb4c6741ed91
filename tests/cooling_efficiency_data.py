"""Stated values of the built-in cooling-efficiency tables Lambda_vs_T: the quoted values, the largest
value of each row and the columns that hold it, and where a row may leave its stated course.

Where the values come from: the stated values of the documented tables (the data set's description).
Modelled values never appear here.
"""

# The ions' names as the docstrings write them.
NAMES = {
    "c_i": "C I", "c_ii": "C II", "c_iii": "C III", "fe_i": "Fe I", "fe_ii": "Fe II", "fe_iii": "Fe III",
    "h_i": "H I", "h_ii": "H II", "mg_i": "Mg I", "mg_ii": "Mg II", "mg_iii": "Mg III", "n_i": "N I",
    "n_ii": "N II", "o_i": "O I", "o_ii": "O II",
}

# Values quoted by the data set's description, at columns 0, 46, 91, 138 and 188, with the largest
# value and the columns that hold it.
QUOTED = {
    #         col 0      col 46     col 91     col 138    col 188    largest   its columns
    "c_i": (6.6e-21, 5.45e-19, 3.01e-18, 2.48e-18, 1.24e-18, 3.24e-18, range(103, 108)),
    "c_ii": (1.6e-21, 6.66e-19, 2.62e-18, 2.16e-18, 1.19e-18, 2.71e-18, range(99, 105)),
    "c_iii": (5.33e-22, 7.65e-19, 1.67e-18, 1.16e-18, 5.75e-19, 1.67e-18, range(91, 97)),
    "fe_i": (2.18e-20, 2.36e-18, 4.96e-18, 2.27e-18, 9.92e-19, 5.03e-18, range(84, 87)),
    "fe_ii": (1.22e-19, 3.86e-18, 4.26e-18, 3.05e-18, 1.33e-18, 4.72e-18, range(64, 69)),
    "fe_iii": (1.22e-20, 3.88e-19, 2.77e-18, 3.55e-18, 2.48e-18, 3.68e-18, range(120, 126)),
    "h_i": (4.59e-24, 3.12e-19, 1.1e-18, 7.15e-19, 3.1e-19, 1.1e-18, range(88, 96)),
    "h_ii": (6.26e-25, 1.25e-24, 2.39e-24, 5.75e-24, 1.37e-23, 1.37e-23, range(188, 189)),
    "mg_i": (9.12e-21, 4.09e-18, 1.18e-17, 2.18e-17, 5.05e-17, 5.05e-17, range(188, 189)),
    "mg_ii": (3.11e-20, 1.32e-18, 1.28e-18, 1.05e-18, 6.05e-19, 1.41e-18, range(57, 68)),
    "mg_iii": (1.99e-24, 1.13e-21, 1.05e-18, 2.81e-18, 2.09e-18, 2.85e-18, range(143, 149)),
    "n_i": (2.88e-21, 4.42e-19, 2.68e-18, 3.55e-18, 3.51e-18, 3.63e-18, range(121, 130)),
    "n_ii": (9.82e-21, 5.5e-19, 2.83e-18, 2.61e-18, 1.39e-18, 3.09e-18, range(105, 112)),
    "o_i": (1.12e-21, 2.01e-19, 2.09e-18, 3.13e-18, 3.79e-18, 3.79e-18, range(188, 189)),
    "o_ii": (3.88e-21, 2.39e-19, 2.3e-18, 2.73e-18, 1.65e-18, 2.92e-18, range(115, 122)),
}

# Further quoted values: (ion, column, value).
NAMED_COLUMNS = [
    ("c_i", 27, 9.87e-20), ("c_i", 28, 8.9e-20), ("c_i", 29, 1.01e-19),
    ("c_i", 122, 2.96e-18), ("c_i", 123, 2.95e-18),
    ("c_ii", 122, 2.47e-18), ("c_ii", 123, 2.47e-18), ("c_iii", 122, 1.4e-18), ("c_iii", 123, 1.4e-18),
    ("fe_i", 122, 3.13e-18), ("fe_i", 123, 3.13e-18), ("fe_ii", 122, 3.5e-18), ("fe_ii", 123, 3.5e-18),
    ("fe_iii", 122, 3.68e-18), ("fe_iii", 123, 3.68e-18),
    ("h_i", 1, 7.93e-24), ("h_i", 122, 8.76e-19), ("h_i", 123, 8.75e-19),
    ("h_ii", 122, 4.33e-24), ("h_ii", 123, 4.34e-24),
    ("mg_i", 79, 1.01e-17), ("mg_i", 122, 1.76e-17), ("mg_i", 123, 1.76e-17),
    ("mg_ii", 95, 1.26e-18), ("mg_ii", 122, 1.12e-18), ("mg_ii", 123, 1.12e-18),
    ("mg_ii", 146, 1.01e-18), ("mg_ii", 147, 1.01e-18), ("mg_ii", 148, 9.99e-19),
    ("mg_iii", 29, 3.14e-24), ("mg_iii", 36, 1.46e-23), ("mg_iii", 90, 1e-18), ("mg_iii", 95, 1.26e-18),
    ("mg_iii", 122, 2.5e-18), ("mg_iii", 123, 2.51e-18),
    ("n_i", 122, 3.63e-18), ("n_i", 123, 3.63e-18), *[("n_i", j, 3.32e-18) for j in range(163, 173)],
    ("n_ii", 122, 2.94e-18), ("n_ii", 123, 2.94e-18),
    ("o_i", 122, 3.08e-18), ("o_i", 123, 3.08e-18), *[("o_i", j, 3.13e-18) for j in range(132, 139)],
    ("o_i", 148, 3.11e-18), ("o_i", 149, 3.11e-18),
    ("o_ii", 122, 2.91e-18), ("o_ii", 123, 2.91e-18),
]

# Where a row leaves its stated course: columns j at which row(j) < row(j-1) before the largest value,
# or row(j) > row(j-1) after it, are allowed only inside these column ranges.
COURSE_EXCEPTIONS = {"c_i": range(28, 29), "n_i": range(173, 189), "o_i": range(139, 189)}

# Stated temperatures (K) of the shared grid at named columns; columns 123-188 are 10^(6.70 + 0.02 k)
# to three digits.
GRID_COLUMNS = {0: 1e4, 1: 1.05e4, 45: 9.64e4, 46: 1.02e5, 48: 1.12e5, 90: 9.69e5, 91: 1.02e6, 93: 1.13e6,
                122: 5.0e6, 123: 5.01e6, 124: 5.25e6, 138: 1e7, 139: 1.05e7, 163: 3.16e7, 172: 4.79e7, 188: 1e8}
