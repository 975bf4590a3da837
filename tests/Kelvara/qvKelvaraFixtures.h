#pragma once

#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderController.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>

#include <algorithm>
#include <functional>

// Four empty folders below a temporary folder and the general attributes that name them.
struct SqvHotFolderDirs
{
    QTemporaryDir root;
    QString source = root.filePath("in");
    QString destination = root.filePath("out");
    QString error = root.filePath("err");
    QString archive = root.filePath("arc");

    SqvHotFolderDirs()
    {
        for (const QString& path : {source, destination, error, archive}) QDir().mkpath(path);
    }

    SqvHotFolderGeneralAttributes general(const QString& name = "Folder") const
    {
        SqvHotFolderGeneralAttributes g;
        g.name = name;
        g.sourceFolder = source;
        g.destinationFolder = destination;
        g.errorFolder = error;
        g.archiveFolder = archive;
        return g;
    }

    void touch(const QString& name, int bytes = 4) const
    {
        QFile file(QDir(source).filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray(bytes, 'x'));
    }
};

// A folder with the given general attributes and the default colour and output settings.
inline CqvHotFolder* makeHotFolder(const SqvHotFolderGeneralAttributes& general)
{
    auto* folder = new CqvHotFolder;
    folder->applyReadDefinition(general, CqvHotFolder::defaultCmsAttributes(), SqvHotFolderExportAttributes(), false);
    return folder;
}

// Answers every modal message or question box that comes up while it lives: the box's texts
// are kept and the button of the given index is clicked (0: the first, "Yes" or "OK").
class CqvBoxAnswerer : public QObject
{
public:
    explicit CqvBoxAnswerer(int button = 0) : mButton(button)
    {
        mTimer.setInterval(20);
        QObject::connect(&mTimer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            texts.append(box->text().trimmed() + QLatin1Char('|') + box->informativeText());
            const QList<QAbstractButton*> buttons = box->buttons();
            // QMessageBox lists its buttons by role: find the one the box shows first.
            QList<QAbstractButton*> ordered = buttons;
            std::sort(ordered.begin(), ordered.end(),
                [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
            if (ordered.isEmpty()) return;
            QAbstractButton* chosen = ordered.value(mButton, ordered.first());
            for (QAbstractButton* b : buttons)
                if (b->text() == QLatin1String("Yes") && mButton == 0) chosen = b;
                else if (b->text() == QLatin1String("No") && mButton == 1) chosen = b;
            chosen->click();
        });
        mTimer.start();
    }
    QStringList texts;

private:
    int mButton;
    QTimer mTimer;
};

// Lets events run until `done` holds or `ms` have passed; whether it holds.
inline bool waitUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return done();
}
