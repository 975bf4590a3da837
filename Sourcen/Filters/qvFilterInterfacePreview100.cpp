/*
 * Keeps the exact-preview controls of a filter panel in step with the filter and the prescan, and
 * passes button presses on as requests. updatePreviewMode() reads the state and hands it to two
 * virtual methods, which turn it into signals for the buttons, the warning sign and the text.
 * connectPreviewControls() ties those signals to a panel's widgets, so it has to run before an
 * update for the widgets to show it. A button press changes no state here: it sends an action code
 * with the filter's control id.
 */
#include "Filters/qvFilterInterfacePreview100.h"

#include "Base/qvSingleton.h"
#include "Filters/qvFilterPreview100.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"

#include <QtGui/QMovie>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

CqvFilterInterfacePreview100::CqvFilterInterfacePreview100(CqvFilterPreview100* filter)
    : CqvFilterInterfaceBase(filter), m_previewFilter(filter)
{ }

CqvFilterInterfacePreview100::~CqvFilterInterfacePreview100() = default;

void CqvFilterInterfacePreview100::markChangedAndUpdate()
{
    // The flag is set first, so that a receiver running directly on signalUpdate already finds the
    // filter marked as changed.
    m_previewFilter->setChanged(true);
    emit signalUpdate();
}

void CqvFilterInterfacePreview100::updatePreviewMode()
{
    const bool on = m_previewFilter->isPreview100();
    const bool fullArea = m_previewFilter->isPreview100FullArea();
    const bool prescan = isPrescanRunning();
    // The mode that is already on is not offered again. With the preview on for the visible area,
    // normal is false and fullArea true; on for the full area it is the reverse; off, both are
    // true. A running prescan makes both false.
    updatePreviewModeControls(on, !prescan && !(on && !fullArea), !prescan && !(on && fullArea));
    updatePreviewModeText(on, on, on && !fullArea);
}

void CqvFilterInterfacePreview100::updatePreviewModeControls(bool on, bool normal, bool fullArea)
{
    if (on) {
        emit signalSetNoPreviewMode(!isPrescanRunning());
    } else {
        // The start signal goes out whenever the preview is off, also during a prescan, when
        // updatePreviewMode() passes normal as false and the sign stays hidden.
        emit signalStartWarningAnimation();
        emit signalSetNoPreviewMode(false);
    }
    // Both modes are offered exactly when the exact preview is off and no prescan runs.
    emit signalSetWarningSignVisible(normal && fullArea);
    emit signalSetNormalPreviewMode(normal);
    emit signalSetFullAreaPreviewMode(fullArea);
    emit signalSetFullAreaButtonVisible(!CqvSingleton<CqvRWSOptions>::instance().isActive());
}

void CqvFilterInterfacePreview100::updatePreviewModeText(bool on, bool shown, bool visibleAreaOnly)
{
    // With on and shown both true, a prescan leads to the last text, the preparing one. With both
    // false the text stays at disabled even while a prescan runs, because on && prescan is false.
    const bool prescan = isPrescanRunning();
    QString text;
    if (shown && !prescan && visibleAreaOnly)
        text = tr("Exact preview enabled.", "Preview on mode, calculate just the visible area");
    else if (shown && !prescan)
        text = tr("Exact preview for full area enabled.",
            "Preview on mode, calculation on the whole area of the scan frames");
    else if (!shown && !(on && prescan))
        text = tr("Exact preview disabled.", "Preview off mode");
    else
        text = tr("Preparing exact preview.", "Preview vorbereiten");
    emit signalSetPreviewModeText(text);
}

void CqvFilterInterfacePreview100::slotPreview100ButtonPressed()
{
    emit signalRegisterFilterAction(m_previewFilter->getControlId(), actionPreview100);
}

void CqvFilterInterfacePreview100::slotPreview100FullAreaButtonPressed()
{
    emit signalRegisterFilterAction(m_previewFilter->getControlId(), actionPreview100FullArea);
}

void CqvFilterInterfacePreview100::slotOff100ButtonPressed()
{
    emit signalRegisterFilterAction(m_previewFilter->getControlId(), actionPreview100Off);
}

void CqvFilterInterfacePreview100::connectPreviewControls(QLabel* modeLabel, QLabel* warningLabel,
    QAbstractButton* normalButton, QAbstractButton* fullAreaButton, QAbstractButton* offButton,
    QCheckBox* autoPreview)
{
    if (modeLabel)
        connect(this, &CqvFilterInterfacePreview100::signalSetPreviewModeText, modeLabel, &QLabel::setText);
    if (warningLabel) {
        // The label is the movie's parent and deletes it; setMovie() takes no ownership. Nothing
        // plays until signalStartWarningAnimation arrives.
        auto* animation
            = new QMovie(QStringLiteral(":/QV8_items/Animations/warning.gif"), QByteArray(), warningLabel);
        warningLabel->setMovie(animation);
        connect(this, &CqvFilterInterfacePreview100::signalSetWarningSignVisible, warningLabel,
            &QWidget::setVisible);
        connect(this, &CqvFilterInterfacePreview100::signalStartWarningAnimation, animation, &QMovie::start);
    }
    if (normalButton) {
        connect(this, &CqvFilterInterfacePreview100::signalSetNormalPreviewMode, normalButton,
            &QWidget::setEnabled);
        connect(normalButton, &QAbstractButton::clicked, this,
            &CqvFilterInterfacePreview100::slotPreview100ButtonPressed);
    }
    if (fullAreaButton) {
        connect(this, &CqvFilterInterfacePreview100::signalSetFullAreaPreviewMode, fullAreaButton,
            &QWidget::setEnabled);
        connect(this, &CqvFilterInterfacePreview100::signalSetFullAreaButtonVisible, fullAreaButton,
            &QWidget::setVisible);
        connect(fullAreaButton, &QAbstractButton::clicked, this,
            &CqvFilterInterfacePreview100::slotPreview100FullAreaButtonPressed);
    }
    if (offButton) {
        connect(this, &CqvFilterInterfacePreview100::signalSetNoPreviewMode, offButton, &QWidget::setEnabled);
        connect(offButton, &QAbstractButton::clicked, this,
            &CqvFilterInterfacePreview100::slotOff100ButtonPressed);
    }
    if (autoPreview) {
        // The stored choice is shown before toggled is connected, so that building the panel does
        // not count as a switch by the user.
        autoPreview->setChecked(CqvSingleton<CqvFilterOptions>::instance().getWantAutomaticPrescan100(
            m_previewFilter->getTypeId()));
        connect(autoPreview, &QAbstractButton::toggled, this,
            &CqvFilterInterfacePreview100::slotSetAuto100pPreview);
    }
}
