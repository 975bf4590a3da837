/*
 * Holds what the defect panels share: the steps that start and finish a settings widget, the
 * joining of a slider with its number field, and the functions that lay out the forms. A panel
 * calls startDefectWidget, builds its form with the NqvDefectForm functions, joins the rows with
 * makeDefectPair, wires the preview row and ends with finishDefectWidget. The intervals and the
 * beep setting live in the panel and are copied into each pair as it is made, so they have to be
 * set beforehand. The layout functions keep no state and return pointers to widgets that belong to
 * the form.
 */
#include "Filters/qvFilterInterfaceDefect.h"

#include "Base/qvSingleton.h"
#include "Control/qvPanelHelpers.h"
#include "Control/qvParameterSaveMenu.h"
#include "Control/qvSignalForwardingWidget.h"
#include "Filters/qvFilterPreview100.h"
#include "Filters/qvPanelSliderEdit.h"
#include "Masks/qvMaskWidget.h"
#include "Options/qvFilterOptions.h"
#include "Widgets/qv100PercentOptionButton.h"
#include "Widgets/qvAnimatedLabel.h"
#include "Widgets/qvIntValidator.h"
#include "Widgets/qvMarkerTabWidget.h"
#include "Widgets/qvSlider.h"
#include "Widgets/qvSliderEdit.h"
#include "Widgets/qvToolButton.h"
#include "Widgets/qvUndoLineEdit.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

CqvFilterInterfaceDefect::CqvFilterInterfaceDefect(
    CqvFilterPreview100* filter, int trackingInterval, int fixupInterval)
    : CqvFilterInterfacePreview100(filter), mTrackingInterval(trackingInterval), mFixupInterval(fixupInterval)
{ }

// Any non-zero bareOnly also forwards the panel's update signal to the widget. The unique
// connection keeps a repeated call on the same widget from delivering each update twice.
CqvSignalForwardingWidget* CqvFilterInterfaceDefect::startDefectWidget(int bareOnly)
{
    CqvSignalForwardingWidget* widget = beginSettingsWidget();
    if (bareOnly)
        connect(this, &CqvFilterInterfaceBase::signalUpdate, widget,
            &CqvSignalForwardingWidget::signalFilterUpdateFromUi, Qt::UniqueConnection);
    return widget;
}

// Belongs at the end of the build, since the expert button's state is applied to the widgets that
// exist by then. The filter and bar.expert must not be null; both are used unchecked.
QWidget* CqvFilterInterfaceDefect::finishDefectWidget(const SqvPanelButtonBar& bar)
{
    auto* menu = new CqvParameterSaveMenu(getFilter()->getControlId(), this);
    QWidget* widget = finishSettingsWidget(bar.expert, bar.save, -1, menu);
    setExpertWidgetsVisible(bar.expert, bar.expert->isChecked());
    return widget;
}

// An ID is shown as it is. For an empty one the mask widget's own text for action 24 is used, so
// that wording is kept in one place.
QString CqvFilterInterfaceDefect::shownMask(const QString& maskId)
{
    return maskId.isEmpty() ? CqvMaskWidget::actionText(24) : maskId;
}

// Give the slider its range before this call, because the validator copies the limits once. The
// start value is also the first fallback for invalid input. Unlike the clone-tool panel, this
// method keeps the link from the pair to the validator, so the fallback follows the value shown.
CqvSliderEdit* CqvFilterInterfaceDefect::makeDefectPair(QAbstractSlider* slider, QLineEdit* edit, int value,
    QWidget* parent, bool histogramThumb, CqvIntValidator** validatorOut)
{
    auto* validator = new CqvIntValidator(slider->minimum(), slider->maximum(), parent);
    validator->slotSetDefaultValue(value);
    CqvSliderEdit* pair = makePanelSliderEdit(this, slider, edit, validator, nullptr, value, parent);
    pair->setTrackingInterval(mTrackingInterval);
    pair->setFixupInterval(mFixupInterval);
    pair->setBeepOnInvalid(mBeepOnInvalid);
    // makePanelSliderEdit links a click on the slider to the histogram-thumb signal; a panel
    // without that thumb drops the link again. The cast is needed because signalClicked belongs to
    // CqvSlider, and a plain QAbstractSlider is left alone.
    if (!histogramThumb)
        if (auto* clickable = qobject_cast<CqvSlider*>(slider))
            disconnect(clickable, &CqvSlider::signalClicked, this,
                &CqvFilterInterfaceBase::signalHistThumbNotNeededAnymore);
    connect(pair, &CqvSliderEdit::signalEditStarted, this, &CqvFilterInterfaceDefect::slotEditStarted);
    connect(pair, &CqvSliderEdit::signalEditEnded, this, &CqvFilterInterfaceDefect::slotEditEnded);
    // Handed out only on request, and still a child of parent, so the caller must not delete it.
    if (validatorOut) *validatorOut = validator;
    return pair;
}

// The option starts with the state stored for this filter type. Its slot is given as a SLOT
// string, which Qt resolves at run time: renaming slotSetAuto100pPreview would still compile, but
// the option would no longer reach it.
void CqvFilterInterfaceDefect::wirePreviewRow(const SqvPanelPreviewRow& row, const QString& autoText)
{
    row.options->addOption(autoText,
        CqvSingleton<CqvFilterOptions>::instance().getWantAutomaticPrescan100(getFilter()->getTypeId()), this,
        SLOT(slotSetAuto100pPreview(bool)));
    row.options->applyStyleSheet();
    row.warning->loadAnimation(QStringLiteral(":/QV8_items/Animations/warning.gif"));
    row.warning->setLoopCount(3);
    row.warning->setDisplaySize(17, 16);
    connect(
        this, &CqvFilterInterfacePreview100::signalSetWarningSignVisible, row.warning, &QWidget::setVisible);
    connect(this, &CqvFilterInterfacePreview100::signalStartWarningAnimation, row.warning,
        &CqvAnimatedLabel::slotPlay);
    connectPreviewControls(row.modeLabel, nullptr, row.normal, row.fullArea, row.off, nullptr);
}

// Adds the filter's control ID to the code, so a listener can tell which filter the action belongs
// to.
void CqvFilterInterfaceDefect::registerAction(int code)
{
    emit signalRegisterFilterAction(getFilter()->getControlId(), code);
}

namespace NqvDefectForm {
namespace {
// The value fields of the defect forms: two digits.
constexpr int fieldWidth = 26;
} // namespace

SqvFrame begin(QWidget* top, const char* name, int width, int height, const char* prefix, const char* context,
    const char* mainName, const char* gridName, const char* offTip, const char* normalTip)
{
    if (top->objectName().isEmpty()) top->setObjectName(QLatin1String(name));
    top->resize(width, height);
    top->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    top->setWindowTitle(QStringLiteral("Form"));
    SqvFrame frame;
    frame.main = new QVBoxLayout(top);
    frame.main->setObjectName(QLatin1String(mainName));
    frame.main->setContentsMargins(2, 0, 2, 2);
    frame.grid = new QGridLayout;
    frame.grid->setObjectName(QLatin1String(gridName));
    frame.main->addLayout(frame.grid);
    // Left empty here. Its box has no spacing or margins, so it takes no room until something is
    // added; it can be found by the name made of prefix and previewmode_WDG.
    auto* previewMode = new QWidget(top);
    previewMode->setObjectName(QLatin1String(prefix) + "previewmode_WDG");
    auto* previewModeBox = new QHBoxLayout(previewMode);
    previewModeBox->setObjectName(QStringLiteral("horizontalLayout"));
    previewModeBox->setSpacing(0);
    previewModeBox->setContentsMargins(0, 0, 0, 0);
    frame.grid->addWidget(previewMode, 0, 1, 1, 2);
    frame.preview = addPanelPreviewRow(top, frame.grid, 1, QLatin1String(prefix),
        QCoreApplication::translate(context, offTip), QCoreApplication::translate(context, normalTip));
    return frame;
}

// The shared row is made with a maximum of 0 and gets its real range here, which must happen
// before makeDefectPair reads it. A null labelName keeps the name the shared row gave the label.
SqvPanelSliderRow valueRow(QWidget* top, QGridLayout* grid, int row, const char* context, const char* name,
    const char* labelName, const char* text, const char* tip, int minimum, int maximum)
{
    const QString translatedTip = QCoreApplication::translate(context, tip);
    SqvPanelSliderRow made = addPanelSliderRow(top, grid, row, QLatin1String(name),
        QCoreApplication::translate(context, text), translatedTip, translatedTip, 0, 0);
    if (labelName) made.label->setObjectName(QLatin1String(labelName));
    made.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    made.slider->setRange(minimum, maximum);
    // A click in the groove or a page key then moves the value by one.
    made.slider->setPageStep(1);
    made.edit->setFixedWidth(fieldWidth);
    return made;
}

// Puts a layout with its own margins around a slider that is already in the grid. The cell must be
// read before removeWidget forgets it: a slider at row 3, column 1, spanning two columns, gives a
// box in just that place. A slider that is not in the grid ends up in row 0, column 0.
// removeWidget neither deletes nor hides it.
QHBoxLayout* boxSlider(QGridLayout* grid, QWidget* slider, const char* name, const QMargins& margins)
{
    int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
    const int index = grid->indexOf(slider);
    if (index >= 0) grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    grid->removeWidget(slider);
    auto* box = new QHBoxLayout;
    box->setObjectName(QLatin1String(name));
    box->setContentsMargins(margins);
    box->addWidget(slider);
    grid->addLayout(box, row, column, rowSpan, columnSpan);
    return box;
}

// The caller has to place the returned widget in a layout. While it is empty it asks for no more
// than its margins; topMargin counts above and below, so 4 gives a height of 8 pixels.
QWidget* maskPlaceholder(QWidget* top, const char* name, const char* layoutName, int topMargin)
{
    auto* placeholder = new QWidget(top);
    placeholder->setObjectName(QLatin1String(name));
    placeholder->setMinimumSize(0, 0);
    auto* box = new QVBoxLayout(placeholder);
    box->setObjectName(QLatin1String(layoutName));
    box->setSpacing(8);
    box->setContentsMargins(3, topMargin, 3, topMargin);
    return placeholder;
}

// Appends the bar below everything main holds at that moment, so the order of calls decides its
// position.
SqvPanelButtonBar buttonRow(QWidget* top, QVBoxLayout* main, const char* prefix, const char* context,
    const char* helpKey, const char* movieKey, const char* resetTip, const QMargins& margins)
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins(margins);
    main->addLayout(grid);
    SqvPanelButtonBar bar = addPanelButtonBar(top, grid, 0, QLatin1String(prefix), context,
        QLatin1String(helpKey), QLatin1String(movieKey), 26, resetTip);
    // Replaces the name from the shared bar; code that looks the reset button up by name has to
    // use this one.
    bar.reset->setObjectName(QLatin1String(prefix) + "reset_PBN");
    return bar;
}

// The page has no parent until addTab takes it over. When an icon is given, text is ignored and
// the tab shows the icon alone.
QWidget* toolTab(CqvMarkerTabWidget* tabs, const char* name, const char* icon, const QString& text)
{
    auto* tab = new QWidget;
    tab->setObjectName(QLatin1String(name));
    if (icon)
        tabs->addTab(tab, QIcon(QStringLiteral(":/QV8_items/Buttons/") + QLatin1String(icon)), QString());
    else
        tabs->addTab(tab, text);
    return tab;
}

// Lays out label, slider and field from left to right, with the slider filling the columns between
// the other two. An editColumn of 3 puts the slider in columns 1 and 2 and the field in column 3.
// It must be at least 2, since 1 would leave the slider a span of 0.
SqvPanelSliderRow toolRow(QWidget* tab, QGridLayout* grid, int row, const char* prefix, const QString& text,
    const QString& tip, int minimum, int maximum, int editColumn)
{
    SqvPanelSliderRow made;
    made.label = new QLabel(text, tab);
    made.label->setObjectName(QLatin1String(prefix) + "_TAB_LBL");
    made.label->setMinimumWidth(55);
    made.label->setToolTip(tip);
    made.slider = new CqvSlider(Qt::Horizontal, tab);
    made.slider->setObjectName(QLatin1String(prefix) + "_TAB_SLD");
    made.slider->setRange(minimum, maximum);
    made.slider->setPageStep(1);
    made.slider->setToolTip(tip);
    made.edit = new CqvUndoLineEdit(tab);
    made.edit->setObjectName(QLatin1String(prefix) + "_TAB_LED");
    made.edit->setFixedWidth(fieldWidth);
    made.edit->setToolTip(tip);
    grid->addWidget(made.label, row, 0);
    grid->addWidget(made.slider, row, 1, 1, editColumn - 1);
    grid->addWidget(made.edit, row, editColumn);
    return made;
}
} // namespace NqvDefectForm
