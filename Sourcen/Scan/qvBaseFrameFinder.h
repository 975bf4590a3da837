#pragma once

#include "Image/qvRotatedRectD.h"
#include "Image/qvSizeT.h"

#include <QtCore/QObject>
#include <QtCore/QVector>

#include <atomic>
#include <vector>

class CqvBaseFrameFindingController;
struct SqvDetectedQuad;

// The common part of the frame finders: one finder searches one part of the prescan on a thread
// of its own, reads the controller's services (which stay fixed while it runs) and reports the
// rectangles it found in inches, relative to the analysed area.
class CqvBaseFrameFinder : public QObject
{
    Q_OBJECT

public:
    explicit CqvBaseFrameFinder(CqvBaseFrameFindingController* controller);
    ~CqvBaseFrameFinder() override;

    // Every step that may take long asks this first: the user-interface thread may cancel at any
    // time.
    bool isNotCancelled() const;
    QVector<CqvRotatedRectD> getDetectedRects() const { return m_detectedRects; }
    QVector<CqvRotatedRectD> getPixelRects() const { return m_pixelRects; }
    CqvBaseFrameFindingController* getController() const { return m_controller; }

signals:
    // The last thing a finder does: the controller ends the thread and deletes the finder on it.
    void signalFrameFindingFinished();

public slots:
    virtual void slotStartFrameFinding();

protected:
    // Appends one rectangle in inches per quadrilateral of the object detection (corners in
    // analysis pixels, taken A, C, D, B once around; shifted 1.5 pixels to the right with
    // `shift`); a quadrilateral that gives no rectangle appends the zero rectangle.
    void addCandidateFrames(const std::vector<SqvDetectedQuad>& candidates, const CqvSizeD& resolution, bool shift);

    bool m_initialised = false;
    CqvBaseFrameFindingController* m_controller = nullptr;
    const std::atomic<bool>* m_cancelFlag = nullptr;
    QVector<CqvRotatedRectD> m_detectedRects;
    QVector<CqvRotatedRectD> m_pixelRects;
};
