// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The Qt Quick Test files of this folder, which import the module Dotquad from the build tree.

#include <QtQuickTest>

QUICK_TEST_MAIN(tst_quickfield)
