#include "Colour/qvRenderCMS.h"

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Colour/qvConvertBase.h"
#include "Colour/qvEngineList.h"
#include "Image/qvBitmapT.h"

#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>

#include <cstring>
#include <memory>

namespace {
// Profiles are the same profile when their descriptions are equal, but two profiles held by
// path alone carry no description yet: their paths and bytes tell them apart.
bool sameProfile(const CqvProfileBase& a, const CqvProfileBase& b)
{
    return a == b && a.getFilePath() == b.getFilePath() && a.getDataSize() == b.getDataSize()
        && (a.getDataSize() == 0 || std::memcmp(a.getData(), b.getData(), size_t(a.getDataSize())) == 0);
}

// What tells a profile file written over from the one read before without reading it: its size
// and its times of change (a file replaced by a rename has a new one); empty for a profile in
// memory, and for a file that is gone, whose profile then fails as it stands.
QString fileStateOf(const CqvProfileBase& profile)
{
    const QString path = profile.getFilePath();
    if (path.isEmpty()) return {};
    const QFileInfo info(plainFilePath(path));
    if (!info.exists()) return {};
    return QStringLiteral("%1 %2 %3")
        .arg(info.size())
        .arg(info.lastModified().toMSecsSinceEpoch())
        .arg(info.metadataChangeTime().toMSecsSinceEpoch());
}

// A profile as the log names it: its description, else its file, else that it has neither.
QString profileName(const CqvProfileBase& profile)
{
    if (!profile.getDescription().isEmpty()) return QStringLiteral("\"%1\"").arg(profile.getDescription());
    if (!profile.getFilePath().isEmpty()) return profile.getFilePath();
    return QStringLiteral("a profile without data");
}
} // namespace

CqvRenderCMS::CqvRenderCMS() = default;

CqvRenderCMS::~CqvRenderCMS()
{
    CqvRenderCMS::reset();
}

CqvRenderCMS& CqvRenderCMS::operator=(const CqvRenderCMS& other)
{
    if (this == &other) return *this;
    mEngineId = other.mEngineId;
    mInputProfile = other.mInputProfile;
    mOutputProfile = other.mOutputProfile;
    mInputFileState = other.mInputFileState;
    mOutputFileState = other.mOutputFileState;
    mIntent = other.mIntent;
    mFlag = other.mFlag;
    mBlackPointCompensation = other.mBlackPointCompensation;
    delete mConverter;
    mConverter = other.mConverter ? other.mConverter->clone() : nullptr;
    mPrepared = other.mPrepared;
    mFailure = other.mFailure;
    mFailureLogged = other.mFailureLogged;
    return *this;
}

void CqvRenderCMS::reset()
{
    delete mConverter;
    mConverter = nullptr;
    mInputProfile.clear();
    mOutputProfile.clear();
    mInputFileState.clear();
    mOutputFileState.clear();
    mIntent = 0;
    mEngineId = CqvEngineList::kEngineICM20;
    mBlackPointCompensation = false;
    mPrepared = false;
    forgetFailure();
}

void CqvRenderCMS::settingsChanged()
{
    mPrepared = false;
    forgetFailure();
}

void CqvRenderCMS::forgetFailure()
{
    mFailure.clear();
    mFailureLogged = false;
}

bool CqvRenderCMS::setProfiles(
    const CqvProfileBase& input, const CqvProfileBase& output, int intent, bool flag)
{
    // A file's state is checked at every hand-over: the transform, or the failure, of the bytes
    // read before must not stand for other bytes under the same path.
    const QString inputState = fileStateOf(input);
    if (!sameProfile(input, mInputProfile) || inputState != mInputFileState) {
        mInputProfile = input;
        mInputFileState = inputState;
        settingsChanged();
    }
    const QString outputState = fileStateOf(output);
    if (!sameProfile(output, mOutputProfile) || outputState != mOutputFileState) {
        mOutputProfile = output;
        mOutputFileState = outputState;
        settingsChanged();
    }
    if (intent != mIntent) {
        mIntent = intent;
        settingsChanged();
    }
    if (uchar(flag) != mFlag) {
        mFlag = uchar(flag);
        settingsChanged();
    }
    return flag;
}

void CqvRenderCMS::setEngine(int engineId)
{
    if (engineId == mEngineId) return;
    mEngineId = engineId;
    settingsChanged();
}

void CqvRenderCMS::setBlackPointCompensation(bool on)
{
    if (on == mBlackPointCompensation) return;
    mBlackPointCompensation = on;
    settingsChanged();
}

bool CqvRenderCMS::prepareTransform()
{
    if (mPrepared && mConverter) return true;
    // The same settings fail the same way: a display that asks at every repaint is not made to
    // build the engine's transform again each time.
    if (!mFailure.isEmpty()) return false;
    delete mConverter;
    mConverter = nullptr;
    mPrepared = false;
    std::unique_ptr<CqvConvertBase> converter(CqvEngineList::instance().newConverter(mEngineId));
    if (!converter) {
        mFailure = QStringLiteral("there is no colour engine %1").arg(mEngineId);
        return false;
    }
    converter->addProfile(mInputProfile);
    converter->addProfile(mOutputProfile);
    converter->setParameters(2, mFlag != 0, 400);
    converter->setBlackPointCompensation(mBlackPointCompensation);
    if (!converter->createTransform(mIntent)) {
        mFailure = QStringLiteral("the colour engine makes no transform from %1 to %2")
                       .arg(profileName(mInputProfile), profileName(mOutputProfile));
        return false;
    }
    mConverter = converter.release();
    mPrepared = true;
    return true;
}

bool CqvRenderCMS::renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output)
{
    return renderBitmap(inputs, output, EqvConvertArea::WithBorder);
}

bool CqvRenderCMS::renderBitmap(
    const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output, EqvConvertArea area)
{
    if (!output || inputs.empty() || !inputs.front()) return false;
    if (!prepareTransform()) return false;
    const CqvBitmapBase* input = inputs.front();
    if (!isColorSpaceCompatible(input->getColorMode(), mInputProfile.getColorSpace())) {
        qvDebug(
            "CqvRenderCMS::renderBitmap : Error: Input bitmap color mode and input profile color mode are "
            "not compatible!");
        return false;
    }
    return mConverter->matchBitmap(input, output, area);
}

bool CqvRenderCMS::convertPixel(const Pixel16x4* pixel, Pixel16x4* result)
{
    if (!pixel || !result) return false;
    CqvBitmapT<Pixel16x4> source;
    if (!source.createBitmap(CqvSizeT<int>(1, 1), EqvColorMode(mInputProfile.getColorSpace()), 0))
        return false;
    *source.getLineRef(0).get() = *pixel;
    CqvBitmapT<Pixel16x4> destination;
    if (!destination.createBitmap(CqvSizeT<int>(1, 1), EqvColorMode(mOutputProfile.getColorSpace()), 0))
        return false;
    // only the one pixel is read back
    if (!renderBitmap({&source}, &destination, EqvConvertArea::ImageOnly)) return false;
    *result = *destination.getLineRef(0).get();
    return true;
}

QImage CqvRenderCMS::toRGBMonitorQImage(const CqvBitmapBase* bitmap)
{
    if (!bitmap) return QImage();
    // without a monitor-matched image the bitmap is shown as it is
    if (!prepareTransform()) {
        if (!mFailureLogged)
            qvDebug(QStringLiteral("CqvRenderCMS::toRGBMonitorQImage : Error: could not prepare filter! The "
                                   "monitor image is shown unconverted: %1.")
                        .arg(mFailure));
        mFailureLogged = true;
        return bitmap->toQImage(0);
    }
    if (!isColorSpaceCompatible(bitmap->getColorMode(), mInputProfile.getColorSpace())
        || !mConverter->canMakeQImage(bitmap))
        return bitmap->toQImage(0);
    return mConverter->toQImage(bitmap);
}
