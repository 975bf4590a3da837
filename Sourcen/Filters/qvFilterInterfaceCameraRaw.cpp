/*
 * Builds a camera settings section that opens and closes, with an empty group box as its content.
 * The button reports to slotShowSettings, which stores the state and emits a signal that swaps the
 * title label and the group box. Because mShowSettings belongs to this object and not to the
 * widget, a widget built later starts in the state last chosen.
 */
#include "Filters/qvFilterInterfaceCameraRaw.h"

#include "Control/qvSignalForwardingWidget.h"
#include "Filters/qvFilterCameraRaw.h"
#include "Filters/qvOpenCloseButton.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

CqvFilterInterfaceCameraRaw::CqvFilterInterfaceCameraRaw(CqvFilterCameraRaw* filter)
    : CqvFilterInterfaceBase(filter), mCameraRawFilter(filter)
{ }

CqvFilterInterfaceCameraRaw::~CqvFilterInterfaceCameraRaw() = default;

void CqvFilterInterfaceCameraRaw::slotShowSettings(bool show)
{
    mShowSettings = show;
    if (show)
        emit signalShowSettings();
    else
        emit signalHideSettings();
}

QWidget* CqvFilterInterfaceCameraRaw::getWidget(int dialogNumber)
{
    auto* widget = new CqvSignalForwardingWidget;
    auto* outer = new QGridLayout(widget);
    // Other dialog numbers get the container with an empty layout and no connections.
    if (dialogNumber != 0) return widget;

    auto* openClose = new CqvOpenCloseButton(Qt::black, widget);
    openClose->setFixedSize(15, 15);
    const QString title = tr("Camera settings", "Kameraeinstellungen");
    auto* label = new QLabel(title, widget);
    auto* group = new QGroupBox(title, widget);
    // The default constraint: held to the maximum of a layout without widgets, the box could not
    // grow and would cut its own title.
    auto* inner = new QGridLayout(group);
    inner->setSpacing(2);
    inner->setContentsMargins(4, 4, 4, 4);

    outer->addWidget(openClose, 0, 0, 1, 1, Qt::AlignHCenter | Qt::AlignTop);
    // Label and group share one cell, so just one of them may be visible; the label stands in for
    // the closed box.
    outer->addWidget(label, 0, 1);
    outer->addWidget(group, 0, 1);
    outer->setColumnStretch(0, 0);
    outer->setColumnStretch(1, 1);
    outer->setSizeConstraint(QLayout::SetMinAndMaxSize);

    // The button's own toggle, before it is connected: it only paints the closed state.
    if (!mShowSettings) openClose->slotChangeSelection();
    connect(this, &CqvFilterInterfaceCameraRaw::signalShowSettings, label, &QWidget::hide);
    connect(this, &CqvFilterInterfaceCameraRaw::signalShowSettings, group, &QWidget::show);
    connect(this, &CqvFilterInterfaceCameraRaw::signalHideSettings, label, &QWidget::show);
    connect(this, &CqvFilterInterfaceCameraRaw::signalHideSettings, group, &QWidget::hide);
    connect(openClose, &CqvOpenCloseButton::signalShow, this, &CqvFilterInterfaceCameraRaw::slotShowSettings);
    // Sets the starting state on these two directly, as emitting the signals would also reach
    // widgets built earlier.
    if (mShowSettings)
        label->hide();
    else
        group->hide();
    return widget;
}
