/*
 * Builds the widget tree of the frame finding analysis window: a tool box with three settings
 * pages beside a picture view, and run and cancel buttons below. setupUi creates the widgets,
 * stores them in the form's members and fixes layout, value ranges, tab order and starting sizes;
 * it calls retranslateUi for the translated texts before it measures anything. The small helpers
 * above it name and configure each kind of control, and the rows of the measurement tabs and drawn
 * layers come from tables that hold the addresses of the members to fill. algorithmControls hands
 * out the inputs of the algorithm page as one list, so it is useful only after setupUi has run.
 */
#include "Scan/qvFFAnalyseForm.h"

#include "Scan/qvFrameFindingGraphicsView.h"
#include "Widgets/qvAnimatedToolBox.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <type_traits>

namespace {
// Looked up under the form's class, which lupdate files the form's tr() calls under.
QString tr(const char* text)
{
    // The context string is part of the lookup key, so it must equal the one given to
    // QT_TRANSLATE_NOOP in the tables below. When no translation is installed, translate returns
    // the source text unchanged.
    return QCoreApplication::translate("CqvFFAnalyseForm", text);
}

// Creates a widget and gives it an object name in one step. The name is not decoration:
// connectSlotsByName at the end of setupUi finds widgets by it. The parent may be null for a page
// that a container adopts later.
template<class W>
W* make(QWidget* parent, const char* name)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Labels made without a text stay empty until retranslateUi fills them; those made with one keep
// that literal in every language.
QLabel* label(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* l = make<QLabel>(parent, name);
    l->setText(text);
    return l;
}

// Opacity runs in whole steps from 0 to 100 and starts at the top end, fully opaque.
QSlider* opacitySlider(QWidget* parent, const char* name)
{
    auto* s = make<QSlider>(parent, name);
    s->setOrientation(Qt::Horizontal);
    // The range has to be set before the value: a slider's default maximum is 99, so setValue(100)
    // on a fresh slider would end up at 99.
    s->setRange(0, 100);
    s->setValue(100);
    s->setFixedWidth(100);
    return s;
}

// A flat button that shows just its icon. The size is the edge length of the square icon in
// pixels, and the icon is a Qt resource path, so a mistyped path builds without complaint and
// gives an empty button.
QToolButton* toolButton(QWidget* parent, const char* name, const char* icon, int size)
{
    auto* b = make<QToolButton>(parent, name);
    // Removes the frame a tool button would otherwise draw, including a border image inherited
    // from a style sheet further up.
    b->setStyleSheet(QStringLiteral("border-image:none; border: none;"));
    b->setIcon(QIcon(QString::fromLatin1(icon)));
    b->setIconSize(QSize(size, size));
    return b;
}

// Builds a rich text tip with the action in the first paragraph and its keys in the second. Both
// arguments are translated here at run time, so callers wrap their literals in QT_TRANSLATE_NOOP;
// otherwise lupdate would not collect them.
QString twoParagraphs(const char* action, const char* keys, bool centreKeys = false)
{
    // The three texts go into one arg call, which replaces the markers in a single pass. With
    // chained calls a percent marker inside a translated text could be taken for the next
    // placeholder. The second marker is either an alignment attribute or empty.
    return QStringLiteral("<html><head/><body><p>%1</p><p%2>%3</p></body></html>")
        .arg(tr(action), centreKeys ? QStringLiteral(" align=\"center\"") : QString(), tr(keys));
}

// Set on the label itself and not handed to the grid, so the label still fills its cell and just
// the text is aligned within it.
constexpr Qt::Alignment kRowName = Qt::AlignLeft | Qt::AlignVCenter;

// One measurement page: label, field of width 80 and "mm" per row, a horizontal spacer beside
// the first row and a vertical one below the last.
struct SqvMeasureRow
{
    // The three double pointers hold addresses of form members. measurementTab writes the new
    // widgets through them, so the members are unset until that call has run.
    QLabel** label;
    const char* labelName;
    QLineEdit** field;
    const char* fieldName;
    QLabel** unit;
    const char* unitName;
    // Grid row, counted from 0. Gaps are allowed, but the entry with the highest row must come
    // last in the list, because the closing spacer is placed from the last entry.
    int row;
};

// Creates one tab page and fills the caller's grid pointer and row members through their
// addresses. Captions and units are left empty for retranslateUi, which finds the tabs by index,
// so the order of the calls to this function decides which title a tab gets.
QWidget* measurementTab(QTabWidget* tabs, const char* name, QGridLayout** grid, const char* gridName,
    std::initializer_list<SqvMeasureRow> rows)
{
    // Created without a parent because addTab below makes the tab widget its owner.
    auto* page = make<QWidget>(nullptr, name);
    *grid = new QGridLayout(page);
    (*grid)->setObjectName(QString::fromLatin1(gridName));
    // Holds the row of the most recent entry, not a maximum. For the diagonal tab the rows are 0,
    // 2, 3, 4, 5 and 6, so it ends at 6 and the vertical spacer goes into row 7.
    int last = 0;
    for (const SqvMeasureRow& r : rows) {
        *r.label = label(page, r.labelName);
        *r.field = make<QLineEdit>(page, r.fieldName);
        (*r.field)->setFixedWidth(80);
        *r.unit = label(page, r.unitName);
        (*grid)->addWidget(*r.label, r.row, 0);
        (*grid)->addWidget(*r.field, r.row, 1);
        (*grid)->addWidget(*r.unit, r.row, 2);
        last = r.row;
    }
    (*grid)->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    (*grid)->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), last + 1, 1);
    // The empty title is a placeholder; retranslateUi sets it with setTabText.
    tabs->addTab(page, QString());
    return page;
}
} // namespace

// Expects a window that has no layout yet, since the outer layout installs itself on it. The order
// matters in several places: pages are filled before they are put into their containers, texts are
// set before widths are measured, and slots are connected when the widgets exist.
void CqvFFAnalyseForm::setupUi(QWidget* window)
{
    // A name the caller has already given the window is kept, so style sheets or lookups that
    // depend on it go on working.
    if (window->objectName().isEmpty()) window->setObjectName(QStringLiteral("ffanalysewidget"));
    // This width is also an input to the splitter calculation near the end, where 300 of the 904
    // pixels are reserved for the picture.
    window->resize(904, 640);

    // Takes the splitter as item 0 and the button row as item 1; the stretch set further down
    // refers to these positions.
    verticalLayout_2 = new QVBoxLayout(window);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(5);
    verticalLayout_2->setContentsMargins(5, 5, 5, 5);
    splitter = make<QSplitter>(window, "splitter");
    splitter->setOrientation(Qt::Horizontal);
    toolBox = make<CqvAnimatedToolBox>(splitter, "toolBox");

    // ---- general settings ----
    generalSettingsPage = make<QWidget>(nullptr, "generalSettingsPage");
    gridLayout = new QGridLayout(generalSettingsPage);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    inputImage_LBL = label(generalSettingsPage, "inputImage_LBL");
    inputImage_CBB = make<QComboBox>(generalSettingsPage, "inputImage_CBB");
    holder_LBL = label(generalSettingsPage, "holder_LBL");
    holder_CBB = make<QComboBox>(generalSettingsPage, "holder_CBB");
    holderPositions_LBL = label(generalSettingsPage, "holderPositions_LBL");
    holderPositions_CBB = make<QComboBox>(generalSettingsPage, "holderPositions_CBB");
    // The single entry gets its text in retranslateUi through setItemText(0). It must be added
    // first, because setting the text of an item that does not exist has no effect.
    holderPositions_CBB->addItem(QIcon(QStringLiteral(":/QV8_items/Buttons/JobManagerLoad.svg")), QString());
    triggerFrameFinding_CBX = make<QCheckBox>(generalSettingsPage, "triggerFrameFinding_CBX");
    gridLayout->addWidget(inputImage_LBL, 0, 0);
    gridLayout->addWidget(inputImage_CBB, 0, 1);
    gridLayout->addWidget(holder_LBL, 1, 0);
    gridLayout->addWidget(holder_CBB, 1, 1);
    gridLayout->addWidget(holderPositions_LBL, 2, 0);
    gridLayout->addWidget(holderPositions_CBB, 2, 1);
    gridLayout->addWidget(triggerFrameFinding_CBX, 3, 0, 1, 2);
    // Takes the spare height below the last row, so the controls stay together at the top of the
    // page.
    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout->addItem(verticalSpacer, 4, 0);
    // The pages are addressed by the order in which they are added: general settings 0, algorithm
    // settings 1, measurements 2. Their titles are literals that retranslateUi does not touch.
    toolBox->addItem(generalSettingsPage, QIcon(QStringLiteral(":/QV8_items/Buttons/options.svg")),
        QStringLiteral("General Settings"));

    // ---- algorithm settings ----
    holderBasedAlgorithmSettingsPage = make<QWidget>(nullptr, "holderBasedAlgorithmSettingsPage");
    verticalLayout = new QVBoxLayout(holderBasedAlgorithmSettingsPage);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    scrollArea = make<QScrollArea>(holderBasedAlgorithmSettingsPage, "scrollArea");
    scrollArea->setFrameShape(QFrame::StyledPanel);
    // Lets the contents widget grow with the viewport; without it the rows would stay at their
    // hinted size when the splitter is widened.
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = make<QWidget>(nullptr, "scrollAreaWidgetContents");
    // The grid of the algorithm page uses fixed columns: 0 for the name, 1 for the active box, 2
    // for the visible box, 3 for a value, 4 for the opacity slider, and 5 for a spacer that takes
    // the spare width.
    gridLayout_3 = new QGridLayout(scrollAreaWidgetContents);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    // Short name for the parent of the row widgets, also used by the lambdas below.
    QWidget* const c = scrollAreaWidgetContents;

    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    // These three texts are set here and not in retranslateUi, so the number shown stays until
    // other code writes to resolutionXYValue_LBL.
    resolutionXY_LBL = label(c, "resolutionXY_LBL", QStringLiteral("Resolution x/y:"));
    resolutionXYValue_LBL = label(c, "resolutionXYValue_LBL", QStringLiteral("580"));
    resolutionXPPI_LBL = label(c, "resolutionXPPI_LBL", QStringLiteral("ppi"));
    for (QLabel* l : {resolutionXY_LBL, resolutionXYValue_LBL, resolutionXPPI_LBL}) {
        l->setAlignment(Qt::AlignCenter);
        horizontalLayout_2->addWidget(l);
    }
    horizontalSpacer_resolution = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_2->addItem(horizontalSpacer_resolution);
    // Spans columns 0 to 4, the full width of the rows, so that the length of this text does not
    // widen the name column.
    gridLayout_3->addLayout(horizontalLayout_2, 0, 0, 1, 5);
    line = make<QFrame>(c, "line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    gridLayout_3->addWidget(line, 1, 0, 1, 5);

    descriptionLabel = label(c, "descriptionLabel", QStringLiteral("Description"));
    // Gets its text from retranslateUi, unlike the other three headings, which are literals.
    activeLabel = label(c, "activeLabel");
    visibleLabel = label(c, "visibleLabel", QStringLiteral("Visibility"));
    visibleLabel_2 = label(c, "visibleLabel_2", QStringLiteral("Opacity"));
    // Column 3 is left out because the value boxes there have no heading. The fourth label,
    // Opacity, therefore lands in column 4 above the sliders.
    const int headerColumns[] = {0, 1, 2, 4};
    int h = 0;
    for (QLabel* l : {descriptionLabel, activeLabel, visibleLabel, visibleLabel_2}) {
        l->setAlignment(Qt::AlignCenter);
        gridLayout_3->addWidget(l, 2, headerColumns[h++]);
    }
    // Creates the name label of a row and stores it in the member passed by reference. The span
    // lets a long name run over columns the row does not use.
    const auto rowName = [&](QLabel*& l, const char* name, const char* text, int row, int span = 1) {
        l = label(c, name, QString::fromLatin1(text));
        l->setAlignment(kRowName);
        gridLayout_3->addWidget(l, row, 0, 1, span);
    };
    // Column 1 makes it an active box and column 2 a visible box. The box carries no text, as the
    // heading above the column explains it.
    const auto check = [&](QCheckBox*& b, const char* name, int row, int column) {
        b = make<QCheckBox>(c, name);
        gridLayout_3->addWidget(b, row, column);
    };
    const auto slider = [&](QSlider*& s, const char* name, int row) {
        s = opacitySlider(c, name);
        gridLayout_3->addWidget(s, row, 4);
    };
    rowName(refPointSearchLabel, "refPointSearchLabel", "Ref. Point Search", 3);
    check(refPointSearchActive_CBX, "refPointSearchActive_CBX", 3, 1);
    check(refPointSearchVisible_CBX, "refPointSearchVisible_CBX", 3, 2);
    slider(refPointSearchOpacity_SLD, "refPointSearchOpacity_SLD", 3);
    // The name covers columns 0 to 2, since this row has neither an active nor a visible box. Its
    // value box follows directly in column 3.
    rowName(refPointTolerance_LBL, "refPointTolerance_LBL", "Ref. Point Tolerance", 4, 3);
    // Serves both spin box types: the widget class is taken from the member's pointer type, with
    // the reference that decltype adds for a dereferenced pointer removed. For a QSpinBox the
    // doubles are converted to int, so pass whole numbers there. The range comes before the value
    // because setValue clamps to the range in force.
    const auto valueBox = [&](auto*& box, const char* name, int row, double minimum, double maximum, double step, double value) {
        box = make<std::remove_reference_t<decltype(*box)>>(c, name);
        box->setRange(minimum, maximum);
        box->setSingleStep(step);
        box->setValue(value);
        gridLayout_3->addWidget(box, row, 3);
    };
    // Runs from 0.5 to 4.0 in steps of 0.1 and starts at 1.0; retranslateUi adds the millimetre
    // suffix.
    valueBox(refPointToleranceValue_SBX, "refPointToleranceValue_SBX", 4, 0.5, 4.0, 0.1, 1.0);

    rowName(gammaLabel, "gammaLabel", "Gamma", 5);
    check(gammaActive_CBX, "gammaActive_CBX", 5, 1);
    check(gammaVisible_CBX, "gammaVisible_CBX", 5, 2);
    // Qt's own range and step
    valueBox(gammaValue_SBX, "gammaValue_SBX", 5, 0.0, 99.99, 1.0, 5.0);
    slider(gammaOpacity_SLD, "gammaOpacity_SLD", 5);

    rowName(blurringLabel, "blurringLabel", "Blurring", 6);
    check(blurringActive_CBX, "blurringActive_CBX", 6, 1);
    check(blurringVisible_CBX, "blurringVisible_CBX", 6, 2);
    // This member is an integer spin box, so the values arrive as 0 to 10 in steps of 1, starting
    // at 3. Zero box filters is a permitted setting.
    valueBox(blurringNoOfBoxFilters_SBX, "blurringNoOfBoxFilters_SBX", 6, 0, 10, 1, 3);
    slider(blurringOpacity_SLD, "blurringOpacity_SLD", 6);

    // the layers that are only drawn: a name, a visibility box and an opacity slider
    const struct
    {
        // As in SqvMeasureRow, these point at the form's members, which the loop below fills. A
        // layer added to this table also needs a member in the form and an entry in
        // algorithmControls.
        QLabel** label;
        const char* labelName;
        const char* text;
        QCheckBox** visible;
        const char* visibleName;
        QSlider** opacity;
        const char* opacityName;
        int row;
    } layers[] = {
        {&slideOrientationSearchLabel, "slideOrientationSearchLabel", "Orientation Search", &slideOrientationSearchVisible_CBX,
            "slideOrientationSearchVisible_CBX", &slideOrientationSearchOpacity_SLD, "slideOrientationSearchOpacity_SLD", 7},
        {&filmStripBorders_LBL, "filmStripBorders_LBL", "Filmstrip Borders", &filmStripBorderVisible_CBX,
            "filmStripBorderVisible_CBX", &filmStripBorderOpacity_SLD, "filmStripBorderOpacity_SLD", 8},
        {&filmStripGaps_LBL, "filmStripGaps_LBL", "Filmstrip Gaps", &filmStripGapVisible_CBX, "filmStripGapVisible_CBX",
            &filmStripGapOpacity_SLD, "filmStripGapOpacity_SLD", 9},
        {&verticalEdgeDetection_LBL, "verticalEdgeDetection_LBL", "Vert. Edge Detection", &verticalEdgeDetectionVisible_CBX,
            "verticalEdgeDetectionVisible_CBX", &verticalEdgeDetectionOpacity_SLD, "verticalEdgeDetectionOpacity_SLD", 10},
        {&horizontalEdgeDetection_LBL, "horizontalEdgeDetection_LBL", "Hor. Edge Detection",
            &horizontalEdgeDetectionVisible_CBX, "horizontalEdgeDetectionVisible_CBX", &horizontalEdgeDetectionOpacity_SLD,
            "horizontalEdgeDetectionOpacity_SLD", 11},
        {&resultFrameLabel, "resultFrameLabel", "Found Frames", &resultFrameVisible_CBX, "resultFrameVisible_CBX",
            &resultFrameOpacity_SLD, "resultFrameOpacity_SLD", 14},
    };
    // Fills columns 0, 2 and 4; the active and value columns stay empty because these layers have
    // nothing to switch or set beyond how they are drawn.
    for (const auto& l : layers) {
        rowName(*l.label, l.labelName, l.text, l.row);
        check(*l.visible, l.visibleName, l.row, 2);
        slider(*l.opacity, l.opacityName, l.row);
    }
    horizontalSpacer_algorithm = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    // Row 13 holds nothing but this spacer. Its 20 pixels of height also set the Found Frames row,
    // number 14, apart from the edge detection rows above it.
    gridLayout_3->addItem(horizontalSpacer_algorithm, 13, 5);
    verticalSpacer_algorithm = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_3->addItem(verticalSpacer_algorithm, 15, 1);
    // Done after the grid has been filled, so the scroll area takes over a finished widget. From
    // here on it owns the contents widget, which was created without a parent.
    scrollArea->setWidget(scrollAreaWidgetContents);
    verticalLayout->addWidget(scrollArea);
    toolBox->addItem(holderBasedAlgorithmSettingsPage, QIcon(QStringLiteral(":/QV8_items/Buttons/service.png")),
        QStringLiteral("Algorithm Settings"));

    // ---- measurements ----
    measurementPage = make<QWidget>(nullptr, "measurementPage");
    verticalLayout_4 = new QVBoxLayout(measurementPage);
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    verticalLayout_4->setSpacing(5);
    // The -1 leaves the right margin to the widget style, while the other three sides are fixed at
    // 5 pixels.
    verticalLayout_4->setContentsMargins(5, 5, -1, 5);
    measurement_TW = make<QTabWidget>(measurementPage, "measurement_TW");
    // Tab 0. The unit labels ending in _3 and _2 belong to rows 2 and 3 in that order, so their
    // numbers do not follow the rows.
    horizontalLineTab = measurementTab(measurement_TW, "horizontalLineTab", &gridLayout_2, "gridLayout_2",
        {{&leftHorizontalPosition_LBL, "leftHorizontalPosition_LBL", &leftHorizonalPosition_LED, "leftHorizonalPosition_LED",
             &leftHorizontalMM_LBL, "leftHorizontalMM_LBL", 0},
            {&rightHorizontalPosition_LBL, "rightHorizontalPosition_LBL", &rightHorizonalPosition_LED,
                "rightHorizonalPosition_LED", &rightHorizontalMM_LBL, "rightHorizontalMM_LBL", 1},
            {&yHorizontalPosition_LBL, "yHorizontalPosition_LBL", &topHorizonalPosition_LED, "topHorizonalPosition_LED",
                &rightHorizontalMM_LBL_3, "rightHorizontalMM_LBL_3", 2},
            {&horizontalWidth_LBL, "horizontalWidth_LBL", &horizonalWidth_LED, "horizonalWidth_LED",
                &rightHorizontalMM_LBL_2, "rightHorizontalMM_LBL_2", 3}});
    // The call above has just set gridLayout_2, so it can be adjusted here. The grids of the other
    // three tabs keep the spacing and margins of the style.
    gridLayout_2->setSpacing(5);
    gridLayout_2->setContentsMargins(5, 5, 5, 5);
    // Keeps the page from being squeezed below the size its rows need.
    gridLayout_2->setSizeConstraint(QLayout::SetMinimumSize);
    // Tab 1. The object names repeat the spelling of the members exactly; keep both in step when
    // renaming, as slots are matched by object name.
    verticalLineTab = measurementTab(measurement_TW, "verticalLineTab", &gridLayout_4, "gridLayout_4",
        {{&topVerticalPosition_LBL, "topVerticalPosition_LBL", &topVerticalPosition_LED, "topVerticalPosition_LED",
             &topVerticalPositionMM_LBL, "topVerticalPositionMM_LBL", 0},
            {&bottomVerticalPosition_LBL, "bottomVerticalPosition_LBL", &bottomVerticalPosition_LED,
                "bottomVerticalPosition_LED", &bottomVerticalPositionMM_LBL, "bottomVerticalPositionMM_LBL", 1},
            {&leftVerticalPosition_LBL, "leftVerticalPosition_LBL", &leftVerticalPosition_LED, "leftVerticalPosition_LED",
                &leftVerticalPositionMM_LBL, "leftVerticalPositionMM_LBL", 2},
            {&verticalHeight_LBL, "verticalHeight_LBL", &verticalHeight_LED, "verticalHeight_LED", &verrticalHeightMM_LBL,
                "verrticalHeightMM_LBL", 3}});
    // Tab 2, the start point, the end point and the extent of a line. Row 1 is unused, so row
    // numbers here differ from positions in the list: the end point's left value is the third
    // entry but sits in row 3.
    diagonalLineTab = measurementTab(measurement_TW, "diagonalLineTab", &gridLayout_5, "gridLayout_5",
        {{&startLeftDiagonalPosition_LBL, "startLeftDiagonalPosition_LBL", &startLeftDiagonalPosition_LED,
             "startLeftDiagonalPosition_LED", &startLeftPositionDiagonalMM_LBL, "startLeftPositionDiagonalMM_LBL", 0},
            {&startTopDiagonalPosition_LBL, "startTopDiagonalPosition_LBL", &startTopDiagonalPosition_LED,
                "startTopDiagonalPosition_LED", &startTopDiagonalPositionMM_LBL, "startTopDiagonalPositionMM_LBL", 2},
            {&endLeftDiagonalPosition_LBL, "endLeftDiagonalPosition_LBL", &endLeftDiagonalPosition_LED,
                "endLeftDiagonalPosition_LED", &endLeftDiagonalPositionMM_LBL, "endLeftDiagonalPositionMM_LBL", 3},
            {&endTopDiagonalPosition_LBL, "endTopDiagonalPosition_LBL", &endTopDiagonalPosition_LED,
                "endTopDiagonalPosition_LED", &endTopPositionDiagonalMM_LBL, "endTopPositionDiagonalMM_LBL", 4},
            {&diagonalWidth_LBL, "diagonalWidth_LBL", &diagonalWidth_LED, "diagonalWidth_LED", &widthMM_LBL, "widthMM_LBL", 5},
            {&diagonalHeight_LBL, "diagonalHeight_LBL", &diagonalHeight_LED, "diagonalHeight_LED", &heightMM_LBL,
                "heightMM_LBL", 6}});
    // Tab 3. Several names mislead here: leftRectPosition_LBL_2 is the unit of the left row,
    // rightRectPosition_LBL_2 is the caption of the bottom row, bottomRectPosition_LBL is that
    // row's unit, and recHeight_LBL_2 is the unit of the height row. retranslateUi assigns its
    // texts by these roles.
    rectangleTab = measurementTab(measurement_TW, "rectangleTab", &gridLayout_6, "gridLayout_6",
        {{&leftRectPosition_LBL, "leftRectPosition_LBL", &leftRectPosition_LED, "leftRectPosition_LED",
             &leftRectPosition_LBL_2, "leftRectPosition_LBL_2", 0},
            {&topRectPosition_LBL, "topRectPosition_LBL", &topRectPosition_LED, "topRectPosition_LED", &topRectPositionMM_LBL,
                "topRectPositionMM_LBL", 1},
            {&rightRectPosition_LBL, "rightRectPosition_LBL", &rightRectPosition_LED, "rightRectPosition_LED",
                &rightRectPositionMM_LBL, "rightRectPositionMM_LBL", 2},
            {&rightRectPosition_LBL_2, "rightRectPosition_LBL_2", &bottomRectPosition_LED, "bottomRectPosition_LED",
                &bottomRectPosition_LBL, "bottomRectPosition_LBL", 3},
            {&rectWidth_LBL, "rectWidth_LBL", &rectWidth_LED, "rectWidth_LED", &rectWidthMM_LBL, "rectWidthMM_LBL", 4},
            {&recHeight_LBL, "recHeight_LBL", &rectHeight_LED, "rectHeight_LED", &recHeight_LBL_2, "recHeight_LBL_2", 5}});
    verticalLayout_4->addWidget(measurement_TW);
    horizontalLayout_4 = new QHBoxLayout();
    horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
    saveMeasurementItems_TBN
        = toolButton(measurementPage, "saveMeasurementItems_TBN", ":/QV8_items/Buttons/measureitem_save.svg", 40);
    loadMeasurementItems_TBN
        = toolButton(measurementPage, "loadMeasurementItems_TBN", ":/QV8_items/Buttons/measureitems_load.svg", 40);
    // Drawn at 36 pixels where its four neighbours use 40.
    copyMeasurementItem_TBN
        = toolButton(measurementPage, "copyMeasurementItem_TBN", ":/QV8_items/Buttons/measureitem_copy.svg", 36);
    deleteMeasurementItem_TBN
        = toolButton(measurementPage, "deleteMeasurementItem_TBN", ":/QV8_items/Buttons/measureitem_delete.svg", 40);
    newMeasurementItem_TBN
        = toolButton(measurementPage, "newMeasurementItem_TBN", ":/QV8_items/Buttons/measureitem_add.svg", 40);
    horizontalLayout_4->addWidget(saveMeasurementItems_TBN);
    horizontalLayout_4->addWidget(loadMeasurementItems_TBN);
    // Pushes the file buttons, save and load, to the left and the buttons for single items, copy,
    // delete and new, to the right.
    horizontalSpacer_measurement = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_4->addItem(horizontalSpacer_measurement);
    horizontalLayout_4->addWidget(copyMeasurementItem_TBN);
    horizontalLayout_4->addWidget(deleteMeasurementItem_TBN);
    horizontalLayout_4->addWidget(newMeasurementItem_TBN);
    verticalLayout_4->addLayout(horizontalLayout_4);
    verticalSpacer_measurement = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_4->addItem(verticalSpacer_measurement);
    // Index 2 is the spacer added just before, after the tab widget at 0 and the button row at 1.
    // It takes the spare height, so the buttons stay right under the tabs. Inserting an item ahead
    // of it means changing this index.
    verticalLayout_4->setStretch(2, 10);
    toolBox->addItem(measurementPage, QIcon(QStringLiteral(":/QV8_items/Buttons/measurament.svg")),
        QStringLiteral("Measurements"));

    // Both widgets already have the splitter as parent; the addWidget calls settle their order.
    // The tool box becomes index 0 and the picture index 1, which the stretch factors and setSizes
    // below rely on.
    splitter->addWidget(toolBox);
    graphicsView = make<CqvFrameFindingGraphicsView>(splitter, "graphicsView");
    // The selector limits the grey background to graphics views, so other child widgets of the
    // view keep their own look.
    graphicsView->setStyleSheet(QStringLiteral("QGraphicsView {background : rgb(97, 97, 97);}"));
    splitter->addWidget(graphicsView);
    // the settings keep the width their rows need; the picture takes the rest
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    verticalLayout_2->addWidget(splitter);
    // The splitter, item 0, takes the extra height; the button row added below it has no stretch
    // and keeps its own.
    verticalLayout_2->setStretch(0, 1);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    run_BTN = toolButton(window, "run_BTN", ":/QV8_items/Buttons/JobManagerStart.svg", 27);
    cancel_BTN = toolButton(window, "cancel_BTN", ":/QV8_items/Buttons/cancel.svg", 24);
    horizontalLayout->addWidget(run_BTN);
    horizontalLayout->addWidget(cancel_BTN);
    horizontalSpacer_buttons = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer_buttons);
    verticalLayout_2->addLayout(horizontalLayout);

    // Keyboard focus order, beginning at the picture. Run and cancel come after the first
    // measurement tab and ahead of the fields of the other three. The gamma and blurring controls
    // are not in this list, so it does not place them. It is applied after the pages have joined
    // the window, because setTabOrder needs both widgets in the same window.
    QWidget* const order[] = {graphicsView, inputImage_CBB, holder_CBB, holderPositions_CBB, triggerFrameFinding_CBX,
        scrollArea, refPointSearchActive_CBX, refPointSearchVisible_CBX, refPointSearchOpacity_SLD,
        slideOrientationSearchVisible_CBX, slideOrientationSearchOpacity_SLD, measurement_TW, leftHorizonalPosition_LED,
        rightHorizonalPosition_LED, topHorizonalPosition_LED, horizonalWidth_LED, deleteMeasurementItem_TBN,
        newMeasurementItem_TBN, run_BTN, cancel_BTN, topVerticalPosition_LED, bottomVerticalPosition_LED,
        leftVerticalPosition_LED, verticalHeight_LED, startLeftDiagonalPosition_LED, startTopDiagonalPosition_LED,
        endLeftDiagonalPosition_LED, endTopDiagonalPosition_LED, diagonalWidth_LED, diagonalHeight_LED,
        leftRectPosition_LED, topRectPosition_LED, rightRectPosition_LED, bottomRectPosition_LED, rectWidth_LED,
        rectHeight_LED};
    // Links each widget to its predecessor, hence the start at 1: the 36 entries give 35 links,
    // made from front to back so that they form one chain.
    for (size_t i = 1; i < sizeof(order) / sizeof(order[0]); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

    // Must run before the widths below are worked out. The size hints of spin boxes and labels
    // depend on their suffixes and texts, and with empty ones the boxes and the settings side
    // would come out too narrow.
    retranslateUi(window);
    // A value box is 100 pixels wide unless its number and translated suffix need more.
    for (QAbstractSpinBox* box :
        {static_cast<QAbstractSpinBox*>(refPointToleranceValue_SBX), static_cast<QAbstractSpinBox*>(gammaValue_SBX),
            static_cast<QAbstractSpinBox*>(blurringNoOfBoxFilters_SBX)})
        box->setFixedWidth(std::max(100, box->sizeHint().width()));
    // the settings start as wide as their pages need, the picture takes the rest
    // (the tool box itself hints only at its current page)
    // and the algorithm rows only at what their own scroll area shows at most)
    const int scrollBar = toolBox->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Width at which the algorithm rows fit without horizontal scrolling: the contents' hint plus
    // both frame edges, a vertical scroll bar and the margins of the page layout. With a hint of
    // 400, a frame of 1, a bar of 16 and margins of 9 each, this gives 400 + 2 + 16 + 18 = 436.
    int settingsWidth = scrollAreaWidgetContents->sizeHint().width() + 2 * scrollArea->frameWidth() + scrollBar
        + verticalLayout->contentsMargins().left() + verticalLayout->contentsMargins().right();
    for (QWidget* page : {generalSettingsPage, measurementPage})
        settingsWidth = std::max(settingsWidth, page->sizeHint().width());
    // the picture keeps at least 300 pixels
    // (room for the tool box's own scroll bar and frame, and the algorithm area's)
    settingsWidth = std::min(settingsWidth + 2 * scrollBar + 2 * toolBox->frameWidth() + 12, window->width() - 300);
    // Continuing with 436 and a tool box frame of 0, the allowances add 32 + 12 and give 480. That
    // is under the limit of 904 - 300 = 604, so the splitter gets 480 and 424. Wider pages would
    // be held at 604. The lower bound of 1 keeps the picture from being given a size of zero,
    // which a splitter treats as collapsed.
    splitter->setSizes({settingsWidth, std::max(1, window->width() - settingsWidth)});
    // Index 2 is the measurements page, so the window opens there and not on the first page.
    toolBox->setCurrentIndex(2);
    measurement_TW->setCurrentIndex(0);
    // Connects slots of the window whose names follow Qt's pattern of on, object name and signal.
    // It looks through the existing children, so it has to come after the last widget has been
    // created and named.
    QMetaObject::connectSlotsByName(window);
}

// Sets texts, tips and shortcuts but creates nothing, so it can run again after a language change,
// provided setupUi has filled the members. The spin box widths and splitter sizes from setupUi are
// not worked out again here.
void CqvFFAnalyseForm::retranslateUi(QWidget* window)
{
    window->setWindowTitle(tr("Form"));
    inputImage_LBL->setText(tr("Input image"));
    holder_LBL->setText(tr("Used holder"));
    holderPositions_LBL->setText(tr("Holder positions"));
    // Touches just the first entry, the one added in setupUi. Entries added later by other code
    // keep their texts.
    holderPositions_CBB->setItemText(0, tr("All"));
    triggerFrameFinding_CBX->setText(tr("Start frame finding after value change"));
    triggerFrameFinding_CBX->setToolTip(
        tr("Run frame finding immediately after a change in the algorithm settings"));

    activeLabel->setText(tr("Activity"));
    for (QCheckBox* b : {refPointSearchActive_CBX, refPointSearchVisible_CBX, gammaActive_CBX,
             gammaVisible_CBX, blurringActive_CBX, blurringVisible_CBX, slideOrientationSearchVisible_CBX,
             filmStripBorderVisible_CBX, filmStripGapVisible_CBX, verticalEdgeDetectionVisible_CBX,
             horizontalEdgeDetectionVisible_CBX, resultFrameVisible_CBX})
        b->setText(QString());
    // The leading space belongs to the suffix, so the value reads as 1.00 mm. A translation should
    // keep it.
    refPointToleranceValue_SBX->setSuffix(tr(" mm"));
    gammaValue_SBX->setSuffix(tr(" gamma "));
    blurringNoOfBoxFilters_SBX->setPrefix(QString());
    blurringNoOfBoxFilters_SBX->setSuffix(tr(" box filters"));

    // Pairs widgets with their tips. QT_TRANSLATE_NOOP leaves each literal as it is and merely
    // marks it for lupdate; the actual lookup happens in the loop below.
    const struct
    {
        // The base class lets labels, check boxes, spin boxes and sliders share one table.
        QWidget* widget;
        const char* tip;
    } tips[] = {
        {refPointSearchLabel,
            QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "details about searching for reference points")},
        {refPointSearchActive_CBX,
            QT_TRANSLATE_NOOP(
                "CqvFFAnalyseForm", "should the film holder be searched for reference points?")},
        {refPointSearchVisible_CBX,
            QT_TRANSLATE_NOOP("CqvFFAnalyseForm",
                "paint reference search area, threshold image and found reference points")},
        {refPointSearchOpacity_SLD,
            QT_TRANSLATE_NOOP("CqvFFAnalyseForm",
                "opacity for painted reference search area, threshold image and reference points")},
        {refPointTolerance_LBL,
            QT_TRANSLATE_NOOP("CqvFFAnalyseForm",
                "Tolerance value for expected distance between each two of the found reference points")},
        {refPointToleranceValue_SBX,
            QT_TRANSLATE_NOOP("CqvFFAnalyseForm",
                "Tolerance value for expected distance between each two of the found reference points")},
        {gammaLabel, QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "gamma filtering applied on the whole image")},
        {gammaActive_CBX,
            QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "gamma filtering applied on the whole image")},
        {gammaVisible_CBX, QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "paint blurred image")},
        {gammaValue_SBX, QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "applied gamma value")},
        {gammaOpacity_SLD, QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "opacity for painted background image")},
        {blurringVisible_CBX, QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "paint blurred image")},
        {blurringNoOfBoxFilters_SBX,
            QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "number of box filters used for blurring")},
        {blurringOpacity_SLD, QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "opacity for painted blurred image")},
        {slideOrientationSearchLabel,
            QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "details about searching for orientation")},
        {horizontalEdgeDetection_LBL,
            QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "details about searching for orientation")},
        {verticalEdgeDetection_LBL,
            QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "details about searching for orientation")},
        {slideOrientationSearchVisible_CBX,
            QT_TRANSLATE_NOOP("CqvFFAnalyseForm",
                "<html><head/><body><p>paint search areas and intermediate results for finding "
                "the orientation of the image.</p></body></html>")},
        {slideOrientationSearchOpacity_SLD,
            QT_TRANSLATE_NOOP("CqvFFAnalyseForm",
                "<html><head/><body><p>opacity for painted orientation search areas and intermediate "
                "values</p></body></html>")},
        {filmStripBorders_LBL,
            QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "paint found short borders of film strips")},
        {filmStripBorderVisible_CBX,
            QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "paint found short borders of film strips")},
        {filmStripGaps_LBL,
            QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "paint found short borders of film strips")},
        {filmStripGapVisible_CBX,
            QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "paint found short borders of film strips")},
        {filmStripBorderOpacity_SLD,
            QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "opacity for painted short borders of found filmstrips")},
        {filmStripGapOpacity_SLD,
            QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "opacity for painted short borders of found film strips")},
        {verticalEdgeDetectionVisible_CBX,
            QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "paint vertical search areas and threshold image data")},
        {verticalEdgeDetectionOpacity_SLD,
            QT_TRANSLATE_NOOP(
                "CqvFFAnalyseForm", "opacity for painted verical search areas and threshold image data")},
        {horizontalEdgeDetectionVisible_CBX,
            QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "paint horizontal search areas and threshold image data")},
        {horizontalEdgeDetectionOpacity_SLD,
            QT_TRANSLATE_NOOP(
                "CqvFFAnalyseForm", "opacity for painted horizontal search areas and threshold image data")},
        {resultFrameVisible_CBX, QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "paint threshold image")},
        {resultFrameOpacity_SLD,
            QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "opacity for painted threshold image")},
        {leftHorizonalPosition_LED, QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "left position of selected line")},
        {rightHorizonalPosition_LED, QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "right position of line")},
    };
    for (const auto& t : tips) t.widget->setToolTip(tr(t.tip));

    // The indexes follow the order of the measurementTab calls in setupUi. Moving a tab there
    // means renumbering here.
    measurement_TW->setTabText(0, tr("Horizontal Line"));
    measurement_TW->setTabText(1, tr("Vertical Line"));
    measurement_TW->setTabText(2, tr("Diagonal Line"));
    measurement_TW->setTabText(3, tr("Rectangle"));
    // Captions of the measurement rows, matched to the labels by their place in the grid and not
    // by name: rightRectPosition_LBL_2, for instance, stands in the bottom row and is given that
    // caption.
    const struct
    {
        QLabel* label;
        const char* text;
    } texts[] = {
        {leftHorizontalPosition_LBL, QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "Left Position")},
        {rightHorizontalPosition_LBL, QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "Right Position")},
        {yHorizontalPosition_LBL, QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "Top Position")},
        {horizontalWidth_LBL, QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "Width")},
        {topVerticalPosition_LBL, QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "Top Position")},
        {bottomVerticalPosition_LBL, QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "Bottom Position")},
        {leftVerticalPosition_LBL, QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "Left Position")},
        {verticalHeight_LBL, QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "Height")},
        {startLeftDiagonalPosition_LBL, QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "Start Position Left")},
        {startTopDiagonalPosition_LBL, QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "Start Position Top")},
        {endLeftDiagonalPosition_LBL, QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "End Position Left")},
        {endTopDiagonalPosition_LBL, QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "End Position Top")},
        {diagonalWidth_LBL, QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "Width")},
        {diagonalHeight_LBL, QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "Height")},
        {leftRectPosition_LBL, QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "Letf Position")},
        {topRectPosition_LBL, QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "Top Position")},
        {rightRectPosition_LBL, QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "Right Position")},
        {rightRectPosition_LBL_2, QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "Bottom Position")},
        {rectWidth_LBL, QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "Width")},
        {recHeight_LBL, QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "Height")},
    };
    for (const auto& t : texts) t.label->setText(tr(t.text));
    // The unit labels, one for each of the 4 + 4 + 6 + 6 = 20 rows of the four tabs. A new
    // measurement row needs its unit label added here, or the unit stays blank.
    for (QLabel* unit : {leftHorizontalMM_LBL, rightHorizontalMM_LBL, rightHorizontalMM_LBL_3,
             rightHorizontalMM_LBL_2, topVerticalPositionMM_LBL, bottomVerticalPositionMM_LBL,
             leftVerticalPositionMM_LBL, verrticalHeightMM_LBL, startLeftPositionDiagonalMM_LBL,
             startTopDiagonalPositionMM_LBL, endLeftDiagonalPositionMM_LBL, endTopPositionDiagonalMM_LBL,
             widthMM_LBL, heightMM_LBL, leftRectPosition_LBL_2, topRectPositionMM_LBL,
             rightRectPositionMM_LBL, bottomRectPosition_LBL, rectWidthMM_LBL, recHeight_LBL_2})
        unit->setText(tr("mm"));

    // Has to come before the setShortcut calls below. Setting a button's text replaces its
    // shortcut with the one the text defines, so an empty text set afterwards would clear the
    // shortcut again.
    for (QToolButton* b : {saveMeasurementItems_TBN, loadMeasurementItems_TBN, copyMeasurementItem_TBN,
             deleteMeasurementItem_TBN, newMeasurementItem_TBN, run_BTN, cancel_BTN})
        b->setText(QString());
    saveMeasurementItems_TBN->setToolTip(
        twoParagraphs(QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "Save all measurement objects into an xml-file."),
            QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "STRG+S")));
    // The key sequence passes through the translation as well, so a translated text must still be
    // one that QKeySequence can parse. The tip above spells the keys out separately; change both
    // together.
    saveMeasurementItems_TBN->setShortcut(QKeySequence(tr("Ctrl+S")));
    loadMeasurementItems_TBN->setToolTip(
        twoParagraphs(QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "Load measurement object from a saved xml-file."),
            QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "STRG+O")));
    loadMeasurementItems_TBN->setShortcut(QKeySequence(tr("Ctrl+O")));
    // Here the markup is part of the translated text, unlike the tips made by twoParagraphs, so
    // translators have to carry the tags over.
    copyMeasurementItem_TBN->setToolTip(
        tr("<html><head/><body><p>Copy the selected measurement object</p><p>STRG+V</p></body></html>"));
    copyMeasurementItem_TBN->setShortcut(QKeySequence(tr("Ctrl+V")));
    deleteMeasurementItem_TBN->setToolTip(
        tr("<html><head/><body><p>Delete the selected measurement object</p><p>DEL</p></body></html>"));
    newMeasurementItem_TBN->setToolTip(
        tr("<html><head/><body><p>Start adding a measurement object, depending on the "
           "active tab</p><p>STRG+PLUS</p></body></html>"));
    newMeasurementItem_TBN->setShortcut(QKeySequence(tr("Ctrl++, Ctrl+S")));
    // The one tip that asks for a centred key paragraph.
    run_BTN->setToolTip(
        twoParagraphs(QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "Run frame finding with given settings."),
            QT_TRANSLATE_NOOP("CqvFFAnalyseForm", "F5"), true));
    run_BTN->setShortcut(QKeySequence(tr("F5")));
    cancel_BTN->setToolTip(tr("Cancel current frame finding"));
}

// Returns the 24 inputs of the algorithm page, without the name labels, so that callers can handle
// them as a group. The pointers are the form's members and stay owned by the widget tree, so the
// list must not outlive the window. A control added to that page has to be added here by hand.
QVector<QWidget*> CqvFFAnalyseForm::algorithmControls() const
{
    // The order is not that of the grid: gamma and blurring follow the edge detection rows here,
    // though they stand above them on the page. The box that starts frame finding on a change is
    // left out, as it belongs to the general page.
    return {refPointSearchActive_CBX, refPointSearchVisible_CBX, refPointSearchOpacity_SLD,
        refPointToleranceValue_SBX, slideOrientationSearchVisible_CBX, slideOrientationSearchOpacity_SLD,
        filmStripBorderVisible_CBX, filmStripBorderOpacity_SLD, filmStripGapVisible_CBX,
        filmStripGapOpacity_SLD, verticalEdgeDetectionVisible_CBX, verticalEdgeDetectionOpacity_SLD,
        horizontalEdgeDetectionVisible_CBX, horizontalEdgeDetectionOpacity_SLD, gammaActive_CBX,
        gammaVisible_CBX, gammaValue_SBX, gammaOpacity_SLD, blurringActive_CBX, blurringVisible_CBX,
        blurringNoOfBoxFilters_SBX, blurringOpacity_SLD, resultFrameVisible_CBX, resultFrameOpacity_SLD};
}
