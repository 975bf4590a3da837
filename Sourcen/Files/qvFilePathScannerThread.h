#pragma once

#include "Files/qvFilePathThreadBase.h"
#include "Scanner/qvScannerInfo.h"

#include <vector>

// Lists the scanners of a scanner path object on its own thread, from a copy of its list.
class CqvFilePathScannerThread : public CqvFilePathThreadBase
{
    Q_OBJECT
public:
    CqvFilePathScannerThread(
        const QString& path, bool isFileList, const std::vector<CqvScannerInfo>& scanners);

protected:
    void run() override;

private:
    const std::vector<CqvScannerInfo> m_scanners;
};
