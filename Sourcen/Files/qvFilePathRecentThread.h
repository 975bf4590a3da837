#pragma once

#include "Files/qvFilePathThreadBase.h"

// Lists the history folders or the entries of one of them, with records, on its own thread.
class CqvFilePathRecentThread : public CqvFilePathThreadBase
{
    Q_OBJECT
public:
    using CqvFilePathThreadBase::CqvFilePathThreadBase;

protected:
    void run() override;
};
