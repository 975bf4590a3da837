#pragma once

#include <QtGui/QPixmap>
#include <QtGui/QTransform>
#include <QtWidgets/QLabel>

class QTimer;

// The spinning wait indicator that a busy view shows centred over itself.
class CqvAnimatedWaitLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CqvAnimatedWaitLabel(QWidget* parent);

    // Centres the label in its parent, shows it and spins from angle 0.
    void start();
    // Stops, hides and parks the label outside its parent.
    void stop();

    int angle() const { return mAngle; }
    const QTransform& rotation() const { return mRotation; }
    bool isSpinning() const;

public slots:
    void slotWaitTimerFinished();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void initialise();
    void rebuildRotation();

    bool mInitialised = false;
    QTimer* mSpinTimer = nullptr;
    int mAngle = 0;
    QPixmap mImage;
    QTransform mRotation;
};
