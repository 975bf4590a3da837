// The dock dialogs of a frame: their states, the docks open for it and the reopening of its
// layout by the window.

#include "Scan/qvScanFrameDocks.h"

#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvScanFrame.h"

#include <algorithm>

namespace {
SqvDialogItemState fixedDialogState(const QString& name)
{
    return SqvDialogItemState(name, false, true, false, true, false, QRect());
}
} // namespace

CqvScanFrameDocks::CqvScanFrameDocks(CqvScanFrame& frame) : mFrame(frame) { }

// The copy refers to its new owner, not to the frame it was copied from. The pending flag is not
// taken over: it starts at true, so the copy's docks still wait to be laid out.
CqvScanFrameDocks::CqvScanFrameDocks(const CqvScanFrameDocks& other, CqvScanFrame& owner)
    : mFrame(owner), mDockList(other.mDockList)
{
}

void CqvScanFrameDocks::copyStateFrom(const CqvScanFrameDocks& source, const QString& dockName)
{
    const CqvDockWidgetContainer& sourceDocks = source.mDockList;
    const auto found = sourceDocks.findState(dockName);
    if (found == sourceDocks.getStates().end()) return;
    // Held by value, so the record stays good while this frame's list is changed, even if source
    // is this object.
    const SqvDialogItemState state = *found;
    QList<SqvDialogItemState> states = mDockList.getStates();
    auto it = std::find_if(states.begin(), states.end(), [&](const SqvDialogItemState& s) { return s.name == dockName; });
    if (it != states.end())
        *it = state;
    else
        states.append(state);
    mDockList.setStates(states);
}

void CqvScanFrameDocks::refreshDockStates()
{
    QList<SqvDialogItemState> saved = mDockList.getStates();
    // Merges by name: with A and B saved and B and C current, the result is the old A, the current
    // B, then C appended.
    for (const SqvDialogItemState& state : mDockList.currentDialogStates()) {
        const auto it = std::find_if(
            saved.begin(), saved.end(), [&](const SqvDialogItemState& s) { return s.name == state.name; });
        if (it != saved.end())
            *it = state;
        else
            saved.append(state);
    }
    mDockList.setStates(saved);
}

void CqvScanFrameDocks::resetToPreset(bool negative)
{
    CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    const bool persistentPreset = o.hasCurrentPersistentDialogPreset();
    if (persistentPreset) {
        const CqvDockWidgetStates& stored = o.getDockWidgetStates();
        // The preset replaces states and open names entirely. This must come before the additions
        // below, which leave a preset's own record of the same name untouched.
        mDockList.clear();
        mDockList.setStates(stored.getStates());
        mDockList.setOpenDialogNames(stored.getOpenDialogNames());
    }
    mDockList.addStateIfMissing(fixedDialogState(QStringLiteral("Picture settings")));
    // For a frame that is not negative the Tonaquist state is removed only after a preset was
    // loaded; otherwise the frame's existing states stay as they are.
    if (negative)
        mDockList.addStateIfMissing(fixedDialogState(QStringLiteral("Tonaquist")));
    else if (persistentPreset)
        mDockList.removeStates(QStringLiteral("Tonaquist"));
}

void CqvScanFrameDocks::reopenDialogs()
{
    emit mFrame.signalTriggerAction(QByteArray(), 0);
}

void CqvScanFrameDocks::applyPendingDockLayout()
{
    // The flag starts at true, so the first call emits even if no state was changed. Later calls
    // do nothing until setDialogStatesChanged sets it again.
    if (!mDockLayoutPending) return;
    // Emitted before the flag is cleared: a directly connected slot still finds the layout pending
    // while it runs.
    emit mFrame.signalTriggerAction(QByteArray(), 0);
    mDockLayoutPending = false;
}

bool CqvScanFrameDocks::hasFilterDialog(const QString& id)
{
    using namespace NqvControlId;
    // These ids must match in full, while the second list matches by beginning, so an id made of
    // such a prefix and any suffix counts too.
    static const QStringList exact {qvDescreening, qvTonaquist, qvGradMZWR, qvMzwr, qvGradation, qvTORM, qvUSM, qvPLIX};
    static const QStringList prefixes {qvIQLRFilter1_, qvIQLRFilter2_, qvIQLRFilter3_, qvIQLRFilter4_, qvQLR_, qvScc_};
    if (exact.contains(id)) return true;
    for (const QString& prefix : prefixes)
        if (id.startsWith(prefix)) return true;
    return false;
}

void CqvScanFrameDocks::addFilterDialogStates(const QString& id)
{
    using namespace NqvControlId;
    // Works on a copy of the list, which takes effect only with the setStates call at the end.
    QList<SqvDialogItemState> states = mDockList.getStates();
    auto append = [&](const QString& title) {
        // The fourth flag is the only one that depends on the title: false for Tonaquist, true for
        // the rest.
        states.append(SqvDialogItemState(title, true, true, title != QLatin1String("Tonaquist"), true, false, QRect()));
    };
    if (id == QLatin1String(qvGradation)) {
        CqvControl* control = mFrame.getControl();
        // One dialog per active level: with levels 0 and 2 active two states are appended, and
        // without a control none.
        for (int level = 0; level <= 5; ++level)
            if (control && control->isFilterLevelActive(id, level)) append(getDialogName(id, level));
    } else {
        static const QStringList bases {qvScc_, qvIQLRFilter1_, qvIQLRFilter2_, qvIQLRFilter3_, qvIQLRFilter4_, qvQLR_};
        // An id equal to one of the listed ones is named with level 1, any other with level 0.
        append(getDialogName(id, bases.contains(id) ? 1 : 0));
    }
    mDockList.setStates(states);
}

QWidget* CqvScanFrameDocks::getFilterSettingWidget(const QString& controlID, int level) const
{
    // Null when the frame has no control, so callers must test the result.
    CqvControl* control = mFrame.getControl();
    return control ? control->getFilterSettingWidget(controlID, level) : nullptr;
}

// ---- the frame's forwarders ----

const CqvDockWidgetContainer& CqvScanFrame::getDockWidgetContainer() const
{
    return mDocks->getDockWidgetContainer();
}

QObject* CqvScanFrame::getDockWidget(const QString& dockName) const
{
    return mDocks->getDockWidget(dockName);
}

void CqvScanFrame::registerDockWidget(const QString& dockName, QObject* widget)
{
    mDocks->registerDockWidget(dockName, widget);
}

SqvDialogItemState CqvScanFrame::getDialogState(const QString& dockName) const
{
    return mDocks->getDialogState(dockName);
}

bool CqvScanFrame::isDockLayoutPending() const
{
    return mDocks->isDockLayoutPending();
}

void CqvScanFrame::refreshDockStates()
{
    mDocks->refreshDockStates();
}
