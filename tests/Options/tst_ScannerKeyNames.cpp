/*
 * Checks the functions that turn scanner ids, vendor and model texts and frame modes into key
 * names and file names. An id holds the vendor number in its upper 16 bits and the model number in
 * its lower 16, and an unlisted id gives "Other". The name part built from vendor and model feeds
 * the options, masks, preview and frame settings names. The last test works on disk: it reads
 * frame setting names back from written files and has a log folder created.
 */
#include "Options/qvScannerKeyNames.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

TEST(ScannerKeyNames, WholeTable)
{
    // Every listed identifier of every vendor the table can hold: 245 of them under 230 names.
    int listed = 0;
    QSet<QString> names;
    for (quint32 vendor = 0; vendor < 100; ++vendor) {
        // The counter has to be wider than 16 bits: a quint16 would wrap from 0xFFFF to 0 and the
        // loop would not end.
        for (quint32 model = 0; model <= 0xFFFF; ++model) {
            const QString name = scannerKeyName((vendor << 16) | model);
            if (name == "Other") continue;
            ++listed;
            names.insert(name);
        }
    }
    // An added id under a known name raises only this total, to 246; one with a new name raises
    // both.
    EXPECT_EQ(listed, 245);
    EXPECT_EQ(names.size(), 230);

    // Several rows sit at the edge of a listed group: 0x460FA9 and 0x460FAB share a name, while
    // 0x460FAC, one higher, is already "Other". 0xFFFFFFFF has vendor 65535, which the loop above
    // does not reach.
    const struct
    {
        quint32 id;
        const char* name;
    } cases[] = {
        {0x460FA9, "Canon9000F"},
        {0x460FAB, "Canon9000F"},
        {0x460FAC, "Other"},
        {0x460F9F, "Other"},
        {0x460FA0, "Canon9900F"},
        {0x3D1C22, "QuatoIS5000"},
        {0x3D1D4E, "QuatoIS5000"},
        {0x3D1D4F, "QuatoIS5000LED"},
        {0x3D1D50, "QuatoIS5000LED"},
        {0x150D48, "MicroSMX6"},
        {0x440BB8, "MicroSMX6"},
        {0x4F03E9, "LHproTopaz"},
        {0x010ABF, "AcerScanWit2750U"},
        {0x0E0001, "HPScanJet"},
        {0x0E000A, "HPScanJet5p"},
        {0x0E000B, "Other"},
        {0x0E0000, "Other"},
        {0x0, "Other"},
        {0xFFFFFFFF, "Other"},
        {0x084E20, "EpsonGT20000"},
        {0x082AF9, "EpsonExpr11000"},
        {0x082AFA, "EpsonExpr11000"},
        {0x082AFB, "Other"},
    };
    for (const auto& c : cases) EXPECT_EQ(scannerKeyName(c.id), c.name) << std::hex << c.id;
}

TEST(ScannerKeyNames, FileNames)
{
    const QString part = scannerNamePart("Vendor", "Scan A/B");
    EXPECT_EQ(part, "Vendor Scan A_B");
    EXPECT_EQ(optionsFileName(part), "Options(Vendor Scan A_B).xml");
    // Without a model the bracketed part disappears as a whole, so no "Options().xml" arises.
    EXPECT_EQ(optionsFileName(scannerNamePart("Vendor", "")), "Options.xml");
    EXPECT_EQ(masksFileName(part), "Masks(Vendor Scan A_B).xml");
    // A name part that still holds a separator cannot turn a file name into a path.
    EXPECT_EQ(optionsFileName("../../etc/x"), "Options(.._.._etc_x).xml");
    EXPECT_EQ(previewFileName(false, 1, "a/b"), "PrevR(a_b)");
    // An empty vendor empties the display name, but the plain joined form keeps the model and its
    // leading space.
    EXPECT_EQ(scannerDisplayName("", "Model"), "");
    EXPECT_EQ(scannerVendorAndModel("", "Model"), " Model");

    // Ordered by mode, starting at 1: mode 11 reads codes[10], "T35mmFilm". A new mode needs its
    // entry here and a higher loop bound.
    const char* const codes[]
        = {"R", "T", "W", "T6x45", "T6x6", "T6x7", "T6x8", "T6x9", "F", "T35mmSlide", "T35mmFilm", "T6x12"};
    for (int mode = 1; mode <= 12; ++mode) {
        EXPECT_EQ(frameSettingsFileNameXML(mode, part), QString(codes[mode - 1]) + "(Vendor Scan A_B).xml");
        EXPECT_EQ(previewFileName(true, mode, part), QString("Zoom") + codes[mode - 1] + "(Vendor Scan A_B)");
    }
    EXPECT_EQ(frameSettingsFileNameXML(11, ""), "T35mmFilm.xml");
    EXPECT_EQ(previewFileName(false, 11, ""), "PrevT35mmFilm");
    // A mode outside 1 to 12 has no code. The frame settings name then shrinks to its extension,
    // while the preview name is empty, which in turn makes the preview path empty.
    EXPECT_EQ(frameSettingsFileNameXML(0, part), ".xml");
    EXPECT_EQ(previewFileName(false, 13, part), "");
    EXPECT_EQ(previewFilePath("file:/data/previews", previewFileName(false, 0, part)), "");
    EXPECT_EQ(previewFilePath("file:/data/previews", "PrevR"), "/data/previews/PrevR");
    EXPECT_EQ(previewFilePath("", "PrevR"), "");

    EXPECT_EQ(scanDimensionsFileName(0x2D0000), "ScanDimensionsSettings(film scanner).xml");
    EXPECT_EQ(scanDimensionsFileName(0x80001), "ScanDimensionsSettings(flat bed scanner).xml");

    // The letter is R whenever transparency is false, even with kodachrome set; with transparency
    // it is K or T. For some ids the id decides the name and the model text is ignored, as
    // "whatever" shows.
    const struct
    {
        quint32 id;
        const char* model;
        bool transparency;
        bool kodachrome;
        const char* name;
    } profiles[] = {
        {0x400B4A, "whatever", true, false, "QVprofT (Minolta Elite 5400).icc"},
        {0x80001, "", false, false, "QVprofR ().icc"},
        {0x80001, "Perfection V700/V750", true, true, "QVprofK (PerfectionV700).icc"},
        {0x80001, "Perfection V800/V850", false, true, "QVprofR (Perfection V800).icc"},
        {0x440BC2, "ArtixScan M1/F1", true, false, "QVprofT (ArtixScanF1).icc"},
        {0x3D1D50, "OpticFilm", true, false, "QVprofT (IntelliScan 5000L).icc"},
        {0x1A2328, "", true, true, "QVprofK (LS-9000 ED).icc"},
        {0x3D1F40, "OpticFilm 8100", true, false, "QVprofT (OpticFilm 8100).icc"},
    };
    for (const auto& p : profiles)
        EXPECT_EQ(standardInputProfileName(p.id, p.model, p.transparency, p.kodachrome), p.name) << p.name;
}

TEST(ScannerKeyNames, FrameSettingsNamesAndIT8Folder)
{
    QTemporaryDir dir;
    const QString fileName = frameSettingsFileNameXML(1, "Vendor Model");
    // The lookup puts "FrameSettings" before the name itself, so the file on disk is
    // "FrameSettingsR(Vendor Model).xml" while the call gets only "R(Vendor Model).xml".
    QFile file(dir.filePath("FrameSettings" + fileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A percent sign is not allowed in an XML element name, yet Landscape, which follows that tag,
    // must still be found.
    file.write("<FrameSettings>\n\t<Portrait>\n\t\t1\n\t</Portrait>\n\t<Old%20Film/>\n\t<Landscape>\n\t</"
               "Landscape>\n"
               "</FrameSettings>\n");
    // Closing flushes the buffered text, so the read that follows sees the complete file.
    file.close();
    EXPECT_EQ(frameSettingsNames("file:" + dir.path(), fileName), (QStringList {"Portrait", "Landscape"}));
    EXPECT_TRUE(frameSettingsNames(dir.path(), "missing.xml").isEmpty());

    QFile other(dir.filePath("FrameSettingsOther.xml"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("<Other><A>1</A></Other>");
    other.close();
    // The file exists and has a child element, but its root is not FrameSettings, so nothing is
    // listed.
    EXPECT_TRUE(frameSettingsNames(dir.path(), "Other.xml").isEmpty());

    // The old text must be replaced, as the argument also carries the result.
    QString folder = "previous";
    ASSERT_TRUE(createIT8LogFolder(folder));
    const QString desktop = QStandardPaths::standardLocations(QStandardPaths::DesktopLocation).first();
    EXPECT_TRUE(folder.startsWith(QDir(desktop).absolutePath() + "/IT8Calibration_")) << folder.toStdString();
    EXPECT_FALSE(folder.contains(':'));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}
