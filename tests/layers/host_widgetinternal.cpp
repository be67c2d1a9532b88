// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The widget's internals, from a host of the widget library. Must not compile: see CMakeLists.txt.

#include "internal/dotquadpart.h"
