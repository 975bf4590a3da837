/*
 * Builds the settings form and carries values one way, from the options singleton and the menu
 * actions into the widgets. setupUi has to run first, since the fill and select methods use the
 * widget pointers unchecked. The scan-mode, pos-neg, frame-settings and factor fills end in their
 * select method, which can also be called alone to show a changed option. Those select methods
 * find an entry by its data, not its text, and keep the box's signals blocked so that loading a
 * value does not look like an edit.
 */
#include "Dialog/qvOptionSACWidget.h"

#include "Base/qvActionModes.h"
#include "Dialog/qvFilterInterfaceOptions.h"
#include "Files/qvFileTypes.h"
#include "Options/qvFilterOptions.h"
#include "Widgets/qvComboBox.h"
#include "Widgets/qvResolutionSld.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QAction>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

#include <climits>

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

CqvComboBox* makeCombo(QWidget* form, const char* name)
{
    auto* box = new CqvComboBox(form);
    box->setObjectName(QLatin1String(name));
    return box;
}

void appendAction(QComboBox* box, const QAction* action)
{
    // The action's data becomes the entry's data, which the findData lookups compare with the
    // stored option.
    box->addItem(action->icon(), action->text(), action->data());
}

// The entry whose data is `value`, or `fallback` when none is, with the box quiet.
void selectByData(QComboBox* box, const QVariant& value, int fallback)
{
    const QSignalBlocker blocker(box);
    const int index = box->findData(value);
    // A fallback of -1 leaves the box without a selection; 0 takes the first entry.
    box->setCurrentIndex(index >= 0 ? index : fallback);
}
} // namespace

// Each widget gets the form as its parent, so the form deletes it and the struct's pointers are
// valid only as long as the form lives.
void Ui_OptionSACWidget::setupUi(QWidget* form)
{
    auto* grid = new QGridLayout(form);
    grid->setObjectName(QStringLiteral("sac_LYG"));
    scan_mode_CBB = makeCombo(form, "scan_mode_CBB");
    posneg_CBB = makeCombo(form, "posneg_CBB");
    cMode_CBB = makeCombo(form, "cMode_CBB");
    frame_finding_CBB = makeCombo(form, "frame_finding_CBB");
    frame_settings_CBB = makeCombo(form, "frame_settings_CBB");
    hires_factor_CBB = makeCombo(form, "hires_factor_CBB");
    hires_factor_LBL = new QLabel(QCoreApplication::translate("OptionSACWidget", "Hi-Res Prescan:"), form);
    hires_factor_LBL->setObjectName(QStringLiteral("hires_factor_LBL"));
    database_delete_duration_SBX = new QSpinBox(form);
    database_delete_duration_SBX->setObjectName(QStringLiteral("database_delete_duration_SBX"));
    // A QSpinBox starts with a range of 0 to 99 and would cut a longer stored duration down to 99.
    database_delete_duration_SBX->setRange(0, INT_MAX);
    format_CBB = makeCombo(form, "format_CBB");
    options_PBN = new QPushButton(QCoreApplication::translate("OptionSACWidget", "Options"), form);
    options_PBN->setObjectName(QStringLiteral("options_PBN"));

    int row = 0;
    for (QWidget* w : {static_cast<QWidget*>(scan_mode_CBB), static_cast<QWidget*>(posneg_CBB),
             static_cast<QWidget*>(cMode_CBB), static_cast<QWidget*>(frame_finding_CBB),
             static_cast<QWidget*>(frame_settings_CBB)})
        grid->addWidget(w, row++, 1, 1, 2);
    // Rows 0 to 4 hold the five boxes above, so the factor lands in row 5, the duration in 6, and
    // the format shares row 7 with its button.
    grid->addWidget(hires_factor_LBL, row, 0);
    grid->addWidget(hires_factor_CBB, row++, 1, 1, 2);
    grid->addWidget(database_delete_duration_SBX, row++, 1, 1, 2);
    grid->addWidget(format_CBB, row, 1);
    grid->addWidget(options_PBN, row, 2);
}

void Ui_OptionSACWidget::fillScanModeComboBox(const QList<QAction*>& actions)
{
    for (const QAction* action : actions)
        if (action && action->isEnabled()) appendAction(scan_mode_CBB, action);
    selectScanMode();
}

void Ui_OptionSACWidget::fillPosNegComboBox(const QList<QAction*>& actions)
{
    {
        // The box is emptied first, so this fill can be repeated. The blocker ends with the inner
        // scope, and selectPosNegMode sets its own.
        const QSignalBlocker blocker(posneg_CBB);
        posneg_CBB->clear();
        for (const QAction* action : actions)
            if (action && action->isEnabled()) appendAction(posneg_CBB, action);
    }
    selectPosNegMode();
}

// Two passes over the actions keep their order within each group: normal A, HDR B, normal C are
// listed as B, A, C.
void Ui_OptionSACWidget::fillColorModeComboBox(const QList<QAction*>& actions)
{
    cMode_CBB->clear();
    // High-dynamic-range modes first; disabled actions are listed too.
    for (bool hdrPass : {true, false})
        for (const QAction* action : actions)
            if (action && isHDRColorMode(EqvActionCMode(action->data().toInt())) == hdrPass)
                appendAction(cMode_CBB, action);
    const QSignalBlocker blocker(cMode_CBB);
    // A stored mode that is not listed gives -1 and clears the selection, with no fallback to the
    // first entry.
    cMode_CBB->setCurrentIndex(cMode_CBB->findData(int(options().getSACActionCMode())));
}

void Ui_OptionSACWidget::fillFrameFindingComboBox(const QList<QAction*>& actions)
{
    frame_finding_CBB->clear();
    // This entry takes position 0, so the actions begin at 1 and a stored mode of 1 means the
    // first action listed.
    frame_finding_CBB->addItem(QCoreApplication::translate("CqvFilterInterfaceOptions", "No frame finding",
        "Entry in frame finding menu of single archive command tab in prefs dialog"));
    for (const QAction* action : actions)
        if (action) frame_finding_CBB->addItem(action->text());
    // The stored mode is a position in this list; a negative one selects nothing.
    const int mode = options().getSACFFMode();
    // With two actions there are three entries: modes 0 to 2 select, 3 leaves the box as it is,
    // and -5 is passed on as -1.
    if (mode < frame_finding_CBB->count()) frame_finding_CBB->setCurrentIndex(mode < 0 ? -1 : mode);
}

void Ui_OptionSACWidget::fillFrameSettingsComboBox(const QList<QAction*>& actions)
{
    const QString none = QCoreApplication::translate("CqvFilterInterfaceOptions", "No frame settings",
        "Entry in frame settings menu of single archive command tab in prefs dialog");
    // The translated text serves as label and data alike; selectFrameSetting reaches this entry by
    // position 0, for an empty stored name.
    frame_settings_CBB->addItem(none, none);
    for (const QAction* action : actions)
        if (action && !action->text().isEmpty() && action->isVisible())
            frame_settings_CBB->addItem(action->text(), action->text());
    selectFrameSetting();
}

void Ui_OptionSACWidget::fillHiResFactorComboBox()
{
    const int max = options().getMaximumHiResPrescanFactor();
    // Below 2 the only factor would be 1x, which is no choice, so box and label disappear and the
    // list stays empty.
    if (max < 2) {
        hires_factor_CBB->hide();
        hires_factor_LBL->hide();
        return;
    }
    // Factors double up to the maximum: 8 gives 1x, 2x, 4x and 8x, while 6 stops at 4x.
    for (int f = 1; f <= max; f *= 2) hires_factor_CBB->addItem(QStringLiteral("%1x").arg(f), f);
    selectHiResFactor();
}

void Ui_OptionSACWidget::updateDatabaseDeleteDuration()
{
    const QSignalBlocker blocker(database_delete_duration_SBX);
    database_delete_duration_SBX->setValue(options().getSACDataBaseDeleteDuration());
}

void Ui_OptionSACWidget::selectScanMode()
{
    // The single-archive command scans in the window's own scan mode: there is no stored copy.
    selectByData(scan_mode_CBB, int(options().getScanMode()), 0);
}

void Ui_OptionSACWidget::selectPosNegMode()
{
    selectByData(posneg_CBB, int(options().getSACPosNegMode()), 0);
}

void Ui_OptionSACWidget::selectFrameSetting()
{
    const QString stored = options().getSACFrameSetting();
    const QSignalBlocker blocker(frame_settings_CBB);
    if (stored.isEmpty()) {
        frame_settings_CBB->setCurrentIndex(0);
        return;
    }
    const int index = frame_settings_CBB->findData(stored);
    // A stored name that is no longer listed leaves the current entry standing instead of
    // switching to "No frame settings".
    if (index >= 0) frame_settings_CBB->setCurrentIndex(index);
}

void Ui_OptionSACWidget::selectHiResFactor()
{
    // A stored factor outside the list, such as 3 among 1, 2 and 4, shows as no selection.
    selectByData(hires_factor_CBB, int(options().getSACHighresPrescanFactor()), -1);
}

void selectSACImageFormat(Ui_OptionSACWidget* form, int format)
{
    if (!form || !form->format_CBB) return;
    const int index = form->format_CBB->findData(format);
    if (index < 0) return;
    // Signals are not blocked here, so slots connected to the box hear of a changed format before
    // the button is updated.
    form->format_CBB->setCurrentIndex(index);
    if (form->options_PBN) form->options_PBN->setEnabled(format == CFH_JPEG2000 || format == CFH_JPEG);
}

void updateResolutionLabel(QLabel* label, CqvResolutionSld* slider)
{
    if (!label || !slider || slider->resolutions().empty()) return;
    label->setText(QString::number(static_cast<qint64>(slider->resolution())) + QStringLiteral("ppi"));
}
