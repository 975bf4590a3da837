#pragma once

#include "Files/qvFilePathThreadBase.h"

#include <atomic>

// Lists the pasted images with their records on its own thread. Deleting it before it has
// begun to list keeps it from reading the database at all.
class CqvFilePathDBThread : public CqvFilePathThreadBase
{
    Q_OBJECT
public:
    using CqvFilePathThreadBase::CqvFilePathThreadBase;
    ~CqvFilePathDBThread() override;

protected:
    void run() override;

private:
    std::atomic<bool> m_stop {false};
};
