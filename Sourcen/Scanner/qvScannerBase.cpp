#include "Scanner/qvScannerBase.h"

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

void CqvScannerBase::slotEmitProgress(int) { }
