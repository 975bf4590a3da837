/*
 * Tests the path kinds beside the file system: scanners under "scnr:", pasted images under "dtbs:"
 * and the history under "rcnt:". Scanner listings come from a list handed in by the caller, either
 * for a single registry call or kept in a CqvFilePathScanner through setScannerList. One test
 * needs a process of its own, because it switches the program to the colour server before the
 * registry is first used there.
 */
#include "Base/qvSystem.h"
#include "Files/qvFileFS.h"
#include "Files/qvFilePathDB.h"
#include "Files/qvFilePathList.h"
#include "Files/qvFilePathRecent.h"
#include "Files/qvFilePathScanner.h"
#include "Files/qvFileSD.h"
#include "Files/qvSvgIcon.h"
#include "qvTestFreshProcess.h"
#include "qvTestLog.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QFileIconProvider>
#include <QtWidgets/QStyle>
#include <gtest/gtest.h>

#include <memory>

namespace {
using PathList = CqvFilePathBase::PathList;

CqvFilePathList& registry()
{
    return CqvSingleton<CqvFilePathList>::instance();
}

// The two entries differ in every field, so a listing that mixes up fields or devices shows.
const std::vector<CqvScannerInfo> kScanners {CqvScannerInfo(0x10002, "Maker,First", "11", 0, "d1", false),
    CqvScannerInfo(0x10003, "Maker,Second", "12", 2, "d2", true)};

bool sameIcon(const QIcon& a, const QIcon& b)
{
    return a.pixmap(32).toImage() == b.pixmap(32).toImage();
}
} // namespace

TEST(ScannerInfo, DefaultDescribesNoDevice)
{
    // The defaults use -1 for the scanner id and the connection, which keeps them apart from the
    // valid connection kind 0 used above.
    const CqvScannerInfo info;
    EXPECT_EQ(info.modelId, 0);
    EXPECT_EQ(info.displayName, "");
    EXPECT_EQ(info.internalScannerId, "-1");
    EXPECT_EQ(info.connectionKind, -1);
    EXPECT_EQ(info.deviceName, "");
    EXPECT_FALSE(info.flag);
}

TEST(FilePathScanner, ScannersAreListedWhateverThePath)
{
    // The path is the scheme followed by the device name, and the text beside it is the display
    // name: "d1" gives "scnr:d1".
    const PathList expected {{"scnr:d1", "Maker,First"}, {"scnr:d2", "Maker,Second"}};
    EXPECT_EQ(registry().getScannerFileList("scnr:", kScanners), expected);
    EXPECT_TRUE(registry().getScannerFileList("scnr:", {}).empty());
    // the registry's own path objects forget the list after each operation
    EXPECT_TRUE(registry().getFileList("scnr:").empty());

    CqvFilePathScanner kind;
    kind.setScannerList(kScanners);
    for (const QString path : {"scnr:", "scnr:d1", "file:/x", ""}) {
        EXPECT_EQ(kind.getFileList(path), expected) << path.toStdString();
        EXPECT_EQ(kind.getDirectoryList(path), expected) << path.toStdString();
    }
    // This kind makes no copy of itself, unlike the file-system kind, so code that calls
    // createNew() has to expect null.
    EXPECT_EQ(kind.createNew(), nullptr);
    EXPECT_TRUE(kind.isAvailable());
    EXPECT_TRUE(sameIcon(kind.getIcon("scnr:d1"), QFileIconProvider().icon(QFileIconProvider::File)));
    EXPECT_EQ(kind.getUrl("scnr:/dev/x"), QUrl::fromLocalFile("/dev/x"));
}

TEST(FilePathScanner, PathsOpenAsPlaceholdersOrNothing)
{
    EXPECT_TRUE(registry().isRegisteredScheme("scnr:"));
    std::unique_ptr<CqvFile> file(registry().createFilePath("scnr:d1"));
    // dynamic_cast passes a null pointer on as null, so this one check covers both a missing
    // object and one of another class.
    ASSERT_NE(dynamic_cast<CqvFileSD*>(file.get()), nullptr);
    EXPECT_EQ(file->fileName(), "scnr:d1");
    EXPECT_EQ(CqvFilePathScanner().createFile("file:/a.tif"), nullptr);
    EXPECT_EQ(registry().createFilePath("rcnt:favorites"), nullptr);
}

TEST(FilePathScanner, TheColourServerHasNoScannerKind)
{
    // The registry is a singleton shared by the tests of a process, so the program kind has to be
    // set before its first use; the process that started the fresh one leaves here.
    if (!inFreshProcess()) return;
    NqvSystem::setColourServerProgram(true);
    for (const char* scheme : {"file:", "dtbs:", "rcnt:"}) EXPECT_TRUE(registry().isRegisteredScheme(scheme));
    EXPECT_FALSE(registry().isRegisteredScheme("scnr:"));
    CqvLogCapture log;
    std::unique_ptr<CqvFile> file(registry().createFilePath("scnr:d1"));
    // An unregistered scheme falls to the file-system kind, which refuses the path for lacking
    // "file:" and gives an object that does not open.
    ASSERT_NE(dynamic_cast<CqvFileFS*>(file.get()), nullptr);
    EXPECT_FALSE(file->open(QIODevice::ReadOnly));
    EXPECT_EQ(log.lines(), QStringList {"qvDebug: CqvFilePathFS::createFile : not a file path: scnr:d1"});
}

TEST(FilePathKinds, IconsOfTheDatabaseAndHistoryKinds)
{
    CqvFilePathDB pasted;
    CqvFilePathRecent history;
    const QIcon paste = pasted.getIcon("dtbs:");
    EXPECT_EQ(paste.availableSizes(), (QList<QSize> {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {256, 256}}));
    EXPECT_TRUE(sameIcon(
        paste, NqvSvgIcon::createMultiSizeIcon(":/general/graphics/Allgemein/Buttons/paste_big.svg")));
    EXPECT_TRUE(sameIcon(pasted.getIcon("dtbs:x"), QApplication::style()->standardIcon(QStyle::SP_DirIcon)));
    EXPECT_TRUE(sameIcon(history.getIcon("rcnt:"),
        NqvSvgIcon::createMultiSizeIcon(":/paginor/graphics/Paginor/Graphics/History_Clock.svg")));
    // Two icons that both failed to load would compare as equal images, so this check that they
    // differ gives the equalities above their weight.
    EXPECT_FALSE(sameIcon(history.getIcon("rcnt:"), paste));
    EXPECT_TRUE(
        sameIcon(history.getIcon("rcnt:favorites"), QFileIconProvider().icon(QFileIconProvider::Folder)));
    EXPECT_EQ(pasted.getUrl("dtbs:x"), QUrl::fromLocalFile("dtbs:x"));
    EXPECT_TRUE(history.getUrl("rcnt:x").isEmpty());
    EXPECT_EQ(history.getFileInfo("rcnt:x").size, 0);
}
