#pragma once

#include "Filters/qvTonaquistProfileList.h"

#include <QtCore/QDateTime>
#include <QtWidgets/QWidget>

class QLabel;
class QProgressBar;

// The optional progress receiver of the profile loader: the folder being read and how far,
// shown only once loading has taken `delay` seconds, and a Cancel button that stops the loader
// before its next file. GUI thread only.
class CqvLoadTonaquistProgressWidget : public QWidget, public CqvTonaquistLoadProgress
{
    Q_OBJECT

public:
    // The start time is the moment of construction.
    explicit CqvLoadTonaquistProgressWidget(int delaySeconds = 2, QWidget* parent = nullptr);
    ~CqvLoadTonaquistProgressWidget() override;

    void setFolderText(const QString& text) override;
    // The bar shows fraction x 1000; true when cancel was asked for.
    bool setProgress(double fraction) override;
    void showIfDue();
    void setStartTime(const QDateTime& start) { mStartTime = start; }
    QLabel* label() const { return mLabel; }
    QProgressBar* progressBar() const { return mProgressBar; }
    bool wasShown() const { return mShown; }

public slots:
    void slotCancelProgress();

private:
    QLabel* mLabel = nullptr;
    QProgressBar* mProgressBar = nullptr;
    bool mCancelRequested = false;
    bool mShown = false;
    qint32 mDelay = 2;
    QDateTime mStartTime;
};
