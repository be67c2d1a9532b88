// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The Qt Quick field's internals, from a host of its library. Must not compile: see
// CMakeLists.txt.

#include "internal/dotquadfieldprivate.h"
