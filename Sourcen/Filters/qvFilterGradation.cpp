/*
 * Turns tone settings for four channels into lookup tables and maps a bitmap's first three
 * channels through them. The settings fall into five levels, each with a switch, and exist twice:
 * the panel changes mEdited, while a run works on mRun, which setupForRun copies from it.
 * executePre then builds float tables and from them 16-bit sample tables, executeMain applies
 * those, and executePost compares the two sets of settings to see whether another run is needed.
 * mLock guards the settings and the histograms, which the panel's thread and the run's threads
 * share. Code that calls the panel or another locking method mostly releases it first.
 */
#include "Filters/qvFilterGradation.h"
#include "Filters/qvFilterInterfaceGradation.h"

#include "Base/qvException.h"
#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Control/qvFilterTypeId.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapT.h"
#include "Image/qvSampleCast.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvRenderHistogram.h"
#include "Render/qvRenderLookupTable.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QReadLocker>
#include <QtCore/QThread>
#include <QtCore/QWriteLocker>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
// The position is the channel number used throughout, and the texts are part of the parameter
// names, so both order and spelling are fixed by stored settings.
const char* const channelSuffix[4] = {"Red", "Green", "Blue", "Alpha"};
// The position is the level number that setParameterHelper, levelChanges and setFilterActive use.
const char* const levelKey[5]
    = {"IsGradActive", "IsHistActive", "IsGlobActive", "IsMidPipActive", "IsPicSetActive"};

std::string key(const char* family, int channel)
{
    // key("Midtone", 1) gives "MidtoneGreen". The channel is not tested and must be 0 to 3.
    return std::string(family) + channelSuffix[channel];
}

// Pairs count from 0 in the code and from 1 in the names: pair 0, "Src" and channel 2 give
// "MidPip1SrcBlue".
std::string pipKey(int pair, const char* what, int channel)
{
    return "MidPip" + std::to_string(pair + 1) + what + channelSuffix[channel];
}

// Nine evenly spaced positions: 0, 0.125, 0.25 and so on up to 1. Used for both x and y they lie
// on the diagonal, which levelChanges takes as no change.
std::vector<float> defaultBasePoints()
{
    std::vector<float> points(9);
    for (int i = 0; i < 9; ++i) points[size_t(i)] = float(i) / 8.0f;
    return points;
}

// All set except points 3 and 5.
std::vector<bool> defaultBaseFlags()
{
    std::vector<bool> flags(9, true);
    flags[3] = false;
    flags[5] = false;
    return flags;
}

bool inRange(float v, float lo, float hi)
{
    return v >= lo && v <= hi; // NaN is out of range
}

// Equality that lets a NaN stay a NaN without counting as a change on every transfer.
bool same(float a, float b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}
bool same(bool a, bool b)
{
    return a == b;
}
bool same(const QPointF& a, const QPointF& b)
{
    // Qt compares points approximately, so the coordinates are compared as floats as well.
    return same(float(a.x()), float(b.x())) && same(float(a.y()), float(b.y())) && a == b;
}
bool same(const std::vector<bool>& a, const std::vector<bool>& b)
{
    return a == b;
}
bool same(const std::vector<float>& a, const std::vector<float>& b)
{
    // Tested first, because the loop indexes b with the size of a.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!same(a[i], b[i])) return false;
    return true;
}

// One key read over the current value (the run copy's while a run uses it); a different value
// goes into the edited value and the run copy.
template<class T>
bool readValue(const CqvParameterSet& set, const std::string& name, T& edited, T* run, bool runInUse)
{
    const T current = run && runInUse ? *run : edited;
    // Starts from the current value, so a read that leaves it untouched counts as no change.
    T value = current;
    set.getValue(name, value);
    if (same(value, current)) return false;
    edited = value;
    if (run) *run = value;
    return true;
}

// The point j takes part in the curve: both ends always, every point without a list of nine.
bool isPointActive(const std::vector<bool>& flags, size_t j)
{
    return j == 0 || j == 8 || flags.size() != 9 || flags[j];
}

bool isPairSet(const SqvGradationChannel& ch, int pair)
{
    // Zero on either side means that the pair is not set: a source of 0.4 with a target of 0 has
    // no effect.
    return ch.pipSource[pair] != 0.0f && ch.pipTarget[pair] != 0.0f;
}

} // namespace

// Gathers the values of channel c and the settings common to all channels into the one record that
// getGradationLUT takes.
SqvGradationValues gradationValuesOf(const SqvGradationSettings& s, int c)
{
    const SqvGradationChannel& ch = s.channels[c];
    SqvGradationValues v;
    v.brightness = ch.brightness;
    v.contrast = ch.contrast;
    v.logMidtone = s.isLogMidtone;
    v.midtone = ch.midtone;
    v.highlight = ch.highlight;
    v.shadow = ch.shadow;
    v.limitBlack = ch.limitBlack;
    v.limitWhite = ch.limitWhite;
    v.targetBlack = ch.targetBlack;
    v.targetWhite = ch.targetWhite;
    v.rangeBlack = ch.rangeBlack;
    v.rangeWhite = ch.rangeWhite;
    // The common gear weakens all three corrections of the level: a gear of 0.5 turns a shadow
    // value of 0.4 into 0.2, and a gear of 0 cancels the level.
    v.globalShadow = s.globalGear * ch.globalShad;
    v.globalMid = s.globalGear * ch.globalMid;
    v.globalHigh = s.globalGear * ch.globalHigh;
    for (int i = 0; i < 4; ++i) {
        v.pipSource[i] = ch.pipSource[i];
        v.pipTarget[i] = ch.pipTarget[i];
    }
    return v;
}

CqvFilterGradation::CqvFilterGradation(const QString& controlId, std::atomic<bool>* cancelFlag)
    : CqvFilterBase(controlId, cancelFlag)
{
    resetToDefaults();
}

CqvFilterGradation::~CqvFilterGradation()
{
    // A run's copy of the filter can end on a control thread; its panel is a widget of the GUI thread
    // and goes there, no longer pointing at this filter.
    if (CqvFilterInterfaceGradation* panel = mPanel) {
        // Cleared before the panel is called, so that nothing reached from there finds it through
        // this filter any more.
        mPanel = nullptr;
        panel->detachFilter();
        if (QThread::currentThread() == panel->thread())
            delete panel;
        else
            panel->deleteLater();
    }
}

CqvFilterInterfaceBase* CqvFilterGradation::getInterface()
{
    // Qt widgets belong to the GUI thread. On another thread, or without an application object,
    // the result is the existing panel or null, so callers must be ready for null.
    if (!mPanel && QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        new CqvFilterInterfaceGradation(this); // attaches itself as mPanel
    return mPanel;
}

void CqvFilterGradation::updatePointEditsReadOnly()
{
    if (!mPanel) return;
    std::vector<bool> flags;
    {
        // The flags are copied and the lock is released before the panel is called.
        QReadLocker lock(&mLock);
        flags = mEdited.basePtsActive;
    }
    const int n = int(flags.size());
    // The two end points are skipped. With nine flags points 3 and 5 become read-only and the
    // other inner ones editable; with any other count all inner points are editable.
    for (int i = 1; i + 1 < n; ++i) mPanel->setPointEditReadOnly(i, n == 9 && (i == 3 || i == 5));
}

quint32 CqvFilterGradation::getTypeId() const
{
    return EqvFilterTypeId_Gradation;
}

QString CqvFilterGradation::getDisplayName() const
{
    return tr("Gradation", "For displaying the filter name in status widget while processing 1:1");
}

QString CqvFilterGradation::gradationKeyName(int kind, int channel)
{
    static const char* const families[16] = {"BasePtsX", "BasePtsY", "Brightness", "Contrast", "Midtone",
        "Highlight", "Shadow", "LimitBlack", "LimitWhite", "TargetBlack", "TargetWhite", "RangeBlack",
        "RangeWhite", "GlobalShad", "GlobalMid", "GlobalHigh"};
    // Kinds 0 to 15 are the families above, 16 to 19 the sources and 20 to 23 the targets of the
    // four pairs. Kind 17 with channel 0 gives "MidPip2SrcRed".
    if (channel < 0 || channel > 3 || kind < 0 || kind > 23) return QStringLiteral("???");
    if (kind < 16) return QString::fromStdString(key(families[kind], channel));
    if (kind < 20) return QString::fromStdString(pipKey(kind - 16, "Src", channel));
    return QString::fromStdString(pipKey(kind - 20, "Dst", channel));
}

// ---------------------------------------------------------------------------------------------
// Parameters

bool CqvFilterGradation::setParameterHelper(const CqvParameterSet& set, bool fromPanel)
{
    // With "settingLevelAware" in the set, only the group of that level is read. Without it, all
    // groups are read, together with the level switches and the values that belong to the filter
    // as a whole.
    int level = -1;
    const bool hasLevel = set.contains("settingLevelAware");
    if (hasLevel) set.getValue("settingLevelAware", level);
    bool relative = false;
    set.getValue("useRelative", relative);

    bool changed = false;
    if (!hasLevel) {
        changed
            |= readValue(set, "FilterAlwaysUpdateInterface", mAlwaysUpdateInterface, (bool*)nullptr, false);
        // The motive and the automatics type are taken over without counting as a change.
        set.getValue("Motive", mMotive);
        set.getValue("PerformedAutoPip", mPerformedAutoPip);
        changed |= readValue(set, "IsImageAutomaticsUsed", mImageAutomaticsUsed, (bool*)nullptr, false);
    }

    QWriteLocker lock(&mLock);
    SqvGradationSettings& e = mEdited;
    // The panel's direct form (no level) leaves the run copy alone and ignores useRelative.
    const bool direct = fromPanel && !hasLevel;
    // Decides what a new value is compared with: the run copy while a run uses it, otherwise the
    // edited value.
    const bool inUse = !direct && mRunCopyInUse;
    SqvGradationSettings& r = mRun;
    const auto read = [&](const std::string& name, auto& member, auto& runMember) {
        // A null run pointer keeps the panel's direct edits out of the copy that a run may be
        // working with.
        return readValue(set, name, member, direct ? nullptr : &runMember, inUse);
    };
    const bool all = !hasLevel;

    if (!hasLevel) {
        for (int l = 0; l < 5; ++l) changed |= read(levelKey[l], e.levelOn[l], r.levelOn[l]);
        for (int l = 0; l < 5; ++l)
            changed
                |= readValue(set, std::string(levelKey[l]) + "Back", mLevelOnBack[l], (bool*)nullptr, false);
    }
    if (all || level == 0) {
        changed |= read("BasePtsActive", e.basePtsActive, r.basePtsActive);
        changed |= read("isLogMidtone", e.isLogMidtone, r.isLogMidtone);
        changed
            |= readValue(set, "BasePtsActiveBack", mBasePtsActiveBack, (std::vector<bool>*)nullptr, false);
        changed |= readValue(set, "isLogMidtoneBack", mIsLogMidtoneBack, (bool*)nullptr, false);
        for (int c = 0; c < 4; ++c) {
            SqvGradationChannel& ch = e.channels[c];
            changed |= read(key("BasePtsX", c), ch.basePtsX, r.channels[c].basePtsX);
            changed |= read(key("BasePtsY", c), ch.basePtsY, r.channels[c].basePtsY);
            changed |= read(key("Brightness", c), ch.brightness, r.channels[c].brightness);
            changed |= read(key("Contrast", c), ch.contrast, r.channels[c].contrast);
            changed |= read(key("Highlight", c), ch.highlight, r.channels[c].highlight);
            changed |= read(key("Shadow", c), ch.shadow, r.channels[c].shadow);
        }
    }
    // The midtone belongs to levels 0 and 1 alike, so it has a block of its own and is read once
    // when everything is transferred.
    if (all || level == 0 || level == 1) {
        for (int c = 0; c < 4; ++c) {
            float& member = e.channels[c].midtone;
            const std::string name = key("Midtone", c);
            if (relative && !direct && set.contains(name)) {
                // An increment on the current value, kept inside [-1, 1].
                float* runMember = &r.channels[c].midtone;
                const float current = inUse ? *runMember : member;
                float increment = 0.0f;
                set.getValue(name, increment);
                // The comparison follows the limiting: 0.9 plus 0.3 is stored as 1.0, and a
                // further increment of 0.3 then reports no change.
                const float value = qBound(-1.0f, current + increment, 1.0f);
                if (!same(value, current)) {
                    member = value;
                    *runMember = value;
                    changed = true;
                }
            } else {
                changed |= read(name, member, r.channels[c].midtone);
            }
        }
    }
    if (all || level == 1) {
        for (int c = 0; c < 4; ++c) {
            SqvGradationChannel& ch = e.channels[c];
            changed |= read(key("LimitBlack", c), ch.limitBlack, r.channels[c].limitBlack);
            changed |= read(key("LimitWhite", c), ch.limitWhite, r.channels[c].limitWhite);
            changed |= read(key("TargetBlack", c), ch.targetBlack, r.channels[c].targetBlack);
            changed |= read(key("TargetWhite", c), ch.targetWhite, r.channels[c].targetWhite);
            changed |= read(key("RangeBlack", c), ch.rangeBlack, r.channels[c].rangeBlack);
            changed |= read(key("RangeWhite", c), ch.rangeWhite, r.channels[c].rangeWhite);
        }
        // The colour-cast removal is read but does not count as a change.
        readValue(set, "ColorCastRemovalIsActive", mColorCastRemovalIsActive, (bool*)nullptr, false);
        readValue(set, "ColorCastRemoval", mColorCastRemoval, (float*)nullptr, false);
    }
    if (all || level == 2) {
        changed |= read("GlobalGear", e.globalGear, r.globalGear);
        for (int c = 0; c < 4; ++c) {
            SqvGradationChannel& ch = e.channels[c];
            changed |= read(key("GlobalShad", c), ch.globalShad, r.channels[c].globalShad);
            changed |= read(key("GlobalMid", c), ch.globalMid, r.channels[c].globalMid);
            changed |= read(key("GlobalHigh", c), ch.globalHigh, r.channels[c].globalHigh);
        }
    }
    if (all || level == 3) {
        for (int c = 0; c < 4; ++c)
            for (int i = 0; i < 4; ++i) {
                changed |= read(pipKey(i, "Src", c), e.channels[c].pipSource[i], r.channels[c].pipSource[i]);
                changed |= read(pipKey(i, "Dst", c), e.channels[c].pipTarget[i], r.channels[c].pipTarget[i]);
            }
        // The positions of the points have no run copy, as the tables depend only on the source
        // and target values.
        for (int i = 0; i < 4; ++i)
            changed |= readValue(set, "MidPip" + std::to_string(i + 1) + "PosInches", mPipPosition[i],
                (QPointF*)nullptr, false);
    }
    return changed;
}

// The set carries requests in as well as values out: "settingLevelAware" selects one group and
// "notAllowProcessing" asks for the edited values during a run. The names must match those in
// setParameterHelper, because clone moves the settings through this pair of methods.
void CqvFilterGradation::getParameter(CqvParameterSet& set) const
{
    int level = -1;
    const bool hasLevel = set.contains("settingLevelAware");
    if (hasLevel) set.getValue("settingLevelAware", level);
    bool notAllowProcessing = false;
    set.getValue("notAllowProcessing", notAllowProcessing);

    if (!hasLevel) {
        set.setValue("FilterAlwaysUpdateInterface", mAlwaysUpdateInterface);
        set.setValue("PerformedAutoPip", mPerformedAutoPip);
        set.setValue("Motive", mMotive);
        set.setValue("IsImageAutomaticsUsed", mImageAutomaticsUsed);
    }
    QReadLocker lock(&mLock);
    // The run copy is reported only for a full transfer during a run that does not ask for the
    // edited values.
    const bool edited = !mRunCopyInUse || hasLevel || notAllowProcessing;
    const SqvGradationSettings& s = edited ? mEdited : mRun;
    const bool all = !hasLevel;
    if (all) {
        for (int l = 0; l < 5; ++l) set.setValue(levelKey[l], s.levelOn[l]);
        // The values kept for the other colour mode exist once, beside the edited settings, so
        // they are left out when the run copy is reported.
        if (edited)
            for (int l = 0; l < 5; ++l) set.setValue(std::string(levelKey[l]) + "Back", mLevelOnBack[l]);
    }
    if (all || level == 0) {
        set.setValue("BasePtsActive", s.basePtsActive);
        set.setValue("isLogMidtone", s.isLogMidtone);
        if (edited) {
            set.setValue("BasePtsActiveBack", mBasePtsActiveBack);
            set.setValue("isLogMidtoneBack", mIsLogMidtoneBack);
        }
        for (int c = 0; c < 4; ++c) {
            const SqvGradationChannel& ch = s.channels[c];
            set.setValue(key("BasePtsX", c), ch.basePtsX);
            set.setValue(key("BasePtsY", c), ch.basePtsY);
            set.setValue(key("Brightness", c), ch.brightness);
            set.setValue(key("Contrast", c), ch.contrast);
            set.setValue(key("Highlight", c), ch.highlight);
            set.setValue(key("Shadow", c), ch.shadow);
        }
    }
    if (all || level == 0 || level == 1)
        for (int c = 0; c < 4; ++c) set.setValue(key("Midtone", c), s.channels[c].midtone);
    if (all || level == 1) {
        for (int c = 0; c < 4; ++c) {
            const SqvGradationChannel& ch = s.channels[c];
            set.setValue(key("LimitBlack", c), ch.limitBlack);
            set.setValue(key("LimitWhite", c), ch.limitWhite);
            set.setValue(key("TargetBlack", c), ch.targetBlack);
            set.setValue(key("TargetWhite", c), ch.targetWhite);
            set.setValue(key("RangeBlack", c), ch.rangeBlack);
            set.setValue(key("RangeWhite", c), ch.rangeWhite);
        }
        set.setValue("ColorCastRemovalIsActive", mColorCastRemovalIsActive);
        set.setValue("ColorCastRemoval", mColorCastRemoval);
    }
    if (all || level == 2) {
        set.setValue("GlobalGear", s.globalGear);
        for (int c = 0; c < 4; ++c) {
            set.setValue(key("GlobalShad", c), s.channels[c].globalShad);
            set.setValue(key("GlobalMid", c), s.channels[c].globalMid);
            set.setValue(key("GlobalHigh", c), s.channels[c].globalHigh);
        }
    }
    if (all || level == 3) {
        for (int c = 0; c < 4; ++c)
            for (int i = 0; i < 4; ++i) {
                set.setValue(pipKey(i, "Src", c), s.channels[c].pipSource[i]);
                set.setValue(pipKey(i, "Dst", c), s.channels[c].pipTarget[i]);
            }
        if (edited)
            for (int i = 0; i < 4; ++i)
                set.setValue("MidPip" + std::to_string(i + 1) + "PosInches", mPipPosition[i]);
    }
}

void CqvFilterGradation::checkParameters()
{
    const auto warn = [](const char* text, int channel) { qvDebug(text, channel); };
    // The conversion to unsigned turns a negative value into a very large one, so one comparison
    // catches both ends.
    if (unsigned(mPerformedAutoPip) > 5u) {
        mPerformedAutoPip = 0;
        qvDebug("Warning: CqvFilterGradation has reset automatics type.");
    }
    if (unsigned(mMotive) > 15u) {
        mMotive = 0;
        qvDebug("Warning: CqvFilterGradation has reset automatics subtype.");
    }
    QWriteLocker lock(&mLock);
    SqvGradationSettings& e = mEdited;
    // Each level is checked only while it is switched on; the values of a level that is off stay
    // as they are, even out of range.
    if (e.levelOn[0]) {
        std::vector<bool>& flags = e.basePtsActive;
        if (flags.size() < 2) {
            // Without two flags there are no ends to switch on: the default flags stand in.
            flags = defaultBaseFlags();
            qvDebug("Warning: CqvFilterGradation has reactivated gradation curve endpoints.");
        } else if (!flags.front() || !flags.back()) {
            flags.front() = true;
            flags.back() = true;
            qvDebug("Warning: CqvFilterGradation has reactivated gradation curve endpoints.");
        }
        for (int c = 0; c < 4; ++c) {
            SqvGradationChannel& ch = e.channels[c];
            // A curve needs as many x as y values and at least two points. Both lists are replaced
            // together, so their sizes agree again afterwards.
            bool bad = ch.basePtsX.size() != ch.basePtsY.size() || ch.basePtsY.size() < 2;
            for (float v : ch.basePtsX) bad = bad || !inRange(v, 0.0f, 1.0f);
            for (float v : ch.basePtsY) bad = bad || !inRange(v, 0.0f, 1.0f);
            if (bad) {
                ch.basePtsX = defaultBasePoints();
                ch.basePtsY = defaultBasePoints();
                warn("Warning: CqvFilterGradation has reset gradation curve %d.", c);
            }
            // Zero is the neutral value of all five settings checked here, so a reset takes away
            // their effect.
            const auto check = [&](float& v, float lo, float hi, const char* text) {
                if (inRange(v, lo, hi)) return;
                v = 0.0f;
                warn(text, c);
            };
            check(ch.brightness, -1.0f, 1.0f,
                "Warning: CqvFilterGradation has reset brightness of channel %d.");
            check(ch.contrast, -1.0f, 1.0f, "Warning: CqvFilterGradation has reset contrast of channel %d.");
            // Wider than the range for increments in setParameterHelper: a midtone of 1.2 that was
            // set directly stays.
            check(ch.midtone, -1.5f, 1.5f, "Warning: CqvFilterGradation has reset midtone of channel %d.");
            check(
                ch.highlight, -1.0f, 1.0f, "Warning: CqvFilterGradation has reset highlight of channel %d.");
            check(ch.shadow, -1.0f, 1.0f, "Warning: CqvFilterGradation has reset shadow of channel %d.");
        }
    }
    if (e.levelOn[1]) {
        if (!inRange(mColorCastRemoval, 0.0f, 1.0f)) {
            mColorCastRemoval = CqvFilterOptions::instance().getAutoColorCastRemoval();
            qvDebug("Warning: CqvFilterGradation has reset colour cast removal value.");
        }
        for (int c = 0; c < 4; ++c) {
            SqvGradationChannel& ch = e.channels[c];
            // The reset value is the neutral one that levelChanges tests for: 0 on the black side
            // and 1 on the white side.
            const auto check = [&](float& v, float reset, const char* text) {
                if (inRange(v, 0.0f, 1.0f)) return;
                v = reset;
                warn(text, c);
            };
            check(ch.limitBlack, 0.0f, "Warning: CqvFilterGradation has reset black limit of channel %d.");
            check(ch.limitWhite, 1.0f, "Warning: CqvFilterGradation has reset white limit of channel %d.");
            check(ch.targetBlack, 0.0f,
                "Warning: CqvFilterGradation has reset target black value of channel %d.");
            check(ch.targetWhite, 1.0f,
                "Warning: CqvFilterGradation has reset target white value of channel %d.");
            check(ch.rangeBlack, 0.0f, "Warning: CqvFilterGradation has reset black range of channel %d.");
            check(ch.rangeWhite, 1.0f, "Warning: CqvFilterGradation has reset white range of channel %d.");
        }
    }
    if (e.levelOn[2]) {
        if (!inRange(e.globalGear, 0.0f, 1.0f)) {
            e.globalGear = 1.0f;
            qvDebug("Warning: CqvFilterGradation has reset global colour correction value.");
        }
        for (int c = 0; c < 4; ++c) {
            SqvGradationChannel& ch = e.channels[c];
            const auto check = [&](float& v, const char* text) {
                if (inRange(v, -1.0f, 1.0f)) return;
                v = 0.0f;
                warn(text, c);
            };
            check(ch.globalShad,
                "Warning: CqvFilterGradation has reset shadow global colour correction of channel %d.");
            check(ch.globalMid,
                "Warning: CqvFilterGradation has reset mid range global colour correction value of channel "
                "%d.");
            check(ch.globalHigh,
                "Warning: CqvFilterGradation has reset highlight global colour correction value of channel "
                "%d.");
        }
    }
    if (e.levelOn[3]) {
        for (int i = 0; i < 4; ++i) {
            const QPointF& p = mPipPosition[i];
            // Written as a negated test so that a NaN coordinate is reset too. There is no upper
            // limit.
            if (!(p.x() >= 0.0 && p.y() >= 0.0)) {
                mPipPosition[i] = QPointF(0.0, 0.0);
                qvDebug("Warning: CqvFilterGradation has reset position of Neutral Point %d.", i + 1);
            }
        }
        for (int c = 0; c < 4; ++c)
            for (int i = 0; i < 4; ++i) {
                float& src = e.channels[c].pipSource[i];
                float& dst = e.channels[c].pipTarget[i];
                // Source and target are checked separately, but a reset to zero on one side is
                // enough to make isPairSet drop the whole pair.
                if (!inRange(src, 0.0f, 1.0f)) {
                    src = 0.0f;
                    qvDebug("Warning: CqvFilterGradation has reset original value of channel %d for Neutral "
                            "Point %d.",
                        c, i + 1);
                }
                if (!inRange(dst, 0.0f, 1.0f)) {
                    dst = 0.0f;
                    qvDebug("Warning: CqvFilterGradation has reset target value of channel %d for Neutral "
                            "Point %d.",
                        c, i + 1);
                }
            }
    }
}

void CqvFilterGradation::resetBasePoints(int channel)
{
    if (channel < 0 || channel > 3) return;
    QWriteLocker lock(&mLock);
    // Puts the channel's curve back on the diagonal. The active flags are common to all channels
    // and stay as they are.
    mEdited.channels[channel].basePtsX = defaultBasePoints();
    mEdited.channels[channel].basePtsY = defaultBasePoints();
}

void CqvFilterGradation::exchangeColorModeSettings(bool towardsGrey)
{
    QWriteLocker lock(&mLock);
    // A swap is its own inverse: the current switches are parked in the second set, and the next
    // exchange brings them back. The rotation of the channels is not, which is why it needs the
    // direction.
    for (int l = 0; l < 5; ++l) std::swap(mEdited.levelOn[l], mLevelOnBack[l]);
    std::swap(mEdited.basePtsActive, mBasePtsActiveBack);
    std::swap(mEdited.isLogMidtone, mIsLogMidtoneBack);
    // A channel's record holds its base-point lists too, so one rotation moves them with the values.
    rotateChannelValues(mEdited.channels, 4, !towardsGrey);
}

bool CqvFilterGradation::resetAutomatics(int channelCount)
{
    QWriteLocker lock(&mLock);
    bool changed = false;
    // Records a change only for a value that really differs, so a reset of settings that are
    // already neutral returns false.
    const auto set = [&](float& v, float value) {
        if (v == value) return;
        v = value;
        changed = true;
    };
    if (mEdited.isLogMidtone) {
        mEdited.isLogMidtone = false;
        changed = true;
    }
    // Counts above 4 are cut to the four channels that exist.
    for (int c = 0; c < std::min(channelCount, 4); ++c) {
        SqvGradationChannel& ch = mEdited.channels[c];
        // Brightness, highlight and the base points are not in the lists, so they survive this
        // reset.
        for (float* v : {&ch.midtone, &ch.contrast, &ch.shadow, &ch.limitBlack, &ch.targetBlack, &ch.rangeBlack})
            set(*v, 0.0f);
        for (float* v : {&ch.limitWhite, &ch.targetWhite, &ch.rangeWhite}) set(*v, 1.0f);
    }
    if (clearMidPointsLocked(channelCount)) changed = true;
    mPerformedAutoPip = 0;
    return changed;
}

void CqvFilterGradation::clearHistograms()
{
    mHistogramShowsOutput = false;
    for (int c = 0; c < 4; ++c) {
        mInputHistograms[c] = CqvArray();
        mOutputHistograms[c] = CqvArray();
        mFullHistograms[c] = CqvArray();
    }
}

// Returns true when at least one coordinate was replaced. The changed flag is left alone, so
// reporting the edit is up to the caller.
bool CqvFilterGradation::setBasePoint(int channel, int i, float x, float y)
{
    QWriteLocker lock(&mLock);
    if (channel < 0 || channel > 3) return false;
    SqvGradationChannel& ch = mEdited.channels[channel];
    // The lists can differ in length until checkParameters has run, so the index has to fit the
    // shorter one.
    if (i < 0 || size_t(i) >= std::min(ch.basePtsX.size(), ch.basePtsY.size())) return false;
    bool written = false;
    // `!(a == b)` so that a stored NaN is always replaced.
    if (!(ch.basePtsX[size_t(i)] == x)) {
        ch.basePtsX[size_t(i)] = x;
        written = true;
    }
    if (!(ch.basePtsY[size_t(i)] == y)) {
        ch.basePtsY[size_t(i)] = y;
        written = true;
    }
    return written;
}

bool CqvFilterGradation::setBasePointActive(int i, bool active)
{
    QWriteLocker lock(&mLock);
    std::vector<bool>& flags = mEdited.basePtsActive;
    // The first and the last flag cannot be switched: with nine flags the indices 1 to 7 are
    // accepted. Adding 1 to the index, rather than subtracting it from the size, keeps the test
    // right for an empty list.
    if (i <= 0 || size_t(i) + 1 >= flags.size() || flags[size_t(i)] == active) return false;
    flags[size_t(i)] = active;
    if (mPanel) mPanel->setPointEditReadOnly(i, !active);
    return true;
}

void CqvFilterGradation::resetBasePointFlags()
{
    QWriteLocker lock(&mLock);
    mEdited.basePtsActive = defaultBaseFlags();
}

void CqvFilterGradation::resetMidPips()
{
    for (int i = 0; i < 4; ++i) {
        // The lock is taken anew for each pair, so a reader may come in between two pairs but
        // finds each one either whole or cleared.
        QWriteLocker lock(&mLock);
        for (int c = 0; c < 4; ++c) {
            mEdited.channels[c].pipSource[i] = 0.0f;
            mEdited.channels[c].pipTarget[i] = 0.0f;
        }
        mPipPosition[i] = QPointF(0.0, 0.0);
    }
}

void CqvFilterGradation::resetToDefaults()
{
    mImageAutomaticsUsed = false;
    mMotive = 1;
    mPerformedAutoPip = 0;
    {
        QWriteLocker lock(&mLock);
        for (int l = 0; l < 5; ++l) mEdited.levelOn[l] = mLevelOnBack[l] = false;
        for (int c = 0; c < 4; ++c) {
            SqvGradationChannel& ch = mEdited.channels[c];
            ch = SqvGradationChannel();
            ch.basePtsX = defaultBasePoints();
            ch.basePtsY = defaultBasePoints();
        }
        mEdited.basePtsActive = defaultBaseFlags();
        mEdited.isLogMidtone = false;
        mEdited.globalGear = 1.0f;
        mBasePtsActiveBack = mEdited.basePtsActive;
        mIsLogMidtoneBack = mEdited.isLogMidtone;
        mColorCastRemovalIsActive = false;
        mColorCastRemoval = CqvFilterOptions::instance().getAutoColorCastRemoval();
    }
    // Called after the block above has released the lock, because this method and copyToRunCopy
    // take it themselves.
    resetMidPips();
    copyToRunCopy();
    mRunCopyInUse = false;
    if (!isDefaultsApplied()) setDefaultsApplied();
    setChanged(true);
    mAlwaysUpdateInterface = false;
    mColorMode = 0;
    mScanBitDepth = 0;
    // A length of 0 matches no bitmap, so the next executePre sees a new length and builds the
    // tables again.
    mLutLength = 0;
    mHistogramShowsOutput = false;
    for (int c = 0; c < 4; ++c) {
        mInputHistograms[c] = CqvArray();
        mOutputHistograms[c] = CqvArray();
        mFullHistograms[c] = CqvArray();
        mTables[c] = CqvArrayF();
    }
    for (std::vector<quint16>& samples : mSampleTables) samples.clear();
}

void CqvFilterGradation::copyToRunCopy()
{
    // The whole copy is made under one lock, so a run sees the settings of a single moment.
    QWriteLocker lock(&mLock);
    mRun = mEdited;
    if (mColorMode == 1) {
        // Grey pictures: one curve for all channels, no colour corrections.
        mRun.levelOn[2] = false;
        mRun.levelOn[3] = false;
        for (int c = 1; c < 4; ++c) {
            SqvGradationChannel& ch = mRun.channels[c];
            // The colour corrections and the point pairs are not copied across, since their levels
            // have just been switched off for this run.
            const SqvGradationChannel& first = mEdited.channels[0];
            ch.basePtsX = first.basePtsX;
            ch.basePtsY = first.basePtsY;
            ch.brightness = first.brightness;
            ch.contrast = first.contrast;
            ch.midtone = first.midtone;
            ch.highlight = first.highlight;
            ch.shadow = first.shadow;
            ch.limitBlack = first.limitBlack;
            ch.limitWhite = first.limitWhite;
            ch.targetBlack = first.targetBlack;
            ch.targetWhite = first.targetWhite;
            ch.rangeBlack = first.rangeBlack;
            ch.rangeWhite = first.rangeWhite;
        }
    }
}

CqvFilterBase* CqvFilterGradation::clone() const
{
    auto* copy = new CqvFilterGradation(getControlId(), getCancelFlagPointer());
    // Set before the parameters are moved: getParameter chooses by the flag of this filter,
    // setParameterHelper by that of the copy. During a run the copy thus receives the run values,
    // not later edits.
    copy->mRunCopyInUse = mRunCopyInUse;
    copy->mColorMode = mColorMode;
    copy->mScanBitDepth = mScanBitDepth;
    CqvParameterSet parameters;
    getParameter(parameters);
    copy->setParameter(parameters);
    // Tables exist once executePre has set a length. Taking them along spares the copy from
    // building them again.
    if (mLutLength != 0) {
        for (int c = 0; c < 4; ++c) copy->mTables[c] = mTables[c];
        // Three are enough, as executeMain passes no table for a fourth channel.
        for (int c = 0; c < 3; ++c) copy->mSampleTables[c] = mSampleTables[c];
    }
    return copy;
}

// ---------------------------------------------------------------------------------------------
// Levels

int CqvFilterGradation::channelsInUse() const
{
    // Any mode other than 1 and 3 means four channels, including the 0 that stands until a mode is
    // known.
    return mColorMode == 1 ? 1 : mColorMode == 3 ? 3 : 4;
}

// Tells whether a level that is switched on has a value away from neutral in a channel in use. The
// settings are passed in, so the same test serves the edited values and the run copy. It takes no
// lock, so the caller must hold it. The last two arguments matter for level 4 only.
bool CqvFilterGradation::levelChanges(
    const SqvGradationSettings& s, int level, bool midtone, bool contrast) const
{
    if (level < 0 || level > 4 || !s.levelOn[level]) return false;
    const int n = channelsInUse();
    for (int c = 0; c < n; ++c) {
        const SqvGradationChannel& ch = s.channels[c];
        switch (level) {
        case 0: {
            if (ch.brightness != 0.0f || ch.contrast != 0.0f || ch.midtone != 0.0f || ch.highlight != 0.0f
                || ch.shadow != 0.0f)
                return true;
            const size_t points = qMin(ch.basePtsX.size(), ch.basePtsY.size());
            // A point off the diagonal bends the curve: x 0.25 with y 0.3 counts, x 0.25 with y
            // 0.25 does not. Points that are switched off are passed over.
            for (size_t j = 0; j < points; ++j)
                if (isPointActive(s.basePtsActive, j) && ch.basePtsX[j] != ch.basePtsY[j]) return true;
            break;
        }
        case 1:
            // Black values are neutral at 0 and white values at 1. The midtone is the same one
            // that levels 0 and 4 look at.
            if (ch.limitBlack != 0.0f || ch.targetBlack != 0.0f || ch.rangeBlack != 0.0f || ch.midtone != 0.0f
                || ch.limitWhite != 1.0f || ch.targetWhite != 1.0f || ch.rangeWhite != 1.0f)
                return true;
            break;
        case 2:
            // The products are tested, not the values, so a gear of 0 makes the level neutral
            // whatever its corrections are.
            if (s.globalGear * ch.globalShad != 0.0f || s.globalGear * ch.globalMid != 0.0f
                || s.globalGear * ch.globalHigh != 0.0f)
                return true;
            break;
        case 3:
            for (int i = 0; i < 4; ++i)
                if (isPairSet(ch, i)) return true;
            break;
        case 4:
            if ((midtone && ch.midtone != 0.0f) || (contrast && ch.contrast != 0.0f)) return true;
            break;
        }
    }
    return false;
}

// Locks and asks about the edited settings, which may already be ahead of those a run is using.
bool CqvFilterGradation::editedLevelChanges(int level, bool midtone, bool contrast) const
{
    QReadLocker lock(&mLock);
    return levelChanges(mEdited, level, midtone, contrast);
}

bool CqvFilterGradation::isGradationLevelChanging() const
{
    return editedLevelChanges(0, true, true);
}

bool CqvFilterGradation::isHistogramLevelChanging() const
{
    return editedLevelChanges(1, true, true);
}

bool CqvFilterGradation::isGlobalLevelChanging() const
{
    return editedLevelChanges(2, true, true);
}

bool CqvFilterGradation::isMidPipLevelChanging() const
{
    return editedLevelChanges(3, true, true);
}

bool CqvFilterGradation::isPictureLevelChanging(bool midtone, bool contrast) const
{
    return editedLevelChanges(4, midtone, contrast);
}

bool CqvFilterGradation::areMidPipsUnset() const
{
    QReadLocker lock(&mLock);
    if (!mEdited.levelOn[3]) return true;
    const int n = channelsInUse();
    for (int c = 0; c < n; ++c)
        for (int i = 0; i < 4; ++i)
            if (mEdited.channels[c].pipSource[i] != 0.0f || mEdited.channels[c].pipTarget[i] != 0.0f)
                return false;
    return true;
}

// Lets executeMain copy the input instead of mapping it when no level of the run has an effect.
bool CqvFilterGradation::runCopyChangesImage() const
{
    QReadLocker lock(&mLock);
    for (int level = 0; level < 5; ++level)
        if (levelChanges(mRun, level, true, true)) return true;
    return false;
}

// Tells executePost whether values were edited while the run was using its copy. Only levels that
// are on in the edited settings are compared, and only for the channels in use, so other edits do
// not cause a new run.
bool CqvFilterGradation::differsFromRunCopy() const
{
    QReadLocker lock(&mLock);
    const SqvGradationSettings& e = mEdited;
    const SqvGradationSettings& r = mRun;
    const int n = channelsInUse();
    if (e.levelOn[0] && e.isLogMidtone != r.isLogMidtone) return true;
    if (e.levelOn[2] && !same(e.globalGear, r.globalGear)) return true;
    for (int c = 0; c < n; ++c) {
        const SqvGradationChannel& a = e.channels[c];
        const SqvGradationChannel& b = r.channels[c];
        if (e.levelOn[0]) {
            if (!same(a.brightness, b.brightness) || !same(a.contrast, b.contrast)
                || !same(a.midtone, b.midtone) || !same(a.highlight, b.highlight)
                || !same(a.shadow, b.shadow))
                return true;
            for (size_t j = 0; j < 9; ++j) {
                // The flags of the run decide which points count, so moving a point that was
                // switched off in the run makes no difference.
                if (j >= r.basePtsActive.size() || !r.basePtsActive[j]) continue;
                const auto at
                    = [j](const std::vector<float>& list) { return j < list.size() ? list[j] : -1.0f; };
                // A missing point reads as -1, which lies outside the valid range of 0 to 1, so
                // lists of different length compare as different.
                if (!same(at(a.basePtsX), at(b.basePtsX)) || !same(at(a.basePtsY), at(b.basePtsY)))
                    return true;
            }
        }
        if (e.levelOn[1]
            && (!same(a.limitBlack, b.limitBlack) || !same(a.limitWhite, b.limitWhite)
                || !same(a.targetBlack, b.targetBlack) || !same(a.targetWhite, b.targetWhite)
                || !same(a.rangeBlack, b.rangeBlack) || !same(a.rangeWhite, b.rangeWhite)))
            return true;
        if (e.levelOn[2]
            && (!same(a.globalShad, b.globalShad) || !same(a.globalMid, b.globalMid)
                || !same(a.globalHigh, b.globalHigh)))
            return true;
        if (e.levelOn[3])
            for (int i = 0; i < 4; ++i)
                if (!same(a.pipSource[i], b.pipSource[i]) || !same(a.pipTarget[i], b.pipTarget[i]))
                    return true;
        if (e.levelOn[4] && (!same(a.midtone, b.midtone) || !same(a.contrast, b.contrast))) return true;
    }
    return false;
}

bool CqvFilterGradation::isLevelActive(int level) const
{
    QReadLocker lock(&mLock);
    switch (level) {
    case 0:
        // Picture automatics that are still waiting for a run count as levels 0 and 1 being on.
        return mEdited.levelOn[0] || mImageAutomaticsUsed;
    case 1:
        return mEdited.levelOn[1] || mImageAutomaticsUsed;
    case 2:
        return mEdited.levelOn[2];
    case 3: {
        const bool on = mEdited.levelOn[3];
        // Released here because areMidPipsUnset takes the lock itself.
        lock.unlock();
        return on && !areMidPipsUnset();
    }
    case 4:
    // Level 5 is the picture level asked about its midtone alone, as in isActiveForLevel, so it
    // shares the switch of level 4.
    case 5:
        return mEdited.levelOn[4];
    default:
        return false;
    }
}

bool CqvFilterGradation::isActiveForLevel(int level) const
{
    // Level -1 asks about all levels. Level 5 needs no part in that, because the test for level 4
    // already includes the midtone.
    const bool any = level == -1;
    if ((any || level == 0) && (isGradationLevelChanging() || mImageAutomaticsUsed)) return true;
    if ((any || level == 1) && (isHistogramLevelChanging() || mImageAutomaticsUsed)) return true;
    if ((any || level == 2) && isGlobalLevelChanging()) return true;
    if ((any || level == 3) && isMidPipLevelChanging()) return true;
    if ((any || level == 4) && isPictureLevelChanging(true, true)) return true;
    if (level == 5) return isPictureLevelChanging(true, false);
    return false;
}

// Takes no lock; setFilterActive calls it with the write lock held.
bool CqvFilterGradation::anyLevelOn() const
{
    for (bool on : mEdited.levelOn)
        if (on) return true;
    return false;
}

// The result tells whether the filter as a whole went on or off, while changesImage tells whether
// this level's switch moved. Switching level 1 on while level 0 is on sets changesImage but
// returns false.
bool CqvFilterGradation::setFilterActive(bool active, int level, bool& changesImage)
{
    changesImage = false;
    bool before = false;
    bool after = false;
    {
        QWriteLocker lock(&mLock);
        before = anyLevelOn();
        if (level >= 0 && level <= 4 && mEdited.levelOn[level] != active) {
            mEdited.levelOn[level] = active;
            setChanged(true);
            changesImage = true;
        }
        after = anyLevelOn();
    }
    // The picture settings' controls follow their switch; the panel reads the filter from its
    // slots, so the lock is released first.
    if (level == 4 && changesImage)
        if (CqvFilterInterfaceGradation* panel = mPanel) emit panel->signalPicSetActive(active);
    return before != after;
}

// ---------------------------------------------------------------------------------------------
// Runs

bool CqvFilterGradation::setupForRun(const std::vector<CqvBitmapBase*>&)
{
    // The copy is made before the flag is set, so nobody is sent to a run copy that is still out
    // of date.
    copyToRunCopy();
    mRunCopyInUse = true;
    return true;
}

void CqvFilterGradation::afterRun()
{
    mRunCopyInUse = false;
}

bool CqvFilterGradation::executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>&)
{
    if (inputs.empty() || !inputs[0]) return false;
    const CqvBitmapBase& input = *inputs[0];
    const int sampleBits = lookupTableSampleBits(input.getPixelTypeId());
    if (sampleBits == 0) {
        qvDebug("CqvFilterGradation::executePre : Error: Pixel type %d has no lookup tables.",
            input.getPixelTypeId());
        return false;
    }
    // The product is formed in 64 bits, as 50000 x 50000 pixels exceed a 32-bit int. A single
    // pixel offers nothing to adjust, so the automatics stay pending.
    const bool automatics = mImageAutomaticsUsed && qint64(input.getWidth()) * input.getHeight() > 1;
    // A 16-bit bitmap may declare fewer bits; the table then covers those.
    const int bits = input.getBitsPerChannel() >= 1 && input.getBitsPerChannel() <= sampleBits
        ? input.getBitsPerChannel()
        : sampleBits;
    // 12 declared bits give 4096 entries, 8 bits give 256.
    const quint64 length = quint64(1) << bits;
    // Remembered before the steps below, which set the flag themselves.
    const bool dirtyAtEntry = isChanged();
    bool lengthChanged = false;
    if (length != mLutLength) {
        mLutLength = length;
        setChanged(true);
        lengthChanged = true;
    }
    if (automatics) {
        runImageAutomatics(input);
    } else if (!isChanged() && !mAlwaysUpdateInterface) {
        // Nothing has changed since the tables were built, so they are used again. executeMain
        // makes up for sample tables of the wrong size.
        return true;
    }
    if (mAlwaysUpdateInterface) {
        mColorMode = int(input.getColorMode());
        updateInputHistograms(input);
        // The panel lives on the GUI thread: it shows the new counts there, in place of a
        // full-size histogram, whose button it offers again.
        if (CqvFilterInterfaceGradation* panel = mPanel)
            QMetaObject::invokeMethod(
                panel,
                [panel] {
                    panel->resetOriginalHistogramButton();
                    panel->pushHistograms(false, false);
                },
                Qt::QueuedConnection);
    }
    if (dirtyAtEntry || lengthChanged || automatics) {
        buildTables(input);
        // Emptied so that the size test below fails and the sample tables follow the new float
        // tables.
        for (std::vector<quint16>& samples : mSampleTables) samples.clear();
    }
    // Also true when the sample width changes, as from 256 entries to 65536.
    if (mSampleTables[0].size() != (size_t(1) << sampleBits)) buildSampleTables(sampleBits);
    return true;
}

void CqvFilterGradation::runImageAutomatics(const CqvBitmapBase& input)
{
    // The whole input; a negative size is taken from the origin side.
    const double w = input.getWidth();
    const double h = input.getHeight();
    const CqvPolygonD polygon = CqvPolygonD::fromRect(
        CqvRectT<double>(std::min(0.0, w), std::min(0.0, h), std::max(0.0, w), std::max(0.0, h)));
    // The edited values, not the run copy, are what the undo step goes back to.
    const auto editedParameters = [this] {
        CqvParameterSet set;
        set.setValue("notAllowProcessing", true);
        getParameter(set);
        // The key was only a request to getParameter and must not remain among the settings of the
        // undo step.
        set.remove("notAllowProcessing");
        return set;
    };
    const CqvParameterSet before = editedParameters();
    // Before a colour mode has been stored, the mode of the input stands in.
    const int mode = mColorMode != 0 ? mColorMode : int(input.getColorMode());
    const SqvAutoAdjustOutcome outcome = autoAdjust(mode, &input, polygon, mPerformedAutoPip);
    // The run copy dates from before the adjustment, so it is taken again for buildTables to use
    // the new values.
    copyToRunCopy();
    // The request is good for one run; the next one keeps the values found here.
    mImageAutomaticsUsed = false;
    // The panel lives on the GUI thread: it shows the values and records the step there.
    if (CqvFilterInterfaceGradation* panel = mPanel) {
        // The sets and the outcome are captured by value, because the call runs later on the GUI
        // thread, after this method has returned.
        const CqvParameterSet after = editedParameters();
        QMetaObject::invokeMethod(
            panel, [panel, before, after, outcome] { panel->showAutomaticsOfARun(before, after, outcome); },
            Qt::QueuedConnection);
    }
}

void CqvFilterGradation::buildSampleTables(int sampleBits)
{
    // A bitmap that declares fewer bits than its samples hold reads the last entry above them.
    const quint64 entries = quint64(1) << sampleBits;
    const double maximum = double(entries - 1);
    // Three tables for the three channels that are mapped. Adding 0.5 before the truncation
    // rounds: 127.6 becomes 128.1 and is stored as 128.
    for (int c = 0; c < 3; ++c) {
        std::vector<quint16>& samples = mSampleTables[c];
        samples.resize(size_t(entries));
        const CqvArrayF& table = mTables[c];
        for (quint64 v = 0; v < entries; ++v)
            samples[size_t(v)] = NqvSample::truncateSaturated<quint16>(double(table[v]) + 0.5, 0.0, maximum);
    }
}

void CqvFilterGradation::buildTables(const CqvBitmapBase& input)
{
    SqvGradationSettings run;
    {
        QReadLocker lock(&mLock);
        // Works on a private copy, so the lock is not held while the curves are computed.
        run = mRun;
    }
    SqvGradationSwitches on;
    on.gradation = run.levelOn[0];
    on.histogram = run.levelOn[1];
    on.global = run.levelOn[2];
    on.midPip = run.levelOn[3];
    on.picture = run.levelOn[4];
    // The largest entry value: 255 for a table of 256.
    const float scale = mLutLength == 0 ? 0.0f : float(mLutLength - 1);
    for (int c = 0; c < 4; ++c) {
        CqvArrayF& table = mTables[c];
        table = CqvArrayF(mLutLength);
        // Starts as the identity, so a channel that gets no curve passes its samples through
        // unchanged.
        for (quint64 k = 0; k < mLutLength; ++k) table[k] = float(k);
        // Lab: only the lightness gets its curve.
        if (input.getColorMode() == 5 && c > 0) continue;
        const SqvGradationChannel& ch = run.channels[c];
        getGradationLUT(
            table, mLutLength, scale, on, run.basePtsActive, ch.basePtsX, ch.basePtsY, gradationValuesOf(run, c));
    }
}

void CqvFilterGradation::updateInputHistograms(const CqvBitmapBase& input)
{
    const CqvBitmapBase* counted = &input;
    // Declared outside the branch because `counted` may point into it until the histogram has been
    // calculated.
    std::unique_ptr<CqvBitmapBase> block;
    // An input that is part of a larger bitmap is counted through its root, so the panel does not
    // show the counts of a mere section.
    const CqvBitmapBase* root = input.getRootBitmap();
    if (root && root != &input) {
        counted = root;
        // Limits the count to the rows down to this bottom edge by means of a linked block.
        // Without such a block the whole root is counted.
        if (root->getLegalRectBottom() > 0) {
            const CqvRectT<int> rect(0, 0, root->getWidth(), root->getLegalRectBottom());
            block.reset(NqvBitmapDispatch::withTypedBitmap(const_cast<CqvBitmapBase*>(root),
                static_cast<CqvBitmapBase*>(nullptr),
                [&](auto* typed) -> CqvBitmapBase* { return typed->getLinkedBlock(rect); }));
            if (block) counted = block.get();
        }
    }
    CqvRenderHistogram histogram;
    // The counting is done before the lock is taken, so the panel waits only while the results are
    // handed over.
    if (!histogram.calculateHistogram({counted}, nullptr, -1)) return;
    // The panel may be reading them on the GUI thread.
    QWriteLocker lock(&mLock);
    histogram.getHistograms(
        &mInputHistograms[0], &mInputHistograms[1], &mInputHistograms[2], &mInputHistograms[3]);
}

bool CqvFilterGradation::computeHistograms(
    int colorMode, const CqvBitmapBase* bitmap, const CqvPolygonD* polygon, bool output)
{
    if (!bitmap) return false;
    int channels = channelsOfKind(colorMode);
    const EqvColorMode bitmapMode = bitmap->getColorMode();
    // The requested mode may have more channels than the bitmap; a grey bitmap supplies one at
    // most.
    if (bitmapMode == EqvColorMode_Gray) channels = std::min(channels, 1);
    else if (bitmapMode == EqvColorMode_RGB) channels = std::min(channels, 3);
    CqvRenderHistogram histogram;
    if (!histogram.calculateHistogram({bitmap}, polygon, -1)) return false;
    // The frame's control thread hands these in while the panel may read them.
    QWriteLocker lock(&mLock);
    CqvArray* const target = output ? mOutputHistograms : mInputHistograms;
    // Channels beyond the count keep a null pointer, so no histogram of this filter is offered as
    // their target.
    CqvArray* kept[4] = {nullptr, nullptr, nullptr, nullptr};
    for (int c = 0; c < channels && c < 4; ++c) kept[c] = &target[c];
    histogram.getHistograms(kept[0], kept[1], kept[2], kept[3]);
    // Stored only after a successful count: channelsInUse depends on it, so a failure must leave
    // the earlier mode in place.
    mColorMode = colorMode;
    return true;
}

bool CqvFilterGradation::setHistogramSource(
    int colorMode, const CqvBitmapBase* block, const CqvPolygonD& outline, bool output)
{
    if (!computeHistograms(colorMode, block, &outline, output)) return false;
    // Set only on success; a failed count leaves the earlier state of the flag.
    mHasHistogramSource = true;
    return true;
}

bool CqvFilterGradation::executeMain(
    const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    try {
        if (inputs.empty() || !inputs[0])
            throw CqvExceptionT<3>(QStringLiteral("CqvFilterGradation::executeMain : Missing input bitmap."));
        CqvBitmapBase* input = inputs[0];
        if (outputs.empty())
            outputs.push_back(input->clone());
        else if (!outputs[0])
            outputs[0] = input->clone();
        CqvBitmapBase* output = outputs[0];
        if (!output) return false;
        // With nothing to change the pixels are copied as they are, and in place there is nothing
        // to copy.
        if (!runCopyChangesImage()) {
            if (output != input) *output = *input;
            return true;
        }
        const int sampleBits = lookupTableSampleBits(input->getPixelTypeId());
        if (sampleBits == 0) return false;
        // Covers an early return of executePre as well as an input whose sample width differs from
        // that of the tables.
        if (mSampleTables[0].size() != (size_t(1) << sampleBits)) buildSampleTables(sampleBits);
        // No table for the fourth channel: infrared and alpha pass unchanged.
        CqvRenderLookupTable renderer;
        renderer.initSamples(
            mSampleTables[0].data(), mSampleTables[1].data(), mSampleTables[2].data(), nullptr);
        return renderer.renderBitmap({input}, output);
    } catch (CqvExceptionBase& e) {
        // The project's own exceptions pass on with this method added to their trace; others are
        // turned into kind 0.
        e.addToCallTrace(QStringLiteral("CqvFilterGradation::executeMain"));
        throw;
    } catch (...) {
        throw CqvExceptionT<0>(
            QStringLiteral("CqvFilterGradation::executeMain : A systemexception occured."));
    }
}

bool CqvFilterGradation::executePost(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&)
{
    // Clears the flag when the run used the current values, and sets it when they were edited
    // meanwhile.
    setChanged(differsFromRunCopy());
    return true;
}

bool CqvFilterGradation::executePostFull(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&)
{
    // A cancelled run leaves an unfinished picture, so the filter must count as changed. Otherwise
    // the flag keeps its state.
    if (isCancelled()) setChanged(true);
    return true;
}
