#include "Files/qvFilePathThreadBase.h"

#include <mutex>

CqvFilePathThreadBase::CqvFilePathThreadBase(const QString& path, bool isFileList)
    : m_path(path), m_isFileList(isFileList)
{ }

CqvFilePathThreadBase::~CqvFilePathThreadBase()
{
    wait();
}

void CqvFilePathThreadBase::finish()
{
    requestStop();
    wait();
}

void CqvFilePathThreadBase::registerListType()
{
    static std::once_flag once;
    std::call_once(once, [] {
        qRegisterMetaType<qvFileInfoList>("qvFileInfoList");
    });
}
