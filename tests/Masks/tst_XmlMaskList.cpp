// The mask list's document and file: reading and writing the "Masks" document, the limits on
// outside documents, default names and the mask file against the XMP fallback.
#include "Base/qvXmlElement.h"
#include "Base/qvSystem.h"
#include "Files/qvImageFileList.h"
#include "Masks/qvMaskList.h"
#include "Masks/qvMaskPolygon.h"
#include "Masks/qvXmlMaskList.h"
#include "Options/qvFilterOptions.h"
#include "qvTestEnv.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {
// There is no fixture in this file, so the tests that fill this shared list clear or reload it
// themselves.
CqvMaskList& masks()
{
    return CqvSingleton<CqvMaskList>::instance();
}

// Shared like the mask list. The current source set here decides which file the list loads from
// and saves to, so it has to be set before either is called.
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// One "Mask" element of a document: children as (name, text) pairs, with "Polygon" standing for
// a polygon type element holding a triangle.
using Children = std::vector<std::pair<const char*, const char*>>;

void addMask(CqvXmlElement& list, const Children& children)
{
    CqvXmlElement* mask = list.addChild(CqvQString("Mask"));
    for (const auto& child : children) {
        // For this child the text is not content but an offset in x: "2" gives the points (2,0),
        // (6,0) and (2,4). Reading back the first x thus tells which of several polygons was kept.
        if (QLatin1String(child.first) == QLatin1String("MaskPolygon")) {
            CqvXmlElement* polygon = mask->addChild(CqvQString("MaskPolygon"))->addChild(CqvQString("Polygon"));
            for (const QPointF& p : {QPointF(0, 0), QPointF(4, 0), QPointF(0, 4)}) {
                CqvXmlElement* point = polygon->addChild(CqvQString("Point"));
                point->addChildWithText(CqvQString("x"), CqvQString(QString::number(p.x() + QString(child.second).toDouble())));
                point->addChildWithText(CqvQString("y"), CqvQString(QString::number(p.y())));
            }
        } else if (child.second) {
            mask->addChildWithText(CqvQString(child.first), CqvQString(QString::fromUtf8(child.second)));
        } else {
            // A null text stands for an element that is present but has no text, which is not the
            // same as leaving the child out.
            mask->addChild(CqvQString(child.first));
        }
    }
}

// What the list holds after reading: "id:inverted:availability:first x" per mask.
QStringList summary(const CqvXmlMaskList::Map& map)
{
    // The map is sorted by ID, so the result does not depend on the order in the document. The
    // last field is -1 for a mask that is no polygon or has no points, which also keeps the access
    // to the first point within range.
    QStringList result;
    for (const auto& entry : map) {
        const auto* polygon = qobject_cast<const CqvMaskPolygon*>(entry.second.get());
        result << QStringLiteral("%1:%2:%3:%4")
                      .arg(entry.first)
                      .arg(entry.second->isInverted())
                      .arg(entry.second->getMaskAvailability())
                      .arg(polygon && !polygon->isEmpty() ? polygon->polygons()[0][0].x() : -1);
    }
    return result;
}

// A mask that has no type element of its own, and a stand-in for the painted defect marker.
class CqvTypedMask : public CqvMaskPolygon
{
public:
    explicit CqvTypedMask(int type) : mType(type) { }
    // Reports the given type while the content stays that of a polygon, so code that goes by the
    // type treats the mask as that kind.
    int maskType() const override { return mType; }

private:
    int mType;
};
} // namespace

TEST(XmlMaskList, ReadsIdsFlagsAndKindsAsTheDocumentGivesThem)
{
    // One character over the limit. The table keeps plain pointers into this array, so it must
    // live as long as the table does.
    const QByteArray longId(SqvMaskReadLimits::kMaximumIdCharacters + 1, 'i');
    struct Case { const char* what; std::vector<Children> masks; QStringList expected; };
    // A mask that cannot be used is left out by itself: "B" is still read after an unknown kind or
    // a bad ID. Odd values do not cost the mask: a missing isInvers counts as false, availability
    // -1 becomes 0 and 1.9 becomes 1. In the duplicate row the offsets are 1 and 2, and the result
    // 2 shows that the later mask replaced the earlier; with two type elements it is the first, 5,
    // that counts.
    const Case cases[] = {
        {"empty list", {}, {}},
        {"plain", {{{"ID", "A"}, {"isInvers", "FALSE"}, {"maskAvailability", "0.000000"}, {"MaskPolygon", "0"}}},
            {"A:0:0:0"}},
        {"inverted, availability 2", {{{"ID", "A"}, {"isInvers", "TRUE"}, {"maskAvailability", "2.000000"}, {"MaskPolygon", "0"}}},
            {"A:1:2:0"}},
        {"availability -1 leaves 0", {{{"ID", "A"}, {"maskAvailability", "-1.000000"}, {"MaskPolygon", "0"}}}, {"A:0:0:0"}},
        {"availability 1.9 truncates", {{{"ID", "A"}, {"maskAvailability", "1.9"}, {"MaskPolygon", "0"}}}, {"A:0:1:0"}},
        {"missing isInvers", {{{"ID", "A"}, {"isInvers", nullptr}, {"MaskPolygon", "0"}}}, {"A:0:0:0"}},
        {"duplicate IDs keep the later", {{{"ID", "A"}, {"MaskPolygon", "1"}}, {{"ID", "A"}, {"MaskPolygon", "2"}}}, {"A:0:0:2"}},
        {"no ID text: the empty ID", {{{"ID", nullptr}, {"MaskPolygon", "3"}}}, {":0:0:3"}},
        {"no type element: not stored", {{{"ID", "A"}}}, {}},
        {"second type element ignored", {{{"ID", "A"}, {"MaskPolygon", "5"}, {"MaskPolygon", "6"}}}, {"A:0:0:5"}},
        {"unregistered kind left out", {{{"ID", "A"}, {"MaskNoSuchKind", nullptr}}, {{"ID", "B"}, {"MaskPolygon", "0"}}}, {"B:0:0:0"}},
        {"defect marker left out", {{{"ID", "_qvQLR_ErrorMarker_9513574682"}, {"MaskDefectMarker", nullptr}}}, {}},
        {"non-Latin-1 ID", {{{"ID", "Maske \xE2\x80\x94 \xE6\xBC\xA2\xE5\xAD\x97"}, {"MaskPolygon", "0"}}},
            {QString::fromUtf8("Maske \xE2\x80\x94 \xE6\xBC\xA2\xE5\xAD\x97:0:0:0")}},
        {"control character in the ID", {{{"ID", "a\x1b[2Jb"}, {"MaskPolygon", "0"}}, {{"ID", "B"}, {"MaskPolygon", "0"}}}, {"B:0:0:0"}},
        {"ID of 1025 characters", {{{"ID", longId.constData()}, {"MaskPolygon", "0"}}}, {}},
    };
    for (const Case& c : cases) {
        CqvXmlMaskList document;
        document.getRoot().setName(CqvQString("Masks"));
        CqvXmlElement* list = document.getRoot().addChild(CqvQString("MaskList"));
        for (const Children& mask : c.masks) addMask(*list, mask);
        CqvXmlMaskList::Map map;
        document.readMasks(map);
        EXPECT_EQ(summary(map), c.expected) << c.what;
    }

    // Another root reads nothing.
    CqvXmlMaskList other;
    // The mask below this root is a valid one, so the root's name alone is the reason that nothing
    // is read.
    other.getRoot().setName(CqvQString("Frames"));
    addMask(*other.getRoot().addChild(CqvQString("MaskList")), {{"ID", "A"}, {"MaskPolygon", "0"}});
    CqvXmlMaskList::Map map;
    other.readMasks(map);
    EXPECT_TRUE(map.empty());
}

TEST(XmlMaskList, LeavesOutMasksBeyondTheLimitsOfOneDocument)
{
    // 1,001 masks: the last one is left out.
    CqvXmlMaskList many;
    many.getRoot().setName(CqvQString("Masks"));
    CqvXmlElement* list = many.getRoot().addChild(CqvQString("MaskList"));
    // The <= makes one mask more than the limit. Names run from M0000 to M1000, and the limit
    // follows document order, so M1000 is the one to go.
    for (int i = 0; i <= SqvMaskReadLimits::kMaximumMasks; ++i) {
        const QByteArray id = QStringLiteral("M%1").arg(i, 4, 10, QLatin1Char('0')).toUtf8();
        addMask(*list, {{"ID", id.constData()}, {"MaskPolygon", "0"}});
    }
    CqvXmlMaskList::Map map;
    many.readMasks(map);
    EXPECT_EQ(map.size(), size_t(SqvMaskReadLimits::kMaximumMasks));
    EXPECT_EQ(map.count(QStringLiteral("M1000")), 0u);

    // Points: a mask that would pass the document's million is left out, later small ones
    // still fit what is left.
    CqvXmlMaskList points;
    points.getRoot().setName(CqvQString("Masks"));
    CqvXmlElement* pointList = points.getRoot().addChild(CqvQString("MaskList"));
    // The points have no x or y children. They still count towards the limit and are read as 0,
    // which keeps the large documents cheap to build.
    const auto bigPolygon = [&](const char* id, int count) {
        CqvXmlElement* mask = pointList->addChild(CqvQString("Mask"));
        mask->addChildWithText(CqvQString("ID"), CqvQString(id));
        CqvXmlElement* polygon = mask->addChild(CqvQString("MaskPolygon"))->addChild(CqvQString("Polygon"));
        for (int i = 0; i < count; ++i) polygon->addChild(CqvQString("Point"));
    };
    // "a" leaves 1,000,000 - 600,000 = 400,000 points. "b" needs one more than that and is dropped
    // without using any of the rest, so "c" fits exactly. If the dropped mask were counted, "c"
    // would be lost too.
    bigPolygon("a", 600000);
    bigPolygon("b", 400001);
    bigPolygon("c", 400000);
    CqvXmlMaskList::Map pointMap;
    points.readMasks(pointMap);
    EXPECT_EQ(summary(pointMap), (QStringList {"a:0:0:0", "c:0:0:0"}));

    // A coordinate that is not finite.
    for (const char* bad : {"nan", "inf", "1e999"}) {
        CqvXmlMaskList document;
        document.getRoot().setName(CqvQString("Masks"));
        CqvXmlElement* l = document.getRoot().addChild(CqvQString("MaskList"));
        addMask(*l, {{"ID", "A"}, {"MaskPolygon", "0"}});
        CqvXmlElement* mask = l->addChild(CqvQString("Mask"));
        mask->addChildWithText(CqvQString("ID"), CqvQString("B"));
        CqvXmlElement* point = mask->addChild(CqvQString("MaskPolygon"))->addChild(CqvQString("Polygon"))->addChild(CqvQString("Point"));
        point->addChildWithText(CqvQString("x"), CqvQString(bad));
        point->addChildWithText(CqvQString("y"), CqvQString("1"));
        CqvXmlMaskList::Map m;
        document.readMasks(m);
        EXPECT_EQ(summary(m), (QStringList {"A:0:0:0"})) << bad;
    }
}

TEST(XmlMaskList, DefaultNamesTakeTheFirstFreeNumber)
{
    masks().clear();
    EXPECT_EQ(masks().nextFreeMaskName(), QStringLiteral("Mask_1"));
    masks().insertMask(QStringLiteral("Mask_1"), new CqvMaskPolygon);
    masks().insertMask(QStringLiteral("Mask_3"), new CqvMaskPolygon);
    // The gap is filled first: with 1 and 3 taken the answer is 2, not 4.
    EXPECT_EQ(masks().nextFreeMaskName(), QStringLiteral("Mask_2"));
    for (int n = 1; n <= 100; ++n) masks().insertMask(QStringLiteral("Mask_%1").arg(n), new CqvMaskPolygon);
    // The search ends at 100. With all of these names taken the result is an empty string, so a
    // caller has to expect that and not use it as a name.
    EXPECT_EQ(masks().nextFreeMaskName(), QString());
    masks().clear();
}

TEST(XmlMaskList, SavesAndLoadsTheMaskFileAndPrefersItToTheXmp)
{
    QTemporaryDir folder;
    options().setCurrentSourceImage(folder.filePath(QStringLiteral("scan.tif")));
    // The path follows from the current source, so it is asked for after the source is set. The
    // image itself is never created; its name is enough.
    const QString file = CqvMaskList::currentMaskFilePath();
    masks().clear();

    // An empty list saves as an empty "MaskList".
    ASSERT_TRUE(masks().saveMasks(false));
    {
        CqvXmlMaskList document;
        ASSERT_TRUE(document.loadFromFile(file));
        ASSERT_EQ(document.getRoot().getName().toQString(), QStringLiteral("Masks"));
        ASSERT_EQ(document.getRoot().getChildren().size(), 1);
        EXPECT_EQ(document.getRoot().getChildren()[0]->getName().toQString(), QStringLiteral("MaskList"));
        EXPECT_TRUE(document.getRoot().getChildren()[0]->getChildren().isEmpty());
    }

    auto* polygon = new CqvMaskPolygon;
    // The coordinates are short binary fractions, which a double holds exactly, so writing them as
    // text and reading them back loses nothing.
    for (const QPointF& p : {QPointF(0.5, 0.25), QPointF(3, 0.125), QPointF(1, 2)}) polygon->addPoint(p, false);
    polygon->addPoint(QPointF(7, 7), true);
    polygon->toggleInverted();
    polygon->setMaskAvailability(2);
    // The literal is split before "berblick" because a hex escape takes as many hex digits as
    // follow: the b and the e would otherwise become part of \x9C.
    const QString name = QString::fromUtf8("\xC3\x9C""berblick \xE2\x82\xAC \xE6\xBC\xA2");
    // Copied before the mask goes into the list, because loading empties the list and the
    // comparison afterwards must not use the old pointer.
    const QList<QPolygonF> stored = polygon->polygons();
    masks().insertMask(name, polygon);
    // The marker's ID is written to the file but its type element is not. On reading, a mask
    // without a type element is not stored, so the marker disappears with the next load.
    auto* marker = new CqvTypedMask(EqvMaskType_DefectMarker);
    marker->addPoint(QPointF(1, 1), false);
    masks().insertMask(QStringLiteral("_qvQLR_ErrorMarker_9513574682"), marker);
    ASSERT_TRUE(masks().saveMasks(false));
    const QByteArray saved = NqvTestEnv::readFile(file);
    EXPECT_FALSE(masks().toXmlString().contains(QStringLiteral("MaskDefectMarker")));

    QSignalSpy changed(&masks(), &CqvMaskList::signalChanged);
    masks().loadMasks(QString());
    EXPECT_EQ(changed.count(), 2); // the clear and the end of loading
    // The marker without its content is gone; the polygon comes back whole.
    ASSERT_EQ(masks().maskIDs(), QStringList {name});
    // The raw pointer outlives the temporary that getMask returns because the list holds the mask
    // as well. It is good until the next load.
    const auto loaded = qobject_cast<CqvMaskPolygon*>(masks().getMask(name).get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->isInverted());
    EXPECT_EQ(loaded->getMaskAvailability(), 2);
    EXPECT_TRUE(loaded->polygons() == stored);
    if (NqvTestEnv::hasTool(QStringLiteral("xmllint")))
        EXPECT_EQ(NqvTestEnv::runTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file}), 0);
    // Written without the marker now, and from then on the same bytes from "<Masks>" on (the
    // header carries the time of writing).
    ASSERT_TRUE(masks().saveMasks(false));
    const QByteArray again = NqvTestEnv::readFile(file);
    EXPECT_TRUE(saved.contains("_qvQLR_ErrorMarker_9513574682"));
    EXPECT_FALSE(again.contains("_qvQLR_ErrorMarker_9513574682"));
    // Loading and saving once more must change nothing. The comparison starts at "<Masks>" because
    // the part before it differs with the time.
    masks().loadMasks(QString());
    ASSERT_TRUE(masks().saveMasks(false));
    const QByteArray third = NqvTestEnv::readFile(file);
    EXPECT_EQ(again.mid(again.indexOf("<Masks>")), third.mid(third.indexOf("<Masks>")));

    // A mask file that cannot be written: false, the list unchanged.
    masks().clear();
    masks().insertMask(QStringLiteral("x"), new CqvMaskPolygon);
    QFile::remove(file);
    // A folder with the file's name makes writing fail reliably, without depending on the rights
    // of the user who runs the tests.
    ASSERT_TRUE(QDir().mkdir(file));
    EXPECT_FALSE(masks().saveMasks(false));
    EXPECT_EQ(masks().maskIDs(), QStringList {QStringLiteral("x")});
    // Removed again because the path lies in the preferences folder, where it would block later
    // saves for this source.
    QDir().rmdir(file);
    masks().clear();
}

// The current source names its mask file; nothing in a scanner's names leads out of the
// preferences folder, and the placeholder keeps no masks.
TEST(XmlMaskList, TheCurrentSourceNamesItsMaskFile)
{
    // An image takes precedence over the scanner names: the second row has both and still gets the
    // image's name. Its "file:" prefix makes no difference, as the first two rows agree. Without
    // an image, vendor and model are joined by a space, and slash, backslash and newline each
    // become an underscore, so "../../x\y" plus newline gives ".._.._x_y_". Dots may stay, since
    // without a separator they lead nowhere.
    const struct
    {
        const char* image;
        const char* vendor;
        const char* model;
        const char* file;
    } rows[] = {
        {"/pictures/scan.tif", "", "", "Masks(fdc8848c9144ff1655c48bc75fc9b066d61fd820).xml"},
        {"file:/pictures/scan.tif", "Vendor", "Scan", "Masks(fdc8848c9144ff1655c48bc75fc9b066d61fd820).xml"},
        {"/bilder/\xC3\x9C""berblick \xE6\xBC\xA2.tif", "", "", "Masks(271b3fe280d8c367b9d7e1dac2835bc86df50e0f).xml"},
        {"", "Vendor", "Scan A/B", "Masks(Vendor Scan A_B).xml"},
        {"", "..", "../../x\\y\n", "Masks(.. .._.._x_y_).xml"},
        {"", "", "", "Masks.xml"},
    };
    // Cuts the first five characters, the length of "file:", because the mask file path is a plain
    // path.
    const QString prefs = NqvSystem::getPrefsFolder().mid(5);
    for (const auto& row : rows) {
        options().setScannerNames(QString::fromUtf8(row.vendor), QString::fromUtf8(row.model));
        options().setCurrentSourceImage(QString::fromUtf8(row.image));
        SCOPED_TRACE(row.image + std::string(" ") + row.model);
        EXPECT_FALSE(options().isPlaceholderSource());
        EXPECT_EQ(options().getMaskFileName(), QString::fromUtf8(row.file));
        EXPECT_EQ(CqvMaskList::currentMaskFilePath(), prefs + QLatin1Char('/') + QString::fromUtf8(row.file));
    }
    // The options outlast this test, so the last row's names must not reach the next one.
    options().setScannerNames(QString(), QString());

    // The placeholder: the list is emptied once and nothing is written.
    options().setCurrentSourceImage(QStringLiteral("file::/standard.jpg"));
    EXPECT_TRUE(options().isPlaceholderSource());
    EXPECT_TRUE(CqvMaskList::currentMaskFilePath().isEmpty());
    // Taken before the save. That call returns true although it writes nothing, so only the folder
    // listing can show that no file appeared.
    const QStringList before = QDir(prefs).entryList(QDir::Files);
    masks().insertMask(QStringLiteral("kept"), new CqvMaskPolygon);
    EXPECT_TRUE(masks().saveMasks(true));
    EXPECT_EQ(QDir(prefs).entryList(QDir::Files), before);
    QSignalSpy changed(&masks(), &CqvMaskList::signalChanged);
    masks().loadMasks(QString());
    // One signal, for the clearing; a load from a real source sends a second one at its end.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(masks().maskIDs().isEmpty());
    options().setCurrentSourceImage(QString());
}

// A TIFF (its name outside Latin-1) whose mask list was set by exiv2 loads when no mask file
// exists; a mask file, even an empty one, wins over it.
TEST(XmlMaskList, ReadsTheXmpOfAnImageWithoutMaskFile)
{
    // Both tools are needed to prepare the image, so without either the test is skipped rather
    // than failed.
    if (!NqvTestEnv::hasTool(QStringLiteral("exiv2")) || !NqvTestEnv::hasTool(QStringLiteral("convert")))
        GTEST_SKIP() << "exiv2 or ImageMagick missing";
    QTemporaryDir folder;
    const QString tiff = folder.filePath(QString::fromUtf8("\xC3\x9C""berblick \xE6\xBC\xA2.tif"));
    ASSERT_EQ(NqvTestEnv::runTool(QStringLiteral("convert"), {QStringLiteral("-size"), QStringLiteral("8x4"),
        QStringLiteral("xc:gray"), tiff}), 0);
    CqvXmlMaskList document;
    // The whole document travels as part of a single exiv2 command, and the value read back is
    // compared with this very text.
    document.setCompact(true);
    document.getRoot().setName(CqvQString("Masks"));
    addMask(*document.getRoot().addChild(CqvQString("MaskList")), {{"ID", "FromXmp"}, {"MaskPolygon", "1"}});
    const QString text = document.toString().toQString();
    // The modify commands run in order: the namespace prefix has to be registered before a key
    // under it can be set.
    ASSERT_EQ(NqvTestEnv::runTool(QStringLiteral("exiv2"), {QStringLiteral("-M"), QStringLiteral("reg Velmora QMR/"),
        QStringLiteral("-M"), QStringLiteral("set Xmp.Velmora.MaskList ") + text, tiff}), 0);
    QString read;
    EXPECT_TRUE(CqvSingleton<CqvImageFileList>::instance().readXmpValue(
        QStringLiteral("file:") + tiff, QStringLiteral("Xmp.Velmora.MaskList"), read));
    EXPECT_EQ(read, text);
    EXPECT_FALSE(CqvSingleton<CqvImageFileList>::instance().readXmpValue(
        QStringLiteral("file:") + tiff, QStringLiteral("Xmp.Velmora.Missing"), read));
    // The variable still held the text of the successful read, so this shows that a failed read
    // empties it and leaves no old value behind.
    EXPECT_TRUE(read.isEmpty());

    options().setCurrentSourceImage(QStringLiteral("file:") + tiff);
    const QString maskFile = CqvMaskList::currentMaskFilePath();
    // A mask file left by an earlier run would win over the XMP and hide the fallback.
    QFile::remove(maskFile);
    masks().loadMasks(QStringLiteral("file:") + tiff);
    EXPECT_EQ(summary({{QStringLiteral("FromXmp"), masks().getMask(QStringLiteral("FromXmp"))}}).value(0),
        QStringLiteral("FromXmp:0:0:1"));
    EXPECT_EQ(masks().maskIDs(), QStringList {QStringLiteral("FromXmp")});

    // A file of zero bytes is no valid document, yet its existence decides: the list ends up empty
    // and the XMP is not consulted.
    QFile empty(maskFile);
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    masks().loadMasks(QStringLiteral("file:") + tiff);
    EXPECT_TRUE(masks().maskIDs().isEmpty());
    // This file lies in the preferences folder, not in the temporary one, so it does not go away
    // with the image.
    QFile::remove(maskFile);
    options().setCurrentSourceImage(QString());
    masks().clear();
}
