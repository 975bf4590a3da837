/*
 * Carries the clone tool's values both ways between the panel's controls and the filter. An edited
 * slider value reaches a store slot, becomes a small parameter set and enters the filter through
 * editFilter; in the other direction updateFromFilter reads the filter and emits one signal per
 * value, which the slider pairs pick up. The widget may be destroyed and built again while the
 * panel lives, so the protocol model stays with the panel and the slider pointers are dropped with
 * the widget. getWidget makes its own connections before finishSettingsWidget, because that call
 * fills the controls by way of those signals.
 */
#include "Filters/qvFilterInterfaceCloneTool.h"

#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Control/qvPanelHelpers.h"
#include "Control/qvSignalForwardingWidget.h"
#include "Filters/qvCloneProtocolGraphicsView.h"
#include "Filters/qvCloneProtocolModel.h"
#include "Filters/qvFilterCloneTool.h"
#include "Filters/qvFilterInterfaceCloneToolForm.h"
#include "Filters/qvPanelSliderEdit.h"
#include "Masks/qvMaskList.h"
#include "Render/qvCursors.h"
#include "Widgets/qv100PercentOptionButton.h"
#include "Widgets/qvAnimatedLabel.h"
#include "Widgets/qvIntValidator.h"
#include "Widgets/qvMarkerTabWidget.h"
#include "Widgets/qvSlider.h"
#include "Widgets/qvSliderEdit.h"
#include "Widgets/qvToolButton.h"
#include "Widgets/qvUndoLineEdit.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

namespace {
// Sent with signalFilterParameterChanged. Sets that come in are matched against the ID the filter
// itself returns, not against this one.
constexpr const char* kControlId = "qvCloneTool";
constexpr const char* kRadius = "CloneTool_Radius";
constexpr const char* kHardness = "CloneTool_Hardness";
constexpr const char* kOpacity = "CloneTool_Opacity";
constexpr const char* kMaskId = "CloneTool_MaskID";
constexpr const char* kSourcePoint = "CloneTool_SourcePoint";
} // namespace

CqvFilterInterfaceCloneTool::CqvFilterInterfaceCloneTool(CqvFilterCloneTool* filter)
    : CqvFilterInterfaceCloneTool(filter, !NqvSystem::isColourServerProgram())
{ }

CqvFilterInterfaceCloneTool::CqvFilterInterfaceCloneTool(CqvFilterCloneTool* filter, bool withProtocol)
    : CqvFilterInterfacePreview100(filter), mFilter(filter), mWithProtocol(withProtocol)
{ }

// The sliders belong to the widget, which the dock deletes; the protocol model is a child of
// the panel.
CqvFilterInterfaceCloneTool::~CqvFilterInterfaceCloneTool() = default;

QWidget* CqvFilterInterfaceCloneTool::getWidget(int)
{
    if (QWidget* existing = getSettingsWidget()) return existing;
    CqvSignalForwardingWidget* widget = beginSettingsWidget();
    // Remembered so that slotClearObjectPtrLevel0 can tell this widget from an earlier one: a late
    // destroyed signal must not clear pointers that already belong to a newer form.
    mWidget = widget;
    connect(widget, &QObject::destroyed, this, &CqvFilterInterfaceCloneTool::slotClearObjectPtrLevel0);
    const SqvCloneToolForm f = SqvCloneToolForm::build(widget);

    // The shared form parts bring an option button and a save button. This panel connects neither,
    // and finishSettingsWidget below gets a null save button.
    f.preview.options->hide();
    f.bar.save->hide();
    f.tabs->initTabClicker();

    f.preview.warning->loadAnimation(QStringLiteral(":/QV8_items/Animations/warning.gif"));
    f.preview.warning->setLoopCount(3);
    f.preview.warning->setDisplaySize(17, 16);
    connect(this, &CqvFilterInterfacePreview100::signalSetWarningSignVisible, f.preview.warning,
        &QWidget::setVisible);
    connect(this, &CqvFilterInterfacePreview100::signalStartWarningAnimation, f.preview.warning,
        &CqvAnimatedLabel::slotPlay);
    // The 100 % button has no place in this panel: the clone tool needs the full area.
    connectPreviewControls(f.preview.modeLabel, nullptr, nullptr, f.preview.fullArea, f.preview.off, nullptr);
    f.preview.normal->hide();
    connect(f.bar.reset, &QAbstractButton::clicked, this, &CqvFilterInterfaceCloneTool::slotResetToFilterDefaults);

    // One slider row with both of its directions: show is the signal that takes a filter value to
    // the slider, store is the slot that takes an edited value to the filter.
    struct SqvPair
    {
        // Refers into the local form f, so the table must not outlive this call. The connections
        // copy the widget and member pointers and do not depend on it.
        const SqvPanelSliderRow& row;
        int fallback;
        void (CqvFilterInterfaceCloneTool::*show)(int);
        void (CqvFilterInterfaceCloneTool::*store)(int);
        void (CqvFilterInterfaceCloneTool::*pressed)();
    };
    // The numbers are the fallbacks for an invalid typed entry. They are separate from the reset,
    // which sets radius 20, hardness 50 and opacity 92.
    const SqvPair pairs[] = {
        {f.radius, 10, &CqvFilterInterfaceCloneTool::signalSetRadius, &CqvFilterInterfaceCloneTool::slotSetRadius,
            &CqvFilterInterfaceCloneTool::slotSliderRadiusPressed},
        {f.hardness, 50, &CqvFilterInterfaceCloneTool::signalSetHardness,
            &CqvFilterInterfaceCloneTool::slotSetHardness, &CqvFilterInterfaceCloneTool::slotSliderHardnessPressed},
        {f.opacity, 50, &CqvFilterInterfaceCloneTool::signalSetOpacity, &CqvFilterInterfaceCloneTool::slotSetOpacity,
            &CqvFilterInterfaceCloneTool::slotSliderOpacityPressed},
    };
    for (const SqvPair& p : pairs) {
        // The limits are read from the slider, so the form is the one place that sets them: 1 to
        // 60 for the radius, 1 to 100 for hardness and opacity.
        auto* validator = new CqvIntValidator(p.row.slider->minimum(), p.row.slider->maximum(), widget);
        validator->slotSetDefaultValue(p.fallback);
        CqvSliderEdit* pair
            = makePanelSliderEdit(this, p.row.slider, p.row.edit, validator, nullptr, p.row.slider->value(), widget);
        // An invalid entry falls back to the fixed value, not to the last one shown.
        disconnect(pair, qOverload<double>(&CqvSliderEdit::signalValueChanged), validator, nullptr);
        pair->setTrackingInterval(100);
        pair->setFixupInterval(100);
        pair->setBeepOnInvalid(true);
        connect(this, p.show, pair, qOverload<int>(&CqvSliderEdit::slotSetValue));
        connect(pair, qOverload<int>(&CqvSliderEdit::signalValueEdited), this, p.store);
        // One drag or one typed value is one undo step.
        connect(pair, &CqvSliderEdit::signalEditStarted, this, &CqvFilterInterfaceCloneTool::slotEditStarted);
        connect(pair, &CqvSliderEdit::signalEditEnded, this, &CqvFilterInterfaceCloneTool::slotEditEnded);
        // Press and move share one slot, so the brush cursor is drawn again while the handle is
        // dragged. The int that sliderMoved carries is dropped, as the slot takes no argument.
        connect(p.row.slider, &QAbstractSlider::sliderPressed, this, p.pressed);
        connect(p.row.slider, &QAbstractSlider::sliderMoved, this, p.pressed);
        connect(p.row.slider, &QAbstractSlider::sliderReleased, this, &CqvFilterInterfaceCloneTool::slotSliderReleased);
    }
    // showBrushCursor draws from all three sliders, whichever of them is pressed.
    mRadiusSlider = f.radius.slider;
    mHardnessSlider = f.hardness.slider;
    mOpacitySlider = f.opacity.slider;

    if (mWithProtocol) {
        int radius = 0, hardness = 0, opacity = 0;
        QString maskId;
        // Only maskId is used. It stays empty without a filter or without the key, since
        // getCloneParameters leaves such an output untouched.
        getCloneParameters(radius, hardness, opacity, maskId);
        // A second widget meets the model of the first one. It is reused and only told the mask
        // ID, so the two connections below are made once and no update or undo step is signalled
        // twice.
        if (!mProtocolModel) {
            mProtocolModel = new CqvCloneProtocolModel(maskId, this);
            connect(mProtocolModel, &CqvCloneProtocolModel::signalUpdateFilter, this,
                &CqvFilterInterfaceBase::signalUpdate);
            connect(mProtocolModel, &CqvCloneProtocolModel::signalPrepareUndo, this,
                &CqvFilterInterfaceBase::signalPrepareUndoCloneProtocol);
        } else {
            mProtocolModel->setMaskID(maskId);
        }
        f.protocol->setModel(mProtocolModel);
        // The two buttons start hidden and are handed to the view; this panel does not touch them
        // afterwards.
        f.protocolBackward->hide();
        f.protocolForward->hide();
        f.protocol->setNavigationButtons(f.protocolBackward, f.protocolForward);
    }

    // expert toggle, movie and help handlers, update forwarding, updateFromFilter
    finishSettingsWidget(f.bar.expert, nullptr);
    // Applies the expert button's present state once, because the new widget has not seen a toggle
    // yet.
    setExpertWidgetsVisible(f.bar.expert, f.bar.expert->isChecked());
    return widget;
}

// Values travel by signal, so this also works while no widget exists. A key that the filter does
// not deliver leaves its slider as it is. The closing announcement carries the whole set, unlike
// the one-key set of setIntParameter.
void CqvFilterInterfaceCloneTool::updateFromFilter()
{
    if (!mFilter) return;
    CqvParameterSet set;
    mFilter->getParameter(set);
    const struct
    {
        const char* key;
        void (CqvFilterInterfaceCloneTool::*show)(int);
    } values[] = {{kHardness, &CqvFilterInterfaceCloneTool::signalSetHardness},
        {kOpacity, &CqvFilterInterfaceCloneTool::signalSetOpacity},
        {kRadius, &CqvFilterInterfaceCloneTool::signalSetRadius}};
    for (const auto& v : values) {
        if (!set.contains(v.key)) continue;
        int value = 0;
        set.getValue(v.key, value);
        // emit expands to nothing, which makes this an ordinary call through a pointer to a
        // signal.
        emit(this->*v.show)(value);
    }
    if (set.contains(kMaskId) && mProtocolModel) {
        QString maskId;
        set.getString(kMaskId, maskId);
        mProtocolModel->setMaskID(maskId);
    }
    updatePreviewMode();
    emit signalFilterParameterChanged(QLatin1String(kControlId), set);
}

void CqvFilterInterfaceCloneTool::slotSetRadius(int value)
{
    setIntParameter(kRadius, value);
}

void CqvFilterInterfaceCloneTool::slotSetHardness(int value)
{
    setIntParameter(kHardness, value);
}

void CqvFilterInterfaceCloneTool::slotSetOpacity(int value)
{
    setIntParameter(kOpacity, value);
}

// Sends one key to the filter and announces the same set: an opacity of 70 reaches listeners as
// CloneTool_Opacity = 70 and nothing else. The three public store slots differ only in the key
// they pass.
void CqvFilterInterfaceCloneTool::setIntParameter(const char* key, int value)
{
    if (!mFilter) return;
    CqvParameterSet set;
    set.setValue(key, value);
    // The lambda captures set by reference, so it relies on editFilter running it before this
    // method returns.
    editFilter([&] { mFilter->setParameter(set); });
    emit signalFilterParameterChanged(QLatin1String(kControlId), set);
}

bool CqvFilterInterfaceCloneTool::getCloneParameters(int& radius, int& hardness, int& opacity, QString& maskId) const
{
    if (!mFilter) return false;
    CqvParameterSet set;
    mFilter->getParameter(set);
    set.getValue(kRadius, radius);
    set.getValue(kHardness, hardness);
    set.getValue(kOpacity, opacity);
    set.getString(kMaskId, maskId);
    return set.contains(kRadius) && set.contains(kHardness) && set.contains(kOpacity) && set.contains(kMaskId);
}

// Drops a set whose ID is not the filter's. Listeners hear of the set before the base class
// processes it. A set holding just CloneTool_MaskID also registers the action; the same key next
// to CloneTool_Radius does not.
void CqvFilterInterfaceCloneTool::slotSetParams(QString inControlIdRef, CqvParameterSet inParamSetRef)
{
    if (!mFilter || inControlIdRef != mFilter->getControlId()) return;
    emit signalFilterParameterChanged(QLatin1String(kControlId), inParamSetRef);
    CqvFilterInterfaceBase::slotSetParams(inControlIdRef, inParamSetRef);
    // A new mask ID alone comes from the preview area's clone stamp: its mouse mode ends.
    if (inParamSetRef.size() == 1 && inParamSetRef.contains(kMaskId))
        emit signalRegisterFilterAction(mFilter->getControlId(), actionCloneTool);
}

// Starts from the filter's present set, so parameters under other keys keep their values and only
// the five named here change.
void CqvFilterInterfaceCloneTool::slotResetToFilterDefaults(bool)
{
    if (!mFilter) return;
    CqvParameterSet set;
    mFilter->getParameter(set);
    set.setValue(kHardness, 50);
    set.setValue(kMaskId, QString());
    // The model lets go of the mask before the mask is taken out of the list further down.
    if (mProtocolModel) mProtocolModel->setMaskID(QString());
    set.setValue(kOpacity, 92);
    set.setValue(kRadius, 20);
    // (-1, -1): no source chosen.
    set.setValue(kSourcePoint, QPointF(-1.0, -1.0));
    // The filter still names the old mask: removing it discards every painted stroke.
    int radius = 0, hardness = 0, opacity = 0;
    // Read from the filter, because the ID in set has already been blanked.
    QString oldMaskId;
    getCloneParameters(radius, hardness, opacity, oldMaskId);
    if (!oldMaskId.isEmpty()) CqvSingleton<CqvMaskList>::instance().removeMask(oldMaskId);
    // Calls the base version on purpose: the override in this class would announce the set as
    // well, and listeners would get it twice.
    CqvFilterInterfaceBase::slotSetParams(mFilter->getControlId(), set);
    emit signalFilterParameterChanged(QLatin1String(kControlId), set);
}

// destroyed is emitted by the QObject destructor, when the widget part is already gone, so the
// address is compared and nothing of the widget is called.
void CqvFilterInterfaceCloneTool::slotClearObjectPtrLevel0()
{
    if (!mWidget || sender() != mWidget) return;
    mWidget = nullptr;
    mRadiusSlider = nullptr;
    mOpacitySlider = nullptr;
    mHardnessSlider = nullptr;
}

// The base class handles the switch to the full area first; the registered action then ends a
// clone-tool mouse mode that may still be on.
void CqvFilterInterfaceCloneTool::slotPreview100FullAreaButtonPressed()
{
    CqvFilterInterfacePreview100::slotPreview100FullAreaButtonPressed();
    if (mFilter) emit signalRegisterFilterAction(mFilter->getControlId(), actionCloneTool);
}

// Does nothing once any of the sliders is gone. Opacity and hardness become fractions, so a
// position of 50 is passed as 0.5, while the radius is passed as it stands.
void CqvFilterInterfaceCloneTool::showBrushCursor(CqvSlider* pressed, bool withStamp)
{
    if (!pressed || !mRadiusSlider || !mHardnessSlider || !mOpacitySlider) return;
    // The position, not the value: sliderMoved comes before the value follows the handle.
    pressed->setCursor(createBrushCursor(mRadiusSlider->sliderPosition(), mOpacitySlider->sliderPosition() / 100.0f,
        mHardnessSlider->sliderPosition() / 100.0f, withStamp, false));
}

// The radius asks for the brush without the stamp; hardness and opacity ask for it with the stamp.
void CqvFilterInterfaceCloneTool::slotSliderRadiusPressed()
{
    showBrushCursor(mRadiusSlider, false);
}

void CqvFilterInterfaceCloneTool::slotSliderHardnessPressed()
{
    showBrushCursor(mHardnessSlider, true);
}

void CqvFilterInterfaceCloneTool::slotSliderOpacityPressed()
{
    showBrushCursor(mOpacitySlider, true);
}

// One slot serves the three sliders, so sender() tells which one gets its cursor back. Without a
// CqvSlider as sender nothing happens.
void CqvFilterInterfaceCloneTool::slotSliderReleased()
{
    if (auto* slider = qobject_cast<CqvSlider*>(sender())) slider->setCursor(getCursor(1, 0));
}

// Passes the state through the model's signal, so the panel needs no pointer to the view. Before
// the first getWidget, or without the protocol, there is no model and the call has no effect.
void CqvFilterInterfaceCloneTool::enableProtocolView(bool enabled)
{
    if (mProtocolModel) emit mProtocolModel->signalEnableView(enabled);
}

void CqvFilterInterfaceCloneTool::updatePreviewModeControls(
    bool exactPreviewOn, bool visibleAreaEnabled, bool fullAreaEnabled)
{
    CqvFilterInterfacePreview100::updatePreviewModeControls(exactPreviewOn, visibleAreaEnabled, fullAreaEnabled);
    // Unlike the other panels the sign stays until the full-area preview is on: the clone tool
    // works only there. The last word on its visibility is this one.
    emit signalSetWarningSignVisible(fullAreaEnabled);
}

// Exact preview over the full area gives an empty text, or the preparing note while the prescan
// runs. Everything else gives the hint, including an exact preview limited to the visible area.
// The unnamed second argument plays no part.
void CqvFilterInterfaceCloneTool::updatePreviewModeText(bool exactPreviewOn, bool, bool visibleAreaOnly)
{
    QString text;
    if (exactPreviewOn && !visibleAreaOnly)
        text = isPrescanRunning() ? tr("Preparing exact preview.", "Preview vorbereiten") : QString();
    else
        text = tr("To use the Clone-Tool, it is\nnecessary to activate HQ mode.",
            "HQ Modus aktivieren um das Clone-Tool nutzen zu koennen. Text bitte schmal halten, bzw. mit "
            "Zeilenumbruechen arbeiten!");
    emit signalSetPreviewModeText(text);
}
