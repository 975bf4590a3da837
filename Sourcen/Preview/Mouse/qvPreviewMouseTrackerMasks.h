#pragma once

#include "Preview/Mouse/qvPreviewMouseTracker.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QTimer>

// The trackers that draw and edit the mask under construction of the preview area, paint the
// defect marks and stamp the clone tool. Each knows the filter whose tool made it and the tool's
// action number: when the drag ends it finishes the mask edit or keeps the tool armed.
class CqvPreviewMouseTracker_DrawMask : public CqvPreviewMouseTracker
{
public:
    CqvPreviewMouseTracker_DrawMask(CqvPreviewMouseContext* area, const CqvPointD& startPoint, const QString& controlName,
        int action);

    const QString& getControlName() const { return mControlName; }
    int getAction() const { return mAction; }

protected:
    // The mask edit finished with the follow-up operation (0, or 28 to edit on).
    void finishEdit(int followUp) const;
    // The tool armed for the next press, unless it still is.
    void registerAgain() const;
    // The follow-up of the polygon and close-path trackers: adding to or cutting from a mask edits on.
    int addOrSubtractFollowUp() const { return mAction == 31 || mAction == 32 ? 28 : 0; }
    bool hasArea() const;
    void redraw() const;

    QString mControlName;
    int mAction = 0;
};

// Polygon points, paced: a point near the last one within 200 ms waits (and arrives 500 ms after
// the mouse rests) unless a later one replaces it.
class CqvPreviewMouseTracker_DrawMaskPolygon : public CqvPreviewMouseTracker_DrawMask
{
    Q_OBJECT

public:
    static constexpr int kPaceMs = 200;
    static constexpr int kPendingMs = 500;
    static constexpr double kNearFraction = 0.02;

    CqvPreviewMouseTracker_DrawMaskPolygon(
        CqvPreviewMouseContext* area, const CqvPointD& startPoint, const QString& controlName, int action);
    ~CqvPreviewMouseTracker_DrawMaskPolygon() override;
    void track(const CqvPointD& point, int finish) override;

    bool hasPendingPoint() const { return mTimer.isActive(); }

private slots:
    void slotScheduledMaskPoint();

private:
    void schedule(const CqvPointD& point, bool forced);

    QDateTime mLastPointTime;
    QTimer mTimer;
    CqvPointD mPendingPoint {0.0, 0.0};
};

// A path point at the press; the drag shapes its curve; the path stays open.
class CqvPreviewMouseTracker_DrawPath : public CqvPreviewMouseTracker_DrawMask
{
public:
    CqvPreviewMouseTracker_DrawPath(CqvPreviewMouseContext* area, const CqvPointD& startPoint, const QString& controlName, int action);
    void track(const CqvPointD& point, int finish) override;
};

// Closes the path at the press and finishes the mask on release.
class CqvPreviewMouseTracker_ClosePath : public CqvPreviewMouseTracker_DrawMask
{
public:
    CqvPreviewMouseTracker_ClosePath(CqvPreviewMouseContext* area, const CqvPointD& startPoint, const QString& controlName, int action);
    void track(const CqvPointD& point, int finish) override;
};

// Drags the path point under the press; in edit mode a moved point finishes the edit.
class CqvPreviewMouseTracker_ChangePathPoint : public CqvPreviewMouseTracker_DrawMask
{
public:
    CqvPreviewMouseTracker_ChangePathPoint(
        CqvPreviewMouseContext* area, const CqvPointD& startPoint, const QString& controlName, int action);
    void track(const CqvPointD& point, int finish) override;
};

// Moves the whole mask, kept inside the area.
class CqvPreviewMouseTracker_MoveMask : public CqvPreviewMouseTracker_DrawMask
{
public:
    CqvPreviewMouseTracker_MoveMask(CqvPreviewMouseContext* area, const CqvPointD& startPoint, const QString& controlName, int action);
    void track(const CqvPointD& point, int finish) override;

private:
    CqvPointD mLastPoint;
};

// Paints into the defect-marker mask; the tool stays on after the stroke.
class CqvPreviewMouseTracker_MarkQLRErrors : public CqvPreviewMouseTracker_DrawMask
{
public:
    CqvPreviewMouseTracker_MarkQLRErrors(
        CqvPreviewMouseContext* area, const CqvPointD& startPoint, const QString& controlName, int action);
    void track(const CqvPointD& point, int finish) override;
};

class CqvPreviewMouseTracker_EraseIQLRErrors : public CqvPreviewMouseTracker_MarkQLRErrors
{
public:
    using CqvPreviewMouseTracker_MarkQLRErrors::CqvPreviewMouseTracker_MarkQLRErrors;
};

// One clone stroke: every point is painted into the front frame's 100 % bitmap at once, and the
// release stores the stroke as one undo step.
class CqvPreviewMouseTracker_CloneToolStamp : public CqvPreviewMouseTracker_DrawMask
{
public:
    CqvPreviewMouseTracker_CloneToolStamp(
        CqvPreviewMouseContext* area, const CqvPointD& startPoint, const QString& controlName, int action);
    void track(const CqvPointD& point, int finish) override;
};
