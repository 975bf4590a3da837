/*
 * Finds the display mode in the DRM connector folders of sysfs and derives the scaling decision
 * from it. readDisplayFacts() does the reading, while decideHighDpiScaling() computes from its
 * argument alone. Facts read here have a logical size equal to the mode, so their factor is 1.0
 * and, below the size limit, the DPI alone decides.
 */
#include "Platform/qvPlatformDisplay.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

namespace {
// Connectors list at most a few hundred bytes of modes; a larger file is not a mode list.
constexpr qint64 kMaxSysfsBytes = 64 * 1024;

// An unreadable file gives an empty array, which the caller takes as not connected or as having no
// mode.
QByteArray readSmallFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.read(kMaxSysfsBytes);
}
} // namespace

namespace NqvPlatform {
SqvDisplayDecision decideHighDpiScaling(const SqvDisplayFacts& facts)
{
    SqvDisplayDecision decision;
    if (!facts.found || facts.modeWidth <= 0 || facts.modeHeight <= 0) return decision;
    if (facts.modeWidth >= 2560 || facts.modeHeight >= 1440) return decision;
    // A mode of 1920 x 1080 shown as 1536 x 864 gives 1.25 and turns scaling off even at 96 DPI.
    if (facts.logicalWidth > 0) decision.scaleFactor = double(facts.modeWidth) / double(facts.logicalWidth);
    decision.disableHighDpiScaling = facts.dpi > 96
        || (facts.logicalWidth < facts.modeWidth && facts.logicalHeight < facts.modeHeight);
    return decision;
}

SqvDisplayFacts readDisplayFacts(const QString& drmClassFolder)
{
    SqvDisplayFacts facts;
    bool dpiOk = false;
    const int dpi = qEnvironmentVariableIntValue("QT_FONT_DPI", &dpiOk);
    facts.dpi = dpiOk && dpi > 0 ? dpi : 96;

    // Six digits at most keep toInt() in range; text after the height, as in "1920x1080i", is
    // ignored.
    static const QRegularExpression modePattern(QStringLiteral("^(\\d{1,6})x(\\d{1,6})"));
    const QDir folder(drmClassFolder);
    // Sorting by name makes the choice repeatable when several displays are connected.
    for (const QString& connector : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString path = folder.filePath(connector);
        if (readSmallFile(path + QStringLiteral("/status")).trimmed() != "connected") continue;
        const QByteArray modes = readSmallFile(path + QStringLiteral("/modes"));
        const QString firstLine = QString::fromLatin1(modes.split('\n').value(0)).trimmed();
        const QRegularExpressionMatch match = modePattern.match(firstLine);
        if (!match.hasMatch()) continue;
        facts.found = true;
        facts.modeWidth = facts.logicalWidth = match.captured(1).toInt();
        facts.modeHeight = facts.logicalHeight = match.captured(2).toInt();
        break;
    }
    return facts;
}
} // namespace NqvPlatform
