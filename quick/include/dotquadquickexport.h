// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef DOTQUADQUICKEXPORT_H
#define DOTQUADQUICKEXPORT_H

#include <QtGlobal>

#if defined(DOTQUADQUICK_LIBRARY)
#define DOTQUADQUICK_EXPORT Q_DECL_EXPORT
#else
#define DOTQUADQUICK_EXPORT Q_DECL_IMPORT
#endif

#endif // DOTQUADQUICKEXPORT_H
