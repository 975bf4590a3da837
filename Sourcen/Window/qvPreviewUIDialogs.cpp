// The scanning window's stored dialog geometries and the question about frames beyond the
// scanner's limit.
#include "Window/qvPreviewUIDialogs.h"

#include "Dialog/qvGuiHelpers.h"
#include "Options/qvFilterOptions.h"
#include "Window/qvPreviewUI.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QScreen>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

// Remembers dialog geometries by name and asks whether a scan should go ahead when frames exceed
// the scanner's limit. A geometry goes in through storeGeometry and comes back through
// applyStoredGeometry, which falls back to a centred default when the lookup here fails or yields
// an invalid rectangle. The question runs through showExceedDialog, which counts the request and
// hands it to an installed asker or else to the modal warning. The warning also reads and writes
// the shared filter options, so answering it can change the scan-frame limitation.
bool CqvPreviewUIDialogs::getStoredGeometry(const QString& name, QRect& geometry) const
{
    const auto it = mGeometries.constFind(name);
    if (it == mGeometries.constEnd()) return false;
    geometry = it.value();
    return true;
}

void CqvPreviewUIDialogs::storeGeometry(const QString& name, const QRect& geometry)
{
    mGeometries.insert(name, geometry);
}

void CqvPreviewUIDialogs::applyStoredGeometry(const QString& name, QWidget* widget) const
{
    if (!widget) return;
    QRect geometry;
    // A stored but invalid rectangle, such as a default-constructed one, is treated like a missing
    // entry.
    if (getStoredGeometry(name, geometry) && geometry.isValid()) {
        widget->setGeometry(geometry);
        return;
    }
    // Without a primary screen the widget keeps its size hint at position (0, 0).
    QRect placed(QPoint(0, 0), widget->sizeHint());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        placed.moveCenter(screen->availableGeometry().center());
    widget->setGeometry(placed);
}

bool CqvPreviewUIDialogs::showExceedDialog(bool severalFrames)
{
    // Counted before the branch, so questions answered by an installed asker count too.
    ++mExceedDialogCount;
    if (mExceedAsker) return mExceedAsker(severalFrames);
    return showScanFrameExceedsWarning(severalFrames);
}

bool CqvPreviewUIDialogs::showScanFrameExceedsWarning(bool severalFrames)
{
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    QMessageBox box;
    box.setWindowTitle(CqvPreviewUI::tr("Scan could not be started."));
    box.setInformativeText(severalFrames
            ? CqvPreviewUI::tr("One or more scan frames exceed the scanner's capabilites and will be skipped "
                               "for scanning unless "
                               "you reduce size or scan resolution of those frames.")
            : CqvPreviewUI::tr("The scan frame exceeds the scanner's capabilites and cannot be scanned "
                               "unless you reduce its size "
                               "or scan resolution."));
    box.setIconPixmap(QIcon(QLatin1String(kWarningIconPath)).pixmap(QSize(80, 80)));
    auto* limitation = new QCheckBox(CqvPreviewUI::tr("Use scan frame limitation") + QStringLiteral("   "));
    limitation->setToolTip(
        CqvPreviewUI::tr("If activated, scan frames cannot be drawn any larger as the scanner can handle."));
    // The block stays on while the box runs. QMessageBox closes when one of its buttons reports a
    // click, so without the block a tick would end the dialog before an answer is given.
    limitation->blockSignals(true);
    limitation->setChecked(options.getScanFrameLimitation());
    box.addButton(limitation, QMessageBox::ActionRole);
    QPushButton* proceed = nullptr;
    if (severalFrames) {
        proceed = box.addButton(CqvPreviewUI::tr("Proceed"), QMessageBox::ActionRole);
        setMinimumSizeFromHint(proceed);
        box.addButton(CqvPreviewUI::tr("Cancel"), QMessageBox::ActionRole);
    } else {
        box.addButton(CqvPreviewUI::tr("OK"), QMessageBox::ActionRole);
    }
    placeMessageBoxOverWidget(findDocumentPreviewWidget(), &box);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    options.setScanFrameLimitation(limitation->isChecked());
    // With a single frame proceed is still null and the result is false. Closing the box in
    // another way than through this button also gives false.
    return proceed && box.clickedButton() == proceed;
}
