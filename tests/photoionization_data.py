"""Stated values shared by the built-in photoionization tables sigma_vs_nu_K: docstrings, the number
of tables of each ion with data and the ions without data.

Where the values come from: the stated values of the documented tables. The values of each ion's table
are in tests/photoionization_<element>_data.py.
"""

H_EV_S = 4.135667696e-15  # Planck constant in eV s, as the photoionization data relate frequency and energy

AXES = (
    "\n\n- Axis 0: Initial term (i-index).\n- Axis 1: Bivariate data (row)\n  - Row 0: Frequency in s-1.\n"
    "  - Row 1: Cross section in cm2.\n- Axis 2: Bivariate pair index (column).\n"
)
SUMMARIES = {
    "c_i": "C I photoionization cross sections by Okumbo+2015, TOPBASE\n({url})",
    "c_ii": "C II photoionization cross sections by Okumbo+2015, TOPBASE\n({url}).",
    "c_iii": "C III photoionization cross sections.",
    "fe_i": "Fe I photoionization cross sections by Velotti+2011, IRON Project,\nRomfeld+1998.",
    "fe_ii": "Fe II photoionization cross sections.",
    "fe_iii": "Fe III photoionization cross sections.",
    "mg_i": "Mg I photoionization cross sections by Okumbo+2018, TOPBASE\n({url}).",
    "mg_ii": "Mg II photoionization cross sections by Okumbo+2018, TOPBASE\n({url}).",
    "mg_iii": "Mg III photoionization cross sections.",
    "n_i": "N I photoionization cross sections by Velotti+2024, TOPBASE\n({url}).",
    "n_ii": "N II photoionization cross sections.",
    "o_i": "O I photoionization cross sections by Daverin2012, Daverin2017, TOPBASE\n({url}).",
    "o_ii": "O II photoionization cross sections.",
}
LEVELS = {"c_i": 158, "c_ii": 77, "fe_i": 239, "mg_i": 70, "mg_ii": 43, "n_i": 59, "o_i": 51}
WITHOUT_DATA = ["c_iii", "fe_ii", "fe_iii", "mg_iii", "n_ii", "o_ii"]
