/*
 * Builds the densitometer panel in one long method and then links it with the rest of the program:
 * measured texts and pictures arrive as signals of this object and land on labels, while clicks
 * and box selections run through slots that turn box indexes into the numbers reported outside.
 * createWidget has to run before the position, radius, point and button slots have an effect,
 * because the widget pointers are null until then. Colour mode and grey mode meet in
 * slotChangedColorSystemCB, which decides which value rows show and with which icons. A change of
 * mode or precision empties both value columns before it is reported, so a listener can answer
 * with new values at once.
 */
#include "Preview/Display/qvDensitometerUI.h"
#include "Files/qvSvgIcon.h"

#include "Control/qvHelpHandler.h"
#include "Control/qvMovieHandler.h"
#include "Widgets/qvComboBox.h"
#include "Widgets/qvHelpButton.h"
#include "Widgets/qvMovieButton.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>
#include <QtGui/QIcon>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace {

const char* const kIconBase = ":/QV8_items/Buttons/";

// Looks the text up under the context "DensitometerWidget", the same one the QT_TRANSLATE_NOOP
// markers below use. Under a different context the lookup would find nothing and return the
// English source text.
QString formText(const char* text)
{
    return QCoreApplication::translate("DensitometerWidget", text);
}

// The name fills the gap in the resource path, so "k" loads densi_k.svg. The size is the same at
// first build and after a mode change, which keeps the icon column steady.
QPixmap densiIcon(const char* name)
{
    return NqvSvgIcon::resourceIcon(QStringLiteral(":/QV8_items/Buttons/densi_%1.svg").arg(QLatin1String(name))).pixmap(15, 15);
}

QIcon buttonIcon(const QString& name)
{
    return NqvSvgIcon::resourceIcon(QLatin1String(kIconBase) + name);
}

// The object name has a job here: the panel's style sheet picks the framed labels by it, and
// slotToggleExpert finds the expert widgets by it.
QLabel* label(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

QFrame* line(QWidget* parent, const char* name)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Plain);
    // A plain frame is drawn in its foreground colour, so this colour is what makes the line
    // white.
    f->setStyleSheet(QStringLiteral("color: rgb(255,255,255)"));
    return f;
}

// Takes the tip untranslated and translates it here. Callers wrap the literal in
// QT_TRANSLATE_NOOP, because Qt's text extraction can't see a string that reaches translate()
// through a variable.
QPushButton* toolButton(QWidget* parent, const char* name, const QString& icon, int iconSize, const char* tip)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setIcon(buttonIcon(icon));
    b->setIconSize(QSize(iconSize, iconSize));
    b->setMaximumSize(26, 26);
    b->setToolTip(formText(tip));
    return b;
}

// Soaks up spare width; one on each side of a row centres what lies between them. The layout it is
// added to takes ownership.
QSpacerItem* expanding()
{
    return new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

// Both handlers exist from the start because createWidget registers the movie and help buttons
// with them.
CqvDensitometerUI::CqvDensitometerUI()
    : mMovieHandler(std::make_unique<CqvMovieHandler>())
    , mHelpHandler(std::make_unique<CqvHelpHandler>())
{
}

// Defaulted here and not in the header, where the two handler types are only declared: unique_ptr
// needs the complete types to delete them.
CqvDensitometerUI::~CqvDensitometerUI() = default;

// Works in a fixed order: create the widgets, fill the boxes, connect, then run the slots that set
// the starting state. Filling before connecting keeps the box slots quiet during the build, and
// connecting before the starting state lets the signals reach the labels. The caller owns the
// returned widget, while this object keeps plain pointers into it, so the slots that use them must
// not run once the panel is deleted. A second call would redirect those pointers to the new panel.
QWidget* CqvDensitometerUI::createWidget()
{
    auto* widget = new QWidget;
    widget->setObjectName(QStringLiteral("DensitometerWidget"));
    widget->setWindowTitle(formText("Form"));
    widget->resize(392, 396);
    widget->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    // Collects one selector per framed label, ten values and two swatches, and joins them into a
    // single rule. The names must match the object names given further down, or the label loses
    // its border.
    QStringList framed;
    for (int i = 1; i <= 5; ++i)
        framed << QStringLiteral("#densi_value_cor1_%1_LBL").arg(i) << QStringLiteral("#densi_value_cor2_%1_LBL").arg(i);
    framed << QStringLiteral("#densi_color_cor1_LBL") << QStringLiteral("#densi_color_cor2_LBL");
    widget->setStyleSheet(framed.join(QStringLiteral(", ")) + QStringLiteral(" {border: 1px solid white;}"));

    auto* outer = new QVBoxLayout(widget);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(4);

    // Row 1: the two value columns with their icons, arrows and swatches.
    auto* mainRow = new QHBoxLayout;
    mainRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    mainRow->setSizeConstraint(QLayout::SetMinimumSize);
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("densi_main_LYG"));
    grid->setSpacing(4);
    mainRow->addItem(expanding());
    mainRow->addLayout(grid);
    mainRow->addItem(expanding());
    outer->addLayout(mainRow);

    // These tables and the label arrays share one index: 0 to 2 are the three colour channels, 3
    // is the K row and 4 the sigma row. The icons are a first setting that
    // slotChangedColorSystemCB replaces before this method returns.
    const char* iconNames[5] = {"red", "green", "blue", "k", "sigma"};
    const char* arrowNames[5] = {"densi_1_arrow_LBL", "densi_2_arrow_LBL", "densi_3_arrow_LBL", "densi_k_arrow_LBL",
        "densi_sigma_arrow_LBL"};
    // Grid row 4 is left out for the line above the sigma row, so index 4 lands in row 5.
    const int gridRows[5] = {0, 1, 2, 3, 5};
    std::array<QLabel*, 5> icons{};
    std::array<QLabel*, 5> arrows{};
    const QPixmap arrow = NqvSvgIcon::resourceIcon(QStringLiteral(":/QV8_items/Buttons/arrow_active.svg")).pixmap(13, 13);
    for (int i = 0; i < 5; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        // The joined name is a temporary that lives until the end of this statement. That is long
        // enough, since label() copies it into a QString.
        icons[i] = label(widget, ("densi_value_" + n + "_LBL").constData());
        icons[i]->setPixmap(densiIcon(iconNames[i]));
        icons[i]->setToolTip(QCoreApplication::translate("DensitometerWidget", "Channel"));
        // The "1" is a placeholder that never reaches the user: both columns are cleared near the
        // end of this method.
        mCorr1Labels[i] = label(widget, ("densi_value_cor1_" + n + "_LBL").constData(), i < 3 ? QStringLiteral("1") : QString());
        mCorr2Labels[i] = label(widget, ("densi_value_cor2_" + n + "_LBL").constData(), i < 3 ? QStringLiteral("1") : QString());
        for (QLabel* v : {mCorr1Labels[i], mCorr2Labels[i]}) {
            // With a fixed size, values of different length don't shift the columns.
            v->setFixedSize(50, 18);
            v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        mCorr1Labels[i]->setToolTip(QCoreApplication::translate("DensitometerWidget", "Original value"));
        mCorr2Labels[i]->setToolTip(QCoreApplication::translate("DensitometerWidget", "Modified value"));
        arrows[i] = label(widget, arrowNames[i]);
        arrows[i]->setAlignment(Qt::AlignCenter);
        arrows[i]->setPixmap(arrow);
        grid->addWidget(icons[i], gridRows[i], 1);
        grid->addWidget(mCorr1Labels[i], gridRows[i], 2);
        grid->addWidget(arrows[i], gridRows[i], 3);
        grid->addWidget(mCorr2Labels[i], gridRows[i], 4);
    }
    // Kept in a variable because this line is shown and hidden together with the sigma row; the
    // one below it stays.
    QFrame* sigmaLine = line(widget, "densi_sigma_LNH");
    grid->addWidget(sigmaLine, 4, 1, 1, 4);
    grid->addWidget(line(widget, "densi_beforeafter_LNH"), 6, 1, 1, 4);
    grid->addItem(new QSpacerItem(40, 20), 7, 0);
    mCorr1Swatch = label(widget, "densi_color_cor1_LBL", QStringLiteral("     -"));
    mCorr2Swatch = label(widget, "densi_color_cor2_LBL", QStringLiteral("     -"));
    for (QLabel* s : {mCorr1Swatch, mCorr2Swatch}) {
        s->setFixedSize(50, 22);
        // Stretches a swatch picture of whatever size over the whole label.
        s->setScaledContents(true);
    }
    mCorr1Swatch->setToolTip(QCoreApplication::translate("DensitometerWidget", "Before"));
    mCorr2Swatch->setToolTip(QCoreApplication::translate("DensitometerWidget", "After"));
    QLabel* beforeAfterArrow = label(widget, "densi_beforeafter_arrow_LBL");
    beforeAfterArrow->setAlignment(Qt::AlignCenter);
    beforeAfterArrow->setPixmap(arrow);
    grid->addWidget(mCorr1Swatch, 7, 2);
    grid->addWidget(beforeAfterArrow, 7, 3);
    grid->addWidget(mCorr2Swatch, 7, 4);
    grid->addItem(new QSpacerItem(40, 20), 7, 5);

    // A container of its own lets the four buttons keep their own row heights while the block
    // spans value rows 0 to 2 in column 5.
    auto* extreme = new QWidget(widget);
    extreme->setObjectName(QStringLiteral("densi_extreme_WDG"));
    extreme->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    auto* extremeGrid = new QGridLayout(extreme);
    extremeGrid->setObjectName(QStringLiteral("densi_extreme_LYG"));
    extremeGrid->setContentsMargins(0, 0, 0, 0);
    // The upper pair acts while held down and the lower pair on a click, which is why they are
    // connected to different button signals below.
    QPushButton* darkest = toolButton(extreme, "densi_darkest_PBN", QStringLiteral("densi_show_bpt.svg"), 22,
        QT_TRANSLATE_NOOP("DensitometerWidget", "Click and hold to show black point"));
    darkest->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0);"));
    QPushButton* lightest = toolButton(extreme, "densi_lightest_PBN", QStringLiteral("densi_show_wpt.svg"),
        22, QT_TRANSLATE_NOOP("DensitometerWidget", "Click and hold to show white point"));
    QPushButton* darkDensi = toolButton(extreme, "densi_darkDensi_PBN", QStringLiteral("densi_set_bpt.svg"),
        18, QT_TRANSLATE_NOOP("DensitometerWidget", "Click to set black point"));
    QPushButton* lightDensi = toolButton(extreme, "densi_lightDensi_PBN", QStringLiteral("densi_set_wpt.svg"),
        18, QT_TRANSLATE_NOOP("DensitometerWidget", "Click to set white point"));
    extremeGrid->addWidget(darkest, 0, 0);
    extremeGrid->addWidget(lightest, 0, 1);
    extremeGrid->addWidget(darkDensi, 2, 0);
    extremeGrid->addWidget(lightDensi, 2, 1);
    grid->addWidget(extreme, 0, 5, 3, 1);

    // Row 2: the expert header.
    auto* header = new QWidget(widget);
    header->setObjectName(QStringLiteral("generic_expert_settings_WDG"));
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    headerRow->setSpacing(0);
    headerRow->setContentsMargins(0, 0, 0, 0);
    const QString lineStyle = QStringLiteral(
        "background-image: url(:/QV8_items/Buttons/expert_LR.svg);\nbackground-repeat: repeat-x;\nbackground-position: left;");
    QLabel* lineL = label(header, "line_L");
    QLabel* lineR = label(header, "line_R");
    // The picture repeats sideways, so both lines can grow with the panel while the title stays
    // between them.
    for (QLabel* l : {lineL, lineR}) {
        l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        l->setStyleSheet(lineStyle);
    }
    QLabel* ldetail = label(header, "ldetail");
    ldetail->setPixmap(QPixmap(QStringLiteral(":/QV8_items/Buttons/expert_L.svg")));
    QLabel* text
        = label(header, "text", QCoreApplication::translate("DensitometerWidget", "Expert Settings"));
    text->setMargin(4);
    QLabel* rdetail = label(header, "rdetail");
    rdetail->setPixmap(QPixmap(QStringLiteral(":/QV8_items/Buttons/expert_R.svg")));
    // The order of this list is the order from left to right. The casts give the braces one common
    // pointer type.
    for (QWidget* w : {static_cast<QWidget*>(lineL), static_cast<QWidget*>(ldetail), static_cast<QWidget*>(text),
             static_cast<QWidget*>(rdetail), static_cast<QWidget*>(lineR)})
        headerRow->addWidget(w);
    outer->addWidget(header);

    // Row 3: orientation buttons, zoom picture with position, the five boxes.
    auto* expertRow = new QHBoxLayout;
    expertRow->setObjectName(QStringLiteral("ExpertSettings_expert_Layout"));
    expertRow->setSizeConstraint(QLayout::SetMinimumSize);
    expertRow->addItem(expanding());
    auto* buttons = new QVBoxLayout;
    buttons->setObjectName(QStringLiteral("outputRotationButtonGroup_expert_VLY"));
    buttons->setSpacing(4);
    // The four names below contain "_expert_", which makes the buttons disappear when the expert
    // part is closed.
    mSwitchButton = toolButton(widget, "densi_switchPreview_expert_PBN",
        QStringLiteral("OutputRotation_Switch_Turn.svg"), 13,
        QT_TRANSLATE_NOOP("DensitometerWidget", "Switch between PixelZoom- and OutputRotation-preview"));
    mRotateButton = toolButton(widget, "densi_rot_expert_PBN", QStringLiteral("OutputRotation_turn0.svg"), 13,
        QT_TRANSLATE_NOOP("DensitometerWidget", "Rotate the ScanFrame by 90° clockwise"));
    mFlipHButton
        = toolButton(widget, "densi_fliph_expert_PBN", QStringLiteral("OutputRotation_hflip_off.svg"), 13,
            QT_TRANSLATE_NOOP("DensitometerWidget", "Mirror the ScanFrame horizontally"));
    mFlipVButton
        = toolButton(widget, "densi_flipv_expert_PBN", QStringLiteral("OutputRotation_vflip_off.svg"), 13,
            QT_TRANSLATE_NOOP("DensitometerWidget", "Mirror the ScanFrame vertically"));
    for (QPushButton* b : {mSwitchButton, mRotateButton, mFlipHButton, mFlipVButton}) buttons->addWidget(b);
    expertRow->addLayout(buttons);

    auto* zoomColumn = new QVBoxLayout;
    zoomColumn->setObjectName(QStringLiteral("verticalLayout_expert_"));
    zoomColumn->setSpacing(3);
    auto* probe = new QWidget(widget);
    probe->setObjectName(QStringLiteral("densi_zoom_probe_expert_WDG"));
    probe->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* probeLayout = new QVBoxLayout(probe);
    probeLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    probeLayout->setSpacing(3);
    probeLayout->setContentsMargins(2, 2, 2, 2);
    probeLayout->setAlignment(Qt::AlignTop);
    QLabel* zoom = label(probe, "densi_zoompic_expert_LBL");
    zoom->setFixedSize(94, 94);
    // Unlike the swatches, the zoom picture is shown at its own size and centred, so its pixels
    // are not resampled by the label.
    zoom->setScaledContents(false);
    zoom->setAlignment(Qt::AlignCenter);
    zoom->setToolTip(QCoreApplication::translate("DensitometerWidget", "Color sample"));
    probeLayout->addWidget(zoom);
    zoomColumn->addWidget(probe);
    auto* positions = new QGridLayout;
    positions->setObjectName(QStringLiteral("positions_gridLayout_expert_3"));
    positions->addItem(new QSpacerItem(15, 0), 0, 0);
    positions->addItem(new QSpacerItem(15, 0), 1, 0);
    mPosYLabel = label(widget, "densi_coord_posy_expert_LBL", QStringLiteral("1.0"));
    mPosXLabel = label(widget, "densi_coord_posx_expert_LBL", QStringLiteral("1.0"));
    for (QLabel* l : {mPosXLabel, mPosYLabel}) {
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setToolTip(QCoreApplication::translate("DensitometerWidget", "Position of measurement point"));
    }
    positions->addWidget(mPosYLabel, 0, 1);
    positions->addWidget(mPosXLabel, 1, 1);
    zoomColumn->addLayout(positions);
    expertRow->addLayout(zoomColumn);

    auto* boxes = new QGridLayout;
    boxes->setObjectName(QStringLiteral("gridLayout_expert_2"));
    // Label text and tip are stored untranslated and go through formText in the loop below, while
    // the entries are translated when the table is built.
    struct SBox
    {
        const char* labelName;
        const char* labelText;
        const char* boxName;
        const char* tip;
        QStringList entries;
    };
    // The order of rows and entries is part of the logic. Later code addresses the boxes by row
    // number, the unit index is cast to EqvUnitDimension, and the colour mode index selects a row
    // in slotChangedColorSystemCB. Inserting or moving an entry means changing those places too.
    const SBox boxTable[] = {
        {"densi_value_unit_expert_LBL", QT_TRANSLATE_NOOP("DensitometerWidget", "Unit"),
            "densi_value_unit_expert_CBB", QT_TRANSLATE_NOOP("DensitometerWidget", "Select measurement unit"),
            {QCoreApplication::translate("DensitometerWidget", "inch"),
                QCoreApplication::translate("DensitometerWidget", "cm"),
                QCoreApplication::translate("DensitometerWidget", "mm"),
                QCoreApplication::translate("DensitometerWidget", "pica"),
                QCoreApplication::translate("DensitometerWidget", "point"),
                QCoreApplication::translate("DensitometerWidget", "pixel")}},
        {"densi_value_precision_expert_LBL", QT_TRANSLATE_NOOP("DensitometerWidget", "Bits"),
            "densi_value_precision_expert_CBB",
            QT_TRANSLATE_NOOP("DensitometerWidget", "Select display bit depth precision"),
            {QCoreApplication::translate("DensitometerWidget", "8 Bit"),
                QCoreApplication::translate("DensitometerWidget", "16 Bit")}},
        {"densi_value_radius_expert_LBL", QT_TRANSLATE_NOOP("DensitometerWidget", "Radius"),
            "densi_value_radius_expert_CBB", QT_TRANSLATE_NOOP("DensitometerWidget", "Select sampler radius"),
            {}},
        {"densi_value_colsys_expert_LBL", QT_TRANSLATE_NOOP("DensitometerWidget", "Mode"),
            "densi_value_colsys_expert_CBB", QT_TRANSLATE_NOOP("DensitometerWidget", "Select color mode"),
            {QCoreApplication::translate("DensitometerWidget", "RGB"),
                QCoreApplication::translate("DensitometerWidget", "CMY"),
                QCoreApplication::translate("DensitometerWidget", "LAB"),
                QCoreApplication::translate("DensitometerWidget", "LCH"),
                QCoreApplication::translate("DensitometerWidget", "HSL"),
                QCoreApplication::translate("DensitometerWidget", "CMYK")}},
        {"densi_value_point_expert_LBL", QT_TRANSLATE_NOOP("DensitometerWidget", "Point"),
            "densi_value_point_expert_CBB",
            QT_TRANSLATE_NOOP("DensitometerWidget", "Select measurement point"),
            {QCoreApplication::translate("DensitometerWidget", "Mouse")}},
    };
    // Index 0 is the unit, 1 the precision, 2 the radius, 3 the colour mode and 4 the measuring
    // point.
    std::array<CqvComboBox*, 5> combo{};
    for (int row = 0; row < 5; ++row) {
        const SBox& b = boxTable[row];
        QLabel* l = label(widget, b.labelName, formText(b.labelText));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setToolTip(formText(b.tip));
        combo[row] = new CqvComboBox(widget);
        combo[row]->setObjectName(QLatin1String(b.boxName));
        combo[row]->setToolTip(formText(b.tip));
        // Adding the first entry to an empty box also selects it, so the filled boxes start at
        // index 0. The radius box has no entries yet and gets them further down.
        combo[row]->addItems(b.entries);
        boxes->addWidget(l, row, 0);
        boxes->addWidget(combo[row], row, 1);
    }
    combo[0]->setMinimumWidth(77);
    expertRow->addLayout(boxes);
    expertRow->addItem(expanding());
    outer->addLayout(expertRow);

    // Row 4: help, expert and movie buttons.
    auto* bottom = new QGridLayout;
    bottom->setObjectName(QStringLiteral("gridLayout"));
    bottom->addItem(expanding(), 0, 2);
    auto* help = new CqvHelpButton(widget);
    help->setObjectName(QStringLiteral("densi_help_PBN"));
    // The key is in place before the button is handed to the help handler below; the movie button
    // follows the same order.
    help->setProperty("helpKey", QStringLiteral("GuideDensitometer"));
    help->setToolTip(QCoreApplication::translate("DensitometerWidget", "Open PDF help document"));
    auto* expert = toolButton(widget, "densi_exp_PBN", QStringLiteral("expert.svg"), 22,
        QT_TRANSLATE_NOOP("DensitometerWidget", "Open/Close expert dialog"));
    expert->setCheckable(true);
    expert->setFlat(true);
    auto* movie = new CqvMovieButton(widget);
    movie->setObjectName(QStringLiteral("densi_movie_MBN"));
    movie->setProperty("movieKey", QStringLiteral("MovieDensitometer"));
    movie->setToolTip(QCoreApplication::translate("DensitometerWidget", "Open QuickTime tutorial movie"));
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(help), static_cast<QAbstractButton*>(movie)}) {
        b->setMaximumSize(26, 26);
        b->setIconSize(QSize(22, 22));
    }
    bottom->addWidget(help, 0, 3);
    bottom->addWidget(expert, 0, 4);
    bottom->addWidget(movie, 0, 5);
    outer->addLayout(bottom);

    // The controller owns the handlers and the panel owns the buttons, so the two sides can have
    // different lifetimes.
    mMovieHandler->registerMovieButton(movie);
    mHelpHandler->registerHelpButton(help);

    // These two boxes are kept as members because slots have to select or rebuild their entries
    // later.
    mRadiusBox = combo[2];
    mPointBox = combo[4];
    // Gives the entries "1 Pixel" to "5 Pixel", so a radius is its index plus one. The word comes
    // from tr() and is thus looked up under this class's context, not under "DensitometerWidget".
    for (int i = 1; i <= 5; ++i)
        mRadiusBox->addItem(QIcon(), QStringLiteral("%1 %2").arg(i).arg(tr("Pixel")));

    // From here on, emitting one of this object's print or paint signals is enough to update the
    // panel; the sender needs no access to the labels.
    connect(this, &CqvDensitometerUI::signalPaintZoomPic, zoom, &QLabel::setPixmap);
    connect(this, &CqvDensitometerUI::signalPrintPositionX, mPosXLabel, &QLabel::setText);
    connect(this, &CqvDensitometerUI::signalPrintPositionY, mPosYLabel, &QLabel::setText);
    // Member pointers in channel order let a loop make the connections: entry 0 belongs to value
    // row 1, entry 4 to the sigma row.
    void (CqvDensitometerUI::*corr1[5])(QString) = {&CqvDensitometerUI::signalPrintCorr1Ch1,
        &CqvDensitometerUI::signalPrintCorr1Ch2, &CqvDensitometerUI::signalPrintCorr1Ch3,
        &CqvDensitometerUI::signalPrintCorr1Ch4, &CqvDensitometerUI::signalPrintCorr1Ch5};
    void (CqvDensitometerUI::*corr2[5])(QString) = {&CqvDensitometerUI::signalPrintCorr2Ch1,
        &CqvDensitometerUI::signalPrintCorr2Ch2, &CqvDensitometerUI::signalPrintCorr2Ch3,
        &CqvDensitometerUI::signalPrintCorr2Ch4, &CqvDensitometerUI::signalPrintCorr2Ch5};
    // In spite of the similar names, these don't belong to a value column. The number is the
    // channel: signalPaintCorr2Ch changes the icon of row 2, not the modified value.
    void (CqvDensitometerUI::*iconSignals[5])(QPixmap) = {&CqvDensitometerUI::signalPaintCorr1Ch,
        &CqvDensitometerUI::signalPaintCorr2Ch, &CqvDensitometerUI::signalPaintCorr3Ch,
        &CqvDensitometerUI::signalPaintCorr4Ch, &CqvDensitometerUI::signalPaintCorr5Ch};
    for (int i = 0; i < 5; ++i) {
        connect(this, corr1[i], mCorr1Labels[i], &QLabel::setText);
        connect(this, corr2[i], mCorr2Labels[i], &QLabel::setText);
        connect(this, iconSignals[i], icons[i], &QLabel::setPixmap);
    }
    connect(this, &CqvDensitometerUI::signalPaintCorr1Color, mCorr1Swatch, &QLabel::setPixmap);
    connect(this, &CqvDensitometerUI::signalPaintCorr2Color, mCorr2Swatch, &QLabel::setPixmap);
    // Rows 5, 4, 2 and 3 of the value grid.
    auto rowOf = [&](int i) {
        return QList<QWidget*>{mCorr1Labels[i], mCorr2Labels[i], icons[i], arrows[i]};
    };
    // The sigma row brings its dividing line along, so no stray line is left when the row is
    // hidden.
    QList<QWidget*> sigmaRow = rowOf(4);
    sigmaRow << sigmaLine;
    for (QWidget* w : sigmaRow) connect(this, &CqvDensitometerUI::signalShowSigma, w, &QWidget::setVisible);
    // Index 3 is the K row. Both values, the icon and the arrow are switched together, or parts of
    // a hidden row would stay on screen.
    for (QWidget* w : rowOf(3)) connect(this, &CqvDensitometerUI::signalShowK, w, &QWidget::setVisible);
    for (QWidget* w : rowOf(1)) connect(this, &CqvDensitometerUI::signalShowCh2, w, &QWidget::setVisible);
    for (QWidget* w : rowOf(2)) connect(this, &CqvDensitometerUI::signalShowCh3, w, &QWidget::setVisible);
    connect(this, &CqvDensitometerUI::signalEnableColorModeCBB, combo[3], &QWidget::setEnabled);
    connect(this, &CqvDensitometerUI::signalSetUnitCB, combo[0], &QComboBox::setCurrentIndex);
    // Only the user's choice of unit is reported, never a selection made from here.
    connect(combo[0], QOverload<int>::of(&QComboBox::activated), this, &CqvDensitometerUI::slotChangedUnitCB);
    // currentIndexChanged also fires when code changes the selection. A radius set through
    // slotSetRadius is therefore reported back as signalRadiusChanged, and the precision, mode and
    // point boxes behave likewise.
    connect(mRadiusBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &CqvDensitometerUI::slotChangedRadiusCB);
    connect(combo[1], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &CqvDensitometerUI::slotChangedPrecisionCB);
    connect(combo[3], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &CqvDensitometerUI::slotChangedColorSystemCB);
    connect(mPointBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CqvDensitometerUI::slotChangedPointCB);
    // Press and release form a pair, so the marking lasts just as long as the button is held.
    connect(lightest, &QPushButton::pressed, this, &CqvDensitometerUI::slotWantLightestMarked);
    connect(lightest, &QPushButton::released, this, &CqvDensitometerUI::slotWantLightestNotMarked);
    connect(darkest, &QPushButton::pressed, this, &CqvDensitometerUI::slotWantDarkestMarked);
    connect(darkest, &QPushButton::released, this, &CqvDensitometerUI::slotWantDarkestNotMarked);
    connect(lightDensi, &QPushButton::clicked, this, &CqvDensitometerUI::slotSetLightestDensi);
    connect(darkDensi, &QPushButton::clicked, this, &CqvDensitometerUI::slotSetDarkestDensi);

    // Removes the placeholder texts put in above.
    slotClearCorr1Color();
    slotClearCorr2Color();
    // Reports the starting precision by hand, since the selection was made before the box was
    // connected. To receive it, a listener must be connected before createWidget is called.
    emit signalPrecisionChanged(combo[1]->currentIndex());
    // Brings rows and icons in line with the selected mode and the current grey state. For RGB
    // this hides the K row and gives the fifth row the "k" icon in place of sigma.
    slotChangedColorSystemCB(combo[3]->currentIndex());

    // Switched on before it is connected, so the expert widgets start visible.
    expert->setChecked(true);
    connect(expert, &QPushButton::toggled, this, &CqvDensitometerUI::slotToggleExpert);
    // These clicks are just passed on. The button pictures change when slotSetOutputFlipButtons or
    // slotSetOutputRotationButton is called.
    connect(mFlipVButton, &QPushButton::clicked, this, &CqvDensitometerUI::signalSetOutputFlipVerticalChanged);
    connect(mFlipHButton, &QPushButton::clicked, this, &CqvDensitometerUI::signalSetOutputFlipHorizontalChanged);
    connect(mRotateButton, &QPushButton::clicked, this, &CqvDensitometerUI::signalSetOutputRotationChanged);
    connect(mSwitchButton, &QPushButton::clicked, this, &CqvDensitometerUI::signalSetOutputSwitch);

    widget->adjustSize();
    // Uses the width just computed by adjustSize, but no less than 290: a width of 250 gives 290,
    // one of 340 stays. The minimum height of 0 lets the panel shrink when the expert part is
    // closed.
    widget->setMinimumSize(std::max(widget->width(), 290), 0);
    return widget;
}

// The null checks cover calls made before createWidget, when the arrays hold no labels yet. An
// empty pixmap removes the swatch's picture or placeholder text.
void CqvDensitometerUI::clearColumn(const std::array<QLabel*, 5>& labels, QLabel* swatch)
{
    for (QLabel* l : labels)
        if (l) l->setText(QString());
    if (swatch) swatch->setPixmap(QPixmap());
}

void CqvDensitometerUI::slotClearPosition()
{
    if (mPosXLabel) mPosXLabel->setText(QString());
    if (mPosYLabel) mPosYLabel->setText(QString());
}

void CqvDensitometerUI::slotClearCorr1Color()
{
    clearColumn(mCorr1Labels, mCorr1Swatch);
}

void CqvDensitometerUI::slotClearCorr2Color()
{
    clearColumn(mCorr2Labels, mCorr2Swatch);
}

// Takes the radius itself, counted from 1, so radius 3 selects index 2. A radius that is already
// selected changes nothing and is not reported again.
void CqvDensitometerUI::slotSetRadius(int radius)
{
    if (radius < 1 || !mRadiusBox) return;
    if (radius != mRadiusBox->currentIndex() + 1) mRadiusBox->setCurrentIndex(radius - 1);
}

// Goes through a signal because the unit box is not kept as a member. The box reports user choices
// only, so this causes no signalUnitChanged in return.
void CqvDensitometerUI::slotSetUnit(EqvUnitDimension unit)
{
    emit signalSetUnitCB(int(unit));
}

// Rebuilds the list behind the fixed first entry, "Mouse", so a count of 2 gives Mouse, #1, #2. If
// the selected entry is removed on the way, the box falls back to a remaining one, and listeners
// can see such steps as signalPointChanged before the final selection.
void CqvDensitometerUI::slotSetNumberFixedDensitometers(int count)
{
    if (count < 0 || !mPointBox) return;
    const int index = mPointBox->currentIndex();
    // Counted before the list is cut, because the comparison at the end needs the old length. With
    // Mouse and three points, entries is 4: a count of 3 restores the old index, while a count of
    // 2 selects Mouse, even if #1 was selected and still exists.
    const int entries = mPointBox->count();
    while (mPointBox->count() > 1) mPointBox->removeItem(mPointBox->count() - 1);
    for (int i = 1; i <= count; ++i) mPointBox->addItem(QIcon(), QStringLiteral("#%1").arg(i));
    // Points were removed: back to the mouse.
    mPointBox->setCurrentIndex(count < entries - 1 ? 0 : index);
}

// Works with the box index, where 0 is Mouse. A change comes back through slotChangedPointCB one
// higher: selecting index 2 of five entries is reported as 3.
void CqvDensitometerUI::slotSetDensiPoint(int index)
{
    if (!mPointBox || index < 0 || index >= mPointBox->count() - 1) return;
    mPointBox->setCurrentIndex(index);
}

// The flag must be set before the last call, which reads it to choose the rows. The colour mode
// index is kept during grey mode, so leaving it brings back the rows and icons of the mode chosen
// before. Listeners also get signalColorSystemChanged, with an unchanged index.
void CqvDensitometerUI::slotSetGreyModeActive(bool grey)
{
    if (grey == mGreyMode) return;
    mGreyMode = grey;
    emit signalEnableColorModeCBB(!grey);
    slotChangedColorSystemCB(mColorSystem);
}

// The switch button itself stays enabled and just changes its picture; disabling it too would
// leave no way back from here.
void CqvDensitometerUI::slotEnableORButtons(bool on)
{
    if (mSwitchButton)
        mSwitchButton->setIcon(buttonIcon(on ? QStringLiteral("OutputRotation_Switch_Turn.svg")
                                             : QStringLiteral("OutputRotation_Switch_Pixelzoom.svg")));
    for (QPushButton* b : {mFlipHButton, mFlipVButton, mRotateButton})
        if (b) b->setEnabled(on);
}

// A box without a selection reports -1, which must not go out as radius 0.
void CqvDensitometerUI::slotChangedRadiusCB(int index)
{
    if (index < 0) return;
    emit signalRadiusChanged(index + 1);
}

// The numbers on display belong to the old bit depth, so they go first. Emitting before clearing
// would wipe out values a listener writes in direct response.
void CqvDensitometerUI::slotChangedPrecisionCB(int index)
{
    slotClearCorr1Color();
    slotClearCorr2Color();
    emit signalPrecisionChanged(index);
}

// Sets up the value rows for a colour mode, and for grey mode, which overrides the mode's own
// rows. Runs when the user picks a mode, when grey mode changes and once during createWidget. The
// index is stored and reported as it comes; just the table lookup replaces one outside 0 to 5.
void CqvDensitometerUI::slotChangedColorSystemCB(int index)
{
    mColorSystem = index;
    emit signalShowCh2(!mGreyMode);
    emit signalShowCh3(!mGreyMode);
    if (mGreyMode) {
        emit signalShowK(false);
        emit signalShowSigma(false);
        // Grey mode leaves a single row, the first, and marks it with the "k" icon. The hidden
        // rows keep their old icons until grey mode ends and the branch below sets all five.
        emit signalPaintCorr1Ch(densiIcon("k"));
    } else {
        struct SRows
        {
            bool showK;
            bool showSigma;
            const char* icons[5];
        };
        // One line per mode in the order of the mode box: RGB, CMY, LAB, LCH, HSL, CMYK. Index 5
        // therefore shows K and sigma, while index 1 hides both. RGB shows the fifth row with a
        // "k" icon and has no K row.
        static const SRows table[] = {
            {false, true, {"red", "green", "blue", "k", "k"}},
            {false, false, {"c", "m", "y", "k", "sigma"}},
            {false, false, {"l", "a", "b", "k", "sigma"}},
            {false, false, {"l", "chroma", "h", "k", "sigma"}},
            {false, false, {"h", "s", "l", "k", "sigma"}},
            {true, true, {"c", "m", "y", "k", "sigma"}},
        };
        // An index outside the table, such as -1 from a box without selection, falls back to the
        // RGB line.
        const SRows& rows = table[index >= 0 && index <= 5 ? index : 0];
        emit signalShowK(rows.showK);
        emit signalShowSigma(rows.showSigma);
        emit signalPaintCorr1Ch(densiIcon(rows.icons[0]));
        emit signalPaintCorr2Ch(densiIcon(rows.icons[1]));
        emit signalPaintCorr3Ch(densiIcon(rows.icons[2]));
        emit signalPaintCorr4Ch(densiIcon(rows.icons[3]));
        emit signalPaintCorr5Ch(densiIcon(rows.icons[4]));
    }
    // Values of the old mode make no sense under the new icons. They are cleared before the signal
    // below, so new values written in answer to it survive.
    slotClearCorr1Color();
    slotClearCorr2Color();
    emit signalColorSystemChanged(index);
}

// Needs sender(), so it works only when called through a connection; a direct call finds no button
// and returns. The button's parent is the panel, which makes the search cover the whole panel,
// nested widgets included.
void CqvDensitometerUI::slotToggleExpert(bool expertLevel)
{
    auto* button = qobject_cast<QWidget*>(sender());
    QWidget* parent = button ? button->parentWidget() : nullptr;
    if (!parent) return;
    // Matches by object name: generic_expert_settings_WDG and densi_zoompic_expert_LBL are
    // switched, while densi_exp_PBN is not and stays reachable to open the part again. A new
    // expert widget needs "_expert_" in its name to take part.
    static const QRegularExpression expertName(QStringLiteral(".*_expert_.*"));
    for (QWidget* w : parent->findChildren<QWidget*>(expertName)) w->setVisible(expertLevel);
}

// Box index and enum value are the same number for 1 to 5. Index 0, the "inch" entry, and other
// values give EqvUnitDimension_Inch.
void CqvDensitometerUI::slotChangedUnitCB(int index)
{
    emit signalUnitChanged(index >= 1 && index <= 5 ? EqvUnitDimension(index) : EqvUnitDimension_Inch);
}

// Reported numbers start at 1 with the mouse, so Mouse is 1 and the entry "#1" is 2.
void CqvDensitometerUI::slotChangedPointCB(int index)
{
    if (index < 0) return;
    emit signalPointChanged(index + 1);
}

// Only changes the pictures and emits nothing, so it can be used to show a state without setting
// off another flip.
void CqvDensitometerUI::slotSetOutputFlipButtons(bool flipH, bool flipV)
{
    if (mFlipHButton)
        mFlipHButton->setIcon(buttonIcon(flipH ? QStringLiteral("OutputRotation_hflip_on.svg")
                                               : QStringLiteral("OutputRotation_hflip_off.svg")));
    if (mFlipVButton)
        mFlipVButton->setIcon(buttonIcon(flipV ? QStringLiteral("OutputRotation_vflip_on.svg")
                                               : QStringLiteral("OutputRotation_vflip_off.svg")));
}

// The number becomes part of the file name: 0 gives OutputRotation_turn0.svg, the picture the
// button starts with. A value must therefore have a matching icon resource.
void CqvDensitometerUI::slotSetOutputRotationButton(uint rotation)
{
    if (mRotateButton) mRotateButton->setIcon(buttonIcon(QStringLiteral("OutputRotation_turn%1.svg").arg(rotation)));
}
