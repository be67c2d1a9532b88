# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT

"""An IPv4 address editor for PyQt applications.

Built for PyQt5 (against the library's Qt 5 build) or for PyQt6 (Qt 6); one of them is
installed as this package.
"""

from ._dotquad import Dotquad, DotquadDelegate

__all__ = ["Dotquad", "DotquadDelegate"]
