# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT

# The classes' stubs are sip's, in _dotquad.pyi and _dotquadquick.pyi, written for PyQt6.
from ._dotquad import Dotquad as Dotquad, Dotquad6 as Dotquad6
from ._dotquad import DotquadDelegate as DotquadDelegate
from ._dotquadquick import DotquadField as DotquadField
from ._dotquadquick import Dotquad6Field as Dotquad6Field

__all__ = ["Dotquad", "Dotquad6", "DotquadDelegate", "DotquadField", "Dotquad6Field"]
