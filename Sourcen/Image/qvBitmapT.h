#pragma once

#include "Image/qvBitmapBase.h"
#include "Image/qvMemoryManager.h"
#include "Image/qvPixelT.h"
#include "Image/qvPolygonT.h"
#include "Image/qvRectT.h"
#include "Image/qvSmartPixelPointer.h"

#include <QtCore/QSharedPointer>

// The bitmap of one pixel type P (CqvPixelT). Its rows live in a memory manager that it holds
// through a shared pointer (a linked view holds the same manager); the bitmap is legal while
// it holds one. Image row y is stored row y + 23 of the manager, and every row reaches from
// column -23 to width + 22.
//
// Written once for every pixel type; the instances are made in qvBitmapT.cpp.
template<class P>
class CqvBitmapT : public CqvBitmapBase
{
public:
    using Pixel = P;
    using SampleType = typename P::SampleType;
    using MemoryManager = CqvBitmapMM_Base<P>;

    // An empty bitmap without storage.
    CqvBitmapT();
    // Own storage with the other's size, colour mode, filter radius, image pixels and
    // description; the border stays zero. An empty bitmap when the other has no storage or
    // none can be had. Never linked, also when the other is a view.
    CqvBitmapT(const CqvBitmapT& other);
    // Pixels and description of a bitmap of the same pixel type; see the .cpp for the paths of
    // linked views. Failures are logged.
    CqvBitmapT& operator=(const CqvBitmapT& other);
    ~CqvBitmapT() override;

    // The same object as a bitmap of this pixel type (a linked view of it included); null for
    // another pixel type or a null pointer.
    static CqvBitmapT* castFrom(CqvBitmapBase* bitmap) { return dynamic_cast<CqvBitmapT*>(bitmap); }
    static const CqvBitmapT* castFrom(const CqvBitmapBase* bitmap)
    {
        return dynamic_cast<const CqvBitmapT*>(bitmap);
    }

    void reset(bool keepMetadata) override;
    // The storage and header go as in reset, the auxiliary object (the thread that may be
    // allocating this bitmap to fill it) stays.
    void dropStorage(bool keepMetadata);
    void setColorMode(EqvColorMode mode) override;
    bool isLegal() const override { return !m_memory.isNull(); }
    bool createBitmap(const CqvSizeT<int>& size, EqvColorMode mode, int filterRadius) override;
    CqvBitmapBase* createEmptyCopy() const override;
    CqvBitmapBase* clone() const override;
    void swapData(CqvBitmapBase* other) override;
    // Becomes a bitmap of the other's size and colour mode, filter radius 0, on the other's own
    // rows: what one writes the other holds (sharesDataWith). No view: the head is this
    // bitmap's own and it links to nothing. For a reader that fills a bitmap its caller has
    // made already; the pixels are not touched. False, nothing changed, for an other without
    // storage, a view, one with a border or one that has given rows back.
    bool shareRowsOf(const CqvBitmapT& other);
    // A linked view of the full-width band of rows rect.top to rect.bottom - 1, sharing this
    // bitmap's storage; owned by the caller, who keeps this bitmap alive longer. Null unless the
    // bitmap has storage and the band spans the width inside the image.
    virtual CqvBitmapBase* getLinkedBlock(const CqvRectT<int>& rect);

    // ---- blocks, borders, shared storage (qvBitmapBlock.cpp) ----
    CqvBitmapBase* getBlock(const CqvRectT<int>& rect, int filterRadius) const override;
    // The strip worker of getBlock: block rows strip.first to strip.second - 1 of `block`, each
    // pixel taken from this bitmap at the block position plus `offset` and mirrored into this
    // bitmap's image (its stored border is never read). Runs that need no mirroring move with
    // one copy.
    void getThreadedBlockT(
        const QPair<int, int>& strip, const CqvPointT<int>& offset, CqvBitmapT& block) const;
    bool changeFilterRadius(int radius) override;
    bool sharesDataWith(const CqvBitmapBase* other) const override;
    bool hasReleasedRows() const override { return !m_memory.isNull() && m_memory->hasReleasedRows(); }
    // For the bitmap's last reader, going down its rows once: the storage of the rows above
    // image row y and of the border above them may go back to the system, in whole chunks of
    // rows (so rows just above y may stay); those rows read as zero afterwards. A view does
    // not own its rows and gives nothing back.
    void releaseRowsAbove(int y)
    {
        if (!isLinked() && !m_memory.isNull()) m_memory->releaseRowsBefore(y + qvBitmapBorder);
    }
    CqvBitmapBase* getThumbnail(int size) const override;
    QString getMD5Hash() const override;
    bool isBlackOrWhite() const override;
    bool saveAsPsd(const QString& fileName) const override;
    bool saveAsPsdWithBorder(const QString& fileName) const override;
    bool setBlock(CqvPointT<int> position, const CqvBitmapBase* source) override;
    bool setBlockInPolygon(
        CqvPointT<int> position, const CqvBitmapBase* source, const CqvPolygonT<CqvPointD>& polygon) override;
    bool setBlockInPolygon(CqvPointT<int> position, const CqvBitmapBase* source,
        const CqvPolygonT<CqvPointT<float>>& polygon) override;
    bool setBlockInPolygon(CqvPointT<int> position, const CqvBitmapBase* source,
        const CqvPolygonT<CqvPointT<int>>& polygon) override;
    // The body of the float- and int-point overloads: the same selection and copy as the
    // double-point one, with every row on the calling thread.
    template<class Point>
    bool setBlockInPolygonT(CqvPointT<int> position, const CqvBitmapBase* source, const CqvPolygonT<Point>& polygon);
    // Source rows range.first to range.second - 1 of a source of this pixel type, each cut to its
    // polygon span and to the `width` source columns from `sourceStart`, copied to row
    // position.y + i from column position.x on (position.x is already clipped to 0 or more).
    // Rows without a span or without storage are skipped silently. False for a source of
    // another pixel type.
    bool setThreadedBlockInPolygonT(const QPair<int, int>& range, const CqvPointT<int>& position, int width,
        int sourceStart, const CqvPolygonT<CqvPointD>& polygon, const CqvBitmapBase* source);

    // The handle of row y (-23 to height + 22) at its first stored pixel (column -23); the
    // null handle for another row or a bitmap without storage.
    virtual CqvSmartPixelPointer<P> getLine(int y) const;
    // The same handle at column 0.
    CqvSmartPixelPointer<P> getLineRef(int y) const;
    // getLine for a caller that writes all of the row's stored pixels (border included) before
    // anything reads them: a reused row of a RAM store is not cleared first. A view's rows are
    // its root's and are cleared as ever.
    CqvSmartPixelPointer<P> getLineForOverwrite(int y) const;
    // Writes the pixel into every stored pixel, border included. The bitmap must have storage.
    void fill(const P& value);
    using CqvBitmapBase::fill;

    // ---- colour modes, colour planes (qvBitmapColorMode.cpp), display, flips (qvBitmapDisplay.cpp) ----
    bool changeColorMode(EqvColorMode mode) override;
    bool createColorPlane(float hue, int scale) override;
    QPixmap toQPixmap() const override;
    QImage toQImage(double angle = 0.0) const override;
    bool createFlippedRotated(bool mirrorHorizontally, bool mirrorVertically, bool quarterTurn) override;
    void flipHorizontal() override;
    void flipVertical() override;

    // ---- pixel reads and conversions between pixel types (qvBitmapConvert*.cpp) ----
    // The pointer at pixel (x, y); the null pointer, logged, when row y does not exist. The
    // column is not tested.
    CqvSmartPixelPointer<P> getPixelRef(int x, int y) const;
    CqvSmartPixelPointer<P> getPixelRef(const CqvPointT<int>& point) const
    {
        return getPixelRef(point.x, point.y);
    }
#define QV_BITMAP_PIXEL_READS(T, N, M)                                                                       \
    void getPixel(const CqvPointT<int>& point, CqvPixelT<T, N, M>& pixel) const override                     \
    {                                                                                                        \
        NqvBitmapConvert::readPixel(*this, point, pixel);                                                    \
    }                                                                                                        \
    void getMeanPixel(const CqvRectT<int>& rect, CqvPixelT<T, N, M>& pixel) const override                   \
    {                                                                                                        \
        NqvBitmapConvert::meanPixel(*this, rect, pixel);                                                     \
    }
    QV_FOR_EACH_READ_PIXEL_TYPE(QV_BITMAP_PIXEL_READS)
#undef QV_BITMAP_PIXEL_READS
    // Rows range.first to range.second - 1 of a source of pixel type Q converted into this bitmap
    // with source pixel (0, 0) at the position; only this bitmap's columns 0 to width - 1 of
    // rows that exist are written. Equal colour modes convert channel by channel, grey spreads
    // into modes 3, 4, 6 and 7; any other pair is refused (logged, false, nothing written). One
    // range of the threaded conversion: the driver is CqvBitmapBase::setBlockFromOtherTypeThreaded.
    template<class Q>
    bool setThreadedBlockFromOtherTypeBmpT(
        const QPair<int, int>& range, const CqvPointT<int>& position, const CqvBitmapT<Q>& source);
    // The whole source converted on the calling thread, clipped like the threaded form. False
    // for a colour mode 0 (logged) or a refused pair of modes (silent), nothing written then.
    template<class Q>
    bool setBlockFromOtherTypeBmp(const CqvPointT<int>& position, const CqvBitmapT<Q>& source);
    // The same; in the grey-spreading paths only the columns of each source row's polygon span
    // (source coordinates, the row's centre line) are converted.
    template<class Q, class PointT>
    bool setBlockFromOtherTypeBmp(
        const CqvPointT<int>& position, const CqvBitmapT<Q>& source, const CqvPolygonT<PointT>& polygon);
    bool createBitmapFrom(CqvBitmapBase* source, bool reuseMemory) override;
    // The body of createBitmapFrom for a source of pixel type Q.
    template<class Q>
    bool createBitmapFromT(CqvBitmapT<Q>* source, bool reuseMemory);

    const QSharedPointer<MemoryManager>& getMemoryManager() const
    {
        return m_memory;
    }

protected:
    // Image rows 0 to height - 1 of `source`, width pixels each, in parallel strips.
    void copyImageRowsFrom(const CqvBitmapT& source);
    // The image turned a quarter clockwise after the mirrors into `turned`, which has the
    // turned size, in parallel strips of its rows.
    void turnQuarter(CqvBitmapT& turned, bool mirrorHorizontally, bool mirrorVertically) const;
    // Profile (a valid one), Exif, IPTC, gamma (checked) and head code: what every copy and
    // assignment takes over.
    void copyDescriptionFrom(const CqvBitmapT& source);

    QSharedPointer<MemoryManager> m_memory;
};

// A view of a full-width band of another bitmap's rows. It shares that bitmap's storage, its
// rows are rows of that bitmap (so its border rows are the real neighbouring image rows), and
// writing through it writes that bitmap. The bitmap it shows must outlive it.
template<class P>
class CqvBitmapBlinkT : public CqvBitmapT<P>
{
public:
    CqvBitmapBlinkT();

    bool isLinked() const override { return true; }
    // A view gets no storage of its own.
    bool createBitmap(const CqvSizeT<int>& size, EqvColorMode mode, int filterRadius) override;
    CqvSmartPixelPointer<P> getLine(int y) const override;

    const CqvRectT<int>& getBlockRect() const { return m_blockRect; }

private:
    friend class CqvBitmapT<P>;
    CqvRectT<int> m_blockRect;
};

#define QV_BITMAP_EXTERN(T, N, M)                                                                            \
    extern template class CqvBitmapT<CqvPixelT<T, N, M>>;                                                    \
    extern template class CqvBitmapBlinkT<CqvPixelT<T, N, M>>;
QV_FOR_EACH_PIXEL_TYPE(QV_BITMAP_EXTERN)
#undef QV_BITMAP_EXTERN
