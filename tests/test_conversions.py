"""Arguments convert in every form they may take exactly as pybind11's own conversion converts the same
values given as nested Python lists, and fail with TypeError where it fails: lists of (2, n) tables,
vectors, matrices and lists of those.

Two probes read the converted tables: photoionization.R_K (a list of tables) and
collisional_excitation.R_XZKK (ions of rows of tables) on many temperatures, which read every column of
every upward table in its stored order (the interior abscissae are shuffled, so that an order the copy got
wrong shows). The reference is each probe on np.asarray(element, dtype=float).tolist() for every element.
"""

import numpy as np
import pytest

import korvane

pytestmark = pytest.mark.filterwarnings("ignore:the matrix subclass:PendingDeprecationWarning")

ce = korvane.transition.collisional_excitation
pi = korvane.transition.photoionization
F_lambda_vs_lambda = korvane.spectrum.sun_ellwarth.F_lambda_vs_lambda()

rng = np.random.default_rng(20240611)
Z, K = 2, 4
T_X = np.geomspace(100.0, 1e5, 400)
N_e_X = np.full(T_X.size, 1e10)
g_ZK = [np.array([2.0, 4.0, 6.0, 3.0]), np.array([1.0, 3.0, 5.0, 2.0])]
E_ZK = [np.array([0.0, 0.5, 1.5, 2.5]), np.array([0.0, 0.25, 1.0, 3.0])]
COLUMNS = [0, 1, 2, 5, 9, 3, 7, 4]


def collision_table(n):
    """Temperatures from the smallest to the largest, the interior ones shuffled."""
    T = np.sort(10 ** rng.uniform(2.5, 4.5, n))
    T[1:-1] = rng.permutation(T[1:-1])
    return np.vstack([T, rng.uniform(1.0, 10.0, n)])


def cross_section_table(n):
    return np.vstack([10 ** rng.uniform(15.5, 17.0, n), 10 ** rng.uniform(-19.0, -17.0, n)])


COLLISIONS = [[[collision_table(COLUMNS[(z + i * K + j) % len(COLUMNS)]) for j in range(K)] for i in range(K)]
              for z in range(Z)]
CROSS_SECTIONS = [cross_section_table(n) for n in COLUMNS + [600, 0, 40]]


class Subclass(np.ndarray):
    pass


def unaligned(t):
    buffer = np.zeros(t.size * 8 + 1, dtype=np.uint8)
    out = buffer[1:].view(np.float64).reshape(t.shape)
    out[...] = t
    assert not out.flags.aligned or t.size == 0
    return out


def read_only(t):
    out = t.copy()
    out.flags.writeable = False
    return out


# Each turns a float64 table into the element that an argument list holds.
FORMS = {
    "C-ordered float64": np.ascontiguousarray,
    "Fortran-ordered float64": np.asfortranarray,
    "column view": lambda t: np.repeat(t, 2, axis=1)[:, ::2],
    "Fortran column view": lambda t: np.asfortranarray(np.repeat(t, 2, axis=1))[:, ::2],
    "row view of a (4, n) array": lambda t: np.repeat(t, 2, axis=0)[::2],
    "negative column stride": lambda t: np.ascontiguousarray(t[:, ::-1])[:, ::-1],
    "negative row stride": lambda t: np.ascontiguousarray(t[::-1])[::-1],
    "both strides negative, Fortran": lambda t: np.asfortranarray(t[::-1, ::-1])[::-1, ::-1],
    "zero column stride": lambda t: np.broadcast_to(t[:, :1], t.shape) if t.shape[1] else t,
    "read-only": read_only,
    "lists of lists": lambda t: t.tolist(),
    "tuples of tuples": lambda t: tuple(map(tuple, t.tolist())),
    "integer arrays": lambda t: np.rint(t).astype(np.int64),
    "Fortran-ordered int64": lambda t: np.asfortranarray(np.rint(t).astype(np.int64)),
    "int32 view": lambda t: np.repeat(np.rint(t).clip(-2**31, 2**31 - 1).astype(np.int32), 2, axis=1)[:, ::2],
    "float32": lambda t: t.astype(np.float32),
    "big-endian float64": lambda t: t.astype(">f8"),
    "unaligned float64": unaligned,
    "ndarray subclass": lambda t: t.view(Subclass),
    "numpy matrix": np.asmatrix,
    "object array": lambda t: t.astype(object),
}


def reference(element):
    return np.asarray(element, dtype=float).tolist()


def assert_identical(a, b):
    a, b = np.asarray(a), np.asarray(b)
    assert a.shape == b.shape and a.dtype == b.dtype
    assert a.tobytes() == b.tobytes()


def excitation(f_vs_T_ZKK):
    return np.array(ce.R_XZKK(T_X, N_e_X, g_ZK, E_ZK, f_vs_T_ZKK))


def photoionization(sigma_vs_nu_K):
    return pi.R_K(sigma_vs_nu_K, F_lambda_vs_lambda, 0.0)


def test_the_probes_read_the_tables():
    """A changed value or column order of an upward collision table shows, and so does a changed cross section."""
    base = excitation(COLLISIONS)
    i, j = next((i, j) for i in range(K) for j in range(i + 1, K) if COLLISIONS[0][i][j].shape[1] >= 5)
    table = COLLISIONS[0][i][j]
    for changed in [table[:, ::-1], table[::-1], table[:, [1, 0, *range(2, table.shape[1])]],
                    table * [[1.0], [1.0 + 1e-9]], table * [[1.0 + 1e-9], [1.0]]]:
        tables = [[row[:] for row in ion] for ion in COLLISIONS]
        tables[0][i][j] = changed
        assert not np.array_equal(excitation(tables), base)
    rates = photoionization(CROSS_SECTIONS)
    assert all(rate > 0 for rate, table in zip(rates, CROSS_SECTIONS) if table.shape[1] > 2)
    for k, table in enumerate(CROSS_SECTIONS):
        if table.shape[1] > 2:
            changed = list(CROSS_SECTIONS)
            changed[k] = table * [[1.0], [1.0 + 1e-9]]
            assert photoionization(changed)[k] != rates[k]


@pytest.mark.parametrize("form", FORMS)
def test_every_form_of_table_converts_as_nested_lists_do(form):
    make = FORMS[form]
    collisions = [[[make(t) for t in row] for row in ion] for ion in COLLISIONS]
    assert_identical(excitation(collisions), excitation([[[reference(e) for e in row] for row in ion] for ion in collisions]))
    cross_sections = [make(t) for t in CROSS_SECTIONS]
    assert_identical(photoionization(cross_sections), photoionization([reference(e) for e in cross_sections]))
    assert_identical(photoionization(tuple(cross_sections)), photoionization([reference(e) for e in cross_sections]))


def test_nested_lists_of_mixed_kinds():
    names = list(FORMS)
    collisions = [[[FORMS[names[(z * 7 + i * K + j) % len(names)]](t) for j, t in enumerate(row)]
                   for i, row in enumerate(ion)] for z, ion in enumerate(COLLISIONS)]
    expected = excitation([[[reference(e) for e in row] for row in ion] for ion in collisions])
    # Rows as a list, a tuple, a generator and a (K, 2, n) array; ions as a list and a tuple.
    same = np.stack([np.vstack([T_X[:3], [1.0, 2.0, 3.0]])] * K)
    containers = [
        [collisions[0][0], tuple(collisions[0][1]), (e for e in collisions[0][2]), collisions[0][3]],
        tuple(collisions[1]),
    ]
    assert_identical(excitation(containers), expected)
    collisions[0][3] = list(same)
    containers[0] = [collisions[0][0], collisions[0][1], collisions[0][2], same]
    expected = excitation([[[reference(e) for e in row] for row in ion] for ion in collisions])
    assert_identical(excitation(containers), expected)
    # The whole list of cross sections as one (k, 2, n) array, C- and Fortran-ordered.
    stacked = np.stack([cross_section_table(6) for _ in range(5)])
    for array in [stacked, np.asfortranarray(stacked), stacked[:, :, ::-2]]:
        assert_identical(photoionization(array), photoionization([reference(e) for e in array]))


ODD_BUT_ACCEPTED = {
    "(2, 0) empty float64": np.empty((2, 0)),
    "(2, 0) reversed view": np.empty((2, 0))[::-1, ::-1],
    "(2, 0) integer": np.zeros((2, 0), dtype=np.int64),
    "(2, 0) as lists": [[], []],
    "(2, 1)": np.array([[3e3], [2.0]]),
    "1-D of 2 (taken as (2, 1))": np.array([3e3, 2.0]),
    "1-D list of 2": [3e3, 2.0],
}


@pytest.mark.parametrize("odd", ODD_BUT_ACCEPTED)
@pytest.mark.parametrize("position", [0, 1, 3])
def test_empty_and_single_column_tables_among_others(odd, position):
    collisions = [[row[:] for row in ion] for ion in COLLISIONS]
    # An upward table that the rates read, a diagonal one that only converts, one in the next ion.
    collisions[0][0][1] = collisions[0][position][position] = collisions[1][0][position] = ODD_BUT_ACCEPTED[odd]
    expected = excitation([[[reference(e) for e in row] for row in ion] for ion in collisions])
    assert_identical(excitation(collisions), expected)
    cross_sections = list(CROSS_SECTIONS)
    cross_sections[position] = ODD_BUT_ACCEPTED[odd]
    assert_identical(photoionization(cross_sections), photoionization([reference(e) for e in cross_sections]))


NOT_TABLES = {
    "(3, n)": np.ones((3, 4)),
    "(3, n) Fortran-ordered": np.asfortranarray(np.ones((3, 4))),
    "(1, n)": np.ones((1, 4)),
    "(0, n)": np.ones((0, 4)),
    "(3, 0)": np.ones((3, 0)),
    "1-D of 3": np.ones(3),
    "1-D of 0": np.ones(0),
    "(2, n, 1)": np.ones((2, 4, 1)),
    "0-d": np.array(2.0),
    "(3, n) lists": [[1.0, 2.0], [3.0, 4.0], [5.0, 6.0]],
    "ragged lists": [[1.0, 2.0], [3.0]],
    "(4, n) float32": np.ones((4, 3), dtype=np.float32),
    "(3, n) big-endian": np.ones((3, 4), dtype=">f8"),
    "string": "ab",
    "None": None,
}


@pytest.mark.parametrize("bad", NOT_TABLES)
@pytest.mark.parametrize("position", [0, 2, 3])
def test_what_is_no_table_raises_type_error(bad, position):
    collisions = [[row[:] for row in ion] for ion in COLLISIONS]
    collisions[1][position][(position + 1) % K] = NOT_TABLES[bad]
    with pytest.raises(TypeError):
        excitation(collisions)
    cross_sections = list(CROSS_SECTIONS)
    cross_sections[position] = NOT_TABLES[bad]
    with pytest.raises(TypeError):
        photoionization(cross_sections)
    with pytest.raises(TypeError):
        photoionization(tuple(cross_sections))


@pytest.mark.parametrize("bad", [np.ones((3, 3, 4)), np.ones((2, 4)), "ab", 1.0, {"a": np.ones((2, 4))}, None])
def test_what_is_no_list_of_tables_raises_type_error(bad):
    with pytest.raises(TypeError):
        photoionization(bad)
    with pytest.raises(TypeError):
        ce.R_KK(1e4, 1e10, g_ZK[0], E_ZK[0], [bad] * K)


def test_tables_that_the_library_returns_go_back_in_unchanged():
    """Read-only Fortran-ordered results of the element tables, and writeable results stay writeable."""
    f_vs_T_KK = korvane.element.c_i.f_vs_T_KK()
    assert not f_vs_T_KK[0][1].flags.writeable and f_vs_T_KK[0][1].flags.f_contiguous
    g_K, E_K = korvane.element.c_i.g_K(), korvane.element.c_i.E_K()
    expected = ce.R_KK(1e4, 1e10, g_K, E_K, [[reference(e) for e in row] for row in f_vs_T_KK])
    result = ce.R_KK(1e4, 1e10, g_K, E_K, f_vs_T_KK)
    assert_identical(result, expected)
    assert result.flags.writeable
    sigma_vs_nu_K = korvane.element.c_i.sigma_vs_nu_K()
    assert_identical(photoionization(sigma_vs_nu_K), photoionization([reference(e) for e in sigma_vs_nu_K]))


# Vectors and matrices. The probes: interp1d_linear.f_X, each of whose points lands in the interval of
# the grid it falls in; optical_depth.tau_E on uneven steps, each column's sum weighing every row
# differently; spontaneous_emission.R_ZKK for lists of both.
interp = korvane.math.interp1d_linear.f_X
tau_E = korvane.optics.optical_depth.tau_E
spontaneous = korvane.transition.spontaneous_emission.R_ZKK
x_Y = np.sort(rng.uniform(0.0, 100.0, 40))
y_Y = rng.uniform(-5.0, 5.0, 40)
x_X = np.sort(rng.uniform(0.0, 1.0, 7))

VECTOR_FORMS = {
    "contiguous float64": np.ascontiguousarray,
    "strided view": lambda v: np.repeat(v, 3)[1::3],
    "negative stride": lambda v: np.ascontiguousarray(v[::-1])[::-1],
    "zero stride": lambda v: np.broadcast_to(v[:1], v.shape) if v.size else v,
    "read-only": read_only,
    "list": lambda v: v.tolist(),
    "tuple": lambda v: tuple(v.tolist()),
    "integer array": lambda v: np.rint(v).astype(np.int64),
    "float32": lambda v: v.astype(np.float32),
    "big-endian float64": lambda v: v.astype(">f8"),
    "unaligned float64": unaligned,
    "ndarray subclass": lambda v: v.view(Subclass),
    "object array": lambda v: v.astype(object),
    "(n, 1) column": lambda v: v.reshape(-1, 1),
    "(n, 1) column view": lambda v: np.repeat(v, 2).reshape(-1, 2)[:, 1:],
}

MATRIX_FORMS = dict(FORMS, **{
    "1-D (taken as one column)": lambda t: t[:, 0].copy(),
    "Fortran row view": lambda t: np.asfortranarray(np.repeat(t, 2, axis=0))[::2],
    "C column view": lambda t: np.repeat(t, 2, axis=1)[:, 1::2],
})


def vector_probe(make, points):
    return interp(make(x_Y), make(y_Y), make(points))


# Two sets of points in a row, each converted before its reference: a copy that left entries unwritten
# would show the other set's values, which the freed memory of the same size still holds.
POINTS = [np.linspace(-1.0, 101.0, 700), rng.uniform(-1.0, 101.0, 700)]


@pytest.mark.parametrize("form", VECTOR_FORMS)
def test_every_form_of_vector_converts_as_a_list_does(form):
    make = VECTOR_FORMS[form]
    results = [vector_probe(make, points) for points in POINTS]
    for result, points in zip(results, POINTS):
        assert_identical(result, vector_probe(lambda v: reference(make(v)), points))
    for n in [0, 1]:
        assert_identical(interp(make(x_Y[:n]), make(y_Y[:n]), make(x_Y[:n])),
                         interp(reference(make(x_Y[:n])), reference(make(y_Y[:n])), reference(make(x_Y[:n]))))


@pytest.mark.parametrize("shape", [(7, 5), (5, 7), (6, 6), (1, 9), (7, 1), (1, 1), (7, 0), (0, 5), (0, 0), (600, 70)])
@pytest.mark.parametrize("form", MATRIX_FORMS)
def test_every_form_of_matrix_converts_as_nested_lists_do(form, shape):
    make = MATRIX_FORMS[form]
    if form.startswith("1-D") and shape[1] != 1:
        return
    x = np.sort(rng.uniform(0.0, 1.0, shape[0]))
    # Two matrices in a row, each converted before its reference, as for the vectors.
    elements = [make(rng.uniform(0.0, 10.0, shape)) for _ in range(2)]
    results = [tau_E(x, element) for element in elements]
    for result, element in zip(results, elements):
        # Lists lose the shape of an array without rows: that takes the same values as an ndarray
        # subclass, which the conversion leaves to pybind11 as well.
        expected = tau_E(x, np.asarray(element, dtype=float).view(Subclass))
        assert_identical(result, expected)
        if shape[0]:
            assert_identical(tau_E(x, reference(element)), expected)
    if form.startswith("1-D"):
        return
    f = [make(rng.uniform(0.0, 1.0, (4, 4))) for _ in range(3)]
    g = [VECTOR_FORMS["strided view"](g_K) for g_K in g_ZK + g_ZK[:1]]
    E = [VECTOR_FORMS["negative stride"](E_K) for E_K in E_ZK + E_ZK[:1]]
    assert_identical(np.array(spontaneous(f, g, E)),
                     np.array(spontaneous([reference(e) for e in f], [reference(e) for e in g], [reference(e) for e in E])))


def test_the_matrix_probe_reads_every_entry_in_place():
    matrix = rng.uniform(0.0, 10.0, (6, 6))
    x = np.sort(rng.uniform(0.0, 1.0, 6))
    base = tau_E(x, matrix)
    assert not np.array_equal(tau_E(x, matrix.T), base)
    for i in range(6):
        for j in range(6):
            changed = matrix.copy()
            changed[i, j] *= 1.0 + 1e-9
            assert tau_E(x, changed)[j] != base[j]


NOT_VECTORS = {
    "(1, n)": np.ones((1, 4)),
    "(n, 2)": np.ones((4, 2)),
    "(n, 1, 1)": np.ones((4, 1, 1)),
    "0-d": np.array(2.0),
    "float": 2.0,
    "ragged lists": [[1.0, 2.0], [3.0]],
    "string": "ab",
    "None": None,
}
NOT_MATRICES = {
    "(2, 3, 4)": np.ones((2, 3, 4)),
    "(2, 3, 4) float32": np.ones((2, 3, 4), dtype=np.float32),
    "0-d": np.array(2.0),
    "float": 2.0,
    "ragged lists": [[1.0, 2.0], [3.0]],
    "string": "ab",
    "None": None,
}


@pytest.mark.parametrize("bad", NOT_VECTORS)
def test_what_is_no_vector_raises_type_error(bad):
    for arguments in [(NOT_VECTORS[bad], y_Y, x_X), (x_Y, NOT_VECTORS[bad], x_X), (x_Y, y_Y, NOT_VECTORS[bad])]:
        with pytest.raises(TypeError):
            interp(*arguments)
    with pytest.raises(TypeError):
        spontaneous([np.zeros((4, 4))] * 2, [g_ZK[0], NOT_VECTORS[bad]], E_ZK)


@pytest.mark.parametrize("bad", NOT_MATRICES)
def test_what_is_no_matrix_raises_type_error(bad):
    with pytest.raises(TypeError):
        tau_E(x_X, NOT_MATRICES[bad])
    with pytest.raises(TypeError):
        spontaneous([np.zeros((4, 4)), NOT_MATRICES[bad]], g_ZK, E_ZK)


def test_results_keep_their_writeability():
    """A const result (the element data) is read-only, a computed one writeable; both as before."""
    f_KK, g_K = korvane.element.c_i.f_KK(), korvane.element.c_i.g_K()
    assert not f_KK.flags.writeable and not g_K.flags.writeable and not korvane.element.c_i.f_vs_T_KK()[0][1].flags.writeable
    results = [interp(x_Y, y_Y, x_X), tau_E(x_X, np.ones((7, 3))), *spontaneous([np.ones((4, 4))] * 2, g_ZK, E_ZK)]
    assert all(result.flags.writeable and result.flags.owndata is False for result in results)
