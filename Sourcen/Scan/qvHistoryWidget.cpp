/*
 * Lays out the history view between two page buttons and slides the whole strip open or closed by
 * changing its fixed height. showAnimated() freezes the view's geometry and starts the time line,
 * whose frames become heights. When the time line finishes, the view is released, the strip
 * settles at its full height or is hidden, and the visibility signal goes out.
 */
#include "Scan/qvHistoryWidget.h"

#include "Render/qvCursors.h"
#include "Scan/qvHistoryGraphicsView.h"
#include "Scan/qvHistoryItem.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace {
constexpr int kButtonWidth = 31;
// The open strip is exactly one cell high.
constexpr int kOpenHeight = CqvHistoryItem::kCellHeight;
// Below this height a stopped animation counts as closed.
constexpr int kOpenThreshold = 99;
} // namespace

CqvHistoryWidget::CqvHistoryWidget(QWidget* parent) : QWidget(parent), mTimeLine(300, this)
{
    // Must come first: it creates the view and the buttons that are used below.
    setupUi();
    mTimeLine.setEasingCurve(QEasingCurve::OutQuad);
    connect(&mTimeLine, &QTimeLine::frameChanged, this, &CqvHistoryWidget::slotAnimationTimeLineChanged);
    connect(&mTimeLine, &QTimeLine::finished, this, &CqvHistoryWidget::slotAnimationTimeLineFinished);
    move(0, 0);
    setCursor(getCursor(1, 0));
    mView->setPageButtons(mForward, mBackward);
}

void CqvHistoryWidget::setupUi()
{
    setObjectName(QStringLiteral("CqvHistoryWidget"));
    setWindowTitle(QCoreApplication::translate("CqvHistoryWidget", "Form"));
    setWindowModality(Qt::WindowModal);
    resize(150, 120);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* vertical = new QVBoxLayout(this);
    vertical->setObjectName(QStringLiteral("verticalLayout"));
    vertical->setSpacing(0);
    vertical->setContentsMargins(0, 0, 0, 0);
    auto* horizontal = new QHBoxLayout;
    horizontal->setObjectName(QStringLiteral("systemHorizontalLayout"));
    horizontal->setSpacing(0);
    // The side margins of 1 are repeated in the rectangles of paintEvent(); -1 leaves the top and
    // bottom margins at their default.
    horizontal->setContentsMargins(1, -1, 1, -1);
    const auto makeButton = [this](const char* name, const char* tip) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(name));
        button->setMinimumSize(kButtonWidth, 0);
        // Equal minimum and maximum widths fix the width, while the height limit is Qt's largest
        // widget size, meaning no limit.
        button->setMaximumSize(kButtonWidth, 16777215);
        button->setToolTip(QCoreApplication::translate("CqvHistoryWidget", tip));
        return button;
    };
    mBackward = makeButton("backwardTBN", "Scroll left");
    mView = new CqvHistoryGraphicsView(this);
    mView->setObjectName(QStringLiteral("historyView"));
    mView->setFrameShape(QFrame::NoFrame);
    mView->setFrameShadow(QFrame::Raised);
    mView->setLineWidth(0);
    mForward = makeButton("forwardTBN", "Scroll right");
    horizontal->addWidget(mBackward);
    horizontal->addWidget(mView, 1);
    horizontal->addWidget(mForward);
    vertical->addLayout(horizontal);
}

void CqvHistoryWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setClipRect(event->rect());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.fillRect(rect(), mGreyBrush);
    // The backgrounds of the two page buttons.
    painter.fillRect(QRect(1, 0, kButtonWidth, kOpenHeight), mLightBrush);
    // 32 is the button width plus the right margin of 1. In a strip 800 wide the background covers
    // columns 768 to 798.
    painter.fillRect(QRect(width() - 32, 0, kButtonWidth, kOpenHeight), mLightBrush);
}

void CqvHistoryWidget::showAnimated(bool show)
{
    if (show) {
        setVisible(true);
        mView->setFocus(Qt::OtherFocusReason);
    }
    mView->setGeometryFrozen(true);
    // A time line cannot be started while it is running. stop() does not emit finished(), so after
    // an interrupted slide the view stays frozen until the next one ends.
    mTimeLine.stop();
    mTimeLine.setFrameRange(0, kOpenHeight);
    mTimeLine.setDirection(show ? QTimeLine::Forward : QTimeLine::Backward);
    mTimeLine.start();
}

void CqvHistoryWidget::slotAnimationTimeLineChanged(int value)
{
    setFixedHeight(value);
    update();
}

void CqvHistoryWidget::slotAnimationTimeLineFinished()
{
    mView->setGeometryFrozen(false);
    mView->updateGeometries();
    // The height reached decides, not the direction: opening ends at the full height, closing at
    // 0.
    if (height() > kOpenThreshold) {
        setFixedHeight(kOpenHeight);
    } else {
        setVisible(false);
        // With the height at 0, the next opening does not flash at its old size when it is made
        // visible.
        setFixedHeight(0);
        if (parentWidget()) parentWidget()->update();
    }
    emit signalVisibilityChanged();
}
