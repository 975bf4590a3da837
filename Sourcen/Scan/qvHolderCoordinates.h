#pragma once

#include "Image/qvPointT.h"
#include "Image/qvRectT.h"
#include "Image/qvSizeT.h"

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QString>

#include <array>

class CqvBitmapBase;
class CqvReferenceSearchRecord;
class QRectF;
class QTransform;

using CqvFrameRectF = CqvRectT<float>;
using CqvFrameRectList = QList<CqvFrameRectF>;
using CqvMmPointList = QList<CqvPointT<float>>;

// The 8-bit grey copy of the prescan that the reference-mark search reads: one byte per pixel,
// rows of `rowLength` bytes one after the other.
struct SqvGreyImageSource
{
    const uchar* grey = nullptr;
    int rowLength = 0;
    int rowCount = 0;
};

// The holder geometry of one scanner: per holder type (0 slides, 1 film strips, 2 6 cm, 3 4 x 5
// inch) the frame positions in millimetres from the top-left of the scan area, the nominal frame
// size and two kind flags. The base answers every model question neutrally, holds the tables of
// the models that have no class of their own, and checks the placement of the flatbed slide and
// film-strip holders from black patches and openings on the prescan.
class CqvHolderCoordinates
{
public:
    explicit CqvHolderCoordinates(int scannerId);
    virtual ~CqvHolderCoordinates();
    CqvHolderCoordinates(const CqvHolderCoordinates&) = delete;
    CqvHolderCoordinates& operator=(const CqvHolderCoordinates&) = delete;

    virtual void initFrameInfo();
    virtual bool referencePointsValid(int part) const;
    virtual bool extendedFlag() const;
    virtual int partCount() const;
    virtual CqvSizeT<double> referenceMarkSize() const;
    virtual bool usesReferencePoints() const;
    virtual CqvFrameRectF referenceSearchArea(int part) const;
    virtual const CqvReferenceSearchRecord* referenceSearchRecord(int part) const;
    virtual CqvFrameRectList correctedFrames() const;
    virtual CqvFrameRectList holderTestAreas() const;
    virtual bool skipsHolderTest() const;
    virtual void transform(const QTransform& t, int quarterTurns, int mirror);
    virtual QPoint referenceOffset(int part) const;
    virtual void clearReferenceResults();
    virtual int referencePointKind() const;
    virtual bool filmStripReferenceFound() const;
    virtual bool hasFramesOfType0() const;
    virtual bool hasFramesOfType1() const;
    virtual bool hasFramesOfType2() const;
    virtual bool hasFramesOfType3() const;
    virtual bool isApsFilm() const;
    virtual bool allowsFreeFrameSearch() const;
    virtual bool isFilmStripType() const;
    virtual QList<QPoint> foundReferencePoints(int part) const;
    virtual int expectedReferencePointCount() const;
    virtual CqvMmPointList referencePoints(int part) const;
    virtual bool modelPropertyD() const;
    virtual CqvFrameRectList framesOfPart(int part) const;
    virtual CqvMmPointList frameAnchors(int part) const;
    virtual CqvSizeT<float> frameInset() const;
    virtual int referenceIndexOfFrame(int frame, int part) const;
    virtual int partOfFrame(int frame) const;
    // 0: how the frames lie is not known; 1 nominal width along x; 2 along y.
    virtual int frameOrientation(int a, int b, int c) const;
    // A holder position is larger than the frame it holds.
    virtual bool modelPropertyA() const;
    // A frame begins a little after the start of its position.
    virtual bool modelPropertyB() const;
    // The single-strip search widens its side band.
    virtual bool modelPropertyC() const;
    virtual bool usesClipOffset() const;
    virtual void adjustToPreviewArea(const QRectF& areaInches);
    // The model itself asks for the visible preview area before a holder type is chosen.
    virtual bool modelNeedsPreviewArea() const;
    // The placement checks share one signature: the prescan (or null), its grey copy, the
    // resolution in pixels per inch, the text to append messages to and a tolerance in mm.
    virtual void checkPlacementType0(const CqvBitmapBase* prescan, const SqvGreyImageSource& image,
        const CqvPointD& resolution, QString* messages, double toleranceMm);
    virtual void checkPlacementType1(const CqvBitmapBase* prescan, const SqvGreyImageSource& image,
        const CqvPointD& resolution, QString* messages, double toleranceMm);
    virtual void checkPlacementOther(const CqvBitmapBase* prescan, const SqvGreyImageSource& image,
        const CqvPointD& resolution, QString* messages, double toleranceMm);
    virtual void holderTypeChanged(int type);

    // Frame i of the table [n, x0, y0, ..., x(n-1), y(n-1), width, height] becomes
    // (xi, yi, xi + width, yi + height); a null table or n < 1 empties the type's list.
    void setFrameInfo(const float* table, const CqvSizeT<int>& nominalSize, bool mountedSlides, bool filmStrip,
        int type);
    void setHolderType(int type);
    int holderType() const { return m_holderType; }
    int scannerId() const { return m_scannerId; }
    CqvFrameRectList framesOfCurrentType() const;
    void setFramesOfCurrentType(const CqvFrameRectList& frames);
    CqvSizeT<int> nominalSize() const;
    bool mountedSlides() const;
    CqvSizeT<int> nominalImageSize() const;
    // Film strips count every picture of every strip.
    int frameCount() const;
    int clipOffset() const { return m_clipOffset; }
    bool needsPreviewArea() const;

    static CqvSizeT<float> frameRectSize(const CqvFrameRectF& r);
    // The middle third of the bar between two frames side by side (a left of b).
    static CqvFrameRectF columnGapArea(const CqvFrameRectF& a, const CqvFrameRectF& b);
    // The middle third of the bar between two frames one above the other (a above b).
    static CqvFrameRectF rowGapArea(const CqvFrameRectF& a, const CqvFrameRectF& b);

protected:
    static bool isHolderType(int type) { return type >= 0 && type < 4; }
    bool hasFramesOfType(int type) const;

    int m_holderType = 0;
    std::array<CqvFrameRectList, 4> m_framesOfType;
    std::array<CqvSizeT<int>, 4> m_nominalSizeOfType {};
    std::array<bool, 4> m_mountedSlidesOfType {};
    std::array<bool, 4> m_filmStripOfType {};
    int m_scannerId = 0;
    CqvFrameRectList m_correctedFrames;
    QList<QPoint> m_foundReferencePoints;
    int m_clipOffset = 0;

private:
    void checkFlatbedPlacement(const CqvBitmapBase* prescan, const CqvPointD& resolution, QString* messages,
        bool slideHolder) const;
};
