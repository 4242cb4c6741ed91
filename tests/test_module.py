"""The module entry: version test, submodule tree, docstrings and the binding layer's conversions."""

import glob
import os
import shutil
import subprocess
import sys
import textwrap

import numpy as np
import pytest

import korvane

TREE = {
    "element": "c_i c_ii c_iii fe_i fe_ii fe_iii h_i h_ii mg_i mg_ii mg_iii n_i n_ii o_i o_ii",
    "math": "cauchy_lorentz_distribution interp1d_linear interp1d_log10x interp1d_log10xy interp1d_log10y "
    "interp1d_nearest maxwell_boltzmann_distribution normal_distribution trapezoid voigt_function_tasitsiomi "
    "voigt_function voigt_profile",
    "optics": "absorption_coefficient doppler_line_width natural_line_width optical_depth",
    "population": "balance_equation boltzmann_distribution saha_ionization_equation",
    "spectrum": "gj_436_hemmick_2 gj_436_hemmick gj_3470_cavendri hat_p_11_ostermund hd_73583_quenby "
    "hd_85512_muscles hd_189733_hemmick hd_209458_hemmick hd_209458_kruhm kelt_9_hemmick sun_prandell "
    "sun_ellwarth wasp_80_kruhm_hemmick",
    "thermodynamics": "cooling_function cooling_rate_approximation cooling_rate heating_rate",
    "transition": "collisional_deexcitation collisional_excitation collisional_ionization photoexcitation_lorentz "
    "photoionization radiative_recombination spontaneous_emission three_body_recombination",
}
TREE = {top: leaves.split() for top, leaves in TREE.items()}
H_I_SUBMODULES = ["oscillator_strengths_doppler", "oscillator_strengths_stark"]


def submodule_names(module):
    return [name for name, value in vars(module).items() if type(value) is type(korvane)]


def all_submodules():
    for top, leaves in TREE.items():
        yield f"korvane.{top}"
        for leaf in leaves:
            yield f"korvane.{top}.{leaf}"
    for sub in H_I_SUBMODULES:
        yield f"korvane.element.h_i.{sub}"


def registered_doc(function):
    """The docstring as registered: what follows pybind11's signature line and blank line."""
    signature, blank, doc = function.__doc__.partition("\n\n")
    assert signature.startswith(function.__name__ + "(")
    return doc


def test_tree_is_created_in_order():
    assert submodule_names(korvane) == list(TREE)
    for top, leaves in TREE.items():
        assert submodule_names(getattr(korvane, top)) == leaves
    assert submodule_names(korvane.element.h_i) == H_I_SUBMODULES


@pytest.mark.parametrize("name", list(all_submodules()))
def test_every_submodule_is_in_the_module_table_with_the_module_file(name):
    module = sys.modules[name]
    parent, _, leaf = name.rpartition(".")
    assert getattr(sys.modules[parent], leaf) is module
    assert module.__name__ == name
    assert module.__file__ == korvane.__file__


def test_docstrings_of_module_and_plain_submodules():
    assert korvane.__doc__ == "Statistical equilibrium (LTE and NLTE) calculation header-only library."
    for name in [f"korvane.{top}" for top in TREE] + [f"korvane.math.{leaf}" for leaf in TREE["math"]]:
        assert sys.modules[name].__doc__ is None, name
    for sub in H_I_SUBMODULES:
        assert getattr(korvane.element.h_i, sub).__doc__ is None


def test_import_by_full_name():
    import korvane.math.trapezoid as trapezoid

    assert trapezoid is korvane.math.trapezoid


def test_functions_are_registered_in_order():
    assert [name for name in vars(korvane.math.trapezoid) if not name.startswith("__")] == ["F_dx", "F"]


def test_keywords_and_bad_arguments():
    F = korvane.math.trapezoid.F
    assert F(y_X=[1, 1], x_X=[0, 2]) == 2.0
    with pytest.raises(TypeError):
        F(y=[1, 1], x_X=[0, 2])
    with pytest.raises(TypeError):
        F([1, 1])
    with pytest.raises(TypeError):
        F(np.ones((2, 2)), [0, 1])  # a two-column array is no vector
    with pytest.raises(TypeError):
        F("ab", [0, 1])


def test_lists_and_integer_arrays_convert_to_float64():
    f_X = korvane.math.interp1d_linear.f_X
    y = f_X(np.array([1, 2, 3]), [10, 20, 30], np.array([[1], [2]]))  # a one-column array is a vector
    assert y.dtype == np.float64 and y.shape == (2,)
    np.testing.assert_array_equal(y, [10.0, 20.0])


def test_results_are_new_writeable_arrays_and_arguments_are_copied():
    x_Y = np.array([1.0, 2.0, 3.0])
    x_X = np.array([1.5])
    y = korvane.math.interp1d_linear.f_X(x_Y, x_Y, x_X)
    assert y.flags.writeable
    y[0] = -1.0
    assert korvane.math.interp1d_linear.f_X(x_Y, x_Y, x_X)[0] == 1.5
    np.testing.assert_array_equal(x_X, [1.5])


def other_python():
    root = subprocess.run(["pyenv", "root"], capture_output=True, text=True).stdout.strip() if shutil.which("pyenv") else ""
    candidates = [shutil.which("python3.13")] + sorted(glob.glob(os.path.join(root, "versions", "3.13*", "bin", "python3.13")))
    for candidate in candidates:
        if candidate and subprocess.run([candidate, "-c", "pass"], capture_output=True).returncode == 0:
            return candidate
    return None


def test_other_interpreter_version_is_refused():
    python = other_python()
    if python is None:
        pytest.skip("no CPython 3.13 on this machine")
    # Lazy binding lets the initialization function run, so the version test is what refuses.
    script = textwrap.dedent(
        f"""
        import importlib.machinery, importlib.util, os, sys
        sys.setdlopenflags(os.RTLD_LAZY)
        path = {korvane.__file__!r}
        loader = importlib.machinery.ExtensionFileLoader("korvane", path)
        try:
            importlib.util.module_from_spec(importlib.util.spec_from_file_location("korvane", path, loader=loader))
        except ImportError as error:
            print(error)
        """
    )
    out = subprocess.run([python, "-c", script], capture_output=True, text=True, check=True).stdout.strip()
    version = subprocess.run([python, "-c", "import sys; print(sys.version)"], capture_output=True, text=True).stdout.strip()
    assert out == (
        "Python version mismatch: module was compiled for Python 3.12, but the interpreter version is "
        f"incompatible: {version}."
    )


def test_subinterpreters_are_refused():
    interpreters = pytest.importorskip("_xxsubinterpreters")
    interpreter = interpreters.create()
    try:
        with pytest.raises(interpreters.RunFailedError, match="ImportError"):
            interpreters.run_string(interpreter, "import korvane")
    finally:
        interpreters.destroy(interpreter)
