"""The rules by which the built-in tables are completed (the level toolkit and the collision-row
toolkit of include/korvane/element/detail), each on small made-up inputs in tests/cxx/modelled_tables.cpp,
compiled here as a C++ program uses the headers."""

import subprocess

import pytest

from cxx_compiler import ROOT, compile_command, needs_compiler

pytestmark = needs_compiler

CHECKS = [
    "ordered_energies_keep_targets_in_order",
    "ordered_energies_push_and_cap",
    "ordered_energies_fixed_stand_out_of_order",
    "ordered_energies_below_every_level_above",
    "interpolate_unplaced_is_linear_in_the_index",
    "anchored_windows_interpolate_between_fixed_levels",
    "threshold_energy_offset_and_ratio",
    "rydberg_series_forms",
    "series_member_reads_the_outer_electron",
    "stated_defect_first_match",
    "parity_of_labels",
    "pair_draw_allows_by_rows_columns_and_parity",
    "pair_draw_takes_lowest_rank_once",
    "pair_draw_values_log_uniform_with_digits",
    "drawn_transitions_cover_rows_and_columns",
    "kramers_transitions_follow_the_facts",
    "kramers_transitions_rank_larger_values_first",
    "hashed_lies_in_its_range_and_varies_by_every_key",
    "knotted_row_passes_its_knots_and_keeps_each_segment_monotonic",
    "reshaped_row_keeps_the_reference_course",
    "rows_are_rounded_to_their_digits",
    "evenly_picked_spreads_its_picks",
    "level_sets_and_their_pairs",
    "place_row_and_quoted_row",
    "median_and_the_factor_that_meets_it",
]


@pytest.fixture(scope="module")
def results(tmp_path_factory):
    program = tmp_path_factory.mktemp("modelled") / "modelled_tables"
    subprocess.run(compile_command("-Wall", "-Wextra", "-Werror", str(ROOT / "tests" / "cxx" / "modelled_tables.cpp"),
                                   "-o", str(program), optimisation="-O1"), check=True)
    run = subprocess.run([str(program)], capture_output=True, text=True)
    lines = dict(line.split(" ", 1)[::-1] if line.startswith("ok ") else (line[5:].split(":", 1)[0], line)
                 for line in run.stdout.splitlines())
    return run.returncode, lines


def test_every_check_ran(results):
    returncode, lines = results
    assert sorted(lines) == sorted(CHECKS)
    assert returncode == (0 if all(v == "ok" for v in lines.values()) else 1)


@pytest.mark.parametrize("check", CHECKS)
def test_rule(check, results):
    _, lines = results
    assert lines.get(check) == "ok", lines.get(check, "did not run")
