# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT

# Type checkers see the default flavour, PyQt5's; a PyQt6 program that wants its own types
# imports dotquad.qt6.
from .qt5 import Dotquad as Dotquad, Dotquad6 as Dotquad6, DotquadDelegate as DotquadDelegate
from .qt5 import DotquadField as DotquadField, Dotquad6Field as Dotquad6Field

__all__ = ["Dotquad", "Dotquad6", "DotquadDelegate", "DotquadField", "Dotquad6Field"]
