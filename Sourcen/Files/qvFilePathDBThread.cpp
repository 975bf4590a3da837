#include "Files/qvFilePathDBThread.h"

#include "Base/qvException.h"
#include "Files/qvFilePathDB.h"
#include "Files/qvImageDatabase.h"

void CqvFilePathDBThread::run()
{
    qvFileInfoList list;
    if (!m_stop && m_isFileList && m_path.startsWith(QLatin1String("dtbs:"))) {
        try {
            CqvImageDatabase& database = CqvSingleton<CqvImageDatabase>::instance();
            for (const QString& name : database.listNames()) {
                SqvFileInfo record;
                database.getImageInfo(record, name);
                list.emplace_back(QStringLiteral("dtbs:") + name, record);
            }
        } catch (...) {
            // an exception leaving a thread would end the program; the database's own has
            // logged why
            list.clear();
        }
    }
    emit signalFinishedList(list, m_isFileList);
}
