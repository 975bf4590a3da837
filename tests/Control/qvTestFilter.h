/*
 * Gives filter tests a configurable filter, a minimal one and a printer for parameter sets. The
 * run phases of the first filter go through one private method, which logs the phase name and then
 * passes, returns false or throws as the public fields say. A test sets those fields before the
 * run and reads the log afterwards. The minimal filter does no work and also serves as a base for
 * other test filters.
 */
#pragma once

#include "Base/qvParameterSet.h"
#include "Control/qvFilterBase.h"
#include "Control/qvFilterTypeId.h"

#include <QtCore/QStringList>

#include <functional>
#include <new>
#include <stdexcept>

// A filter with one parameter, "TestStrength" (0 to 23, also its border), that records the
// phases it runs and can be told to fail or throw in one of them.
class CqvTestFilter : public CqvFilterBase
{
public:
    static constexpr quint32 typeId = NqvFilterTypeId::fromText("tst0");
    enum Failure
    {
        None,
        ReturnFalse,
        ThrowStd,
        ThrowOther
    };

    CqvTestFilter(const QString& controlId, std::atomic<bool>* cancelFlag)
        : CqvFilterBase(controlId, cancelFlag)
    {
        // Counts as a reset too: resetCount is 1 once the object is built, so a test must expect
        // one more than the resets it causes.
        resetToDefaults();
    }

    int strength = 0;
    int resetCount = 0;
    QStringList phases;
    // Must equal a phase name exactly, such as "executeMain"; failure then picks the way it fails,
    // and with None it still passes. The name "clone" stands apart: clone() throws std::bad_alloc
    // whatever failure says.
    QString failingPhase;
    Failure failure = None;
    // The main phase asks for a thread of its own (the control's first worker thread).
    bool ownThread = false;
    // Runs at the start of the main phase, on the run's thread.
    std::function<void()> onMain;

    bool setParameterHelper(const CqvParameterSet& parameters, bool) override
    {
        // The comparison uses the value as read, not as clamped by checkParameters: at strength
        // 23, an incoming 30 returns true although the clamp makes it 23 again.
        const int before = strength;
        parameters.getValue("TestStrength", strength);
        return strength != before;
    }
    void checkParameters() override { strength = qBound(0, strength, 23); }
    void resetToDefaults() override
    {
        strength = 0;
        ++resetCount;
        setDefaultsApplied();
    }
    CqvFilterBase* clone() const override
    {
        if (failingPhase == QLatin1String("clone")) throw std::bad_alloc();
        return cloneWithParameters<CqvTestFilter>();
    }
    void setParameter(const CqvParameterSet& parameters) override { setParameterCommon(parameters); }
    void getParameter(CqvParameterSet& parameters) const override
    {
        parameters.setValue("TestStrength", strength);
    }

    bool setupForRun(const std::vector<CqvBitmapBase*>&) override { return phase("setupForRun"); }
    bool executePre(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override
    {
        return phase("executePre");
    }
    bool executeMain(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override
    {
        // Called before the phase is logged, so phases does not yet hold "executeMain" while it
        // runs. It also runs when the phase is set to fail.
        if (onMain) onMain();
        return phase("executeMain");
    }
    bool executePost(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override
    {
        return phase("executePost");
    }
    bool executePostFull(const std::vector<CqvBitmapBase*>& in, std::vector<CqvBitmapBase*>& out) override
    {
        // A failure set for this phase ends it before the base's own work starts.
        if (!phase("executePostFull")) return false;
        return CqvFilterBase::executePostFull(in, out);
    }

    bool supportsParallelMain() const override { return false; }
    bool runsInOwnThread() const override { return ownThread; }
    bool isActive() const override { return strength != 0; }
    int getFilterRadius() const override { return strength; }
    quint32 getTypeId() const override { return typeId; }
    bool supportsBlackList() const override { return true; }

private:
    bool phase(const char* name)
    {
        // Logged before the failure check, so a phase that fails or throws is still the last entry
        // in phases.
        phases << name;
        if (failingPhase != QLatin1String(name)) return true;
        switch (failure) {
        case ThrowStd:
            throw std::runtime_error("test failure");
        case ThrowOther:
            // An int is no std::exception, so a handler for that type misses it; this exercises
            // the catch-all path.
            throw 42;
        case ReturnFalse:
            return false;
        case None:
            break;
        }
        return true;
    }
};

// The least a filter must implement; everything else comes from the base.
class CqvBareFilter : public CqvFilterBase
{
public:
    using CqvFilterBase::CqvFilterBase;
    bool active = false;

    void resetToDefaults() override { }
    CqvFilterBase* clone() const override
    {
        // Passes on the ID and the cancel flag only, so the copy has active false again. A derived
        // class must override this, or its clones are plain CqvBareFilter objects.
        return new CqvBareFilter(getControlId(), getCancelFlagPointer());
    }
    bool executePre(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override
    {
        return true;
    }
    bool executeMain(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override
    {
        return true;
    }
    bool executePost(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override
    {
        return true;
    }
    void setParameter(const CqvParameterSet& parameters) override { setParameterCommon(parameters); }
    void getParameter(CqvParameterSet&) const override { }
    bool supportsParallelMain() const override { return false; }
    bool isActive() const override { return active; }
    int getFilterRadius() const override { return getMaxFilterRadius(); }
    quint32 getTypeId() const override { return EqvFilterTypeId_Scale; }
    bool supportsBlackList() const override { return false; }
};

#include <ostream>

// Readable parameter sets in test failures.
inline void PrintTo(const CqvParameterSet& set, std::ostream* os)
{
    *os << "{";
    // Entries follow one another without commas: key a with text b gives { "a": "b" }, and an
    // empty set gives { }.
    for (const auto& entry : set)
        *os << " \"" << entry.first.toStdString() << "\": \"" << entry.second.toStdString() << "\"";
    *os << " }";
}
