/*
 * Scales an image's colour saturation by a factor, optionally in adaptive mode, and passes the
 * image through when switched off or when the factor is 1. Setters write to mPanel; setupForRun
 * copies it to mRun, from which executeMain works, so later edits do not reach a run in progress.
 * executePostFull compares the two to decide whether the filter still counts as changed. Parameter
 * sets marked with a level above 0 are ignored.
 */
#include "Filters/qvFilterSaturation.h"

#include "Base/qvException.h"
#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvFilterInterfaceSaturation.h"
#include "Filters/qvRenderSaturation.h"
#include "Image/qvBitmapBase.h"

#include <QtCore/QReadLocker>
#include <QtCore/QWriteLocker>

namespace {
const char keyActive[] = "IsPicSetActive";
const char keySaturation[] = "Saturation";
const char keyAdaptive[] = "Saturation_Adaptive";
const char keyLevel[] = "settingLevelAware";
} // namespace

CqvFilterSaturation::CqvFilterSaturation(const QString& controlId, std::atomic<bool>* cancelFlag)
    : CqvFilterBase(controlId, cancelFlag)
{
    resetToDefaults();
}

CqvFilterSaturation::~CqvFilterSaturation()
{
    if (mInterface) mInterface->detachFilter();
    delete mInterface;
}

CqvFilterInterfaceBase* CqvFilterSaturation::getInterface()
{
    if (!mInterface) mInterface = new CqvFilterInterfaceSaturation(this);
    return mInterface;
}

// The order matters: the helper must have released the lock before checkParameters takes it, and
// the panel is refreshed last so that it shows repaired values. A set that changes nothing ends
// here without marking the filter.
void CqvFilterSaturation::setParameter(const CqvParameterSet& parameters)
{
    if (!setParameterHelper(parameters, false)) return;
    checkParameters();
    setChanged(true);
    if (mInterface) mInterface->updateFromFilter();
}

quint32 CqvFilterSaturation::getTypeId() const
{
    return EqvFilterTypeId_Saturation;
}

QString CqvFilterSaturation::getDisplayName() const
{
    return tr("Saturation", "For displaying the filter name in status widget while processing 1:1");
}

void CqvFilterSaturation::resetToDefaults()
{
    QWriteLocker lock(&mLock);
    mRunning = false;
    mPanel = SqvValues();
    mRun = SqvValues();
    if (!isDefaultsApplied()) setDefaultsApplied();
    setChanged(true);
}

bool CqvFilterSaturation::setParameterHelper(const CqvParameterSet& set, bool fromPanel)
{
    QWriteLocker lock(&mLock);
    bool changed = false;
    // One key: the default is the run copy when the run copy is written during a run.
    const auto read = [&](const char* key, auto member, bool intoRun) {
        // Say a run uses 1.5 while the panel already holds 2.0. An incoming 1.5 with intoRun
        // equals the run copy, so nothing is written; an incoming 1.8 goes into both copies.
        auto reference = intoRun && mRunning ? mRun.*member : mPanel.*member;
        auto value = reference;
        set.getValue(key, value);
        if (value == reference) return;
        mPanel.*member = value;
        if (intoRun) mRun.*member = value;
        changed = true;
    };
    const bool levelGiven = set.contains(keyLevel);
    int level = 0;
    if (levelGiven) set.getValue(keyLevel, level);
    if (levelGiven && level > 0) return false;
    if (fromPanel && !levelGiven) {
        read(keyActive, &SqvValues::active, false);
        read(keySaturation, &SqvValues::saturation, false);
        read(keyAdaptive, &SqvValues::adaptive, false);
    } else if (!fromPanel && !levelGiven) {
        read(keyActive, &SqvValues::active, true);
        read(keySaturation, &SqvValues::saturation, true);
        read(keyAdaptive, &SqvValues::adaptive, true);
    } else {
        // A set that names level 0 or below carries no active flag for this filter, so only the
        // factor and the mode are read, into both copies.
        read(keySaturation, &SqvValues::saturation, true);
        read(keyAdaptive, &SqvValues::adaptive, true);
    }
    return changed;
}

// An invalid factor becomes the neutral 1, not the nearest limit: 4.5 turns into 1.0, with which
// executeMain leaves the image as it is.
void CqvFilterSaturation::checkParameters()
{
    QWriteLocker lock(&mLock);
    // NaN fails the test as any value outside the range does.
    if (!(mPanel.saturation >= 0.0f && mPanel.saturation <= 4.0f)) {
        mPanel.saturation = 1.0f;
        qvDebug("Warning: CqvFilterSaturation has reset saturation value to default.");
    }
}

// The set is input as well as output: a level key already in it selects the short form, which
// takes the panel values even during a run and leaves out the active flag.
void CqvFilterSaturation::getParameter(CqvParameterSet& set) const
{
    QReadLocker lock(&mLock);
    if (set.contains(keyLevel)) {
        int level = 0;
        set.getValue(keyLevel, level);
        if (level > 0) return;
        set.setValue(keySaturation, mPanel.saturation);
        set.setValue(keyAdaptive, mPanel.adaptive);
        return;
    }
    const SqvValues& values = mRunning ? mRun : mPanel;
    set.setValue(keyActive, values.active);
    set.setValue(keySaturation, values.saturation);
    set.setValue(keyAdaptive, values.adaptive);
}

// The values travel through a parameter set without a level key, so setParameter writes them into
// both copies of the clone. The lock is released before getParameter takes it again.
CqvFilterBase* CqvFilterSaturation::clone() const
{
    auto* copy = new CqvFilterSaturation(getControlId(), getCancelFlagPointer());
    {
        QReadLocker lock(&mLock);
        copy->mRunning = mRunning;
    }
    CqvParameterSet parameters;
    getParameter(parameters);
    copy->setParameter(parameters);
    return copy;
}

bool CqvFilterSaturation::setupForRun(const std::vector<CqvBitmapBase*>&)
{
    QWriteLocker lock(&mLock);
    mRun = mPanel;
    mRunning = true;
    return true;
}

void CqvFilterSaturation::afterRun()
{
    QWriteLocker lock(&mLock);
    mRunning = false;
}

bool CqvFilterSaturation::executeMain(
    const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    try {
        if (inputs.empty() || !inputs[0])
            throw CqvExceptionT<3>(QStringLiteral("CqvFilterSaturation::executeMain : Missing input bitmap."));
        CqvBitmapBase* input = inputs[0];
        if (outputs.empty() || !outputs[0]) {
            // The new bitmap is handed to the caller through outputs; it is deleted here only if
            // its pixels cannot be created.
            CqvBitmapBase* copy = input->createEmptyCopy();
            if (copy && !copy->createBitmap(input->getSize(), input->getColorMode(), 0)) {
                delete copy;
                copy = nullptr;
            }
            if (!copy) return false;
            if (outputs.empty())
                outputs.push_back(copy);
            else
                outputs[0] = copy;
        }
        CqvBitmapBase* output = outputs[0];
        if (mRun.active && mRun.saturation != 1.0f) {
            CqvRenderSaturation renderer;
            renderer.setSaturation(mRun.saturation);
            renderer.setAdaptive(mRun.adaptive);
            return renderer.renderBitmap({input}, output);
        }
        if (output != input) *output = *input;
        return true;
    } catch (CqvExceptionBase& e) {
        // The bare throw keeps the exception's own type while the call trace grows; anything
        // foreign is turned into a CqvExceptionT below.
        e.addToCallTrace(QStringLiteral("CqvFilterSaturation::executeMain"));
        throw;
    } catch (...) {
        throw CqvExceptionT<0>(QStringLiteral("CqvFilterSaturation::executeMain : A systemexception occured."));
    }
}

bool CqvFilterSaturation::executePost(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&)
{
    return true;
}

bool CqvFilterSaturation::executePostFull(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&)
{
    QReadLocker lock(&mLock);
    // An edit of the panel during the run asks for another run.
    const bool edited = mPanel.active
        && (mRun.saturation != mPanel.saturation || mRun.adaptive != mPanel.adaptive);
    setChanged(edited || isCancelled());
    return true;
}

bool CqvFilterSaturation::isSaturationActive() const
{
    QReadLocker lock(&mLock);
    return mPanel.active && mPanel.saturation != 1.0f;
}

bool CqvFilterSaturation::isActiveForLevel(int level) const
{
    return (level == -1 || level == 0) && isSaturationActive();
}

// Looks at the switch alone: with a factor of 1.0 this is true for level 0 while
// isActiveForLevel(0) is false.
bool CqvFilterSaturation::isLevelActive(int level) const
{
    QReadLocker lock(&mLock);
    return level == 0 && mPanel.active;
}

// Returns whether the switch moved; changesImage tells whether the filter has an effect
// afterwards. Switching on at a factor of 1.0 gives true and false. The lock is released before
// the signal and isActiveForLevel, since both may lead to code that takes it.
bool CqvFilterSaturation::setFilterActive(bool active, int level, bool& changesImage)
{
    changesImage = false;
    if (level != 0 && level != -1) return false;
    bool flipped = false;
    {
        QWriteLocker lock(&mLock);
        if (mPanel.active != active) {
            mPanel.active = active;
            flipped = true;
        }
    }
    if (flipped) {
        if (mInterface) emit mInterface->signalPicSetActive(active);
        setChanged(true);
    }
    changesImage = isActiveForLevel(0);
    return flipped;
}

float CqvFilterSaturation::getSaturation() const
{
    QReadLocker lock(&mLock);
    return mPanel.saturation;
}

bool CqvFilterSaturation::isAdaptive() const
{
    QReadLocker lock(&mLock);
    return mPanel.adaptive;
}

bool CqvFilterSaturation::isPicSetActive() const
{
    QReadLocker lock(&mLock);
    return mPanel.active;
}

// Stores the factor as given; the range check is in checkParameters, and the filter is not marked
// as changed here.
void CqvFilterSaturation::setSaturation(float saturation)
{
    QWriteLocker lock(&mLock);
    mPanel.saturation = saturation;
}

void CqvFilterSaturation::setAdaptive(bool adaptive)
{
    QWriteLocker lock(&mLock);
    mPanel.adaptive = adaptive;
}
