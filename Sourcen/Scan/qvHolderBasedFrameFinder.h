#pragma once

#include "Image/qvRectT.h"
#include "Scan/qvAnalysisImage.h"
#include "Scan/qvBaseFrameFinder.h"

#include <QtGui/QImage>

class CqvHolderBasedFFAlgorithmSettings;
class QGraphicsItem;

#include <algorithm>
#include <utility>
#include <vector>

// A copy of `area` (clamped into the source's own rectangle, 0..W x 0..H) of a one-byte image
// record whose rows are W = right - left bytes long. The copy's rectangle is the clamped area.
SqvAnalysisImage copySubImage(const SqvAnalysisImage& source, const CqvRect& area);

// An RGB image of w x h grey bytes (h x w when turnBack undoes a clockwise-turned clip); with
// maskMode a byte 1 shows white. Null for no bytes.
QImage clippedDataToImage(const uchar* bytes, int w, int h, bool maskMode, bool turnBack);

// Searches one holder position: cuts the position out of the controller's analysis image, tests
// it for emptiness, blurs it, lets the subclass find four edges per frame and turns each group
// into a rectangle in inches relative to the analysed area. Film-strip and 6 cm slide finders
// work on the position turned clockwise when it is wider than high, so their searches always
// walk along the clip's rows.
class CqvHolderBasedFrameFinder : public CqvBaseFrameFinder
{
    Q_OBJECT

public:
    static constexpr double kEmptyThreshold = 245.0;
    static constexpr uchar kDarkThreshold = 230;
    static constexpr double kEmptyBorderFraction = 0.25;
    static constexpr int kMinBlurSize = 1000;

    CqvHolderBasedFrameFinder(const CqvRectT<float>& holderRect, CqvBaseFrameFindingController* controller,
        int holderPositionNumber, int partIndex);
    ~CqvHolderBasedFrameFinder() override;

    int getClipWidth() const { return m_clip.right - m_clip.left; }
    int getClipHeight() const { return m_clip.bottom - m_clip.top; }
    const uchar* clipPixels() const { return m_clip.pixels.empty() ? nullptr : m_clip.pixels.data(); }
    // The clip's rectangle in analysis pixels (transposed: vertical extent first).
    CqvRect getClipRect() const { return CqvRect(m_clip.left, m_clip.top, m_clip.right, m_clip.bottom); }
    int getOrientation() const { return m_orientation; }
    bool getIsEmpty() const { return m_isEmpty; }
    bool isBlurActive() const { return m_blurActive; }
    int getHolderPositionNumber() const { return m_holderPositionNumber; }
    // A W x H copy of the clip into the caller's array; left empty without pixels.
    void copyClippedData(std::vector<uchar>* out) const;
    // The clip's place in the analysed bitmap's own pixels, cut to the clip's size.
    CqvRect getClipRectInBitmap() const;
    // Per frame the two horizontal edge lines, then the two vertical ones, as the analysis
    // image lies (transposed finders turn theirs back).
    QVector<int> getEdgesInSourceOrder() const;
    QVector<double> getEdgeStrengthsInSourceOrder() const;
    QVector<int> getEdges() const { return m_edges; }
    QVector<double> getEdgeStrengths() const { return m_edgeStrengths; }
    static double emptyThreshold() { return kEmptyThreshold; }
    static uchar darkThreshold() { return kDarkThreshold; }

    // The rectangle of two corners, whichever way round they are given.
    static CqvRect orderedRect(int l, int t, int r, int b)
    {
        return CqvRect(std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b));
    }
    // Each edge of `inner` lies inside `outer` or within the tolerance of its edge.
    static bool isRectInsideRect(const CqvRectT<float>& inner, const CqvRectD& outer, double toleranceX,
        double toleranceY);

    // ---- the search steps, open to the subclasses and the tests ----
    virtual void prepareSearch() { }
    virtual bool isTransposed() const { return false; }
    virtual bool isSearchable() const;
    virtual void createClippedData(bool transposed);
    virtual void findFrames() = 0;
    virtual std::pair<double, double> getExpectedFrameSize() const = 0;
    virtual void blurClippedData();
    virtual void computeResultFrames();
    virtual int leftEdgeIndex() const { return 0; }
    virtual int rightEdgeIndex() const { return 1; }
    virtual int topEdgeIndex() const { return 2; }
    virtual int bottomEdgeIndex() const { return 3; }
    // The analysis view's item of this position, made once the search has finished; the plain
    // finders have none. The caller owns it.
    virtual QGraphicsItem* createGraphicsItem(const CqvHolderBasedFFAlgorithmSettings*) const { return nullptr; }

    // True when the middle of the clip (the border fraction left out on each side) averages
    // above the empty threshold, and for a clip without middle pixels.
    bool isEmptyPosition(double borderFraction) const;
    // The contrast across one line (a column when vertical) of a w x h byte image.
    double computeVariance(const uchar* bytes, int w, int h, int pos, bool vertical, int threshold,
        bool normalise) const;
    // What computeVariance gives a clean step of the reference contrast on n - 4 lines.
    double getReferenceVariance(int n) const;
    // The first strongest line 2 .. L - 3 and its strength; (0, 0) when none is positive.
    std::pair<int, double> findMaxVariance(const uchar* bytes, int w, int h, bool vertical, int threshold,
        bool normalise) const;
    // Appends the strongest line inside `area` (clip pixels) to the edges.
    void findEdgeInArea(const CqvRect& area, bool vertical, int threshold);
    void computePixelRects();
    void setWideNeighbourhood(bool on) { m_wideNeighbourhood = on; }

signals:
    void signalFrameFindingSuccess(int holderPositionNumber, QVector<CqvRotatedRectD> detectedRects);

public slots:
    void slotStartFrameFinding() override;

protected:
    // The first row from the top and the first from the bottom (below the first) whose contrast
    // beats 0.6 of the reference: where film begins and ends; 0 and H when there is none.
    std::pair<int, int> findStrongRowEdges() const;
    // The n rows from `from` on (step +1 or -1) all exist and let no light through.
    static bool isFilmWindow(const std::vector<int>& rowBrightness, int from, int step, int n);
    // The film holder's clip offset: leading rows of the position that the scanner covers.
    int clipOffset() const;

    CqvRectT<float> m_holderRect;
    int m_holderPositionNumber = 0;
    int m_partIndex = 0;
    bool m_isEmpty = false;
    SqvAnalysisImage m_clip;
    bool m_blurActive = true;
    int m_blurPasses = 3;
    int m_orientation = 0;
    QVector<int> m_edges;
    QVector<double> m_edgeStrengths;
    bool m_wideNeighbourhood = true;
};
