#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>

class QFileInfo;

// One entry of a file listing, handed between the file-path sources and their threads. The two
// flags are markers of the file-path sources.
struct SqvFileInfo
{
    QString name;
    bool firstFlag = false;
    QDateTime dateTime;
    qint64 size = 0;
    bool exists = false;
    bool secondFlag = false;

    SqvFileInfo();
    explicit SqvFileInfo(const QFileInfo& info);
    SqvFileInfo(const QString& name, bool firstFlag, const QDateTime& dateTime, int size, bool exists);
    void clear();
};
