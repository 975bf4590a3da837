#pragma once

#include <QtCore/QFileInfoList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <list>
#include <string>
#include <utility>

class ICPUInfo;
class QProcess;

// The system's data folders and the facts of the machine. Every folder is handed out as
// "file:" + the path with "/" separators; folders marked as created in the folder table exist
// after they were asked for. Nothing here keeps state apart from the running program's kind and mode.
namespace NqvSystem {
enum EqvFolderKind
{
    kFolderDesktop = 1,
    kFolderPictures = 2,
    kFolderIT8Reference = 3,
    kFolderTonaquist = 4,
    kFolderCommonData = 5,
    kFolderPrefs = 6,
    kFolderPreviews = 7,
    kFolderProfiles = 8,
    kFolderCommonPrefs = 9,
    kFolderDatabase = 10,
    kFolderTemp = 11,
    kFolderMovies = 12,
    kFolderDocumentation = 13,
    kFolderExamples = 14,
    kFolderImages = 15,
    kFolderUserData = 16,
    kFolderLicenseTexts = 17,
    kFolderJobs = 18,
    kFolderPersistentDialogPresets = 19,
    kFolderScanningProgramPrefs = 20,
    kFolderKelvaraHotFolders = 21,
    kFolderKelvaraFilterSettings = 22
};

// The colour server calls this once at start: its own folders (preferences, previews,
// profiles, log, jobs, dialog presets) then lie in the colour-server folder.
void setColourServerProgram(bool colourServer);
bool isColourServerProgram();

// The scanning program works on stored raw and high-dynamic-range image files instead of a
// scanner for its whole run. The program entry sets it once, with the device, before the
// preview manager exists; tests set it for the case they build.
void setImageFileMode(bool imageFileMode);
bool isImageFileMode();

QString getFolderPath(int kind);
QString getPicturesFolder();
QString getIT8ReferenceFolder();
QString getTonaquistFolder();
QString getPrefsFolder();
QString getPreviewsFolder();
QString getCommonPrefsFolder();
QString getDatabaseFolder();
QString getTempFolder();
QString getMoviesFolder();
QString getDocumentationFolder();
QString getExamplesFolder();
QString getImagesFolder();
QString getUserDataFolder();
QString getLicenseTextsFolder();
QString getJobsFolder();
QString getKelvaraFilterSettingsFolder();

// The user's profile folder (kind 8), then the colour folders of the system.
QStringList getProfileFolders();
// "file:" + the folder into which colour profiles are installed for the user.
QString getColorDirectory();
// "file:" + the display's profile as chosen in the settings; "file:" alone when none is set.
QString getMonitorProfilePath();

QFileInfoList getDrives();
// ("file:" + root, root + " - " + volume name) for every mounted volume that can be read.
std::list<std::pair<QString, QString>> getVolumes();
// KiB that the caller may still write on the volume of `path`; -1 when that cannot be asked.
qint64 getFreeDiskSpaceKiB(const QString& path);
quint64 getPhysicalMemoryBytes();
// The RAM rule: `fraction` of the memory this process may use (the machine's, or its cgroup's
// limit when lower), in MiB; 1024 for a 32-bit process.
int computeRamLimit(double fraction);
// The RAM rule for a given physical memory, in MiB.
quint64 ramLimitFromMemory(quint64 totalMiB, double fraction);

// The operating system for the log banner: distribution and kernel.
std::string getSystemVersionString();
// The architecture the system runs on, for the log banner.
QString getSystemArchitecture();
// True for a 32-bit process on a 64-bit system.
bool isWow64();
// True on a 64-bit system.
bool hasWow64SystemFolder();
// Processor name, speed text and vendor; "Unknown CPU", "Unknown CPU speed" and
// "Unknown vendor name" when the facts cannot be read.
void getCPUDescription(std::string& name, std::string& speed, std::string& vendor);

QString getApplicationFolder();
qint64 getProcessId();

void openWithDefaultApplication(const QString& path);
// With an empty program the file's default application; else the program with the file's
// absolute path as its one argument, started through `process` when given (the caller keeps
// it) or detached.
void openWithProgram(const QString& programPath, const QString& filePath, QProcess* process = nullptr);
// The program with the file's absolute path (native separators) as its one argument, never
// a command line; nothing for an empty program. Through `process` when given, else detached.
void startApplicationWithFile(const QString& programPath, const QString& filePath, QProcess* process = nullptr);
// Reveals folder/fileName in the file manager; opens the folder when the file is not there
// or no file manager answers.
void showInExplorer(const QString& folder, const QString& fileName);
// Starts the colour server next to the running program and appends what happened to `log`.
void startKelvaraApp(QString& log);
// The same with the colour server looked for in `folder`.
void startKelvaraAppFrom(const QString& folder, QString& log);
} // namespace NqvSystem

// The clock of a processor as "3.6 GHz", "800 MHz"; empty below 1000 Hz.
std::string formatFrequency(const ICPUInfo& cpu);
