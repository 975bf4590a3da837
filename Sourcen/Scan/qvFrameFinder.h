#pragma once

#include "Image/qvRotatedRectD.h"

#include <QtCore/QObject>

#include <memory>

class CqvBitmapBase;

// Finds the one picture in an image being processed (the processing chain's image-border
// step): the first frame candidate of a copy reduced to at most 1024 x 768 pixels, widened by
// the user's frame-finding outset. Made for one image, run by a queued call of
// slotStartProcessing on a thread of its own; it reports exactly once.
class CqvFrameFinder : public QObject
{
    Q_OBJECT

public:
    // The bitmap stays the caller's and must outlive the search.
    explicit CqvFrameFinder(const CqvBitmapBase* bitmap);
    // The finder owns the bitmap (a copy the caller can no longer free under it).
    explicit CqvFrameFinder(std::unique_ptr<CqvBitmapBase> bitmap);
    ~CqvFrameFinder() override;

    static constexpr int kMaxWidth = 1024;
    static constexpr int kMaxHeight = 768;

signals:
    // In the searched image's physical coordinates (inches, its origin included); all zero
    // when nothing was found.
    void signalFoundFrame(CqvRotatedRectD foundFrame);

public slots:
    void slotStartProcessing();

private:
    std::unique_ptr<CqvBitmapBase> m_owned;
    const CqvBitmapBase* m_bitmap = nullptr;
};
