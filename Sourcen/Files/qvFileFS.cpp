#include "Files/qvFileFS.h"

bool CqvFileFS::flush()
{
    return QFile::flush();
}
