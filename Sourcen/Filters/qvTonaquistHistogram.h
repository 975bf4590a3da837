#pragma once

#include "Image/qvArrayT.h"

#include <QtCore/QtGlobal>

// The histogram of a negative on the scale of its positive: `outputLength` bins, the top input
// bin first, input value v landing near 1 - v^(1 / power), the scale of the orange-mask limits.
// Every input count lands in exactly one output bin. Empty for no input or output bins; a power
// not above 0 counts as 1.
CqvArray rebinHistogram(const CqvArray& bins, quint64 outputLength, double power);
