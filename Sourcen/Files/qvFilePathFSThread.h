#pragma once

#include "Files/qvFilePathThreadBase.h"

// Lists drives, folders or files of a "file:" path on its own thread.
class CqvFilePathFSThread : public CqvFilePathThreadBase
{
    Q_OBJECT
public:
    using CqvFilePathThreadBase::CqvFilePathThreadBase;

protected:
    void run() override;
};
