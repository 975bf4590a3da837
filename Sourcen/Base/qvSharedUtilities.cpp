/*
 * Small helpers that share no state: colour conversion, replacing a file by its finished temporary
 * copy, the plug-in version and hashed file names.
 */
#include "Base/qvSharedUtilities.h"

#include "Base/qvLogFile.h"

#include "qvBuildInfo.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>

#include <cstdio>

float hueToRgb(float p, float q, float t)
{
    // One turn is added or taken off at most, so t has to come in within -1..2. With p = 0.2 and q
    // = 0.8, t = 1.1 becomes 0.1 and gives 0.2 + 0.6 * 0.6 = 0.56.
    if (t < 0.0f) t += 1.0f;
    if (t > 1.0f) t -= 1.0f;
    if (6.0f * t < 1.0f) return p + (q - p) * 6.0f * t;
    if (2.0f * t < 1.0f) return q;
    if (3.0f * t < 2.0f) return p + (q - p) * (0.6666667f - t) * 6.0f;
    return p;
}

uint16_t* widenRgba8To16(uint16_t* out, const uint8_t* in)
{
    // The product stays below 2^24 and is exact in a float, so the cast cuts nothing off: 128
    // becomes 32896.
    for (int i = 0; i < 4; ++i) out[i] = uint16_t(float(in[i]) * 65535.0f / 255.0f);
    return out;
}

QString colorToRgbText(const uint8_t* bgr)
{
    return QStringLiteral("%1,%2,%3").arg(bgr[2]).arg(bgr[1]).arg(bgr[0]);
}

bool renameWithRetry(const QString& targetPath)
{
    const QString sourcePath = targetPath + QString::number(QCoreApplication::applicationPid());
    if (!QFileInfo::exists(sourcePath)) return false;
    // rename(2) replaces the target in one step; QFile::rename refuses an existing target.
    const QByteArray source = QFile::encodeName(sourcePath);
    const QByteArray target = QFile::encodeName(targetPath);
    constexpr int kAttempts = 11;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Ten pauses between eleven attempts block the calling thread for about 5 s at worst.
        if (attempt > 0) QThread::msleep(500);
        if (std::rename(source.constData(), target.constData()) == 0) return true;
    }
    qvDebug(QStringLiteral("Exiv2 handler: Failed to rename file to ") + targetPath);
    return false;
}

const QString& getPluginVersion()
{
    // The build gives the plug-in's file name the same version.
    static const QString version = QStringLiteral(QV_PLUGIN_VERSION);
    return version;
}

QString hashPathName(const QString& path, const QString& name)
{
    // The path is hashed as given: "/a" and "/a/" yield different names for the same folder.
    const QByteArray text = (path + QLatin1Char('/') + name).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex());
}
