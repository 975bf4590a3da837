// The mask list follows the preview manager's source: a switch writes the old file's masks to
// its mask file and reads the new file's, so that each image keeps its own masks.
#include "Masks/qvMaskList.h"
#include "Masks/qvMaskPolygon.h"
#include "qvScanRoadTestSupport.h"

namespace {
CqvMaskList& masks()
{
    return CqvSingleton<CqvMaskList>::instance();
}

CqvMaskBase* triangle()
{
    auto* mask = new CqvMaskPolygon;
    mask->addPoint(QPointF(0.1, 0.1), true);
    mask->addPoint(QPointF(0.5, 0.1), false);
    mask->addPoint(QPointF(0.3, 0.4), false);
    mask->close();
    return mask;
}

// The scan road's fixture under a suite name of its own.
class PreviewManagerMasks : public ScanRoadCheckpoint
{
};
} // namespace

TEST_F(PreviewManagerMasks, aSourceSwitchKeepsEachImagesMasksWithIt)
{
    NqvSystem::setImageFileMode(true);
    const QString first = writeSource(mDir.filePath("first.tif"));
    const QString second = writeSource(mDir.filePath("second.tif"));
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    for (const QString& path : {first, second}) {
        QString error;
        frameList().addImageFileSource(path, QString(), &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }
    frameList().setCurrentSource(0, true);
    mManager = std::make_unique<CqvPreviewManager>(QStringLiteral("scnr:Varnel"), false, nullptr);
    mManager->showMainUserInterface(nullptr);
    mManager->switchToSource(first);
    masks().clear();
    masks().insertMask(QStringLiteral("Mask_1"), triangle());
    const QString firstMaskFile = CqvMaskList::currentMaskFilePath();
    ASSERT_FALSE(firstMaskFile.isEmpty());

    mManager->switchToSource(second);
    EXPECT_TRUE(QFileInfo::exists(firstMaskFile));
    EXPECT_NE(CqvMaskList::currentMaskFilePath(), firstMaskFile);
    EXPECT_FALSE(masks().contains(QStringLiteral("Mask_1")));
    masks().insertMask(QStringLiteral("Mask_2"), triangle());

    mManager->switchToSource(first);
    EXPECT_TRUE(masks().contains(QStringLiteral("Mask_1")));
    EXPECT_FALSE(masks().contains(QStringLiteral("Mask_2")));
    mManager->switchToSource(second);
    EXPECT_EQ(masks().maskIDs(), QStringList {QStringLiteral("Mask_2")});
    masks().clear();
}
