"""The Python surface of korvane.element as a whole: which functions each ion's submodule holds, in
which order they are registered, the result types that pybind11 shows in their signature lines, and
that none of them takes an argument. Texts and values are checked in the per-table test files."""

import sys

import pytest

import korvane

IONS = ["c_i", "c_ii", "c_iii", "fe_i", "fe_ii", "fe_iii", "h_i", "h_ii", "mg_i", "mg_ii", "mg_iii", "n_i", "n_ii",
        "o_i", "o_ii"]  # fmt: skip
WITH_N_K = {"fe_i", "fe_ii", "fe_iii", "h_i", "h_ii", "n_i", "n_ii", "o_i", "o_ii"}
SINGLE_LEVEL = {"c_iii", "fe_iii", "h_ii", "mg_iii", "n_ii", "o_ii"}
EMPTY_CROSS_SECTIONS = (SINGLE_LEVEL - {"h_ii"}) | {"fe_ii"}  # h_ii has no cross sections at all
H_I_OSCILLATOR_STRENGTHS = ["oscillator_strengths_doppler", "oscillator_strengths_stark"]

ARRAY = 'typing.Annotated[numpy.typing.NDArray[numpy.float64], "{}"]'


def registered_names(module):
    return [name for name in vars(module) if not name.startswith("__")]


def expected_names(ion):
    """The sub-binders' registrations in call order, each only where the ion has the table."""
    return (["Lambda_vs_T", "f_vs_T_KK", "E_K", "i", "Z", "M", "I", "A_H_sun"]
            + (H_I_OSCILLATOR_STRENGTHS if ion == "h_i" else ["f_KK"])
            + ([] if ion in {"h_i", "h_ii"} else ["sigma_vs_nu_K"])
            + (["n_K"] if ion in WITH_N_K else [])
            + ["g_K", "STRUCTURE"])  # fmt: skip


def result_type(ion, name):
    """The result type that pybind11 writes after '->' in the signature line."""
    if name in {"i", "Z", "M", "I", "A_H_sun"}:
        return "float"
    if name in {"E_K", "g_K", "n_K"}:
        return ARRAY.format("[m, 1]")
    if name == "f_KK":
        return ARRAY.format("[m, n]")
    if name == "Lambda_vs_T":
        return ARRAY.format("[2, 189]")
    if name == "f_vs_T_KK":
        return f"list[list[{ARRAY.format('[2, 0]' if ion in SINGLE_LEVEL else '[2, n]')}]]"
    assert name == "sigma_vs_nu_K"
    return f"list[{ARRAY.format('[2, 0]' if ion in EMPTY_CROSS_SECTIONS else '[2, n]')}]"


def functions():
    for ion in IONS:
        module = getattr(korvane.element, ion)
        for name in expected_names(ion):
            if name in H_I_OSCILLATOR_STRENGTHS:
                yield ion, f"{name}.f_KK", getattr(module, name).f_KK
            elif name != "STRUCTURE":
                yield ion, name, getattr(module, name)


FUNCTIONS = list(functions())
FUNCTION_IDS = [f"{ion}.{name}" for ion, name, _ in FUNCTIONS]


@pytest.mark.parametrize("ion", IONS)
def test_registration_order(ion):
    assert registered_names(getattr(korvane.element, ion)) == expected_names(ion)


@pytest.mark.parametrize("name", H_I_OSCILLATOR_STRENGTHS)
def test_h_i_oscillator_strength_submodules_hold_f_KK_only(name):
    sub = getattr(korvane.element.h_i, name)
    assert registered_names(sub) == ["f_KK"]
    assert sys.modules[f"korvane.element.h_i.{name}"] is sub
    assert sub.__doc__ is None and sub.__file__ == korvane.__file__


@pytest.mark.parametrize("module, absent", [
    ("c_i", "n_K"), ("c_ii", "n_K"), ("c_iii", "n_K"), ("mg_iii", "n_K"),
    ("h_i", "f_KK"), ("h_i", "sigma_vs_nu_K"), ("h_ii", "sigma_vs_nu_K"),
])
def test_absent_functions(module, absent):
    assert not hasattr(getattr(korvane.element, module), absent)


@pytest.mark.parametrize("ion, name, function", FUNCTIONS, ids=FUNCTION_IDS)
def test_signature_line_and_no_argument(ion, name, function):
    short = name.rpartition(".")[2]
    assert function.__doc__.partition("\n")[0] == f"{short}() -> {result_type(ion, short)}"
    with pytest.raises(TypeError):
        function(0)
    with pytest.raises(TypeError):
        function(x=0.0)
