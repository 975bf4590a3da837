#pragma once

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "qvTestEnv.h"

#include <QtCore/QString>

// Everything the process log holds so far; tests look at what an operation added after the
// length they noted before it.
inline QString processLogText()
{
    return QString::fromUtf8(
        NqvTestEnv::readFile(plainFilePath(CqvSingleton<CqvLogFile>::instance().getLogFilePath())));
}
