# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT

"""The IPv4 address editor for PyQt5, on the library's Qt 5 build."""

from .. import _refuse_second_qt

# Into a process that holds PyQt6's Qt, this would load Qt 5 as well.
_refuse_second_qt("qt5")

from ._dotquad import Dotquad, DotquadDelegate

__all__ = ["Dotquad", "DotquadDelegate"]
