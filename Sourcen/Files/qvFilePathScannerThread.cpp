#include "Files/qvFilePathScannerThread.h"

#include "Files/qvFilePathScanner.h"

CqvFilePathScannerThread::CqvFilePathScannerThread(
    const QString& path, bool isFileList, const std::vector<CqvScannerInfo>& scanners)
    : CqvFilePathThreadBase(path, isFileList), m_scanners(scanners)
{ }

void CqvFilePathScannerThread::run()
{
    qvFileInfoList list;
    SqvFileInfo record;
    for (const auto& entry : CqvFilePathScanner::scannerEntries(m_scanners)) {
        record.name = entry.second;
        list.emplace_back(entry.first, record);
    }
    emit signalFinishedList(list, m_isFileList);
}
