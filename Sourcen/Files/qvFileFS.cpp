#include "qvFileFS.h"

void CqvFileFS::flush()
{
    QFile::flush();
}
