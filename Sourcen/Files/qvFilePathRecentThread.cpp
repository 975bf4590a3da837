#include "Files/qvFilePathRecentThread.h"

#include "Files/qvFilePathList.h"
#include "Files/qvFilePathRecent.h"

void CqvFilePathRecentThread::run()
{
    qvFileInfoList list;
    if (m_isFileList) {
        const CqvFilePathList& registry = CqvSingleton<CqvFilePathList>::instance();
        for (const QString& entry : CqvFilePathRecent::historyEntries(m_path))
            list.emplace_back(entry, registry.getFileInfo(entry));
    } else if (m_path == QLatin1String("rcnt:")) {
        for (const auto& folder :
            CqvFilePathRecent::historyFolders(tr("Favorites"), tr("Today"), tr("Yesterday"))) {
            SqvFileInfo record;
            record.name = folder.second;
            record.size = 1;
            record.exists = true;
            list.emplace_back(folder.first, record);
        }
    }
    emit signalFinishedList(list, m_isFileList);
}
