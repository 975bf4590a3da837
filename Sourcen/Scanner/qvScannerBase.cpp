#include "Scanner/qvScannerBase.h"

#include "Image/qvBitmapBase.h"

CqvScannerBase::CqvScannerBase(QObject* parent) : QObject(parent) { }

CqvScannerBase::~CqvScannerBase() = default;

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
    mSuppliedBitmap.reset(bitmap);
}

void CqvScannerBase::slotEmitProgress(int) { }
