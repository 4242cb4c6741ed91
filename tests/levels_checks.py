"""Shared checks of the built-in level data of one ion, driven by one `Ion` row per ion.

Each row holds only published (quoted) values and stated facts of the ion's data, never values
that korvane models itself. tests/test_element_levels.py and tests/test_element_levels_<ion>.py
parametrize the checks below over their rows.
"""

import operator
import pickle
from dataclasses import dataclass, field

import numpy as np
import pytest

import korvane

NIST_URL = "https://www.nist.gov/pml/atomic-spectra-database"
TOPBASE_URL = "https://cdsweb.u-strasbg.fr/topbase/xsections.html"
PIRREL_URL = "https://cdsarc.cds.unistra.fr/viz-bin/cat/J/ApJS/199/20"

CONSTANT_DOCS = {
    "i": "State of ionization in 1.",
    "Z": "Atomic number in 1.",
    "M": "Mass number in 1 (mass in Da).",
    "I": "Ionization energy in eV.",
    "A_H_sun": "Element solar abundance relative to H.",
}
AXES_TERM = "\n\n- Axis 0: Term.\n  - {}\n"
AXES_F = "\n\n- Axis 0: Initial term (i-index).\n- Axis 1: Final term (j-index).\n  - Oscillator strength in 1.\n"


@dataclass
class Ion:
    name: str  # submodule name, e.g. "c_i"
    K: int
    members: dict  # {index: label}: at least first, last and, where the ion has one, an underscore label
    constants: tuple  # (i, Z, M, I, A_H_sun), each the double nearest the published decimal
    g_K: dict  # {index: weight}, or every weight
    n_K: dict | None  # {index: n}; None where the ion has no n_K
    E_K: dict  # quoted energies {index: eV}
    f_KK: dict  # {submodule path relative to the ion ("" for the ion itself): {(i, j): f}}
    docs: dict = field(default_factory=dict)  # {function path relative to the ion: registered docstring}
    module_doc: str | None = None


def ion_module(ion):
    return getattr(korvane.element, ion.name)


def resolve(ion, path):
    obj = ion_module(ion)
    for part in filter(None, path.split(".")):
        obj = getattr(obj, part)
    return obj


def registered_doc(function):
    """The docstring as registered: pybind11 puts a signature line and a blank line ahead of it and a
    line feed after it."""
    doc = function.__doc__
    head, _, text = doc.partition("\n\n")
    assert head.startswith(function.__name__ + "(")
    assert text.endswith("\n")
    return text[:-1]


def check_members(ion):
    S = ion_module(ion).STRUCTURE
    names = list(S.__members__)
    assert len(names) == ion.K
    for k, label in ion.members.items():
        assert names[k] == label
        member = getattr(S, label)
        assert type(member) is S
        assert int(member) == k and member.value == k and member.name == label
        assert S(k) == member
    # Values run 0 to K - 1 in declaration order.
    assert [int(S.__members__[name]) for name in names] == list(range(ion.K))


def check_enum_behaviour(ion, other):
    m = ion_module(ion)
    S = m.STRUCTURE
    first = S(0)
    for label in S.__members__:
        assert not hasattr(m, label)  # not exported into the submodule
    assert first == S(0) and not (first != S(0))
    assert first != 0 and not (first == 0)  # never equal to an int
    assert first != ion_module(other).STRUCTURE(0)  # nor to another ion's member of the same value
    last = S(ion.K - 1)
    if ion.K > 1:
        assert first != last
    for compare in (operator.lt, operator.le, operator.gt, operator.ge):  # no ordering
        with pytest.raises(TypeError):
            compare(first, last)
    assert hash(first) == hash(S(0))
    for member in (first, last):
        back = pickle.loads(pickle.dumps(member))
        assert type(back) is S and back == member and int(back) == int(member)


def check_constants(ion):
    m = ion_module(ion)
    for name, value in zip(("i", "Z", "M", "I", "A_H_sun"), ion.constants):
        result = getattr(m, name)()
        assert type(result) is float
        assert result == value  # bit-identical: the double nearest the published decimal


def level_tables(ion):
    m = ion_module(ion)
    tables = {"E_K": m.E_K(), "g_K": m.g_K()}
    if ion.n_K is not None:
        tables["n_K"] = m.n_K()
    for path in ion.f_KK:
        tables[(path + ".f_KK").lstrip(".")] = resolve(ion, path + ".f_KK")()
    return tables


def check_tables(ion):
    m = ion_module(ion)
    tables = level_tables(ion)
    for name, a in tables.items():
        assert a.dtype == np.float64 and not a.flags.writeable
        if a.size:
            with pytest.raises(ValueError):  # NumPy refuses writes into a read-only array
                a.flat[0] = 1.0
        if name.endswith("f_KK"):
            shape = (ion.K, ion.K) if ion.K > 1 else (0, 0)
            assert a.shape == shape
            assert not np.any(np.tril(a))  # diagonal and lower triangle are zero
            assert np.all(a >= 0.0)
        else:
            assert a.shape == (ion.K,)
    assert hasattr(m, "n_K") == (ion.n_K is not None)
    E = tables["E_K"]
    assert E[0] == 0.0 and np.all(E < ion.constants[3] if ion.K > 1 else E == 0.0)
    for k, value in ion.E_K.items():
        assert E[k] == value, k
    g = tables["g_K"]
    expected_g = ion.g_K if isinstance(ion.g_K, dict) else dict(enumerate(ion.g_K))
    for k, value in expected_g.items():
        assert g[k] == value, k
    assert np.all(g == np.round(g)) and np.all(g >= 1.0)
    if ion.n_K is not None:
        n = tables["n_K"]
        expected_n = ion.n_K if isinstance(ion.n_K, dict) else dict(enumerate(ion.n_K))
        for k, value in expected_n.items():
            assert n[k] == value, k
    for path, pairs in ion.f_KK.items():
        f = tables[(path + ".f_KK").lstrip(".")]
        for (i, j), value in pairs.items():
            assert f[i, j] == value, (path, i, j)


def check_fresh_copies(ion):
    first, second = level_tables(ion), level_tables(ion)
    for name in first:
        assert np.array_equal(first[name], second[name])
        assert not np.shares_memory(first[name], second[name])
        copy = first[name].copy()
        copy[...] = -1.0
        assert np.array_equal(level_tables(ion)[name], second[name])


def functions_of(ion):
    names = ["E_K", "i", "Z", "M", "I", "A_H_sun", "g_K"]
    if "" in ion.f_KK:
        names.append("f_KK")
    if ion.n_K is not None:
        names.append("n_K")
    return names


def check_no_arguments(ion):
    for name in functions_of(ion):
        with pytest.raises(TypeError):
            getattr(ion_module(ion), name)(1)


def check_docs(ion):
    m = ion_module(ion)
    if ion.module_doc is not None:
        assert m.__doc__ == ion.module_doc
    for name, text in CONSTANT_DOCS.items():
        assert registered_doc(getattr(m, name)) == text
    for path, text in ion.docs.items():
        assert registered_doc(resolve(ion, path)) == text, path


def table_docs(summaries):
    """Registered docstrings of the level tables from their summaries {function path: summary}."""
    axes = {
        "E_K": AXES_TERM.format("Energy in eV."),
        "g_K": AXES_TERM.format("Statistical weight in 1."),
        "n_K": AXES_TERM.format("Principal quantum number in 1."),
        "f_KK": AXES_F,
    }
    return {path: summary + axes[path.rsplit(".", 1)[-1]] for path, summary in summaries.items()}
