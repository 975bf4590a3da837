/*
 * Builds the panel of the iQLR filter and keeps its widgets, its own parameter copy and the filter
 * in step. An edit changes mParameters first, handOver passes the whole copy to the filter, and
 * signalUpdate announces the change. Values to display travel the other way, through signals that
 * getWidget connects to the fields, so they have an effect only once the form is wired. The
 * correction mode takes a detour through the combo box, whose index change runs
 * slotSetCorrectionMode. Calls that bring in parameters, infrared state or offsets go through
 * runOnPanelThread.
 */
#include "Filters/qvFilterInterfaceIQLR.h"

#include "Base/qvParameterSet.h"
#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Control/qvSignalForwardingWidget.h"
#include "Filters/qvFilterIQLR1.h"
#include "Filters/qvPanelThread.h"
#include "Masks/qvMaskList.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvCursors.h"
#include "Widgets/qvComboBox.h"
#include "Widgets/qvIntValidator.h"
#include "Widgets/qvMarkerTabWidget.h"
#include "Widgets/qvSlider.h"
#include "Widgets/qvSliderEdit.h"
#include "Widgets/qvToolButton.h"
#include "Widgets/qvUndoLineEdit.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {
// Must stay equal to the literal in the QT_TRANSLATE_NOOP marks. If the two differ, the lookup
// finds no entry and the source text is shown.
const char* const kContext = "IQLRWidget";

// lupdate sees no call of this helper: each literal handed to it is marked QT_TRANSLATE_NOOP
// under the same context, or it would never be translated.
QString formText(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// The widgets of the form that the panel wires.
struct SqvIqlrForm
{
    NqvDefectForm::SqvFrame frame;
    CqvComboBox* mode = nullptr;
    SqvPanelSliderRow detection, defectSize, extension, colOffset, rowOffset, rubber;
    QCheckBox* useManualOffset = nullptr;
    CqvMarkerTabWidget* eraserTabs = nullptr;
    SqvPanelButtonBar bar;
};

// Passes text and tip on untranslated, with the context beside them. The eraser's toolRow call
// differs: it is given strings that formText has already translated.
SqvPanelSliderRow formRow(QWidget* top, QGridLayout* grid, int row, const char* name, const char* labelName,
    const char* text, const char* tip, int minimum, int maximum)
{
    return NqvDefectForm::valueRow(top, grid, row, kContext, name, labelName, text, tip, minimum, maximum);
}

// Creates and arranges the widgets without connecting them. Filling the combo box or setting a
// start index therefore cannot reach a slot of the panel; getWidget adds values, connections and
// the final offset ranges.
SqvIqlrForm buildForm(QWidget* top)
{
    SqvIqlrForm f;
    f.frame = NqvDefectForm::begin(top, "IQLRWidget", 566, 561, "iqlr_", kContext, "iqlr_main_LYV",
        "gridLayout_2", QT_TRANSLATE_NOOP("IQLRWidget", "Switch to normal zoom, adjustments are not visible"),
        QT_TRANSLATE_NOOP("IQLRWidget", "100% zoom, show adjustments in preview"));
    f.frame.main->setSpacing(6);
    QGridLayout* grid = f.frame.grid;
    grid->setHorizontalSpacing(22);
    grid->setVerticalSpacing(6);
    grid->setContentsMargins(0, 0, 4, 0);

    auto* modeLabel = new QLabel(formText(QT_TRANSLATE_NOOP("IQLRWidget", "Mode")), top);
    modeLabel->setObjectName(QStringLiteral("iqlr_cormode_LBL"));
    modeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    modeLabel->setToolTip(formText(QT_TRANSLATE_NOOP("IQLRWidget", "Select type of visualization")));
    f.mode = new CqvComboBox(top);
    f.mode->setObjectName(QStringLiteral("iqlr_cormode_CBB"));
    f.mode->setMaximumWidth(160);
    f.mode->setToolTip(formText(QT_TRANSLATE_NOOP("IQLRWidget", "Select type of visualization")));
    // The position of an entry is its mode number: 0 Mark, 1 Correct, 2 Automatic, 3 Original.
    // modeOf and slotSetCorrectionMode use the same numbers, so entries cannot be reordered here
    // alone.
    f.mode->addItems({formText(QT_TRANSLATE_NOOP("IQLRWidget", "Mark")),
        formText(QT_TRANSLATE_NOOP("IQLRWidget", "Correct")),
        formText(QT_TRANSLATE_NOOP("IQLRWidget", "Automatic")),
        formText(QT_TRANSLATE_NOOP("IQLRWidget", "Original"))});
    grid->addWidget(modeLabel, 3, 0);
    grid->addWidget(f.mode, 3, 1);

    f.detection
        = formRow(top, grid, 4, "iqlr_detection", nullptr, QT_TRANSLATE_NOOP("IQLRWidget", "Detection"),
            QT_TRANSLATE_NOOP("IQLRWidget", "Set detection sensitivity"), 1, 20);
    f.detection.edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    grid->addWidget(makeExpertSeparator(top), 5, 0, 1, 3);
    f.defectSize = formRow(top, grid, 6, "iqlr_expert_defectSize", "iqlr_expert_label_3",
        QT_TRANSLATE_NOOP("IQLRWidget", "Defect Size"),
        QT_TRANSLATE_NOOP("IQLRWidget", "Set size of artifacts to be recognized as defects"), 1, 10);
    // Displayed as 1 to 5 but stored as 0 to 4; getWidget and setParamsToUi add the 1,
    // slotSetExtension takes it off.
    f.extension = formRow(top, grid, 7, "iqlr_expert_extension", "iqlr_expert_label_4",
        QT_TRANSLATE_NOOP("IQLRWidget", "Extension"),
        QT_TRANSLATE_NOOP(
            "IQLRWidget", "Adjust defect marker size for improving evaluation of iQLR defect detection."),
        1, 5);

    f.useManualOffset = new QCheckBox(formText(QT_TRANSLATE_NOOP("IQLRWidget", "Use manual offset")), top);
    f.useManualOffset->setObjectName(QStringLiteral("iqlr_expert_useManualOffset_CKB"));
    f.useManualOffset->setToolTip(formText(QT_TRANSLATE_NOOP("IQLRWidget",
        "Velmora automatically aligns regular and infrared scans. If this box is "
        "checked, the alignment offset is set manually using the sliders below.")));
    grid->addWidget(f.useManualOffset, 8, 0, 1, 2);
    // The range of -1 to 1 for both offsets is only a start value; getWidget replaces it with the
    // limit from the options.
    f.colOffset = formRow(top, grid, 9, "iqlr_expert_colOffset", nullptr,
        QT_TRANSLATE_NOOP("IQLRWidget", "Horizontal"),
        QT_TRANSLATE_NOOP("IQLRWidget",
            "This slider adjusts the horizontal offset of infrared scan alignment: negative values to the "
            "left, "
            "positive values to the right."),
        -1, 1);
    f.rowOffset = formRow(top, grid, 10, "iqlr_expert_rowOffset", nullptr,
        QT_TRANSLATE_NOOP("IQLRWidget", "Vertical"),
        QT_TRANSLATE_NOOP("IQLRWidget",
            "This slider adjusts the vertical offset of infrared scan alignment: negative values up, "
            "positive "
            "values down."),
        -1, 1);
    for (const SqvPanelSliderRow* r : {&f.colOffset, &f.rowOffset}) {
        r->slider->setEnabled(false);
        r->edit->setEnabled(false);
    }

    auto* tabHolder = new QWidget(top);
    tabHolder->setObjectName(QStringLiteral("iqlr_expert_tab_WDG"));
    tabHolder->setMinimumSize(26, 33);
    auto* tabGrid = new QGridLayout(tabHolder);
    tabGrid->setObjectName(QStringLiteral("gridLayout"));
    tabGrid->setSpacing(6);
    tabGrid->setContentsMargins(6, 9, 2, 9);
    f.eraserTabs = new CqvMarkerTabWidget(tabHolder);
    f.eraserTabs->setObjectName(QStringLiteral("iqlr_expert_scratchMarker_TWD"));
    f.eraserTabs->setIconSize(QSize(26, 26));
    tabGrid->addWidget(f.eraserTabs, 0, 0);
    // This first tab has a caption and no icon, which puts the eraser at index 1. The start index
    // below and the tooltip in getWidget rely on that.
    NqvDefectForm::toolTab(
        f.eraserTabs, "iqlr_dummy_TAB", nullptr, formText(QT_TRANSLATE_NOOP("IQLRWidget", "Eraser")));
    QWidget* rubberTab = NqvDefectForm::toolTab(
        f.eraserTabs, "iqlr_rubber_TAB", "defect_weighting_eraser_inactive.svg", QString());
    auto* rubberGrid = new QGridLayout(rubberTab);
    rubberGrid->setObjectName(QStringLiteral("gridLayout_4"));
    rubberGrid->setHorizontalSpacing(0);
    rubberGrid->setVerticalSpacing(1);
    rubberGrid->setContentsMargins(7, 5, 7, 5);
    f.rubber = NqvDefectForm::toolRow(rubberTab, rubberGrid, 0, "iqlr_rubberSize",
        formText(QT_TRANSLATE_NOOP("IQLRWidget", "Radius")),
        formText(QT_TRANSLATE_NOOP("IQLRWidget", "Set eraser size")), 1, 50, 3);
    // The eraser's slider keeps a margin of its own to the label and the field.
    NqvDefectForm::boxSlider(rubberGrid, f.rubber.slider, "iqlr_rubberSize_Layout", QMargins(10, 0, 11, 0));
    f.eraserTabs->setCurrentIndex(1);
    grid->addWidget(tabHolder, 11, 0, 1, 3);
    // The stretching spacer takes up spare height, so the rows above stay together at the top.
    grid->addItem(new QSpacerItem(22, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 12, 0);

    f.frame.main->addWidget(
        NqvDefectForm::maskPlaceholder(top, "iQlr_maskAndLayerWidget_WDG", "verticalLayout", 9));
    f.bar = NqvDefectForm::buttonRow(top, f.frame.main, "iqlr_", kContext, "GuideiQLR", "MovieiQLR",
        QT_TRANSLATE_NOOP("IQLRWidget", "Reset values to default"), QMargins(6, 0, 6, 4));
    return f;
}
} // namespace

CqvFilterInterfaceIQLR::CqvFilterInterfaceIQLR(CqvFilterIQLR1* filter)
    : CqvFilterInterfaceDefect(filter, 500, 4000), mFilter(filter)
{ }

CqvFilterInterfaceIQLR::~CqvFilterInterfaceIQLR() = default;

// markErrors is tested first, so a record with both markErrors and autoIQLR set gives 0, not 2.
int CqvFilterInterfaceIQLR::modeOf(const SqvIQLRParameters& record)
{
    if (record.markErrors) return 0;
    return record.autoIQLR ? 2 : 1;
}

// Passes the complete copy, not single fields, so mParameters must already hold the new value when
// this is called.
void CqvFilterInterfaceIQLR::handOver()
{
    editFilter([&] { mFilter->setParameters(mParameters); });
}

// Starts from the filter's current parameters, so a rebuilt panel shows the present state. A
// non-zero bareOnly returns the plain widget before any form, connection or member pointer is set
// up.
QWidget* CqvFilterInterfaceIQLR::getWidget(int bareOnly)
{
    mParameters = mFilter->getParameters();
    CqvSignalForwardingWidget* widget = startDefectWidget(bareOnly);
    if (bareOnly) return widget;
    mWidget = widget;
    const SqvIqlrForm f = buildForm(widget);
    wirePreviewRow(f.frame.preview, tr("Auto scan 100%"));
    mExpertButton = f.bar.expert;

    // The box is as wide as its widest entry needs with its frame and arrow ("Automatic" was cut).
    adjustComboBoxWidth(f.mode, 20);
    // currentIndexChanged also fires when the program sets the index. Emitting
    // signalSetCorrectionMode with a new index thus runs slotSetCorrectionMode as if the user had
    // chosen it, while emitting the present index does nothing. leaveAutomaticMode and
    // slotSetDefaults build on this.
    connect(f.mode, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &CqvFilterInterfaceIQLR::slotSetCorrectionMode);
    connect(this, &CqvFilterInterfaceIQLR::signalSetCorrectionMode, f.mode, &QComboBox::setCurrentIndex);
    connect(f.bar.reset, &QAbstractButton::clicked, this, &CqvFilterInterfaceIQLR::slotSetDefaults);

    // Joins slider and line edit of a row into one editor with a start value; the caller adds the
    // connections for its own parameter.
    const auto valuePair = [&](const SqvPanelSliderRow& row, int value, bool histogramThumb) {
        return makeDefectPair(row.slider, row.edit, value, widget, histogramThumb);
    };
    CqvSliderEdit* detection = valuePair(f.detection, mParameters.detection, true);
    connect(this, &CqvFilterInterfaceIQLR::signalSetDetection, detection,
        qOverload<double>(&CqvSliderEdit::slotSetValue));
    connect(detection, qOverload<double>(&CqvSliderEdit::signalValueEdited), this,
        &CqvFilterInterfaceIQLR::slotSetDetection);

    // Connected to clicked because setChecked does not emit it: ticking the box to show a record
    // does not come back as an edit.
    connect(
        f.useManualOffset, &QAbstractButton::clicked, this, &CqvFilterInterfaceIQLR::slotSetUseManualOffset);
    connect(this, &CqvFilterInterfaceIQLR::signalSetUseManualOffset, f.useManualOffset,
        &QAbstractButton::setChecked);

    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    // The limit applies in both directions: a maximum of 10 gives -10 to 10. The sliders get it
    // before the pairs are made from them.
    const int m = options.getMaximumIQlrOffset();
    f.colOffset.slider->setRange(-m, m);
    f.rowOffset.slider->setRange(-m, m);
    // Fetched through the last argument because slotResetOffsetSliders has to change their range
    // when the option changes.
    CqvIntValidator* colValidator = nullptr;
    CqvIntValidator* rowValidator = nullptr;
    mColOffsetEdit = makeDefectPair(
        f.colOffset.slider, f.colOffset.edit, mParameters.manualColOffset, widget, false, &colValidator);
    mRowOffsetEdit = makeDefectPair(
        f.rowOffset.slider, f.rowOffset.edit, mParameters.manualRowOffset, widget, false, &rowValidator);
    mColOffsetEdit->setTrackingInterval(1000);
    mRowOffsetEdit->setTrackingInterval(1000);
    mColOffsetValidator = colValidator;
    mRowOffsetValidator = rowValidator;
    mColOffsetSlider = f.colOffset.slider;
    mRowOffsetSlider = f.rowOffset.slider;
    // The options object is a singleton and outlives the form, and both ends of this connection
    // stay the same when the form is built again. Without UniqueConnection each new form would add
    // another call of the slot.
    connect(&options, &CqvFilterOptions::signalMaximumIQLROffsetChanged, this,
        &CqvFilterInterfaceIQLR::slotResetOffsetSliders, Qt::UniqueConnection);
    connect(this, &CqvFilterInterfaceIQLR::signalSetManualRowOffset, mRowOffsetEdit.data(),
        qOverload<int>(&CqvSliderEdit::slotSetValue));
    connect(this, &CqvFilterInterfaceIQLR::signalSetManualColOffset, mColOffsetEdit.data(),
        qOverload<int>(&CqvSliderEdit::slotSetValue));
    connect(mColOffsetEdit.data(), qOverload<int>(&CqvSliderEdit::signalValueEdited), this,
        &CqvFilterInterfaceIQLR::slotSetManualColOffset);
    connect(mRowOffsetEdit.data(), qOverload<int>(&CqvSliderEdit::signalValueEdited), this,
        &CqvFilterInterfaceIQLR::slotSetManualRowOffset);

    CqvSliderEdit* defectSize = valuePair(f.defectSize, mParameters.defectSize, true);
    connect(this, &CqvFilterInterfaceIQLR::signalSetDefectSize, defectSize,
        qOverload<double>(&CqvSliderEdit::slotSetValue));
    connect(defectSize, qOverload<double>(&CqvSliderEdit::signalValueEdited), this,
        &CqvFilterInterfaceIQLR::slotSetDefectSize);
    // The stored value counts from 0 and the field from 1, so a stored 2 starts as 3.
    CqvSliderEdit* extension = valuePair(f.extension, mParameters.extension + 1, true);
    connect(this, &CqvFilterInterfaceIQLR::signalSetExtension, extension,
        qOverload<int>(&CqvSliderEdit::slotSetValue));
    connect(extension, qOverload<int>(&CqvSliderEdit::signalValueEdited), this,
        &CqvFilterInterfaceIQLR::slotSetExtension);

    // setHidden takes the flag directly: true, sent in automatic mode, removes the whole detection
    // row.
    for (QWidget* w : {static_cast<QWidget*>(f.detection.edit), static_cast<QWidget*>(f.detection.slider),
             static_cast<QWidget*>(f.detection.label)})
        connect(this, &CqvFilterInterfaceIQLR::signalDisableItems, w, &QWidget::setHidden);

    // Has to follow the connections above. If the index changes, slotSetCorrectionMode runs at
    // once, and its signalDisableItems must already reach the detection row.
    emit signalSetCorrectionMode(modeOf(mParameters));
    updatePreviewMode();

    // The radius row is wired after the mode is set; its slot works apart from the others and
    // emits no signalUpdate.
    CqvSliderEdit* rubber = valuePair(f.rubber, mParameters.rubberRadius, false);
    connect(this, &CqvFilterInterfaceIQLR::signalSetRubberSize, rubber,
        qOverload<int>(&CqvSliderEdit::slotSetValue));
    connect(rubber, qOverload<int>(&CqvSliderEdit::signalValueEdited), this,
        &CqvFilterInterfaceIQLR::slotSetRubberSize);
    mRubberSlider = f.rubber.slider;
    connect(f.rubber.slider, &QAbstractSlider::sliderPressed, this,
        &CqvFilterInterfaceIQLR::slotRubberRadiusSliderPressed);
    connect(f.rubber.slider, &QAbstractSlider::sliderMoved, this,
        &CqvFilterInterfaceIQLR::slotRubberRadiusSliderMoved);
    connect(f.rubber.slider, &QAbstractSlider::sliderReleased, this,
        &CqvFilterInterfaceIQLR::slotRadiusSliderReleased);

    mEraserTabWidget = f.eraserTabs;
    // The colour server offers no eraser tool.
    if (!NqvSystem::isColourServerProgram()) {
        // Index 1 is the eraser, behind the caption tab.
        f.eraserTabs->setTabToolTip(1,
            tr("<html><head/><body><p>Use the eraser to prevent certain areas from being corrected. Press "
               "the alt-key to invert the behaviour of this tool.</p></body></html>"));
        f.eraserTabs->initTabClicker();
        connect(this, &CqvFilterInterfaceIQLR::signalSetRubberTabIndex, f.eraserTabs,
            &QTabWidget::setCurrentIndex);
    }

    // Comes after the connections because it works purely by emitting signals; earlier, the fields
    // would miss them.
    setParamsToUi(mParameters);
    emit signalRegisterFilterAction(mParameters.maskId.toQString(), actionSelectMask);

    return finishDefectWidget(f.bar);
}

// Refreshes the preview row and the mask only. The numbers in the fields are brought up to date by
// setParamsToUi.
void CqvFilterInterfaceIQLR::updateFromFilter()
{
    updatePreviewMode();
    emit signalShowMask(shownMask(mParameters.maskId.toQString()));
}

// Works out three states from the filter's request, the prescan and the infrared data. Without a
// prescan, a request for the visible area passes false, true as second and third flag, one for the
// full area passes true, false, and no request passes true, true. During a prescan both are false.
// The preview counts as active only while infrared data is available.
void CqvFilterInterfaceIQLR::updatePreviewMode()
{
    const bool requested = mFilter->isPreview100();
    const bool fullArea = mFilter->isPreview100FullArea();
    const bool prescan = isPrescanRunning();
    const bool active = requested && mInfraredAvailable;
    const bool visibleArea = requested && !fullArea;
    updatePreviewModeControls(active, !prescan && !visibleArea, !prescan && !(requested && fullArea));
    updatePreviewModeText(requested, active, visibleArea);
}

// The record is captured by value, so the function does not depend on the caller's object should
// it run later on the panel's thread.
void CqvFilterInterfaceIQLR::setParamsToUi(const SqvIQLRParameters& record)
{
    runOnPanelThread(this, [this, record] {
        // Stored before the signals go out. If a field answers with an edit, slotSetRubberSize,
        // for one, finds the value already there and stops.
        mParameters = record;
        updatePreviewMode();
        emit signalSetRubberSize(mParameters.rubberRadius);
        emit signalSetDetection(mParameters.detection);
        emit signalSetDefectSize(mParameters.defectSize);
        emit signalSetExtension(mParameters.extension + 1);
        emit signalSetManualColOffset(mParameters.manualColOffset);
        emit signalSetManualRowOffset(mParameters.manualRowOffset);
        emit signalSetUseManualOffset(mParameters.useManualOffset);
        emitRubberRadius();
    });
}

// Runs on the panel's thread because it refreshes widgets; the flag alone decides whether a
// requested preview counts as active.
void CqvFilterInterfaceIQLR::setInfraredAvailable(bool available)
{
    runOnPanelThread(this, [this, available] {
        mInfraredAvailable = available;
        updatePreviewMode();
    });
}

// Takes over offsets reported from outside. They go into the panel's copy and the fields, without
// handOver or signalUpdate, so a report does not itself cause a new update. Each offset is
// compared separately, and an unchanged one emits nothing.
void CqvFilterInterfaceIQLR::showOffsetsInUse(int colOffset, int rowOffset)
{
    runOnPanelThread(this, [this, colOffset, rowOffset] {
        if (mParameters.manualColOffset != colOffset) {
            mParameters.manualColOffset = colOffset;
            emit signalSetManualColOffset(colOffset);
        }
        if (mParameters.manualRowOffset != rowOffset) {
            mParameters.manualRowOffset = rowOffset;
            emit signalSetManualRowOffset(rowOffset);
        }
    });
}

// Announces the radius as a set with a single entry, both after an edit and after a whole record
// was shown.
void CqvFilterInterfaceIQLR::emitRubberRadius()
{
    CqvParameterSet set;
    set.setValue("iQLR_RubberRadius", mParameters.rubberRadius);
    emit signalFilterParameterChanged(QStringLiteral("qvIQLRFilter1_"), set);
}

void CqvFilterInterfaceIQLR::slotSetCorrectionMode(int mode)
{
    // Inside a reset the mode change is part of the reset's undo step.
    const bool ownStep = !mInReset;
    // Must come before the switch, while the parameters still hold the old mode.
    if (ownStep) takeBeforeState();
    // Compared after the switch, so that choosing a mode that alters no field causes no hand-over
    // and no update.
    const SqvIQLRParameters before = mParameters;
    switch (mode) {
    case 1:
        mParameters.useIQLR = true;
        mParameters.autoIQLR = false;
        mParameters.markErrors = false;
        break;
    case 2:
        mParameters.useIQLR = true;
        mParameters.autoIQLR = true;
        mParameters.computeAutomatic = true;
        mParameters.markErrors = false;
        break;
    // Original clears all three flags; the other modes set useIQLR and differ in autoIQLR and
    // markErrors.
    case 3:
        mParameters.useIQLR = false;
        mParameters.autoIQLR = false;
        mParameters.markErrors = false;
        break;
    // Catches mode 0, and also -1, which a combo box reports when nothing is selected.
    default:
        mParameters.useIQLR = true;
        mParameters.autoIQLR = false;
        mParameters.markErrors = true;
        break;
    }
    if (mParameters != before) {
        handOver();
        // The automatic values are asked for once; the panel's copy never keeps the request.
        mParameters.computeAutomatic = false;
        emit signalUpdate();
    }
    // Sent even if no parameter changed, so the visibility of the detection row always matches the
    // mode.
    emit signalDisableItems(mParameters.autoIQLR);
    if (ownStep) slotEditEnded();
}

// Switches from automatic to Correct by way of the combo box: index 2 becomes 1 and
// slotSetCorrectionMode(1) clears autoIQLR before the caller goes on. With markErrors set the mode
// is left as it is.
void CqvFilterInterfaceIQLR::leaveAutomaticMode()
{
    if (!mParameters.markErrors && mParameters.autoIQLR) emit signalSetCorrectionMode(1);
}

// The parameter gets the whole part and the display signal the full number: 7.6 is stored as 7.
// The mode is changed first, so the edit lands in a record that is no longer automatic.
void CqvFilterInterfaceIQLR::slotSetDetection(double value)
{
    leaveAutomaticMode();
    editValue(mParameters.detection, int(value), &CqvFilterInterfaceIQLR::signalSetDetection, value);
}

void CqvFilterInterfaceIQLR::slotSetDefectSize(double value)
{
    leaveAutomaticMode();
    editValue(mParameters.defectSize, int(value), &CqvFilterInterfaceIQLR::signalSetDefectSize, value);
}

// The field's 1 to 5 become 0 to 4 in the record, while the signal repeats the field's own number:
// 3 is stored as 2 and shown as 3.
void CqvFilterInterfaceIQLR::slotSetExtension(int value)
{
    leaveAutomaticMode();
    editValue(mParameters.extension, value - 1, &CqvFilterInterfaceIQLR::signalSetExtension, value);
}

// The offsets, unlike detection, defect size and extension, can be edited without leaving
// automatic mode.
void CqvFilterInterfaceIQLR::slotSetManualColOffset(int value)
{
    editValue(mParameters.manualColOffset, value, &CqvFilterInterfaceIQLR::signalSetManualColOffset, value);
}

void CqvFilterInterfaceIQLR::slotSetManualRowOffset(int value)
{
    editValue(mParameters.manualRowOffset, value, &CqvFilterInterfaceIQLR::signalSetManualRowOffset, value);
}

// Tests each pointer, as the sliders and edits exist only while the form does; before or after
// that the call has no effect.
void CqvFilterInterfaceIQLR::setOffsetControlsEnabled(bool enabled)
{
    for (QAbstractSlider* slider : {mColOffsetSlider.data(), mRowOffsetSlider.data()})
        if (slider) slider->setEnabled(enabled);
    for (CqvSliderEdit* pair : {mColOffsetEdit.data(), mRowOffsetEdit.data()})
        if (pair && pair->lineEdit()) pair->lineEdit()->setEnabled(enabled);
}

// The comparison ends the call when the flag already has this value, which avoids a needless
// hand-over and update.
void CqvFilterInterfaceIQLR::slotSetUseManualOffset(bool on)
{
    if (on == mParameters.useManualOffset) return;
    mParameters.useManualOffset = on;
    handOver();
    setOffsetControlsEnabled(on);
    emit signalSetUseManualOffset(on);
    emit signalUpdate();
}

// The options can change while no form exists, so the slot gives up unless all six objects are
// there.
void CqvFilterInterfaceIQLR::slotResetOffsetSliders(int m)
{
    if (!mColOffsetEdit || !mRowOffsetEdit || !mColOffsetSlider || !mRowOffsetSlider || !mColOffsetValidator
        || !mRowOffsetValidator)
        return;
    QAbstractSlider* colSlider = mColOffsetSlider;
    QAbstractSlider* rowSlider = mRowOffsetSlider;
    // Read before the ranges change, because a slider moves its value into a new range by itself.
    const int row = rowSlider->value();
    const int col = colSlider->value();
    for (QAbstractSlider* slider : {colSlider, rowSlider}) slider->setRange(-m, m);
    mColOffsetValidator->setRange(-m, m);
    mRowOffsetValidator->setRange(-m, m);
    // The edits take their range from the validators, so the validators must have been changed
    // before this.
    mColOffsetEdit->setRange(mColOffsetValidator);
    mRowOffsetEdit->setRange(mRowOffsetValidator);
    // Going through the slots lets the stored offsets follow the new limit: with a limit lowered
    // from 10 to 5, an offset of 8 becomes 5 and one of -3 stays.
    slotSetManualColOffset(std::clamp(col, -m, m));
    slotSetManualRowOffset(std::clamp(row, -m, m));
}

void CqvFilterInterfaceIQLR::slotSetRubberSize(int value)
{
    if (value == mParameters.rubberRadius) return;
    mParameters.rubberRadius = value;
    // Announced separately because this slot leaves out signalUpdate.
    emitRubberRadius();
    // The radius changes no pixel: the filter takes it without a new run.
    editFilter([&] { mFilter->setParametersQuietly(mParameters); });
}

// Shows a circle for the slider's value as the cursor, as a picture of the eraser's size. The
// pointer is tested because the slider goes away with the form.
void CqvFilterInterfaceIQLR::slotRubberRadiusSliderPressed()
{
    if (mRubberSlider) mRubberSlider->setCursor(createCircleCursor(41, mRubberSlider->value()));
}

// Sets the cursor anew at each step of a drag, so the circle changes while the slider moves.
void CqvFilterInterfaceIQLR::slotRubberRadiusSliderMoved()
{
    slotRubberRadiusSliderPressed();
}

// Finds the slider through sender(), so it has an effect only when called by a signal of a
// CqvSlider.
void CqvFilterInterfaceIQLR::slotRadiusSliderReleased()
{
    if (auto* slider = qobject_cast<CqvSlider*>(sender())) slider->setCursor(getCursor(1, 0));
}

// Resets all parameters except the mask id, which is copied into the defaults first. The
// comparison then ends the call when nothing would change, before an undo step is begun or a mask
// removed.
void CqvFilterInterfaceIQLR::slotSetDefaults(bool)
{
    SqvIQLRParameters defaults;
    defaults.maskId = mParameters.maskId;
    if (defaults == mParameters) return;
    takeBeforeState();
    // The marker mask must leave the list now: the assignment below overwrites its id, and the
    // panel could not name it afterwards.
    if (!mParameters.markerMaskId.isEmpty())
        CqvSingleton<CqvMaskList>::instance().removeMask(mParameters.markerMaskId.toQString());
    mParameters = defaults;
    handOver();
    setParamsToUi(mParameters);
    emit signalUpdate();
    // The flag spans the mode change alone. If the box moves to 2, slotSetCorrectionMode runs
    // inside this emit; without the flag it would open and close an undo step of its own in the
    // middle of the reset.
    mInReset = true;
    emit signalSetCorrectionMode(2);
    mInReset = false;
    slotEditEnded();
}

// An id equal to the current one ends here, so the same mask reported twice causes one hand-over
// and one update.
void CqvFilterInterfaceIQLR::slotSetMaskID(QString maskID)
{
    if (maskID == mParameters.maskId.toQString()) return;
    mParameters.maskId = maskID;
    handOver();
    emit signalUpdate();
}

// Takes parameter sets meant for this filter and ignores those with another control id. Sets with
// one known entry get special handling first; apart from the marker mask, they then go on to the
// filter like any other set.
void CqvFilterInterfaceIQLR::slotSetParams(QString controlId, CqvParameterSet set)
{
    if (controlId != mFilter->getControlId()) return;
    if (set.size() == 1 && set.contains("iQLR_MaskOp")) {
        QString value;
        set.getString("iQLR_MaskOp", value);
        emit signalShowMask(value);
    } else if (set.size() == 1 && set.contains("IRBitmapAvailable")) {
        bool available = false;
        set.getValue("IRBitmapAvailable", available);
        // Set directly, without runOnPanelThread, unlike in setInfraredAvailable.
        mInfraredAvailable = available;
        updatePreviewMode();
    }
    // A new marker mask always marks the filter as changed and emits an update, whatever
    // setParameterChangeDetect returns. The eraser is registered again afterwards.
    if (set.size() == 1 && set.contains("iQLR_MarkerMaskID")) {
        editFilter([&] {
            mFilter->setParameterChangeDetect(set);
            mFilter->setChanged(true);
        });
        emit signalUpdate();
        registerAction(actionIqlrEraser);
        return;
    }
    bool changed = false;
    editFilter([&] { changed = mFilter->setParameterChangeDetect(set); });
    if (!changed) return;
    // Sets that concern only the preview refresh its controls and stop here, so they emit no
    // signalUpdate.
    if (isPreviewOnlyParameterSet(set)) {
        updatePreviewMode();
        return;
    }
    emit signalUpdate();
    // A lone mask id needs only the mask shown; a wider change also refreshes the preview row
    // through updateFromFilter.
    if (set.size() == 1 && set.contains("iQLR_MaskID"))
        emit signalShowMask(mParameters.maskId.toQString());
    else
        updateFromFilter();
}

// The base class switches the level first; then opening the expert part turns the eraser on and
// closing it turns the tool off.
void CqvFilterInterfaceIQLR::slotToggleExpert(bool expertLevel)
{
    CqvFilterInterfaceDefect::slotToggleExpert(expertLevel);
    registerAction(expertLevel ? actionIqlrEraser : actionToolOff);
}

// The eraser is registered again after the base class has handled the button, provided the expert
// part is open. mExpertButton is tested because a form may not exist.
void CqvFilterInterfaceIQLR::slotPreview100ButtonPressed()
{
    CqvFilterInterfaceDefect::slotPreview100ButtonPressed();
    if (mExpertButton && mExpertButton->isChecked()) registerAction(actionIqlrEraser);
}

void CqvFilterInterfaceIQLR::slotPreview100FullAreaButtonPressed()
{
    CqvFilterInterfaceDefect::slotPreview100FullAreaButtonPressed();
    if (mExpertButton && mExpertButton->isChecked()) registerAction(actionIqlrEraser);
}
