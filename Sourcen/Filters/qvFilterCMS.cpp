/*
 * Converts bitmaps from a source colour profile to an output profile, optionally through a proof
 * profile as a second stage. The panel's settings live beside run copies: setupForRun takes the
 * copies, and prepare picks the source profile and builds the transforms. After that executePre
 * checks that a transform exists, executeMain renders the pixels, executePostFull tags the output
 * and writes the run's input profile back, and afterRun ends the run, so the steps depend on this
 * order. A read-write lock covers the input and embedded profiles where the panel and a run meet.
 * The free functions at the end drive a temporary filter over a single bitmap, in place, to bring
 * it into the working space or to the monitor.
 */
#include "Filters/qvFilterCMS.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Colour/qvEngineList.h"
#include "Colour/qvProfileICM2.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvFilterInterfaceCMS.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvBitmapHead.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QReadLocker>
#include <QtCore/QWriteLocker>

#include <memory>

namespace {
CqvEngineList& engines()
{
    return CqvSingleton<CqvEngineList>::instance();
}

// The output pixel type for the target's colour space and the input's depth.
int pixelTypeFor(int colorSpace, int bitsPerChannel)
{
    const bool wide = bitsPerChannel == 16;
    // The space picks the number of samples and the depth picks the type: space 3 at 16 bits gives
    // type 4, at any other depth type 0. Spaces 6 and 7 share their types.
    switch (colorSpace) {
    case 1:
        return wide ? 5 : 1;
    case 3:
        return wide ? 4 : 0;
    case 6:
    case 7:
        return wide ? 3 : 0;
    default:
        // An unknown space gives 10, the value resetToDefaults also uses. It lies above the 9 that
        // checkParameters accepts, which would turn it into 4.
        return 10;
    }
}

// The one-element integer lists of the output format.
void readFirst(const CqvParameterSet& set, const char* key, int& field, bool& changed)
{
    // An absent key leaves the list empty and so the field alone; elements after the first are
    // ignored. `changed` is raised but never lowered, so one flag can collect the result of
    // several calls.
    std::vector<int> list;
    set.getValue(key, list);
    if (!list.empty() && list.front() != field) {
        field = list.front();
        changed = true;
    }
}
} // namespace

CqvFilterCMS::CqvFilterCMS(const QString& controlId, std::atomic<bool>* cancelFlag)
    : CqvFilterBase(controlId, cancelFlag)
{
    // During construction this virtual call runs this class's own version. It also loads the
    // standard engine and profiles, because none have been loaded yet.
    resetToDefaults();
}

CqvFilterCMS::~CqvFilterCMS()
{
    delete mInterface;
}

CqvFilterInterfaceBase* CqvFilterCMS::getInterface()
{
    // The interface is created on first request and deleted by the destructor. Until then
    // mInterface is null, which is why prepare tests it before updating the panel.
    if (!mInterface) mInterface = new CqvFilterInterfaceCMS(this);
    return mInterface;
}

CqvProfileBase CqvFilterCMS::getEmbeddedProfile() const
{
    // The returned copy is made before the lock is released, so the caller never sees a profile
    // that prepare is just replacing.
    QReadLocker lock(&mLock);
    return mEmbeddedProfile;
}

CqvProfileBase CqvFilterCMS::getOutProfile() const
{
    QReadLocker lock(&mLock);
    return mOutProfile;
}

void CqvFilterCMS::setInProfile(const CqvProfileBase& profile)
{
    QWriteLocker lock(&mLock);
    mInProfile = profile;
}

quint32 CqvFilterCMS::getTypeId() const
{
    return EqvFilterTypeId_CMS;
}

QString CqvFilterCMS::getDisplayName() const
{
    return tr("CMS", "For displaying the filter name in status widget while processing 1:1");
}

CqvProfileBase CqvFilterCMS::defaultInputProfile() const
{
    // Serves as the fallback both for the first reset and for an invalid input profile in
    // checkParameters. Neither caller holds the lock while this looks the profile up.
    return CqvFilterOptions::instance().isNegativeMode() ? engines().getStandardProfile("Adobe1998")
                                                         : engines().getStandardInputProfile();
}

CqvProfileBase CqvFilterCMS::getInProfile() const
{
    QReadLocker lock(&mLock);
    return mInProfile;
}

void CqvFilterCMS::resetToDefaults()
{
    // Engine, input profile and output profile are loaded once per object. A later reset keeps the
    // ones in use and clears just the remaining settings, so "defaults" does not mean the standard
    // profiles again.
    if (!mStandardProfilesLoaded) {
        mEngine = engines().getStandardEngine();
        const CqvProfileBase input = defaultInputProfile();
        {
            QWriteLocker lock(&mLock);
            mInProfile = input;
        }
        mOutProfile = engines().getStandardOutputProfile();
        mStandardProfilesLoaded = true;
    }
    mRunning = false;
    mRunInProfile.clear();
    mInProfileAtSetup.clear();
    mEmbeddedProfile.clear();
    mProofProfile.clear();
    mUsedInProfile.clear();
    mIntent = mProofIntent = 0;
    mBlackPoint = mUseEmbedded = mRunUseEmbedded = mUseEmbeddedAtSetup = false;
    if (!isDefaultsApplied()) setDefaultsApplied();
    setChanged(true);
    // These four are placeholders until a bitmap is seen: prepare overwrites them from the
    // bitmap's head and the output profile.
    mInputColorMode = 0;
    mBitsPerChannel = 8;
    mNewColorMode = 0;
    mNewPixelType = 10;
}

// Every setting is read into a local that starts with the current value, so an absent key compares
// equal and changes nothing. The result tells whether at least one setting really differs; storing
// an equal value does not count as a change.
bool CqvFilterCMS::setParameterHelper(const CqvParameterSet& set, bool fromPanel)
{
    bool changed = false;
    readFirst(set, "FilterNewColorMode", mNewColorMode, changed);
    readFirst(set, "FilterNewPixelType", mNewPixelType, changed);

    // A caller other than the panel is compared with the run copies while a run is going on, since
    // these may already differ from the panel's fields. The panel is compared with its own fields.
    const bool runCopies = !fromPanel && mRunning;
    CqvProfileBase referenceIn = runCopies ? mRunInProfile : getInProfile();
    const bool referenceUse = runCopies ? mRunUseEmbedded : mUseEmbedded;

    CqvProfileBase in = referenceIn;
    CqvProfileBase out = mOutProfile;
    CqvProfileBase proof = mProofProfile;
    int intent = mIntent;
    bool blackPoint = mBlackPoint;
    int engine = mEngine;
    int proofIntent = mProofIntent;
    bool use = referenceUse;
    set.getProfile("InProfile", in);
    set.getProfile("OutProfile", out);
    set.getProfile("ProofProfile", proof);
    set.getValue("RenderingIntent", intent);
    set.getValue("BlackPointC", blackPoint);
    set.getValue("CMSEngine", engine);
    set.getValue("ProofIntent", proofIntent);
    set.getValue("UseEmbedded", use);

    // A change from outside the panel goes into the run copy as well as the panel's field, while a
    // panel change leaves the run copy alone, so a running conversion keeps its source. The write
    // lock is held to the end of this block.
    if (!in.isSameProfile(&referenceIn)) {
        if (!fromPanel) mRunInProfile = in;
        QWriteLocker lock(&mLock);
        mInProfile = in;
        changed = true;
    }
    if (!out.isSameProfile(&mOutProfile)) {
        mOutProfile = out;
        changed = true;
    }
    if (!proof.isSameProfile(&mProofProfile)) {
        mProofProfile = proof;
        changed = true;
    }
    const auto take = [&](auto& field, auto value) {
        if (field == value) return;
        field = value;
        changed = true;
    };
    take(mEngine, engine);
    take(mIntent, intent);
    take(mProofIntent, proofIntent);
    take(mBlackPoint, blackPoint);
    // Follows the same split as the input profile: the run copy moves only for callers other than
    // the panel.
    if (use != referenceUse) {
        if (!fromPanel) mRunUseEmbedded = use;
        mUseEmbedded = use;
        changed = true;
    }
    return changed;
}

void CqvFilterCMS::checkParameters()
{
    // Limits are compared unsigned: a negative value counts as too large.
    if (unsigned(mNewPixelType) > 9u) mNewPixelType = 4;
    // getInProfile takes and releases the read lock by itself, and the default is fetched before
    // the write lock is taken, so the two locks never overlap here.
    if (!getInProfile().isValid()) {
        const CqvProfileBase input = defaultInputProfile();
        QWriteLocker lock(&mLock);
        mInProfile = input;
        qvDebug("Warning: CqvFilterCMS has reset input profile to default.");
    }
    if (!mOutProfile.isValid()) {
        mOutProfile = engines().getStandardOutputProfile();
        qvDebug("Warning: CqvFilterCMS has reset output profile to default.");
    }
    // The output profile has to be settled by the check above, since the target colour mode is
    // judged against its space. Space 0 gives nothing to compare with and leaves the mode as it
    // is.
    const int space = mOutProfile.getColorSpace();
    if (space != 0 && !isColorSpaceCompatible(mNewColorMode, space)) {
        mNewColorMode = space;
        qvDebug("Warning: CqvFilterCMS has reset target colour mode to default.");
    }
    if (unsigned(mIntent) > 3u) {
        mIntent = 0;
        qvDebug("Warning: CqvFilterCMS has reset rendering intent to default.");
    }
    if (!engines().hasEngine(mEngine)) {
        mEngine = engines().getStandardEngine();
        qvDebug("Warning: CqvFilterCMS has reset CMS engine to default.");
    }
    // An empty description means that no proof profile was chosen, which is no error. One that has
    // a description but is not valid is cleared, which leaves the proofing stage off.
    if (!mProofProfile.getDescription().isEmpty() && !mProofProfile.isValid()) {
        mProofProfile.clear();
        qvDebug("Warning: CqvFilterCMS has reset proof profile to default.");
    }
    if (unsigned(mProofIntent) > 3u) {
        mProofIntent = 0;
        qvDebug("Warning: CqvFilterCMS has reset proof intent to default.");
    }
}

void CqvFilterCMS::getParameter(CqvParameterSet& set) const
{
    set.setValue("FilterNewColorMode", std::vector<int> {mNewColorMode});
    set.setValue("FilterNewPixelType", std::vector<int> {mNewPixelType});
    // During a run the run copy is reported, so a fallback chosen by prepare shows up here before
    // executePostFull stores it in the panel's field.
    set.setValue("InProfile", mRunning ? mRunInProfile : getInProfile());
    set.setValue("OutProfile", mOutProfile);
    set.setValue("RenderingIntent", mIntent);
    set.setValue("BlackPointC", mBlackPoint);
    set.setValue("CMSEngine", mEngine);
    set.setValue("ProofProfile", mProofProfile);
    set.setValue("ProofIntent", mProofIntent);
    set.setValue("UseEmbedded", mRunning ? mRunUseEmbedded : mUseEmbedded);
}

CqvFilterBase* CqvFilterCMS::clone() const
{
    // The constructor first fills the copy with defaults, then the assignments replace them. The
    // interface is not handed over: the copy makes its own on request, so each filter deletes only
    // what it created.
    auto* copy = new CqvFilterCMS(getControlId(), getCancelFlagPointer());
    copy->mRunning = mRunning;
    copy->mEngine = mEngine;
    copy->mInProfile = getInProfile();
    copy->mRunInProfile = copy->mInProfile;
    copy->mOutProfile = mOutProfile;
    copy->mEmbeddedProfile = mEmbeddedProfile;
    copy->mProofProfile = mProofProfile;
    copy->mUsedInProfile = mUsedInProfile;
    copy->mIntent = mIntent;
    copy->mProofIntent = mProofIntent;
    copy->mBlackPoint = mBlackPoint;
    copy->setChanged(isChanged());
    copy->mInputColorMode = mInputColorMode;
    copy->mBitsPerChannel = mBitsPerChannel;
    copy->mRenderer = mRenderer;
    copy->mProofRenderer = mProofRenderer;
    copy->mUseEmbedded = copy->mRunUseEmbedded = mRunUseEmbedded;
    return copy;
}

bool CqvFilterCMS::keepsPixelFormat(bool flag) const
{
    // With the embedded profile in use the source is not known before a bitmap arrives, so no
    // promise about the format can be made.
    if (flag || mUseEmbedded) return false;
    // Opened again from their files: a memory profile has no path and so no answer.
    CqvProfileICM2 in;
    in.setFile(getInProfile().getFilePath(), true);
    CqvProfileICM2 out;
    out.setFile(mOutProfile.getFilePath(), true);
    // The format stays only when both files give the same known colour space, for example 3 and 3.
    // Two profiles of space 0 are equal too, but say nothing, hence the last test.
    return in.isValid() && out.isValid() && in.getColorSpace() == out.getColorSpace()
        && in.getColorSpace() != 0;
}

bool CqvFilterCMS::isActive() const
{
    // During a run the source that prepare really chose counts, which may be the embedded profile;
    // outside a run the panel's settings are all there is. Profiles are compared by description,
    // and a valid proof profile keeps the filter active even when source and output match.
    if (mRunning)
        return mUsedInProfile.getDescription() != mOutProfile.getDescription() || mProofProfile.isValid();
    return mProofProfile.isValid() || mUseEmbedded
        || getInProfile().getDescription() != mOutProfile.getDescription();
}

bool CqvFilterCMS::setupForRun(const std::vector<CqvBitmapBase*>& inputs)
{
    // Two copies are taken: prepare may replace the run copy by a fallback, while the AtSetup copy
    // stays as it was, so that executePostFull can tell whether the panel changed the setting in
    // the meantime.
    mRunInProfile = mInProfileAtSetup = getInProfile();
    mRunUseEmbedded = mUseEmbeddedAtSetup = mUseEmbedded;
    if (inputs.empty() || !inputs[0]) {
        // The control always hands an input; without one there is nothing to prepare.
        mRunning = false;
        return false;
    }
    // The flag must be set before the call because prepare refuses to work without it. Afterwards
    // it holds the result, so a failed preparation leaves the filter not running.
    mRunning = true;
    mRunning = prepare(inputs[0]->headRef());
    return mRunning;
}

bool CqvFilterCMS::prepare(const CqvBitmapHead& head)
{
    if (!mRunning || !mOutProfile.isValid()) return false;
    mEngine = engines().getStandardEngine();
    const CqvProfileBase& headProfile = head.getProfile();
    const int mode = int(head.getColorMode());
    // The fallback is limited to colour modes 3 and 7, and to the case that neither the settings
    // nor the bitmap offer a profile. Any other mode without a profile ends in the error return
    // below.
    if (!mRunInProfile.isValid() && !headProfile.isValid() && (mode == 3 || mode == 7)) {
        mRunInProfile = engines().getStandardInputProfile();
        qvDebug(
            "CqvFilterCMS::prepare : Warning: No valid input profile available, trying to use default RGB "
            "profile.");
    }
    {
        // The panel reads it on the GUI thread.
        QWriteLocker lock(&mLock);
        // A bitmap without a profile clears the field, otherwise the profile of the previous run's
        // bitmap would be taken for this one's.
        if (headProfile.isValid())
            mEmbeddedProfile = headProfile;
        else
            mEmbeddedProfile.clear();
    }
    CqvProfileBase source;
    if (mEmbeddedProfile.isValid()) {
        // The embedded profile wins when it is asked for or when nothing else is valid. With a
        // valid embedded profile, UseEmbedded off and a valid run profile, the run profile is used
        // and the embedded one ignored.
        source = mRunUseEmbedded || !mRunInProfile.isValid() ? mEmbeddedProfile : mRunInProfile;
    } else {
        source = mRunInProfile;
        if (!source.isValid()) {
            qvDebug("CqvFilterCMS::prepare : Error: No valid profile for input bitmap available!");
            return false;
        }
    }
    mBitsPerChannel = head.getBitsPerChannel();
    mInputColorMode = mode;
    // The panel's labels follow each run (its signals reach the GUI thread queued).
    if (mInterface) mInterface->updateFromFilter();
    // The target format is derived from the output profile and replaces what the parameters asked
    // for. An output profile of space 3 and a 16-bit input give mode 3 and pixel type 4.
    mNewColorMode = mOutProfile.getColorSpace();
    mNewPixelType = pixelTypeFor(mNewColorMode, mBitsPerChannel);

    mRenderer.setEngine(mEngine);
    const bool proof = mProofProfile.isValid();
    // With proofing the first renderer goes from the source to the proof profile with the
    // rendering intent, and the second from there to the output profile with the proof intent.
    // Without it the first goes straight to the output profile.
    mRenderer.setProfiles(source, proof ? mProofProfile : mOutProfile, mIntent, proof && mBlackPoint);
    // isActive compares this with the output profile during the run, so it has to name the source
    // actually handed to the renderer.
    mUsedInProfile = source;
    bool ready = mRenderer.prepareTransform();
    if (proof) {
        mProofRenderer.setEngine(mEngine);
        mProofRenderer.setProfiles(mProofProfile, mOutProfile, mProofIntent, false);
        // If the first transform failed, the second is not attempted. The message below therefore
        // takes the first renderer's reason and turns to the proof renderer's only when the first
        // has none.
        ready = ready && mProofRenderer.prepareTransform();
    }
    // Without its transform the run fails here, before any output is made of it.
    if (!ready)
        qvDebug(QStringLiteral("CqvFilterCMS::prepare : Error: %1.")
                    .arg(mRenderer.getPreparationFailure().isEmpty() ? mProofRenderer.getPreparationFailure()
                                                                     : mRenderer.getPreparationFailure()));
    return ready;
}

bool CqvFilterCMS::executePre(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&)
{
    return mRenderer.hasTransform();
}

bool CqvFilterCMS::executeMain(
    const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (inputs.empty() || !inputs[0]) {
        qvDebug("CqvFilterCMS::executeMain : Error: No input bitmap!");
        return false;
    }
    CqvBitmapBase* input = inputs[0];
    if (outputs.empty() || !outputs[0]) {
        // A missing output is made with the input's type, size and colour mode. The unique_ptr
        // frees it when createBitmap fails; on success release hands it to the outputs vector,
        // whose user then has to free it.
        std::unique_ptr<CqvBitmapBase> made(input->createEmptyCopy());
        if (!made || !made->createBitmap(input->getSize(), input->getColorMode(), 0)) return false;
        if (outputs.empty())
            outputs.push_back(made.release());
        else
            outputs[0] = made.release();
    }
    CqvBitmapBase* output = outputs[0];
    // Equal profiles, or an input whose colour mode does not fit the run's input profile, count as
    // success: the pixels are passed on unchanged. When output and input are the same bitmap there
    // is nothing to copy.
    if (!isActive() || !isColorSpaceCompatible(input->getColorMode(), mRunInProfile.getColorSpace())) {
        if (output != input) *output = *input;
        return true;
    }
    std::vector<const CqvBitmapBase*> sources(inputs.begin(), inputs.end());
    // A bitmap promises valid border pixels only as far as its filter radius, and the filters
    // that read a border mirror their radius into it before they run: a result of radius 0
    // leaves its border alone.
    const EqvConvertArea area
        = output->getFilterRadius() > 0 ? EqvConvertArea::WithBorder : EqvConvertArea::ImageOnly;
    bool ok = mRenderer.renderBitmap(sources, output, area);
    // The proofing stage continues from the first stage's result, in place or not.
    if (ok && mProofProfile.isValid()) ok = mProofRenderer.renderBitmap({output}, output, area);
    if (ok) return true;
    if ((!input->getProfile().isValid() || !mRunUseEmbedded) && mRunInProfile.isValid()
        && isColorSpaceCompatible(output->getColorMode(), mRunInProfile.getColorSpace()))
        output->setProfile(mRunInProfile);
    return false;
}

bool CqvFilterCMS::executePostFull(
    const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (inputs.empty() || !inputs[0] || outputs.empty() || !outputs[0]) {
        qvDebug("CqvFilterCMS::executePostFull : Error: Missing input and/or output bitmap!");
        return false;
    }
    CqvBitmapBase* input = inputs[0];
    CqvBitmapBase* output = outputs[0];
    if (isActive()) {
        // With the filter active the output is labelled with the output profile; the run's input
        // profile is the substitute, unless the input's own profile was in use.
        CqvProfileBase tag;
        if (mOutProfile.isValid())
            tag = mOutProfile;
        else if (!(mRunUseEmbedded && input->getProfile().isValid()) && mRunInProfile.isValid())
            tag = mRunInProfile;
        if (tag.isValid()) {
            // Read before the output is touched, since for an in-place run both pointers name the
            // same bitmap.
            const int inputMode = int(input->getColorMode());
            output->setProfile(tag);
            const int space = tag.getColorSpace();
            // The colour mode follows the profile's space, with one exception: a mode 7 input
            // under a space 3 profile keeps its mode. Space 0 is unknown and must not overwrite
            // the mode.
            if (!(inputMode == 7 && space == 3) && space != 0) output->setColorMode(EqvColorMode(space));
        }
    }
    // Comparing and storing happen under one write lock, so the panel cannot slip in a new input
    // profile between the two and have it overwritten. If the panel changed it during the run, or
    // the run was cancelled, the field is left alone and the filter stays marked as changed.
    QWriteLocker lock(&mLock);
    if (mInProfile.getDescription() == mInProfileAtSetup.getDescription()
        && mUseEmbedded == mUseEmbeddedAtSetup && !isCancelled()) {
        // A fallback chosen by prepare stays in place.
        mInProfile = mRunInProfile;
        setChanged(false);
    } else {
        setChanged(true);
    }
    return true;
}

void CqvFilterCMS::afterRun()
{
    // From here on isActive and getParameter answer from the panel's fields again instead of the
    // run copies.
    mRunning = false;
}

// ---------------------------------------------------------------------------------------------
// Single bitmaps

namespace {
// The profile of the bitmap, else Adobe RGB for negatives, else the input profile of the scan
// source.
CqvProfileBase sourceProfileOf(const CqvBitmapBase& bitmap)
{
    if (bitmap.getProfile().isValid()) return bitmap.getProfile();
    const CqvFilterOptions& options = CqvFilterOptions::instance();
    if (options.isNegativeMode()) return engines().getStandardProfile("Adobe1998");
    return options.getCMSInputProfile();
}

CqvProfileBase workingProfileOf(const CqvBitmapBase& bitmap)
{
    const CqvFilterOptions& options = CqvFilterOptions::instance();
    if (bitmap.getColorMode() == EqvColorMode_Gray) return options.getCMSGrayProfile();
    if (bitmap.getColorMode() == EqvColorMode_RGB) return options.getCMSInternalProfile();
    // Other colour modes have no working profile. The invalid profile returned here makes the
    // conversions below leave such a bitmap untouched.
    return CqvProfileBase();
}

// Without input matching an image file's colours stay in the profile it came with (a picture
// without one has the default input profile): they are shown from it, as the preview shows
// them (CqvFilterOptions::getCMSDisplaySourceProfile). A negative is always in the working space.
bool keepsItsOwnColours(const CqvBitmapBase& bitmap, int filmType)
{
    const CqvFilterOptions& options = CqvFilterOptions::instance();
    const CqvProfileBase& own = bitmap.getProfile();
    return bitmap.getColorMode() == EqvColorMode_RGB && filmType != 3 && options.isFileScanMode()
        && !options.isNegativeMode() && options.getCMSInputMatch() == EqvCMSInputMatch_none && own.isValid()
        && own.getColorSpace() == EqvColorMode_RGB;
}

void runTemporaryCmsFilter(CqvBitmapBase* bitmap, const CqvParameterSet& parameters, bool tag)
{
    // The filter keeps a pointer to this flag, so the flag is declared first and is destroyed
    // after the filter.
    std::atomic<bool> neverCancelled {false};
    CqvFilterCMS filter(QStringLiteral("mCMSFilter"), &neverCancelled);
    filter.setParameter(parameters);
    // Input and output are the same bitmap, so the conversion happens in place and executeMain
    // allocates nothing.
    std::vector<CqvBitmapBase*> inputs {bitmap};
    std::vector<CqvBitmapBase*> outputs {bitmap};
    filter.setupForRun(inputs);
    filter.executePre(inputs, outputs);
    filter.executeMain(inputs, outputs);
    // Stopping here leaves the bitmap's profile and colour mode alone, because they are written in
    // executePostFull. The monitor conversion relies on this.
    if (!tag) return;
    filter.executePost(inputs, outputs);
    filter.executePostFull(inputs, outputs);
}
} // namespace

bool needsConversionToWorkingProfile(const CqvBitmapBase* bitmap, int filmType)
{
    if (!bitmap) return false;
    const CqvFilterOptions& options = CqvFilterOptions::instance();
    const bool matching = options.getCMSInputMatch() != EqvCMSInputMatch_none;
    switch (bitmap->getColorMode()) {
    case EqvColorMode_Gray:
        return options.getCMSGrayProfile().isValid() && matching && sourceProfileOf(*bitmap).isValid();
    // Film type 3 rules out the conversion for colour bitmaps; the grey case above does not look
    // at the film type.
    case EqvColorMode_RGB:
        return options.getCMSInternalProfile().isValid() && matching && filmType != 3
            && sourceProfileOf(*bitmap).isValid();
    default:
        return false;
    }
}

bool needsConversionFromWorkingProfile(const CqvBitmapBase* bitmap)
{
    if (!bitmap || bitmap->getColorMode() != EqvColorMode_RGB) return false;
    const CqvFilterOptions& options = CqvFilterOptions::instance();
    return options.getCMSInternalProfile().isValid()
        && options.getCMSMonitorMatch() != EqvCMSMonitorMatch_none && engines().getMonitorProfile().isValid();
}

void convertBitmapToWorkingProfile(CqvBitmapBase* bitmap, const CqvProfileBase& source)
{
    if (!bitmap) return;
    // Without a working profile the temporary filter would fall back to the standard output
    // profile and convert into a space nobody asked for.
    const CqvProfileBase working = workingProfileOf(*bitmap);
    if (!working.isValid()) return;
    CqvParameterSet parameters;
    parameters.setValue("InProfile", source);
    parameters.setValue("OutProfile", working);
    parameters.setValue("RenderingIntent", int(CqvFilterOptions::instance().getCMSRenderingIntent()));
    // A valid profile in the bitmap itself takes precedence over `source`, which then matters only
    // for a bitmap that carries none. The run also tags the result with the working profile.
    parameters.setValue("UseEmbedded", true);
    runTemporaryCmsFilter(bitmap, parameters, true);
}

namespace {
// The bitmap's colours in `from` shown through the monitor profile; its head stays as it is.
// `own`: `from` is the bitmap's own profile, which the filter then takes from the bitmap's head:
// a parameter set carries only profiles held by a file, and a file's embedded profile or a
// developed picture's is held in memory.
void convertBitmapToMonitor(CqvBitmapBase* bitmap, const CqvProfileBase& from, bool own)
{
    // Neither end may fall back to a standard profile: without both there is nothing to show.
    const CqvProfileBase monitor = engines().getMonitorProfile();
    if (!from.isValid() || !monitor.isValid()) return;
    CqvParameterSet parameters;
    parameters.setValue("InProfile", from);
    parameters.setValue("OutProfile", monitor);
    parameters.setValue("RenderingIntent", 0);
    parameters.setValue("UseEmbedded", own);
    runTemporaryCmsFilter(bitmap, parameters, false);
}
} // namespace

void convertBitmapFromWorkingProfile(CqvBitmapBase* bitmap)
{
    if (!bitmap) return;
    // The bitmap is taken to be in its working space already, whatever profile its head names; the
    // `false` keeps the filter from using that profile instead.
    convertBitmapToMonitor(bitmap, workingProfileOf(*bitmap), false);
}

void applyInputConversionToBitmap(CqvBitmapBase* bitmap)
{
    if (!bitmap) return;
    // Unlike applyCmsToBitmap this does not ask whether input matching is switched on; a valid
    // working profile is enough for the conversion.
    convertBitmapToWorkingProfile(bitmap, sourceProfileOf(*bitmap));
}

void applyCmsToBitmap(CqvBitmapBase* bitmap, int filmType)
{
    if (!bitmap) return;
    // All three decisions are taken before the first conversion, because that one retags the
    // bitmap and sourceProfileOf would then find the working profile.
    const bool toWorking = needsConversionToWorkingProfile(bitmap, filmType);
    const bool toMonitor = needsConversionFromWorkingProfile(bitmap);
    const bool ownColours = !toWorking && keepsItsOwnColours(*bitmap, filmType);
    if (toWorking) convertBitmapToWorkingProfile(bitmap, sourceProfileOf(*bitmap));
    if (!toMonitor) return;
    // A bitmap that kept its own colours goes to the monitor from its own profile. All others are
    // treated as being in the working space, including those just converted above.
    if (ownColours)
        convertBitmapToMonitor(bitmap, bitmap->getProfile(), true);
    else
        convertBitmapFromWorkingProfile(bitmap);
}
