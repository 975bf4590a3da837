// The assistant dock's explanation of the current workflow step and the tutorial movie that
// goes with it. The rich text is part of the translated texts.
#include "Base/qvSystem.h"
#include "Control/qvMovieHandler.h"
#include "Options/qvRWSOptions.h"
#include "Widgets/qvMovieButton.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIDocks.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QLabel>

namespace {
// What the step's text says about the step's state; a step that ran comes first.
enum class EqvStepState { Fresh, Done, Postponed };
} // namespace

void CqvPreviewUI::showWorkflowStepText(QAction* action)
{
    if (!mAssistantText || !mAssistantMovieRow || !action) return;
    const QString resetHint = tr("<br><br><big>Undo changes using the <b>\"Reset\"</b> button.");
    const QString zoomHint = tr("<br><big>Select a segment of the image by zooming to <b>100%</b> to visualize the "
                                "strength of the filter.");
    const QString continueHint = tr("<br><br><big>Click <b>\"Continue\"</b> or press <b>\"Return\"</b> to proceed.");
    const bool imageFiles = NqvSystem::isImageFileMode();
    EqvStepState state = EqvStepState::Fresh;
    if (isWorkflowActionDone(int(mCurrentWorkflowActionIndex)))
        state = EqvStepState::Done;
    else if (action == mPostponedRWSAction)
        state = EqvStepState::Postponed;

    QString text;
    QString movie;
    bool withContinue = true;
    if (action == mUi.actionPrescanStart) {
        text = imageFiles ? tr("<big><b>Preview</b> started.</big>") : tr("<big><b>Prescan</b> started.</big>");
        withContinue = false;
    } else if (action == mUi.actionScanStart) {
        text = imageFiles ? tr("<big><b>Final Processing</b> started.</big>")
                          : tr("<big><b>Final Scan</b> process started.</big>");
        withContinue = false;
    } else if (action == mUi.actionSelectResolution) {
        const int kind = CqvSingleton<CqvRWSOptions>::instance().getTaskEntry(mCurrentWorkflowDestMode).mode;
        text = tr("<big><b>Resolution</b>")
            + tr("<br><br>Drag the borders or corners of the red scan frame to adjust its size.");
        // Raw Scan and Print ask for a resolution; every task but Raw Scan for an output format.
        if (kind == 1 || kind == 3) text += tr("<big> Select the scan resolution.");
        if (kind != 1) text += tr("<big> Select the output format.");
        if (mCurrentWorkflowSourceMode == 3)
            text += tr("<br><br><big><b>Tonaquist</b>") + tr("<br><br><big>Select film vendor, type, and speed.")
                + tr("<big> CCR (Color Cast Removal) is active, uncheck to deactivate it.")
                + tr("<big> Adjust exposure and tolerance (orange mask treshold) values with the sliders.");
    } else if (isManualPipetteAction(action)) {
        text = tr("<big><b>Neutral Pipette</b>");
        if (state == EqvStepState::Done)
            text += tr("<br><br> Neutral Pipette image correction has already been applied. Click its tool button to "
                       "apply it again.");
        else if (state == EqvStepState::Postponed)
            text += tr("<br><br> After zoom has been set to the selected scan frame, Neutral Pipette is going to be "
                       "applied.");
        else
            text += tr("<br><br>  Select the Neutral Pipette tool and click on an image area which shows a color cast "
                       "but should be neutral grey.");
    } else if (isAutoAction(action)) {
        text = tr("<big><b>Automatic correction</b>");
        if (state == EqvStepState::Done)
            text += tr("<br><br> Automatic image correction has already been applied. Click its tool button to apply "
                       "it again.");
        else if (state == EqvStepState::Postponed)
            text += tr("<br><br> After zoom has been set to the selected scan frame, automatic image correction is "
                       "going to be applied.");
        else
            text += tr("<br><br> Automatic image correction was applied.");
    } else if (action == mUi.actionFilterHistogram) {
        text = tr("<big><b>Histogram</b>")
            + (state == EqvStepState::Postponed
                    ? tr("<br><br> After zoom has been set to the selected scan frame, set shadow, highlight, and "
                         "midtone points using the slider below the graph.")
                    : tr("<br><br>Set shadow, highlight, and midtone points using the slider below the graph."))
            + resetHint;
        movie = QStringLiteral("MovieHistogram");
    } else if (action == mUi.actionFilterGradation) {
        text = tr("<big><b>Gradation</b>") + tr("<br><br>The black dots in the graph can be moved to modify the curve.")
            + tr(" <big>The sliders can be used to modify midtone and contrast.")
            + tr("<br><br><big><b>Warning:</b> adjustments should be made carefully. Sudden moves can dramatically "
                 "affect the image.")
            + resetHint;
        movie = QStringLiteral("MovieGradation");
    } else if (action == mUi.actionFilterGlobal_CC) {
        text = tr("<big><b>Global Color Correction (GCC)</b>")
            + tr("<br><br>Move the black dot in the color circle, or click any of the color fields outside the color "
                 "circle to perform global color corrections.")
            + resetHint;
        movie = QStringLiteral("MovieGlobCorr");
    } else if (action == mUi.actionFilterSelective_CC) {
        text = tr("<big><b>Selective Color Correction (SCC)</b>")
            + tr("<br><br>Restore color intensity on the entire image using the KVL button or the slider below.")
            + tr("<br><br><big> Replace, saturate or desaturate individual colors.")
            + tr("<br><big>Desaturate colors outside the circle by moving them inward.")
            + tr("<br><big>Saturate or replace any color by clicking it on the image.")
            + tr(" <big> Move the color from the center of the circle towards the desired color outside the circle.")
            + tr("<br><br><big> Control hue, saturation, and lightness with the vertical sliders.") + resetHint;
        movie = QStringLiteral("MovieColSec");
    } else if (action == mUi.actionFilterMZWR) {
        text = tr("<big><b>Mezwara (MZWR)</b>")
            + tr("<br><br>Adjust the lightness of any desired color (or its shade of gray) using the respective "
                 "vertical slider.")
            + resetHint;
        movie = QStringLiteral("MovieMZWR");
    } else if (action == mUi.actionFilterTORM) {
        text = tr("<big><b>Tormalux (TORM)</b>")
            + tr("<br><br><big> Reveals more details in dark areas while maintaining highlight details.")
            + tr("<big> Control the strength and size of the effect with the sliders.") + resetHint;
        movie = QStringLiteral("MovieTORM");
    } else if (action == mUi.actionFilterUSM) {
        text = tr("<big><b>Unsharp Masking (USM)</b><br>") + zoomHint
            + tr("<br><big> Use the sliders to adjust sharpness power, radius, and treshold.") + resetHint;
        movie = QStringLiteral("MovieUSM");
    } else if (action == mUi.actionFilterDescreening) {
        // Descreening is switched on or off, so there is nothing to reset.
        text = tr("<big><b>Descreening</b>")
            + tr("<br><br>Descreening recognizes and eliminates the screen used for printing the image or document.")
            + tr("<br><big>Activate to eliminate the screen.") + tr("<br><big>Deactivate to preserve the screen.");
        movie = QStringLiteral("MovieDescreening");
    } else if (action == mUi.actionFilterDSKToggle) {
        text = tr("<big><b>Deepstack (Deepstack)</b>")
            + tr("<br><br>Expands the dynamic range of the scanner and diminishes digital image noise.")
            + tr("<br>This tool is automatically <b>on</b>.")
            + tr("<br>Deactivate Deepstack by clicking the button located on the toolbar above the image.");
    } else if (action == mUi.actionFilteriQLR) {
        text = tr("<big><b>Infrared Quelrin (iQLR)</b><br>") + zoomHint
            + tr("<br><big>Select an option from the drop down menu and use the respective slider to set the "
                 "adjustments.")
            + resetHint;
        movie = QStringLiteral("MovieQLR");
    } else if (action == mUi.actionFilterQLR) {
        text = tr("<big><b>Quelrin (QLR)</b><br>") + zoomHint
            + tr("<br><br>Select an option from the drop down menu and use the respective slider to set the "
                 "adjustments.")
            + resetHint;
        movie = QStringLiteral("MovieQLR");
    } else if (action == mUi.actionSelectFile) {
        text = tr("<big><b>File</b>") + tr("<br><br><big>Select the format for the resulting file from the drop down menu.")
            + tr("<br>Assign a name and select the path for it to be saved.");
    }
    if (withContinue) text += continueHint;

    mAssistantText->setText(text);
    mAssistantText->setMinimumHeight(mAssistantText->heightForWidth(mAssistantText->width()));
    mAssistantMovieRow->setVisible(!movie.isEmpty());
    if (!movie.isEmpty() && mAssistantMovieButton) {
        mAssistantMovieButton->setMovieKey(movie);
        // The dock's contents hold the handler that plays the button's movie.
        auto* handler = mAssistantContents ? mAssistantContents->findChild<CqvMovieHandler*>() : nullptr;
        if (!handler && mAssistantContents) handler = new CqvMovieHandler(mAssistantContents);
        if (handler) handler->registerMovieButton(mAssistantMovieButton);
    }

    if (action == mUi.actionFilteriQLR) {
        // The infrared tool is on screen now: a grey negative may need the black-and-white warning.
        mDocks->setIQLRDialogShown(true);
        if (isIQLRBlackAndWhiteCase()) showIQLRBlackAndWhiteWarning(false);
    }
}
