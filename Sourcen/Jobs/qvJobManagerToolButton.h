#pragma once

#include <QtCore/QList>
#include <QtCore/QUrl>
#include <QtWidgets/QToolButton>

class QAction;
class QDropEvent;

// The tool-bar button of the job manager: it runs its action and takes files dropped on it.
class CqvJobManagerToolButton : public QToolButton
{
    Q_OBJECT
public:
    CqvJobManagerToolButton(QAction* action, QWidget* parent = nullptr);

    // Accepts a drop that carries URLs and hands them on; any other drop is left alone.
    void dropFiles(QDropEvent* event);

signals:
    void signalFileInfosDropped(const QList<QUrl>& urls);
};
