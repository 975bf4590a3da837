#pragma once

#include "Window/qvDocumentWindow.h"

class QVBoxLayout;

// How the light table builds itself into a document window: the splitter with the hi-res
// preview above the thumbnail panel, the bottom handle below the splitter and the loupe over
// the window, in image-file mode; nothing in scanner mode. `registerLightTable` hands it to the
// document window.
namespace NqvZRXLightTableAssembly {
CqvDocumentWindow::SqvLightTableParts build(CqvDocumentWindow& window, QVBoxLayout& layout);
} // namespace NqvZRXLightTableAssembly
