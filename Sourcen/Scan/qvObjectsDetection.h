#pragma once

#include "Scan/qvAnalysisImage.h"

#include <QtCore/QPoint>

#include <atomic>
#include <vector>

// A straight edge x cos(theta) + y sin(theta) = rho (x the column, y the row, pixels), with the
// end points of its traced segment. Steep (theta <= pi/4 or >= 3 pi/4): (x1, y1) is the lowest
// point, (x2, y2) the highest; flat with theta <= pi/2: (x1, y1) has the smallest x; flat with
// theta > pi/2: the largest.
struct SqvDetectedLine
{
    double rho = 0.0;
    double theta = 0.0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int pointCount = 0;
    bool active = true;

    bool isSteep() const;
    double segmentLength() const;
};

// A found rectangle: A crosses lines 0 and 2, B lines 2 and 1, C lines 3 and 0, D lines 1 and 3;
// A, C, D, B go once around. Score 100 for a found rectangle, 10 for an inserted strip frame.
struct SqvDetectedQuad
{
    QPoint A, B, C, D;
    int score = 0;
};

struct SqvLinePair
{
    SqvDetectedLine first;
    SqvDetectedLine second;
    bool inserted = false;
};

// Lines 0 and 1 are one parallel pair (steep), 2 and 3 the other (flat); a lower gap sum is a
// better fit of the segments to the rectangle.
struct SqvRectCandidate
{
    SqvDetectedLine lines[4];
    int gaps[4] = {0, 0, 0, 0};
    int score = 100;

    int gapSum() const { return gaps[0] + gaps[1] + gaps[2] + gaps[3]; }
    QPoint cornerA() const;
    QPoint cornerB() const;
    QPoint cornerC() const;
    QPoint cornerD() const;
};

// Finds rectangular objects (slide mounts, film frames) in the 8-bit grey analysis image:
// smoothing, an edge map, traced edge lines, then rectangles of the expected sizes or the
// frames of 35 mm film strips. Smoothing and the edge map run in row strips on the pool; the
// tracing and the searches run on the calling thread.
class TObjectsDetection
{
public:
    TObjectsDetection() = default;
    virtual ~TObjectsDetection();

    // Appends the quadrilaterals found (corners in pixels of the analysis image) to `out`;
    // nothing when the run is cancelled or the image cannot be read.
    void detectObjects(const SqvAnalysisImage& image, std::vector<SqvDetectedQuad>& out,
        const SqvObjectDetectionParameters& parameters, const std::atomic<bool>* cancel);

    // (2k + 1)^2 box mean in place, sweeping column by column and reading values already
    // smoothed; edges clamped. Logs and leaves the image for no pixels or k < 1.
    static void boxblurImage(uchar* pixels, int width, int height, int kernelSize);
    static void generateHistogram(const uchar* pixels, qint64 pixelCount, int histogram[256]);
    // A W x H grey copy of a 32-bit image; empty (with a log line) for other depths.
    static std::vector<uchar> toGrayscale(const SqvAnalysisImage& image);

    bool isCancelled() const { return m_cancel && m_cancel->load(std::memory_order_relaxed); }
    bool isRunning() const { return !isCancelled(); }
    void setCancelFlag(const std::atomic<bool>* cancel) { m_cancel = cancel; }

    // ---- the stages, open to the tests ----
    // Grey values smoothed with the 5 x 5 Gaussian when the resolution is at least 80 dpi and
    // every expected width is at least 40 mm, else copied.
    std::vector<double> smoothImage(const uchar* grey, int w, int h, double resolution,
        const std::vector<CqvSizeT<int>>& candidateSizes) const;
    // The edge map of the grey image, smoothed first when told: bytes 0 and 255; empty when
    // cancelled.
    std::vector<uchar> detectEdges(const uchar* grey, int w, int h, bool smooth) const;
    // Traced lines of at least 20 points and 2 mm, sorted by theta then rho, duplicates removed.
    std::vector<SqvDetectedLine> traceLines(std::vector<uchar>& edges, int w, int h, double resolution) const;

    void findRectangles(const uchar* grey, int w, int h, std::vector<SqvDetectedLine>& lines, int R, int T,
        const SqvObjectDetectionParameters& parameters, std::vector<SqvDetectedQuad>& out) const;
    void findFilmStripFrames(const uchar* grey, int w, int h, std::vector<SqvDetectedLine>& lines, int R, int T,
        std::vector<SqvDetectedQuad>& out) const;

    static int pointCountStep(int R);
    // The point count at the first jump of at least the step between lines sorted by count.
    static int pointCountThreshold(const std::vector<SqvDetectedLine>& lines, int R);
    static double lineDistance(const SqvDetectedLine& a, const SqvDetectedLine& b);
    static QPoint crossing(const SqvDetectedLine& a, const SqvDetectedLine& b);
    // The line through the points fitted by trying 50 directions around the first estimate.
    static void fitLine(const std::vector<QPoint>& points, double& rho, double& theta);
    static void removeDuplicateLines(std::vector<SqvDetectedLine>& lines);
    // Whether the candidate's sides (D between lines 0 and 1, G between 2 and 3) match one of
    // the sizes in pixels within T, either way round.
    static bool matchesSize(double D, double G, const std::vector<CqvSizeT<int>>& sizesPx, int T);
    // Removes the overlapping candidate with the larger gap sum (the current one on ties).
    static void removeOverlaps(std::vector<SqvRectCandidate>& candidates, int R);
    // Drops candidates with a corner outside 0..w-1 x 0..h-1.
    static void removeOutside(std::vector<SqvRectCandidate>& candidates, int w, int h);

private:
    struct SqvTracer;

    void combinePairs(std::vector<SqvLinePair>& pairs, const std::vector<CqvSizeT<int>>& sizesPx, int T,
        std::vector<SqvRectCandidate>& candidates) const;
    void pruneCandidates(std::vector<SqvRectCandidate>& candidates, const std::vector<CqvSizeT<int>>& sizesPx,
        int T) const;
    void replaceSlideMounts(const uchar* grey, int w, int h, std::vector<SqvRectCandidate>& candidates, int R,
        int T) const;
    void output(const std::vector<SqvRectCandidate>& candidates, std::vector<SqvDetectedQuad>& out) const;

    const std::atomic<bool>* m_cancel = nullptr;
};
