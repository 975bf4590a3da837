#include "Files/qvFilePathFSThread.h"

#include "Files/qvFilePathFS.h"

void CqvFilePathFSThread::run()
{
    emit signalFinishedList(CqvFilePathFS::listRecords(m_path, m_isFileList), m_isFileList);
}
