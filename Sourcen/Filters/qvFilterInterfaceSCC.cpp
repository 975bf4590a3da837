/*
 * Drives a settings panel that corrects colours with two matrices, one of six and one of twelve
 * colour columns, each with six component rows. A value can be changed through a number field, the
 * colour circle or the three HSL sliders; each path ends in the filter's cells, after which
 * syncCircleAndHSL repaints the controls and signalUpdate reports the change. Columns are
 * addressed within a matrix, while the circle and sliders use twelve sectors common to both, so
 * the translation helpers stand between them. The locked columns decide what sliders and reset act
 * on, and selectColumns must run before a sync, which moves the current column.
 */
#include "Filters/qvFilterInterfaceSCC.h"

#include "Base/qvLogFile.h"
#include "Control/qvMovieHandler.h"
#include "Control/qvPanelHelpers.h"
#include "Control/qvSignalForwardingWidget.h"
#include "Filters/qvAltResetButton.h"
#include "Filters/qvBeforeAfterDisplay.h"
#include "Filters/qvFilterSCC.h"
#include "Filters/qvRenderColorMatrix.h"
#include "Filters/qvRenderSaturation.h"
#include "Filters/qvSccCircleWidget.h"
#include "Filters/qvSccHSL.h"
#include "Filters/qvSccWidgetForm.h"
#include "Filters/qvSliderEdit3D.h"
#include "Masks/qvMaskWidget.h"
#include "Options/qvMonitorColor.h"
#include "Render/qvCursors.h"
#include "Widgets/qvHScrollArea.h"
#include "Widgets/qvIntValidator.h"
#include "Widgets/qvMovieButton.h"
#include "Widgets/qvSlider.h"
#include "Widgets/qvSliderEdit.h"
#include "Widgets/qvTabWidget.h"
#include "Widgets/qvToolButton.h"
#include "Widgets/qvUndoLineEdit.h"

#include <QtCore/QSignalMapper>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
// Layout of the two matrices: name and number of colour columns; 6 component rows each.
struct SqvMatrixLayout
{
    const char* name;
    int columns;
};
// The position in this table is the matrix index used throughout: 0 has one column for each of the
// six main hues, 1 adds an intermediate column after each of them.
const SqvMatrixLayout kLayouts[2] = {{"CM6", 6}, {"CM12", 12}};
constexpr int kRows = 6;
// The HSL matrix's rows 3 .. 8 hold a base per component row; this marks "not set".
constexpr int kNoBase = INT_MAX;

// Gives 0 for any index other than 0 and 1, so loops over the columns of an unknown matrix do
// nothing and range checks against the result fail.
int columnsOf(int matrixIndex)
{
    return matrixIndex == 0 || matrixIndex == 1 ? kLayouts[matrixIndex].columns : 0;
}

QPixmap svgPixmap(const char* file, const QSize& size)
{
    return QIcon(QStringLiteral(":/QV8_items/Buttons/") + QLatin1String(file)).pixmap(size);
}

// An icon of two pictures, the second for the checked state.
QIcon twoStateIcon(const char* off, const char* on, const QSize& size)
{
    QIcon icon;
    icon.addPixmap(svgPixmap(off, size), QIcon::Normal, QIcon::Off);
    icon.addPixmap(svgPixmap(on, size), QIcon::Normal, QIcon::On);
    return icon;
}
} // namespace

// The two mappers belong to the panel object and not to a widget, so they outlive a widget built
// by getWidget. Their position in the vector is the matrix index.
CqvFilterInterfaceSCC::CqvFilterInterfaceSCC(CqvFilterSCC* filter)
    : CqvFilterInterfaceBase(filter), mSccFilter(filter)
{
    mLedMappers.push_back(new QSignalMapper(this));
    mLedMappers.push_back(new QSignalMapper(this));
}

CqvFilterInterfaceSCC::~CqvFilterInterfaceSCC() = default;

// ---- addresses ----------------------------------------------------------------------------

int CqvFilterInterfaceSCC::translateRYGCBMtoYaddress(int rygcbm)
{
    // Columns run around the hue circle as red, yellow, green, cyan, blue, magenta, while
    // component rows run red, green, blue, cyan, magenta, yellow. Yellow is therefore colour 1 but
    // row 5. This table and the one in translateYaddressToRYGCBM must stay exact inverses.
    static const int rows[6] = {0, 5, 1, 3, 2, 4};
    if (rygcbm < 0 || rygcbm > 5) {
        qvDebug("CqvFilterInterfaceSCC::translateRYGCBMtoYaddress : Error: Invalid RYGCBM given!");
        return -1;
    }
    return rows[rygcbm];
}

int CqvFilterInterfaceSCC::translateYaddressToRYGCBM(int yAddress)
{
    static const int colours[6] = {0, 2, 4, 3, 5, 1};
    if (yAddress < 0 || yAddress > 5) {
        qvDebug("CqvFilterInterfaceSCC::translateYaddressToRYGCBM : Error: Invalid Y-address given!");
        return -1;
    }
    return colours[yAddress];
}

// Finds the component row that has the same hue as a column. In the six-column matrix the column
// is already the colour number. In the twelve-column one it is halved first: column 3 becomes
// colour 1, yellow, and so row 5. Bad input gives -1, which callers have to test before using it
// as a row.
int CqvFilterInterfaceSCC::translateXaddressToYaddress(int matrixIndex, int xAddress)
{
    if (matrixIndex != 0 && matrixIndex != 1) {
        qvDebug("CqvFilterInterfaceSCC::translateXaddressToYaddress : Error: Unsupported matrix index given!");
        return -1;
    }
    const int columns = columnsOf(matrixIndex);
    if (columns == 6) return translateRYGCBMtoYaddress(xAddress);
    if (columns != 12) {
        qvDebug("CqvFilterInterfaceSCC::translateXaddressToYaddress : Error: Matrix at given index is not supported!");
        return -1;
    }
    if (xAddress < 0 || xAddress > 11) {
        qvDebug("CqvFilterInterfaceSCC::translateXaddressToYaddress : Error: Unsupported X-Address given (2)!");
        return -1;
    }
    // An intermediate column belongs to the colour before it.
    return translateRYGCBMtoYaddress(xAddress / 2);
}

// Sectors divide the hue circle into twelve, so a column of the six-column matrix lies on an even
// sector: column 4 is sector 8 there, while column 4 of the other matrix is sector 4. Gives -1
// when the matrix or column is out of range.
int CqvFilterInterfaceSCC::columnToSector(int matrixIndex, int column)
{
    if (matrixIndex == 0 && column >= 0 && column < 6) return 2 * column;
    if (matrixIndex == 1 && column >= 0 && column < 12) return column;
    return -1;
}

// The inverse of columnToSector. An odd sector has no column in the six-column matrix and gives
// -1, so a caller that takes a sector from a control must be ready for that result.
int CqvFilterInterfaceSCC::sectorToColumn(int matrixIndex, int sector)
{
    if (matrixIndex == 0 && sector >= 0 && sector <= 10 && sector % 2 == 0) return sector / 2;
    if (matrixIndex == 1 && sector >= 0 && sector < 12) return sector;
    return -1;
}

// Sectors 0 to 11 step round the hue circle from red by about 30 degrees each; 12 to 14 are a
// dark, a middle and a light grey, which columnToSector never yields. Any other sector gives an
// invalid QColor.
QColor CqvFilterInterfaceSCC::standardSectorColor(int sector)
{
    static const QColor colours[15] = {QColor(255, 0, 0), QColor(255, 128, 0), QColor(255, 255, 0),
        QColor(128, 255, 0), QColor(0, 255, 0), QColor(0, 255, 128), QColor(0, 255, 255), QColor(0, 128, 255),
        QColor(0, 0, 255), QColor(128, 0, 255), QColor(255, 0, 255), QColor(255, 0, 128), QColor(64, 64, 64),
        QColor(128, 128, 128), QColor(192, 192, 192)};
    return sector >= 0 && sector < 15 ? colours[sector] : QColor();
}

// Finds the column that suits a colour best by scoring every column and keeping the highest score.
// On a tie the lower column wins, because only a strictly larger score replaces the best one. An
// unknown matrix has no columns and gives -1 with a score of 0.
int CqvFilterInterfaceSCC::pickColumn(int matrixIndex, float red, float green, float blue, int* score)
{
    // Turns each light value into an ink-like amount from 0 to 65535, where full light is 0. The
    // clamp keeps values outside 0 to 1 from leaving that range.
    const auto amount = [](float v) { return int((1.0f - std::clamp(v, 0.0f, 1.0f)) * 65535.0f); };
    const int c = amount(red), m = amount(green), y = amount(blue);
    const int columns = columnsOf(matrixIndex);
    int best = -1, bestScore = 0;
    for (int x = 0; x < columns; ++x) {
        int s = 0;
        // A main hue scores by how far its own inks stand above the others. Pure red has c = 0 and
        // m = y = 65535, so column 0 gets 65535, yellow and magenta get 0 and the rest -65535. A
        // neutral grey scores 0 everywhere and so ends in column 0.
        if (columns == 6) {
            switch (x) {
            case 0: s = std::min(m, y) - c; break;
            case 1: s = y - std::max(c, m); break;
            case 2: s = std::min(c, y) - m; break;
            case 3: s = c - std::max(m, y); break;
            case 4: s = std::min(c, m) - y; break;
            default: s = m - std::max(c, y); break;
            }
        } else {
            s = CqvRenderColorMatrix::getColorWeightTwelve(c, m, y, x);
        }
        // The test for best < 0 accepts the first column whatever its score, so a column is found
        // even when all scores are negative.
        if (best < 0 || s > bestScore) {
            best = x;
            bestScore = s;
        }
    }
    if (score) *score = bestScore;
    return best;
}

// Maps an image's saturation to a slider value that falls as the saturation rises, with 0.17 as
// the neutral point. The result reaches 0 there, is positive for paler images and negative for
// stronger ones. `applies` tells a real result of 0 from the 0 returned when there is no
// saturation to judge.
int CqvFilterInterfaceSCC::kvlValueOfSaturation(double saturation, bool* applies)
{
    if (applies) *applies = saturation > 0.0;
    // Written as a negated comparison so that NaN is turned away here as well as zero and negative
    // values.
    if (!(saturation > 0.0)) return 0;
    // Everything from 0.34 upwards is treated alike, which bounds the negative end of the result.
    const double s = std::min(saturation, 0.34);
    double d = 0.0;
    // Both branches meet at d = 0.17. For s = 0.085, e is 0.085 and t is 0.255, so d is about
    // 0.239, or 70.3 percent, and the result is 20. For s = 0.255, e is 0.085 and d is about
    // 0.101, or 29.7 percent, and the result is -20.
    if (s < 0.17) {
        const double e = 0.17 - s;
        const double t = e + 0.17;
        d = t - e * t / 1.36;
    } else {
        const double e = s - 0.17;
        d = e * s / 1.36 + (0.17 - e);
    }
    d = std::min(d, 0.34);
    // The 0.5 rounds to the nearest whole percent before 50 is taken off. This works because d is
    // not negative here, so the cast truncates downwards.
    return int(d / 0.34 * 100.0 + 0.5) - 50;
}

// ---- hue, saturation and luminance of a column -------------------------------------------

std::array<int, 6> CqvFilterInterfaceSCC::hslToComponentOffsets(int hueRow, int h, int s, int l)
{
    std::array<int, 6> o{};
    // A row outside 0 to 5 gives six zero offsets, so the caller's cells stay at their base
    // values.
    const int d = translateYaddressToRYGCBM(hueRow);
    if (d < 0) return o;
    // Opposite hues are three colours apart on the six-colour circle, so red (0) has cyan (3) as
    // its complement. The result is translated back because offsets are stored by row and not by
    // colour.
    const int complement = translateRYGCBMtoYaddress((d + 3) % 6);
    // A positive hue shift leans towards the previous colour, otherwise the next one is used.
    // Adding 6 before the modulo keeps the step below red from going negative: for red, -1 becomes
    // 5, magenta. At h = 0 the choice has no effect, as the amount added is 0.
    const int neighbour = translateRYGCBMtoYaddress(((h > 0 ? d - 1 : d + 1) + 6) % 6);
    o[size_t(hueRow)] -= std::abs(h) / 2;
    o[size_t(neighbour)] += std::abs(h);
    // Rows 0 to 2 are red, green and blue, and 3 to 5 are cyan, magenta and yellow. Saturation
    // puts its full weight on the ink row of the pair and half on the light row. For hueRow 0 with
    // h = 50, s = 40 and l = 10, the red row gets -25 + 20 - 10 = -15, magenta 50 and cyan -40 -
    // 10 = -50.
    if (hueRow < 3) {
        o[size_t(hueRow)] += s / 2;
        o[size_t(complement)] -= s;
    } else {
        o[size_t(hueRow)] += s;
        o[size_t(complement)] -= s / 2;
    }
    o[size_t(hueRow)] -= l;
    o[size_t(complement)] -= l;
    return o;
}

// Works out the nine groove colours of the HSL sliders, three for each slider in the order high
// end, middle, low end. Each is rendered with one slider moved and the other two left at their
// stored values. It works on a copy of the matrix, so the filter isn't changed. After a false
// result, `outputs` may be partly written.
bool CqvFilterInterfaceSCC::fillHslColors(
    int matrixIndex, int column, const QColor& color, bool fromPreview, QColor* outputs) const
{
    if (!mSccFilter || (matrixIndex != 0 && matrixIndex != 1) || column < 0 || column >= columnsOf(matrixIndex))
        return false;
    const int hueRow = translateXaddressToYaddress(matrixIndex, column);
    if (hueRow < 0) return false;
    CqvRenderColorMatrix::Matrix copy = mSccFilter->getColorMatrix(matrixIndex);
    int original[kRows], base[kRows];
    for (int j = 0; j < kRows; ++j) {
        original[j] = mSccFilter->colorCell(matrixIndex, column, j);
        // Rows 0 to 2 of the HSL matrix hold hue, saturation and luminance, and rows 3 to 8 hold
        // the base of component rows 0 to 5. A base that is not set stands for the present cell,
        // just as slotHslValChanged takes it when a slider first moves.
        const int stored = mSccFilter->hslCell(matrixIndex, column, 3 + j);
        base[j] = stored == kNoBase ? original[j] : stored;
    }
    const int h = mSccFilter->hslCell(matrixIndex, column, 0), s = mSccFilter->hslCell(matrixIndex, column, 1),
              l = mSccFilter->hslCell(matrixIndex, column, 2);
    // The end values are 200 for hue, 66 for saturation and 100 for luminance. If a slider's range
    // is changed, its end values here must follow, or the groove will no longer match the
    // positions along it.
    const int variants[9][3] = {{200, s, l}, {0, s, l}, {-200, s, l}, {h, 66, l}, {h, 0, l}, {h, -66, l}, {h, s, 100},
        {h, s, 0}, {h, s, -100}};
    // The grooves show the colour as the column would turn it, alpha 0 like the renderer's pixels.
    const QColor source(color.red(), color.green(), color.blue());
    CqvRenderColorMatrix renderer;
    for (int k = 0; k < 9; ++k) {
        const std::array<int, 6> o = hslToComponentOffsets(hueRow, variants[k][0], variants[k][1], variants[k][2]);
        // The sum is limited to the same -200 to 200 as the number fields before it is narrowed to
        // short, so the groove shows what slotHslValChanged would store.
        for (int j = 0; j < kRows; ++j)
            copy(unsigned(column), unsigned(j)) = short(std::clamp(base[j] + o[size_t(j)], -200, 200));
        renderer.setMatrix(copy);
        const QColor rendered = renderer.renderColor(source, CqvRenderColorMatrix::Matrix());
        if (!rendered.isValid()) return false;
        outputs[k] = QColor(rendered.red(), rendered.green(), rendered.blue());
        for (int j = 0; j < kRows; ++j) copy(unsigned(column), unsigned(j)) = short(original[j]);
    }
    // Conversion for the monitor comes after all rendering, so that the matrix works on the
    // unconverted colour. Only colours taken from the preview are converted; the standard sector
    // colours are handed on as rendered.
    if (fromPreview)
        for (int k = 0; k < 9; ++k) outputs[k] = NqvMonitorColor::toMonitor(outputs[k]);
    return true;
}

// ---- helpers ------------------------------------------------------------------------------

void CqvFilterInterfaceSCC::markChanged()
{
    editFilter([this] { mSccFilter->setChanged(true); });
}

QString CqvFilterInterfaceSCC::maskTextOrNone(const QString& maskId) const
{
    return maskId.isEmpty() ? CqvMaskWidget::actionText(kMaskActionNone) : maskId;
}

// Falls back to the unprocessed colour when rendering gives no valid one, so listeners get
// something to show. It uses the filter without a null check, which leaves that check to its
// callers.
QColor CqvFilterInterfaceSCC::processedColor(const QColor& color, int matrixIndex) const
{
    CqvRenderColorMatrix renderer;
    const QColor processed = renderer.renderColor(color, mSccFilter->getColorMatrix(matrixIndex));
    return processed.isValid() ? processed : color;
}

// Brings circle, sliders and before/after displays in line with one column. All values are read
// from the filter, so a caller must store its new cells before calling this. For the active matrix
// it also makes `column` the current one and replaces the remembered colour and its origin.
void CqvFilterInterfaceSCC::syncCircleAndHSL(int matrixIndex, int column, QColor color, bool fromPreview)
{
    if (!mSccFilter) return;
    const int sector = columnToSector(matrixIndex, column);
    const int active = mSccFilter->getActiveMatrixIndex();
    emit signalProcessedColorChanged(processedColor(color, active), sector, active == 0, fromPreview);
    // A sync of the inactive matrix leaves its remembered column and colour alone. getWidget
    // relies on being able to sync both matrices in a row.
    if (matrixIndex == active) {
        editFilter([&] {
            mSccFilter->setColor(matrixIndex, color);
            mSccFilter->setCurrentColumn(matrixIndex, column);
            mSccFilter->setFromPreview(matrixIndex, fromPreview);
        });
    }
    const QColor white(Qt::white), black(Qt::black);
    // The order is that of fillHslColors, high end, middle and low end of each slider. These plain
    // colours are what the sliders show when it fails before rendering anything.
    QColor g[9] = {white, black, black, white, black, black, white, black, black};
    if (!fillHslColors(matrixIndex, column, color, fromPreview, g))
        qvDebug("CqvFilterInterfaceSCC::syncCircleAndHSL : Error: Filling HSL colors failed!");
    // Two overloads share this signal name. The one with a single colour goes to the circle and
    // the translation slots for the displays; the one with nine colours goes to the sliders.
    emit signalColorsChanged(matrixIndex, sector, color, fromPreview);
    emit signalColorsChanged(matrixIndex, sector, g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], g[8]);
    for (int row = 0; row < kRows; ++row)
        emit signalSetCircleVal(matrixIndex, row, mSccFilter->colorCell(matrixIndex, column, row));
    for (int slider = 0; slider < 3; ++slider)
        emit signalSetHslVal(matrixIndex, slider, mSccFilter->hslCell(matrixIndex, column, slider));
}

// Shows a column with its standard colour instead of a picked one. For the active matrix this also
// overwrites the remembered colour and marks it as not coming from the preview, so use
// syncCircleAndHSL directly where a picked colour has to survive. A column outside the matrix does
// nothing.
void CqvFilterInterfaceSCC::syncColumnDefaultColor(int matrixIndex, int column)
{
    const int sector = columnToSector(matrixIndex, column);
    if (sector < 0) return;
    syncCircleAndHSL(matrixIndex, column, standardSectorColor(sector), false);
}

// Updates the locks the way a list selection works: a plain click leaves just this column, Control
// adds it, and Shift adds a range. It does nothing for the inactive matrix. It does not move the
// current column; the sync that callers run afterwards does that, and running the sync first would
// destroy the start of the Shift range.
void CqvFilterInterfaceSCC::selectColumns(int matrixIndex, int column)
{
    if (!mSccFilter || matrixIndex != mSccFilter->getActiveMatrixIndex()) return;
    const int columns = columnsOf(matrixIndex);
    if (column < 0 || column >= columns) return;
    std::vector<bool> locks = mSccFilter->getLocks(matrixIndex);
    // Gives the vector one entry for each column before it is indexed, with added entries
    // unlocked.
    locks.resize(size_t(columns), false);
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    if (modifiers & Qt::ShiftModifier) {
        // The range runs from the current column to the clicked one in either direction. With
        // current column 5 and a Shift click on 2, columns 2 to 5 become locked and locks outside
        // the range stay. Shift is tested first, so it wins when Control is held too.
        const int current = mSccFilter->getCurrentColumn(matrixIndex);
        for (int x = std::min(current, column); x <= std::max(current, column); ++x)
            if (x >= 0 && x < columns) locks[size_t(x)] = true;
    } else if (modifiers & Qt::ControlModifier) {
        locks[size_t(column)] = true;
    } else {
        std::fill(locks.begin(), locks.end(), false);
        locks[size_t(column)] = true;
    }
    editFilter([&] { mSccFilter->setLocks(matrixIndex, locks); });
    updateLedButtons();
}

// Sets the LEDs of the active matrix from the locks. It is needed after a click too, because a
// checkable button has by then toggled itself, which need not match the new selection. A column
// without a mapped button is skipped.
void CqvFilterInterfaceSCC::updateLedButtons()
{
    if (!mSccFilter) return;
    const int active = mSccFilter->getActiveMatrixIndex();
    const std::vector<bool>& locks = mSccFilter->getLocks(active);
    for (int x = 0; x < columnsOf(active); ++x)
        if (auto* led = qobject_cast<QPushButton*>(mLedMappers[size_t(active)]->mapping(x)))
            led->setChecked(size_t(x) < locks.size() && locks[size_t(x)]);
}

// ---- the widget ---------------------------------------------------------------------------

QWidget* CqvFilterInterfaceSCC::getWidget(int bare)
{
    // The bare form has no controls. It only passes this object's signalUpdate on, so a host can
    // listen to either kind of widget in the same way.
    if (bare) {
        auto* container = new CqvSignalForwardingWidget;
        connect(this, &CqvFilterInterfaceBase::signalUpdate, container,
            &CqvSignalForwardingWidget::signalFilterUpdateFromUi, Qt::UniqueConnection);
        return container;
    }
    CqvSignalForwardingWidget* panel = beginSettingsWidget();
    mWidget = panel;
    Ui_SCCWidget ui;
    ui.setupUi(panel);
    ui.scc_cm6hsl_CST->setupSliders();
    ui.scc_cm12hsl_CST->setupSliders();
    ui.label->setPixmap(svgPixmap("scc_kvl_off.svg", QSize(10, 10)));
    ui.label_2->setPixmap(svgPixmap("scc_kvl_full.svg", QSize(10, 10)));
    // The pointer to the panel is cleared through slotClearObjectPtrLevel0, so that later slots
    // can test it after the host has deleted the widget.
    connect(panel, SIGNAL(destroyed()), this, SLOT(slotClearObjectPtrLevel0()));

    const QString controlId = mSccFilter->getControlId();
    auto* maskWidget = new CqvMaskWidget(controlId, mSccFilter->getMaskId(), this, true, panel, Qt::WindowFlags());
    ui.scc_toplayout_LYV->insertWidget(ui.scc_toplayout_LYV->indexOf(ui.scc_expert_CM612_TAB), maskWidget);

    // These connections form a loop: a new tab calls slotSetActiveMatrixIndex, which sends the tab
    // index out again. It ends there because a tab widget reports currentChanged only when the
    // index really changes.
    connect(this, SIGNAL(signalSetTabItemsIndex(int)), ui.scc_expert_CM612_TAB, SLOT(setCurrentIndex(int)));
    connect(ui.scc_expert_CM612_TAB, SIGNAL(currentChanged(int)), this, SLOT(slotSetActiveMatrixIndex(int)));
    connect(ui.scc_expert_CM612_TAB, SIGNAL(currentChanged(int)), ui.scc_circle_STW, SLOT(setCurrentIndex(int)));
    connect(ui.scc_expert_CM612_TAB, SIGNAL(currentChanged(int)), ui.scc_hsl_STW, SLOT(setCurrentIndex(int)));

    const QIcon hideIcon = twoStateIcon("expand.svg", "collapse.svg", QSize(16, 16));
    QPushButton* hideButtons[2];
    for (QPushButton*& button : hideButtons) {
        button = new QPushButton(panel);
        button->setObjectName(QStringLiteral("hideMatrixButton"));
        button->setIcon(hideIcon);
        button->setFlat(true);
        button->setCheckable(true);
    }
    // Each tab has its own button, but only the first one switches the fields. The second reaches
    // that slot by checking the first. The mutual connection doesn't run on, since toggled is
    // emitted only when the state changes.
    connect(hideButtons[0], SIGNAL(toggled(bool)), this, SLOT(toogleMatrixVisibility(bool)));
    connect(hideButtons[0], SIGNAL(toggled(bool)), hideButtons[1], SLOT(setChecked(bool)));
    connect(hideButtons[1], SIGNAL(toggled(bool)), hideButtons[0], SLOT(setChecked(bool)));

    const double ratio = getDevicePixelRatio(0);
    const QSize lockSize(int(16 * ratio), int(100 * ratio));
    const QIcon lockIcon = twoStateIcon("scc_color_left_dark.svg", "scc_color_left_light.svg", lockSize);
    const QIcon ledIcon = twoStateIcon("activ_LED_yellow.svg", "activ_LED_green.svg", QSize(10, 10));
    const int fieldWidthMin = ui.cm6Buttons[0]->minimumWidth(), fieldWidthMax = ui.cm6Buttons[0]->maximumWidth();
    for (int m = 0; m < 2; ++m) {
        CqvSccCircleTwo* circle = m == 0 ? ui.scc_cm6circle_CST : ui.scc_cm12circle_CST;
        CqvSccHSL* hsl = m == 0 ? ui.scc_cm6hsl_CST : ui.scc_cm12hsl_CST;
        QGridLayout* cells = m == 0 ? ui.scc_cm6_led_LYG : ui.scc_cm12_led_LYG;
        QGridLayout* outer = m == 0 ? ui.scc_cm6_gridLayout : ui.scc_cm12_gridLayout;
        QtAddons::HScrollArea* scroll = m == 0 ? ui.scc_cm6_scrollArea : ui.scc_cm12_scrollArea;
        if (m == 1) {
            QScrollBar* bar = scroll->horizontalScrollBar();
            bar->setPageStep(35);
            bar->setSingleStep(35);
            bar->setValue(1);
            bar->setValue(0);
        }
        circle->setID(m);
        hsl->setID(m);

        auto* rowLock = new QPushButton(panel);
        rowLock->setObjectName(QStringLiteral("rowLockButton"));
        rowLock->setIcon(lockIcon);
        rowLock->setIconSize(lockSize);
        rowLock->setFlat(true);
        rowLock->setCheckable(true);
        // The stored state is set before the signals are connected. slotSetActiveChainLock writes
        // to the active matrix, so a toggle reported while the other matrix is being built would
        // land in the wrong one. The circle misses that toggle and is told directly instead.
        rowLock->setChecked(mSccFilter->isChainLocked(m));
        circle->chainColors(rowLock->isChecked());
        connect(rowLock, SIGNAL(toggled(bool)), circle, SLOT(chainColors(bool)));
        connect(rowLock, SIGNAL(toggled(bool)), this, SLOT(slotSetActiveChainLock(bool)));
        auto* side = new QVBoxLayout();
        side->setContentsMargins(0, 0, 0, 0);
        side->setSpacing(0);
        side->addWidget(hideButtons[m], 0, Qt::AlignHCenter | Qt::AlignTop);
        side->addWidget(rowLock);
        // The scroll area gives up its place in the grid so that the column with the hide and lock
        // buttons can stand to its left.
        outer->removeWidget(scroll);
        outer->addLayout(side, 0, 0, Qt::AlignHCenter | Qt::AlignTop);
        outer->addWidget(scroll, 0, 1);

        for (int x = 0; x < columnsOf(m); ++x) {
            for (int y = 0; y < kRows; ++y) {
                auto* validator = new CqvIntValidator(-200, 200, cells);
                validator->slotSetDefaultValue(0);
                auto* lineEdit = new CqvUndoLineEdit();
                auto* field = new CqvSliderEdit3D(m, QPoint(x, y), lineEdit, cells);
                field->setBeepOnInvalid(true);
                field->setRange(-200.0, 200.0);
                field->setValidator(validator);
                field->setFixupInterval(4000);
                // Typed digits settle together, as one edit, like the panel's other edits.
                field->setTrackingInterval(100);
                // The first value is set while nothing is connected, so filling the fields doesn't
                // run slotEdit3dValChanged, which would write bases and report updates.
                field->slotSetValue(double(mSccFilter->colorCell(m, x, y)));
                lineEdit->setAlignment(Qt::AlignRight | Qt::AlignBottom);
                lineEdit->setMinimumWidth(fieldWidthMin);
                lineEdit->setMaximumWidth(fieldWidthMax);
                // Grid row 0 holds the column tool buttons, so component row y sits at grid row y
                // + 1; the LEDs follow at row 8.
                cells->addWidget(lineEdit, y + 1, x);
                // The validator's default value follows the field's last value rather than staying
                // at the 0 set above.
                connect(field, SIGNAL(signalValueChanged(double)), validator, SLOT(slotSetDefaultValue(double)));
                connect(field, SIGNAL(signalValChanged(double, int, QPoint)), this,
                    SLOT(slotEdit3dValChanged(double, int, QPoint)));
                // Values are broadcast to all the fields, with the matrix index and the cell as
                // the address. The silent variant is for cells that the sender stores itself; the
                // other one lets the field report the value back to slotEdit3dValChanged.
                connect(this, SIGNAL(signalSetEdit3dVal(double, int, QPoint)), field,
                    SLOT(slotSetVal(double, int, QPoint)));
                connect(this, SIGNAL(signalSetEdit3dValSilent(double, int, QPoint)), field,
                    SLOT(slotSetValSilent(double, int, QPoint)));
                connect(field, SIGNAL(signalFocusIn(int, QPoint)), this, SLOT(slotEdit3dFocused(int, QPoint)));
                // Queued so that the text is selected after the event that brought the focus has
                // been handled; a mouse press still being processed could otherwise clear the
                // selection again.
                connect(field, SIGNAL(signalFocusIn(int, QPoint)), lineEdit, SLOT(selectAll()), Qt::QueuedConnection);
                connect(field, SIGNAL(signalEditStarted()), this, SLOT(slotEditStarted()));
                connect(field, SIGNAL(signalEditEnded()), this, SLOT(slotEditEnded()));
            }
        }
        const std::vector<bool>& locks = mSccFilter->getLocks(m);
        for (int x = 0; x < columnsOf(m); ++x) {
            auto* led = new QPushButton(panel);
            led->setObjectName(QStringLiteral("ledMatrixButton"));
            led->setIcon(ledIcon);
            led->setIconSize(QSize(10, 10));
            led->setFlat(true);
            led->setCheckable(true);
            led->setChecked(size_t(x) < locks.size() && locks[size_t(x)]);
            led->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            cells->addWidget(led, 8, x);
            // Connected to clicked and not to toggled, so that setChecked in updateLedButtons
            // doesn't come back as a click.
            connect(led, SIGNAL(clicked()), mLedMappers[size_t(m)], SLOT(map()));
            mLedMappers[size_t(m)]->setMapping(led, x);
        }
        // The mapper and this object both outlive the panel, so without the unique connection
        // another getWidget call would make one click run the slot twice.
        connect(mLedMappers[size_t(m)], SIGNAL(mappedInt(int)), this, SLOT(slotLEDButtonPressed(int)),
            Qt::UniqueConnection);

        connect(circle, SIGNAL(signalValChanged(int, int, int, int)), this,
            SLOT(slotCircleValChanged(int, int, int, int)));
        connect(circle, SIGNAL(colorChangeRequest()), this, SLOT(slotReceiverButtonPressed()));
        connect(circle, SIGNAL(signalEditStarted()), this, SLOT(slotEditStarted()));
        connect(circle, SIGNAL(signalEditEnded()), this, SLOT(slotEditEnded()));
        connect(circle, SIGNAL(signalClicked()), this, SIGNAL(signalHistThumbNotNeededAnymore()));
        connect(this, SIGNAL(signalProcessedColorChanged(QColor, int, bool, bool)), circle,
            SLOT(setProcessedColor(QColor, int, bool, bool)));
        connect(this, SIGNAL(signalSetCircleVal(int, int, int)), circle, SLOT(slotSetVal(int, int, int)));
        connect(this, SIGNAL(signalColorsChanged(int, int, QColor, bool)), circle,
            SLOT(slotSetColors(int, int, QColor, bool)));

        connect(hsl, SIGNAL(signalValChanged(int, int, int, int)), this, SLOT(slotHslValChanged(int, int, int, int)));
        connect(hsl, SIGNAL(signalEditStarted()), this, SLOT(slotEditStarted()));
        connect(hsl, SIGNAL(signalEditEnded()), this, SLOT(slotEditEnded()));
        connect(this, SIGNAL(signalSetHslVal(int, int, int)), hsl, SLOT(slotSetVal(int, int, int)));
        connect(this,
            SIGNAL(signalColorsChanged(int, int, QColor, QColor, QColor, QColor, QColor, QColor, QColor, QColor, QColor)),
            hsl, SLOT(slotSetColors(int, int, QColor, QColor, QColor, QColor, QColor, QColor, QColor, QColor, QColor)));
    }

    // The column preset menus on the column tool buttons of row 0, deleted with the widget.
    for (int m = 0; m < 2; ++m) {
        QGridLayout* cells = m == 0 ? ui.scc_cm6_led_LYG : ui.scc_cm12_led_LYG;
        for (int x = 0; x < columnsOf(m); ++x) {
            QLayoutItem* item = cells->itemAtPosition(0, x);
            if (!item) continue;
            auto* button = qobject_cast<QToolButton*>(item->widget());
            if (!button) {
                qvDebug(m == 0 ? "CqvFilterInterfaceSCC::getWidget : Error: setting up CM6 Matrix preset menus, could not get ToolButton!"
                               : "CqvFilterInterfaceSCC::getWidget : Error: setting up CM12 Matrix preset menus, could not get ToolButton!");
                continue;
            }
            QMenu* menu = createColumnPresetMenu(m, x);
            button->setMenu(menu);
            // A tool button doesn't take ownership of its menu, so the menu has to be tied to the
            // panel's end explicitly.
            connect(panel, SIGNAL(destroyed()), menu, SLOT(deleteLater()));
        }
    }

    connect(ui.scc_reset_PBN, SIGNAL(clicked()), this, SLOT(slotSetDefaultValues()));
    connect(ui.scc_exp_PBN, SIGNAL(toggled(bool)), this, SLOT(slotToggleExpert(bool)));

    auto* kvl = new CqvSliderEdit(ui.scc_kvlslider_SLD, ui.scc_kvlLayout_LYG);
    auto* kvlValidator = new CqvIntValidator(ui.scc_kvlslider_SLD->minimum(), ui.scc_kvlslider_SLD->maximum(), kvl);
    kvl->setValidator(kvlValidator);
    kvl->setRange(kvlValidator);
    kvl->setTrackingInterval(100);
    kvl->setFixupInterval(4000);
    connect(ui.scc_kvlkvl_PBN, SIGNAL(clicked()), this, SLOT(slotKvlDoKvl()));
    connect(this, SIGNAL(signalSetKvlVal(int)), kvl, SLOT(slotSetValue(int)));
    connect(kvl, SIGNAL(signalValueEdited(int)), this, SLOT(slotKvlVal(int)));
    connect(kvl, SIGNAL(signalInstantValueChanged(int)), ui.scc_kvlval_LBL, SLOT(setNum(int)));
    connect(kvl, SIGNAL(signalEditStarted()), this, SLOT(slotEditStarted()));
    connect(kvl, SIGNAL(signalEditEnded()), this, SLOT(slotEditEnded()));
    connect(ui.scc_kvlslider_SLD, SIGNAL(signalClicked()), this, SIGNAL(signalHistThumbNotNeededAnymore()));

    // The before/after displays that a host places below the panel widget.
    const QList<CqvBeforeAfterDisplay*> displays = panel->findChildren<CqvBeforeAfterDisplay*>();
    // The translation slots turn sectors into display numbers and are of use only when there is a
    // display. Both ends of these connections are this object, which can build several panels,
    // hence the unique connections; those in the loop below end at the display.
    if (!displays.isEmpty()) {
        connect(this, SIGNAL(signalProcessedColorChanged(QColor, int, bool, bool)), this,
            SLOT(slotTranslateAfterColor(QColor, int, bool, bool)), Qt::UniqueConnection);
        connect(this, SIGNAL(signalColorsChanged(int, int, QColor, bool)), this,
            SLOT(slotTranslateBeforeColor(int, int, QColor, bool)), Qt::UniqueConnection);
        connect(this, SIGNAL(signalColorsChanged(int, int, QColor, bool)), this,
            SLOT(slotTranslateColorChange(int, int, QColor, bool)), Qt::UniqueConnection);
    }
    for (CqvBeforeAfterDisplay* display : displays) {
        connect(this, SIGNAL(signalTranslatedAfterColor(int, QColor, bool, bool)), display,
            SLOT(slotSetAfterColor(int, QColor, bool, bool)));
        connect(this, SIGNAL(signalTranslatedBeforeColor(int, QColor, bool, bool)), display,
            SLOT(slotSetBeforeColor(int, QColor, bool, bool)));
        connect(this, SIGNAL(signalResetBAColors(int, bool, bool)), display, SLOT(slotResetColors(int, bool, bool)));
        connect(this, SIGNAL(signalSetBAComboBoxIndex(int, int)), display, SLOT(slotSetComboBoxIndex(int, int)));
        connect(this, SIGNAL(signalTranslatedColorChange(int)), display, SLOT(slotSetSelected(int)));
        connect(display, SIGNAL(signalBADisplayNewColorSelected(int)), this, SLOT(slotBADisplayNewColorSelected(int)));
        connect(display, SIGNAL(signalPresetsMenuUsed(QAction*)), this, SLOT(slotPresetMenuUsed(QAction*)));
    }

    // The whole filter's presets on the save button, the movie and help buttons to their
    // handlers and the update forwarding; the filter's values reach the widgets below.
    mBuilding = true;
    finishSettingsWidget(nullptr, ui.scc_save_TBN, -1);
    mBuilding = false;

    hideButtons[0]->setChecked(false);
    // The call is needed because a new button is already unchecked, so setChecked(false) emits
    // nothing and the fields would stay visible.
    toogleMatrixVisibility(false);
    for (int m = 0; m < 2; ++m)
        syncCircleAndHSL(m, mSccFilter->getCurrentColumn(m), mSccFilter->getColor(m), mSccFilter->isFromPreview(m));
    const int active = mSccFilter->getActiveMatrixIndex();
    emit signalSetTabItemsIndex(active);
    // The stacks and the active matrix are set directly, since the tab widget sends no
    // currentChanged when it already shows this index.
    ui.scc_circle_STW->setCurrentIndex(active);
    ui.scc_hsl_STW->setCurrentIndex(active);
    slotSetActiveMatrixIndex(active);
    emit signalRegisterFilterAction(mSccFilter->getMaskId(), kMaskActionChosen);
    emit signalSetKvlVal(mSccFilter->getKvlValue());
    // Like the other panels, the expert controls start as the expert button stands.
    setExpertWidgetsVisible(ui.scc_exp_PBN, ui.scc_exp_PBN->isChecked());
    panel->setObjectName(QStringLiteral("Selective Color Correction Widget"));
    return panel;
}

// ---- slots --------------------------------------------------------------------------------

void CqvFilterInterfaceSCC::slotClearObjectPtrLevel0()
{
    // Compares with the sender so that the late end of an earlier panel doesn't clear the pointer
    // to a newer one.
    if (sender() == mWidget) mWidget = nullptr;
}

// Resets the locked columns of the active matrix; with Alt held, all of its columns and also the
// mask and the KVL value. The other matrix keeps its cells in both cases. The whole reset lies
// between slotEditStarted and slotEditEnded so that it counts as one edit.
void CqvFilterInterfaceSCC::slotSetDefaultValues()
{
    if (!mSccFilter) return;
    slotEditStarted();
    const bool all = QGuiApplication::keyboardModifiers() & Qt::AltModifier;
    const int active = mSccFilter->getActiveMatrixIndex();
    const std::vector<bool> locks = mSccFilter->getLocks(active);
    std::vector<int> columns;
    for (int x = 0; x < columnsOf(active); ++x)
        if (all || (size_t(x) < locks.size() && locks[size_t(x)])) columns.push_back(x);
    editFilter([&] {
        for (int x : columns) {
            for (int row = 0; row < 3; ++row) mSccFilter->setHslCell(active, x, row, 0);
            // The bases must be cleared together with the cells. If they stayed, the next slider
            // movement would add its offsets to the old base and bring the values from before the
            // reset back.
            for (int row = 3; row < 9; ++row) mSccFilter->setHslCell(active, x, row, kNoBase);
            for (int y = 0; y < kRows; ++y) mSccFilter->setColorCell(active, x, y, 0);
        }
    });
    // Silent, because the cells are already stored and a report from each field would only run the
    // edit path again.
    for (int y = 0; y < kRows; ++y)
        for (int x : columns) emit signalSetEdit3dValSilent(0.0, active, QPoint(x, y));
    if (all) {
        emit signalResetBAColors(0, true, false);
    } else {
        // The displays are numbered by component row. In the twelve-column matrix two neighbouring
        // columns share one, so columns 4 and 5 both reset display 1.
        for (int x : columns) emit signalResetBAColors(translateXaddressToYaddress(active, x), false, false);
    }
    // A colour picked in the preview stays on show and is rendered anew through the reset matrix;
    // otherwise the standard colour of the current column is shown.
    if (mSccFilter->isFromPreview(active))
        syncCircleAndHSL(active, mSccFilter->getCurrentColumn(active), mSccFilter->getColor(active), true);
    else
        syncColumnDefaultColor(active, mSccFilter->getCurrentColumn(active));
    if (all) {
        editFilter([&] { mSccFilter->setMaskId(QString()); });
        emit signalShowMask(CqvMaskWidget::actionText(kMaskActionNone));
        if (mSccFilter->getKvlValue() != 0) {
            editFilter([&] {
                mSccFilter->setKvlValue(0);
                mSccFilter->setChanged(true);
            });
            emit signalSetKvlVal(0);
            emit signalUpdate();
        }
    }
    markChanged();
    emit signalUpdate();
    updateLedButtons();
    slotEditEnded();
}

// The place where a typed value, or one sent by the circle, reaches the filter. The cell and its
// base are stored first, then the controls are synced from the filter, then the change is
// reported.
void CqvFilterInterfaceSCC::slotEdit3dValChanged(double value, int matrixIndex, QPoint cell)
{
    if (!mSccFilter) return;
    // Fractions are cut off towards zero, so 12.9 is stored as 12 and -12.9 as -12.
    const int v = short(int(value));
    // An unchanged value ends here, so a field that repeats what the filter holds triggers neither
    // a sync nor an update.
    if (mSccFilter->colorCell(matrixIndex, cell.x(), cell.y()) == v) return;
    // The row's base becomes the value without the row's own share of the column's hue,
    // saturation and luminance, so the sliders keep adding their offsets on top of it.
    const int h = mSccFilter->hslCell(matrixIndex, cell.x(), 0), s = mSccFilter->hslCell(matrixIndex, cell.x(), 1),
              l = mSccFilter->hslCell(matrixIndex, cell.x(), 2);
    const int base = v + (-(std::abs(h) / 2) + (cell.y() < 3 ? s / 2 : s) - l);
    editFilter([&] {
        mSccFilter->setHslCell(matrixIndex, cell.x(), 3 + cell.y(), base);
        mSccFilter->setColorCell(matrixIndex, cell.x(), cell.y(), v);
    });
    if (matrixIndex == mSccFilter->getActiveMatrixIndex())
        syncCircleAndHSL(matrixIndex, cell.x(), mSccFilter->getColor(matrixIndex), mSccFilter->isFromPreview(matrixIndex));
    else
        syncColumnDefaultColor(matrixIndex, cell.x());
    markChanged();
    emit signalUpdate();
}

void CqvFilterInterfaceSCC::slotEdit3dFocused(int matrixIndex, QPoint cell)
{
    if (!mSccFilter) return;
    if (matrixIndex != mSccFilter->getActiveMatrixIndex()) {
        qvDebug("CqvFilterInterfaceSCC::slotEdit3dFocused: Warning: Given index is not the active matrices index!");
        return;
    }
    // Moving within the current column changes nothing, which keeps a selection of several columns
    // and a picked colour alive while its fields are being used.
    if (cell.x() == mSccFilter->getCurrentColumn(matrixIndex)) return;
    selectColumns(matrixIndex, cell.x());
    syncColumnDefaultColor(matrixIndex, cell.x());
}

// Makes a matrix the active one and shows its own remembered colour, rendered through it. The
// filter is switched before the signals go out, because receivers such as the translation slots
// ask it which matrix is active.
void CqvFilterInterfaceSCC::slotSetActiveMatrixIndex(int matrixIndex)
{
    if (!mSccFilter || (matrixIndex != 0 && matrixIndex != 1)) return;
    const int sector = columnToSector(matrixIndex, mSccFilter->getCurrentColumn(matrixIndex));
    editFilter([&] {
        mSccFilter->setActiveMatrixIndex(matrixIndex);
        mSccFilter->setChanged(true);
    });
    emit signalSetTabItemsIndex(matrixIndex);
    emit signalProcessedColorChanged(processedColor(mSccFilter->getColor(matrixIndex), matrixIndex), sector,
        matrixIndex == 0, mSccFilter->isFromPreview(matrixIndex));
    emit signalUpdate();
}

void CqvFilterInterfaceSCC::slotCircleValChanged(int matrixIndex, int sector, int componentRow, int value)
{
    if (!mSccFilter) return;
    if (matrixIndex != mSccFilter->getActiveMatrixIndex()) {
        qvDebug("CqvFilterInterfaceSCC::slotCircleValChanged : Error: Given matrix index is not the active matrix index.");
        return;
    }
    const int column = sectorToColumn(matrixIndex, sector);
    if (column < 0) return;
    // Nothing is stored here. The value goes to the number field, which reports it to
    // slotEdit3dValChanged, so edits in the circle and in the fields share one path. The
    // non-silent signal is therefore essential.
    emit signalSetEdit3dVal(double(value), matrixIndex, QPoint(column, componentRow));
}

void CqvFilterInterfaceSCC::slotSetActiveChainLock(bool on)
{
    if (!mSccFilter) return;
    editFilter([&] { mSccFilter->setChainLocked(mSccFilter->getActiveMatrixIndex(), on); });
}

// Applies a slider movement to all locked columns of the matrix. Hue, saturation and luminance are
// stored for each column and its cells are then recomputed as base plus offsets. With no column
// locked nothing moves, and the sync at the end sends the stored value back to the slider.
void CqvFilterInterfaceSCC::slotHslValChanged(int matrixIndex, int sector, int sliderIndex, int value)
{
    if (!mSccFilter) return;
    if (matrixIndex != 0 && matrixIndex != 1) {
        qvDebug("CqvFilterInterfaceSCC::slotHslValChanged : Error: Given matrix index is out of range!");
        return;
    }
    const int column = sectorToColumn(matrixIndex, sector);
    if (column < 0) {
        qvDebug("CqvFilterInterfaceSCC::slotHslValChanged : Error: Could not translate given sector ID!");
        return;
    }
    if (sliderIndex < 0 || sliderIndex > 2) {
        qvDebug("CqvFilterInterfaceSCC::slotHslValChanged : Error: Illegal slider ID given!");
        return;
    }
    const int columns = columnsOf(matrixIndex);
    const std::vector<bool>& lockBits = mSccFilter->getLocks(matrixIndex);
    std::vector<int> locked;
    for (int x = 0; x < columns; ++x)
        if (size_t(x) < lockBits.size() && lockBits[size_t(x)]) locked.push_back(x);
    // All locked columns are checked before the first is changed, so an address that can't be
    // translated doesn't leave some columns moved and others not.
    for (int x : locked) {
        const int hueRow = translateXaddressToYaddress(matrixIndex, x);
        if (hueRow < 0) {
            qvDebug("CqvFilterInterfaceSCC::slotHslValChanged : Error: Could not translate X to Y address!");
            return;
        }
        if (translateYaddressToRYGCBM(hueRow) < 0) {
            qvDebug("CqvFilterInterfaceSCC::slotHslValChanged : Error: Could not translate Y address to RYGCBM address!");
            return;
        }
    }
    // All locked columns move by one step; the highest locked one takes the value exactly.
    const int old = mSccFilter->hslCell(matrixIndex, locked.empty() ? columns - 1 : locked.back(), sliderIndex);
    for (int x : locked) {
        const int moved = mSccFilter->hslCell(matrixIndex, x, sliderIndex) + value - old;
        editFilter([&] { mSccFilter->setHslCell(matrixIndex, x, sliderIndex, moved); });
        const std::array<int, 6> o = hslToComponentOffsets(translateXaddressToYaddress(matrixIndex, x),
            mSccFilter->hslCell(matrixIndex, x, 0), mSccFilter->hslCell(matrixIndex, x, 1),
            mSccFilter->hslCell(matrixIndex, x, 2));
        for (int j = 0; j < kRows; ++j) {
            int base = mSccFilter->hslCell(matrixIndex, x, 3 + j);
            // Computing from a fixed base, not from the last cell value, makes slider movements
            // reversible. A base of 190 with an offset of 50 is cut to 200 in the cell, yet the
            // cell is 190 again once the offset returns to 0.
            if (base == kNoBase) {
                // A base that is not set takes the cell as it is the first time a slider moves.
                base = mSccFilter->colorCell(matrixIndex, x, j);
                editFilter([&] { mSccFilter->setHslCell(matrixIndex, x, 3 + j, base); });
            }
            const int cellValue = std::clamp(base + o[size_t(j)], -200, 200);
            // Must be the silent signal: a report from the field would run slotEdit3dValChanged,
            // which writes a new base for the row.
            emit signalSetEdit3dValSilent(double(cellValue), matrixIndex, QPoint(x, j));
            editFilter([&] { mSccFilter->setColorCell(matrixIndex, x, j, cellValue); });
        }
    }
    // The sync uses the column of the slider that sent the value, which becomes the current one if
    // this matrix is active, not the highest locked column.
    syncCircleAndHSL(matrixIndex, column, mSccFilter->getColor(matrixIndex), mSccFilter->isFromPreview(matrixIndex));
    markChanged();
    emit signalUpdate();
}

void CqvFilterInterfaceSCC::slotTranslateAfterColor(QColor color, int sector, bool cm6MatrixActive, bool isFromPreview)
{
    if (sector < 0 || sector > 11) return;
    // Sectors equal the columns of the twelve-column matrix, so index 1 is right here whichever
    // matrix is active. Sector 8 is halved to colour 4, blue, and goes to display 2.
    emit signalTranslatedAfterColor(translateXaddressToYaddress(1, sector), color, cm6MatrixActive, isFromPreview);
}

void CqvFilterInterfaceSCC::slotTranslateBeforeColor(int matrixIndex, int sector, QColor color, bool isFromPreview)
{
    if (!mSccFilter || matrixIndex != mSccFilter->getActiveMatrixIndex() || sector < 0 || sector > 11) return;
    emit signalTranslatedBeforeColor(translateXaddressToYaddress(1, sector), color, matrixIndex == 0, isFromPreview);
}

void CqvFilterInterfaceSCC::slotTranslateColorChange(int matrixIndex, int sector, QColor, bool)
{
    // Only the active matrix may move the selected display; this matters when getWidget syncs both
    // matrices one after the other.
    if (!mSccFilter || matrixIndex != mSccFilter->getActiveMatrixIndex() || sector < 0 || sector > 11) return;
    emit signalTranslatedColorChange(translateXaddressToYaddress(1, sector));
}

void CqvFilterInterfaceSCC::slotReceiverButtonPressed()
{
    // Asks for a colour from the preview. The answer comes back later through slotPerformAction
    // with the same action number and a pixel.
    if (mSccFilter) emit signalRegisterFilterAction(mSccFilter->getControlId(), 14);
}

void CqvFilterInterfaceSCC::slotLEDButtonPressed(int index)
{
    if (!mSccFilter) return;
    const int active = mSccFilter->getActiveMatrixIndex();
    // The locks come first, because the Shift range starts from the current column that the
    // following sync replaces.
    selectColumns(active, index);
    syncColumnDefaultColor(active, index);
}

void CqvFilterInterfaceSCC::slotBADisplayNewColorSelected(int index)
{
    if (!mSccFilter) return;
    // A display stands for a component row; its colour is the column of that row's hue.
    const int rygcbm = translateYaddressToRYGCBM(index);
    if (rygcbm < 0) return;
    const int active = mSccFilter->getActiveMatrixIndex();
    // The doubled colour number is an even sector, which exists in both matrices. Display 5 is
    // yellow, colour 1, so sector 2: column 1 of the six-column matrix or column 2 of the other.
    const int column = sectorToColumn(active, 2 * rygcbm);
    selectColumns(active, column);
    syncColumnDefaultColor(active, column);
}

void CqvFilterInterfaceSCC::slotUpdateUIAndImageFromFilter(CqvParameterSet paramSet)
{
    if (!mSccFilter) return;
    // The LEDs show the locks from before the set.
    updateLedButtons();
    editFilter([&] { mSccFilter->setParameter(paramSet); });
    updateFromFilter();
    emit signalUpdate();
}

// Shows or hides the number fields and the row lock buttons. Does nothing without a panel.
void CqvFilterInterfaceSCC::toogleMatrixVisibility(bool visible)
{
    if (!mWidget) return;
    for (CqvSliderEdit3D* field : findSliderEdits(mWidget, QString()))
        if (QLineEdit* edit = field->lineEdit()) edit->setVisible(visible);
    // Tells the layouts of all children and of every parent up to the window that size hints have
    // changed, so the space of the hidden fields can be given up. It runs after the fields and
    // again after the lock buttons, as each step changes the sizes.
    const auto geometryPass = [this] {
        for (QWidget* child : mWidget->findChildren<QWidget*>()) child->updateGeometry();
        for (QWidget* w = mWidget; w; w = w->parentWidget()) w->updateGeometry();
    };
    geometryPass();
    for (QWidget* button : mWidget->findChildren<QWidget*>(QStringLiteral("rowLockButton"))) button->setVisible(visible);
    geometryPass();
}

void CqvFilterInterfaceSCC::slotKvlDoKvl()
{
    if (!mSccFilter || mKvlRequestPending) return;
    // Blocks further requests until slotPerformAction answers. The flag is set before the signal
    // because a directly connected receiver may answer within the emit; set afterwards, it would
    // overwrite the reset and the button would stay dead.
    mKvlRequestPending = true;
    emit signalRegisterFilterAction(mSccFilter->getControlId(), 15);
}

void CqvFilterInterfaceSCC::slotKvlVal(int value)
{
    // Ignoring an equal value also ends the loop with the slider, to which signalSetKvlVal below
    // sends the value back.
    if (!mSccFilter || value == mSccFilter->getKvlValue()) return;
    editFilter([&] {
        mSccFilter->setKvlValue(value);
        mSccFilter->setChanged(true);
    });
    emit signalSetKvlVal(value);
    emit signalUpdate();
}

// Receives the answers to the two requests this panel makes: action 14 brings a pixel from the
// preview, 15 an image for the KVL estimate. Answers addressed to another control are ignored.
void CqvFilterInterfaceSCC::slotPerformAction(QString inControlIdRef, SqvFilterActionRequestCPtr request)
{
    if (!mSccFilter || !request || inControlIdRef != mSccFilter->getControlId()) return;
    if (request->actionType == 14) {
        const auto* pixel = dynamic_cast<const SqvFilterActionRequestFromPixel*>(request.get());
        if (!pixel) {
            qvDebug("CqvFilterInterfaceSCC::slotPerformAction : Warning: Could not cast action request!");
            return;
        }
        const int active = mSccFilter->getActiveMatrixIndex();
        const float r = std::clamp(pixel->colour[0], 0.0f, 1.0f), g = std::clamp(pixel->colour[1], 0.0f, 1.0f),
                    b = std::clamp(pixel->colour[2], 0.0f, 1.0f);
        // The column comes from the clamped float values, not from the 8-bit colour below, whose
        // conversion cuts fractions off: 0.5 becomes 127.
        const int column = pickColumn(active, r, g, b);
        if (column < 0) {
            qvDebug("CqvFilterInterfaceSCC::slotPerformAction : Error: Could not find color index!");
            return;
        }
        const QColor color(int(r * 255.0f), int(g * 255.0f), int(b * 255.0f));
        selectColumns(active, column);
        // Passing true marks the colour as picked, so it is converted for the monitor in the
        // grooves and kept by a later reset.
        syncCircleAndHSL(active, column, color, true);
    } else if (request->actionType == 15) {
        const auto* image = dynamic_cast<const SqvFilterActionRequestFromBitmap*>(request.get());
        if (!image || !image->bitmap) {
            // Without the image the estimate cannot run; the button must work again.
            mKvlRequestPending = false;
            qvDebug("CqvFilterInterfaceSCC::slotPerformAction : Warning: KVL request answered without an image!");
            return;
        }
        slotEditStarted();
        bool applies = false;
        const int value = kvlValueOfSaturation(CqvRenderSaturation::getSaturation(image->bitmap.get(), false), &applies);
        // When the image has no saturation the present value stays, instead of being replaced by
        // the 0 that came with the result. The request is finished either way.
        if (applies) slotKvlVal(value);
        mKvlRequestPending = false;
        slotEditEnded();
    }
}

void CqvFilterInterfaceSCC::slotSetParams(QString controlId, CqvParameterSet paramSet)
{
    if (!mSccFilter || controlId != mSccFilter->getControlId()) return;
    // A lone mask operation is only passed on as a signal to be shown. The filter's record stays
    // as it is, so no update is reported.
    if (paramSet.size() == 1 && paramSet.contains("SCC_MaskOp")) {
        QString mask;
        paramSet.getString("SCC_MaskOp", mask);
        emit signalShowMask(mask);
        return;
    }
    bool changed = false;
    editFilter([&] {
        changed = mSccFilter->setParameterHelper(paramSet, true);
        if (changed) mSccFilter->setChanged(true);
    });
    // Stops when the filter already holds these values, so setting the same parameters again
    // causes no new rendering.
    if (!changed) return;
    // A change of the mask alone doesn't touch the colour controls. Going through updateFromFilter
    // would replace a picked colour with the standard one for no reason.
    if (paramSet.size() == 1 && paramSet.contains("SCC_MaskID"))
        emit signalShowMask(mSccFilter->getMaskId());
    else
        updateFromFilter();
    emit signalUpdate();
}

void CqvFilterInterfaceSCC::slotSetMaskID(QString maskID)
{
    // A mask that is already set is ignored, so a mask widget repeating the filter's own mask
    // doesn't cause an update.
    if (!mSccFilter || maskID == mSccFilter->getMaskId()) return;
    editFilter([&] {
        mSccFilter->setMaskId(maskID);
        mSccFilter->setChanged(true);
    });
    emit signalUpdate();
}

void CqvFilterInterfaceSCC::slotToggleExpert(bool expertLevel)
{
    if (mWidget)
        if (auto* movie = qobject_cast<CqvMovieButton*>(mWidget->findChild<QPushButton*>(QStringLiteral("scc_movie_MBN")))) {
            movie->setExpertMode(expertLevel);
            getMovieHandler()->registerMovieButton(movie);
        }
    // The sender is handed over as the expert button, so this slot is meant to be reached through
    // that button's signal.
    setExpertWidgetsVisible(qobject_cast<QWidget*>(sender()), expertLevel);
    emit signalExpertToggled(expertLevel);
}

// Copies the filter's state into the controls without reporting a change; callers that changed the
// filter emit signalUpdate themselves. A picked colour is given up here in favour of the standard
// colour of the current column.
void CqvFilterInterfaceSCC::updateFromFilter()
{
    if (!mSccFilter || mBuilding) return;
    const int active = mSccFilter->getActiveMatrixIndex();
    emit signalSetTabItemsIndex(active);
    for (int x = 0; x < columnsOf(active); ++x)
        for (int y = 0; y < kRows; ++y)
            emit signalSetEdit3dValSilent(double(mSccFilter->colorCell(active, x, y)), active, QPoint(x, y));
    syncColumnDefaultColor(active, mSccFilter->getCurrentColumn(active));
    emit signalShowMask(maskTextOrNone(mSccFilter->getMaskId()));
    emit signalSetKvlVal(mSccFilter->getKvlValue());
}
