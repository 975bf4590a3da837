/*
 * Checks how a 380-pixel strip of folders pages: entries per page, content offset, button states
 * and arrow keys. fill() creates folders, hands them to the model and lays the strip out; a click
 * or slot call then starts a slide on the strip's time line, and finishPaging() ends it so that
 * the resting state can be checked. A test has to finish a slide before it pages on, since the
 * buttons are disabled while it runs.
 */
#include "LightTable/qvZRXDirectoryGraphicsView.h"
#include "LightTable/qvZRXDirectoryModel.h"
#include "LightTable/qvZRXProcessController.h"
#include "LightTable/qvZRXThumbnailFactory.h"

#include "qvTestTimeLines.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

namespace {

// A strip of `count` folders of a temporary folder, 380 pixels wide, shown with its buttons.
class ZRXDirectoryGraphicsView : public ::testing::Test
{
protected:
    void fill(int count)
    {
        QFileInfoList folders;
        for (int i = 0; i < count; ++i) {
            // Two digits with a leading zero, folder00 to folder12, keep the order by name equal
            // to the order by number.
            const QString name = QStringLiteral("folder%1").arg(i, 2, 10, QLatin1Char('0'));
            // mkpath() also succeeds for a folder that exists, so a test can call fill() again.
            // Folders of an earlier, longer fill stay on disk, but the model is given just the new
            // list.
            EXPECT_TRUE(QDir(m_dir.path()).mkpath(name));
            folders << QFileInfo(m_dir.path() + QLatin1Char('/') + name);
        }
        m_model.setDirectories(folders);
        m_strip.layoutItems();
    }
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_strip.setFrameShape(QFrame::NoFrame);
        // Strip and model are told about each other, and TearDown() takes the model's side back
        // before it empties the list.
        m_strip.setModel(&m_model);
        m_model.setView(&m_strip);
        m_strip.setPageButtons(&m_forward, &m_backward);
        m_strip.resize(380, 60);
        m_strip.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_strip));
    }
    void TearDown() override
    {
        m_model.setView(nullptr);
        m_model.setDirectories({});
        // Done here because the fixture's members, and with them the temporary folder, are
        // destroyed after TearDown().
        CqvZRXThumbnailFactory::instance().releaseDirectory(QDir(m_dir.path()));
    }
    void finishPaging() { NqvTestTimeLines::finish(m_strip.pageTimeLine()); }

    QTemporaryDir m_dir;
    CqvZRXDirectoryModel m_model;
    QToolButton m_forward;
    QToolButton m_backward;
    // Declared last and so destroyed first, while the model and the two buttons it was given still
    // exist.
    CqvZRXDirectoryGraphicsView m_strip;
};

} // namespace

TEST_F(ZRXDirectoryGraphicsView, PagesThroughThirteenFoldersSixAtATime)
{
    fill(13);
    EXPECT_EQ(m_strip.entriesPerPage(), 6) << "(380 - 10) div 60";
    // Thirteen folders at six a page fill two pages and leave one folder for a third.
    EXPECT_EQ(m_strip.pageCount(), 3);

    struct Step
    {
        int page;
        int offset;
        bool forward;
        bool backward;
    };
    // A page is 380 - 10 = 370 pixels of offset, not 6 * 60 = 360, so page 2 rests at 2 * 370 =
    // 740. The flags say which button still has a page to go to.
    const Step steps[] = {{0, 0, true, false}, {1, 370, true, true}, {2, 740, false, true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.page);
        // Page 0 is the state after fill(), checked without a click.
        if (step.page > 0) {
            QTest::mouseClick(&m_forward, Qt::LeftButton);
            EXPECT_TRUE(m_strip.isAnimating());
            EXPECT_FALSE(m_forward.isEnabled()) << "both buttons wait for the slide";
            EXPECT_FALSE(m_backward.isEnabled());
            finishPaging();
        }
        EXPECT_FALSE(m_strip.isAnimating());
        EXPECT_EQ(m_strip.currentPage(), step.page);
        EXPECT_EQ(m_strip.contentOffset(), step.offset);
        EXPECT_EQ(m_forward.isEnabled(), step.forward);
        EXPECT_EQ(m_backward.isEnabled(), step.backward);
    }
    // the first folder of the last page is under the strip's left edge
    EXPECT_EQ(m_strip.indexAt(QPoint(40, 30)).row(), 12);

    // back one page: the slide runs from the old offset down to the new one
    QTest::mouseClick(&m_backward, Qt::LeftButton);
    const QTimeLine* line = m_strip.pageTimeLine();
    // The frame range stays in ascending order and the direction turns it round: running backward
    // from 740 to 370 goes from page 2 to page 1.
    EXPECT_EQ(line->direction(), QTimeLine::Backward);
    EXPECT_EQ(line->startFrame(), 370);
    EXPECT_EQ(line->endFrame(), 740);
    finishPaging();
    EXPECT_EQ(m_strip.currentPage(), 1);
    EXPECT_EQ(m_strip.contentOffset(), 370);
}

TEST_F(ZRXDirectoryGraphicsView, ArrowKeysWaitWhileThePageSlides)
{
    fill(13);
    // Gives the arrow key a known starting row. Paging leaves the current index alone, so row 0 is
    // still current while page 1 slides in.
    m_strip.setCurrentIndex(m_model.index(0, 0));
    m_strip.slotOnePageForward();
    ASSERT_TRUE(m_strip.isAnimating());
    QTest::keyClick(&m_strip, Qt::Key_Right);
    EXPECT_EQ(m_strip.currentIndex().row(), 0);
    finishPaging();
    QTest::keyClick(&m_strip, Qt::Key_Right);
    EXPECT_EQ(m_strip.currentIndex().row(), 1);
}

TEST_F(ZRXDirectoryGraphicsView, LastPageAndAShorterListPullThePageBack)
{
    // eight folders at six a page: the last page is page 1
    fill(8);
    m_strip.showLastPage();
    finishPaging();
    EXPECT_EQ(m_strip.currentPage(), 1);
    m_strip.showLastPage();
    EXPECT_FALSE(m_strip.isAnimating()) << "already there";

    // thirteen folders on page 2, then only five: the strip slides back to page 0
    fill(13);
    m_strip.slotOnePageForward();
    finishPaging();
    ASSERT_EQ(m_strip.currentPage(), 2);
    // Connected before the list shrinks, because the slide starts within fill(5). A count of one
    // shows that the strip goes from page 2 to page 0 in a single slide.
    QSignalSpy finished(m_strip.pageTimeLine(), &QTimeLine::finished);
    fill(5);
    EXPECT_TRUE(m_strip.isAnimating());
    finishPaging();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(m_strip.currentPage(), 0);
    EXPECT_EQ(m_strip.contentOffset(), 0);
    EXPECT_FALSE(m_forward.isEnabled());
    EXPECT_FALSE(m_backward.isEnabled());
}
