#pragma once

#include "Control/qvFilterActionRequest.h"
#include "Control/qvFilterInterfaceBase.h"

#include <QtCore/QStringList>
#include <QtCore/QThread>

#include <memory>
#include <vector>

// A filter panel that keeps every action request it is given, with the thread it came on.
class CqvRecordingPanel : public CqvFilterInterfaceBase
{
public:
    using CqvFilterInterfaceBase::CqvFilterInterfaceBase;
    void slotPerformAction(QString controlId, SqvFilterActionRequestCPtr request) override
    {
        ids << controlId;
        requests.push_back(request);
        threads.push_back(QThread::currentThread());
        ++*delivered;
    }
    QStringList ids;
    std::vector<SqvFilterActionRequestCPtr> requests;
    std::vector<QThread*> threads;
    // The number of requests, for a test to read after the panel has gone with its filter.
    std::shared_ptr<int> delivered = std::make_shared<int>(0);
};
