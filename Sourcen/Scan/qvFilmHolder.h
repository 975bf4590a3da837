#pragma once

#include "Scan/qvHolderCoordinates.h"

#include <memory>

// The film holder of one frame-finding action: the scanner it belongs to, that scanner's holder
// geometry (owned), and a snapshot of the selected holder type's frames (millimetres), nominal
// frame size and kind flags. Without coordinates every model question gets a neutral answer.
class CqvFilmHolder
{
public:
    CqvFilmHolder(int scannerId, bool deviceFlag, int deviceHolderKind, int holderOption);
    // A holder for the search without one: nothing but sizes and kind flags.
    CqvFilmHolder(const CqvSizeT<int>& frameSize, const CqvSizeT<int>& imageSize, bool mountedSlides, bool filmStrip);
    ~CqvFilmHolder();
    CqvFilmHolder(const CqvFilmHolder&) = delete;
    CqvFilmHolder& operator=(const CqvFilmHolder&) = delete;

    // Builds the geometry of the scanner once; id 0 gets none.
    void createHolderCoordinates();
    void setHolderType(int type);
    // The prescan is shown turned or mirrored: the geometry and the frames follow it.
    void transform(const QTransform& t, int quarterTurns, int mirror);
    void transformFrames(const QTransform& t);

    CqvHolderCoordinates* coordinates() const { return m_coordinates.get(); }
    // The caller owns the returned geometry; the holder keeps none.
    CqvHolderCoordinates* takeCoordinates() { return m_coordinates.release(); }
    int scannerId() const { return m_scannerId; }
    bool isCreated() const { return m_created; }
    bool deviceFlag() const { return m_deviceFlag; }
    int deviceHolderKind() const { return m_deviceHolderKind; }
    int holderOption() const { return m_holderOption; }

    const CqvFrameRectList& frames() const { return m_frames; }
    void setFrames(const CqvFrameRectList& frames) { m_frames = frames; }
    // All zero outside the list.
    CqvFrameRectF frame(int i) const;
    bool hasFrames() const { return !m_frames.isEmpty(); }
    bool hasFrameSize() const { return m_frameSize.width != 0 || m_frameSize.height != 0; }
    // Frames and a frame size: the holder-based search applies, otherwise the free one.
    bool isHolderBased() const { return hasFrames() && hasFrameSize(); }
    CqvSizeT<int> getFrameSize() const { return m_frameSize; }
    CqvSizeT<int> getImageSize() const { return m_imageSize; }
    bool isMountedSlide() const { return m_mountedSlides; }
    bool isFilmStrip() const { return m_filmStrip; }
    // 0 and false without coordinates.
    int clipOffset() const { return m_coordinates ? m_coordinates->clipOffset() : 0; }

    CqvSizeT<int> nominalImageSize() const;
    int frameCount() const;
    bool referencePointsValid(int part) const;
    CqvSizeT<double> referenceMarkSize() const;
    bool usesReferencePoints() const;
    CqvFrameRectF referenceSearchArea(int part) const;
    const CqvReferenceSearchRecord* referenceSearchRecord(int part) const;
    CqvFrameRectList correctedFrames() const;
    CqvFrameRectList holderTestAreas() const;
    bool skipsHolderTest() const;
    QPoint referenceOffset(int part) const;
    void clearReferenceResults();
    QList<QPoint> foundReferencePoints(int part) const;
    int partOfFrame(int frame) const;
    int frameOrientation(int a, int b, int c) const;
    bool usesClipOffset() const { return m_coordinates && m_coordinates->usesClipOffset(); }
    // Checks, or searches the reference marks of, the selected holder type on the prescan;
    // nothing without a resolution on both axes.
    void checkPlacement(const CqvBitmapBase* prescan, const SqvGreyImageSource& image, const CqvPointD& resolution,
        QString* messages, double toleranceMm);
    // The union of the search areas of all parts (mm); all zero without parts.
    CqvFrameRectF referenceSearchBounds() const;

    // The current scanner (the one that made the imported files in image-file mode) is one of
    // the dedicated film scanners whose holders frame finding knows.
    static bool isFilmScannerId();

private:
    bool m_created = false;
    int m_scannerId = 0;
    std::unique_ptr<CqvHolderCoordinates> m_coordinates;
    CqvFrameRectList m_frames;
    CqvSizeT<int> m_frameSize;
    CqvSizeT<int> m_imageSize;
    bool m_mountedSlides = false;
    bool m_filmStrip = false;
    bool m_deviceFlag = false;
    int m_deviceHolderKind = 0;
    int m_holderOption = 0;
};
