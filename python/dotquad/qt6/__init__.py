# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT

"""The IPv4 and IPv6 address editors for PyQt6, on the library's Qt 6 build, and
their Qt Quick fields."""

from .. import _refuse_second_qt

# Into a process that holds PyQt5's Qt, this would load Qt 6 as well.
_refuse_second_qt("qt6")

from ._dotquad import Dotquad, Dotquad6, DotquadDelegate

__all__ = ["Dotquad", "Dotquad6", "DotquadDelegate", "DotquadField", "Dotquad6Field"]


# The Qt Quick fields' module loads PyQt's QtQuick, which a widget program need not have.
def __getattr__(name):
    if name not in ("DotquadField", "Dotquad6Field"):
        raise AttributeError("module {!r} has no attribute {!r}".format(__name__, name))
    from . import _dotquadquick
    globals()[name] = getattr(_dotquadquick, name)
    return globals()[name]
