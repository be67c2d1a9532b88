# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT

"""The package dotquad and its flavours: the one the program's PyQt needs is the one it gets.
Each case runs in a fresh interpreter, since what it checks happens on the first import."""

import importlib.util
import subprocess
import sys

import pytest

import dotquad
from conftest import PYQT

FLAVOUR = "dotquad.qt" + PYQT[-1]
OTHER_PYQT = "PyQt6" if PYQT == "PyQt5" else "PyQt5"


def run(code):
    return subprocess.run([sys.executable, "-c", code], capture_output=True, text=True,
                          timeout=60)


def test_package_is_the_flavour_of_this_build():
    flavour = importlib.import_module(FLAVOUR)
    assert dotquad.Dotquad is flavour.Dotquad
    assert dotquad.DotquadDelegate is flavour.DotquadDelegate
    assert flavour.Dotquad.__module__ == FLAVOUR + "._dotquad"


@pytest.mark.parametrize("first", ["", "import {}.QtWidgets".format(PYQT)],
                         ids=["nothing imported", PYQT + " imported first"])
def test_the_pyqt_imported_first_picks_the_flavour(first):
    done = run(first + "\nimport dotquad, sys\nprint(dotquad.Dotquad.__module__, "
               "sorted(name for name in ('PyQt5', 'PyQt6') if name in sys.modules))")
    assert done.returncode == 0, done.stderr
    assert done.stdout.split() == [FLAVOUR + "._dotquad", "['{}']".format(PYQT)]


def test_importing_a_flavour_loads_no_other_pyqt():
    done = run("import {}, sys\nprint(sorted(name for name in ('PyQt5', 'PyQt6') "
               "if name in sys.modules))".format(FLAVOUR))
    assert done.returncode == 0, done.stderr
    assert done.stdout.split() == ["['{}']".format(PYQT)]


@pytest.mark.skipif(importlib.util.find_spec(OTHER_PYQT) is None,
                    reason=OTHER_PYQT + " is not installed")
def test_a_flavour_refuses_the_other_pyqt():
    done = run("import {}.QtCore\nimport {}".format(OTHER_PYQT, FLAVOUR))
    assert done.returncode != 0
    assert "ImportError: {} is for {}, and this program has imported {}".format(
        FLAVOUR, PYQT, OTHER_PYQT) in done.stderr, done.stderr
