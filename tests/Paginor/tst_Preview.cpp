/*
 * Exercises the print preview at two levels: the paper item is painted directly into a recording
 * device or an image, and the whole window is driven through its zoom box, view, rulers and status
 * text. Small helpers build an A4 document and do the painting, and the tests read back recorded
 * lines, pixel counts or widget state. Grid settings live in one shared RulerValues object, so a
 * guard sets them for a scope and resets them at its end. Tests that show the window wait for its
 * exposure before they go on.
 */
#include "qvPrintViewFixtures.h"

#include "Paginor/Preview.h"
#include "Paginor/Ruler.h"
#include "Paginor/RulerValues.h"
#include "Paginor/ZoomWidget.h"

#include "qvTestEnv.h"
#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyleOptionGraphicsItem>
#include <gtest/gtest.h>

#include <algorithm>

using namespace paginor;

namespace {

// Sets the shared values for one scope. It starts from a fresh RulerValues, so fields not named
// here hold their initial values, and the destructor goes back to those initial values, not to
// whatever was set before. Two guards must therefore not overlap: the end of the inner one would
// also wipe the settings of the outer.
struct GridValues
{
    explicit GridValues(double lineEvery, int unit, int subdivisions)
    {
        RulerValues& values = RulerValues::shared();
        values = RulerValues();
        values.mShowGrid = true;
        values.mLineEvery = lineEvery;
        values.mSpacingUnit = unit;
        values.mSubdivisions = subdivisions;
    }
    ~GridValues() { RulerValues::shared() = RulerValues(); }
};

// The device lives on the heap and is handed over in the return, so it is still alive when the
// local painter is destroyed and ends its painting.
std::unique_ptr<RecordingDevice> paintPaper(PreviewPaper* paper)
{
    auto device = std::make_unique<RecordingDevice>();
    QPainter painter(device.get());
    QStyleOptionGraphicsItem option;
    paper->paint(&painter, &option, nullptr);
    return device;
}

// The black ground keeps spots that the paper leaves unpainted from being counted as one of its
// light colours.
QImage paperImage(PreviewPaper* paper)
{
    QImage image(QSize(595, 842), QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    paper->paint(&painter, &option, nullptr);
    return image;
}

// Only exact matches count, so pixels blended along an antialiased edge are left out.
int countColour(const QImage& image, QColor colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour;
    return count;
}

// The page rectangle is the paper less 20 points on each side (595 - 40 = 555, 842 - 40 = 802),
// while the root reaches 20 points beyond the paper all round (635 by 882 from -20, -20). The page
// is a child of the root, which is how the screen test finds it again.
QSharedPointer<Document> a4Document()
{
    auto document = QSharedPointer<Document>::create(QStringLiteral("Untitled"));
    document->setPaperRect(QRectF(0, 0, 595, 842));
    document->setPageRect(QRectF(0, 0, 555, 802));
    auto* page = new Page(document.data(), document->root());
    page->resize(595, 842);
    document->root()->setGeometry(QRectF(-20, -20, 635, 882));
    return document;
}

// Shows the preview on an A4 document; false when the window never appeared.
bool showOnA4(Preview& preview, QSize size)
{
    preview.setDocument(a4Document());
    preview.resize(size);
    preview.show();
    return QTest::qWaitForWindowExposed(&preview);
}

} // namespace

TEST(PreviewPaper, GridLinesStopAtThePapersEdge)
{
    PrintViewFixture f;
    {
        // A spacing of 0 must draw no line even with the grid switched on. The inner block ends
        // this guard before the next is built, so its reset cannot undo the settings used below.
        GridValues grid(0, Pt::Millimeter, 3);
        EXPECT_TRUE(paintPaper(f.page()->paper())->lines.empty());
    }
    GridValues grid(10, Pt::Millimeter, 2);
    const auto device = paintPaper(f.page()->paper());
    // The spacing of 10 mm in points, about 28.3465.
    const double a = 10 * 2.83464566929;
    std::vector<double> full;
    std::vector<double> sub;
    for (const RecordingDevice::Line& l : device->lines) {
        // Horizontal grid lines are skipped, so the counts below concern the vertical ones alone.
        // Opacity then tells the two kinds apart: 1.0 for full lines, 0.3 for subdivisions.
        if (l.line.x1() != l.line.x2()) continue;
        (l.opacity == 1.0 ? full : sub).push_back(l.line.x1());
        if (l.opacity != 1.0) EXPECT_DOUBLE_EQ(l.opacity, 0.3);
    }
    // The indices run from 0 to 21, and the last line stands at 21 * 28.3465 = 595.28.
    ASSERT_EQ(full.size(), 22u);
    for (size_t i = 0; i < full.size(); ++i) EXPECT_NEAR(full[i], i * a, 1e-9);
    // Two per full line up to i = 19; at i = 20 the second falls beyond the edge, as do both at 21.
    EXPECT_EQ(sub.size(), 41u);
    EXPECT_TRUE(std::all_of(sub.begin(), sub.end(), [](double x) { return x < 595.0; }));
    // Two subdivisions give steps of half the spacing, 14.17 and 28.35, so the second one falls on
    // the next full line.
    EXPECT_NEAR(sub.at(0), a / 2, 1e-9);
    EXPECT_NEAR(sub.at(1), a, 1e-9);
}

TEST(PreviewPaper, TheGreyBandLiesBetweenContentAndPaperEdge)
{
    PrintViewFixture f;
    const QColor band("#e8e8e8");
    EXPECT_GT(countColour(paperImage(f.page()->paper()), band), 10000);
    // With the page as large as the paper no margin is left, so the band must vanish entirely.
    f.document.setPageRect(f.document.paperRect());
    EXPECT_EQ(countColour(paperImage(f.page()->paper()), band), 0);
}

TEST(Preview, StatusMessagesAreTimed)
{
    Preview preview;
    preview.showStatus(QStringLiteral("stays"), 0);
    // A duration of 0 starts no timer, so the text has nothing that would clear it.
    EXPECT_EQ(preview.statusTimerId(), 0);
    QTest::qWait(50);
    EXPECT_EQ(preview.statusText(), QStringLiteral("stays"));

    preview.showStatus(QStringLiteral("first"), 300);
    QTest::qWait(200);
    QElapsedTimer sinceSecond;
    // The clock starts before the second message is shown, so the measured time cannot come out
    // shorter than the message's real life.
    sinceSecond.start();
    preview.showStatus(QStringLiteral("second"), 300);
    EXPECT_EQ(preview.statusText(), QStringLiteral("second"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return preview.statusText().isEmpty(); }, NqvTestEnv::kPatienceMs));
    // The first message's time ran out 100 ms after the second came, but the second restarted
    // it: the text goes no sooner than the second's own time (a coarse timer may fire 5 % early).
    EXPECT_GE(sinceSecond.elapsed(), 285);
    EXPECT_EQ(preview.statusTimerId(), 0);
}

TEST(Preview, ANullDocumentKeepsThePreviousOne)
{
    Preview preview;
    QSharedPointer<Document> document = a4Document();
    preview.setDocument(document);
    EXPECT_EQ(preview.view()->scene(), document->scene());
    preview.setDocument(QSharedPointer<Document>());
    EXPECT_EQ(preview.document(), document);
    EXPECT_EQ(preview.view()->scene(), document->scene());
}

TEST(Preview, ZoomBoxViewAndRulersAgree)
{
    Preview preview;
    ASSERT_TRUE(showOnA4(preview, QSize(700, 500)));
    // Emitting the box's own signal stands in for a user's choice and runs the path from box to
    // view to rulers; zoomIn() below checks the way back from view to box.
    emit preview.zoomWidget()->zoomChanged(150);
    EXPECT_NEAR(100.0 * preview.view()->transform().m11(), 150.0, 1e-9);
    EXPECT_DOUBLE_EQ(preview.hRuler()->zoom(), 150.0);
    EXPECT_DOUBLE_EQ(preview.vRuler()->zoom(), 150.0);
    preview.view()->zoomIn();
    // One zoom step multiplies by 1.1: 150 * 1.1 = 165.
    EXPECT_EQ(preview.zoomWidget()->currentText(), QStringLiteral("165.0%"));
    // The percentage fits the small box whole, in the box's own small font.
    const QLineEdit* edit = preview.zoomWidget()->lineEdit();
    EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), edit->width());
    EXPECT_LE(edit->fontMetrics().height(), edit->height());
    // Pending events are handled first, so that the rulers are compared with the view after it has
    // settled.
    QCoreApplication::processEvents();
    // The sheet is mapped from scene to viewport coordinates, the same pixels in which the rulers
    // hold their origin and end.
    const QRectF sheet = preview.view()->viewportTransform().mapRect(preview.view()->currentPaper()->sceneBoundingRect());
    EXPECT_NEAR(preview.hRuler()->origin(), sheet.left(), 1e-6);
    EXPECT_NEAR(preview.vRuler()->end(), sheet.bottom(), 1e-6);
}

TEST(Preview, PrintViewScreen)
{
    Preview preview;
    // The preview loads the stored ruler settings; the screen shows millimetres and a grid.
    GridValues grid(10, Pt::Millimeter, 2);
    RulerValues::shared().mUnits = Pt::Millimeter;
    RulerValues::shared().mGridColor = QColor(120, 150, 200);
    QSharedPointer<Document> document = a4Document();
    Page* page = static_cast<Page*>(document->root()->childItems().first());
    const auto addCell = [&](QRectF geometry, QColor colour, qreal rotation) {
        auto* cell = new LayoutCell(page);
        cell->resize(geometry.size());
        cell->setPos(geometry.topLeft());
        QPixmap image(600, 400);
        image.fill(colour);
        QPainter painter(&image);
        painter.setBrush(colour.lighter(150));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(150, 60, 300, 280));
        // The painter has to let go of the pixmap before it is handed to the cell.
        painter.end();
        cell->setCurrentImage(image);
        cell->setRotation(rotation);
        cell->setZValue(page->topZValue());
        return cell;
    };
    addCell(QRectF(60, 70, 300, 200), QColor(60, 110, 160), 0);
    LayoutCell* turned = addCell(QRectF(200, 420, 300, 200), QColor(170, 90, 60), 30);
    preview.setDocument(document);
    preview.resize(760, 640);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    preview.view()->scalePercent(80);
    preview.view()->centerOn(page);
    preview.view()->activate(turned);
    preview.showStatus(QStringLiteral("Page 1 of 1"), 0);
    QCoreApplication::processEvents();
    // Activating the turned cell must have created the helper; without this check the saved
    // picture could lack it unnoticed.
    ASSERT_TRUE(preview.view()->transformHelper());
    EXPECT_EQ(preview.zoomWidget()->currentText(), QStringLiteral("80.0%"));
    const QImage shot = preview.grab().toImage();
    ASSERT_TRUE(shot.save(screenPath(QStringLiteral("print-view.png"))));
    ASSERT_TRUE(shot.save(screenPath(QStringLiteral("print_view.png"))));
}

TEST(Preview, DoubleClickingARulerOpensTheSettings)
{
    Preview preview;
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    for (QWidget* ruler : {static_cast<QWidget*>(preview.hRuler()), static_cast<QWidget*>(preview.vRuler())}) {
        QString title;
        // The settings dialog is modal and holds up mouseDClick() until it closes. The timer is
        // therefore queued first and fires inside the dialog's own event loop, where it notes the
        // title and rejects the dialog so that the call can return.
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) return;
            title = dialog->windowTitle();
            static_cast<QDialog*>(dialog)->reject();
        });
        QTest::mouseDClick(ruler, Qt::LeftButton);
        EXPECT_EQ(title, QStringLiteral("Ruler Settings"));
    }
}

TEST(Preview, RulersMarkTheMouseWhileItIsOverThePreview)
{
    Preview preview;
    ASSERT_TRUE(showOnA4(preview, QSize(600, 400)));
    // Enter, move and leave are sent by hand, so the outcome does not hang on where the real
    // pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&preview, &enter);
    EXPECT_TRUE(preview.hRuler()->trackMouse());
    EXPECT_TRUE(preview.vRuler()->trackMouse());

    QWidget* port = preview.view()->viewport();
    const QPoint at(120, 90);
    QMouseEvent move(QEvent::MouseMove, at, port->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(port, &move);
    // Each ruler has its own coordinates, so the expected point goes from the viewport through
    // global coordinates into the ruler. Just the component along the ruler is compared.
    EXPECT_EQ(preview.hRuler()->cursorPos().x(), preview.hRuler()->mapFromGlobal(port->mapToGlobal(at)).x());
    EXPECT_EQ(preview.vRuler()->cursorPos().y(), preview.vRuler()->mapFromGlobal(port->mapToGlobal(at)).y());

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&preview, &leave);
    EXPECT_FALSE(preview.hRuler()->trackMouse());
    EXPECT_FALSE(preview.vRuler()->trackMouse());
}
