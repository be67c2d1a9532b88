// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// Qt Widgets, from the Qt Quick field. Must not compile: see CMakeLists.txt.

#include <QWidget>
