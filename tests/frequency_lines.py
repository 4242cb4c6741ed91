"""How near a row of stored frequencies comes to an evenly spaced sequence."""

import numpy as np
from scipy.optimize import linprog


def best_line_misfit(nu, x):
    """The least, over all straight lines a + b x, of the largest distance of a frequency from the line, in
    units of the frequency's sixth significant digit (a linear programme on the distances from the chord,
    in units of 1e9 s-1, so that its numbers stay small)."""
    sixth = 10.0 ** (np.floor(np.log10(nu)) - 5) / 1e9
    t = (x - x[0]) / (x[-1] - x[0])
    r = (nu - (nu[0] + t * (nu[-1] - nu[0]))) / 1e9
    ones = np.ones_like(t)
    a_ub = np.vstack([np.column_stack([-ones, -t, -sixth]), np.column_stack([ones, t, -sixth])])
    b_ub = np.concatenate([-r, r])
    result = linprog([0.0, 0.0, 1.0], A_ub=a_ub, b_ub=b_ub, bounds=[(None, None), (None, None), (0, None)],
                     method='highs')
    assert result.success
    return float(result.x[2])
