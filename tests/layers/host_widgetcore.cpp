// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The shared core, from a host of the widget library. Must not compile: see CMakeLists.txt.

#include "core/addressmodel.h"
