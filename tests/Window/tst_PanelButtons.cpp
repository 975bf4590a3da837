/*
 * Feeds hand-built drop events straight into the button's dropFiles, so no real drag is needed. A
 * drop holding only text must stay unaccepted and emit nothing, while a drop of URLs is accepted
 * as a copy and passed on as one list in a single signal.
 */
#include "Jobs/qvJobManagerToolButton.h"

#include <QtCore/QMimeData>
#include <QtGui/QDropEvent>
#include <QtWidgets/QAction>

#include <gtest/gtest.h>

TEST(PanelButtons, jobManagerButtonHandsOnDroppedUrlsOnly)
{
    QAction action(QStringLiteral("Job manager"), nullptr);
    CqvJobManagerToolButton button(&action);
    EXPECT_EQ(button.objectName(), QLatin1String("jobmanager_TBN"));
    EXPECT_EQ(button.defaultAction(), &action);
    EXPECT_EQ(button.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_TRUE(button.acceptDrops());

    QList<QList<QUrl>> dropped;
    QObject::connect(&button, &CqvJobManagerToolButton::signalFileInfosDropped,
        [&](const QList<QUrl>& urls) { dropped << urls; });

    QMimeData text;
    text.setText(QStringLiteral("/tmp/a.tif"));
    QDropEvent textDrop(QPointF(1, 1), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    textDrop.setAccepted(false);
    button.dropFiles(&textDrop);
    EXPECT_TRUE(dropped.isEmpty());
    EXPECT_FALSE(textDrop.isAccepted());

    QMimeData files;
    const QList<QUrl> urls = {QUrl::fromLocalFile(QStringLiteral("/tmp/a.tif")),
        QUrl::fromLocalFile(QStringLiteral("/tmp/b.jpg"))};
    files.setUrls(urls);
    QDropEvent fileDrop(QPointF(1, 1), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    // Cleared by hand so that an accepted event afterwards can only be the work of dropFiles. The
    // text drop above starts the same way.
    fileDrop.setAccepted(false);
    button.dropFiles(&fileDrop);
    ASSERT_EQ(dropped.size(), 1);
    EXPECT_EQ(dropped.first(), urls);
    EXPECT_TRUE(fileDrop.isAccepted());
    EXPECT_EQ(fileDrop.dropAction(), Qt::CopyAction);
}
