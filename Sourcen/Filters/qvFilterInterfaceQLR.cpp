/*
 * Builds the panel of the QLR defect filter and carries values between its widgets, the record
 * mParameters and the filter. A slider or check-box edit enters through a slot, changes the record
 * and reaches the filter as a whole record; edits that affect the picture also ask for an update.
 * In the other direction setParamsToUi() stores a record and emits the signals that move the
 * widgets. The widgets answer with change signals of their own, so the record is written before
 * the signals go out and equal values end the echo. The marker and eraser run beside this:
 * selectTool() stores the tool and registers its action.
 */
#include "Filters/qvFilterInterfaceQLR.h"

#include "Base/qvParameterSet.h"
#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Control/qvSignalForwardingWidget.h"
#include "Filters/qvFilterQLR.h"
#include "Filters/qvPanelThread.h"
#include "Masks/qvMaskList.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvCursors.h"
#include "Widgets/qvComboBox.h"
#include "Widgets/qvMarkerTabWidget.h"
#include "Widgets/qvSlider.h"
#include "Widgets/qvSliderEdit.h"
#include "Widgets/qvToolButton.h"
#include "Widgets/qvUndoLineEdit.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QColor>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {
// The same context has to stand in the QT_TRANSLATE_NOOP marks below; with a different one the
// lookup finds no translation and returns the source text.
const char* const kContext = "QLRWidget";

// Translates at run time. The text arrives as a variable, which the translation tools cannot
// collect, so the callers mark their literals with QT_TRANSLATE_NOOP.
QString formText(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// The widgets the wiring in getWidget() needs. The pointers are borrowed: the widgets belong to
// their Qt parents below the panel, so the struct may be copied and dropped freely.
struct SqvQlrForm
{
    NqvDefectForm::SqvFrame frame;
    CqvComboBox* mode = nullptr;
    QPushButton* colour = nullptr;
    QCheckBox* dark = nullptr;
    QCheckBox* bright = nullptr;
    SqvPanelSliderRow detection, defectSize, markerSize, markerIntensity, rubber;
    CqvMarkerTabWidget* tools = nullptr;
    SqvPanelButtonBar bar;
};

QLabel* gridLabel(
    QWidget* top, QGridLayout* grid, int row, const char* name, const char* text, const char* tip)
{
    auto* label = new QLabel(formText(text), top);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setToolTip(formText(tip));
    grid->addWidget(label, row, 0);
    return label;
}

// Puts an empty horizontal box into column 1 of the row. addLayout() makes the grid its owner, so
// the caller fills it but must not delete it.
QHBoxLayout* gridBox(QGridLayout* grid, int row, const char* name, int columns)
{
    auto* box = new QHBoxLayout;
    box->setObjectName(QLatin1String(name));
    box->setContentsMargins(10, 4, 0, 4);
    grid->addLayout(box, row, 1, 1, columns);
    return box;
}

QLabel* scaleLabel(QWidget* tab, const char* name, const char* text)
{
    auto* label = new QLabel(formText(text), tab);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(QStringLiteral("font-family: Verdana;\nfont-size: 9px;"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Creates and lays out the widgets without connecting any of them to the panel. Values set in here
// therefore reach no slot; getWidget() adds the stored values and the connections afterwards.
SqvQlrForm buildForm(QWidget* top)
{
    SqvQlrForm f;
    f.frame
        = NqvDefectForm::begin(top, "QLRWidget", 584, 477, "qlr_", kContext, "qlr_main_LYV", "qlrGridLayout2",
            QT_TRANSLATE_NOOP("QLRWidget", "Switch to normal zoom, adjustments are not visible"),
            QT_TRANSLATE_NOOP("QLRWidget", "Switch to 100% zoom, adjustments are visible"));
    QGridLayout* grid = f.frame.grid;
    grid->setHorizontalSpacing(12);
    grid->setContentsMargins(0, 0, 4, 0);

    gridLabel(top, grid, 3, "qlr_cormode_LBL", QT_TRANSLATE_NOOP("QLRWidget", "Mode"),
        QT_TRANSLATE_NOOP("QLRWidget", "Select type of visualization"));
    QHBoxLayout* modeBox = gridBox(grid, 3, "correctionTypeLayout", 2);
    modeBox->setSpacing(10);
    f.mode = new CqvComboBox(top);
    f.mode->setObjectName(QStringLiteral("qlr_cormode_CBB"));
    f.mode->setMaximumWidth(160);
    f.mode->setToolTip(QCoreApplication::translate("QLRWidget", "Select type of visualization"));
    // The order is a contract with slotSetCorrectionMode() and setParamsToUi(), which work with
    // the index: 0 is Mark, 1 is Correct, 2 is Original. Reordering the entries means changing
    // both.
    f.mode->addItems({QCoreApplication::translate("QLRWidget", "Mark"),
        QCoreApplication::translate("QLRWidget", "Correct"),
        QCoreApplication::translate("QLRWidget", "Original")});
    f.colour = new QPushButton(top);
    f.colour->setObjectName(QStringLiteral("qlr_color_PB"));
    f.colour->setToolTip(
        QCoreApplication::translate("QLRWidget", "Choose a color detected defects will be marked with."));
    f.colour->setFixedSize(22, 18);
    modeBox->addWidget(f.mode);
    modeBox->addWidget(f.colour);
    modeBox->addStretch();

    gridLabel(top, grid, 4, "qlr_label_2", QT_TRANSLATE_NOOP("QLRWidget", "Defect type"),
        QT_TRANSLATE_NOOP("QLRWidget", "Select type of defects to process"));
    QHBoxLayout* typeBox = gridBox(grid, 4, "defectLayout", 2);
    f.dark = new QCheckBox(QCoreApplication::translate("QLRWidget", "Dark defects"), top);
    f.dark->setObjectName(QStringLiteral("qlr_darkDefects_CBX"));
    f.bright = new QCheckBox(QCoreApplication::translate("QLRWidget", "Bright defects"), top);
    f.bright->setObjectName(QStringLiteral("qlr_brightDefects_CBX"));
    typeBox->addWidget(f.dark);
    typeBox->addWidget(f.bright);

    f.detection = NqvDefectForm::valueRow(top, grid, 5, kContext, "qlr_detection", "qlr_label_3",
        QT_TRANSLATE_NOOP("QLRWidget", "Detection"),
        QT_TRANSLATE_NOOP("QLRWidget", "Set detection sensitivity"), 0, 20);
    f.detection.slider->setPageStep(10);
    // The two sliders keep a margin of their own to the label and the field.
    NqvDefectForm::boxSlider(grid, f.detection.slider, "detectLayout", QMargins(10, 4, 8, 4))->setSpacing(6);
    f.defectSize = NqvDefectForm::valueRow(top, grid, 6, kContext, "qlr_defectSize", "qlr_label_4",
        QT_TRANSLATE_NOOP("QLRWidget", "Tile size"),
        QT_TRANSLATE_NOOP("QLRWidget", "Set size of artifacts to be recognized as defects"), 1, 50);
    NqvDefectForm::boxSlider(grid, f.defectSize.slider, "tileSizeLayout", QMargins(10, 4, 8, 4));
    grid->addWidget(makeExpertSeparator(top), 8, 0, 1, 3);

    auto* tabHolder = new QWidget(top);
    tabHolder->setObjectName(QStringLiteral("qlr_expert_tab_WDG"));
    tabHolder->setMinimumHeight(36);
    auto* tabGrid = new QGridLayout(tabHolder);
    tabGrid->setObjectName(QStringLiteral("gridLayout"));
    tabGrid->setContentsMargins(6, 0, 2, 0);
    f.tools = new CqvMarkerTabWidget(tabHolder);
    f.tools->setObjectName(QStringLiteral("qlr_expert_scratchMarker_TWD"));
    // At least the form's 114 pixels, more where the style's tabs need it.
    f.tools->setMinimumHeight(114);
    f.tools->setIconSize(QSize(26, 26));
    f.tools->setElideMode(Qt::ElideLeft);
    tabGrid->addWidget(f.tools, 0, 0);
    // This tab takes index 0, so that the marker sits at 1 and the eraser at 2. The tab index is
    // used directly as the tool number in defectManipulation; a tab inserted before them would
    // shift the tools.
    NqvDefectForm::toolTab(
        f.tools, "qlr_dummy_TAB", nullptr, QCoreApplication::translate("QLRWidget", "Defect marking"));

    QWidget* markerTab = NqvDefectForm::toolTab(
        f.tools, "qlr_marker_TAB", "defect_weighting_marker_inactive.svg", QString());
    auto* markerGrid = new QGridLayout(markerTab);
    markerGrid->setObjectName(QStringLiteral("gridLayout_2"));
    markerGrid->setHorizontalSpacing(10);
    markerGrid->setVerticalSpacing(1);
    markerGrid->setContentsMargins(7, 5, 7, 5);
    f.markerSize = NqvDefectForm::toolRow(markerTab, markerGrid, 0, "qlr_markerSize",
        QCoreApplication::translate("QLRWidget", "Radius"),
        QCoreApplication::translate("QLRWidget", "Set marker size"), 1, 50, 2);
    f.markerSize.label->setToolTip(QString());
    auto* intensityGrid = new QGridLayout;
    intensityGrid->setObjectName(QStringLiteral("gridLayout_4"));
    intensityGrid->setHorizontalSpacing(10);
    intensityGrid->setVerticalSpacing(1);
    intensityGrid->setContentsMargins(0, 0, 0, 0);
    markerGrid->addLayout(intensityGrid, 1, 0, 1, 3);
    f.markerIntensity = NqvDefectForm::toolRow(markerTab, intensityGrid, 0, "qlr_markerIntensity",
        QCoreApplication::translate("QLRWidget", "Intensity"),
        QCoreApplication::translate("QLRWidget", "Set marker intensity"), -10, 10, 4);
    f.markerIntensity.label->setToolTip(QString());
    // Three characters are just enough for the longest value, -10.
    f.markerIntensity.edit->setMaxLength(3);
    // The scale takes five columns: Decrease lies over columns 0 and 1, the bar over column 2 and
    // Increase over 3 and 4. The bar thus marks the middle of the range -10 to 10, which is 0.
    intensityGrid->addWidget(
        scaleLabel(markerTab, "label_decrease", QT_TRANSLATE_NOOP("QLRWidget", "Decrease")), 1, 0, 1, 2);
    intensityGrid->addWidget(scaleLabel(markerTab, "label_zero", "|"), 1, 2);
    intensityGrid->addWidget(
        scaleLabel(markerTab, "label_increase", QT_TRANSLATE_NOOP("QLRWidget", "Increase")), 1, 3, 1, 2);

    QWidget* rubberTab = NqvDefectForm::toolTab(
        f.tools, "qlr_rubber_TAB", "defect_weighting_eraser_inactive.svg", QString());
    auto* rubberGrid = new QGridLayout(rubberTab);
    rubberGrid->setObjectName(QStringLiteral("gridLayout_3"));
    rubberGrid->setHorizontalSpacing(10);
    rubberGrid->setContentsMargins(7, 5, 7, 5);
    f.rubber = NqvDefectForm::toolRow(rubberTab, rubberGrid, 0, "qlr_rubberSize",
        QCoreApplication::translate("QLRWidget", "Radius"),
        QCoreApplication::translate("QLRWidget", "Set eraser size"), 1, 50, 4);
    f.rubber.label->setToolTip(QString());
    f.rubber.edit->setToolTip(QString());
    for (const SqvPanelSliderRow* r : {&f.markerSize, &f.markerIntensity, &f.rubber})
        r->edit->setText(QStringLiteral("1"));
    // Opens the marker tab. currentChanged is not connected yet, so this selects no tool.
    f.tools->setCurrentIndex(1);
    grid->addWidget(tabHolder, 9, 0, 1, 3);
    grid->addWidget(NqvDefectForm::maskPlaceholder(top, "qlr_maskAndLayerWidget_WDG", "verticalLayout_2", 0),
        10, 0, 1, 3);

    f.bar = NqvDefectForm::buttonRow(top, f.frame.main, "qlr_", kContext, "GuideQLR", "MovieQLR",
        QT_TRANSLATE_NOOP("QLRWidget", "Reset values to default"), QMargins(4, 0, 4, 2));
    return f;
}

// The defect type packs two check boxes into one number: 0 is dark and bright, 1 is dark alone, 2
// is bright alone. There is no number for neither, which is why defectTypeAfter() does not let
// both boxes go off.
bool hasDark(int type)
{
    return type < 2;
}

bool hasBright(int type)
{
    return type == 0 || type == 2;
}
} // namespace

CqvFilterInterfaceQLR::CqvFilterInterfaceQLR(CqvFilterQLR* filter)
    // Values settle at once; an invalid text is repaired only after 4 s, so that a sign can be
    // typed before the number (the intensity goes down to -10).
    : CqvFilterInterfaceDefect(filter, 0, 4000), mFilter(filter)
{ }

CqvFilterInterfaceQLR::~CqvFilterInterfaceQLR() = default;

// Works out the defect type after one box was toggled; dark tells which box it was. From 1 (dark
// alone), checking bright gives 0; from 0, unchecking dark gives 2; from 1, unchecking dark also
// gives 2, so the bright box comes on instead. An unknown current type becomes 0, whichever box
// was toggled.
int CqvFilterInterfaceQLR::defectTypeAfter(int current, bool dark, bool checked)
{
    if (current < 0 || current > 2) return 0;
    if (checked) {
        // The other kind stays as it was.
        if (dark) return hasBright(current) ? 0 : 1;
        return hasDark(current) ? 0 : 2;
    }
    // Unchecking the only checked box checks the other one.
    return dark ? 2 : 1;
}

// The colour button has no picture; its background is the mark colour. Each arg() fills the lowest
// place marker left, so red, green and blue have to follow in this order.
QString CqvFilterInterfaceQLR::markColorStyleSheet(const QColor& colour)
{
    return QStringLiteral(
        "QPushButton {border-image: none; background-image: none; background: rgb(%1,%2,%3); border: "
        "1px solid black; border-radius: 3px;} QPushButton::hover {border: 1px solid lightblue; "
        "border-radius: 3px;}")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue());
}

// Writes the complete record, not just the changed field. mParameters must therefore hold the
// filter's values before the first edit, or that edit would overwrite the other fields as well.
void CqvFilterInterfaceQLR::handOver()
{
    editFilter([&] { mFilter->setParameters(mParameters); });
}

QWidget* CqvFilterInterfaceQLR::getWidget(int bareOnly)
{
    // Reads the filter before anything else, because the start values of the boxes and sliders
    // below are taken from this record.
    mFilter->getParameters(mParameters);
    CqvSignalForwardingWidget* widget = startDefectWidget(bareOnly);
    // The bare widget has no form, so the button, slider and tab pointers are not set on this
    // path. The slots that use them test for null.
    if (bareOnly) return widget;
    mWidget = widget;
    const SqvQlrForm f = buildForm(widget);
    wirePreviewRow(f.frame.preview, tr("Auto scan 100%"));
    mExpertButton = f.bar.expert;
    connect(f.bar.reset, &QAbstractButton::clicked, this, &CqvFilterInterfaceQLR::slotSetDefaultsQLR);

    mColorButton = f.colour;
    connect(f.colour, &QAbstractButton::clicked, this, &CqvFilterInterfaceQLR::slotSelectMarkColor);
    // The colour comes from the filter options and not from the record, so it is shared by
    // whatever reads those options. fromRgb() ignores the alpha part of the stored number.
    f.colour->setStyleSheet(markColorStyleSheet(
        QColor::fromRgb(QRgb(CqvSingleton<CqvFilterOptions>::instance().getQLR_MarkColor()))));

    connect(f.mode, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &CqvFilterInterfaceQLR::slotSetCorrectionMode);
    connect(this, &CqvFilterInterfaceQLR::signalSetCorrectionMode, f.mode, &QComboBox::setCurrentIndex);

    // Both boxes get their state before toggled is connected; otherwise the first setChecked()
    // would arrive as an edit while the second box was still unset.
    f.bright->setChecked(hasBright(mParameters.defectType));
    f.dark->setChecked(hasDark(mParameters.defectType));
    connect(
        this, &CqvFilterInterfaceQLR::signalSetDefectTypeWhiteQLR, f.bright, &QAbstractButton::setChecked);
    connect(this, &CqvFilterInterfaceQLR::signalSetDefectTypeBlackQLR, f.dark, &QAbstractButton::setChecked);
    // toggled also fires when a signal of the panel sets the box. Example: with type 1 the user
    // unchecks dark, the type becomes 2 and bright is checked by signal; its toggled(true) gives 2
    // again, and setDefectType() returns at the comparison.
    connect(f.bright, &QAbstractButton::toggled, this, &CqvFilterInterfaceQLR::slotSetQlrDefectTypeBright);
    connect(f.dark, &QAbstractButton::toggled, this, &CqvFilterInterfaceQLR::slotSetQlrDefectTypeDark);

    CqvSliderEdit* detection
        = makeDefectPair(f.detection.slider, f.detection.edit, mParameters.detection, widget, true);
    CqvSliderEdit* defectSize
        = makeDefectPair(f.defectSize.slider, f.defectSize.edit, mParameters.defectSize, widget, true);
    connect(this, &CqvFilterInterfaceQLR::signalSetDetection, detection,
        qOverload<double>(&CqvSliderEdit::slotSetValue));
    connect(this, &CqvFilterInterfaceQLR::signalSetDefectSize, defectSize,
        qOverload<double>(&CqvSliderEdit::slotSetValue));
    connect(detection, qOverload<double>(&CqvSliderEdit::signalValueEdited), this,
        &CqvFilterInterfaceQLR::slotSetDetection);
    connect(defectSize, qOverload<double>(&CqvSliderEdit::signalValueEdited), this,
        &CqvFilterInterfaceQLR::slotSetDefectSize);
    // Has to come after wirePreviewRow(), since the state travels by signal and a widget connected
    // later would miss it.
    updatePreviewMode();

    // Ties one tool slider to the panel: show carries a value from the record to the slider,
    // edited carries the user's value back. row is a reference into f, which outlives the loop
    // below.
    struct SqvToolPair
    {
        const SqvPanelSliderRow& row;
        int value;
        void (CqvFilterInterfaceQLR::*show)(int);
        void (CqvFilterInterfaceQLR::*edited)(int);
    };
    const SqvToolPair toolPairs[] = {
        {f.rubber, mParameters.rubberRadius, &CqvFilterInterfaceQLR::signalSetRubberSize,
            &CqvFilterInterfaceQLR::slotSetRubberSize},
        {f.markerSize, mParameters.markerRadius, &CqvFilterInterfaceQLR::signalSetMarkerSize,
            &CqvFilterInterfaceQLR::slotSetMarkerSize},
        {f.markerIntensity, mParameters.markerIntensity, &CqvFilterInterfaceQLR::signalSetMarkerIntensity,
            &CqvFilterInterfaceQLR::slotSetMarkerIntensity},
    };
    for (const SqvToolPair& p : toolPairs) {
        CqvSliderEdit* pair = makeDefectPair(p.row.slider, p.row.edit, p.value, widget, false);
        connect(this, p.show, pair, qOverload<int>(&CqvSliderEdit::slotSetValue));
        connect(pair, qOverload<int>(&CqvSliderEdit::signalValueEdited), this, p.edited);
    }
    // Kept for the cursor slots, which read the current radius from the slider.
    mMarkerSlider = f.markerSize.slider;
    mRubberSlider = f.rubber.slider;
    // A radius slider has three steps: pressing sets the circle cursor and selects the tool,
    // moving renews the circle for the new radius, and releasing brings back the ordinary cursor.
    connect(f.rubber.slider, &QAbstractSlider::sliderPressed, this,
        &CqvFilterInterfaceQLR::slotRubberRadiusSliderPressed);
    connect(f.rubber.slider, &QAbstractSlider::sliderMoved, this,
        &CqvFilterInterfaceQLR::slotRubberRadiusSliderMoved);
    connect(f.rubber.slider, &QAbstractSlider::sliderReleased, this,
        &CqvFilterInterfaceQLR::slotRadiusSliderReleased);
    connect(f.markerSize.slider, &QAbstractSlider::sliderPressed, this,
        &CqvFilterInterfaceQLR::slotMarkerRadiusSliderPressed);
    connect(f.markerSize.slider, &QAbstractSlider::sliderMoved, this,
        &CqvFilterInterfaceQLR::slotMarkerRadiusSliderMoved);
    connect(f.markerSize.slider, &QAbstractSlider::sliderReleased, this,
        &CqvFilterInterfaceQLR::slotRadiusSliderReleased);
    // The intensity slider is tied to sliderMoved, so the marker is selected when a drag moves the
    // handle, not at the press. It needs no circle, as the radius does not change.
    connect(f.markerIntensity.slider, &QAbstractSlider::sliderMoved, this,
        &CqvFilterInterfaceQLR::slotMarkerIntensitySliderPressed);

    mMarkerTabWidget = f.tools;
    // The colour server offers neither the marker nor the eraser.
    if (!NqvSystem::isColourServerProgram()) {
        connect(this, &CqvFilterInterfaceQLR::signalSetMarkerTabIndex, f.tools, &QTabWidget::setCurrentIndex);
        f.tools->setTabToolTip(1,
            tr("<html><head/><body><p>Use the marker to fine-tune the detection intensity in selected image "
               "areas.</p></body></html>"));
        f.tools->setTabToolTip(2,
            tr("<html><head/><body><p>Use the eraser to prevent certain areas from being "
               "corrected.</p></body></html>"));
        f.tools->initTabClicker();
        connect(f.tools, &QTabWidget::currentChanged, this,
            &CqvFilterInterfaceQLR::slotMarkerTabWidgetIndexChanged);
        // A click on the tab that is already open gives no currentChanged, so clicks are connected
        // as well. When one click raises both signals, the second finds the tool already stored
        // and is dropped by activateMarkerTool().
        connect(f.tools, &CqvMarkerTabWidget::signalTabClicked, this,
            &CqvFilterInterfaceQLR::slotMarkerTabWidgetIndexChanged);
    }

    // Runs after all connections, as the values reach the widgets by signal. The mask of the
    // record is selected after that, if there is one.
    setParamsToUi(mParameters);
    if (!mParameters.maskId.isEmpty())
        emit signalRegisterFilterAction(mParameters.maskId.toQString(), actionSelectMask);

    return finishDefectWidget(f.bar);
}

void CqvFilterInterfaceQLR::setParamsToUi(const SqvQLRParameters& record)
{
    // The record is captured by value. The caller's object need not outlive the call, and
    // getWidget() may pass mParameters itself although the lambda assigns to it.
    runOnPanelThread(this, [this, record] {
        mParameters = record;
        emit signalSetUseQLR(mParameters.useQLR);
        // Method 0 shows entry 0 and method 2 shows entry 1. Any other method leaves the box where
        // it is.
        if (mParameters.correctionMethod == 0 || mParameters.correctionMethod == 2)
            emit signalSetCorrectionMode(mParameters.correctionMethod == 0 ? 0 : 1);
        updatePreviewMode();
        setDetectionParamsToUi();
        emit signalSetMarkerTabIndex(mParameters.defectManipulation);
        emit signalSetMarkerIntensity(mParameters.markerIntensity);
        emit signalSetMarkerSize(mParameters.markerRadius);
        emit signalSetRubberSize(mParameters.rubberRadius);
        emitMarkerParameters();
    });
}

void CqvFilterInterfaceQLR::setDetectionParamsToUi()
{
    emit signalSetDefectTypeBlackQLR(hasDark(mParameters.defectType));
    emit signalSetDefectTypeWhiteQLR(hasBright(mParameters.defectType));
    emit signalSetDetection(mParameters.detection);
    emit signalSetDefectSize(mParameters.defectSize);
    // The panel counts the extension from 1 and the record from 0: a stored 0 is shown as 1.
    // slotSetExtension() takes the 1 off again, so the two must change together.
    emit signalSetExtension(mParameters.extension + 1);
    emit signalSetAdaptiveDefectDetection(mParameters.adaptiveDefectDetection);
}

// Announces both radii and the intensity together even if just one of them changed, so a receiver
// gets a complete set and need not remember earlier ones.
void CqvFilterInterfaceQLR::emitMarkerParameters()
{
    CqvParameterSet set;
    set.setValue("QLR_MarkerRadius", mParameters.markerRadius);
    set.setValue("QLR_MarkerIntensity", mParameters.markerIntensity);
    set.setValue("QLR_RubberRadius", mParameters.rubberRadius);
    emit signalFilterParameterChanged(QStringLiteral("qvQLR_"), set);
}

void CqvFilterInterfaceQLR::slotSetCorrectionMode(int index)
{
    if (index >= 0 && index <= 2) {
        // Original switches the filter off and leaves correctionMethod as it was. The other
        // entries switch it on and set the method: index 0 gives 0, index 1 gives 2.
        if (index == 2) {
            mParameters.useQLR = false;
        } else {
            mParameters.useQLR = true;
            mParameters.correctionMethod = index == 0 ? 0 : 2;
        }
        handOver();
        emit signalUpdate();
    }
    // The mark colour matters in Mark mode alone. This stands outside the range check, so index
    // -1, a box without a selection, hides the button too.
    if (mColorButton) mColorButton->setVisible(index == 0);
}

// Both check-box slots end here. An unchanged type returns at once, which stops the toggled
// signals that the two emits below cause.
void CqvFilterInterfaceQLR::setDefectType(int type)
{
    if (type == mParameters.defectType) return;
    // Must precede the assignment, while the record still holds the old type; slotEditEnded()
    // closes the edit after the update was asked for.
    takeBeforeState();
    // Stored before the signals: the boxes toggle during the emits, and their slots compute from
    // this field.
    mParameters.defectType = type;
    handOver();
    emit signalSetDefectTypeBlackQLR(hasDark(type));
    emit signalSetDefectTypeWhiteQLR(hasBright(type));
    emit signalUpdate();
    slotEditEnded();
}

void CqvFilterInterfaceQLR::slotSetQlrDefectTypeDark(bool checked)
{
    setDefectType(defectTypeAfter(mParameters.defectType, true, checked));
}

void CqvFilterInterfaceQLR::slotSetQlrDefectTypeBright(bool checked)
{
    setDefectType(defectTypeAfter(mParameters.defectType, false, checked));
}

void CqvFilterInterfaceQLR::slotSetDetection(double value)
{
    // The record keeps whole numbers and int() cuts towards zero, so 7.6 is stored as 7. The uncut
    // value is handed over for the signal.
    editValue(mParameters.detection, int(value), &CqvFilterInterfaceQLR::signalSetDetection, value);
}

void CqvFilterInterfaceQLR::slotSetDefectSize(double value)
{
    editValue(mParameters.defectSize, int(value), &CqvFilterInterfaceQLR::signalSetDefectSize, value);
}

void CqvFilterInterfaceQLR::slotSetExtension(int value)
{
    // The reverse of the shift in setDetectionParamsToUi(): a shown 3 is stored as 2, and the
    // signal gets the 3.
    editValue(mParameters.extension, value - 1, &CqvFilterInterfaceQLR::signalSetExtension, value);
}

void CqvFilterInterfaceQLR::slotSetUseQLR(bool on)
{
    editValue(mParameters.useQLR, on, &CqvFilterInterfaceQLR::signalSetUseQLR, on);
}

void CqvFilterInterfaceQLR::slotSetAdaptiveDefectDetection(bool on)
{
    editValue(mParameters.adaptiveDefectDetection, on,
        &CqvFilterInterfaceQLR::signalSetAdaptiveDefectDetection, on);
}

// The brushes change no pixel: no run.
void CqvFilterInterfaceQLR::storeMarkerValue(int& field, int value)
{
    // The field has to be a member of mParameters, because handOver() sends that record. The
    // comparison also ends the echo when setParamsToUi() moves a slider to the value just stored.
    if (value == field) return;
    field = value;
    handOver();
    emitMarkerParameters();
}

void CqvFilterInterfaceQLR::slotSetMarkerSize(int value)
{
    storeMarkerValue(mParameters.markerRadius, value);
}

void CqvFilterInterfaceQLR::slotSetMarkerIntensity(int value)
{
    storeMarkerValue(mParameters.markerIntensity, value);
}

void CqvFilterInterfaceQLR::slotSetRubberSize(int value)
{
    storeMarkerValue(mParameters.rubberRadius, value);
}

// Makes tool the active one: 1 is the marker, 2 the eraser, anything else turns the tools off. It
// does not compare with the current tool, so calling it again registers the action again, which
// the slider slots and a forced activation rely on.
void CqvFilterInterfaceQLR::selectTool(int tool)
{
    mParameters.defectManipulation = tool;
    handOver();
    // The radii and the intensity go out before the action, so they are announced by the time the
    // tool is registered.
    if (tool == 1 || tool == 2) emitMarkerParameters();
    registerAction(tool == 1 ? actionQlrMarker : tool == 2 ? actionQlrEraser : actionToolOff);
}

void CqvFilterInterfaceQLR::activateMarkerTool(int index, bool force)
{
    // The dummy tab (0) and an empty tab bar (-1) both mean no tool.
    const int tool = index == 1 || index == 2 ? index : 0;
    // Without force a repeated choice does nothing. With force the action is registered again
    // although the stored tool is the same.
    if (!force && tool == mParameters.defectManipulation) return;
    selectTool(tool);
}

void CqvFilterInterfaceQLR::slotMarkerTabWidgetIndexChanged(int index)
{
    activateMarkerTool(index, false);
}

void CqvFilterInterfaceQLR::slotToggleExpert(bool expertLevel)
{
    CqvFilterInterfaceDefect::slotToggleExpert(expertLevel);
    if (!expertLevel) {
        // Leaving expert mode turns the tool off by action alone; defectManipulation keeps its
        // value. Entering it again takes the tool from the open tab, not from that field.
        registerAction(actionToolOff);
        return;
    }
    // Without a tab widget the marker is assumed.
    const int index = mMarkerTabWidget ? mMarkerTabWidget->currentIndex() : 1;
    selectTool(index == 1 || index == 2 ? index : 0);
}

void CqvFilterInterfaceQLR::slotPreview100ButtonPressed()
{
    CqvFilterInterfaceDefect::slotPreview100ButtonPressed();
    // The preview action goes out first, then the tool of the open tab is registered again. It is
    // forced because the stored tool has not changed and would otherwise be skipped. Outside
    // expert mode no tool is registered.
    if (mExpertButton && mMarkerTabWidget && mExpertButton->isChecked())
        activateMarkerTool(mMarkerTabWidget->currentIndex(), true);
}

void CqvFilterInterfaceQLR::slotPreview100FullAreaButtonPressed()
{
    CqvFilterInterfaceDefect::slotPreview100FullAreaButtonPressed();
    if (mExpertButton && mMarkerTabWidget && mExpertButton->isChecked())
        activateMarkerTool(mMarkerTabWidget->currentIndex(), true);
}

void CqvFilterInterfaceQLR::slotMarkerRadiusSliderPressed()
{
    // The cursor is made from the slider's present value, so the circle fits the radius from the
    // first moment of the drag.
    if (mMarkerSlider) mMarkerSlider->setCursor(createCircleCursor(38, mMarkerSlider->value()));
    selectTool(1);
}

void CqvFilterInterfaceQLR::slotMarkerIntensitySliderPressed()
{
    selectTool(1);
}

void CqvFilterInterfaceQLR::slotRubberRadiusSliderPressed()
{
    if (mRubberSlider) mRubberSlider->setCursor(createCircleCursor(39, mRubberSlider->value()));
    selectTool(2);
}

void CqvFilterInterfaceQLR::slotMarkerRadiusSliderMoved()
{
    // Renews just the cursor; the press has already selected the tool.
    if (mMarkerSlider) mMarkerSlider->setCursor(createCircleCursor(38, mMarkerSlider->value()));
}

void CqvFilterInterfaceQLR::slotRubberRadiusSliderMoved()
{
    if (mRubberSlider) mRubberSlider->setCursor(createCircleCursor(39, mRubberSlider->value()));
}

void CqvFilterInterfaceQLR::slotRadiusSliderReleased()
{
    // One slot serves both radius sliders and finds the right one through sender(). Called
    // directly, without a signal, sender() is null and nothing happens.
    if (auto* slider = qobject_cast<CqvSlider*>(sender())) slider->setCursor(getCursor(1, 0));
}

void CqvFilterInterfaceQLR::slotSelectMarkColor(bool)
{
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    const QRgb stored = QRgb(options.getQLR_MarkColor());
    const QColor chosen = QColorDialog::getColor(QColor::fromRgb(stored), nullptr, QString());
    // An invalid colour means the dialog was cancelled. Both sides of the comparison pass through
    // QColor, which makes them opaque: a stored 0x00ff0000 and a chosen 0xffff0000 count as the
    // same red.
    if (!chosen.isValid() || chosen.rgb() == QColor::fromRgb(stored).rgb()) return;
    options.setQLR_MarkColor(quint32(chosen.rgb()));
    if (mColorButton) mColorButton->setStyleSheet(markColorStyleSheet(chosen));
    CqvParameterSet set;
    // The 1 is not the colour but a mere notice that it changed. The colour is already in the
    // options when the signal goes out, so a receiver can read it there.
    set.setValue("QLR_MarkColor", 1);
    emit signalFilterParameterChanged(QStringLiteral("qvQLR_"), set);
}

void CqvFilterInterfaceQLR::slotSetDefaultsQLR(bool)
{
    // Starts from a copy, so the fields not named below, such as maskId, defectManipulation and
    // adaptiveDefectDetection, survive the reset.
    SqvQLRParameters defaults = mParameters;
    // In negative mode the default is bright defects (2), otherwise dark ones (1).
    defaults.defectType = CqvSingleton<CqvFilterOptions>::instance().isNegativeMode() ? 2 : 1;
    defaults.detection = 1;
    defaults.defectSize = 3;
    defaults.extension = 0;
    defaults.useQLR = true;
    defaults.isFullScreen = false;
    defaults.correctionMethod = 0;
    defaults.markerMaskId = CqvQString();
    defaults.markerRadius = 10;
    defaults.markerIntensity = 2;
    defaults.rubberRadius = 10;
    // Needs the old id, so it has to run before mParameters is replaced by the defaults, whose
    // marker mask id is empty.
    if (!mParameters.markerMaskId.isEmpty())
        CqvSingleton<CqvMaskList>::instance().removeMask(mParameters.markerMaskId.toQString());
    // With the defaults already in place there is no edit to record and no update to ask for.
    if (defaults.isEqual(mParameters)) return;
    takeBeforeState();
    mParameters = defaults;
    handOver();
    // Moves the widgets after the filter has the new record; the slots they trigger then meet the
    // values just stored.
    setParamsToUi(mParameters);
    emit signalUpdate();
    slotEditEnded();
}

void CqvFilterInterfaceQLR::slotSetMaskID(QString maskID)
{
    if (maskID == mParameters.maskId.toQString()) return;
    mParameters.maskId = maskID;
    markChangedAndUpdate();
}

// Sorts an incoming parameter set by its content. A mask operation is just shown, a marker mask is
// written and marked as a marker update, and other sets are written and handled by what they
// changed. Sets for another control id are ignored.
void CqvFilterInterfaceQLR::slotSetParams(QString controlId, CqvParameterSet set)
{
    if (controlId != mFilter->getControlId()) return;
    // Concerns the display alone: the value goes out by signal and the filter is not touched.
    if (set.size() == 1 && set.contains("Descratch_MaskOp")) {
        QString value;
        set.getString("Descratch_MaskOp", value);
        emit signalShowMask(value);
    }
    if (set.size() == 1 && set.contains("Descratch_MarkerMaskID")) {
        editFilter([&] {
            // The result is not used here: the changed flag is set in any case, so a marker mask
            // that kept its id but got new content still leads to an update.
            mFilter->setParameterChangeDetect(set);
            mFilter->setChanged(true);
            mFilter->setMarkerUpdateOnly(true);
        });
        emit signalUpdate();
    } else {
        bool changed = false;
        editFilter([&] { changed = mFilter->setParameterChangeDetect(set); });
        if (!changed) return;
        // A set that holds preview state alone renews the buttons and the text, without asking for
        // an update.
        if (isPreviewOnlyParameterSet(set)) {
            updatePreviewMode();
            return;
        }
        // The values are in the filter by now; this set merely goes without an update.
        if (set.size() == 1 && set.contains("FilterCopyOnly")) return;
        emit signalUpdate();
        // A mask id on its own goes on to the tool registration below. Any other set refreshes the
        // panel and ends here.
        if (!(set.size() == 1 && set.contains("Descratch_MaskID"))) {
            updateFromFilter();
            return;
        }
    }
    // Reached after a new mask or marker mask: the tool in use is registered again. With tool 0
    // nothing is sent.
    if (mParameters.defectManipulation == 1) registerAction(actionQlrMarker);
    if (mParameters.defectManipulation == 2) registerAction(actionQlrEraser);
}

// Refreshes the preview controls and the mask display. The sliders and boxes get their values
// through setParamsToUi() instead.
void CqvFilterInterfaceQLR::updateFromFilter()
{
    updatePreviewMode();
    emit signalShowMask(shownMask(mParameters.maskId.toQString()));
}
