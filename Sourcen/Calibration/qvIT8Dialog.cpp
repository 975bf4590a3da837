/*
 * Builds the calibration window and stands between its controls and the CqvIT8AutoMgr it holds.
 * Clicks go down to the manager; its signals bring back a state number, from which slotShowStatus
 * derives the enabled controls and the text. The bar code and page signals store values that
 * statusText puts into the texts of states 8 and 10, so they must arrive before those states to be
 * seen. The buttons, check box and status label are locals of the constructor and are reached
 * later through the dialog's own signals.
 */
#include "Calibration/qvIT8Dialog.h"

#include "Control/qvMovieHandler.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvCursors.h"
#include "Widgets/qvMovieButton.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {
// Asked anew on each call and not kept in a member, so picture, texts and controls follow the
// option as it stands at that moment.
int targetType()
{
    return CqvFilterOptions::instance().getIT8CalibrationMode();
}

QToolButton* makeToolButton(const char* icon, const QString& text, const char* objectName, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(QSize(32, 32));
    button->setText(text);
    return button;
}
} // namespace

// The order counts: the picture update needs mImageLabel, and the connections come last, so a
// signal the manager sends from its own constructor does not reach the dialog.
CqvIT8Dialog::CqvIT8Dialog(
    bool targetFillsPrescan, bool autoMode, bool useCustomName, const QString& iccName, QWidget* parent)
    : QDialog(parent),
      mIT8AutoMgr(targetFillsPrescan, autoMode, useCustomName, iccName, this),
      mMovieHandler(std::make_unique<CqvMovieHandler>())
{
    auto* layout = new QVBoxLayout(this);
    mImageLabel = new QLabel(this);
    mImageLabel->setObjectName(QStringLiteral("imageLabel"));
    mImageLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    layout->addWidget(mImageLabel);

    auto* status = new QLabel(this);
    status->setObjectName(QStringLiteral("statusLabel"));
    status->setAlignment(Qt::AlignCenter);
    status->setWordWrap(true);
    status->setMinimumSize(300, 50);
    layout->addWidget(status);

    auto* grid = new QGridLayout();
    auto* row = new QHBoxLayout();
    auto* autoBox = new QCheckBox(tr("Auto IT8"), this);
    autoBox->setObjectName(QStringLiteral("autoIT8CheckBox"));
    QToolButton* start = makeToolButton(":/QV8_items/Buttons/JobManagerStart.svg", tr("Start"), "startButton", this);
    QToolButton* stop = makeToolButton(":/QV8_items/Buttons/JobManagerStop.svg", tr("Stop"), "stopButton", this);
    row->addWidget(autoBox, 0, Qt::AlignLeft);
    row->addWidget(start, 0, Qt::AlignRight);
    grid->addLayout(row, 0, 0);
    grid->addWidget(stop, 0, 1, Qt::AlignLeft);
    auto* movie = new CqvMovieButton(this);
    movie->setObjectName(QStringLiteral("movieButton"));
    movie->setIconSize(QSize(26, 26));
    movie->setToolTip(tr("Open QuickTime tutorial movie"));
    movie->setMovieKey(QStringLiteral("MovieIT8"));
    mMovieHandler->registerMovieButton(movie);
    grid->addWidget(movie, 0, 2, Qt::AlignRight);
    layout->addLayout(grid);

    setWindowTitle(tr("IT8 Calibration"));
    // CustomizeWindowHint makes Qt take the title bar hints as given here instead of adding its
    // defaults, so the two removed buttons stay away.
    setWindowFlags((windowFlags() & ~(Qt::WindowContextHelpButtonHint | Qt::WindowMaximizeButtonHint))
        | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
    setCursor(getCursor(1, 0));
    // Sets the first picture by hand, since signalUpdateWizardImage is connected only further
    // down.
    slotUpdateWizardImage();

    // These four connections are the link from setControls and slotShowStatus to the widgets;
    // without one of them its widget would no longer follow the state.
    connect(this, &CqvIT8Dialog::signalEnableAutoCbx, autoBox, &QWidget::setEnabled);
    connect(this, &CqvIT8Dialog::signalEnableStartBtn, start, &QWidget::setEnabled);
    connect(this, &CqvIT8Dialog::signalEnableStopBtn, stop, &QWidget::setEnabled);
    connect(this, &CqvIT8Dialog::signalShowStatus, status, &QLabel::setText);
    connect(autoBox, &QCheckBox::stateChanged, this, &CqvIT8Dialog::slotAutoCbxStateChanged);
    connect(start, &QToolButton::clicked, this, &CqvIT8Dialog::slotStartBtnClicked);
    connect(stop, &QToolButton::clicked, this, &CqvIT8Dialog::slotStopBtnClicked);
    CqvIT8AutoMgr* manager = &mIT8AutoMgr;
    // Queued, so the box changes only after the manager's emitting code has returned. A changed
    // box fires stateChanged and so calls setAutoMode on the manager, which would otherwise happen
    // in the middle of that code. Setting the value the box already has fires nothing, which ends
    // the circle.
    connect(manager, &CqvIT8AutoMgr::signalIsAutoMode, autoBox, &QCheckBox::setChecked, Qt::QueuedConnection);
    connect(manager, &CqvIT8AutoMgr::signalStatus, this, &CqvIT8Dialog::slotShowStatus);
    connect(manager, &CqvIT8AutoMgr::signalBarCodeDetected, this, &CqvIT8Dialog::slotSetBarCode);
    connect(manager, &CqvIT8AutoMgr::signalTargetPageReady, this, &CqvIT8Dialog::slotSetPageReady);
    // An abort passes through closeEvent like a click on the close button, so canClose can still
    // refuse it.
    connect(manager, &CqvIT8AutoMgr::signalAbortCalibration, this, &QWidget::close);
    connect(manager, &CqvIT8AutoMgr::signalUpdateWizardImage, this, &CqvIT8Dialog::slotUpdateWizardImage);
}

CqvIT8Dialog::~CqvIT8Dialog() = default;

// Type 3 is the one case in which targetNotFound matters; types other than 2 and 3 share the
// general picture.
QString CqvIT8Dialog::pictureResource(int type, bool targetNotFound)
{
    if (type == 2) return QStringLiteral(":/QV8_items/ControlParts/it8_advancedSingle_image.png");
    if (type == 3)
        return targetNotFound ? QStringLiteral(":/QV8_items/ControlParts/adv_it8_calibration_01.png")
                              : QStringLiteral(":/QV8_items/ControlParts/it8_advancedMulti_image.png");
    return QStringLiteral(":/QV8_items/ControlParts/it8_calibration_image_4K.png");
}

void CqvIT8Dialog::closeEvent(QCloseEvent* event)
{
    if (!event) return;
    if (mIT8AutoMgr.canClose()) {
        // Sent before the event is accepted, so directly connected receivers run before the window
        // is hidden.
        emit signalCalibrationFinished();
        event->accept();
    } else {
        event->ignore();
    }
}

void CqvIT8Dialog::slotAutoCbxStateChanged(int state)
{
    mIT8AutoMgr.setAutoMode(state == Qt::Checked, true);
}

void CqvIT8Dialog::slotStartBtnClicked()
{
    mIT8AutoMgr.startCalibration();
}

void CqvIT8Dialog::slotStopBtnClicked()
{
    mIT8AutoMgr.stopCalibration();
}

void CqvIT8Dialog::slotSetBarCode(QString barCode)
{
    mBarCodeText = barCode;
}

void CqvIT8Dialog::slotSetPageReady(int pageNum)
{
    // Pages count from 0 and slides from 1, so page 2 marks slide 3. Other numbers are ignored,
    // and a flag once set stays set for the life of the dialog.
    if (pageNum == 0) mSlide1Ready = true;
    if (pageNum == 1) mSlide2Ready = true;
    if (pageNum == 2) mSlide3Ready = true;
}

// In manual mode Start and Stop are opposites, except in state 14, where both are off. In auto
// mode the sequence runs on by itself, so state 3 gives Start off and Stop on, while 0, 10 and 15
// wait for the user and follow the manual rule. The check box stays disabled for target type 3 in
// every state.
void CqvIT8Dialog::setControls(bool autoFlag, int state)
{
    const bool paused = state == 0 || state == 4 || state == 10 || state == 15;
    emit signalEnableAutoCbx(paused && targetType() != 3);
    if (!autoFlag || state == 0 || state == 10 || state == 15) {
        emit signalEnableStartBtn(paused);
        emit signalEnableStopBtn(!paused && state != 14);
    } else {
        emit signalEnableStartBtn(false);
        emit signalEnableStopBtn(true);
    }
}

QString CqvIT8Dialog::missingSlides() const
{
    QString list;
    if (!mSlide1Ready) list = QStringLiteral("1");
    // Slide 1 is handled above, as nothing can precede it; index 0 here is slide 2. With only
    // slide 2 measured the result is "1 or 3", with all three measured it is empty.
    const bool ready[] = {mSlide2Ready, mSlide3Ready};
    for (int slide = 2; slide <= 3; ++slide) {
        if (ready[slide - 2]) continue;
        //: part of page 1 or 2
        if (!list.isEmpty()) list += QLatin1Char(' ') + tr("or") + QLatin1Char(' ');
        list += QString::number(slide);
    }
    return list;
}

// Not const, because the error states may also exchange the picture. A state without a case gives
// an empty text.
QString CqvIT8Dialog::statusText(bool autoFlag, int state)
{
    const QString dots = QStringLiteral(" ...");
    const int type = targetType();
    switch (state) {
    case 0: return tr("Please click the \"Start\" button.");
    case 1: return tr("Prescan") + dots;
    case 2: return tr("Find IT8 Chart") + dots;
    case 3: {
        if (type != 3) return tr("Zoom") + dots;
        // The count is of slides already measured, so the one being zoomed is the next: 0 gives
        // "first", 1 "second", 2 or more "third".
        const int measured = mIT8AutoMgr.getMeasuredSlideCount();
        //: Part of complex info in it8 dialog likee 'Zoom first slide'.
        QString ordinal = tr("first");
        //: Part of complex info in it8 dialog like 'Zoom second slide'.
        if (measured == 1) ordinal = tr("second");
        //: Part of complex info in it8 dialog like 'Zoom third slide'.
        if (measured >= 2) ordinal = tr("third");
        //: %1 will be filled with 'first', 'second' or 'third'
        return tr("Zoom %1 slide").arg(ordinal) + dots;
    }
    case 4:
    case 15: {
        // Only the picture of type 3 depends on whether the target was found, so the other types
        // need no redraw.
        if (type == 3 && mIT8AutoMgr.isTargetNotFound()) slotUpdateWizardImage();
        const QString error = mIT8AutoMgr.getErrorText();
        if (autoFlag) return error + QStringLiteral(" -- ") + tr("Click on button 'Start' for a retry.");
        QString text = error;
        if (!error.isEmpty()) text += QStringLiteral("!\n");
        // The hint to adjust the frame is dropped only if the target was found and either type 3
        // or auto mode is in use. If it was not found, the hint follows the error text, or stands
        // alone when that is empty.
        const bool found = !mIT8AutoMgr.isTargetNotFound();
        if (!(found && (type == 3 || mIT8AutoMgr.isAutoMode())))
            text += tr("Please adjust the scan frame as shown.\nAfterwards, click the \"Start\" button.");
        return text;
    }
    case 6: return tr("Find IT8 Orientation") + dots;
    case 7: return tr("Reading Bar Code") + dots;
    case 8: return tr("Searching reference file") + QLatin1Char(' ') + mBarCodeText + dots;
    case 9: return tr("Measurement") + dots;
    case 10:
        //: %1 will be replaced by a number, so in translations please write %1 again!
        return tr("Please replace current calibration target page with slide %1 and click the \"Start\" button.")
            .arg(missingSlides());
    case 11: return tr("Create ICC Profile") + dots;
    case 14: return tr("Succeeded");
    default: return QString();
    }
}

void CqvIT8Dialog::slotShowStatus(bool autoFlag, int state)
{
    // Runs for each state, also for those that leave the text alone, so the buttons do not lag
    // behind the sequence.
    setControls(autoFlag, state);
    // States 5, 12 and 13 keep the text shown before.
    if (state != 5 && state != 12 && state != 13) emit signalShowStatus(statusText(autoFlag, state));
    // The calibration closes itself after success in auto mode.
    if (autoFlag && state == 14) emit signalCalibrationFinished();
}

void CqvIT8Dialog::slotUpdateWizardImage()
{
    QPixmap picture(pictureResource(targetType(), mIT8AutoMgr.isTargetNotFound()));
    // Without a screen the ratio is 0: draw at 1.
    const double ratio = std::max(1.0, getDevicePixelRatio(0));
    picture.setDevicePixelRatio(ratio);
    // The size is in device pixels: ratio 2 gives 486 by 372, and 1.25 gives 303 by 232 because
    // int() cuts the fraction.
    mImageLabel->setPixmap(picture.scaled(int(243 * ratio), int(186 * ratio), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}
