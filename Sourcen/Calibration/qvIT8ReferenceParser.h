#pragma once

#include "Colour/qvReferencePatch.h"

#include <QtCore/QByteArray>

// The two formats of IT8 reference files, read from memory: CGATS-like text and CxF XML. Both
// give an empty map for anything they cannot read completely; the file is outside input and
// every number must be finite.
namespace NqvIT8ReferenceParser {
// targetType (the IT8 target type option) places the "DMIN" and "DMAX" patches.
CqvReferenceMap parseText(const QByteArray& data, int targetType, bool* kodachrome);
CqvReferenceMap parseCxf(const QByteArray& data, bool* kodachrome);
} // namespace NqvIT8ReferenceParser
