// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef ACCESSIBLEFACTORY_H
#define ACCESSIBLEFACTORY_H

// Puts the library's accessibility factory in front of Qt's, once per process. The editor's
// constructor calls it, so no host has to, and no process pays for it before it has an editor.
void installDotquadAccessibility();

#endif // ACCESSIBLEFACTORY_H
