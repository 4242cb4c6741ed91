"""O II photoionization table: one entry, empty, for the ion's single level."""

import numpy as np
import pytest

from korvane import element


def test_o_ii_holds_one_empty_entry():
    tables = element.o_ii.sigma_vs_nu_K()
    entry = tables[int(element.o_ii.STRUCTURE.LS_He_2s2_2p3_4S)]
    assert len(tables) == 1 and entry.shape == (2, 0) and entry.dtype == np.float64 and not entry.flags.writeable
    tables.append(None)
    assert len(element.o_ii.sigma_vs_nu_K()) == 1
    with pytest.raises(TypeError):
        element.o_ii.sigma_vs_nu_K(0)
