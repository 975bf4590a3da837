// The walks' answer to the program's file dialog: the path is given once, as a user gives it.
#include "qvGuiDriver.h"

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

// A file is taken at once; a folder takes the dialog into it and leaves it open for the walk
// to report. Either way the name field is given the path once: before, it was typed up to three
// times, into whatever the dialog showed by then.
TEST(GuiDriverFileDialog, ThePathIsGivenOnceAndAFileIsTakenAFolderEntered)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("inner"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = dir.filePath(QStringLiteral("picture.tif"));
    {
        QFile touched(file);
        ASSERT_TRUE(touched.open(QIODevice::WriteOnly));
    }
    struct Case
    {
        QString path;
        bool taken;
    };
    const Case cases[] = {{file, true}, {folder, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QFileDialog dialog(nullptr, QStringLiteral("Open"), dir.path());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        int given = 0;
        QObject::connect(name, &QLineEdit::textChanged, [&given, &c](const QString& text) {
            if (text == c.path) ++given;
        });
        NqvGuiDriver::typeIntoFileDialog(&dialog, c.path);
        EXPECT_EQ(given, 1);
        EXPECT_EQ(dialog.isVisible(), !c.taken);
        if (c.taken) {
            EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
            EXPECT_EQ(dialog.selectedFiles(), QStringList {c.path});
        } else {
            EXPECT_EQ(QDir(dialog.directory()).canonicalPath(), QDir(folder).canonicalPath());
        }
    }
}
