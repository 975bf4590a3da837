/*
 * Puts a graphics view between two rulers in a grid and wires the parts so that they stay in step.
 * The view's scale goes to both rulers and the zoom box, its origin to both rulers, and a zoom
 * picked in the box goes back to the view. A document given later supplies the scene and adds
 * connections of its own for resolution, activation and layout changes. The status line is cleared
 * by a timer whose id also tells whether one is running, 0 meaning none.
 */
#include "Paginor/Preview.h"

#include "Paginor/Document.h"
#include "Paginor/GraphicsScene.h"
#include "Paginor/GraphicsView.h"
#include "Paginor/Ruler.h"
#include "Paginor/RulerSettingsDialog.h"
#include "Paginor/ZoomWidget.h"

#include <QtCore/QTimerEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsItem>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace paginor {

namespace {

const char* const kZoomStyle =
    "QComboBox { border: 1px solid #959595; border-left: none; border-bottom: none; background: white; }\n"
    "QComboBox::drop-down { border: none; }\n"
    "QComboBox::down-arrow { image: url(:/QV8_items/ControlParts/ComboBox-image.png); margin: 2px 5px; }\n"
    "QComboBox QAbstractItemView { background: white; }";

} // namespace

Preview::Preview(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Preview"));
    setWindowTitle(tr("Preview"));
    resize(759, 579);
    setMinimumSize(0, 0);
    // Without mouse tracking Qt sends move events only while a button is held, and the rulers'
    // cursor lines would stand still in between.
    setMouseTracking(true);
    auto* gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    auto* corner = new QLabel(this);
    corner->setObjectName(QStringLiteral("label"));
    corner->setStyleSheet(QStringLiteral(
        "border: 1px solid #000000;\nborder-left: none;\nborder-top: none;\nbackground-color: #808080;"));
    gridLayout->addWidget(corner, 0, 0);

    mHRuler = new HRuler(this);
    mHRuler->setObjectName(QStringLiteral("hRuler"));
    mHRuler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    mHRuler->setMinimumSize(0, 15);
    mHRuler->setMaximumSize(16777215, 15);
    mVRuler = new VRuler(this);
    mVRuler->setObjectName(QStringLiteral("vRuler"));
    mVRuler->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    mVRuler->setFixedWidth(15);
    for (Ruler* ruler : {static_cast<Ruler*>(mHRuler), static_cast<Ruler*>(mVRuler)}) {
        ruler->setMouseTracking(true);
        ruler->setStyleSheet(QStringLiteral("background-color: #808080;"));
        ruler->setWhatsThis(tr("This is a ruler."));
    }
    gridLayout->addWidget(mHRuler, 0, 1);
    gridLayout->addWidget(mVRuler, 1, 0);

    mView = new GraphicsView(this);
    mView->setObjectName(QStringLiteral("previewArea"));
    mView->setMouseTracking(true);
    mView->setStyleSheet(QStringLiteral("QGraphicsView {\n\tbackground-color:#a7a7a7;\n\tborder: none;\n}"));
    mView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mView->setWhatsThis(tr("<p align=\"justify\">This is the printing preview. Zoom in and out with the <b>middle "
                           "mouse button</b> while holding the <b>Alt</b> key. Dragging is enabled by holding the "
                           "<b>Ctrl</b> key (<b>Cmd</b> on Mac OS).</p>"));
    gridLayout->addWidget(mView, 1, 1);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("widget"));
    bottom->setMinimumSize(0, 0);
    auto* bottomLayout = new QGridLayout(bottom);
    bottomLayout->setObjectName(QStringLiteral("bottomLayout"));
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    mZoomWidget = new ZoomWidget(bottom);
    mZoomWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    mZoomWidget->setFixedSize(70, 15);
    // 11 pixels rather than 12 points: a 12-point font does not fit the box's 15 pixels on a 96-dpi
    // screen.
    QFont zoomFont = mZoomWidget->font();
    zoomFont.setPixelSize(11);
    mZoomWidget->setFont(zoomFont);
    // The combo box's line edit keeps the application's font unless told.
    mZoomWidget->lineEdit()->setFont(zoomFont);
    mZoomWidget->setIconSize(QSize(12, 12));
    mZoomWidget->setStyleSheet(QString::fromLatin1(kZoomStyle));
    mZoomWidget->setWhatsThis(tr("This is the zoom percentage. You can choose a predefined zoom view percentage from "
                                 "the list or enter a value manually."));
    bottomLayout->addWidget(mZoomWidget, 0, 0);
    gridLayout->addWidget(bottom, 2, 0, 1, 2);

    // Both rulers see the view's mouse moves before the view does; each returns false for them, so
    // neither keeps them from the other.
    mView->installEventFilter(mVRuler);
    mView->installEventFilter(mHRuler);
    qApp->installEventFilter(mView);

    // Set before zoomChanged is connected further down, so this first value cannot rescale the
    // view.
    mZoomWidget->setZoom(100.0);
    auto* zoomBox = new QWidget(this);
    zoomBox->setFixedWidth(70);
    auto* zoomLayout = new QHBoxLayout(zoomBox);
    zoomLayout->setSpacing(0);
    zoomLayout->setContentsMargins(0, 0, 0, 0);
    // Adding the box here takes it out of the bottom row's layout and makes zoomBox its parent, so
    // hiding the bottom row afterwards does not hide it.
    zoomLayout->addWidget(mZoomWidget);
    bottom->hide();
    auto* separator = new QLabel(this);
    separator->setFixedWidth(1);
    separator->setStyleSheet(QStringLiteral("border:none; background-color: white;"));
    mStatusLabel = new QLabel(this);
    mStatusLabel->setFixedWidth(200);
    mStatusLabel->setStyleSheet(QStringLiteral("border: 1px solid #959595; border-bottom: none; border-left: none; "
                                               "background-color: #d6d6d6; color: #959595;"));
    mStatusLabel->setAlignment(Qt::AlignCenter);
    // Left-side scroll-bar widgets go in front of those already there.
    mView->addScrollBarWidget(separator, Qt::AlignLeft);
    // As each widget goes in front, the row reads zoom box, status line, separator from left to
    // right.
    mView->addScrollBarWidget(mStatusLabel, Qt::AlignLeft);
    mView->addScrollBarWidget(zoomBox, Qt::AlignLeft);

    RulerSettingsDialog::loadAndCommit();

    // The signal carries a horizontal and a vertical scale; each ruler's two-value setZoom keeps
    // the one for its own direction.
    connect(mView, &GraphicsView::scaleChanged, mHRuler, QOverload<double, double>::of(&Ruler::setZoom));
    connect(mView, &GraphicsView::scaleChanged, mVRuler, QOverload<double, double>::of(&Ruler::setZoom));
    connect(mView, &GraphicsView::scaleChanged, mZoomWidget, QOverload<double, double>::of(&ZoomWidget::setZoom));
    connect(mZoomWidget, &ZoomWidget::zoomChanged, mView, &GraphicsView::scalePercent);
    connect(mView, &GraphicsView::originChanged, mVRuler, &Ruler::setOrigins);
    connect(mView, &GraphicsView::originChanged, mHRuler, &Ruler::setOrigins);
    connect(mVRuler, &Ruler::doubleClicked, this, &Preview::settings);
    connect(mHRuler, &Ruler::doubleClicked, this, &Preview::settings);
    // The queued call runs when control is back in the event loop, so after this constructor and
    // whatever its caller does straight after it.
    QMetaObject::invokeMethod(mView, "updateOrigin", Qt::QueuedConnection);
}

Preview::~Preview()
{
    // The view filters the whole application's events, so it has to come off before it dies; the
    // base destructor deletes the children only after this body has run.
    qApp->removeEventFilter(mView);
}

void Preview::setDocument(QSharedPointer<Document> document)
{
    if (!document) return;
    mDocument = document;
    mView->setScene(document->scene());
    connect(document->scene(), &QGraphicsScene::changed, mView, &GraphicsView::updateOrigin);
    connect(document.data(), &Document::layoutChanged, mView, &GraphicsView::removeTransformHelper);
    // One ruler is enough for the new resolution, since setDeviceDpi writes a value that both
    // share; it does not repaint, so both get an update as well.
    connect(document.data(), &Document::resolutionChanged, mHRuler, &Ruler::setDeviceDpi);
    connect(document.data(), &Document::resolutionChanged, mVRuler, QOverload<>::of(&QWidget::update));
    connect(document.data(), &Document::resolutionChanged, mHRuler, QOverload<>::of(&QWidget::update));
    connect(document.data(), &Document::itemActivated, mView, &GraphicsView::activate);
    // The viewport is updated and not the view, because a scroll area draws its content on the
    // viewport.
    connect(document.data(), &Document::itemActivated, mView->viewport(), QOverload<>::of(&QWidget::update));
    connect(document.data(), &Document::itemsDeactivated, mView, &GraphicsView::removeTransformHelper);
    connect(document.data(), &Document::itemsDeactivated, mView->viewport(), QOverload<>::of(&QWidget::update));
}

void Preview::showStatus(const QString& text, int ms)
{
    // The running timer goes first, or it would clear the new text too early: after
    // showStatus("A", 5000), a showStatus("B", 0) one second later must still stand when the five
    // seconds are over.
    if (mStatusTimer) killTimer(mStatusTimer);
    mStatusTimer = 0;
    mStatusLabel->setText(text);
    if (ms > 0) mStatusTimer = startTimer(ms, Qt::CoarseTimer);
}

QString Preview::statusText() const
{
    return mStatusLabel->text();
}

void Preview::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != mStatusTimer || mStatusTimer == 0) {
        QWidget::timerEvent(event);
        return;
    }
    // Qt timers repeat until killed, and the id must return to 0 so that the next showStatus does
    // not kill a timer that is gone.
    killTimer(mStatusTimer);
    mStatusTimer = 0;
    mStatusLabel->clear();
}

void Preview::settings()
{
    // The dialog lives on the stack and exec() returns only when it is closed, so a commit
    // repaints the rulers while it is still open, and the connections end with it.
    RulerSettingsDialog dialog;
    connect(&dialog, &RulerSettingsDialog::committed, mVRuler, QOverload<>::of(&QWidget::update));
    connect(&dialog, &RulerSettingsDialog::committed, mHRuler, QOverload<>::of(&QWidget::update));
    dialog.exec();
}

// The rulers show their cursor lines only while the pointer is inside the preview.
void Preview::setTrackMouse(bool on)
{
    mVRuler->setTrackMouse(on);
    mHRuler->setTrackMouse(on);
}

void Preview::enterEvent(QEvent* event)
{
    setTrackMouse(true);
    QWidget::enterEvent(event);
}

void Preview::leaveEvent(QEvent* event)
{
    setTrackMouse(false);
    QWidget::leaveEvent(event);
}

void Preview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    mView->updateOrigin();
}

} // namespace paginor
