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
OTHER_FLAVOUR = "dotquad.qt" + OTHER_PYQT[-1]
other_pyqt_missing = pytest.mark.skipif(importlib.util.find_spec(OTHER_PYQT) is None,
                                        reason=OTHER_PYQT + " is not installed")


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


@other_pyqt_missing
def test_a_flavour_refuses_the_other_pyqt():
    done = run("import {}.QtCore\nimport {}".format(OTHER_PYQT, FLAVOUR))
    assert done.returncode != 0
    assert "ImportError: {} is for {}, and this program has imported {}".format(
        FLAVOUR, PYQT, OTHER_PYQT) in done.stderr, done.stderr


@other_pyqt_missing
@pytest.mark.parametrize("first", ["import PyQt6\nimport PyQt5", "import PyQt5\nimport PyQt6"],
                         ids=["PyQt6 then PyQt5", "PyQt5 then PyQt6"])
def test_both_pyqt_packages_load_no_qt(first):
    # Neither package loads its Qt: the flavour installed here imports, and loads only its own.
    done = run(first + "\nfrom dotquad import Dotquad\nimport sys\nprint(Dotquad.__module__, "
               "sorted(name for name in ('PyQt5.QtCore', 'PyQt6.QtCore') if name in sys.modules))")
    assert done.returncode == 0, done.stderr
    assert done.stdout.split() == [FLAVOUR + "._dotquad", "['{}.QtCore']".format(PYQT)]


def other_flavour_installed():
    done = run("import importlib.util\nprint(importlib.util.find_spec({!r}) is not None)".format(
        OTHER_FLAVOUR))
    return done.stdout.split() == ["True"]


@other_pyqt_missing
@pytest.mark.parametrize("wanted", ["from dotquad import Dotquad", "import " + FLAVOUR],
                         ids=["dotquad", FLAVOUR])
def test_with_the_other_qt_loaded_the_error_names_what_works(wanted):
    # The error names the import that works in that process, or says that its flavour is
    # missing; and the import it names works exactly when it says so.
    loaded = "import {}.QtCore\nimport {}\n".format(OTHER_PYQT, PYQT)
    other_works = other_flavour_installed()
    done = run(loaded + wanted + "\nprint('imported')")
    if wanted.startswith("from dotquad"):
        if other_works:
            assert done.returncode == 0, done.stderr
        else:
            assert ("ImportError: this program has imported {}, and {}, the flavour for it, is not "
                    "installed".format(OTHER_PYQT, OTHER_FLAVOUR)) in done.stderr, done.stderr
    else:
        advice = ("import {}, or dotquad, which picks it" if other_works
                  else "{}, the flavour for it, is not installed").format(OTHER_FLAVOUR)
        assert ("ImportError: {} is for {}, and this program has imported {}, which loaded Qt {}: "
                "{}".format(FLAVOUR, PYQT, OTHER_PYQT, OTHER_PYQT[-1], advice)) in done.stderr, \
            done.stderr
    followed = run(loaded + "import " + OTHER_FLAVOUR)
    assert (followed.returncode == 0) == other_works, followed.stderr
