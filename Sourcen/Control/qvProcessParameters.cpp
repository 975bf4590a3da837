/*
 * Implements a mutex-guarded slot shared by copied parameter records, and fills a new record's
 * colour management from the global options.
 */
#include "Control/qvProcessParameters.h"

#include "Image/qvBitmapBase.h"
#include "Options/qvFilterOptions.h"

CqvSuppliedBitmap::Slot::~Slot()
{
    delete bitmap;
}

void CqvSuppliedBitmap::reset(CqvBitmapBase* bitmap)
{
    // Replacing the slot deletes a bitmap still in the old one only when no copy shares it.
    mSlot = std::make_shared<Slot>();
    mSlot->bitmap = bitmap;
}

CqvBitmapBase* CqvSuppliedBitmap::take()
{
    if (!mSlot) return nullptr;
    std::lock_guard<std::mutex> lock(mSlot->mutex);
    CqvBitmapBase* bitmap = mSlot->bitmap;
    // Emptied under the lock: a second take() gets null and ~Slot() deletes nothing.
    mSlot->bitmap = nullptr;
    return bitmap;
}

bool CqvSuppliedBitmap::isSet() const
{
    if (!mSlot) return false;
    std::lock_guard<std::mutex> lock(mSlot->mutex);
    // Only a snapshot, as another copy may take the bitmap right afterwards.
    return mSlot->bitmap != nullptr;
}

SqvProcessParametersBase::SqvProcessParametersBase()
{
    const CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    outputMatch = int(options.getCMSOutputMatch());
    workingProfile = options.getCMSInternalProfile();
    outputProfile = options.getCMSOutputProfile();
    labOutputProfile = options.getLabProfile();
    renderingIntent = int(options.getCMSRenderingIntent());
    inputGamma = options.getDefaultGammaIn();
    displayGamma = options.getGamma();
}

SqvProcessParametersBase::~SqvProcessParametersBase() = default;
