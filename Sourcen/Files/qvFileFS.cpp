#include "Files/qvFileFS.h"

#include <sys/stat.h>

bool CqvFileFS::open(QIODevice::OpenMode mode)
{
    if (mode & QIODevice::ReadOnly) {
        struct stat status;
        const QByteArray local = QFile::encodeName(QFile::fileName());
        // A path that is not there is left to the open, which names its error.
        if (!local.isEmpty() && ::stat(local.constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
            setErrorString(QStringLiteral("%1 is not a plain file").arg(QFile::fileName()));
            return false;
        }
    }
    return QFile::open(mode);
}

bool CqvFileFS::flush()
{
    return QFile::flush();
}
