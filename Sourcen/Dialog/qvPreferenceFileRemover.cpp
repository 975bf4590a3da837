/*
 * Carries out the software reset and the narrower removal for one scanner, both resting on the
 * recursive removeFilesInFolder. The full reset deletes files first, then the preference groups,
 * then Qt's settings store, and reports last. A file that cannot be deleted is logged and turns
 * the result false, but the remaining steps still run.
 */
#include "Dialog/qvPreferenceFileRemover.h"

#include "Base/qvLogFile.h"
#include "Base/qvPreferences.h"
#include "Base/qvQString.h"
#include "Base/qvSaveFile.h"
#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Dialog/qvGuiHelpers.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvLightTableLink.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtWidgets/QWidget>

namespace {
const char* completely(bool removed)
{
    return removed ? "completely" : "";
}

QString folderOfKind(int kind)
{
    return plainFilePath(NqvSystem::getFolderPath(kind));
}
} // namespace

bool removeFilesInFolder(const QString& folder, const QString& prefix, const QString& part)
{
    QDir dir(folder);
    if (!dir.exists()) return true;
    bool result = true;
    const QFileInfoList entries = dir.entryInfoList(
        QDir::Files | QDir::AllDirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name | QDir::DirsFirst);
    for (const QFileInfo& entry : entries) {
        // A link is a name of its own to remove; what it points at is not ours.
        if (entry.isDir() && !entry.isSymLink()) {
            // The recursion passes empty filters, so a sub-folder is cleared whatever the caller's
            // prefix and part are. The call stands before "&& result" so that an earlier failure
            // cannot short-circuit it.
            result = removeFilesInFolder(entry.absoluteFilePath(), QString(), QString()) && result;
            continue;
        }
        const QString name = entry.fileName();
        if (name.startsWith(QLatin1String("FrameSet"))) continue;
        if (!prefix.isEmpty() && !name.startsWith(prefix)) continue;
        if (!part.isEmpty() && !name.contains(part)) continue;
        if (!QFile::remove(entry.absoluteFilePath())) {
            qvDebug("%s could not be removed.", qPrintable(entry.absoluteFilePath()));
            result = false;
        }
    }
    // Only an unfiltered call removes the folder itself, and only after every removal succeeded,
    // because rmdir refuses a folder that still has entries.
    if (prefix.isEmpty() && part.isEmpty() && result) return QDir().rmdir(folder);
    return result;
}

void resetQtSettings()
{
    // Both objects open the same store when the application's name is "Velmora8" too. The values
    // to keep are therefore read before clear() and written back after it.
    QSettings introSettings(QCoreApplication::organizationName(), QStringLiteral("Velmora8"));
    const bool introVideoShown = introSettings.value(QStringLiteral("introVideoShown"), false).toBool();
    QSettings settings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    const bool hasAgreement = settings.contains(QStringLiteral("updateAgreement"));
    const bool agreement = settings.value(QStringLiteral("updateAgreement"), true).toBool();
    settings.clear();
    if (introVideoShown) introSettings.setValue(QStringLiteral("introVideoShown"), true);
    // An agreement that was never stored stays absent, so the default of true above is not written
    // as if the user had chosen it.
    if (hasAgreement) settings.setValue(QStringLiteral("updateAgreement"), agreement);
    NqvSaveFile::syncSettings(introSettings);
    NqvSaveFile::syncSettings(settings);
}

void removeScannerSpecificFiles(const QString& scannerName)
{
    const QString prefs = folderOfKind(NqvSystem::kFolderPrefs);
    const QString internal = CqvSingleton<CqvFilterOptions>::instance().getScannerNamePart();
    // The brackets make the match exact: "(X1)" is not found in a name containing "(X10)". Each
    // result gets its own variable, so the second removal runs even when the first one fails.
    const bool byName = removeFilesInFolder(prefs, QString(), QLatin1Char('(') + scannerName + QLatin1Char(')'));
    const bool byInternal = removeFilesInFolder(prefs, QString(), QLatin1Char('(') + internal + QLatin1Char(')'));
    qvDebug("QV8 scanner specific preference files have been %s removed.", completely(byName && byInternal));
    const bool previews = removeFilesInFolder(
        folderOfKind(NqvSystem::kFolderPreviews), QString(), QLatin1Char('(') + scannerName + QLatin1Char(')'));
    qvDebug("QV8 scanner specific preview files have been %s removed.", completely(previews));
}

void CqvPreferenceFileRemover::slotRemoveAllPreferenceFiles()
{
    // The filter looks for ".xml" anywhere in the name, so "a.xml.bak" goes as well.
    const bool prefs = removeFilesInFolder(folderOfKind(NqvSystem::kFolderPrefs), QString(), QStringLiteral(".xml"));
    qvDebug("QV8 user preference files have been %s removed.", completely(prefs));
    const bool previews = removeFilesInFolder(folderOfKind(NqvSystem::kFolderPreviews), QString(), QString());
    qvDebug("QV8 preview files have been %s removed.", completely(previews));

    CqvPreferences& preferences = CqvSingleton<CqvPreferences>::instance();
    preferences.removeGroup("ZRXSettings");
    // The group is removed before the reload, and the reload is skipped when there is no current
    // light table.
    if (CqvLightTableLink* lightTable = CqvLightTableLink::current()) lightTable->reloadSettings();
    qvDebug("RIR ZRX preferences cleared.");
    for (const char* group : {"PreviewUI", "WindowPos", "WindowSize", "SACSettings", "JobManagerCopyPasteSettings"})
        preferences.removeGroup(group);
    qvDebug("Job managers copy/paste preference files have been removed.");
    resetQtSettings();
    qvDebug("Qt geometric preference files have been removed.");

    QWidget* parent = nullptr;
    // sender() is null when the slot is called directly rather than by a signal; the message box
    // then has no parent, as with a sender that is not a widget.
    if (auto* widget = qobject_cast<QWidget*>(sender())) parent = widget->parentWidget();
    showMessageBox(parent, tr("Software reset"),
        prefs && previews ? tr("All QV8 settings files have been removed.")
                          : tr("Some QV8 setting files could not be removed."),
        QString(), QLatin1String(kWarningIconPath), false, true);
}
