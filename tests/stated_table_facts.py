"""Facts about the built-in tables as wholes, transcribed by hand from the description of the data,
independently of the tables themselves: counts above and below thresholds, shares, decade histograms,
medians, floors, equal neighbours, mesh points, step counts, step sizes and step totals, stored values of
the steps, the drift of meshes and their distance from evenly spaced sequences, bounds on stored
differences, resonances and their neighbours, series ends, value ranges, ranked values and peaks, courses
of rows, places of extremes, growth and ratios of collision-strength rows, the course of a row's running
median and the repeated wavelengths of a spectrum.

Conventions of every row:
- ion: the submodule of `korvane.element` ('fe_i', 'n_i', 'o_i', 'c_ii'); star: the submodule of
  `korvane.spectrum`.
- level: the list index of the table, that is the value of the level's enumerator (0-based).
- columns: 0-based; a column range (first, last) includes both ends; None for the whole row.
- "above" is strictly greater, "at or above" (inclusive=True) greater or equal; likewise "below".
- A step or difference "after column j" runs from column j to column j + 1.
- A frequency given where no column is stated identifies the column whose stored value it is.
"""

import math

RYDBERG_FREQUENCY = 3.2898419602508e15  # s-1, the Rydberg frequency the meshes are stated against
# Grid unit of the first Fe I block: 1e-4 Ry less 2.0e-5 of itself. Steps are whole numbers of it to
# within 0.03 of a unit.
FE_I_UNIT = 1e-4 * RYDBERG_FREQUENCY * (1.0 - 2.0e-5)
FE_I_UNIT_TOLERANCE = 0.03

# Construction order of the Fe I levels (the first block holds 40 levels, the second 78).
FE_I_FIRST_BLOCK = (20, 32, 14, 25, 21, 22, 19,
                    17, 24, 26, 2, 7, 28, 35, 75, 37, 27,
                    8, 11, 34, 5, 16, 4, 9, 13, 144, 31,
                    0, 29, 15, 1, 30, 18, 33, 3, 36, 23, 6, 10, 12)
FE_I_SINGLETS = FE_I_FIRST_BLOCK[:7]
FE_I_D_AND_F_TRIPLETS = FE_I_FIRST_BLOCK[7:17]
FE_I_G_H_AND_P_TRIPLETS = FE_I_FIRST_BLOCK[17:27]
FE_I_FIRST_BLOCK_TRIPLETS = FE_I_FIRST_BLOCK[7:27]
FE_I_QUINTETS_AND_SEPTETS = FE_I_FIRST_BLOCK[27:]
FE_I_Z3PO_QUINTETS_AND_SEPTETS = FE_I_FIRST_BLOCK[26:]  # z3Po and the quintets and septets, the last fourteen
FE_I_SECOND_BLOCK = (102, 90, 92, 139, 94, 95, 40, 87, 84, 86, 97, 110, 53, 88, 122, 67, 101, 93, 124, 127,
                     42, 52, 44, 58, 109, 39, 49, 61, 99, 132, 41, 71, 100, 121, 45, 68, 126, 46, 74, 48,
                     104, 133, 143, 134, 137, 59, 69, 129, 60, 85, 116, 38, 79, 112, 113, 138,
                     63, 118, 131, 156, 70, 103, 125, 146, 62, 145, 151, 114, 57, 106, 147, 128, 149, 91,
                     141, 119, 148, 117)
FE_I_SEPTETS_AND_EVEN_QUINTETS = FE_I_SECOND_BLOCK[:20]
FE_I_ODD_QUINTETS = FE_I_SECOND_BLOCK[20:40]
FE_I_TRIPLETS_S_P_D = FE_I_SECOND_BLOCK[40:56]
FE_I_TRIPLETS_F_TO_I_AND_SINGLETS = FE_I_SECOND_BLOCK[56:]

# ---------------------------------------------------------------------------------------------------
# Counts of cross sections above a threshold: (ion, level, threshold, inclusive, count, first, last).
COUNTS_ABOVE = [
    # Fe I level 75, the longest row: counts over the row and where the strongest values crowd.
    ('fe_i', 75, 1e-17, False, 598, None, None),
    ('fe_i', 75, 1e-16, False, 93, None, None),
    ('fe_i', 75, 5e-16, False, 11, None, None),
    ('fe_i', 75, 5e-16, False, 7, 376, 391),
    ('fe_i', 75, 1e-17, False, 0, 0, 145),  # the first value above 1e-17 is the peak at column 146
    ('fe_i', 75, 1e-17, False, 1, 146, 146),
    # Fe I level 75: the other four values above 5e-16 (the maximum and three more peaks) lie beyond that crowd.
    ('fe_i', 75, 5e-16, False, 4, 392, None),
    # Fe I level 37: counts over the row; the first 34 columns stay below 1e-17.
    ('fe_i', 37, 1e-17, False, 524, None, None),
    ('fe_i', 37, 1e-16, False, 39, None, None),
    ('fe_i', 37, 1e-17, True, 0, 0, 33),
    # Fe I level 8: values of 1e-16 or more.
    ('fe_i', 8, 1e-16, True, 25, None, None),
    # Fe I level 11: values of 1e-16 or more.
    ('fe_i', 11, 1e-16, True, 21, None, None),
    # Fe I level 34: counts above 1e-16 and 1e-15.
    ('fe_i', 34, 1e-16, False, 20, None, None),
    ('fe_i', 34, 1e-15, False, 3, None, None),
    ('fe_i', 34, 1e-16, False, 0, 0, 70),  # the first narrow peak above 1e-16 is at column 71
    # Fe I level 16: 21 values above 1e-16, two of them at columns 123 and 146, 19 in columns 911-1576.
    ('fe_i', 16, 1e-16, False, 21, None, None),
    ('fe_i', 16, 1e-16, False, 19, 911, 1576),
    ('fe_i', 16, 1e-16, False, 1, 146, 146),
    # Fe I level 24: 51 values of 1e-16 or more; a single one of 1e-15 or more.
    ('fe_i', 24, 1e-16, True, 51, None, None),
    ('fe_i', 24, 1e-16, False, 51, None, None),
    ('fe_i', 24, 1e-15, True, 1, None, None),
    # Fe I level 21: the only value of 1e-15 or more; 30 values above 1e-17 in columns 0 to 249.
    ('fe_i', 21, 1e-15, True, 1, None, None),
    ('fe_i', 21, 1e-17, False, 30, 0, 249),
    # Fe I level 27: three values reach 1e-15; the first above 1e-16 is at column 56.
    ('fe_i', 27, 1e-15, True, 3, None, None),
    ('fe_i', 27, 1e-16, False, 0, 0, 55),
    # Fe I level 25: seven values at or above 1e-16.
    ('fe_i', 25, 1e-16, True, 7, None, None),
    # Fe I level 19: nine values reach 1e-16.
    ('fe_i', 19, 1e-16, True, 9, None, None),
    # Fe I level 17: eighteen values reach 1e-16, five of them 3e-16, one 1e-15.
    ('fe_i', 17, 1e-16, True, 18, None, None),
    ('fe_i', 17, 3e-16, True, 5, None, None),
    ('fe_i', 17, 1e-15, True, 1, None, None),
    # Fe I level 10: twelve values above 1e-16.
    ('fe_i', 10, 1e-16, False, 12, None, None),
    # Fe I level 100: sixteen values above 1e-16.
    ('fe_i', 100, 1e-16, False, 16, None, None),
    # Fe I level 41: no value reaches 1e-16.
    ('fe_i', 41, 1e-16, True, 0, None, None),
    # Fe I level 61: 28 values of 1e-16 or more.
    ('fe_i', 61, 1e-16, True, 28, None, None),
    # Fe I level 33: from column 12 to column 30 two single-point peaks rise above 1.26529e-18.
    ('fe_i', 33, 1.26529e-18, False, 2, 12, 30),
]

# Counts of cross sections below a threshold: (ion, level, threshold, inclusive, count, first, last).
COUNTS_BELOW = [
    # Fe I level 75: all 76 values below 1e-19 lie in columns 0 to 109.
    ('fe_i', 75, 1e-19, False, 76, None, None),
    ('fe_i', 75, 1e-19, False, 76, 0, 109),
    # Fe I level 8: all 137 values below 1e-18 lie in columns 29 to 339.
    ('fe_i', 8, 1e-18, False, 137, None, None),
    ('fe_i', 8, 1e-18, False, 137, 29, 339),
    # Fe I level 11: the 42 values below 1e-18 lie in columns 66 to 405.
    ('fe_i', 11, 1e-18, False, 42, None, None),
    ('fe_i', 11, 1e-18, False, 42, 66, 405),
    # Fe I level 34: none below 1e-18; the 44 values below 3e-18 lie in columns 255-346 and 707-765.
    ('fe_i', 34, 1e-18, False, 0, None, None),
    ('fe_i', 34, 3e-18, False, 44, None, None),
    ('fe_i', 34, 3e-18, False, 0, 0, 254),
    ('fe_i', 34, 3e-18, False, 0, 347, 706),
    ('fe_i', 34, 3e-18, False, 0, 766, None),
    # Fe I level 24: only two values below 1e-18 (columns 400 and 482).
    ('fe_i', 24, 1e-18, False, 2, None, None),
    # Fe I level 26: no value below 1e-18.
    ('fe_i', 26, 1e-18, False, 0, None, None),
    # Fe I level 21: 82 of the first 250 values below 1e-18.
    ('fe_i', 21, 1e-18, False, 82, 0, 249),
    # Fe I level 17: all 120 values below 1e-18 lie up to column 348; 11 below 1e-19.
    ('fe_i', 17, 1e-18, False, 120, None, None),
    ('fe_i', 17, 1e-18, False, 120, 0, 348),
    ('fe_i', 17, 1e-19, False, 11, None, None),
    # Fe I level 19: two values below 1e-19 (columns 17 and 65).
    ('fe_i', 19, 1e-19, False, 2, None, None),
    # Fe I level 5: ten consecutive values below 1e-19 (the column range is checked by COLUMNS_BELOW).
    # Fe I level 16: from column 345 on no value below 1e-18.
    ('fe_i', 16, 1e-18, False, 0, 345, None),
]

# Exact sets of columns whose cross section passes a threshold:
# (ion, level, 'above' or 'below', threshold, inclusive, columns).
COLUMNS_PASSING = [
    # Fe I level 10: the twelve columns above 1e-16.
    ('fe_i', 10, 'above', 1e-16, False, (10, 11, 12, 70, 171, 274, 323, 514, 1272, 1301, 1302, 1303)),
    # Fe I level 61: the 28 columns of 1e-16 or more.
    ('fe_i', 61, 'above', 1e-16, True, (109, 110, 116, 117, 118, 119, 120, 165, 177, 199, 335, 336)
     + tuple(range(342, 352)) + tuple(range(358, 363)) + (452,)),
    # Fe I level 25: the seven values at or above 1e-16.
    ('fe_i', 25, 'above', 1e-16, True, (90, 111, 249, 879, 934, 1017, 1043)),
    # Fe I level 19: the nine values that reach 1e-16.
    ('fe_i', 19, 'above', 1e-16, True, (664, 843, 844, 848, 985, 1003, 1118, 1166, 1168)),
    # Fe I level 17: the eighteen values that reach 1e-16, the five that reach 3e-16, the one above 1e-15.
    ('fe_i', 17, 'above', 1e-16, True, (68, 755, 1009, 1010, 1019, 1048, 1080, 1102, 1129, 1132, 1179,
                                        1183, 1185, 1270, 1272, 1320, 1331, 1424)),
    ('fe_i', 17, 'above', 3e-16, True, (1009, 1019, 1183, 1320, 1331)),
    ('fe_i', 17, 'above', 1e-15, True, (1320,)),
    # Fe I level 17: the eleven values below 1e-19.
    ('fe_i', 17, 'below', 1e-19, False, (21, 22, 23, 24, 25, 102, 104, 105, 106, 107, 108)),
    # Fe I level 27: the three columns that reach 1e-15.
    ('fe_i', 27, 'above', 1e-15, True, (1049, 1078, 1625)),
    # Fe I level 34: the three values above 1e-15.
    ('fe_i', 34, 'above', 1e-15, False, (1101, 1108, 1156)),
    # Fe I level 21: the only value of 1e-15 or more.
    ('fe_i', 21, 'above', 1e-15, True, (882,)),
    # Fe I level 24: the single value of 1e-15 or more and the two below 1e-18.
    ('fe_i', 24, 'above', 1e-15, True, (56,)),
    ('fe_i', 24, 'below', 1e-18, False, (400, 482)),
    # Fe I level 19: the two values below 1e-19.
    ('fe_i', 19, 'below', 1e-19, False, (17, 65)),
]

# All the columns of a row whose cross section passes a threshold lie between two frequencies
# (inclusive), and there are so many of them: (ion, level, 'above' or 'below', threshold, inclusive,
# count, low frequency, high frequency).
COLUMNS_PASSING_BETWEEN_FREQUENCIES = [
    # Fe I level 100: the sixteen values above 1e-16 lie between 6.07699e14 and 1.62096e15 s-1.
    ('fe_i', 100, 'above', 1e-16, False, 16, 6.07699e14, 1.62096e15),
    # Fe I level 11: the 42 values below 1e-18 lie from 1.37131e15 to 1.93551e15 s-1.
    ('fe_i', 11, 'below', 1e-18, False, 42, 1.37131e15, 1.93551e15),
    # Fe I level 8: the 137 values below 1e-18 lie from 1.37113e15 to 1.885e15 s-1.
    ('fe_i', 8, 'below', 1e-18, False, 137, 1.37113e15, 1.885e15),
]

# Runs of consecutive columns that all pass a threshold, given by the frequencies of their first and
# last column: (ion, level, 'above' or 'below', threshold, inclusive, number of columns, first, last).
RUNS_PASSING = [
    # Fe I level 45: a broad resonance keeps the row above 1e-16 over 14 columns from 1.53195e15 to
    # 1.57472e15 s-1.
    ('fe_i', 45, 'above', 1e-16, False, 14, 1.53195e15, 1.57472e15),
    # Fe I level 5: ten consecutive values from 1.5683e15 to 1.58311e15 s-1 lie below 1e-19.
    ('fe_i', 5, 'below', 1e-19, False, 10, 1.5683e15, 1.58311e15),
]

# ---------------------------------------------------------------------------------------------------
# Counts per decade: (ion, level, edges, counts); counts[0] below edges[0], counts[k] in
# [edges[k-1], edges[k]), the last at or above edges[-1].
DECADE_HISTOGRAMS = [
    # Fe I level 25.
    ('fe_i', 25, (1e-19, 1e-18, 1e-17, 1e-16), (1, 64, 1023, 291, 7)),
]

# ---------------------------------------------------------------------------------------------------
# Medians of a row or of a column range: (ion, level, first, last, median, significant digits or None).
# None: the median is the stated value exactly (an odd count, or the mean of the two middle values).
MEDIANS = [
    # Fe I level 75.
    ('fe_i', 75, None, None, 5.07114e-18, None),
    # Fe I level 37.
    ('fe_i', 37, None, None, 7.15786e-18, None),
    # Fe I level 11.
    ('fe_i', 11, None, None, 5.26059e-18, None),
    # Fe I level 25, 1386 values: the median to its six stated digits.
    ('fe_i', 25, None, None, 4.28767e-18, 6),
    # Fe I level 24: the two middle values of the sorted row are 6.74517e-18 and 6.75868e-18.
    ('fe_i', 24, None, None, (6.74517e-18 + 6.75868e-18) / 2, None),
    # Fe I level 19: about 8.74e-18.
    ('fe_i', 19, None, None, 8.74e-18, 3),
    # Fe I level 24, the last 230 columns: about 5.71e-18.
    ('fe_i', 24, 1400, None, 5.71e-18, 3),
    # Fe I level 19, medians by hundreds of columns, to their stated two digits.
    ('fe_i', 19, 0, 99, 1.2e-18, 2),
    ('fe_i', 19, 100, 199, 1.3e-18, 2),
    ('fe_i', 19, 200, 299, 3.3e-18, 2),
    ('fe_i', 19, 300, 399, 4.9e-18, 2),
    ('fe_i', 19, 400, 499, 5.8e-18, 2),
]

# The two middle values of a sorted row: (ion, level, lower, upper).
MIDDLE_VALUES = [
    # Fe I level 24.
    ('fe_i', 24, 6.74517e-18, 6.75868e-18),
]

# Medians of column blocks that lie in a stated range, to the digits of its ends: (ion, level, first,
# last, low, high, digits), last None for the end of the row.
MEDIAN_RANGES = [
    # Fe I level 19: every hundred columns from column 500 to the end between 8.2e-18 and 9.8e-18.
    *[('fe_i', 19, a, a + 99 if a < 1300 else None, 8.2e-18, 9.8e-18, 2) for a in range(500, 1348, 100)],
    # Fe I, the eight entries on the source mesh (levels 18, 33, 3, 36, 23, 6, 10, 12 with their widths):
    # the median over each tenth of a row between 2.11e-18 and 3.33e-17.
    *[('fe_i', k, t * n // 10, (t + 1) * n // 10 - 1, 2.11e-18, 3.33e-17, 3)
      for k, n in ((18, 1630), (33, 1764), (3, 1481), (36, 1798), (23, 1668), (6, 1497), (10, 1545), (12, 1578))
      for t in range(10)],
]

# Medians of bands of photon energy, to two digits: (ion, level, low Ry, high Ry, low, high); a band
# holds the columns of frequencies in [low Ry, high Ry).
BAND_MEDIANS = [
    # Fe I level 17, bands of 0.05 Ry: about 8.5e-19 from the first column to 0.40 Ry, 2.2e-18 to
    # 2.6e-18 from 0.40 to 0.55 Ry, 4.6e-18 to 4.7e-18 from 0.55 to 0.65 Ry, 5.5e-18 from 0.65 to 0.70 Ry,
    # 7.1e-18 to 7.9e-18 from 0.70 to 0.85 Ry and 8.7e-18 to 9.8e-18 from 0.85 Ry to the end.
    ('fe_i', 17, 0.0, 0.40, 8.5e-19, 8.5e-19),
    *[('fe_i', 17, a / 100, (a + 5) / 100, 2.2e-18, 2.6e-18) for a in (40, 45, 50)],
    *[('fe_i', 17, a / 100, (a + 5) / 100, 4.6e-18, 4.7e-18) for a in (55, 60)],
    ('fe_i', 17, 0.65, 0.70, 5.5e-18, 5.5e-18),
    *[('fe_i', 17, a / 100, (a + 5) / 100, 7.1e-18, 7.9e-18) for a in (70, 75, 80)],
    *[('fe_i', 17, a / 100, (a + 5) / 100, 8.7e-18, 9.8e-18) for a in range(85, 120, 5)],
]

# The running median of a row: at column j the median of the RUNNING_MEDIAN_WIDTH values centred on j,
# that is of columns j - 10 to j + 10, cut off at the ends of the row (fewer values there); the median of
# an even count is the mean of its two middle values.
RUNNING_MEDIAN_WIDTH = 21

# Within a column range, the columns whose running median passes a threshold (strictly) are exactly one
# run: (ion, level, first, last, 'above' or 'below', threshold, first column of the run, last column of it).
RUNNING_MEDIAN_RUNS = [
    # Fe I level 22, dense resonances in columns 12 to 284: below 1e-18 from the start up to column 64
    # (column 65 is the first no longer below), above 1e-17 at columns 170 to 183.
    ('fe_i', 22, 12, 65, 'below', 1e-18, 12, 64),
    ('fe_i', 22, 12, 284, 'above', 1e-17, 170, 183),
    # Fe I level 22, the broad hump of columns 285 to 400: above 1e-17 at columns 288 to 396.
    ('fe_i', 22, 285, 400, 'above', 1e-17, 288, 396),
    # Fe I level 22, the lower stretch of columns 401 to 740: below 1e-18 at columns 657 to 723.
    ('fe_i', 22, 401, 740, 'below', 1e-18, 657, 723),
    # Fe I level 22, the second cluster of resonances in columns 741 to 900: above 1e-17 at columns 788 to 803.
    ('fe_i', 22, 741, 900, 'above', 1e-17, 788, 803),
]

# The smallest or largest running median over a column range, to the stated significant digits, and a
# column where it stands (None: not stated): (ion, level, 'min' or 'max', first, last, value, digits,
# column); last None for the end of the row.
RUNNING_MEDIAN_EXTREMES = [
    # Fe I level 22: the top of the broad hump, 4.41e-17 at column 342.
    ('fe_i', 22, 'max', 285, 400, 4.41e-17, 3, 342),
    # Fe I level 22: the lowest of the smooth background of columns 901 to 1378, 2.43e-18 at column 923.
    ('fe_i', 22, 'min', 901, 1378, 2.43e-18, 3, 923),
    # Fe I level 22: from column 1149 to the end between 4.03e-18 and 5.14e-18.
    ('fe_i', 22, 'min', 1149, None, 4.03e-18, 3, None),
    ('fe_i', 22, 'max', 1149, None, 5.14e-18, 3, None),
]

# Values between two thresholds (both included) over a column range: (ion, level, low, high, count, first,
# last), None for an open end.
VALUES_BETWEEN = [
    # Fe I level 11: 1067 of the 1543 values between 1e-18 and 1e-17.
    ('fe_i', 11, 1e-18, 1e-17, 1067, None, None),
    # Fe I level 21: 160 of the 171 values from column 1200 to the end between 9e-18 and 1.2e-17.
    ('fe_i', 21, 9e-18, 1.2e-17, 160, 1200, None),
]

# Shares of a row's values, or of its stored differences of neighbouring frequencies, that lie between two
# bounds (both included): (ion, levels, 'values' or 'differences', low, high, share, decimals) for each
# level; decimals None: the share is more than the stated one.
SHARES_BETWEEN = [
    # Fe I level 100: nine values in ten between 1.465e-18 and 1.93e-17.
    ('fe_i', (100,), 'values', 1.465e-18, 1.93e-17, 0.9, 1),
    # Fe I, the five septets of the uniform mesh: the stored differences are 3.29e12 s-1 at most steps.
    ('fe_i', FE_I_SEPTETS_AND_EVEN_QUINTETS[:5], 'differences', 3.29e12, 3.29e12, 0.5, None),
]

# Summaries of Fe I level 25 by blocks of 100 columns: (first, last, first frequency, last frequency,
# smallest, median, largest); frequencies exact, the three cross sections to three digits.
FE_I_LEVEL_25_BLOCKS = [
    (0, 99, 1.51232e15, 1.67846e15, 9.05e-20, 6.46e-19, 1.71e-16),
    (100, 199, 1.68010e15, 1.84755e15, 1.11e-18, 3.39e-18, 1.13e-16),
    (200, 299, 1.84920e15, 2.01467e15, 2.00e-18, 1.06e-17, 1.09e-16),
    (300, 399, 2.01632e15, 2.18179e15, 2.66e-18, 1.03e-17, 5.31e-17),
    (400, 499, 2.18344e15, 2.34826e15, 7.44e-18, 2.75e-17, 6.24e-17),
    (500, 599, 2.34990e15, 2.51669e15, 4.16e-18, 5.25e-18, 2.25e-17),
    (600, 699, 2.51834e15, 2.68447e15, 1.57e-18, 2.97e-18, 1.96e-17),
    (700, 799, 2.68612e15, 2.85291e15, 9.31e-19, 2.11e-18, 2.55e-17),
    (800, 899, 2.85521e15, 3.03023e15, 1.13e-18, 3.25e-18, 6.09e-16),
    (900, 999, 3.03187e15, 3.20130e15, 1.76e-18, 3.75e-18, 1.52e-16),
    (1000, 1099, 3.20294e15, 3.37401e15, 1.88e-18, 3.10e-18, 5.00e-16),
    (1100, 1199, 3.37565e15, 3.54574e15, 2.72e-18, 3.83e-18, 8.15e-17),
    (1200, 1299, 3.54738e15, 3.71483e15, 3.68e-18, 4.17e-18, 8.73e-17),
    (1300, 1385, 3.71648e15, 3.86550e15, 3.81e-18, 4.26e-18, 6.67e-17),
]

# ---------------------------------------------------------------------------------------------------
# Floors and bounds over a column range: (ion, level, first, last, low, high, exact).
# exact: the smallest value of the range is low and the largest high (None: not stated);
# otherwise every value lies in [low, high] (None: unbounded on that side).
FLOORS = [
    # Fe I level 25: from column 65 to the end none below 8.84803e-19 (column 73).
    ('fe_i', 25, 65, None, 8.84803e-19, None, True),
    # Fe I level 25: columns 0 to 64 between 9.05293e-20 and 1.94006e-18, apart from the peak at column 41.
    ('fe_i', 25, 0, 40, 9.05293e-20, 1.94006e-18, False),
    ('fe_i', 25, 42, 64, 9.05293e-20, 1.94006e-18, False),
    # Fe I level 25: from column 1200 to the end between 3.68116e-18 and 8.72788e-17.
    ('fe_i', 25, 1200, None, 3.68116e-18, 8.72788e-17, True),
    # Fe I level 21: from column 300 to the end none below 4.53933e-18 (column 371).
    ('fe_i', 21, 300, None, 4.53933e-18, None, True),
    # Fe I level 21: from column 1200 to the end between 9.25137e-18 and 3.88507e-17.
    ('fe_i', 21, 1200, None, 9.25137e-18, 3.88507e-17, True),
    # Fe I level 19: from column 500 on none below 5.94332e-18 (column 512).
    ('fe_i', 19, 500, None, 5.94332e-18, None, True),
    # Fe I level 19: the last 48 columns between 9.10594e-18 and 1.42564e-17.
    ('fe_i', 19, 1300, None, 9.10594e-18, 1.42564e-17, True),
    # Fe I level 17: from column 634 on none below 5e-18, the lowest 5.16179e-18.
    ('fe_i', 17, 634, None, 5.16179e-18, None, True),
    # Fe I level 17: the last 200 columns between 7.83792e-18 and 1.03497e-16.
    ('fe_i', 17, 1380, None, 7.83792e-18, 1.03497e-16, True),
    # Fe I level 24: the last 230 columns none below 3.94704e-18; the last five within 5.09456e-18 to 5.29632e-18.
    ('fe_i', 24, 1400, None, 3.94704e-18, None, True),
    ('fe_i', 24, 1625, None, 5.09456e-18, 5.29632e-18, True),
    # Fe I level 22: the last 29 columns between 4.37676e-18 and 4.89076e-18.
    ('fe_i', 22, 1350, None, 4.37676e-18, 4.89076e-18, True),
    # Fe I level 34: after its rise to 1.37093e-17 at column 4 it falls slowly, with small bumps, to 1.05137e-17
    # at column 49.
    ('fe_i', 34, 4, 49, 1.05137e-17, 1.37093e-17, True),
    # Fe I level 8: from column 600 on none below 5.49736e-18 (column 721).
    ('fe_i', 8, 600, None, 5.49736e-18, None, True),
    # Fe I level 16: from column 345 on none below 1e-18; from column 519 on none below 4.51008e-18.
    ('fe_i', 16, 345, None, 1e-18, None, False),
    ('fe_i', 16, 519, None, 4.51008e-18, None, True),
    # Fe I level 11: the last five columns hold 6.12938e-18 to 7.048e-18.
    ('fe_i', 11, 1538, None, 6.12938e-18, 7.048e-18, True),
    # Fe I level 41: from column 126 to 332 every value at least 2.009e-17.
    ('fe_i', 41, 126, 332, 2.009e-17, None, False),
    # Fe I level 126: the first 19 columns between 1.218e-20 and 5.267e-18.
    ('fe_i', 126, 0, 18, 1.218e-20, 5.267e-18, True),
    # Fe I level 48: the first 19 values between 8.981e-26 and 2.103e-23.
    ('fe_i', 48, 0, 18, 8.981e-26, 2.103e-23, True),
    # N I ground level: its cross sections stay between 5.28e-18 and 4.78e-17.
    ('n_i', 0, None, None, 5.28e-18, 4.78e-17, True),
]

# Bounds over a frequency range (inclusive): (ion, level, low frequency, high frequency, low, high, exact);
# a tuple of levels for the values of all of them together.
FLOORS_BY_FREQUENCY = [
    # Fe I level 133: every value from 1.09159e15 to 1.31858e15 s-1 between 1.287e-19 and 4.949e-19.
    ('fe_i', 133, 1.09159e15, 1.31858e15, 1.287e-19, 4.949e-19, True),
    # Fe I, the 4d septets e7S, e7P, f7D and e7F: from 1.5e15 to 2.0e15 s-1 between 1.898e-18 and 3.506e-18.
    ('fe_i', (102, 90, 92, 94), 1.5e15, 2.0e15, 1.898e-18, 3.506e-18, True),
]

# ---------------------------------------------------------------------------------------------------
# Equal neighbouring values: (ion, level, row, number of neighbouring pairs with equal values).
EQUAL_NEIGHBOUR_PAIRS = (
    # Fe I, the first block: no two neighbouring cross sections of a level are equal.
    [('fe_i', k, 1, 0) for k in FE_I_FIRST_BLOCK]
    + [
        # Fe I, second block: the two levels without equal neighbours.
        ('fe_i', 87, 1, 0),
        ('fe_i', 112, 1, 0),
        # Fe I, second block: stated counts.
        ('fe_i', 53, 1, 1), ('fe_i', 67, 1, 1), ('fe_i', 88, 1, 1), ('fe_i', 101, 1, 28),
        ('fe_i', 104, 1, 1), ('fe_i', 133, 1, 1), ('fe_i', 38, 1, 1), ('fe_i', 69, 1, 11),
        ('fe_i', 102, 1, 6), ('fe_i', 90, 1, 8), ('fe_i', 92, 1, 2), ('fe_i', 139, 1, 6), ('fe_i', 94, 1, 6),
        # Fe I levels 40 and 44: the equal neighbours listed with their columns.
        ('fe_i', 40, 1, 3), ('fe_i', 44, 1, 1),
        # Fe I level 61: the equal neighbours listed with their columns.
        ('fe_i', 61, 1, 8),
        # O I photoionization: repeated frequencies, two per flat step and one more per doubled closing pair.
    ]
    + [('o_i', k, 0, 0) for k in range(24)]
    + [('o_i', k, 0, 2) for k in range(24, 43, 2)]
    + [('o_i', 44, 0, 3), ('o_i', 47, 0, 3), ('o_i', 49, 0, 3), ('o_i', 25, 0, 14)]
    + [('o_i', k, 0, 15) for k in (27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 46, 48, 50)]
    + [
        # C II photoionization, row 0: equal neighbours at the doubled point and at both ends of every gap.
        ('c_ii', 30, 0, 10),
    ]
    + [('c_ii', k, 0, 11) for k in (32, 39, 40, 41, 45, 51, 53, 58, 61, 64)]
    + [('c_ii', k, 0, 9) for k in (49, 50, 54, 55, 56, 57, 62, 63, 66)]
)

# Ranges of the number of equal-neighbour pairs over groups of levels: (ion, levels, least, most).
EQUAL_NEIGHBOUR_PAIR_RANGES = [
    # Fe I, the second block: equal neighbours in 76 of the 78 levels (all but 87 and 112).
    ('fe_i', tuple(k for k in FE_I_SECOND_BLOCK if k not in (87, 112)), 1, None),
    # Fe I, septets and even quintets of the second block: from once to 28 times, but for level 87.
    ('fe_i', tuple(k for k in FE_I_SEPTETS_AND_EVEN_QUINTETS if k != 87), 1, 28),
    # Fe I, even triplets and odd S, P, D triplets: from once to eleven times, but for level 112.
    ('fe_i', tuple(k for k in FE_I_TRIPLETS_S_P_D if k != 112), 1, 11),
    # Fe I, odd F to I triplets and the odd singlets: 1 to 11 times per level.
    ('fe_i', FE_I_TRIPLETS_F_TO_I_AND_SINGLETS, 1, 11),
]

# Runs of equal neighbouring cross sections: (ion, level, first column, last column, value).
EQUAL_RUNS = [
    # Fe I level 110: the longest run, ten columns of 1.805e-18.
    ('fe_i', 110, 877, 886, 1.805e-18),
    # Fe I level 134: four columns of 1.256e-17.
    ('fe_i', 134, 538, 541, 1.256e-17),
    # Fe I level 69: two runs of four columns.
    ('fe_i', 69, 277, 280, 1.049e-17),
    ('fe_i', 69, 283, 286, 1.043e-17),
    # Fe I level 49: four equal values.
    ('fe_i', 49, 259, 262, 1.162e-17),
    # Fe I level 90: the runs of equal neighbours.
    ('fe_i', 90, 439, 440, 2.051e-18),
    ('fe_i', 90, 456, 460, 1.928e-18),
    ('fe_i', 90, 468, 469, 1.902e-18),
    ('fe_i', 90, 475, 477, 1.909e-18),
    # Fe I level 40: three pairs.
    ('fe_i', 40, 366, 367, 1.406e-17),
    ('fe_i', 40, 437, 438, 1.041e-17),
    ('fe_i', 40, 702, 703, 5.139e-18),
    # Fe I level 44: one pair.
    ('fe_i', 44, 88, 89, 4.222e-18),
    # Fe I level 61: the runs of equal neighbours.
    ('fe_i', 61, 173, 174, 1.518e-18),
    ('fe_i', 61, 231, 234, 1.293e-17),
    ('fe_i', 61, 235, 236, 1.291e-17),
    ('fe_i', 61, 238, 240, 1.289e-17),
    ('fe_i', 61, 554, 555, 1.021e-17),
]

# Longest run of equal neighbouring cross sections over groups of levels: (ion, levels, longest run).
LONGEST_EQUAL_RUNS = [
    # Fe I, septets and even quintets of the second block: the longest run is ten columns (level 110).
    ('fe_i', FE_I_SEPTETS_AND_EVEN_QUINTETS, 10),
    # Fe I, odd quintets: at most four in a row.
    ('fe_i', FE_I_ODD_QUINTETS, 4),
    # Fe I, even triplets and odd S, P, D triplets: the longest runs are four columns.
    ('fe_i', FE_I_TRIPLETS_S_P_D, 4),
    # Fe I, the fourteen entries from the x5Fo term to the e3G term: at most four in a row.
    ('fe_i', (41, 71, 100, 121, 45, 68, 126, 46, 74, 48, 104, 133, 143, 134), 4),
]

# Distinct values of a row: (ion, level, number of distinct cross sections).
DISTINCT_VALUES = [
    # Fe I level 25: 1385 distinct values (2.97848e-18 stands twice).
    ('fe_i', 25, 1385),
    # Fe I level 8: 1506 distinct values (4.96066e-18 stands twice).
    ('fe_i', 8, 1506),
    # Fe I level 61: 805 distinct values in 882 columns.
    ('fe_i', 61, 805),
]

# ---------------------------------------------------------------------------------------------------
# Points on the six-digit rounding of a uniform progression nu_k = nu_0 + k * step:
# (ion, level, step, top, points on the rounding). Every other point differs from that rounding by
# exactly one unit of its sixth significant digit, and N = floor((top - nu_0) / step) + 1.
MESH_STEP = 3.289797e12  # s-1, one thousandth of 3.289797e15 s-1
MESH_TOP = 3.32772e15  # s-1
MESH_POINTS = [
    # Fe I, the five even septets of the uniform mesh.
    ('fe_i', 102, MESH_STEP, MESH_TOP, 842),
    ('fe_i', 90, MESH_STEP, MESH_TOP, 850),
    ('fe_i', 92, MESH_STEP, MESH_TOP, 817),
    ('fe_i', 139, MESH_STEP, MESH_TOP, 857),
    ('fe_i', 94, MESH_STEP, MESH_TOP, 843),
]

# A lattice written out in full: every frequency is the six-digit rounding of start + m_j * unit, the
# m_j summed from the stated steps: (ion, level, start, unit, last m).
LATTICES = [
    # Fe I level 24: 1.1037814e15 s-1 plus m times 3.2897763e11 s-1, m from 0 to 8396.
    ('fe_i', 24, 1.1037814e15, 3.2897763e11, 8396),
]

# ---------------------------------------------------------------------------------------------------
# Step counts: differences between neighbouring frequencies counted in whole grid units (FE_I_UNIT),
# each within FE_I_UNIT_TOLERANCE of a whole number: (ion, levels, units, count).
# A count over several levels is their sum.
STEP_COUNTS = [
    # Fe I, the whole first block: 58,165 of the 62,679 differences are 5 units, 3,821 are 7 units.
    ('fe_i', FE_I_FIRST_BLOCK, 5, 58165),
    ('fe_i', FE_I_FIRST_BLOCK, 7, 3821),
    # Fe I, the seven singlets: 8,866 of 9,612 differences are 5 units, four are 11 units, none 10.
    ('fe_i', FE_I_SINGLETS, 5, 8866),
    ('fe_i', FE_I_SINGLETS, 11, 4),
    ('fe_i', FE_I_SINGLETS, 10, 0),
]
_STEP_TABLE = {
    # level: {units: count}, every step of the row.
    25: {5: 1277, 6: 4, 7: 96, 8: 2, 9: 5, 11: 1},
    21: {5: 1264, 6: 4, 7: 96, 8: 1, 9: 5},
    22: {5: 1273, 6: 2, 7: 97, 8: 1, 9: 4, 11: 1},
    19: {5: 1245, 6: 4, 7: 92, 8: 1, 9: 5},
    17: {5: 1462, 6: 18, 7: 92, 8: 2, 9: 4, 10: 1},
    24: {5: 1503, 6: 15, 7: 103, 8: 4, 9: 3, 11: 1},
    2: {5: 1258, 6: 2, 7: 73, 8: 0, 9: 4},
    7: {5: 1385, 6: 12, 7: 82, 8: 2, 9: 5},
    28: {5: 1500, 6: 44, 7: 113, 8: 7, 9: 11, 10: 1, 14: 1, 30: 1},
    35: {5: 1620, 6: 16, 7: 115, 8: 3, 9: 8},
    75: {5: 1844, 6: 24, 7: 145, 8: 5, 9: 11, 12: 1},
    37: {5: 1623, 6: 9, 7: 117, 8: 2, 9: 4, 11: 1},
    27: {5: 1547, 6: 13, 7: 108, 8: 2, 9: 4, 11: 1},
    8: {5: 1407, 6: 8, 7: 83, 8: 4, 9: 4},
    11: {5: 1443, 6: 5, 7: 88, 8: 2, 9: 4},
    34: {5: 1560, 6: 9, 7: 111, 8: 3, 9: 8, 11: 1},
    5: {5: 1371, 6: 2, 7: 84, 8: 1, 9: 4},
    16: {5: 1479, 6: 5, 7: 91, 8: 2, 9: 4},
    18: {5: 1526, 6: 2, 7: 96, 8: 1, 9: 4},
    33: {5: 1636, 6: 3, 7: 117, 8: 2, 9: 4, 11: 1},
    3: {5: 1416, 6: 17, 7: 45, 8: 0, 9: 1, 10: 1},
    36: {5: 1668, 6: 3, 7: 118, 8: 2, 9: 5, 11: 1},
    23: {5: 1556, 6: 1, 7: 102, 8: 2, 9: 6},
    6: {5: 1389, 6: 14, 7: 84, 8: 4, 9: 4, 11: 1},
    10: {5: 1427, 6: 21, 7: 86, 8: 2, 9: 5, 11: 1, 13: 1, 23: 1},
    12: {5: 1479, 6: 1, 7: 92, 8: 1, 9: 4},
}
STEP_COUNTS += [('fe_i', (k,), units, count) for k, table in _STEP_TABLE.items() for units, count in table.items()]
STEP_COUNTS += [
    # Fe I, the G, H and P triplets: z3Go, z3Po and e3P have one step of 11 units each.
    ('fe_i', FE_I_G_H_AND_P_TRIPLETS, 11, 3),
    # Fe I level 1: 23 steps of 6 units, the most of the quintets and septets.
    ('fe_i', (1,), 6, 23),
]

# The sizes of the steps of a group, in whole units of a grid unit: every difference of neighbouring
# frequencies lies within the tolerance (in units; None: not stated) of a whole number of units, and that
# number is one of the sizes: (ion, levels, unit, tolerance, sizes, exact); exact: every size occurs.
STEP_SIZES = [
    # Fe I, the first block: never fewer than 5 units, the others 6 to 30 units, each difference within 0.03
    # of a whole number of units.
    ('fe_i', FE_I_FIRST_BLOCK, FE_I_UNIT, FE_I_UNIT_TOLERANCE, tuple(range(5, 31)), False),
    # Fe I, the seven singlets: never fewer than 5 and never more than 11 units.
    ('fe_i', FE_I_SINGLETS, FE_I_UNIT, FE_I_UNIT_TOLERANCE, tuple(range(5, 12)), False),
    # Fe I, the D and F triplets: never fewer than 5, the others 6 to 14 units, and one pair 30.
    ('fe_i', FE_I_D_AND_F_TRIPLETS, FE_I_UNIT, FE_I_UNIT_TOLERANCE, tuple(range(5, 15)) + (30,), False),
    # Fe I, the G, H and P triplets: 5, 6, 7, 8 and 9 units, and 11 or 12 units in z3Go, z3Po and e3P.
    ('fe_i', FE_I_G_H_AND_P_TRIPLETS, FE_I_UNIT, FE_I_UNIT_TOLERANCE, (5, 6, 7, 8, 9, 11, 12), False),
    # Fe I, the twenty triplets: 5 units or 6, 7, 8 to 12, 14 or 30 units, no step shorter than five.
    ('fe_i', FE_I_FIRST_BLOCK_TRIPLETS, FE_I_UNIT, None, (5, 6, 7, 8, 9, 10, 11, 12, 14, 30), True),
    # Fe I, the fourteen last levels of the first set: 5 units, wider steps of 6 to 11 units and three larger
    # ones of 13, 23 and 25 units.
    ('fe_i', FE_I_Z3PO_QUINTETS_AND_SEPTETS, FE_I_UNIT, None, (5, 6, 7, 8, 9, 10, 11, 13, 23, 25), True),
    # Fe I level 17: each of the 1579 differences within 2.5e-6 Ry of a whole multiple of 0.0001 Ry.
    ('fe_i', (17,), 1e-4 * RYDBERG_FREQUENCY, 0.025, (5, 6, 7, 8, 9, 10), False),
]

# Number of steps longer than 5 units: (ion, level, count).
WIDER_STEP_COUNTS = [
    # Fe I, the fourteen last levels of the first set: the steps above 0.0005 Ry.
    ('fe_i', 31, 126), ('fe_i', 0, 54), ('fe_i', 29, 129), ('fe_i', 15, 103), ('fe_i', 1, 60),
    ('fe_i', 30, 121), ('fe_i', 18, 103), ('fe_i', 33, 127), ('fe_i', 3, 64), ('fe_i', 36, 129),
    ('fe_i', 23, 111), ('fe_i', 6, 107), ('fe_i', 10, 117), ('fe_i', 12, 98),
]

# Ranges of per-level step counts over a group: (ion, levels, units, least, most).
STEP_COUNT_RANGES = [
    # Fe I, the ten triplets of G, H and P terms of the first block.
    ('fe_i', (8, 11, 34, 5, 16, 4, 9, 13, 144, 31), 7, 83, 139),
    ('fe_i', (8, 11, 34, 5, 16, 4, 9, 13, 144, 31), 6, 2, 17),
    ('fe_i', (8, 11, 34, 5, 16, 4, 9, 13, 144, 31), 8, 1, 4),
    ('fe_i', (8, 11, 34, 5, 16, 4, 9, 13, 144, 31), 9, 4, 10),
    # Fe I, the quintets and septets of the first block.
    ('fe_i', (0, 29, 15, 1, 30, 18, 33, 3, 36, 23, 6, 10, 12), 7, 29, 119),
    ('fe_i', (0, 29, 15, 1, 30, 18, 33, 3, 36, 23, 6, 10, 12), 9, 1, 6),
    # Fe I, the fourteen last levels of the first set: only three steps are larger than 11 units, 25 units in
    # a5D (level 0) and 13 and 23 units in z7Fo (level 10); the others have none of these sizes.
    ('fe_i', tuple(k for k in FE_I_Z3PO_QUINTETS_AND_SEPTETS if k != 10), 13, 0, 0),
    ('fe_i', tuple(k for k in FE_I_Z3PO_QUINTETS_AND_SEPTETS if k != 10), 23, 0, 0),
    ('fe_i', tuple(k for k in FE_I_Z3PO_QUINTETS_AND_SEPTETS if k != 0), 25, 0, 0),
    # Fe I, the D and F triplets: one pair 30 units apart, in c3F (level 28).
    ('fe_i', tuple(k for k in FE_I_D_AND_F_TRIPLETS if k != 28), 30, 0, 0),
    # Fe I, the G, H and P triplets: one step of 12 units, in e3P (level 144).
    ('fe_i', tuple(k for k in FE_I_G_H_AND_P_TRIPLETS if k != 144), 12, 0, 0),
]

# Places of steps of a given size: (ion, level, units, columns after which a step of that size stands).
# The list is every step of that size in the row.
def _after(*columns):
    return tuple(columns)


STEP_POSITIONS = [
    # Fe I level 25.
    ('fe_i', 25, 6, _after(111, 132, 1050, 1166)),
    ('fe_i', 25, 7, _after(25, 70, 80, 89, 93, 116, 139, 170, 194, 259, 268, 274, 287, 303, 354, 375, 391, 401,
                           460, 466, 509, 513, 515, 554, 563, 598, 601, 640, 672, 679, 693, 738, 758, 790, 792,
                           799, 801, 811, 812, 816, 820, 830, 836, 855, 859, 862, 867, 871, 884, 889, 890, 901,
                           913, 939, 946, 963, 971, 990, 993, 1000, 1002, 1006, 1008, 1012, 1027, 1042, 1056,
                           1068, 1074, 1095, 1097, 1120, 1125, 1159, 1174, 1179, 1181, 1185, 1189, 1196, 1245,
                           1259, 1260, 1268, 1273, 1292, 1295, 1316, 1334, 1341, 1347, 1359, 1363, 1368, 1377,
                           1382)),
    ('fe_i', 25, 8, _after(810, 1109)),
    ('fe_i', 25, 9, _after(166, 798, 887, 983, 1373)),
    ('fe_i', 25, 11, _after(1344)),
    # Fe I level 21.
    ('fe_i', 21, 6, _after(954, 977, 1050, 1321)),
    ('fe_i', 21, 7, _after(25, 70, 80, 89, 93, 116, 139, 166, 167, 171, 195, 259, 269, 274, 287, 303, 355, 376,
                           392, 401, 460, 466, 510, 513, 516, 554, 564, 599, 601, 641, 673, 679, 693, 738, 758,
                           791, 793, 799, 802, 810, 817, 821, 830, 837, 856, 860, 863, 868, 872, 885, 889, 890,
                           902, 913, 939, 947, 963, 971, 990, 993, 1000, 1002, 1006, 1008, 1012, 1028, 1042,
                           1057, 1069, 1074, 1095, 1097, 1120, 1125, 1159, 1174, 1179, 1181, 1186, 1190, 1196,
                           1245, 1259, 1260, 1269, 1274, 1292, 1295, 1316, 1334, 1341, 1345, 1347, 1359, 1364,
                           1368)),
    ('fe_i', 21, 8, _after(1109)),
    ('fe_i', 21, 9, _after(798, 812, 887, 984, 1344)),
    # Fe I level 22.
    ('fe_i', 22, 6, _after(143, 807)),
    ('fe_i', 22, 7, _after(25, 70, 80, 89, 93, 116, 139, 166, 167, 170, 194, 259, 268, 274, 287, 303, 355, 375,
                           392, 401, 460, 466, 509, 513, 515, 554, 563, 599, 601, 641, 672, 679, 693, 738, 758,
                           790, 793, 799, 802, 810, 817, 821, 830, 836, 855, 860, 863, 867, 871, 885, 889, 890,
                           901, 913, 939, 946, 963, 971, 990, 993, 1000, 1002, 1006, 1008, 1012, 1028, 1042,
                           1057, 1069, 1075, 1095, 1098, 1120, 1125, 1159, 1174, 1179, 1181, 1186, 1190, 1196,
                           1245, 1259, 1260, 1269, 1274, 1292, 1296, 1316, 1335, 1341, 1348, 1359, 1364, 1368,
                           1373, 1374)),
    ('fe_i', 22, 8, _after(1109)),
    ('fe_i', 22, 9, _after(798, 812, 887, 984)),
    ('fe_i', 22, 11, _after(1345)),
    # Fe I level 19.
    ('fe_i', 19, 6, _after(842, 848, 850, 1318)),
    ('fe_i', 19, 7, _after(25, 70, 80, 89, 93, 116, 139, 166, 167, 171, 195, 259, 269, 274, 287, 303, 355, 376,
                           392, 401, 460, 466, 510, 513, 516, 554, 564, 599, 601, 641, 673, 679, 693, 738, 758,
                           791, 793, 799, 802, 810, 817, 821, 830, 837, 855, 859, 862, 867, 871, 884, 889, 890,
                           901, 913, 939, 946, 963, 971, 990, 993, 1000, 1002, 1006, 1008, 1012, 1027, 1042,
                           1057, 1069, 1074, 1095, 1097, 1120, 1125, 1159, 1174, 1179, 1181, 1186, 1190, 1196,
                           1245, 1259, 1260, 1269, 1274, 1292, 1295, 1316, 1334, 1341, 1345)),
    ('fe_i', 19, 8, _after(1109)),
    ('fe_i', 19, 9, _after(798, 812, 887, 983, 1344)),
    # Fe I level 17.
    ('fe_i', 17, 6, _after(436, 754, 834, 933, 980, 1006, 1055, 1127, 1181, 1184, 1221, 1402, 1417, 1481, 1508,
                           1509, 1552, 1578)),
    ('fe_i', 17, 7, _after(112, 202, 255, 281, 325, 335, 344, 348, 371, 394, 421, 422, 426, 450, 514, 524, 529,
                           542, 558, 610, 631, 647, 656, 715, 721, 764, 768, 770, 809, 818, 853, 856, 895, 927,
                           934, 948, 992, 1012, 1045, 1047, 1053, 1056, 1064, 1071, 1075, 1090, 1109, 1114,
                           1117, 1121, 1125, 1138, 1143, 1144, 1155, 1167, 1191, 1199, 1216, 1223, 1243, 1245,
                           1252, 1255, 1258, 1260, 1264, 1271, 1279, 1294, 1309, 1321, 1326, 1347, 1349, 1372,
                           1377, 1411, 1426, 1431, 1433, 1437, 1441, 1448, 1496, 1510, 1511, 1520, 1525, 1543,
                           1546, 1567)),
    ('fe_i', 17, 8, _after(1084, 1361)),
    ('fe_i', 17, 9, _after(1052, 1066, 1141, 1236)),
    ('fe_i', 17, 10, _after(1183)),
    # Fe I level 24.
    ('fe_i', 24, 6, _after(53, 56, 70, 109, 435, 792, 832, 979, 1047, 1179, 1271, 1481, 1510, 1532, 1597)),
    ('fe_i', 24, 7, _after(67, 111, 201, 253, 279, 324, 334, 343, 347, 370, 393, 420, 421, 425, 448, 513, 522,
                           528, 541, 557, 609, 629, 646, 655, 714, 720, 763, 767, 769, 807, 817, 852, 854, 894,
                           925, 932, 946, 991, 1011, 1043, 1045, 1050, 1051, 1052, 1062, 1069, 1073, 1089,
                           1108, 1112, 1115, 1120, 1124, 1137, 1141, 1142, 1154, 1165, 1182, 1191, 1198, 1215,
                           1223, 1242, 1245, 1252, 1254, 1258, 1260, 1264, 1279, 1294, 1308, 1320, 1326, 1347,
                           1349, 1372, 1377, 1411, 1426, 1431, 1433, 1437, 1441, 1448, 1497, 1511, 1512, 1520,
                           1525, 1543, 1547, 1567, 1586, 1592, 1599, 1610, 1615, 1619, 1624, 1625, 1628)),
    ('fe_i', 24, 8, _after(753, 1054, 1083, 1361)),
    ('fe_i', 24, 9, _after(1064, 1139, 1235)),
    ('fe_i', 24, 11, _after(1596)),
    # Fe I, the F triplets: steps of 8 and 9 units, given by the column they reach (one after the step).
    ('fe_i', 2, 9, _after(1053, 1067, 1142, 1239)),
    ('fe_i', 7, 8, _after(1084, 1362)),
    ('fe_i', 7, 9, _after(1052, 1066, 1141, 1143, 1237)),
    ('fe_i', 28, 8, _after(1050, 1076, 1117, 1257, 1346, 1490, 1644)),
    ('fe_i', 28, 9, _after(420, 1019, 1046, 1132, 1227, 1256, 1563, 1564, 1576, 1577, 1605)),
    ('fe_i', 28, 10, _after(1055)),
    ('fe_i', 28, 14, _after(1006)),
    ('fe_i', 28, 30, _after(1237)),
    ('fe_i', 35, 8, _after(1055, 1362, 1664)),
    ('fe_i', 35, 9, _after(421, 1051, 1065, 1124, 1140, 1142, 1236, 1596)),
    ('fe_i', 75, 8, _after(1053, 1081, 1359, 1661, 1949)),
    ('fe_i', 75, 9, _after(420, 1049, 1063, 1138, 1234, 1593, 1776, 1836, 1886, 2003, 2020)),
    ('fe_i', 75, 12, _after(387)),
    # Fe I, the longest steps of the quintets and septets of the first block.
    ('fe_i', 0, 25, _after(21)),
    ('fe_i', 6, 11, _after(10)),
    ('fe_i', 10, 13, _after(10)),
    ('fe_i', 10, 11, _after(70)),
    ('fe_i', 10, 23, _after(607)),
    # Fe I, the 11-unit steps of z3Go and z3Po and the 12-unit and 11-unit steps of e3P.
    ('fe_i', 34, 11, _after(1598)),
    ('fe_i', 31, 11, _after(1598)),
    ('fe_i', 144, 12, _after(369)),
    ('fe_i', 144, 11, _after(420)),
    # Fe I, the 11-unit steps of the singlets a1D, b1D and b1G.
    ('fe_i', 20, 11, _after(1344)),
    ('fe_i', 32, 11, _after(1344)),
    # Fe I levels 37 and 27: their single 11-unit steps.
    ('fe_i', 37, 11, _after(1599)),
    ('fe_i', 27, 11, _after(1598)),
]

# Steps longer than 5 units (units 'wider') or of a given size within a range of steps: (ion, level,
# units, first step, last step, count); step j runs from column j to column j + 1, and a step "between
# columns a and b" is one with a <= j <= b. None for an open end.
STEPS_IN_RANGE = [
    # Fe I level 25: 36 of the long steps start below column 790, 72 at or above it.
    ('fe_i', 25, 'wider', 0, 789, 36),
    ('fe_i', 25, 'wider', 790, None, 72),
    # Fe I level 19: 67 of the 102 irregular steps come after column 790.
    ('fe_i', 19, 'wider', 791, None, 67),
    # Fe I level 17: 41 of the 117 longer steps lie between columns 1045 and 1271.
    ('fe_i', 17, 'wider', 1045, 1271, 41),
    # Fe I level 27: the first wider step follows column 30; 88 of the 128 start at column 1000 or later.
    ('fe_i', 27, 'wider', 0, 29, 0),
    ('fe_i', 27, 'wider', 30, 30, 1),
    ('fe_i', 27, 'wider', 1000, None, 88),
    ('fe_i', 27, 'wider', None, None, 128),
    # Fe I level 5: columns 0 to 112 spaced at 5 units; the 91 wider steps between columns 112 and 1452;
    # the last ten steps again 5 units.
    ('fe_i', 5, 'wider', 0, 111, 0),
    ('fe_i', 5, 'wider', 112, 1452, 91),
    ('fe_i', 5, 'wider', 1452, None, 0),
    # Fe I level 16: the 102 wider steps all between columns 112 and 1572.
    ('fe_i', 16, 'wider', 112, 1572, 102),
    ('fe_i', 16, 'wider', None, None, 102),
    # Fe I level 8: the first 112 differences and the last 7 are 5 units; the larger ones lie between
    # columns 112 and 1499.
    ('fe_i', 8, 'wider', 0, 111, 0),
    ('fe_i', 8, 'wider', 1499, None, 0),
    ('fe_i', 8, 'wider', 112, 1499, 99),
    # Fe I level 11: the 7-unit steps from the one between columns 112 and 113 to the one between 1528
    # and 1529; the first 6-unit step between columns 0 and 1; the 9- and 8-unit steps between columns
    # 1053 and 1365.
    ('fe_i', 11, 7, 0, 111, 0),
    ('fe_i', 11, 7, 112, 112, 1),
    ('fe_i', 11, 7, 1528, 1528, 1),
    ('fe_i', 11, 7, 1529, None, 0),
    ('fe_i', 11, 6, 0, 0, 1),
    ('fe_i', 11, 9, 1053, 1365, 4),
    ('fe_i', 11, 8, 1053, 1365, 2),
    # Fe I levels 37 and 75: the first 7-unit step between columns 112 and 113, columns 0 to 112 evenly
    # spaced.
    ('fe_i', 37, 'wider', 0, 111, 0),
    ('fe_i', 37, 7, 112, 112, 1),
    ('fe_i', 75, 'wider', 0, 111, 0),
    ('fe_i', 75, 7, 112, 112, 1),
    # Fe I levels 26, 7, 28, 35 and 27: the step from column 112 to column 113 is 7 units, as in the D and F
    # triplets above (level 2's is checked with its placed steps).
    ('fe_i', 26, 7, 112, 112, 1), ('fe_i', 7, 7, 112, 112, 1), ('fe_i', 28, 7, 112, 112, 1),
    ('fe_i', 35, 7, 112, 112, 1), ('fe_i', 27, 7, 112, 112, 1),
    # Fe I levels 26, 2 and 7: their rows begin with a step of 5 units (levels 28 and 35 begin with 6).
    ('fe_i', 26, 5, 0, 0, 1), ('fe_i', 2, 5, 0, 0, 1), ('fe_i', 7, 5, 0, 0, 1),
    # Fe I level 5: 53 of its 91 wider steps after column 1000.
    ('fe_i', 5, 'wider', 1001, None, 53),
    # Fe I level 29: its last step, from column 1735 to column 1736, is 7 units.
    ('fe_i', 29, 7, 1735, None, 1),
]

# Wider steps of a level below and above a frequency, by the frequency where the step starts:
# (ion, level, frequency, count below, count at or above).
WIDER_STEPS_BY_FREQUENCY = [
    # Fe I level 34: the 132 wider steps, 37 below 0.8 Ry and 95 above.
    ('fe_i', 34, 0.8 * RYDBERG_FREQUENCY, 37, 95),
]

# Longest runs of regular (5-unit) steps: (ion, level, length, first step of the run).
LONGEST_REGULAR_RUNS = [
    # Fe I level 19: columns 196 to 259, 63 regular steps.
    ('fe_i', 19, 63, 196),
    # Fe I level 24: 89 regular steps from column 112 to column 201.
    ('fe_i', 24, 89, 112),
]

# Shares of 5-unit (or 7-unit) steps in per cent: (ion, levels, units, least, greatest, decimals,
# pooled) with pooled False for the range of the per-level shares (both ends attained) and True for
# the share over all steps of the group (least == greatest).
STEP_SHARES = [
    # Fe I, the ten D and F triplets of the first block: 5 units between 89 and 94 per cent of every level.
    ('fe_i', (17, 24, 26, 2, 7, 28, 35, 75, 37, 27), 5, 89, 94, 0, False),
    # Fe I, the quintets and septets of the first block: 92 % to 96 % per level, 93.5 % over all.
    ('fe_i', (0, 29, 15, 1, 30, 18, 33, 3, 36, 23, 6, 10, 12), 5, 92, 96, 0, False),
    ('fe_i', (0, 29, 15, 1, 30, 18, 33, 3, 36, 23, 6, 10, 12), 5, 93.5, 93.5, 1, True),
    # Fe I, the twenty triplets from a3D to z3Po: 92.5 % five units, 6.2 % seven.
    ('fe_i', (17, 24, 26, 2, 7, 28, 35, 75, 37, 27, 8, 11, 34, 5, 16, 4, 9, 13, 144, 31), 5, 92.5, 92.5, 1, True),
    ('fe_i', (17, 24, 26, 2, 7, 28, 35, 75, 37, 27, 8, 11, 34, 5, 16, 4, 9, 13, 144, 31), 7, 6.2, 6.2, 1, True),
    # Fe I, the six entries b1G to b3D: 92 to 93 per cent of the steps of each entry.
    ('fe_i', (25, 21, 22, 19, 17, 24), 5, 92, 93, 0, False),
]

# Steps of 10 units or more over a group: (ion, levels, places), each place (level, units, frequency
# before the step, frequency after it); the group has no other step of 10 units or more.
LONG_STEP_PLACES = [
    # Fe I, the thirteen triplets from b3D to a3H: the single wider gaps.
    ('fe_i', (24, 26, 2, 7, 28, 35, 75, 37, 27, 8, 11, 34, 5), (
        (24, 11, 3.80469e15, 3.80831e15),
        (26, 11, 3.73799e15, 3.74161e15),
        (27, 11, 3.72729e15, 3.73091e15),
        (34, 11, 3.6908e15, 3.69442e15),
        (37, 11, 3.58813e15, 3.59175e15),
        (75, 12, 1.04386e15, 1.04781e15),
        (28, 14, 2.66676e15, 2.67137e15),
        (28, 10, 2.7592e15, 2.76249e15),
        (28, 30, 3.08226e15, 3.09213e15),
    )),
    # Fe I, the quintets and septets of the first block.
    ('fe_i', (0, 29, 15, 1, 30, 18, 33, 3, 36, 23, 6, 10, 12), (
        (0, 25, 1.95024e15, 1.95847e15),
        (3, 10, 2.52127e15, 2.52456e15),
        (6, 11, 1.35084e15, 1.35446e15),
        (10, 13, 1.26055e15, 1.26483e15),
        (10, 11, 1.36253e15, 1.36615e15),
        (10, 23, 2.26163e15, 2.26919e15),
        (30, 11, 3.66483e15, 3.66845e15),
        (33, 11, 3.63409e15, 3.6377e15),
        (36, 11, 3.57692e15, 3.58054e15),
    )),
    # Fe I, the seven singlets: the four 11-unit steps of a1D, b1D, b1G and a1I.
    ('fe_i', FE_I_SINGLETS, (
        (20, 11, 3.82528e15, 3.8289e15),
        (32, 11, 3.64397e15, 3.64759e15),
        (25, 11, 3.79082e15, 3.79444e15),
        (22, 11, 3.80597e15, 3.80958e15),
    )),
]

# Leading steps: (ion, levels, number of first steps, units of each of them, exceptions) where the
# exceptions map a step index (0-based) to its units. Every level of the group has these first steps.
LEADING_STEPS = [
    # Fe I singlets: over their first 111 differences 5 units each, except the 26th, 71st, 81st, 90th
    # and 94th (steps 25, 70, 80, 89, 93), which are 7 units.
    ('fe_i', FE_I_SINGLETS, 111, 5, {25: 7, 70: 7, 80: 7, 89: 7, 93: 7}),
    # Fe I triplets of G, H and P terms: steps 0 to 111 are 5 units but for one 6-unit step in three
    # levels; step 112 is 7 units in all ten.
    ('fe_i', (8,), 113, 5, {112: 7}),
    ('fe_i', (11,), 113, 5, {0: 6, 112: 7}),
    ('fe_i', (31,), 113, 5, {30: 6, 112: 7}),
    ('fe_i', (9,), 113, 5, {98: 6, 112: 7}),
    ('fe_i', (34, 5, 16, 4, 13, 144), 113, 5, {112: 7}),
    # Fe I, ten of the fourteen last levels of the first set: the first wider step is a 7-unit step
    # after the 34th point (column 33), 0.0165 Ry above the first frequency. The other four (levels 0,
    # 6 and 10 with their long early steps, and z3Po with its 6-unit step 30) are not among them.
    ('fe_i', (29, 15, 1, 30, 18, 33, 3, 36, 23, 12), 34, 5, {33: 7}),
    # Fe I level 24: the first 53 steps are regular.
    ('fe_i', (24,), 53, 5, {}),
    # Fe I level 17: the first 112 steps are regular.
    ('fe_i', (17,), 112, 5, {}),
]

# Agreement of step patterns: (ion, levels, number of first differences that agree in all of them).
STEP_PATTERN_AGREEMENT = [
    # Fe I: a1D, b1D, a1G, a1H and a1P agree over their first 842 differences, a1D and b1D over 1,087.
    ('fe_i', (20, 32, 14, 21, 19), 842),
    ('fe_i', (20, 32), 1087),
    # Fe I: y5Fo and z5Fo over their first 665 steps, y5Po and z5Po over 665, y5Do and z5Do over 664.
    ('fe_i', (30, 18), 665),
    ('fe_i', (36, 23), 665),
    ('fe_i', (29, 15), 664),
]

# Steps in which two levels differ, over the length of the shorter row: (ion, pair of levels, count).
STEP_PATTERN_DIFFERENCES = [
    # Fe I: K 29 and K 15 differ in 7 steps, K 18 and K 23 in 11, K 33 and K 36 in 10.
    ('fe_i', (29, 15), 7),
    ('fe_i', (18, 23), 11),
    ('fe_i', (33, 36), 10),
]

# Step totals, in one of two modes: (ion, level, unit, tolerance in s-1, total units, mode).
# 'lattice': every frequency lies within the tolerance of the first frequency plus a whole number of
# units, and the last column lies the total above the first;
# 'sum': every difference of neighbours lies within the tolerance of a whole number of units, and
# those whole numbers add up to the total.
STEP_TOTALS = [
    # Fe I level 21: pitch 3.28978e11 s-1, within 1.1e10 s-1, 7069 pitches at column 1370.
    ('fe_i', 21, 3.28978e11, 1.1e10, 7069, 'lattice'),
    # Fe I level 22: each step within 0.03 of a whole number of units of 3.28978e11 s-1; 7111 units in all.
    ('fe_i', 22, 3.28978e11, 0.03 * 3.28978e11, 7111, 'sum'),
    # Fe I level 19: unit 3.28978e11 s-1, within 1e10 s-1, 6946 units at column 1347.
    ('fe_i', 19, 3.28978e11, 1e10, 6946, 'lattice'),
    # Fe I level 10: the span divided into 7971 equal steps, every column within 5.8e9 s-1 of a lattice point.
    ('fe_i', 10, (3.86638e15 - 1.2441e15) / 7971, 5.8e9, 7971, 'lattice'),
    # Fe I level 75: the longest grid of the ten D and F triplets, 10530 units.
    ('fe_i', 75, FE_I_UNIT, FE_I_UNIT_TOLERANCE * FE_I_UNIT, 10530, 'sum'),
    # Fe I, the eight entries on the source mesh: the first frequency plus whole units of 3.28978e11 s-1, each
    # frequency within 1e10 s-1; the totals are the units of their step tables summed.
    ('fe_i', 18, 3.28978e11, 1e10, 8358, 'lattice'),
    ('fe_i', 33, 3.28978e11, 1e10, 9080, 'lattice'),
    ('fe_i', 3, 3.28978e11, 1e10, 7516, 'lattice'),
    ('fe_i', 36, 3.28978e11, 1e10, 9256, 'lattice'),
    ('fe_i', 23, 3.28978e11, 1e10, 8570, 'lattice'),
    ('fe_i', 6, 3.28978e11, 1e10, 7696, 'lattice'),
    ('fe_i', 10, 3.28978e11, 1e10, 7971, 'lattice'),
    ('fe_i', 12, 3.28978e11, 1e10, 8089, 'lattice'),
]

# Lattice fits over groups: summed from a level's first frequency, the whole-unit steps meet every
# stored frequency to within the tolerance (in units): (ion, levels, unit, tolerance in units).
LATTICE_FITS = [
    # Fe I, the first block, with the unit 1e-4 Ry less 2.0e-5 of itself.
    ('fe_i', FE_I_FIRST_BLOCK, FE_I_UNIT, FE_I_UNIT_TOLERANCE),
]

# Drift of whole-unit sums taken with exactly 1e-4 Ry: the sums overshoot the stored frequencies at the
# last point by so many units (to two decimals) and nowhere by more than a bound:
# (ion, levels, least at the last point, greatest at the last point, bound anywhere).
MESH_DRIFT = [
    # Fe I, the ten triplets of G, H and P terms: 0.14 to 0.19 unit at the last point, nowhere above 0.22.
    ('fe_i', (8, 11, 34, 5, 16, 4, 9, 13, 144, 31), 0.14, 0.19, 0.22),
]

# The same drift, level by level: a mesh laid out from the first frequency in the whole-unit steps (of
# FE_I_UNIT) with a unit of exactly 1e-4 Ry, or 1e-3 Ry for the ten-unit steps of the second block, lies off
# the stored frequencies by so much, in units of the scale (1e-4 Ry or 1 s-1), to the stated significant
# digits: (ion, levels, 'anywhere' for the largest distance over the columns or 'last' for the excess at the
# last column, least over the levels, greatest over them, scale, digits); least None: not stated.
EXACT_MESH_DRIFTS = [
    # Fe I, the first block and the quintets and septets: up to about 0.2 unit at the upper end of the
    # longest rows.
    ('fe_i', FE_I_FIRST_BLOCK, 'anywhere', None, 0.2, 1e-4 * RYDBERG_FREQUENCY, 1),
    ('fe_i', FE_I_QUINTETS_AND_SEPTETS, 'anywhere', None, 0.2, 1e-4 * RYDBERG_FREQUENCY, 1),
    # Fe I level 75: over its 10530 units the shortfall amounts to about 0.2 unit.
    ('fe_i', (75,), 'last', 0.2, 0.2, 1e-4 * RYDBERG_FREQUENCY, 1),
    # Fe I level 21: up to 5.4e10 s-1 toward the end of the row; level 19: up to 4.93e10 s-1.
    ('fe_i', (21,), 'anywhere', 5.4e10, 5.4e10, 1.0, 2),
    ('fe_i', (19,), 'anywhere', 4.93e10, 4.93e10, 1.0, 3),
    # Fe I, the second block: the last stored frequency lies 3.5e10 to 4.6e10 s-1 (septets and even quintets)
    # and 3.6e10 to 4.7e10 s-1 (even triplets and odd S, P, D triplets) below the first frequency plus N - 1
    # steps of 1e-3 Ry.
    ('fe_i', FE_I_SEPTETS_AND_EVEN_QUINTETS, 'last', 3.5e10, 4.6e10, 1.0, 2),
    ('fe_i', FE_I_TRIPLETS_S_P_D, 'last', 3.6e10, 4.7e10, 1.0, 2),
]

# How far a row's frequencies are from every evenly spaced sequence: fitted against the column index
# ('columns') or against the whole-unit sums of its steps (FE_I_UNIT, 'units'), the straight line that
# comes closest (the most distant frequency the least far) misses by so many units of each frequency's
# sixth significant digit, more than `above` (None: no lower bound) and at most `at_most` (None: no upper
# bound): (ion, levels, abscissa, above, at_most). Above 0.5, no such sequence written with six significant
# digits gives every stored value.
BEST_LINE_MISFITS = [
    # Fe I, the second block but the odd quintets: no evenly spaced sequence written with six significant
    # digits gives every stored value of a row.
    ('fe_i', FE_I_SEPTETS_AND_EVEN_QUINTETS + FE_I_TRIPLETS_S_P_D + FE_I_TRIPLETS_F_TO_I_AND_SINGLETS, 'columns',
     0.5, None),
    # Fe I, even triplets and odd S, P, D triplets: the best line misses by up to 0.57 of a unit.
    ('fe_i', FE_I_TRIPLETS_S_P_D, 'columns', None, 0.57),
    # Fe I levels 40, 44 and 61: each frequency less than 0.6 of a unit from a straight line through its row.
    ('fe_i', (40,), 'columns', None, 0.6),
    ('fe_i', (44,), 'columns', None, 0.6),
    ('fe_i', (61,), 'columns', None, 0.6),
    # Fe I levels 25, 21, 22, 19 and 17: no lattice and rounding reproduces every stored frequency (of the six
    # entries only level 24's does).
    ('fe_i', (25, 21, 22, 19, 17), 'units', 0.5, None),
    ('fe_i', (24,), 'units', None, 0.5),
]

# Frequencies at the columns that bound the stretches above: (ion, level, column, frequency).
FREQUENCIES_AT_COLUMNS = [('fe_i', 25, first, f_first) for first, _, f_first, _, *_ in FE_I_LEVEL_25_BLOCKS] + [
    ('fe_i', 25, last, f_last) for _, last, _, f_last, *_ in FE_I_LEVEL_25_BLOCKS] + [
    # Fe I level 25: the low end up to column 64, the rise at column 65.
    ('fe_i', 25, 64, 1.61826e15), ('fe_i', 25, 65, 1.61990e15),
    # Fe I level 24: the last 230 columns start at 3.47012e15 s-1.
    ('fe_i', 24, 1400, 3.47012e15),
    # Fe I level 21: columns 249, 300 and 1200.
    ('fe_i', 21, 249, 1.95836e15), ('fe_i', 21, 300, 2.04488e15), ('fe_i', 21, 1200, 3.57594e15),
    # Fe I level 19: the last 48 columns start at 3.78387e15 s-1.
    ('fe_i', 19, 1300, 3.78387e15),
    # Fe I level 17: columns 348 and 634.
    ('fe_i', 17, 348, 1.77017e15), ('fe_i', 17, 634, 2.25015e15),
    # Fe I level 16: columns 345 and 519.
    ('fe_i', 16, 345, 1.76897e15), ('fe_i', 16, 519, 2.06044e15),
    # Fe I level 8: columns 29 and 339.
    ('fe_i', 8, 29, 1.37113e15), ('fe_i', 8, 339, 1.885e15),
    # Fe I level 11: columns 66 and 405.
    ('fe_i', 11, 66, 1.37131e15), ('fe_i', 11, 405, 1.93551e15),
    # Fe I level 75: the crowd of resonances in columns 376 to 391; the first frequency above 1e15 s-1.
    ('fe_i', 75, 376, 1.02576e15), ('fe_i', 75, 391, 1.05307e15), ('fe_i', 75, 361, 1.00043e15),
    # Fe I level 22: the end of the dense resonances at column 284; the top of the broad hump at column 342.
    ('fe_i', 22, 284, 2.00350e15), ('fe_i', 22, 342, 2.10022e15),
    # Fe I level 19: its last three steps, of 9, 7 and 5 units, start at 3.85855e15 and 3.86151e15 s-1.
    ('fe_i', 19, 1344, 3.85855e15), ('fe_i', 19, 1345, 3.86151e15),
    # Fe I level 34: the end of the fall over 22 pairs at 1.03299e15 s-1, and two of the three values above
    # 1e-15 at 2.84764e15 and 2.93317e15 s-1.
    ('fe_i', 34, 26, 1.03299e15), ('fe_i', 34, 1108, 2.84764e15), ('fe_i', 34, 1156, 2.93317e15),
]

# ---------------------------------------------------------------------------------------------------
# Bounds on stored differences of neighbouring values of a row: (ion, levels, row, least, greatest).
DIFFERENCE_BOUNDS = [
    # Fe I level 8: every difference between 1.64e12 and 2.96e12 s-1.
    ('fe_i', (8,), 0, 1.64e12, 2.96e12),
    # Fe I level 75: no interval narrower than 1.64e12 or wider than 3.95e12 s-1.
    ('fe_i', (75,), 0, 1.64e12, 3.95e12),
    # Fe I levels 37 and 27: between 1.64e12 and 3.62e12 s-1.
    ('fe_i', (37,), 0, 1.64e12, 3.62e12),
    ('fe_i', (27,), 0, 1.64e12, 3.62e12),
    # Fe I levels 11 and 5: between 1.64e12 and 2.97e12 s-1.
    ('fe_i', (11,), 0, 1.64e12, 2.97e12),
    ('fe_i', (5,), 0, 1.64e12, 2.97e12),
    # Fe I level 25: between 1.64e12 and 3.62e12 s-1.
    ('fe_i', (25,), 0, 1.64e12, 3.62e12),
    # Fe I level 22: between 1.64e12 and 3.61e12 s-1.
    ('fe_i', (22,), 0, 1.64e12, 3.61e12),
    # Fe I level 19: between 1.64e12 and 2.97e12 s-1.
    ('fe_i', (19,), 0, 1.64e12, 2.97e12),
    # Fe I level 24: the smallest 1.64e12, the largest 3.62e12 s-1.
    ('fe_i', (24,), 0, 1.64e12, 3.62e12),
    # Fe I level 17: from 1.64e12 to 3.29e12 s-1.
    ('fe_i', (17,), 0, 1.64e12, 3.29e12),
    # Fe I level 10: from 1.64e12 to 7.56e12 s-1.
    ('fe_i', (10,), 0, 1.64e12, 7.56e12),
    # Fe I, the fourteen first-set levels from z3Po: at least 1.64e12 s-1.
    ('fe_i', (31, 0, 29, 15, 1, 30, 18, 33, 3, 36, 23, 6, 10, 12), 0, 1.64e12, None),
    # Fe I level 90: from 3.28e12 to 3.30e12 s-1.
    ('fe_i', (90,), 0, 3.28e12, 3.30e12),
    # Fe I, the five septets of the uniform mesh: between 3.28e12 and 3.3e12 s-1.
    ('fe_i', (102, 90, 92, 139, 94), 0, 3.28e12, 3.3e12),
    # Fe I, the fourteen entries from x5Fo to e3G: between 3.28e12 and 3.3e12 s-1.
    ('fe_i', (41, 71, 100, 121, 45, 68, 126, 46, 74, 48, 104, 133, 143, 134), 0, 3.28e12, 3.3e12),
    # Fe I, the fourteen odd levels of 3Go to 1Go terms: from 3.28e12 to 3.3e12 s-1.
    ('fe_i', (103, 125, 146, 62, 145, 151, 114, 57, 106, 147, 128, 149, 91, 141), 0, 3.28e12, 3.3e12),
    # Fe I, the four closing levels: from 3.28e12 to 3.3e12 s-1.
    ('fe_i', (141, 119, 148, 117), 0, 3.28e12, 3.3e12),
    # Fe I, the twenty triplets: no step shorter than five units; the widest, 9.87e12 s-1, in c3F.
    ('fe_i', FE_I_FIRST_BLOCK_TRIPLETS, 0, 1.64e12, 9.87e12),
    # Fe I, the odd quintets: 1e-3 Ry to within 0.31 % in every level.
    ('fe_i', FE_I_ODD_QUINTETS, 0, 1e-3 * RYDBERG_FREQUENCY * (1 - 0.0031), 1e-3 * RYDBERG_FREQUENCY * (1 + 0.0031)),
    # Fe I, the odd F to I triplets and odd singlets: 1e-3 Ry up to at most 1e10 s-1 either way.
    ('fe_i', FE_I_TRIPLETS_F_TO_I_AND_SINGLETS, 0, 1e-3 * RYDBERG_FREQUENCY - 1e10, 1e-3 * RYDBERG_FREQUENCY + 1e10),
]

# The stored differences of the steps of one size: every difference of neighbouring frequencies of a step
# of that many whole units (of FE_I_UNIT) lies from low to high (inclusive), and there is at least one such
# step in the group: (ion, levels, units, side, low, high). side: 'all' steps, or where the step lies
# against 1e15 s-1, where six digits go from steps of 1e9 to 1e10 s-1: 'below' (both ends below it),
# 'above' (both at or above), 'across' (from below to at or above) or 'below_or_across' (starting below).
STORED_STEPS_BY_UNITS = [
    # Fe I, the twenty triplets: five units, stored as differences of 1.64e12 to 1.65e12 s-1.
    ('fe_i', FE_I_FIRST_BLOCK_TRIPLETS, 5, 'all', 1.64e12, 1.65e12),
    # Fe I, the eight triplets e3F to b3H: 1.644e12 or 1.645e12 s-1 below 1e15 s-1; in e3F the step across
    # it, from column 360 to 361, reads 1.643e12 s-1.
    ('fe_i', FE_I_FIRST_BLOCK[14:22], 5, 'below', 1.644e12, 1.645e12),
    ('fe_i', (75,), 5, 'across', 1.643e12, 1.643e12),
    # Fe I level 37: the wider steps.
    ('fe_i', (37,), 6, 'all', 1.97e12, 1.98e12), ('fe_i', (37,), 7, 'all', 2.30e12, 2.31e12),
    ('fe_i', (37,), 8, 'all', 2.63e12, 2.63e12), ('fe_i', (37,), 9, 'all', 2.96e12, 2.96e12),
    ('fe_i', (37,), 11, 'all', 3.62e12, 3.62e12),
    # Fe I level 27.
    ('fe_i', (27,), 6, 'all', 1.97e12, 1.98e12), ('fe_i', (27,), 7, 'all', 2.30e12, 2.31e12),
    ('fe_i', (27,), 8, 'all', 2.63e12, 2.64e12), ('fe_i', (27,), 9, 'all', 2.96e12, 2.97e12),
    ('fe_i', (27,), 11, 'all', 3.62e12, 3.62e12),
    # Fe I level 8.
    ('fe_i', (8,), 6, 'all', 1.97e12, 1.98e12), ('fe_i', (8,), 7, 'all', 2.30e12, 2.31e12),
    ('fe_i', (8,), 8, 'all', 2.63e12, 2.64e12), ('fe_i', (8,), 9, 'all', 2.96e12, 2.96e12),
    # Fe I level 11 (its two 8-unit steps are counted with the stored differences).
    ('fe_i', (11,), 6, 'all', 1.97e12, 1.98e12), ('fe_i', (11,), 7, 'all', 2.30e12, 2.31e12),
    ('fe_i', (11,), 9, 'all', 2.96e12, 2.97e12),
    # Fe I level 16.
    ('fe_i', (16,), 6, 'all', 1.97e12, 1.98e12), ('fe_i', (16,), 7, 'all', 2.30e12, 2.31e12),
    ('fe_i', (16,), 8, 'all', 2.63e12, 2.64e12), ('fe_i', (16,), 9, 'all', 2.96e12, 2.96e12),
    # Fe I, the fourteen last levels of the first set: 5 units stored as 1.64e12 or 1.65e12 s-1, as 1.644e12
    # or 1.645e12 below 1e15 s-1 and as 1.64e12 to 1.646e12 across it; 7 units as 2.3e12 or 2.31e12, and as
    # 2.302e12 or 2.303e12 below 1e15 s-1.
    ('fe_i', FE_I_Z3PO_QUINTETS_AND_SEPTETS, 5, 'above', 1.64e12, 1.65e12),
    ('fe_i', FE_I_Z3PO_QUINTETS_AND_SEPTETS, 5, 'below', 1.644e12, 1.645e12),
    ('fe_i', FE_I_Z3PO_QUINTETS_AND_SEPTETS, 5, 'across', 1.64e12, 1.646e12),
    ('fe_i', FE_I_Z3PO_QUINTETS_AND_SEPTETS, 7, 'above', 2.3e12, 2.31e12),
    ('fe_i', FE_I_Z3PO_QUINTETS_AND_SEPTETS, 7, 'below', 2.302e12, 2.303e12),
    # Fe I, the eight entries on the source mesh: 5 units as 1.641e12 to 1.646e12 s-1 below or across 1e15 s-1.
    ('fe_i', FE_I_QUINTETS_AND_SEPTETS[5:], 5, 'below_or_across', 1.641e12, 1.646e12),
    # Fe I, the six entries b1G to b3D: 1.64e12 or 1.65e12 s-1 (5 units), 1.97e12 or 1.98e12 (6), 2.30e12
    # or 2.31e12 (7), 2.63e12 or 2.64e12 (8), 2.96e12 or 2.97e12 (9), 3.29e12 (10), 3.61e12 or 3.62e12 (11).
    *[('fe_i', FE_I_FIRST_BLOCK[3:9], units, 'all', low, high) for units, low, high in (
        (5, 1.64e12, 1.65e12), (6, 1.97e12, 1.98e12), (7, 2.30e12, 2.31e12), (8, 2.63e12, 2.64e12),
        (9, 2.96e12, 2.97e12), (10, 3.29e12, 3.29e12), (11, 3.61e12, 3.62e12))],
    # Fe I levels 25, 22, 19 and 24: the sizes their step tables store as one value.
    ('fe_i', (25,), 8, 'all', 2.63e12, 2.63e12), ('fe_i', (25,), 9, 'all', 2.96e12, 2.96e12),
    ('fe_i', (25,), 11, 'all', 3.62e12, 3.62e12),
    ('fe_i', (22,), 8, 'all', 2.64e12, 2.64e12), ('fe_i', (22,), 9, 'all', 2.96e12, 2.96e12),
    ('fe_i', (22,), 11, 'all', 3.61e12, 3.61e12),
    ('fe_i', (19,), 8, 'all', 2.64e12, 2.64e12),
    ('fe_i', (24,), 9, 'all', 2.96e12, 2.96e12), ('fe_i', (24,), 11, 'all', 3.62e12, 3.62e12),
]

# Sets of stored differences of row 0: (ion, level, differences that occur, largest occurs how often).
DIFFERENCE_SETS = [
    # Fe I level 21: the differences are exactly 1.64e12, 1.65e12, 1.97e12, 1.98e12, 2.30e12, 2.31e12,
    # 2.63e12 and 2.96e12 s-1; the largest occurs five times.
    ('fe_i', 21, (1.64e12, 1.65e12, 1.97e12, 1.98e12, 2.30e12, 2.31e12, 2.63e12, 2.96e12), 5),
    # Fe I level 17: the ten stored differences of its step table.
    ('fe_i', 17, (1.64e12, 1.65e12, 1.97e12, 1.98e12, 2.30e12, 2.31e12, 2.63e12, 2.64e12, 2.96e12, 3.29e12),
     1),
]

# Stored differences of neighbouring frequencies on either side of 1e15 s-1, where the resolution of six
# digits changes from 1e9 to 1e10 s-1: (ion, levels, range of the differences below 1e15 s-1, the values
# they take above it, range of the difference across it, column after which the row crosses 1e15 s-1 or
# None). Ranges are inclusive.
_SECOND_BLOCK_STEPS = ((3.289e12, 3.291e12), (3.28e12, 3.29e12, 3.3e12), (3.28e12, 3.30e12), None)
STEP_VALUES_BY_SIDE = [
    # Fe I, the second block: within 1e9 s-1 of 3.29e12 below 1e15 s-1, 3.28e12, 3.29e12 or 3.3e12
    # above it, between 3.28e12 and 3.30e12 where a row passes 1e15 s-1.
    ('fe_i', FE_I_SEPTETS_AND_EVEN_QUINTETS) + _SECOND_BLOCK_STEPS,
    ('fe_i', FE_I_TRIPLETS_S_P_D) + _SECOND_BLOCK_STEPS,
    ('fe_i', FE_I_TRIPLETS_F_TO_I_AND_SINGLETS) + _SECOND_BLOCK_STEPS,
    # Fe I, the five septets of the uniform mesh: 3.289e12 or 3.29e12 below 1e15 s-1, 3.286e12 to
    # 3.295e12 across it.
    ('fe_i', (102, 90, 92, 139, 94), (3.289e12, 3.29e12), (3.28e12, 3.29e12, 3.3e12), (3.286e12, 3.295e12), None),
    # Fe I levels 40, 44 and 61: 3.289e12 or 3.290e12 below, 3.28e12, 3.29e12 or 3.30e12 above; across
    # 1e15 s-1 3.292e12 (level 40, columns 92 to 93), 3.293e12 (level 44, columns 160 to 161) and
    # 3.294e12 (level 61, columns 173 to 174).
    ('fe_i', (40,), (3.289e12, 3.290e12), (3.28e12, 3.29e12, 3.30e12), (3.292e12, 3.292e12), 92),
    ('fe_i', (44,), (3.289e12, 3.290e12), (3.28e12, 3.29e12, 3.30e12), (3.293e12, 3.293e12), 160),
    ('fe_i', (61,), (3.289e12, 3.290e12), (3.28e12, 3.29e12, 3.30e12), (3.294e12, 3.294e12), 173),
    # Fe I level 90: the values pass 1e15 s-1 between columns 190 and 191.
    ('fe_i', (90,), (3.28e12, 3.30e12), (3.28e12, 3.29e12, 3.30e12), (3.28e12, 3.30e12), 190),
    # Fe I level 37: 1.644e12 or 1.645e12 s-1 up to column 69, the first frequency above 1e15 s-1, and the
    # values of its steps beyond it.
    ('fe_i', (37,), (1.644e12, 1.645e12), (1.64e12, 1.65e12, 1.97e12, 1.98e12, 2.30e12, 2.31e12, 2.63e12, 2.96e12,
                                          3.62e12), (1.644e12, 1.645e12), 68),
]

# Deviations of the frequencies from the straight line through the first and the last column, at most
# so much below and above 1e15 s-1, to the stated digits: (ion, level, below, above, digits of each).
STRAIGHT_LINE_DEVIATIONS = [
    # Fe I level 90: at most 6.1e8 s-1 off below 1e15 s-1 and at most 5.54e9 s-1 above.
    ('fe_i', 90, 6.1e8, 5.54e9, (2, 3)),
]

# Mean steps (last - first) / (N - 1): equal to the stated digits over the levels and just under a
# bound: (ion, levels, digits, bound).
MEAN_STEPS = [
    # Fe I levels 40 and 44: just under 3.29e12 s-1, the same in both to five digits.
    ('fe_i', (40, 44), 5, 3.29e12),
    # Fe I level 61: just under 3.29e12 s-1.
    ('fe_i', (61,), 5, 3.29e12),
]

# Counts of stored differences: (ion, level, difference, count).
DIFFERENCE_COUNTS = [
    # Fe I level 25: the regular steps stored as 1.64e12 (650 times) or 1.65e12 (627 times).
    ('fe_i', 25, 1.64e12, 650), ('fe_i', 25, 1.65e12, 627),
    # Fe I level 21.
    ('fe_i', 21, 1.64e12, 649), ('fe_i', 21, 1.65e12, 615), ('fe_i', 21, 1.97e12, 2), ('fe_i', 21, 1.98e12, 2),
    ('fe_i', 21, 2.30e12, 66), ('fe_i', 21, 2.31e12, 30),
    # Fe I level 22.
    ('fe_i', 22, 1.64e12, 648), ('fe_i', 22, 1.65e12, 625),
    # Fe I level 17.
    ('fe_i', 17, 1.64e12, 737), ('fe_i', 17, 1.65e12, 725), ('fe_i', 17, 1.97e12, 12), ('fe_i', 17, 1.98e12, 6),
    ('fe_i', 17, 2.30e12, 75), ('fe_i', 17, 2.31e12, 17), ('fe_i', 17, 2.63e12, 1), ('fe_i', 17, 2.64e12, 1),
    ('fe_i', 17, 2.96e12, 4), ('fe_i', 17, 3.29e12, 1),
    # Fe I level 8.
    ('fe_i', 8, 1.64e12, 720), ('fe_i', 8, 1.65e12, 687),
    # Fe I level 11.
    ('fe_i', 11, 1.64e12, 739), ('fe_i', 11, 1.65e12, 704),
    # Fe I level 5.
    ('fe_i', 5, 1.64e12, 703), ('fe_i', 5, 1.65e12, 668), ('fe_i', 5, 2.30e12, 59), ('fe_i', 5, 2.31e12, 25),
    ('fe_i', 5, 1.97e12, 2), ('fe_i', 5, 2.63e12, 1), ('fe_i', 5, 2.96e12, 2), ('fe_i', 5, 2.97e12, 2),
    # Fe I levels 11 and 22: two steps stored as one of each of two neighbouring values (8 units in level 11,
    # 6 units in level 22).
    ('fe_i', 11, 2.63e12, 1), ('fe_i', 11, 2.64e12, 1),
    ('fe_i', 22, 1.97e12, 1), ('fe_i', 22, 1.98e12, 1),
]

# The closest neighbours of each row of a group: the smallest difference of neighbouring values of the row,
# to the stated significant digits, ranges over the levels from least to greatest, both reached: (ion,
# levels, row, least, greatest, digits).
CLOSEST_NEIGHBOURS = [
    # N I, the 25 tables of the second block: neighbouring points as close as 4e10 to 1.6e11 s-1.
    ('n_i', (11, 23, 12, 17, 1, 10, 21, 27, 32, 28, 0, 9, 22, 31, 3, 5, 13, 24, 8, 20, 16, 7, 19, 30, 26), 0,
     4e10, 1.6e11, 2),
]

# Wider steps recurring at the same distance above the first frequency: for an ordered pair of levels (a, b)
# the share, in whole per cent, of a's steps longer than 5 units (FE_I_UNIT) at distances that b reaches
# which overlap, to within one step of 5 units, a longer step of b when both are placed by their whole
# units above their own first frequency. Over every pair of different levels, the first from the first group,
# the shares range from least to greatest, both reached: (ion, levels, other levels, least, greatest). A
# group against itself gives both orders; the levels that "match the others" are counted from their side.
WIDER_STEP_OVERLAPS = [
    # Fe I, among the entries 18, 33, 36, 23 and 12 of the source mesh: 95 to 99 %; entries 6 and 10 match
    # them at 79 to 91 %, entry 3 at 62 to 67 %.
    ('fe_i', (18, 33, 36, 23, 12), (18, 33, 36, 23, 12), 95, 99),
    ('fe_i', (6, 10), (18, 33, 36, 23, 12), 79, 91),
    ('fe_i', (3,), (18, 33, 36, 23, 12), 62, 67),
]

# Two frequency rows compared column by column, column first_a of level a against column 0 of level b, over
# the columns they have in common: so many columns equal (None: not stated), and the differences a - b in
# units of 1e-4 Ry range from least to greatest at the stated decimals (None: not stated): (ion, level a,
# first_a, level b, equal, least, greatest, decimals of least and of greatest).
ROW_COMPARISONS = [
    # Fe I: z3Po and z3Fo differ at every column by -0.85 to 10.2 units, b3H and a3D by -12.6 to 13.4 units.
    ('fe_i', 31, 0, 27, None, -0.85, 10.2, (2, 1)),
    ('fe_i', 16, 0, 17, None, -12.6, 13.4, (1, 1)),
    # Fe I: from column 77 of v3Do on, its frequencies and those of y3Do agree at 758 of the 796 columns.
    ('fe_i', 79, 77, 38, 758, None, None, None),
]

# Largest ratio of neighbouring frequencies: (ion, levels, largest ratio to its stated digits, digits,
# level and frequencies where it stands).
FREQUENCY_RATIO_BOUNDS = [
    # N I: neighbouring frequencies differ by factors up to 1.96, in level 32 from 1.13849e15 to 2.23416e15.
    ('n_i', tuple(range(33)), 1.96, 3, (32, 1.13849e15, 2.23416e15)),
]

# ---------------------------------------------------------------------------------------------------
# Single-column resonances and their neighbours: (ion, level, column or None, frequency or None,
# value, left neighbour, right neighbour, ordered). ordered: the left neighbour is named first;
# otherwise the two neighbours are named without their sides.
RESONANCE_NEIGHBOURS = [
    # Fe I level 102: the sharpest resonance.
    ('fe_i', 102, None, 3.24449e15, 1.669e-15, 8.304e-17, 8.123e-17, True),
    # Fe I level 139: the spike of the 6s septet.
    ('fe_i', 139, None, 4.67838e14, 5.172e-18, 4.246e-19, 1.165e-18, True),
    # Fe I level 68: the largest value of its row and of the odd quintets.
    ('fe_i', 68, 165, 9.48955e14, 1.007e-14, 2.016e-18, 8.741e-19, True),
    # Fe I level 116: the largest value of the even triplets and odd S, P, D triplets.
    ('fe_i', 116, 38, 3.39267e14, 4.141e-15, 5.184e-18, 2.6e-19, True),
    # Fe I levels 40 and 44: their largest values.
    ('fe_i', 40, 96, 1.01101e15, 1.252e-15, 4.046e-16, 2.91e-16, True),
    ('fe_i', 44, 342, 1.59874e15, 4.173e-15, 5.434e-17, 2.346e-17, True),
    # Fe I level 61: its largest value and the one-column peak at column 482.
    ('fe_i', 61, 116, 8.10918e14, 3.911e-15, 9.03e-17, 4.185e-16, True),
    ('fe_i', 61, 482, 2.01498e15, 1.65e-17, 1.344e-17, 1.01e-17, True),
    # Fe I level 33: the one-point peak in column 2.
    ('fe_i', 33, 2, 8.81529e14, 2.79874e-16, 1.29434e-18, 2.39061e-18, True),
    # Fe I level 12: its largest value, the largest of the source-mesh entries.
    ('fe_i', 12, None, 1.49273e15, 3.06948e-15, 2.69022e-17, 1.88355e-17, True),
    # Fe I level 0: the third point.
    ('fe_i', 0, 2, 1.91899e15, 9.09727e-18, 5.63316e-20, 1.38698e-19, True),
    # Fe I level 75: the narrow peak at column 1 and the maximum.
    ('fe_i', 75, 1, 4.03009e14, 1.49363e-18, 6.33289e-19, 1.99539e-19, True),
    ('fe_i', 75, 792, 1.72616e15, 1.23587e-15, 1.32554e-17, 3.56084e-18, True),
    # Fe I level 37: its maximum.
    ('fe_i', 37, 1079, 2.69496e15, 3.4634e-15, 9.5235e-18, 7.3432e-18, True),
    # Fe I level 27: its maximum.
    ('fe_i', 27, 1078, 2.83379e15, 2.49489e-15, 1.08506e-17, 2.09373e-17, True),
    # Fe I level 8: its maximum, between 1.84111e-17 at 3.2167e15 and 1.66749e-17 at 3.21999e15 s-1.
    ('fe_i', 8, 1128, 3.21834e15, 1.17523e-15, 1.84111e-17, 1.66749e-17, True),
    # Fe I level 11: its maximum.
    ('fe_i', 11, 535, 2.15395e15, 7.29829e-16, 1.08793e-17, 1.45576e-17, True),
    # Fe I level 5: its maximum.
    ('fe_i', 5, 1032, 3.12174e15, 1.38758e-15, 1.65065e-17, 1.78694e-17, True),
    # Fe I level 24: its maximum.
    ('fe_i', 24, 56, 1.19622e15, 1.58153e-15, 9.25557e-17, 1.44061e-17, True),
    # Fe I level 26: its maximum.
    ('fe_i', 26, None, 2.75797e15, 1.06139e-15, 1.53631e-17, 5.11331e-17, True),
    # Fe I level 17: its maximum, a single-column spike.
    ('fe_i', 17, 1320, 3.42262e15, 3.841e-15, 9.91968e-18, 9.21669e-18, True),
    # Fe I level 19: its maximum, a spike one column wide.
    ('fe_i', 19, 1003, 3.27725e15, 3.19311e-15, 1.04404e-17, 1.86342e-17, True),
    # Fe I level 7: its maximum in the next-to-last column.
    ('fe_i', 7, 1485, 3.86503e15, 4.2159e-16, 5.11778e-18, 6.67032e-17, True),
    # Fe I level 143: its maximum, about 314 times both neighbours.
    ('fe_i', 143, None, 5.47044e14, 4.969e-17, 1.583e-19, 1.582e-19, False),
    # Fe I level 45: its maximum.
    ('fe_i', 45, 165, 1.0648e15, 1.098e-15, 5.707e-18, 4.793e-19, True),
    # Fe I level 46: its maximum.
    ('fe_i', 46, 327, 1.59553e15, 2.591e-15, 6.084e-17, 7.907e-17, True),
    # Fe I level 71: its maximum, after 7.262e-17 and before 5.509e-16.
    ('fe_i', 71, 116, 8.19494e14, 1.991e-15, 7.262e-17, 5.509e-16, True),
    # O I level 46: the smallest value of all, a single point.
    ('o_i', 46, 217, 7.469351e14, 3.607e-29, 4.68e-23, 3.697e-23, True),
]

# How far a value stands above both its neighbours: (ion, levels, column, 'above' or 'about', factor,
# digits); column None for the largest value of each row, which then stands in one column only and not at
# an end. 'above': the value is more than factor times each neighbour; 'about': the value over each
# neighbour is factor to the stated significant digits.
NEIGHBOUR_RATIOS = [
    # Fe I, the five F triplets a3F, b3F, c3F, d3F and e3F: the largest value more than six times both
    # neighbours.
    ('fe_i', FE_I_FIRST_BLOCK[10:15], None, 'above', 6, None),
    # Fe I level 16: its maximum, a one-column spike about 130 times its two neighbours.
    ('fe_i', (16,), None, 'about', 130, 2),
    # Fe I level 2: the 100th pair more than 5000 times either neighbour, the largest value (the 1087th
    # pair) more than 400 times; level 7: the 100th pair more than 1000 times.
    ('fe_i', (2,), 99, 'above', 5000, None),
    ('fe_i', (2,), 1086, 'above', 400, None),
    ('fe_i', (7,), 99, 'above', 1000, None),
]

# A series of resonance peaks: (ion, level, least peak height, stated peaks in order: frequencies,
# highest peak (value, frequency)). The peaks are the columns that exceed both neighbours with a value
# of at least the least height; the first stands alone and the others form the series.
SERIES_ENDS = [
    # N I ground level: eight peaks, one at 4.37214e15 s-1 and a series of seven from 4.66779e15 to
    # 4.91696e15 s-1, reaching 3.89e-17 to 4.78e-17, the highest at 4.84123e15 s-1.
    ('n_i', 0, 3.89e-17, 8, 4.37214e15, (4.66779e15, 4.91696e15), (4.78e-17, 4.84123e15)),
]

# ---------------------------------------------------------------------------------------------------
# Ranges of values over groups of levels: (ion, levels, row, least, greatest, nonzero only).
# least and greatest are the extremes of the group exactly (None: not stated).
VALUE_RANGES = [
    # C II: frequencies, and cross sections that are not 0.
    ('c_ii', None, 0, 1.41197e14, 7.50143e16, False),
    ('c_ii', None, 1, 1.76e-30, 3.11e-14, True),
    # N I: frequencies and cross sections over all filled entries.
    ('n_i', None, 0, 1.61228e14, 6.56295e15, False),
    ('n_i', None, 1, 2.97e-23, 4.6e-15, False),
    # O I: frequencies and cross sections over all entries.
    ('o_i', None, 0, 4.021235e13, 6.022235e16, False),
    ('o_i', None, 1, 3.607e-29, 2.177e-14, False),
    # Fe I, the ten triplets of D and F terms of the first block.
    ('fe_i', (17, 24, 26, 2, 7, 28, 35, 75, 37, 27), 1, 7.7487e-21, 6.96024e-15, False),
    # Fe I, the ten triplets of G, H and P terms: the smallest value of the group.
    ('fe_i', (8, 11, 34, 5, 16, 4, 9, 13, 144, 31), 1, 4.85041e-21, None, False),
    # Fe I, the seven singlets: the smallest value of the group.
    ('fe_i', FE_I_SINGLETS, 1, 1.26085e-20, None, False),
    # Fe I, the quintets and septets of the first block.
    ('fe_i', (0, 29, 15, 1, 30, 18, 33, 3, 36, 23, 6, 10, 12), 1, 8.68169e-21, 3.06948e-15, False),
    # Fe I, the thirteen D to H triplets of the first block (b3D to a3H).
    ('fe_i', (24, 26, 2, 7, 28, 35, 75, 37, 27, 8, 11, 34, 5), 1, 4.85041e-21, 6.96024e-15, False),
    # Fe I, the twenty triplets from a3D to z3Po.
    ('fe_i', (17, 24, 26, 2, 7, 28, 35, 75, 37, 27, 8, 11, 34, 5, 16, 4, 9, 13, 144, 31), 1, 4.85041e-21,
     6.96024e-15, False),
    # Fe I, the septets and even quintets of the second block.
    ('fe_i', FE_I_SEPTETS_AND_EVEN_QUINTETS, 1, 5.598e-22, 8.342e-15, False),
    # Fe I, the odd quintets of the second block.
    ('fe_i', FE_I_ODD_QUINTETS, 1, 8.981e-26, 1.007e-14, False),
    # Fe I, the even triplets and odd S, P, D triplets.
    ('fe_i', FE_I_TRIPLETS_S_P_D, 1, 1.207e-20, 4.141e-15, False),
    # Fe I, the odd F to I triplets and odd singlets.
    ('fe_i', FE_I_TRIPLETS_F_TO_I_AND_SINGLETS, 1, 1.46e-21, 4.119e-15, False),
    # Fe I, the fourteen entries from x5Fo to e3G.
    ('fe_i', (41, 71, 100, 121, 45, 68, 126, 46, 74, 48, 104, 133, 143, 134), 1, 8.981e-26, 1.007e-14, False),
    # Fe I, the fourteen odd levels of 3Go to 1Go terms.
    ('fe_i', (103, 125, 146, 62, 145, 151, 114, 57, 106, 147, 128, 149, 91, 141), 1, 1.46e-21, 4.119e-15,
     False),
    # Fe I, first frequencies of the first block from 4.01364e14 to 1.9157e15 s-1 are checked by
    # ROW_END_RANGES.
]

# Ranges of the first and last frequency of the rows of a group: (ion, levels, 'first' or 'last',
# least, greatest), both attained.
ROW_END_RANGES = [
    # Fe I, the first block.
    ('fe_i', FE_I_FIRST_BLOCK, 'first', 4.01364e14, 1.9157e15),
    ('fe_i', FE_I_FIRST_BLOCK, 'last', 3.8648e15, 3.86709e15),
    # Fe I, the second block.
    ('fe_i', FE_I_SECOND_BLOCK, 'first', 2.01857e14, 8.29403e14),
    ('fe_i', FE_I_SECOND_BLOCK, 'last', 3.32448e15, 3.32772e15),
    # N I: every filled level ends between 5.41668e15 and 6.56295e15 s-1.
    ('n_i', tuple(range(33)), 'last', 5.41668e15, 6.56295e15),
    # O I: the ground configuration, the triplets and the quintets end in their stated ranges.
    ('o_i', (0, 1, 2), 'last', 5.531929e16, 6.022235e16),
    ('o_i', (4, 6, 8, 10, 12, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 46, 48, 50),
     'last', 4.35836e16, 4.954809e16),
    ('o_i', (3, 5, 7, 9, 11, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 47, 49),
     'last', 4.374264e15, 4.009793e16),
]

# Spans of rows in decades, log10(largest / smallest), over a group: (ion, levels, least, greatest,
# decimals stated).
DECADE_SPANS = [
    # N I, the second block of level tables but the ground level: 2.45 to 7.13 decades.
    ('n_i', (11, 23, 12, 17, 1, 10, 21, 27, 32, 28, 9, 22, 31, 3, 5, 13, 24, 8, 20, 16, 7, 19, 30, 26),
     2.45, 7.13, 2),
    # Fe I levels 40 and 44: 4.8 and 3.4 decades; level 61: 4.5 decades.
    ('fe_i', (40,), 4.8, 4.8, 1),
    ('fe_i', (44,), 3.4, 3.4, 1),
    ('fe_i', (61,), 4.5, 4.5, 1),
]

# Smallest and largest values with their places: (ion, level, 'min' or 'max', value, column or None,
# frequency or None, unique). unique: the value stands in one column only.
EXTREMES = [
    # Fe I, the twenty triplets from a3D to z3Po, columns and frequencies of both extremes.
    ('fe_i', 17, 'max', 3.841e-15, 1320, 3.42262e15, True), ('fe_i', 17, 'min', 1.66576e-20, 23, 1.23097e15, True),
    ('fe_i', 24, 'max', 1.58153e-15, 56, 1.19622e15, True), ('fe_i', 24, 'min', 6.96224e-19, 482, 1.90813e15, True),
    ('fe_i', 26, 'max', 1.06139e-15, 1030, 2.75797e15, True), ('fe_i', 26, 'min', 1.74192e-18, 735, 2.26351e15, True),
    ('fe_i', 2, 'max', 6.96024e-15, 1086, 3.43233e15, True), ('fe_i', 2, 'min', 6.63576e-20, 27, 1.65717e15, True),
    ('fe_i', 7, 'max', 4.2159e-16, 1485, 3.86503e15, True), ('fe_i', 7, 'min', 1.5679e-19, 104, 1.52698e15, True),
    ('fe_i', 28, 'max', 3.62943e-16, 1323, 3.24181e15, True), ('fe_i', 28, 'min', 2.17724e-18, 23, 1.02023e15, True),
    ('fe_i', 35, 'max', 1.45269e-15, 1009, 2.56004e15, True), ('fe_i', 35, 'min', 3.41451e-19, 37, 9.35215e14, True),
    ('fe_i', 75, 'max', 1.23587e-15, 792, 1.72616e15, True), ('fe_i', 75, 'min', 7.7487e-21, 50, 4.83608e14, True),
    ('fe_i', 37, 'max', 3.4634e-15, 1079, 2.69496e15, True), ('fe_i', 37, 'min', 2.89337e-18, 31, 9.38545e14, True),
    ('fe_i', 27, 'max', 2.49489e-15, 1078, 2.83379e15, True), ('fe_i', 27, 'min', 1.12293e-18, 735, 2.25248e15, True),
    ('fe_i', 8, 'max', 1.17523e-15, 1128, 3.21834e15, True), ('fe_i', 8, 'min', 1.0463e-19, 103, 1.49285e15, True),
    ('fe_i', 11, 'max', 7.29829e-16, 535, 2.15395e15, True), ('fe_i', 11, 'min', 1.61627e-19, 187, 1.571e15, True),
    ('fe_i', 34, 'max', 1.54305e-15, 1101, 2.83579e15, True), ('fe_i', 34, 'min', 1.86293e-18, 255, 1.41099e15, True),
    ('fe_i', 5, 'max', 1.38758e-15, 1032, 3.12174e15, True), ('fe_i', 5, 'min', 4.85041e-21, 111, 1.58146e15, True),
    ('fe_i', 16, 'max', 1.15937e-15, 911, 2.71708e15, True), ('fe_i', 16, 'min', 6.57145e-21, 34, 1.25215e15, True),
    ('fe_i', 4, 'max', 8.59037e-16, 1180, 3.40278e15, True), ('fe_i', 4, 'min', 1.04706e-20, 105, 1.59209e15, True),
    ('fe_i', 9, 'max', 6.15533e-16, 1314, 3.51754e15, True), ('fe_i', 9, 'min', 5.20129e-21, 105, 1.4736e15, True),
    ('fe_i', 13, 'max', 6.95835e-16, 1183, 3.23941e15, True), ('fe_i', 13, 'min', 2.4049e-20, 89, 1.39516e15, True),
    ('fe_i', 144, 'max', 1.36523e-15, 370, 1.09064e15, True), ('fe_i', 144, 'min', 1.99849e-20, 49, 5.54738e14, True),
    ('fe_i', 31, 'max', 1.14508e-15, 789, 2.34399e15, True), ('fe_i', 31, 'min', 1.50679e-18, 5, 1.03531e15, True),
    # Fe I, the singlets: largest values at their frequencies; the smallest of a1I and of a1H.
    ('fe_i', 20, 'max', 3.36548e-15, None, 3.49794e15, True),
    ('fe_i', 32, 'max', 4.16926e-16, 1365, 3.68246e15, True),
    ('fe_i', 14, 'max', 6.25662e-16, None, 3.15161e15, True),
    ('fe_i', 25, 'max', 6.08995e-16, 879, 2.99404e15, True), ('fe_i', 25, 'min', 9.05293e-20, 62, 1.61497e15, True),
    ('fe_i', 21, 'max', 1.19927e-15, 882, 3.02721e15, True), ('fe_i', 21, 'min', 7.11946e-20, 0, 1.54155e15, True),
    ('fe_i', 22, 'max', 5.43548e-16, 178, 1.82651e15, True), ('fe_i', 22, 'min', 1.26085e-20, 45, 1.60149e15, True),
    ('fe_i', 19, 'max', 3.19311e-15, 1003, 3.27725e15, True), ('fe_i', 19, 'min', 8.39768e-20, 65, 1.68796e15, True),
    # Fe I, the quintets and septets of the first block.
    ('fe_i', 0, 'max', 2.4371e-16, None, 3.73001e15, True), ('fe_i', 0, 'min', 5.63316e-20, 1, 1.91734e15, True),
    ('fe_i', 29, 'max', 1.27035e-15, None, 2.30887e15, True), ('fe_i', 29, 'min', 3.40478e-18, None, 2.73654e15, True),
    ('fe_i', 15, 'max', 4.18908e-16, None, 2.85111e15, True), ('fe_i', 15, 'min', 1.62816e-18, None, 2.27836e15, True),
    ('fe_i', 1, 'max', 4.68928e-16, None, 3.46397e15, True), ('fe_i', 1, 'min', 1.58367e-18, None, 1.72565e15, True),
    ('fe_i', 30, 'max', 7.75511e-16, 2, 9.12608e14, True), ('fe_i', 30, 'min', 1.77376e-18, None, 2.02751e15, True),
    ('fe_i', 18, 'max', 7.0747e-16, None, 2.33011e15, True), ('fe_i', 18, 'min', 1.32461e-18, None, 2.2653e15, True),
    ('fe_i', 33, 'max', 7.14588e-16, None, 1.11083e15, True), ('fe_i', 33, 'min', 8.68169e-21, 15, 9.02913e14, True),
    ('fe_i', 3, 'max', 4.28232e-16, None, 2.77985e15, True), ('fe_i', 3, 'min', 3.72509e-19, None, 1.41295e15, True),
    ('fe_i', 36, 'max', 1.21828e-15, None, 1.0076e15, True), ('fe_i', 36, 'min', 1.60205e-18, None, 9.17134e14, True),
    ('fe_i', 23, 'max', 8.47084e-16, None, 2.86558e15, True), ('fe_i', 23, 'min', 2.27213e-18, None, 1.11871e15, True),
    ('fe_i', 6, 'max', 2.52811e-16, None, 2.30981e15, True), ('fe_i', 6, 'min', 6.39707e-19, None, 2.23809e15, True),
    ('fe_i', 10, 'max', 4.54922e-16, 323, 1.78395e15, True), ('fe_i', 10, 'min', 3.019e-19, 665, 2.36493e15, True),
    ('fe_i', 12, 'max', 3.06948e-15, 173, 1.49273e15, True), ('fe_i', 12, 'min', 8.95984e-19, None, 1.4197e15, True),
    # Fe I, the five septets of the uniform mesh.
    ('fe_i', 102, 'max', 2.397e-15, None, 2.3398e15, True), ('fe_i', 102, 'min', 2.917e-19, None, 2.4681e15, False),
    ('fe_i', 90, 'max', 9.402e-16, 600, 2.34556e15, True), ('fe_i', 90, 'min', 3.654e-19, 678, 2.60216e15, True),
    ('fe_i', 92, 'max', 2.7e-15, None, 2.36238e15, True), ('fe_i', 92, 'min', 2.764e-19, None, 2.60911e15, False),
    ('fe_i', 139, 'max', 1.733e-15, 904, 3.25759e15, True), ('fe_i', 139, 'min', 5.783e-20, None, 1.6719e15, False),
    ('fe_i', 94, 'max', 2.738e-15, None, 2.36548e15, True), ('fe_i', 94, 'min', 1.824e-19, None, 2.6155e15, False),
    # Fe I, the fourteen entries from x5Fo to e3G.
    ('fe_i', 41, 'max', 9.27e-17, 309, 1.61313e15, True), ('fe_i', 41, 'min', 1.732e-19, 6, None, False),
    ('fe_i', 71, 'max', 1.991e-15, 116, 8.19494e14, True), ('fe_i', 71, 'min', 2.353e-19, None, None, False),
    ('fe_i', 100, 'max', 4.741e-16, 370, 1.55845e15, True), ('fe_i', 100, 'min', 1.465e-18, None, None, False),
    ('fe_i', 121, 'max', 1.399e-16, 378, 1.50515e15, True), ('fe_i', 121, 'min', 7.663e-19, None, None, False),
    ('fe_i', 45, 'max', 1.098e-15, 165, 1.0648e15, True), ('fe_i', 45, 'min', 2.133e-20, 2, 5.28565e14, False),
    ('fe_i', 68, 'max', 1.007e-14, 165, 9.48955e14, True), ('fe_i', 68, 'min', 7.117e-22, None, None, False),
    ('fe_i', 126, 'max', 1.349e-16, 386, 1.5313e15, True), ('fe_i', 126, 'min', 1.218e-20, None, None, False),
    ('fe_i', 46, 'max', 2.591e-15, 327, 1.59553e15, True), ('fe_i', 46, 'min', 1.267e-22, None, None, False),
    ('fe_i', 74, 'max', 4.612e-15, 141, 7.9736e14, True), ('fe_i', 74, 'min', 1.243e-22, 2, 3.40078e14, False),
    ('fe_i', 48, 'max', 2.646e-15, 327, 1.60091e15, True), ('fe_i', 48, 'min', 8.981e-26, 17, 5.8107e14, False),
    ('fe_i', 104, 'max', 1.558e-15, 324, 1.46536e15, True), ('fe_i', 104, 'min', 2.625e-19, None, None, False),
    ('fe_i', 133, 'max', 1.169e-16, 382, 1.59164e15, True), ('fe_i', 133, 'min', 1.287e-19, None, None, False),
    ('fe_i', 143, 'max', 4.969e-17, 74, 5.47044e14, True), ('fe_i', 143, 'min', 8.698e-20, None, None, False),
    ('fe_i', 134, 'max', 9.491e-17, 412, 1.55725e15, True), ('fe_i', 134, 'min', 4.298e-19, None, None, False),
    # Fe I, the fourteen odd levels of 3Go to 1Go terms.
    ('fe_i', 103, 'max', 4.119e-15, None, 8.28111e14, True), ('fe_i', 103, 'min', 2.737e-19, None, 7.35996e14, False),
    ('fe_i', 125, 'max', 1.953e-16, None, 7.90315e14, True), ('fe_i', 125, 'min', 6.985e-19, 909, 3.32675e15, False),
    ('fe_i', 146, 'max', 4.699e-16, None, 4.52047e14, True), ('fe_i', 146, 'min', 4.426e-20, None, 4.55336e14, False),
    ('fe_i', 62, 'max', 3.864e-16, None, 1.52264e15, True), ('fe_i', 62, 'min', 1.46e-21, None, 7.23216e14, False),
    ('fe_i', 145, 'max', 3.059e-15, None, 8.51935e14, True), ('fe_i', 145, 'min', 1.311e-20, None, 3.48596e14, False),
    ('fe_i', 151, 'max', 7.078e-16, None, 7.65246e14, True), ('fe_i', 151, 'min', 3.472e-20, None, 2.88225e14, False),
    ('fe_i', 114, 'max', 4.081e-16, None, 1.55566e15, True), ('fe_i', 114, 'min', 6.64e-21, None, 2.7922e14, False),
    ('fe_i', 57, 'max', 2.522e-15, None, 9.86821e14, True), ('fe_i', 57, 'min', 8.179e-21, None, 8.61809e14, False),
    ('fe_i', 106, 'max', 7.962e-16, None, 9.9047e14, True), ('fe_i', 106, 'min', 2.034e-19, 2, 8.22691e14, False),
    ('fe_i', 147, 'max', 9.277e-16, None, 7.47475e14, True), ('fe_i', 147, 'min', 1.167e-19, None, 8.00112e14, False),
    ('fe_i', 128, 'max', 2.815e-15, None, 8.77771e14, True), ('fe_i', 128, 'min', 5.361e-19, None, 7.49469e14, False),
    ('fe_i', 149, 'max', 2.452e-16, None, 7.51417e14, True), ('fe_i', 149, 'min', 2.294e-19, None, 7.41547e14, False),
    ('fe_i', 91, 'max', 4.583e-16, None, 1.50052e15, True), ('fe_i', 91, 'min', 2.757e-19, None, 9.11648e14, False),
    ('fe_i', 141, 'max', 1.084e-15, 15, 7.63892e14, True), ('fe_i', 141, 'min', 3.119e-19, 89, 1.00734e15, False),
    # Fe I, the closing levels and levels 40, 44, 61.
    ('fe_i', 119, 'max', 3.681e-16, 227, None, True),
    ('fe_i', 148, 'max', 2.38e-15, 125, 1.05974e15, True),
    ('fe_i', 117, 'max', 3.561e-16, 226, 1.57242e15, True),
    ('fe_i', 40, 'max', 1.252e-15, 96, 1.01101e15, True), ('fe_i', 40, 'min', 1.907e-20, 120, 1.08996e15, False),
    ('fe_i', 44, 'max', 4.173e-15, 342, 1.59874e15, True), ('fe_i', 44, 'min', 1.519e-18, 7, 4.96658e14, False),
    ('fe_i', 61, 'max', 3.911e-15, 116, 8.10918e14, True), ('fe_i', 61, 'min', 1.244e-19, 14, 4.75358e14, False),
    # Fe I, the largest of the septets and even quintets of the second block.
    ('fe_i', 84, 'max', 8.342e-15, 444, 1.89296e15, True),
    ('fe_i', 127, 'min', 5.598e-22, 16, 3.25308e14, False),
    ('fe_i', 129, 'min', 1.207e-20, 12, 2.45688e14, False),
    # N I: the largest cross section of all and the smallest; the ground level's largest; level 3 and 22.
    ('n_i', 13, 'max', 4.6e-15, 301, 4.65931e15, True),
    ('n_i', 28, 'min', 2.97e-23, 420, 5.62522e15, False),
    ('n_i', 0, 'max', 4.78e-17, 47, 4.84123e15, True),
    ('n_i', 3, 'min', 1.31e-19, 0, None, False),
    ('n_i', 22, 'min', 6.08e-20, 366, None, False),
    # O I: the largest and smallest of all; the ground level's largest.
    ('o_i', 50, 'max', 2.177e-14, 239, 3.595347e15, True),
    ('o_i', 46, 'min', 3.607e-29, 217, 7.469351e14, True),
    ('o_i', 0, 'max', 4.152e-16, 61, 3.973005e15, True),
    # O I, the nineteen quintet tables: the largest cross section of each, a single column.
    ('o_i', 30, 'max', 7.292e-15, 125, 3.595769e15, True), ('o_i', 38, 'max', 1.23e-14, 144, 3.595571e15, True),
    ('o_i', 5, 'max', 6.437e-17, 28, 3.64445e15, True), ('o_i', 11, 'max', 1.355e-16, 46, 3.598058e15, True),
    ('o_i', 20, 'max', 5.401e-16, 83, 3.601881e15, True), ('o_i', 28, 'max', 7.379e-16, 105, 3.595933e15, True),
    ('o_i', 36, 'max', 7.025e-16, 142, 3.597492e15, True), ('o_i', 44, 'max', 1.525e-15, 171, 3.596686e15, True),
    ('o_i', 9, 'max', 5.07e-16, 77, 3.59768e15, True), ('o_i', 16, 'max', 2.45e-15, 103, 3.596808e15, True),
    ('o_i', 24, 'max', 4.796e-15, 133, 3.596186e15, True), ('o_i', 32, 'max', 7.648e-15, 163, 3.595844e15, True),
    ('o_i', 40, 'max', 1.173e-14, 191, 3.595656e15, True), ('o_i', 47, 'max', 1.75e-14, 218, 3.595545e15, True),
    ('o_i', 18, 'max', 1.008e-17, 87, 3.595746e15, True), ('o_i', 26, 'max', 4.98e-17, 114, 3.595518e15, True),
    ('o_i', 34, 'max', 1.919e-16, 141, 3.595423e15, True), ('o_i', 42, 'max', 7.859e-16, 163, 3.595374e15, True),
    ('o_i', 49, 'max', 5.213e-15, 189, 3.595347e15, True),
    # O I, the quintet tables whose smallest value is a dip inside the table.
    ('o_i', 30, 'min', 1.703e-23, None, 1.988618e14, False), ('o_i', 38, 'min', 4.544e-23, None, 3.438111e15, False),
    ('o_i', 16, 'min', 2.127e-23, None, 3.372572e15, False), ('o_i', 40, 'min', 8.069e-23, None, 3.430728e15, False),
    ('o_i', 47, 'min', 2.093e-23, None, 3.414841e15, False), ('o_i', 34, 'min', 4.679e-25, None, 3.372206e15, False),
    ('o_i', 42, 'min', 2.52e-25, None, 3.347956e15, False), ('o_i', 49, 'min', 1.49e-25, None, 3.332217e15, False),
]

# Extremes of a column range of a row, exact, with the column where each stands: (ion, level, 'min', 'max'
# or 'peak', first, last, value, column). 'min' and 'max' are the smallest and the largest value of the
# range; 'peak' the highest of its peaks, a peak being a column other than the first and the last of the row
# whose value exceeds both neighbours.
STRETCH_EXTREMES = [
    # Fe I level 22: the smallest value of the lower stretch of columns 401 to 740.
    ('fe_i', 22, 'min', 401, 740, 4.35045e-19, 694),
    # Fe I level 22: the highest peak of the second cluster of resonances, columns 741 to 900.
    ('fe_i', 22, 'peak', 741, 900, 1.50487e-16, 850),
    # Fe I level 22: the isolated narrow peaks of columns 901 to 1378 reach up to 9.77243e-17.
    ('fe_i', 22, 'peak', 901, 1378, 9.77243e-17, 1263),
    # Fe I level 75: the largest of the strongest resonances crowded into columns 376 to 391.
    ('fe_i', 75, 'max', 376, 391, 8.31159e-16, 387),
    # Fe I level 21: the highest value below column 250.
    ('fe_i', 21, 'max', 0, 249, 1.16307e-16, 22),
    # Fe I level 17: the strongest resonance below column 755 (and so of the troughs up to column 348).
    ('fe_i', 17, 'peak', 0, 754, 1.93719e-16, 68),
]

# The largest or smallest values of a row, or its highest peaks, in order, from a stated rank on (1 the
# extreme itself): (ion, level, 'largest' or 'smallest', 'values' or 'peaks', first rank, places), each place
# (column or None, frequency or None, value) for the next rank. Values rank as distinct values; a peak is a
# run of equal values among the inner columns above the values on both sides of it, ranked by its value.
RANKED = [
    # Fe I level 27: after the three that reach 1e-15 come columns 752 and 178.
    ('fe_i', 27, 'largest', 'values', 4, ((752, None, 7.51582e-16), (178, None, 6.88414e-16))),
    # Fe I level 8: the five largest peaks.
    ('fe_i', 8, 'largest', 'peaks', 1, ((1128, None, 1.17523e-15), (1040, None, 8.61884e-16),
                                        (1419, None, 5.81294e-16), (1407, None, 5.61473e-16),
                                        (214, None, 5.1368e-16))),
    # Fe I level 11: the next peaks after the maximum.
    ('fe_i', 11, 'largest', 'peaks', 2, ((1032, 2.98561e15, 6.38853e-16), (53, 1.34993e15, 6.1228e-16),
                                         (911, None, 3.67616e-16), (307, None, 3.28436e-16))),
    # Fe I level 5: the next highest values after the maximum.
    ('fe_i', 5, 'largest', 'values', 2, ((1037, None, 3.74328e-16), (1233, None, 3.54435e-16),
                                         (146, None, 3.42381e-16))),
    # Fe I level 16: the next largest after the maximum.
    ('fe_i', 16, 'largest', 'values', 2, ((123, 1.3992e15, 6.90056e-16), (1078, None, 4.4671e-16),
                                          (1120, None, 4.09242e-16), (1216, None, 2.89827e-16))),
    # Fe I level 10: the second largest cross section.
    ('fe_i', 10, 'largest', 'values', 2, ((171, 1.53163e15, 4.51128e-16),)),
    # Fe I level 74: a second peak of 2.908e-15 at 1.56059e15 s-1.
    ('fe_i', 74, 'largest', 'peaks', 2, ((None, 1.56059e15, 2.908e-15),)),
    # Fe I level 104: the three resonances that stand out.
    ('fe_i', 104, 'largest', 'values', 1, ((None, 1.46536e15, 1.558e-15), (None, 1.4193e15, 8.17e-16),
                                           (None, 1.49168e15, 7.066e-16))),
    # Fe I level 21: the second largest value.
    ('fe_i', 21, 'largest', 'values', 2, ((1154, 3.49567e15, 4.04543e-16),)),
    # Fe I level 17: the second and third largest cross sections.
    ('fe_i', 17, 'largest', 'values', 2, ((1331, 3.44203e15, 6.94168e-16), (1009, 2.87915e15, 6.34964e-16))),
    # Fe I level 24: the next largest after the maximum, and column 0 the third smallest value.
    ('fe_i', 24, 'largest', 'values', 2, ((1491, 3.62474e15, 9.30148e-16), (318, 1.63146e15, 8.27005e-16))),
    ('fe_i', 24, 'smallest', 'values', 3, ((0, 1.10378e15, 1.19703e-18),)),
]

# The smallest value of a row stands in its last column: (ion, levels).
MINIMUM_AT_LAST_COLUMN = [
    # O I, quintet tables whose smallest cross section is the one at the last frequency.
    ('o_i', (5, 11, 20, 28, 36, 44, 9, 24, 32, 18, 26)),
    # Fe I level 125: its smallest cross section at its last frequency.
    ('fe_i', (125,)),
    # N I level 22: its smallest cross section at the last point.
    ('n_i', (22,)),
]

# The smallest value of each row of a group stands within its first columns: (ion, levels, columns).
MINIMUM_WITHIN_FIRST_COLUMNS = [
    # Fe I, the seven singlets: every level has its smallest value within its first 66 columns.
    ('fe_i', FE_I_SINGLETS, 66),
]

# The largest cross section of each row within a window of frequency stands within a range, whose ends
# are attained: (ion, levels, window low, window high, range low, range high).
WINDOW_MAXIMA = [
    # Fe I, the fourteen odd levels of 3Go to 1Go terms: between 1.3e15 and 2e15 s-1 the largest value
    # stands between 1.43898e15 and 1.62388e15 s-1.
    ('fe_i', (103, 125, 146, 62, 145, 151, 114, 57, 106, 147, 128, 149, 91, 141), 1.3e15, 2e15,
     1.43898e15, 1.62388e15),
]

# Frequencies that two rows share: (ion, pair of levels, shared frequencies, of them with equal cross
# sections, most that any other pair of the ion shares).
SHARED_FREQUENCIES = [
    # N I: levels 27 and 30 share 106 frequencies, with equal cross sections at two of them; no other
    # pair shares more than ten.
    ('n_i', (27, 30), 106, 2, 10),
]

# The largest value of a row is never in its first or last column: (ion, levels).
MAXIMUM_INSIDE = [
    ('fe_i', FE_I_SEPTETS_AND_EVEN_QUINTETS),
    ('fe_i', FE_I_TRIPLETS_S_P_D),
    ('n_i', tuple(range(33))),
]

# ---------------------------------------------------------------------------------------------------
# Strictly monotone stretches of cross sections: (ion, level, first column, last column, 'rises' or
# 'falls'); the last column -1 is the last of the row. Where a frequency is stated instead, it is given as
# (frequency,) and identifies the column.
MONOTONE_RUNS = [
    # Fe I level 22: falls at every step from column 0 to column 11.
    ('fe_i', 22, 0, 11, 'falls'),
    # Fe I level 17: falls at every one of the first 23 steps.
    ('fe_i', 17, 0, 23, 'falls'),
    # Fe I level 90: falls strictly from column 0 to column 54, then rises.
    ('fe_i', 90, 0, 54, 'falls'),
    ('fe_i', 90, 54, 55, 'rises'),
    # Fe I level 11: falls at every step from column 1 to column 23.
    ('fe_i', 11, 1, 23, 'falls'),
    # Fe I level 8: from column 1 falls in every column down to column 26.
    ('fe_i', 8, 1, 26, 'falls'),
    # Fe I level 16: from column 1 falls strictly through column 32.
    ('fe_i', 16, 1, 32, 'falls'),
    # Fe I level 75: after the narrow peak at column 1 falls strictly to column 17.
    ('fe_i', 75, 1, 17, 'falls'),
    # Fe I level 24: from column 3 rises monotonically through 25 steps to column 28.
    ('fe_i', 24, 3, 28, 'rises'),
    # Fe I level 34: rises over the first five pairs, then falls at each of the next 22.
    ('fe_i', 34, 0, 4, 'rises'),
    ('fe_i', 34, 4, 26, 'falls'),
    # Fe I level 5: from column 2 rises steadily to column 13; ends rising from column 1454.
    ('fe_i', 5, 2, 13, 'rises'),
    ('fe_i', 5, 1454, -1, 'rises'),
    # Fe I level 10: falls only from column 0 to column 1 before it first rises.
    ('fe_i', 10, 0, 1, 'falls'),
    ('fe_i', 10, 1, 2, 'rises'),
    # Fe I level 46: from 2.95092e15 s-1 to the end decreases strictly.
    ('fe_i', 46, (2.95092e15,), -1, 'falls'),
    # Fe I level 48: over the last 136 columns falls at every step.
    ('fe_i', 48, 852 - 136, -1, 'falls'),
    # Fe I level 61: from column 850 to the last column falls strictly.
    ('fe_i', 61, 850, -1, 'falls'),
    # Fe I level 134: falls at every column to 3.223e-17 at 2.28176e14 s-1.
    ('fe_i', 134, 0, (2.28176e14,), 'falls'),
    # Fe I level 121: its last value lies below the one before it.
    ('fe_i', 121, (3.32441e15,), -1, 'falls'),
    # Fe I level 11: the row ends rising, its last two values rising.
    ('fe_i', 11, 1540, -1, 'rises'),
    # N I levels 0, 3 and 5 rise at once from the threshold.
    ('n_i', 0, 0, 1, 'rises'),
    ('n_i', 3, 0, 1, 'rises'),
    ('n_i', 5, 0, 1, 'rises'),
    # Fe I level 10: after its only fall, from column 0 to 1, it rises to its first peak at column 11.
    ('fe_i', 10, 1, 11, 'rises'),
    ('fe_i', 10, 11, 12, 'falls'),
]

# Initial falls of N I rows: (ion, levels, least, greatest, reached). The number of points over which the
# cross section falls from its threshold value before it first rises lies from least to greatest in every
# level; reached: least and greatest are the fewest and the most of the levels.
INITIAL_FALLS = [
    ('n_i', (11, 23, 12, 17, 1, 10, 21, 27, 32, 28, 9, 22, 31, 13, 24, 8, 20, 16, 7, 19, 30, 26), 2, 20, False),
    # The same 22 tables: their falls from the threshold value run from 2 to 20 points.
    ('n_i', (11, 23, 12, 17, 1, 10, 21, 27, 32, 28, 9, 22, 31, 13, 24, 8, 20, 16, 7, 19, 30, 26), 2, 20, True),
]

# Courses of collision-strength rows with temperature: (ion, (i, j), signs of the changes between
# neighbouring temperatures), '+' a rise, '-' a fall, '0' no change.
def _peak(n_steps, at_step):
    """Rises over the first at_step steps, falls over the others: the largest value at grid point at_step."""
    return '+' * at_step + '-' * (n_steps - at_step)


O_I_GRID = (1000, 3000, 5000, 8000, 12000, 20000, 50000, 100000)
_O_I_RISING = ((0, 1), (0, 2), (0, 3), (0, 4), (0, 5), (0, 6), (0, 8), (0, 9), (0, 10), (0, 11), (0, 12), (0, 13),
               (0, 16), (0, 17), (1, 2), (1, 6), (1, 8), (1, 12), (1, 13), (1, 17), (2, 6), (2, 12), (3, 7),
               (3, 11), (3, 13), (3, 16), (4, 8), (4, 10), (4, 12), (5, 9), (5, 11), (6, 12), (6, 19), (8, 12),
               (9, 16), (10, 17), (11, 16), (11, 18), (12, 17), (13, 17))
_O_I_FALLING = ((7, 8), (7, 13), (7, 17), (8, 16), (8, 18), (11, 13), (11, 17), (12, 13), (12, 16))
_O_I_PEAKS = {
    3000: ((7, 10), (7, 19), (9, 13), (16, 18), (17, 19)),
    5000: ((1, 19), (6, 9), (6, 18), (7, 9), (8, 9), (9, 17), (9, 19), (10, 18), (11, 19), (12, 18), (13, 18),
           (13, 19)),
    8000: ((4, 18), (5, 19), (6, 16), (7, 12), (9, 11), (10, 16)),
    12000: ((2, 19), (3, 4), (3, 6), (3, 19), (4, 5), (4, 7), (5, 6), (5, 10), (5, 13), (6, 7), (6, 11), (8, 11),
            (9, 10), (9, 12), (10, 11), (10, 12), (11, 12), (13, 16), (16, 19), (17, 18), (18, 19)),
    20000: ((3, 8), (3, 10), (3, 12), (3, 17), (3, 18), (4, 9), (4, 11), (4, 13), (4, 16), (5, 7), (5, 8),
            (5, 12), (5, 17), (6, 13), (6, 17), (7, 11), (8, 10), (8, 19), (12, 19), (16, 17)),
    50000: ((0, 7), (0, 18), (0, 19), (1, 10), (2, 10), (2, 13), (2, 17), (3, 5), (3, 9), (4, 6), (4, 19),
            (5, 16), (5, 18), (6, 8), (6, 10), (9, 18), (10, 13), (10, 19)),
}
ROW_COURSES = (
    # O I collision strengths: rows rising at every step, falling at every step, peaked inside the grid
    # at a stated temperature, and the six that change direction more than once.
    [('o_i', pair, '+' * 7) for pair in _O_I_RISING]
    + [('o_i', pair, '-' * 7) for pair in _O_I_FALLING]
    + [('o_i', pair, _peak(7, O_I_GRID.index(t))) for t, pairs in _O_I_PEAKS.items() for pair in pairs]
    + [
        ('o_i', (1, 4), '+-+++++'),  # rises to 3000 K, dips at 5000 K, then rises to 100000 K
        ('o_i', (4, 17), '+++--++'),  # rises to 8000 K, falls to 20000 K, then rises
        ('o_i', (7, 16), '----++-'),  # falls to 12000 K, rises to 50000 K, falls at 100000 K
        ('o_i', (7, 18), '-++++--'),  # falls at 3000 K, rises to 20000 K, then falls
        ('o_i', (8, 13), '---0---'),  # falls at every step but one, the equal values at 8000 and 12000 K
        ('o_i', (8, 17), '--++++-'),  # falls to 5000 K, rises to 50000 K, falls at 100000 K
    ]
)

# Courses of N I collision-strength rows by the order of their turns, equal neighbours counting as no
# change: (ion, (i, j), turns) with turns '+' rising throughout, '-' falling throughout, '+-' rising to
# a maximum and then falling, and so on.
ROW_TURNS = (
    [('n_i', (i, j), '+') for i in range(3) for j in range(i + 1, 24)]
    + [('n_i', pair, '-') for pair in ((6, 7), (8, 9), (9, 10), (9, 11), (13, 17), (15, 16), (15, 17), (16, 17),
                                       (17, 19), (18, 20), (19, 20), (19, 21), (19, 23), (20, 21), (20, 23),
                                       (21, 23), (22, 23))]
    + [('n_i', pair, '-+') for pair in ((14, 16), (16, 18), (21, 22))]
    + [('n_i', pair, '-+-') for pair in ((13, 14), (18, 19), (18, 22), (20, 22))]
    + [('n_i', pair, '+-+-') for pair in ((13, 16), (13, 18), (14, 20))]
    + [('n_i', pair, '+-+') for pair in ((16, 21), (17, 22))]
    + [('n_i', (9, 23), '+-')]  # rises to its largest value at 20000 K and then falls
)

# Counts of N I rows by course: (ion, turns, count, where the maxima stand for '+-' (least and greatest
# temperature) or None).
ROW_TURN_COUNTS = [
    ('n_i', '+', 143, None),
    ('n_i', '+-', 104, (8000, 44000)),
    ('n_i', '-', 17, None),
    ('n_i', '-+', 3, None),
]

# Equal neighbouring values in collision-strength rows: (ion, rows with equal neighbours, pairs in all,
# nonzero rows only). For O I the only such row that is not all zero is (8, 13).
COLLISION_EQUAL_NEIGHBOURS = [
    ('n_i', 10, 10, False),
    ('o_i', 1, 1, True),
]

# Where the smallest and the largest value of a row stand: (ion, 'min' or 'max', temperature, number
# of rows), over the rows that are not all zero.
ROW_MINIMUM_PLACES = [
    ('o_i', 'min', 1000, 97),
    ('o_i', 'min', 100000, 39),
    ('o_i', 'min', 5000, 1),
    ('o_i', 'max', 100000, 42),
    ('o_i', 'max', 1000, 12),
]

# Ranges of collision strengths over groups of rows: (ion, pairs, temperature or None for every one,
# least, greatest, nonzero only); least and greatest are attained.
_N_I_LOW = [(i, j) for i in range(3) for j in range(i + 1, 3)]
_N_I_LOW_TO_HIGH = [(i, j) for i in range(3) for j in range(3, 24)]
_N_I_HIGH = [(i, j) for i in range(3, 24) for j in range(i + 1, 24)]
_O_I_LEVELS = (0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17, 18, 19)
_O_I_PAIRS = [(i, j) for i in _O_I_LEVELS for j in _O_I_LEVELS if i < j]
COLLISION_RANGES = [
    # N I: over the whole table; by where the two levels lie, at 5000 K and at 47000 K.
    ('n_i', tuple(_N_I_LOW + _N_I_LOW_TO_HIGH + _N_I_HIGH), None, 4.274e-24, 4.328e-06, False),
    ('n_i', tuple(_N_I_LOW), 5000, 7.677e-13, 4.319e-10, False),
    ('n_i', tuple(_N_I_LOW), 47000, 1.7e-09, 7.353e-09, False),
    ('n_i', tuple(_N_I_LOW_TO_HIGH), 5000, 4.274e-24, 9.014e-16, False),
    ('n_i', tuple(_N_I_LOW_TO_HIGH), 47000, 5.979e-13, 8.85e-10, False),
    ('n_i', tuple(_N_I_HIGH), 5000, 2.206e-12, 1.798e-06, False),
    ('n_i', tuple(_N_I_HIGH), 47000, 7.523e-11, 4.328e-06, False),
    # O I: by initial level, all-zero rows left aside.
] + [
    ('o_i', tuple((i, j) for (a, j) in _O_I_PAIRS if a == i), None, low, high, True)
    for i, low, high in ((0, 0.001387, 1.308), (1, 6.022e-05, 0.2981), (2, 4.219e-05, 0.01031), (3, 0.1114, 31.7),
                         (4, 0.08851, 14.43), (5, 0.7626, 35.38), (6, 0.8562, 40.99), (7, 0.3042, 22.72),
                         (8, 0.515, 9.477), (9, 1.276, 76.76), (10, 1.966, 56.89), (11, 0.7813, 24.41),
                         (12, 2.569, 16.27), (13, 1.383, 44.49), (16, 3.732, 164.7), (17, 3.99, 114.6),
                         (18, 5.49, 16.8))
] + [
    # O I: by group of pairs.
    ('o_i', ((0, 1), (0, 2), (1, 2)), None, 0.001387, 1.308, True),
    ('o_i', tuple((0, j) for j in _O_I_LEVELS if j >= 3), None, 0.006134, 0.8903, True),
    ('o_i', tuple((1, j) for j in _O_I_LEVELS if j >= 3), None, 6.022e-05, 0.2981, True),
    ('o_i', tuple((2, j) for j in _O_I_LEVELS if j >= 3), None, 4.219e-05, 0.01031, True),
    ('o_i', tuple((i, j) for (i, j) in _O_I_PAIRS if i >= 3), None, 0.08851, 164.7, True),
]

# The rows with the largest maxima, in order (None: as a set): (ion, pairs, ordered).
LARGEST_ROW_MAXIMA = [
    # N I: the seven largest row maxima, six of them into level 15.
    ('n_i', ((14, 15), (13, 15), (12, 15), (11, 15), (10, 15), (9, 15), (13, 19)), False),
    # O I: (16, 18), then (17, 19), then (9, 18), (9, 11) and (9, 16).
    ('o_i', ((16, 18), (17, 19), (9, 18), (9, 11), (9, 16)), True),
]

# Rows smallest or largest at every grid temperature: (ion, pair, 'min' or 'max', pairs compared).
ROWS_EXTREME_AT_EVERY_TEMPERATURE = [
    ('n_i', (0, 17), 'min', tuple(_N_I_LOW + _N_I_LOW_TO_HIGH + _N_I_HIGH)),
    ('n_i', (14, 15), 'max', tuple(_N_I_LOW + _N_I_LOW_TO_HIGH + _N_I_HIGH)),
    ('n_i', (0, 1), 'max', tuple((0, j) for j in range(1, 24))),
]

# Medians of collision strengths over all values, to three digits: (ion, median).
COLLISION_MEDIANS = [
    ('n_i', 5.19e-09),
]

# Growth of collision-strength rows between two grid temperatures: the value at the higher over the value
# at the lower ranges over the rows from least to greatest, both reached, to the stated significant digits:
# (ion, pairs, lower temperature, higher temperature, least, greatest, digits).
COLLISION_RISE_FACTORS = [
    # N I, from levels 0 to 2 to levels 3 to 23: every row rises by a factor between about 4.8e5 and 9.3e11
    # from 5000 K to 47000 K.
    ('n_i', tuple(_N_I_LOW_TO_HIGH), 5000, 47000, 4.8e5, 9.3e11, 2),
]

# Courses against the energy gap E_j - E_i of the two levels (the ion's level energies in eV): every row of
# these courses (in the notation of ROW_TURNS) joins levels less than the bound apart: (ion, bound, courses).
COURSE_GAP_BOUNDS = [
    # N I: the 17 falling rows join levels less than 0.21 eV apart, the 12 that fall first or turn more than
    # once less than 0.35 eV apart.
    ('n_i', 0.21, ('-',)),
    ('n_i', 0.35, ('-+', '-+-', '+-+-', '+-+')),
]

# No row is nearly a constant multiple of another: over the rows that are not all zero, the ratio of any two
# varies over the grid by more than the bound (largest over smallest, less 1), least for the stated pair of
# rows: (ion, bound, pair of rows).
ROW_RATIO_SPREADS = [
    # O I: by more than 2.7 %, least for (10, 18) and (13, 18).
    ('o_i', 0.027, ((10, 18), (13, 18))),
]

# Where a row's smallest or largest value stands, in one grid temperature only: (ion, pair, 'min' or 'max',
# temperature).
COLLISION_EXTREME_PLACES = [
    # O I, rows that turn more than once.
    ('o_i', (4, 17), 'max', 100000),
    ('o_i', (7, 16), 'max', 1000),
    ('o_i', (7, 18), 'max', 1000),
    ('o_i', (8, 17), 'min', 5000),
]

# ---------------------------------------------------------------------------------------------------
# O I photoionization: flat steps of row 0, each (first column, five columns or not); the steps of a
# level are all its repeated frequencies.
O_I_FLAT_STEPS = {
    24: ((269, False),), 26: ((234, False),), 28: ((260, False),), 30: ((249, False),), 32: ((276, False),),
    34: ((238, False),), 36: ((271, False),), 38: ((239, False),), 40: ((277, False),), 42: ((237, False),),
    44: ((265, True),), 47: ((279, True),), 49: ((241, True),),
    25: tuple((s, False) for s in (66, 112, 323, 436, 500, 735, 832)),
    27: tuple((s, s == 410) for s in (43, 66, 269, 290, 323, 402, 410)),
    29: tuple((s, s == 817) for s in (149, 229, 489, 560, 687, 801, 817)),
    31: tuple((s, s == 874) for s in (367, 477, 684, 726, 742, 840, 874)),
    33: tuple((s, s == 857) for s in (73, 111, 338, 466, 526, 763, 857)),
    35: tuple((s, s == 424) for s in (49, 71, 281, 305, 340, 417, 424)),
    37: tuple((s, s == 829) for s in (149, 230, 492, 568, 695, 812, 829)),
    39: tuple((s, s == 870) for s in (368, 477, 684, 728, 744, 837, 870)),
    41: tuple((s, s == 869) for s in (76, 115, 346, 475, 535, 776, 869)),
    43: tuple((s, s == 426) for s in (50, 72, 283, 308, 344, 419, 426)),
    45: tuple((s, s == 847) for s in (153, 240, 501, 579, 707, 826, 847)),
    46: tuple((s, s == 867) for s in (367, 476, 680, 723, 739, 834, 867)),
    48: tuple((s, s == 866) for s in (75, 114, 346, 473, 532, 773, 866)),
    50: tuple((s, s == 432) for s in (51, 73, 287, 313, 351, 425, 432)),
}

# O I: frequency ranges in which the flat steps lie (inclusive): (ion, levels, least, greatest).
FLAT_STEP_RANGES = [
    ('o_i', (25, 27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 46, 48, 50), 8.157388e14, 9.986712e15),
    ('o_i', (24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 47, 49), 3.609899e15, 3.710614e15),
]

# Geometric runs at one end of a row: the frequency changes by the factor e^(sign * 0.02) from one
# column to the next and the cross section by the inverse cube of that factor.
# (ion, level, 'head' or 'tail', number of columns in the run; 0 for none).
# O I: the closing run at the high-frequency end (the last columns).
_O_I_CLOSING_RUNS = (77, 77, 77, 66, 77, 56, 77, 77, 77, 30, 77, 64, 77, 77, 75, 77, 15, 77, 20, 76, 56, 77, 54,
                     77, 4, 77, 5, 77, 52, 77, 34, 77, 0, 77, 0, 76, 46, 77, 21, 77, 0, 76, 0, 76, 39, 77, 77,
                     0, 76, 0, 75)
# C II: the high-frequency tail at the start of a row (the first columns).
_C_II_TAILS = {1: 77, 2: 77, 3: 77, 4: 12, 5: 9, 6: 7, 7: 7, 8: 78, 9: 0, 10: 0, 11: 2, 12: 0, 13: 18, 14: 78,
               15: 78, 16: 78, 17: 78, 18: 78, 19: 0, 20: 0, 21: 78, 22: 78, 23: 0, 24: 15, 25: 78, 26: 78,
               27: 78, 28: 78, 29: 0, 30: 0, 32: 13, 33: 0, 34: 0, 35: 0, 36: 0, 37: 0, 38: 0, 39: 78, 40: 0,
               41: 0, 44: 0, 45: 12, 46: 0, 47: 0, 48: 0, 49: 71, 50: 78, 51: 0, 53: 11, 54: 78, 55: 78, 56: 71,
               57: 78, 58: 0, 61: 9, 62: 0, 63: 71, 64: 0, 66: 0}
GEOMETRIC_RUNS = ([('o_i', k, 'tail', n) for k, n in enumerate(_O_I_CLOSING_RUNS)]
                  + [('c_ii', k, 'head', n) for k, n in _C_II_TAILS.items()])

# C II: the columns that hold the highest and the lowest frequency of a row: (ion, levels, column of the
# highest, column of the lowest); -1 is the last column.
EXTREME_FREQUENCY_COLUMNS = [
    # Every table runs from the highest frequency, in its first column, to the lowest, in its last.
    ('c_ii', (1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
              28, 29, 30, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 44, 45, 46, 47, 48, 49, 50, 51, 53, 54, 55, 56,
              57, 58, 61, 62, 63, 64, 66), 0, -1),
    # Levels 54 and 55: the smallest frequency in column 634, the largest in column 635, the last.
    ('c_ii', (54, 55), 635, 634),
]

# C II: columns whose cross section is exactly 0 (gap markers): (ion, level, columns).
_C_II_ZERO_RUNS = {
    39: ((79, 80), (104, 105), (175, 176), (299, 300), (464, 465)),
    41: ((55, 56), (81, 82), (111, 112), (152, 153), (428, 429)),
    45: ((38, 39), (74, 75), (105, 106), (203, 204), (438, 439)),
    49: ((73, 76), (131, 132), (222, 223), (381, 382)),
    50: ((79, 82), (108, 109), (171, 172), (365, 366)),
    51: ((52, 53), (78, 79), (107, 108), (153, 154), (414, 415)),
    53: ((38, 39), (68, 69), (99, 100), (203, 204), (399, 400)),
    54: ((79, 82), (99, 100), (166, 167), (379, 380)),
    55: ((79, 82), (99, 100), (166, 167), (379, 380)),
    56: ((73, 76), (127, 128), (201, 202), (345, 346)),
    57: ((79, 82), (92, 93), (159, 160), (366, 367)),
    58: ((50, 51), (75, 76), (103, 104), (154, 155), (423, 424)),
    61: ((37, 38), (70, 71), (97, 98), (189, 190), (395, 396)),
    62: ((39, 42), (91, 92), (165, 166), (305, 306)),
    63: ((73, 76), (98, 99), (164, 165), (359, 360)),
    64: ((50, 51), (76, 77), (105, 106), (155, 156), (422, 423)),
    66: ((39, 42), (89, 90), (157, 158), (286, 287)),
}
ZERO_COLUMNS = [('c_ii', k, tuple(c for a, b in runs for c in range(a, b + 1))) for k, runs in _C_II_ZERO_RUNS.items()]
# C II: the tables that are a single segment, with no zero; the others with five gap markers (ten zeros).
ZERO_COLUMNS += [('c_ii', k, ()) for k in (1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                            21, 22, 23, 24, 25, 26, 27, 28, 29, 33, 34, 35, 36, 37, 38, 44, 46,
                                            47, 48)]
ZERO_COUNTS = [('c_ii', k, 10) for k in (30, 32, 40)]

# ---------------------------------------------------------------------------------------------------
# HAT-P-11 spectrum: the groups of columns that repeat a wavelength.
HAT_P_11 = 'hat_p_11_ostermund'
HAT_P_11_GROUP_WAVELENGTHS = (
    112.8, 127.7, 138.8, 160.1, 178.9, 188.0, 196.9, 198.8, 206.9, 208.9, 218.1, 234.9, 239.3, 246.9, 253.1, 262.6,
    282.0, 291.8, 301.0, 302.8, 311.4, 330.2, 343.8, 349.1, 360.1, 368.0, 381.9, 408.8, 426.9, 428.3, 444.5, 448.6,
    457.0, 469.9, 480.2, 499.9, 504.6, 517.3, 527.0, 533.5, 557.1, 565.8, 580.0, 581.8, 600.1, 607.6, 617.1, 622.8,
    626.7, 654.4, 664.6, 672.9, 679.2, 681.3, 696.2, 700.5, 722.6, 743.0, 745.3, 763.9, 775.9, 778.3, 783.1, 785.5,
    797.8, 825.4, 830.5, 840.9, 870.0, 897.3, 902.9, 914.2, 948.7, 954.6, 957.6, 963.5, 978.6, 987.7, 1025.1,
    1028.3, 1050.8, 1056.2, 1093.0, 1095.5, 1115.6, 1118.2, 1133.6, 1144.0, 1151.8, 1162.4, 1170.4, 1183.8, 1197.3,
    1200.1, 1230.5, 1250.3, 1302.7, 1341.9, 1360.4, 1398.1, 1407.7, 1640.0, 1854.9, 2802.4, 5932.9)
# Groups larger than a pair: wavelength -> (first column, last column); every other group is a pair.
HAT_P_11_LARGER_GROUPS = {301.0: (192, 194), 343.8: (207, 209), 469.9: (249, 251), 654.4: (305, 307),
                          914.2: (378, 380), 1341.9: (465, 467), 840.9: (365, 368)}
# The first and the last group.
HAT_P_11_END_GROUPS = ((88, 89), (557, 558))
# Repeated wavelengths in all: columns equal to the one before them, and distinct wavelengths.
REPEATS = [(HAT_P_11, 113, 457)]
# Places where two groups follow each other with no column between them: (star, count).
REPEAT_GROUP_JOINS = [(HAT_P_11, 42)]
# Directions of the values within the groups: (star, rising groups, falling groups).
REPEAT_GROUP_DIRECTIONS = [(HAT_P_11, 54, 51)]
# Equal neighbouring values of row 1: none anywhere in the table.
SPECTRUM_EQUAL_NEIGHBOURS = [(HAT_P_11, 1, 0)]
# The bands of the wavelength grid: (star, first column, last column, first wavelength, last wavelength,
# distinct wavelengths, least and greatest step between distinct wavelengths or None, median step or
# None, groups of equal wavelength).
SPECTRUM_BANDS = [
    (HAT_P_11, 0, 80, 1.5, 99.0, 81, (0.2, 3.3), None, 0),
    (HAT_P_11, 81, 377, 100.5, 902.9, 220, (0.2, 27.3), 2.6, 71),
    (HAT_P_11, 378, 399, 914.2, 993.8, 14, (2.8, 15.1), None, 7),
    (HAT_P_11, 400, 510, 1000.0, 1977.2, 85, (1.0, 51.4), 9.8, 25),
    (HAT_P_11, 511, 529, 2022.7, 2926.4, 18, (19.2, 82.2), None, 1),
    (HAT_P_11, 530, 569, 3035.1, 9909.2, 39, None, None, 1),
]
# The extremes of the ratio within a group: (star, wavelength of the group, last value / first value
# as stated: a fall to 3 % and a rise by a factor of 51).
REPEAT_GROUP_EXTREME_RATIOS = [(HAT_P_11, 840.9, 0.03, 'least'), (HAT_P_11, 1025.1, 51.0, 'greatest')]

# Band totals of the energy irradiance: (star, low wavelength, high wavelength, total to three digits).
SPECTRUM_BAND_TOTALS = [
    (HAT_P_11, 1.5, 912.0, 15.1),
    (HAT_P_11, 1211.1, 1227.7, 6.62),
    (HAT_P_11, 1000.0, 3000.0, 942.0),
    (HAT_P_11, 1.5, 9909.2, 1.73e5),
]
# hc in erg Å, from the exact SI values of the Planck constant and the speed of light.
HC_ERG_ANGSTROM = 6.62607015e-27 * 2.99792458e18

assert math.isclose(HC_ERG_ANGSTROM, 1.98644586e-8, rel_tol=1e-8)
