/*
 * Fills a read-only text view with titled tables about the preview area's front frame: general
 * data, colour management, picture settings and gradation limits, with an optional view of the
 * gradation curves. Changes of the frame or of the measurement unit arrive as signals and end in
 * slotRefresh(), which rebuilds the whole text from the frame's current parameters. The general
 * section runs first because it sets the gray flag that the picture settings and the histogram
 * read. The RGB/CMY switch is the other shared state and changes how the histogram names and
 * computes its rows. The curve view draws through a gradation filter and interface that the dialog
 * owns, so it is detached before they are destroyed.
 */
#include "Preview/Tools/qvInfoDialog.h"

#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Colour/qvProfileBase.h"
#include "Control/qvControl.h"
#include "Dialog/qvFrameEditor.h"
#include "Dialog/qvGuiHelpers.h"
#include "Filters/qvFilterGradation.h"
#include "Filters/qvFilterInterfaceGradation.h"
#include "Options/qvFilterOptions.h"
#include "Platform/qvIcm.h"
#include "Preview/Display/qvDensitometer.h"
#include "Preview/Tools/qvInfoDialogForm.h"
#include "Preview/Tools/qvInfoDialogHtml.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaFrameEditor.h"
#include "Preview/Display/qvPreviewAreaDensitometers.h"
#include "Scan/qvScanFrame.h"

#include <QtCore/QFileInfo>
#include <QtGui/QTextCursor>
#include <QtWidgets/QScrollBar>

using namespace NqvInfoDialogHtml;

namespace {
// Used both to fetch the gradation parameters and to ask whether that filter is active, so both
// questions concern the same filter.
const QString kGradationId = QStringLiteral("qvGradation");

// Suffixes of the per-channel parameter keys. Their order is the channel index of channelValue()
// and must match the columns of the label tables in displayHistogram().
const char* const kChannelKeys[3] = {"Red", "Green", "Blue"};

// The text of a flag: a check mark when set, a blank when clear, nothing for anything else.
QString flagText(const CqvParameterSet& set, const std::string& key)
{
    // The comparison is exact, including the trailing space in the stored text; "TRUE" without it
    // would count as neither state and give an empty cell.
    const QString text = textOf(set, key);
    if (text == QLatin1String("TRUE ")) return kCheck;
    if (text == QLatin1String("FALSE ")) return QStringLiteral(" ");
    return QString();
}

// The angle brackets are character entities because the text goes into HTML rows as it is;
// escaping it again would show the entities themselves. A free function has no tr(), so the
// dialog's translation context is named explicitly.
QString noneText()
{
    return QCoreApplication::translate("CqvInfoDialog", "&#60;None&#62;");
}

// A profile's file name without its four-character extension.
QString profileName(const QString& path)
{
    if (path.isEmpty()) return noneText();
    const QString fileName = QFileInfo(path).fileName();
    // "scanner.icc" becomes "scanner". The qMin keeps chopped() within its valid range for names
    // shorter than four characters, which come out empty. Escaping follows the cut, so that no
    // entity can be cut apart.
    return fileName.chopped(qMin(4, fileName.size())).toHtmlEscaped();
}

// Profile paths carry a "file:" prefix.
QString profilePath(const QString& path)
{
    if (path.isEmpty()) return noneText();
    // Drops the five characters of the prefix without checking them: "file:/icc/a.icc" becomes
    // "/icc/a.icc". The caller has to pass a path that carries the prefix.
    return path.mid(5).toHtmlEscaped();
}

// The frame's width and height in inches: its "AreaInches" holds top, left, bottom, right and
// the angle.
CqvSizeD areaExtent(const CqvParameterSet& set)
{
    // With top 1, left 2, bottom 5 and right 8 the result is width 8 - 2 = 6 and height 5 - 1 = 4.
    // The angle at index 4 plays no part.
    const CqvQString area(textOf(set, "AreaInches"));
    return CqvSizeD(double(area.toFloat(3)) - double(area.toFloat(1)), double(area.toFloat(2)) - double(area.toFloat(0)));
}
} // namespace

// The order matters: the form exists before any widget is touched, and the front frame is known
// before the gradation parameters are read and the frame's signals are connected. Without a
// preview area the dialog still builds, with no frame and an empty gradation parameter set.
CqvInfoDialog::CqvInfoDialog(CqvPreviewArea* previewArea, QWidget* parent)
    : QDialog(parent), mForm(std::make_unique<Ui_CqvInfoDialog>())
{
    mForm->setupUi(this);
    for (QPushButton* button :
        {mForm->show_PBN, mForm->cmyrgb_PBN, mForm->save_PBN, mForm->close_PBN, mForm->saveImage_PBN})
        button->setStyleSheet(flatButtonStyleSheet());
    mForm->textEdit->setReadOnly(true);
    // Hidden together with the curves below; the toggled signal of the curves button later shows
    // and hides both.
    mForm->saveImage_PBN->hide();
    mScrollBar = mForm->textEdit->verticalScrollBar();
    mIsCMY = false;

    mPreviewArea = previewArea;
    mFrontFrame = previewArea ? previewArea->getFrontFrame() : nullptr;
    mDensitometerSettings = previewArea ? previewArea->densitometers().getDensitometer() : nullptr;

    // The filter keeps to this dialog and only feeds the curve view; it takes its values from the
    // frame through gradationParameters(). It receives the address of mStopFlag, so that member
    // has to stay valid as long as the filter exists.
    mGradFilter = std::make_unique<CqvFilterGradation>(QStringLiteral("mGradFilter"), &mStopFlag);
    mGradFilter->setParameter(gradationParameters());
    mGradInterface = std::make_unique<CqvFilterInterfaceGradation>(mGradFilter.get());

    CqvGradCurveUI* curves = mForm->gradCurves;
    curves->setMaximumSize(320, 320);
    curves->setMargins(5);
    curves->setChannelCount(3);
    curves->setInterface(mGradInterface.get());
    curves->setPointCount(9);
    // Disabled, the view takes no mouse or keyboard input, so the curves can be looked at but not
    // edited.
    curves->setEnabled(false);
    curves->hide();

    setWindowTitle(tr("Info"));
    slotConnectUIElements();
    slotRefresh();
}

CqvInfoDialog::~CqvInfoDialog()
{
    // The curve view outlives these members as a child widget: it must not draw through them.
    mForm->gradCurves->setInterface(nullptr);
    // The interface goes first because it was built on a raw pointer to the filter.
    mGradInterface.reset();
    mGradFilter.reset();
}

void CqvInfoDialog::slotConnectUIElements()
{
    connect(mForm->close_PBN, &QPushButton::clicked, this, &QDialog::close);
    connect(mForm->save_PBN, &QPushButton::clicked, this, &CqvInfoDialog::slotSave);
    // Qt calls the slots of one signal in the order of their connection, so the curve view is
    // already visible when slotShowCurves() updates it.
    connect(mForm->show_PBN, &QPushButton::toggled, mForm->gradCurves, &QWidget::setVisible);
    connect(mForm->show_PBN, &QPushButton::toggled, mForm->saveImage_PBN, &QWidget::setVisible);
    connect(mForm->show_PBN, &QPushButton::toggled, this, &CqvInfoDialog::slotShowCurves);
    connect(mForm->cmyrgb_PBN, &QPushButton::toggled, this, &CqvInfoDialog::slotShowCMY);
    connect(mForm->saveImage_PBN, &QPushButton::clicked, this, &CqvInfoDialog::slotSaveImage);
    // These connections are bound to the frame found at construction. Each of them leads to a full
    // refresh; no part of the text is updated alone.
    if (mFrontFrame) {
        connect(mFrontFrame, &CqvScanFrame::signalProcessListAndFiltersChanged, this,
            &CqvInfoDialog::slotFilterSettingsChanged);
        connect(mFrontFrame, &CqvScanFrame::signalDeepstackChanged, this, &CqvInfoDialog::slotRefresh);
        connect(mFrontFrame, &CqvScanFrame::signalScanTypeChanged, this, &CqvInfoDialog::slotRefresh);
        connect(mFrontFrame, &CqvScanFrame::signalAreaInchesChanged, this, &CqvInfoDialog::slotRefresh);
        connect(mFrontFrame, &CqvScanFrame::signalOutResDPIChanged, this, &CqvInfoDialog::slotRefresh);
        connect(mFrontFrame, &CqvScanFrame::signalNameChanged, this, &CqvInfoDialog::slotRefresh);
        connect(mFrontFrame, &CqvScanFrame::signalDirectoryChanged, this, &CqvInfoDialog::slotRefresh);
        connect(mFrontFrame, &CqvScanFrame::signalImageFormatChanged, this, &CqvInfoDialog::slotRefresh);
    }
    if (mPreviewArea) connect(mPreviewArea, &CqvPreviewArea::signalUnitChanged, this, &CqvInfoDialog::slotRefresh);
}

void CqvInfoDialog::slotShowCurves(bool b)
{
    QPushButton* button = mForm->show_PBN;
    if (b) {
        // The parameters are taken over anew each time the curves are opened, since the frame's
        // settings may have changed while they were hidden.
        mGradFilter->setParameter(gradationParameters());
        mForm->gradCurves->update();
        // The width is read before the text changes and then fixed, so that the button does not
        // resize with its new label and shift its neighbours.
        const int width = button->width();
        button->setText(tr("Hide Curves"));
        button->setFixedWidth(width);
    } else {
        button->setText(tr("Show Curves"));
    }
}

void CqvInfoDialog::slotShowCMY(bool isCMY)
{
    // Must be set before slotRefresh(), because displayHistogram() picks its labels, its units and
    // the order of black and white by this flag.
    mIsCMY = isCMY;
    mForm->gradCurves->slotSetIsCMYMode(isCMY);
    slotRefresh();
    QPushButton* button = mForm->cmyrgb_PBN;
    if (isCMY) {
        const int width = button->width();
        button->setText(tr("Show RGB"));
        button->setFixedWidth(width);
    } else {
        button->setText(tr("Show CMY"));
    }
}

// Only adapts the signal's signature. The lists it carries are ignored, as the refresh reads the
// parameters from the frame itself.
void CqvInfoDialog::slotFilterSettingsChanged(std::list<CqvProcessItem>, std::list<std::pair<int, CqvParameterSet>>)
{
    slotRefresh();
}

void CqvInfoDialog::slotRefresh()
{
    // A hidden dialog does no work on the frame's signals. The sections below use the frame
    // without a check of their own, so this test is their precondition.
    if (!isVisible() || !mFrontFrame) return;
    // Read before clear(), which empties the document and so loses the scroll position.
    const int position = mScrollBar->value();
    mForm->textEdit->clear();
    displayGeneralSettings();
    displayColorManagement();
    displayPictureSettings();
    displayHistogram();
    displayFilterSettings();
    // Setting the text cursor can scroll the view to it, so the cursor goes to the start first and
    // the old scroll position is restored last. If the new text is shorter, the scroll bar limits
    // the value to its range.
    QTextCursor cursor = mForm->textEdit->textCursor();
    cursor.movePosition(QTextCursor::Start);
    mForm->textEdit->setTextCursor(cursor);
    mScrollBar->setValue(position);
}

CqvParameterSet CqvInfoDialog::gradationParameters() const
{
    // Without a frame the set is empty; the picture settings and the histogram test for that and
    // stop after their title.
    return mFrontFrame ? mFrontFrame->getFilterParameter(kGradationId, -1) : CqvParameterSet();
}

bool CqvInfoDialog::isFrontFilterActiveForLevel(const QString& controlId, int level) const
{
    // A frame without a control counts as having no active filter.
    CqvControl* control = mFrontFrame ? mFrontFrame->getControl() : nullptr;
    return control && control->isFilterActiveForLevel(controlId, level);
}

// Titles go in as plain text in bold, so that no name can bring markup of its own.
void CqvInfoDialog::appendSectionTitle(const QString& title)
{
    QTextCursor cursor(mForm->textEdit->document());
    cursor.movePosition(QTextCursor::End);
    // A new block is started only when there is text already, otherwise the document would begin
    // with an empty line.
    if (!mForm->textEdit->document()->isEmpty()) cursor.insertBlock();
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.setBlockCharFormat(bold);
    cursor.insertText(title, bold);
}

void CqvInfoDialog::appendSectionTable(const QString& rows)
{
    // Resets the weight after the bold title. The rows are read as HTML, so callers have to escape
    // names and paths before they build them. The single blank appended afterwards separates the
    // table from the next title.
    mForm->textEdit->setFontWeight(QFont::Normal);
    mForm->textEdit->append(kTableStart + rows + kTableEnd);
    mForm->textEdit->append(QStringLiteral(" "));
}

void CqvInfoDialog::displayGeneralSettings()
{
    const CqvParameterSet set = mFrontFrame->getParameter();
    QString rows;
    rows += row(tr("Name"), textOf(set, "Name").toHtmlEscaped());
    rows += row(tr("Path"), textOf(set, "Directory").toHtmlEscaped());

    QString format;
    if (set.contains("ImageFormat")) {
        // An unlisted format number leaves the text empty, so the row stays in the table with a
        // blank value.
        switch (CqvQString(textOf(set, "ImageFormat")).toInt()) {
        case 21: format = QStringLiteral("TIFF"); break;
        case 4: format = QStringLiteral("PSD"); break;
        case 20: format = QStringLiteral("JPEG"); break;
        case 6: format = QStringLiteral("JP2"); break;
        case 18: format = QStringLiteral("LinearDNG"); break;
        case 25: format = QStringLiteral("DCM"); break;
        default: break;
        }
    }
    rows += row(tr("File Format"), format);
    const double dpi = floatOf(set, "OutResDPI");
    // Adding 0.5 before the cut to a whole number rounds to the nearest: 299.6 gives 300 and 300.4
    // gives 300 too.
    rows += row(tr("DPI"), set.contains("OutResDPI") ? QString::number(qint64(dpi + 0.5)) : QString());

    const CqvSizeD frame = areaExtent(set);
    const double extent[2] = {frame.width, frame.height};
    // Without a frame editor the unit is 0, which is inch in the table below, and the scale is
    // neutral.
    const int unit = mPreviewArea->getFrameEditor() ? mPreviewArea->frameEditor().getFrameEditorUnit() : 0;
    const CqvSizeD scale = mPreviewArea->getFrameEditor() ? mPreviewArea->getFrameEditor()->scale() : CqvSizeD(1, 1);
    // Indexed by the editor's unit number, so the order of the entries is fixed. The macro only
    // marks the texts for translation; tr() looks them up at run time, with the comment to tell
    // them apart from equal words elsewhere.
    static const struct
    {
        const char* source;
        const char* comment;
    } unitNames[6] = {QT_TRANSLATE_NOOP3("CqvInfoDialog", "inch", "measurement unit"),
        QT_TRANSLATE_NOOP3("CqvInfoDialog", "cm", "measurement unit"),
        QT_TRANSLATE_NOOP3("CqvInfoDialog", "mm", "measurement unit"),
        QT_TRANSLATE_NOOP3("CqvInfoDialog", "pica", "measurement unit"),
        QT_TRANSLATE_NOOP3("CqvInfoDialog", "point", "measurement unit"),
        QT_TRANSLATE_NOOP3("CqvInfoDialog", "pixel", "measurement unit")};
    const QString labels[2] = {tr("Width"), tr("Height")};
    for (int i = 0; i < 2; ++i) {
        // A missing area gives blank cells instead of a size computed from nothing.
        if (!set.contains("AreaInches")) {
            rows += row(labels[i], QString());
            continue;
        }
        double value = CqvFilterOptions::inchToUnit(extent[i], unit, dpi);
        // Only pixel sizes take the editor's scale, the width and the height each with its own
        // factor.
        if (unit == EqvUnitDimension_Pixel) value *= i == 0 ? scale.width : scale.height;
        QString text = QString::number(value, 'g', unit == EqvUnitDimension_Pixel ? 6 : 2) + QLatin1Char(' ');
        if (unit >= 0 && unit <= 5) {
            text += tr(unitNames[unit].source, unitNames[unit].comment);
        } else if (i == 0) {
            // Logged for the width alone, so that an unknown unit gives one message per refresh
            // and not two.
            qvDebug("CqvInfoDialog::displayGeneralSettings(): switch-case with unknown EqvUnitDimension");
        }
        rows += row(labels[i], text);
    }
    rows += kBlankSpacer;

    QString mode;
    // This does more than name the mode: it sets mIsGray and the channel count of the curve view.
    // With the key missing or another number, both keep the values of the previous refresh.
    if (set.contains("General_ColorMode")) {
        switch (CqvQString(textOf(set, "General_ColorMode")).toInt()) {
        case 3:
            mode = QStringLiteral("RGB");
            mIsGray = false;
            mForm->gradCurves->setChannelCount(3);
            break;
        case 1:
            mode = QStringLiteral("Grayscale");
            mIsGray = true;
            mForm->gradCurves->setChannelCount(1);
            break;
        default: break;
        }
    }
    rows += row(tr("Color Mode"), mode);
    rows += row(tr("Depth"),
        set.contains("General_Bitdepth") ? QString::number(CqvQString(textOf(set, "General_Bitdepth")).toInt())
                                         : QString());
    rows += row(tr("RIR Mode"), flagText(set, "General_HdrMode"));
    rows += row(tr("Kodachrome Mode"), flagText(set, "General_KodachromeMode"));
    rows += row(tr("Negative Mode"), flagText(set, "General_NegativeMode"));
    rows += row(tr("Infrared"), flagText(set, "isWithIR"));
    rows += row(tr("Deepstack"), flagText(set, "Deepstack"));

    appendSectionTitle(tr("General"));
    appendSectionTable(rows);
}

void CqvInfoDialog::displayColorManagement()
{
    const CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    const QString none = noneText();
    // The meaning of 0 differs between the rows, so the caller supplies its text. 1 names the
    // colour engine and any other number leaves the cell blank.
    const auto matchText = [&](int value, const QString& zero) {
        if (value == 0) return zero;
        if (value == 1) return NqvIcm::engineName();
        return QString();
    };
    QString rows;
    rows += row(tr("Input <html>&#8594;</html> Internal"), matchText(int(options.getCMSInputMatch()), none));
    rows += row(tr("Internal <html>&#8594;</html> Monitor"), matchText(int(options.getCMSMonitorMatch()), none));
    const int outputMatch = int(options.getCMSOutputMatch());
    // The output alone knows a third setting, 2 for CIE-Lab, which is caught before matchText()
    // would turn it into a blank.
    rows += row(tr("Internal <html>&#8594;</html> Output"),
        outputMatch == 2 ? QStringLiteral("CIE-Lab") : matchText(outputMatch, tr("&#60;RGB&#62;")));
    rows += kBlankSpacer;
    rows += QStringLiteral(R"(<tr><td align="left"><b>)") + tr("Profiles")
        + QStringLiteral(R"(</b>  </td><td align="left"></td></tr>)");

    const QString input = options.getCMSInputProfile().getFilePath();
    rows += row(tr("Input"), profileName(input));
    rows += row(tr("Path to Input"), profilePath(input));
    const CqvProfileBase internal = options.getCMSInternalProfile();
    const QString description = internal.getDescription();
    // The internal profile is shown by its description, not by its file name as the others are.
    // The description is escaped here because it is plain text, while the replacement text already
    // holds entities.
    rows += row(tr("Internal"), description.isEmpty() ? none : description.toHtmlEscaped());
    rows += row(tr("Path to Internal"), profilePath(internal.getFilePath()));
    const QString gray = CqvProfileBase(options.getCMSGrayProfile()).getFilePath();
    rows += row(tr("Gray"), profileName(gray));
    rows += row(tr("Path to Gray"), profilePath(gray));
    const QString output = CqvProfileBase(options.getCMSOutputProfile()).getFilePath();
    rows += row(tr("Output/Printer"), profileName(output));
    rows += row(tr("Path to Output/Printer"), profilePath(output));
    static const char* const intents[4] = {QT_TR_NOOP("Perceptual"), QT_TR_NOOP("Rel. colorimetric"),
        QT_TR_NOOP("Saturation"), QT_TR_NOOP("Abs. colorimetric")};
    const int intent = int(options.getCMSRenderingIntent());
    // The range test protects the array access; a value outside 0 to 3 shows a blank.
    rows += row(tr("Rendering Intent"), intent >= 0 && intent <= 3 ? tr(intents[intent]) : QString());
    rows += kBlankSpacer;
    rows += row(tr("Embed ICC profile"),
        bool(options.getCMSWantEmbedProfile()) ? QStringLiteral("Yes") : QStringLiteral("No"));
    // The profile that would be embedded for this frame's scan type.
    const CqvParameterSet frame = mFrontFrame->getParameter();
    // The choice depends on the frame's colour mode, depth and HDR flag, so this path can differ
    // from the output profile above, which comes from the options alone.
    const QString embed = options.getCMSProfileToEmbedPath(EqvColorMode(CqvQString(textOf(frame, "General_ColorMode")).toInt()),
        CqvQString(textOf(frame, "General_Bitdepth")).toInt(), textOf(frame, "General_HdrMode") == QLatin1String("TRUE "),
        false);
    rows += row(tr("Profile to embed"), profileName(embed));
    rows += row(tr("Path to profile to embed"), profilePath(embed));

    appendSectionTitle(tr("Color Management"));
    appendSectionTable(rows);
}

namespace {
// The red value or, for colour, the mean of the three channels; false when a key is missing.
bool channelValue(const CqvParameterSet& set, const char* family, int channel, double& value)
{
    // A channel from 0 to 2 reads one key: family "LimitBlack" with channel 1 reads
    // "LimitBlackGreen". A negative channel asks for the mean.
    if (channel >= 0) {
        const std::string key = std::string(family) + kChannelKeys[channel];
        if (!set.contains(key)) return false;
        value = double(floatOf(set, key));
        return true;
    }
    // One missing key makes the mean fail as a whole, and value stays untouched. Channels of 0.02,
    // 0.03 and 0.04 give 0.03.
    double sum = 0.0;
    for (const char* c : kChannelKeys) {
        const std::string key = std::string(family) + c;
        if (!set.contains(key)) return false;
        sum += double(floatOf(set, key));
    }
    value = sum / 3.0;
    return true;
}
} // namespace

void CqvInfoDialog::displayPictureSettings()
{
    appendSectionTitle(tr("Picture settings"));
    const CqvParameterSet set = gradationParameters();
    if (set.isEmpty()) return;
    // A gray frame is read from the red keys alone, a colour frame as the mean of all three
    // channels.
    const int channel = mIsGray ? 0 : -1;
    const auto scaled = [&](const char* family, double factor) {
        double v = 0.0;
        return channelValue(set, family, channel, v) ? integer(v * factor) : QString();
    };
    QString rows;
    // The negative factor turns the sign round: a stored midtone of -0.5 is shown as 15. A
    // contrast of 0.4 becomes 20.
    rows += row(tr("Midtone"), scaled("Midtone", -30.0));
    rows += row(tr("Contrast"), scaled("Contrast", 50.0));
    const CqvParameterSet saturation = mFrontFrame->getFilterParameter(QStringLiteral("qvSaturation"), -1);
    rows += row(tr("Saturation"),
        saturation.contains("Saturation") ? number(double(floatOf(saturation, "Saturation")) * 50.0 - 50.0)
                                          : QString());
    mForm->textEdit->setFontWeight(QFont::Normal);
    mForm->textEdit->append(kTableStart + rows + kTableEnd + QStringLiteral(" "));
}

void CqvInfoDialog::displayHistogram()
{
    // Unlike the picture settings, this section disappears with its title when the gradation
    // filter is not active for the level.
    if (!isFrontFilterActiveForLevel(kGradationId, 1)) return;
    appendSectionTitle(tr("Histogram"));
    const CqvParameterSet set = gradationParameters();
    if (set.isEmpty()) return;
    // Precision 1 selects the 16-bit scale. Any other precision, or no densitometer settings at
    // all, gives 8-bit levels.
    const double levels = mDensitometerSettings && mDensitometerSettings->getPrecision() == 1 ? 65535.0 : 255.0;
    const bool cmy = mIsCMY;
    // Levels in RGB, ink percentages in CMY.
    const auto value = [&](const char* family, int channel) {
        double v = 0.0;
        if (!channelValue(set, family, channel, v)) return QString();
        // A stored 0.2 shows as level 51 on the 8-bit scale, or as 80 percent ink in CMY. Here too
        // a missing key gives an empty cell.
        return integer(cmy ? (1.0 - v) * 100.0 : v * levels);
    };
    static const char* const limitBlack[2][3] = {
        {QT_TR_NOOP("Limit Black - Red"), QT_TR_NOOP("Limit Black - Green"), QT_TR_NOOP("Limit Black - Blue")},
        {QT_TR_NOOP("Limit Black - Cyan"), QT_TR_NOOP("Limit Black - Magenta"), QT_TR_NOOP("Limit Black - Yellow")}};
    static const char* const limitWhite[2][3] = {
        {QT_TR_NOOP("Limit White - Red"), QT_TR_NOOP("Limit White - Green"), QT_TR_NOOP("Limit White - Blue")},
        {QT_TR_NOOP("Limit White - Cyan"), QT_TR_NOOP("Limit White - Magenta"), QT_TR_NOOP("Limit White - Yellow")}};
    static const char* const minLabels[2][3] = {{QT_TR_NOOP("Min Red"), QT_TR_NOOP("Min Green"), QT_TR_NOOP("Min Blue")},
        {QT_TR_NOOP("Min Cyan"), QT_TR_NOOP("Min Magenta"), QT_TR_NOOP("Min Yellow")}};
    static const char* const maxLabels[2][3] = {{QT_TR_NOOP("Max Red"), QT_TR_NOOP("Max Green"), QT_TR_NOOP("Max Blue")},
        {QT_TR_NOOP("Max Cyan"), QT_TR_NOOP("Max Magenta"), QT_TR_NOOP("Max Yellow")}};
    // Row index of the label tables: 0 for RGB names, 1 for CMY names. Column c stays the same
    // channel in both, so red pairs with cyan.
    const int k = cmy ? 1 : 0;
    // Ink runs the other way: the white target gives the least ink.
    const char* const minTarget = cmy ? "TargetWhite" : "TargetBlack";
    // With a black target of 0.02 and a white target of 0.98, CMY takes its minimum from white, (1
    // - 0.98) * 100 = 2, and its maximum from black, 98. Without the exchange the minimum would
    // exceed the maximum.
    const char* const maxTarget = cmy ? "TargetBlack" : "TargetWhite";
    const char* const minRange = cmy ? "RangeWhite" : "RangeBlack";
    const char* const maxRange = cmy ? "RangeBlack" : "RangeWhite";
    const QString heading = kRowStart + tr("Color Space Compression") + QStringLiteral(R"(  </td><td align="left"> </td></tr>)");
    // For channel -1 each mean is followed by its three single channels; for a gray frame one
    // minimum and one maximum are enough.
    const auto minMax = [&](const char* minFamily, const char* maxFamily, int channel) {
        QString rows = row(tr("Min"), value(minFamily, channel));
        if (channel < 0)
            for (int c = 0; c < 3; ++c) rows += row(tr(minLabels[k][c]), value(minFamily, c));
        rows += row(tr("Max"), value(maxFamily, channel));
        if (channel < 0)
            for (int c = 0; c < 3; ++c) rows += row(tr(maxLabels[k][c]), value(maxFamily, c));
        return rows;
    };

    QString rows;
    if (!mIsGray) {
        const QString& spacer = kEmptySpacer;
        // Shadow and highlight keep their families in CMY, as the labels name black and white
        // themselves. Only the numbers turn into ink: a black limit of 0.02 reads 98.
        rows += row(tr("Shadow"), value("LimitBlack", -1));
        rows += row(tr("Highlight"), value("LimitWhite", -1));
        for (int c = 0; c < 3; ++c) rows += row(tr(limitBlack[k][c]), value("LimitBlack", c));
        for (int c = 0; c < 3; ++c) rows += row(tr(limitWhite[k][c]), value("LimitWhite", c));
        rows += spacer;
        rows += minMax(minTarget, maxTarget, -1);
        rows += spacer;
        rows += heading;
        rows += minMax(minRange, maxRange, -1);
        rows += cmy ? kBlankSpacer : kEmptySpacer;
    } else {
        // Channel 0 reads the red keys, which stand for the single gray channel.
        rows += row(tr("Shadow"), value("LimitBlack", 0));
        rows += row(tr("Highlight"), value("LimitWhite", 0));
        rows += kBlankSpacer;
        rows += minMax(minTarget, maxTarget, 0);
        rows += kBlankSpacer;
        rows += heading;
        rows += minMax(minRange, maxRange, 0);
        rows += kBlankSpacer;
    }
    // Common to gray and colour frames and independent of the CMY switch: a stored 0.25 is shown
    // as 25.
    rows += row(tr("Color Cast Removal"),
        set.contains("ColorCastRemoval") ? integer(double(floatOf(set, "ColorCastRemoval")) * 100.0) : QString());
    appendSectionTable(rows);
}
