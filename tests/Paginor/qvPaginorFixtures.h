#pragma once

#include "Files/qvImageFileList.h"
#include "Image/qvBitmapBase.h"
#include "Paginor/LayoutCell.h"
#include "qvTestEnv.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtTest/QTest>

#include <memory>
#include <tuple>

// Print sources as the scanning program writes them: TIFF files of one colour.
inline bool writeTiffSource(const QString& path, int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    std::unique_ptr<CqvBitmapBase> bitmap(createBitmapFromQImage(image));
    return bitmap && CqvImageFileList::instance().saveBitmap(QStringLiteral("file:") + path, *bitmap, 21);
}

// Cell loads finish on the pool and arrive through the event loop.
inline bool waitForLoad(const paginor::LayoutCell& cell, int ms = 20000)
{
    return QTest::qWaitFor([&] { return !cell.isLoading(); }, ms);
}

// (page, width, height) of every image pdfimages lists, in order.
inline QList<std::tuple<int, int, int>> imagesOf(const QString& pdf)
{
    QList<std::tuple<int, int, int>> images;
    const QStringList lines =
        NqvTestEnv::toolOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split('\n');
    for (const QString& line : lines.mid(2)) {
        const QStringList f = line.simplified().split(' ');
        if (f.size() > 4 && f[2] == QLatin1String("image")) images.append({f[0].toInt(), f[3].toInt(), f[4].toInt()});
    }
    return images;
}

// The "Pages" and "Page size" lines of pdfinfo, joined by a semicolon.
inline QString pagesAndSizeOf(const QString& pdf)
{
    QStringList kept;
    for (const QString& line : NqvTestEnv::toolOutput(QStringLiteral("pdfinfo"), {pdf}).split('\n'))
        if (line.startsWith(QLatin1String("Pages:")) || line.startsWith(QLatin1String("Page size:")))
            kept << line.simplified();
    return kept.join(QLatin1Char(';'));
}
