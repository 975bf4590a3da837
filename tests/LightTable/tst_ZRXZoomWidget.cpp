#include "Image/qvBitmapBase.h"
#include "LightTable/qvHDRPreviewWidget.h"
#include "LightTable/qvZRXLoadHiResImageThread.h"
#include "LightTable/qvZRXThumbnailObj.h"
#include "LightTable/qvZRXZoomWidget.h"
#include "Window/qvDocumentWindow.h"
#include "qvTestTimeLines.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimeLine>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolButton>

#include <memory>

namespace {
// The document window with a stand-in splitter of 1000 x 700 at the top of its central widget
// and the preview at the splitter's top, 1000 x 600: the loupe's bound is the splitter.
class ZRXZoomWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_window.resize(1000, 760);
        auto* central = new QWidget(&m_window);
        central->setObjectName(QStringLiteral("centralwidget"));
        m_window.setCentralWidget(central);
        m_splitter = new QWidget(central);
        m_splitter->setGeometry(0, 0, 1000, 700);
        m_window.setZRXSplitter(m_splitter);
        m_preview = new CqvHDRPreviewWidget(m_splitter);
        m_preview->setGeometry(0, 0, 1000, 600);
        m_loupe = new CqvZRXZoomWidget(&m_window);
        m_preview->setZoomWidget(m_loupe);
        m_loupe->setPreviewWidget(m_preview);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }
    QPoint offset() const { return m_preview->loupeOffset(); }
    // The close buttons that would show with the loupe.
    std::vector<bool> shownButtons() const
    {
        std::vector<bool> shown;
        for (int i = 0; i < 4; ++i) shown.push_back(!m_loupe->closeButton(i)->isHidden());
        return shown;
    }

    // Saves the picture as a JPEG in the test's folder and shows it on the light table's
    // preview, its load and fade through; null when it could not be loaded. The caller releases
    // the entry.
    CqvZRXThumbnailObj* showPicture(const QImage& picture, const QString& name, bool quarterTurned = false)
    {
        const QString file = m_dir.filePath(name);
        EXPECT_TRUE(picture.save(file, "JPG", 100));
        auto* obj = new CqvZRXThumbnailObj(QFileInfo(file));
        obj->retain();
        if (quarterTurned) obj->setOrientation(true, false, false, false);
        m_preview->setZRXModeOn();
        m_preview->slotThumbnailSelectionChanged({obj});
        EXPECT_TRUE(m_preview->loaderThread()->wait(30000));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        NqvTestTimeLines::finish(m_preview->fadeTimeLine());
        (void)m_preview->grab();
        NqvTestTimeLines::finish(m_preview->fadeTimeLine());
        return obj;
    }

    QTemporaryDir m_dir;
    CqvDocumentWindow m_window {"doc"};
    QWidget* m_splitter = nullptr;
    CqvHDRPreviewWidget* m_preview = nullptr;
    CqvZRXZoomWidget* m_loupe = nullptr;
};
} // namespace

TEST_F(ZRXZoomWidgetTest, NearTheRightEdgeItHangsFromItsTopRightCorner)
{
    ASSERT_EQ(m_loupe->side(), 300);
    EXPECT_EQ(m_loupe->objectName(), QStringLiteral("ZRXZoomWidget"));
    EXPECT_TRUE(m_loupe->isHidden());
    EXPECT_EQ(shownButtons(), (std::vector<bool> {true, false, false, false}));

    m_loupe->showAt(QPoint(900, 100));
    EXPECT_EQ(m_loupe->corner(), 1);
    EXPECT_EQ(m_loupe->geometry(), QRect(offset() + QPoint(600, 100), QSize(300, 300)));
    EXPECT_EQ(shownButtons(), (std::vector<bool> {false, true, false, false}));
    EXPECT_TRUE(m_loupe->isVisible());
    // it fades in from 0.70
    EXPECT_EQ(m_loupe->visibilityTimeLine()->startFrame(), 70);
    EXPECT_EQ(m_loupe->visibilityTimeLine()->direction(), QTimeLine::Forward);
    NqvTestTimeLines::finish(m_loupe->visibilityTimeLine());
    EXPECT_DOUBLE_EQ(m_loupe->opacity(), 1.0);

    // bottom right near the corner of the splitter; a point where no corner fits keeps the last
    struct Case { QPoint point; int corner; };
    const Case cases[] = {{{900, 650}, 3}, {{100, 650}, 2}, {{100, 100}, 0}, {{995, 0}, 0}};
    for (const Case& c : cases) {
        m_loupe->showAt(c.point);
        NqvTestTimeLines::finish(m_loupe->moveXTimeLine());
        NqvTestTimeLines::finish(m_loupe->moveYTimeLine());
        EXPECT_EQ(m_loupe->corner(), c.corner) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(shownButtons()[size_t(c.corner)], true) << c.point.x() << "," << c.point.y();
    }
}

TEST_F(ZRXZoomWidgetTest, AJumpOfMoreThanTenPixelsGlides)
{
    m_loupe->showAt(QPoint(100, 100));
    EXPECT_EQ(m_loupe->pos(), offset() + QPoint(100, 100));
    m_loupe->showAt(QPoint(105, 104));
    EXPECT_EQ(m_loupe->pos(), offset() + QPoint(105, 104));
    EXPECT_NE(m_loupe->moveXTimeLine()->state(), QTimeLine::Running);

    m_loupe->showAt(QPoint(200, 150));
    EXPECT_EQ(m_loupe->loupePoint(), QPoint(200, 150));
    EXPECT_EQ(m_loupe->pos(), offset() + QPoint(105, 104));
    EXPECT_EQ(m_loupe->moveXTimeLine()->state(), QTimeLine::Running);
    EXPECT_EQ(m_loupe->moveXTimeLine()->duration(), 300);
    NqvTestTimeLines::finish(m_loupe->moveXTimeLine());
    NqvTestTimeLines::finish(m_loupe->moveYTimeLine());
    EXPECT_EQ(m_loupe->pos(), offset() + QPoint(200, 150));
}

TEST_F(ZRXZoomWidgetTest, EscapeFadesToSeventyPercentAndThenHides)
{
    m_loupe->showAt(QPoint(100, 100));
    NqvTestTimeLines::finish(m_loupe->visibilityTimeLine());
    ASSERT_DOUBLE_EQ(m_loupe->opacity(), 1.0);
    m_loupe->setFocus();
    QTest::keyClick(m_loupe, Qt::Key_Escape);
    QTimeLine* line = m_loupe->visibilityTimeLine();
    EXPECT_EQ(line->state(), QTimeLine::Running);
    EXPECT_EQ(line->direction(), QTimeLine::Backward);
    EXPECT_EQ(line->startFrame(), 70);
    NqvTestTimeLines::finish(line);
    EXPECT_EQ(line->currentFrame(), 70);
    EXPECT_DOUBLE_EQ(m_loupe->opacity(), 0.0);
    EXPECT_TRUE(m_loupe->isHidden());

    // the close button of the corner does the same
    m_loupe->showAt(QPoint(100, 100));
    NqvTestTimeLines::finish(m_loupe->visibilityTimeLine());
    QTest::mouseClick(m_loupe->closeButton(0), Qt::LeftButton);
    NqvTestTimeLines::finish(m_loupe->visibilityTimeLine());
    EXPECT_TRUE(m_loupe->isHidden());
}

TEST_F(ZRXZoomWidgetTest, AQuarterTurnedImageTakesTheUnturnedBlockOfTheBitmap)
{
    // 1200 x 800 with a unique colour at every 20-pixel cell, shown turned a quarter
    QImage picture(1200, 800, QImage::Format_RGB32);
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 1200; ++x) picture.setPixel(x, y, qRgb((x / 20) * 4, (y / 20) * 6, 128));
    auto* obj = showPicture(picture, QStringLiteral("turned.jpg"), true);
    ASSERT_FALSE(HasFailure());
    ASSERT_NE(m_preview->displayBitmap(), nullptr);
    ASSERT_EQ(m_preview->sourcePixmap().size(), QSize(800, 1200));
    // 800 x 1200 fitted into 1000 x 600 is 400 x 600, centred across
    ASSERT_EQ(m_preview->imageRect(), QRect(300, 0, 400, 600));
    ASSERT_TRUE(m_preview->isLoupeUsable());

    // the middle of the turned image's block (250..550, 450..750) at two bitmap pixels per
    // shown pixel; turned back it is the bitmap's block (450..750, 250..550)
    QTest::mousePress(m_preview, Qt::LeftButton, Qt::NoModifier, QPoint(500, 300));
    EXPECT_TRUE(m_loupe->isActive());
    EXPECT_EQ(m_loupe->loupePoint(), QPoint(500, 300));
    EXPECT_EQ(m_loupe->sourceRect(QSize(1200, 800)), QRect(450, 250, 300, 300));
    const QImage block = m_loupe->blockImage();
    ASSERT_EQ(block.size(), QSize(300, 300));
    const QImage turned = m_preview->sourcePixmap().toImage();
    for (const QPoint p : {QPoint(0, 0), QPoint(150, 150), QPoint(299, 10), QPoint(20, 280)})
        EXPECT_EQ(block.pixel(p), turned.pixel(p + QPoint(250, 450))) << p.x() << "," << p.y();
    QTest::mouseRelease(m_preview, Qt::LeftButton, Qt::NoModifier, QPoint(500, 300));

    // a point at the image's edge still gives a whole block inside the bitmap
    QTest::mousePress(m_preview, Qt::LeftButton, Qt::NoModifier, QPoint(300, 0));
    const QRect edge = m_loupe->sourceRect(QSize(1200, 800));
    EXPECT_TRUE(QRect(0, 0, 1200, 800).contains(edge)) << edge.x() << "," << edge.y();
    EXPECT_EQ(m_loupe->blockImage().size(), QSize(300, 300));
    QTest::mouseRelease(m_preview, Qt::LeftButton, Qt::NoModifier, QPoint(300, 0));
    obj->release();
}

TEST_F(ZRXZoomWidgetTest, DraggedByItselfTheLoupeFollowsInsideTheImageAndChangesCorner)
{
    // 500 x 300 fitted into the 1000 x 600 preview fills it: the image rectangle is the preview
    QImage picture(500, 300, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    auto* obj = showPicture(picture, QStringLiteral("plain.jpg"));
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(m_preview->imageRect(), QRect(0, 0, 1000, 600));

    m_loupe->showAt(QPoint(100, 100));
    ASSERT_EQ(m_loupe->corner(), 0);
    const auto send = [&](QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, m_loupe->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(m_loupe, &event);
    };
    send(QEvent::MouseButtonPress, QPoint(50, 50), Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(80, 70), Qt::LeftButton);
    EXPECT_EQ(m_loupe->loupePoint(), QPoint(130, 120));
    EXPECT_EQ(m_loupe->pos(), offset() + QPoint(130, 120));
    // the widget moved under the pointer: the same pointer place moves it no further
    send(QEvent::MouseMove, QPoint(50, 50), Qt::LeftButton);
    EXPECT_EQ(m_loupe->loupePoint(), QPoint(130, 120));

    // dragged past the image's left edge the point stops on the edge
    send(QEvent::MouseMove, QPoint(-400, 50), Qt::LeftButton);
    EXPECT_EQ(m_loupe->loupePoint(), QPoint(0, 120));

    // dragged near the right edge it hangs from its top-right corner, which ends the drag
    send(QEvent::MouseMove, QPoint(50 + 900, 50), Qt::LeftButton);
    EXPECT_EQ(m_loupe->loupePoint(), QPoint(900, 120));
    EXPECT_EQ(m_loupe->corner(), 1);
    EXPECT_EQ(m_loupe->geometry(), QRect(offset() + QPoint(600, 120), QSize(300, 300)));
    send(QEvent::MouseMove, QPoint(0, 50), Qt::LeftButton);
    EXPECT_EQ(m_loupe->loupePoint(), QPoint(900, 120));
    send(QEvent::MouseButtonRelease, QPoint(0, 50), Qt::NoButton);
    m_preview->slotThumbnailSelectionChanged({});
    obj->release();
}

TEST_F(ZRXZoomWidgetTest, ThePreviewMarksTheLoupesBlockOnlyWhileTheLoupeIsShown)
{
    // 1000 x 600 fills the 1000 x 600 preview at one bitmap pixel per shown pixel (a loupe needs
    // a bitmap larger than itself): its frame is the loupe's 300 x 300 around the pressed point
    QImage picture(1000, 600, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    auto* obj = showPicture(picture, QStringLiteral("plain.jpg"));
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(m_preview->imageRect(), QRect(0, 0, 1000, 600));
    const auto isRed = [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60; };
    const auto frameShown = [&] {
        const QImage shown = m_preview->grab().toImage();
        int red = 0;
        for (int x = 0; x < shown.width(); ++x) red += isRed(shown.pixel(x, 300)) ? 1 : 0;
        return red == 2;
    };
    EXPECT_FALSE(frameShown());

    QTest::mousePress(m_preview, Qt::LeftButton, Qt::NoModifier, QPoint(500, 300));
    ASSERT_TRUE(m_loupe->isVisible());
    ASSERT_TRUE(m_loupe->isActive());
    EXPECT_TRUE(frameShown());
    QTest::mouseRelease(m_preview, Qt::LeftButton, Qt::NoModifier, QPoint(500, 300));

    m_loupe->fadeOut();
    NqvTestTimeLines::finish(m_loupe->visibilityTimeLine());
    ASSERT_TRUE(m_loupe->isHidden());
    EXPECT_FALSE(frameShown());
    m_preview->slotThumbnailSelectionChanged({});
    obj->release();
}
