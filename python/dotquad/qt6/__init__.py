# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT

"""The IPv4 address editor for PyQt6, on the library's Qt 6 build."""

import sys

# Both would load two Qt versions into one process.
if "PyQt5" in sys.modules:
    raise ImportError("dotquad.qt6 is for PyQt6, and this program has imported PyQt5: "
                      "import dotquad.qt5, or dotquad, which picks the flavour")

from ._dotquad import Dotquad, DotquadDelegate

__all__ = ["Dotquad", "DotquadDelegate"]
