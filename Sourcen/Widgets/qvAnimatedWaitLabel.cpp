/*
 * Shows a wait picture that turns while a timer runs. Each tick advances mAngle, rebuilds
 * mRotation from it and repaints; paintEvent only applies the stored transform, so every change of
 * the angle must be followed by rebuildRotation.
 */
#include "Widgets/qvAnimatedWaitLabel.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QScreen>

namespace {
// 2 degrees every 30 ms: one turn in 180 ticks, a little over five seconds.
constexpr int kTickMs = 30;
constexpr int kDegreesPerTick = 2;
constexpr int kImageSide = 62;

double firstScreenPixelRatio()
{
    const auto screens = QGuiApplication::screens();
    return screens.isEmpty() ? 1.0 : screens.first()->devicePixelRatio();
}
} // namespace

CqvAnimatedWaitLabel::CqvAnimatedWaitLabel(QWidget* parent) : QLabel(parent)
{
    initialise();
}

void CqvAnimatedWaitLabel::initialise()
{
    // A second run would create another timer and lose the pointer to the first.
    if (mInitialised) return;
    mInitialised = true;
    hide();
    mAngle = 0;
    mSpinTimer = new QTimer(this);
    mSpinTimer->setInterval(kTickMs);
    connect(mSpinTimer, &QTimer::timeout, this, &CqvAnimatedWaitLabel::slotWaitTimerFinished);
    mImage = QIcon(QStringLiteral(":/QV8_items/Cursors/wait.svg"))
                 .pixmap(QSize(kImageSide, kImageSide), QIcon::Normal, QIcon::Off);
    setGeometry(QRect(QPoint(0, 0), mImage.size()));
    rebuildRotation();
}

void CqvAnimatedWaitLabel::start()
{
    // A label of 62 by 62 in a parent of 800 by 600 goes to (369, 269). The position is computed
    // only here, so a later resize of the parent does not move it.
    if (QWidget* parent = parentWidget())
        move((parent->width() - width()) / 2, (parent->height() - height()) / 2);
    show();
    mAngle = 0;
    rebuildRotation();
    mSpinTimer->start();
}

void CqvAnimatedWaitLabel::stop()
{
    mSpinTimer->stop();
    hide();
    move(-30, -30);
}

bool CqvAnimatedWaitLabel::isSpinning() const
{
    return mSpinTimer->isActive();
}

void CqvAnimatedWaitLabel::slotWaitTimerFinished()
{
    // The angle stays within 0 to 358: after 358 it wraps to 0.
    mAngle = (mAngle + kDegreesPerTick) % 360;
    rebuildRotation();
    repaint();
}

void CqvAnimatedWaitLabel::rebuildRotation()
{
    mRotation = QTransform();
    if (mAngle < 1) return;
    // The pivot is the image centre in logical pixels of the screen the picture was made for.
    const double ratio = firstScreenPixelRatio();
    // An image 124 pixels wide at ratio 2 is 62 logical pixels, so the pivot is at 31.
    const int cx = int(mImage.width() / ratio) / 2;
    const int cy = int(mImage.height() / ratio) / 2;
    // Qt applies the last call first: points move to the origin, turn, then move back.
    mRotation.translate(cx, cy);
    mRotation.rotate(mAngle, Qt::ZAxis);
    mRotation.translate(-cx, -cy);
}

void CqvAnimatedWaitLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setTransform(mRotation, true);
    painter.drawPixmap(0, 0, mImage);
    painter.restore();
}
