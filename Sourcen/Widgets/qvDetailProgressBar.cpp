#include "Widgets/qvDetailProgressBar.h"

#include <QtGui/QResizeEvent>
#include <QtWidgets/QLabel>

namespace {
const char kChunkStyle[] = "QProgressBar::chunk {background-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, "
                           "stop: 0 #3A76A6, stop: 1.0 #9DD5F6);}";
}

CqvDetailProgressBar::CqvDetailProgressBar(QWidget* parent) : QProgressBar(parent)
{
    setPercentStyle();
    mLabel = new QLabel(this);
    mLabel->setMinimumWidth(30);
    mLabel->setStyleSheet(QStringLiteral("QLabel {color: white;}"));
}

void CqvDetailProgressBar::setText(const QString& text)
{
    mLabel->setText(text);
}

void CqvDetailProgressBar::setPercentStyle()
{
    setFormat(QStringLiteral("%p%  "));
    setStyleSheet(QLatin1String(kChunkStyle)
        + QLatin1String("QProgressBar {text-align: right; background-color: #858585; color: white;}"));
}

void CqvDetailProgressBar::setPlainStyle()
{
    setFormat(QString());
    setStyleSheet(QLatin1String(kChunkStyle)
        + QLatin1String("QProgressBar {text-align: right; background-color: #3A76A6; color: black;}"));
}

void CqvDetailProgressBar::setVisible(bool visible)
{
    QProgressBar::setVisible(visible);
    if (!mLabel) return;
    mLabel->setVisible(visible);
    if (visible) placeLabel(size());
}

void CqvDetailProgressBar::resizeEvent(QResizeEvent* event)
{
    QProgressBar::resizeEvent(event);
    placeLabel(event->size());
}

void CqvDetailProgressBar::placeLabel(const QSize& size)
{
    // 10 px in from the left; 35 px at the right stay free for the percentage.
    mLabel->setMaximumWidth(size.width() - 45);
    mLabel->setGeometry(10, 0, size.width() - 45, size.height());
}
