# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT

"""The IPv4 address editor for PyQt6, on the library's Qt 6 build."""

from .. import _refuse_second_qt

# Into a process that holds PyQt5's Qt, this would load Qt 6 as well.
_refuse_second_qt("qt6")

from ._dotquad import Dotquad, DotquadDelegate

__all__ = ["Dotquad", "DotquadDelegate"]
