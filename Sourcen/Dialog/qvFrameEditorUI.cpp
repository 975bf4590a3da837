/*
 * Connects the frame editor to the controls of its dock panel. Values printed by the editor are
 * recorded first and then written into the controls if a panel exists, while user edits travel the
 * other way as signals for the editor. The mode number decides which rows are visible, how the
 * preset lists are filled and which start values are sent. Lists are filled from stored scanner
 * data and the mode, so both have to be set before a fill. The control connections are kept as
 * handles, because the panel can vanish before this object does and because exchanging X and Y
 * rebinds them.
 */
#include "Dialog/qvFrameEditorUI.h"

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Base/qvSaveFile.h"
#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Control/qvPanelHelpers.h"
#include "Control/qvParameterSaveMenuScanDimensions.h"
#include "Dialog/qvFrameEditorUIForm.h"
#include "Dialog/qvGuiHelpers.h"
#include "Dialog/qvLockEdit.h"
#include "Files/qvFile.h"
#include "Files/qvFileNameValidator.h"
#include "Files/qvImageFileBase.h"
#include "Files/qvImageFileList.h"
#include "Filters/qvShiftResetButton.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "OptionsDialog/qvFilterInterfaceOptions.h"
#include "OptionsDialog/qvOptionSACWidget.h"
#include "OptionsDialog/qvOptionsJPG.h"
#include "OptionsDialog/qvOptionsJPG2000.h"
#include "Widgets/qvComboBox.h"
#include "Widgets/qvFloatEdit.h"
#include "Widgets/qvHelpButton.h"
#include "Widgets/qvLineEdit.h"
#include "Widgets/qvMovieButton.h"
#include "Widgets/qvResolutionSld.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidget>

#include <cmath>
#include <initializer_list>
#include <memory>

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// Modes as bits, for the visibility table.
constexpr unsigned modes(std::initializer_list<int> list)
{
    // Sets one bit per listed mode, so the list 0, 1, 3 gives 1 + 2 + 8 = 11. Mode numbers must be
    // non-negative and below the bit width of unsigned, since they are used as shift counts.
    unsigned mask = 0;
    for (int m : list) mask |= 1u << m;
    return mask;
}
// Ten bits, one for each of the modes 0 to 9 that applyVisibility accepts.
constexpr unsigned kEveryMode = 0x3FF;

// Item data equality of sizes: relative, the difference times 10^12 not above the smaller
// magnitude (exact zeros match only zeros).
bool nearlyEqual(double a, double b)
{
    // The relative test alone would fail for two zeros only through rounding, so the exact
    // comparison settles that case. With a = 0 and b = 1e-20 the smaller magnitude is 0, the
    // scaled difference is above it, and the sizes count as different.
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b)) || a == b;
}
// Sizes in inches come from divisions by 2.54, so a size that went through the editor may differ
// in its last digits. Both axes have to match in the same order; a turned size needs a second test
// with swapped axes.
bool sameSize(const QPointF& a, const QPointF& b)
{
    return nearlyEqual(a.x(), b.x()) && nearlyEqual(a.y(), b.y());
}

QPointF swapped(const QPointF& p)
{
    return QPointF(p.y(), p.x());
}

// Text colour of a box in every colour group: blue marks the custom row.
void setBoxTextColour(QComboBox* box, bool blue)
{
    // Accepts a null box and does nothing. The colour is written into the active, inactive and
    // disabled groups, so the custom row keeps its mark when the window loses focus or the box is
    // disabled.
    if (!box) return;
    QPalette palette = box->palette();
    const QColor colour = blue ? QColor(Qt::blue) : QColor(Qt::black);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Text, colour);
        palette.setColor(group, QPalette::WindowText, colour);
    }
    box->setPalette(palette);
}

// Black for a valid entry and red for an invalid one. Unlike setBoxTextColour it dereferences its
// argument at once, so callers must pass an existing field.
void setEditTextColour(QWidget* edit, bool valid)
{
    QPalette palette = edit->palette();
    const QColor colour = valid ? QColor(Qt::black) : QColor(Qt::red);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Text, colour);
    edit->setPalette(palette);
}

// Selects the first row whose item data passes; the selection stays without one.
template <typename Match>
void selectRowWhere(QComboBox* box, Match match)
{
    // Rows are tried from the top, so of several matching rows the first wins. The match function
    // sees the item data, not the visible text, which may be translated.
    for (int i = 0; i < box->count(); ++i)
        if (match(box->itemData(i))) {
            box->setCurrentIndex(i);
            return;
        }
}

// True only when a launcher is set and the launch is not an automatic scan. resetFields uses it to
// force the host export format.
bool isHostLaunch()
{
    return options().getLauncherKind() != EqvLauncherNone && options().isNotAutoScanLaunch();
}

// The name with the image format's first extension unless it already ends in one of them.
QString addImageFormatExtension(const QString& name, CFH_FileTypes format)
{
    // The created image file object serves only to ask for its extensions, and the unique_ptr
    // deletes it on each return path. If the format has no such object or no extensions, the name
    // comes back unchanged.
    std::unique_ptr<CqvImageFileBase> file(CqvImageFileList::instance().createImageFile(format));
    if (!file) return name;
    const std::vector<CqvQString> extensions = file->getExtensions();
    if (extensions.empty()) return name;
    // The dot is part of the comparison and case is ignored. With an extension list led by tif,
    // "scan" becomes "scan.tif", "scan.TIF" stays as it is, and "mytif" still gets the extension.
    for (const CqvQString& extension : extensions)
        if (name.endsWith(QLatin1Char('.') + extension.toQString(), Qt::CaseInsensitive)) return name;
    return name + QLatin1Char('.') + extensions.front().toQString();
}
} // namespace

CqvFrameEditorUI::CqvFrameEditorUI() : QObject(nullptr)
{
    resetMembers();
}

CqvFrameEditorUI::~CqvFrameEditorUI()
{
    // The connections go first, while the handles still belong to a complete object; only then is
    // the form structure released.
    disconnectControls();
    resetMembers();
}

// Returns the panel state to its start, used by both the constructor and the destructor. The
// recorded prints, the resolution list and the scanner resolutions are not touched here.
void CqvFrameEditorUI::resetMembers()
{
    mUi.reset();
    mMode = 0;
    mXYExchanged = false;
    mExpertMode = false;
    mArchiveBaseResolution = 0.0;
    mOutputFileSize = 0.0;
    mFullImageSize = 0.0;
    mOutputPixelSize[0] = mOutputPixelSize[1] = 0;
    mWebFormatNames.clear();
    mPrintToolTip.clear();
    mSizeDecimals = 2;
    mOstrelScanArea = CqvRectD();
    mPortraitGuard = mLandscapeGuard = false;
}

// ---- building the panel ----

QWidget* CqvFrameEditorUI::createWidget()
{
    // Cuts the connections to the controls of a former panel before mUi is replaced, since the
    // handles refer to those controls.
    disconnectControls();
    auto* widget = new QWidget;
    widget->setObjectName(QStringLiteral("FrameEditWidget"));
    mUi = std::make_unique<Ui_FrameEditWidget>();
    mUi->setupUi(widget);
    mWidget = widget;
    // The dock owns the panel: once it is gone, the controller only records again.
    connect(widget, &QObject::destroyed, this, [this] {
        // The controls are children of the widget and have already been deleted when QObject emits
        // destroyed, and Qt has dropped their connections. Clearing the handles and the form is
        // therefore enough, and the null mUi makes later prints record only.
        mConnections.clear();
        mUi.reset();
    });
    Ui_FrameEditWidget& ui = *mUi;

    // The unit lists are filled before connectControls runs, so the index changes caused by the
    // first added rows are not reported as unit edits.
    fillUnitComboBox(ui.expert_unith_CBB);
    fillUnitComboBox(ui.Ostrel_zoom_CBB);
    CqvFilterInterfaceOptions::fillResolutionUnitComboBox(ui.unitres_CBB);

    // The menu belongs to this object rather than to the widget, so it outlives a closed panel and
    // has to be deleted by hand before a new one is made. Deleting a null pointer on the first
    // call has no effect.
    delete mSettingsMenu;
    mSettingsMenu = new CqvParameterSaveMenuScanDimensions(QStringLiteral("qvScanDimensions"), this);
    mSettingsMenu->setObjectName(QStringLiteral("qvScanDimensions"));
    ui.save_TBN->setMenu(mSettingsMenu->getMenu(widget, -1));

    mMovieHandler.registerMovieButton(ui.movie_MBN);
    mHelpHandler.registerHelpButton(ui.help_PBN);

    // The validator gets the name field as its parent and is deleted together with it.
    ui.name_LED->setValidator(new CqvFileNameValidator(ui.name_LED));
    ui.res_LED->setMaxLength(5);

    ui.outformats2_LBL->setText(ui.outformats_LBL->text());
    ui.outformats3_LBL->setText(ui.outformats_LBL->text());
    // Remembers the tooltip from the form, because updatePrintFormatToolTip replaces it while the
    // custom row is selected and needs the original to restore it.
    mPrintToolTip = ui.outformats_print_CBB->toolTip();

    for (CqvFloatEdit* e : {ui.expert_originalh_LED, ui.expert_originalv_LED, ui.expert_outputh_LED,
             ui.expert_outputv_LED})
        e->setDecimals(mSizeDecimals);
    for (CqvFloatEdit* e : {ui.expert_scaleh_LED, ui.expert_scalev_LED}) {
        // The editor works with scale factors, where 1.0 stands for 100 %, while these fields show
        // percent without decimals.
        e->slotSetScale(100.0);
        e->setDecimals(0);
    }
    for (CqvFloatEdit* e : {ui.expert_outputh_LED, ui.expert_outputv_LED})
        e->setStyleSheet(QStringLiteral("color:blue"));

    // What the editor printed before the panel existed.
    if (mShown.contains(QStringLiteral("name"))) ui.name_LED->setText(mShown.value(QStringLiteral("name")).toString());
    if (mShown.contains(QStringLiteral("dir"))) ui.path_LED->setText(mShown.value(QStringLiteral("dir")).toString());
    // Sends the stored list through the normal setter, so both sliders and the scanner marks are
    // brought up to date. The list is assigned to itself there, which leaves it unchanged.
    setResolutions(mResolutions);

    // Connecting comes last: the texts, lists and slider tables set above must not come back to
    // the editor as user edits.
    connectControls();
    return widget;
}

// Binds the controls to the signals and slots of this object and keeps each handle in
// mConnections. Targets are taken from the pointers in mUi at this moment, so after those pointers
// are swapped the binding has to be made again.
void CqvFrameEditorUI::connectControls()
{
    // Dropping the old handles first makes a repeated call harmless; otherwise one edit would be
    // delivered twice.
    disconnectControls();
    if (!mUi) return;
    Ui_FrameEditWidget& ui = *mUi;
    auto add = [this](const QMetaObject::Connection& c) { mConnections.push_back(c); };
    using FE = CqvFrameEditorUI;

    // Qt calls the receivers in the order of connection, so listeners of signalNameEdited hear of
    // the new name before slotEditNameChanged checks it and sends signalBaseNameChanged.
    add(connect(ui.name_LED, &CqvLineEdit::signalTextChanged, this, &FE::signalNameEdited));
    add(connect(ui.name_LED, &CqvLineEdit::signalTextChanged, this, &FE::slotEditNameChanged));
    add(connect(ui.path_LED, &CqvLineEdit::signalTextChanged, this, &FE::signalDirEdited));
    add(connect(ui.path_PBN, &QPushButton::clicked, this, &FE::signalButtonSelectDirClicked));
    add(connect(ui.res_out_SLD, &CqvResolutionSld::signalValueChanged, this, &FE::signalOutResDragged));
    add(connect(ui.res_SLD, &CqvResolutionSld::signalEditStarted, this, &FE::signalDimensionEditStarted));
    add(connect(ui.res_SLD, &CqvResolutionSld::signalEditEnded, this, &FE::signalDimensionEditEnded));
    // Qt emits actionTriggered for slider actions such as a drag or a page step, not for a plain
    // setValue. A resolution printed by setting the value is therefore not taken for a drag.
    add(connect(ui.res_SLD, &QAbstractSlider::actionTriggered, this, &FE::slotInResDragged));

    const std::pair<CqvFloatEdit*, void (FE::*)(double)> fields[] = {{ui.res_LED, &FE::signalOutResEdited},
        {ui.expert_originalh_LED, &FE::slotInSizeXEdited}, {ui.expert_originalv_LED, &FE::slotInSizeYEdited},
        {ui.expert_outputh_LED, &FE::slotOutSizeXEdited}, {ui.expert_outputv_LED, &FE::slotOutSizeYEdited},
        {ui.expert_scaleh_LED, &FE::slotScaleXEdited}, {ui.expert_scalev_LED, &FE::slotScaleYEdited}};
    // Each number field gets the same three connections: a click opens a dimension edit, a changed
    // value goes to the slot of its quantity, and finishing the entry closes the edit.
    for (const auto& [field, slot] : fields) {
        add(connect(field, &CqvFloatEdit::signalClicked, this, &FE::signalDimensionEditStarted));
        add(connect(field, &CqvFloatEdit::signalValueChanged, this, slot));
        add(connect(field, &QLineEdit::editingFinished, this, &FE::signalDimensionEditEnded));
    }
    add(connect(ui.expert_lockhv_CBX, &CqvLockEdit::signalLockClicked, this, &FE::slotLockScaleXYEdited));
    add(connect(ui.expert_lockh_CBX, &CqvLockEdit::signalLockClicked, this, &FE::slotLockOutSizeXEdited));
    add(connect(ui.expert_lockv_CBX, &CqvLockEdit::signalLockClicked, this, &FE::slotLockOutSizeYEdited));
    add(connect(ui.keepaspectratioprint_CBX, &QCheckBox::stateChanged, this, &FE::slotKeepAspectRatioPrintChanged));
    add(connect(ui.keepaspectratiopres_CBX, &QCheckBox::stateChanged, this,
        &FE::slotKeepAspectRatioPresentationChanged));
    add(connect(ui.showinwebbrowser_PBN, &QPushButton::clicked, this, &FE::slotShowInWebBrowser));
    // currentIndexChanged also fires when the row is set by code, so selectUnitDimension reaches
    // this slot as well. It fires only on a real change, which ends the round trip between editor
    // and box.
    add(connect(ui.expert_unith_CBB, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &FE::slotUnitDimensionEdited));
    add(connect(ui.unitres_CBB, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &FE::slotUnitResolutionEdited));
    // activated fires only for a choice made by the user. The editor can therefore select a row in
    // this box without having it returned as an edit.
    add(connect(ui.res_CBB, qOverload<int>(&QComboBox::activated), this, &FE::slotArchiveResEdited));
    add(connect(ui.outformats_print_CBB, qOverload<int>(&QComboBox::activated), this,
        qOverload<int>(&FE::slotPrintFormatEdited)));
    add(connect(ui.outformats_presentation_CBB, qOverload<int>(&QComboBox::activated), this,
        qOverload<int>(&FE::slotPresentationFormatEdited)));
    add(connect(ui.outformats_web_CBB, qOverload<int>(&QComboBox::activated), this, &FE::slotWebFormatEdited));
    // toggled fires for code as well as for clicks, which is why slotSetPrintFormatComboBox raises
    // a guard flag around its own setChecked calls.
    add(connect(ui.portrait_PBN, &QPushButton::toggled, this, &FE::slotPrintFormatSetPortrait));
    add(connect(ui.landscape_PBN, &QPushButton::toggled, this, &FE::slotPrintFormatSetLandscape));
    add(connect(ui.format_CBB, qOverload<int>(&QComboBox::currentIndexChanged), this, &FE::slotImageFormatEdited));
    add(connect(ui.reset_PBN, &QPushButton::clicked, this, &FE::slotResetPressed));
    // The lock state is passed straight to setDisabled, so a locked output size greys out its own
    // field. The pair must stay on the same axis, which is why slotShowXYExchanged swaps locks and
    // fields together.
    add(connect(ui.expert_lockh_CBX, &CqvLockEdit::signalLockChanged, ui.expert_outputh_LED, &QWidget::setDisabled));
    add(connect(ui.expert_lockv_CBX, &CqvLockEdit::signalLockChanged, ui.expert_outputv_LED, &QWidget::setDisabled));
    add(connect(ui.exp_PBN, &QPushButton::toggled, this, &FE::slotToggleExpert));
    add(connect(ui.format_options_PBN, &QPushButton::clicked, this, &FE::slotOnJPG2000OptionsClicked));
    add(connect(ui.iptc_PBN, &QPushButton::clicked, this, &FE::slotOnIPTCOptionsClicked));
    add(connect(ui.Ostrel_zoom_SLD, &QSlider::valueChanged, this, &FE::slotOstrelScaleEdited));
    add(connect(ui.Ostrel_zoom_CBB, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &FE::slotOstrelUnitDimensionEdited));
    add(connect(ui.Ostrel_formats_CBX, qOverload<int>(&QComboBox::activated), this, &FE::slotOstrelFormatEdited));
}

// Also usable when nothing is connected, as the list is then empty. After it has run, no handle
// remains that a second call could touch.
void CqvFrameEditorUI::disconnectControls()
{
    for (const QMetaObject::Connection& c : mConnections) disconnect(c);
    mConnections.clear();
}

// ---- modes ----

void CqvFrameEditorUI::setMode(int mode, bool resetFieldsToo)
{
    // The mode is stored even without a panel. A reset then still sends the general start values
    // to the editor, while the steps that need lists return early for lack of controls.
    mMode = mode;
    if (!mUi) {
        if (resetFieldsToo) resetFields();
        return;
    }
    // Visibility is settled before the reset, because it also decides whether the Ostrel controls
    // may send signals while the lists are being refilled.
    applyVisibility();
    if (resetFieldsToo) resetFields();

    Ui_FrameEditWidget& ui = *mUi;
    if (mode == 7) {
        // Gives both boxes of the visible column the width of the wider one. Mode 7 pairs the
        // resolution box with the film formats, the other modes pair it with the print formats.
        const int width = qMax(ui.res_CBB->width(), ui.Ostrel_formats_CBX->width());
        ui.res_CBB->setMinimumWidth(width);
        ui.Ostrel_formats_CBX->setMinimumWidth(width);
    } else {
        const int width = qMax(ui.res_CBB->width(), ui.outformats_print_CBB->width());
        for (QComboBox* box : {static_cast<QComboBox*>(ui.res_CBB), static_cast<QComboBox*>(ui.outformats_print_CBB)}) {
            box->setMinimumWidth(width);
            // Lifts any upper limit on the width, so that the minimum set above is not held back
            // by an earlier maximum.
            box->setMaximumWidth(QWIDGETSIZE_MAX);
        }
    }
}

// Shows and hides the controls by mode and needs an existing panel, which setMode checks
// beforehand. A control belongs in one row of the table only; in two rows the later one would
// decide.
void CqvFrameEditorUI::applyVisibility()
{
    Ui_FrameEditWidget& ui = *mUi;
    const unsigned m01 = modes({0, 1});
    // Each entry pairs a mode mask with the widgets it governs. In mode 3 the tested bit is 8: the
    // mask for modes 0, 1 and 3 is 11 and contains it, so the print formats show, while the mask 3
    // of the first row hides the size fields. A mask of 0 hides its widgets in all modes.
    const std::pair<unsigned, std::vector<QWidget*>> table[] = {
        {m01,
            {ui.horiz_expert_LBL, ui.vertic_expert_LBL, ui.res_LBL, ui.res_SLD, ui.inres_LBL, ui.res_LED,
                ui.unitres_CBB, ui.expert_originalh_LED, ui.expert_originalv_LED, ui.expert_scaleh_LED,
                ui.expert_scalev_LED, ui.expert_outputh_LED, ui.expert_outputv_LED, ui.expert_lockhv_CBX,
                ui.expert_lockh_CBX, ui.expert_lockv_CBX, ui.expert_lockh_CBX->parentWidget(),
                ui.expert_unith_CBB, ui.generic_expert_settings_WDG, ui.input_expert_LBL, ui.zoom_expert_LBL,
                ui.expert_output_LBL, ui.exp_PBN, ui.reset_PBN, ui.save_TBN}},
        {modes({0, 9}),
            {ui.name_LBL, ui.name_LED, ui.path_LBL, ui.path_LED, ui.path_PBN, ui.format_CBB, ui.format_options_PBN,
                ui.iptc_PBN}},
        {modes({0, 1, 3}), {ui.outformats_LBL, ui.outformats_print_CBB, ui.portrait_PBN, ui.landscape_PBN}},
        {modes({0, 1, 2, 3}), {ui.preset_LBL}},
        {modes({0, 1, 2, 3, 7}), {ui.res_CBB}},
        {modes({3}), {ui.keepaspectratioprint_CBX}},
        {modes({4}), {ui.outformats2_LBL, ui.outformats_presentation_CBB, ui.keepaspectratiopres_CBX}},
        {modes({5, 6}), {ui.outformats3_LBL, ui.outformats_web_CBB}},
        {modes({5}), {ui.showinwebbrowser_PBN}},
        {modes({7}),
            {ui.Ostrel_zoom_LBL, ui.Ostrel_zoom_SLD, ui.Ostrel_zoompercent_LBL, ui.Ostrel_zoomX_LED,
                ui.Ostrel_zoomY_LED, ui.Ostrel_zoom_CBB, ui.Ostrel_formats_LBL, ui.Ostrel_formats_CBX}},
        {kEveryMode & ~modes({9}), {ui.help_PBN, ui.movie_MBN}},
        {kEveryMode, {ui.mbyte_LBL}},
        {0u, {ui.res_out_SLD, ui.outres_LBL, ui.lockSize_CBX}},
    };
    // An unknown mode hides all widgets of the table. The check also stands in front of the shift
    // below, since shifting by a negative or too large count is undefined in C++.
    const bool known = mMode >= 0 && mMode <= 9;
    for (const auto& [mask, widgets] : table)
        for (QWidget* w : widgets) w->setVisible(known && (mask & (1u << mMode)));
    ui.frameedit_LYG->setVerticalSpacing(mMode == 0 || mMode == 1 ? 6 : 0);
    // The table has just shown the expert controls for modes 0 and 1, so they are hidden again
    // here if the expert button is not pressed. Before the table this step would be undone.
    if ((mMode == 0 || mMode == 1) && !ui.exp_PBN->isChecked()) setExpertWidgetsVisible(ui.exp_PBN, false);
    // Outside mode 7 the Ostrel slider and boxes stay silent. Their handlers set the X scale, the
    // shared unit box and the input area, so a change of a hidden control would otherwise alter
    // the frame.
    const bool ostrelBlocked = mMode != 7;
    ui.Ostrel_zoom_SLD->blockSignals(ostrelBlocked);
    ui.Ostrel_zoom_CBB->blockSignals(ostrelBlocked);
    ui.Ostrel_formats_CBX->blockSignals(ostrelBlocked);
}

// Sends the start values of the current mode to the editor and refills the mode's lists. The
// general part runs first and clears formats, aspect ratio flags and output locks, so the mode's
// own choices are applied to a neutral state.
void CqvFrameEditorUI::resetFields()
{
    emit signalPrintFormatChanged(QPointF(0, 0));
    emit signalPresentationFormatChanged(QPointF(0, 0));
    emit signalWebFormatChanged(0);

    const bool fix = CqvSingleton<CqvRWSOptions>::instance().getFixAspectRatio();
    // The option for a fixed aspect ratio counts only in the mode that shows the matching check
    // box: print in mode 3, presentation in mode 4. Elsewhere the flag is switched off.
    slotKeepAspectRatioPrintChanged(mMode == 3 && fix ? Qt::Checked : Qt::Unchecked);
    slotKeepAspectRatioPresentationChanged(mMode == 4 && fix ? Qt::Checked : Qt::Unchecked);

    emit signalLockScaleXYEdited(true);
    emit signalLockOutSizeXEdited(false);
    emit signalLockOutSizeYEdited(false);

    // Both axes are sent separately, so the result is 1 on each axis whether or not the scales are
    // coupled.
    auto scaleOne = [this] {
        emit signalScaleXEdited(1.0);
        emit signalScaleYEdited(1.0);
    };
    switch (mMode) {
    case 1:
        selectImageFormat(CFH_TIFF);
        // Mode 1 differs from mode 0 only by the forced TIFF format; mode 0 leaves the chosen
        // image format alone.
        [[fallthrough]];
    case 0:
        fillPrintResolutionPresets();
        fillPrintFormats();
        emit signalLockScaleXYEdited(true);
        break;
    case 2:
        selectImageFormat(CFH_TIFF);
        // The list has to be filled before a row is chosen, because slotArchiveResEdited takes the
        // resolution from the row's data. Row 2 is a quarter of the full resolution, so a scanner
        // with 4800 ppi starts at 1200.
        fillArchiveResolutions();
        slotArchiveResEdited(2);
        scaleOne();
        break;
    case 3:
        selectImageFormat(CFH_TIFF);
        fillPrintResolutionPresets();
        fillPrintFormats();
        slotArchiveResEdited(0);
        // Row 0 is A4. Depending on the option it is sent either with the aspect ratio kept or as
        // a plain format.
        slotPrintFormatEdited(0, fix);
        break;
    case 4:
        selectImageFormat(CFH_JPEG);
        fillPresentationFormats();
        slotPresentationFormatEdited(0, fix);
        scaleOne();
        break;
    case 5:
    case 6:
        selectImageFormat(mMode == 5 ? CFH_JPEG : CFH_TIFF);
        fillWebFormats();
        slotWebFormatEdited(0);
        scaleOne();
        break;
    case 7:
        selectImageFormat(CFH_DCM);
        fillOstrelFormats();
        // Row 1 is the standard preset with 300 ppi.
        slotArchiveResEdited(1);
        scaleOne();
        if (mUi) {
            // Slider position 0 means a factor of 2^0 = 1, which scaleOne has just sent, so the
            // slider is moved silently to avoid sending it again.
            const QSignalBlocker blocker(mUi->Ostrel_zoom_SLD);
            mUi->Ostrel_zoom_SLD->setValue(0);
            // The index can be copied directly because fillUnitComboBox gives both boxes the same
            // rows in the same order.
            mUi->Ostrel_zoom_CBB->setCurrentIndex(mUi->expert_unith_CBB->currentIndex());
        }
        break;
    default:
        break;
    }

    // Runs after the mode's own choice, so a host launch overrides the format picked there.
    if (isHostLaunch()) {
        selectImageFormat(CFH_HostExport);
        if (mUi) mUi->format_options_PBN->setEnabled(false);
    }
}

// ---- the editor's prints ----

void CqvFrameEditorUI::record(const QString& field, const QVariant& value, bool selected)
{
    // Runs before the panel check in the print methods, so a value printed without a panel is
    // kept. createWidget later takes name and folder from here. The counter grows with each print,
    // including one that repeats the same value.
    mShown.insert(field, value);
    mSelected.insert(field, selected);
    ++mPrints[field];
}

void CqvFrameEditorUI::slotPrintName(QString name, bool wantSelectAll)
{
    record(QStringLiteral("name"), name, wantSelectAll);
    if (!mUi) return;
    mUi->name_LED->slotPrintText(name, wantSelectAll);
    slotIsValidFilename(name);
}

void CqvFrameEditorUI::slotPrintDir(QString dir, bool wantSelectAll)
{
    record(QStringLiteral("dir"), dir, wantSelectAll);
    if (!mUi) return;
    mUi->path_LED->slotPrintText(dir, wantSelectAll);
    // The editor prints the name before the folder: the name's check saw the old folder.
    slotIsValidFilename(nameWithExtension(mUi->name_LED->text()));
}

// While the editor turns a slider's value into its fields, the sliders themselves ignore the
// resolutions that come back, so a handle is never moved under the user's drag.
void CqvFrameEditorUI::setResolutionSlidersUpdatesEnabled(bool enabled)
{
    mSlidersUpdate = enabled;
    if (!mUi) return;
    mUi->res_SLD->setResolutionUpdatesEnabled(enabled);
    mUi->res_out_SLD->setResolutionUpdatesEnabled(enabled);
}

void CqvFrameEditorUI::slotSetOutResSld(double valueDPI)
{
    record(QStringLiteral("outResSlider"), valueDPI, false);
    if (!mUi) return;
    // The slider takes whole numbers, so the value is rounded to the nearest one: 299.6 becomes
    // 300. The label gets the unrounded value and does its own snapping.
    mUi->res_out_SLD->setResolution(int(std::lround(valueDPI)));
    setOutResLabelText(valueDPI);
}

void CqvFrameEditorUI::slotSetInResSld(double resolution)
{
    // Returns before recording, unlike the other prints: while slider updates are off, such a
    // value is neither remembered nor counted.
    if (!mSlidersUpdate) return;
    record(QStringLiteral("inResSlider"), resolution, false);
    if (!mUi) return;
    mUi->res_SLD->setResolution(int(std::lround(resolution)));
    updateResolutionLabel(mUi->inres_LBL, mUi->res_SLD);
}

void CqvFrameEditorUI::slotPrintOutRes(double resolution, bool wantSelectAll)
{
    record(QStringLiteral("outRes"), resolution, wantSelectAll);
    if (mUi) mUi->res_LED->slotPrintValue(resolution, wantSelectAll);
}

void CqvFrameEditorUI::slotPrintInSizeX(double value, bool wantSelectAll)
{
    record(QStringLiteral("inSizeX"), value, wantSelectAll);
    if (mUi) mUi->expert_originalh_LED->slotPrintValue(value, wantSelectAll);
}

void CqvFrameEditorUI::slotPrintInSizeY(double value, bool wantSelectAll)
{
    record(QStringLiteral("inSizeY"), value, wantSelectAll);
    if (mUi) mUi->expert_originalv_LED->slotPrintValue(value, wantSelectAll);
}

void CqvFrameEditorUI::slotPrintScaleX(double scale, bool wantSelectAll)
{
    record(QStringLiteral("scaleX"), scale, wantSelectAll);
    if (mUi) mUi->expert_scaleh_LED->slotPrintValue(scale, wantSelectAll);
}

void CqvFrameEditorUI::slotPrintScaleY(double scale, bool wantSelectAll)
{
    record(QStringLiteral("scaleY"), scale, wantSelectAll);
    if (mUi) mUi->expert_scalev_LED->slotPrintValue(scale, wantSelectAll);
}

void CqvFrameEditorUI::printOutSizeX(double value, bool wantSelectAll)
{
    record(QStringLiteral("outSizeX"), value, wantSelectAll);
    if (!mUi) return;
    mUi->expert_outputh_LED->slotPrintValue(value, wantSelectAll);
    // The Ostrel display copies the finished text of the field, so it shows the same rounding and
    // decimals. It has to follow the print, otherwise it would show the previous value.
    mUi->Ostrel_zoomX_LED->setText(mUi->expert_outputh_LED->text());
    // Outside expert mode the custom row of the print formats spells out the output size, so it
    // must follow a change on either axis. In expert mode its text does not depend on the size.
    if (!mExpertMode) updateCustomPrintText();
}

void CqvFrameEditorUI::printOutSizeY(double value, bool wantSelectAll)
{
    record(QStringLiteral("outSizeY"), value, wantSelectAll);
    if (!mUi) return;
    mUi->expert_outputv_LED->slotPrintValue(value, wantSelectAll);
    mUi->Ostrel_zoomY_LED->setText(mUi->expert_outputv_LED->text());
    if (!mExpertMode) updateCustomPrintText();
}

// The decimals are not recorded. Without a panel the call has no effect, and createWidget starts
// the size fields with mSizeDecimals.
void CqvFrameEditorUI::setInSizeXDecimals(int decimals)
{
    if (mUi) mUi->expert_originalh_LED->setDecimals(decimals);
}
void CqvFrameEditorUI::setInSizeYDecimals(int decimals)
{
    if (mUi) mUi->expert_originalv_LED->setDecimals(decimals);
}
void CqvFrameEditorUI::setOutSizeXDecimals(int decimals)
{
    if (mUi) mUi->expert_outputh_LED->setDecimals(decimals);
}
void CqvFrameEditorUI::setOutSizeYDecimals(int decimals)
{
    if (mUi) mUi->expert_outputv_LED->setDecimals(decimals);
}

void CqvFrameEditorUI::slotPrintLockScaleXY(bool lock)
{
    record(QStringLiteral("lockScaleXY"), lock, false);
    if (mUi) mUi->expert_lockhv_CBX->slotPrintLock(lock);
}
void CqvFrameEditorUI::slotPrintLockOutSizeX(bool lock)
{
    record(QStringLiteral("lockOutSizeX"), lock, false);
    if (mUi) mUi->expert_lockh_CBX->slotPrintLock(lock);
}
void CqvFrameEditorUI::slotPrintLockOutSizeY(bool lock)
{
    record(QStringLiteral("lockOutSizeY"), lock, false);
    if (mUi) mUi->expert_lockv_CBX->slotPrintLock(lock);
}

void CqvFrameEditorUI::slotUnitResolution(EqvUnitResolution unit)
{
    record(QStringLiteral("unitResolution"), int(unit), false);
    if (!mUi) return;
    // A unit without a row leaves the selection as it is. A changed row is reported back through
    // slotUnitResolutionEdited, an unchanged one is not, so the exchange with the editor comes to
    // rest.
    const int row = mUi->unitres_CBB->findData(int(unit));
    if (row >= 0) mUi->unitres_CBB->setCurrentIndex(row);
}

void CqvFrameEditorUI::printFileSize(double mebibytes)
{
    record(QStringLiteral("fileSize"), mebibytes, false);
    if (!mUi) return;
    // The editor counts in mebibytes and the formatter in bytes, so 2 is passed on as 2097152.
    const QString text = formatByteSize(mebibytes * 1024.0 * 1024.0);
    if (mUi->mbyte_LBL->text() != text) mUi->mbyte_LBL->setText(text);
}

// Keeps the output size in pixels for updateSizeWarning, which compares the larger of the two
// sides with the limits of the image format.
void CqvFrameEditorUI::setOutputPixelSize(int width, int height)
{
    record(QStringLiteral("outputPixelSize"), QPoint(width, height), false);
    mOutputPixelSize[0] = width;
    mOutputPixelSize[1] = height;
}

void CqvFrameEditorUI::beep()
{
    ++mBeeps;
    QApplication::beep();
}

// ---- resolutions ----

void CqvFrameEditorUI::setResolutions(const std::vector<double>& resolutions)
{
    // The list is stored even without a panel, and createWidget hands it to the sliders later.
    mResolutions = resolutions;
    if (!mUi) return;
    mUi->res_SLD->slotSetResolutions(resolutions);
    mUi->res_out_SLD->slotSetResolutions(resolutions);
    // Marks are set again after a new table. The point (0, 0) means that no scanner resolutions
    // have been given so far.
    if (mScannerResolutions != QPoint()) mUi->res_SLD->setInResMarks(mScannerResolutions);
}

void CqvFrameEditorUI::setScannerResolutions(int optical, int full)
{
    // The full resolution is the base of the archive presets. fillArchiveResolutions reads it
    // while filling, so rows that already exist keep their old values until the next fill.
    mArchiveBaseResolution = full;
    mScannerResolutions = QPoint(optical, full);
    if (mUi) mUi->res_SLD->setInResMarks(mScannerResolutions);
}

// Returns false and leaves the argument untouched if there is no panel, no resolution table or a
// handle position outside the slider's range. The caller may read the value only after true.
bool CqvFrameEditorUI::inResSliderResolution(double& resolution) const
{
    if (!mUi) return false;
    const std::vector<double> table = mUi->res_SLD->resolutions();
    if (table.empty()) return false;
    const int position = mUi->res_SLD->sliderPosition();
    if (position < mUi->res_SLD->minimum() || position > mUi->res_SLD->maximum()) return false;
    resolution = mUi->res_SLD->resolution();
    return true;
}

void CqvFrameEditorUI::setArchiveResComboBoxSilently(double res)
{
    record(QStringLiteral("archiveRes"), res, false);
    if (!mUi) return;
    // The blocker holds for the whole call and afterwards restores the box's former blocking
    // state, so an outer block is not lifted by accident.
    const QSignalBlocker blocker(mUi->res_CBB);
    slotSetArchiveResComboBox(res);
}

void CqvFrameEditorUI::setOutResSldSilently(double valueDPI)
{
    record(QStringLiteral("outResSlider"), valueDPI, false);
    if (!mUi) return;
    {
        // The inner scope ends the blocking as soon as the slider has moved; the label needs no
        // protection.
        const QSignalBlocker blocker(mUi->res_out_SLD);
        mUi->res_out_SLD->setResolution(int(std::lround(valueDPI)));
    }
    setOutResLabelText(valueDPI);
}

void CqvFrameEditorUI::setOutResLabelText(double valueDPI)
{
    if (!mUi) return;
    const std::vector<double> table = mUi->res_out_SLD->resolutions();
    // Without a table there is nothing to snap to, and the call to back() below would be undefined
    // for an empty vector.
    if (table.empty()) {
        qvDebug("CqvFrameEditorUI::setOutResLabelText: error - empty resolution vector!");
        return;
    }
    // Shows the first table entry not below the whole part of the value, which relies on an
    // ascending table. With 150, 300 and 600, a value of 299.9 or 300.7 shows 300, 301 shows 600,
    // and 700 is above the table and shows the last entry, 600.
    const double whole = std::trunc(valueDPI);
    double snapped = table.back();
    for (double entry : table)
        if (entry >= whole) {
            snapped = entry;
            break;
        }
    mUi->outres_LBL->setText(QString::number(std::lround(snapped)) + QStringLiteral("ppi"));
}

// blockSignals is a switch and does not count its calls, so a single call with false ends the
// blocking however often it was requested. While it is on, a drag does not reach slotInResDragged.
void CqvFrameEditorUI::blockInResSliderSignals(bool block)
{
    mInResSliderBlocked = block;
    if (mUi) mUi->res_SLD->blockSignals(block);
}

void CqvFrameEditorUI::blockOutResSliderSignals(bool block)
{
    if (mUi) mUi->res_out_SLD->blockSignals(block);
}

void CqvFrameEditorUI::slotInResDragged()
{
    if (!mUi) return;
    // The label changes at once, before the editor calculates. The custom row's text is renewed
    // last, after the direct receivers of the signal have had the chance to print new sizes.
    updateResolutionLabel(mUi->inres_LBL, mUi->res_SLD);
    emit signalInResDragged(mUi->res_SLD->resolution());
    updateCustomPrintText();
}

void CqvFrameEditorUI::slotArchiveResEdited(int index)
{
    // The index may come from resetFields as well as from the box, so it is checked against the
    // current row count. An empty list has no valid row.
    if (!mUi || index < 0 || index >= mUi->res_CBB->count()) return;
    const double ppi = mUi->res_CBB->itemData(index).toDouble();
    if (ppi == 0.0) return;
    emit signalOutResDragged(ppi);
    // slotSetArchiveResComboBox may have written a resolution into the last row's text. Once the
    // user picks a preset, that number is out of date and the plain text returns.
    if (mMode == 0 || mMode == 1)
        mUi->res_CBB->setItemText(mUi->res_CBB->count() - 1, tr("Custom"));
}

void CqvFrameEditorUI::slotSetArchiveResComboBox(double res)
{
    if (!mUi) return;
    QComboBox* box = mUi->res_CBB;
    if (box->count() == 0) return;
    // An exact match has priority in all modes. What happens without one depends on the mode: a
    // custom row exists only in modes 0 and 1.
    for (int i = 0; i < box->count(); ++i)
        if (box->itemData(i).toDouble() == res) {
            box->setCurrentIndex(i);
            return;
        }
    if (mMode == 0 || mMode == 1) {
        const int last = box->count() - 1;
        box->setCurrentIndex(last);
        // The data of the custom row stays unchanged and only its text names the value, so 437.4
        // is shown as "Custom (437ppi)".
        box->setItemText(last, tr("Custom") + QStringLiteral(" (") + QString::number(std::lround(res)) +
                QStringLiteral("ppi)"));
        return;
    }
    // Without a custom row the closest preset is selected. With 600, 300 and 150, a value of 400
    // picks 300; at 450 two presets are equally close and the earlier row, 600, stays because the
    // comparison is strict.
    int nearest = 0;
    for (int i = 1; i < box->count(); ++i)
        if (std::abs(box->itemData(i).toDouble() - res) < std::abs(box->itemData(nearest).toDouble() - res))
            nearest = i;
    box->setCurrentIndex(nearest);
}

// ---- units ----

void CqvFrameEditorUI::slotOstrelUnitDimensionEdited(int index)
{
    // Passes the choice on to the main unit box, whose own change signal then informs the editor.
    // This relies on both boxes having the same row order.
    if (mUi) mUi->expert_unith_CBB->setCurrentIndex(index);
}

void CqvFrameEditorUI::slotUnitDimensionEdited(int index)
{
    if (!mUi) return;
    slotAdjustOutSizeFields();
    emit signalUnitDimensionChanged(EqvUnitDimension(mUi->expert_unith_CBB->itemData(index).toInt()));
}

void CqvFrameEditorUI::slotUnitResolutionEdited(int index)
{
    if (mUi) emit signalUnitResolutionChanged(EqvUnitResolution(mUi->unitres_CBB->itemData(index).toInt()));
}

void CqvFrameEditorUI::selectUnitDimension(EqvUnitDimension unit)
{
    record(QStringLiteral("unitDimension"), int(unit), false);
    if (!mUi) return;
    // Setting a different row also triggers slotUnitDimensionEdited and with it
    // signalUnitDimensionChanged; the row that is already selected triggers nothing.
    const int row = mUi->expert_unith_CBB->findData(int(unit));
    if (row >= 0) mUi->expert_unith_CBB->setCurrentIndex(row);
    slotAdjustOutSizeFields();
}

void CqvFrameEditorUI::slotAdjustOutSizeFields()
{
    if (!mUi) return;
    for (QWidget* w : std::initializer_list<QWidget*> {mUi->expert_outputh_LED, mUi->expert_outputv_LED,
             mUi->expert_lockh_CBX, mUi->expert_lockv_CBX})
        w->setEnabled(true);
}

// ---- print formats ----

QPointF CqvFrameEditorUI::orientedPrintSize(int index) const
{
    QPointF size = mUi->outformats_print_CBB->itemData(index).toPointF();
    // Formats are stored in portrait. Landscape and exchanged axes each turn the size once, so
    // together they cancel out: A4 is 8.27 x 11.69 in portrait, 11.69 x 8.27 in landscape, and
    // 8.27 x 11.69 again in landscape with exchanged axes.
    const bool turn = (mUi->landscape_PBN->isChecked() && !mXYExchanged) ||
        (mUi->portrait_PBN->isChecked() && mXYExchanged);
    return turn ? swapped(size) : size;
}

void CqvFrameEditorUI::slotPrintFormatEdited(int index, bool fixAspectRatio)
{
    if (!mUi) return;
    QComboBox* box = mUi->outformats_print_CBB;
    const int last = box->count() - 1;
    // A negative index stands for no preset and selects the last row without sending a format.
    if (index < 0) {
        box->setCurrentIndex(last);
    } else {
        // In modes 0 and 1 the last row is the custom one. It has no size to send and instead
        // releases both output locks, so that width and height can be changed freely.
        if ((mMode == 0 || mMode == 1) && box->currentIndex() == last) {
            emit signalLockOutSizeXEdited(false);
            emit signalLockOutSizeYEdited(false);
        } else {
            const QPointF raw = box->itemData(index).toPointF();
            // A size with a zero side is no real format, and an aspect ratio could not be formed
            // from it.
            if (raw.x() != 0.0 && raw.y() != 0.0) {
                const QPointF size = orientedPrintSize(index);
                if (fixAspectRatio)
                    emit signalAspectRatioPrintChanged(true, size);
                else
                    emit signalPrintFormatChanged(size);
            }
        }
        setBoxTextColour(box, box->currentIndex() == last && (mMode == 0 || mMode == 1));
    }
    // Turning is offered only for a kept aspect ratio and an actual row. In mode 0 the custom row
    // is excluded as well, because it holds no size that could be turned.
    setOrientationButtonsEnabled(fixAspectRatio && index >= 0 && (mMode != 0 || index != last));
    updatePrintFormatToolTip();
}

void CqvFrameEditorUI::slotPrintFormatSetPortrait(bool checked)
{
    // Only the button that goes down reports, so a change from one orientation to the other does
    // not send two signals. The guard drops the changes made by slotSetPrintFormatComboBox.
    if (!mUi || !checked || mPortraitGuard) return;
    const QPointF size = mUi->outformats_print_CBB->currentData().toPointF();
    emit signalOrientationPrintChanged(mXYExchanged ? swapped(size) : size);
}

void CqvFrameEditorUI::slotPrintFormatSetLandscape(bool checked)
{
    if (!mUi || !checked || mLandscapeGuard) return;
    const QPointF size = mUi->outformats_print_CBB->currentData().toPointF();
    // The mirror image of the portrait case: the stored portrait size is turned, unless exchanged
    // axes already have the effect of a turn. US Letter is sent as 11 x 8.5, or as 8.5 x 11 with
    // exchanged axes.
    emit signalOrientationPrintChanged(mXYExchanged ? size : swapped(size));
}

void CqvFrameEditorUI::slotSetPrintFormatComboBox(QPointF sizeInches)
{
    record(QStringLiteral("printFormat"), sizeInches, false);
    if (!mUi) return;
    QComboBox* box = mUi->outformats_print_CBB;
    // Brings the size back into the orientation of the list before searching, the reverse of what
    // is done when a size is sent.
    const QPointF wanted = mXYExchanged ? swapped(sizeInches) : sizeInches;
    // (0, 0) is the custom row's size, so "no format" finds that row like any other size.
    auto find = [box](const QPointF& size) {
        for (int i = 0; i < box->count(); ++i)
            if (sameSize(box->itemData(i).toPointF(), size)) return i;
        return -1;
    };
    // The upright size is tried first and the turned one only if that fails. A size of 11 x 8.5
    // has no row of its own, but turned it matches US Letter, which is then selected as landscape.
    // A square size would count as portrait.
    int row = find(wanted);
    bool landscape = false;
    if (row < 0) {
        row = find(swapped(wanted));
        landscape = row >= 0;
    }
    const int last = box->count() - 1;
    if (row >= 0) {
        box->setCurrentIndex(row);
        // setChecked emits toggled even when called from code. Without the guards the orientation
        // handlers would send a format that the editor has just printed back to it as a user edit.
        mLandscapeGuard = true;
        mUi->landscape_PBN->setChecked(landscape);
        mLandscapeGuard = false;
        mPortraitGuard = true;
        mUi->portrait_PBN->setChecked(!landscape);
        mPortraitGuard = false;
    } else if (mMode == 0 || mMode == 1) {
        // Only modes 0 and 1 have a custom row to fall back on. In other modes an unknown size
        // leaves the selection and the orientation buttons' state as they were.
        box->setCurrentIndex(last);
    }
    setOrientationButtonsEnabled(row >= 0 && !(mMode == 0 && row == last));
    setBoxTextColour(box, box->currentIndex() == last && (mMode == 0 || mMode == 1));
}

void CqvFrameEditorUI::setOrientationButtonsEnabled(bool enabled)
{
    record(QStringLiteral("orientationButtons"), enabled, false);
    if (!mUi) return;
    mUi->portrait_PBN->setEnabled(enabled);
    mUi->landscape_PBN->setEnabled(enabled);
}

void CqvFrameEditorUI::updateCustomPrintText()
{
    ++mPrints[QStringLiteral("customPrintText")];
    if (!mUi || (mMode != 0 && mMode != 1)) return;
    QComboBox* box = mUi->outformats_print_CBB;
    // Makes sure that the last row really is the custom one, recognised by its size (0, 0), before
    // its text is overwritten. During a change of mode the list may still come from a mode without
    // that row.
    if (box->count() == 0 || box->itemData(box->count() - 1).toPointF() != QPointF(0, 0)) return;
    // Outside expert mode the text is put together from the output fields and the unit: 4.00 and
    // 6.00 with inch give "4.00 x 6.00 inch". In expert mode the fields themselves are visible and
    // the row only says "Custom".
    const QString text = mExpertMode ? tr("Custom", "Custom")
                                     : mUi->expert_outputh_LED->text() + QStringLiteral(" x ") +
            mUi->expert_outputv_LED->text() + QLatin1Char(' ') + mUi->expert_unith_CBB->currentText();
    box->setItemText(box->count() - 1, text);
}

void CqvFrameEditorUI::updatePrintFormatToolTip()
{
    if (!mUi || (mMode != 0 && mMode != 1)) return;
    QComboBox* box = mUi->outformats_print_CBB;
    // The special tooltip applies only to the custom row outside expert mode; otherwise the text
    // saved in createWidget returns.
    const bool custom = !mExpertMode && box->currentIndex() == box->count() - 1;
    box->setToolTip(custom ? tr("Custom") : mPrintToolTip);
}

void CqvFrameEditorUI::slotKeepAspectRatioPrintChanged(int checked)
{
    if (!mUi) return;
    // A partly checked state counts as off. If the list is still empty, as during the first reset,
    // the missing data turns into the size (0, 0).
    emit signalAspectRatioPrintChanged(checked == Qt::Checked, mUi->outformats_print_CBB->currentData().toPointF());
}

void CqvFrameEditorUI::slotKeepAspectRatioPresentationChanged(int checked)
{
    if (!mUi) return;
    emit signalAspectRatioPresentationChanged(
        checked == Qt::Checked, mUi->outformats_presentation_CBB->currentData().toPointF());
}

void CqvFrameEditorUI::slotSetAspectRatioPrintCheckBox(bool keep)
{
    record(QStringLiteral("keepAspectPrint"), keep, false);
    // A changed state comes back through slotKeepAspectRatioPrintChanged as a signal to the
    // editor, an unchanged one stays silent, so the two sides do not keep calling each other.
    if (mUi) mUi->keepaspectratioprint_CBX->setChecked(keep);
}

void CqvFrameEditorUI::slotSetAspectRatioPresentationCheckBox(bool keep)
{
    record(QStringLiteral("keepAspectPresentation"), keep, false);
    if (mUi) mUi->keepaspectratiopres_CBX->setChecked(keep);
}

// ---- presentation and web formats ----

void CqvFrameEditorUI::slotPresentationFormatEdited(int index, bool fixAspectRatio)
{
    // Also covers the index -1 that an empty box reports, which slotShowXYExchanged may pass on.
    if (!mUi || index < 0 || index >= mUi->outformats_presentation_CBB->count()) return;
    const QPointF size = mUi->outformats_presentation_CBB->itemData(index).toPointF();
    if (fixAspectRatio)
        emit signalAspectRatioPresentationChanged(true, size);
    else
        emit signalPresentationFormatChanged(size);
}

void CqvFrameEditorUI::slotSetPresentationFormatComboBox(QPointF sizePixels)
{
    record(QStringLiteral("presentationFormat"), sizePixels, false);
    if (!mUi) return;
    // A size that is not in the list leaves the selection alone. The box is connected through
    // activated, so selecting a row here does not send the format back.
    selectRowWhere(
        mUi->outformats_presentation_CBB, [&](const QVariant& data) { return data.toPointF() == sizePixels; });
}

void CqvFrameEditorUI::slotWebFormatEdited(int index)
{
    if (!mUi || index < 0 || index >= mUi->outformats_web_CBB->count()) return;
    // The data is the total number of pixels of the picture, not the length of a side.
    emit signalWebFormatChanged(mUi->outformats_web_CBB->itemData(index).toDouble());
}

void CqvFrameEditorUI::slotSetWebFormatComboBox(double pixels)
{
    record(QStringLiteral("webFormat"), pixels, false);
    if (!mUi) return;
    selectRowWhere(mUi->outformats_web_CBB, [&](const QVariant& data) { return data.toDouble() == pixels; });
}

// ---- X/Y exchange ----

void CqvFrameEditorUI::slotShowXYExchanged(bool exchanged)
{
    record(QStringLiteral("xyExchanged"), exchanged, false);
    // The exchange below is a plain swap, so doing it twice would undo it. A repeated call with
    // the same state must therefore end here.
    if (exchanged == mXYExchanged) return;
    mXYExchanged = exchanged;
    if (!mUi) return;
    // The connections are tied to the widgets, not to the pointers in the form. They are cut
    // before the swap and made anew after it, so that a field delivers its edits to the axis it
    // now stands for.
    disconnectControls();
    Ui_FrameEditWidget& ui = *mUi;
    // From here on the X pointer leads to the widget that used to show Y and the other way round,
    // so the print methods need no special case. Fields, scales and locks are swapped together,
    // otherwise a lock would disable the wrong field.
    std::swap(ui.expert_originalh_LED, ui.expert_originalv_LED);
    std::swap(ui.expert_scaleh_LED, ui.expert_scalev_LED);
    std::swap(ui.expert_outputh_LED, ui.expert_outputv_LED);
    std::swap(ui.expert_lockh_CBX, ui.expert_lockv_CBX);
    // The presentation rows hold their sizes already turned, so they have to be rebuilt. The row
    // order does not depend on the exchange, which lets the old index select the same format, now
    // sent with its sides exchanged: 1920 x 1080 becomes 1080 x 1920.
    if (mMode == 4) {
        const int current = ui.outformats_presentation_CBB->currentIndex();
        fillPresentationFormats();
        ui.outformats_presentation_CBB->setCurrentIndex(current);
        slotPresentationFormatEdited(current, ui.keepaspectratiopres_CBX->isChecked());
    }
    connectControls();
}

// ---- image format, name and folder ----

void CqvFrameEditorUI::slotImageFormat(
    CFH_FileTypes format, EqvColorMode colorMode, int bitDepth, bool isHDR, bool isWithIR)
{
    record(QStringLiteral("imageFormat"), QVariantList {int(format), int(colorMode), bitDepth, isHDR, isWithIR}, false);
    if (!mUi) return;
    QComboBox* box = mUi->format_CBB;
    {
        // Clearing and refilling the box would otherwise report passing formats as edits. The
        // blocking ends before a format is selected below, because that selection is meant to be
        // reported.
        const QSignalBlocker blocker(box);
        CqvFilterInterfaceOptions::fillImageFormatComboBox(box, int(colorMode), bitDepth, isHDR, isWithIR);
    }
    // The offered formats depend on colour mode, bit depth, HDR and infrared. If the wanted one is
    // not among them, HDR data falls back to DNG and other data to TIFF.
    if (box->findData(int(format)) >= 0)
        selectImageFormat(format);
    else
        selectImageFormat(isHDR ? CFH_DNG : CFH_TIFF);
}

void CqvFrameEditorUI::selectImageFormat(CFH_FileTypes format)
{
    if (!mUi) return;
    const int row = mUi->format_CBB->findData(int(format));
    if (row < 0) return;
    // Setting the current row again emits nothing, so the handler is called directly. The format,
    // the option buttons and the size warning are thus brought up to date even without a change of
    // row.
    if (row == mUi->format_CBB->currentIndex())
        slotImageFormatEdited(row);
    else
        mUi->format_CBB->setCurrentIndex(row);
    mUi->format_options_PBN->setEnabled(format == CFH_JPEG || format == CFH_JPEG2000);
}

void CqvFrameEditorUI::slotImageFormatEdited(int index)
{
    if (!mUi || index < 0) return;
    const auto format = CFH_FileTypes(mUi->format_CBB->itemData(index).toInt());
    mUi->format_options_PBN->setEnabled(format == CFH_JPEG2000 || format == CFH_JPEG);
    // The IPTC button is available for the five listed formats only, the options button above for
    // the two JPEG variants.
    mUi->iptc_PBN->setEnabled(format == CFH_JPEG || format == CFH_JPEG2000 || format == CFH_TIFF ||
        format == CFH_DNG || format == CFH_PSD);
    emit signalImageFormatChanged(format);
    updateSizeWarning();
}

void CqvFrameEditorUI::updateSizeWarning()
{
    if (!mUi) return;
    const auto format = CFH_FileTypes(mUi->format_CBB->currentData().toInt());
    const int widest = qMax(mOutputPixelSize[0], mOutputPixelSize[1]);
    const double maximumGiB = options().getMaximumImageSize();
    QString first, second;
    // Both sides are compared in MiB: a limit of 2 GiB means 2048 and is exceeded above 2147483648
    // bytes. A limit of 0 switches this warning off. It comes first in the chain, so it hides a
    // warning about the file format, and only one message is shown at a time.
    if (maximumGiB > 0.0 && mFullImageSize / 1048576.0 > maximumGiB * 1024.0) {
        first = tr("The maximum image size", "Maximum image size warning, first part");
        second = tr("has been exceeded", "Maximum image size warning, second part");
    } else if ((format == CFH_TIFF || format == CFH_DNG) && mOutputFileSize / 1048576.0 > 4096.0) {
        first = tr("TIFF 6.0 supports only", "TIFF file size warning, first part");
        second = tr("file sizes up to 4 GB", "TIFF file size warning, second part");
    } else if (format == CFH_JPEG && widest > 65535) {
        first = tr("JPEG supports areas up", "JPEG area warning, first part. Keep translation short!");
        second = tr("to 65535x65535 pixels", "JPEG area warning, second part. Keep translation short!");
    } else if (format == CFH_JPEG2000 && widest > 65535) {
        first = tr("JPEG2000 supports up", "JPEG 2000 area warning, first part. Keep translation short!");
        second = tr("to 65535x65535 pixels", "JPEG 2000 area warning, second part. Keep translation short!");
    } else if (format == CFH_PSD && widest > 30000) {
        first = tr("PSD supports areas up", "PSD area warning, first part. Keep translation short!");
        second = tr("to 30000x30000 pixels", "PSD area warning, second part. Keep translation short!");
    }
    // Empty text stays empty rather than becoming an empty font tag, so both labels are cleared
    // when no limit is exceeded.
    auto red = [](const QString& text) {
        return text.isEmpty() ? QString() : QStringLiteral("<font color='Red'>") + text + QStringLiteral("</font>");
    };
    mUi->sizeWarning_LBL_1->setText(red(first));
    mUi->sizeWarning_LBL_2->setText(red(second));
}

void CqvFrameEditorUI::slotOnJPG2000OptionsClicked()
{
    if (!mUi) return;
    CqvFilterOptions& o = options();
    const int format = mUi->format_CBB->currentData().toInt();
    if (format == CFH_JPEG2000) {
        CqvOptionsJPG2000 dialog(o.getJPEG2000IsLossless(), EqvJpeg2000LossyOption(o.getJPEG2000LossyOption()),
            o.getJPEG2000LossyQuality(), o.getJPEG2000LossyRatio(), o.getJPEG2000LossySize(), mOutputFileSize);
        // A cancelled dialog changes nothing: the options are written only after acceptance. The
        // same holds for the JPEG dialog below.
        if (dialog.exec() != QDialog::Accepted) return;
        o.setJPEG2000IsLossless(dialog.isLossless());
        o.setJPEG2000LossyOptionWithChecks(dialog.getLossyOption());
        o.setJPEG2000LossyQualityWithChecks(dialog.getQuality());
        o.setJPEG2000LossyRatioWithChecks(dialog.getRatio());
        o.setJPEG2000LossySizeWithChecks(dialog.getSize());
        // The JPEG 2000 dialog estimates a new file size from the chosen compression, which
        // replaces the size shown in the panel.
        printFileSize(dialog.getEstimatedFileSize());
    } else if (format == CFH_JPEG) {
        CqvOptionsJPG dialog(EqvJpegFormat(o.getJPEGFormat()), o.getJPEGQuality());
        if (dialog.exec() != QDialog::Accepted) return;
        o.setJPEGFormatWithChecks(dialog.getFormat());
        o.setJPEGQualityWithChecks(dialog.getQuality());
    }
}

void CqvFrameEditorUI::slotEditNameChanged(QString name)
{
    // The check uses the name as it will look with its extension, while the signal passes on the
    // text exactly as typed.
    if (mUi) slotIsValidFilename(nameWithExtension(name));
    emit signalBaseNameChanged(name);
}

QString CqvFrameEditorUI::nameWithExtension(const QString& name) const
{
    // Reads the format from the form without a check, so it may be called only while a panel
    // exists; its callers test this first.
    return addImageFormatExtension(name, CFH_FileTypes(mUi->format_CBB->currentData().toInt()));
}

void CqvFrameEditorUI::slotIsValidFilename(QString name)
{
    if (!mUi || !mUi->path_LED) {
        qvDebug("CqvFrameEditorUI::slotIsValidFilename: mEditDir == NULL!");
        return;
    }
    if (!mUi->name_LED) {
        qvDebug("CqvFrameEditorUI::slotIsValidFilename: mEditName == NULL!");
        return;
    }
    const bool folderValid = CqvFile::isFolderWritable(mUi->path_LED->text());
    const bool nameValid = CqvFile::isValidFilename(name);
    // Folder and name together decide the stored flag, but each field is coloured by its own
    // result, so the user sees which of the two is at fault.
    options().setIsValidFileName(folderValid && nameValid);
    setEditTextColour(mUi->path_LED, folderValid);
    setEditTextColour(mUi->name_LED, nameValid);
}

// ---- locks, reset, expert mode ----

void CqvFrameEditorUI::emitLockEdit(void (CqvFrameEditorUI::*signal)(bool), bool lock)
{
    // Wraps the lock change in the same start and end signals that a number field sends, so the
    // editor's listeners see a click on a lock as one complete dimension edit. The signal is
    // passed as a member pointer to share this order among the three locks.
    emit signalDimensionEditStarted();
    emit(this->*signal)(lock);
    emit signalDimensionEditEnded();
}

void CqvFrameEditorUI::slotLockScaleXYEdited(bool lock)
{
    emitLockEdit(&CqvFrameEditorUI::signalLockScaleXYEdited, lock);
}

void CqvFrameEditorUI::slotLockOutSizeXEdited(bool lock)
{
    emitLockEdit(&CqvFrameEditorUI::signalLockOutSizeXEdited, lock);
}

void CqvFrameEditorUI::slotLockOutSizeYEdited(bool lock)
{
    emitLockEdit(&CqvFrameEditorUI::signalLockOutSizeYEdited, lock);
}

void CqvFrameEditorUI::slotResetPressed()
{
    // With Shift held down the whole reset is left to the receiver of signalResetAll, and the
    // steps below are skipped.
    if (QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier)) {
        emit signalResetAll();
        return;
    }
    emit signalDimensionEditStarted();
    emit signalLockScaleXYEdited(true);
    // The output locks are released before the scales are set, so the return to 100 % is not
    // carried out under a locked width or height.
    emit signalLockOutSizeXEdited(false);
    emit signalLockOutSizeYEdited(false);
    emit signalScaleXEdited(1.0);
    emit signalScaleYEdited(1.0);
    emit signalDimensionEditEnded();
}

void CqvFrameEditorUI::slotToggleExpert(bool expertLevel)
{
    if (!mUi) return;
    setExpertWidgetsVisible(mUi->exp_PBN, expertLevel);
    // The flag has to be set before the two updates below, because both read it to choose between
    // the size text and the plain one.
    mExpertMode = expertLevel;
    updateCustomPrintText();
    updatePrintFormatToolTip();
}

// ---- settings menu ----

void CqvFrameEditorUI::slotUpdateUIAndImageFromFilter(CqvParameterSet paramSet)
{
    // The editor takes over the whole set first; the unit box follows, so that the unit chosen
    // here is the last one applied.
    emit signalSetParameter(paramSet);
    if (!mUi) return;
    // Units run from 0 to 5, so 6 marks a set that supplied no unit.
    int unit = 6;
    paramSet.getValue("UnitDimension", unit);
    CqvQString name;
    paramSet.getValue("ScanDimenionSettingName", name);
    if (unit == 6) {
        // Without a unit in the set only protected settings continue, and they are shown in
        // pixels. For other names the current unit stays.
        if (!mSettingsMenu || !mSettingsMenu->isProtectedName(name.toQString())) return;
        unit = EqvUnitDimension_Pixel;
    }
    if (unit < 0 || unit > 5) return;
    const int row = mUi->expert_unith_CBB->findData(unit);
    if (row >= 0) mUi->expert_unith_CBB->setCurrentIndex(row);
}

// ---- Ostrel ----

void CqvFrameEditorUI::slotOstrelScaleEdited(int value)
{
    // The slider works in powers of two: position 1 gives the factor 2 and 200%, position -1 gives
    // 0.5 and 50%. Only the X scale is sent; resetFields has requested coupled scales, which lets
    // Y follow.
    const double factor = std::pow(2.0, value);
    if (mUi) mUi->Ostrel_zoompercent_LBL->setText(QString::number(std::lround(factor * 100.0)) + QLatin1Char('%'));
    emit signalScaleXEdited(factor);
}

void CqvFrameEditorUI::slotOstrelFormatEdited(int)
{
    if (!mUi) return;
    QComboBox* box = mUi->Ostrel_formats_CBX;
    // Row 0 is the custom entry and holds no size, so choosing it changes only the text colour and
    // leaves the input area alone.
    if (box->currentIndex() > 0) {
        const QPointF size = box->currentData().toPointF();
        CqvRotatedRectD area(0.0, 0.0, size.x(), size.y(), 0.0);
        area.normalize();
        emit signalOstrelInputFormatChanged(area);
    }
    setBoxTextColour(box, box->currentIndex() == 0);
}

void CqvFrameEditorUI::printOstrelInputSize(double width, double height, double pixelsPerInch)
{
    record(QStringLiteral("ostrelInputSize"), QVariantList {width, height, pixelsPerInch}, false);
    if (!mUi || mUi->Ostrel_formats_CBX->count() == 0) return;
    QComboBox* box = mUi->Ostrel_formats_CBX;
    int unit = mUi->Ostrel_zoom_CBB->currentData().toInt();
    // An unexpected unit falls back to inches. This also keeps the index into the table of unit
    // names below within its six entries.
    if (unit < 0 || unit > 5) unit = EqvUnitDimension_Inch;
    const int decimals = unit == EqvUnitDimension_Pixel ? 0 : 2;
    // The order has to match the values of EqvUnitDimension, as the unit serves as the index. The
    // macro only marks the texts for translation; tr looks them up when they are shown.
    static const char* const unitNames[] = {QT_TR_NOOP("Inches"), QT_TR_NOOP("cm"), QT_TR_NOOP("mm"),
        QT_TR_NOOP("Pica"), QT_TR_NOOP("Points"), QT_TR_NOOP("Pixels")};
    // The size arrives in inches and is written in the chosen unit: 7.0866 x 9.4488 inches in
    // centimetres give "18.00x24.00 cm". Pixels are shown without decimals.
    const QString text = QString::number(CqvFilterOptions::inchToUnit(width, unit, pixelsPerInch), 'f', decimals) +
        QLatin1Char('x') + QString::number(CqvFilterOptions::inchToUnit(height, unit, pixelsPerInch), 'f', decimals) +
        QLatin1Char(' ') + tr(unitNames[unit]);
    box->setItemText(0, text);
    // Row 0 always gets the current size as its text and is selected first. A film format of the
    // same size then takes over the selection, so blue text remains only for a size that matches
    // no format.
    box->setCurrentIndex(0);
    for (int i = 1; i < box->count(); ++i)
        if (sameSize(box->itemData(i).toPointF(), QPointF(width, height))) {
            box->setCurrentIndex(i);
            break;
        }
    setBoxTextColour(box, box->currentIndex() == 0);
}

// ---- the format tables ----

void CqvFrameEditorUI::fillUnitComboBox(QComboBox* box)
{
    // Rows are appended without clearing the box, so it should be called once for a new box. The
    // fixed order matters, because row indices are copied between the two unit boxes.
    if (!box) return;
    box->addItem(tr("inch", "Zoll"), int(EqvUnitDimension_Inch));
    box->addItem(tr("cm", "cm"), int(EqvUnitDimension_Cm));
    box->addItem(tr("mm", "mm"), int(EqvUnitDimension_Mm));
    box->addItem(tr("pica", "Pica"), int(EqvUnitDimension_Pica));
    box->addItem(tr("point", "Punkt"), int(EqvUnitDimension_Point));
    box->addItem(tr("pixel", "Pixel"), int(EqvUnitDimension_Pixel));
}

void CqvFrameEditorUI::fillPrintFormats()
{
    if (!mUi) return;
    QComboBox* box = mUi->outformats_print_CBB;
    // Clearing the box and adding the first row both change the current index; the blocker keeps
    // these changes inside the box.
    const QSignalBlocker blocker(box);
    box->clear();
    auto cm = [](const QString& name, double w, double h) {
        return name + QStringLiteral("(%1cm x %2cm)").arg(w, 0, 'f', 1).arg(h, 0, 'f', 1);
    };
    auto inches = [](const QString& name, double w, double h) {
        return name + QStringLiteral("(%1''x%2'')").arg(w, 0, 'f', 1).arg(h, 0, 'f', 1);
    };
    auto plain = [](double w, double h) { return QStringLiteral(" %1'' x %2''").arg(w, 0, 'f', 1).arg(h, 0, 'f', 1); };
    // The data is always in inches and in portrait, whatever unit the label uses: A4 with 21 x
    // 29.7 cm is stored as about 8.27 x 11.69. orientedPrintSize and the search in
    // slotSetPrintFormatComboBox depend on that orientation.
    box->addItem(cm(tr("A4", "A4"), 21, 29.7), QPointF(21 / 2.54, 29.7 / 2.54));
    box->addItem(cm(tr("A5", "A5"), 14.8, 21), QPointF(14.8 / 2.54, 21 / 2.54));
    box->addItem(tr("10 cm x 15 cm", "10 x 15 cm"), QPointF(10 / 2.54, 15 / 2.54));
    box->addItem(tr("9 cm x 13 cm", "9 x 13 cm"), QPointF(9 / 2.54, 13 / 2.54));
    box->addItem(inches(tr("US Legal", "US Legal"), 8.5, 14), QPointF(8.5, 14));
    box->addItem(inches(tr("US Letter", "US Letter"), 8.5, 11), QPointF(8.5, 11));
    box->addItem(plain(5, 7), QPointF(5, 7));
    box->addItem(plain(4, 8), QPointF(4, 8));
    box->addItem(plain(4, 6), QPointF(4, 6));
    // The custom row must come last and have the size (0, 0): other methods find it by its
    // position or by that size. It is added without text, which updateCustomPrintText supplies
    // straight away.
    if (mMode == 0 || mMode == 1) {
        box->addItem(QString(), QPointF(0, 0));
        updateCustomPrintText();
    }
    adjustComboBoxWidth(box, 20);
}

void CqvFrameEditorUI::fillPrintResolutionPresets()
{
    if (!mUi) return;
    // The flag is set for modes 0 and 1, the same modes in which the last row of this box is
    // treated as the custom one.
    CqvFilterInterfaceOptions::fillPrintResolutionComboBox(mUi->res_CBB, mMode == 0 || mMode == 1);
    adjustComboBoxWidth(mUi->res_CBB, 20);
}

void CqvFrameEditorUI::fillArchiveResolutions()
{
    if (!mUi) return;
    QComboBox* box = mUi->res_CBB;
    const QSignalBlocker blocker(box);
    // The index is saved before clear discards it and is restored below if the new list has such a
    // row; otherwise the full resolution is selected.
    const int current = box->currentIndex();
    box->clear();
    const double b = mArchiveBaseResolution;
    auto ppi = [](double value) { return QStringLiteral(" (%1ppi)").arg(value); };
    const QString resolution = tr("resolution", "second part of '1/2 resolution'");
    // A base of 4800 gives rows with 4800, 2400 and 1200 ppi. The data holds the exact values that
    // slotArchiveResEdited sends.
    box->addItem(tr("Full resolution") + ppi(b), b);
    box->addItem(QStringLiteral("\u00BD ") + resolution + ppi(b * 0.5), b * 0.5);
    box->addItem(QStringLiteral("\u00BC ") + resolution + ppi(b * 0.25), b * 0.25);
    box->setCurrentIndex(current >= 0 && current < box->count() ? current : 0);
    adjustComboBoxWidth(box, 20);
}

void CqvFrameEditorUI::addPresentationFormat(int width, int height, const QString& name)
{
    if (!mUi) return;
    // Only the data is turned when the axes are exchanged. The label keeps the usual notation, so
    // Full HD reads 1920px x 1080px even if (1080, 1920) is stored.
    const QPointF size = mXYExchanged ? QPointF(height, width) : QPointF(width, height);
    mUi->outformats_presentation_CBB->addItem(name + QStringLiteral("(%1px x %2px)").arg(width).arg(height), size);
}

void CqvFrameEditorUI::fillPresentationFormats()
{
    if (!mUi) return;
    const QSignalBlocker blocker(mUi->outformats_presentation_CBB);
    mUi->outformats_presentation_CBB->clear();
    // The comment is written out at each text: lupdate takes only literal comments.
    addPresentationFormat(720, 576, tr("Standard TV", "TV format in routewise for presentation"));
    addPresentationFormat(1280, 720, tr("HD ready", "TV format in routewise for presentation"));
    addPresentationFormat(1920, 1080, tr("Full HD", "TV format in routewise for presentation"));
    addPresentationFormat(4096, 2160, tr("DCI 4k native", "TV format in routewise for presentation"));
    addPresentationFormat(4096, 1716, tr("DCI 4k CinemaScope", "TV format in routewise for presentation"));
    addPresentationFormat(3840, 2160, tr("4K UHD", "TV format in routewise for presentation"));
}

void CqvFrameEditorUI::fillWebFormats()
{
    if (!mUi) return;
    QComboBox* box = mUi->outformats_web_CBB;
    const QSignalBlocker blocker(box);
    box->clear();
    // Shown translated; untranslated they name the example pictures.
    static const char* const names[] = {QT_TR_NOOP("Very small"), QT_TR_NOOP("Small"), QT_TR_NOOP("Medium"),
        QT_TR_NOOP("Large"), QT_TR_NOOP("Very large")};
    // Total pixel counts, in the same order as the names above, because the loop reads both arrays
    // with one index.
    static const int pixels[] = {300000, 700000, 1500000, 3000000, 6000000};
    mWebFormatNames.clear();
    for (int i = 0; i < 5; ++i) {
        // Mode 5 shows the translated name, other modes show the size in millions of pixels:
        // 300000 becomes "0.3Mpx".
        const QString label = mMode == 5 ? tr(names[i]) : QStringLiteral("%1Mpx").arg(pixels[i] / 1e6, 0, 'f', 1);
        box->addItem(label, pixels[i]);
        // Keeps one untranslated name per row, so slotShowInWebBrowser can use the row index to
        // find the example picture in any interface language.
        mWebFormatNames << QString::fromLatin1(names[i]);
    }
}

void CqvFrameEditorUI::fillOstrelFormats()
{
    if (!mUi) return;
    {
        QComboBox* box = mUi->res_CBB;
        const QSignalBlocker blocker(box);
        const int current = box->currentIndex();
        box->clear();
        box->addItem(tr("High (600 ppi)", "Ostrel's scan quality preset"), 600.0);
        box->addItem(tr("Standard (300 ppi)", "Ostrel's scan quality preset"), 300.0);
        box->addItem(tr("Low (150 ppi)", "Ostrel's scan quality preset"), 150.0);
        // An earlier selection survives the refill if it still points to a row. An empty box
        // reported -1, and then the standard preset with 300 ppi is chosen.
        box->setCurrentIndex(current >= 0 && current < box->count() ? current : 1);
        adjustComboBoxWidth(box, 20);
    }
    struct Film
    {
        const char* label;
        double width, height; // centimetres
    };
    static const Film films[] = {{QT_TR_NOOP("13x18 cm"), 13, 18}, {QT_TR_NOOP("18x24 cm"), 18, 24},
        {QT_TR_NOOP("18x43 cm"), 18, 43}, {QT_TR_NOOP("20x40 cm"), 20, 40}, {QT_TR_NOOP("24x30 cm"), 24, 30},
        {QT_TR_NOOP("30x40 cm"), 30, 40}, {QT_TR_NOOP("35x35 cm"), 35, 35}, {QT_TR_NOOP("35x43 cm"), 35, 43},
        {QT_TR_NOOP("8x10 Inches"), 8 * 2.54, 10 * 2.54}, {QT_TR_NOOP("10x12 Inches"), 10 * 2.54, 12 * 2.54},
        {QT_TR_NOOP("2x3 cm"), 2, 3}, {QT_TR_NOOP("3x4 cm"), 3, 4}, {QT_TR_NOOP("4x5 cm"), 4, 5},
        {QT_TR_NOOP("6x8 cm"), 6, 8}, {QT_TR_NOOP("2,5x5 cm"), 2.5, 5}};
    QComboBox* box = mUi->Ostrel_formats_CBX;
    const QSignalBlocker blocker(box);
    box->clear();
    // Row 0 is the custom entry. It has no size, and printOstrelInputSize later replaces its text
    // with the current dimensions.
    box->addItem(tr("Custom"));
    const double areaWidth = mOstrelScanArea.width();
    const double areaHeight = mOstrelScanArea.height();
    for (const Film& film : films) {
        // Converts the film size to inches, the unit of the scan area. On an area 11.7 inches wide
        // the 30x40 cm film, 11.81 inches wide, is left out, while 24x30 cm with 9.45 inches fits
        // if the height allows it.
        const QPointF size(film.width / 2.54, film.height / 2.54);
        // Not tried turned: the film lies on the glass as the format names it.
        if (size.x() <= areaWidth && size.y() <= areaHeight) box->addItem(tr(film.label), size);
    }
}

// ---- web example ----

void CqvFrameEditorUI::slotShowInWebBrowser()
{
    // The names exist only after fillWebFormats has run, so without them there is no picture to
    // show.
    if (!mUi || mWebFormatNames.isEmpty()) return;
    const int row = mUi->outformats_web_CBB->currentIndex();
    if (row < 0 || row >= mWebFormatNames.size()) return;
    const QString name = mWebFormatNames.at(row);
    // Forward slashes give one uniform separator for the path that is joined below and later
    // turned into a file URL.
    const QString folder = stripFilePrefix(NqvSystem::getExamplesFolder()).replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString image = folder + QStringLiteral("/Example_") + name + QStringLiteral(".jpg");
    const QString title = tr("Show example file");
    if (!QFileInfo::exists(image)) {
        showMessageBox(mWidget, title, tr("Cannot find example file ") + image + QLatin1Char('.'), QString(),
            QString::fromLatin1(kWarningIconPath));
        return;
    }
    // The examples folder may be read-only: the page goes to the user's own temporary folder.
    const QString tempFolder = stripFilePrefix(NqvSystem::getTempFolder());
    // The result is not examined here: if the folder cannot be created, saving the page fails and
    // the message below reports it.
    QDir().mkpath(tempFolder);
    const QString page = tempFolder + QStringLiteral("/WebPreview_") + name + QStringLiteral(".html");
    // The title is escaped as text, while the picture's path becomes a fully encoded URL first.
    // This matters for names with a space: "Example_Very small.jpg" appears as
    // "Example_Very%20small.jpg" in the image tag.
    const QString html = QStringLiteral("<html>\n    <head>\n        <title>") +
        (QStringLiteral("Example_") + name + QStringLiteral(".jpg")).toHtmlEscaped() +
        QStringLiteral("</title>\n    </head>\n    <body>\n        <img src=\"") +
        QUrl::fromLocalFile(image).toString(QUrl::FullyEncoded).toHtmlEscaped() +
        QStringLiteral("\">\n    </body>\n</html>");
    // The page is opened only after it was saved successfully; on failure the user gets the
    // message with the path instead of a browser with a missing page.
    if (!NqvSaveFile::save(page, html.toUtf8(), NqvSaveFile::EqvReport_callerOnly)) {
        showMessageBox(mWidget, title, tr("Cannot generate preview html file ") + page + QLatin1Char('.'), QString(),
            QString::fromLatin1(kWarningIconPath));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}
