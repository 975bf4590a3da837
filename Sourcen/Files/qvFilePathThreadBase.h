#pragma once

#include "Base/qvFileInfo.h"

#include <QtCore/QMetaType>
#include <QtCore/QThread>

#include <list>
#include <utility>

// The result of an asynchronous listing: (full path with scheme, entry record) per entry.
using qvFileInfoList = std::list<std::pair<QString, SqvFileInfo>>;
Q_DECLARE_METATYPE(qvFileInfoList)

// The worker thread of one listing of a path kind: run() builds the whole list, emits it once
// and ends. Deleting the thread waits until run() has ended.
class CqvFilePathThreadBase : public QThread
{
    Q_OBJECT
public:
    CqvFilePathThreadBase(const QString& path, bool isFileList);
    ~CqvFilePathThreadBase() override;

    // Registers the list type for queued connections under the name in the signal; start-up
    // registers the spelled-out container name with the other shared types.
    static void registerListType();

signals:
    void signalFinishedList(const qvFileInfoList& list, bool isFileList);

protected:
    const QString m_path;
    const bool m_isFileList;
};
