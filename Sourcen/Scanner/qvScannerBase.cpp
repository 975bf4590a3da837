/*
 * Gives the optional scanner hooks neutral answers, so that a scanner class overrides just those
 * its hardware has. The one state kept here is the bitmap stored by setBitmap.
 */
#include "Scanner/qvScannerBase.h"

#include "Image/qvBitmapBase.h"

CqvScannerBase::CqvScannerBase(QObject* parent) : QObject(parent) { }

// Defined here because deleting the held bitmap needs the full CqvBitmapBase type, which the
// header only declares.
CqvScannerBase::~CqvScannerBase() = default;

bool CqvScannerBase::autoFocus(SqvFocusInfo&, int)
{
    return false;
}

bool CqvScannerBase::prepareNextFilm(int)
{
    return false;
}

bool CqvScannerBase::preparePreviousFilm(int)
{
    return false;
}

bool CqvScannerBase::calibrate()
{
    return false;
}

bool CqvScannerBase::scanOverviewImage(
    const QList<QRectF>&, int, int, QList<QImage>*, QList<QRectF>*, const std::atomic<bool>*)
{
    return false;
}

void CqvScannerBase::moveToFilmPosition(int, bool) { }

void CqvScannerBase::setThumbnailPositionRects(const QList<QRectF>&) { }

SqvScannerCaps CqvScannerBase::getScannerCaps(int)
{
    return SqvScannerCaps();
}

bool CqvScannerBase::unlockDevice()
{
    return true;
}

bool CqvScannerBase::setMagazineSettings(int, bool)
{
    // Answers true although nothing is set, so a scanner without a magazine does not look like a
    // failure.
    return true;
}

int CqvScannerBase::getImageCount()
{
    return 1;
}

bool CqvScannerBase::moveFilmstrip(double, double, bool)
{
    return false;
}

bool CqvScannerBase::ejectFilm()
{
    return false;
}

bool CqvScannerBase::scannerHook1(int)
{
    return false;
}

bool CqvScannerBase::scannerHook2()
{
    return false;
}

bool CqvScannerBase::scannerHook3()
{
    return false;
}

bool CqvScannerBase::setSource(const QString&)
{
    return false;
}

void CqvScannerBase::setBitmap(CqvBitmapBase* bitmap)
{
    // Deletes a bitmap that was supplied earlier and not taken; null just empties the slot.
    mSuppliedBitmap.reset(bitmap);
}

void CqvScannerBase::slotEmitProgress(int) { }
