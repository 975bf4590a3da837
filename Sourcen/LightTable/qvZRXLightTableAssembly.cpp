#include "LightTable/qvZRXLightTableAssembly.h"

#include "Base/qvSystem.h"
#include "LightTable/qvHDRPreviewWidget.h"
#include "LightTable/qvZRXSplitter.h"
#include "LightTable/qvZRXThumbnailGraphicsView.h"
#include "LightTable/qvZRXThumbnailWidget.h"
#include "LightTable/qvZRXZoomWidget.h"

#include <QtWidgets/QMenu>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace NqvZRXLightTableAssembly {

CqvDocumentWindow::SqvLightTableParts build(CqvDocumentWindow& window, QVBoxLayout& layout)
{
    // Only image files are browsed on the light table; a scanner keeps the plain preview.
    if (!NqvSystem::isImageFileMode()) return {};
    // The order matters: the panel and handle read the splitter as their parent, and the
    // preview becomes the splitter's child only when the splitter takes it.
    auto* splitter = new CqvZRXSplitter(&window);
    auto* preview = new CqvHDRPreviewWidget;
    auto* panel = new CqvZRXThumbnailWidget(splitter);
    auto* handle = new CqvZRXThumbnailBottomHandle(splitter);
    auto* loupe = new CqvZRXZoomWidget(&window);
    loupe->hide();
    splitter->addViews(preview, panel);
    splitter->setBottomHandle(handle);
    preview->setZoomWidget(loupe);
    loupe->setPreviewWidget(preview);
    // The handle leaves the splitter for the container, right below it.
    layout.addWidget(splitter);
    layout.addWidget(handle);
    // The window is never narrower than the thumbnail panel's top bar or the handle.
    window.setMinimumWidth(std::max(panel->topBarSizeHint().width(), handle->sizeHint().width()));
    CqvDocumentWindow::SqvLightTableParts parts;
    parts.preview = preview;
    parts.splitter = splitter;
    parts.thumbnails = panel;
    parts.thumbnailView = panel->thumbnailView();
    parts.toggle = [splitter] { splitter->toggleZRX(); };
    // The grid's context menu is the panel's menu; the list shows the same one.
    parts.addMenu = [panel](QMenu* menu) { panel->thumbnailView()->contextMenu()->addMenu(menu); };
    return parts;
}

} // namespace NqvZRXLightTableAssembly
