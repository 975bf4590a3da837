#pragma once

#include "Image/qvBitmapConvert.h"
#include "Image/qvBitmapHead.h"
#include "Image/qvColorMode.h"
#include "Image/qvPointT.h"
#include "Image/qvRectT.h"
#include "Image/qvSizeT.h"

#include <QtCore/QPair>
#include <QtCore/QSharedPointer>

#include <memory>

class QImage;
class QObject;
class QPixmap;
template<class PointT>
class CqvPolygonT;

// Every stored row carries this many extra pixels on each side and there are this many extra
// rows above and below the image, whatever the filter radius: a bitmap of w x h pixels stores
// (w + 46) x (h + 46), its columns run from -23 to w + 22 and its rows from -23 to h + 22.
constexpr int qvBitmapBorder = 23;
// The largest filter radius: how many border pixels may hold valid (mirrored) data.
constexpr int qvMaxFilterRadius = qvBitmapBorder;

// The abstract bitmap through which every subsystem holds images. It carries the header, the
// filter radius, the optional link to the bitmap whose rows it shows and an owned auxiliary
// object; the pixels belong to the typed CqvBitmapT of one pixel type.
//
// A bitmap takes no lock: one thread creates, resets or assigns it at a time, and shared
// bitmaps are only read concurrently. The legal-rect bottom is the exception; it lives under
// the header's lock.
class CqvBitmapBase
{
public:
    virtual ~CqvBitmapBase();

    CqvBitmapBase(const CqvBitmapBase&) = delete;
    // Runs the typed assignment when both bitmaps have the same pixel type; between different
    // pixel types nothing happens.
    CqvBitmapBase& operator=(const CqvBitmapBase& other);

    // ---- links (a linked view shows a band of rows of another bitmap) ----
    // The row at which this bitmap's rows begin in the bitmap it is linked to; 0 when not linked.
    virtual int getLinkOffset() const;
    // Stores the offset when linked, else 0; returns isLinked().
    virtual bool setLinkOffset(int offset);
    // The first row of this bitmap in its root bitmap: the link offsets along the chain.
    virtual int getTotalLinkOffset() const;

    // Drops the storage and clears the bitmap; keepMetadata keeps resolution, origin, profile,
    // Exif, IPTC, gamma, head code and parameter set.
    virtual void reset(bool keepMetadata);
    virtual bool isLinked() const;
    // Relabels the colour mode when the pixel type has enough channels; pixels stay as they are.
    virtual void setColorMode(EqvColorMode mode) = 0;
    // The small integer that names the pixel type for dispatch (0 to 9, 10 for the others).
    virtual int getPixelTypeId() const { return m_pixelTypeId; }
    // Inside the stored area, border included, of a bitmap with storage.
    virtual bool isInsideWithBorder(const CqvPointT<int>& point) const;
    // The bitmap has pixel storage.
    virtual bool isLegal() const = 0;
    // Storage of (width + 46) x (height + 46) zero pixels; false for an invalid size or radius
    // (no message) and when no storage can be had (logged).
    virtual bool createBitmap(const CqvSizeT<int>& size, EqvColorMode mode, int filterRadius) = 0;
    // A new empty bitmap of the same pixel type with this one's profile, metadata, gamma,
    // resolution, origin and parameter set; owned by the caller.
    virtual CqvBitmapBase* createEmptyCopy() const = 0;
    // A new full copy owned by the caller; null when the copy could not get storage.
    virtual CqvBitmapBase* clone() const = 0;
    // Exchanges contents (storage, header, radius, links, auxiliary object) with a bitmap of the
    // same pixel type; nothing happens for another pixel type.
    virtual void swapData(CqvBitmapBase* other) = 0;

    // ---- blocks, borders, shared storage (qvBitmapBlock.cpp) ----
    // A new bitmap (owned by the caller) holding the rectangle, with a border of filterRadius
    // pixels taken from the surrounding image and mirrored at the image edges; null for a bitmap
    // without storage, an empty rectangle or one that misses the stored area; a bitmap without
    // storage when its storage cannot be had (a radius outside 0 to 23 included).
    virtual CqvBitmapBase* getBlock(const CqvRectT<int>& rect, int filterRadius) const = 0;
    // Mirrors the image into a border of `radius` pixels and makes that the filter radius;
    // false, nothing changed, for a radius outside 0 to 23 or, above 0, a bitmap without storage.
    virtual bool changeFilterRadius(int radius) = 0;
    // Both bitmaps draw their rows from the same storage (views followed to their roots).
    virtual bool sharesDataWith(const CqvBitmapBase* other) const = 0;
    // The storage has given back rows that a last reader was done with (CqvBitmapT's
    // releaseRowsAbove): the bitmap no longer holds its whole picture.
    virtual bool hasReleasedRows() const = 0;
    // ---- thumbnails, checksums, content tests (qvBitmapThumbnail.cpp), dumps (qvBitmapPsd.cpp) ----
    // A reduced copy whose longer side is `size`, taking the top-left pixel of every step; the
    // clone when size equals width and height; null (logged) for a zero size, a thumbnail larger
    // than the bitmap or no storage for it.
    virtual CqvBitmapBase* getThumbnail(int size) const = 0;
    // The MD5 digest (32 lower-case hex digits) of the image samples of the colour mode's
    // channels, each in a slot of the sample's size holding its integer part's low 16 bits, low
    // byte first. Equal samples give equal digests whatever the border holds.
    virtual QString getMD5Hash() const = 0;
    // Every tested sample is 0, or every one is the maximum (CMYK: the fourth channel untested).
    virtual bool isBlackOrWhite() const = 0;
    // The image area, or the whole stored area with the border at half value, as a raw PSD file
    // of one plane per channel; ".psd" is appended unless the name ends in it. The file is
    // replaced only by a complete one. False (logged) when it could not be written.
    virtual bool saveAsPsd(const QString& fileName) const = 0;
    virtual bool saveAsPsdWithBorder(const QString& fileName) const = 0;
    // ---- block writes (qvBitmapBlockWrite.cpp) ----
    // The source with its pixel (0, 0) at the position: a source wider or taller than this
    // bitmap is cut to its size (logged as a hint), columns are clipped to this bitmap (source
    // column c lands at x + c), rows outside the stored rows are skipped (logged). The same pixel
    // type copies rows, grey widening into modes 3, 4, 6 and 7; another type converts. False for
    // a missing storage, nothing inside horizontally, refused colour modes or two pixel types
    // that share the id 10.
    virtual bool setBlock(CqvPointT<int> position, const CqvBitmapBase* source) = 0;
    // The same limited to the polygon (source coordinates) row by row, without the size cut and
    // colour-mode tests of the same-type copy; a conversion's result is the result. The three
    // point types select identical pixels for identical corners.
    virtual bool setBlockInPolygon(
        CqvPointT<int> position, const CqvBitmapBase* source, const CqvPolygonT<CqvPointD>& polygon)
        = 0;
    virtual bool setBlockInPolygon(
        CqvPointT<int> position, const CqvBitmapBase* source, const CqvPolygonT<CqvPointT<float>>& polygon)
        = 0;
    virtual bool setBlockInPolygon(
        CqvPointT<int> position, const CqvBitmapBase* source, const CqvPolygonT<CqvPointT<int>>& polygon)
        = 0;

    // One range of source rows of the polygon copy between bitmaps of one pixel type: the
    // strip worker of the double-point setBlockInPolygon. Runs the typed copy of this bitmap's
    // pixel type (CqvBitmapT::setThreadedBlockInPolygonT); false for a source of another type.
    bool setThreadedBlockInPolygon(const QPair<int, int>& range, const CqvPointT<int>& position, int width,
        int sourceStart, const CqvPolygonT<CqvPointD>& polygon, const CqvBitmapBase* source);

    // ---- pixel reads in another pixel type (qvBitmapConvertRead.cpp) ----
    // getPixel: the pixel at the point (border included) converted into the caller's type by
    // the read rule; the pixel is left alone when the row does not exist (logged).
    // getMeanPixel: the per-channel mean over the rectangle (right and bottom excluded) in the
    // caller's type; the caller keeps the rectangle inside the stored area.
#define QV_DECLARE_PIXEL_READS(T, N, M)                                                                      \
    virtual void getPixel(const CqvPointT<int>& point, CqvPixelT<T, N, M>& pixel) const = 0;                 \
    virtual void getMeanPixel(const CqvRectT<int>& rect, CqvPixelT<T, N, M>& pixel) const = 0;
    QV_FOR_EACH_READ_PIXEL_TYPE(QV_DECLARE_PIXEL_READS)
#undef QV_DECLARE_PIXEL_READS
    // ---- block conversion from another pixel type (qvBitmapConvertDispatch.cpp) ----
    // One range of source rows through the typed kernel, chosen by both bitmaps' types (the
    // source's id 0 to 9; false for a source of id 10).
    bool setThreadedBlockFromOtherTypeBmp(
        const QPair<int, int>& range, const CqvPointT<int>& position, const CqvBitmapBase* source);
    // The threaded strip driver: the source converted into this bitmap at the position in
    // parallel strips of rows. False for a bitmap without storage, a colour mode 0 (logged) and a
    // refused pair of colour modes, nothing written then.
    bool setBlockFromOtherTypeThreaded(const CqvPointT<int>& position, const CqvBitmapBase* source);
    // ---- converted copies (qvBitmapConvertCopy.cpp) ----
    // Makes this bitmap a copy of the source converted to its own pixel type: the source's size,
    // pixels, gamma and scan mode; grey for one-channel types, the source's colour mode for
    // three and four channels; never for two-channel types. A source of the same pixel type is
    // copied whole, or with reuseMemory taken over and left empty. False without a message for a
    // source of id 10 (this bitmap untouched); every other failure resets this bitmap first.
    virtual bool createBitmapFrom(CqvBitmapBase* source, bool reuseMemory) = 0;

    // ---- colour modes, colour planes (qvBitmapColorMode.cpp), display, flips (qvBitmapDisplay.cpp) ----
    // Rewrites every stored pixel, border included, from the current colour mode into `mode`,
    // then relabels. True without change for the current mode or one with more channels than
    // the pixel type; false for a bitmap without storage, an invalid mode or a linked view
    // (its border rows are its root's rows, which keep the root's mode).
    virtual bool changeColorMode(EqvColorMode mode) = 0;
    // Becomes an RGB bitmap of (256 * scale - 1) pixels square showing the saturation (left to
    // right) and lightness (top to bottom) plane of the hue (0 to 1), gamma 0. False for a
    // scale below 1, no storage or a linked view.
    virtual bool createColorPlane(float hue, int scale) = 0;
    // Writes a grey level (0 to 1) into every stored pixel of the pixel types with ids 0 to 6;
    // the others, and bitmaps without storage, are left alone.
    void fill(float gray);
    // The image area as a QImage in ARGB32 for the screen, turned by the angle in degrees when
    // it lies strictly between -360 and 360. Null without storage; transparent, with one log
    // line, for the colour modes that cannot be shown (0 and 2). Rows from the legal-rect
    // bottom down stay transparent.
    virtual QPixmap toQPixmap() const = 0;
    virtual QImage toQImage(double angle = 0.0) const = 0;
    // Only the rows above the legal-rect bottom hold valid data.
    bool hasLegalRect() const
    {
        return getLegalRectBottom() >= 0;
    }
    // Mirrors left to right and/or top to bottom, then turns a quarter clockwise, into new
    // storage that replaces this bitmap's (filter radius 0, no legal-rect bottom, metadata
    // kept). True without change when no flag is set; false, unchanged, without storage, for
    // a linked view or when the new storage cannot be had.
    virtual bool createFlippedRotated(bool mirrorHorizontally, bool mirrorVertically, bool quarterTurn) = 0;
    // Mirror in place the image and the border band of the filter radius.
    virtual void flipHorizontal() = 0;
    virtual void flipVertical() = 0;

    // ---- header ----
    CqvBitmapHead getHead() const
    {
        return m_head;
    }
    const CqvBitmapHead& headRef() const
    {
        return m_head;
    }
    CqvSizeT<int> getSize() const
    {
        return m_head.getSize();
    }
    int getWidth() const
    {
        return m_head.getWidth();
    }
    int getHeight() const
    {
        return m_head.getHeight();
    }
    EqvColorMode getColorMode() const
    {
        return m_head.getColorMode();
    }
    int getChannelCount() const
    {
        return m_head.getChannelCount();
    }
    int getBitsPerChannel() const
    {
        return m_head.getBitsPerChannel();
    }

    CqvExif getExif() const
    {
        return m_head.getExif();
    }
    void setExif(const CqvExif& exif)
    {
        m_head.setExif(exif);
    }
    CqvExif& exifRef()
    {
        return m_head.exif();
    }
    CqvIptc getIptc() const
    {
        return m_head.getIptc();
    }
    void setIptc(const CqvIptc& iptc)
    {
        m_head.setIptc(iptc);
    }
    CqvIptc& iptcRef()
    {
        return m_head.iptc();
    }
    CqvParameterSet getParameterSet() const
    {
        return m_head.getParameterSet();
    }
    void setParameterSet(const CqvParameterSet& set)
    {
        m_head.setParameterSet(set);
    }
    CqvProfileBase getProfile() const
    {
        return m_head.getProfile();
    }
    // Keeps a valid profile; an invalid one leaves an empty profile.
    void setProfile(const CqvProfileBase& profile);

    float getGamma() const
    {
        return m_head.getGamma();
    }
    // A gamma of 0 or more; anything else (negative, NaN) is logged and stored as 0.
    void setGamma(float gamma);
    int getFilterRadius() const
    {
        return m_filterRadius;
    }
    // 0 to 23; anything else is logged and the old radius kept.
    void setFilterRadius(int radius);
    int getLegalRectBottom() const
    {
        return m_head.getLegalRectBottom();
    }
    void setLegalRectBottom(const int& bottom)
    {
        m_head.setLegalRectBottom(bottom);
    }

    double getResolutionX() const
    {
        return m_head.getResolutionX();
    }
    double getResolutionY() const
    {
        return m_head.getResolutionY();
    }
    // Both values; either below 1 makes both 72.
    void setResolution(const QPair<double, double>& resolution);
    void setResolutionUnchecked(const QPair<double, double>& resolution);
    void setResolutionX(double x);
    void setResolutionY(double y);
    // Inches: (width / horizontal resolution, height / vertical resolution), (0, 0) without a
    // resolution.
    QPair<double, double> getPhysicalSize() const;
    // From the origin to the origin plus the physical size, in inches, with left <= right and
    // top <= bottom; empty at the origin without a resolution.
    CqvRectD getPhysicalRect() const;
    // The same rectangle in millimetres.
    CqvRectD getPhysicalRectMM() const;
    QPair<double, double> getOrigin() const;
    void setOrigin(const QPair<double, double>& origin)
    {
        m_head.setOrigin(origin.first, origin.second);
    }
    QPair<int, int> getWantedSize() const;
    void setWantedSize(const QPair<int, int>& size)
    {
        m_head.setWantedSize(size.first, size.second);
    }
    // The kind of original the pixels come from; 9 after loading a file.
    int getHeadCode() const
    {
        return m_head.getOriginalScanMode();
    }
    void setHeadCode(int code)
    {
        m_head.setOriginalScanMode(code);
    }
    bool getHeadMarker() const
    {
        return m_head.isThumbnail();
    }
    void setHeadMarker(bool marker)
    {
        m_head.setThumbnail(marker);
    }
    qint64 getModificationTime() const
    {
        return m_head.getTimeStamp();
    }
    void setModificationTime(qint64 msecs)
    {
        m_head.setTimeStamp(msecs);
    }

    // ---- links ----
    CqvBitmapBase* getLinkedBitmap() const;
    // Stores the bitmap when linked, else null; returns isLinked().
    bool setLinkedBitmap(CqvBitmapBase* bitmap);
    // The bitmap that owns the rows: this one when it is not linked, else the first bitmap of
    // the link chain that is not linked (or the last one reached when a link is missing).
    const CqvBitmapBase* getRootBitmap() const;
    CqvBitmapBase* getRootBitmap();

    // ---- auxiliary object (the loading thread that still fills the bitmap) ----
    // Deletes the current object, then owns the new one.
    void setAuxObject(QObject* object);
    // Hands the object to the caller.
    QObject* takeAuxObject();
    QObject* auxObject() const
    {
        return m_auxObject.get();
    }

protected:
    CqvBitmapBase();
    // reset without the auxiliary object: a loader thread that allocates the bitmap it fills
    // must not delete itself on the way.
    void clearKeepingAuxObject(bool keepMetadata);
    friend void assignPixelTypeId(CqvBitmapBase* bitmap);

    CqvBitmapHead m_head;
    int m_filterRadius = 0;
    std::unique_ptr<QObject> m_auxObject;
    int m_linkOffset = 0;
    CqvBitmapBase* m_linkedBitmap = nullptr;
    int m_pixelTypeId = 10;
};

// Sets the pixel-type id of a bitmap from its run-time type: the id of the one of the ten typed
// bitmap classes it is, else 10. Every CqvBitmapT constructor calls it while the object is a
// CqvBitmapT, so a linked view gets the id of its pixel type.
void assignPixelTypeId(CqvBitmapBase* bitmap);

using CqvBitmapBaseSPtr = QSharedPointer<CqvBitmapBase>;
Q_DECLARE_METATYPE(CqvBitmapBaseSPtr)

// A new empty bitmap of a pixel type with an id of its own (0 to 9), given storage when the
// size is not empty; null for mode 0, a radius above 23, another id or a failed allocation.
CqvBitmapBase* createBitmapByPixelType(
    int pixelTypeId, EqvColorMode mode, const CqvSizeT<int>& size, int filterRadius);

// A new 8-bit RGB bitmap (pixel type id 0, colour mode 3, channel 3 holding alpha) of the
// image, owned by the caller; null for an empty image or when no storage can be had. An
// 8-bit indexed image gives its palette colours with channel 3 at 0; formats other than the
// 32-bit ones are converted to 32-bit ARGB first.
CqvBitmapBase* createBitmapFromQImage(const QImage& image);
CqvBitmapBase* createBitmapFromQPixmap(const QPixmap& pixmap);
