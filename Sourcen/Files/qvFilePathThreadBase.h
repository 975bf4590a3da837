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
// and ends. Its owner ends it with finish() before deleting it: a destructor only waits once the
// derived part is gone, and a thread that had not yet begun would then run QThread's own run, an
// event loop that never ends.
class CqvFilePathThreadBase : public QThread
{
    Q_OBJECT
public:
    CqvFilePathThreadBase(const QString& path, bool isFileList);
    ~CqvFilePathThreadBase() override;

    // Asks the listing to stop where the kind can (requestStop) and waits until run() has ended.
    void finish();

    // Registers the list type for queued connections under the name in the signal; start-up
    // registers the spelled-out container name with the other shared types.
    static void registerListType();

signals:
    void signalFinishedList(const qvFileInfoList& list, bool isFileList);

protected:
    // Called by finish() before it waits; a listing that cannot stop early ignores it.
    virtual void requestStop() { }

    const QString m_path;
    const bool m_isFileList;
};
