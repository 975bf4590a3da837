// The colour-management setters of the options: profiles, matching modes and intent, each
// followed by the signals through which the previews and the colour transforms follow them;
// the store of an image file's embedded profile and the monitor image of a bitmap.

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Base/qvSystem.h"
#include "Colour/qvEngineList.h"
#include "Colour/qvProfileICM2.h"
#include "Colour/qvRenderCMS.h"
#include "Image/qvBitmapBase.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>

namespace {
// Longest file name (without ".icc") made from a profile description, in characters.
// Descriptions can be long sentences and file systems limit a name to 255 bytes: the kept
// characters take at most 3 bytes in UTF-8 (characters outside the basic plane are replaced),
// and a hash suffix may follow.
constexpr int kMaximumProfileNameLength = 64;

// The mode setters' common rule: a value in lo..hi is stored when it differs; any other value
// is logged and 0 is stored, and announced, whatever was stored before. True when the setter is
// to announce.
template<class E>
bool storeMode(E& field, int value, int hi, const char* message)
{
    if (value < 0 || value > hi) {
        qvDebug("%s", message);
        field = E(0);
        return true;
    }
    if (field == E(value)) return false;
    field = E(value);
    return true;
}

QString profileHashName(const QByteArray& bytes)
{
    return QStringLiteral("Profile_")
        + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16));
}

bool fileHolds(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.size() == bytes.size() && file.readAll() == bytes;
}
} // namespace

QString CqvFilterOptions::embeddedProfileFileName(const QString& description, const QByteArray& bytes)
{
    QString name = description;
    name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    // Letters, digits and a few harmless marks; nothing that a shell, another file system or a
    // path could read as more than a name.
    for (QChar& c : name) {
        const bool safe = c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('_')
            || c == QLatin1Char('-') || c == QLatin1Char('.') || c == QLatin1Char('(')
            || c == QLatin1Char(')') || c == QLatin1Char('+') || c == QLatin1Char(',');
        if (!safe) c = QLatin1Char('_');
    }
    name.truncate(kMaximumProfileNameLength);
    // No hidden file, no "." or "..", no trailing blanks or dots.
    auto edge = [](QChar c) { return c == QLatin1Char('.') || c == QLatin1Char(' '); };
    while (!name.isEmpty() && edge(name.front())) name.remove(0, 1);
    while (!name.isEmpty() && edge(name.back())) name.chop(1);
    bool meaningful = false;
    for (const QChar c : name) meaningful = meaningful || c.isLetterOrNumber();
    if (!meaningful) name = profileHashName(bytes);
    return name + QStringLiteral(".icc");
}

// ---- profiles -----------------------------------------------------------------------------

bool CqvFilterOptions::takeProfilePath(CqvProfileBase& profile, const QString& path, const char* setter)
{
    if (path.isEmpty()) return false;
    if (!fileExists(path)) {
        qvDebug(QStringLiteral(
            "CqvFilterOptions::%1() has been called with a non-valid or empty parameter: \"%2\".")
                    .arg(QLatin1String(setter), path));
        return false;
    }
    if (path == profile.getFilePath()) return false;
    // The engine's profile reads description and colour space, which the display names and
    // the colour transforms need; the bytes stay on disk.
    CqvProfileICM2 taken;
    taken.setFile(path, false);
    profile = taken;
    return true;
}

void CqvFilterOptions::setCMSInputReflectiveProfile(const QString& path)
{
    if (!takeProfilePath(mValues.CMSInputReflectiveProfile, path, "setCMSInputReflectiveProfile")) return;
    emit signalCMSInputReflectiveProfileChanged(mValues.CMSInputReflectiveProfile);
    if (mValues.CMSInputMatch != EqvCMSInputMatch_none) announceInputMatch();
}

void CqvFilterOptions::setCMSInputTransmissiveProfile(const QString& path)
{
    if (!takeProfilePath(mValues.CMSInputTransmissiveProfile, path, "setCMSInputTransmissiveProfile")) return;
    emit signalCMSInputTransmissiveProfileChanged(mValues.CMSInputTransmissiveProfile);
    if (mValues.CMSInputMatch != EqvCMSInputMatch_none) announceInputMatch();
}

void CqvFilterOptions::setCMSInputKodachromeProfile(const QString& path)
{
    if (!takeProfilePath(mValues.CMSInputKodachromeProfile, path, "setCMSInputKodachromeProfile")) return;
    emit signalCMSInputKodachromeProfileChanged(mValues.CMSInputKodachromeProfile);
    if (mValues.CMSInputMatch != EqvCMSInputMatch_none) announceInputMatch();
}

void CqvFilterOptions::setCMSInputFileProfile(const QString& path)
{
    if (!takeProfilePath(mValues.CMSInputFileProfile, path, "setCMSInputFileProfile")) return;
    emit signalCMSInputFileProfileChanged(mValues.CMSInputFileProfile);
    if (mValues.CMSInputMatch != EqvCMSInputMatch_none) {
        announceInputMatch();
        emitOutputMatchChanged();
    }
}

void CqvFilterOptions::setCMSGrayProfile(const QString& path)
{
    if (!takeProfilePath(mValues.CMSGrayProfile, path, "setCMSGrayProfile")) return;
    emit signalCMSGrayProfileChanged(mValues.CMSGrayProfile);
}

void CqvFilterOptions::setCMSOutputProfile(const QString& path)
{
    if (!takeProfilePath(mValues.CMSOutputProfile, path, "setCMSOutputProfile")) return;
    emit signalCMSOutputProfileChanged(mValues.CMSOutputProfile);
    if (mValues.CMSOutputMatch != EqvCMSOutputMatch_none) emitOutputMatchChanged();
}

void CqvFilterOptions::setCMSInputProfile(const QString& path)
{
    if (getPosNegMode() == EqvActionPosNeg_Kodachrome)
        setCMSInputKodachromeProfile(path);
    else if (mValues.ScanMode == EqvActionOriginal_reflective)
        setCMSInputReflectiveProfile(path);
    else if (isTransparencyScanMode())
        setCMSInputTransmissiveProfile(path);
    else
        setOwnFileInputProfile(path);
    emit signalCMSInputProfileChanged(getCMSInputProfileInUse().getDisplayName());
}

void CqvFilterOptions::setOwnFileInputProfile(const QString& path)
{
    setCMSInputFileProfile(path);
    // A picture's own embedded profile is no choice of the user's for pictures without one.
    const QString taken = mValues.CMSInputFileProfile.getFilePath();
    if (taken != path || taken == mValues.CMSEmbeddedProfile.getFilePath()) return;
    std::lock_guard<std::mutex> lock(mSharedMutex);
    takeProfilePath(mValues.CMSInputFileOwnProfile, path, "setCMSInputFileOwnProfile");
}

CqvProfileBase CqvFilterOptions::getCMSInputProfileInUse() const
{
    // A negative is inverted into the wide working space whatever the material's profile says.
    if (getPosNegMode() == EqvActionPosNeg_Negative)
        return CqvSingleton<CqvEngineList>::instance().getStandardProfile("Adobe1998");
    return getCMSInputProfile();
}

void CqvFilterOptions::emitOutputMatchChanged()
{
    emit signalCMSOutputMatchChanged(
        mValues.CMSInternalProfile, mValues.CMSOutputProfile, mValues.CMSRenderingIntent);
}

// ---- matching modes and intent ------------------------------------------------------------

void CqvFilterOptions::setCMSInputMatch(int match)
{
    if (!storeMode(mValues.CMSInputMatch, match, EqvCMSInputMatch_secondMode,
            "CqvFilterOptions::setCMSInputMatch() has been called with a non-valid parameter. CMSInputMatch "
            "will "
            "be reset to EqvCMSInputMatch_none."))
        return;
    emit signalCMSInputMatchChanged(mValues.CMSInputMatch);
    announceInputMatch();
    emit signalUpdateAllThumbnails();
    emitOutputMatchChanged();
    emit signalCMSInputProfileChanged(mValues.CMSInputMatch == EqvCMSInputMatch_none
            ? tr("None", "<None> is the selected input profile.")
            : getCMSInputProfileInUse().getDisplayName());
}

void CqvFilterOptions::setCMSMonitorMatch(int match)
{
    if (!storeMode(mValues.CMSMonitorMatch, match, EqvCMSMonitorMatch_matched,
            "CqvFilterOptions::setCMSMonitorMatch() has been called with a non-valid parameter. "
            "CMSMonitorMatch "
            "will be reset to EqvCMSMonitorMatch_none."))
        return;
    emit signalCMSMonitorMatchChanged(mValues.CMSMonitorMatch);
    emit signalCMSMonitorMatchChanged(mValues.CMSMonitorMatch, mValues.CMSInternalProfile);
    emit signalUpdateAllThumbnails();
    emitOutputMatchChanged();
}

void CqvFilterOptions::setCMSOutputMatch(int match)
{
    if (!storeMode(mValues.CMSOutputMatch, match, EqvCMSOutputMatch_secondMode,
            "CqvFilterOptions::setCMSOutputMatch() has been called with a non-valid parameter. "
            "CMSOutputMatch will "
            "be reset to EqvCMSOutputMatch_none."))
        return;
    emitOutputMatchChanged();
}

void CqvFilterOptions::setCMSRenderingIntent(int intent)
{
    if (!storeMode(mValues.CMSRenderingIntent, intent, 3,
            "CqvFilterOptions::setCMSRenderingIntent() has been called with a non-valid parameter. "
            "CMSRenderingIntent will be reset to qvCMMIntent_Perceptual."))
        return;
    emit signalCMSRenderingIntentChanged(mValues.CMSRenderingIntent);
    if (mValues.CMSInputMatch != EqvCMSInputMatch_none) {
        announceInputMatch();
        emit signalUpdateAllThumbnails();
    }
    if (mValues.CMSOutputMatch != EqvCMSOutputMatch_none) emitOutputMatchChanged();
}

// ---- embedded profile and monitor image ---------------------------------------------------

QString CqvFilterOptions::writeEmbeddedProfileFile(const CqvProfileBase& profile)
{
    CqvProfileBase copy(profile);
    if (!copy.loadIntoMemory()) {
        qvDebug("CqvFilterOptions::writeEmbeddedProfileFile error: the profile has no data");
        return QString();
    }
    const QByteArray bytes(reinterpret_cast<const char*>(copy.getData()), copy.getDataSize());
    QString description = profile.getDescription();
    if (description.isEmpty()) {
        CqvProfileICM2 reader;
        reader.setFromMemory(bytes.constData(), quint32(bytes.size()));
        description = reader.getDescription();
    }

    const QString folder = plainFilePath(NqvSystem::getPrefsFolder());
    const QString fileName = embeddedProfileFileName(description, bytes);
    QString path = QDir(folder).filePath(fileName);
    // Two different profiles may share a description; the one already there stays.
    if (QFileInfo::exists(path) && !fileHolds(path, bytes))
        path = QDir(folder).filePath(
            fileName.chopped(4) + QLatin1Char('_') + profileHashName(bytes).mid(8) + QStringLiteral(".icc"));
    // Written whole or not at all; an existing file is only taken over when it holds these
    // very bytes.
    if (!copy.bufferToFile(path)) return QString();
    return path;
}

bool CqvFilterOptions::storeEmbeddedProfile(const CqvProfileBase& profile)
{
    const QString path = writeEmbeddedProfileFile(profile);
    if (path.isEmpty()) return false;
    CqvProfileICM2 stored;
    stored.setFile(QStringLiteral("file:") + path, false);
    mValues.CMSEmbeddedProfile = stored;
    return true;
}

QImage CqvFilterOptions::toRGBMonitorQImage(const CqvBitmapBase* bitmap)
{
    if (!bitmap) return QImage();
    QImage image;
    {
        std::lock_guard<std::mutex> lock(mMonitorRendererMutex);
        if (prepareMonitorRenderer()) {
            image = mMonitorRenderer->toRGBMonitorQImage(bitmap);
            if (image.isNull())
                qvDebug("CqvFilterOptions::toRGBMonitorQImage error: failed to create monitor converted qimage");
        }
    }
    if (image.isNull()) image = bitmap->toQImage(0);
    return image;
}
