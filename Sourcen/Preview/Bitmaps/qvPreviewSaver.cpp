/*
 * Writes one preview bitmap and its description to disk and reports the end by signal. The slot
 * tests the bitmap, the base path and the valid region, lets savePair do the writing, keeps its
 * result for wasSaved and then emits. savePair collects the description in memory, saves the image
 * through the shared image-file list, writes the XML last, and clears both paths when either step
 * fails.
 */
#include "Preview/Bitmaps/qvPreviewSaver.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvSaveFile.h"
#include "Base/qvXmlParameterSet.h"
#include "Files/qvImageFileList.h"
#include "Image/qvBitmapBase.h"

#include <QtCore/QFile>

namespace {
// The image-file type that writes PSD files.
constexpr int kPsdFileType = 4;

// The parameter set's double-rectangle form: top, left, bottom, right.
CqvQString doubleRectToValueString(const CqvRectD& rect)
{
    return CqvQString(doubleToValueString(rect.top).toQString() + doubleToValueString(rect.left).toQString()
        + doubleToValueString(rect.bottom).toQString() + doubleToValueString(rect.right).toQString());
}
} // namespace

CqvPreviewSaver::CqvPreviewSaver(CqvBitmapBase* bitmap, const QString& basePath, const CqvRectD& areaInches,
    const QRegion& validRegion, const QRegion& exactRegion, bool ownsBitmap)
    : mOwnsBitmap(ownsBitmap), mBasePath(basePath), mBitmap(bitmap), mAreaInches(areaInches),
      mValidRegion(validRegion), mExactRegion(exactRegion)
{ }

CqvPreviewSaver::~CqvPreviewSaver()
{
    // Without ownership the caller has to keep the bitmap alive until saving has ended, since just
    // the raw pointer is held.
    if (mOwnsBitmap) delete mBitmap;
}

void CqvPreviewSaver::slotStartSaving()
{
    // The tests stop at the first false one, so savePair may dereference the bitmap. The result is
    // stored before the signal goes out, because a directly connected receiver may ask wasSaved at
    // once.
    mSaved = mBitmap && !mBasePath.isEmpty() && !mValidRegion.boundingRect().isEmpty() && savePair();
    emit signalSavingFinished();
}

bool CqvPreviewSaver::savePair()
{
    const QString descriptionPath = mBasePath + QStringLiteral(".xml");
    const QString imagePath = mBasePath + QStringLiteral(".psd");
    CqvParameterSet set;
    set.setValue("AreaInches", doubleRectToValueString(mAreaInches));
    // The regions are stored as their bounding rectangles: two 10 × 10 squares at x 0 and x 90
    // come back as one area of 100 × 10.
    set.setValue("ValidPixels", mValidRegion.boundingRect());
    set.setValue("ExactPixels", mExactRegion.boundingRect());
    set.setValue("Resolution", doublePairToValueString(mBitmap->getResolutionX(), mBitmap->getResolutionY()));
    set.setValue("Gamma", double(mBitmap->getGamma()));

    // Serves both failure paths; removing a file that does not exist just returns false, so it
    // does not matter how far the writing got.
    const auto dropPair = [&] {
        QFile::remove(imagePath);
        QFile::remove(descriptionPath);
    };
    if (!CqvSingleton<CqvImageFileList>::instance().saveBitmap(
            QStringLiteral("file:") + imagePath, *mBitmap, kPsdFileType)) {
        qvDebug(QStringLiteral("CqvPreviewSaver::slotStartSaving : Error: Could not save the preview image ") + imagePath);
        dropPair();
        return false;
    }
    // A stored preview is made again from the scan when it is missing: nobody is told.
    const SqvSaveStatus saved = saveParameterSetFile(descriptionPath, set, NqvSaveFile::EqvReport_callerOnly);
    if (!saved) {
        qvDebug((saved.opened ? QStringLiteral("CqvPreviewSaver::slotStartSaving : Error: Could not write ")
                              : QStringLiteral("CqvPreviewSaver::slotStartSaving : Error: Could not open "))
            + descriptionPath);
        dropPair();
        return false;
    }
    return true;
}
