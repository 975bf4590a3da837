#include "Options/qvPreferencesSaver.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvQString.h"
#include "Base/qvSaveFile.h"
#include "Base/qvSystem.h"
#include "Base/qvXmlParameterSet.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvScannerKeyNames.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/private/qzipwriter_p.h>

CqvPreferencesSaver::CqvPreferencesSaver(const QString& archivePath, int scannerId)
    : mInitialised(true),
      mPrefsFolder(stripFilePrefix(NqvSystem::getFolderPath(NqvSystem::kFolderPrefs)) + QLatin1Char('/')),
      mArchivePath(archivePath),
      mScannerId(scannerId)
{ }

QString CqvPreferencesSaver::informationFileName()
{
    return QStringLiteral("Velmora Prefs Information.xml");
}

QString CqvPreferencesSaver::getScannerFilter() const
{
    return scannerFilter(mScannerId);
}

QString CqvPreferencesSaver::scannerFilter(int scannerId)
{
    const CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    const QString vendor = options.getScannerVendorName();
    const QString model = options.getScannerModelName();
    switch (scannerId) {
    case 0x1A0028:
    case 0x1A0032:
    case 0x1A0FA0:
    case 0x1A1388:
    case 0x1A1F40:
    case 0x1A2328: {
        // These models carry a suffix ("LS-50 ED") that their older files did not have.
        const QStringList words = optionsFileName(scannerNamePart(vendor, model)).split(QLatin1Char(' '));
        return vendor + QLatin1Char(' ') + words.value(1);
    }
    case 0x2D1388:
        // One model sold under three names.
        if (vendor == QLatin1String("Reflecta")) return QStringLiteral("Reflecta MF 5000");
        if (vendor == QLatin1String("Braun")) return QStringLiteral("Braun FS120");
        if (vendor == QLatin1String("PIE")) return QStringLiteral("PIE PF120");
        break;
    case 0x2D1C55:
        return QStringLiteral("Multiple Frame Scanner");
    default:
        break;
    }
    return options.getScannerVendorAndModel();
}

QStringList CqvPreferencesSaver::scannerFileNames(const QString& prefsFolder, const QString& filter)
{
    QStringList names;
    const QDir folder(prefsFolder);
    if (!folder.exists()) return names;
    for (const QFileInfo& entry : folder.entryInfoList(QDir::AllEntries, QDir::Name | QDir::IgnoreCase))
        if (isScannerFileName(entry.fileName(), filter)) names << entry.fileName();
    return names;
}

bool CqvPreferencesSaver::isScannerFileName(const QString& fileName, const QString& filter)
{
    // The preferences database and the information file carry "Prefs" in their names.
    const QString base = fileName.section(QLatin1Char('.'), 0, 0);
    return base.contains(filter) && !base.contains(QLatin1String("Prefs"));
}

bool CqvPreferencesSaver::savePreferences()
{
    if (!mInitialised) return false;

    // The information file goes into the archive straight from memory: it never lands in
    // the preferences folder, and an archive cannot lack it.
    CqvParameterSet information;
    information.setValue("ScannerID", mScannerId);
    QBuffer informationBytes;
    informationBytes.open(QIODevice::WriteOnly);
    writeParameterSet(informationBytes, information);
    informationBytes.close();

    // The archive is built in memory and saved whole, so that a failed export leaves no
    // half-written archive behind and an older archive of that name intact.
    QBuffer archive;
    archive.open(QIODevice::WriteOnly);
    {
        QZipWriter zip(&archive);
        zip.setCompressionPolicy(QZipWriter::AutoCompress);
        zip.setCreationPermissions(
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        zip.addFile(informationFileName(), informationBytes.data());
        for (const QString& name : scannerFileNames(mPrefsFolder, getScannerFilter())) {
            QFile file(mPrefsFolder + name);
            if (!file.open(QIODevice::ReadOnly)) {
                qvDebug(QStringLiteral("qvPreferencesSaver: zipPrefs: ") + file.errorString());
                continue;
            }
            const QByteArray content = file.readAll();
            if (file.error() != QFileDevice::NoError) {
                qvDebug(QStringLiteral("qvPreferencesSaver: zipPrefs: ") + file.errorString());
                continue;
            }
            zip.setCreationPermissions(file.permissions());
            zip.addFile(name, content);
        }
        zip.close();
        if (zip.status() != QZipWriter::NoError) {
            qvDebug(QStringLiteral("qvPreferencesSaver: zipPrefs: cannot build the archive ") + mArchivePath);
            return false;
        }
    }

    // The caller tells the user with a message of its own.
    const SqvSaveStatus saved = NqvSaveFile::save(mArchivePath, archive.data(), NqvSaveFile::EqvReport_callerOnly);
    if (!saved) {
        qvDebug(QStringLiteral("qvPreferencesSaver: zipPrefs: cannot write the archive ") + mArchivePath
            + QStringLiteral(": ") + saved.reason);
        return false;
    }
    return true;
}
