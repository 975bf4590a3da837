#pragma once

#include "Filters/qvFilterLUT.h"
#include "Filters/qvTonaquistCurves.h"
#include "Image/qvPixelT.h"
#include "Image/qvPolygonT.h"

#include <QtCore/QString>

#include <atomic>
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
    // The tables, then the film's colours into the positive's space.
    bool executeMain(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    void setParameter(const CqvParameterSet& parameters) override { setParameterCommon(parameters); }
    void getParameter(CqvParameterSet& parameters) const override;
    bool isActive() const override { return true; }
    bool hasDefaults(int) const override { return false; }
    quint32 getTypeId() const override;
    // The panel, made on the first request; the filter owns it.
    CqvFilterInterfaceBase* getInterface() override;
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
    void dropProfileCopy();

    // The current values, which the panel and the analysis write.
    SqvTonaquistValues& current() { return mCurrent; }
    const SqvTonaquistValues& current() const { return mCurrent; }
    const SqvTonaquistValues& runCopy() const { return mRun; }
    bool isAutoMode() const { return mIsAutoMode; }
    bool isNeutralizeMode() const { return mIsNeutralizeMode; }
    // The setters of the panel: false, nothing touched, when the value is there already;
    // otherwise the write takes the filter's lock. Neutralisation on also switches the
    // automatic analysis on, off resets the neutralisation factors to 1.
    bool setAutoMode(bool on);
    bool setNeutralizeMode(bool on);
    void resetNeutralizeFactors();
    // Clamped to 0 .. the options' maximum tolerance.
    bool setToleranceValue(double value);
    // The film setters keep the four keys consistent with the profile list: a new source,
    // vendor or brand moves the next level on to the first entry of its list when the list
    // does not hold the current one (a brand "Other" also moves to a first brand that is not).
    bool setSource(const QString& source);
    bool setFilmVendor(const QString& vendor);
    bool setFilmBrand(const QString& brand);
    bool setFilmType(const QString& type);
    // The exposure 0 .. 1, under the lock.
    bool setCurveValue(float curveValue);
    // Writes edited base points into the current profile's curve sets at the current exposure:
    // a changed clone of the profile replaces it in the list, so a run keeps the object it
    // holds. Nothing without a profile, curve data or curve set.
    void setBasePoints(const CqvPixelFPairList& points);
    // Bends the curves so that the pipette's source colour (three values 0 .. 1) becomes the
    // target colour; `components` must be 3. True when the profile changed; `success` (may be
    // null) tells whether the fit stayed within the curves' spacing. A failed fit changes
    // nothing.
    bool fitToPipette(const double* source, const double* target, int components, bool* success = nullptr);
    // The film type before the edit began; empty outside an edit.
    QString getSavedFilmType() const { return mSavedFilmType; }
    bool isForceExpansionDetection() const { return mForceExpansionDetection; }
    void setForceExpansionDetection(bool on) { mForceExpansionDetection = on; }
    // True once after a run measured the film base, and cleared by asking: the values measured
    // are then the frame's, and the copies of its chain taken before do not have them.
    bool takeFilmMeasuredInRun() { return mFilmMeasuredInRun.exchange(false); }
    float getToleranceValue() const { return mToleranceValue; }
    // The values of one channel for a table: the run copy's, or the current ones.
    SqvTonaquistChannelValues channelValues(const SqvTonaquistValues& values, int channel) const;

private:
    void setDefaults();

    bool mIsAutoMode = true;
    bool mIsNeutralizeMode = true;
    bool mForceExpansionDetection = false;
    // Set on the control's thread, taken where the run's result is fetched.
    std::atomic<bool> mFilmMeasuredInRun {false};
    float mToleranceValue = 0.00016f;
    SqvTonaquistValues mCurrent;
    SqvTonaquistValues mRun;
    QString mSavedFilmType;
    std::unique_ptr<CqvTonaquistProfile> mProfileCopy;
    // Made on the GUI thread; the control's thread reads it to tell the panel of a measurement.
    std::atomic<CqvFilterInterfaceBase*> mInterface {nullptr};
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
