// The print command of the scanning window: the print-layout window over the preview's frames.
#include "Dialog/qvPreviewUI.h"

#include "Base/qvLogFile.h"
#include "Dialog/Velmora/qvPreviewArea.h"
#include "Dialog/Velmora/qvPreviewManager.h"
#include "Dialog/Velmora/qvPrintLayoutAdapter.h"
#include "Dialog/Velmora/qvPrintLayoutFactory.h"
#include "Dialog/qvMainFloater.h"

#include <QtCore/QMetaObject>
#include <QtWidgets/QAction>

namespace {

// The layout's slots are reached by name: this layer cannot include the layout's own header.
bool invokeLayoutSlot(QObject* layout, const char* slot)
{
    if (QMetaObject::invokeMethod(layout, slot, Qt::DirectConnection)) return true;
    qvDebug(QStringLiteral("CqvPreviewUI::slotPaginor : the print layout has no slot ") + QLatin1String(slot));
    return false;
}

} // namespace

void CqvPreviewUI::slotPaginor()
{
    CqvPreviewArea* area = previewArea();
    if (!area) return;
    // Linux always has a print target: without a printer queue the layout prints to a PDF file,
    // so the command does not refuse for want of a default printer.
    if (!mPaginorAdapter) {
        CqvPrintLayoutAdapter* adapter = createPrintLayout(area, this);
        if (!adapter) return;
        auto* layout = dynamic_cast<QObject*>(adapter);
        if (!layout) {
            qvDebug("CqvPreviewUI::slotPaginor : the print layout is no QObject");
            delete adapter;
            return;
        }
        mPaginorAdapter = layout;
        connect(layout, SIGNAL(printRequested()), this, SIGNAL(signalPrintRequested()));
        if (mMainFloater) {
            // The scanning window rests while the layout window is open, and closing it closes the layout too.
            connect(layout, SIGNAL(visibilityChanged(bool)), mMainFloater, SLOT(setDisabled(bool)));
            connect(mMainFloater, SIGNAL(signalClose()), layout, SLOT(closeWindow()));
        }
        if (CqvPreviewManager* manager = previewManager()) {
            manager->setPrintLayoutAdapter(adapter);
            // The manager keeps a plain pointer: it must not outlive the layout.
            connect(layout, &QObject::destroyed, manager, [manager] { manager->setPrintLayoutAdapter(nullptr); });
        }
    }
    // Every opening starts again from the preview's current frames.
    if (invokeLayoutSlot(mPaginorAdapter, "updateLayout")) invokeLayoutSlot(mPaginorAdapter, "showWindow");
    if (!mUi.actionPaginor->isEnabled()) mUi.actionPaginor->setEnabled(true);
}
