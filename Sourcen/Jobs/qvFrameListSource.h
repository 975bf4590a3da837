#pragma once

#include "Jobs/qvSourceInfo.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtGui/QImage>

#include <memory>

class CqvScanFrame;

// One image source of the global frame list: its record and its frames, each frame with its
// thumbnail and the name of the control that renders that thumbnail. The three lists always
// have the same length and order. Owned by the list; it owns the frames.
struct SqvFrameListSource
{
    std::unique_ptr<SqvSourceInfo> info;
    QList<CqvScanFrame*> frames;
    QList<QImage> thumbnails;
    QList<QByteArray> controlIds;

    explicit SqvFrameListSource(SqvSourceInfo* record);
    ~SqvFrameListSource();
    SqvFrameListSource(const SqvFrameListSource&) = delete;
    SqvFrameListSource& operator=(const SqvFrameListSource&) = delete;

    int frameCount() const { return frames.size(); }
    // Null for an index out of range or an empty slot.
    CqvScanFrame* frameAt(int index) const;
    QImage thumbnailAt(int index) const;
    void append(CqvScanFrame* frame, const QImage& thumbnail);
    // Deletes frame `index` after removing its thumbnail control from the task control.
    void removeAt(int index);
    // Deletes every frame, then removes the thumbnail controls; the lists become empty.
    void clearFrames();
    void move(int from, int to);
};
