/*
 * Holds the program's version and builds the texts shown from it, such as titles and file headers,
 * together with the build facts from qvBuildInfo.h. The short text from getVersionString can be
 * read back by parseVersionString, and versions are compared through the single number of
 * versionKey. The scanner name in the title comes from a function registered at run time; until
 * then the title goes without it.
 */
#include "Base/qvVersion.h"

#include "qvBuildInfo.h"

#include <QtCore/QStringList>

#include <atomic>

namespace {
const SqvVersionNumber programVersion {8, 8, 0, 17};
std::atomic<QString (*)()> gScannerSource {nullptr};

// QV_BUILD_DATE is "YYYY-MM-DD"; the texts show it as "Nov 25 2019". English month names
// whatever the locale, so that files written anywhere carry the same header.
QString buildDateText()
{
    static const char* const months[]
        = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QStringList parts = QString::fromLatin1(QV_BUILD_DATE).split(QLatin1Char('-'));
    if (parts.size() != 3) return QString::fromLatin1(QV_BUILD_DATE);
    const int month = parts[1].toInt();
    // Guards the index into the month names; a date of another form is shown unchanged.
    if (month < 1 || month > 12) return QString::fromLatin1(QV_BUILD_DATE);
    // toInt drops a leading zero, so "2019-11-05" becomes "Nov 5 2019".
    return QString::fromLatin1("%1 %2 %3")
        .arg(QLatin1String(months[month - 1]))
        .arg(parts[2].toInt())
        .arg(parts[0]);
}

// " <revision> DD.MM. ": the revision, then the build day as day.month.
QString buildStampText()
{
    const QStringList parts = QString::fromLatin1(QV_BUILD_DATE).split(QLatin1Char('-'));
    QString day;
    if (parts.size() == 3) day = parts[2] + QLatin1Char('.') + parts[1] + QLatin1Char('.');
    return QLatin1Char(' ') + QString::fromLatin1(QV_BUILD_STAMP) + QLatin1Char(' ') + day + QLatin1Char(' ');
}
} // namespace

SqvVersionNumber getProgramVersion()
{
    return programVersion;
}

QString getVersionString(bool longForm)
{
    const SqvVersionNumber& v = programVersion;
    // Gives "8.8.0z17"; the long form starts with "8.8.0 r17 (" instead.
    if (!longForm) return QString::asprintf("%d.%d.%dz%d", v.major, v.minor, v.patch, v.build);
    return QString::asprintf("%d.%d.%d r%d (", v.major, v.minor, v.patch, v.build) + buildDateText()
        + QLatin1String(") ") + buildStampText();
}

QString getShortVersionString()
{
    return QString::asprintf("%d.%d", programVersion.major, programVersion.minor);
}

QString getBuildNumber()
{
    return QString::number(qlonglong(QV_BUILD_NUMBER)).trimmed();
}

QString getProductName()
{
    return QStringLiteral("Velmora");
}

QString getProgramTitle(bool withScanner, bool shortVersion)
{
    QString title = getProductName() + QLatin1Char(' ') + (shortVersion ? getShortVersionString() : getVersionString());
    if (withScanner) {
        // Loaded once, so that the null test and the call use the same pointer even if another
        // thread replaces it in between.
        QString (*source)() = gScannerSource.load();
        const QString scanner = source ? source() : QString();
        if (!scanner.isEmpty()) title += QLatin1Char(' ') + scanner;
    }
    return title;
}

void setProgramTitleScannerSource(QString (*source)())
{
    gScannerSource.store(source);
}

SqvVersionNumber parseVersionString(const QString& text)
{
    QString dotted = text;
    dotted.replace(QLatin1Char('z'), QLatin1Char('.'));
    const QStringList parts = dotted.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != 4) return {};
    const SqvVersionNumber v {parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt()};
    if (v.major < 0 || v.minor < 0 || v.patch < 0 || v.build < 0) return {};
    return v;
}

bool isValidVersion(const SqvVersionNumber& version)
{
    return version.major >= 8 && version.minor >= 0 && version.patch >= 0 && version.build >= 0;
}

qint64 versionKey(const SqvVersionNumber& v)
{
    return ((qint64(v.major) * 1000 + v.minor) * 1000 + v.patch) * 1000 + v.build;
}

int compareVersions(const SqvVersionNumber& a, const SqvVersionNumber& b)
{
    const qint64 ka = versionKey(a);
    const qint64 kb = versionKey(b);
    return ka < kb ? -1 : ka > kb ? 1 : 0;
}
