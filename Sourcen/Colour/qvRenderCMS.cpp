#include "Colour/qvRenderCMS.h"

#include "Base/qvLogFile.h"
#include "Colour/qvConvertBase.h"
#include "Colour/qvEngineList.h"
#include "Image/qvBitmapT.h"

#include <cstring>

namespace {
// Profiles are the same profile when their descriptions are equal, but two profiles held by
// path alone carry no description yet: their paths and bytes tell them apart.
bool sameProfile(const CqvProfileBase& a, const CqvProfileBase& b)
{
    return a == b && a.getFilePath() == b.getFilePath() && a.getDataSize() == b.getDataSize()
        && (a.getDataSize() == 0 || std::memcmp(a.getData(), b.getData(), size_t(a.getDataSize())) == 0);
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
    mIntent = other.mIntent;
    mFlag = other.mFlag;
    mBlackPointCompensation = other.mBlackPointCompensation;
    delete mConverter;
    mConverter = other.mConverter ? other.mConverter->clone() : nullptr;
    mPrepared = other.mPrepared;
    return *this;
}

void CqvRenderCMS::reset()
{
    delete mConverter;
    mConverter = nullptr;
    mInputProfile.clear();
    mOutputProfile.clear();
    mIntent = 0;
    mEngineId = CqvEngineList::kEngineICM20;
    mBlackPointCompensation = false;
    mPrepared = false;
}

bool CqvRenderCMS::setProfiles(
    const CqvProfileBase& input, const CqvProfileBase& output, int intent, bool flag)
{
    if (!sameProfile(input, mInputProfile)) {
        mInputProfile = input;
        mPrepared = false;
    }
    if (!sameProfile(output, mOutputProfile)) {
        mOutputProfile = output;
        mPrepared = false;
    }
    if (intent != mIntent) {
        mIntent = intent;
        mPrepared = false;
    }
    if (uchar(flag) != mFlag) {
        mFlag = uchar(flag);
        mPrepared = false;
    }
    return flag;
}

void CqvRenderCMS::setEngine(int engineId)
{
    if (engineId == mEngineId) return;
    mEngineId = engineId;
    mPrepared = false;
}

void CqvRenderCMS::setBlackPointCompensation(bool on)
{
    if (on == mBlackPointCompensation) return;
    mBlackPointCompensation = on;
    mPrepared = false;
}

bool CqvRenderCMS::prepareTransform()
{
    if (mPrepared && mConverter) return true;
    delete mConverter;
    mPrepared = false;
    mConverter = CqvEngineList::instance().newConverter(mEngineId);
    if (!mConverter) return false;
    mConverter->addProfile(mInputProfile);
    mConverter->addProfile(mOutputProfile);
    mConverter->setParameters(2, mFlag != 0, 400);
    mConverter->setBlackPointCompensation(mBlackPointCompensation);
    mConverter->createTransform(mIntent);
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
        qvDebug("CqvRenderCMS::toRGBMonitorQImage : Error: could not prepare filter!");
        return bitmap->toQImage(0);
    }
    if (!isColorSpaceCompatible(bitmap->getColorMode(), mInputProfile.getColorSpace())
        || !mConverter->canMakeQImage(bitmap))
        return bitmap->toQImage(0);
    return mConverter->toQImage(bitmap);
}
