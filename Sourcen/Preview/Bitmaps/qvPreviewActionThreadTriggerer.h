#pragma once

#include <QtCore/QObject>

class CqvPreviewAction;

// Lives on a short delivery thread: performs the action there and says when it is done.
class CqvPreviewActionThreadTriggerer : public QObject
{
    Q_OBJECT

public:
    explicit CqvPreviewActionThreadTriggerer(CqvPreviewAction* action) : mAction(action) { }

signals:
    void signalFinished();

public slots:
    void slotTriggerAction();

private:
    CqvPreviewAction* mAction = nullptr;
};
