// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The widget's public header, from the Qt Quick field. Must not compile: see CMakeLists.txt.

#include "dotquad.h"
