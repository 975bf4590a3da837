#include "Image/qvBitmapMemory.h"

#include "Base/qvSystem.h"
#include "Image/qvChunkCache.h"
#include "Platform/qvPlatformFolders.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {
// The budget mutex and the used bytes it guards. Never freed: a bitmap released during exit,
// after static destruction has begun, still finds them.
std::mutex& budgetMutex()
{
    static std::mutex* mutex = new std::mutex;
    return *mutex;
}
quint64 g_usedBytes = 0;

std::mutex& patternMutex()
{
    static std::mutex* mutex = new std::mutex;
    return *mutex;
}
QString& patternStorage()
{
    static QString* pattern = new QString(QStringLiteral("/qvt8_XXXXXX.tmp"));
    return *pattern;
}

// What the options pushed down; a bitmap made before the options exist gets the system default.
struct SqvPushedSettings
{
    std::mutex mutex;
    std::optional<int> budgetMiB;
    QString tempFolder;
};
SqvPushedSettings& pushedSettings()
{
    static SqvPushedSettings* settings = new SqvPushedSettings;
    return *settings;
}

// Half of the address space the process may take (RLIMIT_AS), the rest being the program's own
// and the file stores' windows; -1 when it is not limited.
qint64 addressSpaceShare()
{
    rlimit limit {};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return -1;
    return qint64(std::min<rlim_t>(limit.rlim_cur, rlim_t(std::numeric_limits<qint64>::max())) / 2);
}

// The RAM budget in bytes; negative when no usable limit was given. A budget beyond what the
// process can address would put a bitmap in RAM that cannot be held there.
qint64 budgetBytes()
{
    int limitMiB = 0;
    {
        SqvPushedSettings& settings = pushedSettings();
        std::lock_guard<std::mutex> lock(settings.mutex);
        if (!settings.budgetMiB) settings.budgetMiB = NqvSystem::computeRamLimit(0.8);
        limitMiB = *settings.budgetMiB;
    }
    if (limitMiB < 0) return -1;
    const qint64 share = addressSpaceShare();
    return share < 0 ? qint64(limitMiB) << 20 : std::min(qint64(limitMiB) << 20, share);
}

// What the chunk cache may hold beside `used` bytes of RAM stores: the rest of the budget, and
// no more than a quarter of it, so that released chunks never crowd out the stores the budget
// is for and a lower budget is followed at once. Called under the budget mutex.
void limitChunkCache(qint64 budget, quint64 used)
{
    if (budget <= 0 || used >= quint64(budget)) {
        NqvChunkCache::setLimit(0);
        return;
    }
    NqvChunkCache::setLimit(std::min(quint64(budget) - used, quint64(budget) / 4));
}

bool isFixedInMemorySize(const CqvSizeT<int>& size)
{
    return (size.width == 47 && size.height == 47) || (size.width == 302 && size.height == 302);
}

template<class P>
QSharedPointer<CqvBitmapMM_Base<P>> makeFileStore(const CqvSizeT<int>& storedSize)
{
    return QSharedPointer<CqvBitmapMM_Base<P>>(new CqvBitmapMM_MMF<P>(storedSize));
}
} // namespace

template<class P>
QSharedPointer<CqvBitmapMM_Base<P>> selectBitmapMemory(const CqvSizeT<int>& storedSize)
{
    const qint64 budget = budgetBytes();
    qint64 bytes = 0;
    if (storedSize.width <= 0 || storedSize.height <= 0
        || __builtin_mul_overflow(
            qint64(storedSize.width) * qint64(sizeof(P)), qint64(storedSize.height), &bytes))
        return makeFileStore<P>(storedSize); // which refuses the size with its message

    // The store is charged before it is wrapped, and wrapped outside the mutex: should the
    // wrapping itself fail, its deleter gives the bytes back without meeting the held mutex.
    std::unique_ptr<CqvBitmapMM_InMem<P>> memory;
    if (isFixedInMemorySize(storedSize)) {
        try {
            memory.reset(new CqvBitmapMM_InMem<P>(storedSize));
        } catch (...) {
            return makeFileStore<P>(storedSize);
        }
        std::lock_guard<std::mutex> lock(budgetMutex());
        g_usedBytes += quint64(bytes);
    } else {
        std::lock_guard<std::mutex> lock(budgetMutex());
        if (budget >= 0 && quint64(bytes) <= quint64(budget)
            && g_usedBytes <= quint64(budget) - quint64(bytes)) {
            // The cache makes room for the new store first, which then may take from it.
            limitChunkCache(budget, g_usedBytes + quint64(bytes));
            try {
                memory.reset(new CqvBitmapMM_InMem<P>(storedSize));
                g_usedBytes += quint64(bytes);
            } catch (...) {
                memory.reset();
            }
        }
    }
    // File stores never touch the budget, so they are made outside its mutex.
    if (!memory) return makeFileStore<P>(storedSize);
    return QSharedPointer<CqvBitmapMM_Base<P>>(memory.release(), &releaseBitmapMemory<P>);
}

template<class P>
void releaseBitmapMemory(CqvBitmapMM_InMem<P>* memory)
{
    if (!memory) return;
    const qint64 budget = budgetBytes();
    std::lock_guard<std::mutex> lock(budgetMutex());
    g_usedBytes -= quint64(memory->getStoredBytes());
    limitChunkCache(budget, g_usedBytes);
    delete memory;
}

namespace NqvBitmapMemory {
quint64 usedBytes()
{
    std::lock_guard<std::mutex> lock(budgetMutex());
    return g_usedBytes;
}

qint64 ramBudgetBytes()
{
    return budgetBytes();
}

qint64 storageCapacityBytes()
{
    const qint64 ram = qint64(std::max(0, NqvSystem::computeRamLimit(1.0))) << 20;
    const QString folder = temporaryFolder();
    return ram + std::max<qint64>(0, reservableBytes(folder));
}

qint64 keptFreeBytes(qint64 fileSystemBytes)
{
    return std::min<qint64>(std::max<qint64>(0, fileSystemBytes) / 20, qint64(2) << 30);
}

qint64 reservableBytes(const QString& folder)
{
    struct statvfs disk {};
    if (folder.isEmpty() || ::statvfs(QFile::encodeName(folder).constData(), &disk) != 0) return -1;
    const auto bytes = [&](unsigned long long blocks) {
        const unsigned __int128 value = (unsigned __int128)blocks * disk.f_frsize;
        return value > (unsigned __int128)std::numeric_limits<qint64>::max() ? std::numeric_limits<qint64>::max()
                                                                             : qint64(value);
    };
    const qint64 available = bytes(disk.f_bavail);
    return std::max<qint64>(0, available - keptFreeBytes(bytes(disk.f_blocks)));
}

namespace {
struct SqvPictureAndHandler
{
    std::mutex mutex;
    QString picture;
    std::function<void(const QString&)> handler;
};
SqvPictureAndHandler& pictureAndHandler()
{
    static SqvPictureAndHandler* state = new SqvPictureAndHandler;
    return *state;
}
} // namespace

void setPictureName(const QString& name)
{
    SqvPictureAndHandler& state = pictureAndHandler();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.picture = name;
}

QString pictureName()
{
    SqvPictureAndHandler& state = pictureAndHandler();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.picture;
}

void setRefusalHandler(std::function<void(const QString&)> handler)
{
    SqvPictureAndHandler& state = pictureAndHandler();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.handler = std::move(handler);
}

void reportRefusal(const QString& text)
{
    std::function<void(const QString&)> handler;
    {
        SqvPictureAndHandler& state = pictureAndHandler();
        std::lock_guard<std::mutex> lock(state.mutex);
        handler = state.handler;
    }
    // Outside the lock: the handler may ask for the picture's name.
    if (handler) handler(text);
}

QString tempFilePattern()
{
    std::lock_guard<std::mutex> lock(patternMutex());
    return patternStorage();
}

void setTempFilePattern(const QString& pattern)
{
    std::lock_guard<std::mutex> lock(patternMutex());
    patternStorage() = pattern;
}

void setRamBudgetMiB(int mebibytes)
{
    {
        SqvPushedSettings& settings = pushedSettings();
        std::lock_guard<std::mutex> lock(settings.mutex);
        settings.budgetMiB = mebibytes;
    }
    // A lower budget takes back what the cache may hold at once.
    const qint64 budget = budgetBytes();
    std::lock_guard<std::mutex> lock(budgetMutex());
    limitChunkCache(budget, g_usedBytes);
}

void setPreferredTempFolder(const QString& folder)
{
    SqvPushedSettings& settings = pushedSettings();
    std::lock_guard<std::mutex> lock(settings.mutex);
    settings.tempFolder = folder;
}

QString temporaryFolder()
{
    const QString userFolder = QStringLiteral("qvtemp-%1").arg(qulonglong(::geteuid()));
    QStringList bases;
    QString selected;
    {
        SqvPushedSettings& settings = pushedSettings();
        std::lock_guard<std::mutex> lock(settings.mutex);
        selected = settings.tempFolder;
    }
    if (!selected.isEmpty() && QFileInfo(selected).isDir()) bases << selected;
    bases << QDir::tempPath();
    // Another user, or a link, holding the name gets a private stand-in instead: the store
    // must not be theirs to read, nor theirs to switch off.
    for (const QString& base : bases) {
        const QString folder = NqvPlatform::privateFolder(base, userFolder);
        if (!folder.isEmpty()) return folder;
    }
    return QString();
}

QStringList temporaryFolders()
{
    const QString userFolder = QStringLiteral("qvtemp-%1").arg(qulonglong(::geteuid()));
    QString selected;
    {
        SqvPushedSettings& settings = pushedSettings();
        std::lock_guard<std::mutex> lock(settings.mutex);
        selected = settings.tempFolder;
    }
    QStringList bases;
    if (!selected.isEmpty() && QFileInfo(selected).isDir()) bases << selected;
    bases << QDir::tempPath();
    QStringList folders;
    for (const QString& base : bases) {
        const QString folder = QDir(base).absoluteFilePath(userFolder);
        struct stat status {};
        // Only a real folder of this user: a link or another user's folder is none of ours.
        if (::lstat(QFile::encodeName(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode)
            || status.st_uid != ::geteuid())
            continue;
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        if (!canonical.isEmpty() && !folders.contains(canonical)) folders << canonical;
    }
    // A stand-in folder of this process holds only live files, which the locks protect.
    const QString current = QFileInfo(temporaryFolder()).canonicalFilePath();
    if (!current.isEmpty() && !folders.contains(current)) folders << current;
    return folders;
}
} // namespace NqvBitmapMemory

#define QV_BITMAP_MEMORY_INSTANCE(T, N, M)                                                                   \
    template QSharedPointer<CqvBitmapMM_Base<CqvPixelT<T, N, M>>> selectBitmapMemory<CqvPixelT<T, N, M>>(    \
        const CqvSizeT<int>&);                                                                               \
    template void releaseBitmapMemory<CqvPixelT<T, N, M>>(CqvBitmapMM_InMem<CqvPixelT<T, N, M>>*);
QV_FOR_EACH_PIXEL_TYPE(QV_BITMAP_MEMORY_INSTANCE)
#undef QV_BITMAP_MEMORY_INSTANCE
