/*
 * Builds the TORM filter's panel and carries its four settings between sliders and filter. One
 * table in getWidget describes the slider rows, and one loop creates and connects them. A changed
 * value arrives as a double, is rounded to a byte and goes through a shared store routine, which
 * writes the filter, shows the stored value and requests an update. Loading from the filter and
 * resetting to defaults both use the same show signals, so the widgets follow either way.
 */
#include "Filters/qvFilterInterfaceTORM.h"

#include "Base/qvLogFile.h"
#include "Control/qvPanelHelpers.h"
#include "Control/qvSignalForwardingWidget.h"
#include "Filters/qvFilterTORM.h"
#include "Filters/qvPanelFormParts.h"
#include "Filters/qvPanelSliderEdit.h"
#include "Widgets/qvHelpButton.h"
#include "Widgets/qvIntValidator.h"
#include "Widgets/qvMovieButton.h"
#include "Widgets/qvSlider.h"
#include "Widgets/qvSliderEdit.h"
#include "Widgets/qvToolButton.h"
#include "Widgets/qvUndoLineEdit.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {
// Looks the text up in the context that the QT_TRANSLATE_NOOP marks in getWidget use; tr() would
// search under the class name and miss those entries.
QString formText(const char* text)
{
    return QCoreApplication::translate("TORMWidget", text);
}
} // namespace

CqvFilterInterfaceTORM::CqvFilterInterfaceTORM(CqvFilterTORM* filter) : CqvFilterInterfaceBase(filter), mFilter(filter)
{ }

CqvFilterInterfaceTORM::~CqvFilterInterfaceTORM() = default;

// Rounds to the nearest byte, with halves going up: 49.5 gives 50. The slot name serves only the
// warning, so the log tells which setting received the value.
quint8 CqvFilterInterfaceTORM::toByte(double value, const char* slot)
{
    const double v = value + 0.5;
    // Written as a negated comparison so that NaN is caught as well; it then fails the test
    // against 255 and returns 0. The limit applies after the 0.5 is added, so 254.5 passes as 255,
    // while 254.6 also gives 255 but with the warning.
    if (!(v <= 255) || v < 0) {
        qvDebug("F:%s L:%i f:%s Warning: Bad cast", __FILE__, __LINE__, slot);
        // Clamped: a wrapped byte would store 300 as 44.
        return v > 255 ? 255 : 0;
    }
    return quint8(v);
}

// Sends all four values whether or not they changed. An echo from a slider ends in store, which
// finds the same value in the filter.
void CqvFilterInterfaceTORM::updateFromFilter()
{
    const CqvFilterTORM* f = tormFilter();
    if (!f) return;
    emit signalSetMatrixSize(f->getMatrixSize());
    emit signalSetStrength(f->getStrength());
    emit signalSetShadowWidth(f->getShadowWidth());
    emit signalSetSaturation(f->getSaturation());
}

// The common path of the four slots; the caller passes the filter's setter and the matching show
// signal as member pointers. The setter has to run before the signal: the signal can make the
// slider report the value back, and that nested call stops only because the filter already holds
// it.
void CqvFilterInterfaceTORM::store(quint8 current, quint8 value, void (CqvFilterTORM::*setter)(quint8),
    void (CqvFilterInterfaceTORM::*show)(double))
{
    if (current == value) return;
    editFilter([&] { (tormFilter()->*setter)(value); });
    // A signal is an ordinary member function, so it can be called through a pointer. It carries
    // the rounded byte, so a slider left at 49.6 is set to 50.
    emit(this->*show)(value);
    tormFilter()->setChanged(true);
    emit signalUpdate();
}

void CqvFilterInterfaceTORM::slotMatrixSizeChanged(double value)
{
    // The comparison in store works on the rounded byte, so a move from 50 to 50.3 changes
    // nothing.
    store(tormFilter()->getMatrixSize(), toByte(value, Q_FUNC_INFO), &CqvFilterTORM::setMatrixSize,
        &CqvFilterInterfaceTORM::signalSetMatrixSize);
}

void CqvFilterInterfaceTORM::slotStrengthChanged(double value)
{
    store(tormFilter()->getStrength(), toByte(value, Q_FUNC_INFO), &CqvFilterTORM::setStrength,
        &CqvFilterInterfaceTORM::signalSetStrength);
}

void CqvFilterInterfaceTORM::slotShadowWidthChanged(double value)
{
    store(tormFilter()->getShadowWidth(), toByte(value, Q_FUNC_INFO), &CqvFilterTORM::setShadowWidth,
        &CqvFilterInterfaceTORM::signalSetShadowWidth);
}

void CqvFilterInterfaceTORM::slotSaturationChanged(double value)
{
    store(tormFilter()->getSaturation(), toByte(value, Q_FUNC_INFO), &CqvFilterTORM::setSaturation,
        &CqvFilterInterfaceTORM::signalSetSaturation);
}

// Resets through the widgets: each signal moves a slider, and its change slot writes the filter.
// The surrounding calls enclose the four changes in one edit. The numbers repeat the defaults in
// getWidget's table, so both places must be changed together.
void CqvFilterInterfaceTORM::slotSetDefaultValues()
{
    slotEditStarted();
    emit signalSetMatrixSize(3);
    emit signalSetStrength(50);
    emit signalSetShadowWidth(25);
    emit signalSetSaturation(25);
    slotEditEnded();
}

QWidget* CqvFilterInterfaceTORM::getWidget(int containerOnly)
{
    CqvSignalForwardingWidget* widget = beginSettingsWidget();
    // The bare container skips finishSettingsWidget, so update forwarding is connected here. The
    // unique connection keeps a repeated connect of the same pair from delivering each update
    // twice.
    if (containerOnly) {
        connect(this, &CqvFilterInterfaceBase::signalUpdate, widget,
            &CqvSignalForwardingWidget::signalFilterUpdateFromUi, Qt::UniqueConnection);
        return widget;
    }
    widget->setObjectName(QStringLiteral("TORMWidget"));
    widget->setWindowTitle(QStringLiteral("Form"));
    widget->resize(321, 266);
    auto* outer = new QVBoxLayout(widget);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setContentsMargins(6, 6, 6, 6);
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    outer->addLayout(grid);

    // Describes one slider row. The two member pointers are its two directions: "show" brings a
    // value from the panel to the slider, "slot" takes the user's value to the filter.
    struct SqvPair
    {
        const char* name;
        const char* text;
        const char* tip;
        int row, minimum, maximum, ticks, defaultValue;
        void (CqvFilterInterfaceTORM::*show)(double);
        void (CqvFilterInterfaceTORM::*slot)(double);
    };
    // The row number sets the place in the grid, not the order of the entries. Rows 0, 1, 3 and 4
    // are used here; row 2 is left for the separator and row 5 for the buttons.
    const SqvPair pairs[] = {
        {"torm_expert_radiuslevel", QT_TRANSLATE_NOOP("TORMWidget", "Radius Level"), QT_TRANSLATE_NOOP("TORMWidget", "Set size of TORM radius"), 4, 1, 4, 1, 3,
            &CqvFilterInterfaceTORM::signalSetMatrixSize, &CqvFilterInterfaceTORM::slotMatrixSizeChanged},
        {"torm_strength", QT_TRANSLATE_NOOP("TORMWidget", "Strength"), QT_TRANSLATE_NOOP("TORMWidget", "Set TORM strength"), 0, 0, 100, 10, 50,
            &CqvFilterInterfaceTORM::signalSetStrength, &CqvFilterInterfaceTORM::slotStrengthChanged},
        {"torm_shadowwidth", QT_TRANSLATE_NOOP("TORMWidget", "Shadow Width"), QT_TRANSLATE_NOOP("TORMWidget", "Set shadow width"), 1, 0, 100, 10, 25,
            &CqvFilterInterfaceTORM::signalSetShadowWidth, &CqvFilterInterfaceTORM::slotShadowWidthChanged},
        {"torm_expert_saturation", QT_TRANSLATE_NOOP("TORMWidget", "Saturation"), QT_TRANSLATE_NOOP("TORMWidget", "Set saturation of dark tones"), 3, 0, 100, 10, 25,
            &CqvFilterInterfaceTORM::signalSetSaturation, &CqvFilterInterfaceTORM::slotSaturationChanged},
    };
    for (const SqvPair& p : pairs) {
        const SqvPanelSliderRow row = addPanelSliderRow(widget, grid, p.row, QLatin1String(p.name), formText(p.text),
            formText(p.tip), formText(p.tip), p.maximum, p.ticks);
        row.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The helper receives only the maximum. Radius Level is the one row that needs this, as it
        // starts at 1 and the others at 0.
        row.slider->setMinimum(p.minimum);
        row.slider->setMinimumWidth(110);
        row.edit->setWhatsThis(QString());
        // Takes its limits from the same table entry as the slider, so typing and dragging cover
        // the same range.
        auto* validator = new CqvIntValidator(p.minimum, p.maximum, widget);
        validator->slotSetDefaultValue(p.defaultValue);
        CqvSliderEdit* pair = makePanelSliderEdit(this, row.slider, row.edit, validator, nullptr, p.defaultValue, widget);
        // Every move and every valid keystroke reaches the filter at once; a text out of range
        // is left for the user to finish and corrected after 4 s, on Return or on leaving.
        pair->setTrackingInterval(0);
        pair->setFixupInterval(4000);
        // These connections form a loop of panel, slider, slot, store and panel again, which ends
        // at the equality test in store. qOverload picks the double versions, matching the
        // signatures in the table.
        connect(this, p.show, pair, qOverload<double>(&CqvSliderEdit::slotSetValue));
        connect(pair, qOverload<double>(&CqvSliderEdit::signalValueChanged), this, p.slot);
        // Passes the start and end of a slider or text edit on to the panel's own edit bracket.
        connect(pair, &CqvSliderEdit::signalEditStarted, this, &CqvFilterInterfaceTORM::slotEditStarted);
        connect(pair, &CqvSliderEdit::signalEditEnded, this, &CqvFilterInterfaceTORM::slotEditEnded);
    }
    // Spans all three columns in the row left free by the table, between Shadow Width and
    // Saturation.
    grid->addWidget(makeExpertSeparator(widget), 2, 0, 1, 3);

    const SqvPanelButtonBar bar = addPanelButtonBar(widget, grid, 5, QStringLiteral("torm_"), "TORMWidget",
        QStringLiteral("GuideTORM"), QStringLiteral("MovieTORM"), 26,
        QT_TRANSLATE_NOOP("TORMWidget", "Reset values to default"));
    outer->addStretch();

    connect(bar.reset, &QAbstractButton::clicked, this, &CqvFilterInterfaceTORM::slotSetDefaultValues);
    // expert toggle, presets menu, movie and help handlers, update forwarding, updateFromFilter
    finishSettingsWidget(bar.expert, bar.save);
    // Reads the button only after finishSettingsWidget has been given it, so the visible rows
    // match its final checked state.
    setExpertWidgetsVisible(bar.expert, bar.expert->isChecked());
    return widget;
}
