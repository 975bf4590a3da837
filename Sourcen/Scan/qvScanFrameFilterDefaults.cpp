// The frame's default filters after loading, the resets of filter families with their masks,
// automatic sharpening, and the questions the windows ask about the bound control's filters.

#include "Base/qvLogFile.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Control/qvTaskControl.h"
#include "Control/qvFilterBase.h"
#include "Control/qvTaskControl.h"
#include "Base/qvSingleton.h"
#include "Filters/qvUSMPresets.h"
#include "Masks/qvMaskList.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameDocks.h"
#include "Scan/qvScanFrameFilters.h"

#include <algorithm>

using NqvControlId::getMaskIdParameterKey;
using NqvControlId::makeControlId;

namespace {
// The masks the defect markers and the infrared eraser draw into; one each per program.
const char* const kQlrMarkerMask = "_qvQLR_ErrorMarker_9513574682";
const char* const kIqlrRubberMask = "_qvIQLR_ErrorRubber_9513574682";

// The mask list is shared by the whole program, so a mask removed here is gone for every frame. An
// empty ID or one the list does not hold is passed over, which lets callers hand in whatever a
// parameter set gave them.
void removeListedMask(const QString& maskId)
{
    CqvMaskList& masks = CqvSingleton<CqvMaskList>::instance();
    if (!maskId.isEmpty() && masks.contains(maskId)) masks.removeMask(maskId);
}

// The family a reset by base ID stands for, with its member count; 0 for any other ID.
int familyCount(const QString& controlID)
{
    using namespace NqvControlId;
    // A base ID matches as a whole. The full ID of a single layer matches none of these and gives
    // 0, and that ends the recursion in resetFilterToDefaults after one step.
    if (controlID == QLatin1String(qvQLR_) || controlID == QLatin1String(qvIQLRFilter1_)) return 1;
    if (controlID == QLatin1String(qvScc_)) return 4;
    return 0;
}
} // namespace

void CqvScanFrame::emitColorModeChanged()
{
    emit signalColorModeChanged(EqvColorMode(getColorMode()), getBitDepth(), getHdrMode());
}

CqvScanFrameFilters::CqvScanFrameFilters(CqvScanFrame& frame) : mFrame(frame) { }

// mFrame is a reference and cannot be bound again later, so the copy is tied to its new owner here
// and not to the frame of other. The copied mCheckAutoUSM keeps a frame whose automatic sharpening
// is already decided from being decided again in its copy.
CqvScanFrameFilters::CqvScanFrameFilters(const CqvScanFrameFilters& other, CqvScanFrame& owner)
    : mFrame(owner), mCheckAutoUSM(other.mCheckAutoUSM)
{
    // Which layers hold a layer stays the copy's own: none until its layer buttons say so.
    for (int i = 0; i < 3; ++i) mLayerActivity[i] = other.mLayerActivity[i];
}

// ---- default processing ----

void CqvScanFrameFilters::applyDefaultProcessing(const CqvScanFrameInfo& info)
{
    using namespace NqvControlId;
    // The lists are built from the info handed in, which may differ from what the frame itself
    // reports: resetForFilmType passes the new film type before the frame has taken it on.
    const CqvProcessAndFilterListFactory factory(info, &mFrame);
    QStringList ids = factory.getDefaultFilterIDs();
    const CqvProcessList list = factory.createDefaultProcessList();
    const CqvFilterSettingsList filters = factory.createDefaultFilterList();
    CqvControl* control = mFrame.getControl();
    // The new chain has to be in place before hasFilter is asked below, since the black list is
    // made for the filters of this chain.
    setProcessListAndFilters(list, filters);
    // What is taken out of ids stays switched on, because the rest ends up on the black list. The
    // default filters are thus in the chain but off, apart from the negative conversion, gamma,
    // the colour management steps and the two cases below.
    for (const char* id : {qvTonaquist, qvGamma, qvCMSInToWork, qvCMSWorkToProof, qvCMSProofToWork})
        ids.removeAll(QLatin1String(id));
    if (info.getColorMode() == 1) ids.removeAll(QLatin1String(qvMzwr));
    if (isAutoSharpeningDefault()) ids.removeAll(QLatin1String(qvUSM));
    if (!control) return;
    QStringList present;
    for (const QString& id : ids)
        if (control->hasFilter(id)) present << id;
    installBlackList(*control, present);
}

void CqvScanFrameFilters::installBlackList(CqvControl& control, const QStringList& ids)
{
    control.addListToBlackList(QStringList());
    // The IDs go in one at a time because addToBlackList reports for each whether the control took
    // it. A refusal is logged by name and does not stop the loop.
    for (const QString& id : ids) {
        bool changed = false;
        if (!control.addToBlackList(id, changed))
            qvDebug("CqvScanFrame : Warning: \"%s\" stays switched on: the control cannot switch it off.",
                qPrintable(id));
    }
}

void CqvScanFrameFilters::sendFrameInfoToFilters()
{
    using namespace NqvControlId;
    CqvControl* control = mFrame.getControl();
    if (!control) return;
    const CqvParameterSet set = mFrame.getScanFrameInfo().getFrameInfoForFilters();
    for (const QString& id : {QString(qvAlignmentDeepstack), QString(qvAlignmentIQLR), QString(qvTonaquist),
             QString(qvUSM), makeControlId(QLatin1String(qvIQLRFilter1_), 1)})
        control->setFilterParameter(id, set);
}

void CqvScanFrameFilters::sendScanInfoToSharpening()
{
    CqvControl* control = mFrame.getControl();
    if (!control) return;
    CqvParameterSet set;
    set.setValue("General_ScannerID", mFrame.getScanFrameInfo().getScannerID());
    set.setValue("ScanResolution", mFrame.getScanResolutionDPI());
    control->setFilterParameter(QLatin1String(NqvControlId::qvUSM), set);
}

// applyDefaultProcessing asks this to keep sharpening off the black list, and applyAutoSharpening
// asks it again before taking sharpening off that list, so both follow the same conditions. One
// failed condition is enough for a no.
bool CqvScanFrameFilters::isAutoSharpeningDefault() const
{
    static const QStringList neverSharpened {"BackFrame", "IT8", "PrinterCalibration", CqvScanFrame::kDummyFrameName};
    if (neverSharpened.contains(mFrame.getName())) return false;
    CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    if (!o.getAutoUSMActivation()) return false;
    // Frames restored from a file keep the sharpening they were stored with.
    if (o.getLoadingFromFile()) return false;
    const CqvProcessAndFilterListFactory& info = mFrame.getScanFrameInfo();
    return info.getBitDepth() > 1 && !info.getHdrMode() && CqvUSMPresetsFactory(info.getScannerID()).isSupported();
}

QStringList CqvScanFrameFilters::getActiveFilterIDs() const
{
    QStringList ids;
    CqvControl* control = mFrame.getControl();
    if (!control) return ids;
    CqvProcessList list;
    CqvFilterSettingsList filters;
    control->getProcessListAndFilters(list, filters, false, false, true);
    for (const auto& entry : filters) {
        if (entry.second.isEmpty()) continue;
        QString id;
        entry.second.getString(NqvProcessList::filterNameKey, id);
        if (!control->isOnBlackList(id)) ids << id;
    }
    return ids;
}

// ---- lists of the control ----

void CqvScanFrameFilters::setProcessListAndFilters(const CqvProcessList& processes, const CqvFilterSettingsList& filters)
{
    CqvControl* control = mFrame.getControl();
    if (!control) return;
    control->setProcessListAndFilters(processes, filters);
    control->connectInterfaces();
    mFrame.setCloneToolAreaParameter();
    if (!mFrame.isGlobalSourceSwitchInProgress()) mFrame.emitColorModeChanged();
}

void CqvScanFrameFilters::synchronizeProcessAndFilterList(CqvProcessList& processes, const CqvFilterSettingsList& filters)
{
    // A surplus of items is what starts the search. With 12 items and 10 filters the list is
    // walked; with 10 and 10 it stays as it is, without a comparison of names.
    if (processes.size() <= filters.size()) return;
    QStringList names;
    for (const auto& entry : filters) {
        QString name;
        entry.second.getString(NqvProcessList::filterNameKey, name);
        names << name;
    }
    for (auto item = processes.begin(); item != processes.end();) {
        const QString id = item->getControlId().toQString();
        // An item's ID may be longer than the name of its filter, so an item stays if its ID
        // begins with one of the names.
        const bool hasFilter = std::any_of(
            names.begin(), names.end(), [&id](const QString& name) { return id.startsWith(name); });
        if (hasFilter) {
            ++item;
            continue;
        }
        qvDebug(QStringLiteral("CqvScanFrame::synchronizeProcessAndFilterList() remove process-item: %1").arg(id));
        item = processes.erase(item);
    }
}

QStringList CqvScanFrameFilters::getBlackList() const
{
    const CqvControl* control = mFrame.getControl();
    return control ? control->getBlackList() : QStringList();
}

void CqvScanFrameFilters::setBlackList(const QStringList& ids)
{
    if (CqvControl* control = mFrame.getControl()) control->addListToBlackList(ids);
}

// ---- defaults after loading ----

void CqvScanFrameFilters::completeDefaultFilters()
{
    using namespace NqvControlId;
    CqvControl* control = mFrame.getControl();
    if (!control) return;
    const QStringList ids = mFrame.getScanFrameInfo().getDefaultFilterIDs();
    // The alignment comes with the infrared group that the marking filter's insertion brings.
    const QString marker = makeControlId(QLatin1String(qvMarkErrorsIQLR_), 1);
    // Worked out before the loop, because inserting the marker makes hasFilter(marker) true. An
    // alignment inserted by itself would be added a second time by setOrInsertInfraredGroup.
    const bool skipAlignment = ids.contains(marker) && !control->hasFilter(marker);
    for (const QString& id : ids) {
        if (control->hasFilter(id)) continue;
        if (skipAlignment && id == QLatin1String(qvAlignmentIQLR)) continue;
        insertDefaultFilter(id, true);
    }
    mFrame.emitColorModeChanged();
}

void CqvScanFrameFilters::finishLoadedFilters()
{
    // Incompatible filters go first, so that completeDefaultFilters finds them missing and puts
    // switched-off defaults in their place. In the other order the old filter would count as
    // present and its removal would leave a gap.
    removeFiltersIncompatible();
    completeDefaultFilters();
}

// Slots 0, 1 and 2 belong to the dust, infrared and colour correction families. After a reset the
// first layer alone counts as active. Another base changes nothing.
void CqvScanFrameFilters::resetLayerActivity(const QString& familyBase)
{
    using namespace NqvControlId;
    if (familyBase == QLatin1String(qvQLR_))
        mLayerActivity[0] = {true};
    else if (familyBase == QLatin1String(qvIQLRFilter1_))
        mLayerActivity[1] = {true};
    else if (familyBase == QLatin1String(qvScc_))
        mLayerActivity[2] = {true, false, false, false};
}

void CqvScanFrameFilters::removeFilterMask(const QString& familyBase, int index)
{
    const QString id = makeControlId(familyBase, index);
    const QString key = getMaskIdParameterKey(id);
    if (key.isEmpty()) return;
    QString maskId;
    getFilterParameter(id, -1).getString(key.toStdString(), maskId);
    removeListedMask(maskId);
}

void CqvScanFrameFilters::removeAllFilterMasks()
{
    removeFilterMask(QLatin1String(NqvControlId::qvQLR_), 1);
    removeFilterMask(QLatin1String(NqvControlId::qvIQLRFilter1_), 1);
}

void CqvScanFrameFilters::resetFilterToDefaults(const QString& controlID, int level)
{
    using namespace NqvControlId;
    // The mask's ID stands in the filter's parameters, so the mask has to go before the defaults
    // overwrite them. A bare base ID is no longer than the prefix and skips this loop; its layers
    // come through here in the recursion below.
    for (const char* base : {qvQLR_, qvIQLRFilter1_}) {
        const QLatin1String prefix(base);
        if (controlID.startsWith(prefix) && controlID.size() > prefix.size())
            removeFilterMask(prefix, getControlIdIndex(controlID));
    }
    if (const int count = familyCount(controlID)) {
        for (int i = 1; i <= count; ++i) resetFilterToDefaults(makeControlId(controlID, i), -1);
        resetLayerActivity(controlID);
        if (controlID == QLatin1String(qvQLR_)) removeListedMask(QLatin1String(kQlrMarkerMask));
        if (controlID == QLatin1String(qvIQLRFilter1_)) removeListedMask(QLatin1String(kIqlrRubberMask));
        return;
    }
    CqvControl* control = mFrame.getControl();
    if (!control || !control->hasFilter(controlID)) return;
    const CqvParameterSet defaults = mFrame.getScanFrameInfo().getDefaultParameters(controlID, level);
    control->setFilterParameter(controlID, defaults);
    mFrame.sendParamsToFilter(CqvQString(controlID), defaults);
}

// ---- automatic sharpening ----

void CqvScanFrameFilters::syncDockEntry(QList<SqvDialogItemState>& dockList, const QString& controlID, const QString& dockName)
{
    auto found = std::find_if(dockList.begin(), dockList.end(),
        [&dockName](const SqvDialogItemState& state) { return state.name == dockName; });
    // Brings the entry in line with the filter: added if the filter changes the image and the dock
    // is missing, dropped if it does not and the dock is listed. Otherwise the list stays
    // untouched, so a dock already there keeps its place and state. A missing control counts as no
    // change.
    const CqvControl* control = mFrame.getControl();
    if (control && control->isFilterChangeImage(controlID, 0)) {
        if (found == dockList.end()) dockList.append(SqvDialogItemState(dockName, true, true, true, true, false, QRect()));
    } else if (found != dockList.end()) {
        dockList.erase(found);
    }
}

void CqvScanFrameFilters::applyAutoSharpening(QList<SqvDialogItemState>& dockList)
{
    if (mCheckAutoUSM && isAutoSharpeningDefault()) {
        QStringList blackList = getBlackList();
        blackList.removeAll(QLatin1String(NqvControlId::qvUSM));
        setBlackList(blackList);
        syncDockEntry(dockList, QLatin1String(NqvControlId::qvUSM), QStringLiteral("Unsharp Masking"));
    }
    // Once per frame: a frame the user has already seen keeps what the user made of it.
    mCheckAutoUSM = false;
}

void CqvScanFrameFilters::applyAutoSharpeningToDocks()
{
    // states is a working copy. Without the setStates at the end, the dock entry that
    // applyAutoSharpening adds or drops would be lost.
    QList<SqvDialogItemState> states = mFrame.docks().getStates();
    applyAutoSharpening(states);
    mFrame.docks().setStates(states);
}

// ---- questions about the filters ----

bool CqvScanFrameFilters::hasFilterDefaults(const QString& controlID, int level) const
{
    const CqvControl* control = mFrame.getControl();
    return control && control->hasFilterDefaults(controlID, level);
}

bool CqvScanFrameFilters::isFilterActiveForLevel(const QString& controlID, int level) const
{
    const CqvControl* control = mFrame.getControl();
    return control && control->isFilterActiveForLevel(controlID, level);
}

// Both tests must hold: a filter that changes the image with its default values is not modified,
// nor is one with altered values that leaves the image alone.
bool CqvScanFrameFilters::isFilterModified(const QString& controlID, int level) const
{
    return isFilterChangeImage(controlID, level) && !hasFilterDefaults(controlID, level);
}

bool CqvScanFrameFilters::isFamilyModified(const QString& familyBase, int count) const
{
    for (int i = 1; i <= count; ++i)
        if (isFilterModified(makeControlId(familyBase, i), 0)) return true;
    return false;
}

// The keys are those keyFromFilterName and filterNameFromKey use, so their numbers must stay in
// step. The list follows the order of the calls and is not sorted: 16 comes between 1 and 2, and 7
// before 6.
QList<int> CqvScanFrameFilters::getUsedFilterKeys() const
{
    using namespace NqvControlId;
    QList<int> keys;
    auto addWhen = [&keys](bool used, int key) {
        if (used) keys << key;
    };
    auto modified = [this](const char* id) { return isFilterModified(QLatin1String(id), 0); };
    const QString gradation = QLatin1String(qvGradation);
    addWhen(modified(qvTORM), 0);
    addWhen(modified(qvDescreening), 1);
    addWhen(modified(qvCloneTool), 16);
    addWhen(modified(qvPLIX), 2);
    addWhen(modified(qvUSM), 3);
    addWhen(modified(qvMzwr), 4);
    addWhen(isFamilyModified(QLatin1String(qvScc_), 4), 5);
    addWhen(isFilterModified(makeControlId(QLatin1String(qvIQLRFilter1_), 1), 0), 7);
    addWhen(isFilterModified(makeControlId(QLatin1String(qvQLR_), 1), 0), 6);
    addWhen(modified(qvGradMZWR), 8);
    addWhen(modified(qvSaturation), 9);
    // Gradation levels 4 and 5 are folded into the keys of levels 0 and 1, so a change at level 4
    // alone reports key 10.
    addWhen(isFilterModified(gradation, 0) || isFilterModified(gradation, 4), 10);
    addWhen(isFilterModified(gradation, 1) || isFilterModified(gradation, 5), 11);
    addWhen(isFilterModified(gradation, 2), 12);
    addWhen(isFilterModified(gradation, 3), 13);
    addWhen(hasFilter(QLatin1String(qvTonaquist)), 14);
    addWhen(mFrame.isDeepstack(), 15);
    return keys;
}

QString CqvScanFrameFilters::getCloneToolMaskID() const
{
    QString maskId;
    getFilterParameter(QLatin1String(NqvControlId::qvCloneTool), -1).getString("CloneTool_MaskID", maskId);
    return maskId;
}

CqvBitmapBaseSPtr CqvScanFrameFilters::getDefectResultBitmap(bool infrared, int index) const
{
    using namespace NqvControlId;
    // For infrared the result is read from part 4 of the group, and index picks the layer. The
    // caller gets an empty pointer if there is no control or filter, or if the filter leaves the
    // image alone.
    const QString id = makeControlId(QLatin1String(infrared ? qvIQLRFilter4_ : qvQLR_), index);
    // The preview marks the defects while it composes its display blocks, on the preview's
    // worker rather than the frame's control thread: the control is only read here, and the
    // filter hands out its result under its own lock.
    const CqvControl* control = mFrame.getControlID().empty()
        ? nullptr
        : CqvSingleton<CqvTaskControl>::instance().getControlByID(mFrame.getControlID(), true);
    if (!control || !control->isFilterChangeImage(id, 0)) return CqvBitmapBaseSPtr();
    const CqvFilterBase* filter = control->getFilter(id);
    return filter ? filter->getResultBitmap() : CqvBitmapBaseSPtr();
}

CqvBitmapBase* CqvScanFrameFilters::getCloneToolBitmap() const
{
    CqvControl* control = mFrame.getControl();
    if (!control) return nullptr;
    // The clone tool writes its stamps into the bitmap its process item names as its output.
    const CqvProcessItem item = mFrame.getScanFrameInfo().getProcessItem(QLatin1String(NqvControlId::qvCloneTool));
    if (item.getOutputImages().empty()) return nullptr;
    return control->getNamedBitmap(item.getOutputImages().front().toQString(), false);
}

int CqvScanFrameFilters::getAutoAdjustAction() const
{
    const QString gradation = QLatin1String(NqvControlId::qvGradation);
    // With levels 0 and 1 both unmodified the answer is 0, whatever the stored parameters say.
    // Otherwise the stored pair decides, with 0 and 1 as its start values.
    if (!isFilterModified(gradation, 0) && !isFilterModified(gradation, 1)) return 0;
    const CqvParameterSet set = getFilterParameter(gradation, -1);
    int performed = 0;
    int motive = 1;
    set.getValue("PerformedAutoPip", performed);
    set.getValue("Motive", motive);
    return imageAutomaticsTypeFromMotive(performed, motive);
}

QList<CqvPointD> CqvScanFrameFilters::getMidPipPositions() const
{
    QList<CqvPointD> points;
    // The neutral pipette's level holds them.
    const CqvParameterSet set = getFilterParameter(QLatin1String(NqvControlId::qvGradation), 3);
    // The list gets four points in every case, from MidPip1PosInches to MidPip4PosInches. p starts
    // at (0, 0) in each pass, so no position carries over from the one before.
    for (int i = 1; i <= 4; ++i) {
        QPointF p;
        set.getValue("MidPip" + std::to_string(i) + "PosInches", p);
        points << CqvPointD(p.x(), p.y());
    }
    return points;
}

void CqvScanFrame::slotActiveSetTo(bool active, int level)
{
    using namespace NqvControlId;
    // The dock is known through sender(), which Qt sets while a signal is being delivered. A
    // direct call finds null and ends with the log line.
    const QObject* dock = sender();
    if (!dock) {
        qvDebug("CqvScanFram::slotActiveSet : Error: Could not determine sender!");
        return;
    }
    const QString name = dock->objectName();
    if (name == QLatin1String("qvPictureSettings")) {
        // This dock drives two filters at once. For an HDR or 1-bit frame both are switched off
        // even when the dock turns active.
        const bool curves = active && !getHdrMode() && getBitDepth() != 1;
        setFilterEnabled(curves, QLatin1String(qvGradation), 4);
        setFilterEnabled(curves, QLatin1String(qvSaturation), 0);
        return;
    }
    // These docks switch their filters through their own layer buttons and panels.
    if (name == QLatin1String(qvTonaquist) || name.startsWith(QLatin1String(qvQLR_))
        || name.startsWith(QLatin1String(qvIQLRFilter1_)) || name.startsWith(QLatin1String(qvScc_)))
        return;
    setFilterEnabled(active, name, level);
}
