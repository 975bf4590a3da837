/*
 * Fills a file listing entry from a QFileInfo or from single values, choosing the best creation
 * time the file system offers.
 */
#include "Base/qvFileInfo.h"

#include <QtCore/QFileInfo>

namespace {
// Not every Linux file system records a birth time; the status-change time comes closest.
QDateTime creationTime(const QFileInfo& info)
{
    QDateTime t = info.birthTime();
    if (!t.isValid()) t = info.metadataChangeTime();
    if (!t.isValid()) t = info.lastModified();
    return t;
}
} // namespace

// An empty entry carries the present time, not an invalid one; clear() goes back to this state
// with a new time.
SqvFileInfo::SqvFileInfo() : dateTime(QDateTime::currentDateTime()) { }

SqvFileInfo::SqvFileInfo(const QFileInfo& info)
    : name(info.fileName()), dateTime(creationTime(info)), size(info.size()), exists(info.exists())
{ }

SqvFileInfo::SqvFileInfo(
    const QString& name, bool firstFlag, const QDateTime& dateTime, int size, bool exists)
    : name(name), firstFlag(firstFlag), dateTime(dateTime), size(size), exists(exists)
{ }

void SqvFileInfo::clear()
{
    *this = SqvFileInfo();
}
