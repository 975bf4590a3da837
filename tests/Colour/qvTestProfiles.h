#pragma once

#include "Platform/qvIcm.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

#include <functional>

// Profiles made for tests from a real one: its header edited, elements replaced, added or
// dropped. Built through the colour-management layer's writers.
namespace NqvTestProfiles {
QString systemProfile(const QString& name);
QList<quint32> tagsOf(const QByteArray& profile);
// Big-endian fields of profile bytes, read back at a byte offset.
quint32 big32(const QByteArray& bytes, int at);
quint16 big16(const QByteArray& bytes, int at);
// The values that Little CMS's own calculator prints for one input line ("255 255 255")
// converted with the given options ("-t 1 -i in.icc -o '*Lab'"); empty when it fails.
QList<double> transiccValues(const QString& input, const QString& options);
// Printer profiles whose tables are corner grids. CMY: the connection space's Lab passes
// through unchanged. CMYK: lightness is the light that all four inks let pass, and the
// separation puts 1 - L into cyan, magenta and yellow and nothing into black.
QByteArray cmyPrinterProfile(const QString& description);
// With `deepestLightness` (16-bit L*) the inks reach no deeper than that, as a print's black.
QByteArray cmykPrinterProfile(const QString& description, quint32 deepestLightness = 0);
QByteArray rebuild(const QByteArray& source, const std::function<void(NqvIcm::SqvIcmHeader&)>& editHeader,
    const QList<QPair<quint32, QByteArray>>& replace = {}, const QList<quint32>& drop = {});
} // namespace NqvTestProfiles
