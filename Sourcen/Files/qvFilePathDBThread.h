#pragma once

#include "Files/qvFilePathThreadBase.h"

#include <atomic>

// Lists the pasted images with their records on its own thread. Finishing it before it has
// begun to list keeps it from reading the database at all.
class CqvFilePathDBThread : public CqvFilePathThreadBase
{
    Q_OBJECT
public:
    using CqvFilePathThreadBase::CqvFilePathThreadBase;

protected:
    void run() override;
    void requestStop() override { m_stop = true; }

private:
    std::atomic<bool> m_stop {false};
};
