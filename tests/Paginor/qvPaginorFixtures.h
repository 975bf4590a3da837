#pragma once

#include "Files/qvImageFileList.h"
#include "Image/qvBitmapBase.h"
#include "Paginor/LayoutCell.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtTest/QTest>

#include <memory>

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
