#pragma once

#include "Filters/qvMatchingBase.h"

#include <memory>

class CqvBitmapBase;

// Block matching of a colour image (first) against its one-channel infrared scan (second):
// both become 16-bit grey planes, candidate blocks are rated by brightness and infrared
// texture, and the four best are correlated over every whole-pixel shift of the range. Sums of
// slot k: 0 = b squared, 1 = a x b, 2 = a squared (a first plane, b the shifted second plane).
//
// Belongs to the thread of the filter's step; rateBlock may be called from several threads at
// once. The bitmaps stay alive and unchanged while the matcher lives.
class CqvMatchingIQLR : public CqvMatchingBase
{
public:
    CqvMatchingIQLR(const CqvBitmapBase* first, const CqvBitmapBase* second);
    ~CqvMatchingIQLR() override;

    // Also frees the planes and forgets the window size they were built for, so that a later
    // setMargins builds them again.
    void clear() override;
    // Sizes the sums for the shifts and builds the planes when the window size changed.
    // Throws std::bad_alloc.
    void setMargins(qint64 top, qint64 bottom, qint64 left, qint64 right) override;

    // Mean brightness of the block (sampled every tenth row and column, divided by the whole
    // area) x 0.65 plus the infrared variance over its bright samples x 0.35. A block whose
    // window, moved by any shift, leaves the bitmaps is rated 0 and never correlated.
    SqvRatingResultInfo rateBlock(const SqvBlockInfo& block) const;
    // Chooses the four best blocks and finds the best shift (sums reset first).
    void match(const QList<QList<SqvRatingResultInfo>>& ratings);
    // The best shift when there is one that does not lie on the edge of the range: the second
    // bitmap's pixel (y + rowShift, x + columnShift) shows the first's (y, x). False leaves the
    // outputs as they were.
    virtual bool getResult(qint64& rowShift, qint64& columnShift) const;

    quint64 getMaximumSampleValue() const { return mMaximumSample; }
    // The grey value of the first or second plane at (x, y); 0 without planes.
    quint16 planeValue(bool first, qint64 x, qint64 y) const;

    void convertPlane(const CqvBitmapBase* bitmap, bool first);
    void accumulateBestBlocks(const QList<QList<SqvRatingResultInfo>>& ratings);
    // The sums of one slot for the row shift `dy`, over every column shift.
    void accumulateBlock(int slot, const SqvBlockInfo& block, qint64 dy);
    void findBestShift();

private:
    void preparePlanes();
    bool isUsable(const SqvBlockInfo& block) const;

    const CqvBitmapBase* mFirst;
    const CqvBitmapBase* mSecond;
    // Both of the first bitmap's size, row after row.
    std::unique_ptr<quint16[]> mFirstPlane;
    std::unique_ptr<quint16[]> mSecondPlane;
    qint64 mPlaneWidth = 0;
    qint64 mPlaneHeight = 0;
    // The rows and columns where both bitmaps have pixels.
    qint64 mCommonHeight = 0;
    qint64 mCommonWidth = 0;
    qint64 mCachedWindowHeight = 0;
    qint64 mCachedWindowWidth = 0;
    qint64 mBestRowShift = none;
    qint64 mBestColumnShift = none;
    quint64 mMaximumSample = ~quint64(0);
};
