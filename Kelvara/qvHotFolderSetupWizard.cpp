#include "Kelvara/qvHotFolderSetupWizard.h"

#include "Base/qvLogFile.h"
#include "Dialog/qvGuiHelpers.h"
#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderArchiveFolderWizardPage.h"
#include "Kelvara/qvHotFolderBasicsWizardPage.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvHotFolderDestinationFolderWizardPage.h"
#include "Kelvara/qvHotFolderErrorFolderWizardPage.h"
#include "Kelvara/qvHotFolderFileSizeWizardPage.h"
#include "Kelvara/qvHotFolderFileTypeWizardPage.h"
#include "Kelvara/qvHotFolderFrameSettingsWizardPage.h"
#include "Kelvara/qvHotFolderImageAutomaticsWizardPage.h"
#include "Kelvara/qvHotFolderIntroWizardPage.h"
#include "Kelvara/qvHotFolderSourceFolderWizardPage.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace {
// The folders above `path` that do not exist yet, outermost first, and the path itself.
QStringList missingChain(const QString& path)
{
    QStringList chain;
    QString current = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    while (!current.isEmpty() && !QFileInfo::exists(current)) {
        chain.prepend(current);
        const QString parent = QFileInfo(current).path();
        if (parent == current) break;
        current = parent;
    }
    return chain;
}
} // namespace

CqvHotFolderSetupWizard::CqvHotFolderSetupWizard(CqvHotFolder* folder, QWidget* parent)
    : QWizard(parent), mHotFolder(folder)
{
    setObjectName(QStringLiteral("CqvHotFolderSetupWizard"));
    setWindowTitle(tr("HotFolder Setup-Navrel"));
    setWizardStyle(QWizard::MacStyle);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setPage(EqvPage_Intro, new CqvHotFolderIntroWizardPage(this));
    setPage(EqvPage_Basics, new CqvHotFolderBasicsWizardPage(this));
    setPage(EqvPage_SourceFolder, new CqvHotFolderSourceFolderWizardPage(this));
    setPage(EqvPage_DestinationFolder, new CqvHotFolderDestinationFolderWizardPage(this));
    setPage(EqvPage_ErrorFolder, new CqvHotFolderErrorFolderWizardPage(this));
    setPage(EqvPage_ArchiveFolder, new CqvHotFolderArchiveFolderWizardPage(this));
    setPage(EqvPage_FrameSettings, new CqvHotFolderFrameSettingsWizardPage(this));
    setPage(EqvPage_ImageAutomatics, new CqvHotFolderImageAutomaticsWizardPage(this));
    setPage(EqvPage_FileType, new CqvHotFolderFileTypeWizardPage(this));
    setPage(EqvPage_FileSize, new CqvHotFolderFileSizeWizardPage(this));
    connect(this, &QWizard::currentIdChanged, this, &CqvHotFolderSetupWizard::slotCurrentIdChanged);
    setStartId(EqvPage_Intro);
    setMinimumSize(wizardSize());
    mLastPageId = 0;
}

QString CqvHotFolderSetupWizard::createdFolderOfPage(int pageId) const
{
    return isFolderPage(pageId) ? mCreatedOfPage[pageId - EqvPage_SourceFolder] : QString();
}

void CqvHotFolderSetupWizard::showEvent(QShowEvent* event)
{
    QWizard::showEvent(event);
    setMinimumSize(wizardSize());
    fitHeightToPage();
}

void CqvHotFolderSetupWizard::fitHeightToPage()
{
    // once the page shown now has been laid out: before that it measures its texts at a
    // width it never gets
    if (!mFitPending) {
        mFitPending = true;
        QTimer::singleShot(0, this, &CqvHotFolderSetupWizard::fitHeightNow);
    }
}

void CqvHotFolderSetupWizard::fitHeightNow()
{
    mFitPending = false;
    QWizardPage* shown = currentPage();
    if (!isVisible() || !shown) return;
    // what the page and the wrapped labels around it (the subtitle) lack at their widths
    int missing = 0;
    if (shown->hasHeightForWidth()) missing += std::max(0, shown->heightForWidth(shown->width()) - shown->height());
    for (QLabel* label : findChildren<QLabel*>()) {
        if (!label->isVisible() || !label->wordWrap() || shown->isAncestorOf(label)) continue;
        missing += std::max(0, label->heightForWidth(label->width()) - label->height());
    }
    if (missing > 0) resize(width(), height() + missing);
}

void CqvHotFolderSetupWizard::slotCurrentIdChanged(int id)
{
    if (id < mLastPageId)
        handleBackStep();
    else
        handleForwardStep();
    mLastPageId = currentId();
    fitHeightToPage();
}

bool CqvHotFolderSetupWizard::checkForwardErrorState(const QString& path)
{
    // A relative folder would be made wherever the server happens to run.
    if (!path.isEmpty() && !CqvHotFolder::isAbsoluteFolder(path)) {
        qvDebug(QStringLiteral("CqvHotFolderSetupWizard::checkForwardErrorState error: %1 is no absolute folder").arg(path));
        return false;
    }
    if (!path.isEmpty() && QFileInfo::exists(path)) return true;
    if (!path.isEmpty() && QDir().mkpath(path) && QFileInfo::exists(path)) {
        qvDebug(QStringLiteral("CqvHotFolderSetupWizard::checkForwardErrorState success: created folder %1").arg(path));
        return true;
    }
    qvDebug(QStringLiteral("CqvHotFolderSetupWizard::checkForwardErrorState error: could not creat folder %1").arg(path));
    return false;
}

void CqvHotFolderSetupWizard::handleBackStep()
{
    if (!mHotFolder || !mHotFolder->hasErrors() || !isFolderPage(mLastPageId)) return;
    if (auto* left = qobject_cast<CqvHotFolderBaseFolderWizardPage*>(page(mLastPageId))) left->slotDirChanged(QString());
}

void CqvHotFolderSetupWizard::handleForwardStep()
{
    if (mBusy) return;
    mBusy = true;
    if (isFolderPage(mLastPageId)) {
        if (auto* left = qobject_cast<CqvHotFolderBaseFolderWizardPage*>(page(mLastPageId))) {
            const QString path = left->folderText();
            if (!path.isEmpty() && !QFileInfo::exists(path)) {
                const QStringList chain = missingChain(path);
                const bool created = CqvHotFolderSetupWizard::checkForwardErrorState(path);
                // also the parents of a chain that broke off half-way
                for (const QString& made : chain)
                    if (QFileInfo(made).isDir()) mCreatedFolders.append(made);
                if (created) {
                    mCreatedOfPage[mLastPageId - EqvPage_SourceFolder] = path;
                } else {
                    qvDebug(QStringLiteral("CqvHotFolderSetupWizard::checkForwardErrorState error: could not create folder %1")
                                .arg(path));
                    showMessageBox(this, tr("Error"), tr("Folder could not be created.") + QString(27, QLatin1Char(' ')),
                        tr("The folder %1 does not exist and could not be created. Please check if you have write access "
                           "to the specific folder and try again or choose a different name.")
                            .arg(path),
                        QStringLiteral(":/QV8_items/Buttons/info.svg"));
                    back();
                }
            }
        }
    }
    mBusy = false;
}

void CqvHotFolderSetupWizard::reloadFrameSettings()
{
    if (mLastPageId == EqvPage_FrameSettings) {
        if (auto* presets = qobject_cast<CqvHotFolderFrameSettingsWizardPage*>(page(EqvPage_FrameSettings))) {
            presets->slotReloadFrameSettings();
            return;
        }
    }
    CqvHotFolderController& controller = CqvHotFolderController::instance();
    controller.reloadPresets();
    controller.checkPresetsOfFolders();
    emit signalFrameSettingsReloaded(false);
}
