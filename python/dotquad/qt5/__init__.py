# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT

"""The IPv4 address editor for PyQt5, on the library's Qt 5 build."""

import sys

# Both would load two Qt versions into one process.
if "PyQt6" in sys.modules:
    raise ImportError("dotquad.qt5 is for PyQt5, and this program has imported PyQt6: "
                      "import dotquad.qt6, or dotquad, which picks the flavour")

from ._dotquad import Dotquad, DotquadDelegate

__all__ = ["Dotquad", "DotquadDelegate"]
