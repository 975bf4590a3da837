#pragma once

#include "LightTable/qvZRXProcessController.h"
#include "LightTable/qvZRXThumbnailController.h"
#include "LightTable/qvZRXThumbnailFactory.h"
#include "LightTable/qvZRXThumbnailModel.h"
#include "LightTable/qvZRXThumbnailObj.h"
#include "LightTable/qvZRXThumbnailProxyModel.h"

#include "qvTestEnv.h"
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QTest>

#include <gtest/gtest.h>

// A temporary folder of small JPEG files that the light-table controller shows, hidden and
// without history. The destructor waits for the loaders and hands the folder back.
class CqvTestLightTableFolder
{
public:
    explicit CqvTestLightTableFolder(const QStringList& names = {})
    {
        EXPECT_TRUE(m_dir.isValid());
        for (const QString& name : names) jpeg(name);
        // shown and hidden again: no history, no files left to open from an earlier test
        if (controller().isVisible()) controller().toggleZRX();
        controller().toggleZRX();
        controller().toggleZRX();
        EXPECT_TRUE(controller().setActDirectory(QDir(m_dir.path())));
    }
    ~CqvTestLightTableFolder()
    {
        CqvZRXProcessController& loader = CqvZRXProcessController::instance();
        loader.clearLoadQueues();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !loader.isBusy(); }, NqvTestEnv::kPatienceMs));
        CqvZRXThumbnailFactory::instance().releaseDirectory(QDir(m_dir.path()));
    }

    static CqvZRXThumbnailController& controller() { return CqvZRXThumbnailController::instance(); }
    QString path(const QString& name = QString()) const
    {
        return name.isEmpty() ? m_dir.path() : m_dir.path() + QLatin1Char('/') + name;
    }
    QString jpeg(const QString& name, const QSize& size = QSize(80, 60))
    {
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path(name)).absolutePath()));
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(path(name), "JPEG")) << name.toStdString();
        return path(name);
    }
    // The listing again, after files were written.
    void relist() { controller().updateFilesOfActDirectoryToModel(); }

    // The proxy row of a file or folder name, −1 when it is not listed.
    static int proxyRow(const QString& name)
    {
        const CqvZRXThumbnailProxyModel* proxy = controller().thumbnailProxyModel();
        for (int row = 0; row < proxy->rowCount(); ++row) {
            if (const CqvZRXThumbnailObj* object = objectAt(row))
                if (object->fileInfo().fileName() == name) return row;
        }
        return -1;
    }
    static CqvZRXThumbnailObj* objectAt(int proxyRow)
    {
        const CqvZRXThumbnailProxyModel* proxy = controller().thumbnailProxyModel();
        return static_cast<CqvZRXThumbnailObj*>(proxy->mapToSource(proxy->index(proxyRow, 0)).internalPointer());
    }

private:
    QTemporaryDir m_dir;
};
