#pragma once

#include "Base/qvParameterSet.h"

#include <QtCore/QObject>
#include <QtCore/QString>

class CqvPreviewArea;
class QUndoStack;

// What a filter panel's tool requests turn into: the armed mouse tool (its filter and type),
// preview requests, mask steps and parameters sent back to the filter; the closing and naming
// of a drawn mask with the three mask names, the filter whose parameters the preview shows,
// the dialog preset and the curve edit of the negative conversion. The preview area builds it
// in its constructor and connects the front frame's panels to it.
class CqvPreviewAreaFilterActions : public QObject
{
    Q_OBJECT

public:
    explicit CqvPreviewAreaFilterActions(CqvPreviewArea& area);

    static const QString& qlrMarkerMaskId();
    static const QString& iqlrRubberMaskId();
    void setFilterAction(const QString& controlID, int type);
    void clearFilterAction();
    // The armed tool's type goes; its filter stays named.
    void resetFilterActionType() { mFilterActionType = 0; }
    // The control ID of the filter whose tool is armed; empty when none is.
    const QString& getFilterActionName() const { return mFilterActionName; }
    int getFilterActionType() const { return mFilterActionType; }
    // Closes the mask under construction, names and stores it, and tells its filter.
    void finishMask(const QString& controlID, int tool, int operation, bool discard);
    void finishMaskOnToolChange(const QString& controlID, int newType);
    // Another panel became current: a mask still being drawn for the armed tool's filter is
    // closed for that filter (the window calls it as it shows a panel's parameters).
    void finishPendingMask(const QString& controlID);
    // The first, second and third mask names: chosen, used before the tool, edited as a copy.
    QString getMaskName(int which) const { return which >= 0 && which < 3 ? mMaskNames[which] : QString(); }
    const QString& getCurrentMaskName() const { return mMaskNames[0]; }
    // The filter whose parameters the preview shows, empty for none: its marker and brush sizes
    // and its marks are what the tools and the display take.
    void setShownFilter(const QString& controlId);
    const QString& getShownFilter() const { return mShownFilter; }
    bool isCurveEdit() const { return mCurveEdit; }
    void setCurveEdit(bool on) { mCurveEdit = on; }
    // The area's reset: no armed tool, no mask names, no curve edit.
    void reset();

public slots:
    void slotRegisterFilterAction(QString controlID, int type);
    void slotSetMaskID(QString id);
    void slotFrontFrameFilterParameterChanged(QString controlID, CqvParameterSet set);
    // The current persistent dialog preset decides which dialogs stay open and which filters
    // stay on, in this preview's frames and in the job manager's.
    void slotForceDialogPreset();
    void slotTonaquistCurveEditHasStarted(QUndoStack* const stack);
    void slotTonaquistCurveEditHasEnded(QUndoStack* const stack);
    void slotMaskAndLayerWidgetIRScanMissing();
    // Forgets the three mask names and the mask under construction; the mask list stays.
    void resetAllMasks();

private:
    void startMarkerTool(const QString& controlID, int type, const char* base);
    void deleteMasksFromPanel(const QString& controlID);
    void sendMaskIdToFilter(const QString& controlID, int tool, const QString& name, int operation);
    // The naming dialog; empty when the user cancelled.
    QString askForMaskName(const QString& controlID);

    CqvPreviewArea& mArea;
    QString mFilterActionName;
    int mFilterActionType = 0;
    QString mMaskNames[3];
    QString mShownFilter;
    bool mCurveEdit = false;
};
