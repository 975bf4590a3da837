/*
 * Holds the profile chain and the settings that the engines derived from this class build their
 * transforms from. The add functions each append one profile that the chain then owns, in the
 * order of the calls. The mutex guards the chain and the settings, and matchColor handles a single
 * colour through the engine's matchColors.
 */
#include "Colour/qvConvertBase.h"

#include "Colour/qvProfileBase.h"

#include <QtCore/QMutexLocker>

CqvConvertBase::CqvConvertBase() = default;

CqvConvertBase::~CqvConvertBase()
{
    // The derived part is already destroyed here, so only this class's reset can run; an engine
    // has to release its own resources in its own destructor.
    CqvConvertBase::reset();
}

void CqvConvertBase::reset()
{
    QMutexLocker lock(&mMutex);
    qDeleteAll(mProfiles);
    mProfiles.clear();
    mQuality = 1;
    mFlag = false;
    mValue = 400;
    mBlackPointCompensation = false;
    // It points into the chain just deleted.
    mOutputProfile = nullptr;
}

void CqvConvertBase::setParameters(int quality, bool flag, int value)
{
    QMutexLocker lock(&mMutex);
    mQuality = quality;
    mFlag = flag;
    mValue = value;
}

void CqvConvertBase::setBlackPointCompensation(bool on)
{
    QMutexLocker lock(&mMutex);
    mBlackPointCompensation = on;
}

void CqvConvertBase::addProfile(const CqvProfileBase& profile)
{
    if (profile.isFileProfile()) {
        addProfileFromFile(profile.getFilePath());
    } else if (profile.isMemoryProfile()) {
        const uchar* data = nullptr;
        quint32 length = 0;
        profile.getBytes(&data, &length);
        addProfileFromMemory(data, length);
    }
}

void CqvConvertBase::addProfile(const CqvMemBufferT<uchar>& buffer)
{
    addProfileFromMemory(buffer.data(), buffer.length());
}

void CqvConvertBase::addProfileFromMemory(const void* data, qint64 size)
{
    if (!data || size <= 0) return;
    CqvProfileBase* profile = newProfile();
    // The cap stops the cast from wrapping: a size of 0x100000000 would otherwise become 0. The
    // lock is taken only for the append.
    profile->setFromMemory(data, quint32(qMin<qint64>(size, 0xffffffffLL)));
    QMutexLocker lock(&mMutex);
    mProfiles.append(profile);
}

void CqvConvertBase::addProfileFromFile(const QString& path)
{
    CqvProfileBase* profile = newProfile();
    profile->setFile(path, false);
    QMutexLocker lock(&mMutex);
    mProfiles.append(profile);
}

int CqvConvertBase::matchColor(double* colour, double* result)
{
    if (!colour) return 21;
    const QList<QVector4D> in {QVector4D(float(colour[0]), float(colour[1]), float(colour[2]), 0.0f)};
    QList<QVector4D> out;
    // Any engine error, 20 included, is returned as 21, and the caller's values are still
    // unchanged then.
    if (matchColors(in, out) != 0 || out.isEmpty()) return 21;
    double* target = result ? result : colour;
    target[0] = double(out.first().x());
    target[1] = double(out.first().y());
    target[2] = double(out.first().z());
    return 0;
}

int CqvConvertBase::getOutputColorMode() const
{
    QMutexLocker lock(&mMutex);
    return mProfiles.isEmpty() ? 3 : mProfiles.last()->getColorSpace();
}
