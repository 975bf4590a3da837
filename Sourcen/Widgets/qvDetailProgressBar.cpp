#include "Widgets/qvDetailProgressBar.h"

#include <QtGui/QResizeEvent>
#include <QtWidgets/QLabel>

#include <algorithm>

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
    mText = text;
    placeLabel(size());
}

void CqvDetailProgressBar::setPercentStyle()
{
    setFormat(QStringLiteral("%p%  "));
    setStyleSheet(QLatin1String(kChunkStyle)
        + QLatin1String("QProgressBar {text-align: right; background-color: #858585; color: white;}"));
    if (mLabel) placeLabel(size());
}

void CqvDetailProgressBar::setPlainStyle()
{
    setFormat(QString());
    setStyleSheet(QLatin1String(kChunkStyle)
        + QLatin1String("QProgressBar {text-align: right; background-color: #3A76A6; color: black;}"));
    if (mLabel) placeLabel(size());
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
    // 10 px in from the left; at the right the percentage keeps at least 35 px, more when its
    // widest text ("100%" and the format's blanks) needs more in this font, and a gap.
    const int percent = format().isEmpty() ? 0 : fontMetrics().horizontalAdvance(QStringLiteral("100%  ")) + 6;
    const int width = std::max(0, size.width() - 10 - std::max(35, percent));
    mLabel->setMaximumWidth(width);
    mLabel->setGeometry(10, 0, width, size.height());
    // A text longer than its room ends in an ellipsis instead of running under the percentage.
    mLabel->setText(mLabel->fontMetrics().elidedText(mText, Qt::ElideRight, width));
    mLabel->setToolTip(mLabel->text() == mText ? QString() : mText);
}
