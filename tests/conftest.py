"""Stated facts of the built-in tables that the tables do not keep yet (stated_table_facts_open.txt, one
test id a line) are expected to fail, strictly: the day one holds, its test says so, and its line goes."""

from pathlib import Path

import pytest

OPEN = set(Path(__file__).with_name("stated_table_facts_open.txt").read_text().split("\n")) - {""}


def pytest_collection_modifyitems(items):
    for item in items:
        if item.nodeid in OPEN:
            item.add_marker(pytest.mark.xfail(strict=True, reason="a stated fact the table does not keep yet"))
