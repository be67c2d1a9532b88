// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The Qt Quick field's internals, from the shared core. Must not compile: see CMakeLists.txt.

#include "dotquadfieldprivate.h"
