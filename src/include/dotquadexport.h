// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef DOTQUADEXPORT_H
#define DOTQUADEXPORT_H

#include <QtGlobal>

#if defined(DOTQUAD_LIBRARY)
#define DOTQUAD_EXPORT Q_DECL_EXPORT
#else
#define DOTQUAD_EXPORT Q_DECL_IMPORT
#endif

#endif // DOTQUADEXPORT_H
