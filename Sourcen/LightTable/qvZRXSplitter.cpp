/*
 * Builds the light table's bottom bar and animates the split between the preview above and the
 * thumbnail panel below. The bar sends colours and votes to the controller and mode changes to the
 * splitter. A mode change picks a start and an end height for the panel, and a time line whose
 * frames are pixel heights drives the pane sizes between them. When it ends, or at once if there
 * is nothing to animate, a finishing slot ends fast scaling or leaves the mode and reports back to
 * the controller. Mode 0 gives the panel the whole height, 1 splits it, 2 gives it none.
 */
#include "LightTable/qvZRXSplitter.h"

#include "LightTable/qvHDRPreviewWidget.h"
#include "LightTable/qvZRXModeButton.h"
#include "LightTable/qvZRXThumbnailController.h"
#include "LightTable/qvZRXThumbnailGraphicsView.h"
#include "LightTable/qvZRXThumbnailObj.h"
#include "LightTable/qvZRXThumbnailWidget.h"
#include "LightTable/qvZRXVoteArea.h"
#include "Render/qvCursors.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEasingCurve>
#include <QtCore/QEvent>
#include <QtCore/QTimeLine>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpacerItem>

namespace {

CqvZRXThumbnailController& controller()
{
    return CqvZRXThumbnailController::instance();
}

// Looks the text up at run time; the literals passed in carry QT_TRANSLATE_NOOP so that the
// translation tools find them under the same context.
QString handleText(const char* text)
{
    return QCoreApplication::translate("ZRXThumbnailBottomHandle", text);
}

} // namespace

// ---- colour button ----

CqvZRXColorRadioButton::CqvZRXColorRadioButton(QWidget* parent) : QRadioButton(parent) {}

void CqvZRXColorRadioButton::mousePressEvent(QMouseEvent* event)
{
    // After the release the button is on in either case, so only the state at the press tells a
    // second click from a first one.
    m_wasOnAtPress = isChecked();
    QRadioButton::mousePressEvent(event);
}

void CqvZRXColorRadioButton::mouseReleaseEvent(QMouseEvent* event)
{
    // The release emits the click first, so the controller gets this colour before it is taken
    // away again.
    QRadioButton::mouseReleaseEvent(event);
    // A button that was off at the press keeps the colour its click has just set.
    if (!m_wasOnAtPress) return;
    m_wasOnAtPress = false;
    // An exclusive group does not let its checked button be unchecked, so the handle checks the
    // hidden button with id 0 instead.
    for (QObject* up = parent(); up; up = up->parent()) {
        if (auto* handle = qobject_cast<CqvZRXThumbnailBottomHandle*>(up)) {
            handle->checkColorButton(0);
            break;
        }
    }
    // setChecked emits no idClicked, so the controller must be told directly. Clicking red (id 1)
    // while it is on sends 1 and then 0.
    controller().slotColorChanged(0);
}

// ---- bottom handle ----

CqvZRXThumbnailBottomHandle::CqvZRXThumbnailBottomHandle(QWidget* parent) : QWidget(parent)
{
    setUp();
}

void CqvZRXThumbnailBottomHandle::buildForm()
{
    setObjectName(QStringLiteral("ZRXThumbnailBottomHandle"));
    setWindowTitle(handleText(QT_TRANSLATE_NOOP("ZRXThumbnailBottomHandle", "Form")));
    resize(704, 29);
    setFixedHeight(29);

    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(5);
    layout->setContentsMargins(5, 0, 5, 0);

    auto* modeLayout = new QHBoxLayout;
    modeLayout->setObjectName(QStringLiteral("modeHorizontalLayout"));
    modeLayout->setSpacing(5);
    // The order fixes the mode numbers, since the group uses list positions: overviewPBN is 0,
    // overviewPreviewPBN 1 and previewPBN 2.
    const struct { const char* name; const char* tip; } modes[] = {
        {"overviewPBN", QT_TRANSLATE_NOOP("ZRXThumbnailBottomHandle", "Switch to overview mode")},
        {"overviewPreviewPBN", QT_TRANSLATE_NOOP("ZRXThumbnailBottomHandle", "Switch to overview/ preview mode")},
        {"previewPBN", QT_TRANSLATE_NOOP("ZRXThumbnailBottomHandle", "Switch to preview mode")},
    };
    for (const auto& mode : modes) {
        auto* button = new CqvZRXModeButton(this);
        // The name is also part of the icon path that loadModeIcons builds, such as
        // overviewPBNEnabled.svg; renaming the button loses its pictures.
        button->setObjectName(QLatin1String(mode.name));
        button->setToolTip(handleText(mode.tip));
        modeLayout->addWidget(button);
        m_modeButtons.append(button);
    }
    layout->addLayout(modeLayout);
    layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    auto* voteLabel
        = new QLabel(handleText(QT_TRANSLATE_NOOP("ZRXThumbnailBottomHandle", "Rate image")), this);
    voteLabel->setObjectName(QStringLiteral("voteLBL"));
    layout->addWidget(voteLabel);
    m_voteArea = new CqvZRXVoteArea(this);
    m_voteArea->setObjectName(QStringLiteral("voteFrame"));
    m_voteArea->setFixedWidth(120);
    m_voteArea->setFrameShape(QFrame::StyledPanel);
    m_voteArea->setFrameShadow(QFrame::Raised);
    m_voteArea->setToolTip(handleText(QT_TRANSLATE_NOOP(
        "ZRXThumbnailBottomHandle", "Rate selected images; unrate by clicking on the first star")));
    layout->addWidget(m_voteArea);
    layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    auto* colorLabel
        = new QLabel(handleText(QT_TRANSLATE_NOOP("ZRXThumbnailBottomHandle", "Label image")), this);
    colorLabel->setObjectName(QStringLiteral("colorLBL"));
    layout->addWidget(colorLabel);
    auto* colorLayout = new QHBoxLayout;
    colorLayout->setObjectName(QStringLiteral("colorHorizontalLayout"));
    colorLayout->setSpacing(0);
    colorLayout->setSizeConstraint(QLayout::SetFixedSize);
    // The order fixes the colour numbers, 1 for redLabelRBN to 5 for violetLabelRBN, and the names
    // select the indicator pictures in setUp.
    for (const char* name : {"redLabelRBN", "orangeLabelRBN", "greenLabelRBN", "blueLabelRBN", "violetLabelRBN"}) {
        auto* button = new CqvZRXColorRadioButton(this);
        button->setObjectName(QLatin1String(name));
        button->setMinimumSize(12, 12);
        button->setToolTip(handleText(
            QT_TRANSLATE_NOOP("ZRXThumbnailBottomHandle", "Mark or unmark selected images with color.")));
        colorLayout->addWidget(button);
        m_colorButtons.append(button);
    }
    layout->addLayout(colorLayout);
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto* smallLabel = new QLabel(this);
    smallLabel->setObjectName(QStringLiteral("smallLBL"));
    smallLabel->setPixmap(QPixmap(QStringLiteral(":/QV8_items/ControlParts/smallZoomLabel.png")));
    smallLabel->setMaximumSize(13, 11);
    smallLabel->setScaledContents(true);
    layout->addWidget(smallLabel);
    m_zoomSlider = new QSlider(Qt::Horizontal, this);
    m_zoomSlider->setObjectName(QStringLiteral("zoomSlider"));
    m_zoomSlider->setFixedWidth(120);
    m_zoomSlider->setRange(100, 400);
    m_zoomSlider->setSingleStep(5);
    m_zoomSlider->setPageStep(50);
    m_zoomSlider->setValue(200);
    m_zoomSlider->setToolTip(
        handleText(QT_TRANSLATE_NOOP("ZRXThumbnailBottomHandle", "Adjust thumbnail size.")));
    layout->addWidget(m_zoomSlider);
    auto* bigLabel = new QLabel(this);
    bigLabel->setObjectName(QStringLiteral("bigLBL"));
    bigLabel->setFixedSize(19, 16);
    bigLabel->setPixmap(QPixmap(QStringLiteral(":/QV8_items/ControlParts/bigZoomLabel.png")));
    bigLabel->setScaledContents(true);
    layout->addWidget(bigLabel);
}

void CqvZRXThumbnailBottomHandle::setUp()
{
    if (m_setUp) return;
    m_setUp = true;
    // Creates the buttons, vote area and slider that everything below configures and connects.
    buildForm();
    CqvZRXThumbnailController& ctrl = controller();
    connect(&ctrl, &CqvZRXThumbnailController::signalThumbnailSelection, this,
            &CqvZRXThumbnailBottomHandle::slotThumbnailSelectionChanged);
    setCursor(getCursor(1, 5));

    // The parent is looked at only here. Under any other parent the bar still reaches the
    // controller, but mode buttons switch no layout.
    auto* splitter = qobject_cast<CqvZRXSplitter*>(parent());
    m_modeGroup = new CqvZRXModeButtonGroup(this);
    for (CqvZRXModeButton* button : qAsConst(m_modeButtons)) {
        button->loadModeIcons();
        m_modeGroup->addButton(button);
    }
    // Marks the controller's present mode without triggering a switch, because setCurrentMode
    // emits no signal.
    m_modeGroup->setCurrentMode(ctrl.thumbnailMode());
    if (splitter)
        connect(m_modeGroup, &CqvZRXModeButtonGroup::signalButtonActivated, splitter,
                &CqvZRXSplitter::slotThumbnailModeChanged);

    m_colorGroup = new QButtonGroup(this);
    // This hidden button stands for "no colour": checking it turns all five visible ones off,
    // which the exclusive group would otherwise not allow.
    auto* noColor = new QRadioButton(this);
    noColor->setObjectName(QStringLiteral("noColorRBN"));
    noColor->hide();
    m_colorGroup->addButton(noColor, 0);
    for (int i = 0; i < m_colorButtons.size(); ++i) {
        QRadioButton* button = m_colorButtons.at(i);
        const QString name = button->objectName();
        button->setStyleSheet(
            QStringLiteral("::indicator {width: 16px; height: 16px; image: url(:/QV8_items/ControlParts/%1Unchecked.png);}"
                           "::indicator::checked {image: url(:/QV8_items/ControlParts/%1Checked.png);}")
                .arg(name));
        // Ids start at 1 because 0 is taken by the hidden button; an id is therefore the same
        // number as an object's color().
        m_colorGroup->addButton(button, i + 1);
    }
    noColor->setChecked(true);
    connect(m_colorGroup, &QButtonGroup::idClicked, &ctrl,
            &CqvZRXThumbnailController::slotColorChanged);
    connect(m_voteArea, &CqvZRXVoteArea::signalVotingChanged, &ctrl, &CqvZRXThumbnailController::slotVotingChanged);
    if (splitter) {
        connect(m_colorGroup, &QButtonGroup::idClicked, splitter,
                &CqvZRXSplitter::slotBottomHandleAction);
        connect(m_voteArea, &CqvZRXVoteArea::signalVotingChanged, splitter, &CqvZRXSplitter::slotBottomHandleAction);
    }
    m_zoomSlider->setRange(100, 400);
    // Set before valueChanged is connected, so the starting value does not count as a user action.
    m_zoomSlider->setValue(ctrl.zoomFactor());
    if (splitter)
        connect(m_zoomSlider, &QSlider::valueChanged, splitter, &CqvZRXSplitter::slotBottomHandleAction);
}

void CqvZRXThumbnailBottomHandle::checkColorButton(int id)
{
    // An id without a button changes nothing. No idClicked follows, so showing a selection's
    // colour does not write it back to the objects.
    if (QAbstractButton* button = m_colorGroup->button(id)) button->setChecked(true);
}

void CqvZRXThumbnailBottomHandle::slotThumbnailSelectionChanged(QList<CqvZRXThumbnailObj*> selectedThumbnails)
{
    // Colour 0 and vote -1 are shown for an empty selection and for a mixed one.
    int color = 0;
    int vote = -1;
    if (!selectedThumbnails.isEmpty()) {
        color = selectedThumbnails.first()->color();
        vote = selectedThumbnails.first()->voting();
        // Votes 3, 3, 5 end as -1 and colours 2, 2, 4 as 0. Once a value is mixed it stays so, as
        // the loop assigns nothing else.
        for (const CqvZRXThumbnailObj* object : qAsConst(selectedThumbnails)) {
            if (object->color() != color) color = 0;
            if (object->voting() != vote) vote = -1;
        }
    }
    checkColorButton(color);
    m_voteArea->setVote(vote);
}

// ---- splitter ----

CqvZRXSplitter::CqvZRXSplitter(QWidget* parent) : QSplitter(parent)
{
    setUp();
}

CqvZRXSplitter::~CqvZRXSplitter()
{
    // Stopping emits no finished signal, so no finishing slot runs during destruction.
    stopTimeLines();
}

void CqvZRXSplitter::setUp()
{
    if (m_setUp) return;
    m_setUp = true;
    setObjectName(QStringLiteral("zrxSplitter"));
    setOrientation(Qt::Vertical);
    setChildrenCollapsible(true);
    for (QTimeLine** line : {&m_openCloseTimeLine, &m_modeTimeLine}) {
        *line = new QTimeLine(AnimationMs, this);
        (*line)->setEasingCurve(QEasingCurve::OutQuad);
        // The frame number is the panel's height in pixels, for both lines.
        connect(*line, &QTimeLine::frameChanged, this, &CqvZRXSplitter::slotTimeLineFrameChanged);
    }
    connect(m_openCloseTimeLine, &QTimeLine::finished, this, &CqvZRXSplitter::slotZRXModeTimeLineFinished);
    connect(m_modeTimeLine, &QTimeLine::finished, this, &CqvZRXSplitter::slotThumbnailModeTimeLineFinished);
    connect(this, &QSplitter::splitterMoved, this, &CqvZRXSplitter::slotSplitterMoved);
    m_thumbnailHeight = controller().thumbnailAreaHeight();
    m_thumbnailMode = controller().thumbnailMode();
}

void CqvZRXSplitter::addViews(CqvHDRPreviewWidget* preview, CqvZRXThumbnailWidget* panel)
{
    m_preview = preview;
    m_panel = panel;
    // The order matters: every size list here takes the preview as entry 0 and the panel as entry
    // 1.
    addWidget(preview);
    addWidget(panel);
    // A splitter creates a pane's handle when the pane is added, so it can be fetched only now;
    // this one lies between preview and panel.
    m_panelHandle = handle(indexOf(panel));
    if (m_panelHandle) m_panelHandle->installEventFilter(this);
    panel->hide();
    connect(preview, &CqvPreviewWidget::signalBackgroundColorChanged, panel->thumbnailView(),
            &CqvZRXThumbnailGraphicsView::slotBackgroundColorChanged);
}

void CqvZRXSplitter::setBottomHandle(CqvZRXThumbnailBottomHandle* handle)
{
    m_bottomHandle = handle;
    handle->hide();
    // The slider reaches the thumbnail view only if addViews has already set the panel.
    if (m_panel)
        connect(handle->sizeSlider(), &QSlider::valueChanged, m_panel->thumbnailView(),
                &CqvZRXThumbnailGraphicsView::slotThumbnailSizeChanged);
}

QSize CqvZRXSplitter::panelAvailableSize() const
{
    // With a splitter 600 high, a visible bottom handle of 29 gives 629; if it is hidden, a
    // visible splitter handle of 5 gives 595.
    QSize available = size();
    if (m_bottomHandle && m_bottomHandle->isVisible())
        available.rheight() += m_bottomHandle->height();
    else if (m_panelHandle && m_panelHandle->isVisible())
        available.rheight() -= m_panelHandle->height();
    return available;
}

bool CqvZRXSplitter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_panelHandle) {
        // Fast scaling lasts from press to release, and both events still reach the splitter
        // handle. A swallowed move leaves the pane sizes alone.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (m_preview) m_preview->setFastScaling(true);
            break;
        case QEvent::MouseButtonRelease:
            if (m_preview) m_preview->endFastScaling();
            break;
        case QEvent::MouseMove:
            // Only the split mode has a panel height of its own to drag.
            if (!m_open || m_thumbnailMode != 1) return true;
            break;
        default:
            break;
        }
    }
    return QSplitter::eventFilter(watched, event);
}

void CqvZRXSplitter::slotSplitterMoved()
{
    const QList<int> current = sizes();
    // QSplitter emits splitterMoved for a dragged handle and not for setSizes, so animation steps
    // do not overwrite the height kept by the controller.
    if (current.size() == 2) controller().setThumbnailAreaHeight(current.at(1));
}

void CqvZRXSplitter::storeThumbnailHeight()
{
    const QList<int> current = sizes();
    // A pane of 150 is kept as 152. Callers do this only when leaving mode 1 and before resizing,
    // since the heights of the other modes would replace the split.
    if (current.size() == 2) m_thumbnailHeight = current.at(1) + 2;
}

void CqvZRXSplitter::setPanelHeight(int height)
{
    // The total must be current before the sizes are worked out: 600 with a panel of 150 gives 450
    // and 150.
    m_totalHeight = this->height();
    slotTimeLineFrameChanged(height);
}

void CqvZRXSplitter::slotTimeLineFrameChanged(int secondWidgetHeight)
{
    setSizes({m_totalHeight - secondWidgetHeight, secondWidgetHeight});
}

void CqvZRXSplitter::stopTimeLines()
{
    // No finished signal follows, so the caller must start a new line or call the finishing slot
    // itself; otherwise the interrupted change is never completed.
    m_openCloseTimeLine->stop();
    m_modeTimeLine->stop();
}

void CqvZRXSplitter::runModeLine(int from, int to, bool forward)
{
    m_totalHeight = height();
    m_modeTimeLine->stop();
    // The range always runs upwards and the direction decides where it starts. From 600 to 150 the
    // range is 150 to 600, run backward, so forward must be true just when the height grows.
    m_modeTimeLine->setFrameRange(qMin(from, to), qMax(from, to));
    m_modeTimeLine->setDirection(forward ? QTimeLine::Forward : QTimeLine::Backward);
    m_modeTimeLine->start();
}

void CqvZRXSplitter::toggleZRX()
{
    m_open = !m_open;
    CqvZRXThumbnailController& ctrl = controller();
    if (!m_open) {
        ctrl.releaseParentAndSubdirectories();
        setChildrenCollapsible(true);
        stopTimeLines();
        if (m_preview) m_preview->prepareModeChange();
        // Must come before the panel shrinks, as this height is what the next opening restores.
        if (m_thumbnailMode == 1) storeThumbnailHeight();
        if (m_bottomHandle) m_bottomHandle->hide();
        m_totalHeight = height();
        // With a single open file, or in mode 2 where the panel has no height, the end state is
        // set at once and the finishing slot called by hand.
        if (ctrl.hasSingleOpenFile() || m_thumbnailMode == 2) {
            slotTimeLineFrameChanged(0);
            slotZRXModeTimeLineFinished();
        } else {
            // Run backward, the panel shrinks from its stored height to 0, and the line's end then
            // hides it.
            m_openCloseTimeLine->setFrameRange(0, m_thumbnailHeight);
            m_openCloseTimeLine->setDirection(QTimeLine::Backward);
            m_openCloseTimeLine->start();
        }
        return;
    }

    setChildrenCollapsible(false);
    if (m_instant) {
        if (m_preview) m_preview->setZRXModeOn();
    } else {
        // Lets mode 2 skip its animation and makes the finishing slot show the current source.
        m_opening = true;
        m_totalHeight = height();
        stopTimeLines();
        if (m_preview) m_preview->startZRXMode();
    }
    if (m_panel) m_panel->showPanel();
    if (m_bottomHandle) m_bottomHandle->show();
    // slotThumbnailModeChanged clears m_instant, so it is remembered for the line after that call.
    const bool wasInstant = m_instant;
    // Opening reuses the mode switch with the unchanged mode, so "previous" equals the new mode
    // there; in mode 1 the panel then grows from 0.
    slotThumbnailModeChanged(m_thumbnailMode);
    if (wasInstant && m_preview) m_preview->setFastScaling(false);
    ctrl.refreshNeighbourhood();
}

void CqvZRXSplitter::slotZRXModeTimeLineFinished()
{
    CqvZRXThumbnailController& ctrl = controller();
    // Ends both directions: m_open is false after closing, and true when mode 2 calls this
    // directly.
    if (m_open) {
        if (m_preview) m_preview->showCurrentSource();
        ctrl.enableToggleAction();
        return;
    }
    if (m_preview) m_preview->leaveZRXMode();
    // Hidden only now, so that the panel stays visible while it shrinks.
    if (m_panel) m_panel->hide();
    ctrl.finishToggleAnimation();
}

void CqvZRXSplitter::slotThumbnailModeChanged(int mode)
{
    // Read before it is overwritten, as the height the animation starts from depends on the mode
    // being left.
    const int previous = m_thumbnailMode;
    CqvZRXThumbnailController& ctrl = controller();
    // Modes from 3 up become 1. The value is then read back, so the controller's answer decides
    // the layout.
    ctrl.setThumbnailMode(mode >= 3 ? 1 : mode);
    m_thumbnailMode = ctrl.thumbnailMode();
    if (m_preview) m_preview->setFastScaling(true);
    if (m_panel) m_panel->slotCloseNavigationWidget();

    switch (m_thumbnailMode) {
    case 0:
        // The preview is to reach height 0, and QSplitter keeps a pane at its minimum size unless
        // it may collapse.
        setChildrenCollapsible(true);
        if (m_instant) {
            setPanelHeight(height());
            slotThumbnailModeTimeLineFinished();
        } else {
            stopTimeLines();
            if (previous == 1) storeThumbnailHeight();
            // With a total of 600 and a stored height of 150, the panel grows from 0 to 600 when
            // coming from mode 2, otherwise from 150 to 600.
            runModeLine(previous == 2 ? 0 : m_thumbnailHeight, height(), true);
        }
        break;
    case 1:
        setChildrenCollapsible(false);
        if (m_instant) {
            setPanelHeight(m_thumbnailHeight);
            slotThumbnailModeTimeLineFinished();
        } else if (previous != 0) {
            runModeLine(0, m_thumbnailHeight, true);
        } else {
            // Only mode 0 had the panel at full height, so from there it shrinks to the split.
            runModeLine(height(), m_thumbnailHeight, false);
        }
        break;
    default:
        setChildrenCollapsible(true);
        // On opening the panel has no height yet, so there is nothing to animate. The mode line's
        // finishing slot is not called here, hence fast scaling and m_opening are ended by hand.
        if (m_instant || m_opening) {
            stopTimeLines();
            setPanelHeight(0);
            if (m_preview) m_preview->endFastScaling();
            m_opening = false;
            slotZRXModeTimeLineFinished();
        } else {
            stopTimeLines();
            if (previous == 1) storeThumbnailHeight();
            runModeLine(m_thumbnailHeight, 0, false);
        }
        break;
    }
    // Holds for one switch only; the finishing slots called above still had to see it set.
    m_instant = false;
}

void CqvZRXSplitter::slotThumbnailModeTimeLineFinished()
{
    if (m_preview) {
        m_preview->endFastScaling();
        // The source is shown again only after an opening or an instant change; a plain mode
        // switch leaves it as it is.
        if (m_instant || m_opening) m_preview->showCurrentSource();
    }
    controller().enableToggleAction();
    m_opening = false;
}

void CqvZRXSplitter::slotBottomHandleAction()
{
    // Rating, colouring and zooming from the bar close the panel's navigation widget, just as a
    // mode change does.
    if (m_panel) m_panel->slotCloseNavigationWidget();
}
