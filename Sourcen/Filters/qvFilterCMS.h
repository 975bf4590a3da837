#pragma once

#include "Colour/qvProfileBase.h"
#include "Colour/qvRenderCMS.h"
#include "Control/qvFilterBase.h"

#include <QtCore/QReadWriteLock>

class CqvBitmapHead;
class CqvFilterInterfaceCMS;

// Converts bitmaps from one ICC profile to another, optionally through a proofing profile. One
// class serves the chain steps "qvCMSInToWork", "qvCMSWorkToMoni", "qvCMSWorkToProof",
// "qvCMSProofToWork" and "qvCMSWorkToOut"; the caller fills in the profiles and intent.
class CqvFilterCMS : public CqvFilterBase
{
    Q_OBJECT

public:
    CqvFilterCMS(const QString& controlId, std::atomic<bool>* cancelFlag);
    ~CqvFilterCMS() override;

    bool setParameterHelper(const CqvParameterSet& parameters, bool fromPanel) override;
    void checkParameters() override;
    void resetToDefaults() override;
    CqvFilterBase* clone() const override;
    bool setupForRun(const std::vector<CqvBitmapBase*>& inputs) override;
    bool executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executeMain(
        const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executePost(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override
    {
        return true;
    }
    bool executePostFull(
        const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    void afterRun() override;
    void setParameter(const CqvParameterSet& parameters) override { setParameterCommon(parameters); }
    void getParameter(CqvParameterSet& parameters) const override;
    // The conversion runs in parallel inside the colour engine, not on strips of clones.
    bool supportsParallelMain() const override { return false; }
    bool isActive() const override;
    int getMaxFilterRadius() const override { return 0; }
    int getFilterRadius() const override { return getMaxFilterRadius(); }
    quint32 getTypeId() const override;
    bool worksInPlace(bool flag) const override { return keepsPixelFormat(flag); }
    // Whether the output keeps the input's pixel format: both profiles of one colour space.
    bool keepsPixelFormat(bool flag) const;
    bool supportsIncrementalInPlace() const override { return true; }
    bool appliesToThumbnails() const override { return true; }
    bool supportsBlackList() const override { return true; }
    QString getDisplayName() const override;

    // Chooses the source profile of the run from the head and makes the transforms.
    bool prepare(const CqvBitmapHead& head);
    CqvProfileBase getInProfile() const;
    int getNewColorMode() const { return mNewColorMode; }
    int getNewPixelType() const { return mNewPixelType; }
    int getEngine() const { return mEngine; }
    int getRenderingIntent() const { return mIntent; }
    const CqvProfileBase& getUsedInputProfile() const { return mUsedInProfile; }

    // The panel's view: the colour mode and depth of the last prepared input, the embedded and
    // output profiles, and the two values the panel edits.
    CqvFilterInterfaceBase* getInterface() override;
    int getInputColorMode() const { return mInputColorMode; }
    int getBitsPerChannel() const { return mBitsPerChannel; }
    CqvProfileBase getEmbeddedProfile() const;
    CqvProfileBase getOutProfile() const;
    // Under the write lock.
    void setInProfile(const CqvProfileBase& profile);
    bool getUseEmbedded() const { return mUseEmbedded; }
    void setUseEmbedded(bool use) { mUseEmbedded = use; }

private:
    CqvProfileBase defaultInputProfile() const;

    CqvProfileBase mInProfile;
    CqvProfileBase mRunInProfile;
    CqvProfileBase mInProfileAtSetup;
    CqvProfileBase mOutProfile;
    CqvProfileBase mProofProfile;
    CqvProfileBase mEmbeddedProfile;
    CqvProfileBase mUsedInProfile;
    int mInputColorMode = 0;
    int mBitsPerChannel = 8;
    int mNewColorMode = 0;
    int mNewPixelType = 10;
    int mIntent = 0;
    int mProofIntent = 0;
    bool mBlackPoint = false;
    bool mUseEmbedded = false;
    bool mRunUseEmbedded = false;
    bool mUseEmbeddedAtSetup = false;
    bool mRunning = false;
    int mEngine = 1;
    bool mStandardProfilesLoaded = false;
    // One renderer per stage, so every strip of a run starts at the first stage and each
    // transform is made once.
    CqvRenderCMS mRenderer;
    CqvRenderCMS mProofRenderer;
    mutable QReadWriteLock mLock;
    CqvFilterInterfaceCMS* mInterface = nullptr;
};

// Film types of the single-bitmap helpers: 1 positive, 2 Kodachrome, 3 negative.
bool needsConversionToWorkingProfile(const CqvBitmapBase* bitmap, int filmType);
bool needsConversionFromWorkingProfile(const CqvBitmapBase* bitmap);
// In place from the source profile (or the bitmap's embedded one) into the working profile of
// its colour mode, tagged with it.
void convertBitmapToWorkingProfile(CqvBitmapBase* bitmap, const CqvProfileBase& source);
// In place from the working profile of its colour mode to the monitor; tag and mode stay.
void convertBitmapFromWorkingProfile(CqvBitmapBase* bitmap);
void applyInputConversionToBitmap(CqvBitmapBase* bitmap);
// Both decisions on the unconverted bitmap, then the conversions they asked for.
void applyCmsToBitmap(CqvBitmapBase* bitmap, int filmType);
