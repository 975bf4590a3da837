/*
 * Runs the analysis window for holder-based frame finding, linking the widgets of the form to the
 * controller, its algorithm settings and the graphics view. Control changes go straight from the
 * widgets to the settings object, while a run goes from slotRun to the controller and comes back
 * through frameFindingStarted, addFinderResult and frameFindingFinished. The m_running flag spans
 * that time and, together with the current tool box page, decides what is enabled. Measurements
 * arrive from the view in pixels and are shown in millimetres. Layout and choices are read from
 * the preferences by restoreGeometryAndState and written back in the destructor.
 */
#include "Scan/qvFFAnalyseWindow.h"

#include "Base/qvParameterSet.h"
#include "Base/qvPreferences.h"
#include "Base/qvSingleton.h"
#include "Image/qvBitmapBase.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvFFAnalyseForm.h"
#include "Scan/qvFilmHolder.h"
#include "Scan/qvHolderBasedFFAlgorithmSettings.h"
#include "Scan/qvHolderBasedFrameFinder.h"
#include "Scan/qvHolderBasedFrameFindingController.h"
#include "Widgets/qvAnimatedToolBox.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cmath>

namespace {
// Shared by saveState and restoreGeometryAndState; under a different name, settings already stored
// would no longer be found.
const char* const kStateGroup = "HBFFGUISettings";

// A field of the measurement pages: the millimetre value with three decimals, or empty when
// its rule says the value is not worth showing.
void showValue(QLineEdit* field, double mm, bool shown)
{
    // A shown 12.34567 reads "12.346". setText does not emit editingFinished, so filling the
    // rectangle fields from here does not trigger the slots that resize the rectangle.
    field->setText(shown ? QString::number(mm, 'f', 3) : QString());
}

// Decimal text as typed; anything that is no number reads 0.
double typedNumber(const QLineEdit* field)
{
    bool ok = false;
    const double v = field->text().trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}
} // namespace

// The window has no parent widget and does not own the controller, which may be null; the methods
// here test for that before using it.
CqvFFAnalyseWindow::CqvFFAnalyseWindow(CqvHolderBasedFrameFindingController* controller)
    : QWidget(nullptr), m_form(std::make_unique<CqvFFAnalyseForm>()), m_controller(controller)
{
    init();
}

void CqvFFAnalyseWindow::init()
{
    // A second pass would build the widget tree again and double every connection, so that one
    // click would act twice.
    if (m_initialised) return;
    m_initialised = true;
    CqvFFAnalyseForm& f = *m_form;
    f.setupUi(this);
    // Closing destroys the object, so it must be created with new, and no pointer to it may be
    // used after close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QCoreApplication::translate("CqvFFAnalyseWindow", "HolderBasedFrameFindingAnalyser"));
    setWindowIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/flip_frame_orientation_red.svg")));

    f.toolBox->installButtonFilters();
    // Connected after setupUi, so the page that setupUi makes current does not reach the slot;
    // restoreGeometryAndState sets the mode for the first page itself.
    connect(f.toolBox, &QToolBox::currentChanged, this, &CqvFFAnalyseWindow::slotCurrentToolBoxTabChanged);

    f.holder_CBB->addItem(CqvSingleton<CqvFilterOptions>::instance().getScannerDisplayName());
    // Without a controller the position list stays empty and its current index is -1.
    if (m_controller) {
        const CqvFrameRectList positions = m_controller->getHolderFrames();
        for (int i = 0; i < positions.size(); ++i) {
            // Rows count from 1 in the text: a first frame with left 10, top 20, right 50 and
            // bottom 60 reads "Rect 1 at (10/20 60/50)".
            const CqvFrameRectF& p = positions[i];
            // the bottom edge before the right one, as the list has always shown them
            f.holderPositions_CBB->addItem(QStringLiteral("Rect %1 at (%2/%3 %4/%5)")
                                               .arg(i + 1)
                                               .arg(double(p.left), 0, 'g')
                                               .arg(double(p.top), 0, 'g')
                                               .arg(double(p.bottom), 0, 'g')
                                               .arg(double(p.right), 0, 'g'));
        }
    }
    // highlighted fires while the user moves through the open list, before anything is chosen; the
    // connection below reports the actual change. QOverload picks the int form, since Qt 5 also
    // has a text form of both signals.
    connect(f.holderPositions_CBB, QOverload<int>::of(&QComboBox::highlighted), f.graphicsView,
        &CqvFrameFindingGraphicsView::slotHolderPositionIndexHighlighted);
    // Made after the list is filled, because the first item added to an empty combo box becomes
    // current and would otherwise be reported to the view, which has no controller yet.
    connect(f.holderPositions_CBB, QOverload<int>::of(&QComboBox::currentIndexChanged), f.graphicsView,
        &CqvFrameFindingGraphicsView::slotHolderPositionIndexChanged);

    f.inputImage_CBB->addItem(inputImageText(m_controller ? m_controller->getHiResPrescanFactor() : 1));
    connectAlgorithmControls();

    // editingFinished comes on Return or when the field loses focus, so a half-typed number does
    // not resize the rectangle.
    connect(f.rectWidth_LED, &QLineEdit::editingFinished, this, &CqvFFAnalyseWindow::slotMeasureRectWidthChanged);
    connect(f.rectHeight_LED, &QLineEdit::editingFinished, this, &CqvFFAnalyseWindow::slotMeasureRectHeightChanged);
    CqvFrameFindingGraphicsView* view = f.graphicsView;
    connect(f.loadMeasurementItems_TBN, &QToolButton::clicked, view, &CqvFrameFindingGraphicsView::slotLoadMeasurementItems);
    connect(f.saveMeasurementItems_TBN, &QToolButton::clicked, view, &CqvFrameFindingGraphicsView::slotSaveMeasurementItems);
    connect(f.newMeasurementItem_TBN, &QToolButton::clicked, this, &CqvFFAnalyseWindow::slotCreateNewMeasurementItem);
    connect(f.deleteMeasurementItem_TBN, &QToolButton::clicked, view,
        &CqvFrameFindingGraphicsView::slotDeleteSelectedMeasurementItem);
    connect(f.copyMeasurementItem_TBN, &QToolButton::clicked, view,
        &CqvFrameFindingGraphicsView::slotCopySelectedMeasurementItem);

    // The view calls back into this window and shares its controller pointer, which is passed on
    // even when it is null.
    view->setWindow(this);
    view->setController(m_controller);

    connect(f.cancel_BTN, &QToolButton::clicked, this, &QWidget::close);
    connect(f.run_BTN, &QToolButton::clicked, this, &CqvFFAnalyseWindow::slotRun);
    // Brings the rows and enabled states in line with the holder type and the initial check marks
    // before the window is shown.
    updateControls();
}

// A factor of 4 gives "PreviewArea HiRes x 4"; 1 or less gives the plain "PreviewArea".
QString CqvFFAnalyseWindow::inputImageText(int hiResFactor)
{
    QString input = QStringLiteral("PreviewArea");
    if (hiResFactor > 1) input += QStringLiteral(" HiRes x ") + QString::number(hiResFactor);
    return input;
}

// Wires each control to its setter in the settings object. The receiver is that object and not the
// window, so the destructor's disconnect loop leaves these connections alone; Qt drops them when
// either end is destroyed. Without settings nothing is connected, and moving a control has no
// effect on an analysis.
void CqvFFAnalyseWindow::connectAlgorithmControls()
{
    CqvHolderBasedFFAlgorithmSettings* s = m_controller ? m_controller->getAlgorithmSettings() : nullptr;
    if (!s) return;
    using S = CqvHolderBasedFFAlgorithmSettings;
    const CqvFFAnalyseForm& f = *m_form;
    // connect is the static QObject function here, so the lambda needs no window pointer.
    const auto toggled = [s](QCheckBox* box, void (S::*slot)(bool)) { connect(box, &QCheckBox::toggled, s, slot); };
    const auto moved = [s](QSlider* slider, void (S::*slot)(int)) { connect(slider, &QSlider::valueChanged, s, slot); };
    toggled(f.refPointSearchActive_CBX, &S::slotSetRefPointSearchActive);
    toggled(f.refPointSearchVisible_CBX, &S::slotSetRefPointSearchVisible);
    // The slider sends its whole step as an int, whereas the settings hold the opacity as a
    // fraction that loadAlgorithmSettings multiplies by 100.
    moved(f.refPointSearchOpacity_SLD, &S::slotSetRefPointSearchOpacity);
    connect(f.refPointToleranceValue_SBX, QOverload<double>::of(&QDoubleSpinBox::valueChanged), s,
        &S::slotSetRefPointToleranceValue);
    toggled(f.slideOrientationSearchVisible_CBX, &S::slotSetSlideOrientationSearchVisible);
    moved(f.slideOrientationSearchOpacity_SLD, &S::slotSetSlideOrientationSearchOpacity);
    toggled(f.filmStripBorderVisible_CBX, &S::slotSetFilmStripBordersVisible);
    moved(f.filmStripBorderOpacity_SLD, &S::slotSetFilmStripBordersOpacity);
    toggled(f.filmStripGapVisible_CBX, &S::slotSetFilmStripGapsVisible);
    moved(f.filmStripGapOpacity_SLD, &S::slotSetFilmStripGapsOpacity);
    toggled(f.verticalEdgeDetectionVisible_CBX, &S::slotSetVerticalEdgeDetectionVisible);
    moved(f.verticalEdgeDetectionOpacity_SLD, &S::slotSetVerticalEdgeDetectionOpacity);
    toggled(f.horizontalEdgeDetectionVisible_CBX, &S::slotSetHorizontalEdgeDetectionVisible);
    moved(f.horizontalEdgeDetectionOpacity_SLD, &S::slotSetHorizontalEdgeDetectionOpacity);
    toggled(f.gammaActive_CBX, &S::slotSetGammaActive);
    toggled(f.gammaVisible_CBX, &S::slotSetGammaVisible);
    connect(f.gammaValue_SBX, QOverload<double>::of(&QDoubleSpinBox::valueChanged), s, &S::slotSetGammaValue);
    moved(f.gammaOpacity_SLD, &S::slotSetGammaOpacity);
    toggled(f.blurringActive_CBX, &S::slotSetBlurringActive);
    toggled(f.blurringVisible_CBX, &S::slotSetBlurringVisible);
    connect(f.blurringNoOfBoxFilters_SBX, QOverload<int>::of(&QSpinBox::valueChanged), s, &S::slotSetBlurringNoOfBoxFilters);
    moved(f.blurringOpacity_SLD, &S::slotSetBlurringOpacity);
    toggled(f.resultFrameVisible_CBX, &S::slotSetResultFrameVisible);
    moved(f.resultFrameOpacity_SLD, &S::slotSetResultFrameOpacity);
}

// Defined in this file because the unique_ptr needs the complete form type to delete it. The order
// matters: state is read from living widgets, then signals are cut, then the controller is told,
// and the widgets go last.
CqvFFAnalyseWindow::~CqvFFAnalyseWindow()
{
    // Must come first, as it reads the splitter, the combo box and the tabs through the form.
    saveState();
    // the form's widgets go first, while this window is whole: their last signals (the tool
    // box reports its pages leaving) must reach no half-destroyed window
    for (QObject* child : findChildren<QObject*>()) disconnect(child, nullptr, this, nullptr);
    if (m_controller) {
        // The settings keep a pointer to this window, so it is cleared before the window goes.
        if (CqvHolderBasedFFAlgorithmSettings* s = m_controller->getAlgorithmSettings()) s->setAnalyseWindow(nullptr);
        // The member is cleared ahead of the call, so anything that calls back into this window
        // during analyseWindowClosed finds no controller; slotRun, for example, returns at once.
        CqvHolderBasedFrameFindingController* controller = m_controller;
        m_controller = nullptr;
        // The geometry is handed over here because saveState does not store it.
        controller->analyseWindowClosed(geometry());
    }
    // Direct children only: deeper widgets are deleted by their parents, and listing them too
    // would delete them twice.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    // From here on graphicsView() returns null instead of a dangling pointer.
    m_form.reset();
}

// Indexes are stored as they are, including -1 for an empty position list; the range check happens
// on reading.
void CqvFFAnalyseWindow::saveState()
{
    const CqvFFAnalyseForm& f = *m_form;
    CqvParameterSet set;
    // The splitter state is binary, so it is turned into Base64 to fit a text value; the restore
    // decodes it the same way.
    set.setValue("FFAnalyseSplitter", QString::fromLatin1(f.splitter->saveState().toBase64()));
    set.setValue("FFAnalyseToolBox", f.toolBox->currentIndex());
    set.setValue("FFAnalyseHolderPosition", f.holderPositions_CBB->currentIndex());
    set.setValue("FFAnalyseTriggerFFAfterValueChange", f.triggerFrameFinding_CBX->isChecked());
    set.setValue("FFAnalyseMeasureTabWidget", f.measurement_TW->currentIndex());
    f.graphicsView->saveSettings(set);
    CqvPreferences::instance().mergeGroup(kStateGroup, set, true);
}

// Each value starts from a default, and each index is checked against the present count, because
// the number of holder positions can differ from the last session: a stored 5 with three entries
// becomes 0.
void CqvFFAnalyseWindow::restoreGeometryAndState(const QRect& geometry)
{
    setGeometry(geometry);
    const CqvFFAnalyseForm& f = *m_form;
    const CqvParameterSet set = CqvPreferences::instance().readGroup(kStateGroup);
    QString splitter;
    set.getString("FFAnalyseSplitter", splitter);
    splitter = splitter.trimmed();
    // With nothing stored, the splitter keeps the sizes it got from the form.
    if (!splitter.isEmpty()) f.splitter->restoreState(QByteArray::fromBase64(splitter.toLatin1()));
    int page = 0;
    set.getValue("FFAnalyseToolBox", page);
    f.toolBox->setCurrentIndex(page >= 0 && page < f.toolBox->count() ? page : 0);
    int position = 0;
    set.getValue("FFAnalyseHolderPosition", position);
    // A change of index here already reaches the view, since its slot was connected in init.
    f.holderPositions_CBB->setCurrentIndex(position >= 0 && position < f.holderPositions_CBB->count() ? position : 0);
    bool trigger = false;
    set.getValue("FFAnalyseTriggerFFAfterValueChange", trigger);
    f.triggerFrameFinding_CBX->setChecked(trigger);
    int tab = 0;
    set.getValue("FFAnalyseMeasureTabWidget", tab);
    f.measurement_TW->setCurrentIndex(tab >= 0 && tab < f.measurement_TW->count() ? tab : 0);
    f.graphicsView->restoreSettings(set);
    // Has to precede updateControls, which derives the enabled states from the check marks loaded
    // here.
    loadAlgorithmSettings();
    updateControls();
    // Set explicitly, because the tool box emits no currentChanged when the stored page is the one
    // already showing.
    const bool measuring = f.toolBox->currentWidget() == f.measurementPage;
    f.run_BTN->setEnabled(!measuring);
    f.graphicsView->setMeasurementMode(measuring);
}

void CqvFFAnalyseWindow::loadAlgorithmSettings()
{
    CqvHolderBasedFFAlgorithmSettings* s = m_controller ? m_controller->getAlgorithmSettings() : nullptr;
    if (!s) return;
    const CqvFFAnalyseForm& f = *m_form;
    // an opacity shows cut to a whole slider step: 0.999 reads 99
    const auto slider = [](QSlider* sl, double opacity) { sl->setValue(int(opacity * 100)); };
    // Setting a control emits its signal, which runs the connected setter on this same object.
    // Silent mode therefore has to enclose the whole block, and it must be switched off again at
    // the end, so an early return in between would leave it on.
    s->setSilent(true);
    f.refPointSearchActive_CBX->setChecked(s->isRefPointSearchActive);
    f.refPointSearchVisible_CBX->setChecked(s->isRefPointSearchVisible);
    slider(f.refPointSearchOpacity_SLD, s->refPointSearchOpacity);
    f.refPointToleranceValue_SBX->setValue(s->refPointToleranceValue);
    f.slideOrientationSearchVisible_CBX->setChecked(s->isSlideOrientationSearchVisible);
    slider(f.slideOrientationSearchOpacity_SLD, s->slideOrientationSearchOpacity);
    f.filmStripBorderVisible_CBX->setChecked(s->isFilmStripBordersVisible);
    slider(f.filmStripBorderOpacity_SLD, s->filmStripBordersOpacity);
    f.filmStripGapVisible_CBX->setChecked(s->isFilmStripGapsVisible);
    slider(f.filmStripGapOpacity_SLD, s->filmStripGapsOpacity);
    f.verticalEdgeDetectionVisible_CBX->setChecked(s->isVerticalEdgeDetectionVisible);
    slider(f.verticalEdgeDetectionOpacity_SLD, s->verticalEdgeDetectionOpacity);
    f.horizontalEdgeDetectionVisible_CBX->setChecked(s->isHorizontalEdgeDetectionVisible);
    slider(f.horizontalEdgeDetectionOpacity_SLD, s->horizontalEdgeDetectionOpacity);
    f.gammaActive_CBX->setChecked(s->isGammaActive);
    f.gammaVisible_CBX->setChecked(s->isGammaVisible);
    f.gammaValue_SBX->setValue(s->gammaValue);
    slider(f.gammaOpacity_SLD, s->gammaOpacity);
    f.blurringActive_CBX->setChecked(s->isBlurringActive);
    f.blurringVisible_CBX->setChecked(s->isBlurringVisible);
    f.blurringNoOfBoxFilters_SBX->setValue(s->blurringNoOfBoxFilters);
    slider(f.blurringOpacity_SLD, s->blurringOpacity);
    f.resultFrameVisible_CBX->setChecked(s->isResultFrameVisible);
    slider(f.resultFrameOpacity_SLD, s->resultFrameOpacity);
    s->setSilent(false);
}

// Shows the resolution of the bitmap to be analysed, such as "300/300", and falls back to 72 on
// both axes when there is no controller or no bitmap.
void CqvFFAnalyseWindow::updateResolution()
{
    const CqvBitmapBase* bitmap = m_controller ? m_controller->getBitmapToAnalyse() : nullptr;
    const double x = bitmap ? bitmap->getResolutionX() : 72.0, y = bitmap ? bitmap->getResolutionY() : 72.0;
    m_form->resolutionXYValue_LBL->setText(QStringLiteral("%1/%2").arg(x, 0, 'g').arg(y, 0, 'g'));
}

// With two or more rows, row 0 maps to -1 and row 3 to position 2. A single row maps to itself, so
// index 0 stays 0, and an empty list passes its -1 through.
int CqvFFAnalyseWindow::holderPositionFromComboIndex(int comboIndex) const
{
    return m_form->holderPositions_CBB->count() >= 2 ? comboIndex - 1 : comboIndex;
}

int CqvFFAnalyseWindow::selectedHolderPosition() const
{
    return holderPositionFromComboIndex(m_form->holderPositions_CBB->currentIndex());
}

// The form is gone once the destructor has reset it, hence the test.
CqvFrameFindingGraphicsView* CqvFFAnalyseWindow::graphicsView() const
{
    return m_form ? m_form->graphicsView : nullptr;
}

// Recomputes all states from scratch out of m_running, the holder type and the check marks, so it
// can be called at any time and in any order with other changes. It disables controls but never
// alters a check mark, so the call after a run brings back the earlier state. Without a controller
// the rows tied to a holder type are hidden.
void CqvFFAnalyseWindow::updateControls()
{
    const CqvFFAnalyseForm& f = *m_form;
    const bool idle = !m_running;
    const bool slide = m_controller && m_controller->isSlideHolderType();
    const bool strip = m_controller && m_controller->isFilmStripHolder();
    const bool medium = m_controller && m_controller->isHolderTypeTwo();
    const auto on = [](const QCheckBox* b) { return b->isChecked(); };

    f.refPointSearchActive_CBX->setEnabled(idle);
    f.refPointSearchVisible_CBX->setEnabled(idle && on(f.refPointSearchActive_CBX));
    const bool refLayer = idle && on(f.refPointSearchActive_CBX) && on(f.refPointSearchVisible_CBX);
    f.refPointSearchOpacity_SLD->setEnabled(refLayer);
    f.refPointToleranceValue_SBX->setEnabled(refLayer);

    // The casts give the list one element type; with mixed pointer types the compiler could not
    // deduce it.
    for (QWidget* w : {static_cast<QWidget*>(f.slideOrientationSearchLabel), static_cast<QWidget*>(f.slideOrientationSearchVisible_CBX),
             static_cast<QWidget*>(f.slideOrientationSearchOpacity_SLD)})
        w->setVisible(slide);
    for (QWidget* w : {static_cast<QWidget*>(f.filmStripBorders_LBL), static_cast<QWidget*>(f.filmStripBorderVisible_CBX),
             static_cast<QWidget*>(f.filmStripBorderOpacity_SLD)})
        w->setVisible(strip || medium);
    for (QWidget* w : {static_cast<QWidget*>(f.filmStripGaps_LBL), static_cast<QWidget*>(f.filmStripGapVisible_CBX),
             static_cast<QWidget*>(f.filmStripGapOpacity_SLD)})
        w->setVisible(strip);
    // These depend on nothing but a running analysis. The sliders of the slide, border and gap
    // rows are among them, so they stay usable while their layer is unchecked, unlike the edge
    // sliders below.
    for (QWidget* w : {static_cast<QWidget*>(f.slideOrientationSearchVisible_CBX), static_cast<QWidget*>(f.slideOrientationSearchOpacity_SLD),
             static_cast<QWidget*>(f.filmStripBorderVisible_CBX), static_cast<QWidget*>(f.filmStripBorderOpacity_SLD),
             static_cast<QWidget*>(f.filmStripGapVisible_CBX), static_cast<QWidget*>(f.filmStripGapOpacity_SLD),
             static_cast<QWidget*>(f.verticalEdgeDetectionVisible_CBX), static_cast<QWidget*>(f.horizontalEdgeDetectionVisible_CBX),
             static_cast<QWidget*>(f.gammaActive_CBX), static_cast<QWidget*>(f.blurringActive_CBX),
             static_cast<QWidget*>(f.resultFrameVisible_CBX)})
        w->setEnabled(idle);
    f.verticalEdgeDetectionOpacity_SLD->setEnabled(idle && on(f.verticalEdgeDetectionVisible_CBX));
    f.horizontalEdgeDetectionOpacity_SLD->setEnabled(idle && on(f.horizontalEdgeDetectionVisible_CBX));
    // Two steps: the active box opens the visible box and the value, and the opacity also needs
    // the visible box. Blurring follows the same pattern.
    const bool gamma = idle && on(f.gammaActive_CBX);
    f.gammaVisible_CBX->setEnabled(gamma);
    f.gammaValue_SBX->setEnabled(gamma);
    f.gammaOpacity_SLD->setEnabled(gamma && on(f.gammaVisible_CBX));
    const bool blur = idle && on(f.blurringActive_CBX);
    f.blurringVisible_CBX->setEnabled(blur);
    f.blurringNoOfBoxFilters_SBX->setEnabled(blur);
    f.blurringOpacity_SLD->setEnabled(blur && on(f.blurringVisible_CBX));
    f.resultFrameOpacity_SLD->setEnabled(idle && on(f.resultFrameVisible_CBX));
}

// A call during a run is dropped by the guard in slotRun and not queued for later.
void CqvFFAnalyseWindow::runIfTriggered()
{
    if (m_form->triggerFrameFinding_CBX->isChecked()) slotRun();
}

// A graphics view paints on its viewport, so that is the widget to update. update() merely
// schedules the paint, and several calls in a row are merged into one.
void CqvFFAnalyseWindow::repaintView()
{
    m_form->graphicsView->viewport()->update();
}

void CqvFFAnalyseWindow::setAnalysisGamma(double gamma)
{
    if (m_controller) m_controller->setAnalysisGammaValue(gamma);
}

void CqvFFAnalyseWindow::slotRun()
{
    // one run at a time; the controls that start one are disabled meanwhile
    if (m_running || !m_controller) return;
    const CqvFFAnalyseForm& f = *m_form;
    // Set before updateControls, which reads it to disable the algorithm controls. It stays true
    // until frameFindingFinished, so each started run has to end in that call.
    m_running = true;
    f.run_BTN->setEnabled(false);
    // Keeps the holder position and the trigger box from changing during the run.
    f.generalSettingsPage->setEnabled(false);
    if (m_controller->usesHolderBasedFinders()) updateControls();
    // Results of the previous run are removed before the first new one can be added.
    f.graphicsView->clearAnalysisItems();
    // the disabled state is painted at once; pending events are not run here, since a finder
    // result queued from the last run would then arrive inside the half-started run
    repaint();
    m_controller->runAnalysis();
}

void CqvFFAnalyseWindow::frameFindingStarted()
{
    m_form->graphicsView->refreshReferencePointItems();
}

// The cast gives null when the object is null or not a CqvHolderBasedFrameFinder, and that null is
// passed on to the view.
void CqvFFAnalyseWindow::addFinderResult(QObject* finder)
{
    m_form->graphicsView->addFinderItem(qobject_cast<const CqvHolderBasedFrameFinder*>(finder));
}

void CqvFFAnalyseWindow::frameFindingFinished()
{
    const CqvFFAnalyseForm& f = *m_form;
    // Cleared before updateControls, which would otherwise leave everything disabled.
    m_running = false;
    f.graphicsView->updateAfterAnalysis();
    // The user may have turned to the measurement page during the run; the button then stays off
    // until the page is left.
    f.run_BTN->setEnabled(f.toolBox->currentWidget() != f.measurementPage);
    f.generalSettingsPage->setEnabled(true);
    if (m_controller && m_controller->usesHolderBasedFinders()) updateControls();
}

void CqvFFAnalyseWindow::slotCurrentToolBoxTabChanged()
{
    const CqvFFAnalyseForm& f = *m_form;
    const bool measuring = f.toolBox->currentWidget() == f.measurementPage;
    // Both conditions count: leaving the measurement page in the middle of a run must not switch
    // the button back on.
    f.run_BTN->setEnabled(!measuring && !m_running);
    f.graphicsView->setMeasurementMode(measuring);
}

void CqvFFAnalyseWindow::slotCreateNewMeasurementItem()
{
    // The first tab, index 0, starts type 1, a horizontal line; index 3 starts type 4, a
    // rectangle.
    m_form->graphicsView->startNewMeasurement(m_form->measurement_TW->currentIndex() + 1);
}

void CqvFFAnalyseWindow::slotMeasureRectWidthChanged()
{
    // Takes the number as typed in the field that showMeasurement fills in millimetres; an empty
    // or unreadable field passes 0.
    m_form->graphicsView->setSelectedRectangleWidth(typedNumber(m_form->rectWidth_LED));
}

void CqvFFAnalyseWindow::slotMeasureRectHeightChanged()
{
    m_form->graphicsView->setSelectedRectangleHeight(typedNumber(m_form->rectHeight_LED));
}

void CqvFFAnalyseWindow::selectMeasurementTab(int type)
{
    // Type 0 leaves the tab as it is, and type 4 selects index 3. The +1 and -1 here mirror
    // slotCreateNewMeasurementItem.
    if (type != 0 && type != m_form->measurement_TW->currentIndex() + 1) m_form->measurement_TW->setCurrentIndex(type - 1);
}

// Brings the matching tab to the front, then converts the two points and fills its fields. The tab
// is chosen even without a controller, but the values need one for the conversion from pixels.
void CqvFFAnalyseWindow::showMeasurement(const QPointF& p1, const QPointF& p2, int type)
{
    selectMeasurementTab(type);
    if (type < 1 || type > 4 || !m_controller) return;
    const CqvFFAnalyseForm& f = *m_form;
    // each value is cut to whole pixels on its own, then turned into millimetres
    const auto mmX = [this](double px) { return m_controller->pixelsToMmX(int(std::trunc(px))); };
    const auto mmY = [this](double px) { return m_controller->pixelsToMmY(int(std::trunc(px))); };
    // Normalising makes width and height non-negative whichever way the points lie.
    const QRectF spanned = QRectF(p1, p2).normalized();
    switch (type) {
    case 1:
    case 2: {
        // a line along one axis: its two ends, where it lies across, its length
        const bool h = type == 1;
        const auto along = [&](double px) { return h ? mmX(px) : mmY(px); };
        const double a1 = h ? p1.x() : p1.y(), a2 = h ? p2.x() : p2.y();
        // A horizontal line from x 50 to x 20 gives low 20, high 50 and length 30 before
        // conversion, so the drawing direction does not matter.
        const double low = along(std::min(a1, a2)), high = along(std::max(a1, a2)), length = along(std::abs(a1 - a2));
        const double across = h ? mmY(p1.y()) : mmX(p1.x());
        // A start at 0 leaves its field empty. The far end is compared with the start and not with
        // 0, so it is blank just when both ends come out at the same value.
        showValue(h ? f.leftHorizonalPosition_LED : f.topVerticalPosition_LED, low, low > 0);
        showValue(h ? f.rightHorizonalPosition_LED : f.bottomVerticalPosition_LED, high, high != low);
        showValue(h ? f.topHorizonalPosition_LED : f.leftVerticalPosition_LED, across, across > 0);
        showValue(h ? f.horizonalWidth_LED : f.verticalHeight_LED, length, length > 0);
        break;
    }
    case 3: {
        // The diagonal keeps its direction: from (50,10) to (20,40) the start shows x 50 and the
        // end x 20, while width and height both come from 30 pixels.
        const double x1 = mmX(p1.x()), y1 = mmY(p1.y()), x2 = mmX(p2.x()), y2 = mmY(p2.y());
        const double width = mmX(spanned.width()), height = mmY(spanned.height());
        showValue(f.startLeftDiagonalPosition_LED, x1, x1 > 0);
        showValue(f.startTopDiagonalPosition_LED, y1, y1 > 0);
        showValue(f.endLeftDiagonalPosition_LED, x2, x2 != x1);
        showValue(f.endTopDiagonalPosition_LED, y2, y2 != y1);
        showValue(f.diagonalWidth_LED, width, width > 0);
        showValue(f.diagonalHeight_LED, height, height > 0);
        break;
    }
    // After the guard above this can only be type 4. The corners come from the normalised
    // rectangle, so points (50,10) and (20,40) give left 20, top 10, right 50 and bottom 40.
    default: {
        const double left = mmX(spanned.left()), top = mmY(spanned.top());
        const double right = mmX(spanned.right()), bottom = mmY(spanned.bottom());
        const double width = mmX(spanned.width()), height = mmY(spanned.height());
        showValue(f.leftRectPosition_LED, left, left > 0);
        showValue(f.topRectPosition_LED, top, top > 0);
        showValue(f.rightRectPosition_LED, right, right != left);
        showValue(f.bottomRectPosition_LED, bottom, bottom != top);
        showValue(f.rectWidth_LED, width, width > 0);
        showValue(f.rectHeight_LED, height, height > 0);
        break;
    }
    }
}

// Sees keys that the focused widget did not take; a V typed into a line edit, for example, is
// consumed there.
void CqvFFAnalyseWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_V) {
        // V copies only with a modifier held; alone it is taken and does nothing
        if (event->modifiers() != Qt::NoModifier) m_form->graphicsView->slotCopySelectedMeasurementItem();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // Returning without the base class keeps the event accepted, so Escape ends a measurement
        // in progress and goes no further.
        m_form->graphicsView->cancelNewMeasurement();
        return;
    }
    QWidget::keyPressEvent(event);
}
