/*
 * Switches, inserts, removes and copies the filters in the chain that a scan frame's control
 * holds. A missing filter is placed by the standard order, and infrared and dust filters go in as
 * whole groups with their markers. Switching a filter also updates the black list and the
 * preview's tool, and a real change makes the frame announce it and ask for a new output bitmap.
 * Without a control the chain cannot be changed, while questions about parameters are answered
 * with defaults. The frame's own methods at the end pass their calls on to mFilters.
 */
#include "Scan/qvScanFrameFilters.h"

#include "Scan/qvScanFrame.h"

#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Control/qvProcessList.h"
#include "Control/qvTaskControl.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvFramePreviewLink.h"
#include "Scan/qvScanFrameDocks.h"
#include "Scan/qvScanFrameScanType.h"
#include "Widgets/qvMarkerTabWidget.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace {
// The answer of getInsertBeforeFilterID that stands for no position in the chain; a filter that
// gets it is not inserted.
const QString kNoPlace = QStringLiteral("?");

// A dock the automatics open for the user: closable and collapsed.
SqvDialogItemState automaticsDialogState(const QString& name)
{
    return SqvDialogItemState(name, true, false, true, true, false, QRect());
}

// The place of a new filter is taken in the chain itself, which may hold items whose filter
// is not (yet) made.
QStringList chainIDs(const CqvControl& control)
{
    QStringList ids;
    for (const CqvProcessItem& item : control.getProcessList()) ids << item.getControlId().toQString();
    return ids;
}

// The "FilterName" of every filter the control exports, empty ones included.
QStringList exportedFilterNames(CqvControl& control)
{
    // The names are gathered into a list of their own, so callers can remove filters from the
    // control while they work through it.
    CqvProcessList list;
    CqvFilterSettingsList filters;
    control.getProcessListAndFilters(list, filters, false, false, true);
    QStringList names;
    for (const auto& entry : filters) {
        QString name;
        entry.second.getString(NqvProcessList::filterNameKey, name);
        names << name;
    }
    return names;
}

// The source texts of the settings-copy list's names, by filter key.
const char* const kFilterKeyNames[] = {QT_TRANSLATE_NOOP("CqvScanFrame", "TORM"),
    QT_TRANSLATE_NOOP("CqvScanFrame", "Descreening"), QT_TRANSLATE_NOOP("CqvScanFrame", "PLIX"),
    QT_TRANSLATE_NOOP("CqvScanFrame", "USM"), QT_TRANSLATE_NOOP("CqvScanFrame", "Mezwara"),
    QT_TRANSLATE_NOOP("CqvScanFrame", "SCC"), QT_TRANSLATE_NOOP("CqvScanFrame", "QLRx"),
    QT_TRANSLATE_NOOP("CqvScanFrame", "iQLR"), QT_TRANSLATE_NOOP("CqvScanFrame", "Gradation MZWR"),
    QT_TRANSLATE_NOOP("CqvScanFrame", "Saturation"), QT_TRANSLATE_NOOP("CqvScanFrame", "Gradation"),
    QT_TRANSLATE_NOOP("CqvScanFrame", "Histogram"), QT_TRANSLATE_NOOP("CqvScanFrame", "Global Color Correction"),
    QT_TRANSLATE_NOOP("CqvScanFrame", "Neutral Pipette"), QT_TRANSLATE_NOOP("CqvScanFrame", "Tonaquist"),
    QT_TRANSLATE_NOOP("CqvScanFrame", "Deepstack"), QT_TRANSLATE_NOOP("CqvScanFrame", "Clone-Tool")};
// One past the last index of kFilterKeyNames, whose keys run from 0 to 16, and also the key
// returned for an unknown name. A name's position is its key, so a new name belongs at the end and
// this number must grow with it.
constexpr int kUnknownFilterKey = 17;

// The changed flag is dropped on purpose of the callers' work: they set up the chain here and send
// no notice of a change, unlike setFilterEnabled.
void blackList(CqvControl& control, const QStringList& ids)
{
    bool changed = false;
    for (const QString& id : ids) control.addToBlackList(id, changed);
}
} // namespace

QString CqvScanFrameFilters::getInsertBeforeFilterID(const QString& newId, const QStringList& existingIds)
{
    return NqvProcessList::getInsertBeforeFilterID(newId, existingIds);
}

// A caller cannot tell from the result whether the values come from the control or are the
// defaults used when there is none. The callers here pass level -1 where they want the set without
// picking one level.
CqvParameterSet CqvScanFrameFilters::getFilterParameter(const QString& controlID, int level) const
{
    if (const CqvControl* control = mFrame.getControl()) return control->getFilterParameter(controlID, level);
    return mFrame.getScanFrameInfo().getDefaultParameters(controlID, level);
}

bool CqvScanFrameFilters::hasFilter(const QString& controlID) const
{
    const CqvControl* control = mFrame.getControl();
    return control && control->hasFilter(controlID);
}

// Nothing happens for a filter that is not in the chain; it has to be inserted first. The order
// matters: the running task is stopped, the filter switched, the black list matched to it, the
// preview's tool adjusted, and the frame notified last, when all of these agree.
void CqvScanFrameFilters::setFilterEnabled(bool enable, const QString& controlID, int level)
{
    CqvControl* control = mFrame.getControl();
    if (!control || !control->hasFilter(controlID)) return;
    // A run of the old chain would write a result the switch has already made stale.
    CqvSingleton<CqvTaskControl>::instance().deactivate(mFrame.getControlID());
    bool changed = false;
    const bool switched = control->setFilterActive(enable, controlID, level, changed);
    // Saturation stays on the black list while switched off even when its own state did not
    // change, so that a colour-mode change cannot bring it back.
    if (switched || controlID == QLatin1String(NqvControlId::qvSaturation)) {
        bool listChanged = false;
        if (enable)
            control->removeFromBlackList(controlID, listChanged);
        else
            control->addToBlackList(controlID, listChanged);
        // A change of the black list alone is enough for a notice. If saturation is switched off
        // and its own state stays the same, its entry on the list can still be new, and the output
        // bitmap then has to be made again.
        changed = changed || listChanged;
    }
    // This runs even if nothing changed, because the preview's tool can be out of step with a
    // filter that already has the wanted state.
    followPreviewTool(enable, controlID);
    // While the job list loads a source its own switching is no edit of this frame.
    if (changed && !framePreviewLink().sourceSwitchInProgress()) {
        mFrame.emitProcessListAndFiltersChanged();
        mFrame.slotRequestUpdateOutBitmap();
    }
}

// Keeps the tool registered for the preview area in step with the filter just switched. Switching
// on registers a tool for the dust and infrared filters if their dock is active and shows that
// layer. Switching off ends a tool only if it is the filter's own, so the tool of another filter
// stays in use.
void CqvScanFrameFilters::followPreviewTool(bool enable, const QString& controlID)
{
    using namespace NqvControlId;
    CqvPreviewArea* area = mFrame.getPreviewArea();
    if (!area) return;
    const CqvFramePreviewLink& link = framePreviewLink();
    const int armed = link.getFilterActionType(area);
    // The clone stamp ends with its filter; switching it on leaves the arming to its panel.
    if (controlID.startsWith(QLatin1String(qvCloneTool))) {
        if (!enable && armed == 41) link.slotRegisterFilterAction(area, QString(), 42);
        return;
    }
    const bool marking = controlID.startsWith(QLatin1String(qvQLR_));
    if (!marking && !controlID.startsWith(QLatin1String(qvIQLRFilter1_))) return;
    const QString base = QLatin1String(marking ? qvQLR_ : qvIQLRFilter1_);
    // The layers of a family share one dock, which is found under the name that belongs to layer
    // 1, whichever layer was switched. If the dock shows layer 1 and layer 2 is switched, the tool
    // stays as it is.
    QObject* dockObject = mFrame.docks().getDockWidget(getDialogName(makeControlId(base, 1), 0));
    CqvDockWidget* dock = link.asFilterPanel(dockObject);
    // Only the layer the dock shows has the preview's tool.
    if (!dock || link.shownLayer(dock) != getControlIdIndex(controlID)) return;
    if (marking) {
        const auto* tools = dockObject->findChild<CqvMarkerTabWidget*>(QStringLiteral("qlr_expert_scratchMarker_TWD"));
        if (!tools) return;
        // The marker panel's current tab picks the action: index 1 gives 38, any other index 39.
        // That is why switching off has to look for both.
        if (enable && link.isActive(dock))
            link.slotRegisterFilterAction(area, controlID, tools->currentIndex() == 1 ? 38 : 39);
        else if (!enable && (armed == 38 || armed == 39))
            link.slotRegisterFilterAction(area, QString(), 40);
        return;
    }
    if (enable && link.isActive(dock))
        link.slotRegisterFilterAction(area, controlID, 43);
    else if (!enable && armed == 43)
        link.slotRegisterFilterAction(area, QString(), 40);
}

// The signal goes out after the switch and carries the wanted state, even if setFilterEnabled
// found no such filter and changed nothing.
void CqvScanFrameFilters::setFilterEnabledAndNotify(const QString& controlID, int level, bool enabled)
{
    setFilterEnabled(enabled, controlID, level);
    emit mFrame.signalSetActiveSilent(controlID, level, enabled);
}

// Members of the infrared and dust families are handed to their group methods, whichever part the
// ID names. Any other filter gets the new parameters if it is there, or is inserted if it has a
// class and a place in the order. The black list is applied in both cases.
void CqvScanFrameFilters::setOrInsertFilter(const QString& controlID, const CqvParameterSet& set, bool blackListed)
{
    using namespace NqvControlId;
    for (const char* base : {qvIQLRFilter1_, qvIQLRFilter2_, qvIQLRFilter3_, qvIQLRFilter4_, qvMarkErrorsIQLR_}) {
        if (controlID.startsWith(QLatin1String(base))) {
            setOrInsertInfraredGroup(getControlIdIndex(controlID), set, blackListed);
            return;
        }
    }
    if (controlID.startsWith(QLatin1String(qvQLR_))) {
        setOrInsertDustGroup(getControlIdIndex(controlID), set, blackListed);
        return;
    }
    CqvControl* control = mFrame.getControl();
    if (!control) return;
    if (control->hasFilter(controlID)) {
        control->setFilterParameter(controlID, set);
    } else if (const quint32 typeId = getFilterClass(controlID)) {
        const QString before = getInsertBeforeFilterID(controlID, chainIDs(*control));
        if (before != kNoPlace) {
            control->insertFilter(mFrame.getScanFrameInfo().getProcessItem(controlID), typeId, before, set);
            control->connectInterfaces();
            const bool negative = controlID == QLatin1String(qvTonaquist);
            // The negative conversion takes the place of the gamma step, so the chain does not
            // keep both. It is inserted first and the gamma step removed afterwards.
            if (negative && control->hasFilter(QLatin1String(qvGamma))) control->removeFilter(QLatin1String(qvGamma));
            // The infrared parts read the negative conversion's table or the gamma step's
            // output, whichever the chain now has.
            if (negative || controlID == QLatin1String(qvGamma)) {
                for (const char* part : {qvIQLRFilter3_, qvIQLRFilter4_}) {
                    const QString partID = makeControlId(QLatin1String(part), 1);
                    if (control->hasFilter(partID)) control->setItemInputs(mFrame.getScanFrameInfo().getProcessItem(partID));
                }
                // setItemInputs gives the infrared parts other inputs, and the chain has to be
                // linked again before those connections hold.
                control->relinkProcessList();
            }
        }
    }
    if (blackListed) blackList(*control, {controlID});
}

// Works on a whole layer: four parts, the shared alignment and the layer's marker. The group goes
// in completely or not at all, because classes and places are checked for all members before the
// first insertion.
void CqvScanFrameFilters::setOrInsertInfraredGroup(int index, const CqvParameterSet& set, bool blackListed)
{
    using namespace NqvControlId;
    CqvControl* control = mFrame.getControl();
    if (!control) return;
    const QString alignment = QLatin1String(qvAlignmentIQLR);
    const QString marker = makeControlId(QLatin1String(qvMarkErrorsIQLR_), index);
    QStringList parts;
    for (const char* part : {qvIQLRFilter1_, qvIQLRFilter2_, qvIQLRFilter3_, qvIQLRFilter4_})
        parts << makeControlId(QLatin1String(part), index);
    // Part 1 stands for the whole group. If it is there, all four parts receive the same set, and
    // blackListed covers the parts but leaves the alignment and the marker as they are. For a new
    // group it covers all six.
    if (control->hasFilter(parts[0])) {
        for (const QString& part : parts) control->setFilterParameter(part, set);
        if (blackListed) blackList(*control, parts);
        return;
    }
    QStringList group = parts;
    group << alignment << marker;
    for (const QString& id : group)
        if (getFilterClass(id) == 0) return;
    // All places are taken from the chain as it was before the first insertion. Parts 1, 3 and 4
    // share the place found for part 4, and since each goes in before the same item, they end up
    // in the order 1, 3, 4.
    const QStringList existing = chainIDs(*control);
    const QString alignmentPlace = getInsertBeforeFilterID(alignment, existing);
    const QString partsPlace = getInsertBeforeFilterID(parts[3], existing);
    const QString markerPlace = getInsertBeforeFilterID(marker, existing);
    if (alignmentPlace == kNoPlace || partsPlace == kNoPlace || markerPlace == kNoPlace) return;
    // The alignment gets a set of its own and the marker an empty one; the caller's values are
    // meant for the parts.
    CqvParameterSet alignmentSet;
    alignmentSet.setValue("Alignment_AlignmentMethod", 0);
    control->insertFilter(mFrame.getScanFrameInfo().getProcessItem(alignment), getFilterClass(alignment), alignmentPlace, alignmentSet);
    // Part 2 works inside part 1's item; it has no process item of its own.
    for (int part : {0, 2, 3})
        control->insertFilter(mFrame.getScanFrameInfo().getProcessItem(parts[part]), getFilterClass(parts[part]), partsPlace, set);
    control->insertFilter(mFrame.getScanFrameInfo().getProcessItem(marker), getFilterClass(marker), markerPlace, CqvParameterSet());
    control->connectInterfaces();
    if (blackListed) blackList(*control, group);
}

// The same all-or-nothing insertion for a dust filter and its marker, which share their index. For
// a filter already in the chain, the parameters and the black list entry touch the filter and not
// the marker.
void CqvScanFrameFilters::setOrInsertDustGroup(int index, const CqvParameterSet& set, bool blackListed)
{
    using namespace NqvControlId;
    CqvControl* control = mFrame.getControl();
    if (!control) return;
    const QString filter = makeControlId(QLatin1String(qvQLR_), index);
    const QString marker = makeControlId(QLatin1String(qvMarkErrorsQLR_), index);
    if (control->hasFilter(filter)) {
        control->setFilterParameter(filter, set);
        if (blackListed) blackList(*control, {filter});
        return;
    }
    if (getFilterClass(filter) == 0 || getFilterClass(marker) == 0) return;
    const QStringList existing = chainIDs(*control);
    const QString filterPlace = getInsertBeforeFilterID(filter, existing);
    const QString markerPlace = getInsertBeforeFilterID(marker, existing);
    if (filterPlace == kNoPlace || markerPlace == kNoPlace) return;
    control->insertFilter(mFrame.getScanFrameInfo().getProcessItem(filter), getFilterClass(filter), filterPlace, set);
    control->insertFilter(mFrame.getScanFrameInfo().getProcessItem(marker), getFilterClass(marker), markerPlace, CqvParameterSet());
    control->connectInterfaces();
    if (blackListed) blackList(*control, {filter, marker});
}

// On a filter already in the chain this puts the default values back over the user's.
// completeDefaultFilters therefore skips the filters the control has.
void CqvScanFrameFilters::insertDefaultFilter(const QString& controlID, bool blackListed)
{
    setOrInsertFilter(controlID, mFrame.getScanFrameInfo().getDefaultParameters(controlID, -1), blackListed);
}

void CqvScanFrameFilters::forceTonaquistExpansionDetection()
{
    if (!hasFilter(QLatin1String(NqvControlId::qvTonaquist))) return;
    CqvParameterSet set;
    set.setValue("ForceExpansionDetection", true);
    mFrame.sendParamsToFilter(CqvQString(NqvControlId::qvTonaquist), set);
}

// The gradation parameters are sent before levels 0 and 1 are switched on, so the filter does not
// start with the values of an earlier automatic. The detection for the negative conversion is
// requested first and does nothing on a frame without that filter.
void CqvScanFrame::applyImageAutomatics(int autoPip, int motive)
{
    using namespace NqvControlId;
    forceTonaquistExpansionDetection();
    CqvParameterSet set;
    set.setValue("PerformedAutoPip", autoPip);
    set.setValue("Motive", motive);
    set.setValue("IsImageAutomaticsUsed", true);
    sendParamsToFilter(CqvQString(qvGradation), set);
    setFilterEnabled(true, QLatin1String(qvGradation), 0);
    setFilterEnabled(true, QLatin1String(qvGradation), 1);
    bool appended = false;
    // The call stands left of the || so that it runs for both docks. With appended on the left, a
    // newly added Histogram would keep Gradation from being tried. The change is then reported
    // once for both.
    for (const char* name : {"Histogram", "Gradation"})
        appended = mDocks->addStateIfMissing(automaticsDialogState(QLatin1String(name))) || appended;
    if (appended) mDocks->setDialogStatesChanged();
}

// Only the motive is sent; the filter is not switched on here. Icon and label are kept on the
// frame beside it.
void CqvScanFrame::applyAutoAdjustAction(int action, const QString& label, const QIcon& icon)
{
    CqvParameterSet set;
    set.setValue("Motive", CqvFilterOptions::automaticsForType(action).second);
    sendParamsToFilter(CqvQString(NqvControlId::qvGradation), set);
    mAutoAdjustIcon = icon;
    mAutoAdjustLabel = label;
}

void CqvScanFrame::applyImageAutomaticsFromOptions()
{
    const CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    if (o.getDefaultAutomaticsType() == EqvActionGradAuto_none || getHdrMode()) return;
    const std::pair<int, int> automatics = o.getDefaultAutomatics();
    applyImageAutomatics(automatics.first, automatics.second);
}

// Works in two passes: the filters to go are marked while names and process items are read from
// one snapshot, and removed afterwards. A filter leaves if the standard order does not know it or
// if its process item has an outdated number of outputs, and its partners leave with it.
void CqvScanFrameFilters::removeFiltersIncompatible()
{
    using namespace NqvControlId;
    CqvControl* control = mFrame.getControl();
    if (!control) return;
    const QStringList sequence = NqvProcessList::getStandardFilterOrder();
    const CqvProcessList list = control->getProcessList();
    auto findItem = [&list](const QString& id) -> const CqvProcessItem* {
        for (const CqvProcessItem& item : list)
            if (item.getControlId().toQString() == id) return &item;
        return nullptr;
    };
    QStringList marked;
    // A partner is marked if the chain has an item for it. One that is absent is logged and left
    // out of the removal.
    auto markPartner = [&](const QString& id) {
        if (findItem(id))
            marked << id;
        else
            qvDebug(QStringLiteral("CqvScanFrame::removeFiltersIncompatible() ...could not find ") + id);
    };
    for (const QString& name : exportedFilterNames(*control)) {
        if (name.isEmpty()) {
            qvDebug("CqvScanFrame::removeFiltersUnknown: Error: Filter name is empty!");
            continue;
        }
        if (!sequence.contains(name)) {
            qvDebug(QStringLiteral("CqvScanFrame::removeFiltersIncompatible() incoming filter %1 has not been found "
                                   "in filter-sequence.")
                        .arg(name));
            marked << name;
        } else if (name.startsWith(QLatin1String(qvIQLRFilter1_))) {
            // An older layout stored the infrared part with another number of outputs.
            const CqvProcessItem* item = findItem(name);
            // Exactly two outputs are current for infrared part 1. An item with one or three takes
            // the marker, parts 3 and 4 and the alignment with it, since they work on its results.
            // Without an item there is no count to judge by and the filter stays.
            if (!item || item->getOutputImages().size() == 2) continue;
            marked << name;
            const int index = getControlIdIndex(name);
            const QStringList partners {makeControlId(QLatin1String(qvMarkErrorsIQLR_), index),
                makeControlId(QLatin1String(qvIQLRFilter3_), index), makeControlId(QLatin1String(qvIQLRFilter4_), index),
                QLatin1String(qvAlignmentIQLR)};
            qvDebug(QStringLiteral("CqvScanFrame::removeFiltersIncompatible() remove filter %1 and corresponding "
                                   "filters %2, %3, %4 and %5")
                        .arg(name, partners[0], partners[1], partners[2], partners[3]));
            for (const QString& partner : partners) markPartner(partner);
        } else if (name.startsWith(QLatin1String(qvQLR_))) {
            const CqvProcessItem* item = findItem(name);
            // Here the count is a minimum: a dust filter with three outputs goes together with its
            // marker, one with four or more stays.
            if (!item || item->getOutputImages().size() >= 4) continue;
            marked << name;
            const QString partner = QLatin1String(qvMarkErrorsQLR_) + name.right(1);
            qvDebug(QStringLiteral("CqvScanFrame::removeFiltersIncompatible() remove filter %1 and corresponding "
                                   "filter %2")
                        .arg(name, partner));
            markPartner(partner);
        }
    }
    for (const QString& id : marked) control->removeFilter(id);
}

bool CqvScanFrameFilters::isFilterChangeImage(const QString& controlID, int level) const
{
    const CqvControl* control = mFrame.getControl();
    return control && control->isFilterChangeImage(controlID, level);
}

// Tells whether one of the frame's docks still serves the filter, so that removeFiltersInactive
// keeps it. For a single filter the level must match unless it is -1: a dock for level 2 answers
// yes to -1 and 2, and no to 1. The picture settings dock serves gradation and saturation at every
// level.
bool CqvScanFrameFilters::isFilterNeededByAnyDockWidget(const QString& controlID, int level) const
{
    using namespace NqvControlId;
    for (const SqvDialogItemState& state : mFrame.docks().getStates()) {
        const std::pair<QString, int> dialog = getDialogIdByName(state.name);
        const QString& dockID = dialog.first;
        if (dockID.isEmpty() && dialog.second == 0) {
            qvDebug("CqvScanFrame::isFilterNeededByAnyDockWidget : Error: Cannot find dockWidgetKey in "
                    "filterToDlgMap!");
            continue;
        }
        if (dockID == QLatin1String(qvPictureSettings)) {
            if (controlID == QLatin1String(qvGradation) || controlID == QLatin1String(qvSaturation)) return true;
            continue;
        }
        // A family's dock serves every instance of the family.
        bool family = false;
        for (const char* base : {qvQLR_, qvIQLRFilter1_, qvScc_}) {
            if (!dockID.startsWith(QLatin1String(base))) continue;
            family = true;
            if (controlID.startsWith(QLatin1String(base))) return true;
        }
        if (!family && controlID == dockID && (level == -1 || level == dialog.second)) return true;
    }
    return false;
}

// A filter goes only if no dock needs it and it is not active either. An open dock thus keeps its
// filter even while that is switched off.
void CqvScanFrameFilters::removeFiltersInactive()
{
    CqvControl* control = mFrame.getControl();
    if (!control) return;
    QStringList marked;
    for (const QString& name : exportedFilterNames(*control)) {
        if (name.isEmpty()) {
            qvDebug("CqvScanFrame::removeFiltersInactive : Error: Filter name is empty!");
            continue;
        }
        if (!isFilterNeededByAnyDockWidget(name, -1) && !isFilterActiveForLevel(name, -1)) marked << name;
    }
    for (const QString& id : marked) control->removeFilter(id);
}

// The comparison uses the translated texts, so the name must be in the language the program now
// runs in, as filterNameFromKey returns it. In one language the two undo each other: key 3 gives
// the name whose search returns 3.
int CqvScanFrameFilters::keyFromFilterName(const QString& name)
{
    for (int key = 0; key < kUnknownFilterKey; ++key)
        if (name == QCoreApplication::translate("CqvScanFrame", kFilterKeyNames[key])) return key;
    qvDebug(QStringLiteral("CqvScanFrame::keyFromFilterName: ERROR: found no key for input \"%1\"").arg(name));
    return kUnknownFilterKey;
}

QString CqvScanFrameFilters::filterNameFromKey(int key)
{
    return key >= 0 && key < kUnknownFilterKey ? QCoreApplication::translate("CqvScanFrame", kFilterKeyNames[key])
                                               : QCoreApplication::translate("CqvScanFrame", "Unknown filter");
}

// The parameters arrive before the filter is switched on, so it does not run with this frame's old
// values. An empty dockName leaves the docks alone, for callers that copy a shared dock themselves
// or need none.
void CqvScanFrameFilters::copyFilterWithDockFrom(const CqvScanFrame& source, const QString& controlID, const QString& dockName)
{
    mFrame.sendParamsToFilter(CqvQString(controlID), source.getFilterParameter(controlID, -1));
    setFilterEnabled(true, controlID, 0);
    if (!dockName.isEmpty()) mFrame.docks().copyStateFrom(source.docks(), dockName);
}

// set is a copy, so the source's parameters stay unchanged. With the source's mask ID both frames
// would share one mask, and a reset on one frame would remove it for the other. A frame without a
// mask puts its empty ID in.
CqvParameterSet CqvScanFrameFilters::withOwnMaskId(const QString& controlID, CqvParameterSet set) const
{
    // Masks belong to a frame: the copy keeps this frame's own.
    const char* key = controlID.startsWith(QLatin1String(NqvControlId::qvQLR_)) ? "Descratch_MaskID" : "iQLR_MaskID";
    if (set.contains(key)) {
        QString own;
        getFilterParameter(controlID, -1).getString(key, own);
        set.setValue(key, own);
    }
    return set;
}

// Takes over the settings named by the keys of getUsedFilterKeys. The steps run in the order
// written here, whatever the order of keys, and a key given twice has no further effect.
void CqvScanFrameFilters::copyFilterSettingsByKeys(const CqvScanFrame& source, const QList<int>& keys)
{
    using namespace NqvControlId;
    auto has = [&keys](int key) { return keys.contains(key); };
    const CqvControl* sourceControl = source.getControl();
    // False without a source control, which is what allows the branches behind it to use
    // sourceControl without a test of their own.
    auto sourceChangesImage = [&](const QString& id) {
        return sourceControl && sourceControl->isFilterChangeImage(id, 0);
    };
    if (has(0)) copyFilterWithDockFrom(source, QLatin1String(qvTORM), QStringLiteral("Tormalux"));
    if (has(1)) copyFilterWithDockFrom(source, QLatin1String(qvDescreening), QStringLiteral("Descreening"));
    if (has(16)) copyFilterWithDockFrom(source, QLatin1String(qvCloneTool), QStringLiteral("Clone-Tool"));
    if (has(2)) copyFilterWithDockFrom(source, QLatin1String(qvPLIX), QStringLiteral("Plixara"));
    if (has(3)) copyFilterWithDockFrom(source, QLatin1String(qvUSM), QStringLiteral("Unsharp Masking"));
    // A grey image file has nothing for the colour-to-grey filter to work on.
    if (has(4) && (!NqvSystem::isImageFileMode() || mFrame.isGlobalFrameListSourceColour()))
        copyFilterWithDockFrom(source, QLatin1String(qvMzwr), QStringLiteral("Mezwara"));
    if (has(5)) {
        setLayerActivity(QLatin1String(qvScc_), source.filters().getLayerActivity(QLatin1String(qvScc_)));
        for (int n = 1; n <= 4; ++n) {
            const QString id = makeControlId(QLatin1String(qvScc_), n);
            // Correction layers that do not alter the source's picture are left as they are on
            // this frame. The empty dock name is there because all four layers share one dock,
            // copied once after the loop.
            if (sourceChangesImage(id)) copyFilterWithDockFrom(source, id, QString());
        }
        mFrame.docks().copyStateFrom(source.docks(), QStringLiteral("Selective Color Correction"));
    }
    // This frame's scan mode decides, not the source's: without infrared support the settings and
    // the dock are both left out.
    if (has(7) && mFrame.scanType().getScanModeSupportsIR()) {
        const bool changes = sourceChangesImage(makeControlId(QLatin1String(qvIQLRFilter1_), 1));
        if (changes) {
            for (const char* part : {qvIQLRFilter1_, qvIQLRFilter2_, qvIQLRFilter3_, qvIQLRFilter4_}) {
                const QString id = makeControlId(QLatin1String(part), 1);
                if (!sourceControl->hasFilter(id)) continue;
                mFrame.sendParamsToFilter(CqvQString(id), withOwnMaskId(id, source.getFilterParameter(id, -1)));
                setFilterEnabled(changes, id, 0);
            }
        }
        mFrame.docks().copyStateFrom(source.docks(), QStringLiteral("iQLR - Dust and Scratch Removal"));
    }
    if (has(6)) {
        const QString id = makeControlId(QLatin1String(qvQLR_), 1);
        if (sourceChangesImage(id) && sourceControl->hasFilter(id)) {
            mFrame.sendParamsToFilter(CqvQString(id), withOwnMaskId(id, source.getFilterParameter(id, -1)));
            setFilterEnabled(true, id, 0);
        }
        mFrame.docks().copyStateFrom(source.docks(), QStringLiteral("QLRx - Dust and Scratch Removal"));
    }
    if (has(9)) copyFilterWithDockFrom(source, QLatin1String(qvSaturation), QString());
    const char* const gradationDocks[] = {"Gradation", "Histogram", "Global Color Correction", "Neutral Pipette"};
    // Keys 10 to 13 are the gradation levels 0 to 3, so key 12 copies level 2 and the dock Global
    // Color Correction. Each level is read, sent and switched on by itself, which leaves the
    // levels not asked for untouched.
    for (int level = 0; level < 4; ++level) {
        if (!has(10 + level)) continue;
        CqvParameterSet set = source.getFilterParameter(QLatin1String(qvGradation), level);
        set.setValue("settingLevelAware", level);
        mFrame.sendParamsToFilter(CqvQString(qvGradation), set);
        setFilterEnabled(true, QLatin1String(qvGradation), level);
        mFrame.docks().copyStateFrom(source.docks(), QLatin1String(gradationDocks[level]));
    }
    if (has(8)) {
        CqvParameterSet set = source.getFilterParameter(QLatin1String(qvGradMZWR), 0);
        set.setValue("settingLevelAware", 0);
        mFrame.sendParamsToFilter(CqvQString(qvGradMZWR), set);
        setFilterEnabled(true, QLatin1String(qvGradation), 0);
    }
    if (has(14) && isFilterChangeImage(QLatin1String(qvTonaquist), 0)) {
        CqvParameterSet set = source.getFilterParameter(QLatin1String(qvTonaquist), -1);
        // The detection is requested in the same set as the copied values, so the filter gets both
        // in one step.
        set.setValue("ForceExpansionDetection", true);
        mFrame.sendParamsToFilter(CqvQString(qvTonaquist), set);
        mFrame.docks().copyStateFrom(source.docks(), QStringLiteral("Tonaquist"));
    }
    if (has(15)) {
        // The flag is copied in both directions, so a source without deepstack switches it off
        // here. It is set before the signal, which reads it back from this frame.
        mFrame.scanType().setDeepstackFlag(source.isDeepstack());
        emit mFrame.signalDeepstackChanged(mFrame.isDeepstack());
    }
}

// ---- the frame's forwarders ----

CqvParameterSet CqvScanFrame::getFilterParameter(const QString& controlID, int level) const
{
    return mFilters->getFilterParameter(controlID, level);
}

bool CqvScanFrame::hasFilter(const QString& controlID) const
{
    return mFilters->hasFilter(controlID);
}

// Takes the ID of one filter or the base ID of a family, which resets all its layers and their
// activity.
void CqvScanFrame::resetFilterToDefaults(const QString& controlID, int level)
{
    mFilters->resetFilterToDefaults(controlID, level);
}

void CqvScanFrame::setFilterEnabled(bool enable, const QString& controlID, int level)
{
    mFilters->setFilterEnabled(enable, controlID, level);
}

// A single infrared or dust ID can bring a whole group into the chain.
void CqvScanFrame::setOrInsertFilter(const QString& controlID, const CqvParameterSet& set, bool blackListed)
{
    mFilters->setOrInsertFilter(controlID, set, blackListed);
}

void CqvScanFrame::insertDefaultFilter(const QString& controlID, bool blackListed)
{
    mFilters->insertDefaultFilter(controlID, blackListed);
}

void CqvScanFrame::forceTonaquistExpansionDetection()
{
    mFilters->forceTonaquistExpansionDetection();
}

bool CqvScanFrame::isFilterChangeImage(const QString& controlID, int level) const
{
    return mFilters->isFilterChangeImage(controlID, level);
}

void CqvScanFrame::setProcessListAndFilters(const CqvProcessList& processes, const CqvFilterSettingsList& filters)
{
    mFilters->setProcessListAndFilters(processes, filters);
}

bool CqvScanFrame::hasFilterDefaults(const QString& controlID, int level) const
{
    return mFilters->hasFilterDefaults(controlID, level);
}

QStringList CqvScanFrame::getBlackList() const
{
    return mFilters->getBlackList();
}

QList<int> CqvScanFrame::getUsedFilterKeys() const
{
    return mFilters->getUsedFilterKeys();
}

CqvBitmapBase* CqvScanFrame::getCloneToolBitmap() const
{
    return mFilters->getCloneToolBitmap();
}
