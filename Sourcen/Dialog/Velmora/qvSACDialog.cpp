/*
 * Keeps the archive dialog's life cycle: the constructor registers the dialog as the open one, the
 * destructor takes it off again, and closing either ends the program or reports that the mode was
 * left. The quit function is shared by the dialogs and should be set before one closes with
 * mQuitOnClose.
 */
#include "Dialog/Velmora/qvSACDialog.h"

#include "Base/qvParameterSet.h"
#include "Files/qvProcessedDatabaseT.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>

namespace {
std::function<void()>& quitFunction()
{
    static std::function<void()> quit;
    return quit;
}

CqvSACDialog* gOpenDialog = nullptr;
}

CqvSACDialog::CqvSACDialog(CqvPreviewUI* previewWindow, bool parameterError, QWidget* parent)
    : QDialog(parent), mParameterError(parameterError), mPreviewWindow(previewWindow)
{
    gOpenDialog = this;
    // Qt deletes the dialog once it is closed, so it must be created with new, and callers should
    // ask openDialog() again instead of keeping a pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Single Archive Command"));
}

CqvSACDialog::~CqvSACDialog()
{
    // Only the registered dialog clears the entry; a newer one that has taken its place stays
    // registered.
    if (gOpenDialog == this) gOpenDialog = nullptr;
}

CqvSACDialog* CqvSACDialog::openDialog() { return gOpenDialog; }

void CqvSACDialog::setQuitFunction(std::function<void()> quit) { quitFunction() = std::move(quit); }

QString CqvSACDialog::runName() const { return tr("Archive Run"); }

void CqvSACDialog::slotHandleErrorMessage(QString, QString, QString) {}
void CqvSACDialog::slotSwitchToNextState() {}
void CqvSACDialog::slotIFFFinished(int) {}
void CqvSACDialog::slotIFFProgress() {}
void CqvSACDialog::slotNewScanFrameAdded() {}
void CqvSACDialog::slotSetProcess(QObject* const, QObject* const) {}
void CqvSACDialog::slotState(QString) {}
void CqvSACDialog::slotInitAndConnectPrescan() {}
void CqvSACDialog::slotTaskwardenStateOn() {}
void CqvSACDialog::slotTaskwardenStateOff() {}
void CqvSACDialog::slotPrescanError() {}
void CqvSACDialog::slotLeaveSACMode() {}
void CqvSACDialog::slotToggleRun() {}
void CqvSACDialog::slotMainTabIndexChanged() {}
void CqvSACDialog::slotDeleteRun() {}
void CqvSACDialog::slotCheckPrescanSaving() {}
void CqvSACDialog::slotFinishedSelectionChanged(QList<CqvSACBaseProcessItem*>) {}
void CqvSACDialog::slotThumbnailCreationFinished() {}
void CqvSACDialog::slotImageItemProgressPercentage(int) {}

void CqvSACDialog::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (mQuitOnClose) {
        // Without a quit function set, the application's own quit() is used.
        if (quitFunction()) quitFunction()();
        else QCoreApplication::quit();
    } else
        emit signalSACModeLeft();
}

void CqvSACDialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog would answer Escape with reject(); the key is swallowed so that it cannot end the
    // dialog.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}
