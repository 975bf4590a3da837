#include "Files/qvFilePathFSThread.h"

#include "Base/qvQString.h"
#include "Base/qvSystem.h"
#include "Files/qvFilePathFS.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

void CqvFilePathFSThread::run()
{
    qvFileInfoList list;
    SqvFileInfo record;
    if (m_path.startsWith(QLatin1String("file:"))) {
        if (m_path.size() == 5) {
            for (const auto& drive : NqvSystem::getVolumes()) {
                record.clear();
                record.name = drive.second;
                list.emplace_back(drive.first, record);
            }
        } else {
            QDir dir(stripFilePrefix(m_path));
            dir.setFilter(m_isFileList ? CqvFilePathFS::kFileFilter : CqvFilePathFS::kFolderFilter);
            QFileInfo info;
            for (const QString& entry : dir.entryList()) {
                info.setFile(dir, entry);
                CqvFilePathFS::followLinks(info);
                const SqvFileInfo target(info);
                record.name = target.name;
                record.size = target.size;
                record.dateTime = target.dateTime;
                list.emplace_back(QStringLiteral("file:") + info.absoluteFilePath(), record);
            }
        }
    }
    emit signalFinishedList(list, m_isFileList);
}
