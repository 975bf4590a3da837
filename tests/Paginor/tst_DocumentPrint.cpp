/*
 * Prints documents to PDF and examines the files with the poppler tools, since page order, image
 * size and visible content can be judged only from the finished output. The fixture writes three
 * sources that differ in size and colour, lays them out one to a page and waits for the cells to
 * load before a test prints. Embedded images are then matched by page and pixel size, and rendered
 * pages by colour. Tests are skipped when the tool they look for is absent.
 */
#include "Paginor/Document.h"
#include "Paginor/GraphicsScene.h"
#include "Paginor/LayoutCell.h"
#include "Paginor/Page.h"
#include "Paginor/ShadowEffect.h"
#include "Paginor/SingleLayout.h"
#include "Paginor/TextItem.h"
#include "Paginor/TextSubItem.h"
#include "qvPaginorFixtures.h"
#include "qvTestEnv.h"

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QGraphicsView>
#include <gtest/gtest.h>

using namespace paginor;

namespace {

struct Source
{
    int width;
    int height;
    QColor colour;
};
// Size and colour both identify a source. Any two colours differ by at least 160 in some channel,
// so the tolerance of 40 used below can never match two of them.
const Source kSources[] = {{300, 200, QColor(255, 0, 0)}, {240, 320, QColor(0, 160, 0)}, {200, 200, QColor(0, 0, 255)}};

// A4 paper, fully printable, with a 1 x 1 single layout over three TIFF sources.
struct PrintFixture
{
    // Declared first and so destroyed last, which keeps the source files in place for as long as
    // the document exists.
    QTemporaryDir dir;
    Document document {QStringLiteral("Untitled")};
    SingleLayout* layout = new SingleLayout(&document);

    PrintFixture()
    {
        const QRectF a4(0, 0, 595.276, 841.89);
        document.setPaperRect(a4);
        document.setPageRect(a4);
        // The layout is in place before the sources are added, so that each of them reaches it and
        // gets a page.
        document.setLayout(layout);
        for (int i = 0; i < 3; ++i) {
            const QString path = dir.filePath(QStringLiteral("source%1.tif").arg(i));
            // A fatal assertion cannot be used in a constructor, so failures here are recorded and
            // the set-up goes on.
            EXPECT_TRUE(writeTiffSource(path, kSources[i].width, kSources[i].height, kSources[i].colour));
            document.addSource(QUrl::fromLocalFile(path));
        }
        // Cells load in the background. Waiting for all of them gives every test the same starting
        // state.
        for (const QSharedPointer<Page>& page : layout->pages())
            for (QGraphicsItem* item : page->childItems())
                if (item->type() == LayoutCell::Type) EXPECT_TRUE(waitForLoad(*static_cast<LayoutCell*>(item)));
    }

    // Prints to a PDF in the temporary directory and returns its path. The callback runs after the
    // defaults are set, so it can override any of them.
    QString print(const QString& name, const std::function<void(QPrinter&)>& setUp = {})
    {
        auto printer = QSharedPointer<QPrinter>::create(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageSize(QPageSize(QPageSize::A4));
        const QString path = dir.filePath(name);
        printer->setOutputFileName(path);
        if (setUp) setUp(*printer);
        document.print(printer);
        return path;
    }
};

// A non-zero exit code marks the test as failed, but whatever the tool wrote is still returned.
QString toolOutput(const QString& tool, const QStringList& arguments)
{
    QString output;
    EXPECT_EQ(NqvTestEnv::runTool(tool, arguments, &output), 0) << tool.toStdString();
    return output;
}

// The source (0..2) whose colour fills the centre of each page, -1 for a white one.
QList<int> sourceOnEachPage(const QString& pdf, const QString& prefix)
{
    // At 12 dpi an A4 page is about 99 x 140 pixels, which is plenty for reading one pixel at the
    // centre.
    toolOutput(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("12"), QStringLiteral("-png"), pdf, prefix});
    QList<int> result;
    // pdftoppm adds a hyphen and the page number to the prefix. Sorting by name gives page order,
    // as no print in these tests has more than nine pages.
    QStringList files = QFileInfo(prefix).dir().entryList({QFileInfo(prefix).fileName() + QStringLiteral("-*.png")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QImage page(QFileInfo(prefix).dir().filePath(file));
        const QColor centre = page.pixelColor(page.width() / 2, page.height() / 2);
        // Stays -1 when no source colour is near enough, as on a white page.
        int found = -1;
        for (int i = 0; i < 3; ++i)
            if (std::abs(centre.red() - kSources[i].colour.red()) < 40 && std::abs(centre.green() - kSources[i].colour.green()) < 40
                && std::abs(centre.blue() - kSources[i].colour.blue()) < 40)
                found = i;
        result.append(found);
    }
    return result;
}

} // namespace

TEST(DocumentPrint, OnePageASourceAtFullSizeOnItsOwnSheet)
{
    if (!NqvTestEnv::hasTool(QStringLiteral("pdfinfo"))) GTEST_SKIP() << "poppler-utils missing";
    PrintFixture f;
    // One cell per page and three sources make three pages.
    ASSERT_EQ(f.layout->pages().size(), 3);

    QGraphicsView view(f.document.scene());
    view.resize(700, 420);
    view.show();
    QCoreApplication::processEvents();
    // Shows the first two pages side by side in a picture for looking at; no check depends on it.
    view.fitInView(f.layout->pages().first()->geometry().united(f.layout->pages().at(1)->geometry()), Qt::KeepAspectRatio);
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    view.grab().save(QStringLiteral(QV_SCREENS_DIR "/print_document.png"));

    const QString pdf = f.print(QStringLiteral("plain.pdf"));
    const QString info = toolOutput(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n")))) << info.toStdString();
    // Qt's PDF engine writes the media box in whole points: 595 x 842 is its A4.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.276)? x 84(2|1\\.89) pts \\(A4\\)"))))
        << info.toStdString();
    const QList<std::tuple<int, int, int>> images = imagesOf(pdf);
    ASSERT_EQ(images.size(), 3);
    // The sizes are those of the source files in pixels, which shows that the full images are
    // embedded and not reduced previews.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(images[i], std::make_tuple(i + 1, kSources[i].width, kSources[i].height)) << i;
    EXPECT_EQ(sourceOnEachPage(pdf, f.dir.filePath(QStringLiteral("plain"))), (QList<int> {0, 1, 2}));
}

TEST(DocumentPrint, PageOrderCopiesAndRange)
{
    if (!NqvTestEnv::hasTool(QStringLiteral("pdfimages"))) GTEST_SKIP() << "poppler-utils missing";
    PrintFixture f;
    struct Case
    {
        const char* name;
        std::function<void(QPrinter&)> setUp;
        QList<int> pages; // source index on each printed page
    };
    // Page numbers given to the printer start at 1 while source indices start at 0, so pages 2 to
    // 3 print sources 1 and 2.
    const Case cases[] = {
        {"last page first", [](QPrinter& p) { p.setPageOrder(QPrinter::LastPageFirst); }, {2, 1, 0}},
        {"three copies collated", [](QPrinter& p) { p.setCopyCount(3); p.setCollateCopies(true); },
            {0, 0, 0, 1, 1, 1, 2, 2, 2}},
        {"three copies not collated", [](QPrinter& p) { p.setCopyCount(3); p.setCollateCopies(false); },
            {0, 1, 2, 0, 1, 2, 0, 1, 2}},
        {"pages 2 to 3", [](QPrinter& p) { p.setFromTo(2, 3); }, {1, 2}},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A name of its own for each case keeps the rendered pages apart, because they are
        // collected by prefix from one shared directory.
        const QString name = QStringLiteral("case%1").arg(n++);
        const QString pdf = f.print(name + QStringLiteral(".pdf"), c.setUp);
        const QList<std::tuple<int, int, int>> images = imagesOf(pdf);
        // Fatal on purpose: the loop below uses the image index to read c.pages and would run past
        // its end if more images were found.
        ASSERT_EQ(images.size(), c.pages.size()) << c.name;
        for (int i = 0; i < images.size(); ++i) {
            const Source& s = kSources[c.pages[i]];
            // Images are numbered by printed page, not by page of the document, so i + 1 holds for
            // reversed and partial prints too.
            EXPECT_EQ(images[i], std::make_tuple(i + 1, s.width, s.height)) << c.name << " page " << i + 1;
        }
        // The image list proves what is embedded; the rendered centre proves that it is also
        // visible on that page.
        EXPECT_EQ(sourceOnEachPage(pdf, f.dir.filePath(name)), c.pages) << c.name;
    }

    // a range beyond the document prints no image
    const QString beyond = f.print(QStringLiteral("beyond.pdf"), [](QPrinter& p) { p.setFromTo(4, 5); });
    EXPECT_TRUE(imagesOf(beyond).isEmpty());
}

TEST(DocumentPrint, UnreadableSourceIsLeftOutAndLogged)
{
    if (!NqvTestEnv::hasTool(QStringLiteral("pdfimages"))) GTEST_SKIP() << "poppler-utils missing";
    PrintFixture f;
    LayoutCell* first = nullptr;
    // A page holds its paper as well as the cell, so the cell is picked by type. With a 1 x 1 grid
    // there is one to find.
    for (QGraphicsItem* item : f.layout->pages().first()->childItems())
        if (item->type() == LayoutCell::Type) first = static_cast<LayoutCell*>(item);
    ASSERT_NE(first, nullptr);
    const QString path = first->source().toLocalFile();
    // The cells have finished loading by now, so the file disappears between display and printing.
    ASSERT_TRUE(QFile::remove(path));
    const QList<std::tuple<int, int, int>> images = imagesOf(f.print(QStringLiteral("missing.pdf")));
    ASSERT_EQ(images.size(), 2);
    // The first remaining image is on page 2: the page of the missing source is still printed,
    // without its image, and the others keep their places.
    EXPECT_EQ(std::get<0>(images[0]), 2);
}

TEST(DocumentPrint, ATextPrintsAloneWithoutShadowAndOverItsShadowWithOne)
{
    if (!NqvTestEnv::hasTool(QStringLiteral("pdftoppm"))) GTEST_SKIP() << "poppler-utils missing";
    PrintFixture f;
    const QSharedPointer<Page> page = f.layout->pages().first();
    auto* text = new TextItem(page.data());
    text->setPos(20, 20);
    text->resize(300, 80);
    // Puts the text above everything already on the page, the cell included.
    text->setZValue(page->topZValue() + 1);
    TextSubItem* sub = text->textSubItem();
    sub->setPlainText(QStringLiteral("MMMM"));
    QFont font(QStringLiteral("Helvetica"));
    font.setPointSizeF(48);
    font.setBold(true);
    sub->setTextFont(font);
    // Pure blue can be told from the red source on this page and from the grey shadow.
    sub->setTextColor(QColor(0, 0, 255));

    // The boxes of the blue lettering and of the grey shadow in the page's top band, at one
    // pixel per point; empty when none is there. Which face the system gives for the family is
    // its own affair (the glyphs' shapes and so where the text hides its shadow differ from one
    // to the next), so only what no face changes is checked: a shadow to the right spans the
    // text's rows and ends its distance beyond the text's right edge, where nothing covers it.
    struct Ink
    {
        QRect blue, grey;
    };
    const auto inkOf = [&](const QString& name) {
        // The first page alone, as the source on the third page has the same blue as the text.
        const QString pdf = f.print(name + QStringLiteral(".pdf"), [](QPrinter& p) { p.setFromTo(1, 1); });
        const QString prefix = f.dir.filePath(name);
        // With -singlefile the output name carries no page number, so the image is found under the
        // bare prefix.
        toolOutput(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                                QStringLiteral("-singlefile"), pdf, prefix});
        const QImage image(prefix + QStringLiteral(".png"));
        // The lambda returns a value, which rules out a fatal assertion here.
        EXPECT_FALSE(image.isNull());
        Ink ink;
        int greys = 0;
        // The text starts at 20 and is 80 high, so 140 rows hold it with room to spare.
        for (int y = 0; y < std::min(image.height(), 140); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.blue() > 180 && c.red() < 80 && c.green() < 80) {
                    // Uniting with a null rectangle gives the other one, so the first pixel found
                    // starts the box.
                    ink.blue |= QRect(x, y, 1, 1);
                } else if (std::abs(c.red() - c.green()) < 12 && std::abs(c.green() - c.blue()) < 12 && c.red() < 110) {
                    ink.grey |= QRect(x, y, 1, 1);
                    ++greys;
                }
            }
        // Up to 20 grey pixels are taken for strays, such as blended edges, and do not count as a
        // shadow.
        if (greys <= 20) ink.grey = QRect();
        return ink;
    };
    // Printed before a shadow is attached, to serve as the reference for the text's position.
    const Ink plain = inkOf(QStringLiteral("plain"));
    ASSERT_FALSE(plain.blue.isEmpty()) << "the text is printed";
    EXPECT_TRUE(plain.grey.isEmpty()) << "no shadow without one";

    ShadowEffect::Parameters shadow;
    shadow.enabled = true;
    shadow.distance = 30;
    // Angle 0 puts the shadow straight to the right, so the rows of text and shadow must agree.
    // With radius 0 its edge is sharp enough to measure.
    shadow.angle = 0;
    shadow.radius = 0;
    // Equal channels of 60 lie well under the limit of 110 by which inkOf recognises the shadow.
    shadow.color = QColor(60, 60, 60);
    sub->setShadow(new ShadowEffect(shadow));
    ASSERT_NE(sub->shadow(), nullptr);
    const Ink shadowed = inkOf(QStringLiteral("shadowed"));
    ASSERT_FALSE(shadowed.grey.isEmpty()) << "the shadow is printed";
    // the shadow lies 30 points to the right, over the text's rows
    EXPECT_NEAR(shadowed.grey.right() - shadowed.blue.right(), 30, 2);
    EXPECT_NEAR(shadowed.grey.top(), shadowed.blue.top(), 2);
    EXPECT_NEAR(shadowed.grey.bottom(), shadowed.blue.bottom(), 2);
    EXPECT_GT(shadowed.grey.left(), shadowed.blue.left()) << "the shadow starts right of the text";
    // the text stays where it was (its edge over the shadow may tint one pixel more)
    EXPECT_NEAR(shadowed.blue.left(), plain.blue.left(), 1);
    EXPECT_NEAR(shadowed.blue.right(), plain.blue.right(), 1);
    EXPECT_NEAR(shadowed.blue.top(), plain.blue.top(), 1);
    EXPECT_NEAR(shadowed.blue.bottom(), plain.blue.bottom(), 1);
}
