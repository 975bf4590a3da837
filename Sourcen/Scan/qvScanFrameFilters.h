#pragma once

#include "Base/qvParameterSet.h"
#include "Control/qvProcessList.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvPointT.h"
#include "Options/qvDockWidgetStates.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <map>
#include <vector>

class CqvControl;
class CqvScanFrame;
class CqvScanFrameInfo;

// The filters of a frame: the lists of its bound control with their defaults, black list and
// settings-copy keys, and what the frame keeps of its layered filters (which layers are
// active, which hold a layer) and of its automatic sharpening. Built by the frame in its
// constructor; a copy of the frame takes the layer activity and the sharpening check.
class CqvScanFrameFilters
{
public:
    explicit CqvScanFrameFilters(CqvScanFrame& frame);
    CqvScanFrameFilters(const CqvScanFrameFilters& other, CqvScanFrame& owner);
    CqvScanFrameFilters(const CqvScanFrameFilters&) = delete;
    CqvScanFrameFilters& operator=(const CqvScanFrameFilters&) = delete;

    // Builds the default lists of `info` for this frame, gives them to its control and sets the
    // black list of filters that exist but start switched off.
    void applyDefaultProcessing(const CqvScanFrameInfo& info);
    // Sends scanner, creator version, RIR mode and film flags to the filters that need them.
    void sendFrameInfoToFilters();
    // Scanner ID and scan resolution to the sharpening filter, when the frame is bound.
    void sendScanInfoToSharpening();
    bool isAutoSharpeningDefault() const;
    // The "FilterName" of every filter of the control that is not black-listed, in list order.
    QStringList getActiveFilterIDs() const;
    // Makes `ids` the control's black list, leaving out each ID the control refuses (a filter
    // it does not hold, or one whose partners are missing), so that one refusal does not cost
    // the entries after it.
    static void installBlackList(CqvControl& control, const QStringList& ids);

    std::vector<bool> getLayerActivity(const QString& family) const;
    void setLayerActivity(const QString& family, const std::vector<bool>& activity);
    // The family's layers as a fresh frame has them: one for "qvQLR_" and "qvIQLRFilter1_",
    // the first of four for "qvScc_"; other prefixes change nothing.
    void resetLayerActivity(const QString& familyBase);
    // Which layers of a layered filter ("qvIQLRFilter1_", "qvQLR_", "qvScc_") hold a layer or are
    // switched on, one flag per layer; empty for any other base, and nothing is stored for one.
    std::vector<bool> getLayerActiveFlags(const QString& controlIdBase) const;
    void setLayerActiveFlags(const QString& controlIdBase, const std::vector<bool>& flags);
    bool getCheckAutoUSM() const { return mCheckAutoUSM; }
    void setCheckAutoUSM(bool on) { mCheckAutoUSM = on; }

    // The place of a new filter is the standard chain order; without a control the parameters
    // are the factory's defaults.
    static QString getInsertBeforeFilterID(const QString& newId, const QStringList& existingIds);
    CqvParameterSet getFilterParameter(const QString& controlID, int level) const;
    // The default parameter set of the filter, from the frame's information, sent to the filter.
    void resetFilterParameters(const QString& controlID, int level);
    bool hasFilter(const QString& controlID) const;
    // The filter gets its factory defaults for `level` (-1 all), when the control holds it.
    void resetFilterToDefaults(const QString& controlID, int level);
    // Switches a filter's level; an unchanged chain is neither announced nor run again.
    void setFilterEnabled(bool enable, const QString& controlID, int level);
    void setFilterEnabledAndNotify(const QString& controlID, int level, bool enabled);
    // Gives the set to the filter, inserting it at its place when the control lacks it; the
    // infrared and dust-and-scratch filters come as whole groups or not at all.
    void setOrInsertFilter(const QString& controlID, const CqvParameterSet& set, bool blackListed);
    void insertDefaultFilter(const QString& controlID, bool blackListed);
    void forceTonaquistExpansionDetection();
    // Drops filters this frame cannot carry and defect-removal filters stored in an older
    // layout, with their partners.
    void removeFiltersIncompatible();
    // Drops filters that change nothing and that no open dock needs (before a copy is saved).
    void removeFiltersInactive();
    bool isFilterNeededByAnyDockWidget(const QString& controlID, int level) const;
    bool isFilterChangeImage(const QString& controlID, int level) const;
    // The settings-copy list: its translated names by filter key (17 for an unknown name), and
    // the copy of the filters, levels and dock entries of the given keys from another frame.
    static int keyFromFilterName(const QString& name);
    static QString filterNameFromKey(int key);
    void copyFilterSettingsByKeys(const CqvScanFrame& source, const QList<int>& keys);
    // The control takes both lists and connects its filters; the frame's area goes to the clone
    // tool and the colour mode is announced (not while the job list switches its source).
    void setProcessListAndFilters(const CqvProcessList& processes, const CqvFilterSettingsList& filters);
    // Drops the process items that no filter of the list stands for (a longer process list only).
    static void synchronizeProcessAndFilterList(CqvProcessList& processes, const CqvFilterSettingsList& filters);
    // Every default filter of the frame's information that the control lacks, black-listed.
    void completeDefaultFilters();
    void finishLoadedFilters();
    // The mask the filter of the family and index refers to leaves the mask list.
    void removeFilterMask(const QString& familyBase, int index);
    void removeAllFilterMasks();
    // Once per frame: sharpening is switched on for a frame that takes it by default, and the
    // dock list gets or loses its panel with the filter.
    void applyAutoSharpening(QList<SqvDialogItemState>& dockList);
    void applyAutoSharpeningToDocks();
    // The dock entry follows whether the filter changes the image.
    void syncDockEntry(QList<SqvDialogItemState>& dockList, const QString& controlID, const QString& dockName);
    bool hasFilterDefaults(const QString& controlID, int level) const;
    bool isFilterActiveForLevel(const QString& controlID, int level) const;
    QStringList getBlackList() const;
    // Replaces the control's black list.
    void setBlackList(const QStringList& ids);
    // Changes the image and holds something else than its defaults.
    bool isFilterModified(const QString& controlID, int level) const;
    bool isFamilyModified(const QString& familyBase, int count) const;
    // The settings-copy keys of the filters this frame uses, in the copy list's order.
    QList<int> getUsedFilterKeys() const;
    QString getCloneToolMaskID() const;
    // The defect filter's result (the last infrared part or the dust filter of that index)
    // while it changes the image; null otherwise.
    CqvBitmapBaseSPtr getDefectResultBitmap(bool infrared, int index) const;
    // The control's bitmap of the clone tool's stamps; the control keeps it. The caller holds the
    // control's bitmap lock.
    CqvBitmapBase* getCloneToolBitmap() const;
    // The image-automatics type of the gradation's last automatic adjustment; 0 when the
    // gradation and the histogram hold no change of their own.
    int getAutoAdjustAction() const;
    // The gradation's four mid-pipette points in inches, (0, 0) where none is set.
    QList<CqvPointD> getMidPipPositions() const;
    // A copy of the other frame's filter (all levels), switched on, with its dock's state when
    // `dockName` is given.
    void copyFilterWithDockFrom(const CqvScanFrame& source, const QString& controlID, const QString& dockName);
    // The set with this frame's own mask ID in place of the other frame's.
    CqvParameterSet withOwnMaskId(const QString& controlID, CqvParameterSet set) const;

private:
    // The preview's tool of a switched filter: the clone stamp ends with its filter; the marker
    // and eraser of the dust filters' shown layer start with an active dock and end with the filter.
    void followPreviewTool(bool enable, const QString& controlID);
    void setOrInsertInfraredGroup(int index, const CqvParameterSet& set, bool blackListed);
    void setOrInsertDustGroup(int index, const CqvParameterSet& set, bool blackListed);
    static bool layerFamilyIndex(const QString& family, int& index);

    CqvScanFrame& mFrame;
    // Index 0 "qvQLR_", 1 "qvIQLRFilter1_", 2 "qvScc_".
    std::vector<bool> mLayerActivity[3];
    bool mCheckAutoUSM = true;
    std::map<QString, std::vector<bool>> mLayerActiveFlags;
};
