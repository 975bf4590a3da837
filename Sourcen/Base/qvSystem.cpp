/*
 * Maps folder kinds to paths, reports facts of the machine and starts other programs, leaving the
 * platform-specific work to NqvPlatform. A folder request goes through getFolderPath, which takes
 * a path and a create flag from folderOfKind, makes the folder if flagged and puts "file:" in
 * front; the named getters just choose a kind. The colour-server flag is shared state that decides
 * where preferences, previews, profiles and jobs lie, so it has to be set before the first such
 * request. The RAM limit is worked out from the physical memory and the cgroup limit together.
 */
#include "Base/qvSystem.h"

#include "Platform/qvCpuInfoProc.h"
#include "Platform/qvPlatformFolders.h"
#include "Platform/qvPlatformShell.h"
#include "Platform/qvPlatformSystem.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>

#include <algorithm>
#include <atomic>
#include <climits>
#include <sstream>
#include <unistd.h>

namespace {
// Read anew for each program folder, so a change redirects later requests but not paths that were
// already handed out.
std::atomic<bool> s_colourServer {false};
// Written by the program entry before the preview manager exists; read from every thread.
std::atomic<bool> s_imageFileMode {false};

// The leading slash lets these names be appended straight to a base folder; where a relative name
// is needed, mid(1) takes the slash off.
const QString kMaker = QStringLiteral("/Quillmoor Labs");
const QString kProductFolder = QStringLiteral("/Quillmoor Labs/Velmora 8");
const QString kScanningProgramFolder = QStringLiteral("/Quillmoor Labs/Velmora 8 RIR");
const QString kColourServerFolder = QStringLiteral("/Quillmoor Labs/Velmora 8 Kelvara");

QString programFolder()
{
    return NqvPlatform::userDataFolder() + (s_colourServer ? kColourServerFolder : kScanningProgramFolder);
}

// Data that the installation brings (documents, movies, pictures, licence texts) is read from
// the XDG data folders when it is installed there; otherwise the user's own copy is used.
QString installedOrUserProductFolder(const QString& subFolder)
{
    // The look-up gets a relative name such as "Quillmoor Labs/Velmora 8/Movies"; an empty answer
    // means that no installed copy was found.
    const QString installed = NqvPlatform::findInstalledDataFolder(kProductFolder.mid(1) + subFolder);
    return installed.isEmpty() ? NqvPlatform::userDataFolder() + kProductFolder + subFolder : installed;
}

// One row of the folder table. An empty path means that no location is known, and getFolderPath
// then creates nothing.
struct SqvFolder
{
    QString path;
    // When false, a missing folder is left missing, as with the desktop, pictures and documents
    // folders.
    bool create;
};

SqvFolder folderOfKind(int kind)
{
    const QString userData = NqvPlatform::userDataFolder();
    // The machine-wide product folder of the Windows layout holds data that every user of the
    // program writes; it lives in the user's data folder so that no folder is shared.
    const QString product = userData.isEmpty() ? QString() : userData + kProductFolder;
    // An unknown user data folder has to stay an empty path here. With the product name appended
    // it would turn into a folder directly under the file system root.
    const QString program = userData.isEmpty() ? QString() : programFolder();
    // Carries an empty base through for the same reason: "/Prefs" alone would be a folder at the
    // root.
    auto below = [](const QString& base, const char* sub) {
        return base.isEmpty() ? QString() : base + QLatin1String(sub);
    };
    switch (kind) {
    case NqvSystem::kFolderDesktop:
        return {NqvPlatform::desktopFolder(), false};
    case NqvSystem::kFolderPictures:
        return {NqvPlatform::picturesFolder(), false};
    case NqvSystem::kFolderIT8Reference:
        return {below(product, "/IT8 Reference Files"), true};
    case NqvSystem::kFolderTonaquist:
        return {below(product, "/Tonaquist"), true};
    case NqvSystem::kFolderCommonData:
        return {userData, false};
    case NqvSystem::kFolderPrefs:
        return {below(program, "/Prefs"), true};
    case NqvSystem::kFolderPreviews:
        return {below(program, "/Previews"), true};
    case NqvSystem::kFolderProfiles:
        return {below(program, "/Profiles"), true};
    case NqvSystem::kFolderCommonPrefs:
        return {below(product, "/Prefs"), true};
    case NqvSystem::kFolderDatabase:
        return {below(product, "/Database"), true};
    // The effective user id is part of the name, so user 1000 gets "Quillmoor Labs-1000".
    case NqvSystem::kFolderTemp:
        // A folder shared by every user under a name known in advance would be theirs to
        // prepare: each user gets a private one.
        return {NqvPlatform::privateFolder(NqvPlatform::tempFolder(),
                    kMaker.mid(1) + QStringLiteral("-%1").arg(qulonglong(::geteuid()))),
            false};
    case NqvSystem::kFolderMovies:
        return {installedOrUserProductFolder(QStringLiteral("/Movies")), true};
    case NqvSystem::kFolderDocumentation:
        return {installedOrUserProductFolder(QStringLiteral("/Documentation")), true};
    case NqvSystem::kFolderExamples:
        return {installedOrUserProductFolder(QStringLiteral("/Examples")), true};
    case NqvSystem::kFolderImages:
        return {installedOrUserProductFolder(QStringLiteral("/Images")), true};
    case NqvSystem::kFolderUserData:
        return {program, true};
    case NqvSystem::kFolderLicenseTexts:
        return {installedOrUserProductFolder(QStringLiteral("/3rdLicenses")), true};
    case NqvSystem::kFolderJobs:
        return {below(program, "/Prefs/Jobs"), true};
    case NqvSystem::kFolderPersistentDialogPresets:
        return {below(program, "/Prefs/PersistentDialogPresets"), true};
    // This kind and the two Kelvara kinds below name their program's folder outright instead of
    // asking programFolder(), so they give the same place in either program.
    case NqvSystem::kFolderScanningProgramPrefs:
        return {below(userData.isEmpty() ? QString() : userData + kScanningProgramFolder, "/Prefs"), true};
    case NqvSystem::kFolderKelvaraHotFolders:
        return {below(userData.isEmpty() ? QString() : userData + kColourServerFolder, "/Prefs/HotFolders"),
            true};
    case NqvSystem::kFolderKelvaraFilterSettings:
        return {
            below(userData.isEmpty() ? QString() : userData + kColourServerFolder, "/Prefs/FilterSettings"),
            true};
    // A number without a case is not an error but yields the documents folder. A new kind
    // therefore needs its own case, or its files would end up there unnoticed.
    default:
        return {NqvPlatform::documentsFolder(), false};
    }
}
} // namespace

void NqvSystem::setColourServerProgram(bool colourServer)
{
    s_colourServer = colourServer;
}

bool NqvSystem::isColourServerProgram()
{
    return s_colourServer;
}

void NqvSystem::setImageFileMode(bool imageFileMode)
{
    s_imageFileMode = imageFileMode;
}

bool NqvSystem::isImageFileMode()
{
    return s_imageFileMode;
}

// Turns a kind into "file:" plus its path. When no location is known the result is "file:" alone,
// so testing the returned text for emptiness does not detect that case.
QString NqvSystem::getFolderPath(int kind)
{
    SqvFolder folder = folderOfKind(kind);
    if (!folder.path.isEmpty()) {
        folder.path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // mkpath also makes missing parents, so "/Prefs/Jobs" can be requested before "/Prefs"
        // ever was.
        if (folder.create && !QFileInfo(folder.path).isDir()) QDir().mkpath(folder.path);
    }
    return QStringLiteral("file:") + folder.path;
}

QString NqvSystem::getPicturesFolder()
{
    return getFolderPath(kFolderPictures);
}
QString NqvSystem::getIT8ReferenceFolder()
{
    return getFolderPath(kFolderIT8Reference);
}
QString NqvSystem::getTonaquistFolder()
{
    return getFolderPath(kFolderTonaquist);
}
QString NqvSystem::getPrefsFolder()
{
    return getFolderPath(kFolderPrefs);
}
QString NqvSystem::getPreviewsFolder()
{
    return getFolderPath(kFolderPreviews);
}
QString NqvSystem::getCommonPrefsFolder()
{
    return getFolderPath(kFolderCommonPrefs);
}
QString NqvSystem::getDatabaseFolder()
{
    return getFolderPath(kFolderDatabase);
}
QString NqvSystem::getTempFolder()
{
    return getFolderPath(kFolderTemp);
}
QString NqvSystem::getMoviesFolder()
{
    return getFolderPath(kFolderMovies);
}
QString NqvSystem::getDocumentationFolder()
{
    return getFolderPath(kFolderDocumentation);
}
QString NqvSystem::getExamplesFolder()
{
    return getFolderPath(kFolderExamples);
}
QString NqvSystem::getImagesFolder()
{
    return getFolderPath(kFolderImages);
}
QString NqvSystem::getUserDataFolder()
{
    return getFolderPath(kFolderUserData);
}
QString NqvSystem::getLicenseTextsFolder()
{
    return getFolderPath(kFolderLicenseTexts);
}
QString NqvSystem::getJobsFolder()
{
    return getFolderPath(kFolderJobs);
}
QString NqvSystem::getKelvaraFilterSettingsFolder()
{
    return getFolderPath(kFolderKelvaraFilterSettings);
}

// The program's own folder comes first and is created by the request; the user's and the system's
// colour folders follow and are only listed.
QStringList NqvSystem::getProfileFolders()
{
    QStringList folders {getFolderPath(kFolderProfiles)};
    const QString user = NqvPlatform::userColourProfileFolder();
    // Without this test an unknown folder would enter the list as a bare "file:".
    if (!user.isEmpty()) folders << QStringLiteral("file:") + user;
    for (const QString& folder : NqvPlatform::systemColourProfileFolders())
        folders << QStringLiteral("file:") + folder;
    return folders;
}

// Does not create the folder, and gives "file:" alone when the platform names none, unlike
// getMonitorProfilePath, which then returns an empty text.
QString NqvSystem::getColorDirectory()
{
    return QStringLiteral("file:") + NqvPlatform::userColourProfileFolder();
}

QString NqvSystem::getMonitorProfilePath()
{
    // No display profile configured: an empty path, not a bare "file:" that callers would try
    // to open.
    const QString path = NqvPlatform::displayProfilePath();
    return path.isEmpty() ? QString() : QStringLiteral("file:") + path;
}

QFileInfoList NqvSystem::getDrives()
{
    return QDir::drives();
}

std::list<std::pair<QString, QString>> NqvSystem::getVolumes()
{
    return NqvPlatform::volumes();
}

qint64 NqvSystem::getFreeDiskSpaceKiB(const QString& path)
{
    const qint64 bytes = NqvPlatform::freeDiskSpaceBytes(path);
    // The negative answer has to be caught before the division: -1 / 1024 is 0 in C++ and would
    // read as a full volume. Sizes are rounded down, so 2047 bytes count as 1 KiB.
    return bytes < 0 ? -1 : bytes / 1024;
}

namespace {
// The memory limit of this process's cgroup (v2 "memory.max", v1 "memory.limit_in_bytes");
// 0 when there is none or it cannot be read. A container or a systemd slice may give the
// program far less than the machine has, and the RAM budget must fit into that.
quint64 cgroupMemoryLimitBytes()
{
    QFile self(QStringLiteral("/proc/self/cgroup"));
    if (!self.open(QIODevice::ReadOnly | QIODevice::Text)) return 0;
    quint64 limit = 0;
    // A blank line still holds its line break, so an empty read means the end of the file or an
    // error.
    for (QByteArray line = self.readLine(); !line.isEmpty(); line = self.readLine()) {
        // "hierarchy-id:controllers:path"
        const QList<QByteArray> parts = line.trimmed().split(':');
        if (parts.size() < 3) continue;
        // A v2 line looks like "0::/user.slice", with number 0 and no controllers. A v1 line looks
        // like "4:cpu,memory:/group" and counts only if memory is among its controllers.
        const bool v2 = parts.at(0) == "0" && parts.at(1).isEmpty();
        const bool v1 = parts.at(1).split(',').contains("memory");
        if (!v2 && !v1) continue;
        // The group path may itself contain colons, so the remaining parts are joined again:
        // "4:memory:/a:b" gives "/a:b".
        const QString group = QString::fromUtf8(parts.mid(2).join(':'));
        const QString file = v2 ? QStringLiteral("/sys/fs/cgroup%1/memory.max")
                                : QStringLiteral("/sys/fs/cgroup/memory%1/memory.limit_in_bytes");
        // The root group "/" is replaced by nothing, which leads to "/sys/fs/cgroup/memory.max"
        // without a doubled slash.
        QFile value(file.arg(group == QLatin1String("/") ? QString() : group));
        // A group whose file cannot be opened sets no limit, and the search goes on with the next
        // line.
        if (!value.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        bool ok = false;
        const quint64 bytes = value.readAll().trimmed().toULongLong(&ok); // "max" is no limit
        // A system can list v1 and v2 groups side by side, and the lowest limit wins. A limit of 0
        // still means that none was found, so the first valid value is taken as it is.
        if (ok && bytes > 0 && (limit == 0 || bytes < limit)) limit = bytes;
    }
    return limit;
}
} // namespace

quint64 NqvSystem::getPhysicalMemoryBytes()
{
    return NqvPlatform::physicalMemoryBytes();
}

quint64 NqvSystem::ramLimitFromMemory(quint64 totalMiB, double fraction)
{
    // Adding 0.5 before the cast rounds to the nearest MiB: 1001 * 0.5 = 500.5 gives 501. The
    // fraction must not be negative, since the result is unsigned.
    return static_cast<quint64>(double(totalMiB) * fraction + 0.5);
}

int NqvSystem::computeRamLimit(double fraction)
{
    // A 32-bit process cannot address more than this, whatever the machine has.
    if (isWow64() || !hasWow64SystemFolder()) return 1024;
    quint64 bytes = getPhysicalMemoryBytes();
    const quint64 cgroupBytes = cgroupMemoryLimitBytes();
    // The cgroup limit counts if it is lower than the machine's memory or if that memory is
    // unknown (0). A v1 group without a limit reports a huge number, which this comparison
    // discards.
    if (cgroupBytes > 0 && (bytes == 0 || cgroupBytes < bytes)) bytes = cgroupBytes;
    // With 16 GiB in the machine, a cgroup limit of 2 GiB and a fraction of 0.5, this is 2048 *
    // 0.5 = 1024 MiB. If neither size is known the result is 0.
    const quint64 limit = ramLimitFromMemory(bytes / (1024 * 1024), fraction);
    // Capped while still 64 bits wide, because a larger value would not fit into the int.
    return int(std::min<quint64>(limit, quint64(INT_MAX)));
}

std::string NqvSystem::getSystemVersionString()
{
    return NqvPlatform::operatingSystemText().toStdString();
}

QString NqvSystem::getSystemArchitecture()
{
    return NqvPlatform::cpuArchitecture();
}

bool NqvSystem::isWow64()
{
    return NqvPlatform::isNarrowProcessOnWideSystem();
}

bool NqvSystem::hasWow64SystemFolder()
{
    return NqvPlatform::isWideSystem();
}

void NqvSystem::getCPUDescription(std::string& name, std::string& speed, std::string& vendor)
{
    CqvCpuInfoProc cpu;
    // The three texts are replaced together: if readInfo() reports failure, even a name it did
    // find is not shown.
    if (cpu.readInfo()) {
        name = cpu.getProcessorName();
        speed = formatFrequency(cpu);
        vendor = cpu.getVendorName();
    } else {
        name = "Unknown CPU";
        speed = "Unknown CPU speed";
        vendor = "Unknown vendor name";
    }
}

QString NqvSystem::getApplicationFolder()
{
    return QCoreApplication::applicationDirPath();
}

qint64 NqvSystem::getProcessId()
{
    return QCoreApplication::applicationPid();
}

void NqvSystem::openWithDefaultApplication(const QString& path)
{
    NqvPlatform::openWithDefaultApplication(path);
}

// An empty program hands the file to its default application, and `process` is then never started,
// so a caller must not wait for it in that case.
void NqvSystem::openWithProgram(const QString& programPath, const QString& filePath, QProcess* process)
{
    if (programPath.isEmpty()) {
        openWithDefaultApplication(filePath);
        return;
    }
    // Made absolute because a relative path would depend on the working directory in which the
    // other program looks it up.
    const QString absolute = QFileInfo(filePath).absoluteFilePath();
    // The path is passed as a list element, so spaces in it do not split it into several
    // arguments. start() returns before the program has finished, so `process` has to outlive this
    // call.
    if (process)
        process->start(programPath, {absolute});
    else
        NqvPlatform::startProgramDetached(programPath, absolute);
}

void NqvSystem::startApplicationWithFile(const QString& programPath, const QString& filePath, QProcess* process)
{
    // Unlike openWithProgram, an empty program does not fall back to the default application.
    if (programPath.isEmpty()) return;
    openWithProgram(programPath, filePath, process);
}

// Expects a plain path: QFileInfo takes the "file:" that getFolderPath puts in front as part of
// the name and would not find the file.
void NqvSystem::showInExplorer(const QString& folder, const QString& fileName)
{
    if (!fileName.isEmpty()) {
        const QFileInfo file(folder + QLatin1Char('/') + fileName);
        // The file manager is asked only about a file that exists; if it cannot show it, the
        // folder is opened below.
        if (file.exists() && NqvPlatform::showItemInFileManager(file.absoluteFilePath())) return;
    }
    openWithDefaultApplication(folder);
}

void NqvSystem::startKelvaraApp(QString& log)
{
    startKelvaraAppFrom(getApplicationFolder(), log);
}

void NqvSystem::startKelvaraAppFrom(const QString& folder, QString& log)
{
    QString path = folder + QStringLiteral("/Kelvara");
    // The second name is tried only when the first does not exist, and the log line then names
    // this second path.
    if (!QFileInfo::exists(path)) path = folder + QStringLiteral("/Kelvara_64");
    if (QFileInfo::exists(path) && QProcess::startDetached(path, {})) {
        log += QStringLiteral("NqvSystem::startKelvaraApp: Kelvara executable started: ") + path;
        return;
    }
    log += QStringLiteral("NqvSystem::startKelvaraApp: Kelvara executable not found: ") + path;
}

std::string formatFrequency(const ICPUInfo& cpu)
{
    const double hz = double(cpu.getFrequencyHz());
    const struct
    {
        double divisor;
        const char* unit;
    } units[] = {{1e9, "GHz"}, {1e6, "MHz"}, {1e3, "KHz"}};
    // The units run from large to small and the first one that fits is used. The stream writes six
    // significant digits, so 2394454000 Hz reads "2.39445 GHz".
    for (const auto& u : units) {
        if (u.divisor <= hz) {
            std::ostringstream text;
            text << hz / u.divisor << ' ' << u.unit;
            return text.str();
        }
    }
    return std::string();
}
