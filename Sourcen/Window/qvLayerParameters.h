#pragma once

#include "Base/qvParameterSet.h"

#include <QtCore/QString>

class CqvScanFrame;

// The parameter sets of a layered filter's instances on a frame: layer n is the instance
// base + n. Without a frame or a base there is nothing to read and nothing is sent.
namespace NqvLayerParameters {
CqvParameterSet get(const CqvScanFrame* frame, const QString& controlIdBase, int layer);
void send(CqvScanFrame* frame, const QString& controlIdBase, int layer, const CqvParameterSet& set);
} // namespace NqvLayerParameters
