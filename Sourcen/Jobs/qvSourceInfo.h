#pragma once

#include "Image/qvBitmapHead.h"
#include "Image/qvRectT.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>

#include <memory>

class CqvBitmapBase;

// The record of one image source of the global frame list. It owns its reduced bitmap; a copy
// carries everything else, never the bitmap, so a bitmap is never shared between records.
struct SqvSourceInfo
{
    // Empty for a scanner holder position, ":/standard.jpg" for the placeholder.
    QString path;
    // The holder position of a position source; 0 for image files.
    int key = 0;
    // The preview-area file with the source's frames; equal to `path` when the image file
    // holds them itself.
    QString previewXmlPath;
    // The reduced image the frame thumbnails are rendered from; may be null.
    std::unique_ptr<CqvBitmapBase> bitmap;
    // Between the origin and the image's far corner, in the header's physical units, normalised
    // so that it contains the origin.
    CqvRectD area;
    CqvBitmapHead head;
    // Quarter turns 0 to 3 of the preview and its mirror flag.
    int rotation = 0;
    bool mirrored = false;
    QString inputProfilePath;
    // The input profile for film type 2.
    QString kodachromeProfilePath;
    int maximumIQLROffset = 20;

    SqvSourceInfo();
    ~SqvSourceInfo();
    SqvSourceInfo(const SqvSourceInfo& other);
    SqvSourceInfo& operator=(const SqvSourceInfo& other);

    // The normalised rectangle between the origin and `corner`: negative coordinates go to
    // left/top, positive ones to right/bottom, the other side is 0.
    static CqvRectD normalisedArea(const CqvPointD& corner);
};

Q_DECLARE_METATYPE(SqvSourceInfo)
Q_DECLARE_METATYPE(QList<SqvSourceInfo>)
