# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT

"""IPv4 and IPv6 address editors for PyQt applications.

dotquad.qt5 is the editor for PyQt5, dotquad.qt6 the one for PyQt6; either or both may be
installed. Dotquad, Dotquad6 (the IPv6 editor), DotquadDelegate, DotquadField and
Dotquad6Field (the Qt Quick fields' types, for their enumerations) here are those of the PyQt whose Qt the program has
loaded when it first asks for them, else of the PyQt it has imported, else PyQt5's, as in 1.1;
where that leaves two, PyQt5's first, of the flavours installed.
"""

import importlib
import importlib.util
import sys

__all__ = ["Dotquad", "Dotquad6", "DotquadDelegate", "DotquadField", "Dotquad6Field"]

_PYQTS = {"qt5": "PyQt5", "qt6": "PyQt6"}


def _qt_loaded(flavour):
    # Importing a PyQt package loads no Qt; its QtCore does, and every other module imports it.
    return _PYQTS[flavour] + ".QtCore" in sys.modules


def _installed(flavour):
    return importlib.util.find_spec(__name__ + "." + flavour) is not None


def _flavour():
    candidates = [flavour for flavour in _PYQTS if _qt_loaded(flavour)]
    if not candidates:
        candidates = [flavour for flavour, pyqt in _PYQTS.items() if pyqt in sys.modules]
    candidates = candidates or list(_PYQTS)
    for flavour in candidates:
        if _installed(flavour):
            return flavour
    raise ImportError("this program has imported {}, and dotquad.{}, the flavour for it, is not "
                      "installed".format(_PYQTS[candidates[0]], candidates[0]))


def _refuse_second_qt(flavour):
    """Raises ImportError where importing `flavour` would load a second Qt into the process."""
    other = "qt6" if flavour == "qt5" else "qt5"
    if _qt_loaded(flavour) or not _qt_loaded(other):
        return
    if _installed(other):
        advice = "import dotquad.{}, or dotquad, which picks it".format(other)
    else:
        advice = "dotquad.{}, the flavour for it, is not installed".format(other)
    raise ImportError("dotquad.{} is for {}, and this program has imported {}, which loaded "
                      "Qt {}: {}".format(flavour, _PYQTS[flavour], _PYQTS[other], other[-1],
                                         advice))


# Chosen on first use, not on import: importing dotquad.qt6 imports this package first, and
# must not load PyQt5 on the way.
def __getattr__(name):
    if name not in __all__:
        raise AttributeError("module {!r} has no attribute {!r}".format(__name__, name))
    flavour = importlib.import_module(__name__ + "." + _flavour())
    # One name at a time: the Qt Quick fields load PyQt's QtQuick, which the widgets do not need.
    globals()[name] = getattr(flavour, name)
    return globals()[name]
