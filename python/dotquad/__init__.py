# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT

"""An IPv4 address editor for PyQt applications.

dotquad.qt5 is the editor for PyQt5, dotquad.qt6 the one for PyQt6; either or both may be
installed. Dotquad and DotquadDelegate here are those of the PyQt that the program has
imported when it first asks for them: PyQt6's once PyQt6 is imported and PyQt5 is not,
otherwise PyQt5's, as in 1.1 (or PyQt6's where that is the only flavour installed).
"""

import importlib
import importlib.util
import sys

__all__ = ["Dotquad", "DotquadDelegate"]


def _flavour():
    if "PyQt6" in sys.modules and "PyQt5" not in sys.modules:
        return "qt6"
    if "PyQt5" in sys.modules or importlib.util.find_spec(__name__ + ".qt5") is not None:
        return "qt5"
    return "qt6"


# Chosen on first use, not on import: importing dotquad.qt6 imports this package first, and
# must not load PyQt5 on the way.
def __getattr__(name):
    if name not in __all__:
        raise AttributeError("module {!r} has no attribute {!r}".format(__name__, name))
    flavour = importlib.import_module(__name__ + "." + _flavour())
    globals().update({key: getattr(flavour, key) for key in __all__})
    return globals()[name]
