// The mask deletion dialog: the masks of one availability, the Delete button that follows the
// selection, and a deletion that saves the list and leaves the dialog open.
#include "Masks/qvDialogMaskDelete.h"
#include "Masks/qvMaskList.h"
#include "Masks/qvMaskPolygon.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace {
// The list is one object shared by the whole process, so each test clears it on entry and again at
// its end; leftover masks would change the rows another dialog shows.
CqvMaskList& masks()
{
    return CqvSingleton<CqvMaskList>::instance();
}

CqvMaskBase* polygon(int availability)
{
    auto* mask = new CqvMaskPolygon;
    mask->addPoint(QPointF(0.1, 0.1), true);
    mask->addPoint(QPointF(0.5, 0.1), false);
    mask->addPoint(QPointF(0.3, 0.4), false);
    mask->setMaskAvailability(availability);
    return mask;
}

// Texts come back in row order, so a comparison checks the sorting as well as the contents.
QStringList listed(const QListWidget* list)
{
    QStringList ids;
    for (int r = 0; r < list->count(); ++r) ids << list->item(r)->text();
    return ids;
}
} // namespace

TEST(DialogMaskDelete, deletesTheChosenMasksOfItsAvailabilitySavesAndStaysOpen)
{
    masks().clear();
    // Inserted as b, A, c but expected as A, b, c, so insertion order would not pass. The last ID
    // has availability 0 like the listed ones, yet must not show up: it is kept out by its ID,
    // while dust and infrared are kept out by their availability.
    for (const auto& [id, availability] : std::vector<std::pair<const char*, int>> {{"b", 0}, {"A", 0}, {"c", 0},
             {"dust", 1}, {"infrared", 2}, {"_qvQLR_ErrorMarker_9513574682", 0}})
        masks().insertMask(QLatin1String(id), polygon(availability));
    QTemporaryDir folder;
    // The mask file's location follows the source image, so this has to come before the deletion,
    // whose save then lands in the temporary folder.
    CqvSingleton<CqvFilterOptions>::instance().setCurrentSourceImage(folder.filePath(QStringLiteral("scan.tif")));

    CqvDialogMaskDelete dialog(nullptr, 0);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Delete Masks"));
    EXPECT_EQ(listed(dialog.list()), QStringList({"A", "b", "c"}));
    EXPECT_FALSE(dialog.deleteButton()->isEnabled());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    // Ctrl adds a second row to the selection.
    const auto click = [&](int row, Qt::KeyboardModifiers modifiers) {
        // visualItemRect() answers in viewport coordinates, which is why the click goes to the
        // viewport and not to the list widget.
        const QRect rect = dialog.list()->visualItemRect(dialog.list()->item(row));
        QTest::mouseClick(dialog.list()->viewport(), Qt::LeftButton, modifiers, rect.center());
    };
    // Rows 0 and 2 are A and c, with b left unselected between them. Once A is gone c moves up to
    // row 1, so deleting by stale row numbers would miss it.
    click(0, Qt::NoModifier);
    click(2, Qt::ControlModifier);
    EXPECT_EQ(dialog.list()->selectedItems().size(), 2);
    EXPECT_TRUE(dialog.deleteButton()->isEnabled());
    QTest::mouseClick(dialog.deleteButton(), Qt::LeftButton);

    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(listed(dialog.list()), QStringList({"b"}));
    EXPECT_FALSE(dialog.deleteButton()->isEnabled());
    EXPECT_FALSE(masks().contains(QStringLiteral("A")));
    EXPECT_FALSE(masks().contains(QStringLiteral("c")));
    EXPECT_TRUE(masks().contains(QStringLiteral("dust")));
    // What was saved comes back.
    masks().loadMasks(QString());
    EXPECT_TRUE(masks().contains(QStringLiteral("b")));
    // dust was never in this dialog; finding it after the reload shows that the save wrote the
    // other availabilities too.
    EXPECT_TRUE(masks().contains(QStringLiteral("dust")));
    EXPECT_FALSE(masks().contains(QStringLiteral("A")));
    EXPECT_FALSE(masks().contains(QStringLiteral("c")));

    // The other availabilities have a dialog of their own.
    CqvDialogMaskDelete dust(nullptr, 1);
    EXPECT_EQ(listed(dust.list()), QStringList({"dust"}));
    masks().clear();
}

TEST(DialogMaskDelete, theStaticFormRunsTheDialogUntilItIsClosed)
{
    masks().clear();
    masks().insertMask(QStringLiteral("Mask_1"), polygon(0));
    bool seen = false;
    // Queued before the blocking call below, the timer fires inside the dialog's own event loop.
    // If it found no dialog to close, showDialog() would not return.
    QTimer::singleShot(0, [&seen] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<CqvDialogMaskDelete*>(w)) {
                seen = dialog->list()->count() == 1;
                dialog->close();
            }
    });
    CqvDialogMaskDelete::showDialog(nullptr, 0);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(masks().contains(QStringLiteral("Mask_1"))) << "closing deletes nothing";
    masks().clear();
}
