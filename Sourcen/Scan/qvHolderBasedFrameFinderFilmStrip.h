#pragma once

#include "Scan/qvHolderBasedFrameFinder.h"

#include <vector>

// Searches one position of a film-strip holder. The clip is turned so that the strip runs
// downwards; the finder finds the rows that film covers, fits a regular grid of gaps to the
// darkness of the rows, and walks down the strip frame by frame: the gap edges are the strongest
// row contrasts near where the grid expects them, the sides the strongest column contrasts in a
// band on each side. Edges per frame: top, bottom, left, right.
class CqvHolderBasedFrameFinderFilmStrip : public CqvHolderBasedFrameFinder
{
    Q_OBJECT

public:
    // The scanner model whose strip holder places frames at a fixed pitch.
    static constexpr int kFixedPitchModel = 4459452;

    CqvHolderBasedFrameFinderFilmStrip(const CqvRectT<float>& holderRect, CqvBaseFrameFindingController* controller,
        int holderPositionNumber, int partIndex);

    bool isTransposed() const override { return m_orientation == 1; }
    bool isSearchable() const override;
    // Sets the orientation from the position's shape, then clips turned when it lies.
    void createClippedData(bool transposed) override;
    void findFrames() override;
    std::pair<double, double> getExpectedFrameSize() const override;
    int leftEdgeIndex() const override { return 2; }
    int rightEdgeIndex() const override { return 3; }
    int topEdgeIndex() const override { return 0; }
    int bottomEdgeIndex() const override { return 1; }

    virtual void computeRowProfiles();
    virtual void findFilmRuns();
    virtual void searchRuns();
    virtual void walkFrames(QVector<CqvRect>* areasOut);

    // Along the strip and across it, in pixels; 0 for a picture width the strip search does
    // not know (27, 36 and 56 mm are known).
    int getFrameLengthPixels() const;
    int getFrameAcrossPixels() const;
    double pitchBaseMm() const;

    QVector<int> getRuns() const { return m_runs; }
    QVector<int> getGaps() const { return m_gaps; }
    int getGapWidth() const { return m_gapWidth; }
    uchar getGapBrightness() const { return m_gapBrightness; }

    // ---- steps open to the tests ----
    void findRunBetween(int start, int end);
    void findRunByEdges();
    void computeGreyRange();
    void fitGapGrid();
    // The gap width from the fitted gaps (or the option).
    void estimateGapWidth();
    void measureGapBrightness();
    bool gapStep(QVector<CqvRect>* areasOut);
    bool fixedPitchStep(QVector<CqvRect>* areasOut);
    void addSideEdges(QVector<CqvRect>* areasOut);
    CqvRect firstGapArea() const;
    CqvRect nextGapArea(int y) const;
    bool checkGapBand(CqvRect& area, bool downwards);
    QVector<CqvRect> sideSearchAreas(int top, int bottom) const;
    bool isLightRun(int y) const;
    void setRun(int start, int end) { m_runStart = start, m_runEnd = end; }

protected:
    int scannerModelId() const;
    bool referencePointsValid(int part) const;

    std::vector<int> m_rowBrightness;
    uchar m_gapBrightness = 0;
    int m_runStart = -1;
    int m_runEnd = -1;
    int m_cursor = -1;
    QVector<int> m_runs;
    int m_gapWidth = 0;
    std::vector<double> m_rowDarkMean;
    std::vector<qint64> m_rowDarkCount;
    double m_minGrey = 0.0;
    double m_maxGrey = 0.0;
    QVector<int> m_gaps;
    int m_imageWidthOption = 0;
    int m_gapWidthOption = 0;

private:
    void initStripSettings();
};

// On dedicated film scanners each strip position shows one frame: the whole position is the
// frame, and only its four edges near the clip's borders are searched. Elsewhere it is the
// film-strip finder.
class CqvHolderBasedFrameFinderSingleFilmStrip : public CqvHolderBasedFrameFinderFilmStrip
{
    Q_OBJECT

public:
    using CqvHolderBasedFrameFinderFilmStrip::CqvHolderBasedFrameFinderFilmStrip;

    bool isSearchable() const override;
    void searchRuns() override;
    void walkFrames(QVector<CqvRect>* areasOut) override;

    QVector<CqvRect> singleFrameEndAreas() const;
    QVector<CqvRect> singleFrameSideAreas() const;

private:
    void singleFrameEdges(QVector<CqvRect>* areasOut, bool vertical);
};
