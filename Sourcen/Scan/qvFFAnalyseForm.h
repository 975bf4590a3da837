/*
 * Holds the pointers through which CqvFFAnalyseWindow reaches its widgets, with no logic beyond
 * building and translating them. The window creates one instance, calls setupUi on itself before
 * it touches a pointer, and from then on reads check boxes, fills fields and connects signals
 * directly through the members. The members fall into a settings page, an algorithm page and a
 * measurement page inside one tool box, with a graphics view and the run and cancel buttons beside
 * them. Destroying the struct frees no widget, so the pointers must not be used once the window
 * has deleted its children.
 */
#pragma once

#include <QtCore/QVector>

// Pointers need no complete type, so a source file that calls into one of these widgets has to
// include its header itself.
class CqvAnimatedToolBox;
class CqvFrameFindingGraphicsView;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSlider;
class QSpacerItem;
class QSpinBox;
class QSplitter;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The widget tree of the frame-finding analysis window, built on the window once: one pointer
// per widget, layout and spacer; the widgets belong to their Qt parents.
struct CqvFFAnalyseForm
{
    // Builds every object on the window, sets the translated texts, and makes the measurement
    // page of the tool box and the first measurement tab current.
    void setupUi(QWidget* window);
    // The texts, tooltips and shortcuts, translated under this class, where the language files
    // hold them.
    void retranslateUi(QWidget* window);

    // Every check box, slider and box of the algorithm page.
    QVector<QWidget*> algorithmControls() const;

    QVBoxLayout* verticalLayout_2 = nullptr;
    QSplitter* splitter = nullptr;
    // The page that is current here decides the mode of the window: on the measurement page the
    // run button is off and the view measures.
    CqvAnimatedToolBox* toolBox = nullptr;

    // ---- general settings ----
    QWidget* generalSettingsPage = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* inputImage_LBL = nullptr;
    // Receives a single entry from the window, the text made by inputImageText, for example
    // "PreviewArea HiRes x 4".
    QComboBox* inputImage_CBB = nullptr;
    QLabel* holder_LBL = nullptr;
    QComboBox* holder_CBB = nullptr;
    QLabel* holderPositions_LBL = nullptr;
    // One entry per holder frame. With two or more entries the window takes the row minus one as
    // the position, so row 0 gives -1; a lone entry keeps index 0.
    QComboBox* holderPositions_CBB = nullptr;
    // While this is checked, runIfTriggered starts a run; unchecked, that call does nothing.
    QCheckBox* triggerFrameFinding_CBX = nullptr;
    QSpacerItem* verticalSpacer = nullptr;

    // ---- algorithm settings ----
    QWidget* holderBasedAlgorithmSettingsPage = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* resolutionXY_LBL = nullptr;
    // Reads "72/72" while there is no bitmap to analyse.
    QLabel* resolutionXYValue_LBL = nullptr;
    QLabel* resolutionXPPI_LBL = nullptr;
    QSpacerItem* horizontalSpacer_resolution = nullptr;
    QFrame* line = nullptr;
    QLabel* descriptionLabel = nullptr;
    QLabel* activeLabel = nullptr;
    QLabel* visibleLabel = nullptr;
    QLabel* visibleLabel_2 = nullptr;
    QLabel* refPointSearchLabel = nullptr;
    // Gates the row: the visible box needs this one checked, and the opacity slider and tolerance
    // box need both checked.
    QCheckBox* refPointSearchActive_CBX = nullptr;
    QCheckBox* refPointSearchVisible_CBX = nullptr;
    QSlider* refPointSearchOpacity_SLD = nullptr;
    QLabel* refPointTolerance_LBL = nullptr;
    QDoubleSpinBox* refPointToleranceValue_SBX = nullptr;
    QLabel* gammaLabel = nullptr;
    QCheckBox* gammaActive_CBX = nullptr;
    QCheckBox* gammaVisible_CBX = nullptr;
    // Follows the active box alone, unlike the tolerance box above, so the gamma can be edited
    // while its layer is hidden.
    QDoubleSpinBox* gammaValue_SBX = nullptr;
    QSlider* gammaOpacity_SLD = nullptr;
    QLabel* blurringLabel = nullptr;
    QCheckBox* blurringActive_CBX = nullptr;
    QCheckBox* blurringVisible_CBX = nullptr;
    QSpinBox* blurringNoOfBoxFilters_SBX = nullptr;
    QSlider* blurringOpacity_SLD = nullptr;
    // This row is shown for slide holders only; updateControls hides all three widgets otherwise.
    QLabel* slideOrientationSearchLabel = nullptr;
    QCheckBox* slideOrientationSearchVisible_CBX = nullptr;
    QSlider* slideOrientationSearchOpacity_SLD = nullptr;
    // Shown for film strip holders and for holder type two, whereas the gap row below is for film
    // strip holders alone.
    QLabel* filmStripBorders_LBL = nullptr;
    QCheckBox* filmStripBorderVisible_CBX = nullptr;
    QSlider* filmStripBorderOpacity_SLD = nullptr;
    QLabel* filmStripGaps_LBL = nullptr;
    QCheckBox* filmStripGapVisible_CBX = nullptr;
    QSlider* filmStripGapOpacity_SLD = nullptr;
    QLabel* verticalEdgeDetection_LBL = nullptr;
    QCheckBox* verticalEdgeDetectionVisible_CBX = nullptr;
    QSlider* verticalEdgeDetectionOpacity_SLD = nullptr;
    QLabel* horizontalEdgeDetection_LBL = nullptr;
    QCheckBox* horizontalEdgeDetectionVisible_CBX = nullptr;
    QSlider* horizontalEdgeDetectionOpacity_SLD = nullptr;
    QSpacerItem* horizontalSpacer_algorithm = nullptr;
    QLabel* resultFrameLabel = nullptr;
    QCheckBox* resultFrameVisible_CBX = nullptr;
    QSlider* resultFrameOpacity_SLD = nullptr;
    QSpacerItem* verticalSpacer_algorithm = nullptr;

    // ---- measurements ----
    QWidget* measurementPage = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    // The tab order is a contract: tab index plus one is the measurement type, so 1 is the
    // horizontal line, 2 the vertical line, 3 the diagonal and 4 the rectangle. Moving a tab would
    // send values to fields on a page that is not in front.
    QTabWidget* measurement_TW = nullptr;
    QWidget* horizontalLineTab = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* leftHorizontalPosition_LBL = nullptr;
    QLineEdit* leftHorizonalPosition_LED = nullptr;
    QLabel* leftHorizontalMM_LBL = nullptr;
    QLabel* rightHorizontalPosition_LBL = nullptr;
    QLineEdit* rightHorizonalPosition_LED = nullptr;
    QLabel* rightHorizontalMM_LBL = nullptr;
    QLabel* yHorizontalPosition_LBL = nullptr;
    // Holds the vertical place of a horizontal line, taken from its first point.
    QLineEdit* topHorizonalPosition_LED = nullptr;
    QLabel* rightHorizontalMM_LBL_3 = nullptr;
    QLabel* horizontalWidth_LBL = nullptr;
    QLineEdit* horizonalWidth_LED = nullptr;
    QLabel* rightHorizontalMM_LBL_2 = nullptr;
    QWidget* verticalLineTab = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    QLabel* topVerticalPosition_LBL = nullptr;
    QLineEdit* topVerticalPosition_LED = nullptr;
    QLabel* topVerticalPositionMM_LBL = nullptr;
    QLabel* bottomVerticalPosition_LBL = nullptr;
    QLineEdit* bottomVerticalPosition_LED = nullptr;
    QLabel* bottomVerticalPositionMM_LBL = nullptr;
    QLabel* leftVerticalPosition_LBL = nullptr;
    // The counterpart for a vertical line: its horizontal place, again from the first point.
    QLineEdit* leftVerticalPosition_LED = nullptr;
    QLabel* leftVerticalPositionMM_LBL = nullptr;
    QLabel* verticalHeight_LBL = nullptr;
    QLineEdit* verticalHeight_LED = nullptr;
    QLabel* verrticalHeightMM_LBL = nullptr;
    QWidget* diagonalLineTab = nullptr;
    QGridLayout* gridLayout_5 = nullptr;
    QLabel* startLeftDiagonalPosition_LBL = nullptr;
    // Start and end keep the order in which the points were given, so the end may show a smaller
    // value than the start.
    QLineEdit* startLeftDiagonalPosition_LED = nullptr;
    QLabel* startLeftPositionDiagonalMM_LBL = nullptr;
    QLabel* startTopDiagonalPosition_LBL = nullptr;
    QLineEdit* startTopDiagonalPosition_LED = nullptr;
    QLabel* startTopDiagonalPositionMM_LBL = nullptr;
    QLabel* endLeftDiagonalPosition_LBL = nullptr;
    QLineEdit* endLeftDiagonalPosition_LED = nullptr;
    QLabel* endLeftDiagonalPositionMM_LBL = nullptr;
    QLabel* endTopDiagonalPosition_LBL = nullptr;
    QLineEdit* endTopDiagonalPosition_LED = nullptr;
    QLabel* endTopPositionDiagonalMM_LBL = nullptr;
    QLabel* diagonalWidth_LBL = nullptr;
    QLineEdit* diagonalWidth_LED = nullptr;
    QLabel* widthMM_LBL = nullptr;
    QLabel* diagonalHeight_LBL = nullptr;
    QLineEdit* diagonalHeight_LED = nullptr;
    QLabel* heightMM_LBL = nullptr;
    QWidget* rectangleTab = nullptr;
    QGridLayout* gridLayout_6 = nullptr;
    QLabel* leftRectPosition_LBL = nullptr;
    QLineEdit* leftRectPosition_LED = nullptr;
    QLabel* leftRectPosition_LBL_2 = nullptr;
    QLabel* topRectPosition_LBL = nullptr;
    QLineEdit* topRectPosition_LED = nullptr;
    QLabel* topRectPositionMM_LBL = nullptr;
    QLabel* rightRectPosition_LBL = nullptr;
    QLineEdit* rightRectPosition_LED = nullptr;
    QLabel* rightRectPositionMM_LBL = nullptr;
    QLabel* rightRectPosition_LBL_2 = nullptr;
    QLineEdit* bottomRectPosition_LED = nullptr;
    QLabel* bottomRectPosition_LBL = nullptr;
    QLabel* rectWidth_LBL = nullptr;
    // This field and rectHeight_LED work both ways: showMeasurement fills them, and a finished
    // edit resizes the selected rectangle.
    QLineEdit* rectWidth_LED = nullptr;
    QLabel* rectWidthMM_LBL = nullptr;
    QLabel* recHeight_LBL = nullptr;
    QLineEdit* rectHeight_LED = nullptr;
    QLabel* recHeight_LBL_2 = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    QToolButton* saveMeasurementItems_TBN = nullptr;
    QToolButton* loadMeasurementItems_TBN = nullptr;
    QSpacerItem* horizontalSpacer_measurement = nullptr;
    QToolButton* copyMeasurementItem_TBN = nullptr;
    QToolButton* deleteMeasurementItem_TBN = nullptr;
    QToolButton* newMeasurementItem_TBN = nullptr;
    QSpacerItem* verticalSpacer_measurement = nullptr;

    // Takes the finder results and the measurement items, and is handed the window and the
    // controller during init.
    CqvFrameFindingGraphicsView* graphicsView = nullptr;

    // ---- run and cancel ----
    QHBoxLayout* horizontalLayout = nullptr;
    QToolButton* run_BTN = nullptr;
    // Closes the window, which also deletes it, because the window sets WA_DeleteOnClose.
    QToolButton* cancel_BTN = nullptr;
    QSpacerItem* horizontalSpacer_buttons = nullptr;
};
