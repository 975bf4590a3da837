#pragma once

#include "Filters/qvFilterLUT.h"
#include "Filters/qvTonaquistCurves.h"
#include "Image/qvPolygonT.h"

#include <QtCore/QString>

#include <memory>

class CqvTonaquistProfile;

// The kinds of per-channel values, in key order.
enum EqvTonaquistKind
{
    EqvTonaquistKind_NeutralizeFactor = 0,
    EqvTonaquistKind_OrangeMaskBlack,
    EqvTonaquistKind_OrangeMaskWhite,
    EqvTonaquistKind_OrangeMaskShad,
    EqvTonaquistKind_OrangeMaskHigh,
    EqvTonaquistKind_TargetBlack,
    EqvTonaquistKind_TargetWhite,
    EqvTonaquistKind_Count
};

// The values that a run copies; the Shad and High values of a run copy stay unused.
struct SqvTonaquistValues : SqvTonaquistFilm
{
    float channel[EqvTonaquistKind_Count][3] = {};
};

// Receives the results of a film-base analysis (the panel shows them).
class CqvTonaquistAnalysisReceiver
{
public:
    virtual ~CqvTonaquistAnalysisReceiver() = default;
    virtual void showOrangeMask() = 0;
    virtual void showShadHighColours() = 0;
};

// The negative-film conversion: one table per channel from the orange-mask ends, the targets,
// the neutralisation factors and the film profile's characteristic curves, applied by the
// lookup-table base. The panel edits the current values; a run computes its tables from the
// run copy that setupForRun takes, and may first measure the film base of the whole input.
class CqvFilterTonaquist : public CqvFilterLUT
{
    Q_OBJECT

public:
    CqvFilterTonaquist(const QString& controlId, std::atomic<bool>* cancelFlag);
    ~CqvFilterTonaquist() override;

    // "Red", "Green", "Blue" after the kind's name; "???" for a kind or channel out of range.
    static QString keyName(int kind, int channel);

    bool setParameterHelper(const CqvParameterSet& parameters, bool fromPanel) override;
    void checkParameters() override;
    void resetToDefaults() override;
    CqvFilterBase* clone() const override;
    // Analyses the whole input first when asked to ("IsAutoMode" and "ForceExpansionDetection").
    bool executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    void setParameter(const CqvParameterSet& parameters) override { setParameterCommon(parameters); }
    void getParameter(CqvParameterSet& parameters) const override;
    bool isActive() const override { return true; }
    bool hasDefaults(int) const override { return false; }
    quint32 getTypeId() const override;
    // The panel comes with its own class; until then the filter has none.
    CqvFilterInterfaceBase* getInterface() override { return nullptr; }
    bool worksInPlace(bool) const override { return true; }
    bool supportsStripProcessing() const override { return true; }
    bool supportsBlackList() const override { return false; }
    QString getDisplayName() const override;

    void computeChannelTable(
        std::vector<float>& table, size_t inputLevels, size_t outputLevels, int channel) override;
    void takeParameterSnapshot(const std::vector<CqvBitmapBase*>& inputs) override;
    bool isLookupTableActive() const override { return true; }
    bool hasParameterSnapshotChanged() const override;
    void copyParametersFrom(const CqvFilterTonaquist& other) { copyFrom(other); }

    // Takes the run copy now (the analysis refreshes it).
    void takeParameterSnapshot();

    // Profile editing by the panel: a working copy of the current profile under the type plus
    // " editing...", saved under a new film name or abandoned.
    bool beginProfileEdit();
    bool endProfileEdit(const QString& profileName);
    // The filter's own copy of the current profile for the panel's undo; null when none.
    void takeProfileCopy();
    const CqvTonaquistProfile* getProfileCopy() const { return mProfileCopy.get(); }

    // The current values, which the panel and the analysis write.
    SqvTonaquistValues& current() { return mCurrent; }
    const SqvTonaquistValues& current() const { return mCurrent; }
    const SqvTonaquistValues& runCopy() const { return mRun; }
    bool isAutoMode() const { return mIsAutoMode; }
    void setAutoMode(bool on) { mIsAutoMode = on; }
    bool isNeutralizeMode() const { return mIsNeutralizeMode; }
    void setNeutralizeMode(bool on) { mIsNeutralizeMode = on; }
    bool isForceExpansionDetection() const { return mForceExpansionDetection; }
    void setForceExpansionDetection(bool on) { mForceExpansionDetection = on; }
    float getToleranceValue() const { return mToleranceValue; }
    // The values of one channel for a table: the run copy's, or the current ones.
    SqvTonaquistChannelValues channelValues(const SqvTonaquistValues& values, int channel) const;

private:
    void setDefaults();

    bool mIsAutoMode = true;
    bool mIsNeutralizeMode = true;
    bool mForceExpansionDetection = false;
    float mToleranceValue = 0.00016f;
    SqvTonaquistValues mCurrent;
    SqvTonaquistValues mRun;
    QString mSavedFilmType;
    std::unique_ptr<CqvTonaquistProfile> mProfileCopy;
};

// Measures the film base of `bitmap` inside `area` and writes the orange-mask ends, the darkest
// and brightest colours and the neutralisation factors into the filter's current values; the
// receiver (may be null) is told when they changed. `channelHint` 1 analyses one channel, any
// other value three (a grey bitmap always one). When `output` is given, the unneutralised
// positive is copied into it. True when an orange-mask end or a factor changed.
bool analyseFilmBase(CqvFilterTonaquist* filter, CqvTonaquistAnalysisReceiver* receiver, int channelHint,
    const CqvBitmapBase* bitmap, const CqvPolygonD& area, CqvBitmapBase* output);
// The pixels inside `area` (empty: every pixel) whose three normalised values all lie in their
// channel's range lower .. upper, scored by the mean of their positions in the ranges: the
// colours of the lowest and the highest score (first found wins a tie). Outputs untouched for
// pixel types other than 8-bit one and four channels, 16-bit one, three and four, float one and
// four; 0 when no pixel fits.
void findDarkestAndBrightest(float darkest[3], float brightest[3], const float lower[3], const float upper[3],
    const CqvBitmapBase* bitmap, const CqvPolygonD& area);
// Converts a negative bitmap into a positive in place with the conversion values of its own
// header's parameter set, measuring the film base first unless the set turns "IsAutoMode" off.
void applyTonaquistToBitmap(CqvBitmapBase* bitmap);
// The tone step of a process's thumbnail: the negative conversion of the thumbnail's header
// when `source` is a negative scan (maker-note image kind 3), else the gamma from the
// thumbnail's own to the display gamma of the options.
void toneThumbnailForDisplay(const CqvBitmapBase& source, CqvBitmapBase* thumbnail);
