/*
 * Works with freedesktop desktop entries, both to discover programs and to register this one for
 * autostart. The searches list the entry files, parse each one, cut the program out of its command
 * and keep those that exist on disk. The start functions launch the first result of
 * findVelmoraInstallations(), so the search order decides which copy runs. Nothing is cached: each
 * search reads the entry files again. setAutostart() goes the other way and has to quote its own
 * path by the format's rules.
 */
#include "Kelvara/qvKelvaraSystem.h"

#include "Base/qvSaveFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTextStream>

namespace {
// Serves both as the file name looked for beside this program and as the exact, case-sensitive
// name a desktop entry's command must have.
const QString kScanningProgram = QStringLiteral("Velmora8_64");

struct SqvDesktopEntry
{
    // The whole command with its arguments, as it stands in the file; execProgram() cuts out the
    // program.
    QString exec;
    QString mimeTypes;
    QString icon;
    bool hidden = false;
};

// The keys of the "[Desktop Entry]" group that matter here; localised keys are not needed.
SqvDesktopEntry readDesktopEntry(const QString& path)
{
    // Returned with empty fields when the file cannot be read, which the callers' filters then
    // drop.
    SqvDesktopEntry entry;
    QFile file(path);
    // Desktop entries are a few KiB; a larger file is no desktop entry of ours to read.
    if (file.size() > 1024 * 1024 || !file.open(QIODevice::ReadOnly | QIODevice::Text)) return entry;
    bool inGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Other groups, such as "[Desktop Action new]", may have an Exec key too, which must
            // not replace the main one.
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inGroup) continue;
        // Only the first equals sign separates: "Exec=env A=b" gives the key "Exec" and the value
        // "env A=b".
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals < 0) continue;
        const QString key = line.left(equals).trimmed(), value = line.mid(equals + 1).trimmed();
        if (key == QLatin1String("Exec")) entry.exec = value;
        else if (key == QLatin1String("MimeType")) entry.mimeTypes = value;
        else if (key == QLatin1String("Icon")) entry.icon = value;
        else if (key == QLatin1String("Hidden")) entry.hidden = value == QLatin1String("true");
    }
    return entry;
}

// The program of an Exec value: its first argument, quoted or not (the desktop entry
// format's quoting: a backslash keeps the next character).
QString execProgram(const QString& exec)
{
    // For example, "/opt/My App/run" in quotes followed by %f gives /opt/My App/run, while the
    // unquoted command viewer %U gives viewer.
    QString program;
    if (exec.startsWith(QLatin1Char('"'))) {
        for (int i = 1; i < exec.size(); ++i) {
            const QChar c = exec.at(i);
            // Takes the next character along with the backslash, so an escaped quote does not end
            // the program name.
            if (c == QLatin1Char('\\') && i + 1 < exec.size()) program += exec.at(++i);
            else if (c == QLatin1Char('"')) return program;
            else program += c;
        }
        return QString(); // no closing quote
    }
    return exec.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
}

// An absolute path of an executable file, or empty.
QString resolveProgram(const QString& program)
{
    if (program.isEmpty()) return QString();
    // A bare name is searched for in PATH; anything with a slash is taken as it is, so a relative
    // bin/viewer fails the isAbsolute() test below.
    const QString path = program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
    const QFileInfo info(path);
    // Folders usually carry the executable permission as well, hence the separate isFile() test.
    if (path.isEmpty() || !info.isAbsolute() || !info.isFile() || !info.isExecutable()) return QString();
    return info.absoluteFilePath();
}

bool opensImages(const QString& mimeTypes)
{
    // The list usually ends in a semicolon: "text/plain;image/png;" is split into two types, and
    // the second one matches.
    for (const QString& type : mimeTypes.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (type.trimmed().startsWith(QLatin1String("image/"))) return true;
    return false;
}

// The desktop entries of every XDG data folder, the user's first, each folder's by name.
QStringList desktopEntryFiles()
{
    QStringList files;
    for (const QString& base : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QDir folder(base + QStringLiteral("/applications"));
        // A data folder without "applications" simply contributes no names.
        for (const QString& name : folder.entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name))
            files.append(folder.filePath(name));
    }
    return files;
}

// A value of a desktop entry's Exec key: the path quoted with the desktop entry format's reserved
// characters escaped, then the string-level escapes of every value.
QString quotedExecArgument(const QString& path)
{
    // The path /opt/a$b/50% first becomes /opt/a\$b/50%, then is put in quotes, and ends as
    // "/opt/a\\$b/50%%".
    QString quoted;
    for (const QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
    // Has to come after the escaping above, because those added backslashes must be doubled too; a
    // backslash in the path itself ends up as four.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    // A single percent sign would start a field code such as %f; doubled, it stands for itself.
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return quoted;
}
} // namespace

QString NqvSystem::getProductFolderName()
{
    return QStringLiteral("/Quillmoor Labs/Velmora 8 Kelvara");
}

QString NqvSystem::getVelmoraPrefsFolder()
{
    return getFolderPath(kFolderScanningProgramPrefs);
}

QStringList NqvSystem::getAppPathsApplications()
{
    QStringList applications;
    for (const QString& file : desktopEntryFiles()) {
        const SqvDesktopEntry entry = readDesktopEntry(file);
        if (entry.hidden || !opensImages(entry.mimeTypes)) continue;
        const QString program = resolveProgram(execProgram(entry.exec));
        // Several entries often start the same program with different arguments. Paths are
        // compared without following links, so a link and its target count as two.
        if (!program.isEmpty() && !applications.contains(program)) applications.append(program);
    }
    return applications;
}

QStringList NqvSystem::getUninstallIconApplications()
{
    // An icon given as a path names a file of the installed program, often the program itself;
    // the chooser keeps only the executable ones.
    QStringList applications;
    for (const QString& file : desktopEntryFiles()) {
        const SqvDesktopEntry entry = readDesktopEntry(file);
        const QFileInfo icon(entry.icon);
        // A plain name such as "viewer" refers to an icon theme and is dropped for not being
        // absolute; /opt/viewer/viewer.png passes if the file exists. MIME types play no part
        // here, so programs that open no images contribute as well.
        if (entry.hidden || entry.icon.isEmpty() || !icon.isAbsolute() || !icon.isFile()) continue;
        if (!applications.contains(icon.absoluteFilePath())) applications.append(icon.absoluteFilePath());
    }
    return applications;
}

QStringList NqvSystem::getInstalledApplications()
{
    // The programs that declare image types keep their place at the front; icon files only fill in
    // behind them.
    QStringList applications = getAppPathsApplications();
    for (const QString& path : getUninstallIconApplications())
        if (!applications.contains(path)) applications.append(path);
    return applications;
}

void NqvSystem::openWithApplication(const QString& applicationPath, const QString& filePath, QProcess* process)
{
    openWithProgram(applicationPath, filePath, process);
}

QString NqvSystem::autostartEntryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/autostart/Kelvara.desktop");
}

bool NqvSystem::setAutostart(bool on, QString* errorText)
{
    const QString path = autostartEntryPath();
    if (!on) {
        // An entry that is already gone counts as success, so switching off twice does no harm.
        if (!QFileInfo::exists(path) || QFile::remove(path)) return true;
        if (errorText) *errorText = QStringLiteral("Could not remove the autostart entry %1").arg(path);
        return false;
    }
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).absoluteFilePath();
    QByteArray text;
    QTextStream stream(&text);
    // Must be set before the first write: desktop entries are UTF-8, and the stream would
    // otherwise encode a non-ASCII program path in the locale's encoding.
    stream.setCodec("UTF-8");
    stream << "[Desktop Entry]\n"
           << "Type=Application\n"
           << "Name=Kelvara\n"
           << "Comment=Colour server\n"
           << "Exec=" << quotedExecArgument(program) << " --argument\n"
           << "Terminal=false\n";
    // The stream buffers its output; without the flush, text could still be empty or incomplete
    // when it is saved.
    stream.flush();
    // The autostart folder may not exist yet for a new user; mkpath() also succeeds when it does.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The caller logs the error text.
    const SqvSaveStatus saved = NqvSaveFile::save(path, text, NqvSaveFile::EqvReport_callerOnly);
    if (saved) return true;
    if (errorText) *errorText = QStringLiteral("Could not write the autostart entry %1: %2").arg(path, saved.reason);
    return false;
}

QString NqvSystem::resolveShortcut(const QString& path)
{
    const QFileInfo info(path);
    // isSymLink() looks at the link itself but exists() at its target, which is how a dangling
    // link is recognised and gives an empty result.
    if (info.isSymLink()) return info.exists() ? info.canonicalFilePath() : QString();
    return info.exists() ? path : QString();
}

QStringList NqvSystem::findVelmoraInstallations()
{
    QStringList found;
    const auto add = [&found](const QString& candidate) {
        // Links are resolved before the duplicate test, so two links to one program are listed
        // once.
        const QString resolved = resolveShortcut(candidate);
        if (!resolved.isEmpty() && QFileInfo(resolved).isExecutable() && !found.contains(resolved)) found.append(resolved);
    };
    // Added first so that the copy beside this program is preferred over those from desktop
    // entries.
    add(QCoreApplication::applicationDirPath() + QLatin1Char('/') + kScanningProgram);
    for (const QString& file : desktopEntryFiles()) {
        const SqvDesktopEntry entry = readDesktopEntry(file);
        if (entry.hidden) continue;
        const QString program = execProgram(entry.exec);
        // The name is tested as written in the command, before links are followed:
        // /opt/v/Velmora8_64 %F matches, a link with another name does not.
        if (QFileInfo(program).fileName() != kScanningProgram) continue;
        const QString path = program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
        if (!path.isEmpty()) add(path);
    }
    return found;
}

bool NqvSystem::startVelmoraApp(QString& log)
{
    const QStringList installations = findVelmoraInstallations();
    if (installations.isEmpty()) {
        log += QStringLiteral("Could not find any QV8-Installation.");
        return false;
    }
    // Detached, so the started program keeps running when this one ends.
    QProcess::startDetached(installations.first(), QStringList());
    log += QStringLiteral("NqvSystem::startKelvaraApp: qv8 executable started: ") + installations.first();
    return true;
}

bool NqvSystem::startHDRApp(QString& log)
{
    // One scanning program serves both editions here.
    const QStringList installations = findVelmoraInstallations();
    if (installations.isEmpty()) {
        // Names only the path beside this program, although the desktop entries were searched as
        // well.
        log += QStringLiteral("NqvSystem::startKelvaraApp: RIR executable not found: ")
            + QCoreApplication::applicationDirPath() + QLatin1Char('/') + kScanningProgram;
        return false;
    }
    QProcess::startDetached(installations.first(), QStringList());
    log += QStringLiteral("NqvSystem::startKelvaraApp: hdr executable started: ") + installations.first();
    return true;
}
