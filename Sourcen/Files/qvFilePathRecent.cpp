#include "Files/qvFilePathRecent.h"

#include "Files/qvFilePathList.h"
#include "Files/qvFilePathRecentThread.h"
#include "Files/qvRecentDatabase.h"
#include "Files/qvSvgIcon.h"
#include "Files/qvSystemIcons.h"

#include <QtCore/QLocale>

#include <mutex>

namespace {
const QString kScheme = QStringLiteral("rcnt:");
const QString kFavorites = QStringLiteral("favorites");

// The history of this process, read once from the database and only read afterwards.
struct SqvHistoryCache
{
    std::once_flag loaded;
    CqvRecentDatabase::Days days;
    QStringList favorites;
};

SqvHistoryCache& historyCache()
{
    static SqvHistoryCache cache;
    return cache;
}
} // namespace

CqvFilePathRecent::CqvFilePathRecent()
{
    SqvHistoryCache& cache = historyCache();
    std::call_once(cache.loaded, [&cache] {
        try {
            CqvRecentDatabase& database = CqvSingleton<CqvRecentDatabase>::instance();
            cache.days = database.getRecent();
            cache.favorites = database.getFavorites();
        } catch (...) {
            // the database's exception has logged why; the history stays empty
        }
    });
}

QString CqvFilePathRecent::getDisplayName() const
{
    return tr("History");
}

QString CqvFilePathRecent::dayText(const QDate& day)
{
    return QLocale::system().toString(day, QLocale::ShortFormat);
}

CqvFilePathBase::PathList CqvFilePathRecent::historyFolders(
    const QString& favorites, const QString& today, const QString& yesterday)
{
    const SqvHistoryCache& cache = historyCache();
    PathList list;
    list.emplace_back(kScheme + kFavorites, favorites);
    const QDate currentDate = QDate::currentDate();
    for (auto day = cache.days.constEnd(); day != cache.days.constBegin();) {
        --day;
        const QString text = dayText(day.key());
        QString shown = text;
        if (day.key() == currentDate)
            shown = today;
        else if (day.key() == currentDate.addDays(-1))
            shown = yesterday;
        list.emplace_back(kScheme + text, shown);
    }
    return list;
}

QStringList CqvFilePathRecent::historyEntries(const QString& path)
{
    if (!path.startsWith(kScheme)) return QStringList();
    const SqvHistoryCache& cache = historyCache();
    const QString rest = path.mid(kScheme.size());
    // two days that print alike: the newer one wins
    for (auto day = cache.days.constEnd(); day != cache.days.constBegin();) {
        --day;
        if (dayText(day.key()) == rest) return day.value();
    }
    if (rest == kFavorites) return cache.favorites;
    return QStringList();
}

CqvFilePathBase::PathList CqvFilePathRecent::getDirectoryList(const QString& path)
{
    if (path != kScheme) return PathList();
    return historyFolders(tr("Favorites"), tr("Today"), tr("Yesterday"));
}

CqvFilePathBase::PathList CqvFilePathRecent::getFileList(const QString& path)
{
    PathList list;
    const CqvFilePathList& registry = CqvSingleton<CqvFilePathList>::instance();
    for (const QString& entry : historyEntries(path))
        list.emplace_back(entry, registry.getFileInfo(entry).name);
    return list;
}

QIcon CqvFilePathRecent::getIcon(const QString& path)
{
    static const QIcon clock = NqvSvgIcon::createMultiSizeIcon(
        QStringLiteral(":/paginor/graphics/Paginor/Graphics/History_Clock.svg"));
    if (path == kScheme) return clock;
    return NqvSystemIcons::icon(QFileIconProvider::Folder);
}

SqvFileInfo CqvFilePathRecent::getFileInfo(const QString&)
{
    return SqvFileInfo();
}

QUrl CqvFilePathRecent::getUrl(const QString&)
{
    return QUrl();
}

CqvFilePathBase* CqvFilePathRecent::createNew() const
{
    return new CqvFilePathRecent;
}

CqvFilePathThreadBase* CqvFilePathRecent::createListingThread(const QString& path, bool isFileList)
{
    return new CqvFilePathRecentThread(path, isFileList);
}
