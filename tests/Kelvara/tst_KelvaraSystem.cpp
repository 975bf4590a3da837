/*
 * Checks how NqvSystem deals with the desktop: it looks up applications and the scanning program
 * through desktop entries, resolves links, writes and removes the autostart entry and starts
 * programs. Tests that depend on desktop entries or the configuration folder create a
 * SqvXdgFolders first, fill it with small programs and entries, and only then call the function
 * under test. The expected lists therefore depend on the order of the entries and on the user
 * folder coming before the system folder. The test that starts a program lets it write a marker
 * file, whose presence and text prove the start.
 */
#include "Kelvara/qvKelvaraSystem.h"
#include "qvKelvaraFixtures.h"
#include "qvTestEnv.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <gtest/gtest.h>

TEST(KelvaraSystem, InstalledApplicationsAreTheImageViewersOfTheDesktopEntries)
{
    SqvXdgFolders xdg;
    const QString viewer = xdg.program("viewer"), editor = xdg.program("my editor"), text = xdg.program("texter");
    xdg.entry(xdg.user, "a-viewer", viewer + " %F", "image/jpeg;image/tiff;");
    // The path has a space in it, so it is quoted to stay one word of the command line. One image
    // type among the others is enough to count as an image viewer.
    xdg.entry(xdg.user, "b-editor", "\"" + editor + "\" --open %U", "text/plain;image/png;");
    xdg.entry(xdg.user, "c-texter", text + " %F", "text/plain;");
    // No program is created under this path, so the entry must be left out although it names an
    // image type.
    xdg.entry(xdg.user, "d-missing", xdg.root.filePath("bin/gone") + " %F", "image/jpeg;");
    // The same program again, from the other folder and without a placeholder: it may be listed
    // only once.
    xdg.entry(xdg.system, "a-viewer-again", viewer, "image/tiff;");
    xdg.entry(xdg.system, "e-by-name", "sh -c true", "image/jpeg;");
    const QStringList apps = NqvSystem::getInstalledApplications();
    // Ends the test on a shorter list, as last() below must not be called on an empty one.
    ASSERT_GE(apps.size(), 3);
    EXPECT_EQ(apps.mid(0, 2), (QStringList{viewer, editor}));
    EXPECT_EQ(apps.count(viewer), 1);
    EXPECT_FALSE(apps.contains(text));
    EXPECT_FALSE(apps.contains(xdg.root.filePath("bin/gone")));
    // The entry gives only the name sh, which is looked up. On some systems sh is a link to dash,
    // so both file names are accepted.
    EXPECT_TRUE(QFileInfo(apps.last()).fileName() == "sh" || QFileInfo(apps.last()).fileName() == "dash");
}

// The second list: the files that desktop entries give as their icon by a path. The installed
// list appends those it does not hold yet; a program that is both stays at its first place.
TEST(KelvaraSystem, IconFilesOfTheDesktopEntriesFollowTheImageViewers)
{
    SqvXdgFolders xdg;
    const QString viewer = xdg.program("viewer"), painter = xdg.program("painter");
    const QString png = xdg.root.filePath("painter.png"), hiddenIcon = xdg.root.filePath("hidden.png");
    NqvTestEnv::writeFile(png, "not really a picture");
    // This file really exists, so that only the Hidden key of its entry can keep it out of the
    // list.
    NqvTestEnv::writeFile(hiddenIcon, "not really a picture");
    const auto withIcon = [&xdg](const QString& folder, const QString& name, const QString& exec, const QString& mime,
                              const QString& icon, bool hidden = false) {
        NqvTestEnv::writeFile(folder + "/applications/" + name + ".desktop",
            ("[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + exec + "\nMimeType=" + mime
                + "\nIcon=" + icon + (hidden ? "\nHidden=true" : "") + "\n")
                .toUtf8());
    };
    withIcon(xdg.user, "a-viewer", viewer + " %F", "image/jpeg;", viewer);
    // By its type this is no image viewer: the painter can come into the lists only through its
    // icon path.
    withIcon(xdg.user, "b-painter", painter + " %F", "text/plain;", painter);
    withIcon(xdg.user, "c-picture-icon", painter, "text/plain;", png);
    // A name from the icon theme is no path and adds nothing. The next three entries add nothing
    // either: a missing file, a hidden entry and a folder.
    withIcon(xdg.user, "d-named-icon", painter, "text/plain;", "accessories-text-editor");
    withIcon(xdg.user, "e-gone", painter, "text/plain;", xdg.root.filePath("bin/gone"));
    withIcon(xdg.user, "f-hidden", painter, "text/plain;", hiddenIcon, true);
    withIcon(xdg.user, "g-folder", painter, "text/plain;", xdg.root.filePath("bin"));
    EXPECT_EQ(NqvSystem::getUninstallIconApplications(), (QStringList{viewer, painter, png}));
    // The viewer from the first list is followed by the icon files not yet held: the viewer is
    // passed over, the painter and the picture are appended, which gives three entries and not
    // four.
    EXPECT_EQ(NqvSystem::getInstalledApplications(), (QStringList{viewer, painter, png}));
    EXPECT_EQ(NqvSystem::getAppPathsApplications(), QStringList{viewer});
}

TEST(KelvaraSystem, TheProductFolderAndTheScanningProgramsPreferences)
{
    EXPECT_EQ(NqvSystem::getProductFolderName(), "/Quillmoor Labs/Velmora 8 Kelvara");
    const QString prefs = NqvSystem::getVelmoraPrefsFolder();
    EXPECT_EQ(prefs, NqvSystem::getFolderPath(NqvSystem::kFolderScanningProgramPrefs));
    EXPECT_TRUE(prefs.startsWith("file:")) << prefs.toStdString();
    EXPECT_TRUE(prefs.endsWith("/Quillmoor Labs/Velmora 8 RIR/Prefs")) << prefs.toStdString();
    // mid(5) cuts off the five characters of "file:", since QFileInfo needs a plain path. The
    // folder must exist on the disk, not just have a name.
    EXPECT_TRUE(QFileInfo(prefs.mid(5)).isDir());
}

TEST(KelvaraSystem, TheAutostartEntryIsWrittenOnceAndRemoved)
{
    SqvXdgFolders xdg;
    const QString path = NqvSystem::autostartEntryPath();
    EXPECT_EQ(path, xdg.config + "/autostart/Kelvara.desktop");
    QString error;
    EXPECT_TRUE(NqvSystem::setAutostart(true, &error));
    // The second call must succeed as well and leave one file with one Exec line, as checked
    // below.
    EXPECT_TRUE(NqvSystem::setAutostart(true, &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(QDir(xdg.config + "/autostart").entryList(QDir::Files), QStringList{"Kelvara.desktop"});
    const QString text = QString::fromUtf8(NqvTestEnv::readFile(path));
    EXPECT_EQ(text.count("Exec="), 1);
    // The quotes keep a program path with spaces in one piece, and the line break in the expected
    // text shows that nothing follows the argument.
    EXPECT_TRUE(text.contains("Exec=\"" + QCoreApplication::applicationFilePath() + "\" --argument\n")) << text.toStdString();
    if (NqvTestEnv::hasTool("desktop-file-validate")) {
        QString output;
        EXPECT_EQ(NqvTestEnv::runTool("desktop-file-validate", {path}, &output), 0) << output.toStdString();
    }
    EXPECT_TRUE(NqvSystem::setAutostart(false, &error));
    EXPECT_FALSE(QFileInfo::exists(path));
    // Removing an entry that is already gone counts as success.
    EXPECT_TRUE(NqvSystem::setAutostart(false, &error));

    // a folder where the entry should be reports through the error text
    QDir().mkpath(path);
    EXPECT_FALSE(NqvSystem::setAutostart(true, &error));
    EXPECT_TRUE(error.startsWith("Could not write the autostart entry")) << error.toStdString();
}

TEST(KelvaraSystem, LinksResolveToTheirTargetAndADanglingOneToNothing)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("target"), link = dir.filePath("link"), chain = dir.filePath("chain");
    NqvTestEnv::writeFile(target, "x");
    QFile::link(target, link);
    QFile::link(link, chain);
    // A path that is no link comes back as it was given, while links give the canonical path,
    // which can differ if the temporary folder itself lies behind a link.
    EXPECT_EQ(NqvSystem::resolveShortcut(target), target);
    EXPECT_EQ(NqvSystem::resolveShortcut(link), QFileInfo(target).canonicalFilePath());
    // The chain is followed to its end: chain leads to link and link to target.
    EXPECT_EQ(NqvSystem::resolveShortcut(chain), QFileInfo(target).canonicalFilePath());
    EXPECT_EQ(NqvSystem::resolveShortcut(dir.filePath("none")), "");
    QFile::remove(target);
    EXPECT_EQ(NqvSystem::resolveShortcut(link), "");
}

TEST(KelvaraSystem, TheScanningProgramIsFoundThroughDesktopEntriesAndStarted)
{
    // A scanning program built beside the test program comes first and would be started: the
    // test runs in a copy of this test program in a folder of its own.
    if (QFileInfo::exists(QCoreApplication::applicationDirPath() + "/Velmora8_64")) {
        QTemporaryDir alone;
        const QString copy = alone.filePath("test_Kelvara");
        // The copy has no scanning program beside it, so the child goes past this branch and runs
        // the test proper instead of starting yet another child.
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(copy, {"--gtest_filter=KelvaraSystem.TheScanningProgramIsFoundThroughDesktopEntriesAndStarted"});
        ASSERT_TRUE(child.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(child.readAll());
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        // The exit code alone is not enough, since a filter that matches no test can also end with
        // 0.
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
        return;
    }
    SqvXdgFolders xdg;
    const QString marker = xdg.root.filePath("started");
    const QString real = xdg.program("velmora-real", ("#!/bin/sh\necho \"$#\" > '" + marker + "'\n").toUtf8());
    const QString link = xdg.root.filePath("bin/Velmora8_64");
    // The link bears the name that is searched for and its target another one: the installation is
    // found by the first and reported by the second.
    QFile::link(real, link);
    xdg.entry(xdg.user, "velmora", link + " %F", "image/tiff;");
    EXPECT_EQ(NqvSystem::findVelmoraInstallations(), QStringList{QFileInfo(real).canonicalFilePath()});
    QString log;
    EXPECT_TRUE(NqvSystem::startVelmoraApp(log));
    EXPECT_EQ(log, "NqvSystem::startKelvaraApp: qv8 executable started: " + QFileInfo(real).canonicalFilePath());
    QElapsedTimer timer;
    timer.start();
    while (!QFileInfo::exists(marker) && timer.elapsed() < 5000) QThread::msleep(20);
    // The shell creates the marker before echo writes into it, so a moment is left for the text to
    // arrive.
    QThread::msleep(50);
    // Zero arguments: the %F of the desktop entry must not reach the program.
    EXPECT_EQ(NqvTestEnv::readFile(marker), "0\n");

    // the link's target is gone: nothing starts
    QFile::remove(marker);
    // The link and its desktop entry stay, so the search still meets them but finds no program
    // behind them.
    QFile::remove(real);
    log.clear();
    EXPECT_FALSE(NqvSystem::startVelmoraApp(log));
    EXPECT_EQ(log, "Could not find any QV8-Installation.");
    log.clear();
    EXPECT_FALSE(NqvSystem::startHDRApp(log));
    EXPECT_TRUE(log.startsWith("NqvSystem::startKelvaraApp: RIR executable not found: "));
    // Gives a program started by mistake the time to write its marker, without which the next
    // check could pass too early.
    QThread::msleep(200);
    EXPECT_FALSE(QFileInfo::exists(marker));
}
