/*
 * These tests drive the light table in a real window with mouse clicks and follow one picture from
 * its thumbnail into the scanning view and on to a printed A5 page. A fixture writes a folder of
 * distinct pictures and offers lookups into the thumbnail model, and a second fixture builds the
 * print road on top of it. A JPEG reader that counts its decodes is registered in the first test
 * and proves that the scanning view takes over the bitmap the light table has read. Registration
 * and image-file mode have to come before the window is made. Animations are ended through their
 * time lines, while loading is waited for by polling.
 */
#include "qvScanRoadTestSupport.h"

#include "Window/qvDocumentWindow.h"
#include "Window/qvPreviewUIOpen.h"
#include "Window/qvPreviewUIPrint.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Files/qvFile.h"
#include "Filters/qvMainEventFilterHandler.h"
#include "Files/qvImageFileFactoryBase.h"
#include "Files/qvImageFileJPG.h"
#include "LightTable/qvHDRPreviewWidget.h"
#include "LightTable/qvZRXSplitter.h"
#include "LightTable/qvZRXThumbnailController.h"
#include "LightTable/qvZRXThumbnailFactory.h"
#include "LightTable/qvZRXThumbnailGraphicsView.h"
#include "LightTable/qvZRXThumbnailModel.h"
#include "LightTable/qvZRXThumbnailObj.h"
#include "LightTable/qvZRXThumbnailProxyModel.h"
#include "LightTable/qvZRXThumbnailWidget.h"
#include "LightTable/qvZRXVoteArea.h"
#include "LightTable/qvZRXZoomWidget.h"
#include "../Paginor/qvPaginorFixtures.h"
#include "Paginor/CustomLayout.h"
#include "Paginor/Document.h"
#include "Paginor/LayoutCell.h"
#include "Paginor/MainWindow.h"
#include "Paginor/MainWindowForm.h"
#include "Paginor/qvPaginorAdapter.h"
#include "qvScanningWindowTestSupport.h"
#include "qvTestPrintQueue.h"
#include "qvTestTimeLines.h"

#include "qvTestEnv.h"
#include <QtCore/QFile>
#include <QtPrintSupport/QPrinter>
#include <QtPrintSupport/QPrinterInfo>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QComboBox>

#include <algorithm>
#include <array>
#include <map>
#include <mutex>

namespace {
// The program's JPEG reader that counts its whole-image decodes per file; thumbnails are read
// reduced by other entries and do not count.
std::mutex gDecodeMutex;
// Keyed by the bare file name, so files of the same name in different folders would share a count.
// Decodes may run on loader threads, hence access under gDecodeMutex.
std::map<QString, int> gDecodes;
// The depth is kept for each thread, so a nested call on one thread cannot hide an outermost call
// on another, and it needs no lock.
thread_local int tDecodeDepth = 0;

// Each load entry overridden here passes the base class's work to counted(), which adds to the
// tally and hands the result through unchanged.
class CqvCountingJPG : public CqvImageFileJPG
{
public:
    CqvBitmapBase* loadBitmap(CqvFile* file, qint64 offset) override
    {
        // A null file is counted under an empty name and still passed on, so the base class
        // decides what becomes of it.
        return counted(file ? file->fileName() : QString(), [&] { return CqvImageFileJPG::loadBitmap(file, offset); });
    }
    CqvBitmapBase* loadBitmap(const QString& path, qint64 offset) override
    {
        return counted(path, [&] { return CqvImageFileJPG::loadBitmap(path, offset); });
    }
    // The prescan reads a file through the loader-thread entries.
    CqvBitmapBase* loadBitmapThread(CqvFile* file, qint64 offset, QObject* receiver, CqvBitmapBase* bitmap,
        CqvBitmapBase* bitmapIR, bool forceRgb) override
    {
        return counted(file ? file->fileName() : QString(), [&] {
            return CqvImageFileJPG::loadBitmapThread(file, offset, receiver, bitmap, bitmapIR, forceRgb);
        });
    }
    CqvBitmapBase* loadBitmapThread(const QString& path, qint64 offset, QObject* receiver, CqvBitmapBase* bitmap,
        CqvBitmapBase* bitmapIR, bool forceRgb) override
    {
        return counted(path, [&] {
            return CqvImageFileJPG::loadBitmapThread(path, offset, receiver, bitmap, bitmapIR, forceRgb);
        });
    }
    // A clone has to be of this type too; a plain reader made here would decode without being
    // counted.
    CqvImageFileBase* clone() override { return new CqvCountingJPG; }

private:
    template<class F>
    static CqvBitmapBase* counted(const QString& path, F load)
    {
        // One overload may call the other: the outer call is the one decode.
        if (tDecodeDepth++ == 0) {
            // The lock ends with this block, before the load starts, so decodes on different
            // threads do not wait for each other.
            std::lock_guard<std::mutex> lock(gDecodeMutex);
            // Paths arrive with or without the "file:" prefix. Cutting its five characters and
            // keeping the last part brings "file:/a/img05.jpg" and "/a/img05.jpg" to the same key,
            // img05.jpg. The count goes up before the load, so a decode that fails is counted as
            // well.
            ++gDecodes[QFileInfo(path.startsWith(QLatin1String("file:")) ? path.mid(5) : path).fileName()];
        }
        CqvBitmapBase* bitmap = load();
        --tDecodeDepth;
        return bitmap;
    }
};

int decodesOf(const QString& name)
{
    std::lock_guard<std::mutex> lock(gDecodeMutex);
    // A name not seen yet is added with 0 and reported as 0.
    return gDecodes[name];
}

// The light-table steps work on singletons and on the files in the checkpoint's folder; the
// helpers here write those files and turn a file path into a grid index or a loading state.
class LightTableEndToEnd : public ScanRoadCheckpoint
{
protected:
    // 30 pictures of 640 x 480, each its own hue with a diagonal band, so the grid and the loupe
    // show something to tell them apart.
    void writeImages()
    {
        // A step of 12 degrees gives hues from 0 to 348 for the 30 pictures without a repeat.
        // Picture 5 has hue 60, a yellow ground with a blue band of the opposite hue 240, which
        // the prescan check relies on later.
        for (int i = 0; i < 30; ++i) {
            QImage image(640, 480, QImage::Format_RGB32);
            image.fill(QColor::fromHsv((i * 12) % 360, 160, 220));
            QPainter painter(&image);
            painter.setPen(QPen(QColor::fromHsv((i * 12 + 180) % 360, 200, 120), 40));
            painter.drawLine(0, 0, 640, 480);
            painter.setPen(QPen(Qt::white, 6));
            painter.drawEllipse(QPoint(320, 240), 60 + i * 3, 60 + i * 3);
            // Painting has to end before the image is saved.
            painter.end();
            ASSERT_TRUE(image.save(mDir.filePath(QStringLiteral("img%1.jpg").arg(i, 2, 10, QLatin1Char('0'))), "JPG", 92));
        }
        // a link to a picture in a subfolder gets the link badge
        ASSERT_TRUE(QDir(mDir.path()).mkdir(QStringLiteral("more")));
        ASSERT_TRUE(QFile::copy(mDir.filePath(QStringLiteral("img01.jpg")), mDir.filePath(QStringLiteral("more/linked.jpg"))));
        // The target sits in a subfolder while the link itself stands beside the pictures, so the
        // folder shows 31 picture files in all.
        ASSERT_TRUE(QFile::link(mDir.filePath(QStringLiteral("more/linked.jpg")), mDir.filePath(QStringLiteral("alink.jpg"))));
    }
    QString path(const char* name) const { return mDir.filePath(QLatin1String(name)); }
    static bool showsIcon(const QAction* action, const char* resource)
    {
        // Icons cannot be compared directly, so both are rendered at the same size and compared
        // pixel by pixel.
        return action->icon().pixmap(32, 32).toImage() == QIcon(QLatin1String(resource)).pixmap(32, 32).toImage();
    }
    static void sendKey(QObject* to, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QKeyEvent event(type, key, modifiers);
        // The event is handed to the filter directly, with the action as its object, because a
        // QAction does not receive key events from the keyboard by itself.
        CqvSingleton<CqvMainEventFilterHandler>::instance().eventFilter(to, &event);
    }
    QModelIndex viewIndexOf(const QString& file) const
    {
        CqvZRXThumbnailController& zrx = CqvZRXThumbnailController::instance();
        CqvZRXThumbnailProxyModel* proxy = zrx.thumbnailProxyModel();
        // The search runs over the proxy so that the index found can be used with the grid. The
        // thumbnail object hangs on the source index, hence the mapping before the pointer is
        // read. A file that is not there gives an invalid index.
        for (int row = 0; row < proxy->rowCount(); ++row) {
            const QModelIndex index = proxy->index(row, 0);
            auto* obj = static_cast<CqvZRXThumbnailObj*>(proxy->mapToSource(index).internalPointer());
            if (obj && obj->filePath() == file) return index;
        }
        return QModelIndex();
    }
    // How many entries of the folder have their thumbnail, and how many there are.
    static QPair<int, int> loadedCount(const QString& dir)
    {
        int done = 0, all = 0;
        CqvZRXThumbnailModel* model = CqvZRXThumbnailController::instance().thumbnailModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            auto* obj = static_cast<CqvZRXThumbnailObj*>(model->index(row, 0).internalPointer());
            // Directories and entries of other folders are left out, as the model may hold more
            // than the folder asked about.
            if (!obj || obj->isDirectory() || QDir(obj->directoryPath()) != QDir(dir)) continue;
            ++all;
            // The flag counts as 0 or 1, so the sum is the number of finished thumbnails.
            done += obj->isLoadFinished();
        }
        return {done, all};
    }
};
} // namespace

TEST_F(LightTableEndToEnd, theLightTableOpensOnTheFolderRatesAndLabelsAndHandsItsLoadedImageToTheScanningView)
{
    // The controller, the thumbnail factory and the file lists used below are singletons, and the
    // decode counts hold for the whole process, so state from another test would spoil the checks.
    // On false there is nothing to do in this process.
    if (!inFreshProcess()) return;
    // Image-file mode is set before the window is made, because the document window builds its
    // light table only in that mode.
    NqvSystem::setImageFileMode(true);
    registerLightTable();
    // The counting reader has to be registered before the first picture is opened, or earlier
    // decodes would go unnoticed.
    CqvImageFileList::instance().registerImageFileType(
        CqvImageFileJPG::kTypeId, new CqvImageFileFactoryBaseT<CqvCountingJPG>);
    ASSERT_NO_FATAL_FAILURE(writeImages());
    ASSERT_TRUE(CqvScannerList::instance().isOrvalinkLoaded());

    CqvPreviewUI* ui = nullptr;
    mManager = makeManagerWithWindow(ui);
    ASSERT_NE(ui, nullptr);
    ui->open().slotOpenFileListHDR({path("img00.jpg")});
    ASSERT_EQ(mManager->getSourcePath(), QStringLiteral("file:") + path("img00.jpg"));
    ASSERT_TRUE(prescan(*mManager));

    CqvDocumentWindow* window = ui->getDocumentWindow();
    ASSERT_NE(window, nullptr);
    auto* splitter = window->findChild<CqvZRXSplitter*>();
    auto* loupe = window->findChild<CqvZRXZoomWidget*>();
    ASSERT_NE(splitter, nullptr) << "the document window builds the light table in image-file mode";
    ASSERT_NE(loupe, nullptr);
    CqvHDRPreviewWidget* preview = splitter->preview();
    // The light table does not bring a preview of its own: the splitter's preview is the document
    // window's widget. The same widget is checked later for showing first the light table's image
    // and then the scanning view's.
    ASSERT_EQ(static_cast<CqvPreviewWidget*>(preview), window->getPreviewWidget());
    ASSERT_EQ(preview->objectName(), QStringLiteral("document_preview_WDG"));
    QWidget* top = ui->getMainWidget() ? ui->getMainWidget() : window;
    top->resize(1280, 960);
    top->show();
    // The clicks, the visibility checks and the screenshot below need a window that is laid out
    // and shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(top));

    // the light-table button opens it on the folder of the generated images
    CqvZRXThumbnailController& controller = CqvZRXThumbnailController::instance();
    ASSERT_TRUE(controller.setActDirectory(QDir(mDir.path())));
    QAction* zrx = ui->findAction(QStringLiteral("actionZRX"));
    ASSERT_NE(zrx, nullptr);
    ASSERT_TRUE(zrx->isEnabled());
    // the event filter holds the light-table button: with the table closed Alt shows the prescan
    // icon and Shift the open icon, until the key goes up
    sendKey(zrx, QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    // Each press is followed by its release, and the plain icon is checked after each, so one
    // modifier cannot carry over into the next check.
    EXPECT_TRUE(showsIcon(zrx, ":/QV8_items/Buttons/prescan.svg"));
    sendKey(zrx, QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_TRUE(showsIcon(zrx, ":/QV8_items/Buttons/zrx_BTN.svg"));
    sendKey(zrx, QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_TRUE(showsIcon(zrx, ":/QV8_items/Buttons/file_open.svg"));
    sendKey(zrx, QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    EXPECT_TRUE(showsIcon(zrx, ":/QV8_items/Buttons/zrx_BTN.svg"));
    zrx->trigger();
    ASSERT_TRUE(controller.isVisible());
    {
        // while it shows, the modifiers leave the button alone and coming back shows the close icon
        sendKey(zrx, QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        // Returning to the program makes the filter choose the icon afresh; with the light table
        // open that must be the close icon, even with Alt still down.
        QEvent activate(QEvent::ApplicationActivate);
        CqvSingleton<CqvMainEventFilterHandler>::instance().eventFilter(zrx, &activate);
        EXPECT_TRUE(showsIcon(zrx, ":/QV8_items/Buttons/zrx_close_BTN.png"));
        sendKey(zrx, QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        EXPECT_TRUE(showsIcon(zrx, ":/QV8_items/Buttons/zrx_close_BTN.png"));
    }
    {
        // the panel's menu holds the recent images
        QMenu* recent = nullptr;
        for (QAction* entry : splitter->panel()->thumbnailView()->contextMenu()->actions())
            if (entry->menu()) recent = entry->menu();
        ASSERT_NE(recent, nullptr);
        EXPECT_EQ(recent->title(), QStringLiteral("Recent"));
        EXPECT_EQ(recent->actions().size(), 5);
    }
    ASSERT_TRUE(splitter->isOpen());
    ASSERT_TRUE(preview->isZRXDisplay());
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QPair<int, int> count = loadedCount(mDir.path());
        // The lower bound is needed because before the folder is read both numbers are 0 and would
        // count as equal.
        return count.second >= 30 && count.first == count.second;
    }, NqvTestEnv::kPatienceMs))
        << loadedCount(mDir.path()).first << " of " << loadedCount(mDir.path()).second << " thumbnails";
    // Ends the opening animation at once instead of waiting for it; the button is enabled again
    // only some time after, so that is polled for.
    NqvTestTimeLines::finish(splitter->modeTimeLine());
    ASSERT_TRUE(QTest::qWaitFor([&] { return zrx->isEnabled(); }, NqvTestEnv::kPatienceMs));

    // choosing a thumbnail shows it large
    CqvZRXThumbnailGraphicsView* grid = splitter->panel()->thumbnailView();
    const QModelIndex chosen = viewIndexOf(path("img05.jpg"));
    ASSERT_TRUE(chosen.isValid());
    // The thumbnail must lie inside the viewport before its rectangle is asked for, otherwise the
    // click would land outside the grid.
    grid->scrollTo(chosen);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(chosen).center());
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // The path alone is not enough, as it may be set while the bitmap is still being read; all
        // three together mean that the large picture is there.
        return preview->hiResPath() == path("img05.jpg") && preview->displayBitmap() && !preview->isLoading();
    }, NqvTestEnv::kPatienceMs));
    NqvTestTimeLines::finish(preview->fadeTimeLine());
    (void)preview->grab();
    // grab() paints the widget on the spot. The fade is ended once more after it, so that one set
    // going by the paint is not still running when the shown state is read.
    NqvTestTimeLines::finish(preview->fadeTimeLine());
    ASSERT_TRUE(preview->isHiResShown());

    // a rating and a label on the bottom handle reach the folder's thumbnail database
    CqvZRXThumbnailBottomHandle* handle = splitter->bottomHandle();
    // The rating goes to the selected objects, so exactly one must be selected before the handle
    // is used. The failure text also tells whether the model is tied to this grid.
    ASSERT_EQ(controller.thumbnailModel()->selectedObjects().size(), 1)
        << grid->selectionModel()->selectedRows(0).size() << " rows in the grid; model view is grid: "
        << (static_cast<void*>(controller.thumbnailModel()->view()) == static_cast<CqvZRXModelView*>(grid));
    ASSERT_TRUE(handle->isVisible());
    ASSERT_TRUE(handle->colorGroup()->button(1)->isVisible()) << handle->colorGroup()->button(1)->width();
    QTest::mouseClick(handle->colorGroup()->button(1), Qt::LeftButton);
    CqvZRXVoteArea* votes = handle->voteArea();
    // The horizontal position picks the number of stars: a click at 70 gives a vote of 2, checked
    // below together with label 1.
    QTest::mouseClick(votes, Qt::LeftButton, Qt::NoModifier, QPoint(70, votes->height() / 2));
    CqvZRXThumbnailObj* rated = CqvZRXThumbnailFactory::instance().find(path("img05.jpg"));
    ASSERT_NE(rated, nullptr);
    EXPECT_EQ(rated->color(), 1);
    EXPECT_EQ(rated->voting(), 2);
    if (NqvTestEnv::hasTool(QStringLiteral("sqlite3"))) {
        const auto stored = [&] {
            // The query joins vote and label into one text, so "2|1" proves both columns at once.
            // It is repeated until it fits, because the values may reach the database some time
            // after the click.
            return NqvTestEnv::toolOutput(QStringLiteral("sqlite3"),
                {path(".QVX_Thumbs.db"),
                    QStringLiteral("SELECT trim(ZRXVoting) || '|' || trim(ZRXColor) FROM ZRXThumbnailAttributes "
                                   "WHERE name = 'img05.jpg'")})
                .trimmed();
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return stored() == QLatin1String("2|1"); }, NqvTestEnv::kPatienceMs)) << stored().toStdString();
    }

    // more stars and labels for the picture of the whole
    const int more[][3] = {{2, 4, 3}, {3, 0, 2}, {8, 3, 5}, {9, 1, 4}};
    // Each row holds the picture's number, its stars and its label; {2, 4, 3} gives img02.jpg four
    // stars and label 3. They are set on the objects directly, and the grid is then asked to
    // repaint.
    for (const auto& m : more)
        if (CqvZRXThumbnailObj* obj = CqvZRXThumbnailFactory::instance().find(
                mDir.filePath(QStringLiteral("img%1.jpg").arg(m[0], 2, 10, QLatin1Char('0'))))) {
            obj->setVoting(m[1]);
            obj->setColor(m[2]);
        }
    grid->viewport()->update();

    // the loupe over the hi-res image, its region framed red on the preview
    ASSERT_TRUE(preview->isLoupeUsable());
    // The point lies off the centre but inside the image.
    const QPoint onImage = preview->imageRect().center() + QPoint(40, 30);
    // The button is held down until the screenshot is taken, and released only afterwards.
    QTest::mousePress(preview, Qt::LeftButton, Qt::NoModifier, onImage);
    EXPECT_TRUE(loupe->isVisible());
    // The loupe fades in and moves along both axes with separate time lines; all three are ended
    // so that the picture shows it in its final place.
    NqvTestTimeLines::finish(loupe->visibilityTimeLine());
    NqvTestTimeLines::finish(loupe->moveXTimeLine());
    NqvTestTimeLines::finish(loupe->moveYTimeLine());
    EXPECT_FALSE(loupe->blockImage().isNull());
    QCoreApplication::processEvents();
    // Saving fails if the folder does not exist, so it is made first.
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(top->grab().save(QStringLiteral(QV_SCREENS_DIR "/lighttable.png")));
    QTest::mouseRelease(preview, Qt::LeftButton, Qt::NoModifier, onImage);
    loupe->slotAnimatedSetInvisible();
    NqvTestTimeLines::finish(loupe->visibilityTimeLine());

    // a double-click closes the light table and the scanning view opens that file, taking the
    // bitmap the hi-res preview has read
    ASSERT_EQ(decodesOf(QStringLiteral("img05.jpg")), 1);
    QSignalSpy doubleClicked(grid, &QAbstractItemView::doubleClicked);
    QSignalSpy toggled(&controller, &CqvZRXThumbnailController::signalToggleZRX);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(chosen).center());
    EXPECT_EQ(doubleClicked.count(), 1);
    // The grid must turn the double-click into one toggle; a second one would open the light table
    // again.
    EXPECT_EQ(toggled.count(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !controller.isVisible() && !splitter->isOpen(); }, NqvTestEnv::kPatienceMs));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return mManager->getSourcePath() == QStringLiteral("file:") + path("img05.jpg"); }, NqvTestEnv::kPatienceMs));
    EXPECT_FALSE(preview->isZRXDisplay()) << "the scanning preview shows the file's image";
    // From here on the file on disk is black: a prescan that read it again would show black.
    QImage black(640, 480, QImage::Format_RGB32);
    black.fill(Qt::black);
    // Besides the decode count this gives proof from the pixels: anything read from disk from now
    // on is black.
    ASSERT_TRUE(black.save(path("img05.jpg"), "JPG", 92));
    ASSERT_TRUE(prescan(*mManager));
    ASSERT_NE(mManager->getPrescanResultBitmap(), nullptr);
    const QImage prescanned = mManager->getPrescanResultBitmap()->toQImage(0.0);
    ASSERT_FALSE(prescanned.isNull());
    // the yellow ground above the band, a fifth down and four fifths across
    const QRgb ground = prescanned.pixel(prescanned.width() * 4 / 5, prescanned.height() / 5);
    // The ground was painted with about 220 in both red and green, a sum near 440, whereas the
    // black file would give about 0.
    EXPECT_GT(qRed(ground) + qGreen(ground), 300) << "the prescan shows the image the light table read";
    EXPECT_EQ(decodesOf(QStringLiteral("img05.jpg")), 1) << "the file is read once, by the light table";
    // The bitmap can be taken once only; the scanning view has it, so nothing is left to hand out.
    EXPECT_EQ(preview->takeHiResBitmap(QStringLiteral("file:") + path("img05.jpg")), nullptr) << "handed over";

    // the grid's "Add selected images to JobManager" puts the files chosen there into the job
    // list; with more than one the user picks there which to open
    ASSERT_EQ(ui->getZRXThumbnailWidget(), static_cast<QWidget*>(splitter->panel()));
    // The picture chosen before is still selected and would otherwise be added to the job list
    // with the two new ones.
    grid->selectionModel()->clearSelection();
    for (const char* name : {"img07.jpg", "img08.jpg"})
        grid->selectionModel()->select(viewIndexOf(path(name)), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QAction* addToJobs = nullptr;
    for (QAction* entry : grid->contextMenu()->actions())
        if (entry->text() == QLatin1String("Add selected images to JobManager")) addToJobs = entry;
    ASSERT_NE(addToJobs, nullptr);
    CqvGlobalFrameList& jobs = CqvSingleton<CqvGlobalFrameList>::instance();
    // Shows that the file is not in the list yet, so finding it after the trigger is the command's
    // doing.
    ASSERT_EQ(jobs.indexOfSource(path("img07.jpg")), CqvGlobalFrameList::kNoSource);
    addToJobs->trigger();
    for (const char* name : {"img07.jpg", "img08.jpg"})
        EXPECT_NE(jobs.indexOfSource(path(name)), CqvGlobalFrameList::kNoSource) << name;
    // Adding several files must leave the open picture alone.
    EXPECT_EQ(mManager->getSourcePath(), QStringLiteral("file:") + path("img05.jpg"));
    top->hide();
}

// The means of the three channels of an image, 0 to 255.
static std::array<double, 3> channelMeans(const QImage& image)
{
    std::array<double, 3> sum {0.0, 0.0, 0.0};
    // Brings pictures of different depth to 8 bits a channel, so that the means can be compared.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb p = rgb.pixel(x, y);
            sum[0] += qRed(p);
            sum[1] += qGreen(p);
            sum[2] += qBlue(p);
        }
    // A null image has no pixels; dividing by at least 1 gives means of 0 instead of a division by
    // zero.
    const double n = std::max(1, rgb.width() * rgb.height());
    return {sum[0] / n, sum[1] / n, sum[2] / n};
}

namespace {
// The light table → scanning view → print layout → A5 → print road of a user, into a PDF file
// chosen in the layout or, with `queue`, into that default print queue; the page that comes back
// is judged against the picture.
class LightTableToPrint : public LightTableEndToEnd
{
protected:
    // Without these programs the printed page cannot be measured, so the tests ask here first and
    // are skipped if one is absent.
    static bool hasJudges()
    {
        return NqvTestEnv::hasTool(QStringLiteral("pdfinfo")) && NqvTestEnv::hasTool(QStringLiteral("pdftoppm")) &&
               NqvTestEnv::hasTool(QStringLiteral("convert"));
    }

    // Both print tests go through here; a null queue chooses the PDF file. The steps depend on
    // each other, so most of them are fatal checks, which return from this function and leave the
    // rest undone.
    void printOnA5(CqvTestPrintQueue* queue)
    {
        NqvSystem::setImageFileMode(true);
        registerLightTable();
        registerPrintLayout();
        // The layout opens for a default printer: the test queue, or without one a stand-in.
        if (!queue) CqvPreviewUIPrint::setDefaultPrinterQuery([] { return true; });
        ASSERT_NO_FATAL_FAILURE(writeImages());
        ASSERT_TRUE(CqvScannerList::instance().isOrvalinkLoaded());
        CqvPreviewUI* ui = nullptr;
        mManager = makeManagerWithWindow(ui);
        ASSERT_NE(ui, nullptr);
        CqvDocumentWindow* window = ui->getDocumentWindow();
        auto* splitter = window->findChild<CqvZRXSplitter*>();
        ASSERT_NE(splitter, nullptr);
        QWidget* top = ui->getMainWidget() ? ui->getMainWidget() : window;
        top->resize(1280, 960);
        top->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(top));

        // The light table on the folder, a picture chosen and double-clicked, as a user does it.
        CqvZRXThumbnailController& controller = CqvZRXThumbnailController::instance();
        ASSERT_TRUE(controller.setActDirectory(QDir(mDir.path())));
        QAction* zrx = ui->findAction(QStringLiteral("actionZRX"));
        ASSERT_NE(zrx, nullptr);
        zrx->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            const QPair<int, int> count = loadedCount(mDir.path());
            return count.second >= 30 && count.first == count.second;
        }, NqvTestEnv::kPatienceMs));
        NqvTestTimeLines::finish(splitter->modeTimeLine());
        ASSERT_TRUE(QTest::qWaitFor([&] { return zrx->isEnabled(); }, NqvTestEnv::kPatienceMs));
        CqvZRXThumbnailGraphicsView* grid = splitter->panel()->thumbnailView();
        const QModelIndex chosen = viewIndexOf(path("img07.jpg"));
        ASSERT_TRUE(chosen.isValid());
        grid->scrollTo(chosen);
        CqvHDRPreviewWidget* preview = splitter->preview();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(chosen).center());
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return preview->hiResPath() == path("img07.jpg") && preview->displayBitmap() && !preview->isLoading();
        }, NqvTestEnv::kPatienceMs));
        // The light-table command while the handed-over picture loads, looked at once the
        // window has taken each change of its busy state.
        QList<QPair<bool, bool>> whileLoading;
        QObject watching;
        // The queued connection delivers after the handlers the window runs directly on the same
        // signal, so the command's state is read once they are through. The watching object ends
        // the connection when it goes out of scope.
        QObject::connect(ui, &CqvPreviewUI::signalBusyChanged, &watching,
            [&] { whileLoading << qMakePair(ui->operationState().isBusy(), zrx->isEnabled()); }, Qt::QueuedConnection);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(chosen).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !controller.isVisible() && !splitter->isOpen(); }, NqvTestEnv::kPatienceMs));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return mManager->getSourcePath() == QStringLiteral("file:") + path("img07.jpg"); }, NqvTestEnv::kPatienceMs));
        // The scanning view has taken the picture over when the file's open has ended: its
        // prescan, whose start is queued behind the double-click, has read the picture and the
        // area has the file's frames; until then no prescan may be under way yet.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return !mManager->isTransferRunning() && !mManager->getPrescan() && !preview->isZRXDisplay();
        }, NqvTestEnv::kPatienceMs));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !ui->operationState().isBusy() && zrx->isEnabled(); },
            NqvTestEnv::kPatienceMs)) << "the light-table command stays grey after the picture is in";
        // The pair holds busy and enabled; one entry with both true means the command was open to
        // a click in the middle of loading.
        EXPECT_FALSE(whileLoading.contains(qMakePair(true, true))) << "the light table could be opened while the picture loaded";
        ASSERT_TRUE(NqvPreviewTest::settle(mManager->getPreviewArea()));
        QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
        // The two roads use different file names, so one test does not overwrite the pictures of
        // the other.
        const QString screens = QStringLiteral(QV_SCREENS_DIR "/lighttable-") + (queue ? "queue-" : "");
        EXPECT_TRUE(top->grab().save(screens + QStringLiteral("opened-for-print.png")));

        // PL at once: the page holds the picture the light table showed, not a white one.
        ui->ui().actionPaginor->trigger();
        CqvPaginorAdapter* layout = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            // The adapter may not exist right after the trigger, so it is searched for again on
            // each poll and its window is looked at only once it is found.
            layout = ui->findChild<CqvPaginorAdapter*>();
            return layout && layout->mainWindow()->isVisible();
        }, NqvTestEnv::kPatienceMs)) << "the print layout did not open";
        EXPECT_TRUE(ui->ui().actionPaginor->isEnabled());
        const QString source = QDir(layout->sourceFolder()).filePath(QStringLiteral("pt-source0.tif"));
        ASSERT_TRUE(QFileInfo::exists(source));
        // The file is read back through the program's own loader, and the bitmap is owned here and
        // freed at the end.
        const std::unique_ptr<CqvBitmapBase> read(
            CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + source));
        ASSERT_TRUE(read);
        const QImage handed = read->toQImage(0.0);
        ASSERT_FALSE(handed.isNull());
        const QImage original(path("img07.jpg"));
        const std::array<double, 3> want = channelMeans(original);
        // A white page would give 255 in each channel, far from a picture whose ground does not go
        // above 220. The 6 levels leave room for small differences on the way into the layout's
        // file.
        const std::array<double, 3> got = channelMeans(handed);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(got[c], want[c], 6.0) << "channel " << c << " of the picture handed to the layout";
        const auto cells = layout->document()->layout().toStrongRef();
        // Checking the kind first is what makes the static cast below valid.
        ASSERT_TRUE(cells && cells->kind() == paginor::Layout::CustomKind);
        for (paginor::LayoutCell* cell : static_cast<paginor::CustomLayout*>(cells.data())->cells())
            EXPECT_TRUE(waitForLoad(*cell));
        EXPECT_TRUE(layout->mainWindow()->grab().save(screens + QStringLiteral("print-layout.png")));

        // The layout's printer is the default queue, or the PDF file without one.
        paginor::MainWindow* printWindow = layout->mainWindow();
        QComboBox* printers = printWindow->form()->printerBox;
        if (queue) {
            EXPECT_EQ(printers->currentText(), queue->queue());
            EXPECT_EQ(printWindow->printer()->outputFormat(), QPrinter::NativeFormat);
            EXPECT_EQ(printWindow->printer()->printerName(), queue->queue());
        } else {
            EXPECT_EQ(printers->currentText(), paginor::MainWindow::pdfFileEntry());
        }

        // A5 in Page Setup, then Print, as a user does it.
        QTimer::singleShot(100, [] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            if (auto* sizes = dialog->findChild<QComboBox*>(QStringLiteral("pageSizeCombo")))
                sizes->setCurrentIndex(sizes->findText(QStringLiteral("A5"), Qt::MatchStartsWith));
            dialog->accept();
        });
        printWindow->form()->pageSetupButton->click();
        const QString pdf = queue ? queue->outputPath() : mDir.filePath(QStringLiteral("print.pdf"));
        if (!queue) printWindow->printer()->setOutputFileName(pdf);
        QString dialogPrinter;
        // Works like the timer for the page setup, and also notes the printer the dialog starts
        // with, which is compared after the click has returned.
        QTimer::singleShot(100, [&dialogPrinter] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            if (auto* box = dialog->findChild<QComboBox*>(QStringLiteral("printers")))
                dialogPrinter = box->currentText();
            dialog->accept();
        });
        printWindow->form()->printButton->click();
        if (queue) {
            EXPECT_EQ(dialogPrinter, queue->queue()) << "the print dialog starts on the layout's queue";
            ASSERT_TRUE(queue->waitForJob(1, 120000)) << queue->log().toStdString();
            // The job's arrival in the queue and the layout's own end of printing are separate
            // events; the button comes back with the second.
            ASSERT_TRUE(QTest::qWaitFor([&] { return printWindow->form()->printButton->isEnabled(); }, NqvTestEnv::kPatienceMs));
        } else {
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return QFileInfo(pdf).size() > 0 && printWindow->form()->printButton->isEnabled(); },
                120000));
        }
        // One landscape A5 page (the picture is wider than high).
        EXPECT_EQ(pagesAndSizeOf(pdf).toStdString(), "Pages: 1;Page size: 595 x 420 pts (A5)");
        const QString page = mDir.filePath(QStringLiteral("page"));
        // -singlefile leaves the page number out of the name, so the result is page.png. At 150
        // dots an inch the page is about 1240 x 876 pixels.
        ASSERT_EQ(NqvTestEnv::runTool(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"),
                          QStringLiteral("-singlefile"), pdf, page}),
            0);
        // QFile::copy does not overwrite, so a picture from an earlier run has to go first.
        QFile::remove(screens + QStringLiteral("printed-a5.png"));
        QFile::copy(page + QStringLiteral(".png"), screens + QStringLiteral("printed-a5.png"));
        // The picture is what stands on the white paper: whole, inside the page, in its proportions.
        const QStringList box = NqvTestEnv::toolOutput(QStringLiteral("convert"),
            {page + QStringLiteral(".png"), QStringLiteral("-fuzz"), QStringLiteral("3%"), QStringLiteral("-trim"),
                QStringLiteral("-format"), QStringLiteral("%w %h %X %Y %W %H"), QStringLiteral("info:")})
                                    .simplified().split(QLatin1Char(' '));
        ASSERT_EQ(box.size(), 6) << box.join(' ').toStdString();
        // The six numbers are the width and height of the trimmed picture, its offset from the
        // left and top, and the size of the whole page, in the order of the format text.
        const int w = box[0].toInt(), h = box[1].toInt(), x = box[2].toInt(), y = box[3].toInt();
        const int pageW = box[4].toInt(), pageH = box[5].toInt();
        // With the offsets above 0 and the far edges short of the page, there is white paper on
        // all four sides, so nothing was cut off.
        EXPECT_GT(x, 0);
        EXPECT_GT(y, 0);
        EXPECT_LT(x + w, pageW);
        EXPECT_LT(y + h, pageH);
        EXPECT_NEAR(double(w) / h, 640.0 / 480.0, 0.02) << w << " x " << h;
        // Its channel means are the source's within 2 levels.
        const auto means = [](const QStringList& input) {
            QStringList args = input;
            args << QStringLiteral("-format") << QStringLiteral("%[fx:255*mean.r] %[fx:255*mean.g] %[fx:255*mean.b]")
                 << QStringLiteral("info:");
            const QStringList values = NqvTestEnv::toolOutput(QStringLiteral("convert"), args).simplified().split(' ');
            // Values missing from the tool's output stay at -1 and then fail the comparison.
            std::array<double, 3> result {-1.0, -1.0, -1.0};
            for (int c = 0; c < 3 && c < values.size(); ++c) result[size_t(c)] = values.at(c).toDouble();
            return result;
        };
        // The paper is trimmed away, +repage makes the remaining area the new canvas, and the
        // shave takes 3 pixels off each side, where the picture's edge blends with the white paper
        // and would lift the means.
        const std::array<double, 3> printed = means({page + QStringLiteral(".png"), QStringLiteral("-fuzz"),
            QStringLiteral("3%"), QStringLiteral("-trim"), QStringLiteral("+repage"), QStringLiteral("-shave"),
            QStringLiteral("3x3")});
        const std::array<double, 3> file = means({path("img07.jpg")});
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(printed[size_t(c)], file[size_t(c)], 2.0) << "channel " << c;
        layout->hideWindow();
        CqvPreviewUIPrint::setDefaultPrinterQuery(nullptr);
        top->hide();
    }
};
} // namespace

TEST_F(LightTableToPrint, aFileDoubleClickedInTheLightTableGoesToThePrintLayoutWithItsPicture)
{
    if (!hasJudges()) GTEST_SKIP() << "poppler-utils or ImageMagick missing";
    if (!inFreshProcess()) return;
    printOnA5(nullptr);
}

// The same road with a print queue as the default: the test's own scheduler, whose queue writes
// each job into a file, stands for the user's printer.
TEST_F(LightTableToPrint, aFileDoubleClickedInTheLightTableIsPrintedOnA5ThroughTheDefaultQueue)
{
    if (CqvTestPrintQueue::cupsdProgram().isEmpty())
        GTEST_SKIP() << "cupsd is not installed (Debian package cups-daemon): no print queue of the test's own";
    if (!hasJudges()) GTEST_SKIP() << "poppler-utils or ImageMagick missing";
    if (!inFreshProcess()) return;
    // Declared here so that it outlives the whole print run, which uses it through a pointer.
    CqvTestPrintQueue queue;
    QString error;
    ASSERT_TRUE(queue.start(&error)) << error.toStdString();
    ASSERT_FALSE(QPrinterInfo::defaultPrinter().isNull()) << queue.log().toStdString();
    // Printing goes to whatever Qt reports as the default printer. The test stops unless that is
    // its own queue, so no page reaches a real printer of the machine.
    ASSERT_EQ(QPrinterInfo::defaultPrinter().printerName(), queue.queue());
    printOnA5(&queue);
}
