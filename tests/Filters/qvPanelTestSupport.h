#pragma once

// What the filter panels' widget tests share: building a panel's widget while any Qt warning
// (a failed connect, a missing icon) fails the test, finding its children by name, and saving
// the picture a user sees.
#include "Control/qvFilterInterfaceBase.h"

#include <QtCore/QDir>
#include <QtCore/QStringList>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace NqvPanelTest {
inline QStringList& warnings()
{
    static QStringList list;
    return list;
}

inline void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // The offscreen platform's size-hint notice is no fault of the panel.
    if (type != QtDebugMsg && type != QtInfoMsg && !text.contains("propagateSizeHints")) warnings() << text;
}

// getWidget(level), shown; a warning on the way fails the test.
inline std::unique_ptr<QWidget> buildShown(CqvFilterInterfaceBase* panel, int level = 0)
{
    warnings().clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    std::unique_ptr<QWidget> widget(panel->getWidget(level));
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join('\n').toStdString();
    widget->show();
    QApplication::processEvents();
    return widget;
}

template <typename T> T* child(const QWidget* widget, const char* name)
{
    T* found = widget->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The widget at its size hint (adjustSize would cut a tall panel to two thirds of the screen),
// under build/screens and build/renders/panels-4.
inline void saveRender(QWidget* widget, const QString& file)
{
    widget->resize(widget->sizeHint().expandedTo(widget->minimumSizeHint()));
    QApplication::processEvents();
    for (const char* folder : {"/screens", "/renders/panels-4"}) {
        const QString dir = QStringLiteral(QV_SCREENS_DIR "/..") + QLatin1String(folder);
        QDir().mkpath(dir);
        EXPECT_TRUE(widget->grab().save(dir + "/" + file));
    }
}
} // namespace NqvPanelTest
