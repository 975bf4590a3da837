#pragma once

#include "Scan/qvHolderBasedFrameFinder.h"

#include <vector>

// Searches one position of a medium-format slide holder: one picture per position, turned like
// a strip so that its long axis runs down the clip. The stretch of rows where no light passes
// along a band down the middle gives the top and bottom; the sides are the strongest column
// contrasts in a band on each side.
class CqvHolderBasedFrameFinderDia6 : public CqvHolderBasedFrameFinder
{
    Q_OBJECT

public:
    // The scanner model whose stretches begin and end with rows darker than the picture.
    static constexpr int kDarkEndsModel = 524888;
    static constexpr int kDarkEndsGrey = 75;

    CqvHolderBasedFrameFinderDia6(const CqvRectT<float>& holderRect, CqvBaseFrameFindingController* controller,
        int holderPositionNumber, int partIndex);

    bool isTransposed() const override { return m_orientation == 1; }
    void createClippedData(bool transposed) override;
    void findFrames() override;
    std::pair<double, double> getExpectedFrameSize() const override { return {0.0, 0.0}; }
    int leftEdgeIndex() const override { return 2; }
    int rightEdgeIndex() const override { return 3; }
    int topEdgeIndex() const override { return 0; }
    int bottomEdgeIndex() const override { return 1; }

    virtual void findRuns();
    virtual void searchRunEdges(QVector<CqvRect>* areasOut);

    void computeCentreProfile();
    void findRunBetween(int start, int end);
    void findRunByEdges();
    QVector<CqvRect> sideBands() const;
    QVector<int> getRuns() const { return m_runs; }
    void setRun(int start, int end) { m_runStart = start, m_runEnd = end; }

protected:
    bool referencePointsValid() const;

    std::vector<int> m_rowBrightness;
    int m_runStart = -1;
    int m_runEnd = -1;
    QVector<int> m_runs;
};
