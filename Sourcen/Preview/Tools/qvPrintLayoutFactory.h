#pragma once

#include <functional>

class CqvPreviewArea;
class CqvPrintLayoutAdapter;
class QObject;

// The print layout lives in a layer above the preview window; the program entry hands its
// maker down here, and the preview window asks for its adapter through it.
using PrintLayoutFactory = std::function<CqvPrintLayoutAdapter*(CqvPreviewArea* previewArea, QObject* parent)>;

void setPrintLayoutFactory(PrintLayoutFactory factory);
// The adapter, owned by `parent`; null when no print layout was registered.
CqvPrintLayoutAdapter* createPrintLayout(CqvPreviewArea* previewArea, QObject* parent);
