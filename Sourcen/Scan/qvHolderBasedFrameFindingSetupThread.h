#pragma once

#include <QtCore/QThread>

class CqvBaseFrameFindingController;

// Prepares a controller's bitmaps away from the window: mode 1 sets them up from the prescan,
// mode 0 only prepares the analysis image again for a new search.
class CqvHolderBasedFrameFindingSetupThread : public QThread
{
    Q_OBJECT

public:
    CqvHolderBasedFrameFindingSetupThread(CqvBaseFrameFindingController* controller, int mode, QObject* parent);

signals:
    void signalBitmapSetupComplete();

protected:
    void run() override;

private:
    CqvBaseFrameFindingController* m_controller;
    int m_mode;
};
