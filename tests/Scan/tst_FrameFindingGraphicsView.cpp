// The analysis view: zoom limits, the highlight pen, and the measurement file (written for
// xmllint, read back byte for byte, refused whole when bad, in any locale).
#include "Base/qvParameterSet.h"
#include "Scan/qvLineMeasureItemGroup.h"
#include "Scan/qvNodeMeasureItem.h"
#include "Scan/qvRectMeasureItemGroup.h"
#include "qvMeasureViewTestSupport.h"
#include "qvTestEnv.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QGraphicsPixmapItem>
#include <QtWidgets/QScrollBar>
#include <QtTest/QTest>

#include <clocale>
#include <cmath>

namespace {
// Under a plain scale without shift or shear, the x of the mapped point (1, 1) is the scale factor
// itself. Scrolling does not matter, since transform() leaves the scroll position out.
double viewScale(const CqvFrameFindingGraphicsView& v)
{
    return v.transform().map(QPointF(1, 1)).x();
}

// Sends one turn of the wheel at the middle of the viewport. `delta` is the vertical angle in
// eighths of a degree, so 120 is one notch. sendEvent() returns after the view has handled the
// event, so the scale can be read right away.
void wheel(CqvFrameFindingGraphicsView& v, int delta)
{
    const QPoint p = v.viewport()->rect().center();
    QWheelEvent e(QPointF(p), QPointF(v.viewport()->mapToGlobal(p)), QPoint(), QPoint(0, delta), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(v.viewport(), &e);
}

// Position of node i in scene coordinates. For a line, 0 is the first node and any other i the
// second; whatever is not a line is taken for a rectangle, with i as the index into its corners.
QPointF nodePos(CqvMeasureItemGroup* g, int i)
{
    if (auto* line = dynamic_cast<CqvLineMeasureItemGroup*>(g)) return (i == 0 ? line->firstNode() : line->secondNode())->scenePos();
    return static_cast<CqvRectMeasureItemGroup*>(g)->corners()[i]->scenePos();
}

// Wraps groups in the XML declaration and the root element, so that a case differs from a
// well-formed file only in its body.
QByteArray measurementFile(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MeasurementItems>\n" + body + "</MeasurementItems>\n";
}

// Takes the coordinates as text, not as numbers, so that tests can write values like "nan", "inf"
// or "2e7".
QByteArray node(const char* x, const char* y)
{
    return QByteArray("<NodeMeasureItem><XPos>") + x + "</XPos><YPos>" + y + "</YPos></NodeMeasureItem>\n";
}
} // namespace

TEST_F(MeasureView, ZoomNeverBelowFittingAndTheWheelHalvesByNotches)
{
    // a small prescan: the view fits it, '-' and the wheel cannot go below that
    view->scene()->setSceneRect(0, 0, 200, 150);
    // A zoom by 1 changes nothing by itself, but makes the view apply its lower limit to the new
    // scene rectangle.
    view->zoomBy(1.0);
    const QSize v = view->viewport()->size();
    // The smaller ratio is the one at which the whole scene is visible: a viewport of 800 x 300
    // gives min(4, 2) = 2.
    const double fit = std::min(v.width() / 200.0, v.height() / 150.0);
    EXPECT_DOUBLE_EQ(viewScale(*view), fit);
    // halfViewScale is a static member that has to follow each change of the scale; it is checked
    // again after the wheel turns below.
    EXPECT_DOUBLE_EQ(CqvFrameFindingGraphicsView::halfViewScale, fit * 0.5);
    QTest::keyClick(view.get(), Qt::Key_Minus);
    EXPECT_DOUBLE_EQ(viewScale(*view), fit);
    wheel(*view, 120);
    EXPECT_DOUBLE_EQ(viewScale(*view), fit);
    QTest::keyClick(view.get(), Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(viewScale(*view), fit * 1.2);
    // toward the user by sqrt(2), away by 1 / sqrt(2)
    wheel(*view, -120);
    EXPECT_NEAR(viewScale(*view), fit * 1.2 * std::sqrt(2.0), 1e-9);
    wheel(*view, -120);
    // One notch each way cancels out, so the scale is back at fit * 1.2 * sqrt(2). The factors are
    // irrational, hence the comparison with a tolerance.
    wheel(*view, 120);
    EXPECT_NEAR(viewScale(*view), fit * 1.2 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(CqvFrameFindingGraphicsView::halfViewScale, fit * 0.6 * std::sqrt(2.0), 1e-9);
}

TEST(FrameFindingGraphicsView, HighlightPenWidth)
{
    // The widths agree with five times prescan / view as a whole number, but at least 4: 4000 /
    // 800 gives 25, 1000 / 800 gives 6.25 and so 6, and 400 / 800 gives 2.5, which is raised to 4.
    struct Case { int prescan, view, width; };
    const Case cases[] = { { 4000, 800, 25 }, { 400, 800, 4 }, { 1000, 800, 6 } };
    for (const Case& c : cases)
        EXPECT_EQ(CqvFrameFindingGraphicsView::highlightPenWidth(c.prescan, c.view), c.width) << c.prescan;
}

TEST_F(MeasureView, SavedMeasurementsPassXmllintAndReloadByteForByte)
{
    QTemporaryDir dir;
    const QString empty = dir.filePath("none.xml");
    // Saving without any measurement still has to write a well-formed file with the root element.
    ASSERT_TRUE(view->saveMeasurementFile(empty));
    EXPECT_EQ(NqvTestEnv::runTool("xmllint", { "--noout", empty }), 0);
    EXPECT_TRUE(NqvTestEnv::readFile(empty).contains("MeasurementItems"));

    place(1, QPointF(100, 120), QPointF(300, 220));
    place(3, QPointF(400, 410), QPointF(520, 630));
    place(4, QPointF(700, 700), QPointF(650, 800));
    const QString first = dir.filePath("first.xml"), second = dir.filePath("second.xml");
    ASSERT_TRUE(view->saveMeasurementFile(first));
    EXPECT_EQ(NqvTestEnv::runTool("xmllint", { "--noout", first }), 0);
    const QByteArray bytes = NqvTestEnv::readFile(first);
    // 2.000000 is the line type of the free line: the file counts line types from 0, measureKind()
    // from 1. 650.500000 is the rectangle's x of 650 moved to the middle of the pixel.
    EXPECT_TRUE(bytes.contains("2.000000")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("650.500000")) << bytes.constData();

    ASSERT_TRUE(view->loadMeasurementFile(first));
    ASSERT_EQ(view->measurements().size(), 3);
    // Loaded groups come back unselected, although a group was just placed before the save.
    for (CqvMeasureItemGroup* g : view->measurements()) EXPECT_FALSE(g->isActive());
    EXPECT_EQ(view->measurements()[0]->measureKind(), 1);
    EXPECT_EQ(view->measurements()[1]->measureKind(), 3);
    EXPECT_EQ(nodePos(view->measurements()[1], 1), QPointF(520.5, 630.5));
    // Corner 2 is the end point given to place(); corner 3 has the x of the start and the y of the
    // end. The order around the rectangle must survive the file.
    EXPECT_EQ(nodePos(view->measurements()[2], 2), QPointF(650.5, 800.5));
    EXPECT_EQ(nodePos(view->measurements()[2], 3), QPointF(700.5, 800.5));
    EXPECT_EQ(view->lastMeasurementFolder(), QDir(dir.path()).absolutePath());
    ASSERT_TRUE(view->saveMeasurementFile(second));
    // The header's moment of writing may fall into the next second.
    const auto withoutMoment = [](const QByteArray& text) {
        // The pattern stops at the first '>', so it removes the creation comment and leaves the
        // elements after it for the comparison.
        return QString::fromUtf8(text).remove(QRegularExpression(QStringLiteral("<!-- File created on [^>]*-->")));
    };
    EXPECT_EQ(withoutMoment(NqvTestEnv::readFile(second)).toStdString(), withoutMoment(bytes).toStdString());
}

TEST_F(MeasureView, AGermanLocaleKeepsThePoints)
{
    const QLocale before;
    // Both Qt's default locale and the C library's number format are switched, as either could
    // turn the decimal point into a comma. If the system lacks de_DE.UTF-8, setlocale() changes
    // nothing and only the Qt half is exercised.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Copied into a string because a later setlocale() call may overwrite the text behind the
    // returned pointer.
    const std::string cBefore = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    place(3, QPointF(100, 120), QPointF(300, 220));
    QTemporaryDir dir;
    const QString path = dir.filePath("de.xml");
    ASSERT_TRUE(view->saveMeasurementFile(path));
    const QByteArray bytes = NqvTestEnv::readFile(path);
    EXPECT_TRUE(bytes.contains("300.500000")) << bytes.constData();
    EXPECT_FALSE(bytes.contains("300,5")) << bytes.constData();
    ASSERT_TRUE(view->loadMeasurementFile(path));
    EXPECT_EQ(nodePos(view->measurements()[0], 1), QPointF(300.5, 220.5));
    // Both settings belong to the whole process, so they are put back for the tests that run
    // afterwards.
    QLocale::setDefault(before);
    std::setlocale(LC_NUMERIC, cBefore.c_str());
}

TEST_F(MeasureView, BadFilesKeepTheCurrentMeasurements)
{
    QTemporaryDir dir;
    QByteArray many;
    // The loop includes the limit itself, which gives one group more than allowed.
    for (int i = 0; i <= CqvFrameFindingGraphicsView::kMaximumMeasurementGroups; ++i) many += "<RectMeasureItemGroup></RectMeasureItemGroup>";
    QByteArray huge = measurementFile("");
    // The padding alone is as long as the limit, so the file exceeds it by the length of the empty
    // document. Blanks after the root element are valid XML, which leaves the size as the reason
    // to refuse.
    huge.append(QByteArray(int(CqvFrameFindingGraphicsView::kMaximumMeasurementFileBytes), ' '));
    struct Case { const char* name; QByteArray bytes; };
    // The cut at 150 bytes: declaration and root take 58, the group's opening tag 22 and the first
    // node 64, together 144. The text ends six characters into the second node's opening tag.
    const Case cases[] = {
        { "huge", huge },
        { "broken", "<MeasurementItems><LineMeasureItemGroup></RectMeasureItemGroup></MeasurementItems>" },
        { "other_root", "<ParameterSet>" + node("1", "2") + "</ParameterSet>" },
        { "too_many", measurementFile(many) },
        { "empty", "" },
        // cut off inside the first group
        { "truncated", measurementFile("<LineMeasureItemGroup>" + node("1", "2") + node("3", "4")).left(150) },
    };
    // This line is the witness: after every refused file it must still be the only measurement,
    // neither cleared nor joined by groups read before the error.
    place(3, QPointF(100, 120), QPointF(300, 220));
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name) + ".xml");
        ASSERT_TRUE(NqvTestEnv::writeFile(path, c.bytes));
        EXPECT_FALSE(view->loadMeasurementFile(path)) << c.name;
        ASSERT_EQ(view->measurements().size(), 1) << c.name;
        EXPECT_EQ(nodePos(view->measurements()[0], 1), QPointF(300.5, 220.5)) << c.name;
    }
    EXPECT_FALSE(view->loadMeasurementFile(dir.filePath("missing.xml")));
    EXPECT_EQ(view->measurements().size(), 1);
}

TEST_F(MeasureView, HandEditedGroupsAndCoordinates)
{
    QTemporaryDir dir;
    const QByteArray body =
        // one node only, and five corners: skipped
        "<LineMeasureItemGroup><LineType>1</LineType>" + node("5", "5") + "</LineMeasureItemGroup>\n"
        "<RectMeasureItemGroup>" + node("1", "1") + node("1", "1") + node("1", "1") + node("1", "1") + node("1", "1")
        + "</RectMeasureItemGroup>\n"
        // line kind 7 ignored (the free line stays), coordinates beyond 1e7, not finite or missing read as 0
        "<LineMeasureItemGroup><LineType>7.000000</LineType>" + node("2e7", "nan") + node("12.9", "inf")
        + "</LineMeasureItemGroup>\n"
        // a line kind without value: horizontal; a missing YPos reads as 0
        "<LineMeasureItemGroup><LineType></LineType><NodeMeasureItem><XPos>3</XPos></NodeMeasureItem>" + node("40", "0")
        + "</LineMeasureItemGroup>\n"
        // -0.5 has the integer part 0: a horizontal line
        "<LineMeasureItemGroup><LineType>-0.500000</LineType>" + node("7", "9") + node("30", "20")
        + "</LineMeasureItemGroup>\n<Unknown></Unknown>\n";
    const QString path = dir.filePath("edited.xml");
    ASSERT_TRUE(NqvTestEnv::writeFile(path, measurementFile(body)));
    ASSERT_TRUE(view->loadMeasurementFile(path));
    // Six elements are in the body. The line with one node, the rectangle with five corners and
    // the unknown element are dropped without refusing the file, so three lines remain.
    ASSERT_EQ(view->measurements().size(), 3);
    EXPECT_EQ(view->measurements()[0]->measureKind(), 3);
    EXPECT_EQ(nodePos(view->measurements()[0], 0), QPointF(0.5, 0.5));
    // 12.9 is cut to 12 and then moved to the pixel's middle, 12.5; rounding would give 13.5. The
    // infinite y becomes 0 and so 0.5.
    EXPECT_EQ(nodePos(view->measurements()[0], 1), QPointF(12.5, 0.5));
    EXPECT_EQ(view->measurements()[1]->measureKind(), 1);
    EXPECT_EQ(nodePos(view->measurements()[1], 0), QPointF(3.5, 0.5));
    EXPECT_EQ(view->measurements()[2]->measureKind(), 1);
}

TEST_F(MeasureView, AFailedSaveKeepsWhatWasThere)
{
    // a folder in the file's place cannot be replaced, even by a user who may write anywhere
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.xml");
    ASSERT_TRUE(QDir(dir.path()).mkdir("kept.xml"));
    // The file inside keeps the folder from being empty, so it cannot simply be removed either,
    // and its content shows afterwards that nothing was touched.
    ASSERT_TRUE(NqvTestEnv::writeFile(path + "/inside", "old"));
    place(3, QPointF(100, 120), QPointF(300, 220));
    EXPECT_FALSE(view->saveMeasurementFile(path));
    EXPECT_EQ(NqvTestEnv::readFile(path + "/inside"), QByteArray("old"));
}

TEST_F(MeasureView, AGrabShowsALineAndARectangleOnThePrescan)
{
    // a drawn prescan of two slides as the scene's picture, the view over its upper left part
    QImage sheet(2000, 1500, QImage::Format_RGB32);
    sheet.fill(QColor(30, 30, 30));
    QPainter painter(&sheet);
    painter.fillRect(QRect(60, 60, 200, 300), QColor(190, 170, 150));
    painter.fillRect(QRect(320, 60, 200, 300), QColor(150, 170, 190));
    painter.end();
    QGraphicsPixmapItem* picture = view->scene()->addPixmap(QPixmap::fromImage(sheet));
    // Items start with a z value of 0, so -1 keeps the picture behind the measurements.
    picture->setZValue(-1);
    view->horizontalScrollBar()->setValue(0);
    view->verticalScrollBar()->setValue(0);
    place(1, QPointF(60, 380), QPointF(260, 380));
    place(4, QPointF(320, 60), QPointF(520, 360));
    // QImage::save() does not create missing folders.
    QDir().mkpath(QStringLiteral(QV_TEST_DATA_DIR "/../../build/screens"));
    const QImage shot = view->grab().toImage();
    EXPECT_TRUE(shot.save(QStringLiteral(QV_TEST_DATA_DIR "/../../build/screens/ffanalyse_measurements.png")));
    // the selected rectangle is drawn in green, the line in light blue
    int green = 0, blue = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // The limits exclude the drawn sheet: neither slide has a green above 170 or a blue
            // above 190, and the background is 30 in each channel. Only the measurement pens can
            // be counted.
            if (c.green() > 200 && c.red() < 60 && c.blue() < 60) ++green;
            if (c.red() > 130 && c.red() < 170 && c.green() > 170 && c.blue() > 220) ++blue;
        }
    EXPECT_GT(green, 100);
    EXPECT_GT(blue, 50);
}

TEST_F(MeasureView, SettingsComeBackAsTheyWereStored)
{
    CqvParameterSet stored;
    stored.setValue("FFAnalyseGraphicsScaleFactor", 2.0);
    stored.setValue("FFAnalyseGraphicsOpacity", 0.5);
    stored.setValue("FFAnalyseGraphicsHScrollBar", 30);
    stored.setValue("FFAnalyseGraphicsVScrollBar", 40);
    stored.setValue("FFAnalyseMeasureLastDir", QStringLiteral("/tmp/measured"));
    view->restoreSettings(stored);
    EXPECT_DOUBLE_EQ(viewScale(*view), 2.0);
    EXPECT_DOUBLE_EQ(view->backgroundOpacity(), 0.5);
    EXPECT_EQ(view->lastMeasurementFolder(), QStringLiteral("/tmp/measured"));
    // the scroll bars take their values when the view is shown next
    view->hide();
    // Only a hidden view gets a show event from show(), therefore the hide() before it.
    view->show();
    CqvParameterSet saved;
    view->saveSettings(saved);
    for (const char* key : { "FFAnalyseGraphicsScaleFactor", "FFAnalyseGraphicsOpacity", "FFAnalyseGraphicsHScrollBar",
             "FFAnalyseGraphicsVScrollBar", "FFAnalyseMeasureLastDir" }) {
        // Compared as text, so that one loop serves the numbers and the folder alike.
        CqvQString a, b;
        stored.getValue(key, a);
        saved.getValue(key, b);
        EXPECT_EQ(a.toQString(), b.toQString()) << key;
    }

    // nothing stored: the scene fills the size hint's shorter side, the background is opaque
    CqvFrameFindingGraphicsView fresh;
    fresh.scene()->setSceneRect(0, 0, 2000, 1500);
    fresh.restoreSettings(CqvParameterSet());
    const QSize hint = fresh.sizeHint();
    // Computed in float, like the comparison below. A hint of 800 x 600 is wider than high, so the
    // height decides: 600 / 1500 = 0.4. A hint of 600 x 800 would give 600 / 2000 = 0.3.
    const float expected = float(hint.width()) / float(hint.height()) > 1.0f ? float(hint.height()) / 1500.0f
                                                                             : float(hint.width()) / 2000.0f;
    EXPECT_FLOAT_EQ(float(viewScale(fresh)), expected);
    EXPECT_DOUBLE_EQ(fresh.backgroundOpacity(), 1.0);
}
