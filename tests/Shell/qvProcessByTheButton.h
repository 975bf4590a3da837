// The Scan button as a user presses it, and the wait for what its run writes.
#pragma once

#include "Control/qvProcess.h"
#include "Control/qvProcessManager.h"
#include "Window/qvPreviewManager.h"
#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIJobs.h"

#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

namespace NqvGuiDriver {
// The file the run of the Scan button wrote into `folder` (empty when none came within
// `patienceMs`), with no message box on the way.
inline QString processByTheScanButton(
    CqvMainFloater* floater, CqvPreviewManager* program, const QString& folder, int patienceMs = 60000)
{
    const QStringList before = QDir(folder).entryList(QDir::Files);
    QToolButton* scanButton = floater->findChild<QToolButton*>(QStringLiteral("doc_scan_TBN"));
    EXPECT_NE(scanButton, nullptr);
    if (!scanButton) return QString();
    CqvPreviewUI* ui = program->getPreviewUI();
    const int finishedBefore = ui->jobs().jobsFinishedCount();
    // A message box would hold the click in its own event loop: it is noted and closed from a
    // timer, so the walk goes on.
    bool boxShown = false;
    QTimer boxes;
    boxes.setInterval(100);
    QObject::connect(&boxes, &QTimer::timeout, [&boxShown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxShown = true;
            ADD_FAILURE() << "a message box: " << box->text().toStdString();
            box->reject();
        }
    });
    boxes.start();
    QTest::mouseClick(scanButton, Qt::LeftButton);
    QString written;
    const bool done = QTest::qWaitFor([&] {
        if (boxShown || ui->jobs().jobsFinishedCount() <= finishedBefore || !program->getProcessManager()) return boxShown;
        for (CqvProcess* process : program->getProcessManager()->getProcesses())
            if (!process->isSavingDone()) return false;
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            if (!before.contains(name)) written = QDir(folder).filePath(name);
        return !written.isEmpty();
    }, patienceMs);
    EXPECT_TRUE(done) << "the run wrote nothing into " << folder.toStdString() << ": "
                      << QDir(folder).entryList(QDir::Files).join(' ').toStdString();
    EXPECT_FALSE(boxShown);
    return written;
}
} // namespace NqvGuiDriver
