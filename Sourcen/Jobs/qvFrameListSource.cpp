/*
 * Keeps frames, thumbnails and control ids in three lists matched by index, so adding, removing
 * and moving must change all three alike. Appended frames belong to this object, which deletes
 * them on removal, clearing and destruction. A non-empty control id is then also removed from the
 * shared task control.
 */
#include "Jobs/qvFrameListSource.h"

#include "Control/qvTaskControl.h"
#include "Scan/qvScanFrame.h"

namespace {
void removeControl(const QByteArray& controlId)
{
    if (!controlId.isEmpty()) CqvSingleton<CqvTaskControl>::instance().remove(controlId.toStdString());
}
} // namespace

SqvFrameListSource::SqvFrameListSource(SqvSourceInfo* record) : info(record ? record : new SqvSourceInfo)
{
}

SqvFrameListSource::~SqvFrameListSource()
{
    clearFrames();
}

CqvScanFrame* SqvFrameListSource::frameAt(int index) const
{
    return index >= 0 && index < frames.size() ? frames.at(index) : nullptr;
}

QImage SqvFrameListSource::thumbnailAt(int index) const
{
    return index >= 0 && index < thumbnails.size() ? thumbnails.at(index) : QImage();
}

void SqvFrameListSource::append(CqvScanFrame* frame, const QImage& thumbnail)
{
    frames.append(frame);
    // A deep copy, independent of the caller's pixel buffer.
    thumbnails.append(thumbnail.copy());
    // An empty id holds the slot; removeControl skips it.
    controlIds.append(QByteArray());
}

void SqvFrameListSource::removeAt(int index)
{
    if (index < 0 || index >= frames.size()) return;
    delete frames.takeAt(index);
    removeControl(controlIds.takeAt(index));
    thumbnails.removeAt(index);
}

void SqvFrameListSource::clearFrames()
{
    qDeleteAll(frames);
    frames.clear();
    for (const QByteArray& controlId : controlIds) removeControl(controlId);
    controlIds.clear();
    thumbnails.clear();
}

void SqvFrameListSource::move(int from, int to)
{
    // `to` is the final index: 0 to 2 turns A B C into B C A.
    if (from < 0 || from >= frames.size() || to < 0 || to >= frames.size() || from == to) return;
    frames.move(from, to);
    controlIds.move(from, to);
    thumbnails.move(from, to);
}
